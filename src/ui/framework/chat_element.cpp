#include "ui/framework/chat_element.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/text/datetime.h"
#include "engine/ui/markup.h"
#include "model/game_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"

std::string VxChatElement::TimeText(std::int32_t seconds) {
    const engine::text::DateTime time = VxUtil::DateFromServerSeconds(seconds);
    return VxStringFormat::Format("[{0:D2}:{1:D2}:{2:D2}]", time.Hour(), time.Minute(), time.Second());
}

void VxChatElement::SetData(const VxChatRow* message) {
    engine::GameObject* row = &gameObject();
    row->SetActive(message != nullptr);
    if (!message) return;
    VxMy* my = VxMy::Instance();
    m_isMine = message->m_senderId != 0 && my && message->m_senderId == my->m_myInfo.m_accountId;
    VxRowWidgets::SetActive(row, "grp_my", m_isMine);
    VxRowWidgets::SetActive(row, "grp_other", !m_isMine);
    engine::GameObject* group = VxRowWidgets::Find(row, m_isMine ? "grp_my" : "grp_other");
    if (!group) group = row;

    VxRowWidgets::SetText(group, "lab_time", TimeText(message->m_timeSeconds));
    if (message->m_senderId == 0) {
        // The game's own notice of an item someone received.
        VxGameInfo* game = VxGameInfo::Instance();
        const std::string line =
            message->m_hasItem ? VxStringFormat::Format("[A638BA]{0} {1}",
                                                        game ? game->GetRandomCongratsMent() : std::string(),
                                                        message->m_itemName)
                               : message->m_text;
        VxRowWidgets::SetText(group, "lab_sender", "");
        VxRowWidgets::SetText(group, "lab_nickname", "");
        VxRowWidgets::SetText(group, "lab_msg", line);
        return;
    }
    VxDataManager* dm = VxDataManager::Instance();
    const std::string promotion = dm ? dm->GetPromotionName(message->m_promotionStep) : std::string();
    const std::string name = engine::ui::EscapeMarkup(message->m_name);
    VxRowWidgets::SetText(group, "lab_nickname", VxStringFormat::Format("[B09374]{0}", name));
    VxRowWidgets::SetText(
        group, "lab_sender",
        VxStringFormat::Format("[6B5845]{0} {1} [{2}] {3}", VxUtil::GetLevelColorTag(message->m_level),
                               VxStringFormat::Format("Lv.{0}", message->m_level), promotion, name));
    VxRowWidgets::SetPlainText(group, "lab_msg", message->m_text);
    VxRowWidgets::SetActive(group, "btn_report", !m_isMine);
    VxRowWidgets::SetUserIcon(group, "spr_user_icon", message->m_costumes);
}

void VxChatScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    VxChatElement* element = row.GetComponent<VxChatElement>();
    if (!element) element = row.AddComponent<VxChatElement>();
    const std::shared_ptr<const VxChatRow> message = m_source ? m_source(index) : nullptr;
    element->SetData(message.get());
}
