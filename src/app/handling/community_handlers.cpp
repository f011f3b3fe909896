// The chat, notice and buff pushes: the chat state, the game state's notices and the buff lists of
// the game state, the account and the current character, then the windows that show them.
//
// Decisions:
// - A hunter buff push while no character is current is dropped (nothing stored, nothing refreshed);
//   the other scopes do not need one.
// - An operator line whose user id is blocked is not stored but still shown in the order popup.
// - A successful unblock removes the user from the block table, so the user's lines show again.
#include <memory>
#include <string>
#include <typeinfo>

#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "core/util/string_format.h"
#include "guide/chatting_system.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/buff_shop_window.h"
#include "ui/windows/chatter_info_window.h"
#include "ui/windows/chatting_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/buff_scope.h"

namespace {

using vx_handlers::CurrentCharacter;
using vx_handlers::MasterWindow;

// May return null, so each handler tests the result before use and skips its chat work when there
// is no chat system.
VxChattingSystem* Chat() {
    return VxChattingSystem::Instance();
}

// The stats, then the main window with its buff cells and hot-time mark.
void RefreshAfterBuffChange() {
    // The stats are recomputed even when there is no main window. They come first, so the window
    // calls below run after the new values are in place.
    vx_handlers::RecomputeStats();
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateWindow();
        master->UpdateBuffs();
        master->UpdateGlobalBuff();
    }
}

// Ids for VxNetNotice::Text. The entered and blocked texts are format patterns, filled with the
// channel number and the nick; the others are shown as they are.
constexpr int kTextChannelEntered = 321;
constexpr int kTextChannelFull = 322;
constexpr int kTextBlocked = 323;
constexpr int kTextUnblockNotFound = 325;
constexpr int kTextBlockFull = 92;
constexpr int kTextBlockDuplicate = 93;
constexpr int kCaptionText = 6;

// Goes through the order popup system, not a box; without that system the message is dropped.
void SimpleMessage(const std::string& text) {
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        popup->AddSimpleMessage(VxNetNotice::Text(kCaptionText), text, true);
}

// The channel and its user count, then the line that names it.
void EnterChannel(const VxChannelInfo& channel, std::int32_t userCount, bool isGlobal) {
    VxChattingSystem* chat = Chat();
    if (!chat) return;
    // Must come before the system message, which reads the channel number back from the chat state
    // rather than from the answer.
    chat->SetChannel(channel, userCount);
    chat->AddSystemMessage(
        VxStringFormat::Format(VxNetNotice::Text(kTextChannelEntered), chat->GetChannelNumber()), isGlobal);
}

void UpdateChattingWindow() {
    VxGui* gui = VxGui::IfExists();
    if (VxChattingWindow* window = gui ? gui->ChattingWindow() : nullptr) window->UpdateAll();
}

// Unlike the ids above, these go to FailureBox as numbers, which takes the id itself.
constexpr int kTextCouponFailed = 329;
constexpr int kTextCouponUsed = 5;
constexpr int kTextCouponDay = 327;

}  // namespace

void VxHostHandlers::OnHS2C_COMMUNITY_ENTER(const VxPkt_HS2C_COMMUNITY_ENTER& body) {
    // Any non-zero result ends here silently: the channel, its user count and the window stay as
    // they were.
    if (body.m_result != 0) return;
    EnterChannel(body.m_channelInfo, body.m_userCount, false);
    UpdateChattingWindow();
}

// Results other than the two below change nothing and show nothing.
void VxHostHandlers::OnHS2C_COMMUNITY_SELECT(const VxPkt_HS2C_COMMUNITY_SELECT& body) {
    using R = VxPkt_HS2C_COMMUNITY_SELECT::Result;
    // A full channel only adds a system line. EnterChannel is not reached, so the channel held in
    // the chat state is kept.
    if (body.Is(R::FULL_COMMUNITY)) {
        if (VxChattingSystem* chat = Chat())
            chat->AddSystemMessage(VxNetNotice::Text(kTextChannelFull), false);
    } else if (body.Is(R::SUCCESS)) {
        // Language 0 is the channel every language shares.
        EnterChannel(body.m_channelInfo, body.m_userCount, body.m_channelInfo.m_value2 == 0);
        UpdateChattingWindow();
    }
}

