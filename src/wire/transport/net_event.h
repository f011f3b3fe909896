#pragma once
// VxNetEvent: one thing the socket side tells the main thread (connected, a received frame, closed).
// Pooled by each TCP client; a received frame is copied whole (header included) into the payload.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/enum_names.h"
#include "wire/transport/object_pool.h"

// Why a client closed, carried by its NE_Closed event: the line a person reads names it.
// clang-format off
#define VX_CLOSE_REASONS(X) \
    X(Local, 0) X(Refused, 1) X(TimedOut, 2) X(HostNotFound, 3) X(Unreachable, 4) X(Reset, 5) \
    X(ClosedByServer, 6) X(BadFrame, 7) X(SendFailed, 8) X(Failed, 9)
// clang-format on
ENGINE_ENUM(VxCloseReason, std::int32_t, VX_CLOSE_REASONS)

// "connection refused", "closed by the server", "bad frame", ...
std::string_view VxCloseReasonText(VxCloseReason reason);

enum class VxNetEventType : std::int32_t {
    NE_None = 0,
    NE_Connected = 1,
    NE_Recv = 2,
    NE_Send = 3,
    NE_Closed = 4
};

class VxNetEvent : public VxPoolable {
public:
    static constexpr std::int32_t kCapacity = 4096;

    VxNetEventType m_type = VxNetEventType::NE_None;
    std::array<std::uint8_t, kCapacity> m_payload{};
    std::int32_t m_length = 0;
    std::int32_t m_capacity = kCapacity;
    std::uint64_t m_socketHandle = 0;                    // NE_Closed: the socket that closed
    VxCloseReason m_closeReason = VxCloseReason::Local;  // NE_Closed: why

    // Zeroes the payload; length 0, type NE_None.
    void Reset() override {
        m_payload.fill(0);
        m_length = 0;
        m_type = VxNetEventType::NE_None;
        m_socketHandle = 0;
        m_closeReason = VxCloseReason::Local;
    }
    void Release() override {}
};
