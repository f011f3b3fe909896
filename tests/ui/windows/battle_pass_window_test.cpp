// The season pass window and its step cells: what a pass record shows against its steps (reached and
// next step, the bar, the claimable tiers, the category marks, the get-all button), the remaining-time
// and pass texts, the claims each button sends (with the request's bytes), the categories and the
// purchase of the pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../model/shop_rows.h"
#include "../../support/test_peer.h"
#include "character_window_fixture.h"
#include "data/reader/lang_tables.h"
#include "data/tables/battle_pass_tables.h"
#include "engine/ui/controls.h"
#include "guide/ads_system.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/toggle.h"
#include "ui/windows/achievement_window.h"
#include "ui/windows/battle_pass_window.h"

namespace {

using K = VxBattlePassKind;
using vx_test::Queued;

// Eight different bytes, so the claim request's byte test can see the order in which the id is
// written.
constexpr std::uint64_t kUid = 0x0102030405060708ull;

// Fixture that stands in for the server. Steps fills the pass tables, Pass and Package push
// records as the network would, and Sent reads back the claims. A pass and its package are tied
// together by sharing a uid.
class BattlePassWindowTest : public vx_test::CharacterWindowTest {
protected:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        // Marker texts for the remaining time, the pass state and the purchase question. Tests
        // compare the labels with the filled-in form, such as "left 02:05".
        SetText(129, "left {0}");
        SetText(403, "{0}d {1}h {2}m");
        SetText(37, "pass open");
        SetText(38, "pass {0} days");
        SetText(42, "buy the pass?");
        SetText(6, "Notice");
        // Three steps of 10, 20 and 30 quests for the daily pass and two for stage levels 1 and 2.
        Steps(K::BATTLE_PASS_DAILY, "daily pass", {10, 20, 30});
        // Stage levels 4 and 5 get no steps in this fixture.
        Steps(K::BATTLE_PASS_TOP_STAGE_LV1, "stage pass 1", {5, 10});
        Steps(K::BATTLE_PASS_TOP_STAGE_LV2, "stage pass 2", {5, 10});
        Steps(K::BATTLE_PASS_TOP_STAGE_LV3, "stage pass 3", {5, 10});
        // The steps name their rewards "gem", so an item row of that name has to exist.
        vx_test::AddItemRow(*dm, 3, "gem");
        // Only the row is made here. The character owns none until AdSkip is called, so tests
        // start without the skip.
        adSkip = vx_test::AddItemRow(*dm, 9001, "광고 스킵 패키지");
    }
    // Appends to the kind's list and numbers the steps from 1. A second call for the same kind
    // would add more rows starting at step 1 again, so each kind is filled once.
    void Steps(K kind, const std::string& name, std::vector<std::int32_t> required) {
        auto& steps = dm->BattlePassTables().m_battlePassGroupTable.GetOrAdd(kind);
        for (std::size_t i = 0; i < required.size(); ++i) {
            auto row = std::make_shared<VxBattlePassData>();
            row->m_step = static_cast<std::int32_t>(i) + 1;
            row->m_passName = name;
            row->m_questCount = required[i];
            // The amounts 5 to 8 tell the tiers apart, and the pass tier has two rewards so that
            // its second item slot is used.
            row->m_baseRewards = {{"gem", 5}};
            row->m_adRewards = {{"gem", 6}};
            row->m_passRewards = {{"gem", 7}, {"gem", 8}};
            steps.push_back(row);
        }
    }
    // Stores a pass record and returns the one the character holds, so a test can change a counter
    // in place. The free, ad and pass arguments are the last step received in each tier: free = 2
    // means that steps 1 and 2 are taken. Calling it again with the same kind and uid acts as a
    // new push.
    VxBattlePassNetInfo& Pass(K kind, std::int32_t count, std::int32_t free = 0, std::int32_t ad = 0,
                              std::int32_t pass = 0, std::uint64_t uid = kUid, std::int64_t minutes = 0,
                              const std::string& period = "") {
        VxBattlePassNetInfo record;
        record.m_passId = uid;
        record.m_group = static_cast<std::int32_t>(kind);
        // The counters travel in m_value4, m_value6, m_value7 and m_value8; m_value5 is left
        // alone.
        record.m_value4 = count;
        record.m_value6 = free;
        record.m_value7 = ad;
        record.m_value8 = pass;
        record.m_text = period;
        record.m_remainMinutes = minutes;
        character->SetBattlePassInfo(record);
        return *character->GetBattlePassInfo(kind, uid)->m_info;
    }
    // Gives the pass with this uid its paid package. The time is in minutes, and 0 is a case of
    // its own that the remaining-time test covers.
    void Package(std::uint64_t uid, std::int32_t minutes) {
        VxBattlePassPackageInfo package;
        package.m_packageKey = uid;
        package.m_remainMinutes = minutes;
        VxMy::Instance()->AddBattlePassPackageInfos(package);
    }
    void AdSkip() { vx_test::OwnItem(*character, adSkip, 1); }
    VxBattlePassWindow* Open() {
        gui->CreateBattlePassWindow();
        VxBattlePassWindow* window = gui->BattlePassWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // A null button or one without a mark object counts as unmarked, so tests need not care
    // whether the mark was hidden or was not there.
    static bool Marked(engine::GameObject* button) {
        engine::GameObject* mark = button ? Child(button, VxRequiredSystem::MARK_NAME) : nullptr;
        return mark && mark->activeSelf();
    }
    // Gives false for a missing child and records no failure.
    static bool Active(VxWindow* window, const char* name) {
        engine::GameObject* obj = Child(window, name);
        return obj && obj->activeSelf();
    }
    // The visible cells of the step list, in list order.
    static std::vector<VxBattlePassCell*> Cells(VxBattlePassWindow* window) {
        std::vector<VxBattlePassCell*> out;
        // The list recycles its cells, so inactive ones are passed over. The cast relies on this
        // window filling its list with VxBattlePassCell alone.
        for (engine::ui::RecycleCell* cell : window->List()->cells())
            if (cell->gameObject().activeSelf()) out.push_back(static_cast<VxBattlePassCell*>(cell));
        return out;
    }
    // The lock and the received mark are separate objects on the button, so a tier can be tested
    // for each independently.
    static bool Locked(const engine::Ref<VxPassRewardButton>& b) { return b->m_goLock->activeSelf(); }
    static bool Received(const engine::Ref<VxPassRewardButton>& b) {
        return b->m_goRecievedReward->activeSelf();
    }
    // Points to the table's row; the fixture does not own it.
    const VxItemData* adSkip = nullptr;

    std::vector<VxBattlePassRewardKey> Sent() {
        std::vector<VxBattlePassRewardKey> out;
        // The tests read just the reward key, so the transaction id passed here does not matter.
        // The keys come in queue order, which the tests rely on.
        for (auto* t : Queued<VxTxnBattlePassReward>()) out.push_back(t->RequestFor(0).m_rewardKey);
        return out;
    }
};

// ---- progress over quest counts -------------------------------------------------------------------

struct ProgressCase {
    const char* name;
    // The quest count, then the last step received in the free, advert and pass tiers.
    std::int32_t count, free, ad, pass;
    bool package, adSkip;
    std::int32_t reached;  // 0: none
    std::int32_t next;
    // The raw ratio of the count to the next step's requirement. It may exceed 1, as 40 / 30 does,
    // and only the bar is capped.
    double slider;
    // The mark follows any claimable tier, while the get-all button does not count an advert tier
    // that is claimable without the skip goods.
    bool claimFree, claimAd, claimPass, mark, getAll;
    const char* target;
};

// A tier is claimable while its counter is below the reached step, and the pass tier also needs
// the package. With a count of 25 and counters 2, 1, 2, step 2 is reached, free has nothing left,
// and the advert of step 2 is open. The bar measures from zero, so it stands at 25 / 30 and not at
// the 5 of 10 quests between steps 2 and 3. Past the last step, the next step stays at 3.
TEST_F(BattlePassWindowTest, WhatAPassShowsOverItsQuestCount) {
    const ProgressCase cases[] = {
        {"below the first step", 5, 0, 0, 0, true, true, 0, 1, 0.5, false, false, false, false, false,
         "5 / 10"},
        {"on the first step", 10, 0, 0, 0, false, false, 1, 2, 0.5, true, true, false, true, true, "10 / 20"},
        {"between steps, free taken", 25, 2, 1, 0, false, false, 2, 3, 25.0 / 30, false, true, false, true,
         false, "25 / 30"},
        {"between steps, advert with skip", 25, 2, 1, 2, true, true, 2, 3, 25.0 / 30, false, true, false,
         true, true, "25 / 30"},
        {"between steps, pass tier open", 25, 2, 2, 1, true, false, 2, 3, 25.0 / 30, false, false, true, true,
         true, "25 / 30"},
        {"between steps, pass tier without package", 25, 2, 2, 1, false, false, 2, 3, 25.0 / 30, false, false,
         false, false, false, "25 / 30"},
        {"beyond the last step", 40, 3, 3, 3, true, true, 3, 3, 40.0 / 30, false, false, false, false, false,
         "40 / 30"},
        {"beyond the last step, all open", 40, 0, 0, 0, true, false, 3, 3, 40.0 / 30, true, true, true, true,
         true, "40 / 30"},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so the pass, the packages and the owned items of the
        // previous row are cleared first. Otherwise an old package or skip item would open tiers
        // the row expects to be closed.
        character->RemoveBattlePass(K::BATTLE_PASS_DAILY);
        VxMy::Instance()->ClearBattlePassPackageInfo();
        character->m_items.clear();
        const VxBattlePassNetInfo& record = Pass(K::BATTLE_PASS_DAILY, c.count, c.free, c.ad, c.pass);
        if (c.package) Package(kUid, 60);
        if (c.adSkip) AdSkip();
        // Confirms that owning the item is what switches the skip on, before results that depend
        // on it are checked.
        ASSERT_EQ(VxMy::Instance()->IsAdSkip(), c.adSkip);

        // The calculation is checked by itself first, with the package given as a flag, so a
        // failure can be placed in the numbers or in the window.
        const VxBattlePassProgress p = VxBattlePassProgress::Of(K::BATTLE_PASS_DAILY, record, c.package);
        // The reached step is null below the first step, which the table writes as 0.
        EXPECT_EQ(p.reached ? p.reached->m_step : 0, c.reached);
        ASSERT_NE(p.next, nullptr);
        EXPECT_EQ(p.next->m_step, c.next);
        EXPECT_DOUBLE_EQ(p.slider, c.slider);
        EXPECT_EQ(p.free, c.claimFree);
        EXPECT_EQ(p.ad, c.claimAd);
        EXPECT_EQ(p.pass, c.claimPass);

        VxBattlePassWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Label(window, "lab_target"), c.target);
        EXPECT_EQ(Label(window, "lab_target_number"), std::to_string(c.next));
        auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "sld_target");
        ASSERT_NE(slider, nullptr);
        // The widget keeps a float, hence the narrower comparison and the cap at 1.
        EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(std::min(c.slider, 1.0)))
            << "the bar stops at full";
        EXPECT_EQ(Marked(window->GetCategoryButton(K::BATTLE_PASS_DAILY)), c.mark);
        EXPECT_EQ(Active(window, "btn_get_all"), c.getAll);
        // The premium display and the buy button exclude each other, and the package alone decides
        // between them.
        EXPECT_EQ(Active(window, "on_premium"), c.package);
        EXPECT_EQ(Active(window, "btn_buy"), !c.package);
        // The window is closed and the run stepped on before the next row replaces the records it
        // shows.
        window->Close();
        Step(1);
    }
}

