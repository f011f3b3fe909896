#pragma once
// VxHostNet: the connection to the host server (the game session), on the shared session connection.
// It handles the session's own messages (keep-alive, key exchange, kick, result and task errors, the
// log-in retry) and hands every other server message to the game's handler installed in
// VxNetLinks::gameHandler (main layer); with none installed such a message is dropped with an error
// naming it. Its session: connect to the selected host, the version check (plain), the key
// exchange (HS2C_CIPHER_KEY), then the first log-in as a transaction, or after a reconnect the log-in
// retry sent directly; keep-alive pushes are answered at once; a kick ends the session for good.
//
// Decisions:
// - Every server message that is not the session's own is applied by the game's handler
//   (VxHostHandlers, main layer, installed as VxNetLinks::gameHandler): the operation On<id> here only
//   forwards the body, since applying it reaches the scenes, modes and windows above this layer.
// - The version check's outside look-ups (public address from the echo service, time zone, UTC
//   offset) run on a worker thread, each with a time-out; the check goes out from Update once they
//   are done, and only while the same connect attempt is still checking its version. The echo answer
//   counts only when it is an IP literal; otherwise, and on any failure, the device's first IPv4
//   address is used (the empty text without one), so the version check is always sent.
// - The echo and time-zone services are the settings PUBLIC_IP_ECHO_URL and TIME_ZONE_SERVICE_URL
//   (scheme and host); an empty setting is not asked.
// - A failed key exchange closes the connection (the reconnect rules apply) instead of staying in
//   CHECK_VERSION; CHECK_VERSION and CHECK_AUTH also close after their deadline.
// - HS2C_RESULT_ERROR releases the draw lock of the game state besides showing its box.
// - A refused passive level-up (FAIL_COST, FAIL_CONDITION, FAIL_MAX_GROW) writes the answer's level
//   into both copies of its passive and rebuilds the hunter's stats, so the raise made before the
//   send does not outlive the refusal; this happens before the main window refreshes.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "net/client/host_dispatcher.h"
#include "net/client/host_handler.h"
#include "net/client/session_connection.h"

class VxNet;

// The session's own messages: VxHostNet handles them itself.
#define VX_HOST_SESSION_MSG_HS2C_KEEP_ALIVE ~, 1
#define VX_HOST_SESSION_MSG_HS2C_CIPHER_KEY ~, 1
#define VX_HOST_SESSION_MSG_HS2C_SESSION_KICKED ~, 1
#define VX_HOST_SESSION_MSG_HS2C_RESULT_ERROR ~, 1
#define VX_HOST_SESSION_MSG_HS2C_TASK_ERROR ~, 1
#define VX_HOST_SESSION_MSG_HS2C_TASK_PROCESSING ~, 1
#define VX_HOST_SESSION_MSG_HS2C_HUNTER_LOGIN_RETRY ~, 1
#define VX_HOST_IS_SESSION_MSG(name) VX_HOST_PROBE_(VX_HOST_SESSION_MSG_##name)

// X(name) for every server message that is not the session's own (then with or without a body).
#define VX_HOST_JOIN_(a, b) VX_HOST_JOIN_I_(a, b)
#define VX_HOST_JOIN_I_(a, b) a##b
#define VX_HOST_GAME_MSG_1_(X, name)
#define VX_HOST_GAME_MSG_0_(X, name) X(name, VX_HOST_HAS_NO_BODY(name))
#define VX_HOST_GAME_MSG_(X, name) \
    ENGINE_PP_CAT(VX_HOST_GAME_MSG_, ENGINE_PP_CAT(VX_HOST_IS_SESSION_MSG(name), _))(X, name)
#define VX_HOST_FORWARD_DECL_0_(name) void On##name(const VxPkt_##name& body) override;
#define VX_HOST_FORWARD_DECL_1_(name) void On##name() override;
#define VX_HOST_FORWARD_DECL_X_(name, noBody) \
    VX_HOST_JOIN_(VX_HOST_FORWARD_DECL_, VX_HOST_JOIN_(noBody, _))(name)
