/*
 * Shows a research outcome in two steps. SetResearchResultData fills the caption, the item cell
 * and the book grid at once, then starts CoResult, which raises the bar for one second and only
 * afterwards reveals the verdict. Init has to run first, since it finds the widgets both of them
 * use. The two share m_rate, which gives the bar its end point and decides the verdict.
 */
#include "ui/windows/research_result_window.h"

#include <algorithm>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_material_item.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_book_item.h"

bool VxResearchResultWindow::Init() {
    VxWindow::Init();
    m_caption = FindChildComponent<engine::ui::Label>("lab_caption");
    m_message = FindChildComponent<engine::ui::Label>("lab_result_msg");
    m_grid = FindChild("grid_material");
    m_bar = FindChildComponent<engine::ui::Slider>("result_bar");
    m_item = FindChildComponent<VxCellMaterialItem>("mix_item");
    if (VxCellMaterialItem* item = m_item.get()) item->Init();
    if (engine::ui::Label* message = m_message.get()) VxUtil::SetActive(&message->gameObject(), false);
    return true;
}

void VxResearchResultWindow::SetResearchResultData(const VxItemData* row,
                                                   const std::vector<std::int32_t>& codes, int successes) {
    if (engine::ui::Label* caption = m_caption.get(); caption && row) {
        caption->text = row->Name;
        caption->color = VxItemData::GetTierColor(row->Tier);
    }
    // Three successes give 0.75, which CoResult reads as failed; four give exactly 1.0. Quarters
    // are exact in a float, so the test against 1.0f needs no tolerance.
    m_rate = static_cast<float>(successes) * SUCCESS_RATE_STEP;
    if (VxCellMaterialItem* item = m_item.get()) {
        item->SetItem(row, false, 0);
        item->SetVisibleCount(false);
    }
    engine::GameObject* grid = m_grid.get();
    // Cells of an earlier result go first, or the new books would be added behind them.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    for (std::int32_t code : codes) {
        engine::GameObject* obj =
            VxRowWidgets::AddClone(grid, VxCellBookItem::TEMPLATE, "VxResearchResultWindow");
        if (!obj) break;
        VxCellBookItem* cell = obj->GetComponent<VxCellBookItem>();
        if (!cell) cell = obj->AddComponent<VxCellBookItem>();
        cell->Init();
        cell->SetItem(dm ? dm->GetItemData(code) : nullptr, true);
    }
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    // A fill still running from an earlier result is stopped, so two routines never drive the bar
    // together, and its verdict is hidden until the new fill ends.
    StopRoutine(m_routine);
    if (engine::ui::Label* message = m_message.get()) VxUtil::SetActive(&message->gameObject(), false);
    m_routine = StartRoutine(CoResult(), "CoResult");
}

engine::Routine VxResearchResultWindow::CoResult() {
    float t = 0.0f;
    while (t <= FILL_SECONDS) {
        t += engine::Time::deltaTime();
        // The last frame can carry t past the end, say to 1.02; the cap makes the bar stop at
        // m_rate itself.
        if (engine::ui::Slider* bar = m_bar.get()) bar->SetValue(m_rate * std::min(t, FILL_SECONDS));
        co_await engine::NextFrame{};
    }
    if (engine::ui::Label* message = m_message.get()) {
        const bool acquired = m_rate >= 1.0f;
        message->text = acquired ? TEXT_ACQUIRED : TEXT_FAILED;
        message->color = acquired ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        VxUtil::SetActive(&message->gameObject(), true);
    }
}
