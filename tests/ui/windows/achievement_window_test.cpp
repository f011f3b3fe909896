// The achievement window and its cells: which rows each tab lists and in which order, what a cell shows
// (progress, bar, rewards, the repeatable multiple, the reward button), the tabs, the banned REPEAT tab,
// the event time, the claim a cell sends (with its bytes) and the claim-all chain the get-all button
// starts, answered through the host handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/test_peer.h"
#include "app/handling/host_handlers.h"
#include "character_window_fixture.h"
#include "data/reader/lang_tables.h"
#include "engine/ui/controls.h"
#include "guide/required_system.h"
#include "managers/achievement_manager.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/toggle.h"
#include "ui/windows/achievement_window.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxAchievementKind;
using Cat = VxAchievementCategory;
using Tab = VxAchievementTab;
using vx_test::Queued;

// Tests fill the tables with Row, the account's records with Progress, then open the window and
// read back what it lists, shows and queues. Rows and records must be in place before Open, or a
// refresh must follow, for the list to reflect them.
class AchievementWindowTest : public vx_test::CharacterWindowTest {
protected:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        SetText(129, "left {0}");
        // The day format is set too, but the event test's 90 minutes come out as "01:30" inside
        // the "left {0}" text, without a day part.
        SetText(403, "{0}d {1}h {2}m");
        // The reward lines built in Row name their items "gem" and "gold", so item rows with just
        // these names are needed.
        vx_test::AddItemRow(*dm, 3, "gem");
        vx_test::AddItemRow(*dm, 4, "gold");
        achievements = VxAchievementManager::Instance();
        ASSERT_NE(achievements, nullptr);
    }
    // Adds one table row and returns a plain pointer to it. The table holds the shared pointer, so
    // the result stays usable while the row is in the table, and a test may still change the row
    // before opening the window.
    VxAchievementData* Row(Cat category, Kind kind, std::int32_t target, std::int32_t gems = 10,
                           std::int32_t step = 1, std::uint64_t eventId = 0) {
        auto row = std::make_shared<VxAchievementData>();
        row->m_kind = kind;
        row->m_category = category;
        row->m_descKey = "desc " + std::to_string(static_cast<int>(kind)) + "/" + std::to_string(step);
        row->m_rewardIndex = step;
        row->m_targetCount = target;
        row->m_eventId = eventId;
        // Zero gems also turns the gold amount to 0, which makes a row without a positive reward.
        // The two empty entries fill up the list and should not appear among the shown counts.
        row->m_rewards = {{"gem", gems}, {"gold", gems > 0 ? 500 : 0}, {"", 0}, {"", 0}};
        auto& tables = dm->AchievementTables();
        // A row with an event id goes to the event table alone, so its category does not bring it
        // into the DAILY, ACCUM or REPEAT lists.
        if (eventId != 0) {
            tables.m_achievementEventTable.push_back(row);
        } else {
            tables.m_achievementCategoryTable.GetOrAdd(category).push_back(row);
            // The step table takes one row per kind under TryAdd, so the first one added stays.
            // Tests add steps in ascending order, which makes that row step 1.
            if (category == Cat::AC_STEP) tables.m_achievementStepCategory.TryAdd(kind, row);
        }
        return row.get();
    }
    // Writes one achievement record. For a repeatable row the progress is count minus consumed, so
    // 40 and 5 give 35. For a step row, rewarded is the number of steps already paid; for a daily
    // or event row, 1 means paid.
    void Progress(Kind kind, std::int64_t count, std::int64_t rewarded = 0, std::int64_t consumed = 0) {
        VxAchieveNetInfo record;
        record.m_kind = static_cast<std::int32_t>(kind);
        record.m_value4 = count;
        record.m_value5 = rewarded;
        record.m_value6 = consumed;
        achievements->AddAchieve(record);
    }
    VxAchievementWindow* Open() {
        gui->CreateAchievementWindow();
        VxAchievementWindow* window = gui->AchievementWindow();
        // A gtest ASSERT needs a function returning void, so this one only records the failure and
        // may return null. Callers assert on the result themselves.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The listed rows as "kind/step", in list order.
    static std::vector<std::string> Listed(VxAchievementWindow* window) {
        std::vector<std::string> out;
        for (const auto& item : window->List()->items()) {
            // The list keeps its items under a base type. The cast is unchecked and relies on this
            // window filling its list with achievement cell data.
            const auto* row = static_cast<const VxAchieveCellData*>(item.get())->m_row;
            out.push_back(std::to_string(static_cast<int>(row->m_kind)) + "/" +
                          std::to_string(row->m_rewardIndex));
        }
        return out;
    }
    static std::vector<VxAchieveCell*> Cells(VxAchievementWindow* window) {
        std::vector<VxAchieveCell*> out;
        // The list recycles its cells, so inactive ones may remain from a longer list. Leaving
        // them out makes the result match the rows on show.
        for (engine::ui::RecycleCell* cell : window->List()->cells())
            if (cell->gameObject().activeSelf()) out.push_back(static_cast<VxAchieveCell*>(cell));
        return out;
    }
    // The shown reward counts of a cell.
    static std::vector<std::string> Counts(VxAchieveCell* cell) {
        std::vector<std::string> out;
        // Unused reward items stay in the cell but inactive, so a row with two rewards gives two
        // counts, as formatted text such as "1,500".
        for (const auto& item : cell->m_rewardItems)
            if (item->gameObject().activeSelf()) out.push_back(Label(&item->gameObject(), "lab_count"));
        return out;
    }
    // Tells whether a button carries an active notice mark. A null button or a missing mark counts
    // as unmarked.
    static bool Marked(engine::GameObject* button) {
        engine::GameObject* mark = button ? Child(button, VxRequiredSystem::MARK_NAME) : nullptr;
        return mark && mark->activeSelf();
    }
    // Lists the queued reward claims in queue order as "event id:kind"; a claim for a plain row
    // has event id 0.
    std::vector<std::string> Claims() {
        std::vector<std::string> out;
        for (auto* t : Queued<VxTxnAchievementReward>()) {
            // The number passed here is the request's own id, which the listing leaves out, so any
            // value would do.
            const auto body = t->RequestFor(0);
            out.push_back(std::to_string(body.m_eventId) + ":" + std::to_string(body.m_achievementKind));
        }
        return out;
    }

    VxAchievementManager* achievements = nullptr;
    // Server answers are handed straight to these handlers, so a test decides when an answer
    // arrives and with which result.
    VxHostHandlers handlers;
};

