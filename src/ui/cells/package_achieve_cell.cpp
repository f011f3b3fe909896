/*
 * Fills a recycled list cell from a package row and sends the reward request when its button is
 * clicked. Awake prepares the reward cells and binds the button; each UpdateData then replaces the
 * uid and table row that OnClickReceive reads, so a click concerns the row shown last.
 */
#include "ui/cells/package_achieve_cell.h"

#include "data/tables/package_tables.h"
#include "net/client/net.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/framework/button.h"
#include "ui/windows/window_clicks.h"

void VxPackageAchieveCell::Awake() {
    for (const auto& cell : m_rewardItemCells)
        if (VxCellRewardItem* c = cell.get()) c->Init();
    if (engine::GameObject* button = m_goRecieveButton.get()) {
        m_button = button->GetComponent<VxButton>();
        VxBindClick(this, button, &VxPackageAchieveCell::OnClickReceive);
    }
}

void VxPackageAchieveCell::UpdateData(engine::ui::RowData& row) {
    auto* data = dynamic_cast<VxPackageAchieveCellData*>(&row);
    if (!data) return;
    m_uid = data->m_uid;
    m_row = data->m_row;
    if (engine::ui::Label* label = m_labCondition.get()) label->text = data->m_condition;
    const std::size_t rewards = m_row ? m_row->m_presents.size() : 0;
    for (std::size_t i = 0; i < m_rewardItemCells.size(); ++i) {
        VxCellRewardItem* cell = m_rewardItemCells[i].get();
        if (!cell) continue;
        // Testing the index first also covers a null row, which counts as zero rewards. With
        // amounts 5, 0 and 2 and four cells, cells 0 and 2 show while 1 and 3 are hidden, clearing
        // what an earlier row left.
        const bool shown = i < rewards && m_row->m_presents[i].amount >= 1;
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->SetRewardItemData(m_row->m_presents[i].itemName,
                                    static_cast<std::int64_t>(m_row->m_presents[i].amount));
    }
    if (engine::GameObject* button = m_goRecieveButton.get()) button->SetActive(!data->m_received);
    if (engine::GameObject* mark = m_goAlreadyRecieved.get()) mark->SetActive(data->m_received);
    if (VxButton* button = m_button.get()) button->SetEnableButton(data->m_enabled);
}

void VxPackageAchieveCell::OnClickReceive(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    if (!m_row) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_PACKAGE_REWARD(m_uid, static_cast<std::uint32_t>(m_row->m_packageId));
}
