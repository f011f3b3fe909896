// Beams, outlines and effect movers: the beam's 20-unit line along z for its life, then hidden; the
// box and circle outline points; the chain effect firing once at its end point; the mover reaching a
// still or moving target and bursting; the spawner's 20 clones; the falling projectile's burst on the
// ground and its quiet end in the air; the effects of the content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "engine/present/material.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "periphery_fixture.h"
#include "presentation/beam_effects.h"
#include "presentation/sound_manager.h"

namespace {

using engine::Vector3;
using vx_periphery_test::ExpectNear;
using vx_periphery_test::PeripheryFixture;

// Tests build objects with Make, advance the world with Step(frame count, seconds per frame) and
// read the results from the components' public fields. Frame lengths such as 0.25 and 0.125 have
// exact binary forms, so their sums carry no rounding and a test can name the very frame in which
// something must happen.
class BeamEffectsTest : public PeripheryFixture {
protected:
    // The result may be null when the content does not load, so the tests that use it assert on
    // the pointer before they run a frame.
    static std::shared_ptr<engine::Template> Burst() {
        return engine::Resources::Load<engine::Template>("vfx/fx_arrive_burst");
    }
    // The count is a fatal check because the loop reads the line by index and must not run past
    // its end. Being fatal inside a helper, it leaves only the helper: the calling test carries
    // on. The trace adds the index of the point that differs.
    static void ExpectPoints(const engine::LineRenderer& line, const std::vector<Vector3>& expected) {
        ASSERT_EQ(line.positionCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(line.GetPosition(static_cast<int>(i)), expected[i]);
        }
    }
};

TEST_F(BeamEffectsTest, ABeamWithTheDefaultsShootsTwentyUnitsAlongZForFiveSecondsThenHides) {
    engine::GameObject* root = Make("beam_fx");
    root->transform().SetPosition(Vector3(1, 2, 3));
    // Facing sideways: the beam still goes along world z.
    root->transform().SetEulerAngles(Vector3(0, 90, 0));
    // The test keeps its own pointer to the material and hands the same object to the line. The
    // scale and offset read further down are therefore those the beam wrote into the shared
    // material; had it worked on a copy, they would not show here.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Beam"));
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(material);
    engine::GameObject* parts[] = {Make("start"), Make("end"), Make("beam")};
    // Switched off first, so that finding them active after one frame proves the beam turned them
    // on.
    for (engine::GameObject* part : parts) part->SetActive(false);
    auto* beam = root->AddComponent<VxBeam>();
    beam->beamStart = parts[0];
    beam->beamEnd = parts[1];
    beam->beam = parts[2];
    beam->line = line;
    Step(1, 0.25f);
    for (engine::GameObject* part : parts) EXPECT_TRUE(part->activeSelf());
    // The root stands at z 3, so the far end lies at 3 + 20 = 23. With the root turned 90 degrees
    // about y, a beam along its own forward would have run along x instead.
    ExpectPoints(*line, {Vector3(1, 2, 3), Vector3(1, 2, 23)});
    ExpectNear(parts[0]->transform().position(), Vector3(1, 2, 3));
    ExpectNear(parts[1]->transform().position(), Vector3(1, 2, 23));
    // The ends look at each other.
    ExpectNear(parts[0]->transform().forward(), Vector3(0, 0, 1));
    ExpectNear(parts[1]->transform().forward(), Vector3(0, 0, -1));
    // Texture stretched to 20 / 3 and scrolled by 0.25 x 8 a frame.
    EXPECT_NEAR(material->mainTextureScale().x, 20.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(material->mainTextureScale().y, 1.0f);
    EXPECT_FLOAT_EQ(material->mainTextureOffset().x, -2.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(material->mainTextureOffset().x, -4.0f);
    // 20 frames of 0.25 s use up the 5 s; the next frame hides the three parts.
    Step(18, 0.25f);
    // 1 + 1 + 18 frames of 0.25 s bring the 5 s down to exactly 0, and the parts are still on. The
    // frame that uses up the time still shows the beam; hiding waits for the frame that starts
    // with nothing left.
    EXPECT_FLOAT_EQ(beam->lifeTime, 0.0f);
    for (engine::GameObject* part : parts) EXPECT_TRUE(part->activeSelf());
    Step(1, 0.25f);
    for (engine::GameObject* part : parts) EXPECT_FALSE(part->activeSelf());
    // Twenty shown frames at -2 each give -40. A scroll in the hiding frame would have made it
    // -42, so that frame leaves the texture alone.
    EXPECT_FLOAT_EQ(material->mainTextureOffset().x, -40.0f);
}

TEST_F(BeamEffectsTest, AFixedBeamJoinsItsTwoEnds) {
    engine::GameObject* root = Make("fixed");
    auto* beam = root->AddComponent<VxFixedBeam>();
    beam->beamStart = Make("a");
    beam->beamEnd = Make("b");
    beam->beamStart->transform().SetPosition(Vector3(1, 0, 0));
    beam->beamEnd->transform().SetPosition(Vector3(0, 5, -2));
    beam->line = root->AddComponent<engine::LineRenderer>();
    // The points are read after a frame has run, with both ends already placed. Unlike the timed
    // beam, this one takes its far point from the end object, so the line may run in any
    // direction.
    Step();
    ExpectPoints(*beam->line, {Vector3(1, 0, 0), Vector3(0, 5, -2)});
}

// The first number given to SetData is the reach along the object's forward, the second the full
// width, half on each side. The five points go back left, front left, front right, back right and
// back left again, the repeat closing the shape.
TEST_F(BeamEffectsTest, TheBoxOutlineIsAClosedRectangleReachingForward) {
    struct Case {
        const char* name;
        Vector3 position;
        float yaw;
        std::vector<Vector3> points;
    } cases[] = {
        {"at the origin facing z",
         Vector3(0, 0, 0),
         0.0f,
         {Vector3(-1, 0, 0), Vector3(-1, 0, 4), Vector3(1, 0, 4), Vector3(1, 0, 0), Vector3(-1, 0, 0)}},
        {"at (2, 1, 0) facing x",
         Vector3(2, 1, 0),
         90.0f,
         {Vector3(2, 1, 1), Vector3(6, 1, 1), Vector3(6, 1, -1), Vector3(2, 1, -1), Vector3(2, 1, 1)}},
    };
    // In the turned case yaw 90 maps forward to +x and the object's left to +z. The corner (-1, 0,
    // 4) becomes (4, 0, 1), and adding the position (2, 1, 0) gives (6, 1, 1), the second point
    // listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Make("obb");
        obj->transform().SetPosition(c.position);
        obj->transform().SetEulerAngles(Vector3(0, c.yaw, 0));
        auto* outline = obj->AddComponent<VxBoundObbRenderer>();
        outline->Init();
        outline->SetData(4, 2);
        ASSERT_TRUE(outline->m_line);
        ExpectPoints(*outline->m_line, c.points);
        EXPECT_EQ(outline->m_line->startColor, engine::Color(1, 0, 0, 1));
        EXPECT_FLOAT_EQ(outline->m_line->startWidth, 0.05f);
        EXPECT_FLOAT_EQ(outline->m_line->endWidth, 0.05f);
        EXPECT_EQ(outline->m_line->sharedMaterial()->shaderName(), VxEffectSpawn::LINE_SHADER);
        // A second set-up adds no second line.
        outline->Init();
        EXPECT_EQ(obj->GetComponents<engine::LineRenderer>().size(), 1u);
    }
}

TEST_F(BeamEffectsTest, SetDataWithoutInitStillDrawsTheBox) {
    auto* outline = Make("obb")->AddComponent<VxBoundObbRenderer>();
    // Reach 2 and width 4 reverse the proportions of the case above, so swapped arguments would
    // show up here too. The line must exist afterwards although nothing called Init, which means
    // SetData sees to the set-up itself.
    outline->SetData(2, 4);
    ASSERT_TRUE(outline->m_line);
    ExpectPoints(*outline->m_line, {Vector3(-2, 0, 0), Vector3(-2, 0, 2), Vector3(2, 0, 2), Vector3(2, 0, 0),
                                    Vector3(-2, 0, 0)});
}

TEST_F(BeamEffectsTest, TheCircleOutlineIsAHorizontalRingJustAboveTheObject) {
    struct Case {
        const char* name;
        Vector3 position;
        int segments;
        float size;
        std::vector<Vector3> points;
    } cases[] = {
        {"4 segments, size 1 at the origin",
         Vector3(0, 0, 0),
         4,
         1.0f,
         {Vector3(1, 0.01f, 0), Vector3(0, 0.01f, 1), Vector3(-1, 0.01f, 0), Vector3(0, 0.01f, -1),
          Vector3(1, 0.01f, 0)}},
        {"2 segments, size 2 at (1, 3, -1)",
         Vector3(1, 3, -1),
         2,
         2.0f,
         {Vector3(3, 3.01f, -1), Vector3(-1, 3.01f, -1), Vector3(3, 3.01f, -1)}},
    };
    // A ring of n segments has n + 1 points, the last repeating the first. Point i sits at angle
    // 360 * i / n, starting on +x and turning towards +z, and 0.01 above the object. With n = 2
    // and size 2 around (1, 3, -1), x runs 3, -1, 3 while z stays at -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Make("ring");
        obj->transform().SetPosition(c.position);
        auto* ring = obj->AddComponent<VxBoundRenderer>();
        ring->m_segments = c.segments;
        ring->SetData(c.size, engine::Color(0, 1, 0, 1));
        Step();
        ASSERT_TRUE(ring->m_line);
        ExpectPoints(*ring->m_line, c.points);
        EXPECT_EQ(ring->m_line->startColor, engine::Color(0, 1, 0, 1));
    }
}

TEST_F(BeamEffectsTest, TheChainFiresOnceWithinHalfAUnitOfItsEndPoint) {
    engine::GameObject* root = Make("chain");
    // A Ref tests false once its object is destroyed, so the child can still be asked about after
    // the chain has removed it. A raw pointer could not.
    const engine::Ref<engine::GameObject> trail(Make("trail", root));
    auto* chain = root->AddComponent<VxChainVFxDistance>();
    chain->m_chainVFx = Burst();
    ASSERT_NE(chain->m_chainVFx, nullptr);
    chain->m_endLocalPosition = Vector3(0, 0, 10);
    // 9.4 is 0.6 short of the end point and must not fire; 9.6 below is 0.4 short and must. The
    // two values bracket the 0.5 limit without sitting on it, where rounding would decide.
    root->transform().SetLocalPosition(Vector3(0, 0, 9.4f));
    Step();
    EXPECT_FALSE(chain->m_isSpawned);
    EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0);
    root->transform().SetLocalPosition(Vector3(0, 0, 9.6f));
    Step();
    EXPECT_TRUE(chain->m_isSpawned);
    EXPECT_FALSE(trail) << "its children are destroyed";
    ASSERT_EQ(CountNamed("fx_arrive_burst(Clone)"), 1);
    // Still within reach, now exactly on the end point, so only m_isSpawned keeps a second burst
    // away. The root itself survives the firing, as it is moved again here.
    root->transform().SetLocalPosition(Vector3(0, 0, 10));
    Step();
    EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 1) << "fires once";
    // The clone's auto-destroy: 2 s of life, then 2 s for the particles already out.
    Step(130);
    EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 1) << "still ending at 2.2 s";
    Step(120);
    EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0);
}

