// The development test behaviours: the lift curve and its read-out, the dissolve restart, the rim-light
// fades, the crash tester's rhythm, the missile's path and the bolt's parameters.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/start/game_components.h"
#include "engine/present/effects.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "engine/random.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "engine/ui/overlay.h"
#include "engine/ui/sprite.h"
#include "presentation/toon_shader.h"
#include "ui/devtools/crash_report_tester.h"
#include "ui/devtools/test_airborne.h"
#include "ui/devtools/test_dissolve.h"
#include "ui/devtools/test_lightning.h"
#include "ui/devtools/test_missile.h"
#include "ui/devtools/test_scroll_view.h"
#include "ui/devtools/test_shader.h"
#include "ui/windows/cell_stage.h"

namespace {

using engine::KeyCode;

// Base for the tests below. It registers the game's components with the engine fixture and offers
// a shortcut for an object that carries one component.
class TestBehavioursTest : public engine::test::EngineFixture {
protected:
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    // The local Ref ends with the call and a plain pointer goes back, so the tests count on the
    // created object living on without a Ref of their own.
    template <class T>
    T* Make(const char* name = "object") {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        return go->AddComponent<T>();
    }
};

TEST_F(TestBehavioursTest, AOneSecondLiftPeaksAt00375AndLandsAtZero) {
    // Halfway through a one-second lift is its top: 0.3 x 1 / 8 = 0.0375.
    EXPECT_NEAR(VxTestAirborne::Height(0.3f, 1, 0.5f, true), 0.0375f, 1e-6f);
    EXPECT_NEAR(VxTestAirborne::Height(0.3f, 1, 1, true), 0.0f, 1e-6f);
    EXPECT_NEAR(VxTestAirborne::Height(0.3f, 2, 1, true), 0.3f * 2 / 8,
                1e-6f);  // the top is gravity x duration / 8
    // With the flag off the duration counts squared: 0.3 x 2 x 2 / 8 = 0.15, twice the height
    // above. For a one-second lift both forms give the same top.
    EXPECT_NEAR(VxTestAirborne::Height(0.3f, 2, 1, false), 0.15f, 1e-6f);

    auto* lift = Make<VxTestAirborne>();
    Key(KeyCode::F6);
    float top = 0;
    // 80 steps of 1/64 s make 1.25 s, enough for the whole lift and some frames after it. 1/64 has
    // an exact binary form, so the summed time carries no rounding error.
    for (int i = 0; i < 80; ++i) {
        Step(1, 1.0f / 64);
        top = std::max(top, lift->transform().position().y);
    }
    EXPECT_NEAR(top, 0.0375f, 0.0005f);
    // Compared exactly: after landing the height has to be zero itself and not a small remainder
    // of the curve.
    EXPECT_EQ(lift->transform().position().y, 0.0f);
    EXPECT_GE(lift->m_airborneTime, 1.0f);
    // The time may overshoot one second by up to three steps of 1/64 s, about 0.047.
    EXPECT_LT(lift->m_airborneTime, 1.05f);
    engine::ui::Overlay overlay;
    lift->OnOverlay(overlay);
    ASSERT_EQ(overlay.labels().size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test and the digits
    // after 1.0 stay free.
    EXPECT_EQ(overlay.labels()[0].text.rfind("TIME : 1.0", 0), 0u) << overlay.labels()[0].text;
    // Integer arithmetic: 1920 x 3 / 100 is 57, with the fraction dropped.
    EXPECT_EQ(overlay.labels()[0].fontSize, 1920 * 3 / 100);
}

TEST_F(TestBehavioursTest, ADissolveOutHalfWayThroughAnInStartsAgainFromOne) {
    auto* texture = Make<engine::ui::Texture>("shot");
    texture->material =
        std::make_shared<engine::Material>(std::make_shared<engine::Shader>("VxToon/Dissolve"));
    auto* dissolve = texture->gameObject().AddComponent<VxTestDissolve>();
    (void)dissolve;
    Step(1, 0.1f);
    Key(KeyCode::F5);
    Step(4, 0.1f);
    // The wide bounds below only establish that the fade in is under way and has a value of its
    // own when F6 interrupts it.
    const float halfWay = texture->material->GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF);
    EXPECT_GT(halfWay, 0.3f);
    EXPECT_LT(halfWay, 1.1f);
    Key(KeyCode::F6);
    Step(1, 0.1f);
    // The fade out ignores halfWay and starts from 1, so one step at 2 per second leaves 0.8.
    EXPECT_NEAR(texture->material->GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 0.8f, 1e-5f);  // 1 - 2 x 0.1
    // Five steps in all would bring the cutoff to zero. The surplus shows that it stops at exactly
    // 0 and doesn't go negative.
    Step(10, 0.1f);
    EXPECT_EQ(texture->material->GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 0.0f);
}

// Adds a test shader whose child carries one toon and one standard material, and keeps the toon
// one for the checks on its rim light.
class TestShaderTest : public TestBehavioursTest {
protected:
    void SetUp() override {
        TestBehavioursTest::SetUp();
        shader = Make<VxTestShader>("hunter");
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
        // The renderer sits on a child, so the component has to search below its own object to
        // find the materials.
        body->transform().SetParent(&shader->transform());
        auto* renderer = body->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterials(
            {std::make_shared<engine::Material>(std::make_shared<engine::Shader>("VxToon/Body")),
             std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Standard"))});
        // The material list is read after one frame, with the body already attached.
        Step(1, 0.05f);
        ASSERT_EQ(shader->Materials().size(), 1u);  // only the toon family
        toon = shader->Materials()[0];
    }
    float Intensity() const { return toon->GetFloat(VxShaderCtroller::RIM_LIGHT_INTENSITY); }
    VxTestShader* shader = nullptr;
    std::shared_ptr<engine::Material> toon;
};

TEST_F(TestShaderTest, HidingFadesFromTheCurrentIntensityAndSwitchesTheKeywordOffAtTheEnd) {
    toon->EnableKeyword(VxShaderCtroller::RIM_LIGHT_KEYWORD);
    // A start value other than 1 tells the two behaviours apart: a fade from the current 0.6 gives
    // 0.48 after one step, a fade from full intensity would give 0.8.
    toon->SetFloat(VxShaderCtroller::RIM_LIGHT_INTENSITY, 0.6f);
    Key(KeyCode::F6);
    Step(1, 0.05f);
    EXPECT_NEAR(Intensity(), 0.6f - 0.6f * 0.2f, 1e-5f);
    EXPECT_TRUE(toon->IsKeywordEnabled(VxShaderCtroller::RIM_LIGHT_KEYWORD));
    // One step of 0.05 s takes a fifth of the fade, so it lasts 0.25 s. Nine steps, 0.45 s, are
    // well past its end, where the keyword goes off too.
    Step(8, 0.05f);
    EXPECT_EQ(Intensity(), 0.0f);
    EXPECT_FALSE(toon->IsKeywordEnabled(VxShaderCtroller::RIM_LIGHT_KEYWORD));
}

TEST_F(TestShaderTest, ShowingDuringAFadeRestartsFromZero) {
    Key(KeyCode::F5);
    Step(3, 0.05f);
    EXPECT_GT(Intensity(), 0.3f);
    EXPECT_EQ(toon->GetColor(VxShaderCtroller::RIM_LIGHT_COLOR), (engine::Color{1, 0, 0, 1}));
    // F9 asks for another colour in the middle of the red fade. Carrying on from the current
    // intensity would give more than 0.5 after the next step, while a restart gives 0.2.
    Key(KeyCode::F9);
    Step(1, 0.05f);
    EXPECT_NEAR(Intensity(), 0.2f, 1e-5f);
    EXPECT_EQ(toon->GetColor(VxShaderCtroller::RIM_LIGHT_COLOR), (engine::Color{0, 0, 1, 1}));
    Step(8, 0.05f);
    EXPECT_EQ(Intensity(), 1.0f);
    // Unlike hiding, a finished fade in leaves the keyword enabled.
    EXPECT_TRUE(toon->IsKeywordEnabled(VxShaderCtroller::RIM_LIGHT_KEYWORD));
}

TEST_F(TestBehavioursTest, TheCrashTesterRaisesInItsFirstFrameAndThenEverySixtyOneFrames) {
    Make<VxCrashReportTester>();
    ExpectError(VxCrashReportTester::MESSAGE);
    // Counts the log entries that contain the message, by adding the comparison's bool as 0 or 1.
    // It reads the log afresh on each call.
    const auto raised = [&] {
        int n = 0;
        for (const auto& e : LoggedErrors()) n += e.find(VxCrashReportTester::MESSAGE) != std::string::npos;
        return n;
    };
    Step(1);
    EXPECT_EQ(raised(), 1);
    // The errors fall in frames 1, 62 and 123. Checking the frame just before each repeat pins the
    // distance at 61 and not 60.
    Step(60);
    EXPECT_EQ(raised(), 1);
    Step(1);  // frame 62
    EXPECT_EQ(raised(), 2);
    Step(60);  // frame 122
    EXPECT_EQ(raised(), 2);
    Step(1);  // frame 123
    EXPECT_EQ(raised(), 3);
}

TEST_F(TestBehavioursTest, TheMissileCurvesAroundTheLineToItsTargetAndFliesOn) {
    engine::Ref<engine::GameObject> goal = engine::GameObject::Create("goal");
    goal->transform().SetPosition({0, 0, 10});
    auto* missile = Make<VxTestMissile>("missile");
    missile->m_goTarget = goal;
    Step(1, 0.1f);  // Start, then one step of 10 x 0.1
    const engine::Vector3 p = missile->transform().position();
    // Direction +z, side = +z x up = -x.
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    // The sideways swing has an amplitude of 5. After the first step the sine's argument is 0.1,
    // so x is about -0.499 while z has moved on by 1.
    EXPECT_NEAR(p.x, -5.0f * std::sin(0.1f), 1e-5f);
    // The argument is the distance along the line: 30 gives z = 30 although the target stands at
    // 10, so the path doesn't end there.
    const engine::Vector3 far = missile->PositionAt(30);
    EXPECT_NEAR(far.z, 30.0f, 1e-4f);  // past the target
}

TEST_F(TestBehavioursTest, ABoltTakesItsFixedShapeAndALifeFromItsRandomSource) {
    engine::Random random(3);
    // A second generator with the same seed predicts the draw. This holds as long as the bolt
    // takes its life from the first number of its source.
    engine::Random same(3);
    const float r = static_cast<float>(same.NextDouble());
    const engine::LightningBoltParameters bolt =
        VxTestLightning::BoltParameters({0, 0, 0}, {0, 5, 0}, random);
    EXPECT_EQ(bolt.generations, 6);
    EXPECT_FLOAT_EQ(bolt.glowIntensity, 1.103497f);
    EXPECT_FLOAT_EQ(bolt.glowWidthMultiplier, 4.158928f);
    EXPECT_FLOAT_EQ(bolt.forkedness, 0.5f);
    EXPECT_FLOAT_EQ(bolt.chaosFactor, 0.2f);
    EXPECT_FLOAT_EQ(bolt.trunkWidth, 0.1f);
    EXPECT_FLOAT_EQ(bolt.fadePercent, 0.15f);
    // The draw spreads the life over 0.8 to 1.2 times a quarter second: r = 0 gives 0.2 s, and r
    // just below 1 stays under 0.3 s.
    EXPECT_FLOAT_EQ(bolt.lifeTime, (0.8f + r * 0.4f) * 0.25f);
    EXPECT_GE(bolt.lifeTime, 0.2f);
    EXPECT_LT(bolt.lifeTime, 0.3f);
}

TEST_F(TestBehavioursTest, CentringWalksTheStageCellsAndGoesBackToOneAfterForty) {
    auto* walker = Make<VxTestScrollView>("walker");
    engine::Ref<engine::GameObject> grid = engine::GameObject::Create("grid");
    for (int i = 0; i < 40; ++i) {
        engine::Ref<engine::GameObject> cell = engine::GameObject::Create("cell");
        cell->transform().SetParent(&grid->transform());
        cell->AddComponent<VxCellStage>();
    }
    // The grid is assigned with its forty cells in place, before the first frame in which the
    // walker collects them.
    walker->m_grid = grid;
    Step(1);
    ASSERT_EQ(walker->m_stageCells.size(), 40u);
    // Numbers count from 1. The fortieth call is made while cell 40 is current, and that is the
    // one that wraps round.
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(walker->CurrentNumber(), i);
        walker->CenterOnNext();
    }
    EXPECT_EQ(walker->CurrentNumber(), 1) << "after 40 the next is cell 1";
}

}  // namespace
#endif
