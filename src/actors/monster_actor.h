#pragma once
// VxMonsterActor: a unit made from a monster row. So far it holds the row (the buff container reads
// the monster's immunities and rarity), the kill-time switch, the phase hook and the active skill.
#include "actors/unit_actor.h"

struct VxMonsterData;

class VxMonsterActor : public VxUnitActor {
    ENGINE_COMPONENT(VxMonsterActor, VxUnitActor)

public:
    VxMonsterActor() { m_unitType = VxUnitType::MONSTER; }

    // Keeps the row (owned by the data manager).
    void SetMonsterData(const VxMonsterData* row) { m_data = row; }

    // Switches the kill-time count of boss monsters.
    void SetActiveKillTime(bool active) { m_isActiveKillTime = active; }
    bool IsActiveKillTime() const { return m_isActiveKillTime; }
    // Called after a blow by the monsters whose skill follows their HP; nothing in the base.
    virtual void UpdatePhase() {}

    const VxMonsterData* m_data = nullptr;
    VxSkillSlot* m_activeSkill = nullptr;  // one of m_skills; never owned
    bool m_isActiveKillTime = false;
};
