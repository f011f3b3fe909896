// The event window (standard events claim the next day whichever day is pressed, a day-of-the-week
// event once a day, the categories with the day-of-the-week events first, the marks and the time), the
// weekly present and starter windows read from the account's daily-active records, the event shop's
// categories and countdowns, the season reward window, and every resource these windows name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../cells/cell_fixture.h"
#include "../framework/general_texts.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/reader/lang_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/package_tables.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/recycle.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_event_category.h"
#include "ui/cells/cell_event_day_present.h"
#include "ui/cells/cell_event_present.h"
#include "ui/cells/cell_event_starter.h"
#include "ui/cells/cell_event_week.h"
#include "ui/cells/package_achieve_cell.h"
#include "ui/main/master_window.h"
#include "ui/windows/event_resources.h"
#include "ui/windows/lobby_window.h"

namespace vx_test {
namespace {

// The ids only have to differ from one another: they come back as the second number of a queued
// request, so "1 900 3" can be traced to this event.
constexpr std::uint64_t kStandard = 900;
constexpr std::uint64_t kStandard2 = 901;
constexpr std::uint64_t kDayEvent = 800;

// The tests fill the character's or the account's records first, open a window through gui, press
// its objects and then look at what was queued. Windows are opened after the records are set, so a
// new record type needs its helper called before the Create call.
class EventWindowsTest : public CellTest {
protected:
    // The base set-up runs first because the texts and the character used here belong to it. The
    // expected labels below are built from these patterns, so changing one changes the assertions:
    // 403 inside 129 gives "Left 0d 5h 0m", and 118 around that gives "Event Left ...".
    void SetUp() override {
        CellTest::SetUp();
        SetText(6, "Notice");
        SetText(55, "Day {0}");
        SetText(56, "Nothing to claim");
        SetText(129, "Left {0}");
        SetText(403, "{0}d {1}h {2}m");
        SetText(118, "Event {0}");
        SetText(119, "Drop {0}");
        Character();
        VxMy::Instance()->m_myInfo.m_selectedCharacterId = Character().m_characterId;
        // Records from the server name gold by code 4, while the present tables name it by this
        // text. The one row lets both forms lead to an item.
        ItemRow(4, "골드");
        VxSoundManager::Instance();
    }
    // A standard event with presents for days 1 .. days, each one gold.
    void StandardEvent(std::uint64_t id, int days, std::int64_t minutes = 60, const std::string& title = "") {
        // The title is a key for the language table, and the two times are plain strings that the
        // starter window joins with " ~ ". The remaining time is given in minutes, so 5 * 60 is
        // shown as 0d 5h 0m.
        VxEventNetInfo event;
        event.m_eventId = id;
        event.m_text1 = title;
        event.m_text2 = "2026-03-01 10:00:00";
        event.m_text3 = "2026-03-08 09:59:00";
        event.m_remainMinutes = minutes;
        Character().SetEventInfo(event);
        // Days count from 1 and each day is a record of its own under the same event id. With days
        // at 0 the event exists but has no presents.
        for (int day = 1; day <= days; ++day) {
            VxEventPresentInfo present;
            present.m_eventId = id;
            present.m_key2 = day;
            VxItemCountInfo gold;
            gold.m_itemCode = 4;
            gold.m_count = 100 * day;
            present.m_items = {gold};
            Character().SetEventPresentInfo(present);
        }
    }
    // lastDay is the last day already received and claimable is how many days after it are open.
    // With 2 and 1, days 1 and 2 are complete and day 3 is new. Leaving the record out altogether
    // is a separate case, in which day 1 is offered.
    void Received(std::uint64_t id, std::int32_t lastDay, std::int32_t claimable) {
        VxEventRecvInfo record;
        record.m_eventId = id;
        record.m_value3 = lastDay;
        record.m_value4 = claimable;
        Character().SetEventRecvInfo(record);
    }
    // Only one present belongs to such an event, so there is no day count. The 30 is its remaining
    // time in minutes, shown as 0d 0h 30m.
    void DayEvent(std::uint64_t id, const std::string& title = "") {
        VxEventDayInfo day;
        day.m_eventId = id;
        day.m_text1 = title;
        day.m_value7 = 30;
        VxItemCountInfo gold;
        gold.m_itemCode = 4;
        gold.m_count = 7;
        day.m_items = {gold};
        Character().SetEventDayInfo(day);
    }
    // This record goes to the account, not to the character, so clearing the character's lists
    // does not remove it. A second call for the same kind is expected to count in place of the
    // first; the starter cell test relies on that between its cases.
    static void DailyActive(VxEventRewardKind kind, std::int32_t received, std::int32_t claimable) {
        VxDailyActiveInfo record;
        record.m_rewardKind = static_cast<std::int32_t>(kind);
        record.m_value = received;
        record.m_activeValue2 = claimable;
        VxMy::Instance()->m_myInfo.SetDailyActiveInfo(record);
    }
    // The event reward requests queued: "kind id number".
    static std::vector<std::string> Rewards() {
        // Reading leaves the queue as it is, so requests add up over a test until ResetState is
        // called. A later check therefore sees the earlier presses too.
        std::vector<std::string> out;
        for (auto* t : Queued<VxTxnEventReward>()) {
            const VxEventRewardKey key = t->RequestFor(t->Id()).m_rewardKey;
            out.push_back(std::to_string(key.m_rewardKind) + " " + std::to_string(key.m_eventId) + " " +
                          std::to_string(key.m_value));
        }
        return out;
    }
    static std::vector<engine::GameObject*> Cells(engine::GameObject* grid) { return Children(grid); }
    // A null object counts as not shown, so the result of a lookup can be passed in directly.
    static bool Shown(engine::GameObject* obj) { return obj && obj->activeSelf(); }
    // "C" complete, "N" new, "-" neither, per present cell of the event window.
    static std::string Marks(VxEventWindow* window) {
        std::string out;
        for (engine::GameObject* cell : Cells(window->RewardGrid())) {
            auto* present = cell->GetComponent<VxCellEventPresent>();
            if (!present) return "?";
            out += Shown(present->CompleteMark()) ? (Shown(present->NewMark()) ? "!" : "C")
                                                  : (Shown(present->NewMark()) ? "N" : "-");
        }
        return out;
    }
};

// ---- the event window ----

TEST_F(EventWindowsTest, StandardPresentsMarkTheReceivedDaysAndAnyPressClaimsTheNextDay) {
    // With received false no record is stored, and lastDay and claimable are not used. The pressed
    // day counts from 1. The last field tells whether the notice about nothing to claim must be on
    // top after the press.
    struct Case {
        bool received;
        std::int32_t lastDay;
        std::int32_t claimable;
        std::string marks;
        int pressed;
        std::vector<std::string> sent;
        bool box;
    };
    // The request carries lastDay + 1 whatever cell is pressed: with 2 received and 1 open,
    // pressing day 6 sends day 3. Three open days still send one request, for day 3. With none
    // open the notice appears instead. After day 7 the next day would be 8, so neither a request
    // nor the notice is expected.
    const Case cases[] = {
        {true, 2, 1, "CCN----", 6, {"1 900 3"}, false},  {true, 2, 0, "CC-----", 5, {}, true},
        {false, 0, 0, "N------", 4, {"1 900 1"}, false}, {true, 2, 3, "CCNNN--", 7, {"1 900 3"}, false},
        {true, 7, 1, "CCCCCCC", 2, {}, false},  // no day 8: nothing to claim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        // The received records have to go as well as the presents, since the third case depends on
        // there being no record at all.
        Character().m_eventRecvInfos.clear();
        Character().m_eventPresentInfos.clear();
        StandardEvent(kStandard, 7);
        if (c.received) Received(kStandard, c.lastDay, c.claimable);
        gui->CreateEventWindow();
        VxEventWindow* window = gui->EventWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Marks(window), c.marks);
        std::vector<engine::GameObject*> cells = Cells(window->RewardGrid());
        // An assertion rather than an expectation, because the next lines index into the cells by
        // day.
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(Label(cells[2], "lab_day"), "Day 3");
        SendClick(cells[static_cast<std::size_t>(c.pressed - 1)]);
        EXPECT_EQ(Rewards(), c.sent);
        // Comparing the two booleans checks both directions: the notice must be there when
        // expected and must be absent otherwise.
        EXPECT_EQ(TopBoxText() == "Nothing to claim", c.box);
        while (!gui->PushWindows().empty()) gui->PopWindow();
        // Without this the next case would also find the requests of the previous one and its
        // comparison would fail.
        VxTransactionQueue::Instance().ResetState();
    }
}

TEST_F(EventWindowsTest, DayOfTheWeekEventsComeFirstAndACategoryPressShowsItsPresents) {
    // The standard events are stored before the day-of-the-week event, so finding the latter first
    // shows that the window orders by type and not by the order of arrival.
    StandardEvent(kStandard, 3, 5 * 60, "ev_spring");
    StandardEvent(kStandard2, 2, 60, "ev_summer");
    DayEvent(kDayEvent, "ev_monday");
    // Stored turns the key into the form under which the table holds it. "ev_summer" is left out
    // on purpose for the fallback checked below. The texts go into language 0, which is then made
    // the current one.
    dm->m_langEtcTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored("ev_spring")) = "Spring";
    dm->m_langEtcTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored("ev_monday")) = "Monday";
    VxLangMgr::Instance()->SetLanguage(0);
    Received(kStandard2, 1, 0);  // nothing to claim there

    gui->CreateEventWindow();
    VxEventWindow* window = gui->EventWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EventType(), VxEventType::EVERYDAY);
    EXPECT_EQ(window->EventId(), kDayEvent);
    // The marks follow what can be claimed. Monday has no received record, Spring has none either
    // and so offers day 1, and the summer event has one with nothing open, so its button stays
    // unmarked.
    const auto& buttons = window->CategoryButtons();
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<std::string> titles;
    std::vector<bool> active;
    std::vector<bool> marked;
    for (const auto& b : buttons) {
        titles.push_back(Label(b.get(), "lab_title"));
        active.push_back(b->GetComponent<engine::ui::Toggle>()->value());
        marked.push_back(Shown(Child(b.get(), VxRequiredSystem::MARK_NAME)));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Monday", "Spring", "ev_summer"}))
        << "a standard title without its text shows the key";
    EXPECT_EQ(active, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marked, (std::vector<bool>{true, true, false}));

    // The day-of-the-week present: one cell, new until received; its press claims it once.
    std::vector<engine::GameObject*> cells = Cells(window->RewardGrid());
    ASSERT_EQ(cells.size(), 1u);
    auto* day = cells[0]->GetComponent<VxCellEventDayPresent>();
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(Shown(day->NewMark()));
    EXPECT_FALSE(Shown(day->CompleteMark()));
    // This kind of present belongs to no numbered day, so its day label must be blank.
    EXPECT_EQ(Label(cells[0], "lab_day"), "");
    SendClick(cells[0]);
    // The parts are the reward kind 7, the event 800 and the number 1.
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"7 800 1"}));
    EXPECT_EQ(Label(window, "lab_limited_time"), "Left 0d 0h 30m") << "the day form also below one day";

    // The selected category again: nothing changes and no sound plays.
    SendClick(buttons[0].get());
    EXPECT_EQ(Playing(VxEventWindow::SOUND_CATEGORY), 0u);
    EXPECT_EQ(window->EventId(), kDayEvent);

    // Pressing another category swaps the presents, the time and the selection together, and plays
    // the sound once. The three cells are the three days of the first standard event.
    SendClick(buttons[1].get());
    EXPECT_EQ(window->EventType(), VxEventType::STANDARD);
    EXPECT_EQ(window->EventId(), kStandard);
    EXPECT_EQ(Cells(window->RewardGrid()).size(), 3u);
    EXPECT_EQ(Label(window, "lab_limited_time"), "Left 0d 5h 0m");
    EXPECT_EQ(Playing(VxEventWindow::SOUND_CATEGORY), 1u);

    // The id alone is enough to mark the present as received. The record is stored while another
    // category is selected, so the event is selected again before its cell is read.
    VxEventDayRecvInfo got;
    got.m_eventId = kDayEvent;
    Character().SetEventDayRecvInfo(got);
    window->SelectEvent(VxEventType::EVERYDAY, kDayEvent, true);
    // The cells are fetched anew because the grid held the standard event's presents in between,
    // so the earlier pointers no longer stand for what is shown.
    cells = Cells(window->RewardGrid());
    ASSERT_EQ(cells.size(), 1u);
    day = cells[0]->GetComponent<VxCellEventDayPresent>();
    EXPECT_TRUE(Shown(day->CompleteMark()));
    EXPECT_FALSE(Shown(day->NewMark()));
    SendClick(cells[0]);
    // The single entry left is the request from the first press, since the queue was not reset.
    EXPECT_EQ(Rewards().size(), 1u) << "a received day-of-the-week present is not claimed again";

    // An event that ended while selected: no time, no present.
    Character().RemoveEventInfo(kStandard);
    window->SelectEvent(VxEventType::STANDARD, kStandard, false);
    EXPECT_EQ(Label(window, "lab_limited_time"), "");
    EXPECT_TRUE(Cells(window->RewardGrid()).empty());
}

