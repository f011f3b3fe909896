/*
 * Draws one quest row and its state for a given slot. SetQuestData comes first, because SetInfo
 * needs the stored row to draw anything. SetInfo picks one of three states: no record, step done,
 * or step still open. The reward click works from the slot copy that SetInfo keeps.
 */
#include "ui/cells/cell_recommend_quest.h"

#include <algorithm>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/slot_tables.h"
#include "engine/ui/layout.h"
#include "managers/recommend_manager.h"
#include "net/client/net.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

void VxCellRecommendQuest::Init() {
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_reward"), &VxCellRecommendQuest::OnClickReward);
}

std::int64_t VxCellRecommendQuest::Progress(const VxRecommendQuestInfo* quest,
                                            const VxRecommendQuestData& row) {
    std::int64_t progress = 0;
    // The row's kind is the index into the record's counters. The unsigned cast turns a negative
    // kind into a huge one, so the single upper bound rejects it too.
    const auto kind = static_cast<std::size_t>(row.Kind);
    if (quest && kind < quest->m_values.size()) progress = quest->m_values[kind];
    // With a target of 10, a counter of 14 gives 10 and one of 7 stays 7.
    return std::min<std::int64_t>(progress, row.TargetCount);
}

void VxCellRecommendQuest::SetQuestData(const VxRecommendQuestData& row) {
    // Only the address is kept and SetInfo reads through it later, so the row must stay alive as
    // long as the cell uses it.
    m_questData = &row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_quest", row.Text3);
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_reward");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& item : row.Rewards) {
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellRewardItem::TEMPLATE);
        if (VxCellRewardItem* reward = cell ? cell->GetComponent<VxCellRewardItem>() : nullptr) {
            reward->Init();
            reward->SetRewardItemData(item);
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxCellRecommendQuest::SetInfo(const VxRecommendSlotInfo* slot) {
    if (slot)
        m_slotInfo = *slot;
    else
        m_slotInfo.reset();
    if (!m_questData) return;
    const VxRecommendQuestData& row = *m_questData;
    engine::GameObject* self = &gameObject();
    const VxRecommendManager* referrals = VxRecommendManager::Instance();
    // A missing slot, manager or record all give null and share the zero-progress branch. Past
    // that branch the slot cannot be null, so it is read without another test.
    const VxRecommendQuestInfo* quest =
        slot && referrals ? referrals->GetRecommendQuestInfo(slot->m_firstId) : nullptr;
    if (!quest) {
        VxRowWidgets::SetText(self, "lab_progress",
                              VxStringFormat::Format(PROGRESS_FORMAT, 0, row.TargetCount));
        VxRowWidgets::SetActive(self, "spr_complete", false);
        VxRowWidgets::SetActive(self, "btn_reward", false);
        return;
    }
    const std::int64_t progress = Progress(quest, row);
    VxRowWidgets::SetText(self, "lab_progress",
                          VxStringFormat::Format(PROGRESS_FORMAT, progress, row.TargetCount));
    // The steps done are compared with the row's code, so codes must follow step order. With 2
    // done, rows 1 and 2 show the mark, row 3 may show the button and row 4 waits.
    const std::int64_t done = slot->m_value3;
    if (done >= row.Code) {
        VxRowWidgets::SetActive(self, "spr_complete", true);
        VxRowWidgets::SetActive(self, "btn_reward", false);
        return;
    }
    VxRowWidgets::SetActive(self, "spr_complete", false);
    // Progress is capped at the target, so this test holds exactly when the two are equal.
    VxRowWidgets::SetActive(self, "btn_reward", done + 1 == row.Code && progress >= row.TargetCount);
}

void VxCellRecommendQuest::OnClickReward() {
    if (!m_slotInfo) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_QUEST_REWARD(m_slotInfo->m_value2);
}
