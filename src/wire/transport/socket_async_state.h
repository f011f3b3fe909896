#pragma once
// VxSocketAsyncState and its kinds: what one asynchronous operation of VxTcpClient carries from its
// start on the main or network thread to its completion on the network worker. Each begun operation
// owns one state, held by its completion callback, and the completion releases it.
//
//   VxConnectState  NE_Connected; nothing beyond the socket
//   VxReceiveState  NE_Recv; the array received into and the offset there (the stream buffer's write
//                   position); released by clearing both
//   VxSendState     NE_Send; the buffers of one gathered send and their byte ranges (room for 24 of
//                   each); released by emptying the ranges and returning every buffer to the pool
//
// Decisions:
// - A send state also releases itself when it is destroyed unreleased (a send that could not
//   begin, a callback dropped on shutdown), so no pooled buffer is lost on any path.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "wire/transport/net_event.h"
#include "wire/transport/packet_writer.h"

class VxSocketAsyncState {
public:
    VxSocketAsyncState(VxNetEventType type, std::uint64_t socket) : m_type(type), m_socket(socket) {}
    virtual ~VxSocketAsyncState() = default;
    VxSocketAsyncState(const VxSocketAsyncState&) = delete;
    VxSocketAsyncState& operator=(const VxSocketAsyncState&) = delete;

    VxNetEventType Type() const { return m_type; }
    // The handle of the socket the operation runs on.
    std::uint64_t Socket() const { return m_socket; }

private:
    VxNetEventType m_type;
    std::uint64_t m_socket;
};

class VxConnectState : public VxSocketAsyncState {
public:
    explicit VxConnectState(std::uint64_t socket)
        : VxSocketAsyncState(VxNetEventType::NE_Connected, socket) {}
};

class VxReceiveState : public VxSocketAsyncState {
public:
    VxReceiveState(std::uint64_t socket, std::span<std::uint8_t> target, std::size_t offset)
        : VxSocketAsyncState(VxNetEventType::NE_Recv, socket), m_target(target), m_offset(offset) {}

    std::span<std::uint8_t> Target() const { return m_target; }
    std::size_t Offset() const { return m_offset; }
    void Release() {
        m_target = {};
        m_offset = 0;
    }

private:
    std::span<std::uint8_t> m_target;
    std::size_t m_offset;
};

class VxSendState : public VxSocketAsyncState {
public:
    static constexpr std::size_t kInitialRoom = 24;

    explicit VxSendState(std::uint64_t socket) : VxSocketAsyncState(VxNetEventType::NE_Send, socket) {
        m_buffers.reserve(kInitialRoom);
        m_ranges.reserve(kInitialRoom);
    }
    ~VxSendState() override { Release(); }

    // Takes the buffer into the batch; its written bytes become the next range.
    void Add(std::unique_ptr<VxPacketBuffer> buffer) {
        m_ranges.push_back(buffer->Written());
        m_buffers.push_back(std::move(buffer));
    }
    bool Empty() const { return m_buffers.empty(); }
    std::size_t Count() const { return m_buffers.size(); }
    const std::vector<std::span<const std::uint8_t>>& Ranges() const { return m_ranges; }
    void Release() {
        m_ranges.clear();
        for (auto& buffer : m_buffers) VxPacketBufferPool::Put(std::move(buffer));
        m_buffers.clear();
    }

private:
    std::vector<std::unique_ptr<VxPacketBuffer>> m_buffers;
    std::vector<std::span<const std::uint8_t>> m_ranges;
};
