#pragma once
// VxTransactionQueue: the one serial queue of all transactions. It sends one request at a time, in
// registration order, watches the deadline of the request in flight, and lets the connection
// reconnect and resend it when the deadline passes. Main thread only.
//
// Decisions:
// - The start token is a fixed constant of the queue (kStartToken).
// - A kind-1 answer is routed only to the current, started transaction (IsAnswerable); an answer
//   naming a transaction that is listed but was never sent is dropped like an unknown one.
// - RemoveWhere takes transactions out without the "NetworkError" box; the front connection uses it
//   to drop its log-in requests when it authenticates again after a reconnect.
// - ResetState returns the queue to its just-created state (a restarted engine, tests).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/singleton.h"
#include "net/client/transaction.h"

class VxTransactionQueue : public VxLazySingleton<VxTransactionQueue> {
public:
    static constexpr std::int32_t kStartToken = 0x5A17;

    // Stopped: nothing (no id). Otherwise id = counter + 1 and appended.
    void Register(std::shared_ptr<VxTransaction> transaction);
    // The current one: no current any more; any other: the error flag, "WTF :{0} : {1}" and the
    // "NetworkError {0}" box. Removed from the list in both cases.
    void Finish(VxTransaction* transaction);
    // Stops the queue for the rest of the run and empties the list (the current reference stays).
    void Clear();
    // The listed transaction of that id, or none (a negative id matches none).
    std::shared_ptr<VxTransaction> FindById(std::int32_t id) const;
    // Whether an answer naming id may be handed to a transaction: it is the current, started one.
    std::shared_ptr<VxTransaction> FindAnswerable(std::int32_t id) const;
    std::shared_ptr<VxTransaction> Current() const { return m_current; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_transactions.size()); }
    // Empty list: true. With a current transaction: false exactly when now is past its deadline. With
    // none current: StartNext, then true.
    bool Update(double now);
    void StartNext();
    void RetryCurrent();
    // Takes out every listed transaction the predicate accepts (the current one included), without a
    // box; returns how many.
    int RemoveWhere(const std::function<bool(const VxTransaction&)>& predicate);

    std::int32_t StartToken() const { return m_startToken; }
    bool IsStopped() const { return m_isStopped; }
    bool HasError() const { return m_isError; }
    std::uint32_t LastId() const { return m_idCounter; }
    const std::vector<std::shared_ptr<VxTransaction>>& Transactions() const { return m_transactions; }

    void ResetState();

    // Where registered transactions go instead of the list: the offline play answers them on the
    // client, so none is listed or sent. None (the default, and after ResetState): the list.
    using Divert = std::function<void(std::shared_ptr<VxTransaction>)>;
    void SetDivert(Divert divert) { m_divert = std::move(divert); }
    bool IsDiverted() const { return static_cast<bool>(m_divert); }

private:
    std::shared_ptr<VxTransaction> m_current;
    std::uint32_t m_idCounter = 0;
    std::vector<std::shared_ptr<VxTransaction>> m_transactions;
    std::int32_t m_startToken = kStartToken;
    bool m_isStopped = false;
    bool m_isError = false;
    Divert m_divert;
};
