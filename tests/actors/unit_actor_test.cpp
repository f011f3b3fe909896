// The unit's state machine (handler order, the EXIT handler seeing the new state, immediate changes,
// DELAY), its timers at a fixed frame time (hit speed, heal, HP recovery), the skill roll, target
// validity and choice, and the range test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../combat/hit_fixture.h"
#include "actors/late_rotate.h"
#include "actors/skill_slot.h"
#include "combat/buff_container.h"
#include "core/util/util.h"
#include "data/tables/skill_data.h"
#include "model/item_info.h"
#include "presentation/animation_system.h"

namespace {

using engine::Vector3;
using hits_test::CountingUnit;
using S = VxUnitState;

// Logs its handlers with the current state each one sees.
class LoggingUnit : public VxUnitActor {
    ENGINE_COMPONENT(LoggingUnit, VxUnitActor)

public:
    // S::MAX in requestInEnter means that no request is made. Any other value is requested after
    // the entry has been logged, while the unit is still inside its ENTER handler, so a test can
    // check when such a request takes effect.
    void READY_ENTER() override {
        Log("READY_ENTER");
        if (requestInEnter != S::MAX) SetNextState(requestInEnter);
    }
    void READY_UPDATE() override { Log("READY_UPDATE"); }
    void READY_EXIT() override { Log("READY_EXIT"); }
    void STAND_ENTER() override { Log("STAND_ENTER"); }
    void STAND_UPDATE() override { Log("STAND_UPDATE"); }
    void STAND_EXIT() override { Log("STAND_EXIT"); }
    // The state is read at the moment of the call, so "READY_EXIT@STAND" proves that the current
    // state had already changed before the exit handler of the old one ran.
    void Log(const std::string& name) { log.push_back(name + "@" + ToString(m_currentState)); }

