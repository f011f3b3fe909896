// The small scene behaviours: the three shake modes and their ends, the re-trigger, both UI shakes
// and their bases, the jitter's rhythm, the facing rotations, the saved transform, the blob shadow's
// scale by height, the face blink, the delayed animation, the tween restart, the start sound and the
// time stopper.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../core/base/app_fixture.h"
#include "core/base/build_config.h"
#include "engine/application.h"
#include "engine/file.h"
#include "engine/present/animator.h"
#include "engine/present/camera.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/tween.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_navigation_shake.h"

namespace {

// Each test builds its own objects, sets public fields on the components and then advances frames
// by hand with Step, so results follow from frame counts and frame lengths rather than from real
// time. Many tests pass frame lengths such as 0.125 or 0.25 s, which binary floats hold exactly,
// so the summed times land exactly on the limits being tested.
class SceneBehavioursTest : public vxtest::AppFixture {
protected:
    // Set in the constructor because gtest calls SetUp only after construction, so the path is
    // already in place by then.
    SceneBehavioursTest() { resourceRoot = vxtest::BuiltContent(); }
    // The local Ref ends with this call while the returned raw pointer stays in use, so callers
    // rely on the engine keeping the object. Tests that expect an object to be destroyed wrap the
    // pointer in a Ref of their own.
    engine::GameObject* Object(const char* name, engine::Vector3 position = engine::Vector3::zero) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(name);
        obj->transform().SetPosition(position);
        return obj.get();
    }
};

TEST_F(SceneBehavioursTest, ASimpleShakeDecaysForThirteenFramesAlongForwardThenSnapsBack) {
    const engine::Vector3 origin(1, 2, 3);
    engine::GameObject* obj = Object("simple", origin);
    // Turning the object makes forward differ from the default z axis, so a shake along a fixed
    // world axis would fail the y and z checks below.
    obj->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward is +x
    auto* shake = obj->AddComponent<VxShake>();
    shake->ShakeMode = VxShakeMode::SIMPLE;
    Step();
    EXPECT_EQ(obj->transform().position(), origin) << "no intensity before a shake";
    shake->DoShake();
    bool moved = false;
    for (int frame = 1; frame <= 13; ++frame) {
        // The bound falls by 0.008 a frame: 0.1 on frame 1, 0.004 on frame 13. On frame 14 it
        // would be -0.004, which is why the shake has ended by then.
        const float amplitude = 0.1f - 0.008f * static_cast<float>(frame - 1);
        Step();
        const engine::Vector3 offset = obj->transform().position() - origin;
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
        EXPECT_LE(std::fabs(offset.x), amplitude + 1e-5f) << frame;
        // The upper bound alone would also pass for an object that never moves, so at least one
        // visible offset is required over the whole run.
        moved = moved || std::fabs(offset.x) > 1e-4f;
        EXPECT_TRUE(shake->IsShaking()) << frame;
    }
    EXPECT_TRUE(moved);
    Step();
    EXPECT_FALSE(shake->IsShaking()) << "the fourteenth frame ends it";
    EXPECT_EQ(obj->transform().position(), origin);
}

