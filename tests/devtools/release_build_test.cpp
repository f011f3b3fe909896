// The development tools compiled as a release build compiles them: their headers then declare none
// of their classes, so each name below is free to define. A header that leaked a class into the
// release build fails to compile here.
#define VX_DEVELOPMENT 0
#include "app/offline/virtual_net_system.h"
#include "devtools/bullet_system.h"
#include "devtools/diary_system.h"
#include "devtools/drop_item_log_system.h"
#include "devtools/local_system.h"
#include "devtools/test_manager.h"

#include <gtest/gtest.h>

class VxVirtualNetSystem {};
class VxVirtualPacket {};
class VxBulletSystem {};
class VxDiarySystem {};
class VxDropItemLogSystem {};
class VxLocalSystem {};
class VxTestManager {};

TEST(ReleaseBuildTest, DevelopmentToolsAreCompiledOut) {
    static_assert(!kVxDevelopmentBuild);
    EXPECT_FALSE(VX_DEVELOPMENT_TOOLS);
}
