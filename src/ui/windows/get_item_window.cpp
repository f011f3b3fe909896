#include "ui/windows/get_item_window.h"

void VxGetItemWindow::AddGetItems(const std::vector<VxGainedItemInfo>& items) {
    m_getItems.insert(m_getItems.end(), items.begin(), items.end());
}
