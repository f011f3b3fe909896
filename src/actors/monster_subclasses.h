#pragma once
// The monster classes of single kinds of content: the treasure chest ("CHEST" rows), the chicken of the
// chicken world ("CHICKEN" rows), the dragon-lair monster with numbered attacks, the flash-dungeon
// figure, the tower of the tower mode and the world boss (made by factories of their own).
//
// Decisions:
// - A blow on a chest already at 0 HP does nothing, so one death is reported once; its kill report
//   carries the record's serial.
// - The dragon-lair monster and the world boss never change HP by blows; one already at 0 HP goes to
//   DIE with the ally-kill notice once, not on every later blow.
// - A dragon-lair amount that is not a number counts as 0 and an endless one as the largest whole
//   number; a world-boss blow that is not finite counts as 1.
// - The world boss takes its start level key from the row's first number and its level step from the
//   second.
// - The tower keeps standing in VICTORY (it has no way home to walk).
#include <array>
#include <cstdint>
#include <optional>

#include "actors/boss_monster_actor.h"
#include "actors/monster_actor.h"
#include "engine/math.h"
#include "wire/messages/records.h"

struct VxDungeonWorldBossData;

// Plays its animation directly, never hunts, takes even a missed blow, and at death leaves its drops
// and is destroyed (not pooled).
class VxChestActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxChestActor, VxMonsterActor)

public:
    VxChestActor() { m_unitType = VxUnitType::CHEST; }
    bool Init() override;
    void AddDamage(VxAttackInfo& record) override;
    void SPAWN_ENTER() override;
    void STAND_ENTER() override {}
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void DIE_ENTER() override;
};

// A harmless wanderer: one frame standing, then a walk of up to 3 along z around home.
class VxChickenActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxChickenActor, VxMonsterActor)

public:
    static constexpr float PATROL_REACH = 3.0f;
    static constexpr float ARRIVED = 0.2f;

    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;

    engine::Vector3 m_patrolPoint{};
    float m_standTime = 0;
};

// Counts its damage without losing HP and grows stronger with every attack ("attack_1" to "_4").
class VxDragonLairMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxDragonLairMonsterActor, VxMonsterActor)

public:
    static constexpr int LAST_ATTACK = 4;
    static constexpr std::int64_t LEVEL_STEP = 100;

    bool Init() override;
    void AddDamage(VxAttackInfo& record) override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;
    void DIE_ENTER() override {}
    void DIE_UPDATE() override {}
    void DIE_EXIT() override {}

    std::int64_t m_levelKey = 1;
    int m_attackNo = 1;
};

// A figure that only reacts: it flashes on blows, stands, and dies when told.
class VxFlashMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxFlashMonsterActor, VxMonsterActor)

public:
    // State change, state update, actions.
    void Tick() override;
    void AddDamage(VxAttackInfo& record) override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void DIE_ENTER() override;

    std::optional<VxFlashMonsterInfo> m_flashMonInfo;
};

// A fixed structure driven by its action scripts and its mode; blows only flash it.
class VxTowerMonsterActor : public VxBossMonsterActor {
    ENGINE_COMPONENT(VxTowerMonsterActor, VxBossMonsterActor)

public:
    static constexpr const char* ATTACK_ACTION = "tower_skill_1";
    static constexpr const char* DIE_ACTION = "tower_die";
    static constexpr std::array<const char*, 2> ACTIONS = {ATTACK_ACTION, DIE_ACTION};

    // Path mover, buffs, state change, state update, actions.
    void Tick() override;
    void AddDamage(VxAttackInfo& record) override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void VICTORY_ENTER() override;
    void VICTORY_UPDATE() override {}
    void LOSE_ENTER() override;

private:
    // Recovery off, path mover stopped.
    void StopForGood();
};

// Never killed by blows: it counts them for its mode and the battle log, and attacks every 5 s
// ("attack_1" to "_3"), each attack raising its level.
class VxWorldBossMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxWorldBossMonsterActor, VxMonsterActor)

public:
    static constexpr float ATTACK_INTERVAL = 5.0f;
    static constexpr int LAST_ATTACK = 3;
    // The damage number stands this much further toward negative z than over other units.
    static constexpr float NUMBER_Z_OFFSET = -3.0f;

    VxWorldBossMonsterActor() { m_unitType = VxUnitType::WORLD_BOSS; }
    bool Init() override;
    // The season's row (owned by the data manager); the level key starts at its start key.
    void SetWorldBossData(const VxDungeonWorldBossData* row);
    void AddDamage(VxAttackInfo& record) override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;
    void DIE_ENTER() override {}
    void DIE_UPDATE() override {}
    void DIE_EXIT() override {}

    const VxDungeonWorldBossData* m_worldBossData = nullptr;
    std::int64_t m_levelKey = 0;
    float m_attackTimer = 0;
    int m_attackNo = 1;
};
