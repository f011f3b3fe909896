#include "data/reader/lang_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/reader/table_lines.h"
#include "engine/utf8.h"

const VxLayout<VxLangKindRow>& VxLangKindRow::Layout() {
    static const VxLayout<VxLangKindRow> layout{
        vxcol::I32<&VxLangKindRow::m_index>("index"),
        vxcol::Str<&VxLangKindRow::m_name>("name"),
    };
    return layout;
}

const VxLayout<VxLangIntRow>& VxLangIntRow::Layout() {
    static const VxLayout<VxLangIntRow> layout{
        vxcol::I32<&VxLangIntRow::m_key>("key"),
        vxcol::PerLanguage<&VxLangIntRow::m_texts>("text"),
    };
    return layout;
}

const VxLayout<VxLangTextRow>& VxLangTextRow::Layout() {
    static const VxLayout<VxLangTextRow> layout{
        vxcol::Str<&VxLangTextRow::m_key>("key"),
        vxcol::PerLanguage<&VxLangTextRow::m_texts>("text"),
    };
    return layout;
}

const VxLayout<VxLangNumberedRow>& VxLangNumberedRow::Layout() {
    static const VxLayout<VxLangNumberedRow> layout{
        vxcol::I32<&VxLangNumberedRow::m_rowNumber>("row"),
        vxcol::PerLanguage<&VxLangNumberedRow::m_texts>("text"),
    };
    return layout;
}

