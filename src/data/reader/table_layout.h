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
//      one, an f32 into a double); a conversion the helpers lack is a column
//      `vxcol::Custom<VxFooData, &ReadFoo>("name", VxTypeWord::STR)`, ReadFoo taking the row's
//      VxRowCursor (or the VxDataManager) and the record. Each column's read is part of its type, so a
//      row's reads compile to one sequence, called once per row.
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
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/little_endian.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_types.h"
#include "engine/enum_names.h"

// A row's read position beside the file's bytes, held in locals while a layout reads one row's
// columns, so a cell's read is a bounds check and a load. VxRowReads opens one from the manager and
// stores its position back; the manager's own position is brought up to date before a column with a
// reader of its own runs and before an error leaves the row.
struct VxRowCursor {
    VxDataManager& dm;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    int pos = 0;
};

// The reads a column makes at VxDataManager's read position (or a cursor's), with the rules of its
// position readers (ByteAtOffset .. StringAtOffset): a read inside the file is done here, inline; a
// read outside it goes to the position reader, which throws its own error.
struct VxRowReads {
    static VxRowCursor Open(VxDataManager& dm) {
        const VxDataManager::Bytes* bytes = dm.m_bytes.get();
        if (!bytes) return {dm, nullptr, 0, dm.m_readPos};
        return {dm, bytes->data(), bytes->size(), dm.m_readPos};
    }
    static void Store(const VxRowCursor& c) { c.dm.m_readPos = c.pos; }
    static void Load(VxRowCursor& c) { c.pos = c.dm.m_readPos; }

    static std::uint8_t U8(VxRowCursor& c) { return Fixed<std::uint8_t, &VxDataManager::ByteAtOffset>(c); }
    static std::int16_t I16(VxRowCursor& c) { return Fixed<std::int16_t, &VxDataManager::ShortAtOffset>(c); }
    static std::int32_t I32(VxRowCursor& c) { return Fixed<std::int32_t, &VxDataManager::IntAtOffset>(c); }
    static std::int64_t I64(VxRowCursor& c) { return Fixed<std::int64_t, &VxDataManager::Int64AtOffset>(c); }
    static float F32(VxRowCursor& c) { return Fixed<float, &VxDataManager::FloatAtOffset>(c); }
    // The i16 count and the bytes of a str, undecoded; the position moves by 2 + N as StringAtOffset's.
    static VxRawText RawStr(VxRowCursor& c) {
        std::int64_t pos = c.pos;
        I16(c);  // the count's bounds check, failing as every i16 read does
        const VxRawText raw = StrAt(c.data, static_cast<std::int64_t>(c.size), pos);
        c.pos = static_cast<int>(pos);
        return raw;
    }
    static std::string_view Text(VxRowCursor& c, std::string& repaired) { return Text(RawStr(c), repaired); }
    static std::string Str(VxRowCursor& c) {
        std::string repaired;
        return std::string(Text(c, repaired));
    }
    // Str into a text field, reusing the field's own storage.
    static void AssignStr(std::string& field, VxRowCursor& c) {
        std::string repaired;
        field.assign(Text(c, repaired));
    }
    // Reads one value of the type word and drops it.
    template <VxTypeWord W>
    static void Skip(VxRowCursor& c) {
        if constexpr (W == VxTypeWord::STR)
            Str(c);
        else if constexpr (W == VxTypeWord::U8)
            U8(c);
        else if constexpr (W == VxTypeWord::I16)
            I16(c);
        else if constexpr (W == VxTypeWord::I32)
            I32(c);
        else if constexpr (W == VxTypeWord::I64)
            I64(c);
        else
            F32(c);
    }

    // The same reads at the manager's own position, for readers outside a layout.
    static std::uint8_t U8(VxDataManager& dm) { return AtManager<std::uint8_t, &VxRowReads::U8>(dm); }
    static std::int16_t I16(VxDataManager& dm) { return AtManager<std::int16_t, &VxRowReads::I16>(dm); }
    static std::int32_t I32(VxDataManager& dm) { return AtManager<std::int32_t, &VxRowReads::I32>(dm); }
    static std::int64_t I64(VxDataManager& dm) { return AtManager<std::int64_t, &VxRowReads::I64>(dm); }
    static float F32(VxDataManager& dm) { return AtManager<float, &VxRowReads::F32>(dm); }
    static VxRawText RawStr(VxDataManager& dm) { return AtManager<VxRawText, &VxRowReads::RawStr>(dm); }
    static std::string_view Text(VxDataManager& dm, std::string& repaired) {
        return Text(RawStr(dm), repaired);
    }
    static std::string Str(VxDataManager& dm) { return AtManager<std::string, &VxRowReads::Str>(dm); }
    static void AssignStr(std::string& field, VxDataManager& dm) {
        VxRowCursor c = Open(dm);
        AssignStr(field, c);
        Store(c);
    }
    static void Skip(VxDataManager& dm, VxTypeWord type);

