#pragma once
// VxLocalSystem: grants items on the client alone (the offline imitation of the server): reward or
// present entries added to the current character's items, and the gained-item records the popups and
// result windows show for them. Exists in development builds only.
//
// Decisions:
// - An entry whose item name has no ITEM row grants nothing and gives no gained-item record (logged):
//   the grant needs the row's code.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "data/reader/entries.h"
#include "wire/messages/records.h"

class VxLocalSystem : public VxMonoSingletonGeneratable<VxLocalSystem> {
    ENGINE_COMPONENT(VxLocalSystem, engine::MonoBehaviour)

public:
    // The record of the named row's item with that amount and unique id 0; none without a row.
    static std::optional<VxGainedItemInfo> GenerateL2GetItem(const std::string& itemName,
                                                             std::int64_t amount);
    static std::vector<VxGainedItemInfo> GenerateL2GetItems(std::span<const VxRewardItem> entries);
    static std::vector<VxGainedItemInfo> GenerateL2GetItems(std::span<const VxPresentItem> entries);
    // Each entry in order: added to the first owned item of the row's code, else a new owned item with
    // a test id.
    static void UpdateItems(std::span<const VxRewardItem> entries);
    static void UpdateItems(std::span<const VxPresentItem> entries);

private:
    template <class Entry>
    static std::vector<VxGainedItemInfo> GainedItems(std::span<const Entry> entries);
    template <class Entry>
    static void Grant(std::span<const Entry> entries);
};
#endif
