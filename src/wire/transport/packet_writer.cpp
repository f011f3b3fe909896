#include "wire/transport/packet_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "core/util/little_endian.h"
#include "engine/text/format.h"
#include "engine/utf8.h"

// ---- VxPacketBuffer -----------------------------------------------------------------------------

VxPacketBuffer::VxPacketBuffer() : m_data(kDefaultSize, 0), m_offset(0), m_capacity(kDefaultSize) {}

VxPacketBuffer::VxPacketBuffer(std::vector<std::uint8_t> data, std::int32_t offset, std::int32_t capacity)
    : m_data(std::move(data)), m_offset(offset), m_capacity(capacity) {
    if (offset < 0 || capacity < 0 ||
        static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(capacity) > m_data.size())
        throw std::invalid_argument("VxPacketBuffer: range outside the data");
}

void VxPacketBuffer::Reset() {
    std::fill_n(m_data.begin(), std::min<std::size_t>(m_data.size(), static_cast<std::size_t>(m_capacity)),
                0);
    m_length = 0;
    m_offset = 0;
}

VxObjectPool<VxPacketBuffer>& VxPacketBufferPool::Instance() {
    // Never destroyed: the network worker may still return a sent buffer while the program's statics
    // are being destroyed at exit.
    static auto* pool = new VxObjectPool<VxPacketBuffer>();
    return *pool;
}

void VxPacketBufferPool::Put(std::unique_ptr<VxPacketBuffer> buffer) {
    if (!buffer || buffer->Data().size() != static_cast<std::size_t>(VxPacketBuffer::kDefaultSize) ||
        buffer->Capacity() != VxPacketBuffer::kDefaultSize)
        return;
    Instance().Put(std::move(buffer));
}

// ---- VxPacketHeader -----------------------------------------------------------------------------

VxPacketHeader::VxPacketHeader(VxPacketReader& reader) {
    reader.ReadUInt16(m_totalLength);
    reader.ReadByte(m_encryptFlag);
    reader.ReadByte(m_reserved);
}

VxPacketHeader::VxPacketHeader(std::span<const std::uint8_t> bytes, std::size_t start) {
    if (start > bytes.size() || bytes.size() - start < 4) throw VxPacketError(VxPacketReader::kOutOfBounds);
    m_totalLength = static_cast<std::uint16_t>(bytes[start] | (bytes[start + 1] << 8));
    m_encryptFlag = bytes[start + 2];
    m_reserved = bytes[start + 3];
}

std::array<std::uint8_t, 4> VxPacketHeader::ToBytes() const {
    return {static_cast<std::uint8_t>(m_totalLength & 0xff), static_cast<std::uint8_t>(m_totalLength >> 8),
            m_encryptFlag, m_reserved};
}

void VxPacketHeader::Write(VxPacketWriter& writer) const {
    const auto bytes = ToBytes();
    writer.WriteBytes(bytes);
}

// ---- VxPacketWriter -----------------------------------------------------------------------------

VxPacketWriter::VxPacketWriter() : m_buffer(VxPacketBufferPool::Get()) {}

VxPacketWriter::VxPacketWriter(std::unique_ptr<VxPacketBuffer> buffer) : m_buffer(std::move(buffer)) {
    if (!m_buffer) throw VxPacketError(kBufferNull);
}

VxPacketWriter::~VxPacketWriter() {
    VxPacketBufferPool::Put(std::move(m_buffer));
}

void VxPacketWriter::SetBuffer(std::unique_ptr<VxPacketBuffer> buffer) {
    if (!buffer) throw VxPacketError(kBufferNull);
    VxPacketBufferPool::Put(std::move(m_buffer));
    m_buffer = std::move(buffer);
}

std::unique_ptr<VxPacketBuffer> VxPacketWriter::TakeBuffer() {
    return std::move(m_buffer);
}

