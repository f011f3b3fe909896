#include "net/client/transaction_queue.h"

#include <algorithm>

#include "engine/text/format.h"
#include "net/client/net_notice.h"

void VxTransactionQueue::Register(std::shared_ptr<VxTransaction> transaction) {
    if (m_isStopped || !transaction) return;
    transaction->m_id = ++m_idCounter;
    if (m_divert) {
        m_divert(std::move(transaction));
        return;
    }
    m_transactions.push_back(std::move(transaction));
}

void VxTransactionQueue::Finish(VxTransaction* transaction) {
    if (!transaction) return;
    const auto same = [transaction](const std::shared_ptr<VxTransaction>& t) {
        return t.get() == transaction;
    };
    // Keeps the transaction alive to the end of this call, whoever else lets it go.
    std::shared_ptr<VxTransaction> hold;
    if (auto it = std::find_if(m_transactions.begin(), m_transactions.end(), same);
        it != m_transactions.end())
        hold = *it;
    if (m_current && m_current->Id() == transaction->Id()) {
        if (!hold) hold = m_current;
        m_current.reset();
    } else {
        m_isError = true;
        VxNetNotice::Log(engine::text::Format("WTF :{0} : {1}", m_current ? m_current->Name() : std::string(),
                                              transaction->Name()),
                         1);
        VxNetNotice::ShowBox(VxMessageBoxType::OK, engine::text::Format("NetworkError {0}", m_startToken), {},
                             {});
    }
    std::erase_if(m_transactions, same);
}

void VxTransactionQueue::Clear() {
    m_isStopped = true;
    m_transactions.clear();
}

std::shared_ptr<VxTransaction> VxTransactionQueue::FindById(std::int32_t id) const {
    if (id < 0) return nullptr;
    for (const auto& t : m_transactions)
        if (t->Id() == static_cast<std::uint32_t>(id)) return t;
    return nullptr;
}

std::shared_ptr<VxTransaction> VxTransactionQueue::FindAnswerable(std::int32_t id) const {
    std::shared_ptr<VxTransaction> t = FindById(id);
    if (!t || t != m_current || t->IsDone()) return nullptr;
    return t;
}

bool VxTransactionQueue::Update(double now) {
    if (m_transactions.empty()) return true;
    if (m_current) return !m_current->IsExpired(now);
    StartNext();
    return true;
}

void VxTransactionQueue::StartNext() {
    if (m_transactions.empty()) return;
    if (m_transactions.front() == m_current) return;
    m_current = m_transactions.front();
    std::shared_ptr<VxTransaction> started = m_current;  // Start may finish it at once
    started->Start(m_startToken);
}

void VxTransactionQueue::RetryCurrent() {
    if (std::shared_ptr<VxTransaction> current = m_current) current->Retry(m_startToken);
}

int VxTransactionQueue::RemoveWhere(const std::function<bool(const VxTransaction&)>& predicate) {
    const auto before = m_transactions.size();
    std::erase_if(m_transactions, [&](const std::shared_ptr<VxTransaction>& t) { return predicate(*t); });
    if (m_current && predicate(*m_current)) m_current.reset();
    return static_cast<int>(before - m_transactions.size());
}

void VxTransactionQueue::ResetState() {
    m_current.reset();
    m_idCounter = 0;
    m_transactions.clear();
    m_startToken = kStartToken;
    m_isStopped = false;
    m_isError = false;
    m_divert = nullptr;
}
