// How a unit moves when it is moved and when crowd control lands on it: the fear flight, the airborne
// hop and the air push, the marks of the lighter states, the timed shields against crowd control and
// targeting, the drag that ends near its point, a stun started again, the chicken body and back, the moves
// that refuse while the unit may not move, the jump along its arc, the aim line, the model's ease and
// the hidden body. Units play from the project's own action folders, so every reaction they play must
// exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "combat/buff_container.h"
#include "combat/buff_states.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/kinds/buff_effect_type.h"
#include "engine/present/animator.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/auto_destroy.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using action_test::ActionFixture;
using engine::Vector3;
using Kind = VxBuffEffectType;
using S = VxUnitState;

// Shared ground for the tests below. Each test builds its own units with Hunter or Unit, calls a
// move or reaction on the actor directly, then runs frames with Step(count, seconds). What a call
// does before any Step is its immediate effect, and several tests depend on that difference.
class UnitMovesTest : public ActionFixture {
protected:
    UnitMovesTest() : ActionFixture(true) {}
    void SetUp() override {
        ActionFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can count
        // attached effects without checking for the manager first.
        ASSERT_NE(VxVisualFxManager::Instance(), nullptr);
    }
    // A unit of team 1 playing from the blade hunter's folder.
    action_test::CountingUnit* Hunter(Vector3 position = {}) {
        auto* unit = Unit(1, position);
        unit->SetActionIndex("katana");
        return unit;
    }
    // Collects the direct children of the unit that carry the attached-effect name. Effects hung
    // deeper in the hierarchy are not counted. The pointers are raw, so use them before a later
    // Step can destroy the objects; a test that looks at an effect across frames holds an
    // engine::Ref instead.
    static std::vector<engine::GameObject*> AttachedEffects(VxUnitActor* unit) {
        std::vector<engine::GameObject*> out;
        for (std::size_t i = 0; i < unit->transform().childCount(); ++i) {
            engine::GameObject& child = unit->transform().GetChild(i)->gameObject();
            if (child.name() == VxVisualFxManager::ATTACH_NAME) out.push_back(&child);
        }
        return out;
    }
};

// Only the sign of the direction's z counts, at half the move speed: speed 4 gives 2 a second, so
// one second ends at z = 2 or -2 whether z was 0.5 or -2. With z = 0 the unit stays where it is
// but still plays "run" and shows the effect.
TEST_F(UnitMovesTest, TerrorFleesAlongTheZPartOnlyAndShowsItsFearAtHalfTheHeadHeight) {
    struct Case {
        Vector3 direction;
        float z;
    };
    // The x of 0.3 and the y of 5 are there to be ignored: the checks on p.x and p.y below want
    // exactly 0, so any leak of either part into the flight fails.
    for (const Case& c : {Case{{1, 0, 0}, 0}, Case{{0.3f, 0, -2}, -2}, Case{{0, 5, 0.5f}, 2}}) {
        SCOPED_TRACE(c.z);
        auto* unit = Hunter();
        unit->Stats()->SetMoveSpeed(4, 0);
        Step(1, 0.1f);  // the frame time the first step sees
        unit->Terror(c.direction, 1);
        EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
        EXPECT_EQ(unit->m_lastActionName, "run");
        const auto effects = AttachedEffects(unit);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_FLOAT_EQ(effects[0]->transform().localPosition().y, 1.0f);  // head height 2 x 0.5
        Step(12, 0.1f);  // ten steps of 2 x 0.1, then the routine is over
        const Vector3 p = unit->transform().position();
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        EXPECT_NEAR(p.z, c.z, 1e-4);
        EXPECT_FALSE(unit->m_terrorRoutine.running());
    }
}