// Both refusals show one popup message and touch neither the windows nor the chat state.
void VxHostHandlers::OnHS2C_COMMUNITY_BLOCK_INSERT(const VxPkt_HS2C_COMMUNITY_BLOCK_INSERT& body) {
    using R = VxPkt_HS2C_COMMUNITY_BLOCK_INSERT::Result;
    if (body.Is(R::FULL_BLOCK)) {
        SimpleMessage(VxNetNotice::Text(kTextBlockFull));
    } else if (body.Is(R::DUPULICATE)) {
        SimpleMessage(VxNetNotice::Text(kTextBlockDuplicate));
    } else if (body.Is(R::SUCCESS)) {
        if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(typeid(VxChatterInfoWindow));
        const VxChattingSystem* chat = Chat();
        // The nick is looked up by user id in the chat state, which OnHS2C_COMMUNITY_BLOCK_INFOS
        // fills with names. With no chat system or no entry for the id the nick is empty, and the
        // message is still shown.
        const std::string nick =
            chat ? chat->GetBanNick(body.m_userId).value_or(std::string()) : std::string();
        SimpleMessage(VxStringFormat::Format(VxNetNotice::Text(kTextBlocked), nick));
        UpdateChattingWindow();
    }
}

void VxHostHandlers::OnHS2C_COMMUNITY_BLOCK_REMOVE(const VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE& body) {
    using R = VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE::Result;
    VxChattingSystem* chat = Chat();
    if (body.Is(R::NOT_FOUND)) {
        SimpleMessage(VxNetNotice::Text(kTextUnblockNotFound));
        if (chat) chat->AddSystemMessage(VxNetNotice::Text(kTextChannelFull), false);
    } else if (body.Is(R::SUCCESS)) {
        // The removal comes before the window update, so the redraw already works with the shorter
        // block table.
        if (chat) chat->RemoveBanUser(body.m_userId);
        UpdateChattingWindow();
    }
}

void VxHostHandlers::OnHS2C_COMMUNITY_BLOCK_INFOS(const VxPkt_HS2C_COMMUNITY_BLOCK_INFOS& body) {
    VxChattingSystem* chat = Chat();
    if (!chat) return;
    // Adds to the names already held; nothing is cleared first, so an empty push changes nothing.
    for (const VxBlockUserInfo& user : body.m_blockInfos) chat->AddBanNick(user.m_userId, user.m_name);
}

void VxHostHandlers::OnHS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR&) {
    if (VxChattingSystem* chat = Chat()) chat->RemoveAll();
}

// Log lines neither change the user count nor reach the order popup, so operator lines in the log
// are not announced again. The channel's m_value1 is passed for every entry, in the place where a
// live message passes its own chat kind.
void VxHostHandlers::OnHS2C_COMMUNITY_CHAT_MSG_LOG(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG& body) {
    VxChattingSystem* chat = Chat();
    if (!chat) return;
    for (const VxChatLogEntry& entry : body.m_logEntries)
        chat->AddChatMessage(entry.m_sender.m_sender, body.m_channelInfo.m_value1, entry.m_body);
}

void VxHostHandlers::OnHS2C_COMMUNITY_CHAT_MSG(const VxPkt_HS2C_COMMUNITY_CHAT_MSG& body) {
    if (VxChattingSystem* chat = Chat()) {
        // Each live message also carries the current user count, in m_value4 of its body.
        chat->UpdateUserCount(body.m_bodyInfo.m_value4);
        chat->AddChatMessage(body.m_senderInfo, body.m_chatKind, body.m_bodyInfo);
    }
    // A first id of 0 marks an operator line. The test stands outside the chat block, so the popup
    // is shown even without a chat system.
    if (body.m_senderInfo.m_key.m_firstId == 0)
        if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
            popup->AddGmMessage(body.m_bodyInfo.m_message);
}

// The item variant has no operator popup, so nothing is left to do without a chat system and it
// can return early.
void VxHostHandlers::OnHS2C_COMMUNITY_CHAT_MSG_ITEM(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_ITEM& body) {
    VxChattingSystem* chat = Chat();
    if (!chat) return;
    chat->UpdateUserCount(body.m_bodyInfo.m_value4);
    chat->AddChatMessage(body.m_senderInfo, body.m_chatKind, body.m_bodyInfo, body.m_itemInfo);
}

void VxHostHandlers::OnHS2C_NOTICE(const VxPkt_HS2C_NOTICE& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    VxRequiredSystem* required = VxRequiredSystem::Instance();
    for (const VxNoticeNetInfo& notice : body.m_noticeInfos) {
        // The game state gets its own shared copy, which outlives the packet body; the required
        // system is given only the id. Either one may be missing without stopping the other.
        if (game) game->AddNotiInfo(std::make_shared<VxNoticeNetInfo>(notice));
        if (required) required->AddNewNotice(notice.m_noticeId);
    }
}

void VxHostHandlers::OnHS2C_NOTICE_SIMPLE(const VxPkt_HS2C_NOTICE_SIMPLE& body) {
    VxChattingSystem* chat = Chat();
    if (!chat) return;
    // The push replaces the whole list, so an empty one leaves no simple notices. OnHS2C_NOTICE,
    // in contrast, only adds.
    chat->ClearSimpleNoti();
    for (const VxSimpleNoticeInfo& notice : body.m_simpleNoticeInfos) chat->AddSimpleNotiInfo(notice);
}

