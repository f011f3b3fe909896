#pragma once
// Row layouts. Each table describes its row once, beside its record class, as a list of columns:
// header name (the column's name in the authored table), type word and the field it fills. The same
// list drives the client's row reader (VxLayout::Read, through the position readers of VxDataManager)
// and the table writer (table_writer.h, through VxLayoutInfo), so a column order exists in one place.
//
// How a table plugs in:
//   1. Beside the record class declare `static const VxLayout<VxFooData>& Layout();` and define it in
//      the table's .cpp with the vxcol helpers, one line per column in file order:
//        const VxLayout<VxFooData>& VxFooData::Layout() {
//            static const VxLayout<VxFooData> layout{
//                vxcol::I32<&VxFooData::id>("id"),
//                vxcol::Enum<&VxFooData::kind>("kind"),        // str holding a member name
//                vxcol::Flag<&VxFooData::isOpen>("open"),      // i32, 1 = true
//                vxcol::Skip<VxFooData, VxTypeWord::I32>("unused"),
//                vxcol::EntryName<&VxFooData::rewards>("reward_1"),
//                vxcol::EntryAmount<&VxFooData::rewards>("reward_1_amount"),
//            };
//            return layout;
//        }
//      Fields may be wider than their column (an i32 into a 64-bit field, an i64 into an unsigned
//      one, an f32 into a double); a conversion the helpers lack is a vxcol::Custom column.
//   2. Write the row reader as a member of VxDataManager: `auto row = std::make_shared<VxFooData>();
//      VxFooData::Layout().Read(*this, *row);` then file it by the table's own rules (keys,
//      registrations, drops), throwing VxTableParseError for a key a holding refuses.
//   3. Put the reader and the layout on the table's line of the game-data list (table_catalogue.cpp).
//   4. Author content/tables/<ASSET>.tsv with the layout's column names as its header row; the build
//      writes data/<ASSET>, and the content check loads it through the client's reader.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/util/little_endian.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_types.h"
#include "engine/enum_names.h"

// The reads a column makes at VxDataManager's read position, with the rules of its position readers
// (ByteAtOffset .. StringAtOffset): a read inside the file is done here, inline; a read outside it
// goes to the position reader, which throws its own error.
struct VxRowReads {
    static std::uint8_t U8(VxDataManager& dm) {
        return Fixed<std::uint8_t, &VxDataManager::ByteAtOffset>(dm);
    }
    static std::int16_t I16(VxDataManager& dm) {
        return Fixed<std::int16_t, &VxDataManager::ShortAtOffset>(dm);
    }
    static std::int32_t I32(VxDataManager& dm) {
        return Fixed<std::int32_t, &VxDataManager::IntAtOffset>(dm);
    }
    static std::int64_t I64(VxDataManager& dm) {
        return Fixed<std::int64_t, &VxDataManager::Int64AtOffset>(dm);
    }
    static float F32(VxDataManager& dm) { return Fixed<float, &VxDataManager::FloatAtOffset>(dm); }
    // The i16 count and the bytes of a str, undecoded; the position moves by 2 + N as StringAtOffset's.
    static VxRawText RawStr(VxDataManager& dm) {
        std::int64_t pos = dm.m_readPos;
        I16(dm);  // the count's bounds check, failing as every i16 read does
        const VxRawText raw = StrAt(dm.m_bytes->data(), static_cast<std::int64_t>(dm.m_bytes->size()), pos);
        dm.m_readPos = static_cast<int>(pos);
        return raw;
    }
    // The rule of a str whose i16 count lies inside the file at data + pos: the empty text for a
    // negative count or one past the end; pos moves by 2 + N anyway (clamped to an int).
    static VxRawText StrAt(const std::uint8_t* data, std::int64_t size, std::int64_t& pos) {
        const auto count = VxLittleEndian::Load<std::int16_t>(data + pos);
        const std::int64_t next = pos + 2 + count;
        VxRawText raw;
        if (count >= 0 && next <= size) raw = {data + pos + 2, static_cast<std::size_t>(count)};
        pos = std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return raw;
    }
    // The text of a str cell as StringAtOffset gives it, checked and trimmed once: a view into the file
    // bytes, or into `repaired` when malformed UTF-8 had to be replaced. Most cells are ASCII: those
    // are checked and trimmed here, inline.
    static std::string_view Text(VxRawText raw, std::string& repaired) {
        if (!IsAscii(raw)) [[unlikely]]
            return NonAsciiText(raw, repaired);
        std::size_t n = raw.size;
        while (n > 0 && (raw.data[n - 1] == ' ' || (raw.data[n - 1] >= '\t' && raw.data[n - 1] <= '\r'))) --n;
        return {reinterpret_cast<const char*>(raw.data), n};
    }
    static std::string_view Text(VxDataManager& dm, std::string& repaired) {
        return Text(RawStr(dm), repaired);
    }
    static std::string Str(VxDataManager& dm) {
        std::string repaired;
        return std::string(Text(dm, repaired));
    }
    // Str into a text field, reusing the field's own storage.
    static void AssignStr(std::string& field, VxDataManager& dm) {
        std::string repaired;
        field.assign(Text(dm, repaired));
    }
    // Reads one value of the type word and drops it.
    static void Skip(VxDataManager& dm, VxTypeWord type);

private:
    static bool IsAscii(VxRawText raw) {
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        const std::uint8_t* p = raw.data;
        const std::size_t n = raw.size;
        std::uint64_t word = 0;
        if (n < 8) {
            unsigned bits = 0;
            for (std::size_t i = 0; i < n; ++i) bits |= p[i];
            return bits < 0x80;
        }
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&word, p + i, 8);
            if (word & kHigh) return false;
        }
        std::memcpy(&word, p + n - 8, 8);  // the tail, overlapping the last whole word
        return (word & kHigh) == 0;
    }
    static std::string_view NonAsciiText(VxRawText raw, std::string& repaired);

    template <class T, T (VxDataManager::*Checked)(int&) const>
    static T Fixed(VxDataManager& dm) {
        const VxDataManager::Bytes* bytes = dm.m_bytes.get();
        const int pos = dm.m_readPos;
        if (bytes && pos >= 0 && static_cast<std::size_t>(pos) + sizeof(T) <= bytes->size()) [[likely]] {
            dm.m_readPos = pos + static_cast<int>(sizeof(T));
            return VxLittleEndian::Load<T>(bytes->data() + pos);
        }
        return (dm.*Checked)(dm.m_readPos);
    }
};