TEST_F(EventWindowsTest, WithoutEventsNothingIsSelectedOrShown) {
    // The window must still open for a character with no events; it then reports the type NONE
    // instead of pointing at a category that does not exist.
    gui->CreateEventWindow();
    VxEventWindow* window = gui->EventWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EventType(), VxEventType::NONE);
    EXPECT_TRUE(window->CategoryButtons().empty());
    EXPECT_TRUE(Cells(window->RewardGrid()).empty());
}

// ---- the weekly present window ----

TEST_F(EventWindowsTest, TheWeekPageMarksTheReceivedDaysAndTheButtonClaimsTheNextDay) {
    struct Case {
        std::int32_t received;
        std::int32_t claimable;
        bool recorded;
        std::vector<bool> complete;
        bool button;
        std::vector<std::string> sent;
    };
    // The first case sends kind 2 with event id 0, because these presents hang on no event, and
    // day 3 + 1 = 4. Without a record the button stays hidden, unlike the standard event, where a
    // missing record offers day 1.
    const Case cases[] = {
        {3, 1, true, {true, true, true, false, false, false, false}, true, {"2 0 4"}},
        {3, 0, true, {true, true, true, false, false, false, false}, false, {}},
        {0, 0, false, {false, false, false, false, false, false, false}, false, {}},
    };
    // Cleared first so that the seven rows below are the whole table, and the cell count and the
    // day at each index can be relied on.
    dm->EventTables().m_evnetWeekDataTable.clear();
    for (int day = 1; day <= 7; ++day) {
        auto row = std::make_shared<VxEventDayRewardData>();
        row->m_day = day;
        row->m_presents = {{"골드", 1000 * day}};
        dm->EventTables().m_evnetWeekDataTable.push_back(row);
    }
    for (const Case& c : cases) {
        // The trace packs both numbers into one: 3 received and 1 open is reported as 31.
        SCOPED_TRACE(c.received * 10 + c.claimable);
        // The third case needs the account to have no daily-active record, so what an earlier case
        // stored has to go.
        VxMy::Instance()->m_myInfo.m_dailyActiveInfos.clear();
        if (c.recorded) DailyActive(VxEventRewardKind::PRESENT_DAY7, c.received, c.claimable);
        gui->CreateEventWeekWindow();
        VxEventWeekWindow* window = gui->EventWeekWindow();
        ASSERT_NE(window, nullptr);
        std::vector<bool> complete;
        for (engine::GameObject* cell : Cells(window->RewardGrid()))
            complete.push_back(Shown(Child(cell, "spr_complete")));
        EXPECT_EQ(complete, c.complete);
        ASSERT_EQ(Cells(window->RewardGrid()).size(), 7u);
        // Index 3 is day 4, as the rows start at day 1.
        EXPECT_EQ(Label(Cells(window->RewardGrid())[3], "lab_day"), "Day 4");
        EXPECT_EQ(Children(Child(Cells(window->RewardGrid())[3], "grid_items")).size(), 1u);
        EXPECT_EQ(Shown(window->GetRewardButton()), c.button);
        engine::GameObject* tab = window->PageButton(VxEventWeekPage::WEEK);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->name(), "WEEK");
        EXPECT_EQ(Shown(Child(tab, VxRequiredSystem::MARK_NAME)), c.claimable > 0);
        // The press is sent even in the cases where the button is hidden, so they also check that
        // nothing gets queued by a press that should not count.
        SendClick(window->GetRewardButton());
        EXPECT_EQ(Rewards(), c.sent);
        gui->PopWindow();
        VxTransactionQueue::Instance().ResetState();
    }
}

