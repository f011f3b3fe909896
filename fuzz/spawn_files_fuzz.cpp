// The spawn spot's two file readers: a wave file (XML) and a spot file (binary "ZONE").
//
// Input: u8 selector (even: wave file, odd: spot file), then the file. A refused file gives an error
// naming it and leaves the output as it was; a read wave holds only offsets of the generation table,
// a read spot file exactly the records its head counts, within the bytes given.
#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "modes/spot_file.h"
#include "modes/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool init = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        return true;
    }();
    (void)init;
    static const std::vector<engine::Vector3> table = {
        {0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
    vxfuzz::Input in(data, size);
    const bool wave = in.U8() % 2 == 0;
    std::string error;
    if (wave) {
        VxWaveFile out;
        out.m_limitCount = -7;
        if (!VxWaveFile::Parse(in.RestText(), "wave/fuzz", table, out, error)) {
            VX_FUZZ_CHECK(error.rfind("wave/fuzz", 0) == 0);
            VX_FUZZ_CHECK(out.m_limitCount == -7 && out.m_lines.empty());
            return 0;
        }
        for (const VxWaveLine& line : out.m_lines)
            for (const engine::Vector3& offset : line.m_offsets)
                VX_FUZZ_CHECK(std::find(table.begin(), table.end(), offset) != table.end());
        if (out.m_spotTime) VX_FUZZ_CHECK(*out.m_spotTime >= 0 && *out.m_spotTime == *out.m_spotTime);
        return 0;
    }
    const std::span<const std::uint8_t> bytes = in.Rest();
    std::vector<VxSpotFile::Spot> spots(1);
    if (!VxSpotFile::Read(bytes, "spot/fuzz", spots, error)) {
        VX_FUZZ_CHECK(error.rfind("spot/fuzz", 0) == 0);
        VX_FUZZ_CHECK(spots.size() == 1);
        return 0;
    }
    VX_FUZZ_CHECK(bytes.size() >= VxSpotFile::HEAD_SIZE + VxSpotFile::RECORD_SIZE * spots.size());
    return 0;
}
