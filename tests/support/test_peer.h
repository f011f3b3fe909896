#pragma once
// VxTestPeer: a scripted game server on 127.0.0.1 (port 0) for the network client's tests. It
// speaks the client's framing and RC4 with the project's own reader, writer, cipher and key table,
// records every client frame (deciphered), answers through a script, and injects faults.
//
// The script runs on the server's thread for every whole client frame. Everything the peer sends (from
// the script or from the test's thread) goes to the newest connection, enciphered and queued in call
// order under one lock, so the keystream order always matches the byte order.
//
// Every wait has a deadline; nothing sleeps.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/test/fake_tcp_server.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"
#include "wire/transport/rc4_cipher.h"

// The body bytes of any body class with Write(VxPacketWriter&).
template <class Body>
std::vector<std::uint8_t> VxBodyBytes(const Body& body) {
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>(std::vector<std::uint8_t>(65536), 0, 65536));
    body.Write(writer);
    auto w = writer.Written();
    return {w.begin(), w.end()};
}

// One frame the client sent, as the peer saw it.
struct VxPeerFrame {
    int connection = 0;
    std::vector<std::uint8_t> raw;    // as it came over the wire (header included)
    std::vector<std::uint8_t> plain;  // the same, bytes 4.. deciphered when flagged and keyed
    std::uint16_t length = 0;
    std::uint8_t flag = 0;
    std::uint32_t sequence = 0;
    std::uint16_t zero = 0;
    std::uint16_t id = 0;
    bool deciphered = false;  // flagged and deciphered with the session key

    // A reader over the body (behind sequence, 0 and id).
    VxPacketReader Body() const;
    // The body bytes.
    std::vector<std::uint8_t> BodyBytes() const;
    // The first u32 of the body (the transaction id of a transaction's request).
    std::uint32_t TransactionId() const;
};

// The wire value of a message id of any server's id enumeration.
template <class Id>
constexpr std::uint16_t VxWireId(Id id) {
    return static_cast<std::uint16_t>(id);
}

// The transaction id a client request names; 0 for a body too short to hold one.
inline std::int32_t VxRequestTxn(const VxPeerFrame& frame) {
    return frame.BodyBytes().size() >= 4 ? static_cast<std::int32_t>(frame.TransactionId()) : 0;
}

// Reads a client frame's body into a request body class; false when the body does not read.
template <class Body>
bool VxReadRequest(const VxPeerFrame& frame, Body& body) {
    try {
        VxPacketReader reader = frame.Body();
        body.Read(reader);
        return true;
    } catch (const VxPacketError&) {
        return false;
    }
}

class VxTestPeer {
public:
    using Script = std::function<void(VxTestPeer& peer, const VxPeerFrame& frame)>;

    static constexpr std::int16_t kDefaultKeyIndex = 7;

    explicit VxTestPeer(Script script = {}, engine::test::FakeTcpServer::Options options = {});
    ~VxTestPeer();
    VxTestPeer(const VxTestPeer&) = delete;
    VxTestPeer& operator=(const VxTestPeer&) = delete;

    void SetScript(Script script);
    std::string Host() const { return m_server.host(); }
    std::uint16_t Port() const { return m_server.port(); }
    engine::test::FakeTcpServer& Server() { return m_server; }

    // ---- sending (kind 0: a push; kind 1: an answer with its transaction id) ----
    void Push(std::uint16_t id, const std::vector<std::uint8_t>& body, bool encrypt = true);
    void Answer(std::uint16_t id, std::int32_t transactionId, const std::vector<std::uint8_t>& body,
                bool encrypt = true);
    // Any payload (behind the header) with a header of its own length and the given flag.
    void SendPayload(const std::vector<std::uint8_t>& payload, std::uint8_t flag);
    // The cipher-key message (plain): the session key masked with the table key of keyIndex; the
    // connection's ciphers start with it right after. An empty key list or a foreign index is sent as
    // given (and keys nothing).
    void SendCipherKey(std::uint16_t id, std::int16_t keyIndex = kDefaultKeyIndex);
    void SendCipherKeyRaw(std::uint16_t id, std::int16_t keyIndex,
                          const std::vector<std::uint8_t>& maskedKey);
    void SendRaw(const std::vector<std::uint8_t>& bytes);
    void SendRawByteByByte(const std::vector<std::uint8_t>& bytes);

    // ---- faults ----
    // The first half of a frame, then an orderly close.
    void CloseMidFrame();
    void SendZeroLengthHeader();
    // A header announcing 5000 bytes, and the bytes.
    void SendOversizedFrame();
    // A flagged frame whose deciphered payload is too short to name a message.
    void SendGarbageFrame();
    void GoSilent() { Do(engine::test::FakeTcpServer::Action::GoSilent()); }
    void CloseConnection() { Do(engine::test::FakeTcpServer::Action::Close()); }

    // ---- what was received ----
    int ConnectionCount() const { return m_server.ConnectionCount(); }
    std::vector<VxPeerFrame> Frames(int connection = -1) const;
    std::vector<VxPeerFrame> AllFrames() const;
    bool WaitForConnections(int count, int timeoutMs = 10000) const;
    bool WaitForFrames(std::size_t count, int connection = -1, int timeoutMs = 10000) const;
    bool WaitForPeerClosed(int connection = -1, int timeoutMs = 10000) const;

    // The session key the peer hands out on a connection (fixed per connection number).
    static std::vector<std::uint8_t> SessionKeyFor(int connection);

private:
    struct Conn {
        std::vector<std::uint8_t> pending;
        std::unique_ptr<VxRc4Cipher> send;
        std::unique_ptr<VxRc4Cipher> receive;
        std::vector<VxPeerFrame> frames;
        bool broken = false;  // a length the peer cannot cut: nothing more is read
    };

    std::vector<std::uint8_t> OnChunk(int connection, std::span<const std::uint8_t> bytes);
    // The frame bytes for the connection, enciphered with its send state when flagged.
    std::vector<std::uint8_t> BuildFrame(Conn& conn, const std::vector<std::uint8_t>& payload,
                                         std::uint8_t flag);
    // Built with the newest connection's state and queued to it.
    void Emit(const std::function<std::vector<std::uint8_t>(Conn&)>& build);
    void Do(engine::test::FakeTcpServer::Action action);
    Conn& ConnAt(int connection);
    int TargetConnection() const;

    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<Conn>> m_conns;
    Script m_script;
    // Last, so its thread stops before the state the responder uses goes away.
    engine::test::FakeTcpServer m_server;
};
