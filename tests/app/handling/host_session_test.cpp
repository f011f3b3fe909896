// The host session against the scripted host server on 127.0.0.1: the first connect (frame order,
// sequence numbers, encryption), the reconnect with a transaction in flight, keep-alive answers,
// kicks, and the request bodies of the host transactions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../support/login_peers.h"
#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/http/http.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "net/client/host_net.h"
#include "net/client/host_send_packets.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/time_zone_lookup.h"
#include "net/client/transaction_queue.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using S = VxConnectionState;
using M = VxHostMsgId;

// Each byte within a value differs from the others, so a swapped byte order or a cut-off half
// shows up when the log-in body is compared.
constexpr std::uint64_t kAccount = 0x0102030405060708ull;
constexpr std::int32_t kOtp = 0x11223344;

std::uint16_t Id(M id) {
    return static_cast<std::uint16_t>(id);
}

class HostSessionTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        net = &Net();
        host = net->m_hostNet.get();
    }
    // Connects to the peer and waits until the log-in transaction has been answered.
    void StartSession(VxTestPeer& peer) {
        // Address, port, account and key must be set before the state change below, which starts
        // the connect and with it the log-in that carries them.
        net->m_selectedHostInfo.m_address = peer.Host();
        net->m_selectedHostInfo.m_port = peer.Port();
        net->m_accountID = kAccount;
        net->m_otpKey = kOtp;
        host->Fsm().ChangeState(S::TRY_CONNECT);
        // Three things have to hold: state STABLE, an empty queue, and two frames seen by the
        // peer, the version check and the log-in. Tests rely on this when they take index 2 as
        // their own first frame. A failed ASSERT_TRUE here returns only from this helper; the
        // calling test goes on.
        ASSERT_TRUE(Pump([&] {
            return host->Fsm().CurrentState() == S::STABLE && VxTransactionQueue::Instance().Count() == 0 &&
                   peer.Frames(0).size() >= 2;
        }));
    }
    bool WaitFrames(VxTestPeer& peer, std::size_t n, int connection = -1) {
        return Pump([&] { return peer.Frames(connection).size() >= n; });
    }
    VxNet* net = nullptr;
    VxHostNet* host = nullptr;
};

TEST_F(HostSessionTest, FirstConnectSendsAPlainVersionCheckThenTheEncipheredLogIn) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    const auto frames = peer.Frames(0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, Id(M::C2HS_CHECK_VERSION));
    EXPECT_EQ(frames[0].sequence, 1u);
    // Flag 0 marks a plain frame and 1 an enciphered one. The version check has to go out plain,
    // since the key exchange has not happened yet.
    EXPECT_EQ(frames[0].flag, 0);
    VxPacketReader check = frames[0].Body();
    const VxPkt_C2HS_CHECK_VERSION version(check);
    EXPECT_EQ(version.m_reserved, 0);
    // No services configured: the device's own address, "Unknown" and 0.
    EXPECT_EQ(version.m_versionInfo.m_timeZone, "Unknown");
    EXPECT_EQ(version.m_versionInfo.m_address, VxHostNet::GetLocalIpv4Address());
    EXPECT_EQ(version.m_versionInfo.m_utcOffset, 0);

    EXPECT_EQ(frames[1].id, Id(M::C2HS_HUNTER_LOGIN));
    EXPECT_EQ(frames[1].sequence, 2u);
    EXPECT_EQ(frames[1].flag, 1);
    EXPECT_TRUE(frames[1].deciphered);
    EXPECT_NE(frames[1].raw, frames[1].plain);
    VxPacketReader login = frames[1].Body();
    const VxPkt_C2HS_HUNTER_LOGIN body(login);
    EXPECT_EQ(body.m_accountId, kAccount);
    EXPECT_EQ(body.m_otpKey, kOtp);
    EXPECT_EQ(body.m_transactionId, 1u);
    EXPECT_TRUE(host->Fsm().m_isConnected);
}

