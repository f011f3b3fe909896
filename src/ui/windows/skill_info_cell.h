#pragma once
// VxSkillInfoCell: one skill of a recycling skill list: icon, name, description and the level needed
// to learn it, shown while the character has not learned the skill. VxSkillInfoCellData is its row.
// The template sets the widgets.
//
// Decisions:
// - The skill table has no required level, so the row carries it next to the skill.
// - A row without a skill shows empty texts and no required level.
// - The learn and enchant buttons stay hidden: the list has no learning or enchanting of its own.
#include <cstdint>

#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/registry.h"
#include "engine/ui/recycle.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class VxSkillData;

struct VxSkillInfoCellData : engine::ui::RowData {
    std::int32_t m_index = 0;
    const VxSkillData* m_skillData = nullptr;  // shared table row
    std::int32_t m_requireLevel = 0;
};

class VxSkillInfoCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxSkillInfoCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(
        VxSkillInfoCell,
        (m_sprIcon)(m_labSkillName)(m_labSkillDesc)(m_labRequireLevel)(m_goLearnButton)(m_goEnchantButton))

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_skill_info";
    // "Lv.{0}": the level the skill is learned at.
    static constexpr int TEXT_REQUIRE_LEVEL = 301;

    void Awake() override;
    // Nothing unless the row is a VxSkillInfoCellData.
    void UpdateData(engine::ui::RowData& row) override;
    void OnClickEnchant();

    const VxSkillInfoCellData* Data() const { return m_hasData ? &m_data : nullptr; }

private:
    engine::Ref<engine::ui::Sprite> m_sprIcon;
    engine::Ref<engine::ui::Label> m_labSkillName;
    engine::Ref<engine::ui::Label> m_labSkillDesc;
    engine::Ref<engine::ui::Label> m_labRequireLevel;
    engine::Ref<engine::GameObject> m_goLearnButton;
    engine::Ref<engine::GameObject> m_goEnchantButton;
    VxSkillInfoCellData m_data;
    bool m_hasData = false;
};
