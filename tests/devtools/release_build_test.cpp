// The development tools compiled as a release build compiles them: their headers then declare none
// of their classes, so each name below is free to define. A header that leaked a class into the
// release build fails to compile here.
#define VX_DEVELOPMENT 0
#include "actors/test_monster_actor.h"
#include "app/offline/offline_play.h"
#include "app/offline/virtual_net_system.h"
#include "app/scenes/test_scene.h"
#include "app/scenes/tool_action_scene.h"
#include "devtools/bullet_system.h"
#include "devtools/diary_system.h"
#include "devtools/drop_item_log_system.h"
#include "devtools/local_system.h"
#include "devtools/test_manager.h"
#include "ui/devtools/crash_report_tester.h"
#include "ui/devtools/test_airborne.h"
#include "ui/devtools/test_alpha.h"
#include "ui/devtools/test_animation.h"
#include "ui/devtools/test_animator_error.h"
#include "ui/devtools/test_app_001.h"
#include "ui/devtools/test_app_002.h"
#include "ui/devtools/test_bake_mesh.h"
#include "ui/devtools/test_button.h"
#include "ui/devtools/test_dissolve.h"
#include "ui/devtools/test_lightning.h"
#include "ui/devtools/test_missile.h"
#include "ui/devtools/test_screen_blur.h"
#include "ui/devtools/test_scroll_view.h"
#include "ui/devtools/test_shader.h"
#include "ui/devtools/test_text_list.h"

#include <gtest/gtest.h>

class VxOfflinePlay {};
class VxVirtualNetSystem {};
class VxVirtualPacket {};
class VxBulletSystem {};
class VxDiarySystem {};
class VxDropItemLogSystem {};
class VxLocalSystem {};
class VxTestManager {};
class VxTestMonsterActor {};
class VxTestScene {};
class VxToolActionScene {};
class VxTestAirborne {};
class VxTestApp_001 {};
class VxTestScrollView {};
class VxTestAlpha {};
class VxTestAnimation {};
class VxTestAnimatorError {};
class VxTestApp_002 {};
class VxTestBakeMesh {};
class VxTestButton {};
class VxTestDissolve {};
class VxTestLightning {};
class VxTestMissile {};
class VxTestScreenBlur {};
class VxTestShader {};
class VxTestTextList {};
class VxCrashReportTester {};

TEST(ReleaseBuildTest, DevelopmentToolsAreCompiledOut) {
    static_assert(!kVxDevelopmentBuild);
    EXPECT_FALSE(VX_DEVELOPMENT_TOOLS);
}

// vxclient's --offline: a release build has no offline play and refuses the option by name.
TEST(ReleaseBuildTest, TheOfflineOptionIsRefused) {
    EXPECT_STREQ(VxOfflineOptionRefusal(), "vxclient: --offline exists only in development builds");
}
