// Missiles in flight: the sphere and swept-box tests, each move kind's path, hits and splash, the
// marker and action-effect phases before the sub-actions, and the summoned creature missile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "action_fixture.h"
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/missile.h"
#include "actors/summon_missile.h"
#include "actors/unit_actor.h"
#include "presentation/auto_destroy.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_shake.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using action_test::CountingUnit;
using engine::Quaternion;
using engine::Vector3;

// The fixture launches a missile with plain defaults, and each test then changes the fields it
// needs before the first frame. Hits are read from the records that CountingUnit keeps, and the
// end of a missile from its absence in the manager's list.
class MissileTest : public action_test::ActionFixture {
protected:
    // One frame is an eighth of a second, so 8 frames make exactly 1 s, and many positions below
    // can be compared for equality and not just nearness.
    static constexpr float kDt = 0.125f;  // exact in binary: times add up without rounding

    // The project's content, or (scripted) the scripts a test writes.
    explicit MissileTest(bool scripted = false) : ActionFixture(!scripted) {}
    // The shake values are static and would carry over into the next test, where a shake of zero
    // is expected before an impact.
    void TearDown() override {
        VxCameraShake::SetShakeValue(0.0f, VxCameraShake::DEFAULT_AMOUNT);
        ActionFixture::TearDown();
    }

    // A team-1 missile at at, facing forward, launched from where it stands, 10 damage, 5 s of life.
    VxMissile* Launch(VxMissileMoveType kind, Vector3 at, float speed, float range,
                      Vector3 forward = Vector3{0, 0, 1}) {
        VxMissile* missile = actors->CreateMissile("m_arrow_1", 1);
        Arm(*missile, 10, speed, 5);
        missile->m_range = range;
        // Start and launch point are the same, so the missile stands exactly at the given place.
        // The move kind is set last, after the values and the facing.
        missile->Init(at, at, Quaternion::LookRotation(forward));
        missile->SetUpdate(kind);
        return missile;
    }
    // Team 1, launched by unit 900 of level 3.
    static void Arm(VxMissile& missile, double damage, float speed, float life) {
        // These values go into the hit records or drive the flight. The tests look for the
        // master's id 900 as the attacker id.
        missile.m_teamIdx = 1;
        missile.m_masterID = 900;
        missile.m_masterLevel = 3;
        missile.m_damage = damage;
        missile.m_speed = speed;
        missile.m_lifeTime = life;
    }
    // n frames of kDt: the engine's step (time, routines), then the missiles as the manager ticks them.
    void Frames(int n, float dt = kDt) {
        // The count is read again on each pass and the entry is checked for null, because a
        // missile can end, or launch another one, during its own tick.
        for (int i = 0; i < n; ++i) {
            Step(1, dt);
            for (int m = 0; m < actors->MissileCount(); ++m)
                if (VxMissile* missile = actors->GetMissileAt(m)) missile->Tick();
        }
    }
    // Direct hits and splash hits both add a record, so a unit struck in both ways in one frame
    // counts 2.
    static std::size_t Hits(const CountingUnit* unit) { return unit->m_records.size(); }
    // The missile is no longer listed.
    bool Gone(VxMissile* missile) const {
        // Only addresses are compared, so the missile itself is not read. An ended missile leaves
        // the list at once, while its object can still be read until the next engine step.
        for (int i = 0; i < actors->MissileCount(); ++i)
            if (actors->GetMissileAt(i) == missile) return false;
        return true;
    }
};

