// The competition and referral messages: rankings and their pages, rank changes, the world-boss,
// duel and flash season records, and the referral pushes and answers (VxHostHandlers, continued).
//
// Decisions:
// - The duel's end push (HS2C_DUNGEON_ARENA_VICTORY_INFO) is not ignored: its damage figures, ranks,
//   points and items go into the duel manager and the duel result window shows them (redrawn when it
//   is open), so the duel result has the values of the run.
// - A rank page answer whose window was closed before it arrived changes nothing.
#include <memory>
#include <string>
#include <typeinfo>

#include "app/handling/dungeon_flow.h"
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "core/util/string_format.h"
#include "engine/ui/markup.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "managers/arena_manager.h"
#include "managers/contents_flash_manager.h"
#include "managers/recommend_manager.h"
#include "managers/world_boss_manager.h"
#include "model/game_info.h"
#include "net/client/net_notice.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/contents_flash_result_window.h"
#include "ui/windows/contents_flash_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/pvp_result_window.h"
#include "ui/windows/pvp_window.h"
#include "ui/windows/rank_window.h"
#include "ui/windows/recommend_regist_window.h"
#include "ui/windows/recommend_request_window.h"
#include "ui/windows/recommend_window.h"
#include "ui/windows/stage_rank_reward_result_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/rank_type.h"

using namespace vx_handlers;

namespace {

// An id into the text table, resolved through VxNetNotice::Text when SimpleMessage builds the
// popup's caption.
constexpr int kTextCaption = 6;
constexpr int kTextStageRankChanged = 213;

// Rank keys arrive as 32-bit numbers but VxGameInfo files ranks under one byte, so only the low
// eight bits are kept: 3 stays 3, 257 becomes 1 and -1 becomes 255. The own score and the ranking
// lists both go through here, so equal keys land under the same byte.
std::uint8_t KindByte(std::int32_t kind) {
    return static_cast<std::uint8_t>(kind & 0xFF);
}

// A client-written text in an OK box.
void Box(const std::string& text) {
    // The text is shown as given, whereas FailureBox takes the number of a table text.
    VxNetNotice::ShowBox(VxMessageBoxType::OK, text, {}, {});
}

// The caption comes from the text table and the body is the caller's finished string. Text from
// another player must already be escaped by the caller, since nothing is escaped here. Without an
// order popup system the message is dropped.
void SimpleMessage(const std::string& text) {
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        popup->AddSimpleMessage(VxNetNotice::Text(kTextCaption), text, true);
}

VxRecommendManager* Referrals() {
    return VxRecommendManager::Instance();
}

// Redraws the referral window only when there is one, so handlers can call it after every change
// to the referral manager without checking what is open.
void UpdateRecommendWindow() {
    VxGui* gui = VxGui::IfExists();
    if (VxRecommendWindow* window = gui ? gui->RecommendWindow() : nullptr) window->UpdateWindow();
}

void UpdateRequestWindow() {
    VxGui* gui = VxGui::IfExists();
    if (VxRecommendRequestWindow* window = gui ? gui->RecommendRequestWindow() : nullptr)
        window->UpdateWindow();
}

void CloseRegistWindow() {
    // The pop is by window type and is asked for only when the registration window exists, because
    // a reward can arrive while the player is elsewhere.
    if (VxGui* gui = VxGui::IfExists(); gui && gui->RecommendRegistWindow())
        gui->PopWindow(typeid(VxRecommendRegistWindow));
}

void ShowGotItems(const std::vector<VxGainedItemInfo>& items) {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    // The window has to be created before it is fetched; the items are then added to whatever
    // instance GetItemWindow returns, which is checked again because creation may yield none.
    gui->CreateGetItemWindow();
    if (VxGetItemWindow* window = gui->GetItemWindow()) window->AddGetItems(items);
}

// A result window already open shows the new result; otherwise it opens (and draws itself).
template <class Open>
void RedrawOrOpen(VxWindow* open, Open openWindow) {
    // Neither branch passes any data along, so the caller must have stored the new result in its
    // manager before calling. The callable runs at once and is not kept, which is why callers can
    // capture a plain gui pointer.
    if (open)
        open->UpdateWindow();
    else
        openWindow();
}

// Shared by the accept, reject and delete answers, which all report a referral user the server no
// longer finds.
constexpr const char* kRequesterGone = "추천인을 등록한 유저를 찾을 수 없습니다.";
constexpr const char* kAlreadyAccepted = "이미 추천인 등록을 수락하였습니다.";

}  // namespace

