// The log-in against the scripted agent, front and host servers over 127.0.0.1: every frame's bytes of
// a guest log-in, the authentication branches, token pieces, kicks, and the faults the peer injects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/login_peers.h"
#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "engine/application.h"
#include "engine/crypto/rc4.h"
#include "engine/log.h"
#include "engine/test/log_lines.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/login_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "wire/messages/bodies.h"
#include "wire/transport/cipher_key_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using S = VxConnectionState;

// Writes the low byte first and drops bits above 16 without a check. Message id 520 (0x0208) goes
// in as 08 02.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
// Low half first, so the whole value is little-endian: 0x11223344 becomes 44 33 22 11.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
// The length prefix counts bytes, not characters: "ab" becomes 04 00 61 00 62 00. The cast to an
// unsigned byte keeps a negative char from being sign-extended, but only ASCII input gives correct
// UTF-16. The prefix has 16 bits, so the text must stay below 32768 characters.
void PutText(Bytes& b, const std::string& ascii) {
    Put16(b, static_cast<std::uint32_t>(ascii.size() * 2));
    for (char c : ascii) Put16(b, static_cast<std::uint8_t>(c));
}

// The client frame of a request: header, sequence, u16 0, id, body; bytes 4.. through the cipher when
// flagged (the server's receive state, which runs on across frames).
Bytes ClientFrame(std::uint32_t sequence, std::uint16_t id, const Bytes& body, engine::crypto::Rc4* cipher) {
    Bytes f;
    // The length covers the whole frame, its own two bytes included: 2 length + 1 flag + 1 zero +
    // 4 sequence + 2 zero + 2 id = 12. A version check with a 4-byte body therefore says 16.
    Put16(f, static_cast<std::uint32_t>(12 + body.size()));
    f.push_back(cipher ? 1 : 0);
    f.push_back(0);
    Put32(f, sequence);
    Put16(f, 0);
    Put16(f, id);
    f.insert(f.end(), body.begin(), body.end());
    // The first four bytes, length and flag, stay plain so that a receiver can cut the frame and
    // see whether to decipher it. Apply moves the key stream on, so expected frames must be built
    // in sending order with one cipher object; leaving one out makes every later one differ.
    if (cipher) cipher->Apply(std::span<std::uint8_t>(f).subspan(4));
    return f;
}

// Base of the log-in tests. Its helpers bring the client to a chosen point of the chain agent,
// front, host; the tests then either let scripted peers answer over sockets or call the connection
// handlers directly.
class LoginTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        net = &Net();
    }
    // The three state readers go through net on every call instead of keeping a connection
    // pointer, because some tests replace m_frontNet with a new object halfway.
    VxConnectionState Agent() const { return net->m_agentNet->Fsm().CurrentState(); }
    VxConnectionState Front() const { return net->m_frontNet->Fsm().CurrentState(); }
    VxConnectionState Host() const { return net->m_hostNet->Fsm().CurrentState(); }
    // Searches everything recorded since m_notices was last replaced, so it says that a title
    // state was announced at some time, not that it is the current one. Loops over cases must
    // reset m_notices first, or an earlier case would satisfy the wait.
    bool SawTitle(VxTitleState state) const {
        for (VxTitleState s : m_notices.titleStates)
            if (s == state) return true;
        return false;
    }
    void StartAgent(const VxTestPeer& agent) {
        VxConfig::Instance()->SetAgentEndpoint(VxServerTarget::SERVICE, agent.Host(), agent.Port());
        net->ConnectAgentServer();
        // A connection attempt becomes due after 3 s of game time; 3.1 passes that limit once and
        // leaves no room for a second attempt.
        Advance(3.1);
    }
    // Agent redirect to the front peer, then the given log-in kind up to WAITING (or stop).
    void RedirectTo(const VxTestPeer& front, VxTestPeer& agent) {
        // The script is installed before the agent connects, so the first version check already
        // finds its answer. The helper ends at LOGIN_METHOD, which the client announces when it
        // handles the redirect; from then on the front endpoint is known and the test can choose a
        // log-in kind.
        VxAgentScriptOptions a;
        a.frontPort = front.Port();
        agent.SetScript(VxAgentScript(a));
        StartAgent(agent);
        ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::LOGIN_METHOD); }));
    }
    // Needs RedirectTo first, since the redirect supplies the front endpoint. The log-in kind is
    // set before connecting because it is read when the front reaches CHECK_AUTH. The call does
    // not wait; the test has to pump.
    void GuestLogin() {
        net->SetIsGuestLogin(true);
        net->SetPlayerLoginId("");
        net->ConnectFrontServer();
    }
    static std::int32_t Txn(const VxPeerFrame& f) { return static_cast<std::int32_t>(f.TransactionId()); }
    // A snapshot that holds the current transaction as well as the waiting ones. The shared
    // pointers keep the entries alive even if the queue drops them afterwards.
    std::vector<std::shared_ptr<VxTransaction>> Listed() const {
        return VxTransactionQueue::Instance().Transactions();
    }

    // Borrowed from the base fixture and set again in SetUp for each test; never deleted here.
    VxNet* net = nullptr;
};

