/*
 * Runs the promotion effect as a timed routine over optional widgets. A caller sets the level,
 * hides everything with ReadyFx and then calls StartFx; that order matters because StartFx does
 * not hide the new icon or the effects itself.
 */
#include "ui/cells/promotion_fx.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"

namespace {
void Show(engine::Component* widget, bool show) {
    if (widget) widget->gameObject().SetActive(show);
}
void Show(engine::GameObject* obj, bool show) {
    if (obj) obj->SetActive(show);
}
}  // namespace

void VxPromotionFx::Awake() {
    m_tweens.Collect(&gameObject());
}

void VxPromotionFx::SetPromotionLevel(int level) {
    m_promotionLevel = level;
    // Sprite names are plain numbers: level 5 gives "4" for the previous icon and "5" for the
    // current one.
    if (auto* prev = m_prevPromotionIcon.get()) prev->spriteName = std::to_string(level - 1);
    if (auto* curr = m_currPromotionIcon.get()) curr->spriteName = std::to_string(level);
}

void VxPromotionFx::ReadyFx() {
    Show(m_promotionMsg.get(), false);
    Show(m_prevPromotionIcon.get(), false);
    Show(m_currPromotionIcon.get(), false);
    Show(m_appearFx.get(), false);
    for (const auto& fx : m_promotionFxs) Show(fx.get(), false);
}

void VxPromotionFx::StartFx() {
    Show(m_promotionMsg.get(), true);
    Show(m_prevPromotionIcon.get(), true);
    m_tweens.Restart();
    // Stopping the earlier routine keeps two timelines from switching the same objects.
    if (m_present) StopRoutine(m_present);
    m_present = StartRoutine(CoPresent());
}

void VxPromotionFx::Shake() {
    if (VxUiShake* shake = m_shake.get()) shake->Shake();
}

engine::Routine VxPromotionFx::CoPresent() {
    Show(m_appearFx.get(), true);
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlaySoundFx(std::string(SOUND));
    Shake();
    // Counted from the start, the promotion effects show after 2.3 seconds and the icons swap
    // after 2.5.
    co_await engine::WaitSeconds{APPEAR_WAIT};
    for (const auto& fx : m_promotionFxs) Show(fx.get(), true);
    Shake();
    co_await engine::WaitSeconds{EFFECTS_WAIT};
    Show(m_prevPromotionIcon.get(), false);
    Show(m_currPromotionIcon.get(), true);
}
