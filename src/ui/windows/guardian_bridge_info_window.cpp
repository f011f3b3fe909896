#include "ui/windows/guardian_bridge_info_window.h"

#include <algorithm>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/reader/entries.h"
#include "data/tables/dungeon_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

std::string Text(int key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

}  // namespace

int VxGuardianBridgeInfoWindow::DifficultyText(int stage, int recommended) {
    if (stage == recommended) return TEXT_FAIR;
    if (stage < recommended) return TEXT_EASY;
    return stage - recommended <= 2 ? TEXT_HARD : TEXT_VERY_HARD;
}

bool VxGuardianBridgeInfoWindow::Init() {
    VxWindow::Init();
    VxRowWidgets::SetActive(&gameObject(), "btn_prev", false);
    VxRowWidgets::SetActive(&gameObject(), "btn_next", false);
    VxBindClick(this, TryFindChild("btn_prev"), &VxGuardianBridgeInfoWindow::OnClickPrev);
    VxBindClick(this, TryFindChild("btn_next"), &VxGuardianBridgeInfoWindow::OnClickNext);
    VxBindClick(this, TryFindChild("btn_challenge"), &VxGuardianBridgeInfoWindow::OnClickChallenge);

    const VxDataManager* data = VxDataManager::Instance();
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const std::int64_t record = character ? character->m_dungeonInfo.m_guardianBridgeValue : 0;
    m_maxStage = data ? data->GetMaxGuardianBridgeStage() : 0;
    m_recommendStage = 1;
    for (int stage = 1; data && stage <= m_maxStage; ++stage) {
        const VxDungeonGuardianBridgeData* row =
            data->GetDungeonGuardianBridgeData(static_cast<std::uint32_t>(stage));
        if (!row || static_cast<std::int64_t>(row->stage) > record) break;
        m_recommendStage = static_cast<int>(row->id);
    }
    m_stage = m_recommendStage;
    m_minChoice = 1;
    m_maxChoice = std::max(m_minChoice, std::min(m_maxStage, m_recommendStage + CHOICE_ABOVE));
    return true;
}

void VxGuardianBridgeInfoWindow::FillRewards(const char* gridName, const std::vector<VxRewardItem>& rewards) {
    engine::GameObject* grid = TryFindChild(gridName);
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& item : rewards) {
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellItemReward::TEMPLATE);
        if (auto* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr) {
            reward->Init();
            reward->SetRewardItemData(item);
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxGuardianBridgeInfoWindow::UpdateWindow() {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_stage", VxStringFormat::Format("{0}", m_stage));
    VxRowWidgets::SetActive(self, "btn_prev", m_stage > m_minChoice);
    VxRowWidgets::SetActive(self, "btn_next", m_stage < m_maxChoice);
    VxRowWidgets::SetText(self, "lab_difficulty", Text(DifficultyText(m_stage, m_recommendStage)));
    const VxDataManager* data = VxDataManager::Instance();
    const VxDungeonGuardianBridgeData* row =
        data ? data->GetDungeonGuardianBridgeData(static_cast<std::uint32_t>(m_stage)) : nullptr;
    VxRowWidgets::SetText(self, "lab_victory_point",
                          row ? VxStringFormat::Format(Text(TEXT_POINT), row->intA) : "");
    VxRowWidgets::SetText(self, "lab_defeat_point",
                          row ? VxStringFormat::Format(Text(TEXT_POINT), row->intB) : "");
    FillRewards("grid_victory_reward", row ? row->rewardsA : std::vector<VxRewardItem>{});
    FillRewards("grid_defeat_reward", row ? row->rewardsB : std::vector<VxRewardItem>{});
}

void VxGuardianBridgeInfoWindow::OnClickPrev() {
    m_stage = std::max(m_minChoice, m_stage - 1);
    UpdateWindow();
}

void VxGuardianBridgeInfoWindow::OnClickNext() {
    m_stage = std::min(m_maxChoice, m_stage + 1);
    UpdateWindow();
}

void VxGuardianBridgeInfoWindow::OnClickChallenge() {
    if (VxNet* net = VxNet::Instance())
        net->REQ_ENTER_DUNGEON(VxDungeonType::GURDIAN_BRIDGE, static_cast<std::uint64_t>(m_stage));
}