TEST_F(EventWindowsTest, OnlyTheWeekTabIsOfferedAndTheOtherPagesSendNothing) {
    dm->EventTables().m_evnetStarterDataTable.clear();
    for (int day = 1; day <= 2; ++day) {
        auto row = std::make_shared<VxEventDayRewardData>();
        row->m_day = day;
        // Day 1 gets amount 0 and day 2 gets 50, so the two cells below show the difference
        // between a present without an item and one with it.
        row->m_presents = {{"골드", day == 1 ? 0 : 50}};
        dm->EventTables().m_evnetStarterDataTable.push_back(row);
    }
    // Two days received out of two rows, yet one still open: the button must stay hidden because
    // there is no third row to claim, whatever the count says.
    DailyActive(VxEventRewardKind::PRESENT_STARTER, 2, 1);
    gui->CreateEventWeekWindow();
    VxEventWeekWindow* window = gui->EventWeekWindow();
    ASSERT_NE(window, nullptr);
    // All three tabs exist as objects and only the first is active, so the count and the
    // visibility are checked separately.
    std::vector<engine::GameObject*> tabs = Children(Child(window, "grid_char_category"));
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_TRUE(Shown(tabs[0]));
    EXPECT_FALSE(Shown(tabs[1]));
    EXPECT_FALSE(Shown(tabs[2]));

    // The tab for this page is hidden, so the test selects the page directly to reach it.
    window->SelectPage(VxEventWeekPage::STARTER, true);
    std::vector<engine::GameObject*> cells = Cells(window->RewardGrid());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Children(Child(cells[0], "grid_items")).empty()) << "a present of amount 0 shows no item";
    EXPECT_EQ(Children(Child(cells[1], "grid_items")).size(), 1u);
    EXPECT_FALSE(Shown(window->GetRewardButton())) << "every starter row received";
    SendClick(window->GetRewardButton());
    EXPECT_TRUE(Rewards().empty()) << "only the week page's button claims";

    // Even with this state set on the character, the page is expected to list no cells.
    Character().m_newSeasonMemberState = 1;
    window->SelectPage(VxEventWeekPage::NEW_MEMBER, false);
    EXPECT_TRUE(Cells(window->RewardGrid()).empty());
}

