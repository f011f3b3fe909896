// Tutorial focus, banners, shrink-and-hide, screen capture and heads-up elements of the window
// manager.
//
// Decisions:
// - SetFocusUI looks its target up first: a child name that is not found is logged and changes
//   nothing, so the windows stay touchable.
// - A capture without a target texture widget is not started and nowCapturing stays false;
//   ShotdownCoroutine clears nowCapturing with the routines it stops.
// - The tutorial focus registry is filled by AddTutorialFocus; nothing else adds entries.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/present/physics.h"
#include "engine/present/texture.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "presentation/ui_navigation_shake.h"
#include "presentation/visual_fx_manager.h"
#include "ui/framework/button.h"
#include "ui/framework/gui.h"
#include "ui/framework/gui_follow_target.h"
#include "ui/framework/toggle.h"
#include "ui/framework/ui_sound.h"
#include "ui/windows/game_window.h"

namespace {

constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStrength = 10.0f;
constexpr const char* kShakeSound = "ui_Climb_Rope_Loop_00";
constexpr const char* kFocusVfx = "gui_vfx_1";
constexpr const char* kFocusSound = "ui_help_1";
constexpr float kJudgmentSeconds = 2.0f;
constexpr float kLevelUpSeconds = 5.0f;
constexpr float kHideWaitSeconds = 1.0f;
constexpr float kHideSeconds = 0.3f;
constexpr int kCaptureWidth = 720;
constexpr int kCaptureHeight = 1280;

void PlayFx(const char* name, float lifeTime) {
    VxPlayUiSound(name, lifeTime);
}

void SetCollidersEnabled(engine::GameObject& obj, bool enabled) {
    for (engine::Collider* collider : obj.GetComponentsInChildren<engine::Collider>(false))
        collider->SetEnabled(enabled);
}

}  // namespace

// ---- tutorial focus ---------------------------------------------------------------------------------

void VxGui::ShakeTarget(engine::GameObject* target) {
    if (!target) {
        engine::Log::Error("VxGui: SetTutorialFocus: the object to shake was not found");
        return;
    }
    VxUtil::GetOrAddComponent<VxUiNavigationShake>(target)->Shake(kShakeSeconds, kShakeStrength);
    PlayFx(kShakeSound, 1.0f);
}

void VxGui::SetTutorialFocus(engine::GameObject* target, std::string_view text, bool flag) {
    (void)text;
    (void)flag;
    ShakeTarget(target);
}

void VxGui::SetTutorialFocus(VxWindow* window, std::string_view groupName, std::string_view childName) {
    if (!window || IsTutorialFocusKey(childName)) return;
    if (!m_tutorialFocus.empty()) RemoveAllTutorialFocus();
    engine::GameObject* group = VxUtil::FindChild(&window->gameObject(), groupName, true);
    ShakeTarget(group ? VxUtil::FindChild(group, childName, true) : nullptr);
}

void VxGui::SetTutorialFocus(VxWindow* window, std::string_view childName) {
    if (!window) return;
    ShakeTarget(VxUtil::FindChild(&window->gameObject(), childName, true));
}

void VxGui::RemoveAllTutorialFocus() {
    auto registry = std::move(m_tutorialFocus);
    m_tutorialFocus.clear();
    for (auto& [name, obj] : registry) VxUtil::SafeDestroy(obj.get());
}

void VxGui::AddTutorialFocus(std::string name, engine::GameObject* obj) {
    m_tutorialFocus[std::move(name)] = engine::Ref<engine::GameObject>(obj);
}

bool VxGui::IsTutorialFocusKey(std::string_view name) const {
    return m_tutorialFocus.find(name) != m_tutorialFocus.end();
}

void VxGui::RemoveFocusFxObj() {
    auto objs = std::move(m_focusFxObjs);
    m_focusFxObjs.clear();
    for (auto& obj : objs) VxUtil::SafeDestroy(obj.get());
}