    std::vector<std::string> log;
    S requestInEnter = S::MAX;
};

// Drives units in two ways: a test either runs whole ticks through Frame, or steps the frame time
// and calls one update method by hand to see that method alone.
class UnitActorTest : public hits_test::HitFixture {
protected:
    // The authored action scripts, which the state handlers play.
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    // Hands back a unit that is initialised and in use but has no state yet, so its log stays
    // empty until a test requests the first state.
    LoggingUnit* Logging() {
        LoggingUnit* unit = MakeUnit<LoggingUnit>(VxUnitType::MONSTER);
        EXPECT_TRUE(unit->Init());
        unit->SetUse(true);
        return unit;
    }
    // One frame of dt seen by both the routines and a direct unit tick.
    void Frame(VxUnitActor* unit, float dt) {
        // The step must come first: it sets the frame time that the following tick reads, and it
        // lets running routines advance by the same dt.
        Step(1, dt);
        unit->Tick();
    }
    // The default chance of 100 makes the skill roll pass without fail, so a test that passes only
    // a cool time does not depend on chance.
    static VxSkillData Row(float coolTime, float useChance = 100) {
        VxSkillData row;
        row.m_coolTime = coolTime;
        row.m_useChance = useChance;
        return row;
    }
};

TEST_F(UnitActorTest, SetUseClearsTheStatesAndTheNextTickRunsEnterThenUpdate) {
    LoggingUnit* unit = Logging();
    // MAX stands for "no state" in all three fields. That is why the first change below logs no
    // EXIT: there is nothing to leave.
    EXPECT_EQ(unit->m_currentState, S::MAX);
    EXPECT_EQ(unit->m_nextState, S::MAX);
    EXPECT_EQ(unit->m_reserveState, S::MAX);
    // This only records the wish. No handler runs until the tick, which performs the change and
    // then updates the new state in the same frame.
    unit->SetNextState(S::READY);
    Frame(unit, 0.1f);
    EXPECT_EQ(unit->log, (std::vector<std::string>{"READY_ENTER@READY", "READY_UPDATE@READY"}));
}

TEST_F(UnitActorTest, TheExitHandlerSeesTheNewStateAndARequestInEnterWaitsForTheNextTick) {
    LoggingUnit* unit = Logging();
    // STAND is requested from within READY_ENTER, that is, while the change to READY is still
    // being carried out.
    unit->requestInEnter = S::STAND;
    unit->SetNextState(S::READY);
    Frame(unit, 0.1f);
    // The nested request is kept in m_nextState and not followed in the same tick, so a handler
    // that requests a state on entry cannot chain through several states in one frame.
    EXPECT_EQ(unit->m_currentState, S::READY);
    EXPECT_EQ(unit->m_nextState, S::STAND);
    // Drops the entries of the first frame, so the list below holds the second frame alone: the
    // state is switched, then the old EXIT, the new ENTER and the new UPDATE run.
    unit->log.clear();
    Frame(unit, 0.1f);
    EXPECT_EQ(unit->log,
              (std::vector<std::string>{"READY_EXIT@STAND", "STAND_ENTER@STAND", "STAND_UPDATE@STAND"}));
}

TEST_F(UnitActorTest, AnImmediateChangeToTheCurrentStateLeavesAndEntersItAgain) {
    LoggingUnit* unit = Logging();
    unit->SetStateImmediate(S::STAND);
    // A marker value: it shows which of the two ways of changing state resets the attack move.
    unit->m_attackMoveTime = 1;
    unit->log.clear();
    // No check for an equal state stops this call, so STAND is left and entered again. No UPDATE
    // is logged, because that belongs to a tick and none runs here.
    unit->SetStateImmediate(S::STAND);
    EXPECT_EQ(unit->log, (std::vector<std::string>{"STAND_EXIT@STAND", "STAND_ENTER@STAND"}));
    EXPECT_EQ(unit->m_nextState, S::STAND);
    EXPECT_EQ(unit->m_attackMoveTime, 1);  // only ChangeUpdate clears the attack move
    unit->SetNextState(S::READY);
    // Called directly and not through a tick, so that the cleared attack move can be put down to
    // ChangeUpdate itself.
    unit->ChangeUpdate();
    EXPECT_EQ(unit->m_attackMoveTime, 0);
}

TEST_F(UnitActorTest, ReadyPlaysStandAndAStateWithoutOwnHandlersRunsTheEmptyOnes) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    ASSERT_TRUE(unit->Init());
    unit->SetActionIndex("monster_mon_orc");
    // Switched off first so that the check after the change proves that entering READY makes the
    // unit targetable again.
    unit->m_isPossibleTarget = false;
    unit->SetStateImmediate(S::READY);
    EXPECT_TRUE(unit->m_isPossibleTarget);
    EXPECT_EQ(unit->m_lastActionFolder, "monster_mon_orc");
    EXPECT_EQ(unit->m_lastActionName, "stand");
    unit->SetStateImmediate(S::VICTORY);  // nothing of its own: no crash, no action
    EXPECT_EQ(unit->m_currentState, S::VICTORY);
}

TEST_F(UnitActorTest, DelayLastsUntilHalfASecondOfFrameTimeHasPassed) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    ASSERT_TRUE(unit->Init());
    unit->SetUse(true);
    unit->SetNextState(S::DELAY);
    // The frame that enters DELAY already counts: 0.5 - 0.125 = 0.375, then 0.25 and 0.125 in the
    // loop, and 0 in the fourth frame. Since 0.125 is a power of two, the sums are exact and no
    // rounding moves the end by a frame.
    Frame(unit, 0.125f);  // ENTER 0.5, UPDATE 0.375
    for (int i = 0; i < 2; ++i) Frame(unit, 0.125f);
    EXPECT_EQ(unit->m_nextState, S::DELAY);
    Frame(unit, 0.125f);  // 0: the first frame at 0.5 s
    EXPECT_EQ(unit->m_nextState, S::STAND);
}

TEST_F(UnitActorTest, InitTakesTheTeamStartsTheHitTimerAndAddsOnePathMover) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    // The team must be in the stats before Init, which copies it into m_teamIdx. m_isAuto starts
    // at the opposite value so that Init is seen to set it.
    unit->Stats()->m_teamIndex = 2;
    unit->m_isAuto = false;
    ASSERT_TRUE(unit->Init());
    ASSERT_TRUE(unit->Init());  // a reuse: still one path mover and one handler table
    EXPECT_EQ(unit->m_teamIdx, 2);
    EXPECT_TRUE(unit->m_isAuto);
    EXPECT_TRUE(unit->m_isHitTimer);
    ASSERT_NE(unit->AIPath(), nullptr);
    EXPECT_EQ(unit->gameObject().GetComponents<VxAIPath>().size(), 1u);
    // The count is taken after two Init calls, so a table that was appended to, and not rebuilt or
    // kept, would show up here as a larger number.
    EXPECT_EQ(unit->m_fsmEnters.size(), 25u);
    EXPECT_EQ(unit->LateRotate(), nullptr) << "a model without a rotation behaviour";
}

