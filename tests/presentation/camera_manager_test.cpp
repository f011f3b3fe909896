// The camera rig: what Init builds, the per-mode projection and follow values and their round trip,
// the three stack variants (the same base camera twice included), power saving, the follow
// forwarding and the camera states, and a shake that keeps jittering at time scale 0 while the follow
// eases on in unscaled time.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "engine/layers.h"
#include "engine/time.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_resolution.h"
#include "presentation/camera_shake.h"
#include "vector_expect.h"

namespace {

// The window manager's three cameras, in the order hidden-GUI, GUI, power-saving.
class GuiCameraLinks : public vxtest::FakeLinks {
public:
    std::vector<engine::Camera*> gui;
    // Returns a copy of the list the test filled, so the set of GUI cameras can be chosen after
    // the links object has been handed to the application. The pointers are not owned here.
    std::vector<engine::Camera*> GuiCameras() override { return gui; }
};

// The camera is returned as a raw pointer while the local Ref goes out of scope: the Ref does not
// keep the object alive, the engine does. The render type lives in a separate CameraData
// component, which has to be added for the stack checks to have something to read.
engine::Camera* NewCamera(const std::string& name, bool overlay) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<engine::CameraData>()->renderType =
        overlay ? engine::CameraRenderType::Overlay : engine::CameraRenderType::Base;
    return camera;
}

// Its callers use the result without a null check, so it is meant for cameras that carry a
// CameraData, such as those from NewCamera or the rig's own.
engine::CameraData* Data(engine::Camera* camera) {
    return camera->gameObject().GetComponent<engine::CameraData>();
}

using vxtest::ExpectNear;

