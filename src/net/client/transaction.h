#pragma once
// VxTransaction: one request that expects an answer from the front or host server. A member class
// (VxTxn<Request>) keeps its request fields, sends its request when the queue starts it, and
// consumes the answer frames that carry its transaction id. Main thread only.
//
// Decisions:
// - Create<T>(args...) builds a member and registers it with the queue, which shares its ownership
//   (a transaction stays alive while the connection that routes its answer still uses it, even when
//   a kick empties the queue meanwhile).
// - Deadlines are engine unscaled seconds held as double.
// - A request whose frame cannot be written at all (SendRequest answers FrameFailed) can never
//   succeed: the transaction is finished at once with an error box (title text 6) instead of being
//   retried after every reconnect; a socket that is not connected keeps the deadline and retry path.
// - OnDone is the one notification hook: the second one, which no member fills and no caller runs,
//   is left out.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "wire/transport/tcp_client.h"

class VxNetConnection;
class VxPacketReader;
class VxSendPacket;

enum class VxTransactionResult : std::int32_t { ER_Progress = 0, ER_Done = 1, ER_Max = 2 };

class VxTransaction {
public:
    static constexpr std::int64_t kDefaultTimeoutMs = 25000;

    // time-out = milliseconds / 1000 (integer division).
    explicit VxTransaction(std::int64_t timeoutMs = kDefaultTimeoutMs);
    virtual ~VxTransaction();
    VxTransaction(const VxTransaction&) = delete;
    VxTransaction& operator=(const VxTransaction&) = delete;

    // Builds a T and registers it (no id and never sent when the queue is stopped).
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto transaction = std::make_shared<T>(std::forward<Args>(args)...);
        RegisterWithQueue(transaction);
        return transaction;
    }

    // Base: deadline = now + time-out; try count + 1. Members check the token first (BeginStart).
    virtual void Start(std::int32_t token);
    virtual VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) = 0;
    // Runs after an answer completed the transaction; empty in every member.
    virtual void OnDone() {}
    // Only the first call acts: done, then the queue's Finish.
    virtual void Finish();

    bool IsExpired(double now) const { return m_deadline < now; }
    void ResetDeadline();
    // "ReTry : {0}, PC{1}" to the on-screen log, then Start(token).
    bool Retry(std::int32_t token);

    std::uint32_t Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    double Deadline() const { return m_deadline; }
    bool IsDone() const { return m_done; }
    std::int32_t TryCount() const { return m_tryCount; }
    std::uint64_t TimeoutSeconds() const { return m_timeout; }

protected:
    // The token check and the base Start; false (nothing done) for a foreign token.
    bool BeginStart(std::int32_t token);
    // Sends the request on the connection; a frame that cannot be written finishes the transaction
    // (see the decisions above).
    VxSendResult SendRequest(VxNetConnection& connection, const VxSendPacket& packet);
    void SetName(std::string name) { m_name = std::move(name); }

private:
    friend class VxTransactionQueue;
    static void RegisterWithQueue(std::shared_ptr<VxTransaction> transaction);

    std::uint32_t m_id = 0;
    std::string m_name;
    double m_deadline = 0;
    bool m_done = false;
    std::int32_t m_tryCount = 0;
    std::uint64_t m_timeout = 0;
};