bool VxGui::IsTutorialFocus() {
    m_focusFxObjs.erase(
        std::remove_if(m_focusFxObjs.begin(), m_focusFxObjs.end(),
                       [](const engine::Ref<engine::GameObject>& o) { return !o || o->IsPendingDestroy(); }),
        m_focusFxObjs.end());
    return !m_focusFxObjs.empty();
}

void VxGui::SetFocusUI(VxWindow* window, std::string_view childName, bool focusOn, bool showFx,
                       std::string_view fxTemplate, std::function<void()> onClick) {
    engine::GameObject* target = nullptr;
    if (focusOn) {
        target = window ? VxUtil::FindChild(&window->gameObject(), childName, true) : nullptr;
        if (!target) {
            engine::Log::Error("VxGui: SetFocusUI: \"" + std::string(childName) +
                               "\" was not found in the window; the focus is not changed");
            return;
        }
    }
    RemoveFocusFxObj();
    Prune();
    for (const auto& list : {m_baseWindows, m_pushWindows}) {
        for (const engine::Ref<VxWindow>& ref : list) {
            VxWindow* w = ref.get();
            if (!w) continue;
            SetCollidersEnabled(w->gameObject(), !focusOn);
            w->SetBlockChild(!focusOn);
        }
    }
    if (!focusOn) return;
    SetCollidersEnabled(*target, true);
    int depth = -1;
    for (engine::ui::Widget* widget : target->GetComponentsInChildren<engine::ui::Widget>(false)) {
        if (dynamic_cast<engine::ui::Label*>(widget)) continue;
        depth = std::max(depth, widget->depth);
    }
    if (!showFx) return;
    engine::GameObject* fx = VxResourceManager::Instance()->GetCloneGui(fxTemplate);
    if (!fx) {
        engine::Log::Error("VxGui: SetFocusUI: the focus effect \"gui/" + std::string(fxTemplate) +
                           "\" cannot be cloned");
        return;
    }
    if (engine::ui::Widget* first = fx->GetComponentInChildren<engine::ui::Widget>(false))
        first->depth = depth + 1;
    if (onClick) {
        if (VxButton* button = target->GetComponentInChildren<VxButton>(true)) {
            button->DoClick = onClick;
        } else if (VxToggle* toggle = target->GetComponentInChildren<VxToggle>(true)) {
            VxUtil::GetOrAddComponent<VxButton>(toggle)->DoClick = onClick;
        }
    }
    VxUtil::AttachChild(target, fx);
    m_focusFxObjs.emplace_back(fx);
    if (VxVisualFxManager* vfx = VxVisualFxManager::Instance())
        vfx->CreateVisualUIFx(target, kFocusVfx, 1.0f, 1.0f);
    PlayFx(kFocusSound, 0.0f);
}

// ---- banners ----------------------------------------------------------------------------------------

engine::Ref<engine::GameObject> VxGui::ShowBanner(std::string_view tmpl, std::string_view name,
                                                  float seconds) {
    engine::GameObject* banner = VxResourceManager::Instance()->GetCloneGui(tmpl);
    if (!banner) {
        engine::Log::Error("VxGui: the banner template \"gui/" + std::string(tmpl) + "\" cannot be cloned");
        return {};
    }
    banner->SetName(std::string(name));
    VxUtil::SetLayer(banner, engine::LayerMask::NameToLayer("UI"), true);
    if (engine::GameObject* root = m_guiRoot.get()) VxUtil::AttachChild(root, banner);
    engine::Ref<engine::GameObject> ref(banner);
    StartRoutine(CoDestroyAfter(ref, seconds), "CoDestroyAfter");
    return ref;
}

void VxGui::ShowJudgment(bool victory, bool arcade) {
    if (engine::GameObject* old = m_judgment.get()) VxUtil::SafeDestroy(old);
    m_judgment = ShowBanner(arcade ? "root_arcade_victory" : "root_victory", "Judgment", kJudgmentSeconds);
    if (engine::GameObject* banner = m_judgment.get()) {
        if (engine::GameObject* win = VxUtil::FindChild(banner, "spr_victory", true)) win->SetActive(victory);
        if (engine::GameObject* lose = VxUtil::FindChild(banner, "spr_defeat", true))
            lose->SetActive(!victory);
    }
}

