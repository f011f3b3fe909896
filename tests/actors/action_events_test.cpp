// What the event kinds do when they fire: the moves they ask of the unit, the hits they deal and
// the reactions they start, the targets they pick, and the states they put on the unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_fixture.h"
#include "actors/minion_actor.h"
#include "actors/monster_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/buff_container.h"
#include "combat/buff_effect.h"
#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "core/base/app_control.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/random.h"
#include "presentation/damage_font_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using namespace action_test;
using engine::Vector3;

// Pins the dodge chance to a plain field, so a test chooses the outcome instead of depending on
// the roll: 0 lets the hit land and 100 makes it a dodge.
class DodgingStats : public VxUnitStats {
public:
    float GetDodgeChance() const override { return m_dodge; }
    float m_dodge = 0;
};

// The cases share one pattern: write a small script, play it on a unit, step time once, then read
// what the event left on the unit, on the target, in the event itself or among the live objects.
class ActionEventsTest : public ActionFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the template is already in the
    // content folder when the base SetUp runs.
    ActionEventsTest() { dir.CopyContent("etc/dmg2.tmpl"); }
    void SetUp() override {
        ActionFixture::SetUp();
        // The manager is a singleton and receives a bare pointer to a member of this fixture,
        // which is why TearDown has to take it back.
        VxAttackDataManager::Instance()->SetRandom(&rng);
        // The reactions a unit plays from its own folder when crowd control lands or a jump ends.
        for (const char* name : {"stand", "run", "stun", "damaged", "airborne"})
            Script(name, R"(<active><end fps="0"/></active>)");
    }
    void TearDown() override {
        // The generator dies with the fixture, so the manager must let go of it here. IfExists can
        // return null, hence the test on the pointer before the call.
        if (VxAttackDataManager* builder = VxAttackDataManager::IfExists()) builder->SetRandom(nullptr);
        ActionFixture::TearDown();
    }
    // Plays a script made of body as its active section (and apply, when given) and steps once.
    VxAction* PlayOnce(VxUnitActor* unit, const std::string& name, const std::string& body,
                       const std::string& apply = "") {
        // The script name becomes the last part of the action path, so "judge" is later seen as
        // "action/test/judge". With an empty apply, no apply element is written at all, rather
        // than an empty one.
        Script(name, "<active>" + body + "</active>" + (apply.empty() ? "" : "<apply>" + apply + "</apply>"));
        // A refused play yields null, which callers that need the action check with ASSERT_NE
        // before touching its events.
        if (!Play(unit, name)) return nullptr;
        // Taken before the step, so callers get the action that was started even if its events end
        // it or change the unit. It relies on the action just played being first in Running().
        VxAction* action = unit->ActionCtrl().Running()[0];
        // Events at fps 0 fire in this step. Durations in these scripts convert at 30 frames a
        // second, so 0.01 s is less than one frame of about 0.033 s.
        unit->ActionCtrl().Tick(0.01f, 0.01f);
        return action;
    }
    // Searches the whole scene and not just the last script, so objects left by an earlier
    // PlayOnce in the same test are returned as well.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* t : engine::FindObjectsOfType<T>()) out.push_back(t);
        return out;
    }
    // GoogleTest builds a new fixture for each test, so the fixed seed gives every test the same
    // sequence of rolls, whatever ran before it.
    engine::Random rng{11};
};

// ---- movement and facing ----

