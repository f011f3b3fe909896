/*
 * Shows one daily-present package and lets the player claim the present of the day. SetData
 * resolves the shop and item rows and rebuilds both reward grids; UpdateInfo then uses those rows
 * to find the player's record and switch between the owned and not-owned look. SetData therefore
 * has to run before UpdateInfo, and a click acts on the record copied at the last UpdateInfo.
 */
#include "ui/cells/cell_month_package.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/package_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/ui/layout.h"
#include "managers/mail_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// Clones a reward cell under the grid; none when the template cannot be cloned.
VxCellItemReward* AddRewardCell(engine::GameObject* grid) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = resources ? resources->GetClone(VxCellMonthPackage::CELL_REWARD) : nullptr;
    if (!obj) return nullptr;
    // The clone is attached to the grid before its component is looked up, so a clone without a
    // VxCellItemReward stays in the grid while the caller gets null.
    VxUtil::AttachChild(grid, obj);
    VxCellItemReward* cell = obj->GetComponent<VxCellItemReward>();
    if (cell) cell->Init();
    return cell;
}

void Reposition(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

}  // namespace

void VxCellMonthPackage::Init() {
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_get"), &VxCellMonthPackage::OnClickGet);
}

void VxCellMonthPackage::SetData(const VxPackageDailyPresentData& row) {
    engine::GameObject* self = &gameObject();
    // Only the address is kept, and UpdateInfo reads it later, so the row has to outlive the
    // cell's use of it.
    m_presentRow = &row;
    VxDataManager* data = VxDataManager::Instance();
    m_shopData = data ? data->GetShopDataByName(VxShopCategory::PACKAGE, row.m_name) : nullptr;
    m_itemData = data ? data->GetItemDataByString(row.m_name) : nullptr;
    VxLangMgr* lang = VxLangMgr::Instance();
    if (m_shopData && lang)
        VxRowWidgets::SetText(self, "lab_package_name", lang->GetShopText(m_shopData->m_name));
    if (engine::GameObject* grid = VxRowWidgets::Find(self, "grid_buy_reward")) {
        // Old cells are cleared before new ones are added, so setting data again replaces the
        // rewards rather than extending them.
        VxUtil::DestroyChildren(grid);
        if (m_shopData && data)
            for (const VxShopPrice& entry : m_shopData->m_goods) {
                const VxItemData* item = data->GetItemDataByString(entry.m_itemName);
                // Goods without a positive amount, without an item row or not listed are left out.
                // Goods of the PACKAGE kind are skipped too, so a package does not list a package
                // among its own contents.
                if (entry.m_amount <= 0 || !item || !item->IsListed ||
                    item->UseKind == VxItemUseKind::PACKAGE)
                    continue;
                if (VxCellItemReward* cell = AddRewardCell(grid)) cell->SetData(item, entry.m_amount, false);
            }
        // The layout runs once after the loop, when the grid has its final set of cells.
        Reposition(grid);
    }
    if (engine::GameObject* grid = VxRowWidgets::Find(self, "grid_reward")) {
        VxUtil::DestroyChildren(grid);
        for (const VxRewardItem& entry : row.m_rewards)
            if (VxCellItemReward* cell = AddRewardCell(grid)) cell->SetRewardItemData(entry);
        Reposition(grid);
    }
}

void VxCellMonthPackage::UpdateInfo() {
    engine::GameObject* self = &gameObject();
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    std::shared_ptr<VxPackagePresentInfo> held =
        character && m_itemData ? character->GetPackagePresentInfoById(m_itemData->Code) : nullptr;
    // The copy is separate from the character's record, so later changes there reach the cell only
    // through another UpdateInfo. It becomes null when no record is found, which also disarms the
    // button.
    m_presentInfo = held ? std::make_shared<VxPackagePresentInfo>(*held) : nullptr;
    const bool owned = m_presentInfo && m_presentInfo->m_active == 1;
    if (owned) {
        // Days left are the row's number minus the days received: a row of 30 with 12 received
        // shows 18.
        const int days = m_presentRow ? m_presentRow->m_extraValue : 0;
        VxRowWidgets::SetActive(self, "lab_remain_day", true);
        VxRowWidgets::SetText(
            self, "lab_remain_day",
            VxWindowText(TEXT_REMAIN, VxWindowText(TEXT_DAYS, days - m_presentInfo->m_value3)));
        VxRowWidgets::SetActive(self, "lab_disable", false);
        VxRowWidgets::SetActive(self, "lab_guide_info", false);
        VxRowWidgets::SetActive(self, "btn_get", true);
        // The button stays visible under the lock once the present is taken, so a click can still
        // answer with the TEXT_TAKEN message.
        VxRowWidgets::SetActive(self, "lock", m_presentInfo->m_value5 < 1);
    } else {
        VxRowWidgets::SetActive(self, "lab_remain_day", false);
        VxRowWidgets::SetActive(self, "btn_get", false);
        VxRowWidgets::SetActive(self, "lab_disable", true);
        // A copy waiting in the mail: the hint tells the player to open the mail.
        const VxMailManager* mail = VxMailManager::IfExists();
        VxRowWidgets::SetActive(self, "lab_guide_info",
                                mail && m_shopData && mail->GetHavePackageCount(m_shopData->m_name) > 0);
    }
}

void VxCellMonthPackage::OnClickGet(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    if (!m_presentInfo) return;
    // This is the same test that shows the lock in UpdateInfo, so the lock and the message agree.
    if (m_presentInfo->m_value5 < 1) return VxShowTextBox(VxMessageBoxType::OK, TEXT_TAKEN);
    if (VxNet* net = VxNet::Instance())
        net->REQ_PACKAGE_REWARD(m_presentInfo->m_id, static_cast<std::uint32_t>(m_presentInfo->m_value2));
}
