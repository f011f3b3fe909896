/*
 * Shows the sender of a chat line and handles the block button. SetUserInfo stores the line, and
 * OnClickBlock takes the user id from that copy; before it is set the button does nothing.
 */
#include "ui/windows/chatter_info_window.h"

#include "net/client/net.h"
#include "ui/windows/user_icon.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxChatterInfoWindow::Init() {
    VxWindow::Init();
    m_labNick = FindChildComponent<engine::ui::Label>("lab_nick");
    m_icon = FindChildComponent<VxUserSpriteIcon>("spr_account");
    VxBindClick(this, FindChild("btn_ban"), &VxChatterInfoWindow::OnClickBlock);
    return true;
}

void VxChatterInfoWindow::SetUserInfo(const VxChatMessage& message) {
    m_message = message;
    if (VxUserSpriteIcon* icon = m_icon.get()) icon->SetUserData(message.m_sender.m_values);
    if (engine::ui::Label* label = m_labNick.get()) {
        // Player names are shown literally, so brackets in them do not act as markup.
        label->supportEncoding = false;
        label->text = message.m_sender.m_text;
    }
}

void VxChatterInfoWindow::OnClickBlock() {
    if (!m_message) return;
    const VxChattingSystem* chat = VxChattingSystem::IfExists();
    const std::uint64_t userId = m_message->SenderUserId();
    // 0 means no objection was found. A full block list is tested first, so its text wins even for
    // a user who is already blocked. Without a chat system neither test applies and the request
    // goes out.
    int text = 0;
    if (chat && chat->IsFullBlockUser())
        text = BLOCK_FULL_TEXT;
    else if (chat && chat->GetBanNick(userId))
        text = ALREADY_BLOCKED_TEXT;
    if (text == 0) {
        if (VxNet* net = VxNet::Instance()) net->REQ_BAN_USER(userId);
        return;
    }
    VxShowSimpleText(text);
    Close();
}