// A hop that is back on the ground after 1 s under gravity g peaks at g/8, about 1.226, at 0.5 s.
// The call itself takes the first step of 0.05 s, which is why nine more frames, not ten, reach
// the peak.
TEST_F(UnitMovesTest, AirborneOfOneSecondPeaksAtHalfTimeAndLandsAtZero) {
    auto* unit = Hunter({2, 0, 3});
    Step(1, 0.05f);
    unit->Airborne(1);
    EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
    EXPECT_EQ(unit->m_lastActionName, "airborne");
    Step(9, 0.05f);  // 0.5 s of hop
    EXPECT_NEAR(unit->transform().position().y, 1.2258f, 1e-3f);
    Step(12, 0.05f);
    // Compared exactly, not nearly: the landing has to put the height back to 0 itself, since the
    // summed steps of the arc would leave a small remainder, and x and z must come through
    // untouched.
    EXPECT_EQ(unit->transform().position(), (Vector3{2, 0, 3}));
    EXPECT_FALSE(unit->m_airborneRoutine.running());

    // The air push hops the same way, carried along its direction without turning, its cloud trail
    // half a unit up.
    auto* pushed = Hunter();
    pushed->Airpush({1, 0, 0}, 4, 1);
    EXPECT_EQ(pushed->m_nextState, S::CROWD_CTROL);
    EXPECT_EQ(pushed->m_lastActionName, "airborne");
    const auto trails = AttachedEffects(pushed);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->transform().localPosition(), (Vector3{0, 0.5f, 0}));
    Step(9, 0.05f);
    EXPECT_NEAR(pushed->transform().position().y, 1.2258f, 1e-3f);
    EXPECT_NEAR(pushed->transform().position().x, 2.0f, 1e-4f);  // 4 a second for 0.5 s
    // The push runs along +x while the unit still faces +z, so an actor that turned into its
    // direction would show a forward z near 0 here.
    EXPECT_NEAR(pushed->transform().forward().z, 1.0f, 1e-5f);
    Step(12, 0.05f);
    EXPECT_EQ(pushed->transform().position().y, 0);
    EXPECT_FALSE(pushed->m_airpushRoutine.running());
    const float landed = pushed->transform().position().x;
    // The tolerance leaves room for one frame more or less of push at the landing: a frame carries
    // 4 x 0.05 = 0.2.
    EXPECT_NEAR(landed, 4.0f, 0.25f);
    Step(4, 0.05f);
    EXPECT_EQ(pushed->transform().position().x, landed) << "no push after the landing";
}

// With the head at 2, the slow mark sits at half its height, the blind mark half a unit above it
// and the bind mark at the feet. A dead unit gets no mark and no request for the crowd control
// state.
TEST_F(UnitMovesTest, TheSlowBlindAndBindMarksShowAtTheirHeightsAndNeverOnTheDead) {
    struct Case {
        const char* name;
        void (VxUnitActor::*apply)(float);
        float y;  // with a head height of 2
    };
    const Case cases[] = {
        {"exhaust", &VxUnitActor::Exhaust, 1.0f},
        {"blinds", &VxUnitActor::Blinds, 2.5f},
        {"binds", &VxUnitActor::Binds, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for each case, so that the count of one mark is not raised by the marks of
        // the cases before.
        auto* unit = Hunter();
        (unit->*c.apply)(3);
        const auto marks = AttachedEffects(unit);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->transform().localPosition(), (Vector3{0, c.y, 0}));
        auto* dead = Hunter();
        // The state is written straight into the field, so no exit or enter code runs and the
        // refusal can only come from the reaction's own look at the current state.
        dead->m_currentState = S::DIE;
        (dead->*c.apply)(3);
        EXPECT_TRUE(AttachedEffects(dead).empty());
        EXPECT_NE(dead->m_nextState, S::CROWD_CTROL);
    }
}

TEST_F(UnitMovesTest, TheIgnoreCrowdControlAndUntargetableWindowsLastTheirTime) {
    auto* unit = Hunter();
    Step(1, 0.1f);
    unit->SetIgnoreCCTime(0.5f);
    unit->ActiveNotarget(0.5f);
    EXPECT_TRUE(unit->IsIgnoreCC());
    EXPECT_FALSE(unit->IsTargetable());
    Step(4, 0.1f);
    EXPECT_TRUE(unit->IsIgnoreCC());
    EXPECT_FALSE(unit->IsTargetable());
    Step(2, 0.1f);
    EXPECT_FALSE(unit->IsIgnoreCC());
    EXPECT_TRUE(unit->IsTargetable());

    // Started again, each window runs from then, not from the first start.
    unit->SetIgnoreCCTime(0.5f);
    Step(3, 0.1f);
    unit->SetIgnoreCCTime(0.5f);
    // Now 0.7 s after the first start but only 0.4 s after the second. A window still counted from
    // the first start would have closed at 0.5 s; the two steps after this check take it past the
    // second one's end.
    Step(4, 0.1f);
    EXPECT_TRUE(unit->IsIgnoreCC());
    Step(2, 0.1f);
    EXPECT_FALSE(unit->IsIgnoreCC());

    unit->m_currentState = S::DIE;
    unit->SetIgnoreCCTime(0.5f);
    EXPECT_FALSE(unit->IsIgnoreCC()) << "the dead are not shielded";
}

