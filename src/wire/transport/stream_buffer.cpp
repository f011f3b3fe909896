/*
 * Keeps a stream's unread bytes in one array between two positions: EnsureRoom makes space first,
 * Advance counts what arrived, NextFrameLength looks at the front and Consume drops it.
 */
#include "wire/transport/stream_buffer.h"

#include <algorithm>
#include <cstring>

void StreamBuffer::Clear() {
    std::fill(m_data.begin(), m_data.end(), 0);
    m_readPos = 0;
    m_writePos = 0;
}

void StreamBuffer::EnsureRoom(std::int32_t need) {
    if (Capacity() - m_writePos >= need) return;
    // With a capacity of 262144, 260000 bytes written and 4096 needed, only 2144 are free; fewer
    // than 262144 are consumed, so nothing moves and the array grows to 524288.
    if (m_readPos >= kChunk) {
        const std::int32_t unread = Unread();
        std::memmove(m_data.data(), m_data.data() + m_readPos, static_cast<std::size_t>(unread));
        m_readPos = 0;
        m_writePos = unread;
        if (Capacity() - m_writePos >= need) return;
    }
    if (m_growCount >= kMaxGrowCount) throw VxStreamBufferError("Grow StreamBuffer: Exceed grow counts");
    ++m_growCount;
    m_data.resize(m_data.size() + kChunk, 0);
}

void StreamBuffer::Advance(std::int32_t n) {
    if (n < 0 || static_cast<std::int64_t>(m_writePos) + n > Capacity())
        throw VxStreamBufferError("Grow StreamBuffer: Fail to move");
    m_writePos += n;
}

void StreamBuffer::Consume(std::int32_t n) {
    m_readPos += std::clamp(n, 0, Unread());
    if (m_readPos == m_writePos) {
        m_readPos = 0;
        m_writePos = 0;
    }
}

std::int32_t StreamBuffer::NextFrameLength(std::int32_t maxLength) const {
    if (Unread() < 4) return 0;
    const std::uint8_t* p = m_data.data() + m_readPos;
    const std::int32_t length = p[0] | (p[1] << 8);
    if (length < 4 || length > maxLength) return -1;
    // Header bytes 10 and 1 give 10 + 256 = 266; with 200 bytes unread the frame waits.
    return Unread() < length ? 0 : length;
}