TEST_F(MissileTest, AFrameThatTravelsItsRangeSweepsABoxOtherwiseTheSphereDecides) {
    // Range 0.5 against a body radius of 0.5: the sphere reaches 1.0, the box 2 x 0.5 to the side.
    const struct {
        const char* name;
        Vector3 last, now, unit;
        bool flat, hit;
    } cases[] = {
        {"fast: passed between frames", {0, 1, 0}, {0, 1, 2.5f}, {0, 0, 1.2f}, true, true},
        {"fast: beyond the box's side", {0, 1, 0}, {0, 1, 2.5f}, {2.0f, 0, 1.2f}, true, false},
        {"slow: beside, out of the sphere", {0, 1, 0}, {0, 1, 0.25f}, {1.2f, 0, 0.25f}, true, false},
        {"slow: within the sphere", {0, 1, 0}, {0, 1, 0.25f}, {0.9f, 0, 0.25f}, true, true},
        {"slow, not flat: the height counts", {0, 1, 0}, {0, 1, 0.25f}, {0.9f, 0, 0.25f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An ATTACH missile with speed 0 is used only as a holder of its position and range. The
        // frame's travel is made up by writing the last position by hand.
        VxMissile* missile = Launch(VxMissileMoveType::ATTACH, c.now, 0, 0.5f);
        missile->m_lastPosition = c.last;
        // Travelling 2.5 against a range of 0.5 takes the box, travelling 0.25 takes the sphere.
        // In the last case the height difference of 1 makes the distance about 1.35, beyond the
        // reach of 1.0, while the flat test sees only 0.9.
        EXPECT_EQ(missile->IsCollision(c.unit, 0.5f, c.flat), c.hit);
    }
}

TEST_F(MissileTest, AFastStraightMissileHitsAUnitItPassedBetweenFrames) {
    CountingUnit* passed = Unit(2, {0, 0, 1.2f});
    // The unit is 1.2 from the start and 1.3 from the end of the frame's path, both beyond the
    // reach of 1.0. Only the sweep between the two can hit it.
    VxMissile* arrow = Launch(VxMissileMoveType::STRAIGHT, {0, 1, 0}, 20, 0.5f);  // 2.5 per frame
    arrow->m_skillIndex = "skill_2";
    arrow->m_attackerType = VxAttackerKind::MINION;
    // The skill name, the attacker kind and both damage values must arrive unchanged in the unit's
    // record.
    arrow->SetSkillDamageInfo(20, 5);
    Frames(1);
    ASSERT_EQ(Hits(passed), 1u);
    EXPECT_DOUBLE_EQ(passed->m_records[0].m_damage, 10.0);
    EXPECT_EQ(passed->m_records[0].m_skillIndex, "skill_2");
    EXPECT_EQ(passed->m_records[0].m_attackerType, VxAttackerKind::MINION);
    EXPECT_DOUBLE_EQ(passed->m_records[0].m_skillIncreaseDamage, 20.0);
    EXPECT_DOUBLE_EQ(passed->m_records[0].m_skillElementDamage, 5.0);
    EXPECT_EQ(passed->m_records[0].m_attackerId, 900);
    EXPECT_EQ(passed->m_records[0].m_hitDirection, Vector3(0, 0, 1));
    EXPECT_TRUE(Gone(arrow)) << "not piercing: it ends at the first hit";
}

TEST_F(MissileTest, APiercingStraightMissileHitsThreeUnitsButSplashesOnlyAroundTheFirst) {
    CountingUnit* a = Unit(2, {0, 0, 0.8f});
    CountingUnit* b = Unit(2, {0, 0, 1.4f});
    CountingUnit* c = Unit(2, {0, 0, 2.0f});
    // It is 2.0 from the end point at z = 2.5, but about 2.62 from unit a. With the body's 0.5
    // added to the splash of 2, only a splash around the end point reaches it.
    CountingUnit* bystander = Unit(2, {2.0f, 0, 2.5f});  // in the splash of the missile's end point only
    CountingUnit* ally = Unit(1, {0, 0, 1.0f});
    VxMissile* lance = Launch(VxMissileMoveType::STRAIGHT, {0, 1, 0}, 20, 0.5f);
    lance->m_isPiercing = true;
    lance->m_splashRange = 2.0f;
    Frames(1);
    EXPECT_EQ(Hits(a), 1u) << "the first hit: its own splash leaves it out";
    // Being hit by the splash does not enter a unit in the list of direct hits, so b and c still
    // take their own hit.
    EXPECT_EQ(Hits(b), 2u) << "the splash, then its own hit";
    EXPECT_EQ(Hits(c), 2u);
    EXPECT_EQ(Hits(bystander), 1u) << "one splash for the whole frame";
    EXPECT_EQ(Hits(ally), 0u);
    EXPECT_FALSE(Gone(lance));
    // The lance flies on, and its list of units already hit lasts from frame to frame.
    Frames(1);
    EXPECT_EQ(Hits(a), 1u) << "a unit already hit is not hit again";
}

TEST_F(MissileTest, ANonPiercingMissileHitsTheFirstListedUnitNotTheNearest) {
    // The farther unit is created first and so comes first in the list. Both lie on the path of
    // the same frame, and the missile ends at the first one it tests.
    CountingUnit* far = Unit(2, {0, 0, 2.0f});
    CountingUnit* near = Unit(2, {0, 0, 0.8f});
    Launch(VxMissileMoveType::STRAIGHT, {0, 1, 0}, 20, 0.5f);
    Frames(1);
    EXPECT_EQ(Hits(far), 1u);
    EXPECT_EQ(Hits(near), 0u);
}

TEST_F(MissileTest, AReturningStraightMissileHoldsAQuarterSecondTurnsWithoutRotatingAndHitsAgain) {
    CountingUnit* unit = Unit(2, {0, 0, 1.0f});
    VxMissile* blade = Launch(VxMissileMoveType::STRAIGHT, {0, 1, 0}, 4, 0.5f);
    // It has to pierce, or it would end at its first hit and never come back.
    blade->m_isPiercing = true;
    blade->m_returnDistance = 2;
    blade->m_returnSpeed = 8;
    Frames(1);
    EXPECT_EQ(blade->transform().position(), Vector3(0, 1, 0)) << "still within its first 0.25 s";
    Frames(1);
    EXPECT_EQ(blade->transform().position(), Vector3(0, 1, 0.5f));
    EXPECT_EQ(Hits(unit), 1u);
    // Three more frames of 0.5 take it from z = 0.5 to the return distance of 2.
    Frames(3);
    EXPECT_EQ(blade->transform().position(), Vector3(0, 1, 2.0f));
    EXPECT_EQ(Hits(unit), 1u);
    Frames(1);  // at the return distance: back at 8 per second, the hit list emptied
    EXPECT_EQ(blade->transform().position(), Vector3(0, 1, 1.0f));
    EXPECT_EQ(blade->transform().forward(), Vector3(0, 0, 1)) << "it flies back without turning";
    EXPECT_EQ(blade->m_speed, 8.0f);
    // The second hit is possible only because the turn clears the hit list. The blade is back at z
    // = 1, right on the unit.
    EXPECT_EQ(Hits(unit), 2u);
}

TEST_F(MissileTest, AGuidedMissileWhoseTargetDiesFliesOnStraightAndNeverTurnsToAnother) {
    CountingUnit* target = Unit(2, {0, 0, 10});
    CountingUnit* other = Unit(2, {5, 0, 5});
    VxMissile* bolt = Launch(VxMissileMoveType::GUIDED, {0, 1, 0}, 4, 0.5f);
    bolt->m_targetUnit = engine::Ref<VxUnitActor>(target);
    Frames(1);
    EXPECT_EQ(bolt->transform().position(), Vector3(0, 1, 0.5f));
    // The state is written directly, so the bolt meets a dead target on its next tick.
    target->m_currentState = VxUnitState::DIE;
    Frames(1);
    EXPECT_EQ(bolt->MoveType(), VxMissileMoveType::STRAIGHT);
    EXPECT_EQ(bolt->transform().position(), Vector3(0, 1, 1.0f)) << "straight on in the same frame";
    // Eight frames of 0.5 add 4 to z = 1. The other enemy is alive at (5, 0, 5), and a bolt that
    // looked for a new target would have turned to it.
    Frames(8);
    EXPECT_EQ(bolt->transform().position(), Vector3(0, 1, 5.0f));
    EXPECT_EQ(Hits(other), 0u);
}

TEST_F(MissileTest, AGuidedMissileHitsItsTargetAtHalfItsHeadHeight) {
    CountingUnit* target = Unit(2, {0, 0, 4});
    VxMissile* bolt = Launch(VxMissileMoveType::GUIDED, {0, 1, 0}, 8, 0.5f);
    bolt->m_targetUnit = engine::Ref<VxUnitActor>(target);
    // At 8 per second it moves 1 a frame, so after two frames it is at z = 2 and the target at z =
    // 4 is still out of reach.
    Frames(2);
    EXPECT_EQ(Hits(target), 0u);
    Frames(1);  // the sweep from 2 to 3 reaches a segment beyond, to the aim point at height 2 / 2 = 1
    EXPECT_EQ(Hits(target), 1u);
    EXPECT_TRUE(Gone(bolt));
}

TEST_F(MissileTest, AGradualGuideTurnsByItsGrowingShareAndFacesTheTargetOnceItReachesOne) {
    // The target stands a quarter turn to the right; a plain guided bolt faces it at once.
    for (bool gradual : {false, true}) {
        SCOPED_TRACE(gradual ? "gradual" : "at once");
        CountingUnit* target = Unit(2, {4, 0, 0});
        // The tiny speed and range keep it near the origin: 8 frames move it only 0.1, so it
        // cannot reach the target and only its turning is measured.
        VxMissile* bolt = Launch(VxMissileMoveType::GUIDED, {0, 1, 0}, 0.1f, 0.1f);
        bolt->m_targetUnit = engine::Ref<VxUnitActor>(target);
        bolt->m_isTransitionGuide = gradual;
        Frames(1);
        // 0.125 of the way through the quarter turn: sin(11.25 degrees).
        EXPECT_NEAR(bolt->transform().forward().x, gradual ? 0.1951f : 1.0f, 1e-3f);
        // The share grows with time, and 8 frames of 0.125 bring it to 1, from where the gradual
        // bolt faces the target like the plain one.
        Frames(7);  // the share reaches 1
        EXPECT_NEAR(bolt->transform().forward().x, 1.0f, 1e-3f);
        EXPECT_EQ(Hits(target), 0u);
        // Both rounds run in one scene, so the missile and the target must be gone before the next
        // pair is made.
        actors->RemoveMissile(bolt);
        actors->RemoveUnit(target);
    }
}

TEST_F(MissileTest, AStraightMissileThatDoesNotCollideFliesThroughBodiesAndSplashesWhereItLands) {
    // Thrown down at 45 degrees from a height of 1: it reaches the ground near z = 1 on its third frame.
    const Vector3 down = Vector3{0, -1, 1}.normalized();
    for (bool collides : {true, false}) {
        SCOPED_TRACE(collides ? "colliding" : "thrown");
        CountingUnit* passer = Unit(2, {0, 0, 0.5f});
        CountingUnit* beyond = Unit(2, {0, 0, 3.3f});
        VxMissile* rock = Launch(VxMissileMoveType::STRAIGHT, {0, 1, 0}, 4, 0.3f, down);
        rock->m_isCheckCollision = collides;
        rock->m_splashRange = 2;
        Frames(3);
        EXPECT_TRUE(Gone(rock));
        // Colliding, it ends on the body it meets, whose splash around it stops short of the one
        // beyond; thrown, it passes over that body and its landing splash takes both.
        EXPECT_EQ(Hits(passer), 1u);
        // The splash of 2 plus the body's 0.5 reaches 2.5. From the landing at about z = 1.06 the
        // far unit is 2.24 away and is hit. A collision comes within the first two frames, at z =
        // 0.71 at most, which leaves it at least 2.59 away.
        EXPECT_EQ(Hits(beyond), collides ? 0u : 1u);
        actors->RemoveUnit(passer);
        actors->RemoveUnit(beyond);
    }
}

TEST_F(MissileTest, APointAimedMissileWithAnArrivalTimeEndsExactlyThenSplashesAndShakesTheCamera) {
    VxCameraManager* cameras = VxCameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    // The cameras are set up first, since the impact is expected to shake them.
    ASSERT_TRUE(cameras->Init());
    CountingUnit* below = Unit(2, {0, 0, 8});
    VxMissile* meteor = Launch(VxMissileMoveType::GUIDED, {0, 2, 0}, 1, 0.5f);
    // The height of 3 is not used: the flight ends on the ground at (0, 0, 8), and half way it has
    // come down from 2 to 1.
    meteor->SetTargetPositon({0, 3, 8});
    // The arrival time replaces the speed. The 8 units along z take 2 s, which is 4 per second,
    // although the speed is set to 1.
    meteor->m_arrivalTime = 2;
    meteor->m_lifeTime = 1;  // the life does not end a point-aimed flight
    meteor->m_splashRange = 1;
    meteor->m_camShakeDuration = 0.3f;
    meteor->m_camShakeAmount = 0.5f;
    Frames(8);
    EXPECT_EQ(meteor->transform().position(), Vector3(0, 1, 4)) << "half way at 1 s";
    // After 15 of the 16 frames nothing has happened yet: no hit, no shake, and the missile is
    // still listed.
    Frames(7);
    EXPECT_FALSE(Gone(meteor));
    EXPECT_EQ(Hits(below), 0u);
    EXPECT_EQ(VxCameraShake::shakeDuration, 0.0f);
    Frames(1);
    EXPECT_TRUE(Gone(meteor));
    EXPECT_EQ(meteor->transform().position(), Vector3(0, 0, 8));
    EXPECT_EQ(Hits(below), 1u);
    EXPECT_EQ(VxCameraShake::shakeDuration, 0.3f);
    EXPECT_EQ(VxCameraShake::shakeAmount, 0.5f);
}

TEST_F(MissileTest, AParabolaLandsAfterItsDistanceOverItsSpeed) {
    // It stands 1.2 to the side. The range of 0.3 plus the body's 0.5 does not reach it in flight,
    // but the splash of 1 plus 0.5 does.
    CountingUnit* landing = Unit(2, {1.2f, 0, 9.4f});  // beside the path, within the landing splash
    VxMissile* rock = Launch(VxMissileMoveType::PARABOLA, {0, 0, 0}, 5, 0.3f);
    rock->SetTargetPositon({0, 0, 10});
    rock->m_splashRange = 1;
    // The arc is worked out from the distance to the target and the speed, so both must be set
    // before this call: 10 / 5 = 2 s.
    rock->InitParabola();
    EXPECT_EQ(rock->m_parabolaTime, 2.0f);
    // Gravity 9.8, so the rise speed is 9.8 x 2 x 0.5 = 9.8 and h(t) = 9.8 t - 4.9 t^2.
    Frames(4);
    EXPECT_NEAR(rock->transform().position().y, 3.675f, 1e-4f) << "0.5 s: 4.9 - 1.225";
    Frames(4);
    EXPECT_NEAR(rock->transform().position().y, 4.9f, 1e-4f) << "the top of the arc at 1 s: 9.8 - 4.9";
    Frames(7);
    EXPECT_FALSE(Gone(rock));
    EXPECT_NEAR(rock->transform().position().y, 1.1484375f, 1e-4f) << "1.875 s: 18.375 - 17.2265625";
    Frames(1);  // 2 s: back at the launch height
    EXPECT_TRUE(Gone(rock));
    // The landing frame does not move it forward any more, so it stops 0.625 short of the target
    // point.
    EXPECT_EQ(rock->transform().position(), Vector3(0, 0, 9.375f)) << "15 frames of 0.625 forward";
    EXPECT_EQ(Hits(landing), 1u) << "the landing splash";
}

TEST_F(MissileTest, ARangeTargetChainStrikesTheNearestNewEnemyEveryHalfSecondAndLengthensItsLife) {
    // The farther unit is created first, so a chain that simply followed the list would strike it
    // before the nearest one.
    CountingUnit* second = Unit(2, {0, 0, 2});
    CountingUnit* first = Unit(2, {1, 0, 0});
    CountingUnit* third = Unit(2, {0, 0, -3});
    // At a distance of 6 it lies outside the range of 5 even with its body's 0.5, so it is never
    // struck.
    CountingUnit* beyond = Unit(2, {6, 0, 0});
    VxMissile* chain = Launch(VxMissileMoveType::RANGE_TARGET, {0, 0, 0}, 0, 5);
    chain->m_targetCount = 3;
    chain->m_targetDelayTime = 0.5f;
    // The life alone would end the chain at the moment of its second strike. The second added by a
    // strike keeps it going.
    chain->m_lifeTime = 0.5f;
    Frames(1);
    EXPECT_EQ(Hits(first), 1u);
    EXPECT_EQ(Hits(second), 0u);
    EXPECT_EQ(chain->m_lifeTime, 1.375f) << "0.5 - 0.125 + 1";
    Frames(3);
    EXPECT_EQ(Hits(second), 0u);
    // The strikes fall on frames 1, 5 and 9, four frames of 0.125 apart.
    Frames(1);  // 0.5 s after the first strike
    EXPECT_EQ(Hits(second), 1u);
    EXPECT_EQ(Hits(third), 0u);
    Frames(3);
    EXPECT_EQ(Hits(third), 0u);
    EXPECT_FALSE(Gone(chain));
    Frames(1);
    EXPECT_EQ(Hits(third), 1u);
    EXPECT_TRUE(Gone(chain)) << "three strikes";
    EXPECT_EQ(Hits(beyond), 0u);
    EXPECT_EQ(Hits(first), 1u);
}

TEST_F(MissileTest, ARangeTargetChainEndsWhenNoNewEnemyIsInRange) {
    CountingUnit* only = Unit(2, {0, 0, 2});
    // This enemy is 7 away, beyond the range of 5, so after the first strike there is nobody left
    // to choose.
    Unit(2, {0, 0, 7});
    VxMissile* chain = Launch(VxMissileMoveType::RANGE_TARGET, {0, 0, 0}, 0, 5);
    chain->m_targetCount = 3;
    chain->m_targetDelayTime = 0.5f;
    Frames(4);
    EXPECT_FALSE(Gone(chain));
    // When the delay is over on frame 5, the search finds nothing and the chain ends, with two of
    // its three strikes unused.
    Frames(1);
    EXPECT_TRUE(Gone(chain));
    EXPECT_EQ(Hits(only), 1u);
}

TEST_F(MissileTest, ARandFixedMissileBurstsOnceRightAfterItsWaitEvenOverNothing) {
    CountingUnit* inside = Unit(2, {0.5f, 0, 0});
    // The range of 1 plus the body's 0.5 gives a reach of 1.5, so 1.4 is inside and 1.6 is
    // outside.
    CountingUnit* edge = Unit(2, {0, 0, -1.4f});
    CountingUnit* outside = Unit(2, {0, 0, 1.6f});
    // Over the three units, then far from them.
    for (const auto& [x, hits] : {std::pair{0.0f, 1u}, std::pair{20.0f, 1u}}) {
        SCOPED_TRACE(x);
        VxMissile* burst = Launch(VxMissileMoveType::RAND_FIXED, {x, 0, 0}, 0, 1);
        burst->m_waitTime = 0.25f;
        // Two frames use up the wait of 0.25 s and the burst comes on the third, so before it the
        // first round has no hits and the second keeps the old one.
        Frames(2);
        EXPECT_EQ(Hits(inside), hits - (x == 0 ? 1u : 0u));
        EXPECT_FALSE(Gone(burst));
        Frames(1);
        EXPECT_TRUE(Gone(burst)) << "one burst, then the end";
        EXPECT_EQ(Hits(inside), hits);
        EXPECT_EQ(Hits(edge), hits);
        EXPECT_EQ(Hits(outside), 0u);
    }
}

TEST_F(MissileTest, AFixedMissileWithTickDamageHitsOncePerSecondUntilItsLifeRunsOut) {
    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick ? "tick damage" : "no tick damage");
        CountingUnit* unit = Unit(2, {0.8f, 0, 0});
        VxMissile* field = Launch(VxMissileMoveType::FIXED, {0, 0, 0}, 0, 1);
        field->m_isTickDamage = tick;
        field->m_lifeTime = 3.5f;
        // 13 frames of 0.25 make 3.25 s, just short of the life of 3.5 s. Frame 14 reaches it and
        // ends the missile.
        Frames(13, 0.25f);  // hits at 0.25, 1.0, 2.0 and 3.0 s
        // Without tick damage the unit stays on the list of those already hit, so it is struck
        // only once in all that time.
        EXPECT_EQ(Hits(unit), tick ? 4u : 1u);
        EXPECT_FALSE(Gone(field));
        Frames(1, 0.25f);
        EXPECT_TRUE(Gone(field));
        actors->RemoveUnit(unit);
    }
}

