#include "data/reader/table_layout.h"

#include "engine/text/unicode.h"
#include "engine/utf8.h"

namespace {

// Trailing white space off a well-formed UTF-8 text, testing only the code point that ends it.
std::string_view TrimEndWellFormed(std::string_view text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        if (last < 0x80) {
            if (last != ' ' && (last < '\t' || last > '\r')) break;
            text.remove_suffix(1);
            continue;
        }
        // Well-formed: the last code point starts at the last byte that is no continuation byte.
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        // Every white space beyond ASCII (U+0085 to U+3000) starts with C2, E1, E2 or E3.
        const auto lead = static_cast<unsigned char>(text[start]);
        if (lead != 0xC2 && (lead < 0xE1 || lead > 0xE3)) break;
        std::size_t end = start;
        if (!engine::text::IsWhiteSpace(engine::text::DecodeNextUtf8(text, end))) break;
        text = text.substr(0, start);
    }
    return text;
}

// Whether the bytes are ASCII and three-byte sequences that are always well-formed (leads E1 to EF,
// ED only below the surrogates), as nearly every Korean cell is: a quick yes for those; a no sends the
// text to the full check.
bool IsAsciiAndPlainThreeByte(const std::uint8_t* p, std::size_t n) {
    // Without a branch on the kind of each character: Korean text mixes syllables and spaces.
    std::size_t i = 0;
    for (; i + 3 <= n;) {
        const unsigned lead = p[i], second = p[i + 1], third = p[i + 2];
        const bool ascii = lead < 0x80;
        const bool plain = (lead >= 0xE1) & (lead < 0xF0) & ((second & 0xC0) == 0x80) &
                           ((third & 0xC0) == 0x80) & !((lead == 0xED) & (second > 0x9F));
        if (!(ascii | plain)) return false;
        i += ascii ? 1 : 3;
    }
    for (; i < n; ++i)
        if (p[i] >= 0x80) return false;
    return true;
}

}  // namespace

std::string_view VxRowReads::NonAsciiText(VxRawText raw, std::string& repaired) {
    std::string_view text(reinterpret_cast<const char*>(raw.data), raw.size);
    // From sixteen bytes the full check goes a window at a time, faster than the quick one.
    const bool valid = raw.size >= 16
                           ? engine::text::IsValidUtf8(text)
                           : IsAsciiAndPlainThreeByte(raw.data, raw.size) || engine::text::IsValidUtf8(text);
    if (!valid) {
        repaired = engine::text::RepairUtf8(text);
        text = repaired;
    }
    return TrimEndWellFormed(text);
}

void VxRowReads::Skip(VxDataManager& dm, VxTypeWord type) {
    switch (type) {
        case VxTypeWord::U8:
            U8(dm);
            return;
        case VxTypeWord::I16:
            I16(dm);
            return;
        case VxTypeWord::I32:
            I32(dm);
            return;
        case VxTypeWord::I64:
            I64(dm);
            return;
        case VxTypeWord::F32:
            F32(dm);
            return;
        case VxTypeWord::STR:
            Str(dm);
            return;
    }
}

void VxThrowColumnError(const VxColumnInfo& column, const VxTableParseError& error) {
    throw VxTableParseError("column '" + column.name + "': " + error.what());
}
