#include "presentation/scene_behaviours.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "core/util/noise.h"
#include "core/util/util.h"
#include "engine/application.h"
#include "engine/file.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "presentation/sound_manager.h"

// ---- VxShake ------------------------------------------------------------------------------------

void VxShake::Start() {
    m_isShaking = false;
}

void VxShake::DoShake() {
    const engine::Transform& t = transform();
    m_originPosition = t.position();
    m_originRotation = t.rotation();
    m_originEuler = t.eulerAngles();
    m_isShaking = true;
    m_decay = ShakeDecay;
    m_intensity = ShakeIntensity;
    m_noiseTime = ShakeSpeed;
    m_noiseRange = ShakeRange;
    m_waveSpeed = 10.0f * ShakeSpeed;
    m_waveSpeed2 = 1.7f * m_waveSpeed;
}

void VxShake::DoStop() {
    m_elapsed = 0.0f;
    m_isShaking = false;
    transform().SetPosition(m_originPosition);
    transform().SetEulerAngles(m_originEuler);
}

void VxShake::Init(const VxShake& other) {
    ShakeMode = other.ShakeMode;
    ShakeSpeed = other.ShakeSpeed;
    ShakeScale = other.ShakeScale;
    ShakeTime = other.ShakeTime;
    ShakeRange = other.ShakeRange;
    Rotation = other.Rotation;
    ShakeIntensity = other.ShakeIntensity;
    ShakeDecay = other.ShakeDecay;
}

void VxShake::EndShake() {
    m_isShaking = false;
    transform().SetPosition(m_originPosition);
    transform().SetEulerAngles(m_originEuler);
}

void VxShake::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    switch (ShakeMode) {
        case VxShakeMode::SIMPLE:
            StepSimple();
            break;
        case VxShakeMode::PERLIN_WAVE:
            StepPerlinWave(dt);
            break;
        case VxShakeMode::PERLIN_NOISE:
            StepPerlinNoise(dt);
            break;
    }
}

void VxShake::StepSimple() {
    if (m_intensity > 0.0f) {
        const float r = engine::Random::Shared().Range(-m_intensity, m_intensity);
        transform().SetPosition(m_originPosition + transform().forward() * r);
        m_intensity -= m_decay;
    } else if (m_isShaking) {
        EndShake();
    }
}

void VxShake::StepPerlinWave(float dt) {
    if (!m_isShaking) return;
    if (m_elapsed <= ShakeTime) {
        m_elapsed += dt;
        const float a = engine::Mathf::PerlinNoise(m_elapsed * ShakeSpeed, 0.0f);
        const float b = engine::Mathf::PerlinNoise(0.0f, m_elapsed * ShakeSpeed);
        transform().SetPosition(m_originPosition +
                                engine::Vector3((a - 0.5f) * ShakeScale, (b - 0.5f) * ShakeScale, 0.0f));
        return;
    }
    EndShake();
    m_elapsed = 0.0f;
}

void VxShake::StepPerlinNoise(float dt) {
    if (!m_isShaking) return;
    if (m_elapsed <= ShakeTime) {
        m_elapsed += dt;
        const engine::Vector2 v = VxNoiseMotion::GetNoiseVector2(m_noiseTime);
        m_noiseTime -= 1.0f;
        transform().SetPosition(m_originPosition +
                                engine::Vector3(v.x * m_noiseRange.x, v.y * m_noiseRange.y, 0.0f));
        if (Rotation) {
            const engine::Vector3 w = VxNoiseMotion::GetNoiseVector3(m_noiseTime);
            m_noiseTime -= 1.0f;
            transform().SetEulerAngles(
                m_originRotation.eulerAngles() +
                engine::Vector3(w.x * m_noiseRange.x, w.y * m_noiseRange.y, w.z * m_noiseRange.z));
        }
        m_noiseTime = -m_noiseTime;
        m_noiseRange.x = -m_noiseRange.x;
        m_noiseRange.z = 0.0f;
        return;
    }
    EndShake();
    m_elapsed = 0.0f;
}