TEST_F(UnitActorTest, RestoringTheAnimationAddsTheSystemOnceAndKeepsIt) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    EXPECT_EQ(unit->AnimSystem(), nullptr);
    unit->RestoreAnimation();
    VxAnimationSystem* anim = unit->AnimSystem();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(&anim->gameObject(), &unit->gameObject());
    // The second call must find the existing component. Another one on the same object would leave
    // two systems for one unit.
    unit->RestoreAnimation();
    EXPECT_EQ(unit->AnimSystem(), anim);
    EXPECT_EQ(unit->gameObject().GetComponents<VxAnimationSystem>().size(), 1u);
}

TEST_F(UnitActorTest, InitKeepsTheRotationBehaviourOfTheUnitsModel) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
    engine::Ref<engine::GameObject> spine = engine::GameObject::Create("spine");
    // The behaviour sits two levels below the unit, on an inactive object, so neither a look at
    // the direct children nor a search among active objects would find it.
    spine->transform().SetParent(&body->transform());
    body->transform().SetParent(&unit->transform());
    spine->SetActive(false);
    auto* twist = spine->AddComponent<VxLateRotate>();
    // Init does the search, so the model has to be attached before this call.
    ASSERT_TRUE(unit->Init());
    EXPECT_EQ(unit->LateRotate(), twist) << "found below the unit, inactive ones included";
}

TEST_F(UnitActorTest, AttackSpeedTwoMakesAHitReadyAfterHalfASecond) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    // Two attacks a second make an interval of 1 / 2 = 0.5 s. Three frames of 0.125 s give 0.375
    // s, which is too early; the fourth reaches 0.5 s.
    unit->Stats()->m_attackSpeed = 2;
    ASSERT_FLOAT_EQ(unit->Stats()->GetAttackSpeed(), 2);
    unit->StartHitSpeed();
    for (int i = 0; i < 3; ++i) {
        Step(1, 0.125f);
        // The timer advances by one frame time for each call, so the test calls it exactly once
        // after each step.
        unit->UpdateHitSpeed();
    }
    EXPECT_FALSE(unit->m_isHitReady);
    Step(1, 0.125f);
    unit->UpdateHitSpeed();
    EXPECT_TRUE(unit->m_isHitReady);
    EXPECT_FALSE(unit->m_isHitTimer);
    unit->ShotBaseAttack();  // the accumulator stays: ready again at the next update
    EXPECT_FALSE(unit->m_isHitReady);
    // One frame is enough here, where a timer restarted from 0 would need four, because the time
    // gathered before the shot still counts.
    Step(1, 0.125f);
    unit->UpdateHitSpeed();
    EXPECT_TRUE(unit->m_isHitReady);
}

TEST_F(UnitActorTest, HealThreeSecondsByTenPercentEverySecond) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER, 1000);
    unit->Stats()->m_hp = 500;
    int heals = 0;
    unit->DoHeal = [&heals] { ++heals; };
    Step(1, 0.25f);
    // The arguments are the duration, the interval and the percent of the maximum HP: 10 percent
    // of 1000 is 100 HP for each heal.
    unit->Heal(3, 1, 10);
    EXPECT_EQ(unit->Stats()->GetHp(), 600);  // the first at once
    // Twenty steps make 5 s, well past the 3 s duration, so a fourth heal at or after the end
    // would raise the HP above 800.
    Step(20, 0.25f);
    EXPECT_EQ(unit->Stats()->GetHp(), 800);  // at 0, 1 and 2 s of the 3 s
    EXPECT_EQ(heals, 3);

    // A new heal replaces the running one: one heal a tick, not two.
    unit->Heal(3, 1, 10);
    // Half a second is shorter than the interval, so the first routine is still waiting for its
    // next heal when the second one replaces it.
    Step(2, 0.25f);
    unit->Heal(3, 1, 10);
    EXPECT_EQ(unit->Stats()->GetHp(), 1000);  // two at once, at 800 and 900
    unit->Stats()->m_hp = 500;
    // One second covers the next heal of the new routine and would also cover that of the old one.
    // Had both survived, the HP would be 700 and not 600.
    Step(4, 0.25f);
    EXPECT_EQ(unit->Stats()->GetHp(), 600);
    unit->StopHeal();
    // Two seconds would have brought further heals if the routine were still running.
    Step(8, 0.25f);
    EXPECT_EQ(unit->Stats()->GetHp(), 600);

    for (S gone : {S::DIE, S::DISAPEAR}) {
        // The state is written straight into the field, so no handler runs and the refusal can
        // only come from Heal looking at the current state. Even the heal that otherwise comes at
        // once is left out.
        unit->m_currentState = gone;
        unit->Heal(3, 1, 10);
        Step(8, 0.25f);
        EXPECT_EQ(unit->Stats()->GetHp(), 600) << "no heal for the dead or the disappearing";
    }
}

