#include "ui/windows/option_auto_change_window.h"

#include <algorithm>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/layout.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/option_effect.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/cell_option_select.h"
#include "ui/windows/option_chance_info_window.h"
#include "ui/windows/window_clicks.h"

bool VxOptionAutoChangeWindow::Init() {
    VxWindow::Init();
    engine::GameObject* main = TryFindChild("pos_main");
    m_grid = main ? VxUtil::FindChild(main, "grid_chance", true) : nullptr;
    VxBindClick(this, TryFindChild("btn_option_change"), &VxOptionAutoChangeWindow::OnClickStart);
    return true;
}

void VxOptionAutoChangeWindow::SetItemData(const VxItemData* row, std::shared_ptr<VxItemInfo> item) {
    m_item = std::move(item);
    m_uniqueId = m_item ? m_item->m_uniqueId : 0;
    m_transcend = VxOptionChanceInfoWindow::FirstRolledRow(row);
    BuildList();
}

void VxOptionAutoChangeWindow::BuildList() {
    m_cells.clear();
    VxUtil::DestroyChildren(m_grid);
    const VxDataManager* data = VxDataManager::IfExists();
    const auto* rows =
        m_transcend && data ? data->GetItemRandomOptionData(m_transcend->OptionGroupName) : nullptr;
    const float sum = rows ? VxOptionChanceInfoWindow::WeightSum(*rows) : 0.0f;
    if (!m_grid || !rows || sum <= 0.0f) return;
    for (const auto& r : *rows) {
        const VxOptionData* option = r ? data->GetOptionDataByName(r->OptionName) : nullptr;
        if (!option) continue;
        // An option already fixed twice on the item cannot be rolled again.
        const auto fixed = m_item ? std::count_if(m_item->m_options.begin(), m_item->m_options.end(),
                                                  [option](const std::shared_ptr<VxOptionEffect>& effect) {
                                                      return effect && effect->m_locked &&
                                                             effect->m_optionId == option->Code;
                                                  })
                                  : 0;
        if (fixed >= 2) continue;
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(VxCellOptionSelect::TEMPLATE);
        auto* cell = clone ? clone->GetComponent<VxCellOptionSelect>() : nullptr;
        if (!cell) return;
        VxUtil::AttachChild(m_grid, clone);
        cell->Init();
        cell->SetData(r.get(), static_cast<float>(r->Weight) / sum * 100.0f);
        m_cells.emplace_back(cell);
    }
    if (auto* grid = m_grid->GetComponent<engine::ui::Grid>()) grid->Reposition();
}

void VxOptionAutoChangeWindow::OnClickStart() {
    auto wanted = std::make_shared<std::vector<const VxOptionData*>>();
    for (const auto& cell : m_cells)
        if (cell && cell->IsSelect()) wanted->push_back(cell->GetOptionData());
    if (wanted->empty()) return;
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetOptionAutoChangeSelectedOptionDatas(wanted, m_uniqueId);
    if (VxNet* net = VxNet::Instance())
        net->REQ_ITEM_OPTION_CHANGE(m_uniqueId, VxOptionChangeKind::TRANSCEND);
    VxGui* gui = VxGui::IfExists();
    Close();
    if (gui) gui->CreateOptionAutoChangeStopWindow();
}
