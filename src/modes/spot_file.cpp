/*
 * Turns the bytes of a spot file into records and back. Read checks size, tag, version and count
 * before it decodes a record, and Write lays down the same head and record layout. Numbers are
 * taken apart and joined by shifts, so the file does not depend on the machine's byte order.
 */
#include "modes/spot_file.h"

#include <bit>
#include <cstring>

namespace {

// The caller must make sure that four bytes exist from at, since the span is indexed without a
// check. Bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::int32_t I32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32At(bytes, at));
}
float F32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::bit_cast<float>(U32At(bytes, at));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

bool VxSpotFile::Read(std::span<const std::uint8_t> bytes, std::string_view path, std::vector<Spot>& out,
                      std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = std::string(path) + ": " + why;
        return false;
    };
    if (bytes.size() < HEAD_SIZE)
        return fail(std::to_string(bytes.size()) + " bytes, shorter than the 12-byte head");
    if (std::memcmp(bytes.data(), TAG, sizeof TAG) != 0) return fail("not a spot file (no \"ZONE\" tag)");
    const std::int32_t version = I32At(bytes, 4);
    if (version > VERSION) return fail("version " + std::to_string(version) + " is newer than 1");
    const std::int32_t count = I32At(bytes, 8);
    if (count < 0) return fail("negative spot count " + std::to_string(count));
    // Computed in 64 bits so a large count cannot wrap; a negative one has to be refused before
    // the cast. Three spots need 12 + 20 * 3 = 72 bytes.
    const std::uint64_t needed = HEAD_SIZE + RECORD_SIZE * static_cast<std::uint64_t>(count);
    if (needed > bytes.size())
        return fail("truncated: " + std::to_string(count) + " spots need " + std::to_string(needed) +
                    " bytes, the file has " + std::to_string(bytes.size()));
    // Allocated only after the length check, so the count cannot ask for more records than the
    // file holds.
    std::vector<Spot> spots(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::size_t at = HEAD_SIZE + RECORD_SIZE * i;
        spots[i].kind = static_cast<VxSpotKind>(I32At(bytes, at + 4));
        spots[i].position = {F32At(bytes, at + 8), F32At(bytes, at + 12), F32At(bytes, at + 16)};
    }
    out = std::move(spots);
    return true;
}

std::vector<std::uint8_t> VxSpotFile::Write(const std::vector<VxSpotSlotInfo>& spots) {
    std::vector<std::uint8_t> out(std::begin(TAG), std::end(TAG));
    out.reserve(HEAD_SIZE + RECORD_SIZE * spots.size());
    PutU32(out, static_cast<std::uint32_t>(VERSION));
    PutU32(out, static_cast<std::uint32_t>(spots.size()));
    for (const VxSpotSlotInfo& spot : spots) {
        PutU32(out, static_cast<std::uint32_t>(spot.m_id));
        PutU32(out, static_cast<std::uint32_t>(static_cast<int>(spot.m_kind)));
        PutU32(out, std::bit_cast<std::uint32_t>(spot.m_position.x));
        PutU32(out, std::bit_cast<std::uint32_t>(spot.m_position.y));
        PutU32(out, std::bit_cast<std::uint32_t>(spot.m_position.z));
    }
    return out;
}