TEST_F(UnitActorTest, StartingHpRecoveryTwiceRunsOneRoutine) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER, 1000);
    unit->Stats()->m_hp = 500;
    unit->Stats()->m_hpRecovery = 10;
    unit->SetActiveHpRecovery(true);
    // The second start must not add a routine: two of them would give 10 HP each in the period
    // below and end at 520.
    unit->SetActiveHpRecovery(true);
    Step(12, 0.25f);  // 3 s: one recovery period
    EXPECT_EQ(unit->Stats()->GetHp(), 510);
    unit->SetActiveHpRecovery(false);
    EXPECT_FALSE(unit->IsHpRecoveryActive());
    Step(12, 0.25f);
    EXPECT_EQ(unit->Stats()->GetHp(), 510);
}

TEST_F(UnitActorTest, TheSkillRollChecksOnlyTheLeadingSlot) {
    // reserved and firstReady are the expected results for slot 0 after a single update; slot 1 is
    // expected to stay unreserved in both cases.
    struct Case {
        const char* name;
        float chance;
        bool reserved, firstReady;
    };
    const Case cases[] = {
        {"a chance of 100 always passes", 100, true, true},
        {"a chance below 0 never passes: a 2 s retry", -1, false, false},
    };
    for (const Case& c : cases) {
        // A new unit for each case, so that a skill reserved by the previous case cannot influence
        // this one.
        CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
        const VxSkillData first = Row(0, c.chance), second = Row(0, 100);
        unit->AddSkill(&first);
        unit->AddSkill(&second);
        ASSERT_NE(unit->GetSkill(1), nullptr);
        EXPECT_EQ(unit->GetSkill(2), nullptr);
        // Makes the second slot ready with a chance of 100. It would pass if it were rolled, so
        // its absence from the reservation shows that a failed first slot does not pass the turn
        // on.
        unit->GetSkill(1)->ResetCoolTime();
        Step(1, 0.1f);
        unit->UpdateSkillCoolTime();
        EXPECT_EQ(unit->m_reservedSkill == unit->GetSkill(0), c.reserved) << c.name;
        EXPECT_EQ(unit->GetSkill(0)->IsReady(), c.firstReady) << c.name;
        if (!c.firstReady) {
            // The row's own cool time is 0, so the 2 s can only come from the failed roll, which
            // puts the slot on a retry wait.
            EXPECT_EQ(unit->GetSkill(0)->m_remainCoolTime, 2) << c.name;
        }
        EXPECT_NE(unit->m_reservedSkill, unit->GetSkill(1)) << c.name;
    }
}

