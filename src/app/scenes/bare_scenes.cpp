// The enter and exit routines of the scenes whose flows are not built yet. A scene with a picture of
// its own covers the screen on leaving and clears it once entered, so a change never leaves the
// screen covered.
#include "app/core/app_links.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/world_boss_scene.h"

#define VX_CURTAIN_SCENE(Class)                               \
    engine::Routine Class::OnEnter() {                        \
        co_await VxAppLinks::Current().CoScreenDissolveOut(); \
    }                                                         \
    engine::Routine Class::OnExit() {                         \
        co_await VxAppLinks::Current().CoCapture();           \
    }

VX_CURTAIN_SCENE(VxGatewayScene)
VX_CURTAIN_SCENE(VxTreasureScene)
VX_CURTAIN_SCENE(VxElementScene)
VX_CURTAIN_SCENE(VxWorldBossScene)
VX_CURTAIN_SCENE(VxChickenWoldScene)
VX_CURTAIN_SCENE(VxGuardianBridgeScene)
