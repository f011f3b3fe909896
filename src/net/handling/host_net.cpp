#include "net/handling/host_net.h"

#include <typeinfo>

#include "app/core/config.h"
#include "app/core/setting_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/util/string_format.h"
#include "engine/http/http.h"
#include "guide/tutorial_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/time_zone_lookup.h"
#include "net/client/transaction_queue.h"
#include "net/handling/host_send_packets.h"
#include "net/messages/bodies.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/pvp_ment_window.h"
#include "ui/windows/pvp_window.h"

namespace {

constexpr const char* kLevelUpSound = "sfx_levelup_1";

void FailureBox(int text) {
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(text), {}, {});
}

VxCharacterInfo* CurrentCharacter() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

VxGui* Gui() {
    return VxGui::Exists() ? VxGui::Instance() : nullptr;
}

VxMasterWindow* MasterWindow() {
    VxGui* gui = Gui();
    return gui ? gui->MasterWindow() : nullptr;
}

void UpdateMasterWindow() {
    if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
}

bool InMasterScene() {
    return VxSceneManager::Exists() &&
           VxSceneManager::Instance()->GetCurrentSceneType() == VxSceneType::MASTER;
}

std::string Setting(const char* key) {
    VxConfig* config = VxConfig::Instance();
    return config ? config->GetSetting(key) : std::string();
}

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// {0} nickname and {1} level of the duplicate profile; text 414 and level 0 while none is held.
std::string ProfileText(int textId) {
    const std::string format = VxNetNotice::Text(textId);
    VxGameInfo* game = VxGameInfo::Instance();
    const VxUserProfileInfo* profile = game ? game->m_authChangeUserInfo.get() : nullptr;
    std::string name = profile ? profile->m_name : std::string();
    if (name.empty()) name = VxNetNotice::Text(414);
    const std::int64_t level = profile ? profile->m_level : 0;
    try {
        return VxStringFormat::Format(format, name, level);
    } catch (const engine::text::FormatError&) {
        return format;
    }
}

}  // namespace

VxHostNet::VxHostNet(VxNet& net) : VxSessionConnection("HS - "), m_net(net), m_dispatcher(*this) {}

VxHostNet::~VxHostNet() = default;

// ---- connection steps -----------------------------------------------------------------------------

void VxHostNet::OnTryConnect() {
    ++m_attempt;
    const VxHostInfo& host = m_net.m_selectedHostInfo;
    TryConnectTo(host.m_address, static_cast<std::uint16_t>(host.m_port & 0xffff));
}

std::string VxHostNet::GetLocalIpv4Address() {
    return VxLocalAddress::GetFirstIpv4Address();
}

std::string VxHostNet::GetPublicIpAddress(const std::string& echoUrl) {
    if (!echoUrl.empty()) {
        std::string url = echoUrl;
        while (!url.empty() && url.back() == '/') url.pop_back();
        const engine::http::Response response = engine::http::Get(url + "/ip", kEchoTimeoutMs);
        if (response.ok()) {
            const std::string_view answer = Trim(response.body);
            if (VxLocalAddress::IsIpLiteral(answer)) return std::string(answer);
        }
    }
    return GetLocalIpv4Address();
}

VxClientVersionInfo VxHostNet::BuildVersionInfo(const std::string& echoUrl, const std::string& timeZoneUrl) {
    const std::string address = GetPublicIpAddress(echoUrl);
    VxClientVersionInfo info;
    VxTimeZoneLookup::GetTimeZone(timeZoneUrl, address, info);
    VxTimeZoneLookup::GetUtcOffset(timeZoneUrl, address, info);
    return info;
}

void VxHostNet::OnCheckVersion() {
    Log("......Check Version");
    m_versionCheckAttempt = m_attempt;
    m_versionCheck = std::async(std::launch::async, &VxHostNet::BuildVersionInfo, Setting(kEchoSetting),
                                Setting(VxTimeZoneLookup::kServiceSetting));
}

void VxHostNet::SendVersionCheck(const VxClientVersionInfo& info) {
    if (VxTcpClient* client = Client())
        client->Send(VxSend_C2HS_CHECK_VERSION(VxPkt_C2HS_CHECK_VERSION(0, info)));
}