template <class R>
struct VxColumn {
    VxColumnInfo info;
    void (*read)(VxDataManager&, R&) = nullptr;
};

template <class R>
class VxLayout : public VxLayoutInfo {
public:
    VxLayout(std::initializer_list<VxColumn<R>> columns) {
        for (const auto& c : columns) {
            m_columns.push_back(c.info);
            m_reads.push_back(c.read);
        }
    }

    // Reads one row's columns in order; an error names its column.
    void Read(VxDataManager& dm, R& record) const {
        for (std::size_t i = 0; i < m_reads.size(); ++i) {
            try {
                m_reads[i](dm, record);
            } catch (const VxTableParseError& e) {
                throw VxTableParseError("column '" + m_columns[i].name + "': " + e.what());
            }
        }
    }

private:
    std::vector<void (*)(VxDataManager&, R&)> m_reads;
};

namespace vxcol {

namespace detail {
template <class T>
struct MemberTraits;
template <class C, class F>
struct MemberTraits<F C::*> {
    using Record = C;
    using Field = F;
};
template <auto M>
using RecordOf = typename MemberTraits<decltype(M)>::Record;
template <auto M>
using FieldOf = typename MemberTraits<decltype(M)>::Field;

template <VxTypeWord W>
auto ReadWord(VxDataManager& dm) {
    if constexpr (W == VxTypeWord::U8)
        return VxRowReads::U8(dm);
    else if constexpr (W == VxTypeWord::I16)
        return VxRowReads::I16(dm);
    else if constexpr (W == VxTypeWord::I32)
        return VxRowReads::I32(dm);
    else if constexpr (W == VxTypeWord::I64)
        return VxRowReads::I64(dm);
    else if constexpr (W == VxTypeWord::F32)
        return VxRowReads::F32(dm);
    else
        return VxRowReads::Str(dm);
}

template <VxTypeWord W, auto M>
void ReadNumber(VxDataManager& dm, RecordOf<M>& r) {
    r.*M = static_cast<FieldOf<M>>(ReadWord<W>(dm));
}

template <VxTypeWord W, auto M>
VxColumn<RecordOf<M>> Number(std::string_view name) {
    static_assert(std::is_arithmetic_v<FieldOf<M>>, "a number column needs a number field");
    static_assert(W == VxTypeWord::F32 || std::is_integral_v<FieldOf<M>>,
                  "an integer column needs an integer field");
    return {{std::string(name), W, VxColumnRepeat::ONE}, &ReadNumber<W, M>};
}

template <auto M>
void ReadStr(VxDataManager& dm, RecordOf<M>& r) {
    VxRowReads::AssignStr(r.*M, dm);
}

// The member names of an ENGINE_ENUM type in an open-addressed index, built on first use: a cell of a
// long enumeration (hundreds of buff effects) is found in one probe or two instead of a comparison with
// each name in turn. A member's first name only; a text the index lacks (an alias, a miss) is left to
// TryParse, so the answers are TryParse's.
template <class E>
class VxEnumIndex {
public:
    static const VxEnumIndex& Get() {
        static const VxEnumIndex index;
        return index;
    }

