// The tutorial's navigation through the links the game installs, on the real main window: a quest
// handler that opens a tab opens it from any other tab and keeps it open when it is open already
// (never the tab button's toggle, which would close it).
#include <gtest/gtest.h>

#include <memory>

#include "../../ui/main/master_window_fixture.h"
#include "data/tables/tutorial_tables.h"
#include "guide/tutorial_system.h"

namespace vx_test {
namespace {

using TutorialLinksTest = MasterWindowTest;

TEST_F(TutorialLinksTest, AHandlerOpensItsTabWithoutTogglingAnOpenOneClosed) {
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(VxTutorialSystem::Links().openMenu) << "the game installs the main window's links";
    auto row = std::make_shared<VxTutorialQuestData>();
    row->id = 17;
    row->questType = VxTutorialQuestType::T_DUNGEON_TREASURE_ENTER;  // opens the contents tab
    row->targetCount = 10;
    dm->TutorialTables().m_tutorialQuestTable.TryAdd(row->id, row);
    tutorial->SetTutorialInfo(row->id, 0);  // not reached: no reward to point at
    ASSERT_NE(tutorial->GetTutorialData(), nullptr);

    struct Case {
        const char* name;
        VxMenuCategory before;  // MAX: every tab closed
    };
    const Case cases[] = {
        {"all closed", VxMenuCategory::MAX},
        {"another tab open", VxMenuCategory::MENU_SKILL},
        {"the contents tab open", VxMenuCategory::MENU_CONTENTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before == VxMenuCategory::MAX) {
            if (master->MenuCategory() != VxMenuCategory::MAX) master->OpenMenu(master->MenuCategory(), true);
        } else {
            master->OpenMenu(c.before, false);
        }
        ASSERT_EQ(master->MenuCategory(), c.before);
        tutorial->CallNavigation();
        EXPECT_EQ(master->MenuCategory(), VxMenuCategory::MENU_CONTENTS);
        tutorial->CallNavigation();
        EXPECT_EQ(master->MenuCategory(), VxMenuCategory::MENU_CONTENTS) << "a second press keeps it open";
    }
}

}  // namespace
}  // namespace vx_test
