#pragma once
// VxSkillSlotView: what a skill slot display asks of each of its slot cells, and the one refresh of a
// strip of them from the hunter's skill preset. The skill slot cell implements it; the displays keep
// their cells by VxSkillSlotIndex in slot order.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/kinds/skill_slot_index.h"

class VxItemData;
class VxSkillSlot;
class VxUnitStats;

class VxSkillSlotView {
public:
    virtual ~VxSkillSlotView() = default;
    // The next slot the player can open.
    virtual void OpenSlot() = 0;
    // A slot beyond the next one to open.
    virtual void LockSlot() = 0;
    // A usable slot with the skill item of the preset (none for an empty entry).
    virtual void EquipSlot(const VxItemData* item) = 0;
    // The running skill whose cool-down the cell shows (none allowed).
    virtual void SetSkill(std::shared_ptr<VxSkillSlot> skill) = 0;
    // Redraws the cool-down from the running skill.
    virtual void Tick() = 0;
};

using VxSkillSlotStrip = std::vector<std::pair<VxSkillSlotIndex, VxSkillSlotView*>>;

// For each cell in order, with i its slot index: i < limit shows the item row of codes[i] (none for a
// missing or unknown code) and takes the hunter's skill of slot i (none without stats or skill);
// i == limit is open, its skill kept; i > limit is locked, its skill cleared. Null cells are skipped.
void VxFillSkillSlots(const VxSkillSlotStrip& strip, const std::vector<std::int32_t>& codes,
                      std::int32_t limit, const VxUnitStats* stats);
