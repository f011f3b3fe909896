#include "ui/windows/option_chance_info_window.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/layout.h"
#include "ui/framework/row_widgets.h"

bool VxOptionChanceInfoWindow::Init() {
    VxWindow::Init();
    engine::GameObject* main = TryFindChild("pos_main");
    m_grid = main ? VxUtil::FindChild(main, "grid_chance", true) : nullptr;
    return true;
}

const VxItemTrancendData* VxOptionChanceInfoWindow::FirstRolledRow(const VxItemData* row) {
    const VxDataManager* data = VxDataManager::IfExists();
    const auto* group = row && data ? data->GetItemTrancendGroupData(row->Name) : nullptr;
    if (group)
        for (const auto& step : *group)
            if (step && !step->OptionGroupName.empty()) return step.get();
    return nullptr;
}

float VxOptionChanceInfoWindow::WeightSum(const std::vector<std::shared_ptr<VxItemOptionGroupData>>& rows) {
    float sum = 0.0f;
    for (const auto& r : rows)
        if (r) sum += static_cast<float>(r->Weight);
    return sum;
}

std::string VxOptionChanceInfoWindow::RangeText(const VxOptionData* option) {
    const double low = option && !option->Values.empty() ? option->Values[0] : 0.0;
    const double high = option && option->Values.size() > 1 ? option->Values[1] : 0.0;
    return VxStringFormat::Format("[8E7962]{0} ({1} ~ {2})", option ? option->GetPlainName() : std::string(),
                                  low, high);
}

void VxOptionChanceInfoWindow::SetItemData(const VxItemData* row) {
    VxDataManager* data = VxDataManager::Instance();
    m_transcend = FirstRolledRow(row);
    if (m_transcend && data) {
        const VxOptionData* option = data->GetOptionDataByName(m_transcend->OptionGroupName);
        VxRowWidgets::SetText(&gameObject(), "lab_option_info",
                              option ? option->GetOptionText() : std::string());
    }
    BuildList();
}

void VxOptionChanceInfoWindow::BuildList() {
    VxUtil::DestroyChildren(m_grid);
    VxDataManager* data = VxDataManager::Instance();
    const auto* rows =
        m_transcend && data ? data->GetItemRandomOptionData(m_transcend->OptionGroupName) : nullptr;
    const float sum = rows ? WeightSum(*rows) : 0.0f;
    if (!m_grid || !rows || sum <= 0.0f) return;
    for (const auto& r : *rows) {
        if (!r) continue;
        engine::GameObject* cell = VxResourceManager::Instance()->GetClone(CELL_TEMPLATE);
        if (!cell) return;
        VxUtil::AttachChild(m_grid, cell);
        VxRowWidgets::SetText(cell, "lab_desc", RangeText(data->GetOptionDataByName(r->OptionName)));
        VxRowWidgets::SetText(
            cell, "lab_chance",
            VxStringFormat::Format("{0:f2}%", static_cast<float>(r->Weight) / sum * 100.0f));
    }
    if (auto* grid = m_grid->GetComponent<engine::ui::Grid>()) grid->Reposition();
}