// The constructor prepares the content folder and the links, since these must stand before the
// base SetUp runs. SetUp then builds the rig through Init and caches its cameras. Each test works
// on a fresh rig, reached through the manager.
class CameraManagerTest : public vxtest::AppFixture {
protected:
    CameraManagerTest() : dir("cameras") {
        dir.CopyContent("engine/layers.txt");
        dir.CopyContent("camera");
        resourceRoot = dir.path();
        // guiLinks has its default initializer, so it already points to an object when this body
        // runs. Fixture and application share that one object, which lets SetUp fill in the
        // cameras later.
        links = guiLinks;
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        // The shake values are static and outlive a test, so they are put back both here and in
        // TearDown. A shake left over from one test would otherwise displace the camera whose
        // exact position the next one compares.
        VxCameraShake::SetShakeValue(0.0f, VxCameraShake::DEFAULT_AMOUNT);
        hidden = NewCamera("hidden gui camera", true);
        gui = NewCamera("gui camera", true);
        saving = NewCamera("power saving camera", true);
        // Filled before Init, and in the order the stack checks below rely on.
        guiLinks->gui = {hidden, gui, saving};
        manager = VxCameraManager::Instance();
        ASSERT_NE(manager, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // cached cameras and the follow component without checking them again. TearDown still
        // runs.
        ASSERT_TRUE(manager->Init());
        game = manager->GameCamera();
        second = manager->SecondCamera();
        first = manager->FirstCamera();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(manager->KCam(), nullptr);
    }
    void TearDown() override {
        VxCameraShake::SetShakeValue(0.0f, VxCameraShake::DEFAULT_AMOUNT);
        vxtest::AppFixture::TearDown();
    }

    vxtest::TempDir dir;
    std::shared_ptr<GuiCameraLinks> guiLinks = std::make_shared<GuiCameraLinks>();
    VxCameraManager* manager = nullptr;
    engine::Camera* first = nullptr;
    engine::Camera* game = nullptr;
    engine::Camera* second = nullptr;
    engine::Camera* hidden = nullptr;
    engine::Camera* gui = nullptr;
    engine::Camera* saving = nullptr;
};

TEST_F(CameraManagerTest, InitBuildsTheRig) {
    // The tree: manager -> "first camera", "Shaker" -> "camera" -> second camera, "look".
    engine::Transform& root = manager->transform();
    EXPECT_EQ(&first->transform().parent()->gameObject(), &manager->gameObject());
    engine::GameObject* shaker = manager->Shaker() ? &manager->Shaker()->gameObject() : nullptr;
    ASSERT_NE(shaker, nullptr);
    EXPECT_EQ(shaker->name(), "Shaker");
    EXPECT_EQ(shaker->transform().parent(), &root);
    // The shaker moves its own transform, while the follow component sits on the "camera" child
    // below it. Shake and follow thus write to different transforms and do not overwrite each
    // other.
    EXPECT_EQ(manager->Shaker()->camTransform.get(), &shaker->transform());
    ASSERT_NE(manager->GetCameraObject(), nullptr);
    EXPECT_EQ(manager->GetCameraObject()->name(), "camera");
    EXPECT_EQ(manager->GetCameraObject()->transform().parent(), &shaker->transform());
    EXPECT_EQ(second->transform().parent(), &manager->GetCameraObject()->transform());
    ASSERT_NE(manager->LookObject(), nullptr);
    EXPECT_EQ(manager->LookObject()->name(), "look");
    EXPECT_EQ(manager->LookObject()->transform().parent(), &root);

    // The background camera.
    EXPECT_EQ(first->gameObject().name(), "first camera");
    EXPECT_EQ(first->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_TRUE(first->backgroundColor.Equals(engine::Color(0, 0, 0, 1)));
    // An empty mask draws no layer at all, so this camera contributes only its clear colour or, in
    // other modes, the skybox. Its depth of -50 ranks it below the game camera at -5 and the
    // second camera at -3.
    EXPECT_EQ(first->cullingMask, 0);
    EXPECT_TRUE(first->orthographic);
    EXPECT_FLOAT_EQ(first->orthographicSize, 1.0f);
    // A negative near plane makes sense only for an orthographic camera.
    EXPECT_FLOAT_EQ(first->nearClipPlane, -10.0f);
    EXPECT_FLOAT_EQ(first->farClipPlane, 10.0f);
    EXPECT_FLOAT_EQ(first->depth, -50.0f);
    EXPECT_EQ(first->renderCount(), 1);
    EXPECT_NE(first->gameObject().GetComponent<VxCameraResolution>(), nullptr);

    // The game camera: orthographic 6.5 at (17, 10, 0) looking at the origin, into the play texture.
    EXPECT_TRUE(game->gameObject().CompareTag("MainCamera"));
    EXPECT_EQ(game->clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_TRUE(game->orthographic);
    EXPECT_FLOAT_EQ(game->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(game->depth, -5.0f);
    EXPECT_FLOAT_EQ(game->fieldOfView, 1.0f);
    EXPECT_FALSE(game->allowHDR);
    EXPECT_FALSE(game->allowMSAA);
    EXPECT_FALSE(game->allowDynamicResolution);
    ExpectNear(game->transform().position(), {17, 10, 0});
    // The direction from (17, 10, 0) to the origin is (-17, -10, 0), of length sqrt(389) = 19.723.
    // Dividing gives -0.8619 and -0.5070.
    ExpectNear(game->transform().forward(), {-0.8619342f, -0.5070201f, 0});
    const auto& rtt = manager->RTT_PLAY();
    ASSERT_NE(rtt, nullptr);
    // Compares the pointers: the camera has to draw into the manager's own texture, not into
    // another of the same size.
    EXPECT_EQ(game->targetTexture, rtt);
    EXPECT_EQ(rtt->width, 2048);
    EXPECT_EQ(rtt->height, 1024);
    EXPECT_EQ(rtt->depth(), 24);
    EXPECT_EQ(rtt->format(), engine::RenderTextureFormat::BGRA32);

    // Exactly the nine world layers.
    int mask = 0;
    for (const char* layer : {"Default", "TransparentFX", "Ground", "Obstacle", "Ignore", "HUNTER", "MISSILE",
                              "Team_1", "Team_2"}) {
        const int index = engine::LayerMask::NameToLayer(layer);
        // An unknown name yields a negative index, and shifting by that is undefined, so the check
        // comes before the shift and is fatal.
        ASSERT_GE(index, 0) << layer;
        mask |= 1 << index;
    }
    // Equality, not a test for contained bits: a layer too many fails as well. "UI_EX" in
    // particular has to stay out, as the second camera draws it.
    EXPECT_EQ(game->cullingMask, mask);

    // The second camera draws "UI_EX" with the game camera's projection.
    EXPECT_EQ(second->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(second->cullingMask, 1 << engine::LayerMask::NameToLayer("UI_EX"));
    EXPECT_FLOAT_EQ(second->depth, -3.0f);
    EXPECT_TRUE(second->orthographic);
    EXPECT_FLOAT_EQ(second->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(second->nearClipPlane, game->nearClipPlane);
    EXPECT_FLOAT_EQ(second->farClipPlane, game->farClipPlane);

    // The follow component with its start-up values; the rest at their construction defaults.
    VxCamera* follow = manager->KCam();
    EXPECT_EQ(&follow->gameObject(), manager->GetCameraObject());
    EXPECT_TRUE(follow->enabled());
    EXPECT_FLOAT_EQ(follow->m_speed, 5.0f);
    EXPECT_FLOAT_EQ(follow->m_height, 3.5f);
    EXPECT_FLOAT_EQ(follow->m_angle, 30.0f);
    EXPECT_FLOAT_EQ(follow->m_dist, 10.0f);
    EXPECT_FLOAT_EQ(follow->m_sideAngle, 90.0f);
    // This 2 holds only until a mode is set: the side view of SetCameraMode uses 3.
    EXPECT_FLOAT_EQ(follow->m_front, 2.0f);
    EXPECT_FLOAT_EQ(follow->m_limitBack, 0.0f);
    EXPECT_FLOAT_EQ(follow->m_limitFront, 0.0f);
    EXPECT_TRUE(follow->m_isFixedX);
    EXPECT_FALSE(follow->m_isFollow);
    EXPECT_EQ(manager->GetCameraState(), VxCameraState::NONE);
}

TEST_F(CameraManagerTest, BridgeModeThenStageModeRestoresTheSideView) {
    VxCamera* follow = manager->KCam();
    manager->SetCameraMode(VxGameModeType::GUARDIAN_BRIDGE);
    EXPECT_EQ(first->clearFlags, engine::CameraClearFlags::Skybox);
    for (engine::Camera* camera : {game, second}) {
        EXPECT_FALSE(camera->orthographic);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
        EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
        EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
    }
    EXPECT_FLOAT_EQ(follow->m_speed, 5.0f);
    EXPECT_FLOAT_EQ(follow->m_height, 0.0f);
    EXPECT_FLOAT_EQ(follow->m_angle, 50.0f);
    EXPECT_FLOAT_EQ(follow->m_dist, 30.0f);
    EXPECT_FLOAT_EQ(follow->m_sideAngle, 145.0f);
    EXPECT_FLOAT_EQ(follow->m_front, 0.0f);
    EXPECT_FALSE(follow->m_isFixedX);

    // The bridge enables nothing and leaves the viewport as it was.
    game->rect = engine::Rect(0.1f, 0.2f, 0.5f, 0.5f);
    // State is spoiled on purpose before the same mode is applied again. The switched-off
    // components and the odd viewport must come through the bridge call untouched, and the stage
    // call further down must then repair them.
    game->SetEnabled(false);
    second->SetEnabled(false);
    follow->SetEnabled(false);
    // These two values differ from the 0 expected after the stage mode, so the checks there prove
    // a real reset and not just an untouched default.
    follow->m_fixedPositionX = 7;
    follow->m_limitBack = 4;
    manager->SetCameraMode(VxGameModeType::GUARDIAN_BRIDGE);
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(second->enabled());
    EXPECT_FALSE(follow->enabled());
    EXPECT_TRUE(game->rect == engine::Rect(0.1f, 0.2f, 0.5f, 0.5f));

    // Besides the projection, the side view restores what the bridge leaves alone: it enables both
    // cameras and the follow component, widens the viewport to the full (0, 0, 1, 1) and clears
    // the limits and the fixed x.
    manager->SetCameraMode(VxGameModeType::STAGE);
    EXPECT_EQ(first->clearFlags, engine::CameraClearFlags::SolidColor);
    for (engine::Camera* camera : {game, second}) {
        EXPECT_TRUE(camera->orthographic);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
        EXPECT_TRUE(camera->enabled());
    }
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(game->rect == engine::Rect(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(follow->m_speed, 5.0f);
    EXPECT_FLOAT_EQ(follow->m_height, 3.5f);
    EXPECT_FLOAT_EQ(follow->m_angle, 30.0f);
    EXPECT_FLOAT_EQ(follow->m_dist, 10.0f);
    EXPECT_FLOAT_EQ(follow->m_sideAngle, 90.0f);
    EXPECT_FLOAT_EQ(follow->m_front, 3.0f);
    EXPECT_FLOAT_EQ(follow->m_limitBack, 0.0f);
    EXPECT_FLOAT_EQ(follow->m_limitFront, 0.0f);
    EXPECT_TRUE(follow->m_isFixedX);
    EXPECT_FLOAT_EQ(follow->m_fixedPositionX, 0.0f);

    // Every other mode the callers pass takes the side view too.
    for (VxGameModeType mode : {VxGameModeType::GATEWAY, VxGameModeType::TREASURE, VxGameModeType::ELEMENT,
                                VxGameModeType::CHICKEN_WORLD, VxGameModeType::TEST}) {
        SCOPED_TRACE(ToString(mode));
        // Going through the bridge first makes every round start from a perspective view with
        // front 0 and free x. Without it, a mode that did nothing would pass on the values left by
        // the one before.
        manager->SetCameraMode(VxGameModeType::GUARDIAN_BRIDGE);
        manager->SetCameraMode(mode);
        EXPECT_TRUE(game->orthographic);
        EXPECT_FLOAT_EQ(follow->m_front, 3.0f);
        EXPECT_TRUE(follow->m_isFixedX);
    }
}

TEST_F(CameraManagerTest, CameraStackVariants) {
    using Cams = std::vector<engine::Camera*>;
    // Post-processing has two switches, the flag in the camera's data and the volume component,
    // and both must be off. Tests turn it on just before a stack call, so that off is the work of
    // that call.
    const auto postProcessOff = [&] {
        EXPECT_FALSE(Data(game)->renderPostProcessing);
        EXPECT_FALSE(game->gameObject().GetComponent<engine::PostVolume>()->enabled());
    };
    // The lambda above dereferences this component unchecked, so its presence is settled before
    // the first call.
    ASSERT_NE(game->gameObject().GetComponent<engine::PostVolume>(), nullptr);

    // No camera: the game camera is the base, with the second camera and the GUI cameras on top.
    manager->SetActivePostProcess(true);
    EXPECT_TRUE(Data(game)->renderPostProcessing);
    manager->SetCameraStack(nullptr);
    EXPECT_EQ(Data(game)->renderType, engine::CameraRenderType::Base);
    EXPECT_EQ(Data(game)->StackCameras(), (Cams{second, hidden, gui, saving}));
    EXPECT_TRUE(Data(first)->StackCameras().empty());
    postProcessOff();
    // Again: the game camera's stack is emptied first.
    manager->SetCameraStack(nullptr);
    // Without the emptying, the second call would leave eight entries instead of four.
    EXPECT_EQ(Data(game)->StackCameras(), (Cams{second, hidden, gui, saving}));

    // An overlay camera goes on the first camera's stack with the GUI cameras.
    engine::Camera* overlay = NewCamera("environment overlay", true);
    manager->SetActivePostProcess(true);
    manager->SetCameraStack(overlay);
    // The first camera is the base here, and neither the game camera nor the second camera joins
    // its stack. The environment camera comes before the GUI cameras, which keeps the GUI on top.
    EXPECT_EQ(Data(first)->StackCameras(), (Cams{overlay, hidden, gui, saving}));
    postProcessOff();

    // A base camera keeps its own stack and gains the GUI cameras each time.
    engine::Camera* background = NewCamera("environment background", false);
    manager->SetCameraStack(background);
    // The overlay case left four cameras on this stack, so finding it empty shows that choosing a
    // base camera clears it.
    EXPECT_TRUE(Data(first)->StackCameras().empty());
    EXPECT_EQ(Data(background)->StackCameras(), (Cams{hidden, gui, saving}));
    manager->SetCameraStack(background);
    // The manager empties the stacks of its own cameras but not that of a camera passed in, which
    // may hold entries of its own. Two calls therefore give 3 + 3 entries, and the length depends
    // on how often a caller passes the same camera.
    EXPECT_EQ(Data(background)->StackCameras(), (Cams{hidden, gui, saving, hidden, gui, saving}));
    EXPECT_TRUE(Data(first)->StackCameras().empty());

    // The full 3D view: the first camera renders the game camera as an overlay, then the rest.
    manager->SetActivePostProcess(true);
    manager->ActiveFull3DMode();
    // A camera can only sit in another camera's stack as an overlay, so the game camera changes
    // its type before it joins the first camera's stack.
    EXPECT_EQ(Data(game)->renderType, engine::CameraRenderType::Overlay);
    EXPECT_EQ(Data(first)->StackCameras(), (Cams{game, second, hidden, gui, saving}));
    postProcessOff();
}

TEST_F(CameraManagerTest, SceneCameraPowerSavingAndRenderTarget) {
    EXPECT_EQ(manager->GCam(), game);
    engine::Camera* scene = NewCamera("scene camera", false);
    manager->SetSceneCamera(scene);
    EXPECT_EQ(manager->GCam(), scene);
    // Null is a valid argument: it drops the scene camera, and GCam falls back to the game camera.
    manager->SetSceneCamera(nullptr);
    EXPECT_EQ(manager->GCam(), game);

    manager->SetActiveCamera(false);
    EXPECT_FALSE(game->enabled());
    EXPECT_TRUE(second->enabled());  // the game camera only
    manager->SetActivePowerSaving(true);
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(second->enabled());
    // Leaving power saving turns both cameras on without regard to their state before. The game
    // camera had already been switched off by SetActiveCamera(false), and it comes back all the
    // same.
    manager->SetActivePowerSaving(false);
    EXPECT_TRUE(game->enabled());
    EXPECT_TRUE(second->enabled());

    auto other = std::make_shared<engine::RenderTexture>(512, 256, 16);
    manager->SetRenderTarget(other);
    EXPECT_EQ(game->targetTexture, other);
    EXPECT_EQ(second->targetTexture, other);
    // Puts the manager's play texture back on both cameras, undoing the redirection to the other
    // one.
    manager->InitBgRtt();
    EXPECT_EQ(game->targetTexture, manager->RTT_PLAY());
    EXPECT_EQ(second->targetTexture, manager->RTT_PLAY());

    manager->SetVisibleSkybox(true);
    EXPECT_EQ(first->clearFlags, engine::CameraClearFlags::Skybox);
    manager->SetVisibleSkybox(false);
    EXPECT_EQ(first->clearFlags, engine::CameraClearFlags::SolidColor);
}

// No Step is called in this test, so the camera positions checked come from the calls themselves
// and not from the follow easing over frames.
TEST_F(CameraManagerTest, FollowForwardingAndCameraStates) {
    VxCamera* follow = manager->KCam();
    engine::Ref<engine::GameObject> hunter = engine::GameObject::Create("hunter");
    hunter->transform().SetPosition({5, 0, 4});

    // Placed at once: pivot (0, 3.5, 4) turned (-30, 90, 0), the camera 10 along its forward
    // (0.8660254, 0.5, 0), looking back at it.
    manager->SetCameraTarget(&hunter->transform(), true, 1.5f);
    EXPECT_EQ(follow->GetTarget(), &hunter->transform());
    EXPECT_FLOAT_EQ(follow->m_front, 1.5f);
    // The hunter's x of 5 is ignored because x is fixed at 0, and the height 3.5 is added to its
    // y. Ten units along (0.8660254, 0.5, 0) from (0, 3.5, 4) end at (8.660254, 8.5, 4). The front
    // of 1.5 is stored but does not shift an immediate placement: z stays 4, not 5.5.
    ExpectNear(game->transform().position(), {8.660254f, 8.5f, 4.0f});
    ExpectNear(game->transform().forward(), {-0.8660254f, -0.5f, 0.0f});
    ASSERT_NE(follow->Pivot(), nullptr);
    EXPECT_EQ(follow->Pivot()->gameObject().name(), "camera target");

    manager->SetFollow(true);
    EXPECT_TRUE(follow->m_isFollow);
    manager->SetFollowSpeed(2.5f);
    manager->SetCameraFront(0.5f);
    manager->SetCameraAngle(40);
    EXPECT_FLOAT_EQ(follow->m_speed, 2.5f);
    EXPECT_FLOAT_EQ(follow->m_front, 0.5f);
    EXPECT_FLOAT_EQ(follow->m_angle, 40.0f);
    // Back to 30, because the positions below are worked out with it: 10 * cos 30 = 8.66 and 3.5 +
    // 10 * sin 30 = 8.5.
    manager->SetCameraAngle(30);

    // A spot for a point uses its z only; StartSpot is the origin with following off.
    manager->SetCameraTargetPosition({100, 50, 100});
    ExpectNear(game->transform().position(), {8.660254f, 8.5f, 100.0f});
    manager->StartSpot();
    ExpectNear(game->transform().position(), {8.660254f, 8.5f, 0.0f});
    EXPECT_FALSE(follow->m_isFollow);

    // The arcade form is the same call: front and target set, placed at once only when asked.
    engine::Ref<engine::GameObject> arcade = engine::GameObject::Create("arcade");
    arcade->transform().SetPosition({0, 0, 40});
    manager->SetArcadeCameraTarget(&arcade->transform(), false, 0.7f);
    EXPECT_EQ(follow->GetTarget(), &arcade->transform());
    EXPECT_FLOAT_EQ(follow->m_front, 0.7f);
    // Still at the spot from StartSpot: with the flag false the new target is only recorded, and a
    // move would have to come from later frames.
    ExpectNear(game->transform().position(), {8.660254f, 8.5f, 0.0f});
    manager->SetArcadeCameraTarget(&arcade->transform(), true, 0.7f);
    ExpectNear(game->transform().position(), {8.660254f, 8.5f, 40.0f});
    // Makes the hunter the target again, so the checks below can tell a state that leaves the
    // target alone from one that replaces it.
    manager->SetCameraTarget(&hunter->transform(), false, 0.5f);

    engine::Ref<engine::GameObject> a = engine::GameObject::Create("limit a");
    engine::Ref<engine::GameObject> b = engine::GameObject::Create("limit b");
    manager->SetLimitTargets(&a->transform(), &b->transform());
    EXPECT_EQ(follow->m_limitTargets[0].get(), &a->transform());
    EXPECT_EQ(follow->m_limitTargets[1].get(), &b->transform());

    manager->SetCameraState(VxCameraState::LOBBY);
    EXPECT_EQ(manager->GetCameraState(), VxCameraState::LOBBY);
    EXPECT_EQ(follow->GetTarget(), &hunter->transform());  // only stored
    manager->SetCameraState(VxCameraState::GAME_READY);
    // The target is now the manager's own transform, and the result state then clears it. Only the
    // lobby state leaves it as it was.
    EXPECT_EQ(follow->GetTarget(), &manager->transform());
    manager->SetCameraState(VxCameraState::GAME_RESULT);
    EXPECT_EQ(follow->GetTarget(), nullptr);
    EXPECT_EQ(manager->GetCameraState(), VxCameraState::GAME_RESULT);
}

TEST_F(CameraManagerTest, ShakeJittersAtTimeScaleZeroWhileTheFollowEasesInUnscaledTime) {
    engine::Ref<engine::GameObject> hunter = engine::GameObject::Create("hunter");
    hunter->transform().SetPosition({0, 0, 20});
    // Not placed at once, so the camera still stands at its start and has a long way to ease. The
    // front of 0 keeps the goal at the hunter's z.
    manager->SetCameraTarget(&hunter->transform(), false, 0.0f);
    manager->SetFollow(true);
    manager->Shake(0.3f, 0.2f);
    EXPECT_FLOAT_EQ(VxCameraShake::shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(VxCameraShake::shakeAmount, 0.2f);

    engine::Time::SetTimeScale(0.0f);
    // One frame passes before anything is measured, so that the follow has worked out its desired
    // position and the shake has made its first offset.
    Step(1, 0.1f);
    const float left = VxCameraShake::shakeDuration;
    engine::Transform& shaker = manager->Shaker()->transform();
    engine::Vector3 last = shaker.localPosition();
    VxCamera* follow = manager->KCam();
    const float startDistance = (game->transform().position() - follow->m_desiredPosition).magnitude();
    // From (17, 10, 0) to (8.66, 8.5, 20) is about 21.7. At speed 5 and 0.1 s a frame covers half
    // of the remaining way, so the first one leaves about 10.9, and the shake can change that by
    // 0.2 at most.
    EXPECT_GT(startDistance, 10.0f);
    int moves = 0;
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.1f);
        const engine::Vector3 p = shaker.localPosition();
        // The offset stays within the shake amount, with a little room for rounding, and lies in
        // the shaker's own x-y plane.
        EXPECT_LE(p.magnitude(), 0.2f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        // Counts the frames whose offset differs from the one before. The offsets are not
        // predictable, so the check below asks for nine changes in ten and tolerates one repeat.
        if (!p.Equals(last)) ++moves;
        last = p;
    }
    // Ten frames at t = 5 x 0.1: the camera is within the shake's reach of its spot.
    EXPECT_LT((game->transform().position() - follow->m_desiredPosition).magnitude(), 0.25f);
    EXPECT_GE(moves, 9);
    // The ten frames total 1 s, well over the 0.3 s asked for. The duration runs on scaled time,
    // so at scale 0 a shake goes on until the clock moves again.
    EXPECT_FLOAT_EQ(VxCameraShake::shakeDuration, left);  // not running down

    // Without a follow component nothing is shaken.
    engine::Time::SetTimeScale(1.0f);
    engine::Destroy(manager->KCam());
    // Destruction takes effect with the frame, so one has to run before the manager sees the
    // follow component as gone.
    Step(1);
    manager->Shake(5.0f, 1.0f);
    // The amount is compared and not the duration, which may have run down in the frame just
    // stepped at normal speed. It still holds the 0.2 of the first shake, so the call for 1.0 was
    // ignored.
    EXPECT_FLOAT_EQ(VxCameraShake::shakeAmount, 0.2f);
}

}  // namespace