TEST_F(EventWindowsTest, AStarterCellClaimsTheNextDayUpToDaySeven) {
    VxStarterPresentData row1;
    row1.m_day = 1;
    row1.m_presents = {{"골드", 10}};
    // A copy of the first row with only the day changed, so the cases differ by day and not by
    // present.
    VxStarterPresentData row4 = row1;
    row4.m_day = 4;
    // The row pointers refer to the local rows above, which outlive the loop.
    struct Case {
        std::int32_t received;
        std::int32_t claimable;
        const VxStarterPresentData* row;
        bool disabled;
        bool isNew;
        std::vector<std::string> sent;
        bool box;
    };
    // As in the event window, the request names the next day and not the cell's own. With 3
    // received, cell 4 is new and sends day 4. With 4 received the same cell is disabled but its
    // press sends day 5. With 7 received nothing is sent and no notice appears, while an open
    // count of 0 brings the notice.
    const Case cases[] = {
        {0, 1, &row1, false, false, {"3 0 1"}, false}, {3, 1, &row4, false, true, {"3 0 4"}, false},
        {4, 1, &row4, true, false, {"3 0 5"}, false},  {7, 1, &row4, true, false, {}, false},
        {2, 0, &row4, false, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received * 10 + c.claimable);
        DailyActive(VxEventRewardKind::PRESENT_STARTER, c.received, c.claimable);
        // The cell is built by hand with just the children it works with. They are attached, and
        // the label added, before Init runs and SetData fills them. After attaching, the parent
        // keeps the children, since the temporary references end with the statement.
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create("cell_starter");
        for (const char* name : {"spr_disable", "lab_name", "grid_reward_item", "spr_required_new"})
            VxUtil::AttachChild(obj.get(), engine::GameObject::Create(name).get());
        Child(obj.get(), "lab_name")->AddComponent<engine::ui::Label>();
        auto* cell = obj->AddComponent<VxCellEventStarter>();
        cell->Init();
        cell->SetData(*c.row, c.row->m_day);
        EXPECT_EQ(Label(obj.get(), "lab_name"), "Day " + std::to_string(c.row->m_day));
        EXPECT_EQ(Children(Child(obj.get(), "grid_reward_item")).size(), 1u);
        EXPECT_EQ(Shown(Child(obj.get(), "spr_disable")), c.disabled);
        EXPECT_EQ(Shown(Child(obj.get(), "spr_required_new")), c.isNew);
        SendClick(obj.get());
        EXPECT_EQ(Rewards(), c.sent);
        EXPECT_EQ(TopBoxText() == "Nothing to claim", c.box);
        while (!gui->PushWindows().empty()) gui->PopWindow();
        VxTransactionQueue::Instance().ResetState();
        // This object belongs to no window, so popping the windows does not remove it and each
        // case has to destroy its own.
        engine::Object::Destroy(obj.get());
    }
}

