#include "ui/windows/mail_result_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "ui/windows/cell_item_mail.h"

bool VxMailResultWindow::Init() {
    VxWindow::Init();
    m_svItems = FindChildComponent<engine::ui::ScrollView>("sv_items");
    m_gridItems = FindChild("grid_items");
    return true;
}

void VxMailResultWindow::AddGetMailItem(const std::vector<VxItemCountInfo>& items) {
    for (const VxItemCountInfo& item : items) {
        bool merged = false;
        for (VxItemCountInfo& held : m_mailItems) {
            if (held.m_itemCode != item.m_itemCode) continue;
            held.m_count += item.m_count;
            merged = true;
            break;
        }
        if (!merged) m_mailItems.push_back(item);
    }
}

void VxMailResultWindow::AddGetRewardItem(const std::vector<VxGainedItemInfo>& items) {
    for (const VxGainedItemInfo& item : items) {
        bool merged = false;
        if (item.m_itemCode >= 0) {
            for (VxGainedItemInfo& held : m_rewardItems) {
                if (held.m_itemCode != item.m_itemCode) continue;
                held.m_amount += item.m_amount;
                merged = true;
                break;
            }
        }
        if (!merged) m_rewardItems.push_back(item);
    }
}

void VxMailResultWindow::AddCell(const VxItemData* row, double amount) {
    if (!row || row->UseKind == VxItemUseKind::PACKAGE) return;
    engine::GameObject* obj = VxResourceManager::Instance()->GetClone(CELL_TEMPLATE);
    if (!obj) return;
    VxUtil::AttachChild(m_gridItems.get(), obj);
    VxCellItemMail* cell = VxUtil::GetOrAddComponent<VxCellItemMail>(obj);
    cell->Init();
    cell->SetData(*row, amount, false);
}

void VxMailResultWindow::UpdateGetAllItem() {
    engine::GameObject* grid = m_gridItems.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::IfExists();
    if (data) {
        for (const VxItemCountInfo& item : m_mailItems)
            AddCell(data->GetItemData(static_cast<std::int32_t>(item.m_itemCode)), item.m_count);
        for (const VxGainedItemInfo& item : m_rewardItems)
            AddCell(data->GetItemData(item.m_itemCode), static_cast<double>(item.m_amount));
    }
    if (engine::ui::ScrollView* view = m_svItems.get()) view->ResetPosition();
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}
