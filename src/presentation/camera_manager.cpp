/*
 * Builds a rig of three cameras and then adjusts it on request. Init makes the background camera,
 * the shaker and the game camera with its follow component, and keeps references to them; later
 * calls test those references and skip a part that is absent. Mode changes copy a table of values
 * into the cameras and the follow component, so finer settings such as front or speed have to be
 * made after the mode. Stack changes go through each camera's CameraData and end with
 * post-processing off.
 */
#include "presentation/camera_manager.h"

#include "core/base/app_links.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "presentation/camera.h"
#include "presentation/camera_resolution.h"
#include "presentation/camera_shake.h"

namespace {

// Finds the camera's pipeline data or adds it, so that a caller can edit the stack at once. Null
// comes back for a null camera, which lets callers pass a reference that may be empty.
engine::CameraData* DataOf(engine::Camera* camera) {
    if (!camera) return nullptr;
    engine::GameObject& go = camera->gameObject();
    engine::CameraData* data = go.GetComponent<engine::CameraData>();
    return data ? data : go.AddComponent<engine::CameraData>();
}

// Needs a non-null camera. Unlike DataOf it adds nothing: a camera without data simply answers
// false.
bool IsOverlay(engine::Camera* camera) {
    const engine::CameraData* data = camera->gameObject().GetComponent<engine::CameraData>();
    return data && data->renderType == engine::CameraRenderType::Overlay;
}

}  // namespace

// The result refers to one of two static tables, so it stays valid and can be held by reference.
const VxCameraModeValues& VxCameraManager::ModeValues(VxGameModeType mode) {
    return mode == VxGameModeType::GUARDIAN_BRIDGE ? BRIDGE_MODE : SIDE_MODE;
}

void VxCameraManager::CreateFirstCamera() {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("first camera");
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<engine::CameraData>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0, 0, 0, 1);
    // No layer is drawn, so this camera contributes just its clear, black or skybox, plus whatever
    // is put on its stack.
    camera->cullingMask = 0;
    camera->fieldOfView = 1;
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->nearClipPlane = -10;
    camera->farClipPlane = 10;
    // The lowest depth of the rig: the game camera has -5 and the second camera -3.
    camera->depth = -50;
    camera->Render();
    go->AddComponent<VxCameraResolution>();
    VxUtil::AttachChild(&gameObject(), go.get());
    m_firstCamera = camera;
}

void VxCameraManager::CreateSecondCamera() {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* clone = resources ? resources->GetClone(GAME_CAMERA_2ND) : nullptr;
    engine::Camera* camera = clone ? clone->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (!camera) {
        engine::Log::Error("VxCameraManager: no camera in \"" + std::string(GAME_CAMERA_2ND) + "\"");
        // The clone already exists when the camera lookup fails, so it is destroyed here rather
        // than left behind in the scene.
        if (clone) engine::Destroy(clone);
        return;
    }
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = engine::LayerMask::GetMask("UI_EX");
    camera->depth = -3;
    // Copies the game camera's projection so that both show the same extent. Without a game camera
    // the template's own values stay.
    if (engine::Camera* game = m_gameCamera.get()) {
        camera->orthographic = game->orthographic;
        camera->orthographicSize = game->orthographicSize;
        camera->nearClipPlane = game->nearClipPlane;
        camera->farClipPlane = game->farClipPlane;
    }
    // Under the camera object, the second camera shares the moves of the follow component and the
    // shaker. The manager is the parent when there is no camera object.
    VxUtil::AttachChild(m_cameraObject.get() ? m_cameraObject.get() : &gameObject(), clone);
    m_secondCamera = camera;
}

