#pragma once
// VxSessionConnection: what the agent, front and host connections share on top of VxNetConnection:
// the two RC4 states of the session, the send sequence, the endpoint, the state machine, and the
// routing of a received frame (answers to the transaction in flight, pushes to the dispatcher).
//
// Server payload: u16 kind (1 = an answer to a transaction), u16 message id, for kind 1 an i32
// transaction id, then the body. Client payload: u32 send sequence (1 for the first frame after a
// connect attempt), then the send packet (u16 0, u16 id, body).
//
// Decisions:
// - A failed key exchange (a key index outside the table, an empty key list) leaves the ciphers
//   absent and closes the connection, so the reconnect rules apply; nothing flagged for encryption
//   is ever sent in the clear.
// - A malformed frame (a reader failure) is logged and dropped; the drain goes on with the next
//   frame. When it is an answer to the transaction in flight (or an answer whose transaction id
//   cannot be read) the connection also closes, so the close count bounds the retries.
// - Any other failure inside a handler is logged and drops the frame; an answer that was being
//   handled still completes its transaction, so the same answer is not asked for again.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/client/connection_fsm.h"
#include "wire/transport/net_connection.h"
#include "wire/transport/rc4_cipher.h"

class VxPacketReader;
class VxTransaction;

class VxSessionConnection : public VxNetConnection {
public:
    // The server name is how the lines a person reads name this connection ("agent server").
    explicit VxSessionConnection(std::string logPrefix, std::string serverName = "server");
    ~VxSessionConnection() override;

    // Endpoint and client version code.
    void SetEndpoint(std::string host, std::uint16_t port, std::int32_t versionCode);
    const std::string& EndpointHost() const { return m_endpointHost; }
    std::uint16_t EndpointPort() const { return m_endpointPort; }
    std::int32_t VersionCode() const { return m_versionCode; }

    // Behind the 4-byte header, in place, with the send keystream; nothing without a send cipher.
    void Encrypt(VxPacketWriter& writer) override;
    // Bytes 4 to length - 1 with the receive keystream; nothing without a receive cipher.
    void Decrypt(std::uint8_t* bytes, std::int32_t length) override;
    // The send sequence after an atomic increment, as u32 (the first frame of a session carries 1).
    void WritePrefix(VxPacketWriter& writer) override;
    // Sequence 0, both ciphers removed.
    void ResetSession() override;
    bool HasSendCipher() const override { return m_sendCipher != nullptr; }
    bool HasReceiveCipher() const { return m_receiveCipher != nullptr; }
    // Routes one frame (see the decisions above); false for an id outside the server's range.
    bool Receive(std::uint8_t* bytes, std::int32_t length) override;
    // The events, then the state machine.
    void Update(std::uint32_t unused = 0) override;

    // The key exchange of a cipher-key message; false (ciphers absent, connection closed) when it fails.
    bool ApplyCipherKey(std::int16_t keyIndex, std::span<const std::uint8_t> maskedKey);

    VxConnectionFsm& Fsm() { return m_fsm; }
    const VxConnectionFsm& Fsm() const { return m_fsm; }
    std::uint32_t SendSequence() const { return m_sendSequence.load(); }
    const std::string& LogPrefix() const { return m_logPrefix; }

protected:
    // The server's range of message ids.
    virtual bool IsValidMessageId(std::uint16_t id) const = 0;
    // A push (any kind but 1): read the body and call the handler.
    virtual void DispatchPush(std::uint16_t id, VxPacketReader& reader) = 0;
    // The developer log line with this connection's prefix.
    void Log(std::string_view text, int kind = 0) const;
    // Log, ResetSession, then Connect to the endpoint.
    void TryConnectTo(const std::string& host, std::uint16_t port);
    // A failed connect: a line naming the server, the reason and the attempt.
    void OnConnectFailed(VxCloseReason reason) override;
    std::string ServerName() const override { return m_serverName; }

private:
    void CompleteTransaction(const std::shared_ptr<VxTransaction>& transaction);

    std::string m_logPrefix;
    std::string m_serverName;
    std::unique_ptr<VxRc4Cipher> m_sendCipher;
    std::unique_ptr<VxRc4Cipher> m_receiveCipher;
    std::atomic<std::uint32_t> m_sendSequence{0};
    std::string m_endpointHost;
    std::uint16_t m_endpointPort = 0;
    std::int32_t m_versionCode = 0;
    VxConnectionFsm m_fsm;
};
