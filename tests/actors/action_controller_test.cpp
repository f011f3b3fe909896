// The action controller and the timeline: events fire once their time is reached by the
// single-precision sum of steps, in list order; an action ends in the step of its last event; pooled
// objects per path and per apply key, reused once free; a new PlayAction stops the old one without
// recording it; speed and the ignore-speed flag; chain switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_fixture.h"

namespace {

using namespace action_test;

// Records the order in which its events fire, by their state names.
class StateLogUnit : public CountingUnit {
    ENGINE_COMPONENT(StateLogUnit, CountingUnit)

public:
    void SetNextState(VxUnitState state) override { m_log.push_back(ToString(state)); }
    std::vector<std::string> m_log;
};

// Its action is stopped by the effect of an event: CROWD_CTROL stops the running actions, as crowd
// control landing on the unit does; DIE starts the same action again, once.
class StoppedUnit : public StateLogUnit {
    ENGINE_COMPONENT(StoppedUnit, StateLogUnit)

public:
    void SetNextState(VxUnitState state) override {
        StateLogUnit::SetNextState(state);
        if (state == VxUnitState::CROWD_CTROL) ActionCtrl().ReleaseRunning();
        if (state == VxUnitState::DIE && !m_restarted) {
            m_restarted = true;
            ActionCtrl().PlayAction("test", "again", 1, "", false);
        }
    }
    bool m_restarted = false;
};

class ActionControllerTest : public ActionFixture {};

TEST_F(ActionControllerTest, AnEventAtThreeFramesFiresOnceTheFloatSumReachesATenth) {
    Script("fps3", R"(<active><state fps="3" name="MOVE"/></active>)");
    auto* unit = Unit<StateLogUnit>(1);
    ASSERT_TRUE(Play(unit, "fps3"));
    // Three frames are 3 x 0.033333335 = 0.10000001 s in single precision. Steps of 1/60 sum to
    // 0.100000001 after six steps (still short) and to 0.11666667 after seven.
    float sum = 0;
    int steps = 0;
    while (unit->m_log.empty() && steps < 20) {
        unit->ActionCtrl().Tick(1.0f / 60.0f, 1.0f / 60.0f);
        sum += 1.0f / 60.0f;
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_GE(sum, 0.1f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"MOVE"});
    // The action ended in the step that fired its last event.
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
    EXPECT_TRUE(unit->ActionCtrl().IsLastFinished("test", "fps3"));
}

TEST_F(ActionControllerTest, SameStepEventsFireInListOrderAndTimeZeroFiresInTheFirstStep) {
    Script("order",
           R"(<active><state fps="2" name="ATTACK"/><state fps="0" name="MOVE"/><state fps="1" name="DODGE"/>
        <state fps="6" name="SKILL"/></active>)");
    auto* unit = Unit<StateLogUnit>(1);
    ASSERT_TRUE(Play(unit, "order"));
    unit->ActionCtrl().Tick(0.001f, 0.001f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"MOVE"});
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, (std::vector<std::string>{"MOVE", "ATTACK", "DODGE"}));
    EXPECT_FALSE(unit->ActionCtrl().IsActionEnd());
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log.back(), "SKILL");
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());

    // No events, or only events at time 0: ended after the first step.
    Script("empty", "<active/>");
    ASSERT_TRUE(Play(unit, "empty"));
    EXPECT_FALSE(unit->ActionCtrl().IsActionEnd());
    unit->ActionCtrl().Tick(0, 0);
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
}

TEST_F(ActionControllerTest, AChainSwitchMidStepLeavesLaterActiveEventsAliveThenPlaysTheChain) {
    Script("chain", R"(<active><state fps="0" name="MOVE"/><chain_link fps="3" type="FRAME" value="0"/>
        <state fps="3" name="ATTACK"/><state fps="6" name="SKILL"/></active>
        <chain><state fps="0" name="DODGE"/><state fps="3" name="TRACE"/></chain>)");
    auto* unit = Unit<StateLogUnit>(1);
    ASSERT_TRUE(Play(unit, "chain"));
    unit->ActionCtrl().Tick(0.15f, 0.15f);
    // The switch reset the elapsed time: the later events wait and keep the action alive.
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"MOVE"});
    ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
    VxAction* action = unit->ActionCtrl().Running()[0];
    EXPECT_TRUE(action->m_isChain);
    EXPECT_FALSE(action->m_isEnded);
    unit->ActionCtrl().Tick(0.05f, 0.05f);
    EXPECT_EQ(unit->m_log, (std::vector<std::string>{"MOVE", "DODGE"}));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, (std::vector<std::string>{"MOVE", "DODGE", "TRACE"}));
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());

    // When nothing of the active list is left waiting, the action ends and its chain never plays.
    Script("chain_last", R"(<active><chain_link fps="0" type="FRAME" value="0"/></active>
        <chain><state fps="0" name="DODGE"/></chain>)");
    unit->m_log.clear();
    ASSERT_TRUE(Play(unit, "chain_last"));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_TRUE(unit->m_log.empty());
}

