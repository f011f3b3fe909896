#pragma once
// VxDropItemLogSystem: a tally of dropped items per check and since creation, with a flag for a
// display that polls it. Exists in development builds only.
//
// Decisions:
// - An item id without an ITEM row is tallied with kind NONE and an empty name: a tally loses no drop.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <map>
#include <string>

#include "core/base/singleton.h"
#include "data/tables/item_tables.h"

class VxDropItemLogSystem : public VxMonoSingletonGeneratable<VxDropItemLogSystem> {
    ENGINE_COMPONENT(VxDropItemLogSystem, engine::MonoBehaviour)

public:
    struct Entry {
        VxItemKind kind{};
        std::string name;
        std::int64_t amount = 0;
    };
    using Map = std::map<std::int32_t, Entry>;

    void AddItem(std::int32_t itemId, std::int64_t amount);
    // One more check; the per-check tally empties, the accumulated one stays.
    void Check();
    bool IsAcitve() const { return !m_itemMap.empty(); }
    void UpdateWindow() { m_needUpdate = true; }
    // The update flag, cleared by the reading.
    bool IsNeedUpdate();

    const Map& ItemMap() const { return m_itemMap; }
    const Map& AccumItemMap() const { return m_accumItemMap; }
    std::int32_t CheckCount() const { return m_checkCount; }

private:
    Map m_itemMap;
    Map m_accumItemMap;
    std::int32_t m_checkCount = 0;
    bool m_needUpdate = false;
};
#endif