    bool Find(std::string_view text, E& value) const {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(text) & mask;; i = (i + 1) & mask) {
            const std::int32_t at = m_slots[i];
            if (at < 0) return false;
            const auto& entry = m_entries[static_cast<std::size_t>(at)];
            if (entry.first == text) {
                value = entry.second;
                return true;
            }
        }
    }

private:
    VxEnumIndex() {
        const auto& values = engine::EnumValues<E>();
        m_entries.reserve(values.size());
        std::size_t size = 8;
        while (size < 2 * values.size()) size *= 2;  // at most half full: every probe meets an empty slot
        m_slots.assign(size, -1);
        for (const E v : values) {
            std::string name = ToString(v);
            E found{};
            if (Find(name, found)) continue;  // an alias lists its value twice
            std::size_t i = Hash(name) & (size - 1);
            while (m_slots[i] >= 0) i = (i + 1) & (size - 1);
            m_slots[i] = static_cast<std::int32_t>(m_entries.size());
            m_entries.emplace_back(std::move(name), v);
        }
    }

    // The length and up to sixteen bytes, the first and last eight.
    static std::size_t Hash(std::string_view s) {
        std::uint64_t head = 0, tail = 0;
        if (s.size() >= 8) {
            std::memcpy(&head, s.data(), 8);
            std::memcpy(&tail, s.data() + s.size() - 8, 8);
        } else {
            for (const char c : s) head = (head << 8) | static_cast<unsigned char>(c);
        }
        const std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ s.size();
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    std::vector<std::pair<std::string, E>> m_entries;
    std::vector<std::int32_t> m_slots;  // index into m_entries; -1: empty
};

// The member an enumeration text names; any other text fails the parse.
template <class E>
E EnumOf(std::string_view text) {
    E value{};
    if constexpr (engine::NamedEnum<E>)
        if (VxEnumIndex<E>::Get().Find(text, value)) return value;
    if (!TryParse(text, value)) throw VxTableParseError("'" + std::string(text) + "' names no member");
    return value;
}

template <auto M>
void ReadEnum(VxDataManager& dm, RecordOf<M>& r) {
    std::string repaired;
    r.*M = EnumOf<FieldOf<M>>(VxRowReads::Text(dm, repaired));
}

template <auto M>
void ReadFlag(VxDataManager& dm, RecordOf<M>& r) {
    r.*M = VxRowReads::I32(dm) == 1;
}

template <class R, VxTypeWord W>
void ReadSkip(VxDataManager& dm, R&) {
    VxRowReads::Skip(dm, W);
}

// The first entry a list column appends makes room for eight: a row's list of pairs or values is
// short (an option's six values, an item's six option names), and growing it one entry at a time
// would allocate at every doubling.
template <class List>
List& Growing(List& list) {
    if (list.capacity() == 0) list.reserve(8);
    return list;
}

template <auto M>
void ReadEntryName(VxDataManager& dm, RecordOf<M>& r) {
    Growing(r.*M).emplace_back();
    VxRowReads::AssignStr((r.*M).back().itemName, dm);
}

template <class T>
constexpr VxTypeWord AmountWord() {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>,
                  "entry amounts are i32 or i64");
    return std::is_same_v<T, std::int32_t> ? VxTypeWord::I32 : VxTypeWord::I64;
}

template <auto M>
using EntryOf = typename FieldOf<M>::value_type;

template <auto M>
void ReadEntryAmount(VxDataManager& dm, RecordOf<M>& r) {
    using Amount = decltype(EntryOf<M>::amount);
    auto value = ReadWord<AmountWord<Amount>()>(dm);
    if ((r.*M).empty()) throw VxTableParseError("an entry amount without its item name");
    (r.*M).back().amount = static_cast<Amount>(value);
}

template <auto M>
void ReadPerLanguage(VxDataManager& dm, RecordOf<M>& r) {
    const int n = dm.LangCount();
    auto& texts = r.*M;
    texts.clear();
    texts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<FieldOf<M>, std::vector<VxRawText>>)
            texts.push_back(VxRowReads::RawStr(dm));
        else
            texts.push_back(VxRowReads::Str(dm));
    }
}
}  // namespace detail

