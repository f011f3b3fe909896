#pragma once
// VxHostNet: the connection to the host server (the game session), on the shared session connection,
// and the implementation of the host handler interface: every host message handler is an operation
// of this class. Its session: connect to the selected host, the version check (plain), the key
// exchange (HS2C_CIPHER_KEY), then the first log-in as a transaction, or after a reconnect the log-in
// retry sent directly; keep-alive pushes are answered at once; a kick ends the session for good.
//
// Decisions:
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

#include "net/client/session_connection.h"
#include "net/handling/host_dispatcher.h"
#include "net/handling/host_handler.h"

class VxNet;

class VxHostNet : public VxSessionConnection, public VxHostHandler {
public:
    static constexpr std::int32_t kMaxMessageId = 10516;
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
    // SUCCESS: sign out of the replaced platform identity, store the log-in method, text 406, refresh
    // every window. Otherwise: the connect type goes back, then text 411 with the duplicate profile's
    // nickname and level (text 414 and level 0 while no profile is held).
    void OnHS2C_AUTH_CHANGE_COMPLETE(const VxPkt_HS2C_AUTH_CHANGE_COMPLETE& body) override;
    // SUCCESS: the change to guest is queued. FAIL_DUPULICATE: OK/cancel box 412 whose OK queues it.
    void OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(const VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK& body) override;
    // The account id into the account record.
    void OnHS2C_ACCOUNT_INFO(const VxPkt_HS2C_ACCOUNT_INFO& body) override;
    // The duplicate hunter's profile, kept by the game state for the account-link boxes.
    void OnHS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(
        const VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER& body) override;
    // SUCCESS: the new one-time key, then STABLE (which resends the transaction in flight).
    void OnHS2C_HUNTER_LOGIN_RETRY(const VxPkt_HS2C_HUNTER_LOGIN_RETRY& body) override;

    // ---- log-in and character ----
    // SUCCESS with a hunter held: SELECT. NEED_CREATE_CHARACTER: CREATE. NEED_REPAIR_CHARACTER: the
    // repair request. Anything else: nothing.
    void OnHS2C_HUNTER_LOGIN(const VxPkt_HS2C_HUNTER_LOGIN& body) override;
    // SUCCESS: SCENARIO; a taken nickname box 343, too many hunters box 344.
    void OnHS2C_HUNTER_CREATE(const VxPkt_HS2C_HUNTER_CREATE& body) override;
    // The selected hunter id into the account record, then STANDBY.
    void OnHS2C_HUNTER_SELECT(const VxPkt_HS2C_HUNTER_SELECT& body) override;
    // SUCCESS: SELECT.
    void OnHS2C_HUNTER_REPAIR(const VxPkt_HS2C_HUNTER_REPAIR& body) override;
    // SUCCESS: every open window refreshes.
    void OnHS2C_HUNTER_SELECT_LANGUAGE(const VxPkt_HS2C_HUNTER_SELECT_LANGUAGE& body) override;

    // ---- hunter information and growth (the model part; window refreshes join with the windows) ----
    void OnHS2C_HUNTER_INFOS(const VxPkt_HS2C_HUNTER_INFOS& body) override;
    void OnHS2C_HUNTER_INFO(const VxPkt_HS2C_HUNTER_INFO& body) override;
    // The current character's level and promotion step; a rise in the main scene plays the level-up
    // sound and shows its banner.
    void OnHS2C_HUNTER_SIMPLE_INFO(const VxPkt_HS2C_HUNTER_SIMPLE_INFO& body) override;
    // Selected hunter id, VIP level and CP of the account.
    void OnHS2C_HUNTER_SHARE_INFO(const VxPkt_HS2C_HUNTER_SHARE_INFO& body) override;
    // The current character's passive-level table, replaced; the own hunter's stats follow.
    void OnHS2C_HUNTER_PASSIVE_LEVEL(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL& body) override;
    void OnHS2C_HUNTER_RECORD_INFOS(const VxPkt_HS2C_HUNTER_RECORD_INFOS& body) override;
    // The tutorial quest and its progress.
    void OnHS2C_HUNTER_TUTORIAL_INFO(const VxPkt_HS2C_HUNTER_TUTORIAL_INFO& body) override;
    // SUCCESS: the main window refreshes once per gained item.
    void OnHS2C_HUNTER_TUTORIAL_REWARD(const VxPkt_HS2C_HUNTER_TUTORIAL_REWARD& body) override;
    // SUCCESS: box 345 and the new nickname; boxes 343, 209 and 346 for the failures.
    void OnHS2C_HUNTER_NICK_NAME_UPDATE(const VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE& body) override;
    // SUCCESS: the comment window closes, the comment is stored, the arena window refreshes and the
    // arena is knocked again; FAIL_COST: box 32.
    void OnHS2C_HUNTER_SKILL_NAME_UPDATE(const VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE& body) override;
    // The main window refreshes whatever the result; boxes 32, 347 and 348 for the failures. A failure
    // first sets its passive back to the answer's level (both copies) and rebuilds the hunter's stats.
    void OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE& body) override;
    // SUCCESS: the main window refreshes; boxes 32 and 349 for the failures.
    void OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET& body) override;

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