TEST_F(HostSessionTest, TheVersionCheckCarriesTheConfiguredServicesAnswers) {
    // The lookup runs in two steps: the echo service gives the address, and that address becomes
    // part of the two time zone URLs. The line feed after the address has to be removed first, or
    // neither URL would match and both answers would stay empty.
    engine::http::Transport previous = engine::http::SetTransport([](const engine::http::Request& r) {
        engine::http::Response response;
        response.status = 200;
        if (r.url == "http://echo.invalid/ip") response.body = "198.51.100.20\n";
        if (r.url == "http://tz.invalid/198.51.100.20/timezone/") response.body = "America/New_York";
        if (r.url == "http://tz.invalid/198.51.100.20/utc_offset/") response.body = "-0500";
        return response;
    });
    VxConfig::Instance()->SetSetting("PUBLIC_IP_ECHO_URL", "http://echo.invalid");
    VxConfig::Instance()->SetSetting("TIME_ZONE_SERVICE_URL", "http://tz.invalid");
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    // SetTransport replaces a shared hook, so the previous one is put back as soon as the session
    // stands. This line is reached even after a failed wait, because the assertion in StartSession
    // returns only from that function.
    engine::http::SetTransport(previous);
    const auto frames = peer.Frames(0);
    VxPacketReader reader = frames[0].Body();
    const VxPkt_C2HS_CHECK_VERSION check(reader);
    EXPECT_EQ(check.m_versionInfo.m_address, "198.51.100.20");
    EXPECT_EQ(check.m_versionInfo.m_timeZone, "America/New_York");
    // The field is not the plain minute count of the answer: -0500 would be -300, and 840 is
    // expected.
    EXPECT_EQ(check.m_versionInfo.m_utcOffset, 840);
    EXPECT_FALSE(host->IsVersionCheckPending());
}

TEST_F(HostSessionTest, ABoastWaitsForItsCoolDownAndAChatLineIsCutToFit) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    VxItemData row;
    row.Name = "Blade";
    row.Tier = 3;
    VxItemInfo item;
    // The item holds only a pointer to row, so row has to live as long as item is used.
    item.m_data = &row;
    net->SND_CHAT_ITEMBOAST(0, &item);
    ASSERT_TRUE(WaitFrames(peer, 3, 0));
    EXPECT_EQ(peer.Frames(0)[2].id, Id(M::C2HS_COMMUNITY_CHAT_MSG_ITEM));
    {
        // Text 316 with the tier's colour as eight hex digits and the item's name, then its record.
        const auto sent = peer.Frames(0);
        VxPacketReader reader = sent[2].Body();
        const VxPkt_C2HS_COMMUNITY_CHAT_MSG_ITEM boast(reader);
        EXPECT_EQ(boast.m_chatKind, 0);
        EXPECT_EQ(boast.m_itemName, "T316[278AE0FF,Blade]");
        EXPECT_EQ(boast.m_itemInfo, item.ToNetItem());
    }
    EXPECT_NEAR(net->m_boastCooldown, VxNet::kBoastCooldown, 0.5f);
    ASSERT_EQ(m_notices.simpleMessages.size(), 1u);
    EXPECT_EQ(m_notices.simpleMessages[0], VxTestText(6) + "|아이템을 쳇팅창에 자랑하였습니다.");
    // The wait shown is rounded up: 2.2 seconds left reads as 3. The refusal sends nothing, which
    // the frame numbers below confirm, since the jackpot is the fourth frame and directly follows
    // the first boast.
    net->m_boastCooldown = 2.2f;
    net->SND_CHAT_ITEMBOAST(0, &item);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "아이템 자랑하기는 3초 후에 가능합니다.");
    EXPECT_EQ(m_notices.simpleMessages.size(), 1u) << "a refused boast confirms nothing";
    net->SND_CHAT_ITEMBOAST(0, nullptr);
    // The jackpot notice sends the name alone, also during the boast's cool-down; no item, nothing.
    net->SND_CHAT_ITEM_JACKPOT(0, nullptr);
    net->SND_CHAT_ITEM_JACKPOT(0, &item);
    ASSERT_TRUE(WaitFrames(peer, 4, 0));
    {
        const auto sent = peer.Frames(0);
        VxPacketReader reader = sent[3].Body();
        const VxPkt_C2HS_COMMUNITY_CHAT_MSG_ITEM jackpot(reader);
        EXPECT_EQ(jackpot.m_itemName, "Blade");
        EXPECT_EQ(jackpot.m_itemInfo, item.ToNetItem());
    }
    // A line far over the frame is cut to the bound and still sent.
    net->SND_CHAT_MESSAGE(0, std::string(5000, 'x'));
    ASSERT_TRUE(WaitFrames(peer, 5, 0));
    const auto frames = peer.Frames(0);
    // Exactly five: two from the log-in, then the boast, the jackpot and the chat line. A frame
    // sent for the refused boast or a null item would raise the count.
    ASSERT_EQ(frames.size(), 5u);
    VxPacketReader reader = frames[4].Body();
    const VxPkt_C2HS_COMMUNITY_CHAT_MSG chat(reader);
    // The text is plain ASCII, one byte and one unit per character, so size() can be compared with
    // the unit limit directly.
    EXPECT_EQ(chat.m_message.size(), VxNet::kMaxChatUnits);
    EXPECT_LE(frames[4].length, 4096);
}

