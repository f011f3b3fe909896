#pragma once
// Small helpers over the holdings of the table families: a look-up that answers a shared row or null,
// the add a row reader uses, which fails the table's parse for a key the holding already has, and the
// storage rows are made in.
//
// Storage: VxNewRecord makes a record in its type's pool of the manager: the manager's slot for the
// type names the block being filled (no pool object of its own). Records come from blocks of many; the
// first block a table needs is sized for the rows still to come (VxDataManager::RowsLeftInParse), so a
// table's records usually take one allocation, side by side.
// The manager owns every block outright and destroys them after its holdings: a record read from a file
// never moves and lives exactly as long as its manager, as the const pointer every query returns does.
// Its shared pointer owns nothing (no count to keep, so copying one into a holding costs no atomic
// operation); a caller that needs a record past its manager copies the record. Records a caller files
// with shared pointers of their own (std::make_shared) keep their own ownership.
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

// The records of a type in the manager's blocks (VxNewRecord fills one per record type): a new block,
// when one is needed, holds the rows still to come of the table being read.
template <class T>
class VxRecordBlock {
public:
    // A record made from args in the block the slot's type fills (a new one when it is full).
    template <class... A>
    static std::shared_ptr<T> Make(VxDataManager& dm, std::size_t slot, A&&... args) {
        VxDataManager::RecordBlock* block = dm.RecordPool(slot);
        if (!block || block->count == block->capacity) {
            block = &dm.NewRecordBlock(slot);
            const std::size_t n = std::max(VxDataManager::RowsLeftInParse(), kSmallestBlock);
            block->data = std::allocator<T>().allocate(n);
            block->capacity = n;
            block->destroy = &Destroy;
        }
        void* place = static_cast<T*>(block->data) + block->count;
        T* record = ::new (place) T(std::forward<A>(args)...);
        ++block->count;
        return std::shared_ptr<T>(std::shared_ptr<T>(), record);  // owns nothing: the manager owns the block
    }

private:
    static void Destroy(VxDataManager::RecordBlock& block) noexcept {
        T* data = static_cast<T*>(block.data);
        for (std::size_t i = block.count; i > 0; --i) std::destroy_at(data + i - 1);
        std::allocator<T>().deallocate(data, block.capacity);
    }

    static constexpr std::size_t kSmallestBlock = 8;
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
    return VxRecordBlock<T>::Make(dm, vxdetail::RecordPoolSlot<T>(), std::forward<A>(args)...);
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

// The value is taken by forwarding reference and left untouched when the key repeats, and the entry's
// key is copied before the value moves in, so a call may name a field of the row it moves in:
// VxAddRow(table, row->id, std::move(row), "id").
template <class K, class V, class U>
void VxAddRow(VxOrderedMap<K, V>& holding, const std::type_identity_t<K>& key, U&& value,
              std::string_view what) {
    VxReserveRows(holding);
    if (holding.TryAdd(key, std::forward<U>(value))) return;
    std::ostringstream message;
    if constexpr (std::is_enum_v<K>)
        message << what << " " << ToString(key) << " repeats";
    else
        message << what << " '" << key << "' repeats";
    throw VxTableParseError(message.str());
}