// ---- the starter event window ----

TEST_F(EventWindowsTest, TheStarterWindowShowsTheCategoryItIsGivenAndSendsTheCoupon) {
    SetText(122, "Starter presents");
    StandardEvent(kStandard, 3);
    gui->CreateEventStarterWindow();
    VxEventStarterWindow* window = gui->EventStarterWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Categories().empty()) << "the window adds no category by itself";
    // The selection starts at 1 even while the list is empty, so a press on the receive-all button
    // finds no entry behind the index and must queue nothing.
    EXPECT_EQ(window->Selected(), 1);
    SendClick(Child(window, "btn_receive_all"));
    EXPECT_TRUE(Queued<VxTxnPackageReward>().empty());

    // Entries are numbered from 0 in the order they are added, which makes the login event number
    // 1. The last argument is the id of the record behind the entry, here the event's id, and 0
    // for entries that have none.
    window->AddCategory(VxStarterCategoryKind::NEWVI, "New", &VxEventStarterWindow::OnClickCategoryEntry,
                        true, 0);
    window->AddCategory(VxStarterCategoryKind::EVENT, "Login", &VxEventStarterWindow::OnClickCategoryEntry,
                        false, kStandard);
    window->AddCategory(VxStarterCategoryKind::COUPON, "Coupon", &VxEventStarterWindow::OnClickCategoryEntry,
                        false, 0);
    ASSERT_EQ(window->Categories().size(), 3u);
    engine::GameObject* eventButton = window->Categories()[1].m_button.get();
    ASSERT_NE(eventButton, nullptr);
    // The button's name is the entry's index in the list.
    EXPECT_EQ(eventButton->name(), "1");
    EXPECT_EQ(Label(eventButton, "lab_title"), "Login");
    EXPECT_EQ(Label(eventButton, "lab_title_on"), "Login") << "every label of the button";

    SendClick(eventButton);
    EXPECT_EQ(Playing(VxEventStarterWindow::SOUND_CATEGORY), 0u) << "entry 1 is the selection at opening";
    // The press above was on the entry already selected, so the test selects it directly to have
    // its page filled before the title and the three presents are read.
    window->SelectCategory(1, true);
    EXPECT_EQ(Label(window, "lab_title"), "2026-03-01 10:00:00 ~ 2026-03-08 09:59:00");
    EXPECT_EQ(Cells(window->PresentGrid()).size(), 3u);

    // Moving to another entry must replace the title and remove the event's presents from the
    // grid, and it is the first press that plays the sound.
    SendClick(window->Categories()[0].m_button.get());
    EXPECT_EQ(window->Selected(), 0);
    EXPECT_EQ(Label(window, "lab_title"), "Starter presents");
    EXPECT_TRUE(Cells(window->PresentGrid()).empty());
    EXPECT_EQ(Playing(VxEventStarterWindow::SOUND_CATEGORY), 1u);

    SendClick(window->Categories()[2].m_button.get());
    EXPECT_TRUE(Shown(Child(window, "pos_coupon")));
    EXPECT_FALSE(Shown(Child(window, "pos_starter")));
    // The spaces around the code are there to show whether anything trims the input on its way
    // into the request.
    Child(window, "input")->GetComponent<engine::ui::Label>()->text = " AB-12 ";
    SendClick(Child(window, "btn_coupon_reward"));
    auto coupons = Queued<VxTxnCuponReward>();
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(coupons[0]->RequestFor(coupons[0]->Id()).m_couponCode, " AB-12 ") << "sent unchanged";
}