void VxHostHandlers::OnHS2C_BUFF_INFOS(const VxPkt_HS2C_BUFF_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    VxMy* my = VxMy::Instance();
    // The scope picks the list that receives the records. An unknown scope stores nothing but
    // still reaches the refresh below.
    switch (static_cast<VxBuffScope>(body.m_buffScope)) {
        case VxBuffScope::GLOBAL:
            for (const VxBuffNetInfo& record : body.m_buffInfos)
                if (game) game->AddGlobalBuffInfo(std::make_shared<VxBuffNetInfo>(record));
            break;
        case VxBuffScope::GLOBAL_DAY_OF_WEEK:
            for (const VxBuffNetInfo& record : body.m_buffInfos)
                if (game) game->AddGlobalWeekBuffInfo(std::make_shared<VxBuffNetInfo>(record));
            break;
        case VxBuffScope::ACCOUNT:
            for (const VxBuffNetInfo& record : body.m_buffInfos)
                if (my) my->AddAccountBuffInfo(record);
            break;
        case VxBuffScope::HUNTER: {
            VxCharacterInfo* character = CurrentCharacter();
            // Returns rather than breaks, because a break would still run the refresh below. The
            // test precedes the loop, so the game state never gets hunter records that the
            // character lacks.
            if (!character) return;
            for (const VxBuffNetInfo& record : body.m_buffInfos) {
                character->AddBuffInfo(record);
                // A hunter buff is held twice, by the character and by the game state, so
                // OnHS2C_BUFF_END has to remove it from both.
                if (game) game->AddBuffInfo(std::make_shared<VxBuffNetInfo>(record));
            }
            break;
        }
        default:
            break;
    }
    // Runs once after the whole list, not per record: three records in one push cost one
    // recompute.
    RefreshAfterBuffChange();
    VxGui* gui = VxGui::IfExists();
    if (VxBuffShopWindow* shop = gui ? gui->BuffShopWindow() : nullptr) shop->UpdateWindow();
}

void VxHostHandlers::OnHS2C_BUFF_END(const VxPkt_HS2C_BUFF_END& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    VxMy* my = VxMy::Instance();
    // Only the unique id identifies the ended buff, so the scope must name the same list the buff
    // was added to.
    const std::uint64_t uid = body.m_uniqueId;
    switch (static_cast<VxBuffScope>(body.m_buffScope)) {
        case VxBuffScope::GLOBAL:
            if (game) game->RemoveGlobalBuffInfo(uid);
            break;
        case VxBuffScope::GLOBAL_DAY_OF_WEEK:
            if (game) game->RemoveGlobalWeekBuffInfo(uid);
            break;
        case VxBuffScope::ACCOUNT:
            if (my) my->RemoveAccountBuffInfo(uid);
            break;
        case VxBuffScope::HUNTER:
            // Without a current character the game state's entry is still removed and the refresh
            // still runs, unlike in OnHS2C_BUFF_INFOS.
            if (VxCharacterInfo* character = CurrentCharacter()) character->RemoveBuffInfo(uid);
            if (game) game->RemoveBuffInfo(uid);
            break;
        default:
            break;
    }
    RefreshAfterBuffChange();
}

// The failures fall into three texts, two of them shared by two results each; a result named in no
// branch shows nothing.
void VxHostHandlers::OnHS2C_CUPON_REWARD(const VxPkt_HS2C_CUPON_REWARD& body) {
    using R = VxPkt_HS2C_CUPON_REWARD::Result;
    if (body.Is(R::SUCCESS)) {
        // The goods are redrawn even when the item list is empty. The popup gets one entry per
        // item, so two gained items give two AddItemInfo calls.
        if (VxMasterWindow* master = MasterWindow()) master->UpdateGoods();
        if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
            for (const VxGainedItemInfo& item : body.m_getItems)
                popup->AddItemInfo(item.m_itemCode, static_cast<double>(item.m_amount));
    } else if (body.Is(R::FAIL_UNKNOWN) || body.Is(R::FAIL_RECV_COUNT)) {
        vx_handlers::FailureBox(kTextCouponFailed);
    } else if (body.Is(R::FAIL_DUPULICATE_GROUP) || body.Is(R::FAIL_DUPULICATE_USED)) {
        vx_handlers::FailureBox(kTextCouponUsed);
    } else if (body.Is(R::FAIL_DAY_STAMP)) {
        vx_handlers::FailureBox(kTextCouponDay);
    }
}
