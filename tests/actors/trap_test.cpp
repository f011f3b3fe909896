// Ground traps: the trigger of the first enemy step, the burst radius, what each kind puts on the units
// it bursts over with the burst and sound it shows, and the trap a dodge lays through its effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_fixture.h"
#include "actors/actor_manager.h"
#include "actors/trap.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/buff_effect.h"
#include "combat/buff_trap_effects.h"
#include "combat/unit_stats.h"
#include "engine/transform.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using action_test::CountingUnit;
using engine::Vector3;
using Kind = VxBuffEffectType;

// Bodies and traps here are placed by distance from the trap: an enemy triggers it within the
// trap's range of 1 plus its own body of 0.5, and the burst then takes enemies within 2 plus their
// body. The tests put units on either side of those two limits. The owner sits 5 away from the
// origin, so a trap laid there does not reach it.
class TrapTest : public action_test::ActionFixture {
protected:
    TrapTest() : ActionFixture(true) {}
    void SetUp() override {
        ActionFixture::SetUp();
        // Made before any trap, because Lay reads the owner's stats for the master id.
        owner = Body(1, {0, 0, -5});
    }

    // A trap as its effect lays it: the owner's team, id and level, 500 damage, range 1, 2 s states.
    VxTrap* Lay(VxTrapKind kind, Vector3 at = {}) {
        // One trap object serves for all kinds; the kind under test comes from m_trapType, set
        // before the trap's first tick.
        VxTrap* trap = actors->CreateTrap("m_trap_STUN");
        trap->m_trapType = kind;
        trap->m_teamIdx = 1;
        trap->m_masterID = owner->Stats()->m_unitId;
        trap->m_masterLevel = 7;
        trap->m_criticalType = VxCriticalType::NOT;
        trap->m_isAwaysHit = true;
        trap->m_damage = 500;
        trap->m_range = 1;
        trap->m_debuffDuration = 2;
        trap->SetUpdate(VxMissileMoveType::FIXED);
        trap->transform().SetPosition(at);
        return trap;
    }
    // Runs one frame of 0.125 s and then ticks the missiles by hand, so a trap judges the units
    // after that frame's step. A state it puts on has therefore lost no time yet when a test reads
    // it.
    void Frame() {
        Step(1, 0.125f);
        // The count is read again on each pass because a trap that bursts leaves the list during
        // its own Tick.
        for (int m = 0; m < actors->MissileCount(); ++m)
            if (VxMissile* missile = actors->GetMissileAt(m)) missile->Tick();
    }
    // A unit on the given team whose folder holds the reactions crowd control plays.
    CountingUnit* Body(int team, Vector3 at) {
        CountingUnit* unit = Unit(team, at);
        unit->SetActionIndex("monster_mon_goblin");
        return unit;
    }
    // Scene objects whose name holds name.
    static std::size_t Named(const char* name) {
        // Matches any part of the name, so text added around the effect's name does not hide it.
        // Objects that an earlier case left behind are counted too, so callers compare the number
        // before and after.
        std::size_t n = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name().find(name) != std::string::npos) ++n;
        return n;
    }
    // Counts entries rather than testing for presence, so a state put on twice would show as 2.
    static int StatesOf(VxUnitActor* unit, Kind kind) {
        int n = 0;
        for (const auto& state : unit->AgentBuff()->States())
            if (state->m_kind == kind) ++n;
        return n;
    }

    CountingUnit* owner = nullptr;
};

// Both bodies are inside the trigger reach of 1.5: one is 0.5 from the trap, the other about 0.58.
// The burst belongs to the trap and not to the unit that stepped on it, so two steppers must still
// give one burst, one sound and one stun apiece. The second frame shows that nothing is left to
// apply the stun again.
TEST_F(TrapTest, TwoEnemiesSteppingOnItInOneFrameTriggerItOnceAndEachIsStunnedOnce) {
    CountingUnit* left = Body(2, {-0.5f, 0, 0});
    CountingUnit* right = Body(2, {0.5f, 0, 0.3f});
    Lay(VxTrapKind::TRAP_STUN);
    Frame();
    EXPECT_EQ(StatesOf(left, Kind::STUN), 1);
    EXPECT_EQ(StatesOf(right, Kind::STUN), 1);
    EXPECT_EQ(actors->MissileCount(), 0);
    EXPECT_EQ(VxVisualFxManager::Instance()->TrackedCount(), 1u) << "one burst effect";
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_explosion_frost_1"), 1u);
    Frame();
    EXPECT_EQ(StatesOf(left, Kind::STUN), 1);
}

