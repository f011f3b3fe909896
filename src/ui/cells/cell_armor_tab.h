#pragma once
// VxCellArmorTab: a small icon cell of the costume family: the costume's icon and a lock while the
// current character does not own it.
//
// Decisions:
// - A cell given no row shows no icon and no lock.
#include <array>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine::ui {
class Texture;
}  // namespace engine::ui
class VxItemData;

class VxCellArmorTab : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellArmorTab, engine::MonoBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_armor_tab";
    static constexpr std::array<const char*, 1> RESOURCES = {TEMPLATE};

    // Finds the icon texture "tex_icon" and the lock "spr_lock".
    void Init();
    void SetData(const VxItemData* row);
    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
    engine::Ref<engine::ui::Texture> m_icon;
    engine::Ref<engine::GameObject> m_lock;
};
