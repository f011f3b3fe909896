#pragma once
// VxEnchantCell: a recycling-list row of one hunter passive (VxEnchantCellData): its icon, name,
// level, effect at that level and the price of the next level, and a button that asks the server for
// one more level. No list of the client builds these rows yet.
//
// Decisions:
// - The row's description format is the passive's description text (its "{0}" takes the value); the
//   icon is the row's icon name under "texture/skill/".
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/recycle.h"

struct VxPassiveData;
namespace engine::ui {
class Label;
class Texture;
}  // namespace engine::ui

struct VxEnchantCellData : engine::ui::RowData {
    const VxPassiveData* passive = nullptr;
};

class VxEnchantCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxEnchantCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(VxEnchantCell, (m_texIcon)(m_labName)(m_labLevel)(m_labDesc)(m_goEnchantButton)(m_labPrice))

public:
    static constexpr std::string_view ICON_FORMAT = "texture/skill/{0}";

    // Binds the button's click once its field is set.
    void Start() override;
    // Rows of another kind are ignored.
    void UpdateData(engine::ui::RowData& row) override;
    // One level more than the character holds now.
    void OnClickEnchant();
    const VxEnchantCellData* Row() const { return m_row; }

    engine::Ref<engine::ui::Texture> m_texIcon;
    engine::Ref<engine::ui::Label> m_labName, m_labLevel, m_labDesc, m_labPrice;
    engine::Ref<engine::GameObject> m_goEnchantButton;

private:
    const VxEnchantCellData* m_row = nullptr;
};