// A drag to a point less than 2 away is finished inside the call: the drag state leaves the buff
// container, the routine does not run on, and the unit is not pulled the remaining 1.5.
TEST_F(UnitMovesTest, DraggingFromCloserThanTwoEndsAtOnceAndRemovesTheDragStates) {
    auto* unit = Hunter();
    auto* caster = Unit(2, {10, 0, 0});
    // A drag of no pull from afar holds its state.
    const std::vector<double> noPull{0};
    ASSERT_TRUE(unit->AgentBuff()->ApplyState(Kind::DRAGGING, unit, 5, &noPull, Vector3{},
                                              caster->Stats()->m_unitId, 1, 0));
    // Both checks are needed before the second drag. Without a state and a routine that were
    // really there, finding neither afterwards would prove nothing.
    ASSERT_NE(unit->AgentBuff()->FindState(Kind::DRAGGING), nullptr);
    EXPECT_TRUE(unit->m_draggingRoutine.running());

    unit->Dragging({1.5f, 0, 0}, 5, 3);
    EXPECT_EQ(unit->AgentBuff()->FindState(Kind::DRAGGING), nullptr);
    EXPECT_FALSE(unit->m_draggingRoutine.running());
    // Ending at once does not withdraw the crowd control request; the next state is still
    // CROWD_CTROL when the drag states are gone.
    EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
    Step(3, 0.1f);
    EXPECT_EQ(unit->transform().position(), Vector3::zero);
}

// The unit tracks one stun effect, the newest. A second stun replaces the tracked one and restarts
// the timer, while the first effect stays attached until its own time is up, so for a while two
// hang on the unit.
TEST_F(UnitMovesTest, ASecondStunRestartsTheTimerAndKeepsOnlyTheNewerEffect) {
    auto* unit = Hunter();
    Step(1, 0.1f);
    unit->Stun(1);
    EXPECT_EQ(unit->m_lastActionName, "stun");
    // Held as a Ref because it reads null once the object is destroyed, which lets the test tell a
    // living first effect from a dead one after m_stunEffect has moved on.
    const engine::Ref<engine::GameObject> first = unit->m_stunEffect;
    ASSERT_NE(first.get(), nullptr);
    EXPECT_FLOAT_EQ(first->transform().localPosition().y, 2.0f);  // at the head
    Step(5, 0.1f);
    unit->Stun(1);
    ASSERT_NE(unit->m_stunEffect.get(), nullptr);
    EXPECT_NE(unit->m_stunEffect.get(), first.get());
    EXPECT_NE(first.get(), nullptr) << "the first effect lives out its own time";
    EXPECT_EQ(AttachedEffects(unit).size(), 2u);
    // 1.2 s after the first stun and 0.7 s after the second, so a timer that had not been
    // restarted would be over by now. Five more steps bring the second to 1.2 s, past its one
    // second.
    Step(7, 0.1f);  // past the first stun's end
    EXPECT_TRUE(unit->m_stunRoutine.running());
    Step(5, 0.1f);
    EXPECT_FALSE(unit->m_stunRoutine.running());

    unit->DestroyStunEffect();
    EXPECT_EQ(unit->m_stunEffect.get(), nullptr);
}

