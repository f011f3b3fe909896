#pragma once
// Column helpers for the item, shop, event and package rows, beside the vxcol helpers of
// table_layout.h, and the filing helper their row readers share.
//
// vxcol fills fields of the layout's record directly and entries named itemName/amount. These fill:
//   vxrow::In...<&Row::part, &Part::field>      a field of a member record, or of the record a pointer
//                                              member points to (a row that fills two records, a price
//                                              entry held by value)
//   vxrow::Append...<&Row::list, &Entry::field> a new entry at the end of a list, this column its field
//   vxrow::Last...<&Row::list, &Entry::field>   the same field of the list's last entry
//   vxrow::AppendValue<W, &Row::numbers>        one number appended to a list of numbers
// so each table still describes its columns once, in file order. Drop rules (an entry of amount 0, an
// empty option name) are applied by the row readers after the columns are read.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/reader/ordered_map.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"
#include "engine/enum_names.h"

namespace vxrow {

namespace detail {
using vxcol::detail::FieldOf;
using vxcol::detail::Growing;
using vxcol::detail::ReadWord;
using vxcol::detail::RecordOf;

template <VxTypeWord W, class T>
void Assign(T& field, VxRowCursor& c) {
    if constexpr (std::is_same_v<T, std::string>) {
        VxRowReads::AssignStr(field, c);
    } else if constexpr (std::is_same_v<T, bool>) {
        field = VxRowReads::I32(c) == 1;
    } else if constexpr (std::is_enum_v<T>) {
        std::string repaired;
        field = vxcol::detail::EnumOf<T>(VxRowReads::Text(c, repaired));
    } else {
        static_assert(std::is_arithmetic_v<T>, "a number column needs a number field");
        if constexpr (W == VxTypeWord::STR)
            throw VxTableParseError("a number field read as text");
        else
            field = static_cast<T>(ReadWord<W>(c));
    }
}

// The type word of a text, flag or enumeration field; numbers name theirs.
template <class T>
constexpr VxTypeWord WordOf() {
    if constexpr (std::is_same_v<T, std::string> || std::is_enum_v<T>)
        return VxTypeWord::STR;
    else
        return VxTypeWord::I32;
}

// The member record itself, or the record a pointer member points to.
template <class P>
auto& PartOf(P& part) {
    if constexpr (std::is_pointer_v<P>)
        return *part;
    else
        return part;
}

template <VxTypeWord W, auto Part, auto M>
void ReadIn(VxRowCursor& c, RecordOf<Part>& r) {
    Assign<W>(PartOf(r.*Part).*M, c);
}

template <VxTypeWord W, auto List, auto M>
void ReadAppend(VxRowCursor& c, RecordOf<List>& r) {
    Growing(r.*List).emplace_back();
    Assign<W>((r.*List).back().*M, c);
}

template <VxTypeWord W, auto List, auto M>
void ReadLast(VxRowCursor& c, RecordOf<List>& r) {
    if ((r.*List).empty()) throw VxTableParseError("an entry field without its entry");
    Assign<W>((r.*List).back().*M, c);
}

template <VxTypeWord W, auto List>
void ReadAppendValue(VxRowCursor& c, RecordOf<List>& r) {
    using Value = typename FieldOf<List>::value_type;
    Growing(r.*List).push_back(static_cast<Value>(ReadWord<W>(c)));
}
}  // namespace detail

// A field of the member record Part: a number read as W.
template <VxTypeWord W, auto Part, auto M>
auto InNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<Part>, &detail::ReadIn<W, Part, M>>(name, W);
}
// A text, an enumeration member name or an i32 flag (1 = true), by the field's type.
template <auto Part, auto M>
auto In(std::string_view name) {
    return InNumber<detail::WordOf<detail::FieldOf<M>>(), Part, M>(name);
}

template <VxTypeWord W, auto List, auto M>
auto AppendNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>, &detail::ReadAppend<W, List, M>>(name, W);
}
template <auto List, auto M>
auto Append(std::string_view name) {
    return AppendNumber<detail::WordOf<detail::FieldOf<M>>(), List, M>(name);
}

template <VxTypeWord W, auto List, auto M>
auto LastNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>, &detail::ReadLast<W, List, M>>(name, W);
}
template <auto List, auto M>
auto Last(std::string_view name) {
    return LastNumber<detail::WordOf<detail::FieldOf<M>>(), List, M>(name);
}

template <VxTypeWord W, auto List>
auto AppendValue(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>, &detail::ReadAppendValue<W, List>>(name, W);
}

// ---- filing ----

inline std::string KeyText(const std::string& key) {
    return "'" + key + "'";
}
template <class K>
requires std::is_integral_v<K> std::string KeyText(K key) {
    return std::to_string(key);
}
template <class K>
requires std::is_enum_v<K> std::string KeyText(K key) {
    return ToString(key);
}

// Adds value under key; a key the holding already has fails the table's parse. The value is left
// untouched then, so key may name a field of it (see VxAddRow).
template <class K, class V, class U>
void AddUnique(VxOrderedMap<K, V>& holding, const std::type_identity_t<K>& key, U&& value,
               std::string_view what) {
    VxReserveRows(holding);
    if (!holding.TryAdd(key, std::forward<U>(value)))
        throw VxTableParseError(std::string(what) + " " + KeyText(key) + " repeats");
}

}  // namespace vxrow
