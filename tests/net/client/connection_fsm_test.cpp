// The connection state machine on the engine's clock: the connect cadence and the attempt limit, the
// close count and its reset, kicks, the handshake deadline, and the boxes that end the session.
#include <gtest/gtest.h>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "net/client/connection_fsm.h"
#include "net/client/transaction.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/net_connection.h"

namespace {

using S = VxConnectionState;

// Counts its hooks; OnNetClosed reconnects as the log-in connections do.
class FakeConnection : public VxNetConnection {
public:
    // The machine is handed this object by reference, so the hooks it calls on a transition land
    // on the counters below. It must therefore not outlive the connection, which holding it as a
    // member ensures.
    FakeConnection() : fsm(*this) {}
    void OnTryConnect() override { ++tryConnects; }
    void OnCheckVersion() override { ++checkVersions; }
    void OnCheckAuth() override { ++checkAuths; }
    void OnStable() override { ++stables; }
    void OnNetClosed() override {
        ++netCloseds;
        // This re-enters the machine from inside its own CLOSED transition. When the outer
        // ChangeState(CLOSED) returns, the current state is already TRY_CONNECT, and the
        // close-count tests rely on that.
        fsm.ChangeState(S::TRY_CONNECT);
    }
    void OnDisable() override { ++disables; }
    // One call per frame drives both layers, the base connection first and then the machine.
    // Without the second step none of the timed rules tested here would advance.
    void Update(std::uint32_t unused = 0) override {
        VxNetConnection::Update(unused);
        fsm.Update();
    }

    VxConnectionFsm fsm;
    int tryConnects = 0, checkVersions = 0, checkAuths = 0, stables = 0, netCloseds = 0, disables = 0;
};

// Sent when the queue starts it; answered by the test.
class AwaitedTxn : public VxTransaction {
public:
    AwaitedTxn() : VxTransaction(kDefaultTimeoutMs) {}
    // Only marks the transaction as started and writes nothing to a socket, so the queue can run
    // it on a fixture that has no connection.
    void Start(std::int32_t token) override { BeginStart(token); }
    VxTransactionResult OnResponse(std::uint16_t, VxPacketReader&) override {
        return VxTransactionResult::ER_Done;
    }
};

// Holds a connection that is not attached to a peer. Most tests push its machine through states by
// hand and let Run supply the time; the deadline test at the end builds its own connections
// instead.
class ConnectionFsmTest : public VxNetFixture {
protected:
    // Frames of dt that also step the fake connection's machine.
    void Run(double seconds, float dt = 0.25f) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under a
        // whole number does not lose a frame. The default 0.25 is exact in binary, so 3.0 s is
        // exactly 12 frames and the tests can tell "exactly 3 s" from "more than 3 s".
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the machine sees the new time in the same frame.
            Step(1, dt);
            conn.Update();
        }
    }
    FakeConnection conn;
};

// Entering the current state again still runs its hook and records that state as the previous one,
// so current and previous can be equal.
TEST_F(ConnectionFsmTest, ChangeStateRunsEnterEvenForTheCurrentState) {
    conn.fsm.ChangeState(S::CHECK_AUTH);
    conn.fsm.ChangeState(S::CHECK_AUTH);
    EXPECT_EQ(conn.checkAuths, 2);
    EXPECT_EQ(conn.fsm.CurrentState(), S::CHECK_AUTH);
    EXPECT_EQ(conn.fsm.PreviousState(), S::CHECK_AUTH);
    conn.fsm.ChangeState(S::DISABLE);
    EXPECT_EQ(conn.disables, 1);
    EXPECT_EQ(conn.fsm.PreviousState(), S::CHECK_AUTH);
}