    // The rule of a str whose i16 count lies inside the file at data + pos: the empty text for a
    // negative count or one past the end; pos moves by 2 + N anyway (clamped to an int).
    static VxRawText StrAt(const std::uint8_t* data, std::int64_t size, std::int64_t& pos) {
        const auto count = VxLittleEndian::Load<std::int16_t>(data + pos);
        const std::int64_t next = pos + 2 + count;
        VxRawText raw;
        if (count >= 0 && next <= size) raw = {data + pos + 2, static_cast<std::size_t>(count)};
        pos =
            std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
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

    // One column's read inside a layout's row. A read function of the manager (a conversion of a
    // table's own) runs at the manager's position, which the cursor takes back afterwards, also when
    // it throws.
    template <class R, auto Read>
    static void Cell(VxRowCursor& c, R& record) {
        if constexpr (std::is_invocable_v<decltype(Read), VxRowCursor&, R&>) {
            Read(c, record);
        } else {
            Store(c);
            try {
                Read(c.dm, record);
            } catch (...) {
                Load(c);
                throw;
            }
            Load(c);
        }
    }

private:
    template <class T, T (*Read)(VxRowCursor&)>
    [[gnu::always_inline]] static T AtManager(VxDataManager& dm) {
        VxRowCursor c = Open(dm);
        auto value = Read(c);
        Store(c);
        return value;
    }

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
    static T Fixed(VxRowCursor& c) {
        const int pos = c.pos;
        if (pos >= 0 && static_cast<std::size_t>(pos) + sizeof(T) <= c.size) [[likely]] {
            c.pos = pos + static_cast<int>(sizeof(T));
            return VxLittleEndian::Load<T>(c.data + pos);
        }
        const T value = Outside<T, Checked>(c.dm, pos);
        Load(c);
        return value;
    }
    // A read that leaves the file: the position reader's error, at the manager's position.
    template <class T, T (VxDataManager::*Checked)(int&) const>
    [[gnu::noinline, gnu::cold]] static T Outside(VxDataManager& dm, int pos) {
        dm.m_readPos = pos;
        return (dm.*Checked)(dm.m_readPos);
    }
};

// A layout's column: its name and type word, and the read that fills its field, fixed at compile time
// so a row's reads are one inlined sequence. Read takes the row's cursor (the vxcol and vxrow helpers)
// or the manager (a conversion of a table's own, vxcol::Custom).
template <class R, auto Read>
struct VxColumn {
    VxColumnInfo info;
};

[[noreturn]] void VxThrowColumnError(const VxColumnInfo& column, const VxTableParseError& error);

template <class R>
class VxLayout : public VxLayoutInfo {
public:
    template <auto... Reads>
    VxLayout(VxColumn<R, Reads>... columns) : m_readRow(&ReadRow<Reads...>) {
        m_columns.reserve(sizeof...(Reads));
        (m_columns.push_back(std::move(columns.info)), ...);
    }

    // Reads one row's columns in order; an error names its column.
    void Read(VxDataManager& dm, R& record) const { m_readRow(*this, dm, record); }

private:
    template <auto... Reads>
    static void ReadRow(const VxLayout& layout, VxDataManager& dm, R& record) {
        VxRowCursor c = VxRowReads::Open(dm);
        std::size_t at = 0;  // the column being read, for the error's name
        try {
            ((VxRowReads::Cell<R, Reads>(c, record), ++at), ...);
        } catch (const VxTableParseError& e) {
            VxRowReads::Store(c);
            VxThrowColumnError(layout.m_columns[at], e);
        } catch (...) {
            VxRowReads::Store(c);
            throw;
        }
        VxRowReads::Store(c);
    }

