#pragma once
// VxAwakeningWindow: the ability awakening screen ("root_awakening", opened from the character tab):
// one button per awakening group, the group's slots, the option rows of the chosen slot, the attempt
// marks, the group's level with its grade chances, and the open, attempt and paid reset buttons. The
// window swaps the background music and mutes sound effects while it is open.
//
// Decisions:
// - The group's level record is read as (group, experience, level) in that order of its numbers; the
//   entries' numbers are (points, grade, attempts).
// - A group or level row missing from the tables shows nothing for it and sends nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/framework/window.h"

class VxAbilityAwakeningGroupData;
class VxAwakeningDetailData;
class VxCellAwakening;
class VxItemData;
class VxSliderMark;
namespace engine::ui {
class Label;
class Slider;
class Sprite;
}  // namespace engine::ui

// The chance i of a level row (none: empty) on the label "lab_chance_{3 - i}" under the object.
void VxShowAwakeningChances(engine::GameObject* under, const VxAwakeningDetailData* row);

class VxAwakeningWindow : public VxWindow {
    ENGINE_COMPONENT(VxAwakeningWindow, VxWindow)

public:
    static constexpr std::string_view CELL_TEMPLATE = "gui/cell_awakening";
    static constexpr std::string_view CATEGORY_TEMPLATE = "gui/cell_category_btn";
    static constexpr const char* RESET_COST_NAME = "ABILITY_AWAKENING_RESET_COST";
    static constexpr const char* BGM = "Stay Strong (Unbreakable)";
    static constexpr const char* BGM_AFTER = "Battle Loop #4";
    // Played by the attempt's answer, heard through the window's mute.
    static constexpr const char* SOUND_ATTEMPT = "ui_select_skill_1";
    static constexpr int GROUP_TOGGLE_GROUP = 100013;
    static constexpr int SLOT_TOGGLE_GROUP = 100014;
    static constexpr int EXHAUSTED_ATTEMPTS = 4;  // more than this many attempts exhaust a slot
    static constexpr int MAX_POINTS = 15;
    static constexpr int TEXT_LEVEL = 34;
    static constexpr int TEXT_NO_MONEY = 32;
    static constexpr int TEXT_STAGE_NEEDED = 212;
    static constexpr int TEXT_RESET_ASK = 407;

    bool Init() override;
    void Close() override;
    void UpdateWindow() override;

    void SelectGroup(int group);
    void SelectSlot(int slot);
    void OnClickOpen();
    void OnClickAwake();
    void OnClickReset();
    void OnClickChanceInfo();

    int CurrentGroup() const { return m_group; }
    int CurrentSlot() const { return m_slot; }
    int TryCount() const { return m_tryCount; }
    bool IsExhausted() const { return m_exhausted; }
    const VxAwakeningDetailData* LevelRow() const { return m_levelRow; }
    // The option rows of the selected slot, in row order.
    const std::vector<engine::Ref<VxCellAwakening>>& Cells() const { return m_cells; }

private:
    void BuildGroupButtons();
    void OnClickGroup(engine::Ref<engine::GameObject> sender);
    void OnClickSlot(engine::Ref<engine::GameObject> sender);
    double Owned(const VxItemData* row) const;

    int m_group = 1;
    int m_slot = 1;
    int m_tryCount = 0;
    bool m_exhausted = false;
    const VxAbilityAwakeningGroupData* m_groupRow = nullptr;
    const VxAwakeningDetailData* m_levelRow = nullptr;
    const VxItemData* m_costRow = nullptr;
    const VxItemData* m_resetRow = nullptr;
    std::int32_t m_resetCost = 0;
    std::vector<engine::Ref<VxCellAwakening>> m_cells;
    engine::Ref<engine::GameObject> m_gridCategory, m_gridSlot, m_gridAwake, m_btnOpen, m_btnAwake,
        m_btnReset, m_posHave, m_posAwakeCost;
    engine::Ref<VxSliderMark> m_tryMarks;
    engine::Ref<engine::ui::Label> m_labLevel, m_labExp, m_labCostCount, m_labAwakeHave, m_labResetCost,
        m_labHave;
    engine::Ref<engine::ui::Slider> m_sldExp;
    engine::Ref<engine::ui::Sprite> m_texCost, m_texAwakeHave, m_texResetIcon, m_texHave;
};
