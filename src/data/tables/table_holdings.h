#pragma once
// Small helpers over the holdings of the table families: a look-up that answers a shared row or null,
// the add a row reader uses, which fails the table's parse for a key the holding already has, and the
// storage rows are made in.
//
// Storage: VxNewRecord makes a record in its type's pool of the manager: the manager's slot for the
// type holds the block being filled (no pool object of its own). Records come from blocks of many; the
// first block a table needs is sized for the rows still to come (VxDataManager::RowsLeftInParse), so a
// table's records usually take one allocation, side by side.
// Each record's shared pointer shares ownership of its block: a record never moves, and its block lives
// while the manager holds it or any caller keeps one of its records.
// Holdings and lists a row reader fills through VxAddRow, vxrow::AddUnique or VxAppendRow are sized
// from the same count when the first row is filed into them.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"

// The block of a record pool being filled (VxNewRecord keeps one per record type in the manager): a
// new block, when one is needed, holds the rows still to come of the table being read.
template <class T>
class VxRecordBlock {
public:
    explicit VxRecordBlock(std::size_t n) : m_data(std::allocator<T>().allocate(n)), m_capacity(n) {}
    VxRecordBlock(const VxRecordBlock&) = delete;
    VxRecordBlock& operator=(const VxRecordBlock&) = delete;
    ~VxRecordBlock() {
        for (std::size_t i = m_count; i > 0; --i) std::destroy_at(m_data + i - 1);
        std::allocator<T>().deallocate(m_data, m_capacity);
    }

    // The block in slot (made, or replaced by a new one when full), then a record made in it from args.
    template <class... A>
    static std::shared_ptr<T> Make(std::shared_ptr<void>& slot, A&&... args) {
        auto* block = static_cast<VxRecordBlock*>(slot.get());
        if (!block || block->m_count == block->m_capacity) {
            auto made = std::make_shared<VxRecordBlock>(std::max(VxDataManager::RowsLeftInParse(), kSmallestBlock));
            block = made.get();
            slot = std::move(made);
        }
        T* record = ::new (static_cast<void*>(block->m_data + block->m_count)) T(std::forward<A>(args)...);
        ++block->m_count;
        return std::shared_ptr<T>(slot, record);  // shares the block's ownership
    }

private:
    static constexpr std::size_t kSmallestBlock = 8;
    T* m_data;
    std::size_t m_capacity;
    std::size_t m_count = 0;
};

namespace vxdetail {
// Slots come from one counter in the manager's library, so two types never share a slot even where
// this function's static is instantiated more than once.
template <class T>
std::size_t RecordPoolSlot() {
    static const std::size_t slot = VxDataManager::NewRecordPoolSlot();
    return slot;
}
}  // namespace vxdetail

// A new record of the manager's pool for T (see above), made from args.
template <class T, class... A>
std::shared_ptr<T> VxNewRecord(VxDataManager& dm, A&&... args) {
    return VxRecordBlock<T>::Make(dm.RecordPool(vxdetail::RecordPoolSlot<T>()), std::forward<A>(args)...);
}

// Sizes an empty holding for the rows still to come of the table being read.
template <class K, class V>
void VxReserveRows(VxOrderedMap<K, V>& holding) {
    if (holding.empty()) holding.Reserve(VxDataManager::RowsLeftInParse());
}
template <class T>
void VxReserveRows(std::vector<T>& list) {
    if (list.capacity() == 0) list.reserve(VxDataManager::RowsLeftInParse());
}

// Appends a row to a list, sized first as VxReserveRows does.
template <class T, class U>
void VxAppendRow(std::vector<T>& list, U&& value) {
    VxReserveRows(list);
    list.push_back(std::forward<U>(value));
}

template <class K, class T>
const T* VxFindRow(const VxOrderedMap<K, std::shared_ptr<T>>& holding, const std::type_identity_t<K>& key) {
    const auto* row = holding.Find(key);
    return row ? row->get() : nullptr;
}

// The row at position of a list of shared rows; null outside the list.
template <class T>
const T* VxRowAt(const std::vector<std::shared_ptr<T>>& list, long long position) {
    if (position < 0 || position >= static_cast<long long>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(position)].get();
}

// The value is taken by forwarding reference and the key copied first, so a call may name a field of
// the row it moves in: VxAddRow(table, row->id, std::move(row), "id").
template <class K, class V, class U>
void VxAddRow(VxOrderedMap<K, V>& holding, const std::type_identity_t<K>& key, U&& value,
              std::string_view what) {
    const K copy = key;
    VxReserveRows(holding);
    if (holding.TryAdd(copy, V(std::forward<U>(value)))) return;
    std::ostringstream message;
    if constexpr (std::is_enum_v<K>)
        message << what << " " << ToString(copy) << " repeats";
    else
        message << what << " '" << copy << "' repeats";
    throw VxTableParseError(message.str());
}