TEST_F(MissileTest, TheMarkerAndActionEffectShowBeforeTheFlightAndOnlyTheFlightCountsTheSubActions) {
    // The test owns the event and the missile gets only a plain pointer to it, so the event has to
    // live until the sub-action has fired.
    auto child = std::make_unique<VxMissileEvent>();
    child->m_name = "m_arrow_1";
    child->m_linkTime = 0.25f;
    child->m_moveType = VxMissileMoveType::ATTACH;
    VxMissile* meteor = Launch(VxMissileMoveType::FIXED, {0, 0, 3}, 0, 1);
    meteor->SetTargetPositon({0, 0, 3});
    meteor->m_targetVFx = "vfx_hit_1";
    meteor->m_targetVFxDuration = 0.5f;
    meteor->m_startDelayTime = 0.25f;
    meteor->SetActionVFxData("vfx_nova_fire_1", 0.5f, 1, 0.25f);
    meteor->AddSubActionData(child.get());
    VxVisualFxManager* fx = VxVisualFxManager::Instance();
    // Each phase starts after the one before: the marker on frame 2, the action effect on frame 4,
    // and the flight counts frames 5 and 6.
    Frames(1);
    EXPECT_EQ(fx->TrackedCount(), 0u);
    Frames(1);
    EXPECT_EQ(fx->TrackedCount(), 1u) << "the marker after the start delay";
    Frames(1);
    EXPECT_EQ(fx->TrackedCount(), 1u);
    Frames(1);
    EXPECT_EQ(fx->TrackedCount(), 2u) << "the action effect after its delay";
    // More than 0.6 s have passed since the launch, well over the link time of 0.25 s, yet there
    // is no child. The time before the flight does not count for it.
    Frames(1);
    EXPECT_EQ(actors->MissileCount(), 1);
    Frames(1);  // 0.25 s of flight
    ASSERT_EQ(actors->MissileCount(), 2);
    EXPECT_EQ(actors->GetMissileAt(1)->transform().position(), Vector3(0, 0, 3));
    // A sub-action that has fired is taken off the list, so it cannot launch a second child.
    EXPECT_TRUE(meteor->m_subActions.empty());
}