TEST_F(ConnectionFsmTest, AttemptsComeMoreThanThreeSecondsApartAndTheTwoHundredFirstGivesUp) {
    conn.fsm.ChangeState(S::TRY_CONNECT);
    Run(3.0);  // unscaled time 3.0: not more than 3 s since the (never made) last attempt
    EXPECT_EQ(conn.tryConnects, 0);
    Run(0.25);  // 3.25
    EXPECT_EQ(conn.tryConnects, 1);
    Run(3.0);  // 6.25: exactly 3 s later, not more
    EXPECT_EQ(conn.tryConnects, 1);
    Run(0.25);
    EXPECT_EQ(conn.tryConnects, 2);
    EXPECT_EQ(conn.fsm.m_connectAttemptCount, 2);

    // At 0.25 s a frame the first time past 3 s is 3.25 s, or 13 frames per attempt. From the
    // second attempt at 6.5 s, 198 more spans bring the total to exactly 200 with the machine
    // still trying.
    Run(198 * 3.25);
    EXPECT_EQ(conn.tryConnects, 200);
    EXPECT_EQ(conn.fsm.CurrentState(), S::TRY_CONNECT);
    EXPECT_TRUE(m_notices.boxes.empty());
    Run(3.25);
    // The 201st turn gives up before the hook runs, so the connection's own count stays at 200.
    EXPECT_EQ(conn.tryConnects, 200);
    EXPECT_EQ(conn.fsm.CurrentState(), S::GIVE_UP);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().caption, VxTestText(6));
    EXPECT_EQ(m_notices.Box().message, VxTestText(377));
    // Giving up also stops the transaction queue, so queued requests do not go on waiting for a
    // connection.
    EXPECT_TRUE(VxTransactionQueue::Instance().IsStopped());
    // OK and the back key both quit.
    m_notices.PressOk();
    m_notices.PressBack();
    EXPECT_EQ(m_notices.quits, 2);
}

TEST_F(ConnectionFsmTest, SixClosesReconnectAndTheSeventhGivesUpWithText376) {
    for (int i = 1; i <= 6; ++i) {
        // Each pass closes, and the hook at once asks for a reconnect. No frame runs in between,
        // so no stable time passes that could clear the count.
        conn.fsm.ChangeState(S::CLOSED);
        EXPECT_EQ(conn.netCloseds, i);
        EXPECT_EQ(conn.fsm.m_closeCount, i);
        EXPECT_EQ(conn.fsm.CurrentState(), S::TRY_CONNECT);
    }
    EXPECT_TRUE(m_notices.boxes.empty());
    conn.fsm.ChangeState(S::CLOSED);
    // The seventh close goes straight to GIVE_UP and skips OnNetClosed, so the hook cannot pull
    // the machine back to TRY_CONNECT.
    EXPECT_EQ(conn.netCloseds, 6);
    EXPECT_EQ(conn.fsm.CurrentState(), S::GIVE_UP);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, VxTestText(376));
    m_notices.PressBack();
    EXPECT_EQ(m_notices.quits, 1);
}

TEST_F(ConnectionFsmTest, CloseCountClearsAfterTenStableSecondsAndStableClearsTheAttempts) {
    conn.fsm.ChangeState(S::TRY_CONNECT);
    // The first attempt falls at 3.25 s. The extra frame to 3.5 s is far too short for a second
    // one, so the count is exactly 1.
    Run(3.5);
    EXPECT_EQ(conn.fsm.m_connectAttemptCount, 1);
    for (int i = 0; i < 3; ++i) conn.fsm.ChangeState(S::CLOSED);
    conn.fsm.ChangeState(S::STABLE);
    EXPECT_TRUE(conn.fsm.m_isConnected);
    EXPECT_EQ(conn.fsm.m_connectAttemptCount, 0);
    EXPECT_EQ(conn.stables, 1);
    // Exactly 10.0 s is not enough, as the limit must be exceeded. The next frame, at 10.25 s,
    // clears the count.
    Run(10.0);
    EXPECT_EQ(conn.fsm.m_closeCount, 3);
    Run(0.25);
    EXPECT_EQ(conn.fsm.m_closeCount, 0);
    // The connected mark stays once set.
    conn.fsm.ChangeState(S::CLOSED);
    EXPECT_TRUE(conn.fsm.m_isConnected);
}

TEST_F(ConnectionFsmTest, AKickedConnectionThatLosesItsSocketStaysClosed) {
    conn.fsm.ChangeState(S::KICKED);
    EXPECT_TRUE(conn.fsm.m_isKicked);
    EXPECT_TRUE(VxTransactionQueue::Instance().IsStopped());
    // After a kick the close skips OnNetClosed, so nothing asks for a reconnect. The 40 frames
    // that follow would show a late attempt or box.
    conn.fsm.ChangeState(S::CLOSED);
    Run(10.0);
    EXPECT_EQ(conn.netCloseds, 0);
    EXPECT_EQ(conn.tryConnects, 0);
    EXPECT_EQ(conn.fsm.CurrentState(), S::CLOSED);
    EXPECT_TRUE(m_notices.boxes.empty());
}