TEST_F(EventWindowsTest, AnAchievementPackageListsItsStepsWithTheLevelEachNeeds) {
    SetText(126, "Level {0}");
    ItemRow(900, "starter pack");
    // The group is stored under the package's item number, 900, and not under the number of the
    // character's record.
    VxPackageAchievementGroup& group = dm->PackageTables().m_packageAchievementGroupTable.GetOrAdd(900);
    group.m_rows.clear();
    for (const auto& [step, level] : {std::pair{1, 0}, std::pair{2, 10}, std::pair{3, 30}}) {
        auto row = std::make_shared<VxPackageAchievementData>();
        row->m_idx = step;
        row->m_packageId = 900;
        row->m_needLevel = level;
        row->m_presents = {{"골드", 100}};
        group.m_rows.push_back(row);
    }
    // Two numbers are at work here: the category is given the record's id, 55, and the steps are
    // found through the package item, 900, that the record names. The cells must carry 55.
    VxPackageAchieveInfo record;
    record.m_packageId = 55;
    record.m_value2 = 900;  // the package item
    record.m_value3 = 2;    // steps received
    Character().SetPackageAchieveInfo(record);
    // Level 20 lies between the needs of steps 2 and 3, so one step is within reach and one is
    // not.
    Character().m_level = 20;

    gui->CreateEventStarterWindow();
    VxEventStarterWindow* window = gui->EventStarterWindow();
    ASSERT_NE(window, nullptr);
    window->AddCategory(VxStarterCategoryKind::PACKAGE, "Pack", &VxEventStarterWindow::OnClickCategoryEntry,
                        false, 55);
    window->SelectCategory(0, true);
    EXPECT_TRUE(Shown(Child(window, "pos_package_achieve")));
    EXPECT_FALSE(Shown(Child(window, "pos_package_daliy")));
    EXPECT_FALSE(Shown(Child(window, "pos_starter")));
    EXPECT_EQ(Label(Child(window, "pos_package_achieve"), "lab_pak_name"), "starter pack");
    ASSERT_NE(window->AchieveList(), nullptr);
    std::vector<std::string> steps;
    // The steps are read from the list's data rather than from its cells, so the check does not
    // depend on which rows have a cell at the moment.
    for (const auto& item : window->AchieveList()->items()) {
        const auto* data = dynamic_cast<const VxPackageAchieveCellData*>(item.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_uid, 55u);
        steps.push_back(data->m_condition + (data->m_received ? " got" : " open") +
                        (data->m_enabled ? " on" : " off"));
    }
    // The first two steps are received, as the record says. Step 1 needs level 0, so it has no
    // condition text and is not enabled. Step 2 needs 10, which level 20 meets. Step 3 needs 30,
    // so it is open but off.
    EXPECT_EQ(steps, (std::vector<std::string>{" got off", "Level 10 got on", "Level 30 open off"}));
}

TEST_F(EventWindowsTest, ADailyPackagePageClaimsItsPresentsOnlyWhileSomeAreOpen) {
    VxPackagePresentInfo record;
    record.m_id = 66;
    record.m_value2 = 300;  // the package's number
    record.m_value5 = 0;    // nothing to claim yet
    // The shared record is a copy of the local one, so later changes have to go through the list
    // and not through the local variable.
    Character().m_packagePresentInfos = {std::make_shared<VxPackagePresentInfo>(record)};
    gui->CreateEventStarterWindow();
    VxEventStarterWindow* window = gui->EventStarterWindow();
    ASSERT_NE(window, nullptr);
    // The category kind is the same as for an achievement package. The page differs because id 66
    // is found among the package presents, where 55 was found among the achievement records.
    window->AddCategory(VxStarterCategoryKind::PACKAGE, "Daily", &VxEventStarterWindow::OnClickCategoryEntry,
                        false, 66);
    window->SelectCategory(0, true);
    EXPECT_TRUE(Shown(Child(window, "pos_package_daliy")));
    EXPECT_FALSE(Shown(Child(window, "pos_package_achieve")));
    EXPECT_FALSE(Shown(Child(window, "btn_receive_all"))) << "nothing open";
    // The handler is called directly because its button is hidden; it has to check the open count
    // itself and answer with the notice.
    window->OnClickReceiveAll();
    EXPECT_EQ(TopBoxText(), "Nothing to claim");
    EXPECT_TRUE(Queued<VxTxnPackageReward>().empty());

    // The change is made in the record itself, and selecting the category again makes the page
    // read it and show the button.
    Character().m_packagePresentInfos.front()->m_value5 = 2;
    window->SelectCategory(0, false);
    EXPECT_TRUE(Shown(Child(window, "btn_receive_all")));
    window->OnClickReceiveAll();
    const auto claims = Queued<VxTxnPackageReward>();
    ASSERT_EQ(claims.size(), 1u);
    const auto body = claims[0]->RequestFor(1);
    EXPECT_EQ(body.m_packageId, 66u) << "the record";
    EXPECT_EQ(body.m_rewardKey, 300u) << "its number";
}

// ---- the event shop and the season reward window ----

