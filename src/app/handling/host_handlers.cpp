/*
 * Applies the server's account, character, growth and dungeon messages to the client's shared
 * model, then refreshes the windows that show it. The model is written before the refresh, because
 * most window updates take no data and have to find it there. The log-in, create, select and
 * repair answers instead drive the scene changes that lead the player into the game. Managers and
 * windows are looked up anew for each message and may be absent, in which case that step is
 * skipped and the others still run. A growth refusal also undoes what the client had changed ahead
 * of the answer.
 */
#include "app/handling/host_handlers.h"

#include <typeinfo>

#include "app/handling/handler_util.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "managers/guardian_bridge_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/pvp_ment_window.h"
#include "ui/windows/pvp_window.h"
#include "wire/messages/bodies.h"

namespace {

constexpr const char* kLevelUpSound = "sfx_levelup_1";

// Precondition: the network object exists. Unlike the other look-ups this one returns a reference,
// so callers have no null case to test.
VxNet& Net() {
    return *VxNet::Instance();
}

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::InMasterScene;
using vx_handlers::MasterWindow;
using vx_handlers::UpdateMasterNavi;
using vx_handlers::UpdateMasterWindowAndGoods;

// {0} nickname and {1} level of the duplicate profile; text 414 and level 0 while none is held.
std::string ProfileText(int textId) {
    // Read before anything else because it is also the fallback when formatting fails.
    const std::string format = VxNetNotice::Text(textId);
    VxGameInfo* game = VxGameInfo::Instance();
    // A borrowed pointer; the game info keeps ownership and it is used only within this call.
    const VxUserProfileInfo* profile = game ? game->m_authChangeUserInfo.get() : nullptr;
    std::string name = profile ? profile->m_name.str() : std::string();
    // Also covers a held profile whose name is empty: the name becomes text 414 while its level is
    // kept, so an unnamed profile of level 12 shows text 414 and 12.
    if (name.empty()) name = VxNetNotice::Text(414);
    const std::int64_t level = profile ? profile->m_level : 0;
    // A text whose placeholders do not format is shown raw, so the exception does not leave the
    // message handler.
    try {
        return VxStringFormat::Format(format, name, level);
    } catch (const engine::text::FormatError&) {
        return format;
    }
}

}  // namespace

// ---- account ---------------------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_AUTH_CHANGE_COMPLETE(const VxPkt_HS2C_AUTH_CHANGE_COMPLETE& body) {
    using R = VxPkt_HS2C_AUTH_CHANGE_COMPLETE::Result;
    VxGameInfo* game = VxGameInfo::Instance();
    // Every code other than SUCCESS counts as a refusal: the game info goes back from the
    // attempted connect type, and the box names the duplicate profile if one is held.
    if (!body.Is(R::SUCCESS)) {
        if (game) game->ReturnConnectAccountType();
        VxNetNotice::ShowBox(VxMessageBoxType::OK, ProfileText(411), {}, {});
        return;
    }
    // The platform sign-out is for the previous connect type, not the one just gained.
    if (game) VxNetNotice::SignOutPlatform(game->PreviosConnectType());
    if (VxSettingManager* settings = VxSettingManager::Instance()) {
        // Connect type 0 in the answer means guest. For any other value the method comes from the
        // game info's own connect type, not from the number in the message; without a game info
        // the stored method stays.
        if (body.m_connectType == 0) {
            settings->SetLoginMethod(VxLoginMethod::GUEST);
        } else if (game) {
            switch (game->AccountConnectType()) {
                case VxAccountConnectType::GOOGLE:
                    settings->SetLoginMethod(VxLoginMethod::GOOGLE);
                    break;
                case VxAccountConnectType::APPLE:
                    settings->SetLoginMethod(VxLoginMethod::APPLE);
                    break;
                case VxAccountConnectType::GOOGLE_PLAY:
                    settings->SetLoginMethod(VxLoginMethod::GOOGLE_PLAY);
                    break;
                // A connect type without a login method of its own leaves the stored setting
                // unchanged.
                default:
                    break;
            }
        }
    }
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(406), {}, {});
    // Redraws the windows after the new login method is stored.
    VxNetNotice::RefreshAllWindows();
}

void VxHostHandlers::OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(const VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK& body) {
    using R = VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK::Result;
    // Without a duplicate the guest change is requested at once; with one, the player has to
    // confirm first. Other codes do nothing.
    if (body.Is(R::SUCCESS)) {
        Net().REQ_AUTH_CHANGE_GUEST();
    } else if (body.Is(R::FAIL_DUPULICATE)) {
        // The callback runs after this handler has returned, so it captures the pointer by value
        // and not a local reference. The network object must still exist when the player presses
        // OK; Cancel sends nothing.
        VxNet* net = &Net();
        VxNetNotice::ShowBox(VxMessageBoxType::OK_CANCEL, ProfileText(412),
                             [net] { net->REQ_AUTH_CHANGE_GUEST(); }, {});
    }
}