// A count of 20 reaches step 2. A button is locked when its step is not reached or, for the pass
// tier, when there is no package; it is received when the tier's counter is at least the step.
// With free at 1 and advert at 2, steps 1 and 2 differ in the free tier alone.
TEST_F(BattlePassWindowTest, TheCellsLockWhatIsNotReachedAndMarkWhatWasReceived) {
    Pass(K::BATTLE_PASS_DAILY, 20, 1, 2, 0);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The data rows and the visible cells are checked separately, because a recycling list may
    // show fewer cells than it has rows.
    ASSERT_EQ(window->List()->items().size(), 3u);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 3u);
    // Step 1: free and advert received, the pass tier locked (no package).
    EXPECT_EQ(cells[0]->m_descNo->text, "1");
    EXPECT_FALSE(Locked(cells[0]->m_rewardButtonBase));
    EXPECT_TRUE(Received(cells[0]->m_rewardButtonBase));
    EXPECT_TRUE(Received(cells[0]->m_rewardButtonAd));
    EXPECT_TRUE(Locked(cells[0]->m_rewardButtonPass));
    // Step 2: reached; free open, advert received.
    EXPECT_FALSE(Locked(cells[1]->m_rewardButtonBase));
    EXPECT_FALSE(Received(cells[1]->m_rewardButtonBase));
    EXPECT_TRUE(Received(cells[1]->m_rewardButtonAd));
    // Step 3: not reached, every tier locked.
    EXPECT_TRUE(Locked(cells[2]->m_rewardButtonBase));
    EXPECT_TRUE(Locked(cells[2]->m_rewardButtonAd));
    EXPECT_TRUE(Locked(cells[2]->m_rewardButtonPass));
    ASSERT_EQ(cells[2]->m_itemPass.size(), 2u);
    EXPECT_TRUE(cells[2]->m_itemPass[1]->gameObject().activeSelf()) << "both pass rewards are shown";
}

