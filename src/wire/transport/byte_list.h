#pragma once
// Byte lists of the log-in protocols: a u16 count, then that many bytes. A count beyond the bytes
// left fails with "Read Packet: Out Of Bounds" before anything is allocated.
#include <cstdint>
#include <vector>

#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

inline void VxReadByteList(VxPacketReader& reader, std::vector<std::uint8_t>& out) {
    std::uint16_t count = 0;
    reader.ReadUInt16(count);
    if (count > reader.Remaining()) throw VxPacketError(VxPacketReader::kOutOfBounds);
    std::vector<std::uint8_t> bytes(count);
    if (count > 0) reader.ReadBytes(bytes, count);
    out = std::move(bytes);
}

// The count modulo 65,536, then every byte.
inline void VxWriteByteList(VxPacketWriter& writer, const std::vector<std::uint8_t>& bytes) {
    writer.WriteUInt16(static_cast<std::uint16_t>(bytes.size() & 0xffff));
    if (!bytes.empty()) writer.WriteBytes(bytes, static_cast<std::int32_t>(bytes.size()));
}