TEST_F(HostSessionTest, KeepAliveIsAnsweredAtOnceWithTheThirteenExactBytes) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    // The log-in used sequence numbers 1 and 2, so the answers carry 3 and 4, and each also equals
    // the number of frames the peer then has.
    for (std::uint32_t seq : {3u, 4u}) {
        peer.Push(Id(M::HS2C_KEEP_ALIVE), {});
        ASSERT_TRUE(WaitFrames(peer, seq));
        const Bytes expected{0x0D, 0, 0, 0, static_cast<std::uint8_t>(seq), 0, 0, 0, 0, 0, 1, 0, 0};
        EXPECT_EQ(peer.Frames().back().raw, expected);
    }
}

TEST_F(HostSessionTest, PlainFramesBetweenEncipheredOnesLeaveTheKeystreamAlone) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    net->SND_CHAT_MESSAGE(1, "first");
    net->REQ_EXCUTE_COMMAND();
    peer.Push(Id(M::HS2C_KEEP_ALIVE), {});
    // The keep-alive answer depends on the peer's push arriving, so its place in the order is
    // fixed only by waiting for it before the second chat line goes out.
    ASSERT_TRUE(WaitFrames(peer, 5));
    net->SND_CHAT_MESSAGE(2, "second");
    ASSERT_TRUE(WaitFrames(peer, 6));
    const auto frames = peer.Frames();
    const std::vector<std::pair<std::uint16_t, std::uint8_t>> order{{Id(M::C2HS_COMMUNITY_CHAT_MSG), 1},
                                                                    {Id(M::C2HS_EXCUTE_COMMAND), 0},
                                                                    {Id(M::C2HS_KEEP_ALIVE), 0},
                                                                    {Id(M::C2HS_COMMUNITY_CHAT_MSG), 1}};
    // The first two frames belong to the log-in, so entry i is frame i + 2 with sequence i + 3.
    // Plain frames count too: the command, i = 1, is frame 3 with sequence 4.
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(frames[i + 2].id, order[i].first);
        EXPECT_EQ(frames[i + 2].flag, order[i].second);
        EXPECT_EQ(frames[i + 2].sequence, i + 3);
    }
    // This is the real check of the keystream: had the two plain frames moved it on at one side,
    // the second line would decipher to garbage and neither channel nor text would match.
    VxPacketReader second = frames[5].Body();
    const VxPkt_C2HS_COMMUNITY_CHAT_MSG chat(second);
    EXPECT_EQ(chat.m_chatKind, 2);
    EXPECT_EQ(chat.m_message, "second");
    // An empty chat text is the channel and the count 0 alone.
    net->SND_CHAT_MESSAGE(3, "");
    ASSERT_TRUE(WaitFrames(peer, 7));
    EXPECT_EQ(peer.Frames().back().BodyBytes(), (Bytes{3, 0, 0, 0}));
}

