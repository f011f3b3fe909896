// The account links on the host connection: their requests (token pieces, the Game Center byte), the
// answers each one finishes on (the kick, its own answer and the result error), and the handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "core/base/setting_manager.h"
#include "engine/application.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/account_link_transactions.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "wire/messages/bodies.h"
#include "wire/transport/cipher_key_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using CT = VxAccountConnectType;

// Builds an answer as the host connection receives it: a leading 1, the message id, the
// transaction id and the body. The pushes in the last test lead with 0 instead and carry no
// transaction id.
Bytes AnswerFrame(std::uint16_t id, std::int32_t txn, const Bytes& body) {
    VxPacketWriter w;
    w.ReserveHeader();
    w.WriteUInt16(1);
    w.WriteUInt16(id);
    w.WriteInt32(txn);
    if (!body.empty()) w.WriteBytes(body);
    w.FinishHeader();
    // The bytes are copied out because the writer ends with this function.
    auto s = w.Written();
    return {s.begin(), s.end()};
}

class AccountLinkTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        net = &Net();
        game = VxGameInfo::Instance();
    }
    // The host connection connected to the peer, keyed with the peer's session key.
    void ConnectHost(VxTestPeer& peer) {
        // The address has to be set before the connection attempt. Once the version check state is
        // reached, the peer gets its key call and the client's key is applied directly with the
        // same index 5, so a test can send enciphered frames at once without pumping for the key
        // message.
        net->m_selectedHostInfo.m_address = peer.Host();
        net->m_selectedHostInfo.m_port = peer.Port();
        net->m_hostNet->OnTryConnect();
        ASSERT_TRUE(
            Pump([&] { return net->m_hostNet->Fsm().CurrentState() == VxConnectionState::CHECK_VERSION; }));
        peer.SendCipherKey(4, 5);
        const auto masked = VxCipherKeyTable::UnmaskSessionKey(5, VxTestPeer::SessionKeyFor(0));
        ASSERT_TRUE(net->m_hostNet->ApplyCipherKey(5, *masked));
    }
    // Feeds a frame straight into the receiver, so the tests of answers and pushes need no socket.
    // Receive takes a writable buffer, hence the copy of the const frame.
    bool Route(const Bytes& frame) {
        Bytes copy = frame;
        return net->m_hostNet->Receive(copy.data(), static_cast<std::int32_t>(copy.size()));
    }
    VxNet* net = nullptr;
    VxGameInfo* game = nullptr;
};