TEST_F(ActionControllerTest, AChainDistanceSwitchesOnceTheTargetComesWithinIt) {
    Script("dash",
           R"(<active><chain_link fps="0" type="DISTANCE" value="2"/><state fps="60" name="MOVE"/></active>
        <chain><state fps="0" name="ATTACK"/></chain>)");
    auto* unit = Unit<StateLogUnit>(1);
    auto* target = Unit(2, {0, 0, 4});  // body size 1: the reach is 2 + 1
    unit->SetTargetUnit(target);
    ASSERT_TRUE(Play(unit, "dash"));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_checkDistance, 2.0f);
    unit->UpdateCheckDistance();
    EXPECT_FALSE(unit->ActionCtrl().Running()[0]->m_isChain);  // 4 away
    target->transform().SetPosition({0, 0, 3});
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 0.0f);
    ASSERT_TRUE(unit->ActionCtrl().Running()[0]->m_isChain);
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"ATTACK"});

    // A target that is no longer valid clears the distance.
    unit->m_checkDistance = 2;
    target->m_currentState = VxUnitState::DIE;
    unit->UpdateCheckDistance();
    EXPECT_EQ(unit->m_checkDistance, 0.0f);
}

TEST_F(ActionControllerTest, PoolsGiveEachUnitItsOwnObjectAndReuseTheFirstFreeOne) {
    Script("swing", R"(<active><state fps="3" name="MOVE"/></active>)");
    auto* a = Unit<StateLogUnit>(1);
    auto* b = Unit<StateLogUnit>(2);
    ASSERT_TRUE(Play(a, "swing"));
    ASSERT_TRUE(Play(b, "swing"));
    const auto& pool = VxActionController::ActionPool("action/test/swing");
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(a->ActionCtrl().Running()[0], pool[0].get());
    EXPECT_EQ(b->ActionCtrl().Running()[0], pool[1].get());
    EXPECT_LT(pool[0]->m_serial, pool[1]->m_serial);
    a->ActionCtrl().Tick(0.2f, 0.2f);
    b->ActionCtrl().Tick(0.2f, 0.2f);
    EXPECT_FALSE(pool[0]->m_isUsing);
    EXPECT_FALSE(pool[1]->m_isUsing);
    ASSERT_TRUE(Play(b, "swing"));
    EXPECT_EQ(b->ActionCtrl().Running()[0], pool[0].get());
    EXPECT_EQ(pool.size(), 2u);
    // Taken again, its events wait again.
    b->m_log.clear();
    b->ActionCtrl().Tick(0.2f, 0.2f);
    EXPECT_EQ(b->m_log, std::vector<std::string>{"MOVE"});
}

TEST_F(ActionControllerTest, PlayActionOverARunningOneStopsItWithoutRecordingIt) {
    Script("first", R"(<active><state fps="30" name="ATTACK"/></active>)");
    Script("second", R"(<active><state fps="0" name="MOVE"/></active>)");
    auto* unit = Unit<StateLogUnit>(1);
    ASSERT_TRUE(Play(unit, "second"));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    ASSERT_TRUE(unit->ActionCtrl().IsLastFinished("test", "second"));
    ASSERT_TRUE(Play(unit, "first"));
    VxAction* first = unit->ActionCtrl().Running()[0];
    ASSERT_TRUE(Play(unit, "second"));
    EXPECT_FALSE(first->m_isUsing);
    ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
    unit->m_log.clear();
    for (int i = 0; i < 20; ++i) unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"MOVE"});  // ATTACK never fires
    EXPECT_FALSE(unit->ActionCtrl().IsLastFinished("test", "first"));
    EXPECT_TRUE(unit->ActionCtrl().IsLastFinished("test", "second"));
    unit->ActionCtrl().ReleaseAll();
    EXPECT_EQ(unit->ActionCtrl().LastFinished(), nullptr);
}

TEST_F(ActionControllerTest, AUnitThatGoesAwayGivesItsActionsBackAndByPathActionsRunBeside) {
    Script("long",
           R"(<active><state fps="300" name="MOVE"/></active><apply><state fps="300" name="MOVE"/></apply>)");
    auto* unit = Unit<StateLogUnit>(1);
    ASSERT_TRUE(Play(unit, "long"));
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/long", {}, 0, 1, 1, 1, true));
    ASSERT_TRUE(unit->ActionCtrl().PlayActionByPath("action/test/long", 1, "ignoreSpeed"));
    EXPECT_EQ(unit->ActionCtrl().Running().size(), 2u);  // beside the pooled one
    EXPECT_TRUE(unit->ActionCtrl().Running()[1]->m_isIgnoreSpeed);
    EXPECT_EQ(VxActionController::ActionPool("action/test/long").size(), 1u);  // not pooled
    const VxAction* running = VxActionController::ActionPool("action/test/long")[0].get();
    const VxAction* applied = VxActionController::ApplyPool("action/test/long")[0].get();
    engine::Object::Destroy(&unit->gameObject());
    Step(2);  // the destroyed unit is freed within the next frames
    EXPECT_FALSE(running->m_isUsing);
    EXPECT_FALSE(applied->m_isUsing);
}

