#pragma once
// VxGui: the one window manager. It builds the UI root "ui_root" and the three UI cameras, owns every
// window it opens, keeps the base windows and the stack of pushed (modal) windows, blocks what lies
// beneath a modal window by moving it to the layer "HIDDEN_UI", answers the back key, switches power
// saving, shows the busy indicator, message boxes and banners, and opens every window kind through
// its factory (gui_window_kinds.h).
//
// Decisions:
// - Windows are held as handles: a window whose object was destroyed elsewhere reads as none, is
//   skipped and dropped from the lists. A window whose object is marked for destruction (popped or
//   closed earlier in the frame) no longer counts as open, so a factory called right after a close
//   opens a new window.
// - CallAPI reaches only the fixed table of window-manager operations below (the factories and the
//   operations without arguments); any other name throws std::invalid_argument.
// - The back key, once it has closed a window in a frame, is marked as used for that frame
//   (IsBackKeyUsed), so a scene that also reads the key can leave that press alone.
// - A failed Init (a missing camera template) is logged, removes what it had built and returns false;
//   the manager then has no UI root, and the operations that need one do nothing.
// - AddWindow on a window that is already a base window does not list it a second time.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/base/singleton.h"
#include "data/kinds/game_mode_type.h"
#include "data/kinds/message_box_type.h"
#include "engine/named_ops.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/gui_window_kinds.h"
#include "ui/framework/window.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class EventCamera;
class Root;
class Texture;
}  // namespace engine::ui

class VxGuiFollowTarget;

#define VX_GUI_DECLARE_CLASS_(factory, cls, property, tmpl, placement, reuse) class cls;
#define VX_GUI_DECLARE_CACHED_CLASS_(cls, property) class cls;
VX_GUI_WINDOW_KINDS(VX_GUI_DECLARE_CLASS_)
VX_GUI_CACHED_WINDOWS(VX_GUI_DECLARE_CACHED_CLASS_)
#undef VX_GUI_DECLARE_CLASS_
#undef VX_GUI_DECLARE_CACHED_CLASS_

#define VX_GUI_FACTORY_SEQ_(factory, cls, property, tmpl, placement, reuse) (factory)

class VxGui : public VxMonoSingletonGeneratable<VxGui> {
    ENGINE_COMPONENT(VxGui, engine::MonoBehaviour)
    ENGINE_NAMED_OPS_BEGIN(VxGui, engine::MonoBehaviour)
    ENGINE_NAMED_OPS_GROUP(engine::Ref<engine::GameObject>(),
                           VX_GUI_WINDOW_KINDS(VX_GUI_FACTORY_SEQ_)(CreatePowerSavingWindow))
    ENGINE_NAMED_OPS_GROUP(
        void(), (PopWindow)(UpdateAllWindow)(CreateInputWindow)(DestroyInputWindow),
        (DestoryPowerSavingWindow)(RemoveAllTutorialFocus)(RemoveFocusFxObj)(ShotdownCoroutine))
    ENGINE_NAMED_OPS_END()

public:
    using ClickCallback = VxWindow::ClickCallback;

    // Sorting order of the first message box; each later box is one higher.
    static constexpr std::int32_t MSG_BOX_SORTING_ORDER = 1000;

    VxGui();
    ~VxGui() override;

    // ---- set-up and frame ----------------------------------------------------------------------
    // Builds "ui_root" and the hidden-GUI, power-saving and GUI cameras.
    bool Init();
    // The back key, once per frame.
    void Tick();

    engine::GameObject* GuiRoot() const { return m_guiRoot.get(); }
    engine::ui::Root* Root() const;
    engine::Camera* HiddenGuiCamera() const;
    engine::Camera* GuiCamera() const;
    engine::Camera* PowerSavingCamera() const;
    engine::ui::EventCamera* UiEventCamera() const;
    engine::GameObject* Joystick() const { return m_joystick.get(); }
    bool nowCapturing() const { return m_nowCapturing; }

    // ---- window lists --------------------------------------------------------------------------
    // Makes the object a base window of class T (the component is taken when present). The flag has
    // no effect.
    template <class T>
    T* AddWindow(engine::GameObject* obj, bool flag = false) {
        (void)flag;
        if (!obj) return nullptr;
        T* window = obj->GetComponent<T>();
        if (!window) window = obj->AddComponent<T>();
        AddAttached(window);
        return window;
    }
    // Makes the object a pushed window of class T (always a new component); with block, every window
    // beneath is blocked and the new one joins the stack.
    template <class T>
    T* PushWindow(engine::GameObject* obj, bool block) {
        if (!obj) return nullptr;
        T* window = obj->AddComponent<T>();
        PushAttached(window, block);
        return window;
    }
    // Makes the object a child window of parent; no other window and neither list changes.
    template <class T>
    T* AddChildWindow(engine::GameObject* obj, VxWindow* parent) {
        if (!obj || !parent) return nullptr;
        T* window = obj->AddComponent<T>();
        AddChildAttached(window, parent);
        return window;
    }

