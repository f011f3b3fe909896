#include "net/client/session_connection.h"

#include "engine/log.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/cipher_key_table.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

VxSessionConnection::VxSessionConnection(std::string logPrefix, std::string serverName)
    : m_logPrefix(std::move(logPrefix)), m_serverName(std::move(serverName)), m_fsm(*this) {}

VxSessionConnection::~VxSessionConnection() = default;

void VxSessionConnection::SetEndpoint(std::string host, std::uint16_t port, std::int32_t versionCode) {
    m_endpointHost = std::move(host);
    m_endpointPort = port;
    m_versionCode = versionCode;
}

void VxSessionConnection::Encrypt(VxPacketWriter& writer) {
    if (!m_sendCipher) return;
    std::span<std::uint8_t> frame = writer.Written();
    if (frame.size() > 4) m_sendCipher->Apply(frame.subspan(4));
}

void VxSessionConnection::Decrypt(std::uint8_t* bytes, std::int32_t length) {
    if (!m_receiveCipher || !bytes || length <= 4) return;
    m_receiveCipher->Apply(std::span<std::uint8_t>(bytes + 4, static_cast<std::size_t>(length - 4)));
}

void VxSessionConnection::WritePrefix(VxPacketWriter& writer) {
    writer.WriteUInt32(++m_sendSequence);
}

void VxSessionConnection::ResetSession() {
    m_sendSequence = 0;
    m_sendCipher.reset();
    m_receiveCipher.reset();
}

void VxSessionConnection::Update(std::uint32_t unused) {
    VxNetConnection::Update(unused);
    m_fsm.Update();
}

void VxSessionConnection::Log(std::string_view text, int kind) const {
    VxNetNotice::Log(m_logPrefix + std::string(text), kind);
}

void VxSessionConnection::TryConnectTo(const std::string& host, std::uint16_t port) {
    Log("........Try Connect");
    ResetSession();
    const bool begun = Connect(host, port);
    if (m_fsm.m_connectAttemptCount <= 1) engine::Log::Info(Describe() + ": connecting");
    if (!begun && !host.empty()) OnConnectFailed(VxCloseReason::Failed);
}

void VxSessionConnection::OnConnectFailed(VxCloseReason reason) {
    engine::Log::Warning(Describe() + ": " + std::string(VxCloseReasonText(reason)) + " (attempt " +
                         std::to_string(m_fsm.m_connectAttemptCount) + " of " +
                         std::to_string(VxConnectionFsm::kMaxConnectAttempts) + "); trying again in " +
                         std::to_string(static_cast<int>(VxConnectionFsm::kConnectInterval)) + " s");
}

bool VxSessionConnection::ApplyCipherKey(std::int16_t keyIndex, std::span<const std::uint8_t> maskedKey) {
    std::optional<std::vector<std::uint8_t>> session =
        VxCipherKeyTable::UnmaskSessionKey(keyIndex, maskedKey);
    if (!session) {
        m_sendCipher.reset();
        m_receiveCipher.reset();
        Log("Cipher Key Fail", 1);
        engine::Log::Warning(Describe() + ": the key exchange failed; the connection closes");
        Disconnect(VxCloseReason::BadFrame);
        return false;
    }
    m_sendCipher = std::make_unique<VxRc4Cipher>(*session);
    m_receiveCipher = std::make_unique<VxRc4Cipher>(*session);
    std::fill(session->begin(), session->end(), 0);
    return true;
}

void VxSessionConnection::CompleteTransaction(const std::shared_ptr<VxTransaction>& transaction) {
    transaction->OnDone();
    transaction->Finish();
    VxTransactionQueue::Instance().StartNext();
}

bool VxSessionConnection::Receive(std::uint8_t* bytes, std::int32_t length) {
    bool answer = false;
    bool answerInFlight = false;
    std::shared_ptr<VxTransaction> transaction;
    try {
        if (!bytes || length < 4) throw VxPacketError(VxPacketReader::kOutOfBounds);
        VxPacketReader reader(bytes, static_cast<std::size_t>(length), 4, length - 4);
        std::uint16_t kind = 0;
        std::uint16_t id = 0;
        reader.ReadUInt16(kind);
        reader.ReadUInt16(id);
        if (!IsValidMessageId(id)) return false;
        if (kind == 1) {
            answer = true;
            answerInFlight = true;  // until its transaction id says otherwise
            std::int32_t transactionId = 0;
            reader.ReadInt32(transactionId);
            VxTransactionQueue& queue = VxTransactionQueue::Instance();
            const std::shared_ptr<VxTransaction> current = queue.Current();
            answerInFlight =
                current && transactionId >= 0 && current->Id() == static_cast<std::uint32_t>(transactionId);
            transaction = queue.FindAnswerable(transactionId);
            if (!transaction) return true;  // no such transaction in flight: dropped
            if (transaction->OnResponse(id, reader) == VxTransactionResult::ER_Done) {
                std::shared_ptr<VxTransaction> done = std::move(transaction);
                CompleteTransaction(done);
            }
        } else {
            DispatchPush(id, reader);
        }
        return true;
    } catch (const VxPacketError& e) {
        Log(std::string("Malformed frame: ") + e.what(), 1);
        engine::Log::Warning(Describe() + ": bad frame dropped (" + e.what() + ")");
        if (answer && answerInFlight) Disconnect(VxCloseReason::BadFrame);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(e, m_logPrefix + "frame handler");
        if (transaction && !transaction->IsDone()) CompleteTransaction(transaction);
        return true;
    }
}
