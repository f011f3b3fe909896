#pragma once
// Words shared by the table reader, the row layouts and the table writer.
//
// Every column of a table file is one of six type words (little-endian numbers; `str` is an i16 byte
// count followed by that many UTF-8 bytes). A layout's columns carry their header name in authored
// tables and their type word; a per-language column stands for one `str` per language, the number of
// languages being the row count of the language-kind table.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class VxTypeWord : std::uint8_t { U8, I16, I32, I64, F32, STR };

// "u8", "i16", "i32", "i64", "f32", "str".
std::string_view ToTypeWord(VxTypeWord type);
std::optional<VxTypeWord> ParseTypeWord(std::string_view word);

enum class VxColumnRepeat : std::uint8_t {
    ONE,           // one value
    PER_LANGUAGE,  // one value per language, language index 0 first
};

struct VxColumnInfo {
    std::string name;
    VxTypeWord type = VxTypeWord::I32;
    VxColumnRepeat repeat = VxColumnRepeat::ONE;
};

// The type-erased side of a row layout (engine-free): what writers and tools need.
class VxLayoutInfo {
public:
    const std::vector<VxColumnInfo>& columns() const { return m_columns; }
    bool HasPerLanguageColumn() const {
        for (const auto& c : m_columns)
            if (c.repeat == VxColumnRepeat::PER_LANGUAGE) return true;
        return false;
    }

protected:
    std::vector<VxColumnInfo> m_columns;
};

template <class R>
class VxLayout;  // data/reader/table_layout.h

// A str cell as it lies in a table file, not yet decoded (VxRowReads::Text decodes it): a view of the
// file bytes, empty for a negative count or one past the end. Valid while the file is loaded.
struct VxRawText {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// A read past either end of the file, an enumeration text that names no member, a key a holding
// refuses: the parse of the file ends here and the rows filed before it stay.
class VxTableParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
