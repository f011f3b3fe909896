#pragma once
// VxItemUseWindow: a window opened from the template "root_item_use". The window manager opens,
// stacks and closes it; for now it keeps the row a small item cell hands it, and its own contents are
// added with the window itself.
#include "ui/framework/window.h"

class VxItemData;

class VxItemUseWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemUseWindow, VxWindow)

public:
    void SetItemData(const VxItemData* row) { m_itemData = row; }
    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
};
