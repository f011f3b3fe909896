// The modes' window links the game installs for the world-boss fight and the development panel: the
// score and the remaining time reach the open world-boss window, the damage reset empties the main
// window's damage list; each is skipped while its window is not open.
#include <gtest/gtest.h>

#include "../../ui/windows/window_test_support.h"
#include "core/base/build_config.h"
#include "modes/mode_window_links.h"
#include "ui/main/master_window.h"
#include "ui/windows/world_boss_window.h"

namespace vx_test {
namespace {

using ModeWindowLinksTest = WindowTest;

TEST_F(ModeWindowLinksTest, TheWorldBossScoreAndTimeReachTheOpenWorldBossWindow) {
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    ASSERT_TRUE(links.setWorldBossScore);
    ASSERT_TRUE(links.setWorldBossLimitTime);
    links.setWorldBossScore(10);  // no window: nothing happens
    links.setWorldBossLimitTime(5);

    gui->CreateWorldBossWindow();
    VxWorldBossWindow* window = gui->WorldBossWindow();
    ASSERT_NE(window, nullptr);
    links.setWorldBossScore(777);
    links.setWorldBossLimitTime(8.0f);
    EXPECT_EQ(Label(window, "lab_score"), "777");
    EXPECT_EQ(Label(window, "lab_limit_time"), "[ff0000]00:08");
}

TEST_F(ModeWindowLinksTest, TheDevelopmentDamageResetEmptiesTheMainWindowsDamageList) {
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    ASSERT_TRUE(links.resetDevDamage);
    links.resetDevDamage();  // no main window: nothing happens

    gui->CreateMasterWindow();
    VxMasterWindow* master = gui->MasterWindow();
    ASSERT_NE(master, nullptr);
#if VX_DEVELOPMENT_TOOLS
    master->SetVisibleDeveBalance(true);
    master->SetLastDamage(1500);
    ASSERT_EQ(Label(master, "lab_damage_0"), "1,500");
    links.resetDevDamage();
    EXPECT_EQ(Label(master, "lab_damage_0"), "");
#endif
}

}  // namespace
}  // namespace vx_test