template <auto M>
VxColumn<detail::RecordOf<M>> U8(std::string_view name) {
    return detail::Number<VxTypeWord::U8, M>(name);
}
template <auto M>
VxColumn<detail::RecordOf<M>> I16(std::string_view name) {
    return detail::Number<VxTypeWord::I16, M>(name);
}
template <auto M>
VxColumn<detail::RecordOf<M>> I32(std::string_view name) {
    return detail::Number<VxTypeWord::I32, M>(name);
}
template <auto M>
VxColumn<detail::RecordOf<M>> I64(std::string_view name) {
    return detail::Number<VxTypeWord::I64, M>(name);
}
template <auto M>
VxColumn<detail::RecordOf<M>> F32(std::string_view name) {
    return detail::Number<VxTypeWord::F32, M>(name);
}

template <auto M>
VxColumn<detail::RecordOf<M>> Str(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, std::string>, "a str column needs a text field");
    return {{std::string(name), VxTypeWord::STR, VxColumnRepeat::ONE}, &detail::ReadStr<M>};
}

// A str holding an ENGINE_ENUM member's name (exact, case-sensitive); any other text fails the parse.
template <auto M>
VxColumn<detail::RecordOf<M>> Enum(std::string_view name) {
    static_assert(std::is_enum_v<detail::FieldOf<M>>, "an enumeration column needs an enum field");
    return {{std::string(name), VxTypeWord::STR, VxColumnRepeat::ONE}, &detail::ReadEnum<M>};
}

// An i32 that means true only when it is 1.
template <auto M>
VxColumn<detail::RecordOf<M>> Flag(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, bool>, "a flag column needs a bool field");
    return {{std::string(name), VxTypeWord::I32, VxColumnRepeat::ONE}, &detail::ReadFlag<M>};
}

// A column that is read and not kept.
template <class R, VxTypeWord W>
VxColumn<R> Skip(std::string_view name) {
    return {{std::string(name), W, VxColumnRepeat::ONE}, &detail::ReadSkip<R, W>};
}

// The item name of an (item name, amount) pair: appends an entry to the list field.
template <auto M>
VxColumn<detail::RecordOf<M>> EntryName(std::string_view name) {
    return {{std::string(name), VxTypeWord::STR, VxColumnRepeat::ONE}, &detail::ReadEntryName<M>};
}

// The amount of the pair, i32 or i64 after the entry's amount field; sets the last entry's amount.
template <auto M>
VxColumn<detail::RecordOf<M>> EntryAmount(std::string_view name) {
    using Amount = decltype(detail::EntryOf<M>::amount);
    return {{std::string(name), detail::AmountWord<Amount>(), VxColumnRepeat::ONE},
            &detail::ReadEntryAmount<M>};
}

// One str per language into a list of texts, language index 0 first; into a list of VxRawText the
// cells stay undecoded (VxRowReads::Text decodes them), for a reader that files each text straight
// where it is kept.
template <auto M>
VxColumn<detail::RecordOf<M>> PerLanguage(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, std::vector<std::string>> ||
                      std::is_same_v<detail::FieldOf<M>, std::vector<VxRawText>>,
                  "a per-language column needs a list of texts");
    return {{std::string(name), VxTypeWord::STR, VxColumnRepeat::PER_LANGUAGE}, &detail::ReadPerLanguage<M>};
}

// A column with a conversion of its own: read reads one value of the type word through VxRowReads.
template <class R>
VxColumn<R> Custom(std::string_view name, VxTypeWord type, void (*read)(VxDataManager&, R&)) {
    return {{std::string(name), type, VxColumnRepeat::ONE}, read};
}

}  // namespace vxcol