void VxGui::ShowLevelupMsg(int level) {
    (void)level;
    if (engine::GameObject* old = m_levelUp.get()) VxUtil::SafeDestroy(old);
    m_levelUp = ShowBanner("root_levelup", "LevelUp", kLevelUpSeconds);
}

engine::Routine VxGui::CoDestroyAfter(engine::Ref<engine::GameObject> obj, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::GameObject* o = obj.get()) VxUtil::SafeDestroy(o);
}

// ---- shrink and hide --------------------------------------------------------------------------------

void VxGui::SetHideUI(engine::GameObject* obj) {
    if (!obj) return;
    SetCollidersEnabled(*obj, false);
    StartRoutine(CoShrinkAndHide(engine::Ref<engine::GameObject>(obj), kHideSeconds), "CoShrinkAndHide");
}

engine::Routine VxGui::CoShrinkAndHide(engine::Ref<engine::GameObject> obj, float duration) {
    co_await engine::WaitSeconds{kHideWaitSeconds};
    engine::GameObject* o = obj.get();
    if (!o) co_return;
    engine::ui::TweenScale* tween = VxUtil::GetOrAddComponent<engine::ui::TweenScale>(o);
    tween->from = engine::Vector3(1, 1, 1);
    tween->to = engine::Vector3(0, 0, 0);
    tween->duration = duration;
    tween->style = engine::ui::TweenStyle::Once;
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await engine::WaitSeconds{duration};
    if (engine::GameObject* again = obj.get()) again->SetActive(false);
}

// ---- screen capture ---------------------------------------------------------------------------------

void VxGui::SetScreenshotTexture(engine::ui::Texture* texture) {
    m_texScreenshot = engine::Ref<engine::ui::Texture>(texture);
}

void VxGui::CaptureScreen(engine::Camera* worldCamera) {
    m_mainCamera = engine::Ref<engine::Camera>(worldCamera);
    if (!m_texScreenshot) return;
    m_nowCapturing = true;
    StartRoutine(CoCaptureScreen(kCaptureWidth, kCaptureHeight, m_texScreenshot), "CoCaptureScreen");
}

engine::Routine VxGui::CoCaptureScreen(int width, int height, engine::Ref<engine::ui::Texture> target) {
    co_await engine::WaitEndOfFrame{};
    engine::ui::Texture* widget = target.get();
    engine::Camera* world = m_mainCamera.get();
    engine::Camera* gui = m_guiCamera.get();
    if (!widget) {
        m_nowCapturing = false;
        co_return;
    }
    auto rt = std::make_shared<engine::RenderTexture>(width, height, 24);
    auto texture = std::make_shared<engine::Texture2D>(widget->width, widget->height,
                                                       engine::TextureFormat::ARGB32, false);
    if (world) world->targetTexture = rt;
    if (gui) gui->targetTexture = rt;
    if (world) world->Render();
    if (gui) gui->Render();
    engine::RenderTexture::SetActive(rt);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    widget->mainTexture = texture;
    engine::RenderTexture::SetActive(nullptr);
    if (world) world->targetTexture = nullptr;
    if (gui) gui->targetTexture = nullptr;
    rt->Release();
    m_nowCapturing = false;
}

void VxGui::ShotdownCoroutine() {
    StopAllRoutines();
    m_nowCapturing = false;
}

// ---- heads-up elements ------------------------------------------------------------------------------

VxGuiFollowTarget* VxGui::CreateHUD() {
    VxGameWindow* game = GameWindow();
    if (!IsLive(game)) return nullptr;
    engine::GameObject* hud = VxResourceManager::Instance()->GetResource("etc/HUD_Ex");
    if (!hud) return nullptr;
    VxUtil::AttachChild(&game->gameObject(), hud);
    return hud->GetComponent<VxGuiFollowTarget>();
}