TEST_F(BattlePassWindowTest, AKindWithoutARecordShowsNothingReachedAndSendsNothing) {
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Without a record the count reads as 0 and the first step is the target.
    EXPECT_EQ(Label(window, "lab_target"), "0 / 10");
    EXPECT_FALSE(Active(window, "btn_get_all"));
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(Locked(cells[0]->m_rewardButtonBase));
    // Called directly because the button is hidden: the handler itself has to cope with a missing
    // record.
    window->OnClickGetAll();
    EXPECT_TRUE(Sent().empty());
}

// ---- claims and their bytes -----------------------------------------------------------------------

TEST_F(BattlePassWindowTest, TheClaimRequestCarriesTheRecordIdKindAndTierLittleEndian) {
    // A count of 10 reaches step 2 of the steps 5 and 10. Free and advert are used up, so the pass
    // tier is what remains to claim.
    Pass(K::BATTLE_PASS_TOP_STAGE_LV1, 10, 2, 2, 0);
    Package(kUid, 60);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The window opens on the daily pass, so the stage level has to be chosen before its cells can
    // be read.
    window->SelectKind(K::BATTLE_PASS_TOP_STAGE_LV1);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    cells[1]->OnClickPass();
    auto queued = Queued<VxTxnBattlePassReward>();
    ASSERT_EQ(queued.size(), 1u);
    // A recognisable transaction id makes its byte order visible as well. The body is 4 + 8 + 4 +
    // 4 = 20 bytes and names no step, although the click was on the second cell.
    const std::vector<std::uint8_t> bytes = VxBodyBytes(queued[0]->RequestFor(0x11223344u));
    const std::vector<std::uint8_t> expected = {0x44, 0x33, 0x22, 0x11,  // transaction
                                                0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // record id
                                                0x04, 0x00, 0x00, 0x00,   // stage level 1
                                                0x02, 0x00, 0x00, 0x00};  // pass tier
    EXPECT_EQ(bytes, expected);
}

