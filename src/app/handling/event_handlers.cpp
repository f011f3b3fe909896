// The achievement, season-pass and event messages: the pushes copy the server's records into the
// achievement manager, the current character and the account; the reward answers show what was gained,
// refresh the windows that asked and continue a running collect-all chain by one request.
//
// Decisions:
// - A character push while no character is current is dropped: there is no record to hold it.
// - The end of a special event changes nothing in the main window, which shows no event-shop entry
//   that depends on it.
// - The season-pass and event reward answers compare their whole result code, as every other answer
//   does: a code that is no member (257, say) takes the path of the other codes, not that of its low
//   byte.
#include <memory>
#include <typeinfo>

#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "guide/order_popup_system.h"
#include "managers/achievement_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/achievement_window.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/battle_pass_window.h"
#include "ui/windows/event_season_reward_info_window.h"
#include "ui/windows/event_week_window.h"
#include "ui/windows/event_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;

// Ids of localized texts that FailureBox looks up and shows in an OK box.
constexpr int kTextPassFirstDefault = 320;
constexpr int kTextEventEnded = 340;
constexpr std::int32_t kMissionPassKind = 3;  // BATTLE_PASS_MISSION: its rewards go to the mail result

// The window manager, or null while there is none; callers test the pointer before using it.
VxGui* Gui() {
    return VxGui::IfExists();
}

// Takes the window's accessor instead of the window, so callers need no check for a missing window
// manager. W is deduced from the accessor's return type, as in RefreshIfOpen(&VxGui::EventWindow).
template <class W>
void RefreshIfOpen(W* (VxGui::*property)() const) {
    VxGui* gui = Gui();
    // A missing manager and a closed window both end as a null pointer here, and neither opens
    // anything.
    if (W* window = gui ? (gui->*property)() : nullptr) window->UpdateWindow();
}

VxAchievementManager* Achievements() {
    return VxAchievementManager::Instance();
}

}  // namespace

// ---- pushes ---------------------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_ACHIEVEMENT_INFOS(const VxPkt_HS2C_ACHIEVEMENT_INFOS& body) {
    // Nothing is cleared first: the records are added to what the manager already holds, and an
    // empty list leaves it unchanged.
    if (VxAchievementManager* achievements = Achievements())
        for (const auto& record : body.m_achieveInfos) achievements->AddAchieve(record);
    // Comes after the records are stored, so an open window redraws from the new state.
    RefreshIfOpen(&VxGui::AchievementWindow);
}

void VxHostHandlers::OnHS2C_ACHIEVEMENT_EVENT_INFOS(const VxPkt_HS2C_ACHIEVEMENT_EVENT_INFOS& body) {
    // Each record is copied into its own shared object, because the manager takes a shared pointer
    // while the message body belongs to the caller.
    if (VxAchievementManager* achievements = Achievements())
        for (const auto& record : body.m_achieveEventInfos)
            achievements->AddAchievementEvent(std::make_shared<VxAchieveEventNetInfo>(record));
}

void VxHostHandlers::OnHS2C_ACHIEVEMENT_EVENT_END(const VxPkt_HS2C_ACHIEVEMENT_EVENT_END& body) {
    // Only the event id travels in the end message; the manager finds the entry to drop by it.
    if (VxAchievementManager* achievements = Achievements())
        achievements->RemoveAchievementEventInfo(body.m_eventId);
}

void VxHostHandlers::OnHS2C_BATTLE_PASS_INFOS(const VxPkt_HS2C_BATTLE_PASS_INFOS& body) {
    // CurrentCharacter is null both without an account object and without a selected character;
    // the records are then skipped but the window refresh below still runs.
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_battlePassInfos) character->SetBattlePassInfo(record);
    RefreshIfOpen(&VxGui::BattlePassWindow);
}

