// Frame cutting of the receive buffer. The input is a byte stream that a receive loop shaped like
// the TCP client's (room for one receive, write, advance, cut every whole frame) hands to a
// StreamBuffer in chunks, the stream repeated so the buffer grows and compacts. The frames cut must
// be exactly those a plain walk over the whole stream finds, whatever the chunking, and a bad
// header must end the stream where the walk meets it.
//
// Input: u8 repeat count - 1, u32 seed of the chunk sizes, then the stream.
// Nothing is caught: the buffer's errors ("Exceed grow counts", "Fail to move") cannot happen to a
// client that cuts every whole frame, so reaching one is a finding.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "wire/transport/net_event.h"
#include "wire/transport/stream_buffer.h"
#include "wire/transport/tcp_client.h"

namespace {

struct FrameAt {
    std::size_t pos;
    std::int32_t length;
};

// The stream: the input's tail `repeat` times over, never materialised.
struct Stream {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t repeat;
    std::size_t total() const { return size * repeat; }
    std::uint8_t at(std::size_t i) const { return bytes[i % size]; }
    void CopyTo(std::size_t from, std::size_t n, std::uint8_t* out) const {
        for (std::size_t i = 0; i < n; ++i) out[i] = at(from + i);
    }
};

// The walk the cutting must agree with, written from the frame rule: u16 little-endian total length,
// 4 to 4096.
std::vector<FrameAt> WalkFrames(const Stream& s, bool& bad) {
    std::vector<FrameAt> frames;
    bad = false;
    std::size_t pos = 0;
    while (s.total() - pos >= 4) {
        const std::int32_t length = s.at(pos) | (s.at(pos + 1) << 8);
        if (length < 4 || length > 4096) {
            bad = true;
            break;
        }
        if (s.total() - pos < static_cast<std::size_t>(length)) break;
        frames.push_back({pos, length});
        pos += static_cast<std::size_t>(length);
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vxfuzz::Input in(data, size);
    const std::size_t repeat = 1 + in.U8();
    std::uint32_t seed = in.U32() | 1u;
    const auto tail = in.Rest();
    if (tail.empty()) return 0;
    const Stream stream{tail.data(), tail.size(), repeat};

    bool bad = false;
    const std::vector<FrameAt> expected = WalkFrames(stream, bad);

    StreamBuffer buffer;
    std::size_t fed = 0;
    std::size_t cut = 0;
    bool closed = false;
    std::vector<std::uint8_t> want;
    while (fed < stream.total() && !closed) {
        buffer.EnsureRoom(VxTcpClient::kReceiveChunk);
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const std::size_t n =
            std::min<std::size_t>({1 + seed % VxTcpClient::kReceiveChunk, stream.total() - fed,
                                   static_cast<std::size_t>(buffer.Capacity() - buffer.WritePosition())});
        VX_FUZZ_CHECK(n >= 1);
        stream.CopyTo(fed, n, buffer.Data() + buffer.WritePosition());
        buffer.Advance(static_cast<std::int32_t>(n));
        fed += n;
        for (;;) {
            const std::int32_t length = buffer.NextFrameLength(VxNetEvent::kCapacity);
            if (length == 0) break;
            if (length < 0) {
                VX_FUZZ_CHECK(bad && cut == expected.size());
                buffer.Consume(buffer.Unread());
                closed = true;
                break;
            }
            VX_FUZZ_CHECK(cut < expected.size());
            VX_FUZZ_CHECK(length == expected[cut].length);
            VX_FUZZ_CHECK(buffer.Unread() >= length);
            want.resize(static_cast<std::size_t>(length));
            stream.CopyTo(expected[cut].pos, want.size(), want.data());
            VX_FUZZ_CHECK(std::memcmp(buffer.Data() + buffer.ReadPosition(), want.data(), want.size()) == 0);
            buffer.Consume(length);
            ++cut;
        }
        VX_FUZZ_CHECK(0 <= buffer.ReadPosition() && buffer.ReadPosition() <= buffer.WritePosition());
        VX_FUZZ_CHECK(buffer.WritePosition() <= buffer.Capacity());
        VX_FUZZ_CHECK(buffer.Capacity() <= StreamBuffer::kChunk * (1 + StreamBuffer::kMaxGrowCount));
    }
    // Everything arrived: every whole frame was cut, and a bad header closed the stream.
    VX_FUZZ_CHECK(cut == expected.size());
    VX_FUZZ_CHECK(closed == bad);
    return 0;
}
