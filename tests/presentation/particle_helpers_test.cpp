// The effect helpers: the auto-destroy's life plus its two closing seconds, the size, life and colour
// setters, the stopper, the expiring wrapper, the start-delay normaliser, the render-queue follower,
// the reusable and the unscaled effect, and the UI model render manager's camera and mannequin.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../core/base/app_fixture.h"
#include "core/base/config.h"
#include "engine/layers.h"
#include "engine/present/material.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "presentation/auto_destroy.h"
#include "presentation/particle_helpers.h"
#include "presentation/presentation_links.h"
#include "presentation/ui_model_render_manager.h"

namespace {

// Runs small effect trees through frames of fixed length and reads back what the helpers left on
// the particle systems, renderers and cameras. A test builds its tree with Effect, adds a helper
// to the root or to a system's own object, then lets Step move the time, so results depend on
// frame counts and not on the wall clock. Where an object should disappear, the test holds it in
// an engine::Ref, which turns false once the object is gone. The presentation links are shared
// state behind Installed(), so the fixture empties them after each test. A second fixture drives
// the model render manager without its scene and its layer.
class ParticleHelpersTest : public vxtest::AppFixture {
protected:
    ParticleHelpersTest() { resourceRoot = vxtest::BuiltContent(); }
    void TearDown() override {
        // A test may install a lambda that captures its own local variables by reference. Those
        // are dead by now, so the links are emptied before the base class takes the rest down.
        VxPresentationLinks::Installed() = VxPresentationLinks();
        vxtest::AppFixture::TearDown();
    }
    // An effect object with n playing systems, one per child.
    engine::GameObject* Effect(int n, std::vector<engine::ParticleSystem*>* out = nullptr) {
        // Only the raw pointer leaves this method and the local Ref ends with it, so a Ref watches
        // an object and does not keep it alive. Callers that expect the object to be destroyed
        // wrap the pointer in a Ref again.
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("effect");
        for (int i = 0; i < n; ++i) {
            engine::Ref<engine::GameObject> child = engine::GameObject::Create("ps");
            child->transform().SetParent(&root->transform());
            auto* system = child->AddComponent<engine::ParticleSystem>();
            system->Play();
            if (out) out->push_back(system);
        }
        return root.get();
    }
};

TEST_F(ParticleHelpersTest, AnEffectLivesItsTimeThenStopsEmittingAndGoesTwoSecondsLater) {
    std::vector<engine::ParticleSystem*> systems;
    engine::Ref<engine::GameObject> fx(Effect(2, &systems));
    auto* end = fx->AddComponent<VxAutoDestroy>();
    EXPECT_FLOAT_EQ(end->m_destroyTime, 2.0f) << "the life before anyone sets it";
    end->m_destroyTime = 5.0f;
    // 19 frames of 0.25 s make 4.75 s, one frame short of the 5 s life. A quarter is exact in
    // binary, so the sums carry no rounding and the edge falls on a known frame: the 20th ends the
    // emission, the 28th (7 s) removes the object.
    Step(19, 0.25f);
    EXPECT_TRUE(systems[0]->isEmitting());
    EXPECT_FALSE(end->IsEnding());
    Step(1, 0.25f);  // 5 s
    EXPECT_TRUE(end->IsEnding());
    EXPECT_FALSE(systems[0]->isEmitting());
    EXPECT_FALSE(systems[1]->isEmitting());
    Step(7, 0.25f);
    EXPECT_TRUE(fx) << "still there at 6.75 s";
    Step(1, 0.25f);
    EXPECT_FALSE(fx) << "gone at 7 s";

    // A life already at or below 0 ends on the first frame, once: gone exactly 2 s later.
    engine::Ref<engine::GameObject> late(Effect(1));
    // The second by which this life is overdue is not taken from the closing time. Frame 1 ends
    // the effect, seven more make 1.75 s with the object still there, and the eighth completes the
    // 2 s.
    late->AddComponent<VxAutoDestroy>()->m_destroyTime = -1.0f;
    Step(1, 0.25f);
    EXPECT_TRUE(late->GetComponent<VxAutoDestroy>()->IsEnding());
    Step(7, 0.25f);
    EXPECT_TRUE(late);
    Step(1, 0.25f);
    EXPECT_FALSE(late);
}

TEST_F(ParticleHelpersTest, SizeLifeAndColourSetters) {
    std::vector<engine::ParticleSystem*> systems;
    engine::GameObject* fx = Effect(4, &systems);
    systems[0]->startSize = engine::MinMaxCurve(1.5f);
    systems[1]->startSize = engine::MinMaxCurve(0.5f, 1.0f);
    systems[2]->startSize = engine::MinMaxCurve(2.0f, engine::AnimationCurve::Linear(0, 0, 1, 1));
    auto* scale = fx->AddComponent<VxParticleScaleControl>();
    // Only the first three systems are listed, one for each kind of size: a constant, a range and
    // a curve. The fourth is the control. At scale 2 the constant goes from 1.5 to 3 and the range
    // from 0.5..1 to 1..2, while the curve keeps its multiplier.
    scale->m_pss.assign(systems.begin(), systems.begin() + 3);
    scale->SetScale(2.0f);
    EXPECT_FLOAT_EQ(systems[0]->startSize.constant(), 3.0f);
    EXPECT_FLOAT_EQ(systems[1]->startSize.constantMin, 1.0f);
    EXPECT_FLOAT_EQ(systems[1]->startSize.constantMax, 2.0f);
    EXPECT_FLOAT_EQ(systems[2]->startSize.curveMultiplier, 2.0f) << "a curve is left as it is";
    EXPECT_FLOAT_EQ(systems[3]->startSize.constant(), 1.0f) << "not listed";

    auto* life = systems[0]->gameObject().AddComponent<VxParticleLifeTime>();
    life->SetLifeTime(3.0f);
    EXPECT_EQ(systems[0]->startLifetime.mode, engine::MinMaxCurveMode::Constant);
    EXPECT_FLOAT_EQ(systems[0]->startLifetime.constant(), 3.0f);
    engine::Ref<engine::GameObject> empty = engine::GameObject::Create("no_system");
    empty->AddComponent<VxParticleLifeTime>()->SetLifeTime(3.0f);  // nothing to set

    // The alphas differ, 0.1 to 0.4, so the checks can tell a kept alpha from one taken over from
    // m_color, which is 1.
    for (int i = 0; i < 4; ++i) systems[i]->startColor = engine::Color(0.2f, 0.4f, 0.6f, 0.1f * (i + 1));
    // The component has its copy of the start colours before any frame runs, so the systems must
    // be coloured before it is added. After a frame the systems at even positions carry m_color's
    // red, green and blue with their own stored alpha: system 2 becomes (1, 0, 0, 0.3).
    auto* colour = fx->AddComponent<VxParticleColorModify>();
    colour->m_color = engine::Color(1, 0, 0, 1);
    ASSERT_EQ(colour->StartColors().size(), 4u);
    EXPECT_FLOAT_EQ(colour->StartColors()[2].alpha, 0.3f);
    Step();
    EXPECT_EQ(systems[0]->startColor, engine::Color(1, 0, 0, 0.1f));
    EXPECT_EQ(systems[1]->startColor, engine::Color(0.2f, 0.4f, 0.6f, 0.2f)) << "odd systems keep theirs";
    EXPECT_EQ(systems[2]->startColor, engine::Color(1, 0, 0, 0.3f));
    EXPECT_EQ(systems[3]->startColor, engine::Color(0.2f, 0.4f, 0.6f, 0.4f));
}

TEST_F(ParticleHelpersTest, TheStopperPausesAfterItsTimeAndTheWrapperExpires) {
    std::vector<engine::ParticleSystem*> systems;
    engine::GameObject* frozen = Effect(2, &systems);
    frozen->AddComponent<VxParticleStoper>();
    Step(1, 0.25f);
    EXPECT_TRUE(systems[0]->isPlaying());
    // Three frames are 0.75 s in all, because the 0.5 s counts from the component's start and not
    // from the moment it was added.
    Step(2, 0.25f);
    EXPECT_TRUE(systems[0]->isPaused()) << "0.5 s after start";
    EXPECT_TRUE(systems[1]->isPaused());
    // Pausing is all the stopper does to the effect: unlike the auto-destroy and VxParticle, it
    // leaves the object in place.
    EXPECT_FALSE(frozen->IsPendingDestroy());

    std::vector<engine::ParticleSystem*> own;
    engine::Ref<engine::GameObject> expiring(Effect(2, &own));
    auto* particle = expiring->AddComponent<VxParticle>();
    // Stop and Play are called before the first frame, so the wrapper must already know its
    // systems by then. Play's argument becomes the uniform scale of the object.
    particle->Stop();
    EXPECT_FALSE(own[0]->isEmitting());
    particle->Play(2.0f);
    EXPECT_EQ(expiring->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(own[1]->isEmitting());
    particle->m_duration = 1.0f;
    // Four frames reach the 1 s duration and end the emission. The object then stays for 2 s more:
    // seven frames give 1.75 s, the eighth removes it.
    Step(4, 0.25f);
    EXPECT_FALSE(own[0]->isEmitting());
    EXPECT_FALSE(own[1]->isEmitting());
    Step(7, 0.25f);
    EXPECT_TRUE(expiring);
    Step(1, 0.25f);
    EXPECT_FALSE(expiring) << "2 s after it expired";

    // Without systems it stops counting and stays.
    engine::Ref<engine::GameObject> bare = engine::GameObject::Create("bare");
    bare->AddComponent<VxParticle>()->m_duration = 0.5f;
    // 20 frames are 5 s, well past the 2.5 s (0.5 s of duration and 2 s of closing) after which an
    // object with systems would be gone.
    Step(20, 0.25f);
    EXPECT_TRUE(bare);
    EXPECT_FALSE(bare->IsPendingDestroy());
}

TEST_F(ParticleHelpersTest, StartDelaysKeepTheirSpacingFromTheEarliest) {
    struct Case {
        std::vector<float> delays;
        std::vector<float> expected;
    };
    // The value taken off is the smallest delay above 0 and below 100, or 100 if there is none. In
    // the first case that is 0.5, since the 0 does not count, and the undelayed system ends at
    // -0.5.
    const Case cases[] = {
        {{0.5f, 1.0f, 0.0f}, {0.0f, 0.5f, -0.5f}},
        {{0.0f, 0.0f}, {-100.0f, -100.0f}},  // no delayed system: 100 is taken off
        {{150.0f, 2.0f}, {148.0f, 0.0f}},    // 100 and above do not count as the earliest
    };
    for (const Case& c : cases) {
        std::vector<engine::ParticleSystem*> systems;
        engine::GameObject* fx = Effect(static_cast<int>(c.delays.size()), &systems);
        for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->startDelay = c.delays[i];
        auto* control = fx->AddComponent<VxParticleSystemStartDeleyControl>();
        Step();
        EXPECT_FLOAT_EQ(systems[0]->startDelay, c.delays[0]) << "nothing until asked";
        // The flag is a request for one pass: the next frame shifts the delays and clears it.
        control->m_isControl = true;
        Step();
        EXPECT_FALSE(control->m_isControl);
        for (std::size_t i = 0; i < systems.size(); ++i)
            EXPECT_FLOAT_EQ(systems[i]->startDelay, c.expected[i]);
        // A second pass would show here. The first case now holds 0, 0.5 and -0.5, so another 0.5
        // would come off and system 0 would read -0.5 instead of 0.
        Step();  // once only
        EXPECT_FLOAT_EQ(systems[0]->startDelay, c.expected[0]);
    }
}

TEST_F(ParticleHelpersTest, RenderersFollowTheWidgetsQueueOnlyWhenItChanges) {
    engine::Ref<engine::GameObject> widgetObj = engine::GameObject::Create("tex_target");
    auto* widget = widgetObj->AddComponent<engine::ui::Texture>();
    widget->material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent Colored"));
    ASSERT_EQ(widget->drawCall()->renderQueue, 3000);

    struct Case {
        VxRenderQueueSide side;
        int queue;
    };
    // The widget draws at 3000, so one step in front is 3001 and one step behind is 2999.
    for (const Case& c : {Case{VxRenderQueueSide::FRONT, 3001}, Case{VxRenderQueueSide::BACK, 2999}}) {
        SCOPED_TRACE(ToString(c.side));
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("world_fx");
        auto* renderer = fx->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(
            std::make_shared<engine::Material>(engine::Shader::Find("Particles/Add")));
        auto* follower = fx->AddComponent<VxRenderQueueModifier>();
        follower->m_target = widget;
        follower->m_type = c.side;
        Step();
        EXPECT_EQ(follower->RenderQueue(), c.queue);
        EXPECT_EQ(renderer->material()->renderQueue(), c.queue);
        // While the widget's queue stays, nothing is written again.
        renderer->material()->SetRenderQueue(2000);
        Step(3);
        EXPECT_EQ(renderer->material()->renderQueue(), 2000);
    }
    // Without a target nothing happens.
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("lonely_fx");
    fx->AddComponent<engine::MeshRenderer>();
    auto* lonely = fx->AddComponent<VxRenderQueueModifier>();
    Step(2);
    EXPECT_EQ(lonely->RenderQueue(), 0);
}

TEST_F(ParticleHelpersTest, AReusableEffectPlaysAgainAndAnUnscaledOneIgnoresTheTimeScale) {
    std::vector<engine::ParticleSystem*> systems;
    engine::GameObject* fx = Effect(2, &systems);
    auto* reuse = fx->AddComponent<VxReuseParticle>();
    engine::Ref<engine::GameObject> late = engine::GameObject::Create("late");
    late->transform().SetParent(&fx->transform());
    auto* added = late->AddComponent<engine::ParticleSystem>();
    added->Play();
    // The scale is set and not multiplied: after 2 and then 1 the object stands at 1, where a
    // product would have left 2.
    reuse->Play(2.0f);
    reuse->Play(1.0f);
    EXPECT_EQ(fx->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(systems[0]->isEmitting());
    reuse->Stop();
    EXPECT_FALSE(systems[0]->isEmitting());
    EXPECT_FALSE(systems[1]->isEmitting());
    EXPECT_TRUE(added->isEmitting()) << "a system added after creation is not controlled";
    reuse->Play(1.0f);
    EXPECT_TRUE(systems[1]->isEmitting());
    EXPECT_TRUE(systems[1]->isPlaying()) << "resumed without a restart";

    std::vector<engine::ParticleSystem*> slowed;
    engine::GameObject* paused = Effect(1, &slowed);
    engine::GameObject* leaf = &slowed[0]->gameObject();
    leaf->AddComponent<VxUnscaledTimeParticle>();
    engine::Time::SetTimeScale(0.0f);
    // The start time is read after this frame, so the component's start is not part of the
    // measurement. The five frames of 0.1 s that follow must then add 0.5 s although scaled time
    // stands still.
    Step(1, 0.1f);  // the scale applies from this frame; the component starts
    const float start = slowed[0]->time();
    Step(5, 0.1f);
    EXPECT_NEAR(slowed[0]->time() - start, 0.5f, 1e-4f) << "real time, at time scale 0";
    // The time scale is static state of the engine, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
    (void)paused;
}

TEST_F(ParticleHelpersTest, TheUiModelRenderManagerDrawsOneMannequinOverTheFrame) {
    // The camera's orthographic size is checked against m_rttRatio from the custom data, so the
    // configuration has to be loaded before the model is created.
    ASSERT_TRUE(VxConfig::Instance()->Init());
    int made = 0;
    VxPresentationLinks::Installed().createMyMannequin = [&made]() -> engine::GameObject* {
        ++made;
        return engine::GameObject::Create("mannequin").get();
    };
    VxUiModelRenderManager* rtt = VxUiModelRenderManager::Instance();
    rtt->ChangeMannequin();
    EXPECT_EQ(made, 0) << "nothing to change";
    rtt->CreateMyModel();
    const int layer = engine::LayerMask::NameToLayer("RTT");
    // Stops here if the layer is unknown, since the index is used as a shift count for the mask
    // below and a negative shift is undefined.
    ASSERT_GE(layer, 0);
    ASSERT_NE(rtt->Scene(), nullptr);
    EXPECT_EQ(rtt->Scene()->name(), "rtt_scene(Clone)");
    EXPECT_EQ(rtt->Scene()->layer(), layer);
    engine::Camera* camera = rtt->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "rtt camera");
    EXPECT_EQ(camera->cullingMask, 1 << layer);
    // Clearing depth alone leaves the colours already drawn, and without a target texture the
    // camera draws to the screen. Together these put the mannequin over the finished frame.
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->backgroundColor, engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, VxConfig::CustomData()->m_rttRatio);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, -10.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 10.0f);
    EXPECT_EQ(camera->targetTexture, nullptr);