TEST_F(LoginTest, GuestLogInSendsExactFramesAndHandsTheTicketToTheHostConnection) {
    VxTestPeer host;
    VxFrontScriptOptions f;
    // Entry 3 points at the listening host peer. Entry 4 is closed and has another port, so a
    // client that picked the wrong entry would never reach the host peer. As one entry is open,
    // the knock succeeds and both entries are handed over, which gives the size of 2 checked
    // below.
    f.servers = {VxTestHostInfo(3, host.Host(), host.Port()),
                 VxTestHostInfo(4, "127.0.0.1", 1, 0, "2024-03-07 09:05:00")};
    VxTestPeer front(VxFrontScript(f));
    VxTestPeer agent;
    RedirectTo(front, agent);

    // Agent: the version check, plain, sequence 1; then the key and the redirect.
    const std::int32_t version = net->m_agentNet->VersionCode();
    ASSERT_EQ(agent.Frames().size(), 1u);
    // Built once and used again for the front's first frame, because both connections send the
    // same version number.
    Bytes versionBody;
    Put32(versionBody, static_cast<std::uint32_t>(version));
    EXPECT_EQ(agent.Frames()[0].raw, ClientFrame(1, 1, versionBody, nullptr));
    EXPECT_EQ(Agent(), S::DISABLE);
    // The client's state changes at once, but the peer learns of the close only through the
    // socket, so this has to wait rather than look.
    EXPECT_TRUE(agent.WaitForPeerClosed());
    EXPECT_TRUE(net->IsRealServer());
    EXPECT_EQ(m_notices.versionRefreshes, 1);
    EXPECT_EQ(net->m_frontNet->EndpointPort(), front.Port());

    GuestLogin();
    ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
    EXPECT_EQ(VxConfig::Instance()->m_PID, "P-1001");
    ASSERT_EQ(net->m_entryHostInfos.size(), 2u);

    // The selection must be stored before the request, which looks the id up in the server list to
    // find the host entry.
    VxSettingManager::Instance()->SetSelectedServerID(3);
    net->REQ_ENTER_HOSTSERVER();
    // The host peer has no script and answers nothing, so the host connection rests at
    // CHECK_VERSION and can be examined there.
    ASSERT_TRUE(Pump([&] { return host.ConnectionCount() == 1 && Host() == S::CHECK_VERSION; }));
    EXPECT_EQ(net->m_selectedHostInfo.m_serverId, 3);
    EXPECT_EQ(net->m_accountID, 0x0102030405060708ull);
    EXPECT_EQ(net->m_otpKey, 0x11223344);
    EXPECT_EQ(Front(), S::DISABLE);
    EXPECT_TRUE(front.WaitForPeerClosed());

    // Front: version check plain with sequence 1, then every request enciphered, in order.
    const auto frames = front.Frames();
    ASSERT_EQ(frames.size(), 4u);
    // Stands in for the server's receiving side, starting at the first byte of the key stream. The
    // three enciphered frames below are compared in sending order because each ClientFrame call
    // uses up key stream.
    engine::crypto::Rc4 serverReceive(VxTestPeer::SessionKeyFor(0));
    EXPECT_EQ(frames[0].raw, ClientFrame(1, 520, versionBody, nullptr));
    Bytes auth;
    // Transaction ids and frame sequences run apart: the version check takes sequence 1 but
    // carries no transaction id, so the authentication is transaction 1 in frame 2, the knock 2 in
    // frame 3 and the host entry 3 in frame 4.
    Put32(auth, 1);
    PutText(auth, engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(frames[1].raw, ClientFrame(2, 524, auth, &serverReceive));
    Bytes knock;
    Put32(knock, 2);
    EXPECT_EQ(frames[2].raw, ClientFrame(3, 510, knock, &serverReceive));
    Bytes enter;
    // The two equal numbers mean different things: first the transaction id, then the selected
    // server id.
    Put32(enter, 3);
    Put32(enter, 3);
    EXPECT_EQ(frames[3].raw, ClientFrame(4, 518, enter, &serverReceive));
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
}

// The connection's own lines reach the engine's log (the console), each state of each connection in
// the order it came.
TEST_F(LoginTest, TheConnectionStepsReachTheLog) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference and so must be removed before that vector
    // goes away. It keeps only verbose lines that start with the agent or front prefix, since any
    // other line would upset the exact comparison below.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Verbose &&
            (text.rfind("AG - ", 0) == 0 || text.rfind("FR - ", 0) == 0))
            lines.emplace_back(text);
    });
    VxTestPeer front(VxFrontScript(VxFrontScriptOptions{}));
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    // STABLE is entered when the authentication request is queued, not when it is answered, so the
    // expected list ends there without the knock.
    ASSERT_TRUE(Pump([&] { return Front() == S::STABLE; }));
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"AG - ........Try Connect", "AG - ......Check Version",
                                        "AG - Disable", "FR - ........Try Connect",
                                        "FR - ......Check Version", "FR - ....CheckAuth", "FR - Stable"}));
}

TEST_F(LoginTest, EveryConnectStartsItsSequenceAtOneAndTheFrontCanSendUsBackToTheAgent) {
    VxTestPeer front;  // answers nothing at first
    VxTestPeer agent;
    RedirectTo(front, agent);
    // Pushed plain, as the last argument says, because this front never sends a key and the client
    // could not decipher anything.
    front.SetScript([](VxTestPeer& peer, const VxPeerFrame& frame) {
        if (frame.id == 520)
            peer.Push(static_cast<std::uint16_t>(VxFrontMsgId::FR2C_GO_TO_AGENT), {9, 0, 0, 0}, false);
    });
    GuestLogin();
    ASSERT_TRUE(Pump([&] { return Front() == S::DISABLE; }));
    EXPECT_EQ(Agent(), S::TRY_CONNECT);
    // The agent state turns to TRY_CONNECT at once, but the attempt itself waits for the 3 s of
    // game time. Without this step the second connection would not appear.
    Advance(3.2);
    ASSERT_TRUE(Pump([&] { return agent.ConnectionCount() == 2 && agent.Frames(1).size() == 1; }));
    EXPECT_EQ(front.Frames().at(0).sequence, 1u);
    // The agent runs its whole exchange again on a fresh connect: sequence 1, plain.
    EXPECT_EQ(agent.Frames(1)[0].sequence, 1u);
    EXPECT_EQ(agent.Frames(1)[0].flag, 0);
    ASSERT_TRUE(Pump([&] { return Agent() == S::DISABLE; }));
}

// Calls the redirect handler directly, without sockets. Only a live flag of exactly 1 means the
// real server, so 2 counts as not real. The port is cut to 16 bits: 70000 becomes 4464.
TEST_F(LoginTest, RedirectLiveFlagAndPortAreTakenAsTheProtocolSays) {
    struct Case {
        std::int32_t live;
        std::int32_t port;
        bool real;
        std::uint16_t expectedPort;
    };
    for (const Case& c :
         {Case{1, 70000, true, 70000 & 0xffff}, Case{0, 8000, false, 8000}, Case{2, 8001, false, 8001}}) {
        VxPkt_AG2C_GOTO_SERVER body;
        body.m_info.m_isLive = c.live;
        body.m_info.m_host = "front.test";
        body.m_info.m_port = c.port;
        net->m_agentNet->OnAG2C_GOTO_SERVER(body);
        EXPECT_EQ(net->IsRealServer(), c.real);
        EXPECT_EQ(net->m_frontNet->EndpointPort(), c.expectedPort);
        EXPECT_EQ(net->m_frontNet->EndpointHost(), "front.test");
        EXPECT_EQ(Agent(), S::DISABLE);
    }
    // One title state per redirect, and nothing else was announced over the three cases.
    EXPECT_EQ(m_notices.titleStates.size(), 3u);
}

// ---- the knock's evaluation ---------------------------------------------------------------------