// ---- VxShaker -----------------------------------------------------------------------------------

void VxShaker::Start() {
    m_shake = GetComponent<VxShake>();
}

void VxShaker::Update() {
    if (m_timer <= 0.0f) {
        m_timer = engine::Random::Shared().Range(m_minTime, m_maxTime);
        return;
    }
    m_timer -= engine::Time::deltaTime();
    if (m_timer <= 0.0f)
        if (VxShake* shake = m_shake.get()) shake->DoShake();
}

// ---- VxUiShake ----------------------------------------------------------------------------------

void VxUiShake::Shake(float duration, float amount) {
    m_isShaking = true;
    m_shakeTimeLeft = duration;
    m_amount = amount;
}

void VxUiShake::Update() {
    if (!m_isShaking) return;
    if (m_shakeTimeLeft <= 0.0f) {
        EndShake();
        return;
    }
    const engine::Vector3 base = BasePosition();
    const engine::Vector2 offset = engine::Random::Shared().InsideUnitCircle() * m_amount;
    transform().SetLocalPosition(engine::Vector3(base.x + offset.x, base.y + offset.y, base.z));
    m_shakeTimeLeft -= engine::Time::deltaTime();
}

void VxUiShake::OnDisable() {
    if (m_isShaking) EndShake();
    VxBehaviour::OnDisable();
}

void VxUiShake::EndShake() {
    transform().SetLocalPosition(BasePosition());
    m_isShaking = false;
}

// ---- VxJitter -----------------------------------------------------------------------------------

void VxJitter::Awake() {
    m_target = &transform();
}

void VxJitter::LateUpdate() {
    engine::Transform* target = m_target.get();
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = target->position();
    m_timer += dt;
    if (m_timer >= m_timing) {
        m_offset = 0.0f;
        m_timer = 0.0f;
        m_up = !m_up;
    }
    m_offset += dt * m_power;
    target->SetPosition(engine::Vector3(p.x, m_up ? p.y + m_offset : p.y - m_offset, p.z));
}

// ---- facing -------------------------------------------------------------------------------------

void VxBillboard::Start() {
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        VxUtil::SafeDestroy(&gameObject());
        return;
    }
    m_cameraTransform = &main->transform();
}

void VxBillboard::LateUpdate() {
    if (engine::Transform* camera = m_cameraTransform.get())
        transform().SetRotation(engine::Quaternion::LookRotation(camera->forward(), camera->up()));
}

void VxBillboardEx::Start() {
    if (engine::Camera* camera = m_cam.get()) m_cameraTransform = &camera->transform();
}

void VxBillboardEx::LateUpdate() {
    if (engine::Transform* camera = m_cameraTransform.get())
        transform().SetRotation(engine::Quaternion::LookRotation(camera->forward(), camera->up()));
}

void VxLookAt::LateUpdate() {
    if (engine::Transform* target = m_lookat.get())
        // The helper looks from its second point toward its first.
        transform().SetRotation(VxUtil::GetFlatLookRotation(target->position(), transform().position()));
}

// ---- saved transform and shadow -----------------------------------------------------------------

void VxSaveTransform::Start() {
    if (m_saved) return;
    m_saved = true;
    const engine::Transform& t = transform();
    m_savedPosition = t.localPosition();
    m_savedRotation = t.localRotation();
    m_savedScale = t.localScale();
}

void VxSaveTransform::RestoreTransform() {
    engine::Transform& t = transform();
    t.SetLocalPosition(m_savedPosition);
    t.SetLocalRotation(m_savedRotation);
    t.SetLocalScale(m_savedScale);
}

void VxShadow::Start() {
    if (!m_parent) m_parent = transform().parent();
    m_baseScale = transform().localScale().x;
    const auto renderers = GetComponentsInChildren<engine::Renderer>(true);
    m_renderers.assign(renderers.begin(), renderers.end());
}