    engine::Ref<engine::GameObject> first(rtt->Mannequin());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "rtt_model");
    EXPECT_EQ(first->layer(), layer);
    EXPECT_NEAR(first->transform().eulerAngles().y, 180.0f, 1e-3f);
    rtt->CreateMyModel();
    EXPECT_EQ(made, 1) << "the first mannequin is kept";
    rtt->SetScreenPos(engine::Vector3(1, 2, 0));
    EXPECT_EQ(first->transform().position(), engine::Vector3(1, 2, 0));

    rtt->ChangeMannequin();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(first->IsPendingDestroy());
    EXPECT_NE(rtt->Mannequin(), first.get());
    // Clear makes Scene() return null, so the scene is held here first to see what becomes of it.
    engine::Ref<engine::GameObject> scene(rtt->Scene());
    rtt->Clear();
    EXPECT_EQ(rtt->Camera(), nullptr);
    EXPECT_EQ(rtt->Mannequin(), nullptr);
    EXPECT_EQ(rtt->Scene(), nullptr);
    EXPECT_TRUE(!scene || scene->IsPendingDestroy()) << "the background scene goes with it";
    Step();
    EXPECT_EQ(engine::GameObject::Find("rtt camera"), nullptr);
}

// Resources without the render scene and a layer table without "RTT".
class BareRttTest : public vxtest::AppFixture {
protected:
    BareRttTest() : dir("bare_rtt") { resourceRoot = dir.path(); }
    vxtest::TempDir dir;
};

TEST_F(BareRttTest, WithoutItsLayerTheCameraSeesNothing) {
    ASSERT_LT(engine::LayerMask::NameToLayer("RTT"), 0);
    VxUiModelRenderManager* rtt = VxUiModelRenderManager::Instance();
    // CreatePrepare builds the camera even though the scene template cannot be loaded. The mask
    // must come out as 0 and not as a shift by the negative layer index.
    rtt->CreatePrepare();
    EXPECT_EQ(rtt->Scene(), nullptr);
    ASSERT_NE(rtt->Camera(), nullptr);
    EXPECT_EQ(rtt->Camera()->cullingMask, 0);
    ExpectError("mannequin link");
    VxPresentationLinks::Installed().createMyMannequin = nullptr;
    rtt->CreateMyModel();
    EXPECT_EQ(rtt->Mannequin(), nullptr);
}

}  // namespace