TEST_F(AchievementWindowTest, ARepeatableAchievementPaysItsAmountsAsOftenAsItsProgressHoldsTheTarget) {
    Row(Cat::AC_INFINITY, Kind::HUNTER_LEVEL, 10, 10);
    Row(Cat::AC_INFINITY, Kind::SHOP_GAMBLE_SKILL, 10, 10);
    // The consumed 5 matters: with a plain count the label would read "40 / 10" and the amounts
    // would be paid four times instead of three.
    Progress(Kind::HUNTER_LEVEL, 40, 0, 5);       // progress 35
    Progress(Kind::SHOP_GAMBLE_SKILL, 15, 0, 0);  // progress 15
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SelectTab(Tab::REPEAT);
    EXPECT_EQ(window->Category(), Cat::AC_INFINITY);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_labProgress->text, "35 / 10");
    // Progress of 35 against 10 would be 3.5, but the bar stops at full.
    EXPECT_FLOAT_EQ(cells[0]->m_sldProgress->value(), 1.0f);
    EXPECT_TRUE(cells[0]->m_goRewardButton->activeSelf());
    // 35 / 10 gives 3 whole times, so 10 gems become 30 and 500 gold become 1,500. The remaining 5
    // add nothing.
    EXPECT_EQ(Counts(cells[0]), (std::vector<std::string>{"30", "1,500"})) << "each amount times 3";
    EXPECT_EQ(cells[1]->m_labProgress->text, "15 / 10");
    EXPECT_EQ(Counts(cells[1]), (std::vector<std::string>{"10", "500"})) << "once: the amounts as in the row";
}