TEST_F(HostSessionTest, AReconnectSendsTheLogInRetryAndResendsTheTransactionInFlightUnderItsId) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    net->REQ_KNOCK_DUNGEON();
    ASSERT_TRUE(WaitFrames(peer, 3, 0));
    const VxPeerFrame knock = peer.Frames(0)[2];
    ASSERT_EQ(knock.id, Id(M::C2HS_DUNGEON_KNOCK));
    const auto inFlight = VxTransactionQueue::Instance().Current();
    ASSERT_TRUE(inFlight);
    EXPECT_EQ(inFlight->TryCount(), 1);

    peer.CloseConnection();
    ASSERT_TRUE(Pump([&] { return host->Fsm().CurrentState() == S::TRY_CONNECT; }));
    Advance(3.5);
    ASSERT_TRUE(WaitFrames(peer, 3, 1));
    const auto frames = peer.Frames(1);
    EXPECT_EQ(frames[0].id, Id(M::C2HS_CHECK_VERSION));
    // Sequence numbers start again at 1 on the new connection, and the version check is plain
    // again, as the new session has yet to get its key.
    EXPECT_EQ(frames[0].sequence, 1u);
    EXPECT_EQ(frames[0].flag, 0);
    EXPECT_EQ(frames[1].id, Id(M::C2HS_HUNTER_LOGIN_RETRY));
    EXPECT_EQ(frames[1].sequence, 2u);
    EXPECT_TRUE(frames[1].deciphered);
    EXPECT_EQ(frames[1].BodyBytes(), VxBodyBytes(VxPkt_C2HS_HUNTER_LOGIN_RETRY(kAccount, kOtp)));
    EXPECT_EQ(frames[2].id, Id(M::C2HS_DUNGEON_KNOCK));
    // The resend keeps transaction id and body unchanged and only raises the try count from 1 to
    // 2, so an answer still matches the transaction object that waited through the reconnect.
    EXPECT_EQ(frames[2].TransactionId(), knock.TransactionId());
    EXPECT_EQ(frames[2].BodyBytes(), knock.BodyBytes());
    EXPECT_EQ(inFlight->TryCount(), 2);
    EXPECT_EQ(net->m_otpKey, 0x5566);  // the retry answer's key, for the next retry
    for (const VxPeerFrame& f : frames) EXPECT_NE(f.id, Id(M::C2HS_HUNTER_LOGIN));
}

TEST_F(HostSessionTest, ATaskErrorRebuildsTheSessionAndResendsTheTransactionInFlight) {
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    net->REQ_ITEM_ENCHANT(5, 1);
    ASSERT_TRUE(WaitFrames(peer, 3, 0));
    const VxPeerFrame enchant = peer.Frames(0)[2];
    peer.Push(Id(M::HS2C_TASK_ERROR), {});
    ASSERT_TRUE(Pump([&] { return host->Fsm().CurrentState() == S::TRY_CONNECT; }));
    Advance(3.5);
    ASSERT_TRUE(WaitFrames(peer, 3, 1));
    const auto frames = peer.Frames(1);
    EXPECT_EQ(frames[1].id, Id(M::C2HS_HUNTER_LOGIN_RETRY));
    EXPECT_EQ(frames[2].id, Id(M::C2HS_ITEM_ENCHANT));
    // The body includes the transaction id, so equal bytes mean that the same enchant is repeated
    // and not asked for a second time as a new request.
    EXPECT_EQ(frames[2].BodyBytes(), enchant.BodyBytes());
    // The first socket was closed by the reconnect.
    EXPECT_TRUE(peer.WaitForPeerClosed(0));
}

TEST_F(HostSessionTest, AKickEndsTheSessionForGood) {
    struct Case {
        std::uint16_t code;
        bool box;
        bool updates;  // OK opens the store page
    };
    // A box with an OK button comes for 0, 1 and 5; OK opens the store page for 1 and quits for
    // the other two. Code 11 shows no box and quits at once.
    const std::vector<Case> cases{{0, true, false}, {1, true, true}, {5, true, false}, {11, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Net and host are shared by the rounds, and a kick leaves the queue refusing requests and
        // the state machine marked as kicked. Queue, flags and recorder are therefore reset before
        // the next StartSession, so that each code starts from a session that was never kicked.
        VxTransactionQueue::Instance().ResetState();
        VxTestPeer peer(VxHostScript({}));
        host->Fsm().m_isConnected = false;
        host->Fsm().m_isKicked = false;
        host->Fsm().m_closeCount = 0;
        m_notices = VxNoticeRecorder();
        VxNetNotice::SetObserver(&m_notices);
        StartSession(peer);
        peer.Push(Id(M::HS2C_SESSION_KICKED), {static_cast<std::uint8_t>(c.code), 0});
        ASSERT_TRUE(Pump([&] { return host->Fsm().CurrentState() == S::KICKED; }));
        if (c.box) {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.Box().message, VxNetNotice::KickcodeText(c.code));
            m_notices.PressOk();
            EXPECT_EQ(m_notices.appUpdates, c.updates ? 1 : 0);
            EXPECT_EQ(m_notices.quits, c.updates ? 0 : 1);
        } else {
            EXPECT_TRUE(m_notices.boxes.empty());
            EXPECT_EQ(m_notices.quits, 1);
        }
        // The queue refuses requests, and a lost socket no longer reconnects.
        net->REQ_REVIEW();
        EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
        peer.CloseConnection();
        ASSERT_TRUE(Pump([&] { return host->Fsm().CurrentState() == S::CLOSED; }));
        Advance(4.0);
        // The condition is never true, so Pump runs to its limit of 50 and gives a reconnect the
        // chance to happen. State CLOSED and a single connection then show that none did.
        Pump([] { return false; }, 50);
        EXPECT_EQ(host->Fsm().CurrentState(), S::CLOSED);
        EXPECT_EQ(peer.ConnectionCount(), 1);
    }
}

