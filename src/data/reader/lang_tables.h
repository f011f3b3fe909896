#pragma once
// Rows and holdings of the twenty language tables (00_LANG_KIND_V01 to 19_LANG_FAQ_V01).
//
// A language table row carries one text per language, language index 0 (Korean) first; the number of
// languages is the row count of 00_LANG_KIND_V01, read first. Each holding maps a language index to
// that language's dictionary (or list), both in row order. The filing rules (which key, which texts
// get their backslash-n turned into a line break) are the readers' in lang_tables.cpp.
//
// A row's texts are read in one pass over the row, every one bounds-checked, decoded and trimmed
// before any is filed. A dictionary keeps views (VxLangText), keys and texts alike: a text filed as
// the file has it is viewed in the file's bytes, which the holding keeps; only a text whose line
// breaks are converted, or whose malformed UTF-8 was repaired, is copied, once, into the holding's
// text store. Filing a text allocates nothing of its own.
//
// Decisions:
// - The store grows in blocks that never move, each at least as large as all before it, so the views
//   stay valid while the holding lives, a dictionary copied out of the holding included: such a copy
//   must not outlive it (it views the bytes and the store the holding keeps).
// - A text put into a dictionary from outside the reader (tools, tests) keeps a copy of its own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"

// Copies text to out, every two-character sequence backslash, n turned into a line feed; returns the
// length written (at most text.size()).
inline std::size_t VxCopyConvertingNewlines(std::string_view text, char* out) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++n) {
        const bool lineBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        out[n] = lineBreak ? '\n' : text[i];
        i += lineBreak ? 1 : 0;
    }
    return n;
}

// Texts copied into blocks that never move, so a view of one stays valid while the store lives.
class VxTextStore {
public:
    VxTextStore() = default;
    VxTextStore(const VxTextStore&) = delete;
    VxTextStore& operator=(const VxTextStore&) = delete;
    VxTextStore(VxTextStore&&) noexcept = default;
    VxTextStore& operator=(VxTextStore&&) noexcept = default;

    // The next block made holds at least bytes.
    void Reserve(std::size_t bytes) {
        if (bytes > m_left) m_nextBlock = std::max(m_nextBlock, bytes);
    }
    // The text, with every backslash-n turned into a line feed when convertNewlines, as stored.
    std::string_view Add(std::string_view text, bool convertNewlines = false) {
        if (text.empty()) return {};
        if (text.size() > m_left) AddBlock(text.size());
        char* out = m_next;
        std::size_t n = text.size();
        if (!convertNewlines || text.find("\\n") == std::string_view::npos)
            std::memcpy(out, text.data(), n);
        else
            n = VxCopyConvertingNewlines(text, out);
        m_next += n;
        m_left -= n;
        return {out, n};
    }

private:
    static constexpr std::size_t kSmallestBlock = 1024;
    void AddBlock(std::size_t atLeast) {
        // As large as all blocks before it: a store filled text by text makes few blocks.
        const std::size_t size = std::max({atLeast, m_nextBlock, kSmallestBlock, m_held});
        m_held += size;
        auto block = std::make_unique_for_overwrite<char[]>(size);
        m_next = block.get();
        if (!m_first)
            m_first = std::move(block);
        else
            m_more.push_back(std::move(block));
        m_left = size;
        m_nextBlock = 0;
    }

    std::unique_ptr<char[]> m_first;  // most stores need this block only
    std::vector<std::unique_ptr<char[]>> m_more;
    char* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextBlock = 0;
    std::size_t m_held = 0;  // the bytes of every block
};

// A text of a language dictionary: a view into its holding's kept file bytes or text store as the
// reader files it, or a copy of its own when made from a text given any other way. It reads as a
// std::string_view.
class VxLangText {
public:
    VxLangText() = default;
    VxLangText(std::string text) : m_own(std::make_unique<std::string>(std::move(text))), m_view(*m_own) {}
    VxLangText(std::string_view text) : VxLangText(std::string(text)) {}
    VxLangText(const char* text) : VxLangText(std::string(text)) {}
    VxLangText(const VxLangText& other) : m_view(other.m_view) {
        if (other.m_own) {
            m_own = std::make_unique<std::string>(*other.m_own);
            m_view = *m_own;
        }
    }
    VxLangText(VxLangText&&) noexcept = default;  // the owned text stays where it is
    VxLangText& operator=(const VxLangText& other) {
        if (this != &other) *this = VxLangText(other);
        return *this;
    }
    VxLangText& operator=(VxLangText&&) noexcept = default;
    ~VxLangText() = default;

