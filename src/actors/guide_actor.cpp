/*
 * Finds or creates the guide's animation system and shader controller and plays random talk loops;
 * before Init a talk request plays nothing.
 */
#include "actors/guide_actor.h"

#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/random.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "presentation/toon_shader.h"

VxModel* VxGuideActor::Model() const {
    return m_model.get();
}

void VxGuideActor::SetModel(VxModel* model) {
    m_model = model;
}

void VxGuideActor::Init() {
    if (m_animSystem) return;
    m_animSystem = gameObject().GetComponent<VxAnimationSystem>();
    // A system already on the object is adopted as it is; only one added here is initialised here.
    if (m_animSystem) return;
    m_animSystem = gameObject().AddComponent<VxAnimationSystem>();
    m_animSystem->Init();
}

void VxGuideActor::InitShader() {
    m_shaderCtroller = VxUtil::GetOrAddComponent<VxShaderCtroller>(&gameObject());
    m_shaderCtroller->Refresh();
}

void VxGuideActor::PlayTalkAnimation() {
    // The upper end is exclusive, so the + 1 lets 2 be drawn.
    const int pick = engine::Random::Shared().Range(1, TALK_COUNT + 1);
    if (VxAnimationSystem* anim = m_animSystem.get())
        anim->SetAnimation(VxStringFormat::Format(TALK_FORMAT, pick), true, 1.0f, CROSS_FADE, false, 0);
}
