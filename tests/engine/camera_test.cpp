// Cameras: projections both ways for perspective and orthographic cameras, viewport rects, rays,
// Camera::main, render counting with command buffers, and the camera stack.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/present/camera.h"
#include "engine/present/command_buffer.h"
#include "engine/present/material.h"
#include "engine/present/present.h"
#include "engine/registry.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"

namespace engine {
namespace {

class CameraTest : public test::EngineFixture {
protected:
    Camera* MakeCamera(const std::string& name, Vector3 position = {}, Vector3 euler = {}) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;  // expected, on a 1080 x 1920 screen
};

// fov 60: at depth d the half height is d * tan(30°) = 0.57735 d; aspect 1080/1920 = 0.5625.
// Orthographic size 5: half height 5, half width 2.8125.
const ProjectionCase kProjectionCases[] = {
    {"perspective centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {540, 960, 10}},
    {"perspective top right",
     false,
     {0, 0, 0},
     {0, 0, 0},
     {5.773503f * 0.5625f, 5.773503f, 10},
     {1080, 1920, 10}},
    {"perspective half left",
     false,
     {0, 0, 0},
     {0, 0, 0},
     {-0.5f * 2.886751f * 0.5625f, 0, 5},
     {270, 960, 5}},
    {"perspective moved", false, {3, -2, 1}, {0, 0, 0}, {3, -2, 11}, {540, 960, 10}},
    {"perspective turned right", false, {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {540, 960, 10}},
    {"orthographic centre", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {540, 960, 10}},
    {"orthographic corner", true, {0, 0, -10}, {0, 0, 0}, {-2.8125f, -5, 0}, {0, 0, 10}},
    {"orthographic quarter", true, {1, 1, 0}, {0, 0, 0}, {1 + 1.40625f, 1 + 2.5f, 4}, {810, 1440, 4}},
    {"orthographic behind", true, {0, 0, 0}, {0, 0, 0}, {0, 0, -3}, {540, 960, -3}},
    {"orthographic turned", true, {0, 0, 0}, {0, 180, 0}, {2.8125f, 0, -1}, {0, 960, 1}},
};

TEST_F(CameraTest, ProjectionsMatchKnownPointsAndRoundTrip) {
    for (const ProjectionCase& c : kProjectionCases) {
        Camera* cam = MakeCamera(c.name, c.cameraPosition, c.cameraEuler);
        cam->orthographic = c.orthographic;
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        ExpectNear(screen, c.screen, 0.05f, std::string(c.name) + ": world to screen");
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f,
                   std::string(c.name) + ": screen to world");
        Vector3 viewport = cam->WorldToViewportPoint(c.world);
        ExpectNear(viewport, Vector3(c.screen.x / 1080.0f, c.screen.y / 1920.0f, c.screen.z), 1e-4f,
                   std::string(c.name) + ": world to viewport");
        ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, 1e-3f,
                   std::string(c.name) + ": viewport to world");
    }
}

TEST_F(CameraTest, ViewportRectAndExplicitAspectShapeTheProjection) {
    Camera* cam = MakeCamera("split", {0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 4;
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 0.5f);  // bottom right quarter: 540 x 960 pixels
    EXPECT_EQ(cam->pixelRect(), Rect(540, 0, 540, 960));
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    // The rect's centre shows the camera's axis.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {810, 480, 10}, 1e-3f, "quarter centre");

    cam->SetAspect(1.0f);  // width now spans 2 * 4 units
    ExpectNear(cam->WorldToScreenPoint({4, 4, 0}), {1080, 960, 10}, 1e-3f, "explicit aspect corner");
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);

    Screen::SetSize(1920, 1080);
    EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 960, 540));
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 540.0f);
}

TEST_F(CameraTest, TargetTextureReplacesTheScreen) {
    Camera* cam = MakeCamera("rtt");
    EXPECT_EQ(cam->targetTexture, nullptr);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128, 16);
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 256, 128));
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->targetTexture = nullptr;
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 1080, 1920));
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
    Camera* persp = MakeCamera("persp", {0, 1, 0});
    persp->nearClipPlane = 0.5f;
    Ray centre = persp->ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.origin, {0, 1, 0.5f}, 1e-5f, "perspective centre origin");
    ExpectNear(centre.direction, {0, 0, 1}, 1e-5f, "perspective centre direction");
    // The ray through a screen point passes the point that screen position shows at any depth.
    Ray corner = persp->ScreenPointToRay({1080, 1920, 0});
    Vector3 far = persp->ScreenToWorldPoint({1080, 1920, 20});
    Vector3 toFar = (far - corner.origin).normalized();
    ExpectNear(toFar, corner.direction, 1e-4f, "perspective corner direction");

    Camera* ortho = MakeCamera("ortho", {0, 0, 0}, {0, 90, 0});
    ortho->orthographic = true;
    ortho->nearClipPlane = -5;  // UI cameras look from behind their plane
    Ray r = ortho->ScreenPointToRay({1080, 960, 0});
    ExpectNear(r.direction, {1, 0, 0}, 1e-5f, "orthographic direction is forward");
    ExpectNear(r.origin, {-5, 0, -2.8125f}, 1e-4f, "orthographic origin on the near plane");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("ui_camera");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    first->gameObject().SetTag("MainCamera");
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first}));
    Destroy(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "a camera marked for destruction is not found";
}