    // Pops the top pushed window.
    void PopWindow();
    // Closes one window, pushed or child; the flag has no effect.
    void PopWindow(VxWindow* window, bool flag);
    // The first pushed window, then the first base window, whose class is exactly `type`.
    void PopWindow(const std::type_info& type);
    // Releases, removes and destroys a base window.
    void RemoveWindow(VxWindow* window);
    void RemoveWindow(const std::type_info& type);
    VxWindow* GetCurrentWindow();
    bool IsNothingPushWindow();
    // The first pushed window (bottom first) whose class name (without namespaces) is `name`; base
    // windows are not searched.
    VxWindow* GetWindowByName(std::string_view name);
    // Pushed windows bottom to top, then base windows in order.
    void UpdateAllWindow();
    void SetVisibleAllWindow(bool visible);
    void SetVisibleHiddenGui(bool visible);
    // Shows the game and chat windows where they exist, whatever the mode.
    void SetGameMode(VxGameModeType mode);
    // Has no effect.
    void SetBlockNotify(bool block, std::string_view name);
    void SetBlockUIInput(bool block) { m_blockUIInput = block; }
    bool IsBlockUIInput() const { return m_blockUIInput; }
    // True when the back key of this frame closed a window.
    bool IsBackKeyUsed() const;

    // Live pushed windows, bottom first; live base windows in order.
    std::vector<VxWindow*> PushWindows();
    std::vector<VxWindow*> BaseWindows();

    // ---- power saving, indicator, input window -------------------------------------------------
    void SetActivePowerSaving(bool on);
    engine::Ref<engine::GameObject> CreatePowerSavingWindow();
    void DestoryPowerSavingWindow();
    // The second argument has no effect.
    void SetActiveIndicator(bool show, bool flag = false);
    void CreateInputWindow();
    void DestroyInputWindow();

    // ---- by name -------------------------------------------------------------------------------
    // Runs the operation of the fixed table with that name; throws std::invalid_argument otherwise.
    void CallAPI(std::string_view name);

    // ---- message boxes -------------------------------------------------------------------------
    // Plain form: returns the box object (none when "root_msg" cannot be cloned).
    engine::Ref<engine::GameObject> ShowMessageBox(VxMessageBoxType type, const std::string& caption,
                                                   const std::string& msg, ClickCallback onOk = {},
                                                   ClickCallback onCancel = {}, bool whiteText = false);
    // Cost form: a cost with a currency icon and a lead-in text on the confirm button. The flag has
    // no effect.
    engine::Ref<engine::GameObject> ShowMessageBox(VxMessageBoxType type, const std::string& caption,
                                                   const std::string& msg, const std::string& preface,
                                                   const std::string& iconName, std::int32_t cost,
                                                   ClickCallback onOk, ClickCallback onCancel, bool flag);
    // The click handler of every box button: pops the box the clicked object belongs to.
    void CloseMessageBox(engine::Ref<engine::GameObject> clicked);

    // ---- tutorial focus, banners, capture, heads-up elements -----------------------------------
    void SetTutorialFocus(engine::GameObject* target, std::string_view text, bool flag);
    void SetTutorialFocus(VxWindow* window, std::string_view groupName, std::string_view childName);
    void SetTutorialFocus(VxWindow* window, std::string_view childName);
    void RemoveAllTutorialFocus();
    // Registers an object under a name of the tutorial focus registry.
    void AddTutorialFocus(std::string name, engine::GameObject* obj);
    bool IsTutorialFocusKey(std::string_view name) const;
    void SetFocusUI(VxWindow* window, std::string_view childName, bool focusOn, bool showFx,
                    std::string_view fxTemplate, std::function<void()> onClick);
    void RemoveFocusFxObj();
    bool IsTutorialFocus();
    void ShowJudgment(bool victory, bool arcade);
    void ShowLevelupMsg(int level);
    void SetHideUI(engine::GameObject* obj);
    void CaptureScreen(engine::Camera* worldCamera);
    void SetScreenshotTexture(engine::ui::Texture* texture);
    VxGuiFollowTarget* CreateHUD();
    // Stops the capture, shrink-and-hide and destroy-after routines.
    void ShotdownCoroutine();

