#include "data/reader/lang_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/little_endian.h"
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

// The same text filed as a dictionary keeps it: viewed where it lies in the file's bytes (which the
// holding keeps) when it is filed as read, else copied into the holding's store, converted.
template <class Dict>
VxLangText Filed(VxLangHolding<Dict>& holding, const VxDataManager::Bytes& bytes, std::string_view text,
                 bool convertNewlines) {
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    const std::less<const char*> before;
    const bool inFile = !text.empty() && !before(text.data(), begin) &&
                        !before(begin + bytes.size(), text.data() + text.size());
    if (inFile && (!convertNewlines || text.find("\\n") == std::string_view::npos))
        return VxLangText::Stored(text);
    return VxLangText::Stored(holding.Texts().Add(text, convertNewlines));
}

// The holding, keeping from row 0 the file's bytes its texts view.
template <class Dict>
VxLangHolding<Dict>& HoldingFor(VxLangHolding<Dict>& holding, int rowIndex,
                                const std::shared_ptr<const VxDataManager::Bytes>& bytes) {
    if (rowIndex == 0) holding.KeepBytes(bytes);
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

// A row's cells, and the first of its last cells that all hold the same bytes (cells.size() when the
// row ends in no such run): those share their views.
struct LangCells {
    const std::vector<LangCell>& cells;
    std::size_t runFrom;
};

// Files one row, a cell per language. A language that shares an earlier one's dictionary and whose
// cell differs gets its own copy first (holding the rows before this one); at row 0 a language without
// a dictionary whose cell equals an earlier language's, that one still empty, starts sharing it. Each
// dictionary is then filed once, through its first language.
// The dictionary the reader files into for language, as Find gives it; null when it has none.
template <class Dict>
Dict* FindFiled(VxLangHolding<Dict>& holding, int language) {
    return const_cast<Dict*>(std::as_const(holding).Find(language));  // the holding is the reader's to fill
}

// After row 0 a row whose cells keep every sharing language equal to its source is filed as the row
// before it was, through the holding's plan.
template <class Dict, class File>
void FileLangRow(VxLangHolding<Dict>& holding, const LangCells& row, int rowIndex, std::size_t reserve,
                 const File& file) {
    const std::vector<LangCell>& cells = row.cells;
    auto& plan = holding.Plan();
    if (rowIndex != 0 && plan.valid && plan.languages == cells.size()) {
        bool asBefore = true;
        const auto runFrom = static_cast<int>(row.runFrom);
        for (std::size_t j = 0; j < cells.size() && asBefore; ++j) {
            const int source = plan.source[j];
            if (source < 0 || source >= runFrom) continue;  // none, or both in the run
            asBefore = cells[j] == cells[static_cast<std::size_t>(source)];
        }
        if (asBefore) {
            for (std::size_t j = 0; j < cells.size(); ++j)
                if (plan.source[j] < 0) file(*plan.dict[j], static_cast<int>(j), cells[j]);
            return;
        }
    }
    const int n = static_cast<int>(cells.size());
    // Per language: the dictionary it reads, and the earlier language whose dictionary it reads, or -1.
    // On the stack for the usual number of languages.
    constexpr std::size_t kOnStack = 16;
    std::array<Dict*, kOnStack> dictsOnStack;  // each set before it is read
    std::array<int, kOnStack> sourcesOnStack;
    thread_local std::vector<Dict*> dictsOnHeap;
    thread_local std::vector<int> sourcesOnHeap;
    Dict** dicts = dictsOnStack.data();
    int* sources = sourcesOnStack.data();
    if (cells.size() > kOnStack) {
        dictsOnHeap.assign(cells.size(), nullptr);
        sourcesOnHeap.assign(cells.size(), -1);
        dicts = dictsOnHeap.data();
        sources = sourcesOnHeap.data();
    } else {
        std::fill_n(sources, cells.size(), -1);
    }
    const auto isEmpty = [](const Dict* d) { return !d || d->empty(); };
    // Final once found: a later language only ever gives an earlier one a dictionary it did not have.
    const auto sourceOf = [&](int j) {
        for (int k = 0; k < j; ++k)
            if (dicts[k] && dicts[k] == dicts[j]) return k;
        return -1;
    };
    for (int j = 0; j < n; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        dicts[j] = FindFiled(holding, j);
        const int source = sourceOf(j);
        if (source >= 0) {
            if (cells[uj] == cells[static_cast<std::size_t>(source)])
                sources[j] = source;
            else
                dicts[j] = &holding.GetOrAdd(j);
            continue;
        }
        // Only a language without a dictionary yet: one that exists may have been handed out.
        if (rowIndex != 0 || j == 0 || dicts[j]) continue;
        for (int k = 0; k < j; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            if (cells[uk] == cells[uj] && isEmpty(dicts[k])) {
                holding.Share(j, k);
                dicts[k] = FindFiled(holding, k);
                dicts[j] = dicts[k];
                sources[j] = sourceOf(j);
                break;
            }
        }
    }
    for (int j = 0; j < n; ++j) {
        if (sources[j] >= 0) continue;
        Dict& dict = dicts[j] && reserve == 0 ? *dicts[j] : LanguageHolding(holding, j, reserve);
        dicts[j] = &dict;
        file(dict, j, cells[static_cast<std::size_t>(j)]);
    }
    // The holding now reads as this row left it (a later change of it clears the plan).
    if (cells.size() > plan.source.size()) return;
    plan.languages = cells.size();
    std::copy_n(sources, cells.size(), plan.source.begin());
    std::copy_n(dicts, cells.size(), plan.dict.begin());
    plan.valid = true;
}

// Whether two cells hold the same bytes; inline, as most cells are a few dozen bytes.
bool SameBytes(VxRawText a, VxRawText b) {
    if (a.size != b.size) return false;
    if (a.data == b.data || a.size == 0) return true;
    const std::size_t n = a.size;
    if (n < 8) {
        unsigned diff = 0;
        for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned>(a.data[i] ^ b.data[i]);
        return diff == 0;
    }
    std::uint64_t x = 0, y = 0;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        std::memcpy(&x, a.data + i, 8);
        std::memcpy(&y, b.data + i, 8);
        if (x != y) return false;
    }
    std::memcpy(&x, a.data + n - 8, 8);  // the tail, overlapping the last whole word
    std::memcpy(&y, b.data + n - 8, 8);
    return x == y;
}