TEST_F(AccountLinkTest, GoogleLinkSendsItsTokenInEncipheredPiecesBetweenBeginAndEnd) {
    VxTestPeer peer;
    ConnectHost(peer);
    // The token is long enough to need three pieces. The single different letter near its end
    // means that pieces joined in the wrong order would not rebuild it.
    std::string token(1001, 'g');
    token[999] = 'h';
    VxMy::Instance()->m_myInfo.m_authToken = token;
    VxMy::Instance()->m_myInfo.m_authMail = "link@example.invalid";
    net->REQ_AUTH_CHANGE_GOOGLE();
    // The request only puts a transaction in the queue; starting the next one is what sends its
    // frames.
    VxTransactionQueue::Instance().StartNext();
    ASSERT_TRUE(peer.WaitForFrames(5));
    const auto frames = peer.Frames();
    ASSERT_EQ(frames.size(), 5u);
    // One begin frame, three pieces and one end frame. The sequence numbers checked below run from
    // 1 to 5 without a gap, and all five frames share one transaction id.
    const std::vector<std::uint16_t> ids{13, 14, 14, 14, 15};
    std::string rebuilt;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].id, ids[i]);
        EXPECT_EQ(frames[i].flag, 1);
        EXPECT_TRUE(frames[i].deciphered);
        EXPECT_EQ(frames[i].sequence, static_cast<std::uint32_t>(i + 1));
        EXPECT_EQ(frames[i].TransactionId(), frames[0].TransactionId());
        if (ids[i] == 14) {
            // Each piece starts with the transaction id, which has to be read first to reach the
            // string.
            VxPacketReader r = frames[i].Body();
            std::uint32_t txn = 0;
            std::string piece;
            r.ReadUInt32(txn);
            r.ReadString(piece);
            rebuilt += piece;
        }
    }
    EXPECT_EQ(rebuilt, token);
    // The end frame carries its fields in this order: transaction id, a flag byte, the mail and
    // the device identifier. Reading them in another order would misplace the strings.
    VxPacketReader end = frames[4].Body();
    std::uint32_t txn = 0;
    std::uint8_t flag = 0;
    std::string mail, device;
    end.ReadUInt32(txn);
    end.ReadByte(flag);
    end.ReadString(mail);
    end.ReadString(device);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(mail, "link@example.invalid");
    EXPECT_EQ(device, engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(AccountLinkTest, TheGameCenterLinkAlwaysSendsZeroAfterTheTransactionId) {
    VxTestPeer peer;
    ConnectHost(peer);
    VxMyInfo& info = VxMy::Instance()->m_myInfo;
    // The Game Center data is filled in so that the zero checked below cannot come from missing
    // data.
    info.m_gameCenterId = "gc";
    info.m_gameCenterSignature = {1, 2};
    info.m_gameCenterTimestamp = 99;
    net->REQ_AUTH_CHANGE_APPLE_GAME_CENTER();
    VxTransactionQueue::Instance().StartNext();
    ASSERT_TRUE(peer.WaitForFrames(1));
    const Bytes body = peer.Frames()[0].BodyBytes();
    // The transaction id takes bytes 0 to 3, so the byte in question is at index 4 and the body
    // needs at least five bytes.
    ASSERT_GE(body.size(), 5u);
    EXPECT_EQ(peer.Frames()[0].id, 9);
    EXPECT_EQ(body[4], 0);
}

TEST_F(AccountLinkTest, EveryLinkFinishesOnTheKickItsAnswerAndTheResultError) {
    struct Link {
        const char* name;
        std::function<void()> request;
        std::uint16_t answerId;
        Bytes answerBody;
        // Whether a result error puts the account's connect type back to the saved one. The guest
        // check is the one request here that leaves it alone.
        bool restores;
    };
    // Little-endian: a 16-bit result of 2, followed by a 32-bit connect type of 0.
    const Bytes complete{2, 0, 0, 0, 0, 0};  // ALREADY_CHANGE, connect type 0
    const std::vector<Link> links{
        {"google", [&] { net->REQ_AUTH_CHANGE_GOOGLE(); }, 16, complete, true},
        {"apple", [&] { net->REQ_AUTH_CHANGE_APPLE(); }, 16, complete, true},
        {"game center", [&] { net->REQ_AUTH_CHANGE_APPLE_GAME_CENTER(); }, 16, complete, true},
        {"guest", [&] { net->REQ_AUTH_CHANGE_GUEST(); }, 16, complete, true},
        {"guest check", [&] { net->REQ_AUTH_DISCONNECT_CHECK(); }, 18, {5, 0}, false},
        {"facebook", [] { VxTransaction::Create<VxTxnAuthChangeToFacebook>("fb"); }, 16, complete, true},
    };
    struct Answer {
        const char* name;
        std::uint16_t id;
        // When set, the link's own answer id and body are used and the id given here is ignored.
        bool own;
        bool error;
    };
    // Six links with three answers each make 18 runs, and each run starts from a reset queue,
    // empty notices and a waiting connection. The state must be set again because a kick leaves
    // the connection in KICKED.
    for (const Link& link : links) {
        for (const Answer& a : {Answer{"kick", 5, false, false}, Answer{"own", 0, true, false},
                                Answer{"result error", 6, false, true}}) {
            SCOPED_TRACE(std::string(link.name) + " / " + a.name);
            VxTransactionQueue::Instance().ResetState();
            m_notices = VxNoticeRecorder{};
            net->m_hostNet->Fsm().ChangeState(VxConnectionState::WAIT);
            // Saving stores the type held at that moment, so GUEST becomes the saved type and
            // GOOGLE the current one. A restore is then visible as a change back to GUEST.
            game->SetAccountConnectType(CT::GUEST);
            game->SaveConnectAccountType();
            game->SetAccountConnectType(CT::GOOGLE);
            link.request();
            VxTransactionQueue::Instance().StartNext();
            const auto current = VxTransactionQueue::Instance().Current();
            ASSERT_NE(current, nullptr);
            // The answers must carry the id of the running transaction, so it is read after the
            // start.
            const auto txn = static_cast<std::int32_t>(current->Id());
            const std::uint16_t id = a.own ? link.answerId : a.id;
            // Both short bodies are little-endian 16-bit values: 7 is the result shown as "ERROR =
            // 7", and 2 is the kick reason whose text the box shows.
            const Bytes body = a.own ? link.answerBody : (a.error ? Bytes{7, 0} : Bytes{2, 0});
            // An unrelated answer for it leaves it waiting.
            EXPECT_TRUE(Route(AnswerFrame(501, txn, {})));
            // Message 501 carries the right transaction id but is none of the answers this request
            // waits for, so a matching id alone must not finish it.
            EXPECT_FALSE(current->IsDone());
            EXPECT_TRUE(Route(AnswerFrame(id, txn, body)));
            EXPECT_TRUE(current->IsDone());
            if (a.error) {
                ASSERT_EQ(m_notices.boxes.size(), 1u);
                EXPECT_EQ(m_notices.Box().message, "ERROR = 7");
                EXPECT_EQ(game->AccountConnectType(), link.restores ? CT::GUEST : CT::GOOGLE);
            }
            if (!a.own && !a.error) {
                EXPECT_EQ(net->m_hostNet->Fsm().CurrentState(), VxConnectionState::KICKED);
                EXPECT_EQ(m_notices.Box().message, VxTestKickText(2));
            }
        }
    }
}

TEST_F(AccountLinkTest, CompletedLinkStoresTheLogInMethodOfTheLinkedPlatform) {
    using R = VxPkt_HS2C_AUTH_CHANGE_COMPLETE::Result;
    struct Case {
        CT previous;
        CT current;
        std::int32_t connectType;
        VxLoginMethod stored;
        bool signOut;
    };
    // Connect type 1 stores the method of the current platform, and 0 stores GUEST whatever the
    // platform is: the last row has APPLE as current and still ends with GUEST. The fourth row has
    // no platform to store, so the NONE set before the call stays.
    const std::vector<Case> cases{
        {CT::GOOGLE, CT::APPLE, 1, VxLoginMethod::APPLE, true},
        {CT::GOOGLE_PLAY, CT::GOOGLE, 1, VxLoginMethod::GOOGLE, true},
        {CT::GUEST, CT::GOOGLE_PLAY, 1, VxLoginMethod::GOOGLE_PLAY, false},
        {CT::APPLE, CT::GUEST, 1, VxLoginMethod::NONE, false},  // no platform: unchanged
        {CT::GOOGLE, CT::APPLE, 0, VxLoginMethod::GUEST, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        m_notices = VxNoticeRecorder{};
        VxSettingManager::Instance()->SetLoginMethod(VxLoginMethod::NONE);
        // The order matters: the previous type is set and saved first, and only then is the
        // current one set. Saving after the second call would lose the type to sign out from.
        game->SetAccountConnectType(c.previous);
        game->SaveConnectAccountType();
        game->SetAccountConnectType(c.current);
        VxPkt_HS2C_AUTH_CHANGE_COMPLETE body;
        body.m_result = static_cast<std::uint16_t>(R::SUCCESS);
        body.m_connectType = c.connectType;
        // The handler is called directly, so no transaction has to be running.
        net->m_hostNet->OnHS2C_AUTH_CHANGE_COMPLETE(body);
        EXPECT_EQ(VxSettingManager::Instance()->LoginMethod(), static_cast<int>(c.stored));
        // Exactly one sign-out is made, for the saved platform and not for the newly linked one.
        EXPECT_EQ(m_notices.signOuts, (std::vector<CT>{c.previous}));
        ASSERT_EQ(m_notices.boxes.size(), 1u);
        EXPECT_EQ(m_notices.Box().message, VxTestText(406));
        EXPECT_EQ(m_notices.windowRefreshes, 1);
        EXPECT_EQ(game->AccountConnectType(), c.current);
    }
    // A refused link: the connect type goes back, and the box names the (absent) duplicate profile.
    m_notices = VxNoticeRecorder{};
    // GUEST is saved and APPLE is current, so after the refusal the type must be GUEST again.
    // Unlike a success, a refusal signs nobody out.
    game->SetAccountConnectType(CT::GUEST);
    game->SaveConnectAccountType();
    game->SetAccountConnectType(CT::APPLE);
    VxPkt_HS2C_AUTH_CHANGE_COMPLETE refused;
    refused.m_result = static_cast<std::uint16_t>(R::FAIL);
    net->m_hostNet->OnHS2C_AUTH_CHANGE_COMPLETE(refused);
    EXPECT_EQ(game->AccountConnectType(), CT::GUEST);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    // No profile was pushed in this test, so the name falls back to text 414 and the level is 0.
    EXPECT_EQ(m_notices.Box().message, "T411[" + VxTestText(414) + ",0]");
    EXPECT_TRUE(m_notices.signOuts.empty());
}

TEST_F(AccountLinkTest, GuestCheckQueuesTheChangeOrAsksFirst) {
    using R = VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK::Result;
    VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK body;
    // On success the change to guest is queued at once, without asking, and the connect type
    // already becomes GUEST before that transaction has run.
    body.m_result = static_cast<std::uint16_t>(R::SUCCESS);
    game->SetAccountConnectType(CT::GOOGLE);
    net->m_hostNet->OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(body);
    ASSERT_EQ(VxTransactionQueue::Instance().Count(), 1);
    EXPECT_NE(dynamic_cast<VxTxnAuthChangeToGuest*>(VxTransactionQueue::Instance().Transactions()[0].get()),
              nullptr);
    EXPECT_EQ(game->AccountConnectType(), CT::GUEST);

    // The queue is emptied so that the next count shows only what the duplicate answer adds.
    VxTransactionQueue::Instance().ResetState();
    body.m_result = static_cast<std::uint16_t>(R::FAIL_DUPULICATE);
    net->m_hostNet->OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(body);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().type, VxMessageBoxType::OK_CANCEL);
    EXPECT_EQ(m_notices.Box().message, "T412[" + VxTestText(414) + ",0]");
    EXPECT_FALSE(m_notices.Box().onCancel);
    // Nothing is queued until OK is pressed; cancelling has no handler and so leaves the queue as
    // it is.
    m_notices.PressOk();
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 1);

    // A result that is neither success nor duplicate is ignored: the queue keeps its one entry
    // from the OK press and no second box opens.
    body.m_result = 7;
    net->m_hostNet->OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(body);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 1);
    EXPECT_EQ(m_notices.boxes.size(), 1u);
}

