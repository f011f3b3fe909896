/*
 * Shows the player's own referrer above a fixed row of slots for the users who named the player.
 * Init creates the slot cells once and keeps them by number; UpdateWindow then refills those cells
 * and the referrer part from the referral manager. The buttons only open other windows or send
 * requests, so a change shows at the next UpdateWindow.
 */
#include "ui/windows/recommend_window.h"

#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "guide/required_system.h"
#include "managers/recommend_manager.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/cells/cell_recommend.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

bool VxRecommendWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, TryFindChild("btn_recommend"), &VxRecommendWindow::OnClickRegist);
    VxBindClick(this, TryFindChild("btn_recommend_cancel"), &VxRecommendWindow::OnClickCancel);
    VxBindClick(this, TryFindChild("btn_recommend_reward"), &VxRecommendWindow::OnClickReward);
    VxBindClick(this, TryFindChild("btn_manager"), &VxRecommendWindow::OnClickManager);
    VxBindClick(this, TryFindChild("btn_recommend_reset"), &VxRecommendWindow::OnClickReset);

    // The old references are dropped before the grid's cells are destroyed. Without the grid the
    // map stays empty, and UpdateWindow still handles the referrer part and the request mark.
    m_slots.clear();
    engine::GameObject* grid = TryFindChild("grid_slave");
    if (!grid) return true;
    VxUtil::DestroyChildren(grid);
    // Slots count from 1, and the same number is the key in m_slots and the argument to
    // GetRecommendSlotInfo.
    for (std::int32_t index = 1; index <= VxGameConstants::REFERRAL_SLOT_LIMIT; ++index) {
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellRecommend::TEMPLATE);
        VxCellRecommend* slot = cell ? cell->GetComponent<VxCellRecommend>() : nullptr;
        // A slot without a cell is logged and skipped, which leaves a gap in the map; SlotCell
        // returns null for that number while the other slots keep theirs.
        if (!slot) {
            engine::Log::Error("VxRecommendWindow: no referral slot cell for slot " + std::to_string(index));
            continue;
        }
        slot->Init();
        m_slots[index] = slot;
    }
    VxRewardGrid::Relayout(grid);
    return true;
}

VxCellRecommend* VxRecommendWindow::SlotCell(std::int32_t index) const {
    auto it = m_slots.find(index);
    return it == m_slots.end() ? nullptr : it->second.get();
}

void VxRecommendWindow::UpdateMasterInfo() {
    const VxRecommendManager* referrals = VxRecommendManager::Instance();
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method.
    const auto& master = referrals ? referrals->MasterInfo() : std::nullopt;
    // Without a record the user is 0 and the state -1, a pair that falls through to the last
    // branch.
    const std::uint64_t user = master ? master->m_firstId : 0;
    const std::int32_t state = master ? master->m_value2 : -1;
    engine::GameObject* self = &gameObject();
    const auto show = [self](const char* name, bool on) { VxRowWidgets::SetActive(self, name, on); };
    if (user != 0) {
        show("spr_master_info", true);
        VxRowWidgets::SetText(
            self, "lab_master_nick",
            VxStringFormat::Format(MASTER_FORMAT, engine::ui::EscapeMarkup(master->m_text)));
        show("btn_recommend", false);
        show("btn_recommend_reset", false);
        // State 0 offers the cancel button, state 1 the reward, and state 2 hides both. With any
        // other state the two buttons stay as they were.
        if (state >= 0 && state <= 2) {
            show("btn_recommend_cancel", state == 0);
            show("btn_recommend_reward", state == 1);
        }
    } else if (state == 2) {
        show("spr_master_info", true);
        VxRowWidgets::SetText(self, "lab_master_nick", MASTER_NONE);
        show("btn_recommend", false);
        show("btn_recommend_reset", true);
        show("btn_recommend_cancel", false);
        show("btn_recommend_reward", false);
    } else {
        show("spr_master_info", false);
        show("btn_recommend", true);
        show("btn_recommend_reset", false);
        show("btn_recommend_cancel", false);
        show("btn_recommend_reward", false);
    }
}

void VxRecommendWindow::UpdateWindow() {
    UpdateMasterInfo();
    const VxRecommendManager* referrals = VxRecommendManager::Instance();
    // Every kept cell is refilled, with null when the manager is missing, so a slot does not go on
    // showing its former user.
    for (const auto& [index, cell] : m_slots)
        if (VxCellRecommend* slot = cell.get())
            slot->SetInfo(referrals ? referrals->GetRecommendSlotInfo(index) : nullptr);
    if (engine::GameObject* manager = TryFindChild("btn_manager"))
        VxRequiredSystem::SetRequiredNew(manager, referrals && referrals->IsConfirmRequest());
}

void VxRecommendWindow::OnClickRegist() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateRecommendRegistWindow();
}

void VxRecommendWindow::OnClickCancel() {
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_REGISTER_CANCEL();
}

void VxRecommendWindow::OnClickReward() {
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_REGISTER_REWARD();
}

void VxRecommendWindow::OnClickManager() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateRecommendRequestWindow();
}

// The request sits in the box's callback, which captures nothing and fetches the net object when
// it runs, so it does not depend on this window still being open.
void VxRecommendWindow::OnClickReset() {
    VxNetNotice::ShowBox(VxMessageBoxType::OK_CANCEL, RESET_TEXT,
                         [] {
                             if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_REGISTER_RESET_MASTER();
                         },
                         {});
}