class KnockTest : public LoginTest {
protected:
    // Plays the front's answers straight into the handlers. The lists and the status are only
    // stored; the knock result is what evaluates them, so it must come last. An absent second list
    // is not sent at all, which is a different case from sending an empty one.
    void Knock(std::vector<VxHostInfo> servers, std::optional<std::vector<VxHostInfoV2>> second,
               std::uint16_t result, std::optional<std::string> statusTime = std::nullopt) {
        if (statusTime) {
            VxServerStatusInfo status;
            status.m_text = *statusTime;
            net->m_frontNet->OnFR2C_SERVER_STATUS(VxPkt_FR2C_SERVER_STATUS(status));
        }
        net->m_frontNet->OnFR2C_GET_SERVER_LIST(VxPkt_FR2C_GET_SERVER_LIST(std::move(servers)));
        if (second) net->m_frontNet->OnFR2C_GET_SERVER_LIST_VER2(VxPkt_FR2C_GET_SERVER_LIST_VER2(*second));
        net->m_frontNet->OnFR2C_KNOCK_FRONT(VxPkt_FR2C_KNOCK_FRONT(result));
    }
};

TEST_F(KnockTest, EvaluationTable) {
    using R = VxPkt_FR2C_KNOCK_FRONT::Result;
    const VxHostInfo open = VxTestHostInfo(1, "a", 1, 1);
    const VxHostInfo closedEarly = VxTestHostInfo(2, "b", 2, 0, "2024-01-02 03:04:00");
    const VxHostInfo closedLast = VxTestHostInfo(3, "c", 3, 0, "2024-03-07 09:05:00");
    const VxHostInfo closedBadTime = VxTestHostInfo(4, "d", 4, 0, "not a time");
    // checkMinutes is optional so that "not told" and "told 0 minutes" stay apart; the case that
    // raises -5 to 0 needs that difference. waiting also decides whether the server list must have
    // reached net.
    struct Case {
        const char* what;
        std::vector<VxHostInfo> servers;
        std::optional<std::vector<VxHostInfoV2>> second;
        R result;
        std::optional<std::string> status;
        std::string box;  // empty: none
        std::optional<double> checkMinutes;
        bool waiting;
        bool update;  // the box's OK opens the store page
    };
    // In the expected boxes the number is the text's id and the brackets hold its argument, empty
    // when no time is known. The all-closed test comes before the result: LOW_VERSION with a
    // closed server gives the 42 minutes and not K104, which appears only when a server is open.
    const std::vector<Case> cases{
        {"all closed: the last end time, padded; the result is not looked at",
         {closedEarly, closedLast},
         std::nullopt,
         R::SUCCESS,
         std::nullopt,
         "T317[3/7 09:05]",
         std::nullopt,
         false,
         false},
        {"all closed with the second list: its first minutes, raised to 0",
         {closedLast},
         std::vector<VxHostInfoV2>{VxTestHostInfoV2(closedLast, -5)},
         R::SUCCESS,
         std::nullopt,
         "",
         0.0,
         false,
         false},
        {"all closed with the second list: minutes as given",
         {closedLast},
         std::vector<VxHostInfoV2>{VxTestHostInfoV2(closedLast, 42)},
         R::LOW_VERSION,
         std::nullopt,
         "",
         42.0,
         false,
         false},
        {"an empty list counts as all closed and has no time",
         {},
         std::nullopt,
         R::SUCCESS,
         std::nullopt,
         "T317[]",
         std::nullopt,
         false,
         false},
        {"an end time that does not parse",
         {closedBadTime},
         std::nullopt,
         R::SUCCESS,
         std::nullopt,
         "T317[]",
         std::nullopt,
         false,
         false},
        {"some closed and SUCCESS: the whole list is handed over",
         {open, closedLast},
         std::nullopt,
         R::SUCCESS,
         std::nullopt,
         "",
         std::nullopt,
         true,
         false},
        {"not open yet: the status time without padding",
         {open},
         std::nullopt,
         R::NOT_READY_OPEN,
         std::string("2024-03-07 09:05:00"),
         "T318[3/7 9:5]",
         std::nullopt,
         false,
         false},
        {"not open yet before any status",
         {open},
         std::nullopt,
         R::NOT_READY_OPEN,
         std::nullopt,
         "T318[]",
         std::nullopt,
         false,
         false},
        {"low version: kick text 104, OK updates",
         {open},
         std::nullopt,
         R::LOW_VERSION,
         std::nullopt,
         "K104",
         std::nullopt,
         false,
         true},
        {"checking server: nothing",
         {open},
         std::nullopt,
         R::CHECKING_SERVER,
         std::nullopt,
         "",
         std::nullopt,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Many expectations are that nothing happened, so the notices of the case before must go.
        // The entry list belongs to net and outlives the front connection replaced below, which is
        // why it is cleared separately.
        m_notices = VxNoticeRecorder{};
        net->m_entryHostInfos.clear();
        // A fresh front connection each time, so no list or status of an earlier case is left.
        net->m_frontNet = std::make_unique<VxFrontNet>(*net);
        Knock(c.servers, c.second, static_cast<std::uint16_t>(c.result), c.status);
        if (c.box.empty()) {
            EXPECT_TRUE(m_notices.boxes.empty());
        } else {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.Box().caption, VxTestText(6));
            EXPECT_EQ(m_notices.Box().message, c.box);
            // Both ways out of the box must lead to the same action, so after pressing OK and Back
            // the matching counter stands at 2: store page for a low version, quit for the other
            // boxes.
            m_notices.PressOk();
            m_notices.PressBack();
            EXPECT_EQ(c.update ? m_notices.appUpdates : m_notices.quits, 2);
        }
        if (c.checkMinutes) {
            ASSERT_EQ(m_notices.serverCheckMinutes.size(), 1u);
            EXPECT_EQ(m_notices.serverCheckMinutes[0], *c.checkMinutes);
        } else {
            EXPECT_TRUE(m_notices.serverCheckMinutes.empty());
        }
        EXPECT_EQ(SawTitle(VxTitleState::WAITING), c.waiting);
        // The list is handed over only on the way to WAITING. In every other case net must still
        // hold the empty list set above, even though the front has received servers.
        EXPECT_EQ(net->m_entryHostInfos.size(), c.waiting ? c.servers.size() : 0u);
    }
}

