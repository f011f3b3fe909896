#pragma once
// The send side of the body encoding: VxPacketBuffer (the unit of memory on the send path), its
// process-wide pool VxPacketBufferPool, the 4-byte frame header VxPacketHeader and VxPacketWriter.
//
// The writer owns its buffer while a packet is built; TakeBuffer hands it on (to the TCP client's
// send queue, which returns it to the pool). A writer destroyed while it still owns a buffer returns
// it to the pool, so a failed build loses nothing.
//
// Every failure throws VxPacketError with its fixed text and leaves the index and the buffer as they
// were (a string whose count fitted but whose text did not is undone as a whole).
//
// Decisions:
// - An index set before the start of the buffer (SetIndex with a negative value) makes every write
//   fail with the out-of-bounds text, instead of writing in front of the packet.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/little_endian.h"
#include "engine/utf8.h"
#include "wire/transport/object_pool.h"
#include "wire/transport/packet_reader.h"

class VxPacketBuffer : public VxPoolable {
public:
    static constexpr std::int32_t kDefaultSize = 4096;

    // 4096 bytes, offset 0, capacity 4096.
    VxPacketBuffer();
    // Wraps the given bytes; the packet starts at offset and may use capacity bytes (length 0).
    // std::invalid_argument when that range does not lie inside the bytes.
    VxPacketBuffer(std::vector<std::uint8_t> data, std::int32_t offset, std::int32_t capacity);

    // Zeroes the data over its capacity; length 0, offset 0.
    void Reset() override;
    void Release() override {}

    std::vector<std::uint8_t>& Data() { return m_data; }
    const std::vector<std::uint8_t>& Data() const { return m_data; }
    std::int32_t Offset() const { return m_offset; }
    std::int32_t Capacity() const { return m_capacity; }
    std::int32_t Length() const { return m_length; }
    void SetLength(std::int32_t length) { m_length = length; }
    // The packet's written bytes.
    std::span<const std::uint8_t> Written() const {
        return {m_data.data() + m_offset, static_cast<std::size_t>(m_length)};
    }
    std::span<std::uint8_t> WrittenMutable() {
        return {m_data.data() + m_offset, static_cast<std::size_t>(m_length)};
    }

private:
    std::vector<std::uint8_t> m_data;
    std::int32_t m_offset = 0;
    std::int32_t m_capacity = 0;
    std::int32_t m_length = 0;
};

// The one process-wide pool of send buffers, created empty on first use. Only buffers of the pooled
// form (4096 bytes of their own) go back into it; a buffer wrapping other bytes is simply dropped.
class VxPacketBufferPool {
public:
    static VxObjectPool<VxPacketBuffer>& Instance();
    static std::unique_ptr<VxPacketBuffer> Get() { return Instance().Get(); }
    static void Put(std::unique_ptr<VxPacketBuffer> buffer);
};

class VxPacketWriter;

// u16 total length (header included), u8 encrypt flag, u8 reserved.
struct VxPacketHeader {
    static constexpr std::int32_t Size = 4;

    std::uint16_t m_totalLength = 0;
    std::uint8_t m_encryptFlag = 0;
    std::uint8_t m_reserved = 0;

    VxPacketHeader() = default;
    VxPacketHeader(std::uint16_t totalLength, std::uint8_t flag, std::uint8_t reserved)
        : m_totalLength(totalLength), m_encryptFlag(flag), m_reserved(reserved) {}
    // Reads u16, u8, u8.
    explicit VxPacketHeader(VxPacketReader& reader);
    // From 4 bytes at start ("Read Packet: Out Of Bounds" when they are not there).
    VxPacketHeader(std::span<const std::uint8_t> bytes, std::size_t start);

    // [length low, length high, flag, reserved]
    std::array<std::uint8_t, 4> ToBytes() const;
    void Write(VxPacketWriter& writer) const;
};

class VxPacketWriter {
public:
    static constexpr const char* kBufferNull = "Write Packet: Buffer is null";
    static constexpr const char* kZeroBytes = "Write Packet: Zero Byte To Write";

    // A pooled buffer.
    VxPacketWriter();
    // A null buffer fails with "Write Packet: Buffer is null".
    explicit VxPacketWriter(std::unique_ptr<VxPacketBuffer> buffer);
    ~VxPacketWriter();
    VxPacketWriter(const VxPacketWriter&) = delete;
    VxPacketWriter& operator=(const VxPacketWriter&) = delete;

    // Writes the current (all-zero) header, so the index becomes 4.
    void ReserveHeader();
    // The header's total length becomes the index and its 4 bytes are copied over the packet's first 4.
    void FinishHeader();

