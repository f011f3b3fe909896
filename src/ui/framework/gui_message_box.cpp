// Message boxes: one template, "root_msg", a title, a message, one or two buttons and a callback per
// button. A button runs the caller's callback first and then closes the box.
//
// Decisions:
// - The box counter stops at its largest value instead of overflowing, so a box is never drawn
//   beneath an earlier one.
// - The callbacks given to the buttons hold the window manager by handle, so a click that reaches a
//   box after the manager is gone does nothing.
#include <algorithm>
#include <limits>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "ui/framework/gui.h"

namespace {

constexpr const char* kMessageFormat = "[88745F]{0}";
constexpr const char* kCostFormat = "{0:n0}";
constexpr std::string_view kBoxTemplate = "root_msg";

// The box's widgets: each one the template must have.
engine::GameObject* ChildOf(engine::GameObject* root, std::string_view name) {
    return VxUtil::FindTemplateChild(root, kBoxTemplate, name);
}

engine::ui::Label* LabelOf(engine::GameObject* root, std::string_view name) {
    return VxUtil::FindTemplateChildComponent<engine::ui::Label>(root, kBoxTemplate, name);
}

void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// A box's text on one console line.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

void VxGui::BindBoxButton(engine::GameObject* button, const ClickCallback& callback) {
    if (!button) return;
    engine::ui::EventListener* listener = engine::ui::EventListener::Get(*button);
    listener->onClick.Add(callback);
    engine::Ref<VxGui> self(this);
    listener->onClick.Add([self](engine::Ref<engine::GameObject> clicked) {
        if (VxGui* gui = self.get()) gui->CloseMessageBox(std::move(clicked));
    });
}

engine::Ref<engine::GameObject> VxGui::ShowMessageBoxCore(VxMessageBoxType type, const std::string& caption,
                                                          const std::string& msg, const ClickCallback& onOk,
                                                          const ClickCallback& onCancel, bool whiteText,
                                                          bool costForm, const std::string& preface,
                                                          const std::string& iconName, std::int32_t cost) {
    const std::string text = VxStringFormat::Format(kMessageFormat, msg);
    engine::GameObject* box = VxResourceManager::Instance()->GetCloneGui(kBoxTemplate);
    if (!box) {
        engine::Log::Error(
            "VxGui: ShowMessageBox: the template \"gui/root_msg\" cannot be cloned; no box shown");
        return {};
    }
    box->SetName("MSG");
    VxUtil::SetLayer(box, engine::LayerMask::NameToLayer("UI"), true);

    if (engine::ui::Label* label = LabelOf(box, "lab_caption")) label->text = caption;
    if (engine::ui::Label* label = LabelOf(box, "lab_msg")) {
        if (whiteText && !costForm) label->color = engine::Color(1, 1, 1, 1);
        label->text = text;
    }
    if (costForm) {
        if (engine::GameObject* costButton = ChildOf(box, "btn_expansion_cost")) {
            costButton->SetActive(true);
            if (engine::ui::Label* label = LabelOf(costButton, "lab_preface")) label->text = preface;
            if (auto* icon = VxUtil::FindTemplateChildComponent<engine::ui::Sprite>(costButton, kBoxTemplate,
                                                                                    "tex_cost_icon"))
                icon->spriteName = iconName;
            if (engine::ui::Label* label = LabelOf(costButton, "lab_cost_count"))
                label->text = VxStringFormat::Format(kCostFormat, cost);
        }
    }

    engine::GameObject* posOk = ChildOf(box, "pos_ok");
    engine::GameObject* posOkCancel = ChildOf(box, "pos_ok_cancel");
    switch (type) {
        case VxMessageBoxType::OK_CANCEL: {
            SetActive(posOk, false);
            SetActive(posOkCancel, true);
            if (!posOkCancel) break;
            if (costForm) {
                SetActive(ChildOf(posOkCancel, "btn_ok"), false);
                engine::GameObject* costButton = ChildOf(posOkCancel, "btn_expansion_cost");
                SetActive(costButton, true);
                BindBoxButton(costButton, onOk);
            } else {
                BindBoxButton(ChildOf(posOkCancel, "btn_ok"), onOk);
            }
            BindBoxButton(ChildOf(posOkCancel, "btn_cancel"), onCancel);
            break;
        }
        case VxMessageBoxType::OK:
            SetActive(posOk, true);
            SetActive(posOkCancel, false);
            if (posOk) BindBoxButton(ChildOf(posOk, "btn_ok"), onOk);
            break;
        default:
            break;
    }

    if (engine::ui::Panel* panel = box->GetComponent<engine::ui::Panel>()) {
        panel->useSortingOrder = true;
        panel->sortingOrder = MSG_BOX_SORTING_ORDER + m_msgBoxCount;
    }
    if (m_msgBoxCount < std::numeric_limits<std::int32_t>::max() - MSG_BOX_SORTING_ORDER) ++m_msgBoxCount;

    if (engine::GameObject* root = m_guiRoot.get()) VxUtil::AttachChild(root, box);
    engine::Log::Info("message box: " + OneLine(caption) + ": " + OneLine(msg));
    VxWindow* window = PushWindow<VxWindow>(box, true);
    if (onCancel) window->DoClose = onCancel;
    return engine::Ref<engine::GameObject>(box);
}

engine::Ref<engine::GameObject> VxGui::ShowMessageBox(VxMessageBoxType type, const std::string& caption,
                                                      const std::string& msg, ClickCallback onOk,
                                                      ClickCallback onCancel, bool whiteText) {
    return ShowMessageBoxCore(type, caption, msg, onOk, onCancel, whiteText, false, {}, {}, 0);
}

engine::Ref<engine::GameObject> VxGui::ShowMessageBox(VxMessageBoxType type, const std::string& caption,
                                                      const std::string& msg, const std::string& preface,
                                                      const std::string& iconName, std::int32_t cost,
                                                      ClickCallback onOk, ClickCallback onCancel, bool flag) {
    (void)flag;
    return ShowMessageBoxCore(type, caption, msg, onOk, onCancel, false, true, preface, iconName, cost);
}

void VxGui::CloseMessageBox(engine::Ref<engine::GameObject> clicked) {
    engine::GameObject* box = VxUtil::FindParent(clicked.get(), "MSG");
    if (!box) return;
    if (VxWindow* window = box->GetComponent<VxWindow>()) PopWindow(window, false);
}
