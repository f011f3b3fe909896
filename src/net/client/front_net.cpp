#include "net/client/front_net.h"

#include <algorithm>

#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "engine/application.h"
#include "engine/text/datetime.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/agent_net.h"
#include "net/client/host_net.h"
#include "net/client/login_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"

namespace {

std::string FormatSafely(const std::string& format, const std::string& argument) {
    try {
        return VxStringFormat::Format(format, argument);
    } catch (const engine::text::FormatError&) {
        return format;  // a language text with broken braces is shown as it stands
    }
}

VxConfig* Config() {
    return VxConfig::Instance();
}

}  // namespace

VxFrontNet::VxFrontNet(VxNet& net)
    : VxSessionConnection("FR - ", "front server"), m_net(net), m_dispatcher(*this) {}

std::string VxFrontNet::FormatTimeText(int textId, const std::string& time, bool padded) {
    std::string dateText;
    if (std::optional<engine::text::DateTime> t = engine::text::DateTime::TryParse(time)) {
        dateText = VxStringFormat::Format(padded ? "{0}/{1} {2:D2}:{3:D2}" : "{0}/{1} {2}:{3}", t->Month(),
                                          t->Day(), t->Hour(), t->Minute());
    }
    return FormatSafely(VxNetNotice::Text(textId), dateText);
}

void VxFrontNet::OnTryConnect() {
    TryConnectTo(EndpointHost(), EndpointPort());
}

void VxFrontNet::OnCheckVersion() {
    Log("......Check Version");
    Send(VxSend_C2FR_CHECK_VERSION_VER2(VxPkt_C2FR_CHECK_VERSION_VER2(VersionCode())));
}

void VxFrontNet::OnCheckAuth() {
    // The log-in chain starts again from authentication: what is left of an earlier round goes first.
    VxTransactionQueue::Instance().RemoveWhere(
        [](const VxTransaction& t) { return dynamic_cast<const VxFrontTransaction*>(&t) != nullptr; });
    Log("....CheckAuth");
    const std::string deviceId = engine::SystemInfo::deviceUniqueIdentifier();
    if (m_net.IsGuestLogin()) {
        VxTransaction::Create<VxTxnAuthCheckQa>(deviceId);
    } else if (m_net.PlayerLoginId().empty()) {
        VxMy* my = VxMy::Instance();
        const std::string token = my ? my->m_myInfo.m_authToken : std::string();
        if (token.empty() || deviceId.empty()) {
            VxNetNotice::ShowQuitBox(VxNetNotice::Text(10));
            return;  // nothing is sent; the state stays CHECK_AUTH
        }
        VxTransaction::Create<VxTxnPartialAuthCheck>(token, my->m_myInfo.m_authMail, deviceId);
    } else {
        if (VxConfig* config = Config()) config->m_PID = m_net.PlayerLoginId();
        VxTransaction::Create<VxTxnAuthCheckQa>(m_net.PlayerLoginId());
    }
    Fsm().ChangeState(VxConnectionState::STABLE);
}

void VxFrontNet::OnStable() {
    Log("Stable");
}

