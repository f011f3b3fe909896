/*
 * Lists achievement rows by tab and turns clicks into claim requests. Init binds the tab buttons,
 * then UpdateWindow refreshes their marks and goes through SelectTab, which asks RowsOf for the
 * tab's rows and hands them to the recycling list. The list passes the row data to a
 * VxAchieveCell, which draws it and sends its own claim. m_tab and m_category change together in
 * SelectTab, so the get-all button acts on the tab being shown. No progress is counted here: a
 * claim changes nothing on screen until a later refresh.
 */
#include "ui/windows/achievement_window.h"

#include <limits>
#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/toggle.h"
#include "ui/windows/window_clicks.h"

namespace {

using TabId = VxAchievementTab;
using Category = VxAchievementCategory;
using Rows = std::vector<std::shared_ptr<VxAchieveCellData>>;

// Null stands for a missing manager as well as a missing record, so callers have one case to
// handle.
const VxAchieveNetInfo* Record(VxAchievementKind kind) {
    const VxAchievementManager* achievements = VxAchievementManager::IfExists();
    return achievements ? achievements->GetAchieveInfo(kind) : nullptr;
}

// The record is copied but the row is kept by address, so the achievement tables must stay loaded
// while the list or a cell still holds this data.
std::shared_ptr<VxAchieveCellData> CellData(const VxAchievementData& row, bool repeatable) {
    auto data = std::make_shared<VxAchieveCellData>();
    data->SetData(&row, Record(row.m_kind));
    data->m_repeatable = repeatable;
    return data;
}

// Complete rows first, then the others, each in the order given.
Rows CompleteFirst(const Rows& rows) {
    // Two passes instead of a sort keep the source order inside both groups: A open, B complete, C
    // open, D complete comes out as B, D, A, C.
    Rows out;
    for (const auto& r : rows)
        if (r->IsComplete()) out.push_back(r);
    for (const auto& r : rows)
        if (!r->IsComplete()) out.push_back(r);
    return out;
}

const std::vector<std::shared_ptr<VxAchievementData>>* CategoryRows(const VxDataManager& data,
                                                                    Category category) {
    return data.GetAchievementByCategory(category);
}

// For daily and event rows m_value5 is a flag, with 1 meaning taken. The ACCUM tab reads the same
// field as the index of the last rewarded step, so this test must not be used there.
bool Rewarded(const VxAchieveCellData& cell) {
    return cell.m_info && cell.m_info->m_value5 == 1;
}

}  // namespace

// ---- row data ---------------------------------------------------------------------------------------

std::int64_t VxAchieveCellData::Progress() const {
    if (!m_info) return 0;
    if (!m_repeatable) return m_info->m_value4;
    // m_value4 is the running count and m_value6 the consumed part: a count of 25 with 10 consumed
    // gives 15.
    return VxAchievementData::RepeatProgress(m_info->m_value4, m_info->m_value6);
}

// ---- cell -------------------------------------------------------------------------------------------

void VxAchieveCell::Awake() {
    RecycleCell::Awake();
    VxBindClick(this, m_goRewardButton.get(), &VxAchieveCell::OnClickReward);
}

void VxAchieveCell::UpdateData(engine::ui::RowData& data) {
    auto* row = dynamic_cast<VxAchieveCellData*>(&data);
    if (!row || !row->m_row) return;
    // The cell works on its own copy, because the list may be cleared or refilled while a click on
    // this cell still needs the row. Data of another type, or without a row, leaves the earlier
    // content in place.
    m_data = std::make_shared<VxAchieveCellData>(*row);
    const VxAchievementData& r = *m_data->m_row;
    const std::int64_t progress = m_data->Progress();
    if (engine::ui::Label* desc = m_desc.get()) {
        VxLangMgr* lang = VxLangMgr::Instance();
        desc->text = lang ? lang->GetEtcText(r.m_descKey) : std::string();
    }
    // A target of 0 is reached at once; it has no quotient to multiply the amounts with.
    const double bar = r.m_targetCount > 0 ? static_cast<double>(progress) / r.m_targetCount : 1.0;
    if (engine::ui::Slider* slider = m_sldProgress.get()) slider->SetValue(static_cast<float>(bar));
    if (engine::ui::Label* label = m_labProgress.get())
        label->text = VxStringFormat::Format("{0:n0} / {1:n0}", progress, r.m_targetCount);
    // Number of whole targets reached, rounded down: progress 25 with target 10 gives a bar of 2.5
    // and times 2, so a reward of 50 shows as 100. Rows that are not repeatable get 0 and keep
    // their plain amounts.
    const std::int64_t times = m_data->m_repeatable && r.m_targetCount > 0 ? progress / r.m_targetCount : 0;
    for (std::size_t i = 0; i < m_rewardItems.size(); ++i) {
        VxCellItemReward* cell = m_rewardItems[i].get();
        if (!cell) continue;
        // Cells are reused for other rows, so a slot beyond this row's rewards has to be hidden
        // explicitly, and a slot in use shown again below, or the previous row's state would
        // remain.
        if (i >= r.m_rewards.size()) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->Init();
        const VxRewardItem& reward = r.m_rewards[i];
        if (reward.amount <= 0) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->gameObject().SetActive(true);
        cell->SetRewardItemData(reward);
        // With times 0 or 1 the count set by SetRewardItemData already fits. Both factors are
        // positive here, so an overflow can only be upward and the maximum is the right limit.
        if (times >= 2) {
            std::int64_t count = 0;
            if (__builtin_mul_overflow(times, static_cast<std::int64_t>(reward.amount), &count))
                count = std::numeric_limits<std::int64_t>::max();
            cell->SetItemCount(count);
        }
    }
    if (engine::GameObject* button = m_goRewardButton.get()) {
        // Follows the same bar value as the slider, so a target of 0 shows the button at once. The
        // name given next does not steer the claim; OnClickReward goes by the row's event id.
        button->SetActive(bar >= 1.0);
        button->SetName(std::string(r.m_isFirstReward ? FIRST_REWARD_BUTTON : REWARD_BUTTON));
    }
}