void VxHostNet::OnCheckAuth() {
    Log("....CheckAuth");
    if (!Fsm().m_isConnected) {
        VxTransaction::Create<VxTxnHunterLogin>(m_net.m_accountID, m_net.m_otpKey);
        Fsm().ChangeState(VxConnectionState::STABLE);
        return;
    }
    if (VxTcpClient* client = Client())
        client->Send(
            VxSend_C2HS_HUNTER_LOGIN_RETRY(VxPkt_C2HS_HUNTER_LOGIN_RETRY(m_net.m_accountID, m_net.m_otpKey)));
}

void VxHostNet::OnStable() {
    Log("Stable");
    VxTransactionQueue::Instance().RetryCurrent();
}

void VxHostNet::OnNetClosed() {
    Log("NetClosed");
    Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxHostNet::OnDisable() {
    Log("Disable ??");
}

void VxHostNet::Update(std::uint32_t unused) {
    DrainEvents();
    if (m_versionCheck.valid() &&
        m_versionCheck.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const VxClientVersionInfo info = m_versionCheck.get();
        // A check of an earlier attempt, or one the session has left meanwhile, is dropped.
        if (m_versionCheckAttempt == m_attempt && Fsm().CurrentState() == VxConnectionState::CHECK_VERSION)
            SendVersionCheck(info);
    }
    (void)unused;
    Fsm().Update();
}

void VxHostNet::DispatchPush(std::uint16_t id, VxPacketReader& reader) {
    m_dispatcher.Dispatch(id, reader);
}

// ---- session handlers -----------------------------------------------------------------------------

void VxHostNet::OnHS2C_KEEP_ALIVE() {
    if (VxTcpClient* client = Client()) client->Send(VxSend_C2HS_KEEP_ALIVE(VxPkt_C2HS_KEEP_ALIVE(0)));
}

void VxHostNet::OnHS2C_CIPHER_KEY(const VxPkt_HS2C_CIPHER_KEY& body) {
    if (!ApplyCipherKey(body.m_keyIndex, body.m_key)) return;
    Fsm().ChangeState(VxConnectionState::CHECK_AUTH);
}

void VxHostNet::OnHS2C_SESSION_KICKED(const VxPkt_HS2C_SESSION_KICKED& body) {
    Fsm().ChangeState(VxConnectionState::KICKED);
    if (body.m_kickCode == 11) {
        VxNetNotice::Quit();
        return;
    }
    VxNetNotice::ShowKickBox(body.m_kickCode);
}

void VxHostNet::OnHS2C_RESULT_ERROR(const VxPkt_HS2C_RESULT_ERROR& body) {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->UnLockGamble();
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxStringFormat::Format("ERROR = {0}", body.m_errorCode), {},
                         {});
}

void VxHostNet::OnHS2C_TASK_ERROR() {
    Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxHostNet::OnHS2C_TASK_PROCESSING() {
    if (std::shared_ptr<VxTransaction> current = VxTransactionQueue::Instance().Current())
        current->ResetDeadline();
}

void VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE(const VxPkt_HS2C_AUTH_CHANGE_COMPLETE& body) {
    using R = VxPkt_HS2C_AUTH_CHANGE_COMPLETE::Result;
    VxGameInfo* game = VxGameInfo::Instance();
    if (!body.Is(R::SUCCESS)) {
        if (game) game->ReturnConnectAccountType();
        VxNetNotice::ShowBox(VxMessageBoxType::OK, ProfileText(411), {}, {});
        return;
    }
    if (game) VxNetNotice::SignOutPlatform(game->PreviosConnectType());
    if (VxSettingManager* settings = VxSettingManager::Instance()) {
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
                default:
                    break;
            }
        }
    }
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(406), {}, {});
    VxNetNotice::RefreshAllWindows();
}

void VxHostNet::OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(const VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK& body) {
    using R = VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK::Result;
    if (body.Is(R::SUCCESS)) {
        m_net.REQ_AUTH_CHANGE_GUEST();
    } else if (body.Is(R::FAIL_DUPULICATE)) {
        VxNet* net = &m_net;
        VxNetNotice::ShowBox(VxMessageBoxType::OK_CANCEL, ProfileText(412),
                             [net] { net->REQ_AUTH_CHANGE_GUEST(); }, {});
    }
}

void VxHostNet::OnHS2C_ACCOUNT_INFO(const VxPkt_HS2C_ACCOUNT_INFO& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    my->m_myInfo.m_accountId = body.m_accountInfo.m_accountId;
    my->m_myInfo.m_paymentCount = body.m_accountInfo.m_value2;
}