VxPacketBuffer& VxPacketWriter::Need() {
    if (!m_buffer) throw VxPacketError(kBufferNull);
    return *m_buffer;
}

std::span<std::uint8_t> VxPacketWriter::Written() {
    VxPacketBuffer& b = Need();
    return {b.Data().data() + b.Offset(), static_cast<std::size_t>(m_index)};
}

void VxPacketWriter::ReserveHeader() {
    m_header.Write(*this);
}

void VxPacketWriter::FinishHeader() {
    VxPacketBuffer& b = Need();
    if (b.Capacity() < VxPacketHeader::Size) throw VxPacketError(kBufferNull);
    m_header.m_totalLength = static_cast<std::uint16_t>(m_index);
    const auto bytes = m_header.ToBytes();
    std::memcpy(b.Data().data() + b.Offset(), bytes.data(), bytes.size());
}

void VxPacketWriter::WriteBytes(std::span<const std::uint8_t> source, std::int32_t n) {
    VxPacketBuffer& b = Need();
    if (n == 0) throw VxPacketError(kZeroBytes);
    if (n < 0 || m_index < 0 || static_cast<std::int64_t>(m_index) + n > b.Capacity() ||
        static_cast<std::size_t>(n) > source.size()) {
        throw VxPacketError(engine::text::Format(
            "Write Packet: Out Of Bounds. m_buffer.Size({0}), m_index({1}), src length({2})", b.Capacity(),
            m_index, n));
    }
    std::memcpy(b.Data().data() + b.Offset() + m_index, source.data(), static_cast<std::size_t>(n));
    m_index += n;
    b.SetLength(m_index);
}

template <class Encode>
void VxPacketWriter::WriteEncoded(std::size_t byteCount, const Encode& encode) {
    VxPacketBuffer& b = Need();
    const std::int32_t start = m_index;
    const std::int64_t end = static_cast<std::int64_t>(start) + 2 + static_cast<std::int64_t>(byteCount);
    if (start >= 0 && end <= b.Capacity()) {
        std::uint8_t* out = b.Data().data() + b.Offset() + start;
        VxLittleEndian::Store(static_cast<std::uint16_t>(byteCount & 0xffff), out);
        encode(out + 2);
        m_index = static_cast<std::int32_t>(end);
        b.SetLength(m_index);
        return;
    }
    // It does not fit: the count and the text go through the checked writes, which fail with their
    // texts; the count is then undone, so nothing of the string stays.
    std::vector<std::uint8_t> bytes(byteCount);
    encode(bytes.data());
    std::uint8_t saved[2] = {0, 0};
    if (start >= 0 && static_cast<std::int64_t>(start) + 2 <= b.Capacity())
        std::memcpy(saved, b.Data().data() + b.Offset() + start, 2);
    WriteUInt16(static_cast<std::uint16_t>(byteCount & 0xffff));
    if (byteCount == 0) return;
    try {
        WriteBytes(bytes, static_cast<std::int32_t>(std::min<std::size_t>(byteCount, 0x7fffffff)));
    } catch (const VxPacketError&) {
        std::memcpy(b.Data().data() + b.Offset() + start, saved, 2);
        m_index = start;
        b.SetLength(m_index);
        throw;
    }
}

void VxPacketWriter::WriteString(std::u16string_view units) {
    WriteEncoded(units.size() * 2, [units](std::uint8_t* out) {
        for (std::size_t i = 0; i < units.size(); ++i)
            VxLittleEndian::Store(static_cast<std::uint16_t>(units[i]), out + 2 * i);
    });
}

void VxPacketWriter::WriteString(std::string_view utf8) {
    Need();
    if (std::uint8_t* next = EncodeString(Cursor(), End(), utf8)) {
        MoveTo(next);
        return;
    }
    WriteEncoded(engine::text::Utf16Length(utf8) * 2,
                 [utf8](std::uint8_t* out) { engine::text::Utf8ToUtf16LE(utf8, out); });
}