TEST_F(KnockTest, HostEntryRefusedForMaintenance) {
    using R = VxPkt_FR2C_ENTER_HOST::Result;
    const VxHostInfo a = VxTestHostInfo(1, "a", 1, 1, "2024-05-06 07:08:00");
    const VxHostInfo b = VxTestHostInfo(2, "b", 2, 1, "2024-11-12 13:14:00");
    // Server 2 is the second entry, so its position 1 is what the lookups below use: the end time
    // 11/12 13:14 from the first list, and the minutes at the same position of the second list.
    VxSettingManager::Instance()->SetSelectedServerID(2);

    // Without the second list: the selected entry's own end time.
    Knock({a, b}, std::nullopt, 0);
    net->m_frontNet->OnFR2C_ENTER_HOST(
        VxPkt_FR2C_ENTER_HOST(static_cast<std::uint16_t>(R::CHECKING_SERVER), 0, 0));
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "T317[11/12 13:14]");

    // With it: the minutes at the same position; a second list too short falls back to the box.
    m_notices = VxNoticeRecorder{};
    net->m_frontNet->OnFR2C_GET_SERVER_LIST_VER2(
        VxPkt_FR2C_GET_SERVER_LIST_VER2({VxTestHostInfoV2(a, 5), VxTestHostInfoV2(b, -1)}));
    net->m_frontNet->OnFR2C_ENTER_HOST(
        VxPkt_FR2C_ENTER_HOST(static_cast<std::uint16_t>(R::CHECKING_SERVER), 0, 0));
    // The -1 at position 1 is raised to 0; the 5 would show that the wrong position was read.
    EXPECT_EQ(m_notices.serverCheckMinutes, (std::vector<double>{0.0}));
    net->m_frontNet->OnFR2C_GET_SERVER_LIST_VER2(VxPkt_FR2C_GET_SERVER_LIST_VER2({VxTestHostInfoV2(a, 5)}));
    net->m_frontNet->OnFR2C_ENTER_HOST(
        VxPkt_FR2C_ENTER_HOST(static_cast<std::uint16_t>(R::CHECKING_SERVER), 0, 0));
    // The notices were not reset after the minutes case, so a count of 1 also shows that the
    // earlier refusal raised no box. The one-entry list has replaced the longer one: position 1 no
    // longer exists, and the text falls back to the end time.
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "T317[11/12 13:14]");

    // A selected server missing from the list: nothing; the title keeps waiting.
    m_notices = VxNoticeRecorder{};
    VxSettingManager::Instance()->SetSelectedServerID(9);
    net->m_frontNet->OnFR2C_ENTER_HOST(
        VxPkt_FR2C_ENTER_HOST(static_cast<std::uint16_t>(R::CHECKING_SERVER), 0, 0));
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_TRUE(m_notices.serverCheckMinutes.empty());
    EXPECT_EQ(Front(), S::WAIT);
}

// The list holds only server 1 while 5 is selected, so the lookup finds nothing. The entry with id
// 77 is a marker that must survive, and the request is queued all the same, leaving the refusal to
// the front.
TEST_F(KnockTest, EnterHostWithAMissingSelectionKeepsTheOldEntryButStillAsks) {
    net->m_entryHostInfos = {VxTestHostInfo(1, "a", 1)};
    net->m_frontNet->OnFR2C_GET_SERVER_LIST(VxPkt_FR2C_GET_SERVER_LIST({VxTestHostInfo(1, "a", 1)}));
    net->m_selectedHostInfo = VxTestHostInfo(77, "old", 7);
    VxSettingManager::Instance()->SetSelectedServerID(5);
    net->REQ_ENTER_HOSTSERVER();
    EXPECT_EQ(net->m_selectedHostInfo.m_serverId, 77);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_NE(dynamic_cast<VxTxnEnterHost*>(Listed()[0].get()), nullptr);
}

// ---- authentication -----------------------------------------------------------------------------

TEST_F(LoginTest, AuthenticationStepByLogInKind) {
    struct Case {
        const char* what;
        bool guest;
        std::string playerId;
        std::string token;
        bool queued;   // a transaction is queued and the state is STABLE
        bool partial;  // the platform form
    };
    const std::vector<Case> cases{
        {"guest", true, "", "", true, false},
        {"given player id", false, "PID-77", "", true, false},
        {"platform sign-in", false, "", "tok", true, true},
        {"platform sign-in without a token", false, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the request of the case before would still be listed and the count of 1
        // would fail.
        VxTransactionQueue::Instance().ResetState();
        m_notices = VxNoticeRecorder{};
        // A marker value: a given player id must overwrite it, while the guest and platform kinds
        // must leave it as it is until the server answers.
        VxConfig::Instance()->m_PID = "before";
        VxMy::Instance()->m_myInfo.m_authToken = c.token;
        VxMy::Instance()->m_myInfo.m_authMail = "mail@example.invalid";
        net->SetIsGuestLogin(c.guest);
        net->SetPlayerLoginId(c.playerId);
        net->m_frontNet->Fsm().ChangeState(S::CHECK_AUTH);
        const auto listed = Listed();
        EXPECT_EQ(Front(), c.queued ? S::STABLE : S::CHECK_AUTH);
        ASSERT_EQ(listed.size(), c.queued ? 1u : 0u);
        // With no token there is nothing to send: the state stays at CHECK_AUTH, a box appears and
        // Back quits. The loop goes on to the next case here because listed is empty and listed[0]
        // below must not be touched.
        if (!c.queued) {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.Box().message, VxTestText(10));
            m_notices.PressBack();
            EXPECT_EQ(m_notices.quits, 1);
            continue;
        }
        EXPECT_TRUE(m_notices.boxes.empty());
        // The two casts are checked against opposite conditions, so a case passes only if the
        // request is of the expected class and not of the other one.
        EXPECT_EQ(dynamic_cast<VxTxnPartialAuthCheck*>(listed[0].get()) != nullptr, c.partial);
        EXPECT_EQ(dynamic_cast<VxTxnAuthCheckQa*>(listed[0].get()) != nullptr, !c.partial);
        EXPECT_EQ(VxConfig::Instance()->m_PID, c.playerId.empty() ? "before" : c.playerId);
    }
}