// A column's read, its error named after the column as the layout's own read names it.
template <class Read>
auto InColumn(const VxLayoutInfo& layout, std::size_t column, const Read& read) {
    try {
        return read();
    } catch (const VxTableParseError& e) {
        throw VxTableParseError("column '" + layout.columns()[column].name + "': " + e.what());
    }
}

// The row's per-language cells at readPos (the manager's read position), read in one pass with the
// position kept local: each str cell read by VxRowReads::StrAt after its count's bounds check (a count
// outside the file fails), then decoded and trimmed as VxRowReads::Text does; with firstTextKeys each is
// keyed by the first non-empty text up to its language. Cells stand in the order of the layout's text column
// (column 1). The views stay valid until the next row.
LangCells ReadCells(const VxDataManager& dm, const VxDataManager::Bytes& bytes, int& readPos,
                    const VxLayoutInfo& layout, bool firstTextKeys) {
    thread_local std::vector<LangCell> cells;
    thread_local std::vector<std::string> repaired;  // per language: a malformed text's decoded form
    const auto n = static_cast<std::size_t>(std::max(dm.LangCount(), 0));
    cells.resize(n);
    if (repaired.size() < n) repaired.resize(n);
    const std::uint8_t* const data = bytes.data();
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::int64_t pos = readPos;
    VxRawText previous;
    std::string_view key;
    int runTries = 2;  // bounds the bytes compared on a row whose cells nearly repeat
    std::size_t runFrom = n;
    for (std::size_t j = 0; j < n; ++j) {
        if (pos < 0 || pos > size - 2) [[unlikely]] {
            readPos = static_cast<int>(pos);
            InColumn(layout, 1, [&] { return dm.ShortAtOffset(readPos); });  // fails as the reader does
        }
        const std::int64_t start = pos;
        const VxRawText raw = VxRowReads::StrAt(data, size, pos);
        // A cell with the bytes of the one before it (a language without texts of its own) reads as
        // that one did, its views shared.
        const std::string_view text =
            j > 0 && SameBytes(raw, previous) ? cells[j - 1].text : VxRowReads::Text(raw, repaired[j]);
        if (firstTextKeys && key.empty()) key = text;
        cells[j] = {key, text};
        previous = raw;
        // The cells after it that repeat this one (count and bytes) are one run of equal stretches:
        // the bytes from here on equal those one cell before, compared at once.
        const std::int64_t cell = pos - start;
        const std::int64_t rest = static_cast<std::int64_t>(n - 1 - j) * cell;
        if (rest > 0 && raw.data && runTries > 0 && rest <= size - pos &&
            std::memcmp(data + pos, data + start, 2) == 0) {
            --runTries;
            if (std::memcmp(data + pos, data + start, static_cast<std::size_t>(rest)) == 0) {
                std::fill(cells.begin() + static_cast<std::ptrdiff_t>(j) + 1, cells.end(), cells[j]);
                pos += rest;
                runFrom = j;
                break;
            }
        }
    }
    readPos = static_cast<int>(pos);
    return {cells, runFrom};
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
            const auto& layout = VxLangIntRow::Layout();
            const std::int32_t key = InColumn(layout, 0, [&] { return VxRowReads::I32(*this); });
            const LangCells row = ReadCells(*this, *m_bytes, m_readPos, layout, false);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = HoldingFor(this->*table.intHolding, rowIndex, m_bytes);
            FileLangRow(holding, row, rowIndex, reserve,
                        [&](VxLangIntDict& dict, int language, const LangCell& cell) {
                            if (!dict.TryAdd(key, Filed(holding, *m_bytes, cell.text, table.convertNewlines)))
                                Repeated(std::to_string(key), language);
                        });
            return;
        }
        case VxLangShape::TEXT_KEY: {
            const auto& layout = VxLangTextRow::Layout();
            thread_local std::string repairedKey;
            const std::string_view keyRead =
                InColumn(layout, 0, [&] { return VxRowReads::Text(*this, repairedKey); });
            const LangCells row = ReadCells(*this, *m_bytes, m_readPos, layout, false);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = HoldingFor(this->*table.textHolding, rowIndex, m_bytes);
            const VxLangText key = Filed(holding, *m_bytes, keyRead, false);  // one for all
            FileLangRow(holding, row, rowIndex, reserve,
                        [&](VxLangTextDict& dict, int language, const LangCell& cell) {
                            if (!dict.TryAdd(key, Filed(holding, *m_bytes, cell.text, table.convertNewlines)))
                                Repeated(std::string(keyRead), language);
                        });
            return;
        }
        case VxLangShape::FIRST_TEXT_KEY: {
            const auto& layout = VxLangNumberedRow::Layout();
            InColumn(layout, 0, [&] { return VxRowReads::I32(*this); });  // the row number, unused
            // Filed under the first non-empty text met so far, as read (before the line-break
            // conversion); the texts before it go under the empty key.
            const LangCells row = ReadCells(*this, *m_bytes, m_readPos, layout, true);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = HoldingFor(this->*table.textHolding, rowIndex, m_bytes);
            std::string_view keyRead;
            VxLangText key = VxLangText::Stored({});
            FileLangRow(holding, row, rowIndex, reserve,
                        [&](VxLangTextDict& dict, int language, const LangCell& cell) {
                            // Languages keyed by the same text (as read) share its stored copy.
                            if (cell.key.data() != keyRead.data() || cell.key.size() != keyRead.size()) {
                                keyRead = cell.key;
                                key = Filed(holding, *m_bytes, cell.key, false);
                            }
                            if (!dict.TryAdd(key, Filed(holding, *m_bytes, cell.text, table.convertNewlines)))
                                Repeated(std::string(cell.key), language);
                        });
            return;
        }
        case VxLangShape::LIST: {
            const auto& layout = VxLangNumberedRow::Layout();
            InColumn(layout, 0, [&] { return VxRowReads::I32(*this); });  // the row number, unused
            const LangCells row = ReadCells(*this, *m_bytes, m_readPos, layout, false);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            FileLangRow(this->*table.listHolding, row, rowIndex, reserve,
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
