/*
 * Shows the ranks, score and rewards of a finished world-boss fight. The ranks and items come from
 * the world-boss manager and the score from the character's record; closing asks the server for
 * the stage.
 */
#include "ui/windows/world_boss_result_window.h"

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "managers/world_boss_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

std::string VxWorldBossResultWindow::PrevRankText(int before) {
    return before < 0 ? std::string("-") : VxStringFormat::Format("{0}", before);
}

// A smaller rank is better: 10 to 7 gives BETTER, 7 to 7 SAME and 7 to 10 WORSE. From -1 to 5 also
// gives WORSE, as 5 is not below -1.
std::string VxWorldBossResultWindow::CurrRankText(int before, int after) {
    const char* format = after < before ? BETTER : after == before ? SAME : WORSE;
    return VxStringFormat::Format(format, after);
}

void VxWorldBossResultWindow::UpdateWindow() {
    VxWorldBossManager* boss = VxWorldBossManager::Instance();
    // Without the manager the labels and the grid all keep their template content.
    if (!boss) return;
    engine::GameObject* self = &gameObject();
    const int before = boss->BeforeRank();
    VxRowWidgets::SetText(self, "lab_prev_rank", PrevRankText(before));
    VxRowWidgets::SetText(self, "lab_curr_rank", CurrRankText(before, boss->AfterRank()));
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const VxWorldBossPersonalInfo* personal =
        character ? &character->m_dungeonInfo.GetWorldBossPersonalInfo() : nullptr;
    if (personal && personal->m_firstId == 0) personal = nullptr;  // none came this session
    VxRowWidgets::SetText(self, "lab_curr_point",
                          personal ? VxNumberFormat::ToUnitText(personal->m_value3) : std::string("-"));

    VxRewardGrid::FillGainedItems(TryFindChild("grid_reward"), boss->GetItems());
}

void VxWorldBossResultWindow::Close() {
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_STAGE();
    VxWindow::Close();
}
