#pragma once
// VxGetItemWindow: a window opened from the template "root_get_item_result": the items a request
// gained. The window's own cells come with the window itself; for now it keeps what it was given.
#include <vector>

#include "net/messages/records.h"
#include "ui/framework/window.h"

class VxItemData;

class VxGetItemWindow : public VxWindow {
    ENGINE_COMPONENT(VxGetItemWindow, VxWindow)

public:
    // Appends the entries, in list order, to those shown.
    virtual void AddGetItems(const std::vector<VxGainedItemInfo>& items);
    // The item the window offers to use again (a used item's row).
    virtual void SetUseItemData(const VxItemData* row) { m_useItemData = row; }

    const std::vector<VxGainedItemInfo>& GetItems() const { return m_getItems; }
    const VxItemData* UseItemData() const { return m_useItemData; }

private:
    std::vector<VxGainedItemInfo> m_getItems;
    const VxItemData* m_useItemData = nullptr;
};
