#pragma once
// VxNetConnection: the abstract base of the agent, front and host connections. It owns the
// VxTcpClient of the current attempt, turns its events into main-thread calls (Update) and defines
// the hooks the derived connections fill; every hook does nothing here and Receive returns false.
//
// Decisions:
// - Connect closes the current client, if there is one, before making the new one, so a reconnect
//   never leaves the old socket (and a stale server session) open.
// - Update drains only the current client: events still queued in a client that a callback replaced
//   belong to an abandoned session and are dropped with it.
// - A frame flagged for encryption is refused by the transport unless HasSendCipher holds (false
//   here), so such a frame never leaves in the clear.
// - There is no writer hook after WritePrefix and no initialisation hook for the constructor to
//   call: no connection fills either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "wire/transport/tcp_client.h"

class VxPacketWriter;
class VxSendPacket;

class VxNetConnection {
public:
    using Action = std::function<void()>;

    VxNetConnection();
    virtual ~VxNetConnection();
    VxNetConnection(const VxNetConnection&) = delete;
    VxNetConnection& operator=(const VxNetConnection&) = delete;

    // A new client for host and port (the current one closed first); false for an empty host or when
    // the client cannot begin the connect.
    bool Connect(const std::string& host, std::uint16_t port);
    // Passes the packet to the current client; NotSent without one.
    VxSendResult Send(const VxSendPacket& packet);
    // Closes the current client.
    void Disconnect();

    void SetConnectedCallback(Action callback) { m_connectedCallback = std::move(callback); }
    void SetDisconnectedCallback(Action callback) { m_disconnectedCallback = std::move(callback); }

    // Hooks, in slot order.
    virtual void Encrypt(VxPacketWriter& writer) { (void)writer; }
    virtual void Decrypt(std::uint8_t* bytes, std::int32_t length) {
        (void)bytes;
        (void)length;
    }
    virtual void WritePrefix(VxPacketWriter& writer) { (void)writer; }
    virtual void ResetSession() {}
    virtual void OnTryConnect() {}
    virtual void OnCheckVersion() {}
    virtual void OnCheckAuth() {}
    virtual void OnStable() {}
    virtual void OnNetClosed() {}
    virtual void OnDisable() {}
    // One frame (header included, already deciphered); true when it was taken.
    virtual bool Receive(std::uint8_t* bytes, std::int32_t length) {
        (void)bytes;
        (void)length;
        return false;
    }
    // Main thread, once a frame: drains the client's events.
    virtual void Update(std::uint32_t unused = 0);

    // Whether a frame flagged 1 can be enciphered now.
    virtual bool HasSendCipher() const { return false; }

    VxTcpClient* Client() const { return m_client.get(); }
    std::uint64_t SocketHandle() const { return m_socketHandle; }
    const std::string& Host() const { return m_host; }
    std::uint16_t Port() const { return m_port; }

protected:
    // Drains the current client's events (the base part of every Update).
    void DrainEvents();

private:
    Action m_disconnectedCallback;
    Action m_connectedCallback;
    std::uint64_t m_socketHandle = 0;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::shared_ptr<VxTcpClient> m_client;
};
