#include "ui/framework/screen_curtain_system.h"

#include "core/base/resource_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/ui/sprite.h"

bool VxScreenCurtainSystem::Init() {
    Create();
    return true;
}

void VxScreenCurtainSystem::Create() {
    if (m_curtainRoot) return;
    engine::GameObject* root = VxResourceManager::Instance()->GetResource("gui/root_screen");
    if (!root) return;
    m_curtainRoot = root;
    engine::GameObject* uiRoot = engine::GameObject::Find("ui_root");
    if (!uiRoot) return;
    VxUtil::AttachChild(uiRoot, root);
    if (auto* curtain =
            VxUtil::FindTemplateChildComponent<engine::ui::Sprite>(root, "root_screen", "curtain")) {
        m_curtain = curtain;
        curtain->SetAlpha(1.0f);
    }
    VxUtil::SetLayer(root, engine::LayerMask::NameToLayer("UI"), true);
}

engine::ui::Sprite* VxScreenCurtainSystem::Curtain() const {
    return m_curtain.get();
}

float VxScreenCurtainSystem::Alpha() const {
    const engine::ui::Sprite* curtain = m_curtain.get();
    return curtain ? curtain->alpha() : 0.0f;
}

bool VxScreenCurtainSystem::IsShown() const {
    const engine::GameObject* root = m_curtainRoot.get();
    return root && root->activeSelf();
}

void VxScreenCurtainSystem::SetAlpha(float alpha) {
    if (engine::ui::Sprite* curtain = m_curtain.get()) curtain->SetAlpha(alpha);
}

void VxScreenCurtainSystem::Show(bool shown) {
    if (engine::GameObject* root = m_curtainRoot.get()) root->SetActive(shown);
}

engine::Routine VxScreenCurtainSystem::CoEnsureCurtain() {
    if (m_curtainRoot) co_return;
    Create();
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
}

engine::Routine VxScreenCurtainSystem::CoScreenFadeOut() {
    co_await CoEnsureCurtain();
    Show(true);
    co_await engine::NextFrame{};
    if (!m_curtain) co_return;
    while (Alpha() < 1.0f) {
        SetAlpha(Alpha() + VxTime::deltaTime() * FADE_SPEED);
        if (Alpha() >= 1.0f || !m_curtain) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine VxScreenCurtainSystem::CoScreenFadeIn(float speed) {
    co_await CoEnsureCurtain();
    while (m_curtain && Alpha() > 0.0f) {
        SetAlpha(Alpha() - VxTime::deltaTime() * speed);
        if (Alpha() <= 0.0f) break;
        co_await engine::NextFrame{};
    }
    Show(false);
    co_await engine::NextFrame{};
}

engine::Routine VxScreenCurtainSystem::CoCapture() {
    co_await CoScreenFadeOut();
}

engine::Routine VxScreenCurtainSystem::CoScreenDissolveOut() {
    co_await CoScreenFadeIn(FADE_SPEED);
}

engine::Routine VxScreenCurtainSystem::CoScreenDissolveIn() {
    co_await engine::NextFrame{};
}

engine::Routine VxScreenCurtainSystem::End() {
    co_await engine::NextFrame{};
}

void VxScreenCurtainSystem::ScreenOut() {
    SetAlpha(0.0f);
    Show(false);
}