void VxHostNet::OnHS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(
    const VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER& body) {
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->m_authChangeUserInfo = std::make_shared<VxUserProfileInfo>(body.m_profileInfo);
}

void VxHostNet::OnHS2C_HUNTER_LOGIN_RETRY(const VxPkt_HS2C_HUNTER_LOGIN_RETRY& body) {
    using R = VxPkt_HS2C_HUNTER_LOGIN_RETRY::Result;
    if (!body.Is(R::SUCCESS)) return;
    m_net.m_otpKey = body.m_otpKey;
    Fsm().ChangeState(VxConnectionState::STABLE);
}

// ---- log-in and character -------------------------------------------------------------------------

void VxHostNet::OnHS2C_HUNTER_LOGIN(const VxPkt_HS2C_HUNTER_LOGIN& body) {
    using R = VxPkt_HS2C_HUNTER_LOGIN::Result;
    if (body.Is(R::SUCCESS)) {
        VxMy* my = VxMy::Instance();
        if (my && my->GetCharacterCount() > 0) VxNetNotice::ChangeScene(VxSceneType::SELECT);
    } else if (body.Is(R::NEED_CREATE_CHARACTER)) {
        VxNetNotice::ChangeScene(VxSceneType::CREATE);
    } else if (body.Is(R::NEED_REPAIR_CHARACTER)) {
        VxTransaction::Create<VxTxnHunterRepair>();
    }
}

void VxHostNet::OnHS2C_HUNTER_CREATE(const VxPkt_HS2C_HUNTER_CREATE& body) {
    using R = VxPkt_HS2C_HUNTER_CREATE::Result;
    if (body.Is(R::SUCCESS)) {
        VxNetNotice::ChangeScene(VxSceneType::SCENARIO);
    } else if (body.Is(R::DUPLICATE_NICK_NAME)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(343), {}, {});
    } else if (body.Is(R::HUNTER_COUNT_OVER)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(344), {}, {});
    }
}

void VxHostNet::OnHS2C_HUNTER_SELECT(const VxPkt_HS2C_HUNTER_SELECT& body) {
    if (VxMy* my = VxMy::Instance()) my->m_myInfo.m_selectedCharacterId = body.m_hunterId;
    VxNetNotice::ChangeScene(VxSceneType::STANDBY);
}

void VxHostNet::OnHS2C_HUNTER_REPAIR(const VxPkt_HS2C_HUNTER_REPAIR& body) {
    if (body.Is(VxPkt_HS2C_HUNTER_REPAIR::Result::SUCCESS)) VxNetNotice::ChangeScene(VxSceneType::SELECT);
}

void VxHostNet::OnHS2C_HUNTER_SELECT_LANGUAGE(const VxPkt_HS2C_HUNTER_SELECT_LANGUAGE& body) {
    if (body.Is(VxPkt_HS2C_HUNTER_SELECT_LANGUAGE::Result::SUCCESS)) VxNetNotice::RefreshAllWindows();
}

// ---- hunter information and growth ----------------------------------------------------------------

void VxHostNet::OnHS2C_HUNTER_INFOS(const VxPkt_HS2C_HUNTER_INFOS& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    for (const VxCharacterNetInfo& record : body.m_hunterInfos) my->AddCharacterInfo(record);
}

void VxHostNet::OnHS2C_HUNTER_INFO(const VxPkt_HS2C_HUNTER_INFO& body) {
    if (VxMy* my = VxMy::Instance()) my->AddCharacterInfo(body.m_hunterInfo);
}

void VxHostNet::OnHS2C_HUNTER_SIMPLE_INFO(const VxPkt_HS2C_HUNTER_SIMPLE_INFO& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;  // nothing to apply it to
    const std::int32_t before = character->GetLevel();
    character->SetLevel(static_cast<std::int32_t>(body.m_profileInfo.m_level));
    character->m_promotionLevel = body.m_profileInfo.m_promotionLevel;
    // Compared wide, so a level beyond the i32 range still counts as a rise.
    if (body.m_profileInfo.m_level > static_cast<std::int64_t>(before) && InMasterScene()) {
        if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(kLevelUpSound);
        if (VxGui* gui = Gui()) gui->ShowLevelupMsg(character->GetLevel());
    }
}