// Turning swaps four things at once: attack range 3 to 1, speed 5 to 3.5, the action folder, and a
// chicken body placed under the unit. The unit's own folder is kept in m_originActionIdx, and
// removing the state puts all of them back.
TEST_F(UnitMovesTest, TurningIntoAChickenAndBackRestoresRangeSpeedAndFolder) {
    auto* unit = Hunter();
    VxUnitStats* stats = unit->Stats();
    stats->m_attackRange = stats->m_baseAttackRange = 3;
    stats->SetMoveSpeed(5, 0);
    unit->m_currentState = S::ATTACK;  // so the STAND request shows
    ASSERT_TRUE(unit->AgentBuff()->ApplyState(Kind::TURNS, unit, 5, nullptr, Vector3{}, 0, 1, 0));

    EXPECT_EQ(unit->m_nextState, S::STAND);
    EXPECT_EQ(unit->m_actionIdx, VxTurnsState::ACTION_FOLDER);
    EXPECT_EQ(unit->m_originActionIdx, "katana");
    EXPECT_EQ(stats->m_attackRange, 1);
    EXPECT_FLOAT_EQ(stats->m_moveSpeed, 3.5f);
    // A second handle on the body, since the unit clears its own m_transformModel on the way back
    // and the object could not be followed any more.
    const engine::Ref<engine::GameObject> body = unit->m_transformModel;
    ASSERT_NE(body.get(), nullptr);
    EXPECT_EQ(body->transform().parent(), &unit->transform());
    EXPECT_EQ(body->transform().localPosition(), Vector3::zero);
    EXPECT_NE(body->GetComponentInChildren<engine::Animator>(true), nullptr);
    // The turned folder has the unit's everyday actions.
    for (const char* name : {"stand", "run", "attack_1", "stun", "damaged", "airborne"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(unit->ActionCtrl().PlayAction(unit->m_actionIdx, name, 1, "", false));
    }

    // Wipes the STAND left by turning into the chicken, so that the STAND seen after the removal
    // can only have been asked for by the turn back.
    unit->m_nextState = S::MAX;
    unit->AgentBuff()->RemoveState(Kind::TURNS);
    EXPECT_EQ(unit->m_nextState, S::STAND);
    EXPECT_EQ(unit->m_actionIdx, "katana");
    EXPECT_EQ(stats->m_attackRange, 3);
    EXPECT_FLOAT_EQ(stats->m_moveSpeed, 5.0f);
    EXPECT_EQ(unit->m_transformModel.get(), nullptr);
    // The unit lets go of the body at once, but the object is destroyed only as the frame runs, so
    // its end can be seen after this step and not before.
    Step(1);
    EXPECT_EQ(body.get(), nullptr) << "the chicken body is gone";
}

// Every case runs with movement forbidden and then allowed. When it is allowed all seven must
// move; when it is forbidden only the forced move, the distance move and the knockback may. The
// numbers are chosen to end at z = 3, such as 6 a second for 0.5 s.
TEST_F(UnitMovesTest, WithoutUseMoveTheGatedMovesRefuseAndTheForcedOnesStillMove) {
    struct Case {
        const char* name;
        std::function<void(VxUnitActor&)> move;
        bool moves;
    };
    // clang-format off
    const Case cases[] = {
        {"position", [](VxUnitActor& u) { u.SetPosition({0, 0, 3}, true); }, false},
        {"attack", [](VxUnitActor& u) { u.SetAttackMove({0, 0, 1}, 3, 0.5f); }, false},
        {"direction", [](VxUnitActor& u) { u.SetMoveDirection({0, 0, 1}, 6, 0.5f); }, false},
        {"cross", [](VxUnitActor& u) { u.SetMoveCross({0, 0, 0}, {0, 0, 3}, 0.5f); }, false},
        {"forced", [](VxUnitActor& u) { u.SetMoveForced({0, 0, 1}, 6, 0.5f); }, true},
        {"distance", [](VxUnitActor& u) { u.SetMoveDistance({0, 0, 2}, 3, 0.5f); }, true},
        {"knockback", [](VxUnitActor& u) { u.Knockback({0, 0, 1}, 6, 0.5f, false); }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool useMove : {false, true}) {
            SCOPED_TRACE(useMove);
            auto* unit = Hunter();
            unit->SetUseMove(useMove);
            // A frame of 0.125 s is exact in binary, so four of them make 0.5 s with no rounding
            // and no fifth step of movement slips in.
            Step(1, 0.125f);
            c.move(*unit);
            // Read right after the call, before later frames can change it. A time above 0 is how
            // the attack move shows that it was accepted, because its end point is not checked
            // here.
            const float attackTime = unit->m_attackMoveTime;
            Step(8, 0.125f);  // 0.5 s in four exact steps, and more
            const bool moved = unit->transform().position().z > 2.9f || attackTime > 0;
            EXPECT_EQ(moved, useMove || c.moves);
            if (moved && attackTime == 0) {
                EXPECT_NEAR(unit->transform().position().z, 3.0f, 1e-4f);
            }
        }
    }
}

// The cross move goes from its own start point, not from where the unit stands: the unit waits at
// (7, 0, 7), and the first step already puts it a third of the way from (1, 0, 1) to (4, 0, -2),
// at x = 1 + 3/3 = 2.
TEST_F(UnitMovesTest, ACrossMoveEndsExactlyOnItsDestinationAndTheDistanceMoveOnItsPoint) {
    auto* unit = Hunter({7, 0, 7});
    Step(1, 0.1f);
    unit->SetMoveCross({1, 0, 1}, {4, 0, -2}, 0.3f);
    EXPECT_NEAR(unit->transform().position().x, 2.0f, 1e-4f);  // a third of the way from the start point
    Step(3, 0.1f);
    EXPECT_EQ(unit->transform().position(), (Vector3{4, 0, -2}));
    // The unit is on its destination before the routine ends, so the routine is given further
    // frames before it is checked.
    Step(2, 0.1f);
    EXPECT_FALSE(unit->m_moveCrossRoutine.running());

    // The direction is normalised first: (3, 0, 4) has length 5. From (4, 0, -2) the move adds (6,
    // 0, 8) and ends at (10, 0, 6), so its own length does not stretch the distance.
    unit->SetMoveDistance({3, 0, 4}, 10, 0.3f);  // 10 along (0.6, 0, 0.8) from where it stands
    Step(5, 0.1f);
    EXPECT_NEAR(unit->transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().z, 6.0f, 1e-4f);
    EXPECT_FALSE(unit->m_moveDistanceRoutine.running());
}

TEST_F(UnitMovesTest, TheParabolaLandsOnTheGroundAtTheFramesItFlew) {
    // 4 ahead at speed 4: the height 4.9 e - 4.9 e^2 comes back to 0 after 1 s; frames of 0.25 s fly
    // three steps of 1 ahead and land on the fourth.
    auto* unit = Hunter();
    Step(1, 0.25f);
    // The y of 5 in the target is ignored: flight time is the flat distance over the speed, 4 / 4
    // = 1 s. The call flies the first frame, e = 0.25, giving 4.9 x 0.25 - 4.9 x 0.0625 = 0.91875.
    unit->SetParabolaMove({0, 5, 4}, 4, 1);
    EXPECT_NEAR(unit->transform().position().y, 0.91875f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().z, 1.0f, 1e-4f);
    Step(1, 0.25f);
    EXPECT_NEAR(unit->transform().position().y, 1.225f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().z, 2.0f, 1e-4f);
    Step(2, 0.25f);
    const Vector3 p = unit->transform().position();
    // The landing frame sets the height to 0 without moving ahead, so the unit comes down at 3 and
    // not at the 4 it was sent to. Larger frames therefore land further short.
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_NEAR(unit->transform().forward().z, 1.0f, 1e-5f);
    EXPECT_FALSE(unit->m_parabolaRoutine.running());
    EXPECT_EQ(unit->m_lastActionName, "stand");

    // No speed, no flight: it stays on the ground rather than rising for ever.
    unit->SetParabolaMove({0, 0, 9}, 0, 1);
    EXPECT_FALSE(unit->m_parabolaRoutine.running());
    // Still at the landing place of the first jump, with nothing added toward z = 9.
    EXPECT_EQ(unit->transform().position(), (Vector3{0, 0, 3}));
}

// The last argument picks the kind of aim: true draws to the target and follows it, false draws 10
// straight ahead. The line and its routine must end together, whether by time, by a target that is
// no longer possible, by leaving use or by disappearing.
TEST_F(UnitMovesTest, TheAimLineFollowsAValidTargetAndGoesWithItsTimeTargetOrDisappearance) {
    auto* unit = Hunter();
    auto* target = Unit(2, {0, 0, 5});
    unit->SetTargetUnit(target);
    unit->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    Step(1, 0.1f);
    unit->TargetAiming(1, "", true);
    ASSERT_NE(unit->m_aimLine.get(), nullptr);
    auto* line = unit->m_aimLine->GetComponentInChildren<engine::LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 0.7f, 0}));
    // The far end runs on 50 times the line's own length past the target.
    EXPECT_NEAR(line->GetPosition(1).y, -35.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).z, 255.0f, 1e-3f);
    EXPECT_NEAR(unit->transform().forward().z, 1.0f, 1e-5f);  // turned along the line
    // Losing a valid target is noticed when the routine next runs, so one frame is enough to
    // remove the line long before its one second is over.
    target->m_isPossibleTarget = false;
    Step(1, 0.1f);
    EXPECT_EQ(unit->m_aimLine.get(), nullptr);
    EXPECT_FALSE(unit->m_aimRoutine.running());

    // Straight ahead, at the start's height, for its time only.
    target->m_isPossibleTarget = true;
    unit->TargetAiming(0.25f, "", false);
    ASSERT_NE(unit->m_aimLine.get(), nullptr);
    line = unit->m_aimLine->GetComponentInChildren<engine::LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->GetPosition(1).x, 0, 1e-3f);  // facing +z now: 10 ahead, then 50 times on
    EXPECT_NEAR(line->GetPosition(1).y, 0.7f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(1).z, 510.0f, 1e-3f);
    Step(4, 0.1f);
    EXPECT_EQ(unit->m_aimLine.get(), nullptr);

    // Put back in the pool mid-aim: the line does not stay in the scene.
    unit->TargetAiming(5, "", true);
    // Keeps the line object in sight while the unit is out of use, so its destruction is checked
    // on the object and not only on the unit's field.
    const engine::Ref<engine::GameObject> pooled = unit->m_aimLine;
    ASSERT_NE(pooled.get(), nullptr);
    unit->SetUse(false);
    Step(1, 0.1f);
    EXPECT_EQ(pooled.get(), nullptr);
    unit->SetUse(true);

    unit->TargetAiming(5, "", true);
    ASSERT_NE(unit->m_aimLine.get(), nullptr);
    unit->InitFsm();
    unit->SetStateImmediate(S::DISAPEAR);
    EXPECT_EQ(unit->m_aimLine.get(), nullptr);
    EXPECT_FALSE(unit->m_aimRoutine.running());
    // The unit is still in DISAPEAR, and a new aim must be refused there, or a line would be left
    // behind by a unit that is gone.
    unit->TargetAiming(5, "", true);
    EXPECT_EQ(unit->m_aimLine.get(), nullptr) << "no aiming once gone";
}

