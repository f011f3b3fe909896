#pragma once
// VxOrderedMap: the dictionary of every holding. It enumerates in insertion order (the row order of
// its table, which scanning queries rely on), refuses a key it already holds, and keeps each value at
// one address for its whole life, so a dictionary handed out during loading stays valid while later
// rows arrive.
//
// Entries live in blocks that never move: the first holds what Reserve asked for (8 without it), each
// later one as many as all before it, so a table reader that reserves its row count fills one block.
// The first block's bookkeeping lives in the map itself, and a Reserve on a map without entries makes
// the index and the first block in one allocation: a table's holding that keeps to its row count
// allocates once. An index that outgrows that allocation moves to one of its own; the first block stays.
// The index is an open-addressed table (linear probing, at most half full) of each entry's hash and
// address: an insertion allocates nothing beyond its entry, each key is held once, in its entry, and
// an empty map has allocated nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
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
        Iter(const VxOrderedMap* map, std::size_t block, std::size_t offset)
            : m_map(map), m_block(map->BlockAt(block)), m_index(block), m_offset(offset) {}
        // iterator to const_iterator
        template <bool Other>
        requires(Const && !Other) Iter(const Iter<Other>& other)  // NOLINT
            : m_map(other.m_map), m_block(other.m_block), m_index(other.m_index), m_offset(other.m_offset) {}

        reference operator*() const { return m_block->data[m_offset]; }
        pointer operator->() const { return &m_block->data[m_offset]; }
        Iter& operator++() {
            if (++m_offset == m_block->count && m_block->count == m_block->capacity) {
                m_block = m_map->BlockAt(++m_index);  // blocks before the last are full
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
            return a.m_map == b.m_map && a.m_index == b.m_index && a.m_offset == b.m_offset;
        }

    private:
        template <bool>
        friend class Iter;

        const VxOrderedMap* m_map = nullptr;
        const Block* m_block = nullptr;  // BlockAt(m_index), null past the last
        std::size_t m_index = 0;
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

    // False (and nothing changes, value included) when the key is present. The entry's key is copied
    // before its value is made from value, so key may name a field of the value moved in.
    template <class U = V>
    bool TryAdd(const K& key, U&& value) {
        const std::uint32_t hash = Hash(key);
        Slot& slot = Probe(key, hash);
        if (slot.entry) return false;
        Fill(slot, hash, key, std::forward<U>(value));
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
        if (count > 0 && m_first.capacity == 0 && m_slotCount == 0) MakeFirstWithIndex(count);
        GrowIndex(count);
        const std::size_t capacity = Capacity();
        if (count > capacity) m_nextBlock = std::max(m_nextBlock, count - capacity);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // In insertion order.
    const value_type& at(std::size_t position) const {
        for (std::size_t i = 0; i < BlockCount(); ++i) {
            const Block& b = *BlockAt(i);
            if (position < b.count) return b.data[position];
            position -= b.count;
        }
        throw std::out_of_range("VxOrderedMap::at: position past the end");
    }

    const_iterator begin() const { return m_size == 0 ? end() : const_iterator(this, 0, 0); }
    const_iterator end() const { return EndAt<const_iterator>(); }
    iterator begin() { return m_size == 0 ? end() : iterator(this, 0, 0); }
    iterator end() { return EndAt<iterator>(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        value_type* entry = nullptr;  // null: empty
    };

    // std::hash spread over the high bits (it is the identity for integers); a text key is hashed a
    // word at a time instead, as most keys are short names.
    static std::uint32_t Hash(const K& key) {
        std::uint64_t h;
        if constexpr (std::is_convertible_v<const K&, std::string_view>)
            h = TextHash(std::string_view(key));
        else
            h = static_cast<std::uint64_t>(std::hash<K>{}(key));
        h *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(h >> 32);
    }
    static std::uint64_t TextHash(std::string_view text) {
        constexpr std::uint64_t kMul = 0xC2B2AE3D27D4EB4Full;
        const char* p = text.data();
        std::size_t n = text.size();
        std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
        std::uint64_t word = 0;
        for (; n >= 8; n -= 8, p += 8) {
            std::memcpy(&word, p, 8);
            h = (h ^ (word * kMul)) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        if (n > 0) {
            word = 0;
            std::memcpy(&word, p, n);
            h = (h ^ (word * kMul)) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        return h ^ (h >> 32);
    }

    // The slot holding key, or the empty slot where it would go, with room for one more entry.
    Slot& Probe(const K& key, std::uint32_t hash) {
        GrowIndex(m_size + 1);
        return m_slots[SlotOf(m_slots, m_slotCount, key, hash)];
    }

    static std::size_t SlotOf(const Slot* slots, std::size_t slotCount, const K& key, std::uint32_t hash) {
        const std::size_t mask = slotCount - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (!s.entry || (s.hash == hash && s.entry->first == key)) return i;
        }
    }

    value_type* EntryOf(const K& key) const {
        if (m_slotCount == 0) return nullptr;
        return m_slots[SlotOf(m_slots, m_slotCount, key, Hash(key))].entry;
    }

    // Block i in order; null past the last.
    const Block* BlockAt(std::size_t i) const {
        if (i == 0) return m_first.capacity ? &m_first : nullptr;
        return i - 1 < m_more.size() ? &m_more[i - 1] : nullptr;
    }
    std::size_t BlockCount() const { return m_first.capacity ? 1 + m_more.size() : 0; }
    Block& LastBlock() { return m_more.empty() ? m_first : m_more.back(); }

    template <class... A>
    void Fill(Slot& slot, std::uint32_t hash, A&&... args) {
        if (m_first.capacity == 0 || LastBlock().count == LastBlock().capacity) {
            AddBlock(std::max(m_nextBlock, m_size == 0 ? kFirstBlock : m_size));
            m_nextBlock = 0;
        }
        Block& b = LastBlock();
        value_type* entry = ::new (static_cast<void*>(b.data + b.count)) value_type(std::forward<A>(args)...);
        ++b.count;
        ++m_size;
        slot = {hash, entry};
    }

    std::size_t Capacity() const {
        std::size_t n = m_first.capacity;
        for (const Block& b : m_more) n += b.capacity;
        return n;
    }

    void AddBlock(std::size_t capacity) {
        if (m_first.capacity != 0) m_more.reserve(m_more.size() + 1);
        Block b;
        b.data = std::allocator<value_type>().allocate(capacity);
        b.capacity = capacity;
        if (m_first.capacity == 0)
            m_first = b;
        else
            m_more.push_back(b);
    }

    // The slot count GrowIndex gives count entries: at least twice as many.
    std::size_t SlotsFor(std::size_t count) const {
        std::size_t capacity = m_slotCount == 0 ? 2 * kFirstBlock : m_slotCount;
        while (capacity < count * 2) capacity *= 2;
        return capacity;
    }

    // At least twice as many slots as entries.
    void GrowIndex(std::size_t count) {
        if (count * 2 <= m_slotCount) return;
        const std::size_t capacity = SlotsFor(count);
        auto slots = std::make_unique<Slot[]>(capacity);
        const std::size_t mask = capacity - 1;
        for (std::size_t k = 0; k < m_slotCount; ++k) {
            const Slot& s = m_slots[k];
            if (!s.entry) continue;
            std::size_t i = s.hash & mask;
            while (slots[i].entry) i = (i + 1) & mask;
            slots[i] = s;
        }
        m_ownSlots = std::move(slots);  // slots in the joint allocation stay unused there
        m_slots = m_ownSlots.get();
        m_slotCount = capacity;
    }

    // The joint allocation: the index first, then the first block's entries.
    static constexpr std::size_t kJointAlign = std::max(alignof(Slot), alignof(value_type));
    static constexpr std::size_t EntriesOffset(std::size_t slots) {
        return (slots * sizeof(Slot) + alignof(value_type) - 1) / alignof(value_type) * alignof(value_type);
    }

    // The index and the first block (as Fill would size it for count) in one allocation.
    void MakeFirstWithIndex(std::size_t count) {
        const std::size_t slots = SlotsFor(count);
        const std::size_t entries = std::max(count, kFirstBlock);
        const std::size_t bytes = EntriesOffset(slots) + entries * sizeof(value_type);
        auto* joint = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kJointAlign}));
        std::uninitialized_value_construct_n(reinterpret_cast<Slot*>(joint), slots);
        m_slots = std::launder(reinterpret_cast<Slot*>(joint));
        m_slotCount = slots;
        m_first.data = reinterpret_cast<value_type*>(joint + EntriesOffset(slots));
        m_first.capacity = entries;
        m_first.count = 0;
        m_joint = joint;
    }

    template <class It>
    It EndAt() const {
        if (m_size == 0) return It();
        const std::size_t n = BlockCount();
        const Block* last = BlockAt(n - 1);
        // Past a full last block, the end is the start of the block after it.
        if (last->count == last->capacity) return It(this, n, 0);
        return It(this, n - 1, last->count);
    }

    static void Release(Block& b) {
        for (std::size_t i = b.count; i > 0; --i) std::destroy_at(b.data + i - 1);
        std::allocator<value_type>().deallocate(b.data, b.capacity);
        b = {};
    }

    void Clear() {
        for (auto it = m_more.rbegin(); it != m_more.rend(); ++it) Release(*it);
        if (m_joint) {
            for (std::size_t i = m_first.count; i > 0; --i) std::destroy_at(m_first.data + i - 1);
            ::operator delete (m_joint, std::align_val_t{kJointAlign});
            m_joint = nullptr;
            m_first = {};
        } else if (m_first.capacity) {
            Release(m_first);
        }
        m_more.clear();
        m_ownSlots.reset();
        m_slots = nullptr;
        m_slotCount = 0;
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
        std::swap(m_first, other.m_first);
        m_more.swap(other.m_more);
        std::swap(m_joint, other.m_joint);
        m_ownSlots.swap(other.m_ownSlots);
        std::swap(m_slots, other.m_slots);
        std::swap(m_slotCount, other.m_slotCount);
        std::swap(m_size, other.m_size);
        std::swap(m_nextBlock, other.m_nextBlock);
    }

    static constexpr std::size_t kFirstBlock = 8;

    Block m_first;                       // capacity 0: no entries yet
    std::vector<Block> m_more;           // the blocks after the first
    std::byte* m_joint = nullptr;        // the index and first block made together, or null
    std::unique_ptr<Slot[]> m_ownSlots;  // an index in an allocation of its own, or null
    Slot* m_slots = nullptr;             // the index: in m_joint or m_ownSlots
    std::size_t m_slotCount = 0;
    std::size_t m_size = 0;
    std::size_t m_nextBlock = 0;  // the size Reserve asked of the next block
};