TEST_F(AchievementWindowTest, TheDailyTabListsCompleteRowsFirstAndLeavesOutRewardedAndRewardlessRows) {
    Row(Cat::AC_DAILY, Kind::DUNGEON_STAGE_VICTORY, 10);
    Row(Cat::AC_DAILY, Kind::DUNGEON_TREASURE_ENTER, 2);
    Row(Cat::AC_DAILY, Kind::DUNGEON_ELEMENT_ENTER, 3);
    // This row has progress 5 of 1 below, so it is complete and can be missing from the list only
    // because it pays nothing.
    Row(Cat::AC_DAILY, Kind::HUNTER_LEVEL, 1, 0);  // no positive reward
    Row(Cat::AC_DAILY, Kind::DUNGEON_GATEWAY_VICTORY, 1);
    Progress(Kind::DUNGEON_STAGE_VICTORY, 4);
    Progress(Kind::DUNGEON_TREASURE_ENTER, 2);
    // Count 3 of 3 is complete, but the rewarded value 1 takes the row out of the list.
    Progress(Kind::DUNGEON_ELEMENT_ENTER, 3, 1);  // rewarded
    Progress(Kind::HUNTER_LEVEL, 5);
    Progress(Kind::DUNGEON_GATEWAY_VICTORY, 1);
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tab(), Tab::DAILY);
    EXPECT_EQ(window->Category(), Cat::AC_DAILY);
    // Kinds 9 (2 of 2) and 11 (1 of 1) are complete and come first. Kind 10 was added first but
    // stands at 4 of 10, so it moves to the end.
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"9/1", "11/1", "10/1"}));
    // Two rows can be claimed, so the tab has its mark.
    EXPECT_TRUE(Marked(window->GetCategoryButton(Tab::DAILY)));
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->m_goRewardButton->activeSelf());
    EXPECT_FALSE(cells[2]->m_goRewardButton->activeSelf()) << "4 of 10";
    // 4 of 10 fills the bar to 0.4.
    EXPECT_FLOAT_EQ(cells[2]->m_sldProgress->value(), 0.4f);
}

TEST_F(AchievementWindowTest, TheStepTabListsEachKindsNextUnrewardedStep) {
    for (int step = 1; step <= 3; ++step) Row(Cat::AC_STEP, Kind::HUNTER_LEVEL, step * 10, 10, step);
    for (int step = 1; step <= 3; ++step) Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_WEAPON, step * 10, 10, step);
    for (int step = 1; step <= 2; ++step) Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_HOLY, step * 5, 10, step);
    // Three steps paid out of three leave no next step, so the kind drops out although its count
    // of 30 still meets the last target.
    Progress(Kind::HUNTER_LEVEL, 30, 3);        // every step rewarded
    // One step is paid, so step 2 with target 20 is next, and a count of 25 completes it. Step 3
    // needs 30 and is not listed, since a kind shows one step at a time.
    Progress(Kind::SHOP_GAMBLE_WEAPON, 25, 1);  // step 2 next, complete
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SelectTab(Tab::ACCUM);
    EXPECT_EQ(window->Category(), Cat::AC_STEP);
    const int weapon = static_cast<int>(Kind::SHOP_GAMBLE_WEAPON);
    const int holy = static_cast<int>(Kind::SHOP_GAMBLE_HOLY);
    // The weapon step is complete and the holy one stands at 0 of 5, so the order again puts the
    // complete row first.
    EXPECT_EQ(Listed(window),
              (std::vector<std::string>{std::to_string(weapon) + "/2", std::to_string(holy) + "/1"}))
        << "a kind without a record shows its step 1, incomplete";
}

