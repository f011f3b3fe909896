/*
 * Shows the player's hit points and skill slots during a dungeon run. Init builds the slot row by
 * cloning one template per slot and records the usable clones in m_slots, which the later fills,
 * ticks and lookups go through. The hit points and cool-downs come from the stats of the player's
 * own hunter, looked up afresh on each update, so a hunter that appears or is replaced later is
 * picked up without rebinding. The slot codes and limit come from the current character instead.
 */
#include "ui/windows/dungeon_play_window.h"

#include <cmath>
#include <string>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/unit_stats.h"
#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"

namespace {

// Null when there is no actor manager, hunter or stats. UpdateMyHp then stops, while
// UpdateSkillSlot passes the null on to the fill.
VxUnitStats* MyHunterStats() {
    VxActorManager* actors = VxActorManager::Instance();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    return hunter ? hunter->Stats() : nullptr;
}

}  // namespace

bool VxDungeonPlayWindow::Init() {
    VxWindow::Init();
    m_goBoard = FindChild("spr_board");
    m_goPlay = FindChild("pos_play");
    m_sldMyHp = FindChildComponent<engine::ui::Slider>("pos_my_hp");
    m_labMyHp = FindChildComponent<engine::ui::Label>("lab_my_hp");
    m_svSkillSlot = FindChild(m_goPlay.get(), "sv_skill_slot");
    m_gridSkillSlot = FindChild(m_goPlay.get(), "grid_skill_slot");
    SetVisibleBoard(true);

    // The list is emptied along with the grid's children, so running Init again does not leave
    // entries for earlier cells.
    m_slots.clear();
    if (engine::GameObject* grid = m_gridSkillSlot.get()) {
        VxUtil::DestroyChildren(grid);
        VxResourceManager* resources = VxResourceManager::Instance();
        for (int i = 0; i < SLOT_COUNT; ++i) {
            engine::GameObject* cell = resources ? resources->GetClone(CELL_SKILL_SLOT) : nullptr;
            if (!cell) {
                engine::Log::Warning("VxDungeonPlayWindow: the template \"" + std::string(CELL_SKILL_SLOT) +
                                     "\" cannot be cloned; the skill slots are left out");
                break;
            }
            const auto index = static_cast<VxSkillSlotIndex>(i);
            VxUtil::AttachChild(grid, cell);
            cell->SetName(ToString(index));
            if (!cell->GetComponent<VxSkillSlotView>()) {
                engine::Log::Error("VxDungeonPlayWindow: the template \"" + std::string(CELL_SKILL_SLOT) +
                                   "\" has no skill slot cell");
                // The clone is not recorded in m_slots, so filling, ticking and SlotObject pass
                // over this slot.
                continue;
            }
            m_slots.emplace_back(index, engine::Ref<engine::GameObject>(cell));
        }
        if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    }
    UpdateMyHp();
    return true;
}

void VxDungeonPlayWindow::Close() {
    VxWindow::Close();
}

void VxDungeonPlayWindow::UpdateMyHp() {
    const VxUnitStats* stats = MyHunterStats();
    if (!stats) return;
    const double hp = stats->GetHp();
    const double maxHp = stats->GetMaxHp();
    if (engine::ui::Label* label = m_labMyHp.get())
        label->text = VxStringFormat::Format(HP_FORMAT, VxNumberFormat::ToUnitText(hp),
                                             VxNumberFormat::ToUnitText(maxHp));
    // A maximum of 0 or an amount that is not a number (a broken stat block) gives an empty bar.
    const double rate = maxHp > 0 ? hp / maxHp : 0.0;
    // 50 of 200 hit points sets the bar to 0.25. A maximum that is not a number already fails the
    // comparison above, so this check is for a current amount that is infinite or not a number.
    if (engine::ui::Slider* bar = m_sldMyHp.get())
        bar->SetValue(std::isfinite(rate) ? static_cast<float>(rate) : 0.0f);
}

void VxDungeonPlayWindow::PlayGame(bool show) {
    SetVisibleBoard(show);
    UpdateSkillSlot();
}

void VxDungeonPlayWindow::SetVisibleBoard(bool show) {
    if (engine::GameObject* board = m_goBoard.get()) board->SetActive(show);
}

void VxDungeonPlayWindow::UpdateSkillSlot() {
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (!character) return;
    const auto preset = character->GetSelectedSkillPreset();
    // Without a selected preset the fill still runs, with an empty code list and the character's
    // slot limit.
    const std::vector<std::int32_t> codes = preset ? preset->GetItemCodes() : std::vector<std::int32_t>{};
    VxFillSkillSlots(SlotCells(), codes, character->GetSkillSlotLimit(), MyHunterStats());
}

void VxDungeonPlayWindow::TickSkillSlot() {
    // The strip is a temporary that the range-for keeps alive until the loop ends.
    for (const auto& [index, cell] : SlotCells())
        if (cell) cell->Tick();
}

// Looks up each component again on every call instead of caching it. A cell that is gone keeps its
// entry with a null pointer, so the other slots keep their index and callers must test for null.
VxSkillSlotStrip VxDungeonPlayWindow::SlotCells() const {
    VxSkillSlotStrip strip;
    strip.reserve(m_slots.size());
    for (const auto& [index, obj] : m_slots) {
        engine::GameObject* cell = obj.get();
        strip.emplace_back(index, cell ? cell->GetComponent<VxSkillSlotView>() : nullptr);
    }
    return strip;
}

engine::GameObject* VxDungeonPlayWindow::SlotObject(VxSkillSlotIndex index) const {
    // Matches the stored index, not the position: if Init left out the second slot, the third one
    // sits at position 1 of m_slots.
    for (const auto& [i, obj] : m_slots)
        if (i == index) return obj.get();
    return nullptr;
}
