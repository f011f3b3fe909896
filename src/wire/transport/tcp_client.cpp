/*
 * Runs one connection as chains of asynchronous operations. Init sets up the socket and Connect
 * starts it; a successful connect queues its event and begins the first receive, and each good
 * receive cuts whole frames into events and begins the next. On the way out, Send builds a frame
 * and queues it, and one gathered send at a time drains that queue, its completion looking for
 * more. Failures on either path end in Close, which queues a single closing event. The main thread
 * takes events with TryGetEvent and hands them back with ReturnEvent for reuse.
 */
#include "wire/transport/tcp_client.h"

#include <cstring>
#include <span>

#include "engine/clock.h"
#include "wire/transport/net_connection.h"
#include "wire/transport/send_packet.h"

std::shared_ptr<VxTcpClient> VxTcpClient::Create(VxNetConnection* owner) {
    return std::shared_ptr<VxTcpClient>(new VxTcpClient(owner));
}

VxTcpClient::VxTcpClient(VxNetConnection* owner) : m_owner(owner) {
    m_eventPool.Preallocate(kEventPoolSize);
}

VxTcpClient::~VxTcpClient() {
    if (m_socket) m_socket->Close();
    for (auto& buffer : m_sendQueue.DequeueAll()) VxPacketBufferPool::Put(std::move(buffer));
}

bool VxTcpClient::Init(const std::string& host, std::uint16_t port) {
    if (m_socket) {
        Close();
        m_socket.reset();
    }
    {
        std::lock_guard lock(m_lock);
        m_stream.Clear();
    }
    {
        std::lock_guard lock(m_eventLock);
        m_eventSet.Reset();
        // Events left from the former socket, including an NE_Closed queued by the Close above, go
        // back to the pool, so the new attempt starts with an empty queue.
        for (auto& e : m_events) m_eventPool.Put(std::move(e));
        m_events.clear();
    }
    for (auto& buffer : m_sendQueue.DequeueAll()) VxPacketBufferPool::Put(std::move(buffer));
    if (host.empty() || port == 0) return false;
    m_host = host;
    m_port = port;
    m_socket = engine::net::TcpClient::Create();
    engine::net::TcpOptions options;
    options.reuseAddress = true;
    options.lingerOff = true;
    options.noDelay = true;
    options.receiveBufferSize = kSocketBufferSize;
    options.sendBufferSize = kSocketBufferSize;
    m_socket->SetOptions(options);
    m_handle = m_socket->SocketId();
    m_state = VxSocketState::CS_Disconnected;
    m_sendBusy = 0;
    // Rearms Close, which acts only when it finds 0 here.
    m_closed = 0;
    m_connectPending = false;
    m_stamp = 0;
    return true;
}

bool VxTcpClient::Connect() {
    if (!m_socket) return false;
    m_state = VxSocketState::CS_TryConnecting;
    // Set before the connect begins, because the completion may run, and its event be taken,
    // before ConnectAsync returns; setting it afterwards could leave an outcome pending that was
    // already delivered.
    m_connectPending = true;
    // The connect callback holds the client only weakly, unlike those of receive and send: once
    // nothing else owns the client, the completion does nothing.
    std::weak_ptr<VxTcpClient> weak = weak_from_this();
    auto state = std::make_shared<VxConnectState>(m_handle);
    const bool begun = m_socket->ConnectAsync(m_host, m_port, [weak, state](const engine::net::Error& error) {
        if (auto self = weak.lock()) self->OnConnected(error, *state);
    });
    if (!begun) m_connectPending = false;
    return begun;
}

void VxTcpClient::QueueEvent(std::unique_ptr<VxNetEvent> event) {
    std::lock_guard lock(m_eventLock);
    m_events.push_back(std::move(event));
    m_eventSet.Set();
}

void VxTcpClient::OnConnected(const engine::net::Error& error, const VxConnectState& state) {
    if (error.kind == engine::net::ErrorKind::Aborted) return;  // closed locally: end silently
    if (!error.ok()) {
        Close();
        return;
    }
    m_state = VxSocketState::CS_Connected;
    auto event = m_eventPool.Get();
    event->m_type = state.Type();
    event->m_length = 0;
    QueueEvent(std::move(event));
    // Begun after NE_Connected is queued, so that event stands ahead of the first frame in the
    // queue.
    BeginReceive();
}