// Makes a main camera first in find order in its Update and destroys it in its LateUpdate, once.
class BriefCamera : public MonoBehaviour {
public:
    Camera* brief = nullptr;
    Camera* mainWhileAlive = nullptr;
    Camera* mainOnceMarked = nullptr;
    std::size_t countWhileAlive = 0;
    std::size_t countOnceMarked = 0;
    bool destroyed = false;

    void Update() override {
        if (brief) return;
        GameObject& go = *GameObject::Create("brief");
        go.SetTag("MainCamera");
        go.transform().SetSiblingIndex(0);
        brief = go.AddComponent<Camera>();
        mainWhileAlive = Camera::main();
        countWhileAlive = Camera::allCameras().size();
    }
    void LateUpdate() override {
        if (!brief || std::exchange(destroyed, true)) return;
        Destroy(brief->gameObject());
        mainOnceMarked = Camera::main();
        countOnceMarked = Camera::allCameras().size();
    }
};

TEST_F(CameraTest, ACameraMadeAndDestroyedInOneFrameIsSeenOnlyInBetween) {
    Camera* main = MakeCamera("main");
    main->gameObject().SetTag("MainCamera");
    auto* spawner = GameObject::Create("spawner")->AddComponent<BriefCamera>();
    Step();
    ASSERT_NE(spawner->brief, nullptr);
    EXPECT_EQ(spawner->mainWhileAlive, spawner->brief);
    EXPECT_EQ(spawner->countWhileAlive, 2u);
    EXPECT_EQ(spawner->mainOnceMarked, main);
    EXPECT_EQ(spawner->countOnceMarked, 1u);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main}));
    EXPECT_EQ(world().AliveObjectCount(), 2u);
    Step();
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main}));
}

TEST_F(CameraTest, RenderCountsRecordsAndRunsCommandBuffers) {
    Camera* cam = MakeCamera("gui_camera");
    auto blur = std::make_shared<CommandBuffer>("blur");
    int temp = Shader::PropertyToID("_BlurTemp");
    blur->GetTemporaryRT(temp, 128, 64, 0, FilterMode::Bilinear);
    blur->Blit(BuiltinRenderTextureType::CameraTarget, temp);
    blur->SetGlobalVector("_BlurDir", Vector4(1, 0, 0, 0));
    blur->ReleaseTemporaryRT(temp);
    cam->AddCommandBuffer(CameraEvent::AfterEverything, blur);
    ClearTrace();

    cam->Render();
    cam->Render();
    EXPECT_EQ(cam->renderCount(), 2);
    EXPECT_EQ(blur->executionCount(), 2);
    EXPECT_EQ(Shader::GetGlobalVector("_BlurDir"), Vector4(1, 0, 0, 0));
    std::vector<std::string> expected = {
        "camera.render gui_camera",
        "cmd.blur gettemporaryrt #_BlurTemp 128x64 depth 0 Bilinear",
        "cmd.blur blit CameraTarget #_BlurTemp none -1",
        "cmd.blur setglobalvector #_BlurDir 1 0 0 0",
        "cmd.blur releasetemporaryrt #_BlurTemp",
    };
    std::vector<std::string> lines = Trace();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expected);

    cam->RemoveCommandBuffer(CameraEvent::AfterEverything, blur);
    EXPECT_EQ(cam->commandBufferCount(), 0);
    cam->Render();
    EXPECT_EQ(blur->executionCount(), 2);
}

TEST_F(CameraTest, CameraStackKeepsOrderAllowsRepeatsAndDropsDeadCameras) {
    Camera* base = MakeCamera("base");
    Camera* hud = MakeCamera("hud");
    Camera* fx = MakeCamera("fx");
    auto* data = base->gameObject().AddComponent<CameraData>();
    EXPECT_EQ(data->renderType, CameraRenderType::Base);
    data->AddToStack(hud);
    data->AddToStack(fx);
    data->AddToStack(hud);
    EXPECT_EQ(data->StackCameras(), (std::vector<Camera*>{hud, fx, hud}));
    DestroyImmediate(&fx->gameObject());
    EXPECT_EQ(data->cameraStack.size(), 3u);
    EXPECT_EQ(data->StackCameras(), (std::vector<Camera*>{hud, hud}));
    data->ClearStack();
    EXPECT_TRUE(data->StackCameras().empty());
}

}  // namespace
}  // namespace engine
