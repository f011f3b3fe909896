/*
 * Reads little-endian values one after another from a window of a byte buffer that the caller owns
 * and must keep alive, since only its address is held. Every read goes through Take, which checks
 * the window and advances the one shared position, so fields must be read in the order they lie in
 * the packet. Whatever does not fit throws VxPacketError.
 */
#include "net/transport/packet_reader.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/utf8.h"
#include "app/util/little_endian.h"

namespace {

// Gives an empty span a non-null address, so an empty packet makes a reader of length 0 instead of
// throwing kBufferNull.
const std::uint8_t kNoBytes[1] = {0};

}  // namespace

VxPacketReader::VxPacketReader(const std::uint8_t* bytes, std::size_t size, std::int32_t baseOffset,
                               std::int32_t length) {
    if (!bytes) throw VxPacketError(kBufferNull);
    // Added in 64 bits because two large 32-bit values could wrap and pass. In an 8-byte buffer,
    // offset 4 with length 4 fits exactly and length 5 throws.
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

const std::uint8_t* VxPacketReader::Take(std::int64_t n) {
    // Checked before the position moves, so a failed Take consumes nothing. With length 10 and
    // position 8, n = 2 reaches the end and n = 3 throws.
    if (n < 0 || static_cast<std::int64_t>(m_position) + n > m_length) throw VxPacketError(kOutOfBounds);
    const std::uint8_t* p = m_bytes + m_baseOffset + m_position;
    m_position += static_cast<std::int32_t>(n);
    return p;
}

// Take throws before the caller's assignment happens, so on failure the out parameter keeps its
// old value.
template <class T>
T VxPacketReader::ReadFixed() {
    return VxLittleEndian::Load<T>(Take(sizeof(T)));
}

void VxPacketReader::ReadBool(bool& out) {
    out = *Take(1) != 0;
}
void VxPacketReader::ReadChar(char16_t& out) {
    out = static_cast<char16_t>(ReadFixed<std::uint16_t>());
}
void VxPacketReader::ReadByte(std::uint8_t& out) {
    out = ReadFixed<std::uint8_t>();
}
void VxPacketReader::ReadSByte(std::int8_t& out) {
    out = ReadFixed<std::int8_t>();
}
void VxPacketReader::ReadInt16(std::int16_t& out) {
    out = ReadFixed<std::int16_t>();
}
void VxPacketReader::ReadUInt16(std::uint16_t& out) {
    out = ReadFixed<std::uint16_t>();
}
void VxPacketReader::ReadInt32(std::int32_t& out) {
    out = ReadFixed<std::int32_t>();
}
void VxPacketReader::ReadUInt32(std::uint32_t& out) {
    out = ReadFixed<std::uint32_t>();
}
void VxPacketReader::ReadInt64(std::int64_t& out) {
    out = ReadFixed<std::int64_t>();
}
void VxPacketReader::ReadUInt64(std::uint64_t& out) {
    out = ReadFixed<std::uint64_t>();
}
void VxPacketReader::ReadSingle(float& out) {
    out = ReadFixed<float>();
}
void VxPacketReader::ReadDouble(double& out) {
    out = ReadFixed<double>();
}

// The 16-bit prefix counts bytes, not characters. A count of 5 gives two units from four bytes,
// then one replacement character for the odd byte; 0 gives an empty string.
void VxPacketReader::ReadString(std::u16string& out) {
    const std::int32_t start = m_position;
    std::uint16_t count = 0;
    ReadUInt16(count);
    const std::uint8_t* p = nullptr;
    try {
        p = Take(count);
    } catch (const VxPacketError&) {
        // The prefix has been consumed by now; going back makes a truncated string leave the
        // reader where it was.
        m_position = start;
        throw;
    }
    std::u16string units(count / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    if (count % 2 != 0) units.push_back(static_cast<char16_t>(engine::text::kReplacementChar));
    out = std::move(units);
}

void VxPacketReader::ReadString(std::string& out) {
    std::u16string units;
    ReadString(units);
    out = engine::text::FromUtf16(units);
}

void VxPacketReader::ReadBytes(std::span<std::uint8_t> destination, std::int32_t n) {
    // Zero is an error here, unlike in ReadString, where an empty body is valid.
    if (n == 0) throw VxPacketError(kZeroBytes);
    // The destination is checked before Take, so a buffer that is too small does not advance the
    // reader.
    if (n < 0 || static_cast<std::size_t>(n) > destination.size()) throw VxPacketError(kOutOfBounds);
    const std::uint8_t* p = Take(n);
    std::memcpy(destination.data(), p, static_cast<std::size_t>(n));
}