// With free at 1, step 1 is refused because 1 is not below 1, while step 2 is sent because 1 is.
// The tier numbers in the requests are 0 for free, 1 for advert and 2 for pass.
TEST_F(BattlePassWindowTest, EachCellButtonSendsItsTierOnlyWhileItsCounterIsBelowTheStep) {
    Pass(K::BATTLE_PASS_DAILY, 20, 1, 0, 0);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 3u);
    cells[0]->OnClickFree();  // step 1 free already received
    cells[0]->OnClickPass();  // no package
    EXPECT_TRUE(Sent().empty());
    cells[1]->OnClickFree();
    cells[2]->OnClickFree();  // not reached: the server decides
    // The skip goods arrive after the window was opened, so the advert button has to look them up
    // when it is clicked.
    AdSkip();
    cells[0]->OnClickAd();  // with the skip goods: at once
    const auto sent = Sent();
    // Two free claims and one advert claim, in click order; the two refused clicks left nothing in
    // the queue.
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& key : sent) {
        EXPECT_EQ(key.m_passId, kUid);
        EXPECT_EQ(key.m_kind, 0);
    }
    EXPECT_EQ(sent[0].m_track, 0);
    EXPECT_EQ(sent[1].m_track, 0);
    EXPECT_EQ(sent[2].m_track, 1);
}

