#pragma once
// The lines of the two table lists (internal to data/reader): what each language table files where,
// and each game-data table's row reader and layout.
#include <string_view>

#include "data/reader/data_manager.h"

enum class VxLangShape {
    KIND,            // 00: index -> language name
    INT_KEY,         // i32 key -> text per language
    TEXT_KEY,        // str key -> text per language
    FIRST_TEXT_KEY,  // keyed by the first non-empty text of the row, as read
    LIST,            // every text appended to its language's list
};

struct VxDataManager::LangTableLine {
    std::string_view asset;
    VxLangShape shape = VxLangShape::INT_KEY;
    bool convertNewlines = true;  // backslash-n becomes a line feed
    VxLangIntTable VxDataManager::*intHolding = nullptr;
    VxLangTextTable VxDataManager::*textHolding = nullptr;
    VxLangListTable VxDataManager::*listHolding = nullptr;
    const VxLayoutInfo& (*layout)() = nullptr;
};

struct VxDataManager::GameTableLine {
    std::string_view asset;
    void (VxDataManager::*reader)(int rowIndex, int rowCount) = nullptr;  // null: not written yet
    const VxLayoutInfo& (*layout)() = nullptr;
};

template <class R>
const VxLayoutInfo& VxLayoutOf() {
    return R::Layout();
}
