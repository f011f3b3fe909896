#include "net/client/transaction.h"

#include "engine/text/format.h"
#include "net/client/connection_fsm.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/net_connection.h"

VxTransaction::VxTransaction(std::int64_t timeoutMs)
    : m_timeout(static_cast<std::uint64_t>(timeoutMs < 0 ? 0 : timeoutMs / 1000)) {}

VxTransaction::~VxTransaction() = default;

void VxTransaction::RegisterWithQueue(std::shared_ptr<VxTransaction> transaction) {
    VxTransactionQueue::Instance().Register(std::move(transaction));
}

void VxTransaction::Start(std::int32_t token) {
    (void)token;
    m_deadline = VxConnectionFsm::Now() + static_cast<double>(m_timeout);
    ++m_tryCount;
}

bool VxTransaction::BeginStart(std::int32_t token) {
    if (token != VxTransactionQueue::Instance().StartToken()) return false;
    VxTransaction::Start(token);
    return true;
}

void VxTransaction::ResetDeadline() {
    m_deadline = VxConnectionFsm::Now() + static_cast<double>(m_timeout);
}

bool VxTransaction::Retry(std::int32_t token) {
    VxNetNotice::Log(engine::text::Format("ReTry : {0}, PC{1}", m_name, m_tryCount));
    Start(token);
    return true;
}

void VxTransaction::Finish() {
    if (m_done) return;
    m_done = true;
    VxTransactionQueue::Instance().Finish(this);
}

VxSendResult VxTransaction::SendRequest(VxNetConnection& connection, const VxSendPacket& packet) {
    const VxSendResult result = connection.Send(packet);
    if (result == VxSendResult::FrameFailed) {
        // The request can never be written: end it here rather than after every reconnect.
        VxNetNotice::Log(engine::text::Format("Send Fail : {0}", m_name), 1);
        VxNetNotice::ShowBox(VxMessageBoxType::OK, engine::text::Format("NetworkError {0}", m_name), {}, {});
        Finish();
    }
    return result;
}
