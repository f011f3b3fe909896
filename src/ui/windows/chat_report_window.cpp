/*
 * Copies a chat line into labels and builds the report mail from those labels. Init finds the
 * labels, SetData fills them, and OnClickConfirm reads them back through ReportBody, so the mail
 * says what the window shows. Confirming also stores the time of the report, from which the chat
 * window works out how long the next one has to wait.
 */
#include "ui/windows/chat_report_window.h"

#include <string>

#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "engine/application.h"
#include "engine/text/datetime.h"
#include "guide/chatting_system.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

std::string TextOf(const engine::Ref<engine::ui::Label>& label) {
    return label ? label->text : std::string();
}

void SetPlain(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) {
        // With encoding off, brackets in a name or message appear as typed. The label's text stays
        // unaltered, so ReportBody also gets the original characters.
        l->supportEncoding = false;
        l->text = std::move(text);
    }
}

}  // namespace

bool VxChatReportWindow::Init() {
    VxWindow::Init();
    m_labChatTime = FindChildComponent<engine::ui::Label>("lab_chat_time");
    m_labNick = FindChildComponent<engine::ui::Label>("lab_nick");
    m_labServerName = FindChildComponent<engine::ui::Label>("lab_server_name");
    m_labChatMsg = FindChildComponent<engine::ui::Label>("lab_chat_msg");
    m_input = FindChildComponent<engine::ui::TextInput>("input");
    VxBindClick(this, FindChild("btn_confirm"), &VxChatReportWindow::OnClickConfirm);
    return true;
}

void VxChatReportWindow::SetData(const VxChatMessage& message) {
    if (engine::ui::Label* label = m_labChatTime.get())
        label->text = VxUtil::DateFromServerSeconds(message.m_body.m_value2).ToString();
    SetPlain(m_labNick, message.m_sender.m_text);
    if (engine::ui::Label* label = m_labServerName.get())
        label->text = VxSettingManager::GetServerName(message.m_sender.m_value3);
    SetPlain(m_labChatMsg, message.m_body.m_message);
}

std::string VxChatReportWindow::ReportBody() const {
    // A label that was not found leaves its caption with nothing after it; the remarks come last,
    // so they may run over several lines without splitting the other entries.
    return "________\nChat Time : " + TextOf(m_labChatTime) + "\nUser Nickname : " + TextOf(m_labNick) +
           "\nServer : " + TextOf(m_labServerName) + "\nChat Message : " + TextOf(m_labChatMsg) +
           "\n________\nEtc : \n" + (m_input ? m_input->value() : std::string());
}

void VxChatReportWindow::OnClickConfirm() {
    const engine::text::DateTime now = engine::text::DateTime::Now();
    engine::Application::OpenURL(
        VxUtil::MailLink(VxMiscConstants::CHAT_REPORT_ADDRESS, VxWindowText(SUBJECT_TEXT), ReportBody()));
    // The time counts from opening the mail link, whether or not the mail is sent.
    // VxChattingWindow::OnClickReport reads this string back with DateTime::TryParse, so its
    // format has to stay parsable.
    if (VxSettingManager* settings = VxSettingManager::Instance())
        settings->SetChatReportTime(now.ToString());
    Close();
}
