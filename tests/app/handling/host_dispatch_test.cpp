// The host receive path: every server-to-client id reaches exactly its handler operation with the
// body that was written; ids without a case are dropped; answers go only to the transaction they name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "model/game_info.h"
#include "net/client/host_dispatcher.h"
#include "net/client/host_handler.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/packet_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Call {
    std::int32_t id = 0;
    Bytes body;
};

// Records every operation that runs, with its body written back.
class RecordingHandler : public VxHostHandler {
public:
// The digit in the macro name is the result of VX_HOST_HAS_NO_BODY: 0 takes a packet, 1 takes
// nothing. The parsed packet is written back to bytes, so one Call type serves all messages and a
// field read wrongly shows as a byte difference.
#define RECORD_0_(name)                                                                     \
    void On##name(const VxPkt_##name& body) override {                                      \
        calls.push_back({static_cast<std::int32_t>(VxHostMsgId::name), VxBodyBytes(body)}); \
    }
#define RECORD_1_(name)                                                      \
    void On##name() override {                                               \
        calls.push_back({static_cast<std::int32_t>(VxHostMsgId::name), {}}); \
    }
// Two joins are needed: the inner one turns the digit into 0_ or 1_, the outer one puts RECORD_ in
// front. HS2C_KEEP_ALIVE has no body, so it becomes RECORD_1_(HS2C_KEEP_ALIVE) and overrides the
// operation without a parameter.
#define RECORD_(name) ENGINE_PP_CAT(RECORD_, ENGINE_PP_CAT(VX_HOST_HAS_NO_BODY(name), _))(name)
    VX_HOST_FOR_EACH_SERVER_MSG(RECORD_)
#undef RECORD_
#undef RECORD_0_
#undef RECORD_1_

    std::vector<Call> calls;
};

// A body whose scalars are all distinct and non-zero and whose texts are non-empty.
template <class Body>
Body Filled() {
    Body body;
    int n = 1;
    // One counter feeds numbers and texts, so two swapped fields change the written bytes: a
    // number, a bool and a text become 1, true and "v2". Members of other types match no branch
    // and keep their default.
    body.ForEachField([&](std::string_view, auto& member) {
        using T = std::decay_t<decltype(member)>;
        // bool has to be tested first, because std::is_arithmetic_v is true for it as well; here
        // it takes no number from the counter.
        if constexpr (std::is_same_v<T, bool>)
            member = true;
        else if constexpr (std::is_arithmetic_v<T>)
            member = static_cast<T>(n++);
        else if constexpr (std::is_same_v<T, VxWireText>)
            member = "v" + std::to_string(n++);
    });
    return body;
}

struct Sample {
    std::int32_t id;
    Bytes body;
};

// One written sample body per server-to-client id, in id order.
std::vector<Sample> ServerSamples() {
    std::vector<Sample> samples;
#define SAMPLE_(name)                                                \
    samples.push_back({static_cast<std::int32_t>(VxHostMsgId::name), \
                       VxBodyBytes(Filled<VxHostBody<VxHostMsgId::name>::type>())});
    VX_HOST_FOR_EACH_SERVER_MSG(SAMPLE_)
#undef SAMPLE_
    return samples;
}

VxPacketReader ReaderOver(Bytes& bytes) {
    return VxPacketReader(bytes.data(), bytes.size(), 0, static_cast<std::int32_t>(bytes.size()));
}

TEST(HostDispatcher, EveryServerIdReachesExactlyItsOperationWithTheWrittenBody) {
    const std::vector<Sample> samples = ServerSamples();
    // Without this count an id missing from the macro list would simply go untested, and the loop
    // below would still pass.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(VxHostHandler::kOperationCount));
    for (const Sample& sample : samples) {
        SCOPED_TRACE(std::string(VxHostMsgIds::Name(static_cast<VxHostMsgId>(sample.id))));
        RecordingHandler handler;
        VxHostDispatcher dispatcher(handler);
        Bytes bytes = sample.body;
        bytes.insert(bytes.end(), {0xEE, 0xEE});  // bytes after the last field are ignored
        VxPacketReader reader = ReaderOver(bytes);
        EXPECT_TRUE(dispatcher.Dispatch(sample.id, reader));
        ASSERT_EQ(handler.calls.size(), 1u);
        EXPECT_EQ(handler.calls[0].id, sample.id);
        EXPECT_EQ(handler.calls[0].body, sample.body);
    }
}