// The result is true even when a template is missing, so a caller that needs the game camera has
// to test GameCamera() itself.
bool VxCameraManager::Init() {
    CreateFirstCamera();

    engine::Ref<engine::GameObject> shaker = engine::GameObject::Create("Shaker");
    VxUtil::AttachChild(&gameObject(), shaker.get());
    m_shakerObject = shaker;
    m_shake = shaker->AddComponent<VxCameraShake>();

    engine::Ref<engine::GameObject> look = engine::GameObject::Create("look");
    VxUtil::AttachChild(&gameObject(), look.get());
    m_lookObject = look;

    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* cameraObject = resources ? resources->GetResource(GAME_CAMERA) : nullptr;
    engine::Camera* game =
        cameraObject ? cameraObject->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (cameraObject && game) {
        cameraObject->SetName("camera");
        // The shaker has to exist by now: as the parent it carries the camera object along when it
        // moves.
        VxUtil::AttachChild(shaker.get(), cameraObject);
        m_cameraObject = cameraObject;
        game->gameObject().SetTag("MainCamera");
        game->clearFlags = engine::CameraClearFlags::Nothing;
        game->cullingMask = engine::LayerMask::GetMask("Default", "TransparentFX", "Ground", "Obstacle",
                                                       "Ignore", "HUNTER", "MISSILE", "Team_1", "Team_2");
        game->backgroundColor = engine::Color(0, 0, 0, 1);
        game->depth = -5;
        game->orthographicSize = ORTHOGRAPHIC_SIZE;
        game->allowHDR = false;
        game->allowMSAA = false;
        game->allowDynamicResolution = false;
        game->orthographic = true;
        game->fieldOfView = 1;
        m_gameCamera = game;

        // The manager keeps its own share of the texture, so InitBgRtt can bring it back after
        // SetRenderTarget has pointed the cameras elsewhere. Here just the game camera gets it;
        // InitBgRtt gives it to the second camera too.
        m_rttPlay = std::make_shared<engine::RenderTexture>(PLAY_TEXTURE_WIDTH, PLAY_TEXTURE_HEIGHT, 24,
                                                            engine::RenderTextureFormat::BGRA32);
        game->targetTexture = m_rttPlay;
        m_cameraData = DataOf(game);
        m_postProcessVolume = cameraObject->GetComponentInChildren<engine::PostVolume>(true);

        game->transform().SetPosition(engine::Vector3(17, 10, 0));
        // LookAt takes a point, not a direction, so the view direction is added to the position:
        // the point is about (16.14, 9.49, 0).
        game->transform().LookAt(engine::Vector3(17, 10, 0) + engine::Vector3(-0.8619342f, -0.5070201f, 0));

        // The component sits on the root camera object and moves that object's transform. Though
        // enabled, it does nothing per frame until SetFollow(true) and a target are given. The
        // values below are starting values that SetCameraMode replaces; front, for instance, goes
        // from 2 to 3 in the side modes.
        VxCamera* follow = cameraObject->AddComponent<VxCamera>();
        follow->SetEnabled(true);
        follow->m_speed = 5;
        follow->m_height = 3.5f;
        follow->m_angle = 30;
        follow->m_dist = 10;
        follow->m_sideAngle = 90;
        follow->m_front = 2;
        m_followCamera = follow;
    } else {
        // A template without a camera is of no use, so its object goes too. m_gameCamera and
        // m_followCamera stay empty, and the later calls skip their work.
        if (cameraObject) engine::Destroy(cameraObject);
        engine::Log::Error("VxCameraManager: the game camera \"" + std::string(GAME_CAMERA) +
                           "\" is missing");
    }

    // Runs last because it reads m_gameCamera and m_cameraObject, which are set above.
    CreateSecondCamera();
    return true;
}

void VxCameraManager::SetCameraMode(VxGameModeType mode) {
    const VxCameraModeValues& v = ModeValues(mode);
    SetVisibleSkybox(v.skybox);
    for (engine::Camera* camera : {m_gameCamera.get(), m_secondCamera.get()}) {
        if (!camera) continue;
        if (v.perspective) {
            camera->orthographic = false;
            camera->fieldOfView = PERSPECTIVE_FOV;
            camera->nearClipPlane = PERSPECTIVE_NEAR;
            camera->farClipPlane = PERSPECTIVE_FAR;
        } else {
            camera->orthographic = true;
            camera->orthographicSize = ORTHOGRAPHIC_SIZE;
        }
        // False means "leave as is", not "disable": the bridge mode keeps cameras off if they were
        // off before.
        if (v.enableCameras) camera->SetEnabled(true);
    }
    if (VxCamera* follow = m_followCamera.get()) {
        if (v.enableCameras) follow->SetEnabled(true);
        follow->m_speed = v.followSpeed;
        follow->m_height = v.height;
        follow->m_angle = v.angle;
        follow->m_dist = v.distance;
        follow->m_sideAngle = v.sideAngle;
        // Overwrites a front set through SetCameraTarget or SetCameraFront, so those calls belong
        // after the mode change.
        follow->m_front = v.front;
        follow->m_limitBack = v.limitBack;
        follow->m_limitFront = v.limitFront;
        follow->m_isFixedX = v.fixedX;
        if (v.fixedX) follow->SetFixedPositionX(0);
    }
    // As with enableCameras, false keeps the current viewport.
    if (v.fullViewport)
        if (engine::Camera* game = m_gameCamera.get()) game->rect = engine::Rect(0, 0, 1, 1);
}

engine::Camera* VxCameraManager::GCam() const {
    if (engine::Camera* scene = m_sceneCamera.get()) return scene;
    return m_gameCamera.get();
}

void VxCameraManager::SetActiveCamera(bool on) {
    if (engine::Camera* game = m_gameCamera.get()) game->SetEnabled(on);
}

void VxCameraManager::SetActivePowerSaving(bool on) {
    // Writes the same enabled flag as SetActiveCamera, so the later call wins: ending power saving
    // turns the game camera on even if SetActiveCamera(false) came before. The first camera is not
    // touched.
    if (engine::Camera* game = m_gameCamera.get()) game->SetEnabled(!on);
    if (engine::Camera* second = m_secondCamera.get()) second->SetEnabled(!on);
}

void VxCameraManager::SetActivePostProcess(bool on) {
    if (engine::CameraData* data = m_cameraData.get()) data->renderPostProcessing = on;
    if (engine::PostVolume* volume = m_postProcessVolume.get()) volume->SetEnabled(on);
}

