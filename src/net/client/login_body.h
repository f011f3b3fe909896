#pragma once
// VxLoginBody: the shared Read/Write of the front protocol's bodies. A body lists its fields in wire
// order with VX_LOGIN_FIELDS; Read and Write walk them with the body encoding.
//
// Field kinds: the integer scalars, bool, std::string (UTF-8 text), std::u16string (UTF-16 code
// units exactly as sent), std::vector<std::uint8_t> (a byte list), a wire record and a list of wire
// records (a u16 count checked against the bytes left before anything is allocated).
#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "wire/messages/msg_generator.h"
#include "wire/transport/byte_list.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

inline void VxLoginRead(VxPacketReader& r, bool& v) {
    r.ReadBool(v);
}
inline void VxLoginRead(VxPacketReader& r, std::uint8_t& v) {
    r.ReadByte(v);
}
inline void VxLoginRead(VxPacketReader& r, std::int16_t& v) {
    r.ReadInt16(v);
}
inline void VxLoginRead(VxPacketReader& r, std::uint16_t& v) {
    r.ReadUInt16(v);
}
inline void VxLoginRead(VxPacketReader& r, std::int32_t& v) {
    r.ReadInt32(v);
}
inline void VxLoginRead(VxPacketReader& r, std::uint32_t& v) {
    r.ReadUInt32(v);
}
inline void VxLoginRead(VxPacketReader& r, std::int64_t& v) {
    r.ReadInt64(v);
}
inline void VxLoginRead(VxPacketReader& r, std::uint64_t& v) {
    r.ReadUInt64(v);
}
inline void VxLoginRead(VxPacketReader& r, std::string& v) {
    r.ReadString(v);
}
inline void VxLoginRead(VxPacketReader& r, std::u16string& v) {
    r.ReadString(v);
}
inline void VxLoginRead(VxPacketReader& r, std::vector<std::uint8_t>& v) {
    VxReadByteList(r, v);
}
template <std::derived_from<VxWireRecord> T>
void VxLoginRead(VxPacketReader& r, T& v) {
    v.Read(r);
}
template <std::derived_from<VxWireRecord> T>
void VxLoginRead(VxPacketReader& r, std::vector<T>& v) {
    std::uint16_t count = 0;
    r.ReadUInt16(count);
    if (static_cast<std::size_t>(count) * (T::kMinWireSize > 0 ? T::kMinWireSize : 1) >
        static_cast<std::size_t>(r.Remaining()))
        throw VxPacketError(VxPacketReader::kOutOfBounds);
    std::vector<T> list(count);
    for (T& e : list) e.Read(r);
    v = std::move(list);
}

inline void VxLoginWrite(VxPacketWriter& w, bool v) {
    w.WriteBool(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::uint8_t v) {
    w.WriteByte(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::int16_t v) {
    w.WriteInt16(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::uint16_t v) {
    w.WriteUInt16(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::int32_t v) {
    w.WriteInt32(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::uint32_t v) {
    w.WriteUInt32(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::int64_t v) {
    w.WriteInt64(v);
}
inline void VxLoginWrite(VxPacketWriter& w, std::uint64_t v) {
    w.WriteUInt64(v);
}
inline void VxLoginWrite(VxPacketWriter& w, const std::string& v) {
    w.WriteString(std::string_view(v));
}
inline void VxLoginWrite(VxPacketWriter& w, const std::u16string& v) {
    w.WriteString(std::u16string_view(v));
}
inline void VxLoginWrite(VxPacketWriter& w, const std::vector<std::uint8_t>& v) {
    VxWriteByteList(w, v);
}
template <std::derived_from<VxWireRecord> T>
void VxLoginWrite(VxPacketWriter& w, const T& v) {
    v.Write(w);
}
// The count modulo 65,536, then every element.
template <std::derived_from<VxWireRecord> T>
void VxLoginWrite(VxPacketWriter& w, const std::vector<T>& v) {
    w.WriteUInt16(static_cast<std::uint16_t>(v.size() & 0xffff));
    for (const T& e : v) e.Write(w);
}

template <class Self>
struct VxLoginBody {
    void Read(VxPacketReader& reader) {
        std::apply([&reader](auto&... field) { (VxLoginRead(reader, field), ...); },
                   static_cast<Self*>(this)->Tie());
    }
    void Write(VxPacketWriter& writer) const {
        std::apply([&writer](const auto&... field) { (VxLoginWrite(writer, field), ...); },
                   static_cast<const Self*>(this)->Tie());
    }
};

// The fields of a body in wire order.
#define VX_LOGIN_FIELDS(...)          \
    auto Tie() {                      \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto Tie() const {                \
        return std::tie(__VA_ARGS__); \
    }
