#include "ui/windows/event_week_window.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/event_tables.h"
#include "engine/transform.h"
#include "engine/ui/scroll.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_event_week.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/toggle.h"
#include "ui/windows/window_clicks.h"

namespace {

const VxEventTables* Tables() {
    const VxDataManager* data = VxDataManager::Instance();
    return data ? &data->EventTables() : nullptr;
}

}  // namespace

bool VxEventWeekWindow::Init() {
    VxWindow::Init();
    m_svRewards = FindChildComponent<engine::ui::ScrollView>("sv_rewards");
    m_gridRewards = FindChild("grid_rewards");
    m_getRewardButton = FindChild("btn_getReward");
    VxBindClick(this, m_getRewardButton.get(), &VxEventWeekWindow::OnClickGetReward);
    m_page = VxEventWeekPage::WEEK;
    if (engine::GameObject* tabs = FindChild("grid_char_category")) {
        engine::Transform& t = tabs->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            if (i > 0) {
                child.SetActive(false);
                continue;
            }
            child.SetName(ToString(VxEventWeekPage::WEEK));
            if (auto* toggle = child.GetComponent<VxToggle>()) {
                toggle->group = PAGE_GROUP;
                toggle->startsActive = true;
            }
            VxBindClick(this, &child, &VxEventWeekWindow::OnClickPage);
            m_pageButtons[VxEventWeekPage::WEEK] = engine::Ref<engine::GameObject>(&child);
        }
    }
    return true;
}

void VxEventWeekWindow::UpdateWindow() {
    SelectPage(m_page, false);
    VxRequiredSystem::SetRequiredNew(PageButton(VxEventWeekPage::WEEK),
                                     VxDailyActiveDays::Of(VxEventRewardKind::PRESENT_DAY7).claimable > 0);
}

engine::GameObject* VxEventWeekWindow::PageButton(VxEventWeekPage page) const {
    const auto it = m_pageButtons.find(page);
    return it == m_pageButtons.end() ? nullptr : it->second.get();
}

void VxEventWeekWindow::SelectPage(VxEventWeekPage page, bool reset) {
    m_page = page;
    engine::GameObject* grid = m_gridRewards.get();
    if (grid) VxUtil::DestroyChildren(grid);
    switch (page) {
        case VxEventWeekPage::NEW_MEMBER:
            UpdateWindowNewMebmer();
            break;
        case VxEventWeekPage::STARTER:
            UpdateWindowStarter();
            break;
        case VxEventWeekPage::WEEK:
            UpdateWindowWeek();
            break;
    }
    if (reset)
        if (engine::ui::ScrollView* scroll = m_svRewards.get()) scroll->ResetPosition();
    VxRewardGrid::Relayout(grid);
}

void VxEventWeekWindow::FillDays(VxEventRewardKind kind,
                                 const std::vector<std::shared_ptr<VxEventDayRewardData>>& rows,
                                 bool limitToRows) {
    const VxDailyActiveDays days = VxDailyActiveDays::Of(kind);
    for (const auto& row : rows) {
        if (!row) continue;
        engine::GameObject* obj = VxRewardGrid::CloneUnder(m_gridRewards.get(), DAY_TEMPLATE);
        if (auto* cell = obj ? obj->GetComponent<VxCellEventWeek>() : nullptr) {
            cell->Init();
            cell->SetData(*row, days.received >= row->m_day);
        }
    }
    const bool open = days.claimable > 0 &&
                      (!limitToRows || static_cast<std::size_t>(std::max(days.received, 0)) < rows.size());
    if (engine::GameObject* button = m_getRewardButton.get()) button->SetActive(open);
}

void VxEventWeekWindow::UpdateWindowWeek() {
    if (const VxEventTables* tables = Tables())
        FillDays(VxEventRewardKind::PRESENT_DAY7, tables->m_evnetWeekDataTable, false);
}

void VxEventWeekWindow::UpdateWindowStarter() {
    if (engine::GameObject* grid = m_gridRewards.get()) VxUtil::DestroyChildren(grid);
    if (const VxEventTables* tables = Tables())
        FillDays(VxEventRewardKind::PRESENT_STARTER, tables->m_evnetStarterDataTable, true);
}

void VxEventWeekWindow::UpdateWindowNewMebmer() {
    const VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (character && character->m_newSeasonMemberState == 1) return;
    if (engine::GameObject* grid = m_gridRewards.get()) VxUtil::DestroyChildren(grid);
    if (const VxEventTables* tables = Tables())
        FillDays(VxEventRewardKind::NEW_SEASON_MEMBER, tables->m_evnetNewSeasonMemberDataTable, true);
}

void VxEventWeekWindow::OnClickGetReward() {
    if (m_page != VxEventWeekPage::WEEK) return;
    const VxDailyActiveDays days = VxDailyActiveDays::Of(VxEventRewardKind::PRESENT_DAY7);
    if (days.claimable <= 0 || days.received >= std::numeric_limits<std::int32_t>::max()) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_EVENT_WEEK_REWARD(days.received + 1, false);
}

void VxEventWeekWindow::OnClickPage(engine::Ref<engine::GameObject> button) {
    VxEventWeekPage page{};
    if (!button || !TryParse(button->name(), page) || page == m_page) return;
    SelectPage(page, true);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(SOUND_PAGE));
}
