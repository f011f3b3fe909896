#pragma once
// Column kinds the hunter, monster, stage, dungeon, reward and season-pass layouts need beyond the
// basic vxcol helpers: list columns (one column appends one value), conversions (an i16 flag, an i32
// or a decimal text into a double) and reward pairs whose entry is dropped when its amount is not
// above 0. Each returns a vxcol::Custom column, so the column still has one name and one type word
// and the table writer sees nothing special.
#include <string>
#include <string_view>
#include <type_traits>

#include "app/util/parse.h"
#include "data/reader/table_layout.h"

namespace vxcol {

namespace detail {

template <auto M>
void AppendText(VxDataManager& dm, RecordOf<M>& r) {
    Growing(r.*M).push_back(VxRowReads::Str(dm));
}

template <auto M>
void AppendNonEmptyText(VxDataManager& dm, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(dm, repaired);
    if (!text.empty()) Growing(r.*M).emplace_back(text);
}

template <auto M>
void AppendNonEmptyEnum(VxDataManager& dm, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(dm, repaired);
    if (text.empty()) return;
    Growing(r.*M).push_back(EnumOf<typename FieldOf<M>::value_type>(text));
}

template <auto M>
void AppendI32(VxDataManager& dm, RecordOf<M>& r) {
    Growing(r.*M).push_back(static_cast<typename FieldOf<M>::value_type>(VxRowReads::I32(dm)));
}

template <auto M>
void AppendPositiveI32(VxDataManager& dm, RecordOf<M>& r) {
    const auto value = VxRowReads::I32(dm);
    if (value > 0) Growing(r.*M).push_back(static_cast<typename FieldOf<M>::value_type>(value));
}

template <auto M>
void ReadFlag16(VxDataManager& dm, RecordOf<M>& r) {
    r.*M = VxRowReads::I16(dm) == 1;
}

template <auto M>
void ReadI32AsDouble(VxDataManager& dm, RecordOf<M>& r) {
    r.*M = static_cast<double>(VxRowReads::I32(dm));
}

template <auto M>
void ReadDecimalText(VxDataManager& dm, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(dm, repaired);
    const auto value = VxParse::TryDoubleParse(text);
    if (!value) throw VxTableParseError("'" + std::string(text) + "' is not a decimal number");
    r.*M = *value;
}

template <auto M>
void ReadPositiveEntryAmount(VxDataManager& dm, RecordOf<M>& r) {
    const std::int32_t amount = VxRowReads::I32(dm);
    auto& list = r.*M;
    if (list.empty()) throw VxTableParseError("an entry amount without its item name");
    if (amount > 0)
        list.back().amount = amount;
    else
        list.pop_back();
}

}  // namespace detail

// A str appended to a list of texts (empty texts too).
template <auto M>
VxColumn<detail::RecordOf<M>> TextItem(std::string_view name) {
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::STR, &detail::AppendText<M>);
}

// A str appended to a list of texts when it is not empty.
template <auto M>
VxColumn<detail::RecordOf<M>> NonEmptyTextItem(std::string_view name) {
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::STR, &detail::AppendNonEmptyText<M>);
}

// A str naming an enumeration member, appended to a list; an empty text adds nothing.
template <auto M>
VxColumn<detail::RecordOf<M>> NonEmptyEnumItem(std::string_view name) {
    static_assert(std::is_enum_v<typename detail::FieldOf<M>::value_type>, "a list of enumeration values");
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::STR, &detail::AppendNonEmptyEnum<M>);
}

// An i32 appended to a list.
template <auto M>
VxColumn<detail::RecordOf<M>> I32Item(std::string_view name) {
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::I32, &detail::AppendI32<M>);
}

// An i32 appended to a list when it is above 0.
template <auto M>
VxColumn<detail::RecordOf<M>> PositiveI32Item(std::string_view name) {
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::I32, &detail::AppendPositiveI32<M>);
}

// An i16 that means true only when it is 1.
template <auto M>
VxColumn<detail::RecordOf<M>> Flag16(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, bool>, "a flag column needs a bool field");
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::I16, &detail::ReadFlag16<M>);
}

// An i32 widened to a double field.
template <auto M>
VxColumn<detail::RecordOf<M>> I32AsDouble(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, double>, "a double field");
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::I32, &detail::ReadI32AsDouble<M>);
}

// A str holding a decimal number (culture-neutral, VxParse); a text that is not a number fails the
// parse.
template <auto M>
VxColumn<detail::RecordOf<M>> DecimalText(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, double>, "a double field");
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::STR, &detail::ReadDecimalText<M>);
}

// The i32 amount of a pair after vxcol::EntryName; the entry is dropped when the amount is 0 or below.
template <auto M>
VxColumn<detail::RecordOf<M>> PositiveEntryAmount(std::string_view name) {
    static_assert(std::is_same_v<decltype(detail::EntryOf<M>::amount), std::int32_t>, "an i32 amount");
    return Custom<detail::RecordOf<M>>(name, VxTypeWord::I32, &detail::ReadPositiveEntryAmount<M>);
}

}  // namespace vxcol
