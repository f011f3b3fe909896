#pragma once
// VxDungeonPlayWindow: the in-run display of the element, gateway, treasure, world-boss and
// chicken-world dungeons: the hunter's own hit points and a row of ten skill slots with their
// cool-downs. The dungeon scenes call PlayGame at each run start and bind the hunter's damage and
// heal notifications to UpdateMyHp; the modes tick the slots each frame of play.
//
// Decisions:
// - Without a hunter the hit-point bar and label keep what they show; a maximum of 0 (or a hit point
//   amount that is not a number) gives an empty bar.
// - Without a current character the skill slots keep what they show.
// - A slot clone without a skill slot cell is an error naming the template, and that slot is left out;
//   a slot template that cannot be cloned at all is a warning, and the row stays empty.
#include <string_view>
#include <utility>
#include <vector>

#include "data/kinds/skill_slot_index.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/skill_slot_view.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

class VxDungeonPlayWindow : public VxWindow {
    ENGINE_COMPONENT(VxDungeonPlayWindow, VxWindow)

public:
    static constexpr std::string_view CELL_SKILL_SLOT = "gui/cell_skill_slot";
    static constexpr int SLOT_COUNT = static_cast<int>(VxSkillSlotIndex::SKILL_SLOT_MAX);
    static constexpr const char* HP_FORMAT = "{0} / {1}";

    bool Init() override;
    void Close() override;

    // "{0} / {1}" of the hunter's current and maximum hit points in unit text; the bar is their ratio.
    void UpdateMyHp();
    // Shows or hides the board, then refreshes the skill slots.
    void PlayGame(bool show);
    void SetVisibleBoard(bool show);
    // Fills the slots from the current character's selected skill preset and slot limit.
    void UpdateSkillSlot();
    // Tick of every slot cell in slot order.
    void TickSkillSlot();

    // The slot cells in slot order (SKILL_SLOT_1 first); a slot whose cell is gone reads as none.
    VxSkillSlotStrip SlotCells() const;
    engine::GameObject* SlotObject(VxSkillSlotIndex index) const;

private:
    engine::Ref<engine::GameObject> m_goBoard;
    engine::Ref<engine::GameObject> m_goPlay;
    engine::Ref<engine::ui::Slider> m_sldMyHp;
    engine::Ref<engine::ui::Label> m_labMyHp;
    engine::Ref<engine::GameObject> m_svSkillSlot;
    engine::Ref<engine::GameObject> m_gridSkillSlot;
    // Each slot's cell object; the cell is its VxSkillSlotView component.
    std::vector<std::pair<VxSkillSlotIndex, engine::Ref<engine::GameObject>>> m_slots;
};
