#pragma once
// How each field type of the description goes on the wire, through VxPacketReader and
// VxPacketWriter. Used by the generated Read/Write definitions (records.cpp, bodies.cpp) and by
// hand-written body rules.
//
// Decisions:
// - A list count is checked against the bytes left before anything is allocated: count x the
//   element's fewest bytes must fit, else "Read Packet: Out Of Bounds".
// - Reading a list replaces it (never appends): it takes the count read, and the elements it already
//   had are read over in place, so a list read again at the same size allocates nothing.
// - A list longer than 65,535 elements is refused when written ("Write Packet: List Too Long"),
//   instead of sending its count modulo 65,536 and a body the peer would misread.
// The scalar forms are forced inline: the generated definitions are one large unit, past the point
// where the compiler inlines on its own.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "wire/messages/msg_generator.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

inline constexpr const char* kVxWriteListTooLong = "Write Packet: List Too Long";
inline constexpr std::size_t kVxWireMaxListCount = 65535;

[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::uint8_t& v) {
    r.ReadByte(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, bool& v) {
    r.ReadBool(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::int16_t& v) {
    r.ReadInt16(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::uint16_t& v) {
    r.ReadUInt16(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::int32_t& v) {
    r.ReadInt32(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::uint32_t& v) {
    r.ReadUInt32(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::int64_t& v) {
    r.ReadInt64(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, std::uint64_t& v) {
    r.ReadUInt64(v);
}
[[gnu::always_inline]] inline void VxWireRead(VxPacketReader& r, double& v) {
    r.ReadDouble(v);
}
inline void VxWireRead(VxPacketReader& r, VxWireText& v) {
    r.ReadString(v);
}
// A field or list element holds exactly its record type, so the call needs no virtual dispatch.
template <std::derived_from<VxWireRecord> T>
void VxWireRead(VxPacketReader& r, T& v) {
    v.T::Read(r);
}

[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::uint8_t v) {
    w.WriteByte(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, bool v) {
    w.WriteBool(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::int16_t v) {
    w.WriteInt16(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::uint16_t v) {
    w.WriteUInt16(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::int32_t v) {
    w.WriteInt32(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::uint32_t v) {
    w.WriteUInt32(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::int64_t v) {
    w.WriteInt64(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, std::uint64_t v) {
    w.WriteUInt64(v);
}
[[gnu::always_inline]] inline void VxWireWrite(VxPacketWriter& w, double v) {
    w.WriteDouble(v);
}
inline void VxWireWrite(VxPacketWriter& w, const VxWireText& v) {
    w.WriteString(std::string_view(v.str()));
}
template <std::derived_from<VxWireRecord> T>
void VxWireWrite(VxPacketWriter& w, const T& v) {
    v.T::Write(w);
}

// ---- Cursors --------------------------------------------------------------------------------------
// The fields of a record go through a cursor held in registers (VxWireIn, VxWireOut): a value stored
// into a field or the buffer then cannot make the reader's or writer's own state be reloaded after
// every value. Each scalar is bounds-checked on the cursor; one that does not fit goes through the
// reader's or writer's own checked call, which fails with its text. The reader or writer is brought up
// to the cursor (Sync) before anything else uses it, a failure included, so positions, the written
// length and the failures are those of value-by-value calls. Written, a list of fixed-size elements and
// the leading fixed-size values of a record take one check each.
struct VxWireIn {
    [[gnu::always_inline]] explicit VxWireIn(VxPacketReader& r) : reader(r), at(r.Cursor()), end(r.End()) {}
    [[gnu::always_inline]] void Sync() { reader.MoveTo(at); }
    [[gnu::always_inline]] void Reload() { at = reader.Cursor(); }

    VxPacketReader& reader;
    const std::uint8_t* at;
    const std::uint8_t* end;
};

struct VxWireOut {
    [[gnu::always_inline]] explicit VxWireOut(VxPacketWriter& w) : writer(w), at(w.Cursor()), end(w.End()) {}
    [[gnu::always_inline]] void Sync() { writer.MoveTo(at); }
    [[gnu::always_inline]] void Reload() {
        at = writer.Cursor();
        end = writer.End();
    }

    VxPacketWriter& writer;
    std::uint8_t* at;
    std::uint8_t* end;
};

// A value of fixed size whose bytes at `at` are known to be there (a list's count check covered them);
// `at` moves past it.
template <class T>
requires std::is_arithmetic_v<T>
[[gnu::always_inline]] inline void VxWireReadInChecked(const std::uint8_t*& at, T& v) {
    if constexpr (std::is_same_v<T, bool>)
        v = *at != 0;
    else
        v = VxLittleEndian::Load<T>(at);
    at += sizeof(T);
}

template <std::derived_from<VxWireRecord> T>
[[gnu::always_inline]] inline void VxWireReadInChecked(const std::uint8_t*& at, T& v) {
    v.ForEachField([&at](std::string_view, auto& field)
                       __attribute__((always_inline)) { VxWireReadInChecked(at, field); });
}

template <class T>
requires std::is_arithmetic_v<T>
[[gnu::always_inline]] inline void VxWireReadIn(VxWireIn& in, T& v) {
    if (in.end - in.at >= static_cast<std::ptrdiff_t>(sizeof(T))) [[likely]] {
        VxWireReadInChecked(in.at, v);
        return;
    }
    in.Sync();
    VxWireRead(in.reader, v);  // fails, the position at this value
    in.Reload();
}

// A text keeps the wire's bytes (VxWireText converts them when it is first used).
[[gnu::always_inline]] inline void VxWireReadIn(VxWireIn& in, VxWireText& v) {
    if (const std::uint8_t* next = VxPacketReader::DecodeString(in.at, in.end, v)) [[likely]] {
        in.at = next;
        return;
    }
    in.Sync();
    in.reader.ReadString(v);  // fails, the position at the string
    in.Reload();
}

// A record field or list element is read inline, in its container's cursor (a call per record cost
// more than the fields of a small one).
template <std::derived_from<VxWireRecord> T>
[[gnu::always_inline]] inline void VxWireReadIn(VxWireIn& in, T& v) {
    v.ForEachField([&in](std::string_view, auto& field)
                       __attribute__((always_inline)) { VxWireReadIn(in, field); });
}

template <class T>
[[gnu::always_inline]] inline void VxWireReadIn(VxWireIn& in, std::vector<T>& v) {
    constexpr std::size_t elementSize = VxWireMinSize<T>();
    static_assert(elementSize > 0, "every list element takes at least one byte");
    std::uint16_t count = 0;
    VxWireReadIn(in, count);
    if (static_cast<std::size_t>(count) * elementSize > static_cast<std::size_t>(in.end - in.at)) {
        v.clear();
        in.Sync();
        throw VxPacketError(VxPacketReader::kOutOfBounds);
    }
    // The elements already there are read over in place, keeping their strings' and lists' storage.
    v.resize(count);
    if constexpr (VxWireFixedSize<T>()) {
        // The count check covers every byte of these elements: their values need no check of their own.
        for (T& e : v) VxWireReadInChecked(in.at, e);
    } else {
        for (T& e : v) VxWireReadIn(in, e);
    }
}

// A value of fixed size whose bytes at `at` are known to be free (one check of the cursor covered a
// list's elements or a record's leading values); `at` moves past it. One copy of the value's bytes where they
// are already in wire order: the byte-wise store is not always merged into one inside a loop.
template <class T>
requires std::is_arithmetic_v<T>
[[gnu::always_inline]] inline void VxWireWriteInChecked(std::uint8_t*& at, T v) {
    if constexpr (std::is_same_v<T, bool>)
        *at = v ? 1 : 0;
    else if constexpr (std::endian::native == std::endian::little)
        std::memcpy(at, &v, sizeof(T));
    else
        VxLittleEndian::Store(v, at);
    at += sizeof(T);
}

template <std::derived_from<VxWireRecord> T>
[[gnu::always_inline]] inline void VxWireWriteInChecked(std::uint8_t*& at, const T& v) {
    v.ForEachField([&at](std::string_view, const auto& field)
                       __attribute__((always_inline)) { VxWireWriteInChecked(at, field); });
}

template <class T>
requires std::is_arithmetic_v<T>
[[gnu::always_inline]] inline void VxWireWriteIn(VxWireOut& out, T v) {
    if (out.end - out.at >= static_cast<std::ptrdiff_t>(sizeof(T))) [[likely]] {
        VxWireWriteInChecked(out.at, v);
        return;
    }
    out.Sync();
    VxWireWrite(out.writer, v);  // fails, the index at this value
    out.Reload();
}

[[gnu::always_inline]] inline void VxWireWriteIn(VxWireOut& out, const VxWireText& text) {
    const std::string& v = text.str();
    if (std::uint8_t* next = VxPacketWriter::EncodeString(out.at, out.end, v)) [[likely]] {
        out.at = next;
        return;
    }
    out.Sync();
    out.writer.WriteString(std::string_view(v));  // the checked encoding, or its failure
    out.Reload();
}

template <class T>
[[gnu::always_inline]] inline void VxWireWriteIn(VxWireOut& out, const std::vector<T>& v);

// The fields of a record or body in one cursor. Its leading fixed-size values take one bounds check
// together; when they do not all fit they go value by value, failing at the first that does not, as
// the checked writes do. (The counts are constants once the visits are inlined; only the leading
// values are emitted twice.)
template <class T>
[[gnu::always_inline]] inline void VxWireWriteFieldsIn(VxWireOut& out, const T& object) {
    std::size_t leading = 0, leadingBytes = 0;
    bool open = true;
    object.ForEachField([&](std::string_view, const auto& field) __attribute__((always_inline)) {
        using F = std::remove_cvref_t<decltype(field)>;
        open = open && VxWireFixedSize<F>();
        if (open) {
            ++leading;
            leadingBytes += VxWireMinSize<F>();
        }
    });
    std::size_t done = 0;  // the leading values written under the one check
    if (leading > 1 && static_cast<std::size_t>(out.end - out.at) >= leadingBytes) [[likely]] {
        std::size_t index = 0;
        object.ForEachField([&](std::string_view, const auto& field) __attribute__((always_inline)) {
            if constexpr (VxWireFixedSize<std::remove_cvref_t<decltype(field)>>()) {
                if (index < leading) VxWireWriteInChecked(out.at, field);
            }
            ++index;
        });
        done = leading;
    }
    std::size_t index = 0;
    object.ForEachField([&](std::string_view, const auto& field) __attribute__((always_inline)) {
        if (index++ >= done) VxWireWriteIn(out, field);
    });
}

template <std::derived_from<VxWireRecord> T>
[[gnu::always_inline]] inline void VxWireWriteIn(VxWireOut& out, const T& v) {
    VxWireWriteFieldsIn(out, v);
}

template <class T>
[[gnu::always_inline]] inline void VxWireWriteIn(VxWireOut& out, const std::vector<T>& v) {
    if (v.size() > kVxWireMaxListCount) {
        out.Sync();
        throw VxPacketError(kVxWriteListTooLong);
    }
    if constexpr (VxWireFixedSize<T>()) {
        // The count and every element in one check; a list that does not fit goes value by value, so
        // it fails at the first value that does not, as the checked writes do.
        constexpr std::size_t elementSize = VxWireMinSize<T>();
        if (static_cast<std::size_t>(out.end - out.at) >= 2 + v.size() * elementSize) [[likely]] {
            VxWireWriteInChecked(out.at, static_cast<std::uint16_t>(v.size()));
            for (const T& e : v) VxWireWriteInChecked(out.at, e);
            return;
        }
    }
    VxWireWriteIn(out, static_cast<std::uint16_t>(v.size()));
    for (const T& e : v) VxWireWriteIn(out, e);
}

template <class T>
void VxWireRead(VxPacketReader& r, std::vector<T>& v) {
    VxWireIn in(r);
    VxWireReadIn(in, v);
    in.Sync();
}

template <class T>
void VxWireWrite(VxPacketWriter& w, const std::vector<T>& v) {
    VxWireOut out(w);
    VxWireWriteIn(out, v);
    out.Sync();
}

// Every field of a record or body, in wire order (base fields first).
template <class T>
void VxWireReadFields(VxPacketReader& r, T& object) {
    VxWireIn in(r);
    object.ForEachField([&in](std::string_view, auto& field)
                            __attribute__((always_inline)) { VxWireReadIn(in, field); });
    in.Sync();
}

template <class T>
void VxWireWriteFields(VxPacketWriter& w, const T& object) {
    VxWireOut out(w);
    VxWireWriteFieldsIn(out, object);
    out.Sync();
}
