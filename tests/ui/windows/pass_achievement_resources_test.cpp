// Every resource the season pass and achievement windows name loads from the game's content folder,
// both window templates hold the children their windows look up, and every general text they show is
// in the language table in both languages with exactly its placeholders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/content_resources.h"
#include "../framework/gui_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/windows/pass_achievement_resources.h"

namespace vx_test {
namespace {

// Hands the resource list and the text list of the two windows to shared checkers, and opens both
// windows to inspect the cells they build from their templates. The three tests don't depend on
// each other. The template test takes the windows one after the other and leaves the error log for
// last, so a lookup that failed in either window shows there.
class PassAchievementResourcesTest : public GuiFixture {};

TEST_F(PassAchievementResourcesTest, EveryNamedResourceLoadsFromTheContent) {
    ExpectResourcesLoad(VX_PASS_ACHIEVEMENT_RESOURCES);
}

TEST_F(PassAchievementResourcesTest, BothWindowsFindEveryChildTheyNeedInTheirTemplates) {
    gui->CreateBattlePassWindow();
    VxBattlePassWindow* pass = gui->BattlePassWindow();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->List(), nullptr);
    EXPECT_EQ(pass->List()->cells().size(), 6u);
    for (engine::ui::RecycleCell* cell : pass->List()->cells()) {
        auto* c = dynamic_cast<VxBattlePassCell*>(cell);
        // The cast picks out the concrete cell type. A cell of another type ends the whole test
        // here, before its null pointer is used.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->m_descNo && c->m_rewardButtonBase && c->m_rewardButtonAd && c->m_rewardButtonPass);
        EXPECT_EQ(c->m_itemBase.size(), 1u);
        EXPECT_EQ(c->m_itemAd.size(), 1u);
        EXPECT_EQ(c->m_itemPass.size(), 2u) << "one free, one advert and two pass rewards per step";
    }
    // The pass window is closed first, so the achievement window opens without it.
    pass->Close();
    gui->CreateAchievementWindow();
    VxAchievementWindow* achievements = gui->AchievementWindow();
    ASSERT_NE(achievements, nullptr);
    ASSERT_NE(achievements->List(), nullptr);
    // MAX serves as the count, so a tab added before it is checked without a change here.
    for (int tab = 0; tab < static_cast<int>(VxAchievementTab::MAX); ++tab)
        EXPECT_NE(achievements->GetCategoryButton(static_cast<VxAchievementTab>(tab)), nullptr) << tab;
    for (engine::ui::RecycleCell* cell : achievements->List()->cells()) {
        auto* c = dynamic_cast<VxAchieveCell*>(cell);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->m_desc && c->m_sldProgress && c->m_labProgress && c->m_goRewardButton);
        EXPECT_EQ(c->m_rewardItems.size(), 4u) << "every achievement row carries four rewards";
    }
    // Comparing with an empty list, not just asking for its size, prints the logged messages when
    // the check fails.
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{}) << "a child the windows look up is missing";
}

TEST_F(PassAchievementResourcesTest, EveryShownTextIsInTheLanguageTableWithItsPlaceholders) {
    ExpectGeneralTexts(VX_PASS_ACHIEVEMENT_TEXTS);
}

}  // namespace
}  // namespace vx_test
