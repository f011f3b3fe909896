#include "ui/windows/game_window.h"

#include "core/util/behaviour.h"
#include "engine/ui/sprite.h"

bool VxGameWindow::Init() {
    VxWindow::Init();
    m_texScreen = FindChildComponent<engine::ui::Texture>(TEX_SCREEN);
    m_sprCurtain = FindChildComponent<engine::ui::Sprite>(SPR_CURTAIN);
    return true;
}

void VxGameWindow::SetGameTexture(std::shared_ptr<engine::TextureAsset> texture) {
    engine::ui::Texture* screen = m_texScreen.get();
    if (!screen) return;
    screen->gameObject().SetActive(true);
    screen->mainTexture = std::move(texture);
}

void VxGameWindow::SetVisible(bool visible) {
    if (engine::ui::Texture* screen = m_texScreen.get()) screen->SetEnabled(visible);
    if (engine::ui::Sprite* curtain = m_sprCurtain.get()) curtain->SetEnabled(visible);
}

engine::Routine VxGameWindow::CoScreenFadeIn() {
    if (!m_sprCurtain.get()) co_return;
    while (engine::ui::Sprite* curtain = m_sprCurtain.get()) {
        if (curtain->alpha() <= 0.0f) break;
        curtain->SetAlpha(curtain->alpha() - FADE_SPEED * VxTime::deltaTime());
        co_await engine::NextFrame{};
    }
    if (engine::ui::Sprite* curtain = m_sprCurtain.get()) curtain->gameObject().SetActive(false);
    co_await engine::NextFrame{};
}

engine::Routine VxGameWindow::CoScreenFadeOut() {
    engine::ui::Sprite* curtain = m_sprCurtain.get();
    if (!curtain) co_return;
    curtain->gameObject().SetActive(true);
    co_await engine::NextFrame{};
    while ((curtain = m_sprCurtain.get()) && curtain->alpha() < 1.0f) {
        curtain->SetAlpha(curtain->alpha() + FADE_SPEED * VxTime::deltaTime());
        co_await engine::NextFrame{};
    }
}
