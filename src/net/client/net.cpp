/*
 * Owns the agent, front and host connections and drives the log-in through their state machines.
 * Init ties the connect and disconnect events of each connection to a handler here, and the
 * handlers do no more than request a state change: a connect leads to CHECK_VERSION, a lost socket
 * normally to CLOSED. What follows from a state happens when StepConnections updates the
 * connections, once a frame from Tick or between frames. The REQ_ operations here read account,
 * device and server values from the singletons and queue a transaction with them.
 */
#include "net/client/net.h"

#include <algorithm>

#include "core/base/config.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/time.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/account_link_transactions.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/login_transactions.h"
#include "wire/transport/cipher_key_table.h"

namespace {

// Lost sockets move a log-in connection to CLOSED except after it was disabled or kicked.
void CloseUnlessEnded(VxSessionConnection& connection) {
    // DISABLE and KICKED are final on purpose. Replacing them with CLOSED would start the
    // reconnect that follows CLOSED.
    const VxConnectionState state = connection.Fsm().CurrentState();
    if (state == VxConnectionState::DISABLE || state == VxConnectionState::KICKED) return;
    connection.Fsm().ChangeState(VxConnectionState::CLOSED);
}

// Reads keys by index from 0 and stops at the first one missing, so they must be configured
// without gaps: with keys 0, 1 and 3 present, Load receives only 0 and 1. A refused load is logged
// and does not make Init fail.
void LoadCipherKeys() {
    VxConfig* config = VxConfig::Instance();
    if (!config) return;
    std::vector<std::string> keys;
    std::string key;
    for (int i = 0; i < VxCipherKeyTable::kKeyCount && config->TryGetCipherKey(i, key); ++i)
        keys.push_back(key);
    std::string why;
    if (!VxCipherKeyTable::Load(keys, &why)) engine::Log::Error("VxNet: " + why);
    std::fill(key.begin(), key.end(), '\0');
    // Must stay after Load, which reads these same strings and would otherwise receive zeroed
    // keys.
    for (std::string& k : keys) std::fill(k.begin(), k.end(), '\0');
}

}  // namespace

// Each connection receives a reference to this object while later members such as
// m_selectedHostInfo are not yet constructed. A connection's constructor may store the reference
// but must not read those members.
VxNet::VxNet()
    : m_frontNet(std::make_unique<VxFrontNet>(*this)),
      m_hostNet(std::make_unique<VxHostNet>(*this)),
      m_agentNet(std::make_unique<VxAgentNet>(*this)) {}

// Defined here because the header only forward-declares the connection types, and unique_ptr needs
// the complete type to delete them.
VxNet::~VxNet() = default;

bool VxNet::Init() {
    m_agentNet->SetConnectedCallback([this] { OnConnectedAgent(); });
    m_agentNet->SetDisconnectedCallback([this] { OnDisconnectedAgent(); });
    m_frontNet->SetConnectedCallback([this] { OnConnectedFront(); });
    m_frontNet->SetDisconnectedCallback([this] { OnDisconnectedFront(); });
    m_hostNet->SetConnectedCallback([this] { OnConnectedHost(); });
    m_hostNet->SetDisconnectedCallback([this] { OnDisconnectedHost(); });
    // The key table is shared by the whole program, so a second Init does not read the keys again
    // once they are loaded.
    if (!VxCipherKeyTable::IsLoaded()) LoadCipherKeys();
    return true;
}

void VxNet::Tick() {
    // Counts down even while the connections are stepped between frames. The value runs below
    // zero, which is harmless because it is only tested for being greater than zero.
    m_boastCooldown -= engine::Time::deltaTime();
    if (!m_steppedBetweenFrames) StepConnections();
}

void VxNet::StepConnections() {
    m_frontNet->Update();
    m_hostNet->Update();
    m_agentNet->Update();
}