TEST_F(MissileTest, ASubActionWhoseEventWentAwayIsDroppedNotFired) {
    auto child = std::make_unique<VxMissileEvent>();
    child->m_name = "m_arrow_1";
    child->m_linkTime = 0.25f;
    VxMissile* meteor = Launch(VxMissileMoveType::FIXED, {0, 0, 3}, 0, 1);
    meteor->AddSubActionData(child.get());
    child.reset();  // its action was freed with its unit
    // Three frames pass the link time of 0.25 s. The missile notices that the event is gone,
    // launches nothing and clears the entry.
    Frames(3);
    EXPECT_EQ(actors->MissileCount(), 1);
    EXPECT_TRUE(meteor->m_subActions.empty());
}

TEST_F(MissileTest, AnEndShowsTheHitEffectAndSoundOnceAndTheTrailGoesWithTheMissile) {
    Unit(2, {0, 0, 0.5f});
    VxMissile* arrow = Launch(VxMissileMoveType::STRAIGHT, {0, 0.5f, 0}, 2, 0.5f);
    arrow->m_hitVFxName = "vfx_hit_1";
    arrow->m_hitSFxName = "sfx_behit_blade_04";
    // With a delay of 0 the effect is created at once, as a child of the missile.
    arrow->DelayPlayVFx("vfx_charge_Fire", 0, 1);
    ASSERT_EQ(arrow->m_vfxObjects.size(), 1u);
    const engine::Ref<engine::GameObject> trail = arrow->m_vfxObjects[0];
    EXPECT_EQ(trail->transform().parent(), &arrow->transform());
    arrow->SetVisibleShadow(true);
    ASSERT_NE(arrow->m_shadow.get(), nullptr);
    VxVisualFxManager* fx = VxVisualFxManager::Instance();
    // The count is taken after the trail was made, so the difference below is the hit effect
    // alone.
    const std::size_t before = fx->TrackedCount();
    Frames(1);
    EXPECT_TRUE(Gone(arrow));
    EXPECT_EQ(fx->TrackedCount(), before + 1);
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_behit_blade_04"), 1u);
    // The ended missile is off the list but its object still exists until the next step, so this
    // second call is possible and must do nothing.
    arrow->Finish();  // a second end shows nothing more
    EXPECT_EQ(fx->TrackedCount(), before + 1);
    // Destruction is carried out by the engine step, so only after it is the reference to the
    // trail empty.
    Step();
    EXPECT_EQ(trail.get(), nullptr);
}

