#pragma once
// VxBossMonsterActor: a boss-rarity monster with a kill-time limit, after which it enrages once, and
// its own damage intake. VxTestBossMonsterActor is its development twin. VxMonsterAiPhase3_A changes
// its active skill in up to three phases by its remaining HP.
//
// Decisions:
// - The limit time is the static LimitTime() (seconds), set by the configuration; 60 s until then.
// - The development full-damage switch is the settings' one-punch switch, constant false in release
//   builds.
// - Outside its rage the boss takes blows by the monster's rule (which counts its damage and hits),
//   and every blow that takes HP goes into the game state's battle detail log, the report a won boss
//   run carries to the server.
// - A phase monster whose HP percent lies above every threshold keeps its phase.
// - A blow that comes out negative after resist (a resist above 100) counts as 1, as for every
//   monster, rather than healing the boss.
#include "actors/monster_actor.h"

class VxBossMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxBossMonsterActor, VxMonsterActor)

public:
    // A rage turns every blow into a miss; otherwise the monster's intake.
    static float& LimitTime() {
        static float seconds = 60.0f;
        return seconds;
    }

    bool Init() override;
    void Tick() override;
    void AddDamage(VxAttackInfo& record) override;

    float m_killTime = 0;

protected:
    // The kill-time step of the tick.
    void UpdateKillTime();
    void OnDamageTaken(const VxAttackInfo& record, double d) override { LogBattleHit(record, d); }
};

class VxTestBossMonsterActor : public VxBossMonsterActor {
    ENGINE_COMPONENT(VxTestBossMonsterActor, VxBossMonsterActor)
};

class VxMonsterAiPhase3_A : public VxMonsterActor {
    ENGINE_COMPONENT(VxMonsterAiPhase3_A, VxMonsterActor)

public:
    bool Init() override;
    void AddDamage(VxAttackInfo& record) override;
    void UpdatePhase() override;
};
