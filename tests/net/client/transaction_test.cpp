// The serial transaction queue: ids, one request at a time, deadlines and retry, the stopped queue,
// and the routing of answers (only the transaction in flight takes one).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../support/net_fixture.h"
#include "net/client/connection_fsm.h"
#include "net/client/session_connection.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/net_connection.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace {

using S = VxConnectionState;
using Bytes = std::vector<std::uint8_t>;

// Starts (with the queue's token) and finishes on answer id 77.
class ProbeTxn : public VxTransaction {
public:
    explicit ProbeTxn(std::vector<int>* startLog = nullptr, std::int64_t timeoutMs = kDefaultTimeoutMs)
        : VxTransaction(timeoutMs), m_startLog(startLog) {}
    void Start(std::int32_t token) override {
        if (!BeginStart(token)) return;
        ++starts;
        if (m_startLog) m_startLog->push_back(static_cast<int>(Id()));
    }
    VxTransactionResult OnResponse(std::uint16_t id, VxPacketReader& reader) override {
        ++responses;
        if (id != 77) return VxTransactionResult::ER_Progress;
        reader.ReadInt32(value);
        return VxTransactionResult::ER_Done;
    }
    void OnDone() override { ++dones; }
    int starts = 0, responses = 0, dones = 0;
    std::int32_t value = 0;

private:
    std::vector<int>* m_startLog;
};

class TransactionTest : public VxNetFixture {
protected:
    VxTransactionQueue& Queue() { return VxTransactionQueue::Instance(); }
};

TEST_F(TransactionTest, TimeOutIsWholeSecondsAndIdsFollowRegistration) {
    EXPECT_EQ(ProbeTxn().TimeoutSeconds(), 25u);
    EXPECT_EQ(ProbeTxn(nullptr, 2999).TimeoutSeconds(), 2u);
    auto first = VxTransaction::Create<ProbeTxn>();
    auto second = VxTransaction::Create<ProbeTxn>();
    auto third = VxTransaction::Create<ProbeTxn>();
    EXPECT_EQ(second->Id(), first->Id() + 1);
    EXPECT_EQ(third->Id(), first->Id() + 2);
    EXPECT_EQ(Queue().Count(), 3);
    EXPECT_EQ(Queue().FindById(static_cast<std::int32_t>(second->Id())), second);
    EXPECT_EQ(Queue().FindById(-1), nullptr);
    EXPECT_EQ(Queue().FindById(9999), nullptr);
}

TEST_F(TransactionTest, RequestsGoOutOneAtATimeEachAfterThePreviousAnswer) {
    std::vector<int> started;
    auto a = VxTransaction::Create<ProbeTxn>(&started);
    auto b = VxTransaction::Create<ProbeTxn>(&started);
    auto c = VxTransaction::Create<ProbeTxn>(&started);
    EXPECT_TRUE(Queue().Update(VxConnectionFsm::Now()));
    EXPECT_TRUE(Queue().Update(VxConnectionFsm::Now()));
    EXPECT_EQ(started, (std::vector<int>{static_cast<int>(a->Id())}));
    EXPECT_EQ(Queue().Current(), a);
    a->Finish();
    Queue().StartNext();
    EXPECT_EQ(started, (std::vector<int>{static_cast<int>(a->Id()), static_cast<int>(b->Id())}));
    EXPECT_EQ(Queue().Count(), 2);
    b->Finish();
    b->Finish();  // only the first call acts
    EXPECT_FALSE(Queue().HasError());
    Queue().StartNext();
    c->Finish();
    Queue().StartNext();
    EXPECT_EQ(started.size(), 3u);
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(Queue().Update(VxConnectionFsm::Now()));
}

TEST_F(TransactionTest, AForeignStartTokenLeavesTheTransactionUnsent) {
    auto t = VxTransaction::Create<ProbeTxn>();
    t->Start(Queue().StartToken() + 1);
    EXPECT_EQ(t->starts, 0);
    EXPECT_EQ(t->TryCount(), 0);
    EXPECT_EQ(t->Deadline(), 0);
}