TEST_F(ActionControllerTest, SpeedScalesTheStepAndIgnoreSpeedUsesThePlainFrameTime) {
    Script("timed",
           R"(<active><state fps="30" name="MOVE"/></active><apply><state fps="30" name="ATTACK"/></apply>)");
    auto* unit = Unit<StateLogUnit>(1);
    struct Case {
        float speed;
        bool ignore;
        float expected;
    } cases[] = {{2, false, 0.4f}, {2, true, 0.2f}, {1, false, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed + (c.ignore ? 10 : 0));
        ASSERT_TRUE(Play(unit, "timed", c.speed, c.ignore));
        EXPECT_EQ(unit->ActionCtrl().IgnoreSpeed(), c.ignore);
        unit->ActionCtrl().Tick(0.2f, 0.1f);  // scaled 0.2 (attack speed 2), plain 0.1
        ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
        EXPECT_FLOAT_EQ(unit->ActionCtrl().Running()[0]->m_elapsed, c.expected);
    }
    // An applied action steps by the scaled time whatever speed its object carries.
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/timed", {}, 0, 5, 3, 80, true));
    ASSERT_EQ(unit->ActionCtrl().Applied().size(), 1u);
    VxAction* applied = unit->ActionCtrl().Applied()[0];
    applied->m_speed = 3;
    applied->m_isIgnoreSpeed = true;
    unit->ActionCtrl().Tick(0.2f, 0.1f);
    EXPECT_FLOAT_EQ(applied->m_elapsed, 0.2f);
}

TEST_F(ActionControllerTest, ApplyPoolsAreKeyedByPathAndVariantAndRunSideBySide) {
    Script(
        "hit",
        R"(<active/><apply><state fps="0" name="MOVE"/></apply><apply_1><state fps="3" name="ATTACK"/></apply_1>)");
    auto* unit = Unit<StateLogUnit>(1);
    EXPECT_FALSE(unit->ActionCtrl().PlayApplyAction("", {}, 0, 0, 0, 0, true));
    EXPECT_TRUE(unit->ActionCtrl().Applied().empty());
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/hit", {}, 0, 5, 3, 80, true));
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/hit", {}, 1, 5, 3, 80, true));
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/hit", {}, 1, 5, 3, 80, true));
    EXPECT_EQ(VxActionController::ApplyPool("action/test/hit").size(), 1u);
    EXPECT_EQ(VxActionController::ApplyPool("action/test/hit_1").size(), 2u);
    EXPECT_EQ(unit->ActionCtrl().Applied().size(), 3u);
    unit->ActionCtrl().Tick(0.05f, 0.05f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"MOVE"});
    EXPECT_EQ(unit->ActionCtrl().Applied().size(), 2u);
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    // Both variant-1 actions fired in the same tick: removing one did not skip the other.
    EXPECT_EQ(unit->m_log, (std::vector<std::string>{"MOVE", "ATTACK", "ATTACK"}));
    EXPECT_TRUE(unit->ActionCtrl().Applied().empty());
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());  // running actions were never touched
}

TEST_F(ActionControllerTest, ApplyValuesReachTheDebuffEvents) {
    Script("debuffs", R"(<active/><apply><debuff fps="5" type="STUN" duration="1"/></apply>)");
    auto* unit = Unit(1);
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/debuffs", {0, 0, 1}, 0, 42, 9, 120.5, false));
    ASSERT_EQ(unit->ActionCtrl().Applied().size(), 1u);
    VxAction* applied = unit->ActionCtrl().Applied()[0];
    auto* debuff = FirstEvent<VxDebuffEvent>(*applied);
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->m_direction, engine::Vector3(0, 0, 1));
    EXPECT_EQ(debuff->m_attackerId, 42);
    EXPECT_EQ(debuff->m_attackerLevel, 9);
    EXPECT_EQ(debuff->m_attack, 120.5);
    EXPECT_FALSE(debuff->m_forced);
}

}  // namespace

namespace {

TEST_F(ActionControllerTest, AnActionStoppedByItsOwnEventFiresNothingMoreThatStep) {
    Script("stopped", R"(<active><state fps="0" name="CROWD_CTROL"/><state fps="0" name="MOVE"/></active>)");
    Script("again", R"(<active><state fps="0" name="DIE"/><state fps="0" name="MOVE"/></active>)");
    auto* unit = Unit<StoppedUnit>(1);
    ASSERT_TRUE(Play(unit, "stopped"));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"CROWD_CTROL"}) << "the move after the stop never fires";
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
    EXPECT_FALSE(unit->ActionCtrl().IsLastFinished("test", "stopped"));

    // Taken again by its own event: the new play starts from its first event.
    unit->m_log.clear();
    ASSERT_TRUE(Play(unit, "again"));
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, std::vector<std::string>{"DIE"});
    ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
    EXPECT_EQ(VxActionController::ActionPool("action/test/again").size(), 1u) << "the same object";
    unit->ActionCtrl().Tick(0.1f, 0.1f);
    EXPECT_EQ(unit->m_log, (std::vector<std::string>{"DIE", "DIE", "MOVE"}));
    EXPECT_TRUE(unit->ActionCtrl().IsLastFinished("test", "again"));
}

}  // namespace
