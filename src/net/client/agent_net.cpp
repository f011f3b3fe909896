#include "net/client/agent_net.h"

#include "net/client/front_net.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"

VxAgentNet::VxAgentNet(VxNet& net)
    : VxSessionConnection("AG - ", "agent server"), m_net(net), m_dispatcher(*this) {}

void VxAgentNet::OnTryConnect() {
    TryConnectTo(EndpointHost(), EndpointPort());
}

void VxAgentNet::OnCheckVersion() {
    Log("......Check Version");
    Send(VxSend_C2AG_CHECK_VERSION(VxPkt_C2AG_CHECK_VERSION(VersionCode())));
}

void VxAgentNet::OnStable() {
    Log("Stable");
}

void VxAgentNet::OnNetClosed() {
    Log("NetClosed");
    Fsm().ChangeState(VxConnectionState::TRY_CONNECT);
}

void VxAgentNet::OnDisable() {
    Log("Disable");
    Disconnect();
}

void VxAgentNet::OnAG2C_CIPHER_KEY(const VxPkt_AG2C_CIPHER_KEY& body) {
    // The agent stays in CHECK_VERSION until the redirect; a failed exchange closes.
    ApplyCipherKey(body.m_keyIndex, body.m_key);
}

void VxAgentNet::OnAG2C_GOTO_SERVER(const VxPkt_AG2C_GOTO_SERVER& body) {
    m_net.SetIsRealServer(body.m_info.m_isLive == 1);
    m_net.m_frontNet->SetEndpoint(body.m_info.m_host, static_cast<std::uint16_t>(body.m_info.m_port & 0xffff),
                                  VersionCode());
    Fsm().ChangeState(VxConnectionState::DISABLE);
    VxNetNotice::RefreshTitleVersion();
    VxNetNotice::SetTitleState(VxTitleState::LOGIN_METHOD);
}

void VxAgentNet::OnAG2C_SESSION_KICKED(const VxPkt_AG2C_SESSION_KICKED& body) {
    Fsm().ChangeState(VxConnectionState::KICKED);
    VxNetNotice::ShowKickBox(body.m_kickCode);
}
