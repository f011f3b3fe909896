/*
 * Drives a model's animation through one interface over two engine components. VxAnimationSystem
 * looks for a component, creates the matching player and forwards its calls to it; without a
 * player the calls do nothing or return 0 or an empty name. The legacy player finds its current
 * state by name on each use, while the animator player keeps its own record of the state name per
 * layer and a snapshot of the state info. Restore has to succeed before any play request, and a
 * weight reaches the legacy state only when ApplySpeedWeight runs.
 */
#include "presentation/animation_system.h"

#include "engine/present/animation.h"
#include "engine/present/animator.h"

// ---- legacy clips -------------------------------------------------------------------------------

bool VxLegacyAnimPlayer::Bind(engine::Component* component) {
    // A component of another kind casts to null and leaves the player unbound, yet the result is
    // still true, so it says nothing about success. AlwaysAnimate keeps clips advancing while the
    // model is off screen.
    m_animation = dynamic_cast<engine::Animation*>(component);
    if (engine::Animation* animation = m_animation.get())
        animation->cullingType = engine::AnimationCullingType::AlwaysAnimate;
    return true;
}

engine::AnimationState* VxLegacyAnimPlayer::CurrentState() {
    engine::Animation* animation = m_animation.get();
    return animation && !m_state.empty() ? animation->GetState(m_state) : nullptr;
}

// Removes only clips that came in through AddClip; the component's own clips stay.
void VxLegacyAnimPlayer::ClearClips() {
    if (engine::Animation* animation = m_animation.get())
        for (const std::string& name : m_addedClips) animation->RemoveClip(name);
    m_addedClips.clear();
}

void VxLegacyAnimPlayer::PlayAnimation(const std::string& name, bool loop, float speed, float fade,
                                       bool restart, int layer) {
    (void)layer;
    engine::AnimationState* current = CurrentState();
    // Needs a live state as well as a matching name, since m_curName is recorded even when no
    // component is bound. A clip that does not loop takes the other branch and starts from its
    // beginning.
    if (!restart && name == m_curName && current && loop) {
        current->speed = speed;
    } else {
        m_curName = name;
        if (engine::Animation* animation = m_animation.get()) {
            animation->CrossFade(name, fade);
            if (engine::AnimationState* state = animation->GetState(name)) {
                // Queued with "play now": a state already playing starts again from its beginning.
                state->time = 0.0f;
                // Recorded only once the component is known to have the state, because speed,
                // length and Resume all look it up by this name.
                m_state = name;
                // ClampForever holds the last frame when a single run ends, so the pose stays
                // until something else plays.
                state->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::ClampForever;
                state->speed = speed;
            }
        }
    }
    // Keeps the speed as asked, without the weight, as the base for ApplySpeedWeight.
    m_speed = speed;
}

float VxLegacyAnimPlayer::GetSpeed() {
    engine::AnimationState* state = CurrentState();
    return state ? state->speed : 0.0f;
}

void VxLegacyAnimPlayer::AddClip(std::shared_ptr<engine::AnimationClipAsset> clip) {
    engine::Animation* animation = m_animation.get();
    if (!animation || !clip) return;
    // The name is copied first because the clip pointer is empty after the move below.
    const std::string name = clip->name();
    animation->AddClip(std::move(clip), name);
    m_addedClips.push_back(name);
}

// Changes the live state but not m_speed, so the next ApplySpeedWeight puts back the speed last
// asked for in PlayAnimation, times the weight.
void VxLegacyAnimPlayer::SetSpeed(float speed) {
    if (engine::AnimationState* state = CurrentState()) state->speed = speed;
}

float VxLegacyAnimPlayer::GetLength() {
    engine::AnimationState* state = CurrentState();
    return state ? state->length() : 0.0f;
}

void VxLegacyAnimPlayer::Stop() {
    if (engine::Animation* animation = m_animation.get()) animation->Stop();
}

void VxLegacyAnimPlayer::Resume() {
    engine::Animation* animation = m_animation.get();
    if (!animation) return;
    if (CurrentState())
        animation->Play(m_state);
    else
        animation->Play();
}

// Computed from m_speed rather than from the state's own speed, so repeated ticks do not compound:
// speed 2 with weight 0.5 gives 1 on every tick. The weight starts at 0, so it has to be set first
// or the clip stands still.
void VxLegacyAnimPlayer::ApplySpeedWeight() {
    if (engine::AnimationState* state = CurrentState()) state->speed = m_speed * m_speedWeight;
}