TEST_F(EventWindowsTest, TheEventShopListsTheSpecialEventsWithTheirRemainingTimes) {
    // These texts are not tied to an event id, so both events show the same name, title and
    // description and are told apart by their times.
    dm->m_langEventTable.GetOrAdd(0).GetOrAdd(51) = "Shop";
    dm->m_langEventTable.GetOrAdd(0).GetOrAdd(52) = "Title";
    dm->m_langEventTable.GetOrAdd(0).GetOrAdd(53) = "Desc";
    VxLangMgr::Instance()->SetLanguage(0);
    // The times are in minutes. 26 * 60 = 1560 is shown as 1d 2h 0m, while 90 is below one day and
    // shown as 01:30. The second event has the two swapped, so each label is checked in both
    // forms.
    for (const auto& [id, minutes, drop] : {std::tuple{31ull, 26 * 60, 90}, std::tuple{32ull, 90, 26 * 60}}) {
        VxEventSpecialInfo special;
        special.m_eventId = id;
        special.m_value6 = minutes;
        special.m_value8 = drop;
        Character().SetEventSpecialInfo(special);
    }
    gui->CreateEventShopWindow();
    VxEventShopWindow* window = gui->EventShopWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EventId(), 31u);
    std::vector<engine::GameObject*> buttons = Children(window->CategoryGrid());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->name(), "31");
    EXPECT_EQ(Label(buttons[0], "lab_name"), "Shop");
    EXPECT_EQ(Label(buttons[1], "lab_name"), "Shop");
    EXPECT_TRUE(buttons[0]->GetComponent<engine::ui::Toggle>()->value());
    EXPECT_FALSE(buttons[1]->GetComponent<engine::ui::Toggle>()->value());
    EXPECT_EQ(Label(window, "lab_schedule"), "Event Left 1d 2h 0m");
    EXPECT_EQ(Label(window, "lab_drop_schedule"), "Drop Left 01:30");
    EXPECT_EQ(Label(window, "lab_event_title"), "Title");
    EXPECT_EQ(Label(window, "lab_event_desc"), "Desc");
    auto* image = VxUtil::FindChildComponent<engine::ui::Texture>(&window->gameObject(), "tex_event_image");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->mainTexture, nullptr);

    // A press on the event already selected plays no sound; the count of 1 further down then
    // belongs to the second button alone.
    SendClick(buttons[0]);
    EXPECT_EQ(Playing(VxEventShopWindow::SOUND_CATEGORY), 0u);
    SendClick(buttons[1]);
    EXPECT_EQ(window->EventId(), 32u);
    EXPECT_EQ(Label(window, "lab_schedule"), "Event Left 01:30");
    EXPECT_EQ(Label(window, "lab_drop_schedule"), "Drop Left 1d 2h 0m");
    EXPECT_EQ(Label(window, "lab_event_title"), "Title");
    EXPECT_EQ(Playing(VxEventShopWindow::SOUND_CATEGORY), 1u);

    // The game state's frame update ticks the open shop's labels; an event that ended leaves them.
    Character().GetEventSpecialInfo(32)->m_remainTime = 61 * 60 + 30;
    VxGameInfo::Instance()->Update();
    EXPECT_EQ(Label(window, "lab_schedule"), "Event Left 01:01");
    // With the record gone there is no time to show, so the update has to cope with the missing
    // event and keep the last text.
    Character().RemoveEventSpecialInfo(32);
    window->UpdateRemainTimes();
    EXPECT_EQ(Label(window, "lab_schedule"), "Event Left 01:01");
}

TEST_F(EventWindowsTest, TheSeasonRewardWindowListsTheGroupsAndClaimsTheRecord) {
    SetText(85, "First");
    SetText(88, "Fourth");
    auto record = std::make_shared<VxEventSeasonRewardInfo>();
    record->m_eventId = 4242;
    // The kind picks the line's text counting up from 85: kind 0 gives 85 and kind 3 gives 88.
    // Kind 9 has no text, but its line and its items must still be listed.
    for (std::int32_t kind : {0, 3, 9}) {
        VxSeasonRewardGroup group;
        group.m_value1 = kind;
        VxItemCountInfo gold;
        gold.m_itemCode = 4;
        gold.m_count = 5;
        // The same item appears twice on purpose: both entries must be shown and not merged into
        // one.
        group.m_items = {gold, gold};
        record->m_groups.push_back(group);
    }
    Character().m_eventSeasonRewardInfo = record;
    gui->CreateEventSeasonWindow();
    VxEventSeasonRewardInfoWindow* window = gui->EventSeasonRewardInfoWindow();
    ASSERT_NE(window, nullptr);
    std::vector<engine::GameObject*> lines = Children(window->RewardGrid());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Label(lines[0], "lab"), "First");
    EXPECT_EQ(Label(lines[1], "lab"), "Fourth");
    EXPECT_EQ(Label(lines[2], "lab"), "") << "kind 9 leaves the label as it was";
    EXPECT_EQ(Children(Child(lines[2], "grid_items")).size(), 2u);
    SendClick(Child(window, "btn_use"));
    // The claim is kind 4 with the record's own id; there is no day to name, so the number is 0.
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"4 4242 0"}));
}

// ---- where the game opens them ----