// Event id 0 marks an ordinary achievement, claimed by kind alone. Event rows send the event id
// along with the kind.
void VxAchieveCell::OnClickReward() {
    if (!m_data || !m_data->m_row) return;
    const VxAchievementData& r = *m_data->m_row;
    VxNet* net = VxNet::Instance();
    if (!net) return;
    if (r.m_eventId == 0)
        net->REQ_ACHIEVE_REWARD(r.m_kind);
    else
        net->REQ_ACHIEVE_EVENT_REWARD(r.m_eventId, r.m_kind);
}

// ---- window -----------------------------------------------------------------------------------------

Rows VxAchievementWindow::RowsOf(VxAchievementTab tab) {
    Rows rows;
    const VxDataManager* data = VxDataManager::IfExists();
    if (!data) return rows;
    switch (tab) {
        case TabId::DAILY:
            if (const auto* list = CategoryRows(*data, Category::AC_DAILY))
                for (const auto& row : *list) {
                    // Rows without a reward are left out because there would be nothing to claim,
                    // and rows already rewarded disappear from the tab.
                    if (!row || !row->HasReward()) continue;
                    auto cell = CellData(*row, false);
                    if (!Rewarded(*cell)) rows.push_back(std::move(cell));
                }
            break;
        case TabId::ACCUM:
            // One row per kind: the step after the last rewarded one. With no record the lookup
            // asks for index 1, with m_value5 at 3 for index 4, and a kind whose steps are used up
            // finds no row and is dropped.
            for (const auto& [kind, first] : data->AchievementTables().m_achievementStepCategory) {
                if (!first || !first->HasReward()) continue;
                const VxAchieveNetInfo* record = Record(kind);
                const std::int64_t rewarded = record ? record->m_value5 : 0;
                // Adding 1 to the largest 64-bit value would be signed overflow, so such a kind
                // counts as finished.
                if (rewarded == INT64_MAX) continue;
                const VxAchievementData* next = data->GetAchievementByRewardIndex(kind, rewarded + 1);
                if (next) rows.push_back(CellData(*next, false));
            }
            break;
        case TabId::REPEAT:
            if (const auto* list = CategoryRows(*data, Category::AC_INFINITY))
                for (const auto& row : *list)
                    if (row && row->HasReward()) rows.push_back(CellData(*row, true));
            break;
        case TabId::EVENT:
            for (const auto& row : data->AchievementTables().m_achievementEventTable) {
                if (!row) continue;
                // Unlike the other tabs, event rows are listed without asking HasReward.
                auto cell = CellData(*row, false);
                if (!Rewarded(*cell)) rows.push_back(std::move(cell));
            }
            break;
        default:
            break;
    }
    return CompleteFirst(rows);
}

bool VxAchievementWindow::Init() {
    VxWindow::Init();
    FindChild("sv_achieve");
    m_list = FindChildComponent<engine::ui::RecycleGrid>("grid_achieve");
    m_tab = TabId::DAILY;
    // Drops the buttons of an earlier Init, so GetCategoryButton cannot return one that the loop
    // below did not register.
    m_tabButtons.clear();
    VxAchievementManager* achievements = VxAchievementManager::Instance();
    if (engine::GameObject* grid = FindChild("grid_category")) {
        const int count = static_cast<int>(grid->transform().childCount());
        // The child position decides the tab, so the children of grid_category must stand in the
        // order of VxAchievementTab. Surplus children are ignored, and missing ones leave their
        // tab without a map entry.
        for (int i = 0; i < count && i < static_cast<int>(TabId::MAX); ++i) {
            engine::GameObject& button =
                grid->transform().GetChild(static_cast<std::size_t>(i))->gameObject();
            const auto tab = static_cast<TabId>(i);
            // OnClickTab parses this name back into the tab, so renaming the button later would
            // break its click.
            button.SetName(std::string(ToString(tab)));
            if (auto* toggle = button.GetComponent<VxToggle>()) toggle->group = TAB_GROUP;
            VxBindClick(this, &button, &VxAchievementWindow::OnClickTab);
            m_tabButtons[tab] = &button;
            if (tab == TabId::EVENT) {
                m_eventRemainLabel = FindChildComponent<engine::ui::Label>(&button, "lab_remain");
                button.SetActive(achievements && achievements->IsHaveAchievementEvent());
            }
        }
    }
    VxBindClick(this, FindChild("btn_get_all"), &VxAchievementWindow::OnClickGetAll);
    return true;
}

