/*
 * Init stops the music and readies the effect cell; each UpdateWindow then hands the cell the
 * character's promotion step, or 0 without a character, and starts the routine that plays the
 * effect and closes the window.
 */
#include "ui/windows/promotion_fx_window.h"

#include "model/character_info.h"
#include "model/my.h"
#include "presentation/sound_manager.h"
#include "ui/cells/promotion_fx.h"

bool VxPromotionFxWindow::Init() {
    VxWindow::Init();
    m_fx = FindChildComponent<VxPromotionFx>(FX_CHILD);
    if (VxPromotionFx* fx = m_fx.get()) fx->ReadyFx();
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->StopBGM(0.0f);
    return true;
}

void VxPromotionFxWindow::UpdateWindow() {
    VxWindow::UpdateWindow();
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (VxPromotionFx* fx = m_fx.get()) fx->SetPromotionLevel(character ? character->m_promotionLevel : 0);
    StartRoutine(CoPromotion());
}

engine::Routine VxPromotionFxWindow::CoPromotion() {
    // The effect starts 1 second after the refresh and the close follows 6 seconds later, so the
    // routine takes 7 seconds in all.
    co_await engine::WaitSeconds{START_DELAY};
    if (VxPromotionFx* fx = m_fx.get()) fx->StartFx();
    co_await engine::WaitSeconds{SHOW_TIME};
    Close();
}