TEST_F(SceneBehavioursTest, APerlinWaveEndsAfterTheFrameThatPassesItsTime) {
    const engine::Vector3 origin(0, 1, 0);
    engine::GameObject* obj = Object("wave", origin);
    obj->transform().SetEulerAngles(engine::Vector3(0, 30, 0));
    // ShakeMode is left untouched here, so this test also pins the wave as the default mode.
    auto* shake = obj->AddComponent<VxShake>();
    Step(1, 0.125f);
    shake->DoShake();
    // Four frames add up to exactly 0.5 s, which is not yet past the limit. The fifth brings 0.625
    // s and still counts as shaking; only the sixth frame notices and ends it.
    for (int frame = 1; frame <= 5; ++frame) {
        Step(1, 0.125f);
        ASSERT_TRUE(shake->IsShaking()) << frame;
        const engine::Vector3 offset = obj->transform().position() - origin;
        // Noise between 0 and 1 gives at most 0.5 x 0.05 = 0.025 to either side.
        EXPECT_LE(std::fabs(offset.x), 0.025f + 1e-6f);  // (noise - 0.5) x 0.05
        EXPECT_LE(std::fabs(offset.y), 0.025f + 1e-6f);
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(shake->Elapsed(), 0.625f) << "the fifth frame passed 0.5 s";
    Step(1, 0.125f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->Elapsed(), 0.0f);
    EXPECT_EQ(obj->transform().position(), origin);
    // The starting yaw is not zero, so this tells a restored rotation from one reset to identity.
    EXPECT_NEAR(obj->transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(SceneBehavioursTest, ASecondShakeKeepsTheElapsedTimeAndTakesTheShakenPlaceAsOrigin) {
    engine::GameObject* obj = Object("noise", engine::Vector3(5, 0, 0));
    auto* shake = obj->AddComponent<VxShake>();
    shake->ShakeMode = VxShakeMode::PERLIN_NOISE;
    shake->Rotation = true;
    shake->ShakeRange = engine::Vector3(1, 1, 1);
    Step(1, 0.125f);
    shake->DoShake();
    Step(2, 0.125f);
    const engine::Vector3 shaken = obj->transform().position();
    EXPECT_NE(shaken, engine::Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(shake->Elapsed(), 0.25f);
    // Called in the middle of a shake, so the displaced position becomes the new origin and the
    // first one, (5, 0, 0), is lost.
    shake->DoShake();
    EXPECT_EQ(shake->OriginPosition(), shaken);
    EXPECT_FLOAT_EQ(shake->Elapsed(), 0.25f) << "not reset";
    // 0.25 s carried over plus 3 x 0.125 s gives 0.625 s. Had the second call cleared the time,
    // only 0.375 s would have passed and the shake would not end on the next frame.
    Step(3, 0.125f);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_FLOAT_EQ(shake->Elapsed(), 0.625f) << "the time of both shakes";
    Step(1, 0.125f);
    EXPECT_FALSE(shake->IsShaking());
    // The object comes to rest where the second shake began, not at its first place.
    EXPECT_EQ(obj->transform().position(), shaken);

    // Init copies the settings; DoStop puts it back at once.
    auto* copy = Object("copy")->AddComponent<VxShake>();
    copy->Init(*shake);
    EXPECT_EQ(copy->ShakeMode, VxShakeMode::PERLIN_NOISE);
    EXPECT_TRUE(copy->Rotation);
    EXPECT_EQ(copy->ShakeRange, engine::Vector3(1, 1, 1));
    // No Step lies between start and stop, so the stop must take effect within the call itself.
    copy->DoShake();
    copy->DoStop();
    EXPECT_FALSE(copy->IsShaking());
    EXPECT_EQ(copy->Elapsed(), 0.0f);
}

TEST_F(SceneBehavioursTest, TheShakerStartsTheShakeAfterItsWait) {
    engine::GameObject* obj = Object("shaker");
    auto* shake = obj->AddComponent<VxShake>();
    auto* shaker = obj->AddComponent<VxShaker>();
    // Equal bounds leave the random draw one possible result, which makes the start frame
    // predictable.
    shaker->m_minTime = 0.5f;
    shaker->m_maxTime = 0.5f;
    Step(1, 0.25f);  // draws the wait
    Step(1, 0.25f);
    EXPECT_FALSE(shake->IsShaking());
    // The wait counts from the frame that drew it: 0.25 s after the second frame, 0.5 s after this
    // one.
    Step(1, 0.25f);
    EXPECT_TRUE(shake->IsShaking());
}

TEST_F(SceneBehavioursTest, UiShakesStayInTheirCircleForTheirTimeAndReturnToTheirBase) {
    struct Case {
        const char* name;
        bool navigation;
        // Where the shake is centred and where it ends. The plain shake uses the local zero point
        // even though the object starts at (30, 40, 2); the navigation shake uses the starting
        // place.
        engine::Vector3 base;
    };
    const engine::Vector3 start(30, 40, 2);
    for (const Case& c : {Case{"ui", false, engine::Vector3(0, 0, 0)}, Case{"navigation", true, start}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Object(c.name);
        // Placed before the component is added and shaken, so the navigation variant finds this
        // position as its base.
        obj->transform().SetLocalPosition(start);
        VxUiShake* shake =
            c.navigation ? obj->AddComponent<VxUiNavigationShake>() : obj->AddComponent<VxUiShake>();
        shake->Shake(1.0f, 10.0f);
        // Four frames add up to exactly the requested 1 s and still count as shaking; the fifth
        // frame ends it and puts the object back.
        for (int frame = 1; frame <= 4; ++frame) {
            Step(1, 0.25f);
            const engine::Vector3 p = obj->transform().localPosition();
            // The radius limits the distance in x and y together, not each axis alone. Depth is
            // checked separately and must equal that of the base, so the plain shake moves z from
            // 2 to 0.
            EXPECT_LE((engine::Vector2(p.x, p.y) - engine::Vector2(c.base.x, c.base.y)).magnitude(),
                      10.0f + 1e-4f);
            EXPECT_EQ(p.z, c.base.z);
            EXPECT_TRUE(shake->IsShaking());
        }
        Step(1, 0.25f);
        EXPECT_FALSE(shake->IsShaking());
        EXPECT_EQ(obj->transform().localPosition(), c.base);
    }
    // The configured shake: 0.5 s of 15 units.
    engine::GameObject* obj = Object("configured");
    auto* shake = obj->AddComponent<VxUiShake>();
    shake->Shake();
    // Two frames reach exactly 0.5 s and the shake is still running, the same rule as with
    // explicit arguments.
    Step(2, 0.25f);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_LE(obj->transform().localPosition().magnitude(), 15.0f + 1e-4f);
    Step(1, 0.25f);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(SceneBehavioursTest, TheJitterGoesDownThenUpFasterWithinEachPeriod) {
    engine::GameObject* obj = Object("jitter");
    auto* jitter = obj->AddComponent<VxJitter>();
    jitter->m_power = 1.0f;
    jitter->m_timing = 0.5f;
    // Heights after successive quarter-second frames, two of which fill one m_timing. The moves
    // between them are -0.25, +0.25, +0.5, -0.25 and -0.5.
    const float expected[] = {-0.25f, 0.0f, 0.5f, 0.25f, -0.25f};
    for (float y : expected) {
        Step(1, 0.25f);
        EXPECT_FLOAT_EQ(obj->transform().position().y, y);
    }
}

TEST_F(SceneBehavioursTest, FacingRotationsAndTheSavedTransform) {
    // No main camera: the billboard removes itself.
    engine::Ref<engine::GameObject> lonely(Object("billboard"));
    // This part has to come before the main camera is created, since the removal depends on there
    // being none. The Ref turns false once its object is destroyed, which a raw pointer could not
    // show.
    lonely->AddComponent<VxBillboard>();
    Step();
    EXPECT_FALSE(lonely);

    engine::GameObject* cameraObj = Object("main_camera", engine::Vector3(0, 10, -10));
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    cameraObj->transform().SetRotation(engine::Quaternion::Euler(45, 20, 0));
    engine::GameObject* board = Object("board", engine::Vector3(3, 0, 0));
    // This board is handed no camera and has to find the tagged one itself, while board_ex gets
    // its camera through m_cam.
    board->AddComponent<VxBillboard>();
    engine::GameObject* boardEx = Object("board_ex");
    boardEx->AddComponent<VxBillboardEx>()->m_cam = camera;
    // Nothing is expected of this object; it only has to get through the Step with m_cam unset.
    Object("board_ex_without_camera")->AddComponent<VxBillboardEx>();
    Step();
    EXPECT_EQ(board->transform().rotation(), cameraObj->transform().rotation());
    EXPECT_EQ(boardEx->transform().rotation(), cameraObj->transform().rotation());

    engine::GameObject* looker = Object("looker", engine::Vector3(0, 0, 0));
    auto* look = looker->AddComponent<VxLookAt>();
    Step();
    EXPECT_EQ(looker->transform().rotation(), engine::Quaternion::identity) << "no target";
    // The target is 7 units up, yet the direction is flattened to (10, 0, 0), giving a yaw of 90
    // and no pitch. Without flattening the pitch would be about 35 degrees.
    look->m_lookat = &Object("target", engine::Vector3(10, 7, 0))->transform();
    Step();
    EXPECT_NEAR(looker->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(looker->transform().eulerAngles().x, 0.0f, 1e-3f) << "on the ground plane";

    engine::GameObject* saved = Object("saved");
    saved->transform().SetLocalPosition(engine::Vector3(1, 2, 3));
    saved->transform().SetLocalScale(engine::Vector3(2, 2, 2));
    auto* save = saved->AddComponent<VxSaveTransform>();
    // The transform is saved during this frame, so the values to keep must be set before it and
    // the changes made after it.
    Step();
    EXPECT_TRUE(save->IsSaved());
    saved->transform().SetLocalPosition(engine::Vector3(9, 9, 9));
    saved->transform().SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
    saved->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    // Restoring works within the call, with no Step before the checks.
    save->RestoreTransform();
    EXPECT_EQ(saved->transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(saved->transform().localRotation(), engine::Quaternion::identity);
    EXPECT_EQ(saved->transform().localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(SceneBehavioursTest, TheBlobShadowShrinksWithHeightAndStaysOnTheGround) {
    struct Case {
        float height;
        float scale;
    };
    // The cases fit 1 - 0.4 x height with a floor of 0.2: height 1 gives 0.6, height 2 gives 0.2,
    // and height 3 would give -0.2 but is held at 0.2.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{1.0f, 0.6f}, Case{2.0f, 0.2f}, Case{3.0f, 0.2f}}) {
        SCOPED_TRACE(c.height);
        engine::GameObject* unit = Object("unit", engine::Vector3(4, c.height, 5));
        engine::GameObject* blob = Object("shadow");
        blob->transform().SetParent(&unit->transform());
        // Set after parenting, so the blob starts at the unit's own height and has to be brought
        // down to y 0 by the component.
        blob->transform().SetLocalPosition(engine::Vector3::zero);
        blob->AddComponent<VxShadow>();
        Step(2);  // the first frame puts it on the ground, the second measures the height
        EXPECT_FLOAT_EQ(blob->transform().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(blob->transform().localScale().y, 1.0f);
        EXPECT_FLOAT_EQ(blob->transform().localScale().z, c.scale);
        EXPECT_EQ(blob->transform().position(), engine::Vector3(4, 0, 5));
    }
}

TEST_F(SceneBehavioursTest, TheFaceBlinksByRebindingAfterItsTime) {
    engine::GameObject* guide = Object("guide");
    auto* animator = guide->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController =
        engine::Resources::Load<engine::AnimatorControllerAsset>("anim/guide/guide");
    ASSERT_NE(animator->runtimeAnimatorController, nullptr);
    // Stops just short of 5 s. A normalized time above 2 means idle has looped more than twice
    // without being rebound.
    Step(49, 0.1f);
    // The test never adds this behaviour; it comes with the loaded controller.
    ASSERT_NE(animator->GetBehaviour<VxFaceAnimation>(), nullptr);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f) << "4.9 s of idle";
    // The frames end near 5.0, 5.1 and 5.2 s, so the rebind falls within them. The bounds below
    // leave room for the short time played since then.
    Step(3, 0.1f);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.11f) << "rebound after 5 s";
    EXPECT_LT(animator->GetBehaviour<VxFaceAnimation>()->AccumTime(), 0.25f);
}

TEST_F(SceneBehavioursTest, DelayedAnimationTweenRestartSoundAndTimeStopper) {
    engine::GameObject* actor = Object("actor");
    auto* animator = actor->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController =
        engine::Resources::Load<engine::AnimatorControllerAsset>("anim/guide/guide");
    auto* delayed = actor->AddComponent<VxCustomAnimPlayer>();
    delayed->delayTime = 0.5f;
    delayed->anim = animator;
    delayed->animationName = "talk_2";
    // Two frames total exactly 0.5 s and idle still plays; the switch shows on the third.
    Step(2, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    Step(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("talk_2"));

    engine::GameObject* panel = Object("panel");
    engine::GameObject* child = Object("child");
    child->transform().SetParent(&panel->transform());
    auto* tween = child->AddComponent<engine::ui::TweenScale>();
    tween->from = engine::Vector3(1, 1, 1);
    tween->to = engine::Vector3(2, 2, 2);
    tween->duration = 0.5f;
    auto* controller = panel->AddComponent<VxTweenController>();
    // 1.25 s is well past the 0.5 s duration, so the tween has finished and disabled itself.
    Step(5, 0.25f);
    EXPECT_FALSE(tween->enabled()) << "played once";
    // The controller sits on the panel and the tween on its child, so the restart must reach down
    // the hierarchy. It is checked before any further frame, while the factor is still 0.
    controller->ActiveTweener();
    EXPECT_TRUE(tween->enabled());
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f) << "from its beginning";

    auto* sound = Object("sound")->AddComponent<VxSoundPlayer>();
    sound->m_soundName = "ui_Climb_Rope_Loop_00";
    // The manager must be ready before the next Step, because the sound player plays by itself in
    // that frame.
    ASSERT_TRUE(VxSoundManager::Instance()->Init());
    Step();
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("ui_Climb_Rope_Loop_00"), 1u);

    engine::Ref<engine::GameObject> stopper(Object("stopper"));
    stopper->AddComponent<VxTimeStopper>();
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "waiting";
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "frozen at the first wait";
    // The frame is still 0.1 s long, but a time scale of 0 turns it into a delta of 0.
    Step(1, 0.1f);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    // The time scale is global, so removing the stopper has to set it back to 1 or everything else
    // would stay frozen.
    engine::Destroy(stopper.get());
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneBehavioursTest, TheScreenshotExistsOnlyInDevelopmentBuilds) {
    // Checked in both kinds of build: the class must be registered in a development build and
    // absent otherwise. The rest names the type directly, so it is compiled only with the
    // development tools.
    EXPECT_EQ(engine::Registry::Lookup("VxScreenShot") != nullptr, kVxDevelopmentBuild);
#if VX_DEVELOPMENT_TOOLS
    engine::GameObject* obj = Object("capture");
    auto* camera = obj->AddComponent<engine::Camera>();
    auto* shot = obj->AddComponent<VxScreenShot>();
    Step();
    ASSERT_NE(camera->targetTexture, nullptr) << "rendered once into a texture 4 times the screen";
    EXPECT_EQ(camera->targetTexture->width, 4 * 1080);
    EXPECT_EQ(camera->targetTexture->height, 4 * 1920);
    EXPECT_EQ(camera->targetTexture->depth(), 24);
    const std::filesystem::path file(shot->m_path);
    EXPECT_EQ(file.parent_path(), std::filesystem::path(engine::Application::persistentDataPath()));
    // Makes sure no earlier file is there, so its presence after F11 proves that this key press
    // wrote it.
    EXPECT_FALSE(engine::File::Exists(file));
    Key(engine::KeyCode::F11);
    Step();
    EXPECT_TRUE(engine::File::Exists(file)) << "F11 writes the picture";
    // Once the picture is written the camera lets go of the large texture and no longer renders
    // into it.
    EXPECT_EQ(camera->targetTexture, nullptr);
#endif
}

}  // namespace