void VxHostHandlers::OnHS2C_EVENT_INFOS(const VxPkt_HS2C_EVENT_INFOS& body) {
    // Only the model changes here; no window is refreshed, so an open event window keeps its
    // content until something else updates it.
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_eventInfos) character->SetEventInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_PRESENT_INFOS(const VxPkt_HS2C_EVENT_PRESENT_INFOS& body) {
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_presentInfos) character->SetEventPresentInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_SPECIAL_INFOS(const VxPkt_HS2C_EVENT_SPECIAL_INFOS& body) {
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_specialInfos) character->SetEventSpecialInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_SPECIAL_REPEAT_INFOS(const VxPkt_HS2C_EVENT_SPECIAL_REPEAT_INFOS& body) {
    // Repeating special events go through the same setter as the plain special events above, so
    // both kinds are kept by the character in one way.
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_specialInfos) character->SetEventSpecialInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_DAY_OF_THE_WEEK_INFOS(const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_INFOS& body) {
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_dayInfos) character->SetEventDayInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_DAILY_ACTIVE_INFOS(const VxPkt_HS2C_EVENT_DAILY_ACTIVE_INFOS& body) {
    // Daily activity belongs to the account and not to a character, so these records are kept even
    // while no character is current.
    if (VxMy* my = VxMy::Instance())
        for (const auto& record : body.m_dailyActiveInfos) my->m_myInfo.SetDailyActiveInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_SEASON_REWARD_INFOS(const VxPkt_HS2C_EVENT_SEASON_REWARD_INFOS& body) {
    // The season reward record is replaced as a whole, not merged: a fresh copy takes the place of
    // the former one.
    if (VxCharacterInfo* character = CurrentCharacter())
        character->m_eventSeasonRewardInfo =
            std::make_shared<VxEventSeasonRewardInfo>(body.m_seasonRewardInfo);
}

void VxHostHandlers::OnHS2C_EVENT_RECV_INFOS(const VxPkt_HS2C_EVENT_RECV_INFOS& body) {
    // These records have their own setter, apart from SetEventInfo, and the day-of-the-week ones
    // below have another; the two lists must not be swapped.
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_recvInfos) character->SetEventRecvInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS(
    const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS& body) {
    if (VxCharacterInfo* character = CurrentCharacter())
        for (const auto& record : body.m_dayRecvInfos) character->SetEventDayRecvInfo(record);
}

void VxHostHandlers::OnHS2C_EVENT_END(const VxPkt_HS2C_EVENT_END& body) {
    // The three end messages differ only in the removal they call, one for each kind of event. An
    // id must go to the removal of its own kind, since plain, day-of-the-week and special events
    // are set through separate setters.
    if (VxCharacterInfo* character = CurrentCharacter()) character->RemoveEventInfo(body.m_eventId);
}

void VxHostHandlers::OnHS2C_EVENT_DAY_OF_THE_WEEK_END(const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_END& body) {
    if (VxCharacterInfo* character = CurrentCharacter()) character->RemoveEventDayInfo(body.m_eventId);
}

void VxHostHandlers::OnHS2C_EVENT_SPECIAL_END(const VxPkt_HS2C_EVENT_SPECIAL_END& body) {
    if (VxCharacterInfo* character = CurrentCharacter()) character->RemoveEventSpecialInfo(body.m_eventId);
}

// ---- answers --------------------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_ACHIEVEMENT_REWARD(const VxPkt_HS2C_ACHIEVEMENT_REWARD& body) {
    using R = VxPkt_HS2C_ACHIEVEMENT_REWARD::Result;
    // On success the gains are queued first, then the windows are redrawn, and the reward check
    // runs last. Codes other than SUCCESS and FAIL_BAN do nothing here.
    if (body.Is(R::SUCCESS)) {
        vx_handlers::ShowRewards(body.m_getItems);
        RefreshIfOpen(&VxGui::AchievementWindow);
        if (VxMasterWindow* master = MasterWindow()) {
            master->UpdateWindow();
            master->UpdateNavi();
        }
        if (VxGameInfo* game = VxGameInfo::Instance()) game->CheckAchieveReward();
    }
    // A ban shows no message from here; the achievement window is only redrawn.
    if (body.Is(R::FAIL_BAN)) RefreshIfOpen(&VxGui::AchievementWindow);
}

