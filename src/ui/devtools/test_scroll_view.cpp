#include "ui/devtools/test_scroll_view.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/transform.h"
#include "engine/ui/scroll.h"
#include "ui/windows/cell_stage.h"

void VxTestScrollView::Start() {
    if (engine::ui::Centering* coc = m_coc.get()) coc->onFinished.Set([this] { OnCenterFinished(); });
    if (engine::GameObject* grid = m_grid.get()) {
        std::int32_t number = 1;
        for (VxCellStage* cell : grid->GetComponentsInChildren<VxCellStage>(true))
            m_stageCells[number++] = cell;
    }
}

void VxTestScrollView::CenterOnNext() {
    const auto it = m_stageCells.find(m_number);
    VxCellStage* cell = it == m_stageCells.end() ? nullptr : it->second.get();
    if (engine::ui::Centering* coc = m_coc.get(); coc && cell) {
        coc->SetEnabled(true);
        coc->CenterOn(&cell->transform());
    }
    m_number = m_number >= LAST_NUMBER ? 1 : m_number + 1;
}

void VxTestScrollView::OnCenterFinished() {
    if (engine::ui::Centering* coc = m_coc.get()) coc->SetEnabled(false);
    if (engine::ui::ScrollView* sv = m_sv.get()) sv->RestrictWithinBounds(true, false, true);
}
#endif