// The ease is linear, but it is cut off once more than one second has passed, however long a time
// was asked for: 1.125 s of 2 s toward z = 4 leaves the model at 4 x 0.5625 = 2.25, short of its
// goal.
TEST_F(UnitMovesTest, TheModelEaseStopsAfterOneSecondAndInvisibilityHidesTheBodyForItsTime) {
    auto* unit = Hunter();
    engine::GameObject* body = VxResourceManager::Instance()->GetClone("model/mon_chicken");
    ASSERT_NE(body, nullptr);
    // The body has to hang under the unit before Model() is asked for, as the model is expected to
    // be the one found on this child.
    body->transform().SetParent(&unit->transform(), engine::Attach::Reset);
    VxModel* model = unit->Model();
    ASSERT_EQ(model, body->GetComponent<VxModel>());
    model->Init(true);
    Step(1, 0.125f);
    unit->SetModelLocalPosition({0, 0, 4}, 2);
    Step(12, 0.125f);
    EXPECT_FALSE(unit->m_modelMoveRoutine.running());
    EXPECT_NEAR(body->transform().localPosition().z, 2.25f, 1e-4f);  // last set at 1.125 s of 2

    auto* mesh = body->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(mesh, nullptr);
    // Half a second is four frames of 0.125 s. The mesh must still be off after three and on again
    // after five.
    unit->ActiveInvisible(0.5f);
    EXPECT_FALSE(mesh->enabled());
    Step(3, 0.125f);
    EXPECT_FALSE(mesh->enabled());
    Step(2, 0.125f);
    EXPECT_TRUE(mesh->enabled());
}

