#pragma once
// VxWindow: the base of every window. The window manager drives its life:
//   Init, unblock, UpdateWindow, Complete; then any number of block/unblock/UpdateWindow; Release;
//   destruction of the object.
// A window owns its child windows (in neither of the manager's lists); releasing it releases and
// destroys them.
//
// Decisions:
// - Child windows are held as handles, so a child whose object was destroyed elsewhere reads as none
//   and is skipped (and dropped) instead of being released twice.
// - The window keeps no array of box colliders: nothing reads or writes one.
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine::ui {
class Rect;
}

class VxWindow : public VxBehaviour {
    ENGINE_COMPONENT(VxWindow, VxBehaviour)

public:
    using ClickCallback = std::function<void(engine::Ref<engine::GameObject>)>;

    VxWindow();
    ~VxWindow() override;

    // Normalises every button below the window (inactive ones too) and binds "btn_close".
    virtual bool Init();
    // Releases and destroys every child window.
    virtual void Release();
    virtual void UpdateWindow();
    virtual void Complete();
    // PopWindow(this) and then RemoveWindow(this) on the window manager: serves pushed, child and
    // base windows alike.
    virtual void Close();
    virtual void OnClickClose(engine::Ref<engine::GameObject> clicked);

    // Moves this window's tree, then each child window's tree, to "HIDDEN_UI" (block) or "UI".
    void SetBlockNotify(bool block);
    // Appends (no duplicate check).
    void AddChild(VxWindow* child);
    // Releases and destroys that child; false when it is not a child (or none).
    bool RemoveChild(VxWindow* child);
    // RemoveChild of the first child whose class is exactly `type`.
    void RemoveChild(const std::type_info& type);
    void RemoveAllChild();
    bool IsHaveChild() const;
    // Has no effect.
    void SetBlockChild(bool block);
    // Moves a screen-edge side anchor out of the unsafe bands: top sides down by the top inset,
    // bottom sides up by the bottom inset; other sides and the horizontal offset are left alone.
    void ApplySafeAreaOffset(engine::ui::Rect* anchor);

    // ---- children of the window's template, inactive ones included ----
    // The template is named by the window object (the root of the tree built from it). A child the
    // window needs: a missing one, or one without a T, is an error naming the template and the child,
    // and gives none; under none gives none. A child the window may go without: the Try forms, none
    // and no error.
    std::string_view TemplateName() { return gameObject().name(); }
    engine::GameObject* FindChild(std::string_view name) { return FindChild(&gameObject(), name); }
    engine::GameObject* FindChild(engine::Object* under, std::string_view name) {
        return VxUtil::FindTemplateChild(under, TemplateName(), name);
    }
    template <class T>
    T* FindChildComponent(std::string_view name) {
        return FindChildComponent<T>(&gameObject(), name);
    }
    template <class T>
    T* FindChildComponent(engine::Object* under, std::string_view name) {
        return VxUtil::FindTemplateChildComponent<T>(under, TemplateName(), name);
    }
    engine::GameObject* TryFindChild(std::string_view name) {
        return VxUtil::FindChild(&gameObject(), name, true);
    }
    template <class T>
    T* TryFindChildComponent(std::string_view name) {
        return VxUtil::FindChildComponent<T>(&gameObject(), name);
    }

    bool UseInput() const { return m_useInput; }
    void SetUseInput(bool use) { m_useInput = use; }
    const std::vector<engine::Ref<VxWindow>>& ChildWindows() const { return m_childWindows; }

    // Run by the back key with no object just before Close on the top window; the message box keeps
    // its cancel callback here.
    ClickCallback DoClose;
    // Free for the opener and the window; the framework never calls it.
    std::function<void()> DoCallback;

protected:
    bool m_useInput = true;
    std::vector<engine::Ref<VxWindow>> m_childWindows;
};
