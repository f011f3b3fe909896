/*
 * Drives particle systems and renderers from small components that mostly gather them at Awake or
 * Start and work on the stored refs in later calls and frames. The scale control instead uses the
 * list in its public field, and the start-delay control searches anew on each run. The two
 * play/stop wrappers share the helpers at the top, which set the object's scale and switch
 * emission on the gathered systems. Delayed work is either a countdown in Update or a routine that
 * waits. A system added under the object after the gathering is not in the stored list.
 */
#include "presentation/particle_helpers.h"

#include "core/util/util.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace {

// Turns the raw pointers of a search into refs that can be kept across frames. The loops that run
// later test get() before use, because a stored ref may have become empty by then.
VxParticleList Collect(const std::vector<engine::ParticleSystem*>& systems) {
    return VxParticleList(systems.begin(), systems.end());
}

void SetEmission(const VxParticleList& systems, bool on) {
    for (const auto& system : systems)
        if (engine::ParticleSystem* s = system.get()) s->SetEmissionEnabled(on);
}

// The scale replaces the object's local scale on all three axes, so repeated calls do not
// compound: 2 and then 3 leaves 3. The systems themselves are only told to emit.
void PlayScaled(engine::Component& owner, const VxParticleList& systems, float scale) {
    owner.transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    SetEmission(systems, true);
}

}  // namespace

// ---- life time and size -------------------------------------------------------------------------

void VxParticleLifeTime::Awake() {
    m_particleSystem = GetComponent<engine::ParticleSystem>();
}

// Works on the system found in Awake on the component's own object, so a call before Awake changes
// nothing.
void VxParticleLifeTime::SetLifeTime(float life) {
    if (engine::ParticleSystem* system = m_particleSystem.get())
        system->startLifetime = engine::MinMaxCurve(life);
}

// Multiplies the present sizes, so calls add up: 1.5 twice gives 2.25 times the first size. Going
// back needs the inverse factor, not 1.
void VxParticleScaleControl::SetScale(float factor) {
    for (const auto& ref : m_pss) {
        engine::ParticleSystem* system = ref.get();
        if (!system) continue;
        // Has to be a reference; on a copy the products below would never reach the system.
        engine::MinMaxCurve& size = system->startSize;
        if (size.mode == engine::MinMaxCurveMode::Constant) {
            size.constantMax *= factor;
        } else if (size.mode == engine::MinMaxCurveMode::TwoConstants) {
            // Both ends take the factor so the spread keeps its proportions: 1 to 3 with factor 2
            // becomes 2 to 6.
            size.constantMin *= factor;
            size.constantMax *= factor;
        }
    }
}

// ---- colour -------------------------------------------------------------------------------------

void VxParticleColorModify::Awake() {
    m_particleSystems = Collect(GetComponentsInChildren<engine::ParticleSystem>(true));
    // Emptied along with the new list above, so that entry i of both lists stays about the same
    // system even if this runs again.
    m_startColors.clear();
    for (const auto& system : m_particleSystems) {
        const engine::Color colour = system->startColor;
        VxParticleStartColor record;
        engine::Color::RGBToHSV(colour, m_hue, record.saturation, record.value);
        record.alpha = colour.a;
        m_startColors.push_back(record);
    }
}

void VxParticleColorModify::Start() {
    // Relies on both lists having the order Awake gave them. The alpha comes from the recorded
    // start colour, so the alpha of m_color has no effect.
    for (std::size_t i = 0; i < m_particleSystems.size() && i < m_startColors.size(); i += 2) {
        if (engine::ParticleSystem* system = m_particleSystems[i].get())
            system->startColor = engine::Color(m_color.r, m_color.g, m_color.b, m_startColors[i].alpha);
    }
}

// ---- stopper and expiring wrapper ---------------------------------------------------------------

void VxParticleStoper::Start() {
    m_particleSystems = Collect(GetComponentsInChildren<engine::ParticleSystem>(true));
    StartRoutine(CoStop());
}

engine::Routine VxParticleStoper::CoStop() {
    co_await engine::WaitSeconds{m_stopTime};
    // The list already holds the descendants, so each system is paused by its own call.
    for (const auto& system : m_particleSystems)
        if (engine::ParticleSystem* s = system.get()) s->Pause(false);
}

void VxParticle::Awake() {
    m_particleSystems = Collect(GetComponentsInChildren<engine::ParticleSystem>(true));
}