    // A view of a text that outlives it (a holding's kept bytes or text store).
    static VxLangText Stored(std::string_view stored) {
        VxLangText text;
        text.m_view = stored;
        return text;
    }

    std::string_view view() const { return m_view; }
    operator std::string_view() const { return m_view; }  // NOLINT: reads as a view
    std::string str() const { return std::string(m_view); }
    const char* data() const { return m_view.data(); }
    std::size_t size() const { return m_view.size(); }
    bool empty() const { return m_view.empty(); }

    friend bool operator==(const VxLangText& a, std::string_view b) { return a.m_view == b; }
    friend std::ostream& operator<<(std::ostream& out, const VxLangText& text) { return out << text.m_view; }

private:
    std::unique_ptr<std::string> m_own;
    std::string_view m_view;
};

template <>
struct std::hash<VxLangText> {
    std::size_t operator()(const VxLangText& text) const noexcept {
        return std::hash<std::string_view>{}(text.view());
    }
};

using VxLangTypeTable = VxOrderedMap<int, std::string>;  // index -> language name
using VxLangIntDict = VxOrderedMap<std::int32_t, VxLangText>;
// Keys as texts too: a look-up may key by VxLangText::Stored(view), which copies nothing.
using VxLangTextDict = VxOrderedMap<VxLangText, VxLangText>;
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
        m_plan.valid = false;
        auto& dict = Dicts().GetOrAdd(language);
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
        m_plan.valid = false;
        auto& dict = Dicts().GetOrAdd(language);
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
        m_plan.valid = false;
        FileInto(source);
        auto shared = *m_dicts.Find(source);
        Dict& dict = *shared;
        Dicts().GetOrAdd(language) = std::move(shared);
        Indexed(language, dict);
    }

    std::size_t size() const { return m_dicts.size(); }
    bool empty() const { return m_dicts.empty(); }
    const_iterator begin() const { return const_iterator(m_dicts.begin()); }
    const_iterator end() const { return const_iterator(m_dicts.end()); }

    // Where the reader keeps the texts its dictionaries view; it lives as long as the holding.
    VxTextStore& Texts() { return m_texts; }
    // Bytes the reader's views point into (a file's), kept alive as long as the holding.
    void KeepBytes(std::shared_ptr<const void> bytes) {
        if (!bytes || bytes == m_kept || (!m_keptMore.empty() && m_keptMore.back() == bytes)) return;
        if (!m_kept)
            m_kept = std::move(bytes);
        else
            m_keptMore.push_back(std::move(bytes));
    }

    // How the reader filed the last row: per language the earlier language whose dictionary it
    // reads, or -1 for one it filed into, with that dictionary. Any change of which dictionary a
    // language reads clears valid, so while it is set the plan describes the holding as it is.
    static constexpr std::size_t kPlanned = 16;
    struct FilingPlan {
        bool valid = false;
        std::size_t languages = 0;
        std::array<int, kPlanned> source{};
        std::array<Dict*, kPlanned> dict{};
    };
    FilingPlan& Plan() { return m_plan; }

private:
    // Language indices are small and dense: the dictionaries of 0 .. 15 are found by position too.
    static constexpr std::size_t kIndexed = 16;
    Dict* Known(int language) const {
        if (language < 0 || static_cast<std::size_t>(language) >= m_byIndex.size()) return nullptr;
        return m_byIndex[static_cast<std::size_t>(language)];
    }
    Dict& Indexed(int language, Dict& dict) {
        if (language >= 0 && static_cast<std::size_t>(language) < kIndexed)
            m_byIndex[static_cast<std::size_t>(language)] = &dict;
        return dict;
    }
    // The map of dictionaries, its index and entries sized for the usual languages at its first one.
    VxOrderedMap<int, std::shared_ptr<Dict>>& Dicts() {
        if (m_dicts.empty()) m_dicts.Reserve(kIndexed);
        return m_dicts;
    }

    // The store and the kept bytes come before the dictionaries, so they outlive them.
    VxTextStore m_texts;
    std::shared_ptr<const void> m_kept;  // the first file's bytes: most holdings read one file
    std::vector<std::shared_ptr<const void>> m_keptMore;
    VxOrderedMap<int, std::shared_ptr<Dict>> m_dicts;
    std::array<Dict*, kIndexed> m_byIndex{};  // null: no dictionary
    FilingPlan m_plan;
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
