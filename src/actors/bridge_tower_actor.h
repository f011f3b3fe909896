#pragma once
// VxBridgeTowerActor: a guarded-bridge tower (unit type TOWER). It shoots at the enemies entering its
// attack range, minions before hunters, takes hits by its own attacker-kind rule (hit table entries 3
// and 4), and when destroyed dissolves and leaves the actor manager 3 s and two frames later.
#include "actors/bridge_monster_actor.h"
#include "engine/routine.h"

class VxBridgeTowerActor : public VxBridgeMonsterActor {
    ENGINE_COMPONENT(VxBridgeTowerActor, VxBridgeMonsterActor)

public:
    static constexpr float SEARCH_PERIOD = 1.0f;
    static constexpr float DISAPPEAR_WAIT = 3.0f;

    // The monster's Init, then unit type TOWER and the HP bar always shown.
    bool Init() override;
    // The nearest enemy MONSTER within the attack range, else the nearest HUNTER within it, else none.
    void FindEnemy() override;
    // Adds the frame time to the search clock and, past SEARCH_PERIOD, restarts it and searches.
    void UpdateFindEnemy();
    // As the guardian's, with entries 3 (champion) and 4 (minion).
    double GetReducedDamage(VxAttackerKind kind, double damage) override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override {}
    void DIE_ENTER() override;
    void DIE_UPDATE() override {}
    void DIE_EXIT() override {}

    float m_targetSearchTime = 0;

private:
    engine::Routine CoTowerDisappear();
    engine::RoutineHandle m_towerDisappearRoutine;
};