// Feeds each result straight into the answer handler. The player id is stored for the first three
// results, even when a region or an agreement is still to follow, and left alone for the others.
// The value 9 is none of the named results and must cause no visible reaction.
TEST_F(LoginTest, AuthenticationAnswerBranches) {
    using R = VxPkt_FR2C_AUTH_CHECK::Result;
    struct Case {
        R result;
        bool knock;
        bool region;
        bool agreement;
        std::string box;
        bool pidSet;
        bool loginMethod;
    };
    const std::vector<Case> cases{
        {R::SUCCESS, true, false, false, "", true, false},
        {R::SELECT_REGION, false, true, false, "", true, false},
        {R::CLAUSE_AGREEMENT, false, false, true, "", true, false},
        {R::REFRESH_TIME, false, false, false, VxTestText(10), false, false},
        {R::NOT_USE_SILENCE, false, false, false, "", false, true},
        {static_cast<R>(9), false, false, false, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        VxTransactionQueue::Instance().ResetState();
        m_notices = VxNoticeRecorder{};
        VxConfig::Instance()->m_PID = "before";
        // Starts from GUEST so that the reset to NONE, expected only for NOT_USE_SILENCE, can be
        // seen.
        VxSettingManager::Instance()->SetLoginMethod(VxLoginMethod::GUEST);
        net->m_frontNet->OnFR2C_AUTH_CHECK(
            VxPkt_FR2C_AUTH_CHECK(static_cast<std::uint16_t>(c.result), "P-9"));
        const auto listed = Listed();
        EXPECT_EQ(listed.size(), (c.knock || c.region) ? 1u : 0u);
        if (c.knock) {
            // The size check above does not stop the test when it fails, so at() is used: on an
            // empty list it throws instead of reading past the end.
            EXPECT_NE(dynamic_cast<VxTxnKnockFront*>(listed.at(0).get()), nullptr);
        }
        if (c.region) {
            EXPECT_NE(dynamic_cast<VxTxnSelectRegion*>(listed.at(0).get()), nullptr);
        }
        EXPECT_EQ(m_notices.agreementWindows, c.agreement ? 1 : 0);
        EXPECT_EQ(m_notices.boxes.empty(), c.box.empty());
        if (!c.box.empty()) {
            EXPECT_EQ(m_notices.Box().message, c.box);
        }
        EXPECT_EQ(VxConfig::Instance()->m_PID, c.pidSet ? "P-9" : "before");
        EXPECT_EQ(VxSettingManager::Instance()->LoginMethod(),
                  static_cast<int>(c.loginMethod ? VxLoginMethod::NONE : VxLoginMethod::GUEST));
        EXPECT_EQ(SawTitle(VxTitleState::LOGIN_METHOD), c.loginMethod);
    }
}

// The front demands the agreement first and then a region, so two more requests come between
// authentication and knock: 520, 524, 514, 516, 510. The client stops at the agreement window
// until the test agrees for the player; the region request follows without further input.
TEST_F(LoginTest, AgreementAndRegionLeadToTheKnockWithRegionOne) {
    VxTestPeer host;
    VxFrontScriptOptions f;
    f.authResult = static_cast<std::uint16_t>(VxPkt_FR2C_AUTH_CHECK::Result::CLAUSE_AGREEMENT);
    f.agreementResult = static_cast<std::uint16_t>(VxPkt_FR2C_CLAUSE_AGREEMENT::Result::SELECT_REGION);
    f.servers = {VxTestHostInfo(3, host.Host(), host.Port())};
    VxTestPeer front(VxFrontScript(f));
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    ASSERT_TRUE(Pump([&] { return m_notices.agreementWindows == 1; }));
    net->REQ_AGREEMENT();  // the agreement window's agree action
    ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
    const auto frames = front.Frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[2].id, 514);
    EXPECT_EQ(frames[3].id, 516);
    // Four bytes of transaction id, then a single byte for region 1. The three zero bytes hold
    // because ids in this short test stay below 256.
    EXPECT_EQ(frames[3].BodyBytes(),
              (Bytes{static_cast<std::uint8_t>(frames[3].TransactionId()), 0, 0, 0, 1}));
    EXPECT_EQ(frames[4].id, 510);
    // Starts at 1 because frame 0, the version check, goes out before a key exists and is plain.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_TRUE(frames[i].deciphered);
}

TEST_F(LoginTest, TheKnockWaitsForTheAuthenticationToFinish) {
    auto auth = VxTransaction::Create<VxTxnAuthCheckQa>("id");
    // Makes the authentication current. No peer takes part, so the try counts below are what shows
    // whether a request was started.
    VxTransactionQueue::Instance().StartNext();
    // The answer's handler queues the knock while the authentication is still current.
    net->m_frontNet->OnFR2C_AUTH_CHECK(VxPkt_FR2C_AUTH_CHECK(0, "P"));
    ASSERT_EQ(Listed().size(), 2u);
    EXPECT_EQ(VxTransactionQueue::Instance().Current(), auth);
    EXPECT_EQ(Listed()[1]->TryCount(), 0);
    // Only a finished transaction gives up its place: the next StartNext drops it, the knock moves
    // to the front of the list, and its try count goes from 0 to 1.
    auth->Finish();
    VxTransactionQueue::Instance().StartNext();
    EXPECT_EQ(Listed()[0]->TryCount(), 1);
}

TEST(TokenPieces, SplitAtFiveHundredCodeUnitsWithoutAnEmptyLastPiece) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    // The edges are a length of 0, which gives no piece at all, an exact multiple, where 1000
    // gives two pieces and no empty third, and one unit beyond it, where 1001 gives 500, 500 and
    // 1.
    for (const Case& c :
         {Case{0, {}}, Case{1, {1}}, Case{500, {500}}, Case{1000, {500, 500}}, Case{1001, {500, 500, 1}}}) {
        SCOPED_TRACE(c.length);
        std::u16string token(c.length, u'x');
        // The letters repeat every 26 units and 500 is not a multiple of 26, so the second piece
        // starts with 'g' (500 % 26 = 6) and not 'a'. Swapped or overlapping pieces therefore show
        // up in the joined text.
        for (std::size_t i = 0; i < c.length; ++i) token[i] = static_cast<char16_t>(u'a' + i % 26);
        const auto pieces = VxTxnPartialAuthCheck::SplitToken(token);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        std::u16string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].size(), c.pieces[i]);
            joined += pieces[i];
        }
        EXPECT_EQ(joined, token);
    }
}

