#pragma once
// VxWaveFile: the reader of a wave file ("wave/{0}", XML): the generation lines the monster generators
// walk and the two numbers of a run, the live-monster cap and the generation interval. VxWaveLine: one
// generation line, copies of entries of the spot's generation offset table.
//
// Decisions:
// - A file is read whole or not at all: a missing required attribute ("limitCount", "line", one of
//   "spot1".."spotN"), a value that is not a number, an offset index outside the table, a negative cap, a
//   spot time that is negative or not finite, or a document element other than "wave" refuses the file with
//   an error naming the file, its line and the attribute; the caller keeps what it had.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

class VxWaveLine {
public:
    std::vector<engine::Vector3> m_offsets;
};

class VxWaveFile {
public:
    // "wave/{0}": the resource path of a wave name.
    static std::string PathOf(std::string_view name);

    // Reads text (named path in errors) against the generation offset table. False, with error set and
    // out untouched, for a refused file.
    static bool Parse(std::string_view text, std::string_view path,
                      const std::vector<engine::Vector3>& genOffsets, VxWaveFile& out, std::string& error);

    std::vector<VxWaveLine> m_lines;
    // Set by an "info" element (the last one read wins).
    bool m_hasInfo = false;
    int m_limitCount = 0;
    // The last "info" element's "spotTime"; none when it has none (the configured time stands in).
    std::optional<float> m_spotTime;
};