void VxFrontNet::OnNetClosed() {
    Log("NetClosed");
    Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxFrontNet::OnDisable() {
    Log("Disable");
    Disconnect();
}

void VxFrontNet::OnFR2C_TIME(const VxPkt_FR2C_TIME& body) {
    (void)body;
}

void VxFrontNet::OnFR2C_CIPHER_KEY(const VxPkt_FR2C_CIPHER_KEY& body) {
    if (ApplyCipherKey(body.m_keyIndex, body.m_key)) Fsm().ChangeState(VxConnectionState::CHECK_AUTH);
}

void VxFrontNet::OnFR2C_SESSION_KICKED(const VxPkt_FR2C_SESSION_KICKED& body) {
    Fsm().ChangeState(VxConnectionState::KICKED);
    VxNetNotice::ShowKickBox(body.m_kickCode);
}

void VxFrontNet::OnFR2C_AUTH_CHECK(const VxPkt_FR2C_AUTH_CHECK& body) {
    using R = VxPkt_FR2C_AUTH_CHECK::Result;
    VxConfig* config = Config();
    if (body.Is(R::SUCCESS)) {
        VxTransaction::Create<VxTxnKnockFront>();
        if (config) config->m_PID = body.m_playerId;
    } else if (body.Is(R::SELECT_REGION)) {
        if (config) config->m_PID = body.m_playerId;
        VxTransaction::Create<VxTxnSelectRegion>(static_cast<std::uint8_t>(VxRegionType::KOR));
    } else if (body.Is(R::CLAUSE_AGREEMENT)) {
        if (config) config->m_PID = body.m_playerId;
        VxNetNotice::OpenAgreementWindow();
    } else if (body.Is(R::REFRESH_TIME)) {
        VxNetNotice::ShowQuitBox(VxNetNotice::Text(10));
    } else if (body.Is(R::NOT_USE_SILENCE)) {
        if (VxSettingManager* settings = VxSettingManager::Instance())
            settings->SetLoginMethod(VxLoginMethod::NONE);
        VxNetNotice::SetTitleState(VxTitleState::LOGIN_METHOD);
    }
}

void VxFrontNet::OnFR2C_SERVER_STATUS(const VxPkt_FR2C_SERVER_STATUS& body) {
    m_serverStatus = body.m_status;
}

void VxFrontNet::OnFR2C_GET_SERVER_LIST(const VxPkt_FR2C_GET_SERVER_LIST& body) {
    m_serverInfos = body.m_hostInfos;
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetServerInfos(std::make_shared<VxGameInfo::ServerList>(m_serverInfos));
}

void VxFrontNet::OnFR2C_GET_SERVER_LIST_VER2(const VxPkt_FR2C_GET_SERVER_LIST_VER2& body) {
    m_serverInfosV2 = body.m_hostInfos;
}

void VxFrontNet::OnFR2C_KNOCK_FRONT(const VxPkt_FR2C_KNOCK_FRONT& body) {
    using R = VxPkt_FR2C_KNOCK_FRONT::Result;
    std::size_t closed = 0;
    std::string endTime;
    for (const VxHostInfo& info : m_serverInfos) {
        if (info.m_value6 != 0) continue;
        ++closed;
        endTime = info.m_caption;
    }
    if (closed == m_serverInfos.size()) {
        // Every server is closed (an empty list too): the result code is not looked at.
        if (!m_serverInfosV2.empty())
            VxNetNotice::OpenServerCheckWindow(std::max(0, m_serverInfosV2.front().m_value10));
        else
            VxNetNotice::ShowQuitBox(FormatTimeText(317, endTime, true));
        return;
    }
    if (body.Is(R::SUCCESS)) {
        m_net.m_entryHostInfos = m_serverInfos;
        VxNetNotice::SetTitleState(VxTitleState::WAITING);
    } else if (body.Is(R::NOT_READY_OPEN)) {
        VxNetNotice::ShowQuitBox(
            FormatTimeText(318, m_serverStatus ? m_serverStatus->m_text.str() : std::string(), false));
    } else if (body.Is(R::LOW_VERSION)) {
        VxNetNotice::ShowEndingBox(VxNetNotice::KickcodeText(104), &VxNetNotice::AppUpdate);
    }
}

void VxFrontNet::OnFR2C_CLAUSE_AGREEMENT(const VxPkt_FR2C_CLAUSE_AGREEMENT& body) {
    using R = VxPkt_FR2C_CLAUSE_AGREEMENT::Result;
    if (body.Is(R::SUCCESS))
        VxTransaction::Create<VxTxnKnockFront>();
    else if (body.Is(R::SELECT_REGION))
        VxTransaction::Create<VxTxnSelectRegion>(static_cast<std::uint8_t>(VxRegionType::KOR));
}

void VxFrontNet::OnFR2C_SELECT_REGION(const VxPkt_FR2C_SELECT_REGION& body) {
    if (body.m_result == 0) VxTransaction::Create<VxTxnKnockFront>();
}

void VxFrontNet::OnFR2C_ENTER_HOST(const VxPkt_FR2C_ENTER_HOST& body) {
    using R = VxPkt_FR2C_ENTER_HOST::Result;
    if (body.Is(R::SUCCESS)) {
        m_net.m_otpKey = body.m_otpKey;
        m_net.m_accountID = body.m_accountId;
        Fsm().ChangeState(VxConnectionState::DISABLE);
        m_net.m_hostNet->Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
        return;
    }
    if (!body.Is(R::CHECKING_SERVER)) return;
    VxGameInfo* game = VxGameInfo::Instance();
    const std::int32_t selected = game ? game->GetSelectedServerID() : 0;
    const auto it = std::find_if(m_serverInfos.begin(), m_serverInfos.end(),
                                 [selected](const VxHostInfo& info) { return info.m_serverId == selected; });
    if (it == m_serverInfos.end()) return;
    const auto position = static_cast<std::size_t>(it - m_serverInfos.begin());
    if (position < m_serverInfosV2.size())
        VxNetNotice::OpenServerCheckWindow(std::max(0, m_serverInfosV2[position].m_value10));
    else
        VxNetNotice::ShowQuitBox(FormatTimeText(317, it->m_caption, true));
}

void VxFrontNet::OnFR2C_GO_TO_AGENT(const VxPkt_FR2C_GO_TO_AGENT& body) {
    (void)body;
    Fsm().ChangeState(VxConnectionState::DISABLE);
    m_net.m_agentNet->Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxFrontNet::OnFR2C_ALLOC_GUEST(const VxPkt_FR2C_ALLOC_GUEST& body) {
    if (VxConfig* config = Config()) config->m_guestPID = body.m_guestPlayerId;
    Fsm().ChangeState(VxConnectionState::CHECK_AUTH);
}