// Each of the three effects keeps its own list on the unit. Applying one again destroys the
// earlier entry and puts in a new one, so the list stays at one and does not grow.
TEST_F(UnitMovesTest, StatusEffectsReplaceTheirOwnListAndSkipChestsAndTheDead) {
    using List = std::vector<engine::Ref<engine::GameObject>> VxUnitActor::*;
    struct Case {
        const char* name;
        void (VxUnitActor::*apply)(float);
        List list;
    };
    const Case cases[] = {
        {"ignite", &VxUnitActor::Ignite, &VxUnitActor::m_igniteEffects},
        {"poison", &VxUnitActor::Poison, &VxUnitActor::m_poisonEffects},
        {"silence", &VxUnitActor::Silence, &VxUnitActor::m_silenceEffects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (VxUnitType type : {VxUnitType::HUNTER, VxUnitType::CHEST}) {
            auto* unit = Hunter();
            unit->m_unitType = type;
            engine::GameObject* body = VxResourceManager::Instance()->GetClone("model/mon_chicken");
            ASSERT_NE(body, nullptr);
            body->transform().SetParent(&unit->transform(), engine::Attach::Reset);
            (unit->*c.apply)(3);
            // Only Ignite passes over chests; poison and silence show on them as on a hunter.
            const bool shown = type == VxUnitType::HUNTER || c.apply != &VxUnitActor::Ignite;
            ASSERT_EQ((unit->*c.list).size(), shown ? 1u : 0u);
            if (!shown) continue;
            const engine::Ref<engine::GameObject> first = (unit->*c.list)[0];
            (unit->*c.apply)(3);
            ASSERT_EQ((unit->*c.list).size(), 1u);
            EXPECT_NE((unit->*c.list)[0].get(), first.get());
            // The replaced effect has left the list already, but its object goes only when a frame
            // runs.
            Step(1);
            EXPECT_EQ(first.get(), nullptr) << "the earlier effect is destroyed";

            unit->m_currentState = S::DIE;
            (unit->*c.apply)(3);
            EXPECT_EQ((unit->*c.list).size(), 1u) << "nothing on the dead";
        }
    }
}

// A freeze ends the running actions and pauses the animator player for its time, then lets it play
// again. The second half follows which animator the player is bound to, since a turned unit has
// two bodies and must animate the one that shows.
TEST_F(UnitMovesTest, FreezeHoldsTheBodyAndDropsTheActionsUntilItsTimeAndTheChickenTakesTheAnimator) {
    auto* unit = Hunter();
    engine::GameObject* own = VxResourceManager::Instance()->GetClone("model/mon_chicken");
    ASSERT_NE(own, nullptr);
    own->transform().SetParent(&unit->transform(), engine::Attach::Reset);
    // Init binds the player to the animator of the body under the unit, so the body must be
    // parented before this call.
    ASSERT_TRUE(unit->Init());
    VxAnimationSystem* anim = unit->AnimSystem();
    ASSERT_NE(anim, nullptr);
    auto* player = dynamic_cast<VxAnimatorPlayer*>(anim->Player());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->BoundAnimator(), own->GetComponent<engine::Animator>());

    // Something has to be playing first, otherwise IsActionEnd and a stopped player would hold
    // even if the freeze did nothing.
    ASSERT_TRUE(unit->ActionCtrl().PlayAction("katana", "stand", 1, "", false));
    Step(1, 0.1f);
    unit->Freeze(0.5f);
    EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
    EXPECT_FALSE(player->IsPlaying());
    Step(3, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
    Step(3, 0.1f);
    EXPECT_TRUE(player->IsPlaying());

    // Turned, the animation plays the chicken's body; turned back, the unit's own again.
    unit->TransformsIntoOther(VxTurnsState::MODEL, VxTurnsState::ACTION_FOLDER);
    ASSERT_NE(unit->m_transformModel.get(), nullptr);
    EXPECT_EQ(player->BoundAnimator(), unit->m_transformModel->GetComponent<engine::Animator>());
    unit->TransformsBack();
    EXPECT_EQ(player->BoundAnimator(), own->GetComponent<engine::Animator>());

    // Leaving play turns the body capsule off; the next Init turns it on.
    ASSERT_NE(unit->AIPath(), nullptr);
    ASSERT_NE(unit->AIPath()->Capsule(), nullptr);
    EXPECT_TRUE(unit->AIPath()->Capsule()->enabled());
    unit->SetStateImmediate(S::DISAPEAR);
    EXPECT_FALSE(unit->AIPath()->Capsule()->enabled());
    unit->Init();
    EXPECT_TRUE(unit->AIPath()->Capsule()->enabled());
}

// Without a folder of its own the unit plays no "stand", so what runs is what Binds left running.
TEST_F(UnitMovesTest, ABoundUnitStopsWalkingButKeepsItsRunningActions) {
    auto* unit = Hunter();
    ASSERT_TRUE(unit->Init());
    unit->SetActionIndex("");
    ASSERT_NE(unit->AIPath(), nullptr);
    // The path needs a speed and a goal before it counts as moving; the assert that follows makes
    // sure there is a walk for Binds to stop.
    unit->AIPath()->SetSpeed(5);
    unit->AIPath()->SetMove({0, 0, 10});
    ASSERT_TRUE(unit->AIPath()->IsMoving());
    ASSERT_TRUE(unit->ActionCtrl().PlayAction("katana", "attack_1", 1, "", false));
    ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
    // Kept to look for this very action afterwards. A count alone would not show that it had been
    // ended and another started in its place.
    VxAction* attack = unit->ActionCtrl().Running().front();
    Step(1, 0.05f);
    unit->Binds(1);
    EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
    const std::vector<VxAction*>& running = unit->ActionCtrl().Running();
    EXPECT_NE(std::find(running.begin(), running.end(), attack), running.end())
        << "the running actions go on";
    EXPECT_FALSE(unit->AIPath()->IsMoving());
    engine::GameObject* bind = VxUtil::FindChild(&unit->gameObject(), "Attach_VFx", true);
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->transform().localPosition(), engine::Vector3::zero);
    // The contrast with Binds: both ask for the crowd control state, but Stun ends the running
    // actions within the call, with no frame in between.
    unit->Stun(1);  // entering crowd control stops them
    EXPECT_TRUE(unit->ActionCtrl().IsActionEnd());
}

