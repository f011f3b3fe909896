#pragma once
// Rows and holdings of the twenty language tables (00_LANG_KIND_V01 to 19_LANG_FAQ_V01).
//
// A language table row carries one text per language, language index 0 (Korean) first; the number of
// languages is the row count of 00_LANG_KIND_V01, read first. Each holding maps a language index to
// that language's dictionary (or list), both in row order. The filing rules (which key, which texts
// get their backslash-n turned into a line break) are the readers' in lang_tables.cpp.
//
// A row's texts are read undecoded (VxRawText), every one bounds-checked before any is filed, then
// each is decoded, trimmed and converted once, straight into the string its dictionary keeps.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"

using VxLangTypeTable = VxOrderedMap<int, std::string>;  // index -> language name
using VxLangIntDict = VxOrderedMap<std::int32_t, std::string>;
using VxLangTextDict = VxOrderedMap<std::string, std::string>;
using VxLangList = std::vector<std::string>;

// Language index -> that language's dictionary (or list), in the order the languages were added.
//
// Languages whose every text so far is the same as an earlier language's (a language the table has no
// column of its own for carries the English text) share that language's dictionary instead of a copy
// of it; the reader gives a language its own copy at the first row where it differs. Find answers the
// dictionary either way; GetOrAdd, the writable access, gives the language its own copy first, so a
// write never shows through another language. A dictionary handed out by Find stays valid until the
// holding is destroyed or that language is written through GetOrAdd.
template <class Dict>
class VxLangHolding {
public:
    using Entry = std::pair<const int, const Dict&>;

    class const_iterator {
    public:
        using Inner = typename VxOrderedMap<int, std::shared_ptr<Dict>>::const_iterator;
        struct Arrow {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };
        const_iterator() = default;
        explicit const_iterator(Inner it) : m_it(it) {}
        Entry operator*() const { return {m_it->first, *m_it->second}; }
        Arrow operator->() const { return Arrow{**this}; }
        const_iterator& operator++() {
            ++m_it;
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_it == b.m_it; }

    private:
        Inner m_it;
    };

    // Null when the language has no dictionary.
    const Dict* Find(int language) const {
        if (language >= 0 && static_cast<std::size_t>(language) < m_byIndex.size())
            return m_byIndex[static_cast<std::size_t>(language)];
        const auto* dict = m_dicts.Find(language);
        return dict ? dict->get() : nullptr;
    }
    bool Contains(int language) const { return m_dicts.Contains(language); }
    // The language's own dictionary, added empty when absent, copied first when it was shared.
    Dict& GetOrAdd(int language) {
        auto& dict = m_dicts.GetOrAdd(language);
        if (!dict)
            dict = std::make_shared<Dict>();
        else if (dict.use_count() > 1)
            dict = std::make_shared<Dict>(*dict);
        return Indexed(language, *dict);
    }
    // The dictionary the reader files a row into, added when absent: a language sharing it sees the
    // row too.
    Dict& FileInto(int language) {
        if (Dict* known = Known(language)) return *known;
        auto& dict = m_dicts.GetOrAdd(language);
        if (!dict) dict = std::make_shared<Dict>();
        return Indexed(language, *dict);
    }
    // Whether language reads the same dictionary as source.
    bool Shares(int language, int source) const {
        const auto* a = m_dicts.Find(language);
        const auto* b = m_dicts.Find(source);
        return a && b && *a && *a == *b;
    }
    // Language reads source's dictionary from now on (source is added empty when absent); what
    // language held is dropped.
    void Share(int language, int source) {
        FileInto(source);
        auto shared = *m_dicts.Find(source);
        Dict& dict = *shared;
        m_dicts.GetOrAdd(language) = std::move(shared);
        Indexed(language, dict);
    }

    std::size_t size() const { return m_dicts.size(); }
    bool empty() const { return m_dicts.empty(); }
    const_iterator begin() const { return const_iterator(m_dicts.begin()); }
    const_iterator end() const { return const_iterator(m_dicts.end()); }

private:
    // Language indices are small and dense: the dictionaries of 0 .. 63 are found by position too.
    static constexpr std::size_t kIndexed = 64;
    Dict* Known(int language) const {
        if (language < 0 || static_cast<std::size_t>(language) >= m_byIndex.size()) return nullptr;
        return m_byIndex[static_cast<std::size_t>(language)];
    }
    Dict& Indexed(int language, Dict& dict) {
        if (language >= 0 && static_cast<std::size_t>(language) < kIndexed) {
            const auto i = static_cast<std::size_t>(language);
            if (m_byIndex.size() <= i) {
                m_byIndex.reserve(16);
                m_byIndex.resize(i + 1, nullptr);
            }
            m_byIndex[i] = &dict;
        }
        return dict;
    }

    VxOrderedMap<int, std::shared_ptr<Dict>> m_dicts;
    std::vector<Dict*> m_byIndex;  // null: no dictionary
};

using VxLangIntTable = VxLangHolding<VxLangIntDict>;    // index -> (int key -> text)
using VxLangTextTable = VxLangHolding<VxLangTextDict>;  // index -> (text key -> text)
using VxLangListTable = VxLangHolding<VxLangList>;      // index -> texts in row order

// 00_LANG_KIND_V01: `i32` language index, `str` language name.
struct VxLangKindRow {
    std::int32_t m_index = 0;
    std::string m_name;
    static const VxLayout<VxLangKindRow>& Layout();
};

// 01, 03, 04, 05, 07, 08, 09, 10, 14, 15, 16, 18: `i32` key, one `str` per language.
struct VxLangIntRow {
    std::int32_t m_key = 0;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangIntRow>& Layout();
};

// 11, 12, 13: `str` key, one `str` per language.
struct VxLangTextRow {
    std::string m_key;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangTextRow>& Layout();
};

// 02, 06, 17 (keyed by the first language's text) and 19 (a list): `i32` row number, read and not
// used, then one `str` per language.
struct VxLangNumberedRow {
    std::int32_t m_rowNumber = 0;
    std::vector<VxRawText> m_texts;
    static const VxLayout<VxLangNumberedRow>& Layout();
};