// Connections that await nothing are skipped: deadlines of 12.5, none and 9.0 give 9.0.
std::optional<double> VxNet::AwaitedDeadline() const {
    std::optional<double> earliest;
    for (const VxSessionConnection* connection :
         {static_cast<const VxSessionConnection*>(m_frontNet.get()),
          static_cast<const VxSessionConnection*>(m_hostNet.get()),
          static_cast<const VxSessionConnection*>(m_agentNet.get())}) {
        const std::optional<double> due = connection->Fsm().AwaitedDeadline();
        if (due && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

void VxNet::ConnectAgentServer() {
    VxConfig* config = VxConfig::Instance();
    std::string host;
    int port = 0;
    if (config) {
        config->m_targetServer = VxServerTarget::SERVICE;
        const VxServerTarget target = config->m_targetServer;
        if (target == VxServerTarget::DEV || target == VxServerTarget::DEV_EXTERNAL)
            config->m_regionType = VxRegionType::GLOBAL;
        host = config->AgentServerHost(target);
        port = config->AgentServerPort(target);
        // The range is checked before the cast to 16 bits below, which would turn 70000 into 4464
        // without notice.
        if (port <= 0 || port > 0xffff) port = target == VxServerTarget::QA ? kQaAgentPort : kAgentPort;
    }
    VxGameInfo* game = VxGameInfo::Instance();
    const std::int32_t versionCode = game ? game->BundleVersionCode() : 0;
    // Endpoint and version go in before the state change, so the attempt that TRY_CONNECT begins
    // finds them set.
    m_agentNet->SetEndpoint(host, static_cast<std::uint16_t>(port), versionCode);
    m_agentNet->Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxNet::ConnectFrontServer() {
    m_frontNet->Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxNet::OnConnectedAgent() {
    m_agentNet->Fsm().ChangeState(VxConnectionState::CHECK_VERSION);
}

void VxNet::OnConnectedFront() {
    m_frontNet->Fsm().ChangeState(VxConnectionState::CHECK_VERSION);
}

void VxNet::OnConnectedHost() {
    m_hostNet->Fsm().ChangeState(VxConnectionState::CHECK_VERSION);
}

void VxNet::OnDisconnectedAgent() {
    CloseUnlessEnded(*m_agentNet);
}

void VxNet::OnDisconnectedFront() {
    CloseUnlessEnded(*m_frontNet);
}

// Unlike the agent and the front, the host is moved to CLOSED from any state, with no exception
// for DISABLE or KICKED.
void VxNet::OnDisconnectedHost() {
    m_hostNet->Fsm().ChangeState(VxConnectionState::CLOSED);
}

void VxNet::DisconnectAgent() {
    m_agentNet->Fsm().ChangeState(VxConnectionState::DISABLE);
}

void VxNet::DisconnectFront() {
    m_frontNet->Fsm().ChangeState(VxConnectionState::DISABLE);
}

void VxNet::DisconnectHost() {
    m_hostNet->Disconnect();
}

void VxNet::REQ_ENTER_HOSTSERVER() {
    VxGameInfo* game = VxGameInfo::Instance();
    const std::int32_t selected = game ? game->GetSelectedServerID() : 0;
    const auto it = std::find_if(m_entryHostInfos.begin(), m_entryHostInfos.end(),
                                 [selected](const VxHostInfo& info) { return info.m_serverId == selected; });
    // This is a copy, so later changes to m_entryHostInfos do not reach the selected host.
    if (it != m_entryHostInfos.end()) m_selectedHostInfo = *it;
    VxTransaction::Create<VxTxnEnterHost>(selected);
}

void VxNet::REQ_AGREEMENT() {
    VxTransaction::Create<VxTxnClauseAgreement>();
}

void VxNet::REQ_AUTH_CHANGE_GOOGLE() {
    VxMy* my = VxMy::Instance();
    // Without an account object a default record is used, and the request is queued all the same.
    const VxMyInfo info = my ? my->m_myInfo : VxMyInfo{};
    VxTransaction::Create<VxTxnAuthChangeToGoogle>(std::uint8_t{1}, info.m_authToken, info.m_authMail,
                                                   engine::SystemInfo::deviceUniqueIdentifier());
}

void VxNet::REQ_AUTH_CHANGE_APPLE() {
    VxMy* my = VxMy::Instance();
    VxTransaction::Create<VxTxnAuthChangeToApple>(my ? my->m_myInfo.m_authToken : std::string());
}

void VxNet::REQ_AUTH_CHANGE_APPLE_GAME_CENTER() {
    VxMy* my = VxMy::Instance();
    const VxMyInfo info = my ? my->m_myInfo : VxMyInfo{};
    VxConfig* config = VxConfig::Instance();
    VxTransaction::Create<VxTxnAuthChangeToAppleGameCenter>(
        info.m_gameCenterId, config ? config->m_PID : std::string(), info.m_gameCenterKeyUrl,
        info.m_gameCenterSignature, info.m_gameCenterSalt, info.m_gameCenterTimestamp,
        engine::SystemInfo::deviceUniqueIdentifier());
}

void VxNet::REQ_AUTH_CHANGE_GUEST() {
    VxTransaction::Create<VxTxnAuthChangeToGuest>(engine::SystemInfo::deviceUniqueIdentifier());
    if (VxGameInfo* game = VxGameInfo::Instance()) game->SetAccountConnectType(VxAccountConnectType::GUEST);
}

void VxNet::REQ_AUTH_DISCONNECT_CHECK() {
    VxTransaction::Create<VxTxnAuthChangeToGuestCheck>(engine::SystemInfo::deviceUniqueIdentifier());
}
