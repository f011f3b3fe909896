/*
 * Reads the outcome of the duel from the arena manager on each refresh and writes it into the
 * window; two static helpers choose the colours of the rank and point texts.
 */
#include "ui/windows/pvp_result_window.h"

#include "core/util/string_format.h"
#include "managers/arena_manager.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

std::string VxPvpResultWindow::CurrRankText(int before, int after) {
    // A smaller rank number is the better one: 12 to 9 shows a green 9, 9 to 9 a white 9, and 9 to
    // 12 a red 12.
    const char* format = after < before ? "[00ff00]{0}" : after == before ? "[ffffff]{0}" : "[ff0000]{0}";
    return VxStringFormat::Format(format, after);
}

std::string VxPvpResultWindow::PointText(int current, int change) {
    // A negative number brings its own minus sign, so only the other format adds a plus: 1200 with
    // -15 ends in a red (-15), while a change of 0 ends in a green (+0).
    return VxStringFormat::Format(change < 0 ? "{0} [ff0000]({1})" : "{0} [00ff00](+{1})", current, change);
}

void VxPvpResultWindow::UpdateWindow() {
    const VxArenaManager* arena = VxArenaManager::Instance();
    if (!arena) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "spr_win", arena->IsVictory());
    VxRowWidgets::SetActive(self, "spr_lose", !arena->IsVictory());
    VxRowWidgets::SetText(self, "lab_prev_rank", VxStringFormat::Format("{0}", arena->BeforeRank()));
    VxRowWidgets::SetText(self, "lab_curr_rank", CurrRankText(arena->BeforeRank(), arena->AfterRank()));
    VxRowWidgets::SetText(self, "lab_arena_point", PointText(arena->CurrentPoint(), arena->ChangePoint()));
    if (const auto& items = arena->GetItems())
        VxRewardGrid::FillSmallItems(TryFindChild("grid_reward"), *items);
    else
        VxRewardGrid::FillSmallItems(TryFindChild("grid_reward"), {});
}