TEST_F(AccountLinkTest, TheBoxesNameTheDuplicateProfileOfTheLatestPush) {
    using R = VxPkt_HS2C_AUTH_CHANGE_COMPLETE::Result;
    // Sends a profile the way the server pushes it, through the real receive path. The payload
    // starts with a 16-bit 0, then the message id 0x025C, which is 604, low byte first; the
    // encoded profile follows directly.
    const auto push = [&](const std::string& name, std::int64_t level) {
        VxUserProfileInfo profile;
        profile.m_name = name;
        profile.m_level = level;
        Bytes payload{0, 0, 0x5C, 0x02};  // push of 604
        const Bytes body = VxBodyBytes(VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(profile));
        payload.insert(payload.end(), body.begin(), body.end());
        VxPacketWriter w;
        w.ReserveHeader();
        w.WriteBytes(payload);
        w.FinishHeader();
        auto s = w.Written();
        ASSERT_TRUE(Route(Bytes(s.begin(), s.end())));
    };
    // Two pushes with different names and levels show that the later one replaces the earlier: the
    // boxes must say 41, not 3.
    push("first", 3);
    push("사냥꾼", 41);
    ASSERT_TRUE(game->m_authChangeUserInfo);
    VxPkt_HS2C_AUTH_CHANGE_COMPLETE refused;
    // This result takes the same path as FAIL in the test above, with the same text 411, but now
    // there is a profile to name.
    refused.m_result = static_cast<std::uint16_t>(R::ALREADY_CHANGE);
    net->m_hostNet->OnHS2C_AUTH_CHANGE_COMPLETE(refused);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "T411[사냥꾼,41]");
    VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK check;
    check.m_result =
        static_cast<std::uint16_t>(VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK::Result::FAIL_DUPULICATE);
    net->m_hostNet->OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(check);
    EXPECT_EQ(m_notices.Box().message, "T412[사냥꾼,41]");
    // A profile without a nickname falls back to text 414.
    push("", 9);
    // The fallback replaces only the name; the level 9 from the same push is still shown.
    net->m_hostNet->OnHS2C_AUTH_CHANGE_COMPLETE(refused);
    EXPECT_EQ(m_notices.Box().message, "T411[" + VxTestText(414) + ",9]");
}

}  // namespace
