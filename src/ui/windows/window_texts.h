#pragma once
// Language texts as the log-in and account windows show them: a general text by id (empty without a
// language manager or text), and a general text formatted with arguments, where a text that does
// not format (a broken language table) is shown as it stands rather than failing the window's frame.
#include <string>
#include <utility>

#include "core/util/string_format.h"
#include "data/kinds/message_box_type.h"
#include "data/lang/lang_mgr.h"
#include "guide/order_popup_system.h"
#include "ui/framework/gui.h"

// The caption of every box these windows open.
inline constexpr int kVxBoxCaptionText = 6;

inline std::string VxWindowText(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

template <class... Args>
std::string VxFormatOrAsIs(const std::string& format, const Args&... args) {
    try {
        return VxStringFormat::Format(format, args...);
    } catch (const engine::text::FormatError&) {
        return format;
    }
}

template <class... Args>
std::string VxWindowText(int id, const Args&... args) {
    return VxFormatOrAsIs(VxWindowText(id), args...);
}

// A message box with caption text 6 and the general text of that id.
inline void VxShowTextBox(VxMessageBoxType type, int textId, VxGui::ClickCallback onOk = {}) {
    if (VxGui* gui = VxGui::Instance())
        gui->ShowMessageBox(type, VxWindowText(kVxBoxCaptionText), VxWindowText(textId), std::move(onOk));
}

// A short refusal: the order popup's simple message with caption text 6 and that text.
inline void VxShowSimpleText(const std::string& text) {
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        popup->AddSimpleMessage(VxWindowText(kVxBoxCaptionText), text, true);
}
inline void VxShowSimpleText(int textId) {
    VxShowSimpleText(VxWindowText(textId));
}
