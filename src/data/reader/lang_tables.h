#pragma once
// Rows and holdings of the twenty language tables (00_LANG_KIND_V01 to 19_LANG_FAQ_V01).
//
// A language table row carries one text per language, language index 0 (Korean) first; the number of
// languages is the row count of 00_LANG_KIND_V01, read first. Each holding maps a language index to
// that language's dictionary (or list), both in row order. The filing rules (which key, which texts
// get their backslash-n turned into a line break) are the readers' in lang_tables.cpp.
//
// A row's texts are read undecoded (VxRawText), every one bounds-checked before any is filed, then
// each is decoded, trimmed and converted once, straight into the string its dictionary keeps.
#include <cstdint>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"

using VxLangTypeTable = VxOrderedMap<int, std::string>;  // index -> language name
using VxLangIntDict = VxOrderedMap<std::int32_t, std::string>;
using VxLangTextDict = VxOrderedMap<std::string, std::string>;
using VxLangIntTable = VxOrderedMap<int, VxLangIntDict>;              // index -> (int key -> text)
using VxLangTextTable = VxOrderedMap<int, VxLangTextDict>;            // index -> (text key -> text)
using VxLangListTable = VxOrderedMap<int, std::vector<std::string>>;  // index -> texts in row order

// 00_LANG_KIND_V01: `i32` language index, `str` language name.
struct VxLangKindRow {
    std::int32_t m_index = 0;
    std::string m_name;
    static const VxLayout<VxLangKindRow>& Layout();
};

// 01, 03, 04, 05, 07, 08, 09, 10, 14, 15, 16, 18: `i32` key, one `str` per language.
struct VxLangIntRow {
    std::int32_t m_key = 0;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangIntRow>& Layout();
};

// 11, 12, 13: `str` key, one `str` per language.
struct VxLangTextRow {
    std::string m_key;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangTextRow>& Layout();
};

// 02, 06, 17 (keyed by the first language's text) and 19 (a list): `i32` row number, read and not
// used, then one `str` per language.
struct VxLangNumberedRow {
    std::int32_t m_rowNumber = 0;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangNumberedRow>& Layout();
};