void VxCameraManager::SetRenderTarget(const std::shared_ptr<engine::RenderTexture>& texture) {
    if (engine::Camera* game = m_gameCamera.get()) game->targetTexture = texture;
    if (engine::Camera* second = m_secondCamera.get()) second->targetTexture = texture;
}

void VxCameraManager::SetVisibleSkybox(bool visible) {
    if (engine::Camera* first = m_firstCamera.get())
        first->clearFlags = visible ? engine::CameraClearFlags::Skybox : engine::CameraClearFlags::SolidColor;
}

// ---- camera stack ----

void VxCameraManager::AppendGuiCameras(engine::CameraData* data) {
    // Null arrives here when DataOf was given no camera.
    if (!data) return;
    for (engine::Camera* gui : VxAppLinks::Current().GuiCameras()) data->AddToStack(gui);
}

void VxCameraManager::ActiveFull3DMode() {
    engine::CameraData* first = DataOf(m_firstCamera.get());
    if (first) first->ClearStack();
    // The game camera becomes an overlay before it is added to the first camera's stack below.
    // SetCameraStack(nullptr) turns it back into a base camera.
    if (engine::CameraData* game = m_cameraData.get()) game->renderType = engine::CameraRenderType::Overlay;
    if (first) {
        if (m_gameCamera) first->AddToStack(m_gameCamera.get());
        if (m_secondCamera) first->AddToStack(m_secondCamera.get());
        AppendGuiCameras(first);
    }
    // Both stack functions end this way, so a caller that wants post-processing must switch it on
    // afterwards.
    SetActivePostProcess(false);
}

void VxCameraManager::SetCameraStack(engine::Camera* camera) {
    engine::CameraData* first = DataOf(m_firstCamera.get());
    // Emptied before the cases split, since ActiveFull3DMode may have left the game, second and
    // GUI cameras on it, and these may now belong to another stack.
    if (first) first->ClearStack();

    if (camera) {
        if (IsOverlay(camera)) {
            if (first) {
                first->AddToStack(camera);
                AppendGuiCameras(first);
            }
        } else {
            AppendGuiCameras(DataOf(camera));
        }
    } else if (engine::Camera* game = m_gameCamera.get()) {
        engine::CameraData* data = DataOf(game);
        // Undoes the overlay type from ActiveFull3DMode; the game camera needs to be a base camera
        // to carry the stack built here.
        data->renderType = engine::CameraRenderType::Base;
        data->ClearStack();
        if (m_secondCamera) data->AddToStack(m_secondCamera.get());
        AppendGuiCameras(data);
    }
    SetActivePostProcess(false);
}

// ---- follow ----

void VxCameraManager::SetCameraTarget(engine::Transform* target, bool immediate, float front) {
    VxCamera* follow = m_followCamera.get();
    if (!follow) return;
    follow->m_front = front;
    follow->SetTarget(target);
    // The jump ignores front, which takes effect through the follow. For a target at z 4 with
    // front 3, the pivot is placed at 4 and then, while following a target that faces RIGHT
    // without limits, the camera eases to the spot for 7. A null target leaves the camera where it
    // is.
    if (immediate) follow->UpdateImediate();
}

void VxCameraManager::SetFollow(bool on) {
    if (VxCamera* follow = m_followCamera.get()) follow->SetFollow(on);
}

void VxCameraManager::SetFollowSpeed(float speed) {
    if (VxCamera* follow = m_followCamera.get()) follow->m_speed = speed;
}

void VxCameraManager::SetCameraFront(float front) {
    if (VxCamera* follow = m_followCamera.get()) follow->m_front = front;
}

void VxCameraManager::SetCameraAngle(float angle) {
    if (VxCamera* follow = m_followCamera.get()) follow->m_angle = angle;
}

void VxCameraManager::SetCameraTargetPosition(engine::Vector3 point) {
    if (VxCamera* follow = m_followCamera.get()) follow->SetTargetPosition(point);
}

void VxCameraManager::StartSpot() {
    SetCameraTargetPosition(engine::Vector3::zero);
    // The target is kept, so SetFollow(true) resumes with the same one.
    SetFollow(false);
}

void VxCameraManager::SetLimitTargets(engine::Transform* a, engine::Transform* b) {
    if (VxCamera* follow = m_followCamera.get()) follow->m_limitTargets = {a, b};
}

void VxCameraManager::SetCameraState(VxCameraState state) {
    // Stored before the follow check, so GetCameraState is right even without a follow component.
    m_cameraState = state;
    VxCamera* follow = m_followCamera.get();
    if (!follow) return;
    if (state == VxCameraState::GAME_READY) follow->SetTarget(&transform());
    // With no target Update returns early and the camera rests at its last spot. The other states
    // leave the target alone.
    if (state == VxCameraState::GAME_RESULT) follow->SetTarget(nullptr);
}

void VxCameraManager::Shake(float duration, float amount) {
    if (!m_followCamera) return;
    VxCameraShake::SetShakeValue(duration, amount);
}