TEST_F(HostSessionTest, AFailedKeyExchangeClosesInsteadOfSendingInTheClear) {
    VxHostScriptOptions options;
    options.keyIndex = 30;  // outside the table
    VxTestPeer peer(VxHostScript(options));
    net->m_selectedHostInfo.m_address = peer.Host();
    net->m_selectedHostInfo.m_port = peer.Port();
    host->Fsm().ChangeState(S::TRY_CONNECT);
    ASSERT_TRUE(WaitFrames(peer, 1, 0));
    ASSERT_TRUE(Pump([&] { return host->Client() && host->Client()->IsClosed(); }));
    EXPECT_TRUE(peer.WaitForPeerClosed(0));
    // No cipher was set up, so the log-in cannot be enciphered; closing is the outcome that keeps
    // account and key off the wire in plain form.
    EXPECT_FALSE(host->HasSendCipher());
    for (const VxPeerFrame& f : peer.Frames(0)) EXPECT_EQ(f.flag, 0);
}

// ---- the request bodies of the host transactions -------------------------------------------------

TEST_F(HostSessionTest, EveryHostRequestCarriesItsBodyAndEncryptFlag) {
    struct Case {
        const char* what;
        std::function<void(VxNet&)> request;
        M id;
        // The expected body is a function because the transaction id is given only when the
        // request is made; the loop reads it from the received frame and passes it in.
        std::function<Bytes(std::uint32_t)> body;  // from the transaction id
    };
    // The request takes -2, and widened to 64 bits with its sign this is 0xFFFFFFFFFFFFFFFE.
    // Filling up with zeros from 32 bits would give 0x00000000FFFFFFFE and fail.
    VxDungeonResultInfo bridge = VxNet::MakeResultInfo(VxDungeonType::GURDIAN_BRIDGE, VxBattleResult::DEFEAT,
                                                       0xFFFFFFFFFFFFFFFEull, 0);
    // Enum arguments arrive as numbers: ARENA as 4, TREASURE as 12, PACKAGE as 3. Some requests
    // also reshape their arguments: craft adds the count 1, the item lock wraps its id in a list,
    // and hunter create sends only 7 and 9 of its four numbers.
    const std::vector<Case> cases{
        {"knock", [](VxNet& n) { n.REQ_KNOCK_DUNGEON(VxDungeonType::ARENA); }, M::C2HS_DUNGEON_KNOCK,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_DUNGEON_KNOCK(t, 4)); }},
        {"enter", [](VxNet& n) { n.REQ_ENTER_DUNGEON(VxDungeonType::TREASURE, 77); }, M::C2HS_DUNGEON_ENTER,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_DUNGEON_ENTER(t, 12, 77)); }},
        {"bridge leave, id sign-extended",
         [](VxNet& n) { n.REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(VxBattleResult::DEFEAT, -2); },
         M::C2HS_DUNGEON_LEAVE,
         [bridge](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_DUNGEON_LEAVE(t, bridge)); }},
        {"enchant", [](VxNet& n) { n.REQ_ITEM_ENCHANT(0xABCDEFull, 3); }, M::C2HS_ITEM_ENCHANT,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_ITEM_ENCHANT(t, 0xABCDEFull, 3)); }},
        {"item lock, one-id list", [](VxNet& n) { n.REQ_ITEM_LOCK(1, 9); }, M::C2HS_ITEM_LOCK,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_ITEM_LOCK(t, 1, {9})); }},
        {"craft sends count 1", [](VxNet& n) { n.REQ_CRAFT_ITEM(5005); }, M::C2HS_ITEM_COMBINATION,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_ITEM_COMBINATION(t, 5005, 1)); }},
        {"option lock from bool", [](VxNet& n) { n.REQ_ITEM_OPTION_LOCK(4, 2, true); },
         M::C2HS_ITEM_OPTION_LOCK,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_ITEM_OPTION_LOCK(t, 4, 2, 1)); }},
        {"hunter create drops b and d", [](VxNet& n) { n.REQ_CREATE_CHARACTER(7, 8, 9, 10, "이름"); },
         M::C2HS_HUNTER_CREATE,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_HUNTER_CREATE(t, 7, 9, "이름")); }},
        {"passive u8 to u16", [](VxNet& n) { n.REQ_HUNTER_GROW(200, -5); },
         M::C2HS_HUNTER_PASSIVE_LEVEL_UPDATE,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE(t, 200, -5)); }},
        {"event week reward", [](VxNet& n) { n.REQ_EVENT_WEEK_REWARD(6, true); }, M::C2HS_EVENT_REWARD,
         [](std::uint32_t t) {
             VxEventRewardKey k;
             k.m_rewardKind = 2;
             k.m_value = 6;
             return VxBodyBytes(VxPkt_C2HS_EVENT_REWARD(t, k));
         }},
        {"battle pass reward key order", [](VxNet& n) { n.REQ_BATTLE_PASS_REWARD(1, 2, 3); },
         M::C2HS_BATTLE_PASS_REWARD,
         [](std::uint32_t t) {
             // The arguments 1, 2, 3 do not follow this order of fields: the first goes to m_kind,
             // the second to m_passId, the third to m_track.
             VxBattlePassRewardKey k;
             k.m_passId = 2;
             k.m_kind = 1;
             k.m_track = 3;
             return VxBodyBytes(VxPkt_C2HS_BATTLE_PASS_REWARD(t, k));
         }},
        {"channel", [](VxNet& n) { n.REQ_SELECT_CHANNEL(33, VxLanguageType::ENGLISH); },
         M::C2HS_COMMUNITY_SELECT,
         [](std::uint32_t t) {
             VxChannelInfo c;
             c.m_value2 = 2;
             c.m_value3 = 33;
             return VxBodyBytes(VxPkt_C2HS_COMMUNITY_SELECT(t, c));
         }},
        {"coupon (plain)", [](VxNet& n) { n.REQ_COUPON("CODE"); }, M::C2HS_CUPON_REWARD,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_CUPON_REWARD(t, "CODE")); }},
        {"gamble (plain)", [](VxNet& n) { n.REQ_GAMBLE(12, 10); }, M::C2HS_GAMBLE_ITEM,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_GAMBLE_ITEM(t, 12, 10)); }},
        {"advertisement (plain)", [](VxNet& n) { n.REQ_AD(VxShopCategory::PACKAGE, 4); },
         M::C2HS_SHOP_REQUEST_AD,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_SHOP_REQUEST_AD(t, 3, 4)); }},
        {"review without arguments", [](VxNet& n) { n.REQ_REVIEW(); }, M::C2HS_HUNTER_REVIEW_FLAG_UPDATE,
         [](std::uint32_t t) { return VxBodyBytes(VxPkt_C2HS_HUNTER_REVIEW_FLAG_UPDATE(t)); }},
    };
    VxTestPeer peer(VxHostScript({}));
    StartSession(peer);
    // Starts at 2 after the log-in and doubles as the index of the next frame: waiting for seen +
    // 1 frames makes Frames(0)[seen] valid.
    std::size_t seen = peer.Frames(0).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.request(*net);
        ASSERT_TRUE(WaitFrames(peer, seen + 1, 0));
        const VxPeerFrame frame = peer.Frames(0)[seen];
        ++seen;
        EXPECT_EQ(frame.id, Id(c.id));
        // These three ids go out plain even though the session has its cipher.
        const bool plain =
            c.id == M::C2HS_CUPON_REWARD || c.id == M::C2HS_GAMBLE_ITEM || c.id == M::C2HS_SHOP_REQUEST_AD;
        EXPECT_EQ(frame.flag, plain ? 0 : 1);
        EXPECT_EQ(frame.BodyBytes(), c.body(frame.TransactionId()));
        // End it with a result error so the next one starts.
        peer.Answer(Id(M::HS2C_RESULT_ERROR), static_cast<std::int32_t>(frame.TransactionId()), {1, 0});
        // The queue has one transaction in flight at a time, so the next request would wait behind
        // this one and its frame would not come. The pump lets the error arrive and end it first.
        ASSERT_TRUE(Pump([] { return !VxTransactionQueue::Instance().Current(); }));
    }
}

}  // namespace