// ---- season records ----

void VxHostHandlers::OnHS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(
    const VxPkt_HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS& body) {
    if (VxWorldBossManager* boss = VxWorldBossManager::Instance())
        boss->SetWorldBossRewardInfo(body.m_rewardInfo);
}

void VxHostHandlers::OnHS2C_DUNGEON_FLASH_VICTORY_INFO(const VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO& body) {
    // Only the score and the best-record flag are stored here. The items of the run and the
    // opening of the result window belong to ShowFlashResult.
    if (VxContentsFlashManager* flash = VxContentsFlashManager::Instance())
        flash->SetFlashCurrentScore(body.m_victoryInfo.m_score, body.m_victoryInfo.m_isBestRecord);
}

void VxHostHandlers::OnHS2C_DUNGEON_FLASH_REWARD_INFO(const VxPkt_HS2C_DUNGEON_FLASH_REWARD_INFO& body) {
    if (VxContentsFlashManager* flash = VxContentsFlashManager::Instance()) {
        // The push carries a single record that replaces what was held, so the clear has to come
        // before the add; in the other order the new record would be wiped too.
        flash->ClearAllFlashRewardInfo();
        flash->AddFlashRewardInfo(body.m_rewardInfo.m_rewardKind, body.m_rewardInfo);
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_MY_INFO(const VxPkt_HS2C_DUNGEON_ARENA_MY_INFO& body) {
    if (VxArenaManager* arena = VxArenaManager::Instance()) {
        // The table is cleared before the own record is set, so the clear cannot touch what this
        // push brings. The matching push below only adds and relies on a clear made elsewhere.
        arena->ClearArenaInfoTable();
        arena->SetArenaMyInfo(body.m_slot, body.m_hunterInfo);
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_MATCHING_INFOS(
    const VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS& body) {
    // Hunters are added under the list type of the push and nothing is cleared, so pushes for
    // different lists can follow one another.
    if (VxArenaManager* arena = VxArenaManager::Instance())
        for (const VxArenaHunterInfo& hunter : body.m_hunterInfos)
            arena->AddArenaHunterInfo(body.m_listType, hunter);
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_REWARD_INFOS(const VxPkt_HS2C_DUNGEON_ARENA_REWARD_INFOS& body) {
    if (VxArenaManager* arena = VxArenaManager::Instance()) {
        // As with the flash reward, the one record replaces the earlier ones, so clearing comes
        // first.
        arena->ClearAllArenaRewardInfo();
        arena->AddArenaRewardInfo(body.m_rewardInfo.m_rewardKind, body.m_rewardInfo);
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_RESULT_INFOS(const VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS& body) {
    // Results are only stored here. The duel window turns to them when
    // OnHS2C_DUNGEON_ARENA_RESULT_GET arrives.
    if (VxArenaManager* arena = VxArenaManager::Instance())
        for (const VxArenaResultInfo& result : body.m_resultInfos) arena->AddArenaResultInfo(result);
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_SELECT_HUNTER(const VxPkt_HS2C_DUNGEON_ARENA_SELECT_HUNTER& body) {
    if (VxArenaManager* arena = VxArenaManager::Instance())
        arena->SetBattleHunterInfo(body.m_slot, body.m_hunterInfo);
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_RESULT_GET(const VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET& body) {
    using R = VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET::Result;
    // The answer's only effect is to turn an open duel window to its record page; the records
    // themselves come through OnHS2C_DUNGEON_ARENA_RESULT_INFOS. Any other result shows nothing.
    if (!body.Is(R::SUCCESS)) return;
    VxGui* gui = VxGui::IfExists();
    if (VxPvpWindow* window = gui ? gui->PvpWindow() : nullptr)
        window->SetArenaCategory(VxDuelCategory::DUEL_RECORD);
}

void VxHostHandlers::OnHS2C_DUNGEON_STAGE_REWARD_INFOS(const VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS& body) {
    // The record is copied into a shared object of its own, so the game info can keep it after the
    // message body is gone. It is stored before the reward mark and the rank window are refreshed,
    // so both run with the new record in place.
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetStageRankRewardInfo(std::make_shared<VxStageRankRewardInfo>(body.m_rewardInfo));
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) required->ConfirmRankReward();
    VxGui* gui = VxGui::IfExists();
    if (VxRankWindow* window = gui ? gui->RankWindow() : nullptr) window->UpdateRankReward();
}

void VxHostHandlers::OnHS2C_DUNGEON_ARENA_VICTORY_INFO(const VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO& body) {
    // The duel's end: both damage figures, the rank before and after, the points and their change.
    if (VxArenaManager* arena = VxArenaManager::Instance()) {
        // The six figures are passed on in message order, so a change to the order in either the
        // message or SetArenaResult must be matched in the other.
        arena->SetArenaResult(body.m_value2, body.m_value3, body.m_value4, body.m_value5, body.m_value6,
                              body.m_value7);
        arena->SetArenaGetItems(body.m_getItems);
    }
    // This comes after both stores above: the window gets no arguments and has to find the figures
    // and items in the duel manager. Without a gui the result is still kept.
    if (VxGui* gui = VxGui::IfExists())
        RedrawOrOpen(gui->PvpResultWindow(), [gui] { gui->CreatePvpResultWindow(); });
}

// Stores the items first and then redraws or opens the flash result window, the same order as the
// duel's end. An empty item list is passed on like any other and still shows the window.
void VxHostHandlers::ShowFlashResult(const std::vector<VxGainedItemInfo>& items) {
    if (VxContentsFlashManager* flash = VxContentsFlashManager::Instance()) flash->SetFlashGetItems(items);
    if (VxGui* gui = VxGui::IfExists())
        RedrawOrOpen(gui->ContentsFlashResultWindow(), [gui] { gui->CreateContentsFlashResultWindow(); });
}

// ---- rankings ----

void VxHostHandlers::OnHS2C_RANKING_MY(const VxPkt_HS2C_RANKING_MY& body) {
    // The score is copied into a shared object, since the message body does not outlive the
    // handler.
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetMyRankInfo(KindByte(body.m_myRankInfo.m_rankKey),
                            std::make_shared<VxRankScore>(body.m_myRankInfo.m_score));
}

void VxHostHandlers::OnHS2C_RANKING_LIST(const VxPkt_HS2C_RANKING_LIST& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    const std::uint8_t kind = KindByte(body.m_rankListInfo.m_rankKey);
    // Entries are added to the group of this rank kind without clearing it, so a ranking sent in
    // several messages builds up. Each entry gets its own shared copy. An empty list changes
    // nothing.
    for (const VxRankEntryInfo& entry : body.m_rankListInfo.m_entries)
        game->AddRankInfoGroup(kind, std::make_shared<VxRankEntryInfo>(entry));
}

void VxHostHandlers::OnHS2C_RANKING_CHANGE_INFO(const VxPkt_HS2C_RANKING_CHANGE_INFO& body) {
    const VxRankChangeInfo& change = body.m_rankChangeInfo;
    // The first value of the change record carries the rank type. Types without a case are dropped
    // silently.
    switch (static_cast<VxRankType>(change.m_value1)) {
        case VxRankType::WORLD_BOSS_CURR:
            if (VxWorldBossManager* boss = VxWorldBossManager::Instance())
                boss->SetWorldBossResult(change, true);
            break;
        case VxRankType::STAGE:
            if (change.m_before.m_rank < change.m_after.m_rank) {
                if (VxMasterWindow* master = MasterWindow()) {
                    master->SetChangeRank(static_cast<double>(change.m_after.m_rank));
                    if (VxSoundManager::Exists())
                        VxSoundManager::Instance()->PlaySoundFx(VxDungeonFlow::REWARD_CHIME, 0.0f, false);
                }
            }
            break;
        default:
            break;
    }
}

void VxHostHandlers::OnHS2C_RANK_GET(const VxPkt_HS2C_RANK_GET& body) {
    // Zero is success; every other result is ignored without a box.
    if (body.m_result != 0) return;
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    // The answer is used only for its rank type, which picks the window and the page. The full
    // 32-bit value is compared here, not the low byte as in KindByte.
    const auto kind = static_cast<VxRankType>(body.m_rankType);
    switch (kind) {
        case VxRankType::WORLD_BOSS_CURR:
        case VxRankType::WORLD_BOSS_PREV:
            // The page the window asked for; a window closed meanwhile asked for nothing more.
            if (VxWorldBossWindow* window = gui->WorldBossWindow())
                window->SetWorldBossCategory(kind == VxRankType::WORLD_BOSS_PREV ? VxRankKind::PREV_RANK
                                                                                 : VxRankKind::CURR_RANK);
            break;
        case VxRankType::FLASH_CURR:
        case VxRankType::FLASH_PREV:
            // The current and previous season share one window, and the type chooses between its
            // two pages. The guardian bridge and duel cases follow the same pattern, though the
            // duel window has its own category enum.
            if (VxContentsFlashWindow* window = gui->ContentsFlashWindow())
                window->SetFlashCategory(kind == VxRankType::FLASH_PREV ? VxRankKind::PREV_RANK
                                                                        : VxRankKind::CURR_RANK);
            break;
        case VxRankType::GUARDIAN_BRIDGE_CURR:
        case VxRankType::GUARDIAN_BRIDGE_PREV:
            if (VxGuardianBridgeWindow* window = gui->GuardianBridgeWindow())
                window->SetGuardianBridgeCategory(
                    kind == VxRankType::GUARDIAN_BRIDGE_PREV ? VxRankKind::PREV_RANK : VxRankKind::CURR_RANK);
            break;
        case VxRankType::ARENA_CURR:
        case VxRankType::ARENA_PREV:
            if (VxPvpWindow* window = gui->PvpWindow())
                window->SetArenaCategory(kind == VxRankType::ARENA_PREV ? VxDuelCategory::DUEL_PREV_RANK
                                                                        : VxDuelCategory::DUEL_RANK);
            break;
        default:
            // The league rankings are matched as one numeric range from STAGE_IRON to
            // STAGE_GRAND_MASTER_S4, both ends included. This depends on the order of the enum: a
            // type inserted between those two would open the rank window as well, and one placed
            // outside needs its own test. Types that match nothing are ignored.
            if (kind == VxRankType::STAGE || kind == VxRankType::CHALLENGE_TOWER ||
                (body.m_rankType >= static_cast<std::int32_t>(VxRankType::STAGE_IRON) &&
                 body.m_rankType <= static_cast<std::int32_t>(VxRankType::STAGE_GRAND_MASTER_S4))) {
                // This branch creates the rank window before setting its type, while the cases
                // above act only on a window that is already there.
                gui->CreateRankWindow();
                if (VxRankWindow* window = gui->RankWindow()) window->SetRankType(kind);
            }
            break;
    }
}

// ---- referral pushes ----

void VxHostHandlers::OnHS2C_RECOMMAND_INFOS(const VxPkt_HS2C_RECOMMAND_INFOS& body) {
    if (VxRecommendManager* referrals = Referrals()) {
        // The push is the whole list, so the old entries go first; an empty push leaves no
        // referrals. The slot and quest pushes below add without clearing.
        referrals->ClearRecommendInfo();
        for (const VxRecommendNetInfo& info : body.m_recommendInfos) referrals->AddRecommendInfo(info);
    }
    UpdateRecommendWindow();
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_INFO(const VxPkt_HS2C_RECOMMAND_MASTER_INFO& body) {
    if (VxRecommendManager* referrals = Referrals()) referrals->SetRecommendMasterInfo(body.m_masterInfo);
    VxGui* gui = VxGui::IfExists();
    // Only the window's master part is refreshed here, not the whole window as in the other
    // referral pushes.
    if (VxRecommendWindow* window = gui ? gui->RecommendWindow() : nullptr) window->UpdateMasterInfo();
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_SLOT_INFO(const VxPkt_HS2C_RECOMMAND_MASTER_SLOT_INFO& body) {
    // Each slot is handed over without a clear, so slots the push does not name are left to the
    // manager. The redraw follows the loop and runs once per push, not once per slot.
    if (VxRecommendManager* referrals = Referrals())
        for (const VxRecommendSlotInfo& slot : body.m_slotInfos) referrals->AddRecommendSlotInfo(slot);
    UpdateRecommendWindow();
}

void VxHostHandlers::OnHS2C_RECOMMAND_QUEST_INFOS(const VxPkt_HS2C_RECOMMAND_QUEST_INFOS& body) {
    if (VxRecommendManager* referrals = Referrals())
        for (const VxRecommendQuestInfo& quest : body.m_questInfos) referrals->AddRecommendQuestInfo(quest);
    UpdateRecommendWindow();
}

// ---- referral answers ----

void VxHostHandlers::OnHS2C_RECOMMAND_SLAVE_INSERT(const VxPkt_HS2C_RECOMMAND_SLAVE_INSERT& body) {
    using R = VxPkt_HS2C_RECOMMAND_SLAVE_INSERT::Result;
    if (body.Is(R::SUCCESS)) {
        // Only success closes the registration window. After a refusal it stays open under the
        // box, so the player can enter another name.
        CloseRegistWindow();
        // The bracketed codes are colour markup: the name is drawn in fb191a and the rest returns
        // to ffffff. The nickname is another player's text, so it is escaped first; otherwise a
        // name such as "[00ff00]x" would be read as a colour code instead of being shown.
        SimpleMessage(VxStringFormat::Format("[fb191a]{0}[ffffff]님에게 추천인 등록을 하였습니다.",
                                             engine::ui::EscapeMarkup(body.m_nickName)));
        UpdateRecommendWindow();
    } else if (body.Is(R::FAIL_NOT_FOUND)) {
        Box("입력하신 닉네임을 가진 유저를 찾을 수 없습니다.");
    } else if (body.Is(R::FAIL_FULL)) {
        Box("해당 유저는 더이상 추천인 입력을 할수 없습니다.");
    } else if (body.Is(R::FAIL_FIST_CANCEL)) {
        Box("이미 추천 등록을 하셨습니다.");
    } else if (body.Is(R::FAIL_BIDIRECTIONAL)) {
        Box("나를 추천한 상대는 추천할 수 없습니다.");
    } else if (body.Is(R::FAIL_NOT_SELF)) {
        Box("자기 자신을 추천할 수 없습니다.");
    }
}

void VxHostHandlers::OnHS2C_RECOMMAND_SLAVE_CANCEL(const VxPkt_HS2C_RECOMMAND_SLAVE_CANCEL& body) {
    using R = VxPkt_HS2C_RECOMMAND_SLAVE_CANCEL::Result;
    if (body.Is(R::SUCCESS)) {
        // No record is changed here; the window is redrawn from what the referral manager holds at
        // that moment.
        SimpleMessage("추천인 등록이 취소되었습니다.");
        UpdateRecommendWindow();
    } else if (body.Is(R::FAIL_CONNECTED)) {
        Box("추천인 등록을 수락하여 취소할 수 없습니다.");
    }
}

void VxHostHandlers::OnHS2C_RECOMMAND_SLAVE_REWARD(const VxPkt_HS2C_RECOMMAND_SLAVE_REWARD& body) {
    // The registration window is popped before the got-items window is created, so the items are
    // not shown over a finished registration.
    CloseRegistWindow();
    ShowGotItems(body.m_getItems);
}

void VxHostHandlers::OnHS2C_RECOMMAND_SLAVE_RESET(const VxPkt_HS2C_RECOMMAND_SLAVE_RESET& body) {
    using R = VxPkt_HS2C_RECOMMAND_SLAVE_RESET::Result;
    // Shows the same message as a cancel, but a reset can also fail for its cost, and success
    // refreshes the master window's navi as well.
    if (body.Is(R::SUCCESS)) {
        SimpleMessage("추천인 등록이 취소되었습니다.");
        UpdateRecommendWindow();
        UpdateMasterNavi();
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(361);
    }
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_ACCEPT(const VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT& body) {
    using R = VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT::Result;
    // Acceptance concerns both the request list and the referral list, so both windows are
    // redrawn. The handler edits no record on success.
    if (body.Is(R::SUCCESS)) {
        UpdateRequestWindow();
        UpdateRecommendWindow();
    } else if (body.Is(R::FAIL_NOT_FOUND)) {
        // The requester no longer exists on the server, so the local record is removed before the
        // redraw; otherwise the request would be listed again. The other refusals below keep the
        // record and only show a box.
        if (VxRecommendManager* referrals = Referrals()) referrals->RemoveRecommendInfo(body.m_userId);
        UpdateRequestWindow();
        Box(kRequesterGone);
    } else if (body.Is(R::FAIL_FULL)) {
        Box("더 이상 추천인을 받을 수 없습니다.");
    } else if (body.Is(R::FAIL_EXISTS_USER)) {
        Box("불명확한 추천인입니다.");
    } else if (body.Is(R::FAIL_DUPULICATE_USER)) {
        Box(kAlreadyAccepted);
    }
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_REJECT(const VxPkt_HS2C_RECOMMAND_MASTER_REJECT& body) {
    using R = VxPkt_HS2C_RECOMMAND_MASTER_REJECT::Result;
    // Both results mean the request must leave the list: it was either rejected now or its sender
    // is already gone. They share the removal and differ only in what follows, a redraw of the
    // referral window or a box.
    if (body.Is(R::SUCCESS) || body.Is(R::FAIL_NOT_FOUND)) {
        if (VxRecommendManager* referrals = Referrals()) referrals->RemoveRecommendInfo(body.m_userId);
        UpdateRequestWindow();
        if (body.Is(R::SUCCESS))
            UpdateRecommendWindow();
        else
            Box(kRequesterGone);
    } else if (body.Is(R::FAIL_CONNECTED)) {
        // The request was already accepted, so the record stays and no window is redrawn.
        Box(kAlreadyAccepted);
    }
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_REWARD(const VxPkt_HS2C_RECOMMAND_MASTER_REWARD& body) {
    using R = VxPkt_HS2C_RECOMMAND_MASTER_REWARD::Result;
    // Only success shows items. The last case passes a table text id to FailureBox, while the
    // others show client-written texts through Box.
    if (body.Is(R::SUCCESS))
        ShowGotItems(body.m_getItems);
    else if (body.Is(R::FAIL_NOT_FOUND))
        Box("추천인을 찾을 수 없습니다.");
    else if (body.Is(R::FAIL_SLOT_EMPTY))
        Box("추천인 슬롯이 비어있습니다.");
    else if (body.Is(R::FAIL_DUPULICATE_REWARD))
        FailureBox(362);
}

void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_DELETE(const VxPkt_HS2C_RECOMMAND_MASTER_DELETE& body) {
    using R = VxPkt_HS2C_RECOMMAND_MASTER_DELETE::Result;
    // Unlike a rejection, a deletion removes no record here, so the redraw shows whatever the
    // referral manager currently holds.
    if (body.Is(R::SUCCESS))
        UpdateRecommendWindow();
    else if (body.Is(R::FAIL_NOT_FOUND))
        Box(kRequesterGone);
    else if (body.Is(R::FAIL_COMPLETE))
        Box("퀘스트를 완료한 유저는 삭제 할수 없습니다.");
}

// The body is unnamed because nothing in it is read: the arrival of the answer is the signal to
// show the referral window, redrawn if open and created if not. The entries come from the referral
// pushes.
void VxHostHandlers::OnHS2C_RECOMMAND_MASTER_SLAVE_LIST(const VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST&) {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    if (VxRecommendWindow* window = gui->RecommendWindow())
        window->UpdateWindow();
    else
        gui->CreateRecommendWindow();
}

// ---- season reward claims ----

void VxHostHandlers::OnHS2C_DUNGEON_REWARD(const VxPkt_HS2C_DUNGEON_REWARD& body) {
    using R = VxPkt_HS2C_DUNGEON_REWARD::Result;
    // This is the one failure the player is told about; every other result than SUCCESS ends
    // silently below.
    if (body.Is(R::ERROR_CALCULATING)) {
        FormattedBox(VxNetNotice::Text(338));
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    switch (static_cast<VxDungeonType>(body.m_dungeonType)) {
        case VxDungeonType::STAGE:
            // The stage reward has its own result window, which receives the items directly. The
            // case returns instead of breaking, because the shared call at the end would show the
            // same items a second time.
            gui->CreateStageRankRewardResultWindow();
            if (VxStageRankRewardResultWindow* window = gui->StageRankRewardResultWindow())
                window->SetGetItems(body.m_getItems);
            if (VxSoundManager::Exists())
                VxSoundManager::Instance()->PlaySoundFx(VxDungeonFlow::REWARD_CHIME, 0.0f, false);
            return;
        case VxDungeonType::ARENA:
            // The season windows are only redrawn when open, so a base window pointer is enough.
            // Breaking leads to the shared got-items window after the switch, whether or not the
            // season window was there.
            if (VxWindow* window = gui->PvpWindow()) window->UpdateWindow();
            break;
        case VxDungeonType::FLASH:
            if (VxWindow* window = gui->ContentsFlashWindow()) window->UpdateWindow();
            break;
        case VxDungeonType::WORLD_BOSS:
            if (VxWindow* window = gui->WorldBossWindow()) window->UpdateWindow();
            break;
        case VxDungeonType::GURDIAN_BRIDGE:
            if (VxWindow* window = gui->GuardianBridgeWindow()) window->UpdateWindow();
            break;
        default:
            // A dungeon type without a case shows nothing, not even its items, so a new claimable
            // type needs a case of its own.
            return;
    }
    // Reached only by the duel, flash, world-boss and guardian bridge claims, after their own
    // window has been redrawn.
    ShowGotItems(body.m_getItems);
}
