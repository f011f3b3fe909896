#pragma once
// VxPacketReader: the little-endian body reader of every game-server message. A small value over
// bytes it does not own; copy it freely, but keep the bytes alive while it is used.
//
// Encoding: fixed-width values little-endian; bool is one byte (any non-zero byte reads true); char
// is one UTF-16 code unit; a string is a u16 byte count and that many bytes of UTF-16LE.
//
// Every failure throws VxPacketError with one of the fixed texts, and a failed read leaves the
// position where it was (a string whose count was read but whose text does not fit included).
//
// Decisions:
// - A reader region (base offset, length) that does not lie inside the given bytes fails at
//   construction with "Read Packet: Out Of Bounds"; the region is never read past.
// - ReadString gives UTF-8; unpaired surrogates become U+FFFD and an odd last byte becomes one U+FFFD.
//   The u16string form returns the code units exactly as sent.
// - ReadBytes into a destination smaller than n fails with "Read Packet: Out Of Bounds".
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "core/util/little_endian.h"
#include "engine/utf8.h"
#include "wire/transport/wire_text.h"

// A reader or writer failure; what() is the fixed text.
class VxPacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VxPacketReader {
public:
    static constexpr const char* kBufferNull = "Read Packet: Buffer is null";
    static constexpr const char* kOutOfBounds = "Read Packet: Out Of Bounds";
    static constexpr const char* kZeroBytes = "Read Packet: Zero Byte To Read";

    // A null array fails with "Read Packet: Buffer is null".
    VxPacketReader(const std::uint8_t* bytes, std::size_t size, std::int32_t baseOffset, std::int32_t length);
    // A span is never "missing", even when empty.
    VxPacketReader(std::span<const std::uint8_t> bytes, std::int32_t baseOffset, std::int32_t length);
    // The whole span, from its start.
    explicit VxPacketReader(std::span<const std::uint8_t> bytes);

    // The scalars, inline: a bounds check and one little-endian load.
    [[gnu::always_inline]] void ReadBool(bool& out) { out = *Take(1) != 0; }
    [[gnu::always_inline]] void ReadChar(char16_t& out) {
        out = static_cast<char16_t>(ReadFixed<std::uint16_t>());
    }
    [[gnu::always_inline]] void ReadByte(std::uint8_t& out) { out = ReadFixed<std::uint8_t>(); }
    [[gnu::always_inline]] void ReadSByte(std::int8_t& out) { out = ReadFixed<std::int8_t>(); }
    [[gnu::always_inline]] void ReadInt16(std::int16_t& out) { out = ReadFixed<std::int16_t>(); }
    [[gnu::always_inline]] void ReadUInt16(std::uint16_t& out) { out = ReadFixed<std::uint16_t>(); }
    [[gnu::always_inline]] void ReadInt32(std::int32_t& out) { out = ReadFixed<std::int32_t>(); }
    [[gnu::always_inline]] void ReadUInt32(std::uint32_t& out) { out = ReadFixed<std::uint32_t>(); }
    [[gnu::always_inline]] void ReadInt64(std::int64_t& out) { out = ReadFixed<std::int64_t>(); }
    [[gnu::always_inline]] void ReadUInt64(std::uint64_t& out) { out = ReadFixed<std::uint64_t>(); }
    [[gnu::always_inline]] void ReadSingle(float& out) { out = ReadFixed<float>(); }
    [[gnu::always_inline]] void ReadDouble(double& out) { out = ReadFixed<double>(); }
    // Decoded from the packet bytes straight into out (its storage reused).
    void ReadString(std::string& out);
    void ReadString(std::u16string& out);
    // The wire's bytes kept in out, converted when it is first used.
    void ReadString(VxWireText& out);
    // Copies the next n bytes to the start of the destination.
    void ReadBytes(std::span<std::uint8_t> destination, std::int32_t n);

    // For inline decoders (wire/messages/wire_io.h): the unread bytes are [Cursor(), End()); MoveTo
    // sets the position to a point inside them. DecodeString reads a string at `at` into out and
    // returns the point past it, or null (out untouched) when it does not lie before end.
    static const std::uint8_t* DecodeString(const std::uint8_t* at, const std::uint8_t* end,
                                            std::string& out);
    static const std::uint8_t* DecodeString(const std::uint8_t* at, const std::uint8_t* end, VxWireText& out);
    const std::uint8_t* Cursor() const { return m_bytes + m_baseOffset + m_position; }
    const std::uint8_t* End() const { return m_bytes + m_baseOffset + m_length; }
    void MoveTo(const std::uint8_t* at) {
        m_position = static_cast<std::int32_t>(at - (m_bytes + m_baseOffset));
    }

    std::int32_t Position() const { return m_position; }
    std::int32_t BaseOffset() const { return m_baseOffset; }
    std::int32_t Length() const { return m_length; }
    std::int32_t Remaining() const { return m_length - m_position; }

private:
    // The n bytes at the position, after the bounds check; moves the position past them.
    // Forced inline: the generated record readers are large enough that the compiler would stop
    // inlining these otherwise.
    [[gnu::always_inline]] const std::uint8_t* Take(std::int64_t n) {
        if (n < 0 || static_cast<std::int64_t>(m_position) + n > m_length) [[unlikely]]
            OutOfBounds();
        const std::uint8_t* p = m_bytes + m_baseOffset + m_position;
        m_position += static_cast<std::int32_t>(n);
        return p;
    }

    template <class T>
    [[gnu::always_inline]] T ReadFixed() {
        return VxLittleEndian::Load<T>(Take(sizeof(T)));
    }
    [[noreturn]] static void OutOfBounds();
    // The count and the bytes of a string; on failure the position is back at its start.
    const std::uint8_t* TakeString(std::uint16_t& count);
    // The bytes of the string at `at` (its byte count in count), or null when they do not lie before end.
    static const std::uint8_t* StringAt(const std::uint8_t* at, const std::uint8_t* end,
                                        std::uint16_t& count);

    const std::uint8_t* m_bytes = nullptr;
    std::int32_t m_position = 0;
    std::int32_t m_baseOffset = 0;
    std::int32_t m_length = 0;
};

inline const std::uint8_t* VxPacketReader::StringAt(const std::uint8_t* at, const std::uint8_t* end,
                                                    std::uint16_t& count) {
    if (end - at < 2) return nullptr;
    count = VxLittleEndian::Load<std::uint16_t>(at);
    return end - at - 2 < count ? nullptr : at + 2;
}

inline const std::uint8_t* VxPacketReader::DecodeString(const std::uint8_t* at, const std::uint8_t* end,
                                                        std::string& out) {
    std::uint16_t count = 0;
    const std::uint8_t* text = StringAt(at, end, count);
    if (!text) return nullptr;
    engine::text::Utf16LEToUtf8(text, count, out);
    return text + count;
}

inline const std::uint8_t* VxPacketReader::DecodeString(const std::uint8_t* at, const std::uint8_t* end,
                                                        VxWireText& out) {
    std::uint16_t count = 0;
    const std::uint8_t* text = StringAt(at, end, count);
    if (!text) return nullptr;
    out.AssignWire(text, count);
    return text + count;
}
