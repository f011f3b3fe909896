#pragma once
// How each field type of the description goes on the wire, through VxPacketReader and
// VxPacketWriter. Used by the generated Read/Write definitions (records.cpp, bodies.cpp) and by
// hand-written body rules.
//
// Decisions:
// - A list count is checked against the bytes left before anything is allocated: count x the
//   element's fewest bytes must fit, else "Read Packet: Out Of Bounds".
// - Reading a list empties it first (a second read replaces, never appends).
// - A list longer than 65,535 elements is refused when written ("Write Packet: List Too Long"),
//   instead of sending its count modulo 65,536 and a body the peer would misread.
// The scalar forms are forced inline: the generated definitions are one large unit, past the point
// where the compiler inlines on its own.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/packet_reader.h"
#include "net/transport/packet_writer.h"
#include "net/messages/msg_generator.h"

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
inline void VxWireRead(VxPacketReader& r, std::string& v) {
    r.ReadString(v);
}
template <std::derived_from<VxWireRecord> T>
void VxWireRead(VxPacketReader& r, T& v) {
    v.Read(r);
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
inline void VxWireWrite(VxPacketWriter& w, const std::string& v) {
    w.WriteString(std::string_view(v));
}
template <std::derived_from<VxWireRecord> T>
void VxWireWrite(VxPacketWriter& w, const T& v) {
    v.Write(w);
}

template <class T>
void VxWireRead(VxPacketReader& r, std::vector<T>& v) {
    constexpr std::size_t elementSize = VxWireMinSize<T>();
    static_assert(elementSize > 0, "every list element takes at least one byte");
    v.clear();
    std::uint16_t count = 0;
    r.ReadUInt16(count);
    if (static_cast<std::size_t>(count) * elementSize > static_cast<std::size_t>(r.Remaining()))
        throw VxPacketError(VxPacketReader::kOutOfBounds);
    v.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        v.emplace_back();
        VxWireRead(r, v.back());
    }
}

template <class T>
void VxWireWrite(VxPacketWriter& w, const std::vector<T>& v) {
    if (v.size() > kVxWireMaxListCount) throw VxPacketError(kVxWriteListTooLong);
    w.WriteUInt16(static_cast<std::uint16_t>(v.size()));
    for (const T& e : v) VxWireWrite(w, e);
}

// Every field of a record or body, in wire order (base fields first).
template <class T>
void VxWireReadFields(VxPacketReader& r, T& object) {
    object.ForEachField([&r](std::string_view, auto& field) { VxWireRead(r, field); });
}

template <class T>
void VxWireWriteFields(VxPacketWriter& w, const T& object) {
    object.ForEachField([&w](std::string_view, const auto& field) { VxWireWrite(w, field); });
}