TEST_F(TransactionTest, UpdateFailsExactlyOnceTheDeadlinePassedAndRetryCountsTries) {
    auto t = VxTransaction::Create<ProbeTxn>();
    Advance(1.0);
    ASSERT_TRUE(Queue().Update(VxConnectionFsm::Now()));
    const double deadline = t->Deadline();
    EXPECT_NEAR(deadline, VxConnectionFsm::Now() + 25.0, 1e-6);
    EXPECT_TRUE(Queue().Update(deadline));
    EXPECT_FALSE(Queue().Update(deadline + 0.001));
    EXPECT_EQ(t->TryCount(), 1);
    Advance(30.0);
    Queue().RetryCurrent();
    EXPECT_EQ(t->TryCount(), 2);
    EXPECT_EQ(t->starts, 2);
    EXPECT_TRUE(Queue().Update(VxConnectionFsm::Now()));
    t->ResetDeadline();
    EXPECT_NEAR(t->Deadline(), VxConnectionFsm::Now() + 25.0, 1e-6);
}

// Stable connection whose transaction times out: back to TRY_CONNECT, kept for the retry.
class StableConnection : public VxNetConnection {
public:
    StableConnection() : fsm(*this) {}
    void OnStable() override {
        if (fsm.m_isConnected) VxTransactionQueue::Instance().RetryCurrent();
    }
    VxConnectionFsm fsm;
};

TEST_F(TransactionTest, APassedDeadlineSendsTheConnectionBackToTryConnectAndTheRetryCountsTwo) {
    StableConnection conn;
    conn.fsm.ChangeState(S::STABLE);
    auto t = VxTransaction::Create<ProbeTxn>();
    for (int i = 0; i < 10; ++i) {
        Step(1, 1.0f);
        conn.fsm.Update();
    }
    EXPECT_EQ(conn.fsm.CurrentState(), S::STABLE);
    EXPECT_EQ(t->TryCount(), 1);
    for (int i = 0; i < 20 && conn.fsm.CurrentState() == S::STABLE; ++i) {
        Step(1, 1.0f);
        conn.fsm.Update();
    }
    EXPECT_EQ(conn.fsm.CurrentState(), S::TRY_CONNECT);
    EXPECT_EQ(Queue().Current(), t);
    EXPECT_EQ(Queue().Count(), 1);
    // After the reconnect and log-in the same transaction goes out again.
    conn.fsm.ChangeState(S::STABLE);
    EXPECT_EQ(t->TryCount(), 2);
    EXPECT_EQ(t->starts, 2);
    conn.fsm.Update();
    EXPECT_EQ(conn.fsm.CurrentState(), S::STABLE);
}

TEST_F(TransactionTest, FinishingATransactionThatIsNotCurrentIsAnErrorButStillRemovesIt) {
    auto a = VxTransaction::Create<ProbeTxn>();
    auto b = VxTransaction::Create<ProbeTxn>();
    Queue().StartNext();
    b->Finish();
    EXPECT_TRUE(Queue().HasError());
    EXPECT_EQ(Queue().Count(), 1);
    EXPECT_EQ(Queue().Current(), a);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().caption, VxTestText(6));
    EXPECT_EQ(m_notices.Box().message, "NetworkError " + std::to_string(VxTransactionQueue::kStartToken));
}

TEST_F(TransactionTest, AfterClearNothingRegistersAndNothingIsSent) {
    auto a = VxTransaction::Create<ProbeTxn>();
    Queue().StartNext();
    Queue().Clear();
    EXPECT_TRUE(Queue().IsStopped());
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_EQ(Queue().Current(), a);  // the reference stays, never started again
    auto late = VxTransaction::Create<ProbeTxn>();
    EXPECT_EQ(late->Id(), 0u);
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(Queue().Update(VxConnectionFsm::Now() + 100));
    Queue().StartNext();
    EXPECT_EQ(late->starts, 0);
}

TEST_F(TransactionTest, RemoveWhereTakesTransactionsOutWithoutTheErrorBox) {
    auto a = VxTransaction::Create<ProbeTxn>();
    auto b = VxTransaction::Create<ProbeTxn>();
    Queue().StartNext();
    EXPECT_EQ(Queue().RemoveWhere([](const VxTransaction&) { return true; }), 2);
    EXPECT_EQ(Queue().Current(), nullptr);
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_FALSE(Queue().HasError());
    EXPECT_TRUE(m_notices.boxes.empty());
}

