/*
 * Drives the host session through a state machine whose On steps start work or move the state. The
 * path is connect, version look-ups on a worker, the version check sent from Update, the cipher
 * key, the log-in, then STABLE, where the current transaction is retried. A closed connection or a
 * task error leads back to the connect step. Pushes enter at DispatchPush and return through the
 * dispatcher as On calls on this same object.
 */
#include "net/client/host_net.h"

#include "core/base/config.h"
#include "core/util/string_format.h"
#include "engine/http/http.h"
#include "engine/log.h"
#include "model/game_info.h"
#include "net/client/host_send_packets.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/time_zone_lookup.h"
#include "net/client/transaction_queue.h"
#include "wire/messages/bodies.h"

namespace {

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

}  // namespace

VxHostNet::VxHostNet(VxNet& net)
    : VxSessionConnection("HS - ", "host server"), m_net(net), m_dispatcher(*this) {}

VxHostNet::~VxHostNet() = default;

// ---- connection steps -----------------------------------------------------------------------------

void VxHostNet::OnTryConnect() {
    // Counted before the connect, so look-ups still running from before no longer match: started
    // at attempt 1, they find m_attempt at 2 after a reconnect and Update drops their result.
    ++m_attempt;
    const VxHostInfo& host = m_net.m_selectedHostInfo;
    TryConnectTo(host.m_address, static_cast<std::uint16_t>(host.m_port & 0xffff));
}

std::string VxHostNet::GetLocalIpv4Address() {
    return VxLocalAddress::GetFirstIpv4Address();
}

std::string VxHostNet::GetPublicIpAddress(const std::string& echoUrl) {
    if (!echoUrl.empty()) {
        // Trailing slashes go first so the path joins with a single one: a setting ending in two
        // slashes still asks for /ip.
        std::string url = echoUrl;
        while (!url.empty() && url.back() == '/') url.pop_back();
        const engine::http::Response response = engine::http::Get(url + "/ip", kEchoTimeoutMs);
        if (response.ok()) {
            const std::string_view answer = Trim(response.body);
            // answer points into response.body, so it is copied out before response goes away.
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
    // The settings are read here on the calling thread; the worker gets its own copies of the
    // strings and, as BuildVersionInfo is static, no pointer to this connection.
    m_versionCheck = std::async(std::launch::async, &VxHostNet::BuildVersionInfo, Setting(kEchoSetting),
                                Setting(VxTimeZoneLookup::kServiceSetting));
}

void VxHostNet::SendVersionCheck(const VxClientVersionInfo& info) {
    if (VxTcpClient* client = Client())
        client->Send(VxSend_C2HS_CHECK_VERSION(VxPkt_C2HS_CHECK_VERSION(0, info)));
}

void VxHostNet::OnCheckAuth() {
    Log("....CheckAuth");
    // m_isConnected tells a first log-in from a reconnect. The retry goes to the client directly,
    // not as a transaction, and STABLE then waits for OnHS2C_HUNTER_LOGIN_RETRY, so the
    // transaction in flight is resent after the new log-in is accepted.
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
    // valid() comes first because wait_for needs a future with a task; the zero wait polls without
    // blocking the update.
    if (m_versionCheck.valid() &&
        m_versionCheck.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // get() empties the future, so a finished check is taken once, whether its result is sent
        // or dropped.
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
    // The key has to be in place before CHECK_AUTH, since the log-in requests sent there are
    // enciphered.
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

void VxHostNet::OnHS2C_HUNTER_LOGIN_RETRY(const VxPkt_HS2C_HUNTER_LOGIN_RETRY& body) {
    using R = VxPkt_HS2C_HUNTER_LOGIN_RETRY::Result;
    if (!body.Is(R::SUCCESS)) return;
    // Stored before the state change, so a later reconnect logs in with the new key.
    m_net.m_otpKey = body.m_otpKey;
    Fsm().ChangeState(VxConnectionState::STABLE);
}

// ---- every other server message -------------------------------------------------------------------

namespace {

// Looks the link up anew for each message, so a handler installed later is picked up from the next
// message on.
VxHostHandler* GameHandler(const char* message) {
    VxHostHandler* handler = VxNet::Links().gameHandler;
    if (!handler)
        engine::Log::Error(std::string("VxHostNet: ") + message +
                           " dropped: no game handler installed (VxRegisterGameComponents)");
    return handler;
}

}  // namespace

#define VX_HOST_FORWARD_DEF_0_(name)                                              \
    void VxHostNet::On##name(const VxPkt_##name& body) {                          \
        if (VxHostHandler* handler = GameHandler(#name)) handler->On##name(body); \
    }
#define VX_HOST_FORWARD_DEF_1_(name)                                          \
    void VxHostNet::On##name() {                                              \
        if (VxHostHandler* handler = GameHandler(#name)) handler->On##name(); \
    }
#define VX_HOST_FORWARD_DEF_X_(name, noBody) \
    VX_HOST_JOIN_(VX_HOST_FORWARD_DEF_, VX_HOST_JOIN_(noBody, _))(name)
// Session messages expand to nothing here, as they are defined above. HS2C_SHOP_BUY is no session
// message and has a body, so it reaches VX_HOST_FORWARD_DEF_X_ with 0, which joins to
// VX_HOST_FORWARD_DEF_0_.
#define VX_HOST_FORWARD_DEF_(name) VX_HOST_GAME_MSG_(VX_HOST_FORWARD_DEF_X_, name)
VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_FORWARD_DEF_)
#undef VX_HOST_FORWARD_DEF_
#undef VX_HOST_FORWARD_DEF_X_
#undef VX_HOST_FORWARD_DEF_0_
#undef VX_HOST_FORWARD_DEF_1_
