#pragma once
// VxTcpClient: the byte stream of one connect attempt of a game-server connection, on
// engine::net::TcpClient. It connects, receives into its StreamBuffer, cuts the stream into frames,
// queues them as VxNetEvents for the main thread, and sends queued packets in gathered sends. Each
// begun connect, receive and send carries its VxSocketAsyncState to its completion.
//
// Frame (both directions, little-endian): u16 total length (header included), u8 encrypt flag, u8 0,
// payload. A frame is at most 4096 bytes.
//
// Threads: the socket callbacks run on the engine's network worker and touch only the stream buffer
// (under the client's lock), the event pool and queue, the send queue and atomics. Send, TryGetEvent
// and ReturnEvent run on the main thread. A client is made with Create (the callbacks keep it alive)
// and never reused: the connection makes a new one for each attempt.
//
// Decisions:
// - The engine's client resolves the host during the connect, so Init only refuses an empty host or
//   port 0; a name without an address ends in a failed connect, which closes the client.
// - Frame cutting closes the client on a header whose total length is below 4 or above 4096 (a frame
//   shorter than its header, or one an event cannot hold); the unread bytes are dropped.
// - A stream-buffer failure on the socket thread ("Exceed grow counts", "Fail to move") closes the
//   client instead of stalling its receive.
// - Send tells a frame that cannot be written (FrameFailed: nothing is queued) from a socket that is
//   not connected (NotSent). A frame flagged for encryption is never sent without a send cipher: it
//   is refused as NotSent before anything is written.
// - The remote endpoint, the socket handle's platform object and the three completion callbacks are
//   engine::net::TcpClient's; each begun connect, receive and send passes its VxSocketAsyncState to
//   the completion through the callback it hands the engine.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/manual_reset_event.h"
#include "engine/net/tcp_client.h"
#include "wire/transport/net_event.h"
#include "wire/transport/object_pool.h"
#include "wire/transport/packet_writer.h"
#include "wire/transport/socket_async_state.h"
#include "wire/transport/stream_buffer.h"

class VxNetConnection;
class VxSendPacket;

enum class VxSocketState : std::int32_t {
    CS_Disconnected = 0,
    CS_TryConnecting = 1,
    CS_Connected = 2,
    CS_Closed = 3
};

enum class VxSendResult {
    Sent,         // queued, or handed to the socket
    NotSent,      // no connected socket, or no send cipher for a flagged frame
    FrameFailed,  // the frame could not be written (too large); nothing was queued
};

class VxTcpClient : public std::enable_shared_from_this<VxTcpClient> {
public:
    static constexpr int kEventPoolSize = 30;
    static constexpr int kSocketBufferSize = 64000;
    static constexpr int kReceiveChunk = 4096;

    // The owner's hooks (WritePrefix, Encrypt) are called from Send on the main thread only.
    static std::shared_ptr<VxTcpClient> Create(VxNetConnection* owner);
    ~VxTcpClient();
    VxTcpClient(const VxTcpClient&) = delete;
    VxTcpClient& operator=(const VxTcpClient&) = delete;

    // Prepares a fresh socket for host and port; false for an empty host or port 0.
    bool Init(const std::string& host, std::uint16_t port);
    // Begins the asynchronous connect; false when it cannot begin.
    bool Connect();
    // Builds the frame of the packet and queues it (main thread).
    VxSendResult Send(const VxSendPacket& packet);
    // Only the first call after Init acts: queues NE_Closed with this socket's handle and closes.
    void Close();

    // The oldest event; false when none is queued (waits up to waitMs for one; 0 polls).
    bool TryGetEvent(std::unique_ptr<VxNetEvent>& out, int waitMs);
    void ReturnEvent(std::unique_ptr<VxNetEvent> event);
    // Waits up to ms for an event to be queued, without taking it.
    bool WaitForEvent(int ms) { return m_eventSet.Wait(ms); }

    std::uint64_t SocketHandle() const { return m_handle; }
    VxSocketState State() const { return m_state.load(); }
    bool IsClosed() const { return m_closed.load() != 0; }
    bool IsSending() const { return m_sendBusy.load() != 0; }
    // A connect was begun and its outcome (NE_Connected or NE_Closed) is not taken yet: the state
    // alone cannot say so, since it changes on the network worker before the event is queued.
    bool ConnectOutcomePending() const { return m_connectPending.load(); }
    const std::string& Host() const { return m_host; }
    std::uint16_t Port() const { return m_port; }
    // Tick count (engine::Clock) of the last frame cut; 0 after a close.
    std::int64_t LastReceiveTick() const { return m_lastReceiveTick.load(); }

private:
    explicit VxTcpClient(VxNetConnection* owner);

    void QueueEvent(std::unique_ptr<VxNetEvent> event);
    void OnConnected(const engine::net::Error& error, const VxConnectState& state);
    void BeginReceive();
    void OnReceived(const engine::net::Error& error, std::size_t n);
    // Under m_lock.
    void CutFrames();
    void TrySendQueued();
    void OnSent(const engine::net::Error& error, std::size_t n, VxSendState& state);

    VxNetConnection* m_owner;
    std::shared_ptr<engine::net::TcpClient> m_socket;
    std::uint64_t m_handle = 0;
    std::atomic<int> m_sendBusy{0};
    std::atomic<int> m_closed{0};
    std::atomic<VxSocketState> m_state{VxSocketState::CS_Disconnected};
    std::atomic<bool> m_connectPending{false};
    VxObjectPool<VxNetEvent> m_eventPool;
    // Event queue and its manual-reset event change together under m_eventLock, so the main thread's
    // reset can never hide an event queued meanwhile.
    std::mutex m_eventLock;
    std::deque<std::unique_ptr<VxNetEvent>> m_events;
    engine::net::ManualResetEvent m_eventSet;
    VxLockedQueue<std::unique_ptr<VxPacketBuffer>> m_sendQueue;
    StreamBuffer m_stream;
    std::mutex m_lock;  // guards m_stream
    std::string m_host;
    std::uint16_t m_port = 0;
    std::atomic<int> m_stamp{0};
    std::atomic<std::int64_t> m_lastReceiveTick{0};
};
