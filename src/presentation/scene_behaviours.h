#pragma once
// Small components on scene and UI objects: a transform shake with three modes and a random
// re-trigger, the UI shake, a vertical jitter, camera- and target-facing rotations, a saved transform,
// a ground shadow that shrinks with height, the blink of a face animation, a delayed animation start,
// a tween restart, a start sound, a time stopper and the development screenshot. Times are the
// engine's scaled frame time unless a class says otherwise.
//
// Decisions:
// - VxBillboardEx without its camera, VxShadow without a parent transform and VxLookAt without a
//   target do nothing rather than fail on the missing object.
// - A UI shake that is disabled while it runs ends at once, back at its base.
// - The screenshot exists only in development builds; a release build has no such class.
#include <memory>
#include <string>
#include <vector>

#include "core/base/build_config.h"
#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/animator.h"
#include "engine/present/camera.h"
#include "engine/present/renderer.h"
#include "engine/present/texture.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/tween.h"

#define VX_SHAKE_MODES(X) X(PERLIN_WAVE, 0) X(PERLIN_NOISE, 1) X(SIMPLE, 2)
ENGINE_ENUM(VxShakeMode, int, VX_SHAKE_MODES)

// Shakes its object's world position (and, in PERLIN_NOISE with Rotation, its rotation) around the
// placement it had when the shake began, late in each frame.
class VxShake : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxShake, engine::MonoBehaviour)
    ENGINE_FIELDS(VxShake, (ShakeMode)(ShakeSpeed)(ShakeScale)(ShakeTime)(ShakeRange)(Rotation),
                  (ShakeIntensity)(ShakeDecay))

public:
    void Start() override;
    void LateUpdate() override;

    // Saves the placement as the origin and (re)starts; the elapsed time is kept.
    void DoShake();
    void BakeStarted() { DoShake(); }
    void DoStop();
    bool IsShaking() const { return m_isShaking; }
    // Copies the settings of another shake.
    void Init(const VxShake& other);

    VxShakeMode ShakeMode = VxShakeMode::PERLIN_WAVE;
    float ShakeSpeed = 20.0f;
    float ShakeScale = 0.05f;
    float ShakeTime = 0.5f;
    engine::Vector3 ShakeRange{0.1f, 0.1f, 0.0f};
    bool Rotation = false;
    float ShakeIntensity = 0.1f;
    float ShakeDecay = 0.008f;

    float Intensity() const { return m_intensity; }
    float Elapsed() const { return m_elapsed; }
    engine::Vector3 OriginPosition() const { return m_originPosition; }

private:
    void EndShake();
    void StepSimple();
    void StepPerlinWave(float dt);
    void StepPerlinNoise(float dt);

    bool m_isShaking = false;
    float m_waveSpeed = 200.0f;
    float m_waveSpeed2 = 300.0f;
    float m_decay = 0.0f;
    float m_intensity = 0.0f;
    float m_elapsed = 0.0f;
    float m_noiseTime = 0.0f;
    engine::Vector3 m_noiseRange{0.2f, 0.2f, 0.0f};
    engine::Vector3 m_originPosition{};
    engine::Quaternion m_originRotation = engine::Quaternion::identity;
    engine::Vector3 m_originEuler{};
};

// Re-triggers the shake on its object after a random wait between the two times.
class VxShaker : public VxBehaviour {
    ENGINE_COMPONENT(VxShaker, VxBehaviour)
    ENGINE_FIELDS(VxShaker, (m_minTime)(m_maxTime))

public:
    void Start() override;
    void Update() override;

    float m_minTime = 0.0f;
    float m_maxTime = 0.0f;

private:
    engine::Ref<VxShake> m_shake;
    float m_timer = 0.0f;
};

// Moves a UI object to its base plus a random point inside a circle of the amount, each frame for the
// duration, then puts it back. The base is the local origin.
class VxUiShake : public VxBehaviour {
    ENGINE_COMPONENT(VxUiShake, VxBehaviour)
    ENGINE_FIELDS(VxUiShake, (m_shakeDuration)(m_shakeAmount)(m_decreaseFactor))

public:
    void Shake() { Shake(m_shakeDuration, m_shakeAmount); }
    void Shake(float duration, float amount);
    bool IsShaking() const { return m_isShaking; }

    void Update() override;
    void OnDisable() override;

    float m_shakeDuration = 0.5f;
    float m_shakeAmount = 15.0f;
    float m_decreaseFactor = 1.0f;  // not read

protected:
    virtual engine::Vector3 BasePosition() const { return engine::Vector3::zero; }

private:
    void EndShake();

    float m_shakeTimeLeft = 0.0f;
    float m_amount = 0.0f;
    bool m_isShaking = false;
};

// Moves its object up and then down, faster within each period of m_timing seconds.
class VxJitter : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxJitter, engine::MonoBehaviour)
    ENGINE_FIELDS(VxJitter, (m_power)(m_timing))

public:
    void Awake() override;
    void LateUpdate() override;

    float m_power = 0.0f;
    float m_timing = 0.0f;

private:
    engine::Ref<engine::Transform> m_target;
    bool m_up = false;
    float m_timer = 0.0f;
    float m_offset = 0.0f;
};