// With no current state the name comes out empty, which PlayCaptured takes as nothing to replay.
void VxLegacyAnimPlayer::Capture(VxAnimClipInfo& info) {
    engine::AnimationState* state = CurrentState();
    info.m_clipName = state ? m_state : std::string();
    info.m_clipSpeed = state ? state->speed : 0.0f;
    info.m_clipTime = state ? state->normalizedTime() : 0.0f;
    info.m_wrapMode = state ? state->wrapMode : engine::WrapMode::Default;
}

void VxLegacyAnimPlayer::PlayCaptured(const VxAnimClipInfo& info) {
    engine::Animation* animation = m_animation.get();
    // Play comes before any bookkeeping, so a clip this component lacks leaves the recorded names
    // and speed as they were.
    if (!animation || info.m_clipName.empty() || !animation->Play(info.m_clipName)) return;
    engine::AnimationState* state = animation->GetState(info.m_clipName);
    if (!state) return;
    state->wrapMode = info.m_wrapMode;
    state->speed = info.m_clipSpeed;
    // Follows Play, so the clip goes on from the captured place; 0.25 of a 4 second clip is 1
    // second in.
    state->SetNormalizedTime(info.m_clipTime);
    m_state = m_curName = info.m_clipName;
    m_speed = info.m_clipSpeed;
}

// ---- animator -----------------------------------------------------------------------------------

bool VxAnimatorPlayer::Bind(engine::Component* component) {
    m_animator = dynamic_cast<engine::Animator*>(component);
    if (engine::Animator* animator = m_animator.get()) {
        // With root motion off, clips pose the model but do not move its transform.
        animator->applyRootMotion = false;
        animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    }
    return true;
}

void VxAnimatorPlayer::PlayAnimation(const std::string& name, bool loop, float speed, float fade,
                                     bool restart, int layer) {
    // The check uses the recorded name, not the animator. A repeated loop returns before the speed
    // is touched, so a new speed for it has to go through SetSpeed.
    if (IsStateName(layer, name)) {
        if (loop) return;
        // A repeated single run must go through Play at time 0 to start over, not through a
        // cross-fade.
        restart = true;
    }
    engine::Animator* animator = m_animator.get();
    if (animator) {
        // While stopped, a new state is entered but held at speed 0 until Resume.
        animator->speed = m_isPlaying ? speed : 0.0f;
        if (restart)
            animator->Play(name, layer, 0.0f);
        else
            animator->CrossFade(name, fade, layer);
    }
    SetStateName(layer, name);
    m_curName = name;
    m_speed = speed;
    // GetLength answers from this snapshot and does not ask the animator again.
    if (animator) m_stateInfo = animator->GetCurrentAnimatorStateInfo(layer);
}

float VxAnimatorPlayer::GetSpeed() {
    engine::Animator* animator = m_animator.get();
    return animator ? animator->speed : 0.0f;
}

void VxAnimatorPlayer::SetSpeed(float speed) {
    if (engine::Animator* animator = m_animator.get()) animator->speed = m_isPlaying ? speed : 0.0f;
}

void VxAnimatorPlayer::Stop() {
    m_isPlaying = false;
    // The flag is cleared first, so this call writes 0 whatever value it is given.
    SetSpeed(1.0f);
}

// The animator goes on at speed 1, not at its speed before Stop: speed 2, then Stop and Resume,
// gives 1.
void VxAnimatorPlayer::Resume() {
    m_isPlaying = true;
    SetSpeed(1.0f);
}

void VxAnimatorPlayer::SetFloat(const std::string& name, float value) {
    if (engine::Animator* animator = m_animator.get()) animator->SetFloat(name, value);
}

void VxAnimatorPlayer::Capture(VxAnimClipInfo& info) {
    engine::Animator* animator = m_animator.get();
    // Refreshed here because the snapshot otherwise dates from the last play request, and the
    // captured place must be the present one.
    if (animator) m_stateInfo = animator->GetCurrentAnimatorStateInfo(0);
    info.m_clipSpeed = animator ? animator->speed : 0.0f;
    info.m_clipName = GetStateName(0).value_or(std::string());
    info.m_clipTime = m_stateInfo.normalizedTime;
}