TEST_F(TrapTest, ItWaitsForAnEnemyBodyToReachItThenBurstsOverEveryEnemyWithinTwo) {
    CountingUnit* ally = Body(1, {0.2f, 0, 0});
    CountingUnit* near = Body(2, {1.6f, 0, 0});  // 1.6 > 1 + 0.5: not on the trap
    CountingUnit* far = Body(2, {2.6f, 0, 0});   // beyond 2 + 0.5
    // Point bodies just inside and just outside the burst of exactly 2.
    CountingUnit* inside = Body(2, {0, 0, -1.99f});
    CountingUnit* outside = Body(2, {-2.01f, 0, 0});
    // Must come before the first frame: with the usual 0.5 body the outside unit, at 2.01, would
    // fall within 2.5 and be frozen.
    inside->Stats()->m_size = 0;
    outside->Stats()->m_size = 0;
    VxTrap* trap = Lay(VxTrapKind::TRAP_FREEZE, {0, 0, 0});
    // Half a second of frames, with the ally 0.2 from the trap, inside the trigger reach, and the
    // nearest enemy at 1.6, outside it.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(actors->MissileCount(), 1) << "an ally and an enemy beside it do not trigger it";
    // At 1.4 this body is within 1.5, so it sets the trap off, and the burst then also reaches the
    // enemies that had been waiting beyond the trigger.
    CountingUnit* stepper = Body(2, {0, 0, 1.4f});
    Frame();
    EXPECT_EQ(actors->MissileCount(), 0);
    EXPECT_EQ(StatesOf(stepper, Kind::FREEZE), 1);
    EXPECT_EQ(StatesOf(near, Kind::FREEZE), 1) << "within the burst of 2 plus its body";
    EXPECT_EQ(StatesOf(far, Kind::FREEZE), 0);
    EXPECT_EQ(StatesOf(inside, Kind::FREEZE), 1) << "1.99 from the trap";
    EXPECT_EQ(StatesOf(outside, Kind::FREEZE), 0) << "2.01 from the trap";
    EXPECT_EQ(StatesOf(ally, Kind::FREEZE), 0);
    EXPECT_EQ(StatesOf(owner, Kind::FREEZE), 0);
    (void)trap;
}

TEST_F(TrapTest, EachKindPutsItsStateWithItsValuesTheOwnersIdentityAndAGroundOffset) {
    const struct {
        VxTrapKind trap;
        Kind state;
        std::vector<double> values;
        const char* burst;
        const char* sound;
    } cases[] = {
        {VxTrapKind::TRAP_EXHAUST, Kind::EXHAUST, {30}, "vfx_nova_frost_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_IGNITE, Kind::IGNITE, {100}, "vfx_nova_fire_1", "sfx_explosion_fire_1"},
        {VxTrapKind::TRAP_POISON, Kind::POISON, {100}, "vfx_nova_poison_1", "sfx_explosion_fire_1"},
        {VxTrapKind::TRAP_SILENCE, Kind::SILENCE, {}, "vfx_nova_dark_1", "sfx_explosion_plasma_1"},
        {VxTrapKind::TRAP_BLINDS, Kind::BLINDS, {}, "vfx_nova_shadow_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_STUN, Kind::STUN, {}, "vfx_nova_lightning_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_FREEZE, Kind::FREEZE, {}, "vfx_nova_frost_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_AIRBORNE, Kind::AIRBORNE, {}, "vfx_nova_wind_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_TERROR, Kind::TERROR, {}, "vfx_nova_dark_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_BINDS, Kind::BINDS, {}, "vfx_nova_dark_1", "sfx_explosion_frost_1"},
        {VxTrapKind::TRAP_TURNS, Kind::TURNS, {}, "vfx_nova_holy_1", "sfx_explosion_frost_1"},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.trap));
        // Ten units between cases keeps each burst, which reaches 2.5 at most, away from the units
        // of the earlier cases, which stay in the scene with their states.
        x += 10;  // each case on ground of its own
        CountingUnit* unit = Body(2, {x + 0.6f, 0, 0.8f});
        Lay(c.trap, {x, 0, 0});
        // Taken before the frame because bursts stay in the world and several kinds share one: the
        // second frost case already finds the first one's burst.
        const std::size_t bursts = Named(c.burst);
        Frame();
        // The kind's burst, left in the world, and its sound (a pooled sound is played again from its
        // entry, so only its first play shows in the pool).
        EXPECT_EQ(Named(c.burst), bursts + 1);
        EXPECT_GE(VxSoundManager::Instance()->PoolSize(c.sound), 1u);
        // Stops the case here if the state is missing, since the next line reads the first entry.
        // It also rules out a second state beside the expected one.
        ASSERT_EQ(unit->AgentBuff()->States().size(), 1u);
        const VxBuffEffect& state = *unit->AgentBuff()->States()[0];
        EXPECT_EQ(state.m_kind, c.state);
        EXPECT_EQ(state.m_values, c.values);
        EXPECT_EQ(state.m_casterId, owner->Stats()->m_unitId);
        EXPECT_EQ(state.m_casterLevel, 7);
        EXPECT_DOUBLE_EQ(state.m_damage, 500.0);
        EXPECT_EQ(state.m_position, Vector3(0.6f, 0, 0.8f)) << "the offset from the trap, not normalised";
        EXPECT_TRUE(unit->m_records.empty()) << "a state trap deals no blow";
    }
}

