/*
 * Shows one day's presents and requests them with or without the advertisement flag. The caller
 * supplies the day through SetDayIndex and the entries through SetEventItems, which also decides
 * whether the advertisement part or the skip button appears. The click handlers and the
 * advertisement reports all end in RequestWeekReward.
 */
#include "ui/windows/ad_reward_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/ui/layout.h"
#include "guide/ads_system.h"
#include "guide/tutorial_system.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/windows/window_clicks.h"

namespace {

void RequestWeekReward(std::int32_t day, bool advert) {
    if (VxNet* net = VxNet::Instance()) net->REQ_EVENT_WEEK_REWARD(day, advert);
}

}  // namespace

bool VxAdRewardWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_items");
    m_adPart = FindChild("pos_ad");
    m_skipButton = FindChild("btn_ad_skip");
    VxBindClick(this, FindChild(m_adPart.get(), "btn_ad"), &VxAdRewardWindow::OnClickAd);
    VxBindClick(this, FindChild(m_adPart.get(), "btn_normal"), &VxAdRewardWindow::OnClickNormal);
    VxBindClick(this, m_skipButton.get(), &VxAdRewardWindow::OnClickAdSkip);
    return true;
}

void VxAdRewardWindow::SetEventItems(const std::vector<VxPresentItem>& entries) {
    if (engine::GameObject* grid = m_grid.get()) {
        // Clearing first lets the method run again without adding a second set of cells.
        VxUtil::DestroyChildren(grid);
        VxResourceManager* resources = VxResourceManager::Instance();
        for (const VxPresentItem& entry : entries) {
            if (entry.amount <= 0) continue;
            engine::GameObject* cell = resources ? resources->GetClone(CELL_REWARD) : nullptr;
            // The cells share one template, so if a clone fails the remaining entries are given up
            // too.
            if (!cell) break;
            VxUtil::AttachChild(grid, cell);
            if (auto* reward = cell->GetComponent<VxCellRewardItem>()) {
                reward->Init();
                reward->SetRewardItemData(entry.itemName, static_cast<std::int64_t>(entry.amount));
            }
        }
        if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    }
    VxMy* my = VxMy::Instance();
    VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
    const bool skip = my && my->IsAdSkip();
    const bool tutorialDone =
        !tutorial || tutorial->IsCompleteTutorialByType(VxTutorialQuestType::T_DAY_PRESENT);
    // Exactly one of the two parts is shown. A player without the skip whose tutorial is
    // unfinished gets the skip button; once it is done, the advertisement part. A missing tutorial
    // system counts as done.
    const bool offerAd = !skip && tutorialDone;
    VxUtil::SetActive(m_adPart, offerAd);
    VxUtil::SetActive(m_skipButton, !offerAd);
}

void VxAdRewardWindow::OnClickAd(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    VxAdsSystem* ads = VxAdsSystem::Instance();
    if (!ads) return;
    // The window may be gone by the time the advertisement reports; the request keeps its day.
    const std::int32_t day = m_dayIndex;
    ads->ShowAd({[day] { RequestWeekReward(day, true); }, [day] { RequestWeekReward(day, false); }});
}

void VxAdRewardWindow::OnClickNormal(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    RequestWeekReward(m_dayIndex, false);
}

void VxAdRewardWindow::OnClickAdSkip(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    // Sends the advertisement flag although none was played.
    RequestWeekReward(m_dayIndex, true);
}

// Reads m_dayIndex at the time of the call, whereas the callbacks made in OnClickAd use the day
// copied at the click.
void VxAdRewardWindow::OnAdRewarded() {
    RequestWeekReward(m_dayIndex, true);
}

void VxAdRewardWindow::OnAdClosed() {
    RequestWeekReward(m_dayIndex, false);
}