TEST_F(UnitActorTest, SkillSlotCoolTimes) {
    const VxSkillData zero = Row(0), four = Row(4), one = Row(1);
    VxSkillSlot slot;
    slot.Set(-1, &zero, nullptr);
    // Even with a cool time of 0 a newly set slot is not ready. The flag is raised by Tick, so one
    // tick is needed before the first use.
    EXPECT_FALSE(slot.IsReady());
    EXPECT_EQ(slot.GetCoolTimeRate(), 0);  // a full cool time of 0 gives 0, never 0 / 0
    Step(1, 0.1f);
    slot.Tick();
    EXPECT_TRUE(slot.IsReady());

    slot.Set(-1, &four, nullptr);
    slot.StartCoolTime();
    EXPECT_EQ(slot.GetCoolTimeRate(), 1);
    // Half a second of the full 4 s passes: 4 - 0.5 = 3.5, which a float holds exactly, so a plain
    // comparison is enough.
    Step(1, 0.5f);
    slot.Tick();
    EXPECT_EQ(slot.m_remainCoolTime, 3.5f);
    slot.ResetCoolTime();
    slot.SetRemainCoolTime(3);  // changes the number shown, not the flag
    // The slot is already ready, so this tick neither counts the 3 down nor takes the ready flag
    // away.
    slot.Tick();
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(slot.m_remainCoolTime, 3);

    slot.Set(-1, &one, nullptr);
    // The retry wait does not depend on the row's cool time, so the rate can exceed 1; code that
    // uses it as a fill amount cannot assume a range of 0 to 1.
    slot.DelayRetry();
    EXPECT_EQ(slot.GetCoolTimeRate(), 2);   // 2 s over a full cool time of 1
    EXPECT_EQ(slot.GetDamagePercent(), 0);  // no item
    EXPECT_EQ(slot.GetBridgeDamagePercent(), 0);

    // With its item: the base percent plus the per-level percent times the skill's level (growth count).
    VxSkillData row = Row(1);
    row.m_damagePercent = 100;
    row.m_damagePercentPerLevel = 10;
    row.m_bridgeDamagePercent = 50;
    row.m_bridgeDamagePercentPerLevel = 5;
    auto book = std::make_shared<VxItemInfo>();
    book->m_growthCount.SetValue(3);
    book->m_enchantLevel = 7;  // not the skill's level
    slot.Set(-1, &row, book);
    // The level is the growth count 3: 100 + 10 * 3 = 130, and 50 + 5 * 3 = 65 for the bridge. The
    // enchant level 7 would give 170 and 85.
    EXPECT_DOUBLE_EQ(slot.GetDamagePercent(), 130);
    EXPECT_DOUBLE_EQ(slot.GetBridgeDamagePercent(), 65);
}

TEST_F(UnitActorTest, TargetValidity) {
    CountingUnit* unit = Unit(1);
    CountingUnit* target = Unit(2);
    unit->SetTargetUnit(target);
    EXPECT_TRUE(unit->IsValidTarget());
    // A target that has merely been asked to die is already invalid, before its current state has
    // changed.
    target->m_nextState = S::DIE;
    EXPECT_FALSE(unit->IsValidTarget());
    target->m_nextState = S::MAX;
    target->m_isPossibleTarget = false;
    EXPECT_FALSE(unit->IsValidTarget());
    // Being untargetable blocks both tests; the difference between them appears only with a dead
    // target, below.
    EXPECT_FALSE(unit->IsValidTargetByMissile());
    target->m_isPossibleTarget = true;
    target->m_currentState = S::DIE;
    EXPECT_FALSE(unit->IsValidTargetByMissile());  // a dead monster
    target->m_unitType = VxUnitType::HUNTER;
    EXPECT_TRUE(unit->IsValidTargetByMissile());  // a dead hunter passes
    engine::Destroy(&target->gameObject());
    // The step lets the destruction take effect before the target is read again.
    Step(1);
    EXPECT_EQ(unit->TargetUnit(), nullptr);  // a destroyed target reads as none
    EXPECT_FALSE(unit->IsValidTarget());
}

TEST_F(UnitActorTest, FindEnemyKeepsAnyTargetAndOtherwiseTakesTheNearest) {
    CountingUnit* unit = Unit(1);
    unit->Stats()->m_teamIndex = 1;
    // The farther enemy is created first, so picking the first one found would give the wrong
    // unit.
    CountingUnit* far = Unit(2, {0, 0, 9});
    far->Stats()->m_teamIndex = 2;
    CountingUnit* near = Unit(2, {0, 0, 3});
    near->Stats()->m_teamIndex = 2;
    unit->FindEnemy();
    EXPECT_EQ(unit->TargetUnit(), near);
    near->m_currentState = S::DIE;
    unit->FindEnemy();
    EXPECT_EQ(unit->TargetUnit(), near);  // a target, even a dead one, is kept
    // Clearing the target is what allows a new search. The dead unit at 3 is now passed over, and
    // the living one at 9 is taken.
    unit->SetTargetUnit(nullptr);
    unit->FindEnemy();
    EXPECT_EQ(unit->TargetUnit(), far);
}