// Faces the way the main camera faces; destroys itself when the scene has no main camera.
class VxBillboard : public VxBehaviour {
    ENGINE_COMPONENT(VxBillboard, VxBehaviour)

public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_cameraTransform;
};

// Faces the way its own camera faces.
class VxBillboardEx : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxBillboardEx, engine::MonoBehaviour)
    ENGINE_FIELDS(VxBillboardEx, (m_cam))

public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Camera> m_cam;

private:
    engine::Ref<engine::Transform> m_cameraTransform;
};

// Turns on the ground plane toward its target.
class VxLookAt : public VxBehaviour {
    ENGINE_COMPONENT(VxLookAt, VxBehaviour)
    ENGINE_FIELDS(VxLookAt, (m_lookat))

public:
    void LateUpdate() override;

    engine::Ref<engine::Transform> m_lookat;
};

// The local placement at start, put back on request.
class VxSaveTransform : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxSaveTransform, engine::MonoBehaviour)

public:
    void Start() override;
    void RestoreTransform();
    bool IsSaved() const { return m_saved; }

private:
    bool m_saved = false;
    engine::Vector3 m_savedPosition{};
    engine::Quaternion m_savedRotation = engine::Quaternion::identity;
    engine::Vector3 m_savedScale{1.0f, 1.0f, 1.0f};
};

// A blob shadow on the ground plane that shrinks toward 0.2 as its parent rises, reaching it at two
// units of height.
class VxShadow : public VxBehaviour {
    ENGINE_COMPONENT(VxShadow, VxBehaviour)

public:
    static constexpr float MIN_SCALE = 0.2f;

    void Start() override;
    void LateUpdate() override;
    void SetParentTransform(engine::Transform* parent) { m_parent = parent; }

private:
    engine::Ref<engine::Transform> m_parent;
    float m_baseScale = 1.0f;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
};

// On an animator state: after a random 3 to 7 seconds the animator is rebound, which restarts the face
// animation (a blink).
class VxFaceAnimation : public engine::StateMachineBehaviour {
public:
    static constexpr const char* CLASS_NAME = "VxFaceAnimation";
    static constexpr float m_minTime = 3.0f;
    static constexpr float m_maxTime = 7.0f;

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

    float BlinkTime() const { return m_blinkTime; }
    float AccumTime() const { return m_accumTime; }

private:
    float m_blinkTime = 5.0f;
    float m_accumTime = 0.0f;
};

// Cross-fades its animator to a state after a delay.
class VxCustomAnimPlayer : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCustomAnimPlayer, engine::MonoBehaviour)
    ENGINE_FIELDS(VxCustomAnimPlayer, (delayTime)(anim)(animationName))

public:
    static constexpr float TRANSITION = 0.08f;

    void Start() override;

    float delayTime = 0.0f;
    engine::Ref<engine::Animator> anim;
    std::string animationName;

private:
    engine::Routine CoPlay();
};

// Plays every UI tweener of its tree again from the start.
class VxTweenController : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTweenController, engine::MonoBehaviour)

public:
    void Awake() override;
    void ActiveTweener();

private:
    std::vector<engine::Ref<engine::ui::Tween>> m_tweeners;
};

// Plays one sound effect when it starts.
class VxSoundPlayer : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxSoundPlayer, engine::MonoBehaviour)
    ENGINE_FIELDS(VxSoundPlayer, (m_soundName))

public:
    void Start() override;

    std::string m_soundName;
};

// Freezes all scaled time after a wait; the time scale returns to 1 when it is destroyed.
class VxTimeStopper : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTimeStopper, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTimeStopper, (m_stopTime))

public:
    void Start() override;
    void OnDestroy() override;

    float m_stopTime = 0.0f;

private:
    engine::Routine CoStop();
};

// Stores a target and a start position; its per-frame step does nothing.
class VxFollowWall : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxFollowWall, engine::MonoBehaviour)

public:
    void Awake() override;
    void SetTarget(engine::Transform* target);
    void Play() { m_isPlay = true; }
    void Stop() { m_isPlay = false; }

private:
    engine::Ref<engine::Transform> m_target;
    engine::Vector3 m_startPosition{};
    bool m_isPlay = false;
};

// Authored camera values of an editor tool; nothing runs.
class VxEditorLookAtCamera : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxEditorLookAtCamera, engine::MonoBehaviour)

public:
    float m_sideAngle = 135.0f;
    float m_speed = 3.0f;
    float m_height = 0.5f;
    float m_angle = 35.0f;
    float m_distance = 60.0f;
};

// Keeps its object across scene loads.
class VxDontDestroy : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxDontDestroy, engine::MonoBehaviour)

public:
    void Awake() override;
};

class VxSpotManager : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxSpotManager, engine::MonoBehaviour)
};

#if VX_DEVELOPMENT_TOOLS
// Development capture: F11 writes a PNG of its camera's view to m_path.
class VxScreenShot : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxScreenShot, engine::MonoBehaviour)

public:
    static constexpr const char* DEFAULT_PATH = "screenshot.png";

    void Start() override;
    void Update() override;
    void MakeSquarePngFromOurVirtualThingyEx();

    std::string m_path = DEFAULT_PATH;

private:
    engine::Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    int m_width = 0;
    int m_height = 0;
};
#endif