void VxShadow::LateUpdate() {
    engine::Transform* parent = m_parent.get();
    if (!parent) return;
    engine::Transform& t = transform();
    const engine::Vector3 own = t.position();
    const float h = std::fabs(parent->position().y - own.y);
    const float s = m_baseScale + (MIN_SCALE - m_baseScale) * engine::Mathf::Min(h * 0.5f, 1.0f);
    t.SetLocalScale(engine::Vector3(s, 1.0f, s));
    t.SetPosition(engine::Vector3(own.x, 0.0f, own.z));
}

// ---- animation, tweens, sound, time -------------------------------------------------------------

void VxFaceAnimation::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    m_accumTime += engine::Time::deltaTime();
    if (m_accumTime <= m_blinkTime) return;
    animator.Rebind();
    m_accumTime = 0.0f;
    m_blinkTime = engine::Random::Shared().Range(m_minTime, m_maxTime);
}

void VxCustomAnimPlayer::Start() {
    StartRoutine(CoPlay());
}

engine::Routine VxCustomAnimPlayer::CoPlay() {
    co_await engine::WaitSeconds{delayTime};
    if (engine::Animator* animator = anim.get()) animator->CrossFade(animationName, TRANSITION);
}

void VxTweenController::Awake() {
    const auto tweeners = GetComponentsInChildren<engine::ui::Tween>(true);
    m_tweeners.assign(tweeners.begin(), tweeners.end());
}

void VxTweenController::ActiveTweener() {
    for (const auto& ref : m_tweeners) {
        engine::ui::Tween* tween = ref.get();
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void VxSoundPlayer::Start() {
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlaySoundFx(m_soundName, 0.0f, false);
}

void VxTimeStopper::Start() {
    StartRoutine(CoStop());
}

engine::Routine VxTimeStopper::CoStop() {
    co_await engine::WaitSeconds{m_stopTime};
    engine::Time::SetTimeScale(0.0f);
}

void VxTimeStopper::OnDestroy() {
    engine::Time::SetTimeScale(1.0f);
}

// ---- components without behaviour ---------------------------------------------------------------

void VxFollowWall::Awake() {
    m_startPosition = transform().position();
}

void VxFollowWall::SetTarget(engine::Transform* target) {
    m_target = target;
    transform().SetPosition(m_startPosition);
}

void VxDontDestroy::Awake() {
    gameObject().SetKeepAcrossLoads(true);
}

// ---- development capture ------------------------------------------------------------------------

#if VX_DEVELOPMENT_TOOLS
void VxScreenShot::Start() {
    m_camera = GetComponent<engine::Camera>();
    m_width = engine::Screen::width();
    m_height = engine::Screen::height();
    if (m_path == DEFAULT_PATH)
        m_path = (std::filesystem::path(engine::Application::persistentDataPath()) / DEFAULT_PATH).string();
    engine::Camera* camera = m_camera.get();
    if (!camera || m_renderTexture) return;
    m_renderTexture = std::make_shared<engine::RenderTexture>(4 * m_width, 4 * m_height, 24,
                                                              engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = m_renderTexture;
    camera->Render();
}

void VxScreenShot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F11)) MakeSquarePngFromOurVirtualThingyEx();
}

void VxScreenShot::MakeSquarePngFromOurVirtualThingyEx() {
    engine::Camera* camera = m_camera.get();
    if (!camera || m_width <= 0 || m_height <= 0) return;
    camera->SetAspect(static_cast<float>(m_width) / static_cast<float>(m_height));
    auto target =
        std::make_shared<engine::RenderTexture>(m_width, m_height, 24, engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = target;
    camera->Render();
    engine::RenderTexture::SetActive(target);
    engine::Texture2D shot(m_width, m_height, engine::TextureFormat::ARGB32, false);
    shot.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height)), 0,
                    0);
    engine::RenderTexture::SetActive(nullptr);
    camera->targetTexture = nullptr;
    const std::vector<std::uint8_t> png = shot.EncodeToPNG();
    std::string error;
    if (!engine::File::WriteAll(
            m_path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error))
        engine::Log::Warning("VxScreenShot: " + m_path + ": " + error);
}
#endif
