#pragma once
// VxGuideActor: the guide character's model in its render-to-texture view, with its talk animations
// and shader controller. The speech-bubble system makes it talk at each guide message.
#include "core/util/behaviour.h"
#include "engine/ref.h"

class VxAnimationSystem;
class VxModel;
class VxShaderCtroller;

class VxGuideActor : public VxBehaviour {
    ENGINE_COMPONENT(VxGuideActor, VxBehaviour)

public:
    static constexpr const char* TALK_FORMAT = "talk_{0}";
    static constexpr int TALK_COUNT = 2;
    static constexpr float CROSS_FADE = 0.08f;

    // Adds and initialises an animation system when there is none.
    void Init();
    // The object's shader controller (added when missing), refreshed.
    void InitShader();
    // "talk_1" or "talk_2", drawn uniformly: looped, speed 1, cross-faded.
    void PlayTalkAnimation();
    VxModel* Model() const;
    void SetModel(VxModel* model);

private:
    engine::Ref<VxModel> m_model;
    engine::Ref<VxShaderCtroller> m_shaderCtroller;
    engine::Ref<VxAnimationSystem> m_animSystem;
};