TEST_F(BeamEffectsTest, TheMoverReachesAStillTargetAfterItsArrivalTimeAndBursts) {
    engine::GameObject* goal = Make("goal");
    goal->transform().SetPosition(Vector3(4, 0, 8));
    engine::GameObject* orb = VxResourceManager::Instance()->GetClone("vfx/fx_move_to_target");
    ASSERT_NE(orb, nullptr);
    auto* mover = orb->GetComponent<VxFxMoveToPosition>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->m_arrivalTime, 0.5f);
    mover->m_tm = &goal->transform();
    mover->m_destructSFxName = "hit";
    // Taken before the frames run, because the mover destroys its own object and the raw orb
    // pointer must not be used after that.
    const engine::Ref<engine::GameObject> orbRef(orb);
    // Four frames of 0.125 s: a quarter of the way each.
    Step(2, 0.125f);
    ExpectNear(orb->transform().position(), Vector3(2, 0, 4));
    ExpectNear(orb->transform().forward(), Vector3(4, 0, 8).normalized());
    EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0);
    Step(1, 0.125f);
    ExpectNear(orb->transform().position(), Vector3(3, 0, 6));
    Step(1, 0.125f);
    EXPECT_FALSE(orbRef) << "the mover removes itself on arrival";
    // Comparing the whole list checks the number of bursts and their place together. No effect
    // name is set in this test, so the burst comes from what the loaded effect already carries.
    EXPECT_EQ(PositionsNamed("fx_arrive_burst(Clone)"), std::vector<Vector3>{Vector3(4, 0, 8)});
    bool sounded = false;
    for (VxSound* sound : engine::FindObjectsOfType<VxSound>()) sounded = sounded || sound->m_name == "hit";
    EXPECT_TRUE(sounded) << "the arrival sound plays";
}

