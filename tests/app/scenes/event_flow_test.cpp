// Achievements and the season pass against the test peer on 127.0.0.1: the achievement the server
// counted is claimed from the window the main window's achievement button opens (through the knock),
// and a season-pass tier is collected from the window of the season pass button; each answer updates
// the model and the open window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/event_peer.h"
#include "client_flow_fixture.h"
#include "guide/required_system.h"
#include "managers/achievement_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/gui.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/main/master_window.h"
#include "ui/windows/achievement_window.h"
#include "ui/windows/battle_pass_window.h"

namespace {

using vxflow::StandbyToMasterTest;

constexpr std::int32_t kStageVictories = 10;  // DUNGEON_STAGE_VICTORY, a daily achievement of the tables
// Used both to look the pass up in the model and to check the id in the claim the peer received,
// so it has to match the pass the test events contain.
constexpr std::uint64_t kDailyPass = 501;

// Each test compares three views of one claim: what the peer logged, what the model holds after
// the answer, and what the open window shows.
class EventFlowTest : public StandbyToMasterTest {
protected:
    void LogInWithEvents(VxEventScriptOptions events) {
        // Set before the login, which runs the script. The event script wraps the next one, and
        // the log is captured as a shared pointer, so peer and test write and read the same object
        // and neither can outlive it.
        m_hostPart = [events, log = m_log](VxTestPeer::Script next) {
            return VxEventScript(events, log, std::move(next));
        };
        // These assertions leave only this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(LogInToStandby({}));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    }
    static VxGui* Gui() { return VxGui::Instance(); }
    static const VxAchieveNetInfo* Victories() {
        // Polled while the client is still starting, so a missing manager gives null, which the
        // waits read as "not yet".
        return VxAchievementManager::Exists() ? VxAchievementManager::Instance()->GetAchieveInfo(
                                                    static_cast<VxAchievementKind>(kStageVictories))
                                              : nullptr;
    }
    static std::shared_ptr<const VxBattlePassNetInfo> DailyPass() {
        // Any missing link, whether the model, the character or the pass, ends in null, so the
        // function can be polled from the first frame on.
        VxMy* my = VxMy::IfExists();
        const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
        const auto timed = character
                               ? character->GetBattlePassInfo(VxBattlePassKind::BATTLE_PASS_DAILY, kDailyPass)
                               : nullptr;
        return timed ? timed->m_info : nullptr;
    }

    // False stands for a hidden mark and also for a missing window, button or mark. The last check
    // of the season-pass test therefore leans on the earlier one, which saw the same mark active.
    static bool PassMarked() {
        VxMasterWindow* master = Gui()->MasterWindow();
        engine::GameObject* button = master ? master->BattlePassButton() : nullptr;
        engine::GameObject* mark =
            button ? VxUtil::FindChild(button, VxRequiredSystem::MARK_NAME, true) : nullptr;
        return mark && mark->activeSelf();
    }

    std::shared_ptr<VxEventPeerLog> m_log = std::make_shared<VxEventPeerLog>();
};

TEST_F(EventFlowTest, TheCountedAchievementIsClaimedFromTheWindowTheKnockOpens) {
    ASSERT_NO_FATAL_FAILURE(LogInWithEvents(VxTestEvents()));
    // This 10 is the pushed progress, not the achievement's kind, which happens to be 10 too.
    ASSERT_TRUE(Pump([] { return Victories() && Victories()->m_value4 == 10; })) << "no progress pushed";

    ASSERT_TRUE(ClickWhenTouchable("btn_top_menu"));
    ASSERT_TRUE(ClickWhenTouchable("btn_achievement"));
    ASSERT_TRUE(Pump([] { return Gui()->AchievementWindow() != nullptr; }))
        << "the knock answer opened no window";
    EXPECT_EQ(m_log->Knocks(), 1);
    VxAchievementWindow* window = Gui()->AchievementWindow();
    ASSERT_NE(window->List(), nullptr);
    ASSERT_FALSE(window->List()->items().empty());
    const auto* first = static_cast<const VxAchieveCellData*>(window->List()->items().front().get());
    ASSERT_NE(first->m_row, nullptr);
    EXPECT_EQ(static_cast<int>(first->m_row->m_kind), kStageVictories) << "the complete row comes first";
    // Kept to compare with after the claim: with 12 rows now, the wait below ends at 11.
    const std::size_t listed = window->List()->items().size();

    // The click goes to the first cell, so the check above that the first row is the counted
    // achievement is what ties this claim to it.
    ASSERT_TRUE(ClickWhenTouchable("cell_achieve_0/get_button"));
    ASSERT_TRUE(Pump([] { return Victories() && Victories()->m_value5 == 1; }))
        << "the claim was not answered";
    EXPECT_EQ(m_log->AchievementClaims(), std::vector<std::int32_t>{kStageVictories});
    // The list is refreshed separately from the model, so it gets a wait of its own.
    ASSERT_TRUE(Pump([&] { return window->List()->items().size() == listed - 1; }))
        << "the refreshed window still lists the claimed achievement";
    // A shorter list does not say which row went, so the remaining ones are checked by kind.
    for (const auto& item : window->List()->items())
        EXPECT_NE(static_cast<int>(static_cast<const VxAchieveCellData*>(item.get())->m_row->m_kind),
                  kStageVictories);
}

TEST_F(EventFlowTest, ASeasonPassTierIsCollectedFromTheSeasonPassButtonsWindow) {
    ASSERT_NO_FATAL_FAILURE(LogInWithEvents(VxTestEvents()));
    ASSERT_TRUE(Pump([] { return DailyPass() != nullptr; })) << "no season pass pushed";

    ASSERT_TRUE(ClickWhenTouchable("btn_battle_pass"));
    ASSERT_TRUE(Pump([] { return Gui()->BattlePassWindow() != nullptr; }))
        << "the season pass button opened nothing";
    // Closed once without claiming, to have the mark computed while a tier is still open. The
    // window is opened anew afterwards, and its pointer is taken only then.
    Gui()->BattlePassWindow()->Close();
    ASSERT_TRUE(Pump([] { return Gui()->BattlePassWindow() == nullptr; }));
    EXPECT_TRUE(PassMarked()) << "closing recomputes the main window's mark: a tier is claimable";
    ASSERT_TRUE(ClickWhenTouchable("btn_battle_pass"));
    ASSERT_TRUE(Pump([] { return Gui()->BattlePassWindow() != nullptr; }));
    VxBattlePassWindow* window = Gui()->BattlePassWindow();
    EXPECT_EQ(window->Kind(), VxBattlePassKind::BATTLE_PASS_DAILY);
    ASSERT_TRUE(window->HasClaimableReward()) << "steps 1 and 2 are reached and nothing received";

    ASSERT_TRUE(ClickWhenTouchable("btn_get_all"));
    ASSERT_TRUE(Pump([] { return DailyPass() && DailyPass()->m_value6 == 2; }))
        << "the claim was not answered";
    const auto claims = m_log->PassClaims();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].m_passId, kDailyPass);
    EXPECT_EQ(claims[0].m_kind, 0);
    EXPECT_EQ(claims[0].m_track, 3) << "one request for every tier";
    EXPECT_EQ(DailyPass()->m_value7, 2) << "the advert tier came with it";

    ASSERT_TRUE(Pump([&] { return !window->HasClaimableReward(); }));
    std::vector<bool> received;
    for (engine::ui::RecycleCell* cell : window->List()->cells()) {
        // Inactive cells are skipped, as they show no tier; the comparison below then expects
        // exactly three active ones.
        if (!cell->gameObject().activeSelf()) continue;
        received.push_back(
            static_cast<VxBattlePassCell*>(cell)->m_rewardButtonBase->m_goRecievedReward->activeSelf());
    }
    EXPECT_EQ(received, (std::vector<bool>{true, true, false}))
        << "steps 1 and 2 received, step 3 not reached";
    // Starts as true, so the check below passes only if the lookup has really reported the button
    // as inactive.
    bool active = true;
    ASSERT_NE(engine::test::FindUiObject("btn_get_all", &active), nullptr);
    EXPECT_FALSE(active) << "nothing is left to collect";

    window->Close();
    ASSERT_TRUE(Pump([] { return Gui()->BattlePassWindow() == nullptr; }));
    EXPECT_FALSE(PassMarked()) << "closing recomputes the mark: nothing is left";
}

}  // namespace
