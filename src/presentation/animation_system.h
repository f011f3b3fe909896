#pragma once
// VxAnimationSystem: plays a model's animations by state name, whether the model under it carries the
// engine's legacy animation component (clips cross-faded by name) or its animator (a state machine
// with layers). VxAnimPlayer hides the difference; the system binds the one it finds.
//
// Decisions:
// - The legacy player keeps the name of the state it played last and looks the state up on each
//   use, so a clip replaced under the same name is never reached through a stale state.
// - Legacy Resume plays the current clip again (the component's default clip when none was played),
//   so a stopped unit goes on with what it showed.
// - Legacy players capture and replay too (name, speed, wrap and place), so a body swapped under a
//   legacy model goes on with its clip as an animator's does.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/descriptors.h"
#include "engine/object.h"
#include "engine/present/animation.h"
#include "engine/present/animator.h"
#include "engine/ref.h"

// A captured animator state: what plays on layer 0, at which speed and where.
struct VxAnimClipInfo {
    std::string m_clipName;
    float m_clipSpeed = 0.0f;
    float m_clipTime = 0.0f;                                  // normalised 0..1
    engine::WrapMode m_wrapMode = engine::WrapMode::Default;  // legacy clips only
};

class VxAnimPlayer {
public:
    virtual ~VxAnimPlayer() = default;
    virtual bool Bind(engine::Component* component) = 0;
    virtual void ClearClips() = 0;
    virtual void PlayAnimation(const std::string& name, bool loop, float speed, float fade, bool restart,
                               int layer) = 0;
    virtual float GetSpeed() = 0;
    virtual void AddClip(std::shared_ptr<engine::AnimationClipAsset> clip) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float GetLength() = 0;
    virtual void Stop() = 0;
    virtual void Resume() = 0;
    virtual void ApplySpeedWeight() {}
    virtual void SetFloat(const std::string& name, float value) {
        (void)name;
        (void)value;
    }
    virtual void Capture(VxAnimClipInfo& info) { (void)info; }
    virtual void PlayCaptured(const VxAnimClipInfo& info) { (void)info; }

    void SetSpeedWeight(float weight) { m_speedWeight = weight; }
    const std::string& GetCurName() const { return m_curName; }
    float SpeedWeight() const { return m_speedWeight; }

protected:
    std::string m_curName;
    std::map<int, std::string> m_stateNames;
    float m_speed = 0.0f;
    float m_speedWeight = 0.0f;
};

class VxLegacyAnimPlayer : public VxAnimPlayer {
public:
    bool Bind(engine::Component* component) override;
    void ClearClips() override;
    // A looped clip already current only changes its speed unless restart is asked.
    void PlayAnimation(const std::string& name, bool loop, float speed, float fade, bool restart,
                       int layer) override;
    float GetSpeed() override;
    void AddClip(std::shared_ptr<engine::AnimationClipAsset> clip) override;
    void SetSpeed(float speed) override;
    float GetLength() override;
    void Stop() override;
    void Resume() override;
    // The current state's speed = the last asked speed × the weight.
    void ApplySpeedWeight() override;
    // The clip played last with its speed, wrap and place, so a new body can go on with it.
    void Capture(VxAnimClipInfo& info) override;
    // Nothing for an empty name or a clip the bound component lacks.
    void PlayCaptured(const VxAnimClipInfo& info) override;

    engine::Animation* BoundAnimation() const { return m_animation.get(); }
    const std::vector<std::string>& AddedClips() const { return m_addedClips; }

private:
    engine::AnimationState* CurrentState();

    engine::Ref<engine::Animation> m_animation;
    std::string m_state;  // the name of the state of the clip last played
    std::vector<std::string> m_addedClips;
};

class VxAnimatorPlayer : public VxAnimPlayer {
public:
    bool Bind(engine::Component* component) override;
    void ClearClips() override {}
    // A looped state already recorded on the layer is left alone; a non-looped one restarts.
    void PlayAnimation(const std::string& name, bool loop, float speed, float fade, bool restart,
                       int layer) override;
    float GetSpeed() override;
    void AddClip(std::shared_ptr<engine::AnimationClipAsset> clip) override { (void)clip; }
    // The speed while playing, 0 while stopped.
    void SetSpeed(float speed) override;
    float GetLength() override { return m_stateInfo.length; }
    void Stop() override;
    void Resume() override;
    void SetFloat(const std::string& name, float value) override;
    void Capture(VxAnimClipInfo& info) override;
    void PlayCaptured(const VxAnimClipInfo& info) override;

    void SetStateName(int layer, const std::string& name) { m_stateNames[layer] = name; }
    bool IsStateName(int layer, const std::string& name) const;
    std::optional<std::string> GetStateName(int layer) const;

    engine::Animator* BoundAnimator() const { return m_animator.get(); }
    bool IsPlaying() const { return m_isPlaying; }

private:
    engine::Ref<engine::Animator> m_animator;
    engine::AnimatorStateInfo m_stateInfo;
    bool m_isPlaying = true;
};

class VxAnimationSystem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxAnimationSystem, engine::MonoBehaviour)

public:
    // Restore when there is no player yet; always true.
    bool Init();
    // A legacy animation component on the object or below it, else an animator; neither: no change.
    void Restore();
    // Binds the player it has to the legacy component under obj, else to the animator under it; the
    // player kind stays.
    void Change(engine::GameObject* obj);
    void SetAnimation(const std::string& name, bool loop, float speed, float fade, bool restart, int layer);
    // The weight (the unit's time weight), then applied.
    void Tick(float weight);
    void SetAnimationSpeedWeight(float weight);
    void SetAnimationSpeed(float speed);
    float GetAnimationSpeed() const;
    float GetAnimationLength() const;
    void AddAnimationClip(std::shared_ptr<engine::AnimationClipAsset> clip);
    void Clear();
    void Stop();
    void Play();
    void SetFloat(const std::string& name, float value);
    void CaptureAnimationInfo(VxAnimClipInfo& info);
    void CaptureAnimationPlay(const VxAnimClipInfo& info);
    std::string GetCurrentAnimationName() const { return m_player ? m_player->GetCurName() : std::string(); }
    bool HasPlayer() const { return m_player != nullptr; }
    VxAnimPlayer* Player() const { return m_player.get(); }

private:
    std::unique_ptr<VxAnimPlayer> m_player;
};