TEST_F(UnitActorTest, ReservedTargets) {
    CountingUnit* unit = Unit(1);
    CountingUnit* a = Unit(2, {0, 0, 5});
    CountingUnit* b = Unit(2, {0, 0, -2});
    // c has the smallest z of the three but no target of its own, so it must be passed over.
    CountingUnit* c = Unit(2, {0, 0, -9});
    // A candidate passes when its own target is valid.
    a->SetTargetUnit(unit);
    b->SetTargetUnit(unit);
    unit->m_reservedTargetUnits = {engine::Ref<VxUnitActor>(a), engine::Ref<VxUnitActor>(c)};
    unit->m_usedTargetUnits = {engine::Ref<VxUnitActor>(b)};
    unit->ChangeReservedTarget(true);
    // b stands only in the used list, so with true that list supplies candidates as well. The
    // reserved list keeps both of its entries.
    EXPECT_EQ(unit->TargetUnit(), b);  // the smallest z that passes, not the nearest
    EXPECT_EQ(unit->m_reservedTargetUnits.size(), 2u);
    b->SetTargetUnit(nullptr);
    a->SetTargetUnit(nullptr);
    // No candidate has a valid target any more, so the call also drops b, the target chosen
    // before.
    unit->ChangeReservedTarget(true);
    EXPECT_EQ(unit->TargetUnit(), nullptr);

    a->SetTargetUnit(unit);
    unit->m_reservedTargetUnits = {engine::Ref<VxUnitActor>(a)};
    unit->m_usedTargetUnits.clear();
    // The single candidate is used up by this call, which starts the next round at once: a is the
    // target and is also waiting in the reserved list again.
    unit->ChangeReservedTarget(false);
    EXPECT_EQ(unit->TargetUnit(), a);
    ASSERT_EQ(unit->m_reservedTargetUnits.size(), 1u);  // emptied, then refilled from the used list
    EXPECT_EQ(unit->m_reservedTargetUnits[0].get(), a);
    EXPECT_TRUE(unit->m_usedTargetUnits.empty());
}

TEST_F(UnitActorTest, TheRangeTestIsFlatAndAddsTheTargetsSize) {
    CountingUnit* unit = Unit(1);
    unit->Stats()->m_attackRange = 2;
    // The height of 40 would put the target far out of reach if it counted; on the ground the
    // distance is 3.
    CountingUnit* target = Unit(2, {0, 40, 3});
    target->Stats()->m_size = 0.5f;
    unit->SetTargetUnit(target);
    EXPECT_FALSE(unit->IsInAttackRange(0));    // 3 > 2 + 0.5
    // The reach is the range, the target's size and the argument: 2 + 0.5 + 0.5 = 3. The limit
    // itself counts as in range.
    EXPECT_TRUE(unit->IsInAttackRange(0.5f));  // exactly 3: height ignored
    target->m_currentState = S::RAGE;
    EXPECT_FALSE(unit->IsInAttackRange(0.5f));  // not a valid target
}

TEST_F(UnitActorTest, SetUseFalseHidesTheWholeTree) {
    CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER);
    engine::Ref<engine::GameObject> bar = engine::GameObject::Create("hp_bar");
    VxUtil::AttachChild(&unit->gameObject(), bar.get());
    unit->SetUse(false);
    EXPECT_FALSE(unit->m_isUsing);
    // The bar is checked through activeInHierarchy, since it is the state of the whole tree that
    // decides whether it is shown.
    EXPECT_FALSE(bar->activeInHierarchy());
    unit->SetUse(true);
    EXPECT_TRUE(unit->m_isUsing);
    EXPECT_TRUE(bar->activeInHierarchy());
}

TEST_F(UnitActorTest, CrowdControlEndsWhenNoHardStateIsLeft) {
    CountingUnit* unit = Unit(1);
    ASSERT_TRUE(unit->Init());
    ASSERT_TRUE(
        unit->AgentBuff()->ApplyState(VxBuffEffectType::STUN, unit, 0.25f, nullptr, Vector3{}, 0, 1, 0));
    unit->SetStateImmediate(S::CROWD_CTROL);
    unit->m_nextState = S::CROWD_CTROL;
    // 0.1 s of the 0.25 s stun has passed, so the hard state still holds the unit in crowd
    // control.
    Frame(unit, 0.1f);
    EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
    // The total is now 0.4 s. The stun has run out after 0.3 s at this frame time, and the
    // remaining frame leaves room for the unit to notice it.
    for (int i = 0; i < 3; ++i) Frame(unit, 0.1f);
    EXPECT_EQ(unit->m_nextState, S::STAND);
}