TEST_F(AchievementWindowTest, TheEventTabListsEventRowsAndIsShownOnlyWhileAnEventRuns) {
    // The rows carry the repeatable category on purpose: the event id, not the category, has to
    // decide how they are listed and counted.
    Row(Cat::AC_INFINITY, Kind::EVENT_SHOP_GAMBLE_WEAPON, 5, 10, 1, 900);
    Row(Cat::AC_INFINITY, Kind::EVENT_SHOP_GAMBLE_ACCESSORY, 5, 10, 1, 900);
    Row(Cat::AC_INFINITY, Kind::EVENT_DUNGEON_TREASURE_ENTER, 5, 10, 1, 900);
    // The treasure kind gets no record at all and must still be listed, as an unrewarded row.
    Progress(Kind::EVENT_SHOP_GAMBLE_WEAPON, 2);
    Progress(Kind::EVENT_SHOP_GAMBLE_ACCESSORY, 9, 1);  // rewarded
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* eventTab = window->GetCategoryButton(Tab::EVENT);
    ASSERT_NE(eventTab, nullptr);
    EXPECT_EQ(eventTab->name(), "EVENT");
    // Event rows in the table are not enough to show the tab; it takes a running event, which is
    // added further down.
    EXPECT_FALSE(eventTab->activeSelf()) << "no achievement event";
    window->UpdateRemainTime();
    // Without an event the remaining time is zero, and the label is still written on the hidden
    // button.
    EXPECT_EQ(Label(eventTab, "lab_remain"), "left 00:00");

    // SelectTab works although the tab's button is hidden, which lets the test look at the list
    // before an event is running.
    window->SelectTab(Tab::EVENT);
    // MAX stands for no category here, because the event tab reads its rows from the event table.
    EXPECT_EQ(window->Category(), VxAchievementCategory::MAX);
    const int weapon = static_cast<int>(Kind::EVENT_SHOP_GAMBLE_WEAPON);
    const int treasure = static_cast<int>(Kind::EVENT_DUNGEON_TREASURE_ENTER);
    EXPECT_EQ(Listed(window),
              (std::vector<std::string>{std::to_string(weapon) + "/1", std::to_string(treasure) + "/1"}));
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_labProgress->text, "2 / 5") << "an event row counts its plain count";
    EXPECT_EQ(Counts(cells[0]), (std::vector<std::string>{"10", "500"}));

    VxAchieveEventNetInfo event;
    event.m_eventId = 900;
    event.m_remainMinutes = 90;
    achievements->AddAchievementEvent(std::make_shared<VxAchieveEventNetInfo>(event));
    // The running event is added after the first window was built, so the window is closed, a
    // frame passes, and a new one is opened to see the tab button shown.
    window->Close();
    Step(1);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetCategoryButton(Tab::EVENT)->activeSelf());
    window->UpdateRemainTime();
    // 90 minutes are one hour and 30 minutes, written as two-digit hours and minutes.
    EXPECT_EQ(Label(window->GetCategoryButton(Tab::EVENT), "lab_remain"), "left 01:30");
}

TEST_F(AchievementWindowTest, TabsSwitchOnADifferentTabAndABannedRepeatTabFallsBackToDaily) {
    Row(Cat::AC_DAILY, Kind::DUNGEON_STAGE_VICTORY, 10);
    Row(Cat::AC_INFINITY, Kind::HUNTER_LEVEL, 10);
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    for (engine::GameObject* b : Children(Child(window, "grid_category"))) names.push_back(b->name());
    // The order of the buttons is part of the check, so a reordered tab fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"DAILY", "ACCUM", "REPEAT", "EVENT"}));
    for (engine::GameObject* b : Children(Child(window, "grid_category"))) {
        auto* toggle = b->GetComponent<VxToggle>();
        ASSERT_NE(toggle, nullptr) << b->name();
        // The four toggles must share one group number to act as a single choice.
        EXPECT_EQ(toggle->group, 100004) << b->name();
    }

    window->OnClickTab(window->GetCategoryButton(Tab::REPEAT));
    EXPECT_EQ(window->Tab(), Tab::REPEAT);
    EXPECT_EQ(Listed(window).size(), 1u);
    // A tap on the tab already open must neither close it nor move to another one.
    window->OnClickTab(window->GetCategoryButton(Tab::REPEAT));
    EXPECT_EQ(window->Tab(), Tab::REPEAT);

    // A knock whose list holds 0 bans the repeat tab. It arrives while that tab is open, so the
    // window has to leave it, since its button is about to be hidden.
    handlers.OnHS2C_ACHIEVEMENT_KNOCK(
        VxPkt_HS2C_ACHIEVEMENT_KNOCK(std::uint16_t{0}, std::vector<std::int32_t>{0}));
    EXPECT_EQ(gui->AchievementWindow(), window) << "the knock refreshes the open window";
    EXPECT_EQ(window->Tab(), Tab::DAILY);
    EXPECT_EQ(window->Category(), Cat::AC_DAILY);
    EXPECT_FALSE(window->GetCategoryButton(Tab::REPEAT)->activeSelf());
    // An empty list lifts the ban, and the button returns without the window being opened again.
    handlers.OnHS2C_ACHIEVEMENT_KNOCK(
        VxPkt_HS2C_ACHIEVEMENT_KNOCK(std::uint16_t{0}, std::vector<std::int32_t>{}));
    EXPECT_TRUE(window->GetCategoryButton(Tab::REPEAT)->activeSelf());
}