TEST_F(BeamEffectsTest, TheMoverFollowsAMovingTarget) {
    engine::GameObject* goal = Make("goal");
    goal->transform().SetPosition(Vector3(0, 0, 8));
    engine::GameObject* orb = Make("orb");
    auto* mover = orb->AddComponent<VxFxMoveToPosition>();
    mover->m_tm = &goal->transform();
    mover->m_arrivalTime = 1.0f;
    Step(1, 0.25f);
    ExpectNear(orb->transform().position(), Vector3(0, 0, 2));
    // The target steps aside: the next point lies on the way to where it is now.
    goal->transform().SetPosition(Vector3(8, 0, 8));
    Step(1, 0.25f);
    // Half of the 1 s has passed, and (4, 0, 4) is half of the way from the starting point (0, 0,
    // 0) to the new goal. The mover therefore interpolates from where it began: a step from its
    // last place (0, 0, 2) would have ended elsewhere.
    ExpectNear(orb->transform().position(), Vector3(4, 0, 4));
    // Destroyed on the way: the mover ends where the target was last seen.
    engine::Object::Destroy(goal);
    Step(2, 0.25f);
    EXPECT_EQ(CountNamed("orb"), 0);
}

TEST_F(BeamEffectsTest, AMoverWithoutArrivalTimeArrivesAtOnce) {
    engine::GameObject* goal = Make("goal");
    goal->transform().SetPosition(Vector3(1, 1, 1));
    engine::GameObject* orb = Make("orb");
    auto* mover = orb->AddComponent<VxFxMoveToPosition>();
    mover->m_tm = &goal->transform();
    // Arrives and bursts in its first frame: the burst shows where the target stands.
    mover->m_destructVFxName = "fx_arrive_burst";
    Step();
    EXPECT_EQ(PositionsNamed("fx_arrive_burst(Clone)"), std::vector<Vector3>{Vector3(1, 1, 1)});
    EXPECT_EQ(CountNamed("orb"), 0);
}

