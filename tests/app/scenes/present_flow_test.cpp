// Event presents against the test peer on 127.0.0.1: the events the server pushes on entry are listed by
// the event window, opened from the main window's expansion menu; a press on a received day claims the
// next day, the server's receive record and answer mark it received, and a further press finds nothing
// to claim. The weekly present's day is claimed from its window the same way; the season reward is
// claimed once, its window closing on success and staying with the ended-event box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/present_peer.h"
#include "client_flow_fixture.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/cell_event_present.h"
#include "ui/framework/gui.h"
#include "ui/windows/event_week_window.h"
#include "ui/windows/event_window.h"

namespace {

using vxflow::StandbyToMasterTest;

// Each test passes this id to VxTestPresents, and the fixture waits on it, so the pushed events,
// the waits and the expected claims must all use the same value.
constexpr std::uint64_t kEvent = 501;

// Puts a present script around the peer's own script. The peer records claims in a log that the
// test shares, so a test can check both what the client shows and what was actually sent.
class PresentFlowTest : public StandbyToMasterTest {
protected:
    // Ends with the main scene up and the event records present. A failed ASSERT returns only from
    // this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void LogInWithPresents(VxPresentScriptOptions presents) {
        // Set before the login, so that the script is in place when the peer starts talking. The
        // options are captured by copy, so later changes to the caller's object have no effect.
        // The log is captured as a shared pointer, so both sides see the same claims.
        m_hostPart = [presents, log = m_log](VxTestPeer::Script next) {
            return VxPresentScript(presents, log, std::move(next));
        };
        ASSERT_NO_FATAL_FAILURE(LogInToStandby({}));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        // Reaching the scene does not prove that the events have arrived, so this polls for both
        // the receive record and the present row 7. That 7 matches the day count every test passes
        // to VxTestPresents; change them together.
        ASSERT_TRUE(Pump([] {
            const VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
            return character && character->GetEventRecvInfo(kEvent) &&
                   character->GetEventPresentInfo(kEvent, 7);
        })) << "the events were never pushed";
    }
    // Static, so the captureless lambdas given to Pump can call it.
    static VxGui* Gui() { return VxGui::Instance(); }
    // "C" complete, "N" new, "-" neither, per present cell.
    static std::string Marks(VxEventWindow* window) {
        // The window must not be null. A missing grid gives an empty string, which matches no
        // expected pattern.
        std::string out;
        engine::GameObject* grid = window->RewardGrid();
        for (std::size_t i = 0; grid && i < grid->transform().childCount(); ++i) {
            auto* cell = grid->transform().GetChild(i)->gameObject().GetComponent<VxCellEventPresent>();
            const bool complete = cell && cell->CompleteMark() && cell->CompleteMark()->activeSelf();
            const bool isNew = cell && cell->NewMark() && cell->NewMark()->activeSelf();
            // Complete wins when both marks are active. With days 1 and 2 received and day 3 new,
            // seven cells read "CCN----".
            out += complete ? "C" : (isNew ? "N" : "-");
        }
        return out;
    }
    // Reads the last pushed window. With no window or no label it returns an empty string, so a
    // caller can poll it before the box has opened.
    std::string TopBoxMessage() {
        std::vector<VxWindow*> pushed = Gui()->PushWindows();
        if (pushed.empty()) return {};
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&pushed.back()->gameObject(), "lab_msg");
        return label ? label->text : std::string();
    }

    std::shared_ptr<VxPresentPeerLog> m_log = std::make_shared<VxPresentPeerLog>();
};

TEST_F(PresentFlowTest, APresentClaimedFromTheEventWindowIsMarkedReceived) {
    ASSERT_NO_FATAL_FAILURE(LogInWithPresents(VxTestPresents(kEvent, 7, 2, 1)));
    ASSERT_TRUE(ClickWhenTouchable("btn_top_menu"));
    ASSERT_TRUE(ClickWhenTouchable("btn_event"));
    ASSERT_TRUE(Pump([] { return Gui()->EventWindow() != nullptr; })) << "the event button opened no window";
    VxEventWindow* window = Gui()->EventWindow();
    EXPECT_EQ(window->EventId(), kEvent);
    ASSERT_EQ(Marks(window), "CCN----");

    // The first day was received long ago; pressing it claims the next day, the third.
    engine::GameObject* grid = window->RewardGrid();
    // ClickWhenTouchable finds its target by name, so the cell gets a name of its own first.
    grid->transform().GetChild(0)->gameObject().SetName("event_day_1");
    ASSERT_TRUE(ClickWhenTouchable("event_day_1"));
    // The window is fetched again on every poll, so the check does not depend on the earlier
    // pointer.
    ASSERT_TRUE(Pump([&] { return Marks(Gui()->EventWindow()) == "CCC----"; }))
        << "the answer never marked day 3: " << Marks(Gui()->EventWindow());
    // Fatal, because the next lines index the first claim.
    ASSERT_EQ(m_log->Claims().size(), 1u);
    EXPECT_EQ(m_log->Claims()[0].m_rewardKind, 1);
    EXPECT_EQ(m_log->Claims()[0].m_eventId, kEvent);
    // The claim carries the next day, not the pressed one: two days were received, so pressing day
    // 1 sends 3.
    EXPECT_EQ(m_log->Claims()[0].m_value, 3);
    const auto received = VxMy::Instance()->CharacterInfo()->GetEventRecvInfo(kEvent);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->m_value3, 3);
    EXPECT_EQ(received->m_value4, 0);

    // Nothing left to claim today: the box, and no request.
    window = Gui()->EventWindow();
    // Children count from zero, so child 3 is day 4.
    window->RewardGrid()->transform().GetChild(3)->gameObject().SetName("event_day_4");
    ASSERT_TRUE(ClickWhenTouchable("event_day_4"));
    ASSERT_TRUE(Pump([&] {
        const std::string shown = TopBoxMessage();
        // Either language's text passes, so the test does not depend on the language in use.
        return shown.find("You have already claimed today's reward.") != std::string::npos ||
               shown.find("오늘의 보상을 이미 받았습니다.") != std::string::npos;
    })) << "no box for a day with nothing to claim";
    // Checked once the box is up, when the press has been handled; the count is still 1, so no
    // second claim reached the peer.
    EXPECT_EQ(m_log->Claims().size(), 1u);
    // ADD_FAILURE does not stop the loop, so every logged error is reported.
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

