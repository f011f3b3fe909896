/*
 * Pages through the stage rankings: a side button moves the stored kind and requests that ranking,
 * and SetRankType then titles and draws the page from the game info. Update rewrites the season
 * countdown apart from this, and UpdateRankReward can refresh the reward button alone.
 */
#include "ui/windows/rank_window.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/cells/cell_my_rank.h"
#include "ui/cells/rank_cell_list.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

constexpr int FIRST_GRADE = static_cast<int>(VxRankType::STAGE_IRON);
constexpr int LAST_GRADE = static_cast<int>(VxRankType::STAGE_GRAND_MASTER_S4);

std::string Text(int key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

}  // namespace

// Kind 0, the overall ranking, comes after the last grade, so it is counted as 24 and steps back
// to 23. Kind 15 gives 14, and 12 would give 11 but is held at 12.
VxRankType VxRankWindow::PrevKind(VxRankType kind) {
    int value = static_cast<int>(kind);
    if (value == 0) value = LAST_GRADE + 1;
    return static_cast<VxRankType>(std::max(value - 1, FIRST_GRADE));
}

// Kinds 0 to 10 lie outside the grades and lead to the first one, 12. From there each step adds
// one, until 23 leads to the overall ranking.
VxRankType VxRankWindow::NextKind(VxRankType kind) {
    const int value = static_cast<int>(kind);
    if (value >= 0 && value <= 10) return VxRankType::STAGE_IRON;
    if (value == LAST_GRADE) return VxRankType::STAGE;
    return static_cast<VxRankType>(value + 1);
}

bool VxRankWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, TryFindChild("btn_left"), &VxRankWindow::OnClickLeft);
    VxBindClick(this, TryFindChild("btn_right"), &VxRankWindow::OnClickRight);
    VxBindClick(this, TryFindChild("btn_get_reward"), &VxRankWindow::OnClickGetReward);
    VxBindClick(this, TryFindChild("btn_week_reward"), &VxRankWindow::OnClickWeekReward);
    return true;
}

void VxRankWindow::Update() {
    const VxGameInfo* game = VxGameInfo::IfExists();
    if (!game) return;
    // The seconds are split off but not shown: 93784 seconds are 1 day, 2 hours, 3 minutes and 4
    // seconds, and the label gets the first three. The inner format builds that time text and the
    // outer one sets it into the season sentence.
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    VxUtil::SplitSeconds(game->StageSeasonRemainTime(), days, hours, minutes, seconds);
    VxRowWidgets::SetText(
        &gameObject(), "lab_season_time",
        VxStringFormat::Format(Text(TEXT_SEASON_END),
                               VxStringFormat::Format(Text(TEXT_DAYS_HOURS_MINUTES), days, hours, minutes)));
}

void VxRankWindow::SetRankType(VxRankType kind) {
    m_rankType = kind;
    const int value = static_cast<int>(kind);
    std::string title;
    if (value == 0) {
        title = Text(TEXT_OVERALL);
    } else if (const VxDataManager* data = VxDataManager::Instance()) {
        // Promotion names count from 0 while the grades start at 12, so kind 12 asks for name 0
        // and kind 23 for name 11. Without a data manager the title is empty.
        title = data->GetPromotionName(value - FIRST_GRADE);
    }
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_promotion_name", title);
    Redraw();
    // The left button goes at kind 12 and the right one at kind 0, the two ends of the walk.
    VxRowWidgets::SetActive(self, "btn_left", value != FIRST_GRADE);
    VxRowWidgets::SetActive(self, "btn_right", value != 0);
}

void VxRankWindow::Redraw() {
    const auto kind = static_cast<std::uint8_t>(m_rankType);
    VxGameInfo* game = VxGameInfo::Instance();
    if (VxCellMyRank* mine = TryFindChildComponent<VxCellMyRank>("my_rank"))
        mine->SetRankInfo(game ? game->GetMyRankInfo(kind) : nullptr);
    if (VxRankCellList* list = TryFindChildComponent<VxRankCellList>("grid_rank"))
        list->SetEntries(game ? game->GetRankInfoGroup(kind) : nullptr);
    UpdateRankReward();
}

void VxRankWindow::UpdateRankReward() {
    engine::GameObject* button = TryFindChild("btn_get_reward");
    if (!button) return;
    const VxGameInfo* game = VxGameInfo::IfExists();
    const VxStageRankRewardInfo* reward = game ? game->GetStageRankRewardInfo().get() : nullptr;
    // A missing reward record counts as nothing waiting, the same as one already received.
    const bool waiting = reward && reward->m_received == 0;
    button->SetActive(waiting);
    VxRequiredSystem::SetRequiredNew(button, waiting);
}

// The kind moves before the answer arrives, so quick clicks go on from the new one: two from 15
// request 14 and then 13. The buttons change only in SetRankType, which is why PrevKind must hold
// at 12 by itself.
void VxRankWindow::OnClickLeft() {
    m_rankType = PrevKind(m_rankType);
    if (VxNet* net = VxNet::Instance()) net->REQ_SHOW_RANK(m_rankType);
}

void VxRankWindow::OnClickRight() {
    m_rankType = NextKind(m_rankType);
    if (VxNet* net = VxNet::Instance()) net->REQ_SHOW_RANK(m_rankType);
}

void VxRankWindow::OnClickGetReward() {
    if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::STAGE, 0);
}

void VxRankWindow::OnClickWeekReward() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateStageRankRewardWindow();
}
