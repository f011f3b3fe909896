// The TCP transport against the test peer over 127.0.0.1: frame cutting, bad frame lengths, gathered
// sends, stale close events, and what the send path refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "net/client/session_connection.h"
#include "wire/transport/cipher_key_table.h"
#include "wire/transport/packet_writer.h"
#include "wire/transport/send_packet.h"
#include "wire/transport/socket_async_state.h"
#include "wire/transport/stream_buffer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records every frame it receives and every connect and loss.
class ProbeSession : public VxSessionConnection {
public:
    ProbeSession() : VxSessionConnection("PR - ") {
        SetConnectedCallback([this] { ++connects; });
        SetDisconnectedCallback([this] { ++losses; });
    }
    bool Receive(std::uint8_t* bytes, std::int32_t length) override {
        frames.emplace_back(bytes, bytes + length);
        return true;
    }
    std::vector<Bytes> frames;
    int connects = 0;
    int losses = 0;

protected:
    bool IsValidMessageId(std::uint16_t) const override { return true; }
    void DispatchPush(std::uint16_t, VxPacketReader&) override {}
};

struct RawBody {
    Bytes bytes;
    void Write(VxPacketWriter& w) const {
        if (!bytes.empty()) w.WriteBytes(bytes);
    }
};
using PlainPacket = VxSendOf<RawBody, 42, 0>;
using FlaggedPacket = VxSendOf<RawBody, 43, 1>;