TEST_F(MissileTest, ACurveFollowsASineAroundItsLaunchLine) {
    VxMissile* wave = Launch(VxMissileMoveType::CURVE, {0, 1, 0}, 4, 0.3f);
    wave->m_curveWidth = 1;
    wave->m_curveWeight = 3.14159265f / 2;  // a quarter wave per unit
    // The offset is the sine of distance times weight. After 1 unit it is sin(90 degrees) = 1, and
    // after 2 units sin(180 degrees) = 0, back on the line.
    Frames(2);
    EXPECT_EQ(wave->transform().position(), Vector3(1, 1, 1));
    Frames(2);
    EXPECT_EQ(wave->transform().position(), Vector3(0, 1, 2));
    EXPECT_LT(wave->transform().forward().x, 0.0f) << "it faces along its path, back towards the line";
}

TEST_F(MissileTest, ARandStraightMissileStartsThirtyFurtherAtAGenerationPointAndFliesBack) {
    // Only the x of the generation point is used: the missile keeps its height of 1, and its z is
    // its own 0 plus 30, not counted from -2.
    VxMissile::SetRandomGenFinder([] { return std::optional<Vector3>(Vector3{7, 0, -2}); });
    CountingUnit* unit = Unit(2, {7, 0, 29});
    VxMissile* rock = Launch(VxMissileMoveType::RAND_STRAIGHT, {0, 1, 0}, 8, 0.5f);
    rock->UpdateRandomPosition();
    // The finder is static and shared by all missiles, so it is taken out as soon as the position
    // has been chosen.
    VxMissile::SetRandomGenFinder(nullptr);
    EXPECT_EQ(rock->transform().position(), Vector3(7, 1, 30));
    EXPECT_EQ(rock->transform().forward(), Vector3(0, 0, -1));
    // At 8 per second it flies 1 towards -z, from 30 to 29, and meets the unit there in its first
    // frame.
    Frames(1);
    EXPECT_EQ(rock->transform().position(), Vector3(7, 1, 29));
    EXPECT_EQ(Hits(unit), 1u);
    EXPECT_EQ(unit->m_records[0].m_hitDirection, Vector3(0, 0, -1));
}

