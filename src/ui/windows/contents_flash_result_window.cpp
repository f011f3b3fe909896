/*
 * Draws the outcome that VxContentsFlashManager holds and asks for the stage when it closes.
 * UpdateWindow keeps no copy, so the manager must have the run's results before the window is
 * updated.
 */
#include "ui/windows/contents_flash_result_window.h"

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "managers/contents_flash_manager.h"
#include "net/client/net.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

// A negative rank stands for no earlier rank and shows as a dash; 0 is still printed as a number.
std::string VxContentsFlashResultWindow::PrevRankText(int before) {
    return before < 0 ? std::string("-") : VxStringFormat::Format("{0}", before);
}

std::string VxContentsFlashResultWindow::CurrRankText(int before, int after) {
    if (after > before) return VxStringFormat::Format("[00ff00]{0}", after);
    if (after == before) return VxStringFormat::Format("[ffffff]{0}", before);
    return VxStringFormat::Format("[ff0000]{0}", after);
}

void VxContentsFlashResultWindow::UpdateWindow() {
    const VxContentsFlashManager* flash = VxContentsFlashManager::Instance();
    // Without the manager nothing is touched, so the labels keep the text they had.
    if (!flash) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_prev_rank", PrevRankText(flash->BeforeRank()));
    VxRowWidgets::SetText(self, "lab_curr_rank", CurrRankText(flash->BeforeRank(), flash->AfterRank()));
    VxRowWidgets::SetActive(self, "lab_best_recored", flash->IsBestRecored());
    // Without the language manager the bare format "{0}" shows the score alone.
    const VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(
        self, "lab_arena_point",
        VxStringFormat::Format(lang ? lang->GetText(TEXT_SCORE) : std::string("{0}"), flash->CurrentScore()));
    VxRewardGrid::FillSmallItems(TryFindChild("grid_reward"), flash->GetItems());
}

void VxContentsFlashResultWindow::Close() {
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_STAGE();
    VxWindow::Close();
}