TEST_F(LoginTest, APlatformTokenGoesOutInEncipheredPiecesBetweenBeginAndEnd) {
    VxTestPeer host;
    VxFrontScriptOptions f;
    f.servers = {VxTestHostInfo(3, host.Host(), host.Port())};
    VxTestPeer front(VxFrontScript(f));
    VxTestPeer agent;
    RedirectTo(front, agent);
    // 1001 characters make three pieces. The marks at 500 and 1000 are the first characters of the
    // second and third piece, so a lost or swapped piece changes the rebuilt text.
    std::string token(1001, 't');
    token[500] = 'u';
    token[1000] = 'v';
    VxMy::Instance()->m_myInfo.m_authToken = token;
    VxMy::Instance()->m_myInfo.m_authMail = "mail@example.invalid";
    // Not a guest and no player id: only this combination takes the platform form with the token.
    net->SetIsGuestLogin(false);
    net->SetPlayerLoginId("");
    net->ConnectFrontServer();
    ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
    const auto frames = front.Frames();
    // At least 6, since the knock follows the authentication and adds frames that are of no
    // interest here.
    ASSERT_GE(frames.size(), 6u);
    const std::vector<std::uint16_t> ids{520, 501, 502, 502, 502, 503};
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(frames[i].id, ids[i]);
    // Begin, pieces and end form one transaction, so the id of the begin frame must return in each
    // of them.
    const std::uint32_t txn = frames[1].TransactionId();
    std::string rebuilt;
    for (std::size_t i = 2; i <= 4; ++i) {
        EXPECT_TRUE(frames[i].deciphered);
        EXPECT_EQ(frames[i].TransactionId(), txn);
        VxPacketReader r = frames[i].Body();
        std::uint32_t id = 0;
        std::string piece;
        // The reader moves forward through the body, so the transaction id has to be read before
        // the text even though it was checked already.
        r.ReadUInt32(id);
        r.ReadString(piece);
        rebuilt += piece;
    }
    EXPECT_EQ(rebuilt, token);
    VxPacketReader end = frames[5].Body();
    std::uint32_t id = 0;
    std::string mail, device;
    end.ReadUInt32(id);
    end.ReadString(mail);
    end.ReadString(device);
    EXPECT_EQ(id, txn);
    EXPECT_EQ(mail, "mail@example.invalid");
    EXPECT_EQ(device, engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(LoginTest, APlatformLogInWithoutATokenSendsNothingButTheVersionCheck) {
    VxTestPeer front(VxFrontScript({}));
    VxTestPeer agent;
    RedirectTo(front, agent);
    VxMy::Instance()->m_myInfo.m_authToken.clear();
    net->SetIsGuestLogin(false);
    net->SetPlayerLoginId("");
    net->ConnectFrontServer();
    ASSERT_TRUE(Pump([&] { return !m_notices.boxes.empty(); }));
    EXPECT_EQ(m_notices.Box().message, VxTestText(10));
    EXPECT_EQ(Front(), S::CHECK_AUTH);
    // Some further updates give an unwanted request the time to go out. Counting the frames right
    // after the box appeared would prove little.
    Step(20, 0.01f);
    ASSERT_EQ(front.Frames().size(), 1u);
    EXPECT_EQ(front.Frames()[0].id, 520);
}

TEST_F(LoginTest, ARequestTooLargeForAFrameEndsAtOnceWithABoxInsteadOfRetryingForEver) {
    VxTestPeer front;
    // Leaves out the agent: the endpoint is set by hand and the state machine is pushed into
    // connecting, which needs no redirect.
    net->m_frontNet->SetEndpoint(front.Host(), front.Port(), 0);
    net->m_frontNet->Fsm().ChangeState(S::TRY_CONNECT);
    ASSERT_TRUE(Pump([&] { return Front() == S::CHECK_VERSION; }));
    front.SendCipherKey(3, 2);  // keys the peer; the client is keyed directly below
    // Both sides must use key index 2 and the same session key. ApplyCipherKey expects the masked
    // form, as it comes from the server, and running the plain key through the unmasking yields
    // it, because the masking is its own inverse.
    const auto masked = VxCipherKeyTable::UnmaskSessionKey(2, VxTestPeer::SessionKeyFor(0));
    ASSERT_TRUE(net->m_frontNet->ApplyCipherKey(2, *masked));
    // Text takes two bytes per character, so the player id alone needs 4200 bytes.
    auto huge = VxTransaction::Create<VxTxnAuthCheckQa>(std::string(2100, 'p'));
    auto next = VxTransaction::Create<VxTxnKnockFront>();
    VxTransactionQueue::Instance().StartNext();
    // The request is over within the StartNext call. Another try would be just as large, so
    // keeping it in the queue would block every request behind it.
    EXPECT_TRUE(huge->IsDone());
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().caption, VxTestText(6));
    EXPECT_EQ(m_notices.Box().message, "NetworkError VxTxnAuthCheckQa");
    // The queue goes on with the next request.
    EXPECT_TRUE(VxTransactionQueue::Instance().Update(VxConnectionFsm::Now()));
    EXPECT_EQ(VxTransactionQueue::Instance().Current(), next);
    // Two frames in all, version check and knock: nothing of the oversized request reached the
    // wire, and the cipher still matches for the one after it.
    ASSERT_TRUE(front.WaitForFrames(2));
    EXPECT_EQ(front.Frames()[1].id, 510);
}

// ---- kicks --------------------------------------------------------------------------------------

TEST_F(LoginTest, KicksOnEveryServerStopTheQueueAndEndWithTheKickText) {
    struct Case {
        const char* what;
        std::uint16_t code;
        bool update;
    };
    for (const Case& c : {Case{"code 1 opens the store page", 1, true}, Case{"code 2 quits", 2, false}}) {
        SCOPED_TRACE(c.what);
        // Agent (a push).
        VxTransactionQueue::Instance().ResetState();
        m_notices = VxNoticeRecorder{};
        net->m_agentNet->OnAG2C_SESSION_KICKED(VxPkt_AG2C_SESSION_KICKED(c.code));
        EXPECT_EQ(Agent(), S::KICKED);
        // Front (the answer of its transaction).
        auto knock = VxTransaction::Create<VxTxnKnockFront>();
        // A stopped queue accepts nothing new, which shows as transaction id 0. The queue has to
        // be reset before the front's kick can be tried with a real transaction.
        EXPECT_EQ(knock->Id(), 0u);  // the agent's kick already stopped the queue
        VxTransactionQueue::Instance().ResetState();
        knock = VxTransaction::Create<VxTxnKnockFront>();
        VxTransactionQueue::Instance().StartNext();
        // The kick code is a 16-bit value with the low byte first. It arrives here as the answer
        // to the current transaction, which must count as done so that it is not sent again.
        Bytes body{static_cast<std::uint8_t>(c.code), 0};
        VxPacketReader reader(body);
        EXPECT_EQ(knock->OnResponse(static_cast<std::uint16_t>(VxFrontMsgId::FR2C_SESSION_KICKED), reader),
                  VxTransactionResult::ER_Done);
        EXPECT_EQ(Front(), S::KICKED);
        EXPECT_TRUE(VxTransactionQueue::Instance().IsStopped());
        // Host (a push).
        VxPkt_HS2C_SESSION_KICKED hostKick;
        hostKick.m_kickCode = c.code;
        net->m_hostNet->OnHS2C_SESSION_KICKED(hostKick);
        EXPECT_EQ(Host(), S::KICKED);
        ASSERT_EQ(m_notices.boxes.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m_notices.Box(i).message, VxTestKickText(c.code));
            m_notices.PressOk(i);
            m_notices.PressBack(i);
        }
        // Three boxes, one from each server, with two buttons pressed on each make 6 of the same
        // action.
        EXPECT_EQ(c.update ? m_notices.appUpdates : m_notices.quits, 6);
        // A kicked connection that loses its socket stays where it is.
        net->OnDisconnectedAgent();
        net->OnDisconnectedFront();
        EXPECT_EQ(Agent(), S::KICKED);
        EXPECT_EQ(Front(), S::KICKED);
    }
    // Host kick code 11 quits at once, without a box.
    m_notices = VxNoticeRecorder{};
    VxPkt_HS2C_SESSION_KICKED eleven;
    eleven.m_kickCode = 11;
    net->m_hostNet->OnHS2C_SESSION_KICKED(eleven);
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_EQ(m_notices.quits, 1);
}

