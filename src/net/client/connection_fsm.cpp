#include "net/client/connection_fsm.h"

#include "engine/time.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/net_connection.h"

namespace {

class VxConnectionWaitState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
};

class VxConnectionTryConnectState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Update() override {
        const double now = VxConnectionFsm::Now();
        if (now - m_lastAttempt <= VxConnectionFsm::kConnectInterval) return;
        ++m_owner.m_connectAttemptCount;
        if (m_owner.m_connectAttemptCount > VxConnectionFsm::kMaxConnectAttempts) {
            m_owner.ChangeState(VxConnectionState::GIVE_UP);
            return;
        }
        m_lastAttempt = now;
        m_owner.Owner().OnTryConnect();
    }
    std::optional<double> AwaitedDeadline() const override {
        const VxTcpClient* client = m_owner.Owner().Client();
        if (!client || !client->ConnectOutcomePending()) return std::nullopt;
        return m_lastAttempt + VxConnectionFsm::kConnectInterval;
    }

private:
    double m_lastAttempt = 0;
};

// CHECK_VERSION and CHECK_AUTH: the hook on entry, and the client closed once the deadline passes.
class VxConnectionHandshakeState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override {
        m_entered = VxConnectionFsm::Now();
        m_closed = false;
        if (m_index == VxConnectionState::CHECK_VERSION)
            m_owner.Owner().OnCheckVersion();
        else
            m_owner.Owner().OnCheckAuth();
    }
    void Update() override {
        if (m_closed || VxConnectionFsm::Now() - m_entered <= VxConnectionFsm::kHandshakeDeadline) return;
        m_closed = true;
        m_owner.Owner().Disconnect();
    }
    std::optional<double> AwaitedDeadline() const override {
        if (m_closed) return std::nullopt;
        return m_entered + VxConnectionFsm::kHandshakeDeadline;
    }

private:
    double m_entered = 0;
    bool m_closed = false;
};

class VxConnectionStableState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override {
        m_owner.m_isConnected = true;
        m_owner.Owner().OnStable();
        m_owner.m_connectAttemptCount = 0;
        m_entered = VxConnectionFsm::Now();
    }
    void Update() override {
        const double now = VxConnectionFsm::Now();
        if (!VxTransactionQueue::Instance().Update(now)) {
            m_owner.ChangeState(VxConnectionState::TRY_CONNECT);
            return;
        }
        if (m_owner.m_closeCount >= 1 && now - m_entered > VxConnectionFsm::kStableResetTime)
            m_owner.m_closeCount = 0;
    }
    std::optional<double> AwaitedDeadline() const override {
        const std::shared_ptr<VxTransaction> current = VxTransactionQueue::Instance().Current();
        if (!current || current->IsDone() || current->TryCount() == 0) return std::nullopt;
        return current->Deadline();
    }

private:
    double m_entered = 0;
};

class VxConnectionClosedState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override {
        if (m_owner.m_isKicked) return;
        if (m_owner.m_closeCount < VxConnectionFsm::kMaxCloseCount) {
            ++m_owner.m_closeCount;
            m_owner.Owner().OnNetClosed();
            return;
        }
        m_owner.ChangeState(VxConnectionState::GIVE_UP);
    }
};

class VxConnectionDisableState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override { m_owner.Owner().OnDisable(); }
};

class VxConnectionKickedState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override {
        m_owner.m_isKicked = true;
        VxTransactionQueue::Instance().Clear();
    }
};

class VxConnectionGiveUpState : public VxConnectionStateBase {
public:
    using VxConnectionStateBase::VxConnectionStateBase;
    void Enter() override {
        VxTransactionQueue::Instance().Clear();
        const int text = m_owner.m_closeCount > 5 ? 376 : 377;
        VxNetNotice::ShowQuitBox(VxNetNotice::Text(text));
    }
};

}  // namespace

VxConnectionFsm::VxConnectionFsm(VxNetConnection& owner) : m_owner(owner) {
    using S = VxConnectionState;
    m_states[0] = std::make_unique<VxConnectionWaitState>(*this, S::WAIT);
    m_states[1] = std::make_unique<VxConnectionTryConnectState>(*this, S::TRY_CONNECT);
    m_states[2] = std::make_unique<VxConnectionHandshakeState>(*this, S::CHECK_VERSION);
    m_states[3] = std::make_unique<VxConnectionHandshakeState>(*this, S::CHECK_AUTH);
    m_states[4] = std::make_unique<VxConnectionStableState>(*this, S::STABLE);
    m_states[5] = std::make_unique<VxConnectionClosedState>(*this, S::CLOSED);
    m_states[6] = std::make_unique<VxConnectionDisableState>(*this, S::DISABLE);
    m_states[7] = std::make_unique<VxConnectionKickedState>(*this, S::KICKED);
    m_states[8] = std::make_unique<VxConnectionGiveUpState>(*this, S::GIVE_UP);
    m_current = m_states[0].get();
    m_previous = m_current;
}

VxConnectionFsm::~VxConnectionFsm() = default;

std::optional<double> VxConnectionFsm::AwaitedDeadline() const {
    return m_current ? m_current->AwaitedDeadline() : std::nullopt;
}

double VxConnectionFsm::Now() {
    return engine::Time::unscaledTimeAsDouble();
}

void VxConnectionFsm::ChangeState(VxConnectionState state) {
    const int index = static_cast<int>(state);
    if (index < 0 || index >= static_cast<int>(m_states.size())) return;
    m_previous = m_current;
    m_current = m_states[static_cast<std::size_t>(index)].get();
    m_current->Enter();
}

void VxConnectionFsm::Update() {
    if (m_current) m_current->Update();
}