TEST_F(BeamEffectsTest, TheSpawnerDropsTwentyClonesThenStops) {
    engine::GameObject* spout = Make("spout");
    spout->transform().SetPosition(Vector3(0, 10, 0));
    auto* spawner = spout->AddComponent<VxCreateObject>();
    spawner->m_template = engine::Resources::Load<engine::Template>("vfx/fx_arrive_burst");
    ASSERT_NE(spawner->m_template, nullptr);
    auto clones = [] { return static_cast<int>(engine::FindObjectsOfType<engine::ParticleSystem>().size()); };
    // Frames of 0.25 s: the timer must pass 1 s, so the first clone comes at 1.25 s, then one a second.
    Step(4, 0.25f);
    EXPECT_EQ(clones(), 0);
    Step(1, 0.25f);
    // The count is of particle systems in the whole world, so it equals the number of drops only
    // while nothing else makes one and the clones stay alive.
    ASSERT_EQ(clones(), 1);
    for (engine::ParticleSystem* fx : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        ExpectNear(fx->transform().position(), Vector3(0, 10, 0));
        // Pointing down, tilted by at most 10 degrees each way.
        EXPECT_LT(fx->transform().forward().y, -0.95f);
    }
    Step(3, 0.25f);
    EXPECT_EQ(clones(), 1);
    // The second clone comes four frames after the first, not five. The timer thus keeps its
    // overshoot: 1.25 - 1 leaves 0.25, and four more frames reach 1.25 again. A reset to 0 would
    // have delayed each drop by a frame.
    Step(1, 0.25f);
    EXPECT_EQ(clones(), 2);
    // Clone n falls in frame 5 + 4 * (n - 1), which puts the twentieth in frame 81. Nine frames
    // have run so far, and 72 more land exactly there.
    Step(72, 0.25f);
    EXPECT_EQ(clones(), 20);
    EXPECT_EQ(spawner->m_count, 0);
    Step(40, 0.25f);
    EXPECT_EQ(clones(), 20);
}

