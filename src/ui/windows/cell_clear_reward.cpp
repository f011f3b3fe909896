/*
 * Two reward cells built alike: Init finds a caption label and an icon grid, and SetData writes
 * the caption and hands the rewards to the shared VxDungeonLobby::FillRewardIcons. Init has to
 * come first, or the caption is skipped and the grid handed over is null.
 */
#include "ui/windows/cell_clear_reward.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/reward_tables.h"
#include "ui/windows/dungeon_lobby.h"

bool VxCellClearReward::Init() {
    m_labRank = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), "lab_rank");
    m_gridItems = VxUtil::FindChild(&gameObject(), "grid_items", true);
    return true;
}

void VxCellClearReward::SetData(int level, const std::vector<VxRewardItem>& rewards) {
    if (engine::ui::Label* label = m_labRank.get()) label->text = VxStringFormat::Format("LV {0}", level);
    VxDungeonLobby::FillRewardIcons(m_gridItems.get(), rewards, VxDungeonLobby::RewardAmounts::ABOVE_ZERO);
}

bool VxCellTowerReward::Init() {
    m_labGrade = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), "lab_grade");
    m_gridItems = VxUtil::FindChild(&gameObject(), "grid_items", true);
    return true;
}

void VxCellTowerReward::SetData(const VxChallengeTowerRewardData* record) {
    // Kept even when null; the caption and the icons then stay as they were.
    m_record = record;
    if (!record) return;
    if (engine::ui::Label* label = m_labGrade.get()) label->text = record->textA;
    VxDungeonLobby::FillRewardIcons(m_gridItems.get(), record->rewards,
                                    VxDungeonLobby::RewardAmounts::ABOVE_ZERO);
}