void VxTcpClient::BeginReceive() {
    const VxSocketState state = m_state.load();
    if (!m_socket || !m_socket->IsConnected() || state == VxSocketState::CS_Disconnected ||
        state == VxSocketState::CS_Closed || IsClosed())
        return;
    std::span<std::uint8_t> target;
    std::size_t offset = 0;
    bool failed = false;
    {
        std::lock_guard lock(m_lock);
        try {
            // This may move the unread bytes or reallocate the array, so the target and offset are
            // taken after it, under the same lock.
            m_stream.EnsureRoom(kReceiveChunk);
            target = {m_stream.Data(), static_cast<std::size_t>(m_stream.Capacity())};
            offset = static_cast<std::size_t>(m_stream.WritePosition());
        } catch (const VxStreamBufferError&) {
            failed = true;
        }
    }
    if (failed) {
        Close();
        return;
    }
    // Held by the callback, so the client and the array the socket writes into outlive the
    // receive.
    auto self = shared_from_this();
    auto receive = std::make_shared<VxReceiveState>(m_handle, target, offset);
    if (!m_socket->ReceiveAsync(receive->Target(), receive->Offset(), kReceiveChunk,
                                [self, receive](const engine::net::Error& error, std::size_t n) {
                                    receive->Release();
                                    self->OnReceived(error, n);
                                }))
        Close();
}

void VxTcpClient::OnReceived(const engine::net::Error& error, std::size_t n) {
    if (error.kind == engine::net::ErrorKind::Aborted) return;
    // Zero bytes without an error means the peer ended the stream, and closes the client just as
    // an error does.
    if (!error.ok() || n == 0 || IsClosed() || !m_socket->IsConnected()) {
        Close();
        return;
    }
    bool failed = false;
    {
        std::lock_guard lock(m_lock);
        try {
            m_stream.Advance(static_cast<std::int32_t>(n));
            CutFrames();
        } catch (const VxStreamBufferError&) {
            failed = true;
        }
    }
    if (failed) {
        Close();
        return;
    }
    // The next receive begins only after the frames are cut, so EnsureRoom shifts or grows the
    // array between receives, not during one.
    BeginReceive();
}

void VxTcpClient::CutFrames() {
    // One receive may hold several frames or part of one. With 150 bytes unread and frames of 100
    // and 80, the first pass queues 100 and the second finds 50 of 80, so those 50 stay for the
    // next receive.
    for (;;) {
        const std::int32_t length = m_stream.NextFrameLength(VxNetEvent::kCapacity);
        if (length == 0) return;
        if (length < 0) {
            // A frame shorter than its header, or larger than an event holds: the stream has lost
            // its place, so the client closes and the rest is dropped.
            m_stream.Consume(m_stream.Unread());
            Close();
            return;
        }
        const std::uint8_t* p = m_stream.Data() + m_stream.ReadPosition();
        auto event = m_eventPool.Get();
        std::memcpy(event->m_payload.data(), p, static_cast<std::size_t>(length));
        event->m_length = length;
        event->m_type = VxNetEventType::NE_Recv;
        // A close noticed here ends the cutting: the filled event returns to the pool and its
        // bytes stay unconsumed.
        if (IsClosed()) {
            m_eventPool.Put(std::move(event));
            return;
        }
        QueueEvent(std::move(event));
        m_stream.Consume(length);
        int expected = 0;
        // Whoever turns the stamp from 0 to 1 writes the tick; anyone else skips the update
        // instead of waiting.
        if (m_stamp.compare_exchange_strong(expected, 1)) {
            m_lastReceiveTick = engine::Clock::TickCountMs();
            m_stamp = 0;
        }
    }
}