TEST_F(MissileTest, ARandStraightMissileWithoutAGenerationPointSaysSoAndKeepsItsX) {
    VxMissile::SetRandomGenFinder(nullptr);  // the game's own is installed with the components
    ExpectError("no random generation point finder");
    VxMissile* rock = Launch(VxMissileMoveType::RAND_STRAIGHT, {3, 1, 0}, 8, 0.5f);
    rock->UpdateRandomPosition();
    // Without a point the shift of 30 along z still takes place, and only the sideways choice is
    // left out.
    EXPECT_EQ(rock->transform().position(), Vector3(3, 1, 30));
}

TEST_F(MissileTest, AStraightDirMissileThatReachesTheGroundSplashesShowsTheDefaultLifeEffectAndGoes) {
    CountingUnit* near = Unit(2, {1.2f, 0, 2});
    VxMissile* shot = Launch(VxMissileMoveType::STRAIGHT_DIR, {0, 2, 0}, 8, 0.3f);
    shot->SetTargetPositon({0, 0, 2});
    shot->m_splashRange = 1;
    shot->m_hitVFxName = "vfx_hit_1";
    shot->m_hitVFxDuration = 5;  // Finish's life; the ground impact keeps the default
    // Each frame of 1 along the 45 degree slope drops it by about 0.71. After two frames it is at
    // about 0.59, and the third would take it below the ground.
    Frames(2);
    EXPECT_FALSE(Gone(shot));
    Frames(1);
    EXPECT_TRUE(Gone(shot));
    // The height is set to exactly 0 on impact and not left at the roughly -0.12 that the full
    // step would give.
    EXPECT_EQ(shot->transform().position().y, 0.0f);
    EXPECT_EQ(Hits(near), 1u) << "the ground splash";
    const std::vector<VxAutoDestroy*> effects = engine::Object::FindObjectsOfType<VxAutoDestroy>();
    ASSERT_EQ(effects.size(), 1u) << "the hit effect";
    // The life set on the missile is 5, but this path shows the effect with the manager's default,
    // which tells it apart from an ordinary Finish.
    EXPECT_EQ(effects[0]->m_destroyTime, VxVisualFxManager::DEFAULT_LIFE);
}

