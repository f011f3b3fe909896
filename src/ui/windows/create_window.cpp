/*
 * Checks a typed nickname and sends the character creation request, and lets the player turn the
 * preview model by dragging. Init finds the widgets and keeps the preset text; SetDragTarget must
 * then name the model, as drags have no effect without a target. The static input helpers take any
 * window, so other windows can use the same filter.
 */
#include "ui/windows/create_window.h"

#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/kinds/message_box_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/utf8.h"
#include "guide/speech_bubble_system.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

void VxDragRotation::OnDrag(engine::Vector2 delta) {
    engine::GameObject* target = m_goTarget.get();
    if (!target) return;
    // The minus sign turns the model against the sign of the drag: delta.x 10 at speed 15 and a
    // frame time of 0.02 gives -3.
    target->transform().Rotate(engine::Vector3::up, -(m_rotateSpeed * delta.x * VxTime::deltaTime()),
                               engine::Space::World);
}

VxDragRotation* VxDragRotation::On(engine::GameObject* obj) {
    if (!obj) return nullptr;
    VxDragRotation* drag = obj->GetComponent<VxDragRotation>();
    return drag ? drag : obj->AddComponent<VxDragRotation>();
}

bool VxCreateWindow::Init() {
    m_goBubble = FindChild("pos_bubble");
    m_input = BindFilteredInput(*this, m_initialText);
    VxBindClick(this, FindChild("btn_create"), &VxCreateWindow::OnClickCreate);
    m_dragRotation = VxDragRotation::On(FindChild("character_rotation"));
    return true;
}

void VxCreateWindow::SetDragTarget(engine::GameObject* target) {
    if (VxDragRotation* drag = m_dragRotation.get()) drag->m_goTarget = target;
}

void VxCreateWindow::FilterInput() {
    FilterInput(m_input.get());
}

engine::ui::TextInput* VxCreateWindow::BindFilteredInput(VxWindow& window, std::string& initialText) {
    engine::ui::TextInput* input = window.FindChildComponent<engine::ui::TextInput>("input");
    // The preset is stored as it stands, before any filtering, and later serves to tell whether
    // the player typed something.
    initialText = input ? input->value() : std::string();
    if (input) {
        engine::Ref<engine::ui::TextInput> target(input);
        input->onSubmit.Add([target] { FilterInput(target.get()); });
    }
    return input;
}

void VxCreateWindow::FilterInput(engine::ui::TextInput* input) {
    if (!input || input->value().empty()) return;
    input->SetValue(VxUtil::KeepLettersAndDigits(input->value()));
}

// The checks run on the filtered text and stop at the first failure, so one message shows at a
// time. A name filtered down to nothing fails the length check if the preset was not empty.
void VxCreateWindow::OnClickCreate() {
    FilterInput();
    const std::string text = m_input ? m_input->value() : std::string();
    if (text == m_initialText) {
        ShowMessage(kTextSameAsPreset);
        return;
    }
    // Counted in UTF-16 units, not UTF-8 bytes: a Hangul syllable takes three bytes but counts as
    // one, so two of them reach the minimum.
    const std::size_t length = engine::text::Utf16Length(text);
    if (length < static_cast<std::size_t>(kMinNameLength) ||
        length > static_cast<std::size_t>(kMaxNameLength)) {
        ShowMessage(kTextBadLength);
        return;
    }
    VxDataManager* data = VxDataManager::Instance();
    if (data && data->IsSlang(text)) {
        ShowMessage(kTextSlang);
        return;
    }
    if (VxNet* net = VxNet::Instance())
        net->REQ_CREATE_CHARACTER(kCreateValue0, m_createValue1, m_createValue2, m_createValue3, text);
}

void VxCreateWindow::ShowMessage(int textId) {
    VxShowTextBox(VxMessageBoxType::OK, textId);
}

void VxCreateWindow::ShowBubbleMessage() {
    VxSpeechBubbleSystem* bubbles = VxSpeechBubbleSystem::Instance();
    engine::GameObject* at = m_goBubble.get();
    if (!bubbles || !at) return;
    bubbles->AddMessageGui(&at->transform(), VxWindowText(kTextBubble), -1.0f, 0.0f);
}