TEST_F(EventWindowsTest, TheMainWindowsMenuAndTheLobbyOpenTheEventWindows) {
    gui->CreateMasterWindow();
    VxMasterWindow* master = gui->MasterWindow();
    ASSERT_NE(master, nullptr);
    master->SetVisibleTopExpensionMenu(true);
    // The menu's buttons share a parent with the button that opens it, so the search starts from
    // that parent.
    engine::GameObject* menu = &master->TopMenuButton()->transform().parent()->gameObject();
    // The window is fetched through a function because it exists only after the press, while the
    // table is built before it.
    struct Case {
        const char* button;
        std::function<VxWindow*()> opened;
    };
    const Case cases[] = {
        {"btn_event", [&] { return static_cast<VxWindow*>(gui->EventWindow()); }},
        {"btn_attendance", [&] { return static_cast<VxWindow*>(gui->EventWeekWindow()); }},
        {"btn_event_shop", [&] { return static_cast<VxWindow*>(gui->EventShopWindow()); }},
    };
    VxEventSpecialInfo special;
    special.m_eventId = 77;
    Character().SetEventSpecialInfo(special);  // the shop opens only while a special event runs
    for (const Case& c : cases) {
        engine::GameObject* button = VxUtil::FindChild(menu, c.button, true);
        ASSERT_NE(button, nullptr) << c.button;
        SendClick(button);
        EXPECT_NE(c.opened(), nullptr) << c.button;
        while (!gui->PushWindows().empty()) gui->PopWindow();
    }

    gui->CreateLobbyWindow();
    // The lobby is a base window and not a pushed one, so it is taken from the end of that list
    // right after it is created.
    auto* lobby = dynamic_cast<VxLobbyWindow*>(gui->BaseWindows().back());
    ASSERT_NE(lobby, nullptr);
    SendClick(lobby->EventButton());
    VxEventStarterWindow* starter = gui->EventStarterWindow();
    ASSERT_NE(starter, nullptr);
    // The special event stored above is still running but gets no entry here, and the character
    // has no standard events or packages, which leaves the two fixed entries.
    ASSERT_EQ(starter->Categories().size(), 2u) << "the starter presents and the coupon entry";
    EXPECT_EQ(starter->Categories()[0].m_kind, VxStarterCategoryKind::NEWVI);
    EXPECT_EQ(starter->Categories()[1].m_kind, VxStarterCategoryKind::COUPON);
    EXPECT_EQ(starter->Selected(), starter->Categories()[0].m_index) << "the starter presents first";
    SendClick(lobby->EventButton());
    EXPECT_EQ(gui->EventStarterWindow()->Categories().size(), 2u) << "an open window keeps its list";
}

// ---- resources ----

TEST_F(EventWindowsTest, EveryNamedResourceLoadsAndEveryTextIsInTheTables) {
    for (const VxEventResource& resource : VX_EVENT_RESOURCES) {
        const std::string name(resource.name);
        if (resource.kind == VxEventResource::Kind::TEMPLATE) {
            // Each kind of resource goes through its own loader, and whatever is neither a
            // template nor a texture is taken as a sound.
            EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
        } else if (resource.kind == VxEventResource::Kind::TEXTURE) {
            EXPECT_NE(VxResourceManager::Instance()->LoadTexture(name), nullptr) << name;
        } else {
            auto clip = engine::Resources::Load<engine::audio::AudioClip>(
                VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
            // An assertion, because the next line reads the clip's length. A clip that loads but
            // is empty fails there.
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
        }
    }
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    for (const VxEventText& t : VX_EVENT_TEXTS) {
        // The count is checked before the texts are read by index, as operator[] would quietly add
        // an empty entry for a missing id. Each id must have two texts.
        ASSERT_EQ(texts.count(t.id), 1u) << t.id;
        ASSERT_EQ(texts[t.id].size(), 2u) << t.id;
        // Each text must hold the placeholders below its argument count and no others up to {3}.
        // With 2 arguments, {0} and {1} must be present and {2} and {3} absent, so a translation
        // that lost or gained one is caught.
        for (const std::string& text : texts[t.id])
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(text.find("{" + std::to_string(i) + "}") != std::string::npos, i < t.arguments)
                    << t.id << ": " << text;
    }
    // If the table cannot be opened no line is read, the map stays empty and each id checked at
    // the end fails.
    std::ifstream events(std::string(VX_SOURCE_DIR) + "/content/lang/18_LANG_EVENT_V01.tsv");
    std::map<int, int> eventColumns;
    for (std::string line; std::getline(events, line);) {
        const std::size_t tab = line.find('\t');
        // Lines without a tab and the header line are skipped, because stoi would throw on a first
        // column that is not a number.
        if (tab == std::string::npos || line.compare(0, tab, "key") == 0) continue;
        eventColumns[std::stoi(line.substr(0, tab))] =
            static_cast<int>(std::count(line.begin(), line.end(), '\t'));
    }
    // Two tabs mean a key followed by two text columns. An id missing from the file reads as 0
    // here and so fails as well.
    for (int id : VX_EVENT_SHOP_TEXTS) EXPECT_EQ(eventColumns[id], 2) << "event text " << id;
}

}  // namespace
}  // namespace vx_test
