#include "ui/framework/gui.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/present/physics.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "presentation/camera_resolution.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/game_window.h"
#include "ui/windows/power_saving_window.h"

namespace {

constexpr const char* kLayerUi = "UI";
constexpr const char* kLayerHiddenUi = "HIDDEN_UI";
constexpr const char* kLayerPowerSaving = "POWER_SAVING";

int LayerBit(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0 : (1 << layer);
}

// Clones a camera template, names it and puts it under the UI root keeping its own scale.
engine::Camera* MakeCamera(engine::GameObject& uiRoot, const char* path, const char* name, float depth,
                           const char* layerName) {
    engine::GameObject* obj = VxResourceManager::Instance()->GetClone(path);
    if (!obj) {
        engine::Log::Error(std::string("VxGui: the camera template \"") + path + "\" cannot be cloned");
        return nullptr;
    }
    obj->SetName(name);
    engine::Camera* camera = VxUtil::GetOrAddComponent<engine::Camera>(obj);
    camera->depth = depth;
    camera->cullingMask = LayerBit(layerName);
    VxUtil::GetOrAddComponent<VxCameraResolution>(obj);
    VxUtil::AttachChildKeepScale(&uiRoot, obj);
    return camera;
}

bool IsExactly(const VxWindow* window, const std::type_info& type) {
    return window && typeid(*window) == type;
}

}  // namespace

VxGui::VxGui() = default;
VxGui::~VxGui() = default;

// ---- set-up ---------------------------------------------------------------------------------------

bool VxGui::Init() {
    if (m_guiRoot) return true;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("ui_root");
    VxUtil::AttachChildKeepScale(this, root.get());
    root->transform().SetLocalPosition(engine::Vector3::zero);
    engine::ui::Root* uiRoot = root->AddComponent<engine::ui::Root>();
    uiRoot->scalingStyle = engine::ui::RootScaling::ConstrainedOnMobiles;
    uiRoot->manualWidth = 720;
    uiRoot->manualHeight = 1280;
    uiRoot->fitWidth = true;
    uiRoot->fitHeight = true;
    uiRoot->UpdateScale();
    root->AddComponent<engine::ui::Panel>();
    engine::Rigidbody* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    // A failed start leaves nothing behind, so a later Init starts afresh.
    auto fail = [&root] {
        VxUtil::SafeDestroy(root.get());
        return false;
    };

    engine::Camera* hidden =
        MakeCamera(*root, "camera/hidden_gui_camera", "hidden_gui_camera", 1, kLayerHiddenUi);
    if (!hidden) return fail();
    hidden->gameObject().SetActive(false);
    VxUtil::GetOrAddComponent<engine::ui::EventCamera>(&hidden->gameObject())->eventReceiverMask = 0;
    engine::GameObject* depth = VxResourceManager::Instance()->GetCloneGui("root_depth");
    if (!depth) {
        engine::Log::Error("VxGui: the template \"gui/root_depth\" cannot be cloned");
        return fail();
    }
    depth->SetName("root_depth");
    VxUtil::AttachChildKeepScale(hidden, depth);

    engine::Camera* saving =
        MakeCamera(*root, "camera/power_saving_camera", "power_saving_camera", 1, kLayerPowerSaving);
    if (!saving) return fail();
    saving->gameObject().SetActive(false);
    saving->SetEnabled(false);

    engine::Camera* gui = MakeCamera(*root, "camera/gui_camera", "gui_camera", 2, kLayerUi);
    if (!gui) return fail();
    m_uiEventCamera = VxUtil::GetOrAddComponent<engine::ui::EventCamera>(&gui->gameObject());

    m_guiRoot = root;
    m_root = uiRoot;
    m_hiddenGuiCamera = hidden;
    m_powerSavingCamera = saving;
    m_guiCamera = gui;
    return true;
}

void VxGui::Tick() {
    BackKey();
}

engine::ui::Root* VxGui::Root() const {
    return m_root.get();
}
engine::Camera* VxGui::HiddenGuiCamera() const {
    return m_hiddenGuiCamera.get();
}
engine::Camera* VxGui::GuiCamera() const {
    return m_guiCamera.get();
}
engine::Camera* VxGui::PowerSavingCamera() const {
    return m_powerSavingCamera.get();
}
engine::ui::EventCamera* VxGui::UiEventCamera() const {
    return m_uiEventCamera.get();
}

// ---- window lists ---------------------------------------------------------------------------------

bool VxGui::IsLive(const VxWindow* window) {
    return window && !window->IsPendingDestroy();
}

void VxGui::Prune() {
    auto dead = [](const engine::Ref<VxWindow>& w) { return !IsLive(w.get()); };
    m_pushWindows.erase(std::remove_if(m_pushWindows.begin(), m_pushWindows.end(), dead),
                        m_pushWindows.end());
    m_baseWindows.erase(std::remove_if(m_baseWindows.begin(), m_baseWindows.end(), dead),
                        m_baseWindows.end());
}