void VxParticle::Play(float scale) {
    PlayScaled(*this, m_particleSystems, scale);
}

void VxParticle::Stop() {
    SetEmission(m_particleSystems, false);
}

// A duration of zero or less at the outset means the effect does not expire by itself. Otherwise
// only the frame in which the countdown crosses zero gets past both tests: 0.05 with frames of
// 0.02 goes 0.03, 0.01, -0.01 and ends on the third frame.
void VxParticle::Update() {
    if (m_duration <= 0.0f) return;
    m_duration -= engine::Time::deltaTime();
    if (m_duration > 0.0f) return;
    for (const auto& system : m_particleSystems) {
        if (engine::ParticleSystem* s = system.get()) s->SetEmissionEnabled(false);
        StartRoutine(CoDestroy());
    }
}

engine::Routine VxParticle::CoDestroy() {
    co_await engine::WaitSeconds{m_destoyTime};
    // Detached first, so its parent's child list is right at once.
    VxUtil::SafeDestroy(&gameObject());
}

// ---- start delays -------------------------------------------------------------------------------

void VxParticleSystemStartDeleyControl::Update() {
    // The flag is a one-shot request: it is dropped after the run, and setting it again asks for
    // another one.
    if (!m_isControl) return;
    NormalizeStartDelay();
    m_isControl = false;
}

void VxParticleSystemStartDeleyControl::NormalizeStartDelay() {
    const auto systems = GetComponentsInChildren<engine::ParticleSystem>(true);
    float smallest = 100.0f;
    for (engine::ParticleSystem* system : systems)
        if (system->startDelay != 0.0f && system->startDelay < smallest) smallest = system->startDelay;
    for (engine::ParticleSystem* system : systems) system->startDelay -= smallest;
}

// ---- render queue -------------------------------------------------------------------------------

void VxRenderQueueModifier::Init() {
    const auto renderers = GetComponentsInChildren<engine::Renderer>(true);
    m_renderers.assign(renderers.begin(), renderers.end());
}

void VxRenderQueueModifier::Start() {
    StartRoutine(CoCollect());
}

// Looks again at the end of each frame, for renderers that appear under the object some frames
// after Start. It ends at the first search that finds one, or after MAX_COLLECT_TRIES searches,
// which leaves Update idle.
engine::Routine VxRenderQueueModifier::CoCollect() {
    for (int i = 0; i < MAX_COLLECT_TRIES; ++i) {
        Init();
        if (!m_renderers.empty()) co_return;
        co_await engine::WaitEndOfFrame{};
    }
}

void VxRenderQueueModifier::Update() {
    engine::ui::Texture* target = m_target.get();
    engine::ui::DrawCall* drawCall = target ? target->drawCall() : nullptr;
    // Leaves before m_renderQueue is recorded, so the first frame with both a draw call and
    // renderers still applies the queue.
    if (!drawCall || m_renderers.empty()) return;
    // One step to either side of the texture's own queue: for a draw call at 3000, FRONT gives
    // 3001 and BACK 2999.
    const int wanted = drawCall->renderQueue + (m_type == VxRenderQueueSide::FRONT ? 1 : -1);
    // Renderers and materials are touched only when the queue differs from the one last applied.
    if (wanted == m_renderQueue) return;
    m_renderQueue = wanted;
    for (const auto& ref : m_renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        renderer->sortingOrder = drawCall->sortingOrder;
        if (auto material = renderer->material()) material->SetRenderQueue(wanted);
    }
}

// ---- reusable and unscaled effects --------------------------------------------------------------

void VxReuseParticle::Awake() {
    // The list is fixed here: a child that is inactive now and switched on later is not reached by
    // Play or Stop.
    m_particles = Collect(GetComponentsInChildren<engine::ParticleSystem>(false));
}

void VxReuseParticle::Play(float scale) {
    PlayScaled(*this, m_particles, scale);
}

void VxReuseParticle::Stop() {
    SetEmission(m_particles, false);
}

void VxUnscaledTimeParticle::Start() {
    m_particles = Collect(GetComponentsInParent<engine::ParticleSystem>());
}

void VxUnscaledTimeParticle::Update() {
    // Unscaled time keeps the effect moving while the game's time scale is slowed or zero.
    const float dt = engine::Time::unscaledDeltaTime();
    for (const auto& system : m_particles)
        if (engine::ParticleSystem* s = system.get()) s->Simulate(dt, true, false);
}