void VxHostHandlers::OnHS2C_ACCOUNT_INFO(const VxPkt_HS2C_ACCOUNT_INFO& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    my->m_myInfo.m_accountId = body.m_accountInfo.m_accountId;
    // The payment count travels in the field m_value2.
    my->m_myInfo.m_paymentCount = body.m_accountInfo.m_value2;
    UpdateMasterNavi();
    // Must follow the assignment of the payment count. Outside the main scene the buff is not
    // updated from here.
    if (InMasterScene()) my->UpdatePaymentedBuff();
}

void VxHostHandlers::OnHS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(
    const VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER& body) {
    // Keeps a copy of the profile for ProfileText, which names it in the texts of the account
    // change answers. It has to arrive before those answers, else they show text 414 and level 0.
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->m_authChangeUserInfo = std::make_shared<VxUserProfileInfo>(body.m_profileInfo);
}

// ---- log-in and character -------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_HUNTER_LOGIN(const VxPkt_HS2C_HUNTER_LOGIN& body) {
    using R = VxPkt_HS2C_HUNTER_LOGIN::Result;
    // SUCCESS leads to character selection only if at least one character is already in the model,
    // as added by OnHS2C_HUNTER_INFOS. With a count of 0 the scene stays as it is.
    if (body.Is(R::SUCCESS)) {
        VxMy* my = VxMy::Instance();
        if (my && my->GetCharacterCount() > 0) VxNetNotice::ChangeScene(VxSceneType::SELECT);
    } else if (body.Is(R::NEED_CREATE_CHARACTER)) {
        VxNetNotice::ChangeScene(VxSceneType::CREATE);
    } else if (body.Is(R::NEED_REPAIR_CHARACTER)) {
        // No scene change yet: the move to SELECT follows when OnHS2C_HUNTER_REPAIR gets its
        // success.
        VxTransaction::Create<VxTxnHunterRepair>();
    }
}

void VxHostHandlers::OnHS2C_HUNTER_CREATE(const VxPkt_HS2C_HUNTER_CREATE& body) {
    using R = VxPkt_HS2C_HUNTER_CREATE::Result;
    if (body.Is(R::SUCCESS)) {
        // A newly created character goes to the scenario scene, not back to the selection.
        VxNetNotice::ChangeScene(VxSceneType::SCENARIO);
    } else if (body.Is(R::DUPLICATE_NICK_NAME)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(343), {}, {});
    } else if (body.Is(R::HUNTER_COUNT_OVER)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(344), {}, {});
    }
}

void VxHostHandlers::OnHS2C_HUNTER_SELECT(const VxPkt_HS2C_HUNTER_SELECT& body) {
    // The message has no result check here. The id is stored before the scene change is asked for,
    // so the next scene finds the selection already made.
    if (VxMy* my = VxMy::Instance()) my->m_myInfo.m_selectedCharacterId = body.m_hunterId;
    VxNetNotice::ChangeScene(VxSceneType::STANDBY);
}

void VxHostHandlers::OnHS2C_HUNTER_REPAIR(const VxPkt_HS2C_HUNTER_REPAIR& body) {
    if (body.Is(VxPkt_HS2C_HUNTER_REPAIR::Result::SUCCESS)) VxNetNotice::ChangeScene(VxSceneType::SELECT);
}

void VxHostHandlers::OnHS2C_HUNTER_SELECT_LANGUAGE(const VxPkt_HS2C_HUNTER_SELECT_LANGUAGE& body) {
    // A language change can affect the text of any window, so all are redrawn and not just one.
    if (body.Is(VxPkt_HS2C_HUNTER_SELECT_LANGUAGE::Result::SUCCESS)) VxNetNotice::RefreshAllWindows();
}

// ---- hunter information and growth ----------------------------------------------------------------

void VxHostHandlers::OnHS2C_HUNTER_INFOS(const VxPkt_HS2C_HUNTER_INFOS& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    // Records are added one by one through the same call as the single-character message below;
    // characters the list does not name are left alone.
    for (const VxCharacterNetInfo& record : body.m_hunterInfos) my->AddCharacterInfo(record);
}

void VxHostHandlers::OnHS2C_HUNTER_INFO(const VxPkt_HS2C_HUNTER_INFO& body) {
    if (VxMy* my = VxMy::Instance()) my->AddCharacterInfo(body.m_hunterInfo);
}