TEST_F(BeamEffectsTest, TheProjectileBurstsOnTheGroundOrEndsQuietlyInTheAir) {
    auto burst = Burst();
    ASSERT_NE(burst, nullptr);
    {
        SCOPED_TRACE("falling");
        engine::GameObject* shell = Make("shell");
        shell->transform().SetPosition(Vector3(3, 1, 0));
        shell->transform().SetEulerAngles(Vector3(90, 0, 0));  // forward points down
        auto* move = shell->AddComponent<VxTraslateMove>();
        move->m_speed = 4.0f;
        // The same template twice: each entry gives its own burst, so two are expected at one
        // spot.
        move->m_templates = {burst, burst};
        Step(1, 0.125f);
        ExpectNear(shell->transform().position(), Vector3(3, 0.5f, 0));
        EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0);
        // At speed 4 a frame of 0.125 s covers 0.5, so the height goes 1, 0.5, 0. Reaching 0
        // already counts as the ground; the shell need not pass below it.
        Step(1, 0.125f);
        EXPECT_EQ(CountNamed("shell"), 0);
        EXPECT_EQ(PositionsNamed("fx_arrive_burst(Clone)"),
                  (std::vector<Vector3>{Vector3(3, 0, 0), Vector3(3, 0, 0)}));
        // 170 frames of 0.025 s make 4.25 s, just past the 4 s the bursts need. They have to be
        // gone before the next block, which counts the same name and expects none.
        Step(170, 0.025f);
        EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0)
            << "the bursts end after 2 s of life and 2 s of ending";
    }
    {
        SCOPED_TRACE("level");
        engine::GameObject* shell = Make("level_shell");
        shell->transform().SetPosition(Vector3(0, 1, 0));
        shell->AddComponent<VxTraslateMove>()->m_templates = {burst};
        // Left unturned, this shell flies level at height 1 and never meets the ground. Eleven
        // frames make 2.75 s and the twelfth reaches 3 s, where it goes without using its
        // template.
        Step(11, 0.25f);
        EXPECT_EQ(CountNamed("level_shell"), 1);
        Step(1, 0.25f);
        EXPECT_EQ(CountNamed("level_shell"), 0) << "gone after 3 s";
        EXPECT_EQ(CountNamed("fx_arrive_burst(Clone)"), 0);
    }
}

}  // namespace
