#pragma once
// StreamBuffer: the receive buffer of one TCP client. Unread bytes lie between the read and the write
// position. Guarded by the client's lock; the receive writes into the array at the write position.
#include <cstdint>
#include <stdexcept>
#include <vector>

class VxStreamBufferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StreamBuffer {
public:
    static constexpr std::int32_t kChunk = 262144;
    static constexpr std::int32_t kMaxGrowCount = 3;

    StreamBuffer() : m_data(kChunk, 0) {}

    // Zeroes the array; both positions 0 (the growth count and the size stay).
    void Clear();
    // Makes room for `need` bytes after the write position: the unread bytes move to the start when at
    // least 262,144 bytes before the read position are consumed, else the array grows by 262,144
    // bytes, at most 3 times ("Grow StreamBuffer: Exceed grow counts").
    void EnsureRoom(std::int32_t need);
    // The receive wrote n bytes at the write position ("Grow StreamBuffer: Fail to move" past the end).
    void Advance(std::int32_t n);
    // n unread bytes were consumed; both positions return to 0 once nothing is left unread.
    void Consume(std::int32_t n);
    // The frame cutting: the total length of the frame that begins at the read position (its u16
    // little-endian header), 0 while that frame has not fully arrived, -1 for a total length below 4
    // or above maxLength (the stream has lost its place).
    std::int32_t NextFrameLength(std::int32_t maxLength) const;

    std::uint8_t* Data() { return m_data.data(); }
    const std::uint8_t* Data() const { return m_data.data(); }
    std::int32_t ReadPosition() const { return m_readPos; }
    std::int32_t WritePosition() const { return m_writePos; }
    std::int32_t Unread() const { return m_writePos - m_readPos; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(m_data.size()); }
    std::int32_t GrowCount() const { return m_growCount; }

private:
    std::vector<std::uint8_t> m_data;
    std::int32_t m_readPos = 0;
    std::int32_t m_writePos = 0;
    std::int32_t m_growCount = 0;
};