// Both paths hide the body, but they treat attached effects differently. CREATE leaves them and
// shows the body again on exit, while ActionReturn removes them and leaves behind one free effect
// of its own at the unit's position.
TEST_F(UnitMovesTest, CreateHidesTheBodyKeepingItsEffectsAndTheReturnEffectHidesItDroppingThem) {
    ASSERT_NE(VxSoundManager::Instance(), nullptr);
    ASSERT_NE(VxVisualFxManager::Instance(), nullptr);
    auto* unit = Hunter();
    engine::GameObject* body = VxResourceManager::Instance()->GetClone("model/mon_goblin");
    ASSERT_NE(body, nullptr);
    body->transform().SetParent(&unit->transform(), engine::Attach::Reset);
    ASSERT_TRUE(unit->Init());
    unit->SetUse(true);
    auto* renderer = body->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(renderer, nullptr);
    engine::Ref<engine::GameObject> attached = engine::GameObject::Create("Attach_VFx");
    attached->transform().SetParent(&unit->transform());
    // Away from the origin, so that the return effect's position below shows it was placed at the
    // unit and not left at a default.
    unit->transform().SetPosition({3, 0, 4});

    unit->SetStateImmediate(S::CREATE);
    EXPECT_FALSE(renderer->enabled());
    unit->SetStateImmediate(S::STAND);
    EXPECT_TRUE(renderer->enabled()) << "shown again at CREATE's exit";
    // Destruction shows only after a frame, so without this step the check that the effect is kept
    // would pass even if CREATE had dropped it.
    Step(1);
    EXPECT_TRUE(attached) << "CREATE keeps the attached effects";

    unit->ActionReturn();
    engine::GameObject* fx = nullptr;
    // The return effect has no parent, so it cannot be found among the unit's children; the whole
    // scene is searched by its clone name.
    for (auto* destroy : engine::FindObjectsOfType<VxAutoDestroy>())
        if (destroy->gameObject().name() == "vfx_return(Clone)") fx = &destroy->gameObject();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().parent(), nullptr) << "at the unit, not attached";
    EXPECT_EQ(fx->transform().position(), engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(fx->GetComponent<VxAutoDestroy>()->m_destroyTime, 1.0f);
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_spwan_1"), 1u);
    Step(1);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(attached) << "the return drops them";
}

