#pragma once
// VxCellSkillSlot: one of the hunter's skill slots in a strip: the skill's icon and name, an "open"
// look for the next slot that can be expanded, a "locked" look beyond it, and a cool-down overlay
// (a filled sprite and a seconds label) while the running skill recharges. Every widget is set in
// the template ("gui/cell_skill_slot"); the cell finds nothing by name and has no clicks of its own.
//
// Decisions:
// - The running skill is held as a shared handle: a stat block that rebuilds its skills while a cell
//   still shows one leaves the cell with the old slot, never a freed one.
// - The overlay's visibility is only written when it changes; fill and text every tick.
// - TickEx with a total of 0 or less leaves the overlay's fill empty instead of dividing by it.
#include <memory>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/windows/skill_slot_view.h"

class VxItemData;
class VxSkillSlot;

class VxCellSkillSlot : public VxBehaviour, public VxSkillSlotView {
    ENGINE_COMPONENT(VxCellSkillSlot, VxBehaviour)
    ENGINE_FIELDS(VxCellSkillSlot, (m_goOpenSlot)(m_goLockSlot)(m_texIcon)(m_sprBlock)(m_labCooltime),
                  (m_goUnequipDesc)(m_labSkillName))

public:
    static constexpr const char* TEMPLATE = "gui/cell_skill_slot";

    // The next slot that can be expanded: open look, no icon, empty overlay.
    void OpenSlot() override;
    // A slot beyond the open one: locked look, no icon, empty overlay.
    void LockSlot() override;
    // The skill of that skill-book row (kept, with icon and name); none hides the icon and leaves the
    // name and the kept row. Empty overlay either way.
    void EquipSlot(const VxItemData* item) override;
    void SetSkill(std::shared_ptr<VxSkillSlot> skill) override { m_skill = std::move(skill); }
    const std::shared_ptr<VxSkillSlot>& Skill() const { return m_skill; }
    const VxItemData* ItemData() const { return m_itemData; }
    // The unequip hint (when the template has one) shows exactly with a running skill and `visible`.
    void SetVisibleUnequipDescription(bool visible);
    // The cool-down overlay from the running skill; nothing without one.
    void Tick() override;
    // The cool-down overlay from two given times (remaining at or below 0 hides it).
    void TickEx(float total, float remaining);

    engine::Ref<engine::GameObject> m_goOpenSlot;
    engine::Ref<engine::GameObject> m_goLockSlot;
    engine::Ref<engine::ui::Sprite> m_texIcon;
    engine::Ref<engine::ui::Sprite> m_sprBlock;
    engine::Ref<engine::ui::Label> m_labCooltime;
    engine::Ref<engine::GameObject> m_goUnequipDesc;
    engine::Ref<engine::ui::Label> m_labSkillName;

private:
    void ResetCoolDown();
    bool IsOverlayShown() const;
    void SetOverlayShown(bool shown);
    void ShowCoolDown(float rate, float remaining);

    const VxItemData* m_itemData = nullptr;
    std::shared_ptr<VxSkillSlot> m_skill;
};