TEST(HostDispatcher, IdsWithoutACaseAreDroppedWithoutACall) {
    struct Case {
        const char* what;
        std::int32_t id;
    };
    // 10517 is one above the highest id, 10516. The ids here are signed 32-bit values, wider than
    // the 16 bits of a frame, so a negative one can be tried although no frame can carry it.
    const std::vector<Case> cases{{"zero", 0},     {"a request", 1},        {"a request, 5501", 5501},
                                  {"a gap", 100},  {"past the end", 10517}, {"u16 max", 65535},
                                  {"negative", -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingHandler handler;
        VxHostDispatcher dispatcher(handler);
        Bytes bytes{0, 0, 0, 0};
        VxPacketReader reader = ReaderOver(bytes);
        EXPECT_FALSE(dispatcher.Dispatch(c.id, reader));
        EXPECT_TRUE(handler.calls.empty());
    }
    EXPECT_TRUE(VxHostDispatcher::IsValidId(10516));
    EXPECT_FALSE(VxHostDispatcher::IsValidId(10517));
    EXPECT_FALSE(VxHostDispatcher::IsValidId(0));
}

TEST(HostDispatcher, AShortBodyFailsInTheReaderBeforeTheOperationRuns) {
    struct Case {
        const char* what;
        VxHostMsgId id;
        Bytes body;
    };
    const std::vector<Case> cases{
        {"kick code cut", VxHostMsgId::HS2C_SESSION_KICKED, {5}},
        {"item list of 3 without its records", VxHostMsgId::HS2C_ITEM_INFOS, {3, 0}},
        {"cipher key list past the end", VxHostMsgId::HS2C_CIPHER_KEY, {1, 0, 9, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingHandler handler;
        VxHostDispatcher dispatcher(handler);
        Bytes bytes = c.body;
        VxPacketReader reader = ReaderOver(bytes);
        // The exception leaves Dispatch with no call recorded, so the body is read to its end
        // before the operation starts and a handler does not see a half-read packet. Receive ends
        // differently on a malformed push: it returns true and throws nothing.
        EXPECT_THROW(dispatcher.Dispatch(static_cast<std::int32_t>(c.id), reader), VxPacketError);
        EXPECT_TRUE(handler.calls.empty());
    }
}

// ---- through VxHostNet.Receive --------------------------------------------------------------------

Bytes Frame(std::uint16_t kind, std::uint16_t id, std::optional<std::int32_t> txn, const Bytes& body) {
    VxPacketWriter w;
    w.ReserveHeader();
    w.WriteUInt16(kind);
    w.WriteUInt16(id);
    // The transaction id sits between message id and body and is left out when txn is empty. In
    // these tests kind 1 frames carry one and pushes do not; the helper does not check this, so
    // the caller must pair them.
    if (txn) w.WriteInt32(*txn);
    if (!body.empty()) w.WriteBytes(body);
    w.FinishHeader();
    auto s = w.Written();
    return {s.begin(), s.end()};
}

class HostReceiveTest : public VxNetFixture {
protected:
    bool Route(Bytes frame) {
        // The result says little about handling: an id out of range gives false, while a dropped
        // answer, a gap or a malformed push still gives true.
        return Net().m_hostNet->Receive(frame.data(), static_cast<std::int32_t>(frame.size()));
    }
    // A knock in flight (started; its request goes nowhere without a connection).
    std::shared_ptr<VxTransaction> KnockInFlight() {
        Net().REQ_KNOCK_DUNGEON();
        VxTransactionQueue::Instance().StartNext();
        return VxTransactionQueue::Instance().Current();
    }
};

TEST_F(HostReceiveTest, PushesOfAnyKindButOneReachTheirHandler) {
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_TRUE(game);
    for (std::uint16_t kind : {0, 2, 7}) {
        SCOPED_TRACE(kind);
        m_notices.boxes.clear();
        // The handler releases the lock, so it is taken again for each kind; otherwise only the
        // first round would prove anything.
        game->LockGamble();
        // Message 6 carries a two-byte code, low byte first: 0x2A, 0 is 42, hence the text ERROR =
        // 42.
        EXPECT_TRUE(Route(Frame(kind, 6, std::nullopt, {0x2A, 0})));
        ASSERT_EQ(m_notices.boxes.size(), 1u);
        EXPECT_EQ(m_notices.Box().message, "ERROR = 42");
        EXPECT_FALSE(game->IsLockGamble());  // a result error releases the draw lock
    }
}

TEST_F(HostReceiveTest, AnIdOutsideTheRangeIsRefusedAndAGapIsDropped) {
    EXPECT_FALSE(Route(Frame(0, 0, std::nullopt, {})));
    EXPECT_FALSE(Route(Frame(0, 10517, std::nullopt, {})));
    EXPECT_TRUE(Route(Frame(0, 100, std::nullopt, {})));
    EXPECT_TRUE(m_notices.boxes.empty());
}

TEST_F(HostReceiveTest, AnAnswerGoesOnlyToTheTransactionInFlightAndOnlyForAnIdItAccepts) {
    const auto knock = KnockInFlight();
    ASSERT_TRUE(knock);
    const auto id = static_cast<std::int32_t>(knock->Id());
    // Another transaction's id, a negative id: dropped.
    EXPECT_TRUE(Route(Frame(1, 6, id + 1, {1, 0})));
    EXPECT_TRUE(Route(Frame(1, 6, -1, {1, 0})));
    // The right id with an answer the knock does not accept: it keeps waiting.
    EXPECT_TRUE(Route(Frame(1, static_cast<std::uint16_t>(VxHostMsgId::HS2C_ITEM_USE), id, {0, 0, 0, 0})));
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_EQ(VxTransactionQueue::Instance().Current(), knock);
    // HS2C_RESULT_ERROR ends it and starts the next one in the same step.
    Net().REQ_ACHIEVEMENT_KNOCK();
    // The achievement knock was queued just before this frame, so there is a next transaction to
    // start. No StartNext call follows: the one Receive ends the knock and moves the queue on.
    EXPECT_TRUE(Route(Frame(1, 6, id, {7, 0})));
    EXPECT_TRUE(knock->IsDone());
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "ERROR = 7");
    ASSERT_TRUE(VxTransactionQueue::Instance().Current());
    EXPECT_EQ(VxTransactionQueue::Instance().Current()->Name(), "VxTxnAchievementKnock");
    // An answer naming a transaction that is queued but not started is dropped.
    Net().REQ_REVIEW();
    // back() is the review just queued, while the achievement knock is still current. Its id is
    // real but not the one in flight.
    const auto waiting = VxTransactionQueue::Instance().Transactions().back();
    EXPECT_TRUE(Route(Frame(1, 6, static_cast<std::int32_t>(waiting->Id()), {1, 0})));
    EXPECT_FALSE(waiting->IsDone());
    EXPECT_FALSE(VxTransactionQueue::Instance().HasError());
}

TEST_F(HostReceiveTest, TheLogInRetryAnswerArrivesOnlyAsAPush) {
    Net().m_otpKey = 1;
    const auto knock = KnockInFlight();
    const Bytes body = VxBodyBytes(VxPkt_HS2C_HUNTER_LOGIN_RETRY(0, 77));
    // The knock's own id is used, so only the message id can be the reason for the drop; the same
    // body sent as a push below sets the key to 77 and the state to STABLE.
    Route(Frame(1, 5004, static_cast<std::int32_t>(knock->Id()), body));
    EXPECT_EQ(Net().m_otpKey, 1);
    Route(Frame(0, 5004, std::nullopt, body));
    EXPECT_EQ(Net().m_otpKey, 77);
    EXPECT_EQ(Net().m_hostNet->Fsm().CurrentState(), VxConnectionState::STABLE);
}

TEST_F(HostReceiveTest, AMalformedPushChangesNothingAndTheNextFrameIsHandled) {
    Net().m_otpKey = 1;
    // A retry answer cut short, then garbage too short to name a message, then a good one.
    EXPECT_TRUE(Route(Frame(0, 5004, std::nullopt, {0, 0, 77})));
    // Six bytes leave two after the four-byte length, while kind and message id together need
    // four.
    Bytes garbage{6, 0, 0, 0, 1, 2};
    EXPECT_TRUE(Net().m_hostNet->Receive(garbage.data(), 6));
    EXPECT_EQ(Net().m_otpKey, 1);
    // A retry answer that was accepted would have moved the state to STABLE, so WAIT shows that
    // the short one had no effect.
    EXPECT_EQ(Net().m_hostNet->Fsm().CurrentState(), VxConnectionState::WAIT);
    EXPECT_TRUE(Route(Frame(0, 5004, std::nullopt, VxBodyBytes(VxPkt_HS2C_HUNTER_LOGIN_RETRY(0, 78)))));
    EXPECT_EQ(Net().m_otpKey, 78);
}

TEST_F(HostReceiveTest, TaskProcessingMovesTheDeadlineOfTheTransactionInFlightOnly) {
    // Nothing in flight: nothing happens.
    EXPECT_TRUE(Route(Frame(0, 8, std::nullopt, {})));
    const auto knock = KnockInFlight();
    const double before = knock->Deadline();
    Advance(20.0);
    EXPECT_TRUE(Route(Frame(0, 8, std::nullopt, {})));
    // The result fits a deadline set anew from the present moment: a deadline D becomes about D +
    // 20 when the push comes twenty seconds later.
    EXPECT_NEAR(knock->Deadline(), before + 20.0, 0.5);
}

}  // namespace