TEST_F(ActionEventsTest, TargetMoveCoversTheDistanceWithinTheDurationAndStaysPutWhenNear) {
    // With isCheckDist the script's speed of 9 is replaced by distance over time: 3.0 units in 15
    // frames, which is 0.5 s, gives 6. At 1.4 units the unit counts as near enough and the speed
    // becomes 0, though a move is still issued.
    struct Case {
        float distance;
        float expectedSpeed;
    } cases[] = {{1.4f, 0.0f}, {3.0f, 6.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        auto* unit = Unit(1);
        unit->SetTargetUnit(Unit(2, {0, 0, c.distance}));
        VxAction* action = PlayOnce(unit, "target_move",
                                    R"(<target_move fps="0" speed="9" duration="15" isCheckDist="true"/>)");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(unit->m_lastMove.kind, "direction");
        EXPECT_FLOAT_EQ(unit->m_lastMove.speed, c.expectedSpeed);
        EXPECT_FLOAT_EQ(unit->m_lastMove.time, 0.5f);
        EXPECT_EQ(unit->m_lastMove.direction, Vector3(0, 0, 1));
        auto* event = FirstEvent<VxTargetMoveEvent>(*action);
        ASSERT_NE(event, nullptr);
        EXPECT_FLOAT_EQ(event->m_moveSpeed, c.expectedSpeed);  // kept in the event
    }
    // A move of no duration has no speed to cover the distance with: it stays (no infinite speed).
    auto* unit = Unit(1);
    unit->SetTargetUnit(Unit(2, {0, 0, 3}));
    PlayOnce(unit, "target_move0", R"(<target_move fps="0" speed="9" duration="0" isCheckDist="true"/>)");
    EXPECT_EQ(unit->m_lastMove.speed, 0.0f);
}

TEST_F(ActionEventsTest, OffsetsTurnWithTheUnitAndForcedDirectionsAreNormalised) {
    auto* unit = Unit(1);
    // A yaw of 90 degrees carries local +z onto world +x, so an offset that was not turned with
    // the unit would show up in z instead of x.
    unit->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    PlayOnce(unit, "move", R"(<move fps="0" speed="4" duration="30" x="0" y="0" z="2"/>)");
    EXPECT_EQ(unit->m_lastMove.kind, "direction");
    // The offset (0, 0, 2) becomes (2, 0, 0): it is rotated but not normalised, so its length of 2
    // stays in the direction. The forced move below treats its vector differently.
    EXPECT_NEAR(unit->m_lastMove.direction.x, 2.0f, 1e-5f);
    EXPECT_NEAR(unit->m_lastMove.direction.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(unit->m_lastMove.time, 1.0f);

    // Both events fire in the same step and the second overwrites m_lastMove. The first is
    // therefore checked through the direction kept in its event, and the second through the unit.
    VxAction* forced =
        PlayOnce(unit, "forced", R"(<move_forced fps="0" speed="3" duration="3" x="0" y="0" z="4"/>
        <move_forced fps="0" speed="3" duration="3" x="0" y="0" z="0"/>)");
    ASSERT_NE(forced, nullptr);
    // (0, 0, 4) is cut to unit length. The unit still faces +x here, yet the stored direction
    // stays on z, so it has not been turned with the unit.
    EXPECT_EQ(FirstEvent<VxMoveForcedEvent>(*forced, 0)->m_direction, Vector3(0, 0, 1));
    EXPECT_EQ(unit->m_lastMove.kind, "forced");
    EXPECT_EQ(unit->m_lastMove.direction, Vector3(0, 0, 0));  // the zero direction moves by zero
}

TEST_F(ActionEventsTest, ParabolaAndTeleportPoints) {
    auto* unit = Unit(1, {1, 0, 2});
    PlayOnce(unit, "jump", R"(<target_parabola_move fps="0" speed="6" timeSpeed="1.5"/>)");
    EXPECT_EQ(unit->m_lastMove.kind, "parabola");
    // From (1, 0, 2) facing +z, 5 ahead gives z = 2 + 5 = 7.
    EXPECT_EQ(unit->m_lastMove.to, Vector3(1, 0, 7));  // 5 ahead without a target

    // No valid target: STAND is requested and the unit stays.
    unit->m_currentState = VxUnitState::ATTACK;
    PlayOnce(unit, "blink", R"(<teleport fps="0" isTargetPosition="false" x="3" y="0" z="-4"/>)");
    EXPECT_EQ(unit->m_nextState, VxUnitState::STAND);
    EXPECT_EQ(unit->Position(), Vector3(1, 0, 2));

    // With one: the offset itself in world axes, facing -z toward it.
    unit->SetTargetUnit(Unit(2, {0, 0, 10}));
    PlayOnce(unit, "blink2", R"(<teleport fps="0" isTargetPosition="false" x="3" y="0" z="-4"/>)");
    // With isTargetPosition false the offset is the destination. It is added neither to the unit's
    // (1, 0, 2) nor to the target's (0, 0, 10).
    EXPECT_EQ(unit->Position(), Vector3(3, 0, -4));
    EXPECT_NEAR(unit->transform().forward().z, -1.0f, 1e-5f);
    // With isTargetPosition true the offset is added to the target's position: (0, 0, 10) plus (0,
    // 0, -1) puts the unit at (0, 0, 9), one short of the target and looking at it along +z.
    PlayOnce(unit, "blink3", R"(<teleport fps="0" isTargetPosition="true" x="0" y="0" z="-1"/>)");
    EXPECT_EQ(unit->Position(), Vector3(0, 0, 9));
    EXPECT_NEAR(unit->transform().forward().z, 1.0f, 1e-5f);
}

TEST_F(ActionEventsTest, FacingTheTargetUnlessLockedAndTheAttackMoveTowardTheNearestEnemy) {
    auto* unit = Unit(1);
    unit->SetTargetUnit(Unit(2, {5, 0, 0}));
    PlayOnce(unit, "look", R"(<lookAtTarget fps="0"/>)");
    EXPECT_NEAR(unit->transform().forward().x, 1.0f, 1e-5f);
    // The lock is a flag on the unit rather than on the action, so it still holds when the next
    // script plays.
    PlayOnce(unit, "lock", R"(<rotate fps="0" lock="true"/>)");
    // The new target lies off the x axis, so a turn toward it would bring forward().x down to 0
    // and fail the check below.
    unit->SetTargetUnit(Unit(2, {0, 0, -5}));
    PlayOnce(unit, "look2", R"(<lookAtTarget fps="0"/>)");
    EXPECT_NEAR(unit->transform().forward().x, 1.0f, 1e-5f);  // locked

    // From the point 2 ahead (along +x now), the nearest enemy is the one at (5, 0, 0).
    PlayOnce(unit, "lunge",
             R"(<move_attack fps="0" dist="4" duration="6" x="0" y="0" z="2" isNearTarget="true"/>)");
    ASSERT_NE(unit->TargetUnit(), nullptr);
    // Both enemies are 5 away from the unit itself, so the offset point decides. From (2, 0, 0)
    // the enemy at (5, 0, 0) is 3 away and the one at (0, 0, -5) about 5.4. The event also
    // replaces the target set before.
    EXPECT_EQ(unit->TargetUnit()->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(unit->m_lastMove.kind, "attack");
    EXPECT_NEAR(unit->m_lastMove.direction.x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(unit->m_attackMoveSpeed, 20.0f);  // 4 over 0.2 s
}

// ---- targeting and hits ----

TEST_F(ActionEventsTest, AJudgeHitPlaysTheApplySectionButAMissOrDodgeDoesNot) {
    // applyID 0 selects the plain apply section. Other ids select a numbered one, as apply_1 does
    // for the slash script further down.
    const std::string judge = R"(<judge fps="0" damage="150" applyID="0"/>)";
    const std::string apply = R"(<state fps="0" name="MOVE"/>)";
    for (const float dodge : {0.0f, 100.0f}) {
        SCOPED_TRACE(dodge);
        auto* unit = Unit(1);
        auto* target = Unit(2, {0, 0, 3}, VxUnitType::MONSTER);
        auto stats = std::make_unique<DodgingStats>();
        stats->SetBaseStats(100, 100000, 1);
        // These stats are made by hand, so they need an id of their own. Hit records, volumes and
        // missiles refer to units by m_unitId.
        stats->m_unitId = VxActorManager::GetUniqueID();
        stats->m_dodge = dodge;
        target->SetStats(std::move(stats));
        unit->SetTargetUnit(target);
        ASSERT_NE(PlayOnce(unit, "judge", judge, apply), nullptr);
        // A dodged hit is still recorded, with the full damage of 150 and m_isDodge set. Code that
        // reads the records has to look at the flag and not just at the damage.
        ASSERT_EQ(target->m_records.size(), 1u);
        const VxAttackInfo& record = target->m_records[0];
        EXPECT_EQ(record.m_isDodge, dodge > 0);
        EXPECT_DOUBLE_EQ(record.m_damage, 150.0);  // 100 attack x 150 %
        EXPECT_EQ(record.m_skillIndex, "skill_1");
        EXPECT_EQ(record.m_attackerId, unit->Stats()->m_unitId);
        EXPECT_EQ(record.m_hitDirection, Vector3(0, 0, 1));
        // The dodge shows its effect here: the record exists in both cases, but the apply section
        // starts on the target only when the hit landed.
        EXPECT_EQ(target->ActionCtrl().Applied().size(), dodge > 0 ? 0u : 1u);
        if (dodge == 0) {
            ASSERT_EQ(target->ActionCtrl().Applied().size(), 1u);
            VxAction* hit = target->ActionCtrl().Applied()[0];
            EXPECT_EQ(hit->m_path, "action/test/judge");
            EXPECT_EQ(hit->m_applyAttackerId, unit->Stats()->m_unitId);
            EXPECT_EQ(hit->m_applyAttackerLevel, 7);
            // A judge hit plays its apply section as forced. The boss test below shows what that
            // means: a forced section puts a debuff on a unit that refuses an unforced one.
            EXPECT_TRUE(hit->m_applyForced);
        }
    }
}

TEST_F(ActionEventsTest, ASkillJudgeHitsForTheSkillValueAndKeepsDamage100) {
    auto* unit = Unit(1);
    unit->Stats()->m_skillDamage = 300;  // skill value: 100 attack x 300 %
    auto* target = Unit(2, {0, 0, 2});
    unit->SetTargetUnit(target);
    // isSkill takes the value from the unit's stats, 100 attack x 300 % = 300, and not from the
    // damage attribute, which would have given 250. The event's own m_damage reads 100 afterwards.
    VxAction* action = PlayOnce(unit, "skill", R"(<judge fps="0" damage="250" isSkill="true"/>)");
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(target->m_records.size(), 1u);
    EXPECT_DOUBLE_EQ(target->m_records[0].m_damage, 300.0);
    EXPECT_TRUE(target->m_records[0].m_isSkill);
    EXPECT_EQ(FirstEvent<VxJudgeEvent>(*action)->m_damage, 100.0f);

    // Without a target, or with one that cannot be hit, nothing happens.
    target->m_currentState = VxUnitState::DODGE;
    // The target is still set but is now in the DODGE state, and the count stays at 1. This
    // differs from a dodge by chance, which leaves a record flagged as dodged.
    PlayOnce(unit, "skill2", R"(<judge fps="0"/>)");
    EXPECT_EQ(target->m_records.size(), 1u);
}

TEST_F(ActionEventsTest, VolumesCarryTheHitAndNoDamageCirclesCarryNone) {
    auto* unit = Unit(1, {2, 0, 0});
    unit->SetTargetUnit(Unit(2, {2, 0, 5}));
    PlayOnce(unit, "volumes",
             R"(<judgeBox fps="0" damage="50" frontDist="3" range="1" duration="0.4" x="0" y="0" z="1"
        onlyTarget="true" applyID="2"/><judgeCircle fps="0" isNoDamage="true" range="2" duration="0.3" x="1" y="0" z="0"/>
        <judgeCircle fps="0" range="2" duration="0.3" x="0" y="0" z="0" element="FIRE"/>)");
    auto boxes = Live<VxJudgeBox>();
    ASSERT_EQ(boxes.size(), 1u);
    // The damage attribute is a percentage of the attacker's attack: 100 x 50 % = 50. The value is
    // already worked out when the box is made.
    EXPECT_DOUBLE_EQ(boxes[0]->m_damage, 50.0);
    EXPECT_EQ(boxes[0]->m_frontDist, 3.0f);
    EXPECT_EQ(boxes[0]->m_lifeTime, 0.4f);
    // The volume carries the section id and the script path with it, because the strike comes
    // after the event has fired and the apply section must still be found then.
    EXPECT_EQ(boxes[0]->m_applyID, 2);
    EXPECT_EQ(boxes[0]->m_pathAction, "action/test/volumes");
    // onlyTarget ties the box to one unit by storing that unit's id.
    EXPECT_EQ(boxes[0]->m_targetId, unit->TargetUnit()->Stats()->m_unitId);
    EXPECT_EQ(boxes[0]->m_teamIdx, 1);
    // The unit stands at (2, 0, 0), and the offset (0, 0, 1) is added to that.
    EXPECT_EQ(boxes[0]->transform().position(), Vector3(2, 0, 1));
    auto circles = Live<VxJudgeCircle>();
    ASSERT_EQ(circles.size(), 2u);
    int noDamage = 0;
    // The circles are told apart by their flag, so the checks do not depend on the order in which
    // the search returns them.
    for (VxJudgeCircle* circle : circles) {
        if (circle->m_isNoDamage) {
            ++noDamage;
            EXPECT_EQ(circle->m_damage, 0.0);
            EXPECT_EQ(circle->transform().position(), Vector3(3, 0, 0));
        } else {
            // This circle names no damage, so it takes the full 100 % of an attack of 100.
            EXPECT_DOUBLE_EQ(circle->m_damage, 100.0);
            EXPECT_EQ(circle->m_element, VxElementType::FIRE);
        }
    }
    EXPECT_EQ(noDamage, 1);

    // An attached box rides on the unit that struck.
    PlayOnce(unit, "attached",
             R"(<judgeBox fps="0" frontDist="3" range="1" duration="0.4" x="0" y="0" z="1" attach="true"/>)");
    int attached = 0;
    for (VxJudgeBox* box : Live<VxJudgeBox>()) {
        // The box from the first script is still alive and has no such parent, so it is skipped
        // here.
        if (box->transform().parent() != &unit->transform()) continue;
        ++attached;
        EXPECT_EQ(box->m_masterActor.get(), unit);
        // An attached box sits at the unit's own origin; the z offset of 1 from the script does
        // not appear in its local position.
        EXPECT_EQ(box->transform().localPosition(), Vector3(0, 0, 0));
    }
    EXPECT_EQ(attached, 1);
}

TEST_F(ActionEventsTest, AVolumeThatStrikesPlaysTheApplySectionOfItsScriptOnTheStruckUnit) {
    auto* unit = Unit(1);
    auto* target = Unit(2, {0, 0, 1.5f});
    // The script has an apply_1 section and no plain apply, so the reaction can come from nowhere
    // but the section that applyID names.
    Script("slash",
           R"(<active><judgeBox fps="0" frontDist="3" range="1" duration="0.5" x="0" y="0" z="0" applyID="1"/>
        </active><apply_1><state fps="0" name="CROWD_CTROL"/></apply_1>)");
    ASSERT_TRUE(Play(unit, "slash"));
    // The order of the three steps matters. The attacker's tick creates the box, the judge
    // manager's tick finds what it strikes, and the target's tick runs the section that was
    // applied.
    unit->ActionCtrl().Tick(0.01f, 0.01f);
    ASSERT_EQ(Live<VxJudgeBox>().size(), 1u);
    VxJudgeManager::Instance()->Tick();
    ASSERT_EQ(target->m_records.size(), 1u);
    ASSERT_EQ(target->ActionCtrl().Applied().size(), 1u);
    // The pool is keyed by script path plus section number, so apply_1 of slash is found under
    // "slash_1".
    EXPECT_EQ(VxActionController::ApplyPool("action/test/slash_1").size(), 1u);
    // The strike only starts the section on the target. Its state event fires in the target's own
    // tick, so m_nextState is not checked before this.
    target->ActionCtrl().Tick(0.01f, 0.01f);
    EXPECT_EQ(target->m_nextState, VxUnitState::CROWD_CTROL);
}

TEST_F(ActionEventsTest, AMissileWithoutLifeTimeLivesFiveSecondsAndNeedsATarget) {
    auto* unit = Unit(1);
    // The arrow leaves out lifeTime, type, range and damageGuardian to show their defaults, while
    // the bolt sets lifeTime and type itself.
    const std::string missiles =
        R"(<missile fps="0" name="arrow" speed="10" x="0" y="1" z="0" dx="0" dy="0" dz="1"
        hitvfx="hit" damage="40"/><missile fps="0" name="bolt" speed="10" x="0" y="0" z="0" dx="0" dy="0" dz="1"
        hitvfx="hit" lifeTime="2" type="STRAIGHT"/>)";
    PlayOnce(unit, "missiles", missiles);
    // The script plays without a target, but neither missile is launched.
    EXPECT_EQ(actors->MissileCount(), 0);
    unit->SetTargetUnit(Unit(2, {0, 0, 8}));
    PlayOnce(unit, "missiles2", missiles);
    ASSERT_EQ(actors->MissileCount(), 2);
    // Missiles are indexed in launch order, which follows the order in the script: arrow first,
    // then bolt.
    VxMissile* arrow = actors->GetMissileAt(0);
    EXPECT_EQ(arrow->m_lifeTime, 5.0f);
    EXPECT_DOUBLE_EQ(arrow->m_damage, 40.0);
    EXPECT_EQ(arrow->m_range, 0.5f);
    EXPECT_EQ(arrow->m_masterID, unit->Stats()->m_unitId);
    EXPECT_EQ(arrow->transform().position(), Vector3(0, 1, 0));
    EXPECT_EQ(arrow->MoveType(), VxMissileMoveType::GUIDED);
    EXPECT_DOUBLE_EQ(arrow->m_damageGuardian, 40.0);  // no guardian percent: the damage value
    EXPECT_EQ(arrow->m_pathAction, "action/test/missiles2");
    EXPECT_EQ(arrow->m_skillIndex, "skill_1");
    VxMissile* bolt = actors->GetMissileAt(1);
    EXPECT_EQ(bolt->m_lifeTime, 2.0f);
    EXPECT_EQ(bolt->MoveType(), VxMissileMoveType::STRAIGHT);
}

TEST_F(ActionEventsTest, AMissileAimedAtAPointWithGuardianDamageAndLinkedMissiles) {
    auto* unit = Unit(1);
    unit->SetTargetUnit(Unit(2, {0, 0, 6}));
    PlayOnce(unit, "rain",
             R"(<missile fps="0" name="meteor" id="4" speed="10" x="0" y="0" z="0" dx="0" dy="0" dz="1"
        hitvfx="hit" damageGuardian="50" isPosTarget="true" tz="2" type="FIXED" castVFx="mark" castVFxDuration="0.5"/>
        <missile fps="0" name="shard" speed="5" x="0" y="0" z="0" dx="0" dy="0" dz="1" hitvfx="hit" rinkId="4"/>)");
    // The shard's rinkId matches the meteor's id of 4, so it does not launch with the script. It
    // waits in the meteor's m_subActions, which leaves one missile in flight.
    ASSERT_EQ(actors->MissileCount(), 1);
    VxMissile* meteor = actors->GetMissileAt(0);
    EXPECT_DOUBLE_EQ(meteor->m_damageGuardian, 50.0);  // 100 attack x 50 %
    EXPECT_TRUE(meteor->m_isPositionTarget);
    EXPECT_EQ(meteor->m_targetPoint, Vector3(0, 0, 8));           // 2 beyond the target, on the ground
    EXPECT_EQ(meteor->transform().position(), Vector3(0, 0, 8));  // FIXED waits at its point
    EXPECT_EQ(meteor->m_targetVFx, "mark");
    EXPECT_EQ(meteor->m_actionVFxDelay, 0.5f);
    ASSERT_EQ(meteor->m_subActions.size(), 1u);
    ASSERT_NE(meteor->m_subActions[0], nullptr);
    EXPECT_EQ(meteor->m_subActions[0]->m_name, "shard");

    // The linked missile leaves from the flying one with its damage.
    meteor->m_damage = 77;
    // The damage was changed to 77 just before, a value neither script entry yields, so finding it
    // on the shard proves that it was copied from the flying missile.
    meteor->m_subActions[0]->LaunchFromMissile(*meteor);
    ASSERT_EQ(actors->MissileCount(), 2);
    VxMissile* shard = actors->GetMissileAt(1);
    EXPECT_DOUBLE_EQ(shard->m_damage, 77.0);
    EXPECT_EQ(shard->m_lifeTime, 5.0f);
    EXPECT_EQ(shard->transform().position(), Vector3(0, 0, 8));
}

// A hunter whose search picks a fixed enemy, counting its searches.
class SeekingUnit : public CountingUnit {
    ENGINE_COMPONENT(SeekingUnit, CountingUnit)

public:
    // Stands in for the real search, so the test can both decide which enemy is found and tell
    // whether a search took place.
    void FindEnemy() override {
        ++m_searches;
        SetTargetUnit(m_found);
    }
    // Borrowed, not owned. Set it before the script plays, because a search while it is null
    // passes null to SetTargetUnit.
    VxUnitActor* m_found = nullptr;
    int m_searches = 0;
};

TEST_F(ActionEventsTest, AMissileMadeAtItsTargetLeavesFromTheEnemyAHunterFindsItsOwnWay) {
    const std::string body =
        R"(<missile fps="0" name="drop" speed="10" x="0" y="3" z="0" dx="0" dy="0" dz="1" hitvfx="hit"
        createTarget="true"/>)";
    auto* hunter = Unit<SeekingUnit>(1);
    VxUnitActor* hidden = Unit(2, {0, 0, 4});
    // Makes the current target invalid although it is still set, which is what sends the hunter
    // searching.
    hidden->m_isPossibleTarget = false;
    hunter->m_found = Unit(2, {5, 0, 9});
    hunter->SetTargetUnit(hidden);
    PlayOnce(hunter, "drop", body);
    EXPECT_EQ(hunter->m_searches, 1);
    EXPECT_EQ(hunter->TargetUnit(), hunter->m_found);
    ASSERT_EQ(actors->MissileCount(), 1);
    // The offset is added to the found enemy's position and not to the hunter's: (5, 0, 9) plus
    // (0, 3, 0).
    EXPECT_EQ(actors->GetMissileAt(0)->transform().position(), Vector3(5, 3, 9)) << "above the found enemy";

    // A valid target is taken as it is, without a search.
    hunter->SetTargetUnit(hunter->m_found);
    // The search would now return the hidden unit, so an unwanted one would show in the count and
    // also in where the missile starts.
    hunter->m_found = hidden;
    PlayOnce(hunter, "drop2", body);
    EXPECT_EQ(hunter->m_searches, 1);
    ASSERT_EQ(actors->MissileCount(), 2);
    EXPECT_EQ(actors->GetMissileAt(1)->transform().position(), Vector3(5, 3, 9));
}

TEST_F(ActionEventsTest, TargetPicksNearFarAndAllAndChainLinkSetsTheDistance) {
    auto* unit = Unit(1);
    auto* near = Unit(2, {0, 0, 3});
    auto* mid = Unit(2, {0, 0, 19});
    Unit(2, {0, 0, 25});  // beyond the far range of 20
    // Far outside the range that FAR and ALL respect, yet within reach of NEAR, as the end of this
    // test shows.
    auto* distant = Unit(2, {0, 0, 5000});
    Unit(1, {0, 0, 1});  // an ally
    PlayOnce(unit, "near", R"(<target fps="0" distType="NEAR"/>)");
    // The ally at z = 1 is closer but belongs to the same team, so it is passed over.
    EXPECT_EQ(unit->TargetUnit(), near);
    PlayOnce(unit, "far", R"(<target fps="0" distType="FAR"/>)");
    // FAR picks the farthest enemy within 20, so 19 wins and 25 is left out.
    EXPECT_EQ(unit->TargetUnit(), mid);
    PlayOnce(unit, "all", R"(<target fps="0" distType="ALL"/>)");
    // ALL keeps to the same range: 3 and 19 are reserved, 25 and 5000 are not.
    ASSERT_EQ(unit->m_reservedTargetUnits.size(), 2u);
    EXPECT_EQ(unit->m_reservedTargetUnits[0].get(), near);
    EXPECT_EQ(unit->m_reservedTargetUnits[1].get(), mid);

    // Only the far unit is left alive: NEAR still finds it, FAR does not.
    for (VxUnitActor* u : {static_cast<VxUnitActor*>(near), static_cast<VxUnitActor*>(mid)})
        u->m_currentState = VxUnitState::DIE;
    // The unit at 25 was not kept in a variable, so it is found by its position. Comparing the
    // float exactly works because 25 is stored without rounding.
    for (int i = 0; i < actors->UnitCount(); ++i)
        if (actors->GetUnitAt(i)->Position().z == 25) actors->GetUnitAt(i)->m_currentState = VxUnitState::DIE;
    PlayOnce(unit, "far2", R"(<target fps="0" distType="FAR"/>)");
    // When nothing qualifies, the event clears the target instead of leaving the previous one in
    // place.
    EXPECT_EQ(unit->TargetUnit(), nullptr);
    PlayOnce(unit, "near2", R"(<target fps="0" distType="NEAR"/>)");
    EXPECT_EQ(unit->TargetUnit(), distant);

    PlayOnce(unit, "link", R"(<chain_link fps="0" type="DISTANCE" value="2.5"/>)");
    EXPECT_EQ(unit->m_checkDistance, 2.5f);
}

// ---- presentation ----

TEST_F(ActionEventsTest, ADamageAnimationNeverLoopsAndAlwaysRestartsAndATargetEffectNeedsATarget) {
    auto* unit = Unit(1);
    // The Damage entry asks for a loop and no reset, and both wishes are overruled. The Attack
    // entry asks for the same loop and gets it, so the rule hangs on the animation and not on the
    // attribute.
    VxAction* action =
        PlayOnce(unit, "ani", R"(<ani fps="0" name="Damage" loop="true" speed="1" reset="false"/>
        <ani fps="0" name="Attack" loop="true" speed="1"/>
        <vfx fps="0" name="vfx_none" node="" attach="false" duration="1" x="0" y="0" z="0" isTarget="true" scale="1"/>)");
    ASSERT_NE(action, nullptr);
    auto* damage = FirstEvent<VxAniEvent>(*action, 0);
    EXPECT_FALSE(damage->m_loop);
    EXPECT_TRUE(damage->m_reset);
    auto* attack = FirstEvent<VxAniEvent>(*action, 1);
    EXPECT_TRUE(attack->m_loop);
    // The effect wants a target and the unit has none yet, so nothing is tracked.
    EXPECT_EQ(VxVisualFxManager::Instance()->TrackedCount(), 0u);

    // With a target the effect is made.
    dir.CopyContent("vfx/fx_arrive_burst.tmpl");
    unit->SetTargetUnit(Unit(2, {4, 0, 1}));
    PlayOnce(unit, "vfx",
             R"(<vfx fps="0" name="fx_arrive_burst" node="" attach="false" duration="1" x="0" y="0" z="0"
        isTarget="true" scale="1"/>)");
    EXPECT_EQ(VxVisualFxManager::Instance()->TrackedCount(), 1u);
}

TEST_F(ActionEventsTest, AFrameFreezeAsksTheApplicationForItsTimeInSeconds) {
    vxtest::FreezeRecorder app;
    VxAppControl* before = VxAppControl::Current();
    VxAppControl::Install(&app);
    auto* unit = Unit(1);
    PlayOnce(unit, "freeze", R"(<frmFreeze fps="0" duration="3"/>)");
    // The old application goes back before the assertions, because a failing ASSERT leaves the
    // function at once and would leave a pointer to the local recorder installed.
    VxAppControl::Install(before);
    ASSERT_EQ(app.freezes.size(), 1u);
    EXPECT_FLOAT_EQ(app.freezes[0], 3 * VxAction::FRAME_TIME) << "three frames";
}

TEST_F(ActionEventsTest, RimColoursByElement) {
    // The expected channels are 0 to 255 values scaled to 0 to 1, so 11 / 255 is about 0.043. MAX
    // stands for a value outside the real elements and falls back to white, the same as PHYSICAL.
    struct Case {
        VxElementType element;
        float r, g, b;
    } cases[] = {
        {VxElementType::PHYSICAL, 1, 1, 1},
        {VxElementType::FIRE, 1, 11 / 255.0f, 0},
        {VxElementType::WATER, 0, 20 / 255.0f, 1},
        {VxElementType::THUNDER, 0, 200 / 255.0f, 0},
        {VxElementType::HOLY, 1, 110 / 255.0f, 0},
        {VxElementType::DARK, 50 / 255.0f, 0, 1},
        {VxElementType::MAX, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.element));
        const engine::Color colour = VxRimEvent::ColourOf(c.element);
        EXPECT_NEAR(colour.r, c.r, 1e-6f);
        EXPECT_NEAR(colour.g, c.g, 1e-6f);
        EXPECT_NEAR(colour.b, c.b, 1e-6f);
        EXPECT_EQ(colour.a, 1.0f);
    }
}

// ---- state and effects ----

TEST_F(ActionEventsTest, ACrowdControlDebuffOnAnImmuneUnitShowsImmuneAndAppliesNothing) {
    // The "Immune" text is looked for among the damage fonts below, so their pool is filled first.
    VxDamageFontManager::Instance()->CachingPool();
    auto* unit = Unit(1);
    unit->m_isIgnoreCC = true;
    // The comma expression writes the script first and then passes its path. It replaces the bare
    // stun script from SetUp with one that has an apply section. The last argument plays it as
    // forced, so the immunity is shown to hold even then.
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction(
        (Script("stun", R"(<active/><apply><debuff fps="0" type="STUN" duration="1"/></apply>)"),
         "action/test/stun"),
        {}, 0, 9, 1, 100, true));
    unit->ActionCtrl().Tick(0.01f, 0.01f);
    EXPECT_TRUE(unit->AgentBuff()->States().empty());
    int immune = 0;
    // The pool also holds fonts that are not showing, so those are filtered out by IsUsed before
    // the text is compared.
    for (VxDamageFont* font : engine::FindObjectsOfType<VxDamageFont>())
        if (font->IsUsed && font->m_labText && font->m_labText->text == "Immune") ++immune;
    EXPECT_EQ(immune, 1);

    // Without the immunity the same section puts the state on.
    unit->m_isIgnoreCC = false;
    ASSERT_TRUE(unit->ActionCtrl().PlayApplyAction("action/test/stun", {}, 0, 9, 1, 100, true));
    unit->ActionCtrl().Tick(0.01f, 0.01f);
    ASSERT_EQ(unit->AgentBuff()->States().size(), 1u);
    EXPECT_NE(unit->AgentBuff()->FindState(VxBuffEffectType::STUN), nullptr);
}