// What a fast run waits for: the handshake answer until its deadline, the current transaction's answer
// once it is sent, and nothing in a state that expects no answer.
TEST_F(ConnectionFsmTest, AwaitedDeadlineNamesTheAnswerTheStateWaitsFor) {
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);
    // Moves the clock off zero, so a deadline counted from the start of time (25) differs from one
    // counted from entry (27).
    Advance(2.0);
    for (S state : {S::CHECK_VERSION, S::CHECK_AUTH}) {
        SCOPED_TRACE(ToString(state));
        const double entered = VxConnectionFsm::Now();
        conn.fsm.ChangeState(state);
        ASSERT_TRUE(conn.fsm.AwaitedDeadline().has_value());
        EXPECT_DOUBLE_EQ(*conn.fsm.AwaitedDeadline(), entered + 25.0);
    }
    conn.fsm.ChangeState(S::TRY_CONNECT);  // no connect under way
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);

    conn.fsm.ChangeState(S::STABLE);
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);
    auto txn = VxTransaction::Create<AwaitedTxn>();
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);  // queued, not sent
    // Steps the queue directly, without the connection. Being queued sets no deadline; the start
    // does.
    ASSERT_TRUE(VxTransactionQueue::Instance().Update(VxConnectionFsm::Now()));
    ASSERT_EQ(VxTransactionQueue::Instance().Current(), txn);
    ASSERT_GT(txn->TryCount(), 0);
    ASSERT_TRUE(conn.fsm.AwaitedDeadline().has_value());
    EXPECT_DOUBLE_EQ(*conn.fsm.AwaitedDeadline(), txn->Deadline());
    EXPECT_GT(txn->Deadline(), VxConnectionFsm::Now());
    // No queue update follows Finish, so the wait has to end at once and not at the queue's next
    // step.
    txn->Finish();
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);
    conn.fsm.ChangeState(S::CLOSED);
    EXPECT_EQ(conn.fsm.AwaitedDeadline(), std::nullopt);
}

TEST_F(ConnectionFsmTest, HandshakeStatesCloseTheClientOnceTheirDeadlinePasses) {
    for (S state : {S::CHECK_VERSION, S::CHECK_AUTH}) {
        SCOPED_TRACE(ToString(state));
        // Peer and connection are new for each state, so neither the close nor the loss count of
        // the first pass leaks into the second.
        VxTestPeer peer;
        FakeConnection c;
        int lost = 0;
        // Puts the machine into the state under test as soon as the socket connects, in place of a
        // real handshake. The peer sends no answer, so only the deadline can end the wait.
        c.SetConnectedCallback([&c, state] { c.fsm.ChangeState(state); });
        c.SetDisconnectedCallback([&lost] { ++lost; });
        ASSERT_TRUE(c.Connect(peer.Host(), peer.Port()));
        ASSERT_TRUE(Pump([&] {
            c.Update();
            return c.fsm.CurrentState() == state;
        }));
        const double entered = VxConnectionFsm::Now();
        // Stops at the first step at or past 24.9 s, still short of the 25 s deadline. The three
        // steps after it reach about 25.2 s.
        while (VxConnectionFsm::Now() - entered < 24.9) {
            Step(1, 0.1f);
            c.Update();
        }
        EXPECT_FALSE(c.Client()->IsClosed());
        Step(3, 0.1f);
        c.Update();
        EXPECT_TRUE(c.Client()->IsClosed());
        // The close reaches the connection as its own socket's loss, once.
        ASSERT_TRUE(Pump([&] {
            c.Update();
            return lost == 1;
        }));
        ASSERT_TRUE(peer.WaitForPeerClosed());
        // Further frames after the loss would raise the count above 1 if the callback were
        // repeated.
        Step(5, 0.1f);
        c.Update();
        EXPECT_EQ(lost, 1);
    }
}

}  // namespace