#define VX_HOST_FORWARD_DECL_(name) VX_HOST_GAME_MSG_(VX_HOST_FORWARD_DECL_X_, name)

class VxHostNet : public VxSessionConnection, public VxHostHandler {
public:
    static constexpr std::int32_t kMaxMessageId = VxHostMsgIds::kLastMessage;
    static constexpr int kEchoTimeoutMs = 3000;
    static constexpr const char* kEchoSetting = "PUBLIC_IP_ECHO_URL";

    explicit VxHostNet(VxNet& net);
    ~VxHostNet() override;

    // ---- connection steps ----
    // "HS - ........Try Connect", ResetSession, then a connect to the address and port of
    // VxNet.m_selectedHostInfo (the port taken as u16). A failed attempt is tried again 3 s later.
    void OnTryConnect() override;
    // Starts the look-ups; Update sends C2HS_CHECK_VERSION (plain) when they are done.
    void OnCheckVersion() override;
    // First log-in: VxTxnHunterLogin queued and STABLE at once. After a reconnect (the state machine's
    // connected flag set): C2HS_HUNTER_LOGIN_RETRY sent directly; the state stays CHECK_AUTH.
    void OnCheckAuth() override;
    // The transaction in flight, if any, is sent again.
    void OnStable() override;
    void OnNetClosed() override;
    void OnDisable() override;
    // The events, the pending version check, then the state machine.
    void Update(std::uint32_t unused = 0) override;

    // The public address: the echo service's answer when it is an IP literal, else the device's first
    // IPv4 address (empty without one). Blocking; used by the version check's worker.
    static std::string GetPublicIpAddress(const std::string& echoUrl);
    static std::string GetLocalIpv4Address();
    // The record of the version check for an echo and a time-zone service (blocking).
    static VxClientVersionInfo BuildVersionInfo(const std::string& echoUrl, const std::string& timeZoneUrl);
    // Whether a version check is waiting for its look-ups.
    bool IsVersionCheckPending() const { return m_versionCheck.valid(); }

    VxHostDispatcher& Dispatcher() { return m_dispatcher; }

    // ---- session handlers ----
    void OnHS2C_KEEP_ALIVE() override;
    void OnHS2C_CIPHER_KEY(const VxPkt_HS2C_CIPHER_KEY& body) override;
    // KICKED; kick code 11 quits at once; any other code shows the kick box (OK updates for code 1
    // and quits otherwise; the back key does the same).
    void OnHS2C_SESSION_KICKED(const VxPkt_HS2C_SESSION_KICKED& body) override;
    // The box "ERROR = {0}" with the code; the draw lock is released.
    void OnHS2C_RESULT_ERROR(const VxPkt_HS2C_RESULT_ERROR& body) override;
    // TRY_CONNECT: the session is rebuilt and the transaction in flight resent after the log-in retry.
    void OnHS2C_TASK_ERROR() override;
    // The deadline of the transaction in flight moves a full time-out ahead.
    void OnHS2C_TASK_PROCESSING() override;
    // SUCCESS: the new one-time key, then STABLE (which resends the transaction in flight).
    void OnHS2C_HUNTER_LOGIN_RETRY(const VxPkt_HS2C_HUNTER_LOGIN_RETRY& body) override;

    // ---- every other server message: the game's handler (VxNetLinks::gameHandler) ----
    VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_FORWARD_DECL_)

protected:
    bool IsValidMessageId(std::uint16_t id) const override { return id >= 1 && id <= kMaxMessageId; }
    // Every push goes to the dispatcher.
    void DispatchPush(std::uint16_t id, VxPacketReader& reader) override;

private:
    void SendVersionCheck(const VxClientVersionInfo& info);

    VxNet& m_net;
    VxHostDispatcher m_dispatcher;
    std::future<VxClientVersionInfo> m_versionCheck;
    std::uint64_t m_attempt = 0;              // connect attempts so far
    std::uint64_t m_versionCheckAttempt = 0;  // the attempt the pending check belongs to
};