Bytes Frame(const Bytes& payload) {
    const std::size_t n = payload.size() + 4;
    Bytes f{static_cast<std::uint8_t>(n & 0xff), static_cast<std::uint8_t>(n >> 8), 0, 0};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

class TcpClientTest : public VxNetFixture {
protected:
    void ConnectTo(VxTestPeer& peer) {
        ASSERT_TRUE(session.Connect(peer.Host(), peer.Port()));
        ASSERT_TRUE(PumpSession([&] { return session.connects == 1; }));
    }
    bool PumpSession(const std::function<bool()>& pred, int timeoutMs = 10000) {
        return Pump(
            [&] {
                session.Update();
                return pred();
            },
            timeoutMs);
    }
    // Waits a little for something that must not happen; true when it did not.
    bool StaysFalse(const std::function<bool()>& pred, int ms = 200) { return !PumpSession(pred, ms); }

    ProbeSession session;
};

TEST_F(TcpClientTest, TwoFramesInOneSegmentArriveAsTwoEventsInOrder) {
    VxTestPeer peer;
    ConnectTo(peer);
    Bytes both = Frame({1, 2, 3});
    const Bytes second = Frame({4, 5});
    both.insert(both.end(), second.begin(), second.end());
    peer.SendRaw(both);
    ASSERT_TRUE(PumpSession([&] { return session.frames.size() == 2; }));
    EXPECT_EQ(session.frames[0], Frame({1, 2, 3}));
    EXPECT_EQ(session.frames[1], second);
    EXPECT_EQ(session.losses, 0);
}

TEST_F(TcpClientTest, AFrameSplitOverTwoReadsArrivesOnceWhole) {
    VxTestPeer peer;
    ConnectTo(peer);
    const Bytes frame = Frame({9, 8, 7, 6, 5, 4, 3, 2});
    peer.SendRaw(Bytes(frame.begin(), frame.begin() + 5));
    EXPECT_TRUE(StaysFalse([&] { return !session.frames.empty(); }));
    peer.SendRaw(Bytes(frame.begin() + 5, frame.end()));
    ASSERT_TRUE(PumpSession([&] { return session.frames.size() == 1; }));
    EXPECT_EQ(session.frames[0], frame);
    // Byte by byte it is still one frame.
    peer.SendRawByteByByte(frame);
    ASSERT_TRUE(PumpSession([&] { return session.frames.size() == 2; }));
    EXPECT_EQ(session.frames[1], frame);
}

TEST_F(TcpClientTest, BadFrameLengthsCloseTheClientOnceAndStopTheCutting) {
    struct Case {
        const char* what;
        Bytes header;
    };
    const std::vector<Case> cases{
        {"length 0", {0, 0, 0, 0}}, {"length 1", {1, 0, 0, 0}},          {"length 2", {2, 0, 0, 0}},
        {"length 3", {3, 0, 0, 0}}, {"length 4097", {0x01, 0x10, 0, 0}}, {"length 65535", {0xFF, 0xFF, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeSession probe;
        VxTestPeer peer;
        ASSERT_TRUE(probe.Connect(peer.Host(), peer.Port()));
        ASSERT_TRUE(Pump([&] {
            probe.Update();
            return probe.connects == 1;
        }));
        Bytes stream = Frame({1});
        stream.insert(stream.end(), c.header.begin(), c.header.end());
        const Bytes after = Frame({2});
        stream.insert(stream.end(), after.begin(), after.end());
        peer.SendRaw(stream);
        ASSERT_TRUE(Pump([&] {
            probe.Update();
            return probe.losses == 1;
        }));
        EXPECT_TRUE(peer.WaitForPeerClosed());
        ASSERT_EQ(probe.frames.size(), 1u);
        EXPECT_EQ(probe.frames[0], Frame({1}));
        EXPECT_TRUE(probe.Client()->IsClosed());
        Step(10, 0.01f);
        probe.Update();
        EXPECT_EQ(probe.losses, 1);
        EXPECT_EQ(probe.frames.size(), 1u);
    }
}

TEST_F(TcpClientTest, AFrameOfExactly4096BytesIsTaken) {
    VxTestPeer peer;
    ConnectTo(peer);
    const Bytes big = Frame(Bytes(4092, 0x3C));
    peer.SendRaw(big);
    ASSERT_TRUE(PumpSession([&] { return session.frames.size() == 1; }));
    EXPECT_EQ(session.frames[0], big);
    EXPECT_EQ(session.losses, 0);
}

TEST_F(TcpClientTest, SendsMadeWhileOneIsOutstandingAreGatheredAndArriveInOrder) {
    engine::test::FakeTcpServer::Options small;
    small.receiveBufferSize = 4096;
    VxTestPeer peer({}, small);
    ConnectTo(peer);
    peer.Server().PauseReading(true);
    const Bytes chunk(4000, 0x11);
    int sent = 0;
    int queuedBehindABusySend = 0;
    // The peer reads nothing, so the socket fills and a send stays outstanding; sends made then
    // wait in the queue for the next gathered send.
    while (queuedBehindABusySend < 5 && sent < 5000) {
        const bool busy = session.Client()->IsSending();
        ASSERT_EQ(session.Send(
                      PlainPacket(RawBody{busy ? Bytes(10, static_cast<std::uint8_t>(sent & 0xff)) : chunk})),
                  VxSendResult::Sent);
        ++sent;
        if (busy) ++queuedBehindABusySend;
    }
    ASSERT_EQ(queuedBehindABusySend, 5);
    peer.Server().PauseReading(false);
    ASSERT_TRUE(peer.WaitForFrames(static_cast<std::size_t>(sent)));
    const auto frames = peer.Frames();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(sent));
    for (int i = 0; i < sent; ++i)
        EXPECT_EQ(frames[static_cast<std::size_t>(i)].sequence, static_cast<std::uint32_t>(i + 1));
    EXPECT_EQ(frames.back().BodyBytes(), Bytes(10, static_cast<std::uint8_t>((sent - 1) & 0xff)));
    EXPECT_EQ(session.losses, 0);
}

TEST_F(TcpClientTest, TheSendPathRefusesWhatItCannotSendSafely) {
    // No client yet.
    EXPECT_EQ(session.Send(PlainPacket(RawBody{{1}})), VxSendResult::NotSent);
    VxTestPeer peer;
    ConnectTo(peer);
    // Flagged for encryption without a send cipher: refused, nothing written.
    EXPECT_EQ(session.Send(FlaggedPacket(RawBody{{1, 2}})), VxSendResult::NotSent);
    // Too large for a frame: refused as unwritable.
    EXPECT_EQ(session.Send(PlainPacket(RawBody{Bytes(4090, 7)})), VxSendResult::FrameFailed);
    EXPECT_EQ(session.Send(PlainPacket(RawBody{{3}})), VxSendResult::Sent);
    ASSERT_TRUE(peer.WaitForFrames(1));
    EXPECT_TRUE(StaysFalse([&] { return peer.Frames().size() > 1; }));
    const auto frames = peer.Frames();
    // The unwritable frame had taken sequence 1 before it failed.
    EXPECT_EQ(frames[0].raw, (Bytes{13, 0, 0, 0, 2, 0, 0, 0, 0, 0, 42, 0, 3}));
    // After a close: refused as not connected.
    session.Disconnect();
    EXPECT_EQ(session.Send(PlainPacket(RawBody{{4}})), VxSendResult::NotSent);
}

TEST_F(TcpClientTest, AfterResetSessionFramesGoOutInTheClearAndFlaggedOnesAreHeldBack) {
    VxTestPeer peer;
    ConnectTo(peer);
    peer.SendCipherKey(3, 9);
    ASSERT_TRUE(
        session.ApplyCipherKey(9, *VxCipherKeyTable::UnmaskSessionKey(9, VxTestPeer::SessionKeyFor(0))));
    EXPECT_EQ(session.Send(FlaggedPacket(RawBody{{5, 6}})), VxSendResult::Sent);
    EXPECT_EQ(session.Send(PlainPacket(RawBody{{7}})), VxSendResult::Sent);
    EXPECT_EQ(session.Send(FlaggedPacket(RawBody{{8}})), VxSendResult::Sent);
    ASSERT_TRUE(peer.WaitForFrames(3));
    session.ResetSession();
    EXPECT_EQ(session.Send(FlaggedPacket(RawBody{{9}})), VxSendResult::NotSent);
    EXPECT_EQ(session.Send(PlainPacket(RawBody{{10}})), VxSendResult::Sent);
    ASSERT_TRUE(peer.WaitForFrames(4));
    EXPECT_TRUE(StaysFalse([&] { return peer.Frames().size() > 4; }));
    const auto frames = peer.Frames();
    // The plain frame between the two flagged ones took no keystream: both decipher.
    EXPECT_TRUE(frames[0].deciphered);
    EXPECT_EQ(frames[0].BodyBytes(), (Bytes{5, 6}));
    EXPECT_EQ(frames[1].raw, (Bytes{13, 0, 0, 0, 2, 0, 0, 0, 0, 0, 42, 0, 7}));
    EXPECT_EQ(frames[2].BodyBytes(), (Bytes{8}));
    // After the reset: sequence 1 again, in the clear.
    EXPECT_EQ(frames[3].raw, (Bytes{13, 0, 0, 0, 1, 0, 0, 0, 0, 0, 42, 0, 10}));
}

// Waits (bounded, no frames) until the network worker has moved the client on.
bool WorkerReaches(const std::function<bool()>& pred) {
    for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
}

// The outcome of a connect, made or refused, counts as pending until the main thread takes its event,
// though the state changes on the worker first: what a fast run waits for before its next frame.
TEST_F(TcpClientTest, AConnectsOutcomeIsPendingUntilItsEventIsTaken) {
    VxTestPeer peer;
    ASSERT_TRUE(session.Connect(peer.Host(), peer.Port()));
    ASSERT_NE(session.Client(), nullptr);
    EXPECT_TRUE(session.Client()->ConnectOutcomePending());
    ASSERT_TRUE(WorkerReaches([&] { return session.Client()->State() == VxSocketState::CS_Connected; }));
    EXPECT_TRUE(session.Client()->ConnectOutcomePending()) << "connected, but its event not taken";
    ASSERT_TRUE(PumpSession([&] { return session.connects == 1; }));
    EXPECT_FALSE(session.Client()->ConnectOutcomePending());

    VxTestPeer gone;
    const std::uint16_t deadPort = gone.Port();
    gone.Server().StopListening();
    ASSERT_TRUE(session.Connect("127.0.0.1", deadPort));
    EXPECT_TRUE(session.Client()->ConnectOutcomePending());
    ASSERT_TRUE(WorkerReaches([&] { return session.Client()->IsClosed(); }));
    EXPECT_TRUE(session.Client()->ConnectOutcomePending()) << "refused, but its close not taken";
    session.Update();
    EXPECT_FALSE(session.Client()->ConnectOutcomePending());
}

TEST_F(TcpClientTest, CloseEventsOfOtherSocketsAreIgnored) {
    // A connect that is refused: its client never reported a connection, so its close is stale.
    VxTestPeer gone;
    const std::uint16_t deadPort = gone.Port();
    gone.Server().StopListening();
    ASSERT_TRUE(session.Connect("127.0.0.1", deadPort));
    ASSERT_TRUE(PumpSession([&] { return session.Client()->IsClosed(); }));
    EXPECT_TRUE(StaysFalse([&] { return session.losses > 0; }));

    // A reconnect closes the previous socket; its late close does not reach the connection.
    VxTestPeer first;
    ConnectTo(first);
    const std::uint64_t firstHandle = session.SocketHandle();
    VxTestPeer second;
    ASSERT_TRUE(session.Connect(second.Host(), second.Port()));
    EXPECT_TRUE(first.WaitForPeerClosed());
    ASSERT_TRUE(PumpSession([&] { return session.connects == 2; }));
    EXPECT_NE(session.SocketHandle(), firstHandle);
    EXPECT_TRUE(StaysFalse([&] { return session.losses > 0; }));
    // The current socket's own loss does.
    second.CloseConnection();
    ASSERT_TRUE(PumpSession([&] { return session.losses == 1; }));
}

// The cutting rule on the buffer alone: the u16 little-endian total length at the read position.
TEST(StreamBufferFrames, NextFrameLengthTellsWholeFramesWaitingAndLostPlaces) {
    struct Case {
        const char* what;
        Bytes unread;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"nothing yet", {}, 0},
        {"three header bytes", {8, 0, 0}, 0},
        {"a header-only frame", {4, 0, 0, 0}, 4},
        {"a frame whose body is still coming", {8, 0, 0, 0, 1, 2}, 0},
        {"a whole frame and the next one's start", {6, 0, 1, 0, 9, 9, 5}, 6},
        {"a length below the header", {3, 0, 0, 0, 0, 0}, -1},
        {"a zero length", {0, 0, 0, 0}, -1},
        {"the largest frame, not all here", {0x00, 0x10, 0, 0}, 0},
        {"one byte past the largest frame", {0x01, 0x10, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamBuffer buffer;
        std::copy(c.unread.begin(), c.unread.end(), buffer.Data());
        buffer.Advance(static_cast<std::int32_t>(c.unread.size()));
        EXPECT_EQ(buffer.NextFrameLength(4096), c.expected);
        EXPECT_EQ(buffer.Unread(), static_cast<std::int32_t>(c.unread.size()));  // nothing consumed
    }
    // From the read position, not the array's start.
    StreamBuffer buffer;
    const Bytes two = {5, 0, 0, 0, 7, 4, 0, 0, 0};
    std::copy(two.begin(), two.end(), buffer.Data());
    buffer.Advance(static_cast<std::int32_t>(two.size()));
    ASSERT_EQ(buffer.NextFrameLength(4096), 5);
    buffer.Consume(5);
    EXPECT_EQ(buffer.NextFrameLength(4096), 4);
    EXPECT_EQ(buffer.NextFrameLength(3), -1);
}

// A gathered send's state: its ranges are the buffers' written bytes in order, and every buffer goes
// back to the pool when it is released, or when it is dropped unreleased.
TEST(SocketAsyncStates, ASendStateGivesEveryBufferBack) {
    auto& pool = VxPacketBufferPool::Instance();
    auto buffer = [](std::int32_t length) {
        auto b = VxPacketBufferPool::Get();
        b->SetLength(length);
        return b;
    };
    auto first = buffer(13);
    auto second = buffer(5);
    auto third = buffer(4);
    const std::size_t pooled = pool.Count();  // with the three taken out
    {
        VxSendState state(7);
        EXPECT_EQ(state.Type(), VxNetEventType::NE_Send);
        EXPECT_EQ(state.Socket(), 7u);
        EXPECT_TRUE(state.Empty());
        const std::uint8_t* firstBytes = first->Written().data();
        state.Add(std::move(first));
        state.Add(std::move(second));
        ASSERT_EQ(state.Ranges().size(), 2u);
        EXPECT_EQ(state.Ranges()[0].data(), firstBytes);
        EXPECT_EQ(state.Ranges()[0].size(), 13u);
        EXPECT_EQ(state.Ranges()[1].size(), 5u);
        state.Release();
        EXPECT_TRUE(state.Empty());
        EXPECT_TRUE(state.Ranges().empty());
        EXPECT_EQ(pool.Count(), pooled + 2);
        state.Add(std::move(third));
    }
    EXPECT_EQ(pool.Count(), pooled + 3);

    std::uint8_t bytes[16] = {};
    VxReceiveState receive(9, bytes, 12);
    EXPECT_EQ(receive.Type(), VxNetEventType::NE_Recv);
    EXPECT_EQ(receive.Target().data(), bytes);
    EXPECT_EQ(receive.Offset(), 12u);
    receive.Release();
    EXPECT_TRUE(receive.Target().empty());
    EXPECT_EQ(receive.Offset(), 0u);
    EXPECT_EQ(VxConnectState(3).Type(), VxNetEventType::NE_Connected);
}

}  // namespace