    void (*m_readRow)(const VxLayout&, VxDataManager&, R&);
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
auto ReadWord(VxRowCursor& c) {
    if constexpr (W == VxTypeWord::U8)
        return VxRowReads::U8(c);
    else if constexpr (W == VxTypeWord::I16)
        return VxRowReads::I16(c);
    else if constexpr (W == VxTypeWord::I32)
        return VxRowReads::I32(c);
    else if constexpr (W == VxTypeWord::I64)
        return VxRowReads::I64(c);
    else if constexpr (W == VxTypeWord::F32)
        return VxRowReads::F32(c);
    else
        return VxRowReads::Str(c);
}

template <auto Read, class R>
VxColumn<R, Read> Column(std::string_view name, VxTypeWord type,
                         VxColumnRepeat repeat = VxColumnRepeat::ONE) {
    return {{std::string(name), type, repeat}};
}

template <VxTypeWord W, auto M>
void ReadNumber(VxRowCursor& c, RecordOf<M>& r) {
    r.*M = static_cast<FieldOf<M>>(ReadWord<W>(c));
}

template <VxTypeWord W, auto M>
auto Number(std::string_view name) {
    static_assert(std::is_arithmetic_v<FieldOf<M>>, "a number column needs a number field");
    static_assert(W == VxTypeWord::F32 || std::is_integral_v<FieldOf<M>>,
                  "an integer column needs an integer field");
    return Column<&ReadNumber<W, M>, RecordOf<M>>(name, W);
}

template <auto M>
void ReadStr(VxRowCursor& c, RecordOf<M>& r) {
    VxRowReads::AssignStr(r.*M, c);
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
void ReadEnum(VxRowCursor& c, RecordOf<M>& r) {
    std::string repaired;
    r.*M = EnumOf<FieldOf<M>>(VxRowReads::Text(c, repaired));
}

template <auto M>
void ReadFlag(VxRowCursor& c, RecordOf<M>& r) {
    r.*M = VxRowReads::I32(c) == 1;
}

template <class R, VxTypeWord W>
void ReadSkip(VxRowCursor& c, R&) {
    VxRowReads::Skip<W>(c);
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
void ReadEntryName(VxRowCursor& c, RecordOf<M>& r) {
    Growing(r.*M).emplace_back();
    VxRowReads::AssignStr((r.*M).back().itemName, c);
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
void ReadEntryAmount(VxRowCursor& c, RecordOf<M>& r) {
    using Amount = decltype(EntryOf<M>::amount);
    auto value = ReadWord<AmountWord<Amount>()>(c);
    if ((r.*M).empty()) throw VxTableParseError("an entry amount without its item name");
    (r.*M).back().amount = static_cast<Amount>(value);
}

template <auto M>
void ReadPerLanguage(VxRowCursor& c, RecordOf<M>& r) {
    const int n = c.dm.LangCount();
    auto& texts = r.*M;
    texts.clear();
    texts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<FieldOf<M>, std::vector<VxRawText>>)
            texts.push_back(VxRowReads::RawStr(c));
        else
            texts.push_back(VxRowReads::Str(c));
    }
}
}  // namespace detail

template <auto M>
auto U8(std::string_view name) {
    return detail::Number<VxTypeWord::U8, M>(name);
}
template <auto M>
auto I16(std::string_view name) {
    return detail::Number<VxTypeWord::I16, M>(name);
}
template <auto M>
auto I32(std::string_view name) {
    return detail::Number<VxTypeWord::I32, M>(name);
}
template <auto M>
auto I64(std::string_view name) {
    return detail::Number<VxTypeWord::I64, M>(name);
}
template <auto M>
auto F32(std::string_view name) {
    return detail::Number<VxTypeWord::F32, M>(name);
}

template <auto M>
auto Str(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, std::string>, "a str column needs a text field");
    return detail::Column<&detail::ReadStr<M>, detail::RecordOf<M>>(name, VxTypeWord::STR);
}

// A str holding an ENGINE_ENUM member's name (exact, case-sensitive); any other text fails the parse.
template <auto M>
auto Enum(std::string_view name) {
    static_assert(std::is_enum_v<detail::FieldOf<M>>, "an enumeration column needs an enum field");
    return detail::Column<&detail::ReadEnum<M>, detail::RecordOf<M>>(name, VxTypeWord::STR);
}

// An i32 that means true only when it is 1.
template <auto M>
auto Flag(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, bool>, "a flag column needs a bool field");
    return detail::Column<&detail::ReadFlag<M>, detail::RecordOf<M>>(name, VxTypeWord::I32);
}

// A column that is read and not kept.
template <class R, VxTypeWord W>
auto Skip(std::string_view name) {
    return detail::Column<&detail::ReadSkip<R, W>, R>(name, W);
}

// The item name of an (item name, amount) pair: appends an entry to the list field.
template <auto M>
auto EntryName(std::string_view name) {
    return detail::Column<&detail::ReadEntryName<M>, detail::RecordOf<M>>(name, VxTypeWord::STR);
}

// The amount of the pair, i32 or i64 after the entry's amount field; sets the last entry's amount.
template <auto M>
auto EntryAmount(std::string_view name) {
    using Amount = decltype(detail::EntryOf<M>::amount);
    return detail::Column<&detail::ReadEntryAmount<M>, detail::RecordOf<M>>(name,
                                                                            detail::AmountWord<Amount>());
}

// One str per language into a list of texts, language index 0 first; into a list of VxRawText the
// cells stay undecoded (VxRowReads::Text decodes them), for a reader that files each text straight
// where it is kept.
template <auto M>
auto PerLanguage(std::string_view name) {
    static_assert(std::is_same_v<detail::FieldOf<M>, std::vector<std::string>> ||
                      std::is_same_v<detail::FieldOf<M>, std::vector<VxRawText>>,
                  "a per-language column needs a list of texts");
    return detail::Column<&detail::ReadPerLanguage<M>, detail::RecordOf<M>>(name, VxTypeWord::STR,
                                                                            VxColumnRepeat::PER_LANGUAGE);
}

// A column with a conversion of its own: Read reads one value of the type word through VxRowReads,
// either at the row's cursor (void(VxRowCursor&, R&)) or at the manager (void(VxDataManager&, R&)).
template <class R, auto Read>
VxColumn<R, Read> Custom(std::string_view name, VxTypeWord type) {
    static_assert(std::is_invocable_v<decltype(Read), VxRowCursor&, R&> ||
                      std::is_invocable_v<decltype(Read), VxDataManager&, R&>,
                  "a column's read takes the row's cursor or the manager, and the record");
    return detail::Column<Read, R>(name, type);
}

}  // namespace vxcol