std::vector<VxWindow*> VxGui::PushWindows() {
    Prune();
    std::vector<VxWindow*> out;
    for (const auto& w : m_pushWindows) out.push_back(w.get());
    return out;
}

std::vector<VxWindow*> VxGui::BaseWindows() {
    Prune();
    std::vector<VxWindow*> out;
    for (const auto& w : m_baseWindows) out.push_back(w.get());
    return out;
}

void VxGui::SetActiveHiddenGuiObject(bool active) {
    if (engine::Camera* camera = m_hiddenGuiCamera.get()) camera->gameObject().SetActive(active);
}

void VxGui::AddAttached(VxWindow* window) {
    Prune();
    window->Init();
    if (std::find(m_baseWindows.begin(), m_baseWindows.end(), engine::Ref<VxWindow>(window)) ==
        m_baseWindows.end())
        m_baseWindows.emplace_back(window);
    window->SetBlockNotify(false);
    window->UpdateWindow();
    window->Complete();
}

void VxGui::PushAttached(VxWindow* window, bool block) {
    Prune();
    window->Init();
    if (block) {
        for (const auto& w : m_baseWindows) w->SetBlockNotify(true);
        for (const auto& w : m_pushWindows) w->SetBlockNotify(true);
        m_pushWindows.emplace_back(window);
    }
    SetActiveHiddenGuiObject(true);
    window->SetBlockNotify(false);
    window->UpdateWindow();
    window->Complete();
}

void VxGui::AddChildAttached(VxWindow* window, VxWindow* parent) {
    window->Init();
    parent->AddChild(window);
    window->SetBlockNotify(false);
    window->UpdateWindow();
    window->Complete();
}

void VxGui::PopWindow() {
    Prune();
    if (m_pushWindows.empty()) return;
    engine::Ref<VxWindow> top = m_pushWindows.back();
    m_pushWindows.pop_back();
    top->Release();
    if (VxWindow* w = top.get()) engine::Destroy(&w->gameObject());
    Prune();
    if (!m_pushWindows.empty()) {
        VxWindow* next = m_pushWindows.back().get();
        next->SetBlockNotify(false);
        next->UpdateWindow();
    } else {
        SetActiveHiddenGuiObject(false);
        for (const auto& w : m_baseWindows)
            if (VxWindow* b = w.get()) b->SetBlockNotify(false);
    }
}

void VxGui::PopWindow(VxWindow* window, bool flag) {
    (void)flag;
    if (!window) return;
    Prune();
    // A copy: a Release below may push or pop windows itself.
    const std::vector<engine::Ref<VxWindow>> pushed = m_pushWindows;
    for (const engine::Ref<VxWindow>& ref : pushed) {
        VxWindow* p = ref.get();
        if (!IsLive(p)) continue;
        if (p->RemoveChild(window)) break;
        if (p == window) {
            auto it = std::find(m_pushWindows.begin(), m_pushWindows.end(), ref);
            if (it != m_pushWindows.end()) m_pushWindows.erase(it);
            p->Release();
            engine::Destroy(&p->gameObject());
            break;
        }
    }
    Prune();
    if (!m_pushWindows.empty()) {
        VxWindow* top = m_pushWindows.back().get();
        top->SetBlockNotify(false);
        top->UpdateWindow();
        return;
    }
    SetActiveHiddenGuiObject(false);
    const std::vector<engine::Ref<VxWindow>> bases = m_baseWindows;
    for (const engine::Ref<VxWindow>& ref : bases) {
        VxWindow* b = ref.get();
        if (!IsLive(b)) continue;
        if (b->RemoveChild(window)) break;
        b->SetBlockNotify(false);
    }
}

void VxGui::PopWindow(const std::type_info& type) {
    Prune();
    VxWindow* pushed = nullptr;
    for (const auto& w : m_pushWindows)
        if (IsExactly(w.get(), type)) {
            pushed = w.get();
            break;
        }
    if (pushed) PopWindow(pushed, false);
    Prune();
    VxWindow* base = nullptr;
    for (const auto& w : m_baseWindows)
        if (IsExactly(w.get(), type)) {
            base = w.get();
            break;
        }
    if (base) PopWindow(base, false);
}

void VxGui::RemoveWindow(VxWindow* window) {
    if (!window) return;
    Prune();
    auto it = std::find(m_baseWindows.begin(), m_baseWindows.end(), engine::Ref<VxWindow>(window));
    if (it == m_baseWindows.end()) return;
    m_baseWindows.erase(it);
    window->Release();
    engine::Destroy(&window->gameObject());
}

void VxGui::RemoveWindow(const std::type_info& type) {
    Prune();
    for (const auto& w : m_baseWindows)
        if (IsExactly(w.get(), type)) {
            RemoveWindow(w.get());
            return;
        }
}

VxWindow* VxGui::GetCurrentWindow() {
    Prune();
    return m_pushWindows.empty() ? nullptr : m_pushWindows.back().get();
}

