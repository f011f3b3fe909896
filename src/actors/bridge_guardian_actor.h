#pragma once
// VxBridgeGuardianActor: the nexus of a guarded-bridge side (unit type GUARDIAN). It never searches
// and never starts an attack on its own: its target and its ATTACK state are given from outside. It
// takes hits by its own attacker-kind rule (hit table entries 5 and 6).
#include "actors/bridge_monster_actor.h"

class VxBridgeGuardianActor : public VxBridgeMonsterActor {
    ENGINE_COMPONENT(VxBridgeGuardianActor, VxBridgeMonsterActor)

public:
    // The monster's Init, then unit type GUARDIAN and the HP bar always shown.
    bool Init() override;
    // Nothing: the target is given from outside.
    void FindEnemy() override {}
    // CHAMP: a share of the maximum HP for team 1 (entry 5), the hit's damage otherwise, less the
    // champion reduce; TOWER: less the tower reduce; MINION: entry 6 of the maximum HP less the minion
    // reduce; any other kind unchanged.
    double GetReducedDamage(VxAttackerKind kind, double damage) override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override {}
};