void VxHostNet::OnHS2C_HUNTER_SHARE_INFO(const VxPkt_HS2C_HUNTER_SHARE_INFO& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    my->m_myInfo.m_selectedCharacterId = body.m_shareInfo.m_selectedHunterId;
    my->m_myInfo.m_vipValue = body.m_shareInfo.m_vipLevel;
    my->m_myInfo.m_cp = body.m_shareInfo.m_cp;
}

void VxHostNet::OnHS2C_HUNTER_PASSIVE_LEVEL(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    character->ClearPassiveLevels();
    for (const VxPassiveLevelInfo& record : body.m_passiveLevelInfos)
        character->GetOrAddPassiveLevel(record.m_passiveId)->SetValue(record.m_level);
    // Passive bonuses apply in combat at once.
    m_net.RECV_UPDATE_HUNTER_STAT();
}

void VxHostNet::OnHS2C_HUNTER_TUTORIAL_INFO(const VxPkt_HS2C_HUNTER_TUTORIAL_INFO& body) {
    VxTutorialSystem::Instance()->SetTutorialInfo(body.m_tutorialInfo.m_questId,
                                                  body.m_tutorialInfo.m_progress);
}

void VxHostNet::OnHS2C_HUNTER_RECORD_INFOS(const VxPkt_HS2C_HUNTER_RECORD_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxHunterRecordInfo& record : body.m_recordInfos) character->SetRecordInfo(record);
}

void VxHostNet::OnHS2C_HUNTER_NICK_NAME_UPDATE(const VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE::Result;
    if (body.Is(R::SUCCESS)) {
        FailureBox(345);
        if (VxCharacterInfo* character = CurrentCharacter()) character->m_nickname = body.m_nickName;
    } else if (body.Is(R::FAIL_DUPULICATE)) {
        FailureBox(343);
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(209);
    } else if (body.Is(R::FAIL_DAY_7)) {
        FailureBox(346);
    }
}

void VxHostNet::OnHS2C_HUNTER_SKILL_NAME_UPDATE(const VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE::Result;
    if (body.Is(R::SUCCESS)) {
        VxGui* gui = Gui();
        if (gui) gui->PopWindow(typeid(VxPvpMentWindow));
        if (VxCharacterInfo* character = CurrentCharacter()) character->m_profileText = body.m_arenaMent;
        if (VxPvpWindow* pvp = gui ? gui->PvpWindow() : nullptr) pvp->UpdateWindow();
        m_net.REQ_KNOCK_DUNGEON(VxDungeonType::ARENA);
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(32);
    }
}

void VxHostNet::OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE& body) {
    using R = VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE::Result;
    // The cell raised the level before sending; a refusal carries the server's level, which goes back
    // into both copies before the window shows it.
    const bool refused = body.Is(R::FAIL_COST) || body.Is(R::FAIL_CONDITION) || body.Is(R::FAIL_MAX_GROW);
    if (refused) {
        if (VxCharacterInfo* character = CurrentCharacter()) {
            character->GetOrAddPassiveLevel(body.m_passiveId)->SetValue(body.m_level);
            m_net.RECV_UPDATE_HUNTER_STAT();
        }
    }
    UpdateMasterWindow();  // whatever the result
    if (body.Is(R::FAIL_COST))
        FailureBox(32);
    else if (body.Is(R::FAIL_CONDITION))
        FailureBox(347);
    else if (body.Is(R::FAIL_MAX_GROW))
        FailureBox(348);
}

void VxHostNet::OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET& body) {
    using R = VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET::Result;
    if (body.Is(R::SUCCESS))
        UpdateMasterWindow();
    else if (body.Is(R::FAIL_COST))
        FailureBox(32);
    else if (body.Is(R::FAIL_NOT_EXISTS))
        FailureBox(349);
}

void VxHostNet::OnHS2C_HUNTER_TUTORIAL_REWARD(const VxPkt_HS2C_HUNTER_TUTORIAL_REWARD& body) {
    using R = VxPkt_HS2C_HUNTER_TUTORIAL_REWARD::Result;
    if (!body.Is(R::SUCCESS)) return;
    // The main window follows each reward as it is queued for display.
    for (std::size_t i = 0; i < body.m_getItems.size(); ++i) UpdateMasterWindow();
}
