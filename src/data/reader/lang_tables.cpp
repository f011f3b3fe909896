#include "data/reader/lang_tables.h"

#include <algorithm>
#include <cstdint>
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
// table converts them. Built once, at its final size.
std::string Prepared(const VxDataManager::LangTableLine& table, std::string_view text) {
    if (!table.convertNewlines || text.find("\\n") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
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

template <class Holding>
Holding& LanguageHolding(VxOrderedMap<int, Holding>& holding, int language, std::size_t reserve) {
    Holding& dict = holding.GetOrAdd(language);
    if (reserve > 0) {
        if constexpr (requires { dict.Reserve(std::size_t{}); })
            dict.Reserve(dict.size() + reserve);
        else
            dict.reserve(dict.size() + reserve);
    }
    return dict;
}

// Rows are read into one object per shape and thread, so their lists of texts keep their storage.
template <class Row>
Row& ScratchRow() {
    thread_local Row row;
    return row;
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
    std::string repaired;  // the decoded form of a text that was not well-formed UTF-8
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
            auto& holding = this->*table.intHolding;
            for (std::size_t j = 0; j < row.m_texts.size(); ++j) {
                const int language = static_cast<int>(j);
                auto& dict = LanguageHolding(holding, language, reserve);
                if (!dict.TryAdd(row.m_key, Prepared(table, VxRowReads::Text(row.m_texts[j], repaired))))
                    Repeated(std::to_string(row.m_key), language);
            }
            return;
        }
        case VxLangShape::TEXT_KEY: {
            auto& row = ScratchRow<VxLangTextRow>();
            VxLangTextRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = this->*table.textHolding;
            for (std::size_t j = 0; j < row.m_texts.size(); ++j) {
                const int language = static_cast<int>(j);
                auto& dict = LanguageHolding(holding, language, reserve);
                if (!dict.TryAdd(row.m_key, Prepared(table, VxRowReads::Text(row.m_texts[j], repaired))))
                    Repeated(row.m_key, language);
            }
            return;
        }
        case VxLangShape::FIRST_TEXT_KEY: {
            auto& row = ScratchRow<VxLangNumberedRow>();
            VxLangNumberedRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = this->*table.textHolding;
            // Filed under the first non-empty text met so far, as read (before the line-break
            // conversion); the texts before it go under the empty key.
            std::string key;
            for (std::size_t j = 0; j < row.m_texts.size(); ++j) {
                const int language = static_cast<int>(j);
                const std::string_view text = VxRowReads::Text(row.m_texts[j], repaired);
                if (key.empty()) key = text;
                auto& dict = LanguageHolding(holding, language, reserve);
                if (!dict.TryAdd(key, Prepared(table, text))) Repeated(key, language);
            }
            return;
        }
        case VxLangShape::LIST: {
            auto& row = ScratchRow<VxLangNumberedRow>();
            VxLangNumberedRow::Layout().Read(*this, row);
            const std::size_t reserve = RowsToReserve(rowIndex, rowCount, bytesLeft(), LangCount());
            auto& holding = this->*table.listHolding;
            for (std::size_t j = 0; j < row.m_texts.size(); ++j)
                LanguageHolding(holding, static_cast<int>(j), reserve)
                    .push_back(Prepared(table, VxRowReads::Text(row.m_texts[j], repaired)));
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
