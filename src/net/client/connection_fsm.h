#pragma once
// VxConnectionFsm: the state machine of one server connection (connect, version, authentication,
// stable, reconnect, give up). Times are the engine's unscaled seconds. Main thread only.
//
//   TRY_CONNECT  an attempt when more than 3 s passed since this state's last one; the 201st attempt
//                without reaching STABLE gives up
//   STABLE       watches the transaction queue's deadline (passed: TRY_CONNECT) and clears the close
//                count after 10 s
//   CLOSED       up to 6 closes go through OnNetClosed; the next gives up; a kicked connection stays
//   KICKED, GIVE_UP  stop the transaction queue; GIVE_UP shows its box (text 377, or 376 after more
//                than 5 closes) whose OK quits
//
// A state that waits for the server says until when (AwaitedDeadline): TRY_CONNECT while its connect's
// outcome is not taken yet (until the next attempt's time), CHECK_VERSION and CHECK_AUTH until their
// deadline, STABLE while the queue's current transaction waits for its answer (its deadline).
//
// Decisions:
// - CHECK_VERSION and CHECK_AUTH have a deadline of 25 s from their entry; when it passes the
//   connection's client is closed, so a server that never answers ends in the close rules (and at
//   last in GIVE_UP) instead of a wait without end.
// - The box of GIVE_UP also runs its quit action from the back key.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/enum_names.h"

class VxNetConnection;
class VxConnectionFsm;

#define VX_CONNECTION_STATES(X) \
    X(WAIT, 0)                  \
    X(TRY_CONNECT, 1)           \
    X(CHECK_VERSION, 2)         \
    X(CHECK_AUTH, 3) X(STABLE, 4) X(CLOSED, 5) X(DISABLE, 6) X(KICKED, 7) X(GIVE_UP, 8) X(MAX, 9)
ENGINE_ENUM(VxConnectionState, std::int32_t, VX_CONNECTION_STATES)

class VxConnectionStateBase {
public:
    VxConnectionStateBase(VxConnectionFsm& owner, VxConnectionState index) : m_owner(owner), m_index(index) {}
    virtual ~VxConnectionStateBase() = default;
    virtual void Enter() {}
    virtual void Update() {}
    // The time by which this state expects the server's side of it (a connect, a handshake answer, the
    // current transaction's answer); none when it waits for no answer.
    virtual std::optional<double> AwaitedDeadline() const { return std::nullopt; }
    VxConnectionState Index() const { return m_index; }

protected:
    VxConnectionFsm& m_owner;
    VxConnectionState m_index;
};

class VxConnectionFsm {
public:
    static constexpr double kConnectInterval = 3.0;
    static constexpr std::int32_t kMaxConnectAttempts = 200;
    static constexpr std::int32_t kMaxCloseCount = 6;
    static constexpr double kStableResetTime = 10.0;
    static constexpr double kHandshakeDeadline = 25.0;

    explicit VxConnectionFsm(VxNetConnection& owner);
    ~VxConnectionFsm();
    VxConnectionFsm(const VxConnectionFsm&) = delete;
    VxConnectionFsm& operator=(const VxConnectionFsm&) = delete;

    // previous = current; current = the state of that index; its Enter runs at once (also when it is
    // the current state already).
    void ChangeState(VxConnectionState state);
    void Update();
    // The current state's AwaitedDeadline.
    std::optional<double> AwaitedDeadline() const;

    VxConnectionState CurrentState() const {
        return m_current ? m_current->Index() : VxConnectionState::WAIT;
    }
    VxConnectionState PreviousState() const {
        return m_previous ? m_previous->Index() : VxConnectionState::WAIT;
    }
    VxNetConnection& Owner() const { return m_owner; }

    // The engine's unscaled time in seconds.
    static double Now();

    bool m_isConnected = false;  // set on every entry to STABLE, never cleared
    bool m_isKicked = false;
    std::int32_t m_connectAttemptCount = 0;
    std::int32_t m_closeCount = 0;

private:
    VxConnectionStateBase* m_current = nullptr;
    VxConnectionStateBase* m_previous = nullptr;
    std::array<std::unique_ptr<VxConnectionStateBase>, 9> m_states;
    VxNetConnection& m_owner;
};
