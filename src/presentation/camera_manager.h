#pragma once
// VxCameraManager: the world cameras: the black background "first camera", the "Shaker" whose shake
// moves the game camera, the game camera rendering the world into the play texture with its follow
// component, the second camera for "UI_EX" and an optional scene camera. It builds them once, sets
// projection and follow per game mode, rebuilds the render stack and switches the world cameras off
// for power saving.
//
// Decisions:
// - A missing camera template is logged as an error and that camera left out; every operation
//   tolerates the missing camera (and a missing follow component) instead of failing the frame.
// - "Post-processing off" after a stack change is SetActivePostProcess(false): the game camera's
//   pipeline flag and its volume.
// - A camera without pipeline data counts as a base camera; the data is added when its stack must
//   take cameras.
#include <array>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "data/kinds/game_mode_type.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "presentation/camera.h"
#include "presentation/camera_shake.h"

#define VX_CAMERA_STATES(X) X(NONE, 0) X(LOBBY) X(GAME_READY) X(GAME) X(GAME_RESULT) X(MAX)
ENGINE_ENUM(VxCameraState, int, VX_CAMERA_STATES)

// Projection and follow values of one kind of game mode.
struct VxCameraModeValues {
    bool skybox;
    bool perspective;
    bool enableCameras;
    bool fullViewport;
    float followSpeed;
    float height;
    float angle;
    float distance;
    float sideAngle;
    float front;
    float limitBack;
    float limitFront;
    bool fixedX;
};

class VxCameraManager : public VxMonoSingletonGeneratable<VxCameraManager> {
    ENGINE_COMPONENT(VxCameraManager, engine::MonoBehaviour)

public:
    static constexpr float ORTHOGRAPHIC_SIZE = 6.5f;
    static constexpr const char* GAME_CAMERA = "camera/game_camera";
    static constexpr const char* GAME_CAMERA_2ND = "camera/game_camera_2nd";
    // Every template the manager clones.
    static constexpr std::array<const char*, 2> RESOURCES = {GAME_CAMERA, GAME_CAMERA_2ND};
    static constexpr int PLAY_TEXTURE_WIDTH = 2048;
    static constexpr int PLAY_TEXTURE_HEIGHT = 1024;
    static constexpr float PERSPECTIVE_FOV = 60.0f;
    static constexpr float PERSPECTIVE_NEAR = 0.1f;
    static constexpr float PERSPECTIVE_FAR = 1000.0f;
    // The guarded bridge looks at the world in perspective; every other mode side-scrolls.
    static constexpr VxCameraModeValues BRIDGE_MODE{true, true, false, false, 5, 0,    50,
                                                    30,   145,  0,     0,     0, false};
    static constexpr VxCameraModeValues SIDE_MODE{false, false, true, true, 5, 3.5f, 30,
                                                  10,    90,    3,    0,    0, true};
    static const VxCameraModeValues& ModeValues(VxGameModeType mode);

    // Builds the rig; returns true.
    bool Init();
    void SetCameraMode(VxGameModeType mode);

    // Empties the first camera's stack, then: an overlay camera goes on it with the GUI cameras; a
    // base camera gets the GUI cameras on its own stack; none makes the game camera the base with the
    // second and GUI cameras. Post-processing off in every case.
    void SetCameraStack(engine::Camera* camera);
    // The first camera renders the game camera (as an overlay), the second and the GUI cameras.
    void ActiveFull3DMode();

    void SetActiveCamera(bool on);
    void SetActivePowerSaving(bool on);
    void SetActivePostProcess(bool on);
    void SetRenderTarget(const std::shared_ptr<engine::RenderTexture>& texture);
    void InitBgRtt() { SetRenderTarget(m_rttPlay); }
    void SetVisibleSkybox(bool visible);
    // Scenes and the environment call it; the background stays as it is.
    void SetActiveBgCamera(bool on) { (void)on; }
    void SetSceneCamera(engine::Camera* camera) { m_sceneCamera = camera; }

    // ---- follow, forwarded to the follow component ----
    void SetCameraTarget(engine::Transform* target, bool immediate, float front);
    // The arcade modes' name for the same call.
    void SetArcadeCameraTarget(engine::Transform* target, bool immediate, float front) {
        SetCameraTarget(target, immediate, front);
    }
    void SetFollow(bool on);
    void SetFollowSpeed(float speed);
    void SetCameraFront(float front);
    void SetCameraAngle(float angle);
    void SetCameraTargetPosition(engine::Vector3 point);
    // The camera placed for the origin, following off.
    void StartSpot();
    void SetLimitTargets(engine::Transform* a, engine::Transform* b);

    // GAME_READY follows the manager itself; GAME_RESULT follows nothing.
    void SetCameraState(VxCameraState state);
    VxCameraState GetCameraState() const { return m_cameraState; }
    // Shared shake duration (seconds) and amount (world units); nothing without a follow component.
    void Shake(float duration, float amount);

    // The scene camera when set, else the game camera.
    engine::Camera* GCam() const;
    VxCamera* KCam() const { return m_followCamera.get(); }
    VxCameraShake* Shaker() const { return m_shake.get(); }
    engine::Camera* FirstCamera() const { return m_firstCamera.get(); }
    engine::Camera* GameCamera() const { return m_gameCamera.get(); }
    engine::Camera* SecondCamera() const { return m_secondCamera.get(); }
    engine::GameObject* GetCameraObject() const { return m_cameraObject.get(); }
    engine::GameObject* LookObject() const { return m_lookObject.get(); }
    const std::shared_ptr<engine::RenderTexture>& RTT_PLAY() const { return m_rttPlay; }

private:
    void CreateFirstCamera();
    void CreateSecondCamera();
    // The GUI cameras appended in their order.
    static void AppendGuiCameras(engine::CameraData* data);

    engine::Ref<engine::GameObject> m_cameraObject;
    engine::Ref<engine::Camera> m_firstCamera;
    engine::Ref<engine::Camera> m_gameCamera;
    engine::Ref<engine::Camera> m_secondCamera;
    engine::Ref<engine::Camera> m_sceneCamera;
    engine::Ref<VxCamera> m_followCamera;
    engine::Ref<engine::CameraData> m_cameraData;
    engine::Ref<engine::PostVolume> m_postProcessVolume;
    VxCameraState m_cameraState = VxCameraState::NONE;
    engine::Ref<engine::GameObject> m_lookObject;
    engine::Ref<VxCameraShake> m_shake;
    engine::Ref<engine::GameObject> m_shakerObject;
    std::shared_ptr<engine::RenderTexture> m_rttPlay;
};