void VxHostHandlers::OnHS2C_HUNTER_SIMPLE_INFO(const VxPkt_HS2C_HUNTER_SIMPLE_INFO& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;  // nothing to apply it to
    // Read before SetLevel overwrites it, since the rise is judged against the old level.
    const std::int32_t before = character->GetLevel();
    character->SetLevel(static_cast<std::int32_t>(body.m_profileInfo.m_level));
    character->m_promotionLevel = body.m_profileInfo.m_promotionLevel;
    // Compared wide, so a level beyond the i32 range still counts as a rise.
    if (body.m_profileInfo.m_level > static_cast<std::int64_t>(before) && InMasterScene()) {
        // Only a real rise in the main scene is celebrated: going from 41 to 42 plays the sound
        // and shows 42, while a second message with 42 does neither.
        if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(kLevelUpSound);
        if (VxGui* gui = VxGui::IfExists()) gui->ShowLevelupMsg(character->GetLevel());
    }
    // Runs whether or not the level rose, because the promotion level or the experience display
    // may need redrawing anyway.
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateSimpleUserInfo();
        master->UpdateExp();
    }
}

void VxHostHandlers::OnHS2C_HUNTER_SHARE_INFO(const VxPkt_HS2C_HUNTER_SHARE_INFO& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    // The selected character can change through this message as well as through
    // OnHS2C_HUNTER_SELECT; both write the same field, and the later message wins.
    my->m_myInfo.m_selectedCharacterId = body.m_shareInfo.m_selectedHunterId;
    my->m_myInfo.m_vipValue = body.m_shareInfo.m_vipLevel;
    my->m_myInfo.m_cp = body.m_shareInfo.m_cp;
    if (VxMasterWindow* master = MasterWindow()) master->UpdateGoods();
}

void VxHostHandlers::OnHS2C_HUNTER_PASSIVE_LEVEL(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    // The message holds the full set, so passives it does not name must disappear; an empty list
    // leaves none. The entries are then created anew through GetOrAddPassiveLevel.
    character->ClearPassiveLevels();
    for (const VxPassiveLevelInfo& record : body.m_passiveLevelInfos)
        character->GetOrAddPassiveLevel(record.m_passiveId)->SetValue(record.m_level);
    // Passive bonuses apply in combat at once.
    Net().RECV_UPDATE_HUNTER_STAT();
}

void VxHostHandlers::OnHS2C_HUNTER_RECORD_INFOS(const VxPkt_HS2C_HUNTER_RECORD_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    // Unlike the passive levels, the records are set one at a time without clearing, so those not
    // in the message remain.
    for (const VxHunterRecordInfo& record : body.m_recordInfos) character->SetRecordInfo(record);
}

void VxHostHandlers::OnHS2C_HUNTER_NICK_NAME_UPDATE(const VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE::Result;
    if (body.Is(R::SUCCESS)) {
        // FailureBox is a plain OK box with a text, used here for the success message too.
        FailureBox(345);
        // The local nickname changes only once the server has accepted it, and before the main
        // window is redrawn.
        if (VxCharacterInfo* character = CurrentCharacter()) character->m_nickname = body.m_nickName;
        UpdateMasterNavi();
    } else if (body.Is(R::FAIL_DUPULICATE)) {
        FailureBox(343);
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(209);
    } else if (body.Is(R::FAIL_DAY_7)) {
        FailureBox(346);
    }
}

void VxHostHandlers::OnHS2C_HUNTER_SKILL_NAME_UPDATE(const VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE::Result;
    // The input window closes first, then the new text is stored, and only then is the arena
    // window refreshed. The arena knock goes out last, after the local state is complete.
    if (body.Is(R::SUCCESS)) {
        VxGui* gui = VxGui::IfExists();
        if (gui) gui->PopWindow(typeid(VxPvpMentWindow));
        if (VxCharacterInfo* character = CurrentCharacter()) character->m_profileText = body.m_arenaMent;
        if (VxPvpWindow* pvp = gui ? gui->PvpWindow() : nullptr) pvp->UpdateWindow();
        UpdateMasterNavi();
        Net().REQ_KNOCK_DUNGEON(VxDungeonType::ARENA);
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(32);
    }
}