TEST_F(LoginTest, AKickPushedByTheFrontDuringTheLogIn) {
    // Unlike the case above, the kick comes as a push while the authentication is waiting for its
    // answer, and it must end the log-in in the same way. Body 3, 0 is code 3.
    VxTestPeer front([](VxTestPeer& peer, const VxPeerFrame& frame) {
        if (frame.id == 520) {
            peer.SendCipherKey(3);
            return;
        }
        if (frame.id == 524) peer.Push(4, {3, 0});  // FR2C_SESSION_KICKED, enciphered
    });
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    ASSERT_TRUE(Pump([&] { return Front() == S::KICKED; }));
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, VxTestKickText(3));
    EXPECT_TRUE(VxTransactionQueue::Instance().IsStopped());
}

// ---- faults -------------------------------------------------------------------------------------

TEST_F(LoginTest, ALostAgentSocketReconnectsFromAFreshSession) {
    engine::test::LogLines warnings(engine::LogLevel::Warning);
    int connections = 0;
    VxTestPeer agent([&connections](VxTestPeer& peer, const VxPeerFrame& frame) {
        (void)frame;
        // Counts frames, which equals connections here because the agent is sent one frame per
        // connection, the version check. The second connection gets no answer, so the test can
        // look at its first frame undisturbed.
        if (++connections == 1) {
            peer.SendCipherKey(2);
            peer.CloseMidFrame();
        }
    });
    StartAgent(agent);
    // The state alone would not do, since the connection is in TRY_CONNECT before its first
    // attempt too; the close count shows that the drop has happened.
    ASSERT_TRUE(Pump([&] { return Agent() == S::TRY_CONNECT && net->m_agentNet->Fsm().m_closeCount == 1; }));
    Advance(3.2);
    ASSERT_TRUE(Pump([&] { return agent.ConnectionCount() == 2 && agent.Frames(1).size() == 1; }));
    // The first connection had already received a key. Sequence 1 and a plain flag show that
    // neither the counter nor the cipher was carried over.
    EXPECT_EQ(agent.Frames(1)[0].sequence, 1u);
    EXPECT_EQ(agent.Frames(1)[0].flag, 0);
    // The drop is told with the server, what happened and the count.
    const std::string where = "agent server 127.0.0.1:" + std::to_string(agent.Port());
    EXPECT_NE(std::find(warnings.lines.begin(), warnings.lines.end(),
                        where + ": closed by the server (drop 1 of 6); reconnecting"),
              warnings.lines.end())
        << ::testing::PrintToString(warnings.lines);
}

TEST_F(LoginTest, FrontFaultsEndInACleanReconnectThatLogsInAgain) {
    enum class Fault { ZeroLength, Oversized, CloseMidFrame, BadKeyIndex, EmptyKey };
    for (Fault fault :
         {Fault::ZeroLength, Fault::Oversized, Fault::CloseMidFrame, Fault::BadKeyIndex, Fault::EmptyKey}) {
        SCOPED_TRACE(static_cast<int>(fault));
        VxTransactionQueue::Instance().ResetState();
        m_notices = VxNoticeRecorder{};
        // A new connection starts with a close count of 0, and the wait for a count of 1 below
        // relies on that in every round.
        net->m_frontNet = std::make_unique<VxFrontNet>(*net);
        net->Init();
        VxTestPeer host;
        VxFrontScriptOptions good;
        good.servers = {VxTestHostInfo(3, host.Host(), host.Port())};
        const VxTestPeer::Script normal = VxFrontScript(good);
        VxTestPeer front([&](VxTestPeer& peer, const VxPeerFrame& frame) {
            // The first connection gets the fault; the next one the normal answers.
            if (frame.connection == 0) {
                // Key faults strike at the version check, in place of a usable key. The other
                // three strike at the authentication request, when the key exchange is complete
                // and enciphered traffic is running.
                const bool keyFault = fault == Fault::BadKeyIndex || fault == Fault::EmptyKey;
                if (keyFault && frame.id == 520) {
                    if (fault == Fault::BadKeyIndex)
                        peer.SendCipherKeyRaw(3, 30, {1, 2, 3});
                    else
                        peer.SendCipherKeyRaw(3, 1, {});
                    return;
                }
                if (!keyFault && frame.id == 524) {
                    if (fault == Fault::ZeroLength) peer.SendZeroLengthHeader();
                    if (fault == Fault::Oversized) peer.SendOversizedFrame();
                    if (fault == Fault::CloseMidFrame) peer.CloseMidFrame();
                    return;
                }
            }
            normal(peer, frame);
        });
        VxTestPeer agent;
        RedirectTo(front, agent);
        GuestLogin();
        // Whatever the fault, the client must see it as one ordinary drop: a single close, no box,
        // then a reconnect.
        ASSERT_TRUE(Pump([&] { return net->m_frontNet->Fsm().m_closeCount == 1; }));
        EXPECT_TRUE(m_notices.boxes.empty());
        Advance(3.2);
        ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
        // The second connection started over: version check with sequence 1, then the log-in.
        const auto second = front.Frames(1);
        ASSERT_GE(second.size(), 3u);
        EXPECT_EQ(second[0].sequence, 1u);
        EXPECT_EQ(second[0].id, 520);
        EXPECT_EQ(second[1].id, 524);
        // Nothing flagged for encryption went out in the clear on the first connection.
        for (const VxPeerFrame& f : front.Frames(0)) EXPECT_TRUE(f.flag == 0 || f.deciphered);
        EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
    }
}

