// The account level reward window: pages from the account's level, left stops at 1 (its button stays
// shown there), right stops at the last level (its button hidden there), and a page lists the reward
// lines with an amount and a text; the main window's own icon in the top bar opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../main/master_window_fixture.h"
#include "core/base/resource_manager.h"
#include "data/tables/vip_tables.h"
#include "model/my.h"
#include "ui/windows/account_window.h"
#include "window_test_support.h"

namespace {

// The fixture gives the tests a three-level reward table and an account in the middle of it, so a
// test can page in both directions from the opening page.
class AccountWindowTest : public vx_test::WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        SetText(26, "level {0}");
        for (int level = 1; level <= 3; ++level) {
            auto row = std::make_shared<VxVipRewardData>();
            row->m_level = level;
            // One line passes the list's filter and two fail it: "nothing" has a text but amount
            // 0, and the last has amount 5 but an empty text. The level is written into the first
            // line, so its label tells which page is on show.
            row->m_rewards = {{level, "gold +" + std::to_string(level)}, {0, "nothing"}, {5, ""}};
            VxDataManager::Instance()->VipTables().m_vipRewardTable.TryAdd(level, row);
        }
        // Level 2 of 1 to 3 leaves one page on either side of the opening one.
        VxMy::Instance()->m_myInfo.m_vipValue = 2;
    }
    VxAccountWindow* Open() {
        gui->CreateAccountWindow();
        return gui->AccountWindow();
    }
    // A child that is not found counts as not shown, the same result as an inactive one.
    static bool Shown(VxWindow* w, const char* name) {
        engine::GameObject* obj = Child(w, name);
        return obj && obj->activeSelf();
    }
};

TEST_F(AccountWindowTest, PagesStopAtTheFirstAndTheLastLevel) {
    VxAccountWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Page(), 2);
    EXPECT_EQ(Label(window, "lab_reward_desc"), "level 2");
    std::vector<engine::GameObject*> lines = Children(Child(window, "grid_reward"));
    ASSERT_EQ(lines.size(), 1u) << "only lines with an amount and a text";
    EXPECT_EQ(Label(lines[0], "lab_option"), "gold +2");
    ASSERT_NE(Child(lines[0], "spr_mark"), nullptr);
    EXPECT_TRUE(Child(lines[0], "spr_mark")->activeSelf()) << "a line shows its mark";

    SendClick(Child(window, "btn_left"));
    EXPECT_EQ(window->Page(), 1);
    EXPECT_TRUE(Shown(window, "btn_left")) << "page 1 keeps the left button";
    // This click comes on page 1 already, so it checks that paging stops there instead of reaching
    // 0.
    SendClick(Child(window, "btn_left"));
    EXPECT_EQ(window->Page(), 1);

    // Two clicks go from 1 over 2 to 3, the highest level in the table.
    SendClick(Child(window, "btn_right"));
    SendClick(Child(window, "btn_right"));
    EXPECT_EQ(window->Page(), 3);
    EXPECT_FALSE(Shown(window, "btn_right")) << "the last page hides the right button";
    ASSERT_NE(VxResourceManager::Instance()->GetClone(VxAccountWindow::RESOURCES[0]), nullptr);
}

class AccountOpenerTest : public vx_test::MasterWindowTest {};

TEST_F(AccountOpenerTest, TheTopBarsOwnIconOpensTheWindowOnTheAccountsLevel) {
    VxMy::Instance()->m_myInfo.m_vipValue = 1;
    EXPECT_EQ(gui->AccountWindow(), nullptr);
    engine::GameObject* icon = Find("my_icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(SendClick(icon));
    VxAccountWindow* window = gui->AccountWindow();
    ASSERT_NE(window, nullptr) << "the icon opened nothing";
    EXPECT_EQ(window->Page(), 1);
    // The pointer comparison below would fail if the second tap built another window.
    ASSERT_TRUE(SendClick(icon));
    EXPECT_EQ(gui->AccountWindow(), window) << "a second tap keeps the open window";
}

}  // namespace
