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

template <class T>
void Assign(T& field, VxDataManager& dm, VxTypeWord word) {
    if constexpr (std::is_same_v<T, std::string>) {
        VxRowReads::AssignStr(field, dm);
    } else if constexpr (std::is_same_v<T, bool>) {
        field = VxRowReads::I32(dm) == 1;
    } else if constexpr (std::is_enum_v<T>) {
        std::string repaired;
        field = vxcol::detail::EnumOf<T>(VxRowReads::Text(dm, repaired));
    } else {
        static_assert(std::is_arithmetic_v<T>, "a number column needs a number field");
        switch (word) {
            case VxTypeWord::U8:
                field = static_cast<T>(VxRowReads::U8(dm));
                break;
            case VxTypeWord::I16:
                field = static_cast<T>(VxRowReads::I16(dm));
                break;
            case VxTypeWord::I32:
                field = static_cast<T>(VxRowReads::I32(dm));
                break;
            case VxTypeWord::I64:
                field = static_cast<T>(VxRowReads::I64(dm));
                break;
            case VxTypeWord::F32:
                field = static_cast<T>(VxRowReads::F32(dm));
                break;
            case VxTypeWord::STR:
                throw VxTableParseError("a number field read as text");
        }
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
void ReadIn(VxDataManager& dm, RecordOf<Part>& r) {
    Assign(PartOf(r.*Part).*M, dm, W);
}

template <VxTypeWord W, auto List, auto M>
void ReadAppend(VxDataManager& dm, RecordOf<List>& r) {
    Growing(r.*List).emplace_back();
    Assign((r.*List).back().*M, dm, W);
}

template <VxTypeWord W, auto List, auto M>
void ReadLast(VxDataManager& dm, RecordOf<List>& r) {
    if ((r.*List).empty()) throw VxTableParseError("an entry field without its entry");
    Assign((r.*List).back().*M, dm, W);
}

template <VxTypeWord W, auto List>
void ReadAppendValue(VxDataManager& dm, RecordOf<List>& r) {
    using Value = typename FieldOf<List>::value_type;
    Growing(r.*List).push_back(static_cast<Value>(ReadWord<W>(dm)));
}
}  // namespace detail

// A field of the member record Part: a number read as W.
template <VxTypeWord W, auto Part, auto M>
VxColumn<detail::RecordOf<Part>> InNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<Part>>(name, W, &detail::ReadIn<W, Part, M>);
}
// A text, an enumeration member name or an i32 flag (1 = true), by the field's type.
template <auto Part, auto M>
VxColumn<detail::RecordOf<Part>> In(std::string_view name) {
    return InNumber<detail::WordOf<detail::FieldOf<M>>(), Part, M>(name);
}

template <VxTypeWord W, auto List, auto M>
VxColumn<detail::RecordOf<List>> AppendNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>>(name, W, &detail::ReadAppend<W, List, M>);
}
template <auto List, auto M>
VxColumn<detail::RecordOf<List>> Append(std::string_view name) {
    return AppendNumber<detail::WordOf<detail::FieldOf<M>>(), List, M>(name);
}

template <VxTypeWord W, auto List, auto M>
VxColumn<detail::RecordOf<List>> LastNumber(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>>(name, W, &detail::ReadLast<W, List, M>);
}
template <auto List, auto M>
VxColumn<detail::RecordOf<List>> Last(std::string_view name) {
    return LastNumber<detail::WordOf<detail::FieldOf<M>>(), List, M>(name);
}

template <VxTypeWord W, auto List>
VxColumn<detail::RecordOf<List>> AppendValue(std::string_view name) {
    return vxcol::Custom<detail::RecordOf<List>>(name, W, &detail::ReadAppendValue<W, List>);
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
