#pragma once
// VxSpotFile: the binary spot file of a map (tag "ZONE"): little-endian, a 12-byte head (tag, version,
// record count) and 20 bytes per spot (id, kind, x, y, z as IEEE single floats).
//
// Decisions:
// - The length is checked before anything is read: a file shorter than its head, with a negative count
//   or shorter than 12 + 20 x count bytes is refused with an error naming it, and nothing is read.
//   Bytes after the last record are left unread.
// - A kind outside NONE..MAX is kept as read; only START, GOAL and ENEMY reach the spot's gate and enemy
//   lists.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/spot_slot_info.h"

class VxSpotFile {
public:
    static constexpr std::uint8_t TAG[4] = {0x5A, 0x4F, 0x4E, 0x45};  // "ZONE"
    static constexpr std::int32_t VERSION = 1;
    static constexpr std::size_t HEAD_SIZE = 12;
    static constexpr std::size_t RECORD_SIZE = 20;

    struct Spot {
        VxSpotKind kind = VxSpotKind::NONE;
        engine::Vector3 position{};
    };

    // The records of a file (ids skipped); false, error naming path and out untouched, for a refused one.
    static bool Read(std::span<const std::uint8_t> bytes, std::string_view path, std::vector<Spot>& out,
                     std::string& error);
    // The file of these records, version 1.
    static std::vector<std::uint8_t> Write(const std::vector<VxSpotSlotInfo>& spots);
};