VxSendResult VxTcpClient::Send(const VxSendPacket& packet) {
    const std::uint8_t flag = packet.EncryptFlag();
    if (flag == 1 && (!m_owner || !m_owner->HasSendCipher())) return VxSendResult::NotSent;
    std::unique_ptr<VxPacketBuffer> buffer;
    try {
        VxPacketWriter writer;
        writer.ReserveHeader();
        if (m_owner) m_owner->WritePrefix(writer);
        writer.Header().m_encryptFlag = flag;
        packet.Write(writer);
        // Checked before Encrypt, so the limit applies to the index as the packet left it; an
        // index equal to MaxSize passes.
        if (static_cast<std::int32_t>(writer.Index()) > packet.MaxSize()) return VxSendResult::FrameFailed;
        if (flag == 1 && m_owner) m_owner->Encrypt(writer);
        writer.FinishHeader();
        buffer = writer.TakeBuffer();
    } catch (const VxPacketError&) {
        return VxSendResult::FrameFailed;
    }
    // Looked at only after the frame is built, so an oversized packet reports FrameFailed even
    // when the socket is down.
    const VxSocketState state = m_state.load();
    if (!m_socket || !m_socket->IsConnected() || state == VxSocketState::CS_Disconnected ||
        state == VxSocketState::CS_Closed || IsClosed()) {
        VxPacketBufferPool::Put(std::move(buffer));
        return VxSendResult::NotSent;
    }
    m_sendQueue.Enqueue(std::move(buffer));
    TrySendQueued();
    return VxSendResult::Sent;
}

void VxTcpClient::TrySendQueued() {
    for (;;) {
        if (m_sendBusy.exchange(1) == 1) return;  // the running send's completion picks the queue up
        auto state = std::make_shared<VxSendState>(m_handle);
        for (auto& buffer : m_sendQueue.DequeueAll()) state->Add(std::move(buffer));
        if (state->Empty()) {
            // A Send that enqueues while the flag is still 1 returns at the exchange and relies on
            // this caller. Counting again after the flag is cleared finds its buffer, which would
            // otherwise sit until the next Send.
            m_sendBusy = 0;
            if (m_sendQueue.Count() == 0) return;
            continue;  // something arrived between the drain and the release
        }
        auto self = shared_from_this();
        const bool started =
            m_socket &&
            m_socket->SendAsync(state->Ranges(), [self, state](const engine::net::Error& e, std::size_t n) {
                self->OnSent(e, n, *state);
            });
        if (!started) {
            state->Release();
            m_sendBusy = 0;
            Close();
        }
        return;
    }
}

void VxTcpClient::OnSent(const engine::net::Error& error, std::size_t n, VxSendState& state) {
    // Done before the outcome is examined, so aborted and failed sends return their buffers too.
    state.Release();
    if (error.kind == engine::net::ErrorKind::Aborted) {
        m_sendBusy = 0;
        return;
    }
    if (!error.ok() || n == 0) {
        m_sendBusy = 0;
        Close();
        return;
    }
    // Cleared first, or the exchange in TrySendQueued would see 1 and return, leaving the queue
    // without a sender.
    m_sendBusy = 0;
    TrySendQueued();
}

void VxTcpClient::Close() {
    int expected = 0;
    // Callers on both threads may race here; the exchange lets one through, so one NE_Closed is
    // queued per Init.
    if (!m_closed.compare_exchange_strong(expected, 1)) return;
    m_state = VxSocketState::CS_Closed;
    auto event = m_eventPool.Get();
    event->m_type = VxNetEventType::NE_Closed;
    event->m_socketHandle = m_handle;
    QueueEvent(std::move(event));
    if (m_socket) m_socket->Close();
    m_lastReceiveTick = 0;
}

bool VxTcpClient::TryGetEvent(std::unique_ptr<VxNetEvent>& out, int waitMs) {
    // Waits without holding m_eventLock, since QueueEvent needs that lock to add the event that
    // ends the wait.
    if (waitMs > 0 && !m_eventSet.Wait(waitMs)) return false;
    std::lock_guard lock(m_eventLock);
    if (m_events.empty()) {
        m_eventSet.Reset();
        return false;
    }
    out = std::move(m_events.front());
    m_events.pop_front();
    if (m_events.empty()) m_eventSet.Reset();
    if (out->m_type == VxNetEventType::NE_Connected || out->m_type == VxNetEventType::NE_Closed)
        m_connectPending = false;
    return true;
}

void VxTcpClient::ReturnEvent(std::unique_ptr<VxNetEvent> event) {
    m_eventPool.Put(std::move(event));
}
