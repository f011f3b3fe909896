#pragma once
// VxOrderedMap: the dictionary of every holding. It enumerates in insertion order (the row order of
// its table, which scanning queries rely on), refuses a key it already holds, and keeps each value at
// one address for its whole life, so a dictionary handed out during loading stays valid while later
// rows arrive.
//
// Entries live in blocks that never move: the first holds what Reserve asked for (8 without it), each
// later one as many as all before it, so a table reader that reserves its row count fills one block.
// The index is an open-addressed table (linear probing, at most half full) of each entry's hash and
// address: an insertion allocates nothing beyond its entry, each key is held once, in its entry, and
// an empty map has allocated nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class K, class V>
class VxOrderedMap {
public:
    using value_type = std::pair<const K, V>;

private:
    struct Block {
        value_type* data = nullptr;
        std::size_t capacity = 0;
        std::size_t count = 0;  // every block but the last is full
    };

    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = VxOrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;

        Iter() = default;
        Iter(const Block* block, std::size_t offset) : m_block(block), m_offset(offset) {}
        // iterator to const_iterator
        template <bool Other>
        requires(Const && !Other) Iter(const Iter<Other>& other)
            : m_block(other.m_block), m_offset(other.m_offset) {}  // NOLINT

        reference operator*() const { return m_block->data[m_offset]; }
        pointer operator->() const { return &m_block->data[m_offset]; }
        Iter& operator++() {
            if (++m_offset == m_block->count && m_block->count == m_block->capacity) {
                ++m_block;  // blocks before the last are full
                m_offset = 0;
            }
            return *this;
        }
        Iter operator++(int) {
            Iter before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iter& a, const Iter& b) {
            return a.m_block == b.m_block && a.m_offset == b.m_offset;
        }

    private:
        template <bool>
        friend class Iter;

        const Block* m_block = nullptr;
        std::size_t m_offset = 0;
    };