TEST_F(LoginTest, GarbageAfterTheKeyExchangeIsDroppedAndTheLogInGoesOn) {
    VxTestPeer host;
    VxFrontScriptOptions good;
    good.servers = {VxTestHostInfo(3, host.Host(), host.Port())};
    const VxTestPeer::Script normal = VxFrontScript(good);
    VxTestPeer front([&](VxTestPeer& peer, const VxPeerFrame& frame) {
        // The normal answer goes first because it carries the key; the enciphered pushes that
        // follow could not be read without it.
        normal(peer, frame);
        if (frame.id == 520) {
            peer.SendGarbageFrame();             // too short to name a message
            peer.Push(2, {0x09, 0x00}, true);    // FR2C_TIME whose text is cut short
            peer.Push(510, {1, 2, 3, 4}, true);  // a request id as a push: no handler
        }
    });
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
    // A bad push costs only that message: no close and no second connection. A bad answer to a
    // request is treated more strictly and closes the connection, as the give-up test below shows.
    EXPECT_EQ(net->m_frontNet->Fsm().m_closeCount, 0);
    EXPECT_EQ(front.ConnectionCount(), 1);
}

TEST_F(LoginTest, ASilentFrontTimesOutReconnectsAndAuthenticatesAgainWithoutPilingUp) {
    VxTestPeer host;
    VxFrontScriptOptions silentKnock;
    silentKnock.servers = {VxTestHostInfo(3, host.Host(), host.Port())};
    silentKnock.answerKnock = false;
    VxTestPeer front(VxFrontScript(silentKnock));
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    // Three frames are the version check, the authentication and the knock; the one listed
    // transaction is the knock still waiting for its answer.
    ASSERT_TRUE(Pump([&] { return front.Frames(0).size() == 3 && Listed().size() == 1; }));
    EXPECT_NE(dynamic_cast<VxTxnKnockFront*>(Listed()[0].get()), nullptr);
    // From now on the server answers; the unanswered knock runs into its deadline.
    VxFrontScriptOptions answering = silentKnock;
    answering.answerKnock = true;
    front.SetScript(VxFrontScript(answering));
    // Small steps let the deadline, the close and the reconnect each happen in an update of their
    // own. The new script must be in place before this, or the second knock would go unanswered
    // too.
    Advance(26.0, 0.5f);
    ASSERT_TRUE(Pump([&] { return SawTitle(VxTitleState::WAITING); }));
    const auto second = front.Frames(1);
    // Exactly three: an old knock sent again along with the new chain would make a fourth frame.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].sequence, 1u);
    EXPECT_EQ(second[1].id, 524);
    EXPECT_EQ(second[2].id, 510);
    // The expired knock left the queue with the reconnect; only the new chain went out.
    EXPECT_GT(second[1].TransactionId(), front.Frames(0)[2].TransactionId());
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
    EXPECT_FALSE(VxTransactionQueue::Instance().HasError());
    EXPECT_TRUE(m_notices.boxes.empty());
}

TEST_F(LoginTest, AnAgentThatNeverRedirectsIsClosedAfterTheHandshakeDeadline) {
    VxAgentScriptOptions a;
    a.redirect = false;
    VxTestPeer agent(VxAgentScript(a));
    StartAgent(agent);
    // The cipher shows that the key has arrived, so the redirect is the only thing the agent still
    // owes.
    ASSERT_TRUE(Pump([&] { return agent.Frames().size() == 1 && net->m_agentNet->HasSendCipher(); }));
    // Brackets the deadline: after 24 s the connection must still be waiting, and after 25.5 s it
    // must be closed.
    Advance(24.0, 0.5f);
    EXPECT_EQ(Agent(), S::CHECK_VERSION);
    Advance(1.5, 0.5f);
    ASSERT_TRUE(agent.WaitForPeerClosed(0));
    // The last attempt was long ago, so the reconnect follows at once; no further game time passes
    // while it connects (more than 3 s would start yet another attempt).
    ASSERT_TRUE(Pump([&] { return agent.ConnectionCount() == 2 && agent.Frames(1).size() == 1; }));
    EXPECT_EQ(net->m_agentNet->Fsm().m_closeCount, 1);
    EXPECT_EQ(agent.Frames(1)[0].sequence, 1u);
}

TEST_F(LoginTest, AMalformedAnswerClosesTheConnectionSoRetriesEndInGiveUp) {
    engine::test::LogLines warnings(engine::LogLevel::Warning);
    // Every authentication answer is cut short: each one closes, and the seventh close gives up.
    VxTestPeer front([](VxTestPeer& peer, const VxPeerFrame& frame) {
        if (frame.id == 520) peer.SendCipherKey(3);
        // The answer names the right transaction but has a one-byte body, too short for the 16-bit
        // result at its start.
        if (frame.id == 524) peer.Answer(509, static_cast<std::int32_t>(frame.TransactionId()), {0x00});
    });
    VxTestPeer agent;
    RedirectTo(front, agent);
    GuestLogin();
    // Each round waits for one more close and then lets 3.2 s pass so that the next attempt is
    // due. After the sixth round a seventh connection is made, and its failure ends in GIVE_UP: 1
    // first connection + 6 reconnects = 7.
    for (int close = 1; close <= 6; ++close) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(Pump([&] { return net->m_frontNet->Fsm().m_closeCount == close; }));
        EXPECT_TRUE(m_notices.boxes.empty());
        Advance(3.2);
    }
    ASSERT_TRUE(Pump([&] { return Front() == S::GIVE_UP; }));
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, VxTestText(376));
    EXPECT_EQ(front.ConnectionCount(), 7);
    EXPECT_TRUE(VxTransactionQueue::Instance().IsStopped());
    // Each drop names the server, the bad frame and its count; the end says it gives up.
    const std::string where = "front server 127.0.0.1:" + std::to_string(front.Port());
    std::vector<std::string> told;
    // Keeps only the front's own drop and give-up lines, matched from the start of the line, so
    // that other warnings do not disturb the comparison.
    for (const std::string& line : warnings.lines)
        if (line.rfind(where + ": bad frame (", 0) == 0 || line.rfind(where + ": giving up", 0) == 0)
            told.push_back(line);
    std::vector<std::string> expected;
    // Seven lines for seven closes: six that announce a reconnect, and a last one that reports
    // giving up instead of a seventh drop.
    for (int drop = 1; drop <= 6; ++drop)
        expected.push_back(where + ": bad frame (drop " + std::to_string(drop) + " of 6); reconnecting");
    expected.push_back(where + ": giving up after 6 drops");
    EXPECT_EQ(told, expected);
}

}  // namespace
