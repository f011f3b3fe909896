#pragma once
// VxHunterActor: a hunter unit (the player's own or another player's). So far what the player model
// needs of it: its costume list and the costume change; the model, the state machine and control
// come with the hunter's own work.
//
// Decision: without a unit model the costume change only keeps the six codes (VxEquipSlot order);
// the body and weapon swap belong to the model once it exists.
#include <cstdint>
#include <vector>

#include "actors/unit_actor.h"

class VxHunterActor : public VxUnitActor {
    ENGINE_COMPONENT(VxHunterActor, VxUnitActor)

public:
    static constexpr std::size_t COSTUME_SLOT = 3;

    // Dresses the hunter in the codes of an equipment preset; returns false (nothing changed) when they
    // equal the codes worn.
    bool ChangeCostume(const std::vector<std::int32_t>& codes);
    const std::vector<std::int32_t>& CostumeCodes() const { return m_costumeCodes; }

    // While set, a hunter without a target stays where it is instead of patrolling.
    void SetIgnorePatrol(bool ignore) { m_isIgnorePatrol = ignore; }
    bool m_isIgnorePatrol = false;

private:
    std::vector<std::int32_t> m_costumeCodes;
};

// The hunter class the hunter factory makes. So far only the class; its states come with the hunter
// variants' own work.
class VxHunterActorEx : public VxHunterActor {
    ENGINE_COMPONENT(VxHunterActorEx, VxHunterActor)
};
