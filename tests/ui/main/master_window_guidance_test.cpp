// The main window under guidance: the quest bar's navigate button runs the current quest's handler
// against the real window, and the recomputed new-marks land on its controls.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/tutorial_tables.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "master_window_fixture.h"
#include "presentation/ui_navigation_shake.h"

namespace vx_test {
namespace {

using Type = VxTutorialQuestType;

// Puts the main window under the tutorial and new-mark singletons and reads the outcome from its
// tabs and controls. The quest tests go through Navigate, which plants a quest row, makes it
// current with no progress, redraws the bar and clicks, so a test names a type and then checks the
// open category or a shake component. The mark tests own an item instead, let a recomputation run
// and look for the mark under the character tab. Window and singletons keep their state between
// steps of a test, so the order of calls matters.
class MasterWindowGuidanceTest : public MasterWindowTest {
protected:
    // The quest of that type becomes current and the bar is drawn, then the navigate button pressed.
    void Navigate(Type type) {
        // Adding the type to 500 gives two quest types in one test separate rows, and lets a test
        // rebuild the id to change the progress later.
        const int id = 500 + static_cast<int>(type);
        auto row = std::make_shared<VxTutorialQuestData>();
        row->id = id;
        row->questType = type;
        row->targetCount = 10;
        dm->TutorialTables().m_tutorialQuestTable.TryAdd(id, row);
        VxTutorialSystem::Instance()->SetTutorialInfo(id, 0);
        master->UpdateTutorial();
        engine::GameObject* navi = Find(VxTutorialSystem::NAVI_BUTTON);
        // A fatal assertion leaves only this helper; the calling test runs on with its next line.
        ASSERT_NE(navi, nullptr);
        SendClick(navi);
    }
    // Null reads as not shaken, so a true result also proves that the control exists.
    static bool Shaken(engine::GameObject* obj) { return obj && obj->GetComponent<VxUiNavigationShake>(); }
};

TEST_F(MasterWindowGuidanceTest, TheNavigateButtonOpensTheQuestsTab) {
    Navigate(Type::T_ITEM_MOUNT_SKILL);
    EXPECT_EQ(master->MenuCategory(), VxMenuCategory::MENU_SKILL);
    Navigate(Type::T_ABILITY_PASSIVE_ST_LEVEL_UP);
    EXPECT_EQ(master->MenuCategory(), VxMenuCategory::MENU_CHARACTER);
    EXPECT_EQ(master->CharacterCategory(), VxCharacterCategory::STATS);
    Navigate(Type::T_ITEM_ENCHANT_RING);
    EXPECT_EQ(master->MenuCategory(), VxMenuCategory::MENU_EQUIPMENT);
    EXPECT_EQ(master->EquipmentCategory(), VxEquipmentCategory::ACCESSORY);
    Navigate(Type::T_GAMBLE_RING);
    EXPECT_EQ(master->ShopGambleCategory(), VxMountSlotKind::RING);
}

TEST_F(MasterWindowGuidanceTest, TheContentsStepShakesTheContentsTabWhileItIsClosed) {
    // Another tab is opened first, because the contents tab button is the target only while its
    // own tab is closed.
    master->OpenMenu(VxMenuCategory::MENU_SKILL, false);
    Navigate(Type::T_ARENA_ENTER);
    EXPECT_TRUE(Shaken(master->GetMenuButton(VxMenuCategory::MENU_CONTENTS)));
    Navigate(Type::T_DUNGEON_STAGE_VICTORY);
    EXPECT_TRUE(Shaken(master->BossCallButton()));
}

TEST_F(MasterWindowGuidanceTest, AReachedTargetShakesTheRewardButton) {
    Navigate(Type::T_HUNTER_LEVEL);
    EXPECT_FALSE(Shaken(Find(VxTutorialSystem::REWARD_BUTTON)));
    // Progress 10 equals the targetCount that Navigate wrote, so the same quest now counts as
    // reached.
    VxTutorialSystem::Instance()->SetTutorialInfo(500 + static_cast<int>(Type::T_HUNTER_LEVEL), 10);
    master->UpdateTutorial();
    SendClick(Find(VxTutorialSystem::REWARD_BUTTON));  // the reward request goes out
    VxTutorialSystem::Instance()->CallNavigation();
    EXPECT_TRUE(Shaken(Find(VxTutorialSystem::REWARD_BUTTON)));
}

TEST_F(MasterWindowGuidanceTest, TheMarksReachTheMainWindowsControls) {
    Own(Row(4100, "레벨 포인트"), 3);
    VxRequiredSystem::Instance()->ConfirmRequired();
    Step(1);
    engine::GameObject* tab = master->GetMenuButton(VxMenuCategory::MENU_CHARACTER);
    ASSERT_NE(tab, nullptr);
    engine::GameObject* mark = VxUtil::FindChild(tab, VxRequiredSystem::MARK_NAME, true);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(MasterWindowGuidanceTest, UpdateWindowRecomputesTheMarksOnceOneFrameLater) {
    Step(2);  // the window's own first recomputation has run
    VxRequiredSystem* marks = VxRequiredSystem::Instance();
    ASSERT_NE(marks, nullptr);
    engine::GameObject* tab = master->GetMenuButton(VxMenuCategory::MENU_CHARACTER);
    ASSERT_NE(tab, nullptr);
    // A mark that was not created and one that is inactive both read as not shown.
    const auto shown = [tab] {
        engine::GameObject* mark = VxUtil::FindChild(tab, VxRequiredSystem::MARK_NAME, true);
        return mark && mark->activeSelf();
    };
    ASSERT_FALSE(shown());
    // Earlier recomputations are already counted, so the checks compare with this value: n before
    // the frame passes, n + 1 after it, not n + 2.
    const int before = marks->ConfirmCount();

    Own(Row(4100, "레벨 포인트"), 3);
    master->UpdateWindow();
    master->UpdateWindow();
    EXPECT_EQ(marks->ConfirmCount(), before) << "not within the frame of the refresh";
    EXPECT_FALSE(shown());
    Step(1);
    EXPECT_EQ(marks->ConfirmCount(), before + 1) << "two refreshes in one frame, one recomputation";
    EXPECT_TRUE(shown()) << "the level points held mark the character tab";
}

}  // namespace
}  // namespace vx_test