    engine::GameObject* Judgment() const { return m_judgment.get(); }
    engine::GameObject* LevelUp() const { return m_levelUp.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& FocusFxObjs() const { return m_focusFxObjs; }
    std::int32_t MsgBoxCount() const { return m_msgBoxCount; }

    // ---- window factories and cached windows ---------------------------------------------------
#define VX_GUI_DECLARE_PROPERTY_(cls, property) \
    cls* property() const;                      \
    void Set##property(cls* window);
#define VX_GUI_DECLARE_KIND_(factory, cls, property, tmpl, placement, reuse) \
    engine::Ref<engine::GameObject> factory();                               \
    VX_GUI_DECLARE_PROPERTY_(cls, property)
    VX_GUI_WINDOW_KINDS(VX_GUI_DECLARE_KIND_)
    VX_GUI_CACHED_WINDOWS(VX_GUI_DECLARE_PROPERTY_)
#undef VX_GUI_DECLARE_KIND_
#undef VX_GUI_DECLARE_PROPERTY_

private:
    enum class Placement { PUSH, BASE, NONE };
    enum class Reuse { REUSE, NEW };
    enum class Kind : int {
#define VX_GUI_KIND_ENUM_(factory, cls, property, tmpl, placement, reuse) property,
#define VX_GUI_CACHED_ENUM_(cls, property) property,
        VX_GUI_WINDOW_KINDS(VX_GUI_KIND_ENUM_) VX_GUI_CACHED_WINDOWS(VX_GUI_CACHED_ENUM_)
#undef VX_GUI_KIND_ENUM_
#undef VX_GUI_CACHED_ENUM_
            Count
    };
    static constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::Count);

    void AddAttached(VxWindow* window);
    void PushAttached(VxWindow* window, bool block);
    void AddChildAttached(VxWindow* window, VxWindow* parent);
    // Drops entries whose windows are gone.
    void Prune();
    static bool IsLive(const VxWindow* window);
    bool IsLiveKind(Kind kind) const;
    VxWindow* KindWindow(Kind kind) const;
    void SetKindWindow(Kind kind, VxWindow* window);
    // Steps 2 to 5 of a factory (step 1 too for a reused kind); attach adds the window class.
    engine::Ref<engine::GameObject> OpenKind(Kind kind, std::string_view factory, std::string_view tmpl,
                                             Reuse reuse,
                                             VxWindow* (*attach)(VxGui&, engine::GameObject&, Kind));
    // A new pushed or base window of a kind, for the factories.
    template <class T>
    static VxWindow* AttachPushed(VxGui& gui, engine::GameObject& obj, Kind kind) {
        (void)kind;
        return gui.PushWindow<T>(&obj, true);
    }
    template <class T>
    static VxWindow* AttachBase(VxGui& gui, engine::GameObject& obj, Kind kind) {
        (void)kind;
        return gui.AddWindow<T>(&obj, false);
    }
    // Stored in its property before its Init; joins no list.
    template <class T>
    static VxWindow* AttachNone(VxGui& gui, engine::GameObject& obj, Kind kind);
    void SetActiveHiddenGuiObject(bool active);
    engine::Ref<engine::GameObject> ShowMessageBoxCore(VxMessageBoxType type, const std::string& caption,
                                                       const std::string& msg, const ClickCallback& onOk,
                                                       const ClickCallback& onCancel, bool whiteText,
                                                       bool costForm, const std::string& preface,
                                                       const std::string& iconName, std::int32_t cost);
    void BindBoxButton(engine::GameObject* button, const ClickCallback& callback);
    void ShakeTarget(engine::GameObject* target);
    engine::Ref<engine::GameObject> ShowBanner(std::string_view tmpl, std::string_view name, float seconds);
    engine::Routine CoDestroyAfter(engine::Ref<engine::GameObject> obj, float seconds);
    engine::Routine CoShrinkAndHide(engine::Ref<engine::GameObject> obj, float duration);
    engine::Routine CoCaptureScreen(int width, int height, engine::Ref<engine::ui::Texture> target);
    void BackKey();

    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::ui::Texture> m_texScreenshot;
    bool m_nowCapturing = false;
    std::int32_t m_msgBoxCount = 0;
    engine::Ref<engine::GameObject> m_guiRoot;
    engine::Ref<engine::ui::Root> m_root;
    engine::Ref<engine::Camera> m_hiddenGuiCamera;
    engine::Ref<engine::Camera> m_guiCamera;
    engine::Ref<engine::Camera> m_powerSavingCamera;
    engine::Ref<engine::ui::EventCamera> m_uiEventCamera;
    engine::Ref<engine::GameObject> m_indicator;
    engine::Ref<engine::GameObject> m_joystick;
    std::vector<engine::Ref<VxWindow>> m_pushWindows;
    std::vector<engine::Ref<VxWindow>> m_baseWindows;
    std::vector<engine::Ref<engine::GameObject>> m_focusFxObjs;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_tutorialFocus;
    std::array<engine::Ref<VxWindow>, kKindCount> m_windows;
    bool m_blockUIInput = false;
    engine::Ref<engine::GameObject> m_judgment;
    engine::Ref<engine::GameObject> m_levelUp;
    std::int64_t m_backKeyUsedFrame = -1;
};

#undef VX_GUI_FACTORY_SEQ_