TEST_F(AchievementWindowTest, ACellClaimsItsRowAndNamesTheFirstRewardButton) {
    VxAchievementData* daily = Row(Cat::AC_DAILY, Kind::DUNGEON_STAGE_VICTORY, 10);
    // This flag, not the cell's position, gives the reward button its special name; the event cell
    // below is also the first in its list and keeps "get_button".
    daily->m_isFirstReward = true;
    // The eight bytes of this event id all differ and use the upper half too, so a swapped byte
    // order or a cut to 32 bits would show in the claim.
    Row(Cat::AC_INFINITY, Kind::EVENT_SHOP_GAMBLE_WEAPON, 5, 10, 1, 0x0A0B0C0D0E0F1011ull);
    Progress(Kind::DUNGEON_STAGE_VICTORY, 10);
    Progress(Kind::EVENT_SHOP_GAMBLE_WEAPON, 5);
    // The text is stored under the converted form of the description key, so the test has to
    // convert it the same way or the lookup would miss it.
    dm->m_langEtcTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored(daily->m_descKey)) = "Win ten stages";
    VxLangMgr::Instance()->SetLanguage(0);
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_NE(cells[0]->m_desc.get(), nullptr);
    EXPECT_EQ(cells[0]->m_desc->text, "Win ten stages") << "the row's name among the miscellaneous texts";
    EXPECT_EQ(cells[0]->m_goRewardButton->name(), "first_reward_button");
    // The first claim goes through a real click and the second calls the handler directly, so both
    // ways must queue a request.
    SendClick(cells[0]->m_goRewardButton.get());
    window->SelectTab(Tab::EVENT);
    cells = Cells(window);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->m_goRewardButton->name(), "get_button");
    cells[0]->OnClickReward();
    const int kind = static_cast<int>(Kind::EVENT_SHOP_GAMBLE_WEAPON);
    // The daily claim sends event id 0 with kind 10. The event claim sends its full id, which is
    // how the two sorts of row are told apart in a request.
    EXPECT_EQ(Claims(), (std::vector<std::string>{
                            "0:10", std::to_string(0x0A0B0C0D0E0F1011ull) + ":" + std::to_string(kind)}));
    const auto queued = Queued<VxTxnAchievementReward>();
    ASSERT_EQ(queued.size(), 2u);
    // The body is 16 little-endian bytes: four for the request id, eight for the event id and four
    // for the kind. So 0x01020304 starts with 04. The expected kind puts its value in one byte and
    // zeros in the other three, which holds for kinds below 256.
    EXPECT_EQ(VxBodyBytes(queued[1]->RequestFor(0x01020304u)),
              (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01, 0x11, 0x10, 0x0F, 0x0E, 0x0D, 0x0C, 0x0B,
                                         0x0A, static_cast<std::uint8_t>(kind), 0x00, 0x00, 0x00}));
}