    std::int32_t Index() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }
    VxPacketBuffer* Buffer() const { return m_buffer.get(); }
    // Replaces the buffer (the previous one goes back to the pool); null fails as in the constructor.
    void SetBuffer(std::unique_ptr<VxPacketBuffer> buffer);
    // Hands the buffer on; the writer holds none afterwards.
    std::unique_ptr<VxPacketBuffer> TakeBuffer();
    VxPacketHeader& Header() { return m_header; }

    // The scalars, inline: a bounds check and one little-endian store.
    [[gnu::always_inline]] void WriteBool(bool v) { WriteFixed<std::uint8_t>(v ? 1 : 0); }
    [[gnu::always_inline]] void WriteChar(char16_t v) {
        WriteFixed<std::uint16_t>(static_cast<std::uint16_t>(v));
    }
    [[gnu::always_inline]] void WriteByte(std::uint8_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteSByte(std::int8_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteInt16(std::int16_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteUInt16(std::uint16_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteInt32(std::int32_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteUInt32(std::uint32_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteInt64(std::int64_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteUInt64(std::uint64_t v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteSingle(float v) { WriteFixed(v); }
    [[gnu::always_inline]] void WriteDouble(double v) { WriteFixed(v); }
    // UTF-8 text, sent as UTF-16LE behind its u16 byte count (modulo 65,536); encoded straight into
    // the buffer.
    void WriteString(std::string_view utf8);
    // UTF-16 code units exactly as given.
    void WriteString(std::u16string_view units);
    // Copies the first n bytes of the source.
    void WriteBytes(std::span<const std::uint8_t> source, std::int32_t n);
    void WriteBytes(std::span<const std::uint8_t> source) {
        WriteBytes(source, static_cast<std::int32_t>(source.size()));
    }

    // The packet's written bytes.
    std::span<std::uint8_t> Written();

    // For inline encoders (wire/messages/wire_io.h): the free bytes after the index are [Cursor(),
    // End()), none without a buffer or with a negative index; MoveTo sets the index (and the written
    // length) to a point inside them, and does nothing given the null cursor of no free bytes.
    // EncodeString writes a string (its count, then UTF-16LE) at `at` and returns the point past it,
    // or null (nothing written) when it might not fit before end.
    static std::uint8_t* EncodeString(std::uint8_t* at, std::uint8_t* end, std::string_view utf8);
    std::uint8_t* Cursor() const {
        return m_buffer && m_index >= 0 && m_index <= m_buffer->Capacity() ? Base() + m_index : nullptr;
    }
    std::uint8_t* End() const { return Cursor() ? Base() + m_buffer->Capacity() : nullptr; }
    void MoveTo(std::uint8_t* at) {
        if (!at) return;
        m_index = static_cast<std::int32_t>(at - Base());
        m_buffer->SetLength(m_index);
    }

private:
    std::uint8_t* Base() const { return m_buffer->Data().data() + m_buffer->Offset(); }
    VxPacketBuffer& Need();
    // Forced inline, as the reader's loads are.
    template <class T>
    [[gnu::always_inline]] void WriteFixed(T v) {
        VxPacketBuffer* b = m_buffer.get();
        if (b && m_index >= 0 &&
            static_cast<std::int64_t>(m_index) + static_cast<std::int64_t>(sizeof(T)) <= b->Capacity())
            [[likely]] {
            VxLittleEndian::Store(v, b->Data().data() + b->Offset() + m_index);
            m_index += static_cast<std::int32_t>(sizeof(T));
            b->SetLength(m_index);
            return;
        }
        std::uint8_t bytes[sizeof(T)];
        VxLittleEndian::Store(v, bytes);
        WriteBytes(bytes);  // fails with the writer's own text
    }
    // A string: its u16 byte count, then encode(out) writes its byteCount bytes at out, straight into
    // the buffer when they fit.
    template <class Encode>
    void WriteEncoded(std::size_t byteCount, const Encode& encode);

    std::unique_ptr<VxPacketBuffer> m_buffer;
    std::int32_t m_index = 0;
    VxPacketHeader m_header;
};

inline std::uint8_t* VxPacketWriter::EncodeString(std::uint8_t* at, std::uint8_t* end,
                                                  std::string_view utf8) {
    // UTF-16 takes at most twice the bytes of UTF-8: when that much fits, the text is encoded in one
    // pass and its count written after it.
    if (!at || utf8.size() > 0x7fff || end - at < 2 + 2 * static_cast<std::ptrdiff_t>(utf8.size()))
        return nullptr;
    const std::size_t byteCount =
        engine::text::Utf8ToUtf16LEInRoom(utf8, at + 2, static_cast<std::size_t>(end - at - 2));
    VxLittleEndian::Store(static_cast<std::uint16_t>(byteCount), at);
    return at + 2 + byteCount;
}