public:
    using const_iterator = Iter<true>;
    using iterator = Iter<false>;

    VxOrderedMap() = default;
    VxOrderedMap(const VxOrderedMap& other) { CopyFrom(other); }
    VxOrderedMap(VxOrderedMap&& other) noexcept { Swap(other); }
    VxOrderedMap& operator=(const VxOrderedMap& other) {
        if (this != &other) {
            VxOrderedMap copy(other);
            Swap(copy);
        }
        return *this;
    }
    VxOrderedMap& operator=(VxOrderedMap&& other) noexcept {
        VxOrderedMap taken(std::move(other));
        Swap(taken);
        return *this;
    }
    ~VxOrderedMap() { Clear(); }

    // False (and nothing changes) when the key is present.
    bool TryAdd(const K& key, V value) {
        const std::uint32_t hash = Hash(key);
        Slot& slot = Probe(key, hash);
        if (slot.entry) return false;
        Fill(slot, hash, key, std::move(value));
        return true;
    }

    // The value under key, added default-constructed when absent.
    V& GetOrAdd(const K& key) {
        const std::uint32_t hash = Hash(key);
        Slot& slot = Probe(key, hash);
        if (!slot.entry) Fill(slot, hash, key, V{});
        return slot.entry->second;
    }

    // Null when absent.
    const V* Find(const K& key) const {
        const value_type* entry = EntryOf(key);
        return entry ? &entry->second : nullptr;
    }
    V* Find(const K& key) {
        value_type* entry = EntryOf(key);
        return entry ? &entry->second : nullptr;
    }
    bool Contains(const K& key) const { return EntryOf(key) != nullptr; }

    // Room for count entries in all: the next block is made large enough (when one is needed), and
    // the index is sized now.
    void Reserve(std::size_t count) {
        GrowIndex(count);
        const std::size_t capacity = Capacity();
        if (count > capacity) m_nextBlock = std::max(m_nextBlock, count - capacity);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // In insertion order.
    const value_type& at(std::size_t position) const {
        for (const Block& b : m_blocks) {
            if (position < b.count) return b.data[position];
            position -= b.count;
        }
        throw std::out_of_range("VxOrderedMap::at: position past the end");
    }

    const_iterator begin() const { return m_size == 0 ? end() : const_iterator(m_blocks.data(), 0); }
    const_iterator end() const { return EndAt<const_iterator>(); }
    iterator begin() { return m_size == 0 ? end() : iterator(m_blocks.data(), 0); }
    iterator end() { return EndAt<iterator>(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        value_type* entry = nullptr;  // null: empty
    };

    // std::hash spread over the high bits (it is the identity for integers).
    static std::uint32_t Hash(const K& key) {
        const auto h = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(h >> 32);
    }

    // The slot holding key, or the empty slot where it would go, with room for one more entry.
    Slot& Probe(const K& key, std::uint32_t hash) {
        GrowIndex(m_size + 1);
        return m_slots[SlotOf(m_slots, key, hash)];
    }

    static std::size_t SlotOf(const std::vector<Slot>& slots, const K& key, std::uint32_t hash) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (!s.entry || (s.hash == hash && s.entry->first == key)) return i;
        }
    }

    value_type* EntryOf(const K& key) const {
        if (m_slots.empty()) return nullptr;
        return m_slots[SlotOf(m_slots, key, Hash(key))].entry;
    }

    template <class... A>
    void Fill(Slot& slot, std::uint32_t hash, A&&... args) {
        if (m_blocks.empty() || m_blocks.back().count == m_blocks.back().capacity) {
            AddBlock(std::max(m_nextBlock, m_size == 0 ? kFirstBlock : m_size));
            m_nextBlock = 0;
        }
        Block& b = m_blocks.back();
        value_type* entry = ::new (static_cast<void*>(b.data + b.count)) value_type(std::forward<A>(args)...);
        ++b.count;
        ++m_size;
        slot = {hash, entry};
    }

    std::size_t Capacity() const {
        std::size_t n = 0;
        for (const Block& b : m_blocks) n += b.capacity;
        return n;
    }

    void AddBlock(std::size_t capacity) {
        m_blocks.reserve(m_blocks.size() + 1);
        Block b;
        b.data = std::allocator<value_type>().allocate(capacity);
        b.capacity = capacity;
        m_blocks.push_back(b);
    }

    // At least twice as many slots as entries.
    void GrowIndex(std::size_t count) {
        if (count * 2 <= m_slots.size()) return;
        std::size_t capacity = m_slots.empty() ? 2 * kFirstBlock : m_slots.size();
        while (capacity < count * 2) capacity *= 2;
        std::vector<Slot> slots(capacity);
        const std::size_t mask = capacity - 1;
        for (const Slot& s : m_slots) {
            if (!s.entry) continue;
            std::size_t i = s.hash & mask;
            while (slots[i].entry) i = (i + 1) & mask;
            slots[i] = s;
        }
        m_slots = std::move(slots);
    }

    template <class It>
    It EndAt() const {
        if (m_size == 0) return It();
        const Block* last = &m_blocks.back();
        // Past a full last block, the end is the start of the block after it.
        if (last->count == last->capacity) return It(last + 1, 0);
        return It(last, last->count);
    }

    static void Release(Block& b) {
        for (std::size_t i = b.count; i > 0; --i) std::destroy_at(b.data + i - 1);
        std::allocator<value_type>().deallocate(b.data, b.capacity);
        b = {};
    }

    void Clear() {
        for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it) Release(*it);
        m_blocks.clear();
        m_slots.clear();
        m_size = 0;
        m_nextBlock = 0;
    }

    void CopyFrom(const VxOrderedMap& other) {
        Reserve(other.m_size);
        for (const value_type& e : other) {
            const std::uint32_t hash = Hash(e.first);
            Fill(Probe(e.first, hash), hash, e);
        }
    }

    void Swap(VxOrderedMap& other) noexcept {
        m_blocks.swap(other.m_blocks);
        m_slots.swap(other.m_slots);
        std::swap(m_size, other.m_size);
        std::swap(m_nextBlock, other.m_nextBlock);
    }

    static constexpr std::size_t kFirstBlock = 8;

    std::vector<Block> m_blocks;
    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    std::size_t m_nextBlock = 0;  // the size Reserve asked of the next block
};