TEST_F(AchievementWindowTest, GetAllClaimsInTableOrderContinuesAfterEachSuccessAndStopsWhenNothingIsLeft) {
    Row(Cat::AC_DAILY, Kind::DUNGEON_STAGE_VICTORY, 10);
    Row(Cat::AC_DAILY, Kind::DUNGEON_TREASURE_ENTER, 2);
    Row(Cat::AC_DAILY, Kind::DUNGEON_ELEMENT_ENTER, 3);
    Progress(Kind::DUNGEON_STAGE_VICTORY, 10);
    Progress(Kind::DUNGEON_TREASURE_ENTER, 1);  // not complete
    Progress(Kind::DUNGEON_ELEMENT_ENTER, 3);
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_get_all"));
    // Two rows are complete, but a single claim is sent; the next one waits for the answer.
    EXPECT_EQ(Claims(), std::vector<std::string>{"0:10"});
    // This flag keeps the chain going: with it set, a successful reward answer leads to the next
    // claim.
    EXPECT_TRUE(VxGameInfo::Instance()->IsAchieveGetAll());

    // The server moves the record on, then answers.
    Progress(Kind::DUNGEON_STAGE_VICTORY, 10, 1);
    handlers.OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(0, 0, {}));
    EXPECT_EQ(Claims(), (std::vector<std::string>{"0:10", "0:12"})) << "the next complete row in table order";
    // Kind 12 is complete at 3 of 3 and leads; kind 9 stays at 1 of 2 behind it.
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"12/1", "9/1"}))
        << "the refreshed window drops the claimed row";

    // The first value is the result: 0 means success, and 2 is used here as a failure. Kind 12 is
    // still claimable at this point, so the unchanged count shows that the failure held back the
    // next claim.
    handlers.OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(2, 0, {}));
    EXPECT_EQ(Claims().size(), 2u) << "a failed answer sends nothing";
    Progress(Kind::DUNGEON_ELEMENT_ENTER, 3, 1);
    // This answer succeeds, but only kind 9 at 1 of 2 is left, so nothing is sent and the flag is
    // cleared.
    handlers.OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(0, 0, {}));
    EXPECT_EQ(Claims().size(), 2u);
    EXPECT_FALSE(VxGameInfo::Instance()->IsAchieveGetAll()) << "nothing left ends the chain";
    EXPECT_EQ(Listed(window), std::vector<std::string>{"9/1"});
}

TEST_F(AchievementWindowTest, ATargetOfZeroIsCompleteWithoutMultiplying) {
    // With a target of 0, working out how often the progress holds the target would divide by
    // zero. The row must count as complete and pay its amounts once.
    Row(Cat::AC_INFINITY, Kind::HUNTER_LEVEL, 0, 10);
    Progress(Kind::HUNTER_LEVEL, 7);
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SelectTab(Tab::REPEAT);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 1u);
    // The label shows the zero target as it is; only the multiplication is skipped.
    EXPECT_EQ(cells[0]->m_labProgress->text, "7 / 0");
    EXPECT_TRUE(cells[0]->m_goRewardButton->activeSelf());
    EXPECT_EQ(Counts(cells[0]), (std::vector<std::string>{"10", "500"}));
}

TEST_F(AchievementWindowTest, ServerCountsBeyondTheRangeSaturateInsteadOfWrapping) {
    Row(Cat::AC_INFINITY, Kind::HUNTER_LEVEL, 1, 10);
    Row(Cat::AC_INFINITY, Kind::SHOP_GAMBLE_SKILL, 1, 10);
    // INT64_MAX minus -1 would be one past the largest value, and a signed overflow is undefined
    // in C++, so the subtraction has to be limited beforehand.
    Progress(Kind::HUNTER_LEVEL, INT64_MAX, 0, -1);  // the difference passes the 64-bit range
    Progress(Kind::SHOP_GAMBLE_SKILL, 3, 0, 8);      // more consumed than counted
    VxAchievementWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SelectTab(Tab::REPEAT);
    const auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_labProgress->text, "9,223,372,036,854,775,807 / 1");
    // The target is 1, so the multiple is the whole progress. Both 10 and 500 times that value
    // pass the range and must stop at the same maximum.
    EXPECT_EQ(Counts(cells[0]),
              (std::vector<std::string>{"9,223,372,036,854,775,807", "9,223,372,036,854,775,807"}));
    // 3 minus 8 would be -5. The progress stops at 0, which is below the target of 1, so the
    // reward button stays hidden.
    EXPECT_EQ(cells[1]->m_labProgress->text, "0 / 1");
    EXPECT_FALSE(cells[1]->m_goRewardButton->activeSelf());
}

}  // namespace