// Routes frames without a socket.
class RoutingSession : public VxSessionConnection {
public:
    RoutingSession() : VxSessionConnection("XX - ") {}
    std::vector<std::uint16_t> pushes;

protected:
    bool IsValidMessageId(std::uint16_t id) const override { return id >= 1 && id <= 100; }
    void DispatchPush(std::uint16_t id, VxPacketReader& reader) override {
        pushes.push_back(id);
        std::int32_t v = 0;
        reader.ReadInt32(v);  // every test push carries an i32
    }
};

Bytes ServerFrame(std::uint16_t kind, std::uint16_t id, std::int32_t txn, const Bytes& body) {
    VxPacketWriter w;
    w.ReserveHeader();
    w.WriteUInt16(kind);
    w.WriteUInt16(id);
    if (kind == 1) w.WriteInt32(txn);
    if (!body.empty()) w.WriteBytes(body);
    w.FinishHeader();
    auto s = w.Written();
    return {s.begin(), s.end()};
}

bool Route(VxSessionConnection& s, Bytes frame) {
    return s.Receive(frame.data(), static_cast<std::int32_t>(frame.size()));
}

TEST_F(TransactionTest, OnlyTheTransactionInFlightTakesAnAnswer) {
    RoutingSession session;
    auto a = VxTransaction::Create<ProbeTxn>();
    auto b = VxTransaction::Create<ProbeTxn>();
    Queue().StartNext();
    const Bytes value{5, 0, 0, 0};
    // b is listed but was never sent: its answer is dropped.
    EXPECT_TRUE(Route(session, ServerFrame(1, 77, static_cast<std::int32_t>(b->Id()), value)));
    EXPECT_EQ(b->responses, 0);
    EXPECT_EQ(Queue().Count(), 2);
    // An unknown id and a negative id are dropped too.
    EXPECT_TRUE(Route(session, ServerFrame(1, 77, 4242, value)));
    EXPECT_TRUE(Route(session, ServerFrame(1, 77, -3, value)));
    // An unrelated message for a leaves it current.
    EXPECT_TRUE(Route(session, ServerFrame(1, 78, static_cast<std::int32_t>(a->Id()), value)));
    EXPECT_EQ(a->responses, 1);
    EXPECT_EQ(Queue().Current(), a);
    // Its answer: OnDone, Finish, then the next one starts.
    EXPECT_TRUE(Route(session, ServerFrame(1, 77, static_cast<std::int32_t>(a->Id()), value)));
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(a->dones, 1);
    EXPECT_TRUE(a->IsDone());
    EXPECT_EQ(Queue().Current(), b);
    EXPECT_EQ(b->starts, 1);
    EXPECT_FALSE(Queue().HasError());
}

TEST_F(TransactionTest, FramesOutsideTheRangeAreRefusedAndMalformedOnesDroppedOneByOne) {
    RoutingSession session;
    EXPECT_FALSE(Route(session, ServerFrame(0, 0, 0, {1, 0, 0, 0})));
    EXPECT_FALSE(Route(session, ServerFrame(0, 101, 0, {1, 0, 0, 0})));
    // A push whose body is short: dropped, the next frame is still routed.
    EXPECT_TRUE(Route(session, ServerFrame(0, 5, 0, {1, 0})));
    EXPECT_TRUE(Route(session, ServerFrame(0, 6, 0, {1, 0, 0, 0})));
    EXPECT_EQ(session.pushes, (std::vector<std::uint16_t>{5, 6}));
    // Frames of 4 to 7 bytes fail in the reader, never past the frame.
    for (std::size_t n = 4; n <= 7; ++n) {
        Bytes frame(n, 0);
        frame[0] = static_cast<std::uint8_t>(n);
        EXPECT_TRUE(session.Receive(frame.data(), static_cast<std::int32_t>(frame.size())));
    }
}

}  // namespace