TEST_F(PresentFlowTest, TheWeeklyPresentIsClaimedFromItsWindow) {
    ASSERT_NO_FATAL_FAILURE(LogInWithPresents(VxTestPresents(kEvent, 7, 2, 1)));
    // The login helper waits only for the event records, so the weekly record needs its own wait.
    ASSERT_TRUE(Pump([] {
        return VxMy::Instance()->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_DAY7) != nullptr;
    }));
    ASSERT_TRUE(ClickWhenTouchable("btn_top_menu"));
    ASSERT_TRUE(ClickWhenTouchable("btn_attendance"));
    ASSERT_TRUE(Pump([] { return Gui()->EventWeekWindow() != nullptr; })) << "no weekly present window";
    ASSERT_TRUE(ClickWhenTouchable("btn_getReward"));
    ASSERT_TRUE(Pump([] {
        const VxDailyActiveInfo* week =
            VxMy::Instance()->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_DAY7);
        // Both values must hold in the same poll. The record is looked up afresh each time instead
        // of keeping a pointer across frames.
        return week && week->m_value == 1 && week->m_activeValue2 == 0;
    })) << "the server's daily-active record never came";
    ASSERT_EQ(m_log->Claims().size(), 1u);
    EXPECT_EQ(m_log->Claims()[0].m_rewardKind, 2);
    EXPECT_EQ(m_log->Claims()[0].m_value, 1);
    VxEventWeekWindow* window = Gui()->EventWeekWindow();
    ASSERT_NE(window, nullptr);
    // The button may hide some frames after the record changes, so this is polled too.
    ASSERT_TRUE(Pump([&] { return !window->GetRewardButton()->activeSelf(); }))
        << "the button stays after the claim";
    // Child 0 is the first day, the one just claimed with value 1.
    EXPECT_TRUE(
        VxUtil::FindChild(&window->RewardGrid()->transform().GetChild(0)->gameObject(), "spr_complete", true)
            ->activeSelf());
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

TEST_F(PresentFlowTest, TheSeasonRewardIsClaimedOnceAndItsWindowClosesOnlyOnSuccess) {
    VxPresentScriptOptions presents = VxTestPresents(kEvent, 7, 2, 1);
    VxEventSeasonRewardInfo season;
    season.m_eventId = 9001;
    VxSeasonRewardGroup group;
    group.m_value1 = 0;
    VxItemCountInfo gold;
    gold.m_itemCode = 4;
    gold.m_count = 3000;
    group.m_items = {gold};
    season.m_groups = {group};
    // Filled in before the login, because the script takes its own copy of the options there.
    presents.seasonReward = {season};
    ASSERT_NO_FATAL_FAILURE(LogInWithPresents(presents));
    ASSERT_TRUE(Pump([] { return VxMy::Instance()->CharacterInfo()->m_eventSeasonRewardInfo != nullptr; }));

    Gui()->CreateEventSeasonWindow();
    ASSERT_NE(Gui()->EventSeasonRewardInfoWindow(), nullptr);
    ASSERT_TRUE(ClickWhenTouchable("btn_use"));
    ASSERT_TRUE(Pump([] { return Gui()->EventSeasonRewardInfoWindow() == nullptr; }))
        << "a successful claim closes the window";
    ASSERT_EQ(m_log->Claims().size(), 1u);
    EXPECT_EQ(m_log->Claims()[0].m_rewardKind, 4);
    EXPECT_EQ(m_log->Claims()[0].m_eventId, 9001u);

    // The server ended the season meanwhile: text 340, and the window stays.
    VxMy::Instance()->CharacterInfo()->m_eventSeasonRewardInfo->m_eventId = 9002;
    // The client's record now says 9002, an id the peer's script was never given, while the season
    // it was given is 9001.
    Gui()->CreateEventSeasonWindow();
    ASSERT_TRUE(ClickWhenTouchable("btn_use"));
    ASSERT_TRUE(Pump([&] {
        const std::string shown = TopBoxMessage();
        return shown.find("The event has ended.") != std::string::npos ||
               shown.find("이벤트가 종료되었습니다.") != std::string::npos;
    })) << "no box for an ended event";
    EXPECT_NE(Gui()->EventSeasonRewardInfoWindow(), nullptr);
    // Unlike the already claimed day, which is stopped before any request, this claim does reach
    // the peer: the count goes from 1 to 2, and the window stays open.
    EXPECT_EQ(m_log->Claims().size(), 2u);
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

}  // namespace
