#include "wire/transport/packet_reader.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/utf8.h"

namespace {

const std::uint8_t kNoBytes[1] = {0};

}  // namespace

VxPacketReader::VxPacketReader(const std::uint8_t* bytes, std::size_t size, std::int32_t baseOffset,
                               std::int32_t length) {
    if (!bytes) throw VxPacketError(kBufferNull);
    if (baseOffset < 0 || length < 0 ||
        static_cast<std::uint64_t>(baseOffset) + static_cast<std::uint64_t>(length) > size)
        throw VxPacketError(kOutOfBounds);
    m_bytes = bytes;
    m_baseOffset = baseOffset;
    m_length = length;
}

VxPacketReader::VxPacketReader(std::span<const std::uint8_t> bytes, std::int32_t baseOffset,
                               std::int32_t length)
    : VxPacketReader(bytes.data() ? bytes.data() : kNoBytes, bytes.size(), baseOffset, length) {}

VxPacketReader::VxPacketReader(std::span<const std::uint8_t> bytes)
    : VxPacketReader(bytes, 0, static_cast<std::int32_t>(bytes.size())) {}

void VxPacketReader::OutOfBounds() {
    throw VxPacketError(kOutOfBounds);
}

const std::uint8_t* VxPacketReader::TakeString(std::uint16_t& count) {
    const std::int32_t start = m_position;
    ReadUInt16(count);
    try {
        return Take(count);
    } catch (const VxPacketError&) {
        m_position = start;
        throw;
    }
}

void VxPacketReader::ReadString(std::u16string& out) {
    std::uint16_t count = 0;
    const std::uint8_t* p = TakeString(count);
    std::u16string units(count / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    if (count % 2 != 0) units.push_back(static_cast<char16_t>(engine::text::kReplacementChar));
    out = std::move(units);
}

void VxPacketReader::ReadString(std::string& out) {
    if (const std::uint8_t* next = DecodeString(Cursor(), End(), out)) {
        MoveTo(next);
        return;
    }
    std::uint16_t count = 0;
    TakeString(count);  // fails, the position back at the string
    OutOfBounds();
}

void VxPacketReader::ReadString(VxWireText& out) {
    std::uint16_t count = 0;
    const std::uint8_t* p = TakeString(count);
    out.AssignWire(p, count);
}

void VxPacketReader::ReadBytes(std::span<std::uint8_t> destination, std::int32_t n) {
    if (n == 0) throw VxPacketError(kZeroBytes);
    if (n < 0 || static_cast<std::size_t>(n) > destination.size()) throw VxPacketError(kOutOfBounds);
    const std::uint8_t* p = Take(n);
    std::memcpy(destination.data(), p, static_cast<std::size_t>(n));
}