void VxHostHandlers::OnHS2C_ACHIEVEMENT_KNOCK(const VxPkt_HS2C_ACHIEVEMENT_KNOCK& body) {
    // A refused knock leaves the ban list as it was and opens no window.
    if (!body.Is(VxPkt_HS2C_ACHIEVEMENT_KNOCK::Result::SUCCESS)) return;
    if (VxAchievementManager* achievements = Achievements()) {
        // The answer carries the complete list of banned types, so the old one is emptied first;
        // without this, a lifted ban would stay. An empty list leaves no bans.
        achievements->ClearBanType();
        // The values on the wire are not tab numbers; TabOfKnockValue translates each one before
        // it is stored.
        for (const std::int32_t v : body.m_banTypes)
            achievements->AddBanType(VxAchievementManager::TabOfKnockValue(v));
    }
    VxGui* gui = Gui();
    if (!gui) return;
    // This answer is what opens the achievement window. The ban types are stored by now, so a new
    // window and a refreshed one both start from the current list.
    if (VxAchievementWindow* open = gui->AchievementWindow())
        open->UpdateWindow();
    else
        gui->CreateAchievementWindow();
}

void VxHostHandlers::OnHS2C_BATTLE_PASS_REWARD(const VxPkt_HS2C_BATTLE_PASS_REWARD& body) {
    using R = VxPkt_HS2C_BATTLE_PASS_REWARD::Result;
    // Only these two codes have their own step; the refreshes further down run for every result.
    if (body.Is(R::FAIL_FIRST_DEFAULT)) {
        FailureBox(kTextPassFirstDefault);
    } else if (body.Is(R::SUCCESS)) {
        // Mission pass rewards are summed by item code in the mail result window, the others go to
        // the popup entry by entry. Two entries of one item with amounts 5 and 7 become a single
        // 12 in the mail result, but are two separate additions to the popup.
        if (body.m_battlePassKind == kMissionPassKind)
            vx_handlers::ShowRewardsInMailResult(body.m_getItems);
        else
            vx_handlers::ShowRewards(body.m_getItems);
    }
    // Runs whatever the result, so goods and pass state are redrawn after a refusal too.
    if (VxMasterWindow* master = MasterWindow()) master->UpdateGoods();
    RefreshIfOpen(&VxGui::BattlePassWindow);
    // Tested a second time so that the check follows the window refreshes and runs on success
    // only.
    if (body.Is(R::SUCCESS))
        if (VxGameInfo* game = VxGameInfo::Instance()) game->CheckBattlePassReward();
}

void VxHostHandlers::OnHS2C_EVENT_REWARD(const VxPkt_HS2C_EVENT_REWARD& body) {
    using R = VxPkt_HS2C_EVENT_REWARD::Result;
    VxGui* gui = Gui();
    // The windows behind are refreshed and the season reward window is closed before the gains go
    // to the popup.
    if (body.Is(R::SUCCESS)) {
        RefreshIfOpen(&VxGui::EventWeekWindow);
        RefreshIfOpen(&VxGui::EventWindow);
        if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
        if (gui) gui->PopWindow(typeid(VxEventSeasonRewardInfoWindow));
        VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance();
        // Does the work of ShowRewards in its own loop, because the skill slots are refreshed
        // after each item. Without a popup the slots are still refreshed; with an empty list they
        // are not.
        for (const VxGainedItemInfo& item : body.m_getItems) {
            if (popup) popup->AddItemInfo(item.m_itemCode, static_cast<double>(item.m_amount));
            // A reward that is a skill shows in the slots at once.
            if (VxMasterWindow* master = MasterWindow()) {
                master->UpdateMainSkillSlot();
                master->UpdateSkillSlot();
            }
        }
    } else if (body.Is(R::FAIL_END_TIME)) {
        FailureBox(kTextEventEnded);
    }
    // The advertisement window closes for every result, so a refused reward does not leave it
    // open.
    if (gui) gui->PopWindow(typeid(VxAdRewardWindow));
    // This refresh also runs for every result. On success it comes after the gains were queued,
    // and it is the only place in this handler where the goods are updated.
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateWindow();
        master->UpdateGoods();
    }
    RefreshIfOpen(&VxGui::EventWeekWindow);
}
