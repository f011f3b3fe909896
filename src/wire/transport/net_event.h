#pragma once
// VxNetEvent: one thing the socket side tells the main thread (connected, a received frame, closed).
// Pooled by each TCP client; a received frame is copied whole (header included) into the payload.
#include <array>
#include <cstdint>

#include "wire/transport/object_pool.h"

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
    std::uint64_t m_socketHandle = 0;  // NE_Closed: the socket that closed

    // Zeroes the payload; length 0, type NE_None.
    void Reset() override {
        m_payload.fill(0);
        m_length = 0;
        m_type = VxNetEventType::NE_None;
        m_socketHandle = 0;
    }
    void Release() override {}
};
