#include "ui/windows/item_enchant_window.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/kinds/message_box_type.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/stat_tables.h"
#include "engine/log.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/item_info.h"
#include "ui/cells/cell_enchant_material.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

engine::GameObject* AddRow(engine::GameObject* grid, std::string_view path) {
    return VxRowWidgets::AddClone(grid, path, "VxItemEnchantWindow");
}

void SetRowText(engine::GameObject* row, const std::string& text) {
    if (auto* label = row ? row->GetComponentInChildren<engine::ui::Label>(true) : nullptr) {
        label->text = text;
        label->width = VxItemEnchantWindow::ROW_WIDTH;
    }
}

void LayOut(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

}  // namespace

bool VxItemEnchantWindow::Init() {
    VxWindow::Init();
    m_compareGrid = FindChild("grid_compare");
    m_materialGrid = FindChild("grid_material");
    m_name = FindChildComponent<engine::ui::Label>("lab_item_name");
    m_level = FindChildComponent<engine::ui::Label>(FindChild("pos_enchant"), "lab_enchant_level");
    m_cell = FindChildComponent<VxCellSmallItem>("enchant_item");
    if (VxCellSmallItem* cell = m_cell.get()) cell->Init();
    VxBindClick(this, FindChild("btn_enchant"), &VxItemEnchantWindow::OnClickEnchant);
    return true;
}

void VxItemEnchantWindow::SetEnchantItem(std::shared_ptr<VxItemInfo> item) {
    m_item = std::move(item);
    m_nextStat = m_item && !m_item->IsMaxEnchant() ? m_item->m_nextStatData : nullptr;
    UpdateWindow();
}

void VxItemEnchantWindow::UpdateWindow() {
    if (!m_item) return;
    UpdateEnchantItemInfo();
    UpdateCompare();
    UpdateEnchantMaterials();
}

void VxItemEnchantWindow::UpdateEnchantItemInfo() {
    if (VxCellSmallItem* cell = m_cell.get()) cell->SetItem(m_item, false);
    const VxItemData* row = m_item->m_data;
    if (!row) return;
    if (engine::ui::Label* name = m_name.get()) {
        name->text = row->Name;
        name->color = VxItemData::GetTierColor(row->Tier);
    }
    const int level = m_item->GetEnchantLevel();
    const int max = row->MaxEnchantLevel;
    if (engine::ui::Label* label = m_level.get())
        label->text = level < max ? VxFormatOrAsIs("Lv.{0} / [E98A36]Lv.{1} MAX", level, max)
                                  : VxFormatOrAsIs("[E98A36]Lv.{0} MAX", level);
}

void VxItemEnchantWindow::UpdateCompare() {
    engine::GameObject* grid = m_compareGrid.get();
    VxUtil::DestroyChildren(grid);
    SetRowText(AddRow(grid, VxItemWindow::DESC_ROW), m_item->GetMainStatText(true));
    for (std::size_t i = 0; i < m_item->m_options.size(); ++i) {
        if (!m_item->m_options[i]) continue;
        engine::GameObject* row = AddRow(grid, VxItemWindow::OPTION_ROW);
        SetRowText(row, m_item->GetOptionValueText(static_cast<int>(i), true));
        VxUtil::SetActive(VxUtil::FindChild(row, "spr_mark", true), true);
    }
    LayOut(grid);
}

void VxItemEnchantWindow::UpdateEnchantMaterials() {
    engine::GameObject* grid = m_materialGrid.get();
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    for (std::size_t i = 0; m_nextStat && dm && i < m_nextStat->costs.size(); ++i) {
        const VxMaterialCost& cost = m_nextStat->costs[i];
        const VxItemData* material = dm->GetItemDataByString(cost.itemName);
        if (!material) continue;
        engine::GameObject* obj = AddRow(grid, VxCellSmallItem::TEMPLATE);
        if (!obj) break;
        VxCellEnchantMaterial* cell = obj->GetComponent<VxCellEnchantMaterial>();
        if (!cell) cell = obj->AddComponent<VxCellEnchantMaterial>();
        cell->Init();
        cell->SetData(m_item, cost);
        obj->SetName(std::to_string(material->Code));
        VxCellLook::SetClick(obj, [] {});
    }
    LayOut(grid);
}

void VxItemEnchantWindow::OnClickEnchant() {
    if (!m_item || !m_item->m_data || m_item->GetEnchantLevel() < m_item->m_data->MaxEnchantLevel) return;
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(TEXT_CAPTION), TEXT_MAX);
}
