#include <string>
#include <type_traits>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/widget.h"
#include "ui/framework/gui.h"
#include "ui/framework/window_classes.h"

// The window factories and the cached window of every kind.

VxWindow* VxGui::KindWindow(Kind kind) const {
    return m_windows[static_cast<std::size_t>(kind)].get();
}

void VxGui::SetKindWindow(Kind kind, VxWindow* window) {
    m_windows[static_cast<std::size_t>(kind)] = engine::Ref<VxWindow>(window);
}

bool VxGui::IsLiveKind(Kind kind) const {
    return IsLive(KindWindow(kind));
}

template <class T>
VxWindow* VxGui::AttachNone(VxGui& gui, engine::GameObject& obj, Kind kind) {
    T* window = VxUtil::GetOrAddComponent<T>(&obj);
    gui.SetKindWindow(kind, window);
    window->Init();
    return window;
}

engine::Ref<engine::GameObject> VxGui::OpenKind(Kind kind, std::string_view factory, std::string_view tmpl,
                                                Reuse reuse,
                                                VxWindow* (*attach)(VxGui&, engine::GameObject&, Kind)) {
    if (reuse == Reuse::REUSE && IsLiveKind(kind))
        return engine::Ref<engine::GameObject>(&KindWindow(kind)->gameObject());
    if (!m_guiRoot) {
        engine::Log::Error("VxGui: " + std::string(factory) +
                           ": the window manager has no UI root (Init first)");
        return {};
    }
    engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui(tmpl);
    if (!obj) {
        engine::Log::Error("VxGui: " + std::string(factory) + ": the template \"" + std::string(tmpl) +
                           "\" cannot be loaded; no window opened");
        return {};
    }
    VxUtil::AttachChild(m_guiRoot.get(), obj);
    if (kind == Kind::TitleWindow) {
        if (auto* panel = obj->GetComponentInChildren<engine::ui::Panel>(true)) panel->depth = -4;
    }
    VxWindow* window = attach(*this, *obj, kind);
    SetKindWindow(kind, window);
    return engine::Ref<engine::GameObject>(obj);
}

// The property and its setter: every kind has them, the cached windows only them.
#define VX_GUI_DEFINE_PROPERTY_(cls, property)                                                          \
    static_assert(std::is_base_of_v<VxWindow, cls>, #cls " must be a window class (window_classes.h)"); \
    cls* VxGui::property() const {                                                                      \
        return static_cast<cls*>(KindWindow(Kind::property));                                           \
    }                                                                                                   \
    void VxGui::Set##property(cls* window) {                                                            \
        SetKindWindow(Kind::property, window);                                                          \
    }
#define VX_GUI_ATTACH_PUSH_(cls) &VxGui::AttachPushed<cls>
#define VX_GUI_ATTACH_BASE_(cls) &VxGui::AttachBase<cls>
#define VX_GUI_ATTACH_NONE_(cls) &VxGui::AttachNone<cls>
#define VX_GUI_DEFINE_KIND_(factory, cls, property, tmpl, placement, reuse)                               \
    engine::Ref<engine::GameObject> VxGui::factory() {                                                    \
        return OpenKind(Kind::property, #factory, tmpl, Reuse::reuse, VX_GUI_ATTACH_##placement##_(cls)); \
    }                                                                                                     \
    VX_GUI_DEFINE_PROPERTY_(cls, property)
VX_GUI_WINDOW_KINDS(VX_GUI_DEFINE_KIND_)
VX_GUI_CACHED_WINDOWS(VX_GUI_DEFINE_PROPERTY_)
#undef VX_GUI_DEFINE_KIND_
#undef VX_GUI_DEFINE_PROPERTY_
#undef VX_GUI_ATTACH_PUSH_
#undef VX_GUI_ATTACH_BASE_
#undef VX_GUI_ATTACH_NONE_
