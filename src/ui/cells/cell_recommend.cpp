/*
 * Shows one slot and hands it on to a list of quest cells. Init binds the delete button and builds
 * the cells from the quest table; SetInfo then passes the slot to the cells that exist, so Init
 * has to come first. A copy of the slot is kept for the delete click.
 */
#include "ui/cells/cell_recommend.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/slot_tables.h"
#include "engine/ui/layout.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/cells/cell_recommend_quest.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

void VxCellRecommend::Init() {
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_delete"), &VxCellRecommend::OnClickDelete);
    FillQuests();
}

void VxCellRecommend::FillQuests() {
    // Cleared before the early return, so the list holds no references to old cells even when the
    // grid or the tables are missing.
    m_questCells.clear();
    engine::GameObject* grid = VxRowWidgets::Find(&gameObject(), "grid_quest");
    const VxDataManager* data = VxDataManager::Instance();
    if (!grid || !data) return;
    VxUtil::DestroyChildren(grid);
    for (const auto& [code, row] : data->SlotTables().m_recommendQuestTable) {
        if (!row) continue;
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellRecommendQuest::TEMPLATE);
        VxCellRecommendQuest* quest = cell ? cell->GetComponent<VxCellRecommendQuest>() : nullptr;
        if (!quest) continue;
        quest->Init();
        quest->SetQuestData(*row);
        m_questCells.emplace_back(quest);
    }
    VxRewardGrid::Relayout(grid);
}

void VxCellRecommend::SetInfo(const VxRecommendSlotInfo* slot) {
    engine::GameObject* self = &gameObject();
    if (!slot) {
        m_slotInfo.reset();
        VxRowWidgets::SetText(self, "lab_nick", EMPTY_NICK);
        VxRowWidgets::SetActive(self, "btn_delete", false);
        VxRowWidgets::SetActive(self, "spr_regist", false);
    } else {
        m_slotInfo = *slot;
        VxRowWidgets::SetPlainText(self, "lab_nick", slot->m_profile.m_name);
        // A slot at step 3 keeps the button, one at step 4 loses it.
        VxRowWidgets::SetActive(self, "btn_delete", slot->m_value3 != LAST_STEP);
        VxRowWidgets::SetActive(self, "spr_regist", true);
    }
    // A null slot is passed on too, which takes the quest cells back to zero progress.
    for (const auto& cell : m_questCells)
        if (VxCellRecommendQuest* quest = cell.get()) quest->SetInfo(slot);
}

void VxCellRecommend::OnClickDelete() {
    if (!m_slotInfo) return;
    // The index is copied before the box opens, so the answer applies to the slot that was tapped,
    // even if SetInfo changes the cell in the meantime.
    const std::int32_t index = m_slotInfo->m_value2;
    VxNetNotice::ShowBox(VxMessageBoxType::OK_CANCEL, DELETE_TEXT,
                         [index] {
                             if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_DELETE(index);
                         },
                         {});
}
