#pragma once
// VxContentsElementManager: the items gained in the last finished content run (gateway, element,
// treasure, chicken world, guarded bridge), kept for the content result window.
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/records.h"

class VxContentsElementManager : public VxMonoSingletonGeneratable<VxContentsElementManager> {
    ENGINE_COMPONENT(VxContentsElementManager, engine::MonoBehaviour)

public:
    void SetGetItems(const std::vector<VxGainedItemInfo>& items) { m_getItems = items; }
    void ClearGetItems() { m_getItems.reset(); }
    const std::optional<std::vector<VxGainedItemInfo>>& GetItems() const { return m_getItems; }

private:
    std::optional<std::vector<VxGainedItemInfo>> m_getItems;
};