TEST_F(BattlePassWindowTest, WithoutTheSkipGoodsTheAdvertTierIsSentFromTheAdvertisementsReward) {
    // The free tier of step 1 is already taken and there is no package, so the advert tier is the
    // one left open.
    Pass(K::BATTLE_PASS_DAILY, 10, 1, 0, 0);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const auto cells = Cells(window);
    ASSERT_FALSE(cells.empty());
    // The ads system is initialised and stepped before the click, so that it has an advertisement
    // to play.
    ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit"));
    Step(2);
    cells[0]->OnClickAd();
    EXPECT_TRUE(Sent().empty()) << "nothing before the reward";
    // Stepping on lets the advertisement finish and give its reward, and the reward is what queues
    // the claim.
    Step(3);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_track, 1);
    EXPECT_EQ(sent[0].m_passId, kUid);
}

TEST_F(BattlePassWindowTest, GetAllSendsOneRequestForEverythingAndHidesItsButton) {
    // All three steps are reached and nothing is received, so six free and advert rewards are
    // open. They still have to go out as one request.
    Pass(K::BATTLE_PASS_DAILY, 30, 0, 0, 0);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Active(window, "btn_get_all"));
    SendClick(Child(window, "btn_get_all"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Tier number 3 stands for everything claimable, next to 0, 1 and 2 for the single tiers.
    EXPECT_EQ(sent[0].m_track, 3);
    EXPECT_EQ(sent[0].m_passId, kUid);
    EXPECT_FALSE(Active(window, "btn_get_all"));
    // No reply has changed the record, so the tiers still count as claimable and a refresh shows
    // the button again.
    window->UpdateWindow();
    EXPECT_TRUE(Active(window, "btn_get_all")) << "the refresh brings it back while tiers remain claimable";
}

// ---- remaining time and the pass --------------------------------------------------------------------

TEST_F(BattlePassWindowTest, RemainingTimeAndPassDaysTexts) {
    // 2 h 5 min left of the daily pass; its package has 0.5 days left.
    Pass(K::BATTLE_PASS_DAILY, 0, 0, 0, 0, kUid, 125);
    // 720 minutes are half a day, and days are rounded up, so the text says 1 and not 0.
    Package(kUid, 720);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // 125 minutes are under a day and use the hours and minutes form; the longer time below
    // switches to the text with days.
    EXPECT_EQ(Label(window, "lab_remain"), "left 02:05");
    EXPECT_EQ(Label(window, "lab_premium"), "pass 1 days");

    // A push replaces the record: the shown time follows the new one.
    Pass(K::BATTLE_PASS_DAILY, 0, 0, 0, 0, kUid, 60 * 24 * 3 + 62);
    // The old package is cleared first, so that the days shown can come only from the new one.
    VxMy::Instance()->ClearBattlePassPackageInfo();
    // About 3.2 days, which round up to 4.
    Package(kUid, static_cast<std::int32_t>(3.2 * 24 * 60));
    // The light refresh alone has to pick up both the replaced record and the new package.
    window->UpdateRemainTime();
    EXPECT_EQ(Label(window, "lab_remain"), "left 3d 1h 2m");
    EXPECT_EQ(Label(window, "lab_premium"), "pass 4 days");

    VxMy::Instance()->ClearBattlePassPackageInfo();
    Package(kUid, 0);
    window->UpdateRemainTime();
    EXPECT_EQ(Label(window, "lab_premium"), "pass open") << "a package at 0 seconds";
}

TEST_F(BattlePassWindowTest, OtherKindsShowTheirTimeOnlyWithAPeriodText) {
    Pass(K::BATTLE_PASS_TOP_STAGE_LV1, 0, 0, 0, 0, 11, 90);
    Pass(K::BATTLE_PASS_TOP_STAGE_LV2, 0, 0, 0, 0, 12, 30, "season 3");
    // Almost seven days are left on this package, yet the text for a stage pass shows no days.
    Package(11, 10000);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Level 2 comes first because it has a period text and so writes the label. Level 1 has none:
    // had it written its own 90 minutes, the label would read "left 01:30".
    window->SelectKind(K::BATTLE_PASS_TOP_STAGE_LV2);
    EXPECT_EQ(Label(window, "lab_remain"), "left 00:30");
    window->SelectKind(K::BATTLE_PASS_TOP_STAGE_LV1);
    EXPECT_EQ(Label(window, "lab_remain"), "left 00:30") << "no period text: the time is left as it was";
    EXPECT_EQ(Label(window, "lab_premium"), "pass open") << "any package of another kind reads as open";
}

TEST_F(BattlePassWindowTest, TheFrameRefreshCountsDownTheOpenPassAndAchievementWindows) {
    Pass(K::BATTLE_PASS_DAILY, 0, 0, 0, 0, kUid, 125);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Both windows are open together, so a single call of the refresh has to reach them both.
    gui->CreateAchievementWindow();
    VxAchievementWindow* achievements = gui->AchievementWindow();
    ASSERT_NE(achievements, nullptr);
    engine::GameObject* eventTab = achievements->GetCategoryButton(VxAchievementTab::EVENT);
    ASSERT_NE(eventTab, nullptr);
    // The held time is in seconds, unlike the minutes in the record. 3660 seconds give 01:01,
    // which cannot be confused with the 02:05 of the pushed 125 minutes.
    character->GetBattlePassInfo(K::BATTLE_PASS_DAILY, kUid)->m_remainTime = 3600 + 60;
    const auto& refresh = VxGameInfo::Instance()->Links().refreshRemainTimeWindows;
    ASSERT_TRUE(refresh) << "the game's links install the windows' countdown";
    // Goes through the installed link instead of the windows' own methods, so the wiring of the
    // countdown is tested too.
    refresh();
    EXPECT_EQ(Label(window, "lab_remain"), "left 01:01");
    EXPECT_EQ(Label(eventTab, "lab_remain"), "left 00:00") << "no achievement event: zero";
}

// ---- categories -----------------------------------------------------------------------------------

TEST_F(BattlePassWindowTest, TheCategoryButtonsAndTheStageLevels) {
    // Each kind's caption is the shop name of its pass product; the stage category's is text 35.
    // A stored key is a view: the names outlive the table.
    static const char* const kNames[] = {"pass 1", "pass 2", "pass 3", "pass 4",
                                         "pass 5", "pass 6", "pass 7", "pass 8"};
    for (std::int32_t id = 1; id <= 8; ++id) {
        const char* name = kNames[id - 1];
        vx_test::AddShopRow(*dm, VxShopCategory::BATTLE_PASS, id, name);
        // The translation differs from the shop name by its capital letter, so a caption that
        // skipped the language table would be noticed.
        dm->m_langShopTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored(name)) = "Pass " + std::to_string(id);
    }
    SetText(35, "Stages");
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // One row of category buttons: the grid it sits in, its captions in order, and the toggle
    // group its buttons share.
    struct Caption {
        const char* grid;
        std::vector<std::string> texts;
        int group;
        int maxLines;  // 0: the template's own
    };
    // The two rows have different toggle groups, so the choice of a category and the choice of a
    // stage level do not switch each other off.
    for (const Caption& c :
         {Caption{"grid_category", {"Pass 1", "Pass 2", "Pass 3", "Stages"}, 100005, 2},
          Caption{"grid_stage", {"Pass 4", "Pass 5", "Pass 6", "Pass 7", "Pass 8"}, 100006, 0}}) {
        SCOPED_TRACE(c.grid);
        const std::vector<engine::GameObject*> buttons = Children(Child(window, c.grid));
        ASSERT_EQ(buttons.size(), c.texts.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            engine::ui::Label* label = VxRowWidgets::Label(buttons[i], "lab_name");
            ASSERT_NE(label, nullptr) << i;
            EXPECT_EQ(label->text, c.texts[i]) << i;
            if (c.maxLines) {
                EXPECT_EQ(label->maxLineCount, c.maxLines) << "two lines outside Japanese";
            }
            auto* toggle = buttons[i]->GetComponent<VxToggle>();
            ASSERT_NE(toggle, nullptr) << i;
            EXPECT_EQ(toggle->group, c.group) << i;
            EXPECT_EQ(toggle->startsActive, i == 0) << "the first of each row starts active";
        }
    }
    // The buttons are named after their kinds. The stage category has no pass of its own and takes
    // the name MAX.
    std::vector<std::string> names;
    for (engine::GameObject* b : Children(Child(window, "grid_category"))) names.push_back(b->name());
    EXPECT_EQ(names, (std::vector<std::string>{"BATTLE_PASS_DAILY", "BATTLE_PASS_ACHIEVEMENT",
                                               "BATTLE_PASS_MISSION", "MAX"}));
    names.clear();
    for (engine::GameObject* b : Children(Child(window, "grid_stage"))) names.push_back(b->name());
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names.front(), "BATTLE_PASS_TOP_STAGE_LV1");
    EXPECT_EQ(names.back(), "BATTLE_PASS_TOP_STAGE_LV5");
    EXPECT_EQ(window->GetCategoryButton(K::MAX), nullptr) << "the stage category is not in the map";
    EXPECT_EQ(window->StageCategoryButton()->name(), "MAX");
    EXPECT_TRUE(Active(window, "pos_end_time"));
    EXPECT_FALSE(Active(window, "pos_stage_pass"));

    // Choosing a stage level swaps the end time for the row of stage levels.
    window->SelectKind(K::BATTLE_PASS_TOP_STAGE_LV3);
    EXPECT_FALSE(Active(window, "pos_end_time"));
    EXPECT_TRUE(Active(window, "pos_stage_pass"));
    // Level 3 was selected just before, so this shows that the stage category goes back to level 1
    // and does not remember the last level.
    window->OnClickCategory(window->StageCategoryButton());
    EXPECT_EQ(window->Kind(), K::BATTLE_PASS_TOP_STAGE_LV1) << "the stage category leads to level 1";
    window->OnClickCategory(window->GetCategoryButton(K::BATTLE_PASS_DAILY));
    EXPECT_EQ(window->Kind(), K::BATTLE_PASS_DAILY);
}