TEST_F(UnitActorTest, ReviveReturnsHomeWithFullHpAndStandsWhenTheActionEnds) {
    CountingUnit* unit = Unit(1, {5, 0, 5});
    ASSERT_TRUE(unit->Init());
    unit->SetActionIndex("hunter_katana");
    unit->Stats()->m_hp = 0;
    unit->m_homePosition = Vector3{1, 0, 2};
    // Both fields are set by hand, so the unit counts as settled in DIE without running that
    // state's handlers.
    unit->m_currentState = unit->m_nextState = S::DIE;
    unit->SetNextState(S::REVIVE);
    Frame(unit, 0.1f);
    EXPECT_EQ(unit->m_currentState, S::REVIVE);
    // Position and HP are restored on entering REVIVE, in the first frame, and not when the action
    // ends.
    EXPECT_EQ(unit->transform().position(), (Vector3{1, 0, 2}));
    EXPECT_EQ(unit->Stats()->GetHp(), 1000);
    EXPECT_EQ(unit->m_lastActionName, "revive");
    EXPECT_NE(unit->m_nextState, S::STAND) << "the revive action is still playing";
    // The bound of 200 frames, or 20 s, turns an action that never ends into a failed test and not
    // a hang. Both fields are looked at because STAND may be either requested or already current.
    for (int i = 0; i < 200 && unit->m_nextState != S::STAND && unit->m_currentState != S::STAND; ++i)
        Frame(unit, 0.1f);
    EXPECT_TRUE(unit->m_nextState == S::STAND || unit->m_currentState == S::STAND)
        << "it stands once the action ends";
}

TEST_F(UnitActorTest, DisappearRemovesTheUnitAfterThreeSecondsAndTwoFrames) {
    CountingUnit* unit = Unit(1);
    ASSERT_TRUE(unit->Init());
    unit->SetActionIndex("monster_mon_orc");
    // The stun lasts 10 s, longer than the whole test, so the empty list below can only come from
    // the state change and not from the buff running out.
    ASSERT_TRUE(unit->AgentBuff()->ApplyState(VxBuffEffectType::STUN, unit, 10, nullptr, Vector3{}, 0, 1, 0));
    const int before = m_actors->UnitCount();
    unit->SetStateImmediate(S::DISAPEAR);
    EXPECT_TRUE(unit->AgentBuff()->States().empty());
    EXPECT_TRUE(unit->IsDie());
    // At 2.9 s the unit must still be registered. The five steps after it reach 3.4 s, which
    // leaves room for the two extra frames.
    Step(29, 0.1f);
    EXPECT_EQ(m_actors->UnitCount(), before);
    Step(5, 0.1f);
    EXPECT_EQ(m_actors->UnitCount(), before - 1);
}

TEST_F(UnitActorTest, TheCheckDistanceEndsNearTheTargetAndWaitsWhileItRages) {
    CountingUnit* unit = Unit(1);
    CountingUnit* target = Unit(2, {0, 9, 3});
    target->Stats()->m_size = 1;
    unit->SetTargetUnit(target);
    // With a check distance of 0 the update has nothing to do; the call is made with a target set
    // to show that it is accepted.
    unit->UpdateCheckDistance();  // 0: off
    unit->SetCheckDistance(1.5f);
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 1.5f);  // 3 > 1.5 + 1
    // Exactly on the limit of 1.5 + 1 = 2.5, which counts as near. Only the rage state keeps the
    // check open here.
    target->transform().SetPosition({0, 9, 2.5f});
    target->m_currentState = S::RAGE;
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 1.5f);  // waits while the target rages
    target->m_currentState = S::STAND;
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 0);  // within 2.5 on the ground
    unit->SetCheckDistance(1.5f);
    target->m_isPossibleTarget = false;
    // Far outside the limit, so the check cannot end through nearness; it ends because the target
    // is no longer valid.
    target->transform().SetPosition({0, 0, 50});
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 0);  // no longer a target
}

}  // namespace