void VxAchievementWindow::UpdateWindow() {
    ConfirmAchievementCategory();
    const VxAchievementManager* achievements = VxAchievementManager::IfExists();
    engine::GameObject* repeat = GetCategoryButton(TabId::REPEAT);
    // A banned REPEAT tab cannot stay selected: the window falls back to DAILY and moves the
    // toggle along before hiding the button. The SelectTab call at the end then loads the daily
    // rows.
    if (achievements && achievements->IsBanType(TabId::REPEAT)) {
        if (m_tab == TabId::REPEAT) {
            m_tab = TabId::DAILY;
            if (engine::GameObject* daily = GetCategoryButton(TabId::DAILY))
                if (auto* toggle = daily->GetComponent<VxToggle>()) toggle->SetValue(true);
        }
        if (repeat) repeat->SetActive(false);
    } else if (repeat) {
        repeat->SetActive(true);
    }
    SelectTab(m_tab);
}

void VxAchievementWindow::ConfirmAchievementCategory() {
    const VxAchievementManager* a = VxAchievementManager::IfExists();
    if (!a) return;
    VxRequiredSystem::SetRequiredNew(GetCategoryButton(TabId::DAILY), a->IsRequiredRewardAchievementDaily());
    VxRequiredSystem::SetRequiredNew(GetCategoryButton(TabId::ACCUM), a->IsRequiredRewardAchievementStep());
    // The marks of a banned REPEAT tab and of an EVENT tab without an event are left untouched.
    if (!a->IsBanType(TabId::REPEAT))
        VxRequiredSystem::SetRequiredNew(GetCategoryButton(TabId::REPEAT),
                                         a->IsRequiredRewardAchievementInfinity());
    if (a->IsHaveAchievementEvent())
        VxRequiredSystem::SetRequiredNew(GetCategoryButton(TabId::EVENT),
                                         a->IsRequiredRewardAchievementEvent());
}

// Reloads even when the tab is already selected, which UpdateWindow relies on to show fresh
// records. The category is set before the list is checked, so get-all still matches the tab when
// the grid is missing.
void VxAchievementWindow::SelectTab(VxAchievementTab tab) {
    m_tab = tab;
    engine::ui::RecycleGrid* list = m_list.get();
    if (list) list->ClearItem();
    switch (tab) {
        case TabId::DAILY:
            m_category = Category::AC_DAILY;
            break;
        case TabId::ACCUM:
            m_category = Category::AC_STEP;
            break;
        case TabId::REPEAT:
            m_category = Category::AC_INFINITY;
            break;
        case TabId::EVENT:
            m_category = EVENT_CATEGORY;
            break;
        default:
            break;
    }
    if (!list) return;
    for (auto& row : RowsOf(tab)) list->AddItem(std::move(row));
    list->UpdateAllCellData();
}

engine::GameObject* VxAchievementWindow::GetCategoryButton(VxAchievementTab tab) const {
    const auto it = m_tabButtons.find(tab);
    return it == m_tabButtons.end() ? nullptr : it->second.get();
}

void VxAchievementWindow::UpdateRemainTime() {
    const VxAchievementManager* achievements = VxAchievementManager::IfExists();
    // Without a running event the label shows the text for 0 seconds.
    const VxTimedAchieveEventInfo* first = achievements ? achievements->GetFirstAchievementEvent() : nullptr;
    if (engine::ui::Label* label = m_eventRemainLabel.get())
        label->text = VxLangMgr::GetRemainTimeString(first ? first->m_remainTime : 0.0);
}

// A click on the current tab ends here, without a reload or a sound. MAX is refused because it is
// a bound and not a tab, even if a button's name parses to it.
void VxAchievementWindow::OnClickTab(engine::Ref<engine::GameObject> clicked) {
    engine::GameObject* button = clicked.get();
    TabId tab{};
    if (!button || !TryParse(button->name(), tab) || tab == TabId::MAX || tab == m_tab) return;
    SelectTab(tab);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(TAB_SOUND));
}

void VxAchievementWindow::OnClickGetAll() {
    // Sends the category stored by SelectTab, which for the EVENT tab is EVENT_CATEGORY, a value
    // outside the table categories.
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ActionAchieveRewardGetAll(m_category);
}