// Each stage level has two steps, so its free rewards are all received once the counter is 2.
// Level 1 stands at 1 and hides level 2, and level 2 stands at 0 and hides level 3.
TEST_F(BattlePassWindowTest, TheNextStageLevelShowsOnceEveryFreeRewardOfTheLevelBelowWasReceived) {
    // The reference is kept so that the counter can be raised later without another push.
    VxBattlePassNetInfo& lv1 = Pass(K::BATTLE_PASS_TOP_STAGE_LV1, 10, 1, 0, 0, 21);
    Pass(K::BATTLE_PASS_TOP_STAGE_LV2, 10, 0, 0, 0, 22);
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* lv2 = window->GetCategoryButton(K::BATTLE_PASS_TOP_STAGE_LV2);
    engine::GameObject* lv3 = window->GetCategoryButton(K::BATTLE_PASS_TOP_STAGE_LV3);
    engine::GameObject* lv4 = window->GetCategoryButton(K::BATTLE_PASS_TOP_STAGE_LV4);
    // All three buttons are dereferenced below, so they are checked together first.
    ASSERT_TRUE(lv2 && lv3 && lv4);
    EXPECT_FALSE(lv2->activeSelf()) << "level 1 has a free reward left";
    EXPECT_FALSE(lv3->activeSelf());
    EXPECT_TRUE(lv4->activeSelf()) << "level 3 has no record: level 4 stays as created";
    // The stage marks: levels 1 and 2 have claimable tiers, so the stage category is marked.
    EXPECT_TRUE(Marked(window->GetCategoryButton(K::BATTLE_PASS_TOP_STAGE_LV1)));
    EXPECT_TRUE(Marked(window->StageCategoryButton()));
    EXPECT_FALSE(Marked(window->GetCategoryButton(K::BATTLE_PASS_DAILY))) << "no daily record";

    // The last free reward of level 1 is now received. The refresh then shows level 2 in the same
    // open window, and level 3 stays hidden because level 2 has not changed.
    lv1.m_value6 = 2;
    window->UpdateWindow();
    EXPECT_TRUE(lv2->activeSelf());
    EXPECT_FALSE(lv3->activeSelf()) << "level 2's free rewards are not all received";
}

