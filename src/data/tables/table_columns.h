#pragma once
// Column kinds the hunter, monster, stage, dungeon, reward and season-pass layouts need beyond the
// basic vxcol helpers: list columns (one column appends one value), conversions (an i16 flag, an i32
// or a decimal text into a double) and reward pairs whose entry is dropped when its amount is not
// above 0. Each returns a vxcol::Custom column, so the column still has one name and one type word
// and the table writer sees nothing special.
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/parse.h"
#include "data/reader/table_layout.h"

namespace vxcol {

namespace detail {

template <auto M>
void AppendText(VxRowCursor& c, RecordOf<M>& r) {
    Growing(r.*M).push_back(VxRowReads::Str(c));
}

template <auto M>
void AppendNonEmptyText(VxRowCursor& c, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(c, repaired);
    if (!text.empty()) Growing(r.*M).emplace_back(text);
}

template <auto M>
void AppendNonEmptyEnum(VxRowCursor& c, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(c, repaired);
    if (text.empty()) return;
    Growing(r.*M).push_back(EnumOf<typename FieldOf<M>::value_type>(text));
}

template <auto M>
void AppendI32(VxRowCursor& c, RecordOf<M>& r) {
    Growing(r.*M).push_back(static_cast<typename FieldOf<M>::value_type>(VxRowReads::I32(c)));
}

template <auto M>
void AppendPositiveI32(VxRowCursor& c, RecordOf<M>& r) {
    const auto value = VxRowReads::I32(c);
    if (value > 0) Growing(r.*M).push_back(static_cast<typename FieldOf<M>::value_type>(value));
}

template <auto M>
void ReadFlag16(VxRowCursor& c, RecordOf<M>& r) {
    r.*M = VxRowReads::I16(c) == 1;
}

template <auto M>
void ReadI32AsDouble(VxRowCursor& c, RecordOf<M>& r) {
    r.*M = static_cast<double>(VxRowReads::I32(c));
}

template <auto M>
void ReadDecimalText(VxRowCursor& c, RecordOf<M>& r) {
    std::string repaired;
    const std::string_view text = VxRowReads::Text(c, repaired);
    const auto value = VxParse::TryDoubleParse(text);
    if (!value) throw VxTableParseError("'" + std::string(text) + "' is not a decimal number");
    r.*M = *value;
}

template <auto M>
void ReadPositiveEntryAmount(VxRowCursor& c, RecordOf<M>& r) {
    const std::int32_t amount = VxRowReads::I32(c);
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
auto TextItem(std::string_view name) {
    return Custom<detail::RecordOf<M>, &detail::AppendText<M>>(name, VxTypeWord::STR);
}

// A str appended to a list of texts when it is not empty.
template <auto M>
auto NonEmptyTextItem(std::string_view name) {
    return Custom<detail::RecordOf<M>, &detail::AppendNonEmptyText<M>>(name, VxTypeWord::STR);
}

// A str naming an enumeration member, appended to a list; an empty text adds nothing.
template <auto M>
auto NonEmptyEnumItem(std::string_view name) {
    static_assert(std::is_enum_v<typename detail::FieldOf<M>::value_type>, "a list of enumeration values");
    return Custom<detail::RecordOf<M>, &detail::AppendNonEmptyEnum<M>>(name, VxTypeWord::STR);
}

// An i32 appended to a list.
template <auto M>
auto I32Item(std::string_view name) {
    return Custom<detail::RecordOf<M>, &detail::AppendI32<M>>(name, VxTypeWord::I32);
}

// An i32 appended to a list when it is above 0.
template <auto M>
auto PositiveI32Item(std::string_view name) {
    return Custom<detail::RecordOf<M>, &detail::AppendPositiveI32<M>>(name, VxTypeWord::I32);
}

// An i16 that means true only when it is 1.
template <auto M>
auto Flag16(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, bool>, "a flag column needs a bool field");
    return Custom<detail::RecordOf<M>, &detail::ReadFlag16<M>>(name, VxTypeWord::I16);
}

// An i32 widened to a double field.
template <auto M>
auto I32AsDouble(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, double>, "a double field");
    return Custom<detail::RecordOf<M>, &detail::ReadI32AsDouble<M>>(name, VxTypeWord::I32);
}

// A str holding a decimal number (culture-neutral, VxParse); a text that is not a number fails the
// parse.
template <auto M>
auto DecimalText(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, double>, "a double field");
    return Custom<detail::RecordOf<M>, &detail::ReadDecimalText<M>>(name, VxTypeWord::STR);
}

// The i32 amount of a pair after vxcol::EntryName; the entry is dropped when the amount is 0 or below.
template <auto M>
auto PositiveEntryAmount(std::string_view name) {
    static_assert(std::is_same_v<decltype(detail::EntryOf<M>::amount), std::int32_t>, "an i32 amount");
    return Custom<detail::RecordOf<M>, &detail::ReadPositiveEntryAmount<M>>(name, VxTypeWord::I32);
}

}  // namespace vxcol