// In WAIT with no action running, one update stops the path and plays "stand" from the unit's
// folder. As long as that action runs, further updates must leave it alone, or the stand would
// start over each time.
TEST_F(UnitMovesTest, AWaitingUnitWithNothingRunningStopsAndStands) {
    auto* unit = Hunter();
    ASSERT_TRUE(unit->Init());
    unit->SetUse(true);
    unit->AIPath()->SetSpeed(5);
    unit->AIPath()->SetMove({0, 0, 10});
    unit->SetStateImmediate(S::WAIT);
    ASSERT_TRUE(unit->ActionCtrl().IsActionEnd());
    unit->ChangeAndUpdateState();
    EXPECT_FALSE(unit->AIPath()->IsMoving());
    const std::vector<VxAction*>& running = unit->ActionCtrl().Running();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front()->m_path, VxAction::MakePath("katana", "stand"));
    // While it stands nothing is played again.
    VxAction* stand = running.front();
    // The same pointer is expected after this update, which shows that the stand was kept and not
    // replaced by an equal one.
    unit->ChangeAndUpdateState();
    ASSERT_EQ(unit->ActionCtrl().Running().size(), 1u);
    EXPECT_EQ(unit->ActionCtrl().Running().front(), stand);
}

// The pool of a sound grows from 0 to 1 when it is played. No Step runs between the two counts, so
// each sound must start within the reaction's own call. TransformsBack sounds even on a unit that
// was never turned.
TEST_F(UnitMovesTest, EachReactionSoundsThroughTheSoundManager) {
    ASSERT_NE(VxSoundManager::Instance(), nullptr);
    struct Case {
        const char* sound;
        std::function<void(VxUnitActor&)> apply;
    };
    // clang-format off
    const Case cases[] = {
        {VxUnitActor::TERROR_SOUND, [](VxUnitActor& u) { u.Terror({0, 0, 1}, 1); }},
        {VxUnitActor::TRANSFORM_SOUND, [](VxUnitActor& u) { u.TransformsBack(); }},
        {VxUnitActor::CHICKEN_SOUND, [](VxUnitActor& u) { u.TransformsIntoOther("Chicken", "t_chicken"); }},
        // The repeated play of one: its 0.1 s is the gap between repeats, so it sounds at once.
        {VxUnitActor::BINDS_SOUND, [](VxUnitActor& u) { u.Binds(1); }},
        {VxUnitActor::IGNITE_SOUND, [](VxUnitActor& u) { u.Ignite(1); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        auto* unit = Hunter();
        // Also shows that none of the cases before played this sound, so the rows have to name
        // different sounds to pass together.
        EXPECT_EQ(VxSoundManager::Instance()->PoolSize(c.sound), 0u);
        c.apply(*unit);
        EXPECT_EQ(VxSoundManager::Instance()->PoolSize(c.sound), 1u);
    }
}

}  // namespace