namespace {

// The text as it is filed: every two-character sequence backslash, n becomes a line feed where the
// table converts them. Built once, at its final size (the list of the FAQ table keeps strings).
std::string Prepared(const VxDataManager::LangTableLine& table, std::string_view text) {
    if (!table.convertNewlines || text.find("\\n") == std::string_view::npos) return std::string(text);
    std::string out(text.size(), '\0');
    out.resize(VxCopyConvertingNewlines(text, out.data()));
    return out;
}

// The same text filed as a dictionary keeps it: in the holding's store.
template <class Dict>
VxLangText Filed(VxLangHolding<Dict>& holding, const VxDataManager::LangTableLine& table,
                 std::string_view text) {
    return VxLangText::Stored(holding.Texts().Add(text, table.convertNewlines));
}

// The holding, its store sized at row 0 for the file: its texts, as filed, are no longer than the
// file's bytes unless malformed ones had to be repaired.
template <class Dict>
VxLangHolding<Dict>& StoreFor(VxLangHolding<Dict>& holding, int rowIndex, std::size_t fileSize) {
    if (rowIndex == 0) holding.Texts().Reserve(fileSize);
    return holding;
}

[[noreturn]] void Repeated(const std::string& key, int language) {
    throw VxTableParseError("key '" + key + "' repeats in language " + std::to_string(language));
}

// At row 0, the number of rows to size each language's holding for: the row count, but no more rows
// than the rest of the file could hold (each takes at least its prefix, a key and a count per
// language), since a damaged count must not reserve without bound.
std::size_t RowsToReserve(int rowIndex, int rowCount, std::int64_t bytesLeft, int languages) {
    if (rowIndex != 0 || rowCount <= 0) return 0;
    const std::int64_t smallestRow = 2 + 2 + 2 * static_cast<std::int64_t>(languages);
    const std::int64_t fit = 1 + std::max<std::int64_t>(bytesLeft, 0) / smallestRow;
    return static_cast<std::size_t>(std::min<std::int64_t>(rowCount, fit));
}

template <class Dict>
Dict& LanguageHolding(VxLangHolding<Dict>& holding, int language, std::size_t reserve) {
    Dict& dict = holding.FileInto(language);
    if (reserve > 0) {
        if constexpr (requires { dict.Reserve(std::size_t{}); })
            dict.Reserve(dict.size() + reserve);
        else
            dict.reserve(dict.size() + reserve);
    }
    return dict;
}

// One language's cell of a row as it is filed: its key (FIRST_TEXT_KEY rows only) and its text.
struct LangCell {
    std::string_view key;
    std::string_view text;
    // Cells read from the same bytes share their views, so a view compares by position first.
    friend bool operator==(const LangCell& a, const LangCell& b) {
        const auto same = [](std::string_view x, std::string_view y) {
            return (x.data() == y.data() && x.size() == y.size()) || x == y;
        };
        return same(a.key, b.key) && same(a.text, b.text);
    }
};

// Files one row, a cell per language. A language that shares an earlier one's dictionary and whose
// cell differs gets its own copy first (holding the rows before this one); at row 0 a language without
// a dictionary whose cell equals an earlier language's, that one still empty, starts sharing it. Each
// dictionary is then filed once, through its first language.
template <class Dict, class File>
void FileLangRow(VxLangHolding<Dict>& holding, const std::vector<LangCell>& cells, int rowIndex,
                 std::size_t reserve, const File& file) {
    const int n = static_cast<int>(cells.size());
    thread_local std::vector<const Dict*> dicts;
    thread_local std::vector<int> sources;  // per language: the earlier one whose dictionary it reads, or -1
    dicts.assign(cells.size(), nullptr);
    sources.assign(cells.size(), -1);
    const auto isEmpty = [](const Dict* d) { return !d || d->empty(); };
    // Final once found: a later language only ever gives an earlier one a dictionary it did not have.
    const auto sourceOf = [&](int j) {
        for (int k = 0; k < j; ++k)
            if (dicts[static_cast<std::size_t>(k)] &&
                dicts[static_cast<std::size_t>(k)] == dicts[static_cast<std::size_t>(j)])
                return k;
        return -1;
    };
    for (int j = 0; j < n; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        dicts[uj] = holding.Find(j);
        const int source = sourceOf(j);
        if (source >= 0) {
            if (cells[uj] == cells[static_cast<std::size_t>(source)])
                sources[uj] = source;
            else
                dicts[uj] = &holding.GetOrAdd(j);
            continue;
        }
        // Only a language without a dictionary yet: one that exists may have been handed out.
        if (rowIndex != 0 || j == 0 || dicts[uj]) continue;
        for (int k = 0; k < j; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            if (cells[uk] == cells[uj] && isEmpty(dicts[uk])) {
                holding.Share(j, k);
                dicts[uk] = holding.Find(k);
                dicts[uj] = dicts[uk];
                sources[uj] = sourceOf(j);
                break;
            }
        }
    }
    for (int j = 0; j < n; ++j)
        if (sources[static_cast<std::size_t>(j)] < 0)
            file(LanguageHolding(holding, j, reserve), j, cells[static_cast<std::size_t>(j)]);
}

// Rows are read into one object per shape and thread, so their lists of texts keep their storage.
template <class Row>
Row& ScratchRow() {
    thread_local Row row;
    return row;
}

// The decoded, trimmed cells of a row's texts, one per language; with firstTextKeys each is keyed by
// the first non-empty text up to its language. The views stay valid until the next row.
const std::vector<LangCell>& Cells(const std::vector<VxRawText>& texts, bool firstTextKeys) {
    thread_local std::vector<LangCell> cells;
    thread_local std::vector<std::string> repaired;  // per language: a malformed text's decoded form
    cells.resize(texts.size());
    if (repaired.size() < texts.size()) repaired.resize(texts.size());
    std::string_view key;
    for (std::size_t j = 0; j < texts.size(); ++j) {
        // A cell with the bytes of the one before it (a language without texts of its own) reads as
        // that one did.
        const bool same =
            j > 0 && texts[j].size == texts[j - 1].size &&
            (texts[j].size == 0 || std::memcmp(texts[j].data, texts[j - 1].data, texts[j].size) == 0);
        const std::string_view text = same ? cells[j - 1].text : VxRowReads::Text(texts[j], repaired[j]);
        if (firstTextKeys && key.empty()) key = text;
        cells[j] = {key, text};
    }
    return cells;
}

// The bracket rule of the two validators, on UTF-16 positions.
bool VerifyPairs(std::string_view utf8, char16_t open, char16_t close, std::initializer_list<long> spans) {
    const std::u16string text = engine::text::ToUtf16(utf8);
    std::u16string_view rest = text;
    while (true) {
        const auto i = rest.find(open);
        if (i == std::u16string_view::npos) return true;
        const auto k = rest.find(close);
        if (k == std::u16string_view::npos) return false;
        const long span = static_cast<long>(k) - static_cast<long>(i);
        bool allowed = false;
        for (long s : spans) allowed = allowed || s == span;
        if (!allowed) return false;
        if (k == rest.size() - 1) return true;
        rest = rest.substr(k + 1);
    }
}

}  // namespace