// Plays directly because PlayAnimation would return early for a looped state already recorded on
// the layer, and a newly bound animator would not start it.
void VxAnimatorPlayer::PlayCaptured(const VxAnimClipInfo& info) {
    engine::Animator* animator = m_animator.get();
    if (animator) {
        animator->speed = info.m_clipSpeed;
        animator->Play(info.m_clipName, 0, info.m_clipTime);
    }
    SetStateName(0, info.m_clipName);
    m_curName = info.m_clipName;
    if (animator) m_stateInfo = animator->GetCurrentAnimatorStateInfo(0);
}

// A layer with nothing recorded matches no name, not even an empty one.
bool VxAnimatorPlayer::IsStateName(int layer, const std::string& name) const {
    auto found = m_stateNames.find(layer);
    return found != m_stateNames.end() && found->second == name;
}

std::optional<std::string> VxAnimatorPlayer::GetStateName(int layer) const {
    auto found = m_stateNames.find(layer);
    if (found == m_stateNames.end()) return std::nullopt;
    return found->second;
}

// ---- the facade ---------------------------------------------------------------------------------

bool VxAnimationSystem::Init() {
    // A second Init keeps the player together with its recorded names and added clips; calling
    // Restore directly replaces it.
    if (!m_player) Restore();
    return true;
}

// The legacy component is looked for first and wins when a model has both. Inactive children are
// searched too.
void VxAnimationSystem::Restore() {
    if (auto* animation = GetComponentInChildren<engine::Animation>(true)) {
        auto player = std::make_unique<VxLegacyAnimPlayer>();
        player->Bind(animation);
        m_player = std::move(player);
        return;
    }
    if (auto* animator = GetComponentInChildren<engine::Animator>(true)) {
        auto player = std::make_unique<VxAnimatorPlayer>();
        player->Bind(animator);
        m_player = std::move(player);
    }
}

// Binding starts nothing on the new body. To carry the animation over, capture before this call,
// while the old component is still bound, and replay after it.
void VxAnimationSystem::Change(engine::GameObject* obj) {
    if (!m_player || !obj) return;
    if (auto* animation = obj->GetComponentInChildren<engine::Animation>(true))
        m_player->Bind(animation);
    else if (auto* animator = obj->GetComponentInChildren<engine::Animator>(true))
        m_player->Bind(animator);
}

void VxAnimationSystem::SetAnimation(const std::string& name, bool loop, float speed, float fade,
                                     bool restart, int layer) {
    if (m_player) m_player->PlayAnimation(name, loop, speed, fade, restart, layer);
}

// The weight is stored before it is applied, or the state would run one tick behind. The animator
// player inherits the empty ApplySpeedWeight, so its speed does not follow the weight.
void VxAnimationSystem::Tick(float weight) {
    if (!m_player) return;
    m_player->SetSpeedWeight(weight);
    m_player->ApplySpeedWeight();
}

void VxAnimationSystem::SetAnimationSpeedWeight(float weight) {
    if (m_player) m_player->SetSpeedWeight(weight);
}

void VxAnimationSystem::SetAnimationSpeed(float speed) {
    if (m_player) m_player->SetSpeed(speed);
}

float VxAnimationSystem::GetAnimationSpeed() const {
    return m_player ? m_player->GetSpeed() : 0.0f;
}

float VxAnimationSystem::GetAnimationLength() const {
    return m_player ? m_player->GetLength() : 0.0f;
}

void VxAnimationSystem::AddAnimationClip(std::shared_ptr<engine::AnimationClipAsset> clip) {
    if (m_player) m_player->AddClip(std::move(clip));
}

void VxAnimationSystem::Clear() {
    if (m_player) m_player->ClearClips();
}

void VxAnimationSystem::Stop() {
    if (m_player) m_player->Stop();
}

// Resumes what the player had; a named clip is started through SetAnimation.
void VxAnimationSystem::Play() {
    if (m_player) m_player->Resume();
}

void VxAnimationSystem::SetFloat(const std::string& name, float value) {
    if (m_player) m_player->SetFloat(name, value);
}

void VxAnimationSystem::CaptureAnimationInfo(VxAnimClipInfo& info) {
    if (m_player) m_player->Capture(info);
}

void VxAnimationSystem::CaptureAnimationPlay(const VxAnimClipInfo& info) {
    if (m_player) m_player->PlayCaptured(info);
}