TEST_F(ActionEventsTest, ABossGetsNoDebuffUnlessForced) {
    Script("boss", R"(<active/><apply><debuff fps="0" type="STUN" duration="1"/></apply>)");
    VxMonsterData row;
    row.rarity = VxMonsterRarity::BOSS;
    struct Case {
        bool forced;
        std::size_t states;
    } cases[] = {{false, 0u}, {true, 1u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forced);
        // Each case gets a new boss, so no state from the case before can be counted.
        auto* boss = Unit<VxMonsterActor>(2, {}, VxUnitType::MONSTER);
        boss->SetMonsterData(&row);
        ASSERT_TRUE(boss->ActionCtrl().PlayApplyAction("action/test/boss", {}, 0, 9, 1, 100, c.forced));
        boss->ActionCtrl().Tick(0.01f, 0.01f);
        EXPECT_EQ(boss->AgentBuff()->States().size(), c.states);
    }
}

TEST_F(ActionEventsTest, AMonsterIgnoringDamageRefusesAnUnforcedDamagedDebuffOnly) {
    Script("shove", R"(<active/><apply><debuff fps="0" type="DAMAGED" duration="1"/></apply>
        <apply_1><debuff fps="0" type="STUN" duration="1"/></apply_1>)");
    VxMonsterData row;
    struct Case {
        // The variant picks the section: 0 plays apply with the DAMAGED debuff, 1 plays apply_1
        // with the STUN. Together the rows show that the refusal needs both the DAMAGED kind and
        // an unforced play.
        int variant;
        bool forced;
        VxBuffEffectType kind;
        bool applied;
    } cases[] = {{0, false, VxBuffEffectType::DAMAGED, false},
                 {0, true, VxBuffEffectType::DAMAGED, true},
                 {1, false, VxBuffEffectType::STUN, true}};
    for (const auto& c : cases) {
        // Packs both values into one number for the failure message: 0, 1 and 10 for the three
        // rows.
        SCOPED_TRACE(c.variant * 10 + c.forced);
        auto* monster = Unit<VxMonsterActor>(2, {}, VxUnitType::MONSTER);
        monster->SetMonsterData(&row);
        monster->m_isIgnoreDamaged = true;
        ASSERT_TRUE(
            monster->ActionCtrl().PlayApplyAction("action/test/shove", {}, c.variant, 9, 1, 100, c.forced));
        monster->ActionCtrl().Tick(0.01f, 0.01f);
        EXPECT_EQ(monster->AgentBuff()->FindState(c.kind) != nullptr, c.applied);
    }
}