void VxDataManager::ReadLangRow(const LangTableLine& table, int rowIndex, int rowCount) {
    const auto bytesLeft = [this] {
        return static_cast<std::int64_t>(m_bytes->size()) - static_cast<std::int64_t>(m_readPos);
    };
    switch (table.shape) {
        case VxLangShape::KIND: {
            VxLangKindRow row;
            VxLangKindRow::Layout().Read(*this, row);
            if (!m_langTypeTable.TryAdd(row.m_index, row.m_name))
                throw VxTableParseError("language index " + std::to_string(row.m_index) + " repeats");
            return;
        }
        case VxLangShape::INT_KEY: {
            auto& row = ScratchRow<VxLangIntRow>();
            VxLangIntRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            const auto& cells = Cells(row.m_texts, false);
            auto& holding = StoreFor(this->*table.intHolding, rowIndex, m_bytes->size());
            FileLangRow(holding, cells, rowIndex, reserve,
                        [&](VxLangIntDict& dict, int language, const LangCell& cell) {
                            if (!dict.TryAdd(row.m_key, Filed(holding, table, cell.text)))
                                Repeated(std::to_string(row.m_key), language);
                        });
            return;
        }
        case VxLangShape::TEXT_KEY: {
            auto& row = ScratchRow<VxLangTextRow>();
            VxLangTextRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            const auto& cells = Cells(row.m_texts, false);
            auto& holding = StoreFor(this->*table.textHolding, rowIndex, m_bytes->size());
            const VxLangText key = VxLangText::Stored(holding.Texts().Add(row.m_key));  // one for all
            FileLangRow(holding, cells, rowIndex, reserve,
                        [&](VxLangTextDict& dict, int language, const LangCell& cell) {
                            if (!dict.TryAdd(key, Filed(holding, table, cell.text)))
                                Repeated(row.m_key, language);
                        });
            return;
        }
        case VxLangShape::FIRST_TEXT_KEY: {
            auto& row = ScratchRow<VxLangNumberedRow>();
            VxLangNumberedRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            // Filed under the first non-empty text met so far, as read (before the line-break
            // conversion); the texts before it go under the empty key.
            const auto& cells = Cells(row.m_texts, true);
            auto& holding = StoreFor(this->*table.textHolding, rowIndex, m_bytes->size());
            std::string_view keyRead;
            VxLangText key = VxLangText::Stored({});
            FileLangRow(holding, cells, rowIndex, reserve,
                        [&](VxLangTextDict& dict, int language, const LangCell& cell) {
                            // Languages keyed by the same text (as read) share its stored copy.
                            if (cell.key.data() != keyRead.data() || cell.key.size() != keyRead.size()) {
                                keyRead = cell.key;
                                key = VxLangText::Stored(holding.Texts().Add(cell.key));
                            }
                            if (!dict.TryAdd(key, Filed(holding, table, cell.text)))
                                Repeated(std::string(cell.key), language);
                        });
            return;
        }
        case VxLangShape::LIST: {
            auto& row = ScratchRow<VxLangNumberedRow>();
            VxLangNumberedRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            const auto& cells = Cells(row.m_texts, false);
            FileLangRow(this->*table.listHolding, cells, rowIndex, reserve,
                        [&](VxLangList& list, int, const LangCell& cell) {
                            list.push_back(Prepared(table, cell.text));
                        });
            return;
        }
    }
}

const std::string* VxDataManager::GetLanguageType(int languageIndex) const {
    return m_langTypeTable.Find(languageIndex);
}

int VxDataManager::GetUiLangIdxByKor(std::string_view text) const {
    const VxLangIntDict* korean = m_langUiTable.Find(0);
    if (!korean) return 0;
    for (const auto& [key, value] : *korean)
        if (value == text) return key;
    return 0;
}

bool VxDataManager::IsVerifyColorText(std::string_view text) {
    return VerifyPairs(text, u'[', u']', {4, 7, 9});
}

bool VxDataManager::IsVerifySquareBrackets(std::string_view text) {
    return VerifyPairs(text, u'{', u'}', {2, 4, 5});
}