TEST_F(MissileTest, APiercingGuidedHitSwitchesToStraightAndCanHitTheSameUnitOnceMore) {
    CountingUnit* target = Unit(2, {0, 0, 4});
    VxMissile* bolt = Launch(VxMissileMoveType::GUIDED, {0, 1, 0}, 8, 0.5f);
    bolt->m_targetUnit = engine::Ref<VxUnitActor>(target);
    bolt->m_isPiercing = true;
    // Three frames bring it to z = 3, within reach of the target. The hit comes on the guided
    // path, and being piercing it flies on as a straight missile.
    Frames(3);
    EXPECT_EQ(Hits(target), 1u);
    EXPECT_EQ(bolt->MoveType(), VxMissileMoveType::STRAIGHT);
    Frames(1);
    EXPECT_EQ(Hits(target), 2u) << "the guided hit did not enter the hit list";
    // The straight hit did enter the list, so the next two frames add nothing although the bolt is
    // still close to the target.
    Frames(2);
    EXPECT_EQ(Hits(target), 2u);
}

TEST_F(MissileTest, DuringItsWaitAGuidedMissileFliesStraightAndTakesTheNearestEnemy) {
    CountingUnit* chosen = Unit(2, {0, 0, 30});
    CountingUnit* nearest = Unit(2, {6, 0, 3});
    VxMissile* bolt = Launch(VxMissileMoveType::GUIDED, {0, 1, 0}, 4, 0.5f);
    bolt->m_targetUnit = engine::Ref<VxUnitActor>(chosen);
    // The wait covers the first two frames. In it the bolt flies ahead at 0.5 a frame while the
    // target it was given is replaced.
    bolt->m_waitTime = 0.25f;
    Frames(2);
    EXPECT_EQ(bolt->transform().position(), Vector3(0, 1, 1)) << "no turn while it waits";
    // From (0, 1) on the ground plane this enemy is about 6.3 away and the chosen one 29, so the
    // given target does not survive the wait.
    EXPECT_EQ(bolt->m_targetUnit.get(), nearest);
    Frames(1);
    EXPECT_GT(bolt->transform().forward().x, 0.5f) << "after the wait it turns to the new target";
}

// The same helpers without the project's content, so that the script a test writes is the one that
// is played.
class MissileFromScriptTest : public MissileTest {
protected:
    MissileFromScriptTest() : MissileTest(true) {}
};

TEST_F(MissileFromScriptTest, AScriptedMissileStrikesItsTargetAndPlaysTheScriptsHitAction) {
    CountingUnit* archer = Unit(1);
    CountingUnit* target = Unit(2, {0, 0, 3});
    archer->SetTargetUnit(target);
    // The missile starts at frame 0, at a height of 1, flying along +z. Its applyID of 1 names the
    // apply_1 block, which is to be played on the unit it hits.
    Script("shot", R"(<active><missile fps="0" name="arrow" speed="8" x="0" y="1" z="0" dx="0" dy="0" dz="1"
        hitvfx="hit" damage="40" applyID="1"/></active><apply_1><state fps="0" name="CROWD_CTROL"/></apply_1>)");
    ASSERT_TRUE(Play(archer, "shot"));
    // A short tick is enough to fire an event at frame 0, and the missile exists right after it.
    archer->ActionCtrl().Tick(0.01f, 0.01f);
    ASSERT_EQ(actors->MissileCount(), 1);
    // At 1 unit a frame the target at z = 3 is reached within a few frames. The limit of 20 keeps
    // a missile that misses from looping forever.
    for (int i = 0; i < 20 && actors->MissileCount() > 0; ++i) Frames(1);
    EXPECT_EQ(actors->MissileCount(), 0);
    ASSERT_EQ(Hits(target), 1u);
    EXPECT_DOUBLE_EQ(target->m_records[0].m_damage, 40.0);
    EXPECT_EQ(target->m_records[0].m_skillIndex, "skill_1");
    EXPECT_EQ(target->m_records[0].m_attackerId, archer->Stats()->m_unitId);
    ASSERT_EQ(target->ActionCtrl().Applied().size(), 1u) << "the hit action of the launching script";
    // The hit only puts the action on the target's controller. The state change is asked for when
    // that controller ticks.
    target->ActionCtrl().Tick(0.01f, 0.01f);
    EXPECT_EQ(target->m_nextState, VxUnitState::CROWD_CTROL);
}

// ---- the summoned creature missile

class SummonMissileTest : public MissileTest {
protected:
    VxSummonMissile* Summon(float speed, float splash) {
        VxSummonMissile* cow = actors->CreateSummonMissile(VxSummonMissile::MODEL, 1);
        // The values are set before Init, and the life of 20 s is long enough not to end a test
        // that is not about it.
        Arm(*cow, 25, speed, 20);
        cow->m_splashRange = splash;
        cow->m_skillIndex = "skill_9";  // a plain missile would pass these on
        cow->m_attackerType = VxAttackerKind::MINION;
        cow->transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        EXPECT_TRUE(cow->Init());
        return cow;
    }
};