TEST_F(ActionEventsTest, BuffsPassTheirValuesAndNoTargetHoldsForItsTime) {
    auto* unit = Unit(1);
    // The stun stops the unit's action, so it comes last.
    PlayOnce(unit, "buffs", R"(<notarget fps="0" duration="15"/><buff fps="0" type="STUN" duration="2"/>)");
    // A buff event lands in Passives, while the debuff tests above find theirs in States, even
    // though the type is STUN in both.
    ASSERT_EQ(unit->AgentBuff()->Passives().size(), 1u);
    EXPECT_TRUE(unit->AgentBuff()->Passives()[0]->m_values.empty());
    // The hold is 15 frames, which is 0.5 s, so it is still on after the first step of 0.01 s.
    EXPECT_FALSE(unit->m_isPossibleTarget);
    Step(12, 0.05f);  // 0.6 s: past the half second
    EXPECT_TRUE(unit->m_isPossibleTarget);
}

TEST_F(ActionEventsTest, OnlyAHunterSummonsItsMinionBesideItFacingItsEnemies) {
    // Supplies the data row that minonIdx="4" in the script refers to.
    MinionRow(4);
    // The three offsets are not used alike. From a unit at (4, 0.5, 10), x is taken as the world
    // position 1.5 and not 4 + 1.5, y stays at the unit's 0.5 in spite of the 9, and z is counted
    // along the team's facing: 10 + 2 = 12 or 10 - 2 = 8.
    const char* body = R"(<summon fps="0" minonIdx="4" x="1.5" y="9" z="2"/>)";
    struct {
        int team;
        VxUnitType type;
        bool summons;
        Vector3 at;
        float facingZ;
    } cases[] = {
        {1, VxUnitType::HUNTER, true, {1.5f, 0.5f, 12}, 1},  // +z, then 2 forward
        {2, VxUnitType::HUNTER, true, {1.5f, 0.5f, 8}, -1},  // team 2 faces -z
        {1, VxUnitType::MONSTER, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        // Clears the minion of the case before, so the count of one and the front() below refer to
        // the one just summoned.
        actors->RemoveAllMinion();
        auto* unit = Unit(c.team, {4, 0.5f, 10}, c.type);
        ASSERT_NE(PlayOnce(unit, "summon", body), nullptr);
        if (!c.summons) {
            // For the monster the script itself plays, as the assertion above requires, but its
            // summon event makes nothing.
            EXPECT_EQ(actors->MinionCount(), 0);
            continue;
        }
        ASSERT_EQ(actors->MinionCount(), 1);
        VxMinionActor* minion = Live<VxMinionActor>().front();
        ASSERT_NE(minion, nullptr);
        EXPECT_EQ(minion->MasterActor(), unit);
        EXPECT_EQ(minion->m_masterSkillIdx, "skill_1");
        EXPECT_NEAR(minion->transform().position().x, c.at.x, 1e-4);
        EXPECT_NEAR(minion->transform().position().y, c.at.y, 1e-4);
        EXPECT_NEAR(minion->transform().position().z, c.at.z, 1e-4);
        EXPECT_NEAR(minion->transform().forward().z, c.facingZ, 1e-4);
    }
}

TEST_F(ActionEventsTest, EndStateAndFlagEvents) {
    auto* unit = Unit(1);
    VxAction* action = PlayOnce(unit, "end", R"(<end fps="0"/>)");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(FirstEvent<VxEndEvent>(*action)->m_isDone);
    // MAX means that no state has been requested, so an end without a state attribute finishes the
    // action and leaves the request empty.
    EXPECT_EQ(unit->m_nextState, VxUnitState::MAX);  // no state change
    PlayOnce(unit, "end2", R"(<end fps="0" state="ATTACK_READY"/>)");
    EXPECT_EQ(unit->m_nextState, VxUnitState::ATTACK_READY);

    PlayOnce(unit, "flags",
             R"(<invincible fps="0"/><ignoreDamaged fps="0" enable="true"/><rotate fps="0" lock="true"/>
        <movelock fps="0" lock="true"/><ignoreCC fps="0" duration="1"/><hitReset fps="0"/>)");
    // The invincible event both takes the unit out of targeting and hides its health bar.
    EXPECT_FALSE(unit->m_isPossibleTarget);
    EXPECT_FALSE(unit->m_isHpBarVisible);
    EXPECT_TRUE(unit->m_isIgnoreDamaged);
    EXPECT_TRUE(unit->m_isLockRotate);
    EXPECT_TRUE(unit->m_isLockMove);
    EXPECT_TRUE(unit->IsIgnoreCC());
    EXPECT_TRUE(unit->m_isHitTimer);
    // 30 steps of 0.05 s make 1.5 s, well past the immunity's end.
    Step(30, 0.05f);  // the immunity to crowd control ends after its second
    EXPECT_FALSE(unit->IsIgnoreCC());
}

}  // namespace