// ---- purchase -------------------------------------------------------------------------------------

TEST_F(BattlePassWindowTest, BuyingThePassConfirmsThenSendsTheProductAndHidesTheButton) {
    // The row's name equals the pass name in the daily steps, which is how the window finds the
    // product and its price of 300 CP.
    vx_test::AddShopRow(*dm, VxShopCategory::BATTLE_PASS, 7, "daily pass", "CP", 300);
    Pass(K::BATTLE_PASS_DAILY, 0);
    // One CP short of the price. Exactly 300 is enough further down.
    VxMy::Instance()->m_myInfo.m_cp = 299;
    VxBattlePassWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_cost_count"), "300");
    window->OnClickBuy();
    EXPECT_NE(TopBoxText(), "buy the pass?") << "short of CP: no confirmation";

    // The balance changes while the window stays open, so it has to be read at the click.
    VxMy::Instance()->m_myInfo.m_cp = 300;
    window->OnClickBuy();
    ASSERT_EQ(TopBoxText(), "buy the pass?");
    EXPECT_TRUE(Queued<VxTxnShopBuy>().empty());
    ClickBoxOk();
    auto buys = Queued<VxTxnShopBuy>();
    ASSERT_EQ(buys.size(), 1u);
    const auto request = buys[0]->RequestFor(0);
    // The request identifies the product by the number of its shop category and by the row's
    // index, 7, rather than by its name.
    EXPECT_EQ(request.m_shopType, 11);
    EXPECT_EQ(request.m_shopIndex, 7u);
    EXPECT_EQ(request.m_count, 1);
    EXPECT_TRUE(window->IsBuying());
    EXPECT_FALSE(Active(window, "btn_buy"));
    // Unlike the get-all button, the buy button has to stay hidden through a refresh, so a
    // purchase still on its way cannot be started twice.
    window->UpdateWindow();
    EXPECT_FALSE(Active(window, "btn_buy")) << "hidden until the package arrives";
}

}  // namespace