bool VxGui::IsNothingPushWindow() {
    Prune();
    return m_pushWindows.empty();
}

VxWindow* VxGui::GetWindowByName(std::string_view name) {
    Prune();
    for (const auto& w : m_pushWindows)
        if (vx_singleton_detail::ShortTypeName(w->TypeName()) == name) return w.get();
    return nullptr;
}

void VxGui::UpdateAllWindow() {
    Prune();
    const std::vector<engine::Ref<VxWindow>> pushed = m_pushWindows;
    const std::vector<engine::Ref<VxWindow>> bases = m_baseWindows;
    for (const auto& w : pushed)
        if (VxWindow* p = w.get()) p->UpdateWindow();
    for (const auto& w : bases)
        if (VxWindow* b = w.get()) b->UpdateWindow();
}

void VxGui::SetVisibleAllWindow(bool visible) {
    Prune();
    for (const auto& w : m_pushWindows) w->gameObject().SetActive(visible);
    for (const auto& w : m_baseWindows) w->gameObject().SetActive(visible);
}

void VxGui::SetVisibleHiddenGui(bool visible) {
    SetActiveHiddenGuiObject(visible);
}

void VxGui::SetGameMode(VxGameModeType mode) {
    (void)mode;
    if (VxGameWindow* game = GameWindow()) game->gameObject().SetActive(true);
    if (VxChattingWindow* chat = ChattingWindow()) chat->gameObject().SetActive(true);
}

void VxGui::SetBlockNotify(bool block, std::string_view name) {
    (void)block;
    (void)name;
}

bool VxGui::IsBackKeyUsed() const {
    return m_backKeyUsedFrame == engine::Time::frameCount();
}

// ---- power saving, indicator, input window -----------------------------------------------------------

void VxGui::SetActivePowerSaving(bool on) {
    if (engine::Camera* c = m_hiddenGuiCamera.get()) c->SetEnabled(!on);
    if (engine::Camera* c = m_guiCamera.get()) c->SetEnabled(!on);
    if (engine::ui::EventCamera* e = m_uiEventCamera.get()) e->SetEnabled(!on);
    if (engine::Camera* c = m_powerSavingCamera.get()) {
        c->gameObject().SetActive(on);
        c->SetEnabled(on);
    }
}

engine::Ref<engine::GameObject> VxGui::CreatePowerSavingWindow() {
    if (VxWindow* open = KindWindow(Kind::PowerSavingWindow); IsLive(open))
        return engine::Ref<engine::GameObject>(&open->gameObject());
    if (!m_guiRoot) return {};
    engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui("root_power_saving");
    if (!obj) {
        engine::Log::Error(
            "VxGui: CreatePowerSavingWindow: the template \"root_power_saving\" cannot be loaded");
        return {};
    }
    VxUtil::AttachChild(m_guiRoot.get(), obj);
    VxPowerSavingWindow* window = VxUtil::GetOrAddComponent<VxPowerSavingWindow>(obj);
    SetKindWindow(Kind::PowerSavingWindow, window);
    window->Init();
    VxUtil::SetLayer(obj, engine::LayerMask::NameToLayer(kLayerPowerSaving), true);
    return engine::Ref<engine::GameObject>(obj);
}

void VxGui::DestoryPowerSavingWindow() {
    if (VxWindow* window = KindWindow(Kind::PowerSavingWindow)) engine::Destroy(&window->gameObject());
}

void VxGui::SetActiveIndicator(bool show, bool flag) {
    (void)flag;
    if (!m_indicator) {
        if (!m_guiRoot) return;
        engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui("root_indicator");
        if (!obj) return;
        VxUtil::AttachChild(m_guiRoot.get(), obj);
        m_indicator = obj;
    }
    engine::GameObject* indicator = m_indicator.get();
    if (indicator->activeSelf() == show) return;
    indicator->SetActive(show);
    m_blockUIInput = show;
}

void VxGui::CreateInputWindow() {
    if (!m_guiRoot) return;
    engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui("root_input");
    if (!obj) return;
    if (engine::ui::Panel* panel = obj->GetComponent<engine::ui::Panel>()) panel->depth = -5;
    VxUtil::AttachChild(m_guiRoot.get(), obj);
    m_joystick = obj;
}

void VxGui::DestroyInputWindow() {
    if (engine::GameObject* obj = m_joystick.get()) engine::Destroy(obj);
}

// ---- by name ------------------------------------------------------------------------------------------

void VxGui::CallAPI(std::string_view name) {
    if (auto factory = engine::FindOp<engine::Ref<engine::GameObject>()>(*this, name)) {
        factory();
        return;
    }
    if (auto op = engine::FindOp<void()>(*this, name)) {
        op();
        return;
    }
    throw std::invalid_argument("VxGui::CallAPI: no window-manager operation named \"" + std::string(name) +
                                "\"");
}