void VxHostHandlers::OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE::Result;
    // The cell raised the level before sending; a refusal carries the server's level, which goes back
    // into both copies before the window shows it.
    const bool refused = body.Is(R::FAIL_COST) || body.Is(R::FAIL_CONDITION) || body.Is(R::FAIL_MAX_GROW);
    // The cost goods the cell spent locally go back to the server's figure on a refusal.
    if (VxGameInfo* game = VxGameInfo::IfExists()) {
        // Restore takes its item id from the pending record itself, so it has to run before Clear.
        // Clear runs for every result, a success or an unlisted code included, so that no old
        // pending cost is left for the next level-up.
        VxPendingGrowth& pending = game->m_pendingPassive;
        if (refused) pending.Restore(pending.ItemUid());
        pending.Clear();
    }
    // The level is put back and the stats are worked out again together, otherwise combat would go
    // on with the level the server refused.
    if (refused) {
        if (VxCharacterInfo* character = CurrentCharacter()) {
            character->GetOrAddPassiveLevel(body.m_passiveId)->SetValue(body.m_level);
            Net().RECV_UPDATE_HUNTER_STAT();
        }
    }
    // The effect plays only when the server accepted the level. A code that is neither SUCCESS nor
    // one of the three refusals restores nothing and plays nothing.
    if (!refused && body.Is(R::SUCCESS))
        if (VxMasterWindow* master = MasterWindow()) master->ActivePassiveLevelUpFx(body.m_passiveId);
    // Placed after both restores, so the window shows the server's level and goods; the message
    // box for a refusal comes last.
    UpdateMasterWindowAndGoods();  // whatever the result
    if (body.Is(R::FAIL_COST))
        FailureBox(32);
    else if (body.Is(R::FAIL_CONDITION))
        FailureBox(347);
    else if (body.Is(R::FAIL_MAX_GROW))
        FailureBox(348);
}

void VxHostHandlers::OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET& body) {
    using R = VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET::Result;
    if (body.Is(R::SUCCESS)) {
        // No passive level is written in this handler; OnHS2C_HUNTER_PASSIVE_LEVEL is the one that
        // replaces the set.
        UpdateMasterWindowAndGoods();
        // What the reset gave back, in the got-items window (the open one, else a new one).
        if (VxGui* gui = VxGui::IfExists()) {
            // The window is created first and then fetched through its accessor, which is tested
            // because it can still be null.
            gui->CreateGetItemWindow();
            if (VxGetItemWindow* got = gui->GetItemWindow()) got->AddGetItems(body.m_getItems);
        }
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(32);
    } else if (body.Is(R::FAIL_NOT_EXISTS)) {
        FailureBox(349);
    }
}

void VxHostHandlers::OnHS2C_HUNTER_MASTERY_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE::Result;
    // The mastery answer touches neither model nor message box; on success just the goods display
    // is refreshed.
    if (!body.Is(R::SUCCESS)) return;
    if (VxMasterWindow* master = MasterWindow()) master->UpdateGoods();
}

void VxHostHandlers::OnHS2C_DUNGEON_MONSTER_INFOS_CLEAR(
    const VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR& /*body*/) {
    // The drop information is cleared together with the monsters, so no drops of the former list
    // outlast it.
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearDropInfo();
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) modes->ClearMonsterInfo();
}

void VxHostHandlers::OnHS2C_DUNGEON_MONSTER_INFOS(const VxPkt_HS2C_DUNGEON_MONSTER_INFOS& body) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes) return;
    // Only adds. A fresh list therefore needs the clear message above to come first, or its
    // monsters join the earlier ones.
    for (const VxMonsterNetInfo& info : body.m_monsterInfos) modes->AddMonsterInfo(info);
}

void VxHostHandlers::OnHS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(
    const VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR& /*body*/) {
    // Stage monsters have their own list in the mode manager, but this clears the same drop
    // information as the other clear message.
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearDropInfo();
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) modes->ClearStageMonsterInfo();
}

void VxHostHandlers::OnHS2C_DUNGEON_MONSTER_STAGE_INFOS(const VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS& body) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes) return;
    // Adds to the stage list, not to the one OnHS2C_DUNGEON_MONSTER_INFOS fills; the two are
    // cleared by separate messages.
    for (const VxMonsterNetInfo& info : body.m_monsterInfos) modes->AddStageMonsterInfo(info);
}

void VxHostHandlers::OnHS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(
    const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS& body) {
    // The three guardian bridge messages hand their data to the bridge manager and refresh no
    // window themselves. Without a manager the data is dropped.
    if (VxGuardianBridgeManager* bridge = VxGuardianBridgeManager::Instance())
        bridge->SetSeasonInfo(body.m_seasonInfo);
}

void VxHostHandlers::OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING(
    const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING& body) {
    if (VxGuardianBridgeManager* bridge = VxGuardianBridgeManager::Instance())
        bridge->SetMatchingInfo(body.m_bridgeInfos);
}

void VxHostHandlers::OnHS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(
    const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS& body) {
    // Passed on in a single call, like the season and matching data, with no loop over entries
    // here.
    if (VxGuardianBridgeManager* bridge = VxGuardianBridgeManager::Instance())
        bridge->SetGuardianBridgeRewardInfo(body.m_rewardInfo);
}
