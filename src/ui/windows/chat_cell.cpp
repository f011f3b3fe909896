/*
 * Fills a chat cell from whatever row the list hands it. A cell is reused for different lines, so
 * each path through UpdateData sets both the own part and the others' part instead of relying on
 * what the previous line left behind.
 */
#include "ui/windows/chat_cell.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/ui/events.h"
#include "engine/ui/markup.h"
#include "model/my.h"

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

std::string Coloured(const std::string& playerText) {
    // Only the argument is escaped, not the result; escaping the whole string would also disable
    // the colour tag in front.
    return VxStringFormat::Format(VxChatCell::TEXT_FORMAT, engine::ui::EscapeMarkup(playerText));
}

}  // namespace

void VxChatCell::Awake() {
    engine::ui::EventListener::Get(gameObject())->onClick.Add([](engine::Ref<engine::GameObject>) {});
}

void VxChatCell::UpdateData(engine::ui::RowData& row) {
    auto* data = dynamic_cast<VxChatCellData*>(&row);
    // A row of another type leaves the cell as it was.
    if (!data) return;
    const VxChatMessage* message = data->m_chatMessage.get();
    if (!message) {
        VxUtil::SetActive(m_goOther, false);
        VxUtil::SetActive(m_goMy, false);
        return;
    }
    const std::uint64_t senderAccount = message->m_sender.m_key.m_firstId;
    const VxMy* my = VxMy::IfExists();
    // Without VxMy the own account is unknown, and the line is shown in the others' part.
    if (my && my->m_myInfo.m_accountId == senderAccount) {
        VxUtil::SetActive(m_goOther, false);
        VxUtil::SetActive(m_goMy, true);
        SetText(m_labMyNick, Coloured(message->m_sender.m_text));
        SetText(m_labMyMsg, Coloured(message->m_body.m_message));
        return;
    }
    VxUtil::SetActive(m_goOther, true);
    VxUtil::SetActive(m_goMy, false);
    SetText(m_labOtherNick, Coloured(message->m_sender.m_text));
    engine::ui::Label* msg = m_labOhterMsg.get();
    if (!msg) return;
    if (senderAccount != 0) {
        msg->text = Coloured(message->m_body.m_message);
        // Set even though it is the plain look: the label may still carry the outline of a system
        // line shown in this cell before.
        msg->effectStyle = engine::ui::Effect::None;
    } else {
        msg->text = message->m_body.m_message;
        msg->effectStyle = engine::ui::Effect::Outline;
    }
}
