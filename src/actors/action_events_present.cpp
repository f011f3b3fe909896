// Presentation events: they show and sound, and change no combat value.
#include "actors/action_events.h"
#include "actors/unit_actor.h"
#include "core/base/app_control.h"
#include "core/util/util.h"
#include "presentation/animation_system.h"
#include "presentation/camera_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

// Passes an event's settings to the animation, effect, sound, camera and model systems. Events
// about the unit's looks go through its model or animation system, while sound, camera shake and
// frame freeze use shared managers and ignore which unit played them. Where one of these systems
// is looked up by pointer, a missing one means the event is skipped, so an action still runs
// without it.
void VxAniEvent::Execute(VxUnitActor& unit) {
    // A blend of 0 or less means "not set" and takes the default.
    float blend = m_blend > 0 ? m_blend : DEFAULT_BLEND;
    if (m_name == "Damage") {
        // A hit reaction always restarts, never loops and never blends; kept for later plays.
        m_loop = false;
        m_reset = true;
        // The blend is a local value and has to be cleared on each play, while loop and reset are
        // stored in the event.
        blend = 0;
    }
    // The two speeds multiply, so 2 and 0.5 play at normal speed.
    if (VxAnimationSystem* anim = unit.AnimSystem())
        anim->SetAnimation(m_name, m_loop, m_aniSpeed * m_speed, blend, m_reset, m_layer);
}

void VxVfxEvent::Execute(VxUnitActor& unit) {
    VxVisualFxManager* fx = VxVisualFxManager::Instance();
    if (fx == nullptr) return;
    // On a target the effect is placed once at its position, turned like the unit. Node, offset,
    // angles and scale are not used on this path.
    if (m_isTarget) {
        const VxUnitActor* target = unit.TargetUnit();
        if (target == nullptr) return;
        fx->CreateVisualFx(m_name, target->Position(), unit.transform().rotation(), m_duration, 1.0f);
        return;
    }
    engine::GameObject* parent = nullptr;
    if (!m_node.empty()) {
        // The model's own dummy points are asked first, and the search through the unit's children
        // runs only if they have no such name. If both fail, the parent passed on is null.
        if (const VxModel* model = unit.Model()) parent = model->GetDummy(m_node);
        if (parent == nullptr) parent = VxUtil::FindChild(&unit.gameObject(), m_node, true);
    }
    fx->CreateVisualFx(&unit.gameObject(), m_name, parent, m_position, m_angles, m_attach, m_duration,
                       m_scale);
}

void VxSfxEvent::Execute(VxUnitActor&) {
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(m_name, m_cnt, m_delay, m_life, m_startDelay);
}

void VxCamShakeEvent::Execute(VxUnitActor&) {
    if (VxCameraManager* camera = VxCameraManager::Instance()) camera->Shake(m_duration, m_amount);
}

// Elements without a case of their own get plain white, so a new element still shows a rim until
// it is given a colour.
engine::Color VxRimEvent::ColourOf(VxElementType element) {
    switch (element) {
        case VxElementType::FIRE:
            return VxUtil::ColorFrom255(255, 11, 0);
        case VxElementType::WATER:
            return VxUtil::ColorFrom255(0, 20, 255);
        case VxElementType::THUNDER:
            return VxUtil::ColorFrom255(0, 200, 0);
        case VxElementType::HOLY:
            return VxUtil::ColorFrom255(255, 110, 0);
        case VxElementType::DARK:
            return VxUtil::ColorFrom255(50, 0, 255);
        default:
            return engine::Color(1, 1, 1, 1);
    }
}

void VxRimEvent::Execute(VxUnitActor& unit) {
    // The colour depends on the element stored in the event, not on the unit's own.
    if (VxModel* model = unit.Model()) model->ActiveRimLight(ColourOf(m_element));
}

void VxWeaponVFxEvent::Execute(VxUnitActor& unit) {
    if (VxModel* model = unit.Model()) model->SetWeaponVisualFx(m_name, m_duration);
}

void VxWeaponVisibleEvent::Execute(VxUnitActor& unit) {
    if (VxModel* model = unit.Model()) model->SetVisibleWeapon(m_visible);
}

void VxWeaponScaleEvent::Execute(VxUnitActor& unit) {
    if (VxModel* model = unit.Model()) model->SetWeaponScale(m_scale, m_duration, 1.0f);
}

void VxModelPosEvent::Execute(VxUnitActor& unit) {
    unit.SetModelLocalPosition(m_position, m_duration);
}

void VxFrmFreezeEvent::Execute(VxUnitActor&) {
    // The freeze is set on the application, so it is not limited to the unit that played the
    // event.
    if (VxAppControl* app = VxAppControl::Current()) app->SetFrameFreeze(m_duration);
}

void VxInvisibleEvent::Execute(VxUnitActor& unit) {
    unit.ActiveInvisible(m_duration);
}

// Accepted in files; no effect.
void VxRadialBlurEvent::Execute(VxUnitActor&) {}