// The burst and the sound are checked along with the empty states and records, since without them
// a trap that never went off would look the same.
TEST_F(TrapTest, AnAirpushTrapBurstsWithTheWindButChangesNothing) {
    CountingUnit* unit = Body(2, {0.3f, 0, 0});
    Lay(VxTrapKind::TRAP_AIRPUSH);
    Frame();
    EXPECT_EQ(actors->MissileCount(), 0);
    EXPECT_TRUE(unit->AgentBuff()->States().empty());
    EXPECT_TRUE(unit->m_records.empty());
    EXPECT_EQ(VxVisualFxManager::Instance()->TrackedCount(), 1u);
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_explosion_frost_1"), 1u);
}

TEST_F(TrapTest, AnExplosionTrapLandsADarkHitOfItsDamage) {
    CountingUnit* unit = Body(2, {0.3f, 0, 0});
    Lay(VxTrapKind::TRAP_EXPLOSTION);
    Frame();
    ASSERT_EQ(unit->m_records.size(), 1u);
    const VxAttackInfo& hit = unit->m_records[0];
    EXPECT_EQ(hit.m_element, VxElementType::DARK);
    EXPECT_DOUBLE_EQ(hit.m_damage, 500.0);
    EXPECT_EQ(hit.m_attackerId, owner->Stats()->m_unitId);
    EXPECT_EQ(hit.m_attackerLevel, 7);
    EXPECT_TRUE(hit.m_isAwaysHit);
    EXPECT_EQ(hit.m_criticalCount, 0);
    // The direction is the plain offset from the trap to the unit, with its length of 0.3 kept.
    EXPECT_EQ(hit.m_hitDirection, Vector3(0.3f, 0, 0));
    EXPECT_TRUE(unit->AgentBuff()->States().empty());
}

// Goes through the buff effect instead of Lay, so the trap's numbers come from the effect's
// values. The 2 is the stun's duration, and the 500 damage read at the end equals 50 % of the base
// 1000.
TEST_F(TrapTest, ATrapLaidByADodgeStunsTheEnemyThatStepsOnItForTheEffectsDuration) {
    owner->Stats()->SetBaseStats(1000, 1000, 1);
    owner->AgentBuff()->AddEffect(Kind::TRAP_STUN, owner, -1, std::vector<double>{50, 2});
    owner->AgentBuff()->OnDodgeStart();
    // The dodge lays the trap within the call, before any frame has run, at the owner's place; the
    // enemy is therefore put beside z -5.
    ASSERT_EQ(actors->MissileCount(), 1);
    CountingUnit* enemy = Body(2, {0.4f, 0, -5});
    Frame();
    EXPECT_EQ(actors->MissileCount(), 0);
    ASSERT_EQ(StatesOf(enemy, Kind::STUN), 1);
    const VxBuffEffect& stun = *enemy->AgentBuff()->States()[0];
    EXPECT_FLOAT_EQ(stun.m_remainTime, 2.0f);
    EXPECT_DOUBLE_EQ(stun.m_damage, 500.0);
}

}  // namespace