TEST_F(SummonMissileTest, TheHopLastsASecondAndLandsEvenAtALowFrameRate) {
    VxSummonMissile* cow = Summon(4, 0);
    EXPECT_TRUE(cow->m_isAwaysHit);
    Frames(4);
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::GEN);
    // A hop of 1 s falls for half of it, so its top is about 9.8 x 0.5 x 0.5 / 2 = 1.225, which
    // the tolerance covers.
    EXPECT_NEAR(cow->transform().position().y, 1.2258f, 1e-3f) << "the top of the hop at 0.5 s";
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize(VxSummonMissile::GEN_SOUND), 1u);
    Frames(4);
    EXPECT_EQ(cow->transform().position().y, 0.0f);
    // It moves at half its speed in the air, and the landing frame adds no way: 7 frames of 0.25
    // give 1.75.
    EXPECT_NEAR(cow->transform().position().z, 1.75f, 1e-5f) << "2 per second while in the air";
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::STANDBY);
    Frames(10);
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::STANDBY) << "no enemy: it waits";

    VxSummonMissile* slow = Summon(4, 0);
    // Four frames of 0.3 make 1.2 s, so the last one steps past the end of the hop. It must still
    // land at exactly 0 and not below the ground.
    Frames(4, 0.3f);
    EXPECT_EQ(slow->transform().position().y, 0.0f);
    EXPECT_EQ(slow->m_currentState, VxSummonMissileState::STANDBY);
}

TEST_F(SummonMissileTest, ItChasesTheNearestEnemyAndPicksAnotherWhenItsTargetDies) {
    CountingUnit* near = Unit(2, {0, 0, 9});
    CountingUnit* next = Unit(2, {0, 0, -12});
    VxSummonMissile* cow = Summon(1, 0);
    // Eight frames for the hop and one more to enter the chase.
    Frames(9);
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::TRACE);
    EXPECT_EQ(cow->m_targetUnit.get(), near);
    ASSERT_NE(cow->m_trailDestroy.get(), nullptr);
    const float life = cow->m_lifeTime;
    // The reference is kept by the test, because the missile may let go of its own when it leaves
    // the chase.
    const engine::Ref<VxAutoDestroy> trail = cow->m_trailDestroy;
    near->m_currentState = VxUnitState::DIE;
    // The tick that finds the target dead only asks for STANDBY. The state is entered on the frame
    // after, and the chase of the next enemy starts one frame later.
    Frames(1);
    EXPECT_EQ(cow->m_nextState, VxSummonMissileState::STANDBY);
    Frames(1);
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::STANDBY);
    ASSERT_NE(trail.get(), nullptr);
    EXPECT_EQ(trail->m_destroyTime, 0.0f) << "the trail goes when the chase stops";
    Frames(1);
    EXPECT_EQ(cow->m_currentState, VxSummonMissileState::TRACE);
    EXPECT_EQ(cow->m_targetUnit.get(), next);
    // Three frames have passed since the life was read, and neither the change of state nor the
    // new target has renewed it.
    EXPECT_FLOAT_EQ(cow->m_lifeTime, life - 3 * kDt) << "the life runs on";
}

TEST_F(SummonMissileTest, ASplashBurstCanMissItsOwnTargetWhileAPlainOneHitsExactlyIt) {
    for (float splash : {0.0f, 0.1f}) {
        SCOPED_TRACE(splash);
        CountingUnit* target = Unit(2, {0, 0, 4});
        // It covers 0.35 in the hop and then 0.1 a frame, so contact at 0.65 from the target means
        // z = 3.35.
        VxSummonMissile* cow = Summon(0.8f, splash);  // 0.1 per frame: contact at 0.65 from the target
        Frames(9);
        ASSERT_EQ(cow->m_targetUnit.get(), target);
        // This unit is nearer than the target and would have been chosen itself, so it is added
        // only once the choice is made.
        CountingUnit* beside = Unit(2, {0.3f, 0, 3.35f});  // by the contact point, after the choice
        // The way from 0.35 to 3.35 takes about 30 frames, so 100 is a wide limit that only stops
        // a chase that never ends.
        int frames = 0;
        while (!Gone(cow) && frames++ < 100) Frames(1);
        ASSERT_TRUE(Gone(cow));
        if (splash == 0) {
            ASSERT_EQ(Hits(target), 1u);
            EXPECT_EQ(Hits(beside), 0u);
            EXPECT_DOUBLE_EQ(target->m_records[0].m_damage, 25.0);
            EXPECT_TRUE(target->m_records[0].m_isAwaysHit);
            EXPECT_EQ(target->m_records[0].m_skillIndex, "") << "no skill name on a summoned hit";
            EXPECT_EQ(target->m_records[0].m_attackerType, VxAttackerKind::NORMAL);
        } else {
            // The splash of 0.1 plus the body's 0.5 reaches 0.6, less than the 0.65 to the target,
            // while the unit beside is only 0.3 away.
            EXPECT_EQ(Hits(target), 0u) << "its body lies outside the splash at contact";
            EXPECT_EQ(Hits(beside), 1u);
        }
        // The units of this round would be the nearest enemies of the next one, so they are
        // removed.
        actors->RemoveUnit(target);
        actors->RemoveUnit(beside);
    }
}

TEST_F(SummonMissileTest, ItsLifeEndsItInAnyState) {
    VxSummonMissile* cow = Summon(4, 0);
    // Half a second is 4 frames, so the life runs out in the middle of the hop, before it has
    // landed or looked for an enemy.
    cow->m_lifeTime = 0.5f;
    Frames(3);
    EXPECT_FALSE(Gone(cow));
    Frames(1);
    EXPECT_TRUE(Gone(cow));
}

}  // namespace
