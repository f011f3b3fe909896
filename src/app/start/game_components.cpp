#include "app/start/game_components.h"

#include "app/start/game_links.h"

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "app/start/app.h"
#include "app/core/config.h"
#include "app/start/game_services.h"
#include "data/lang/lang_mgr.h"
#include "app/core/resource_manager.h"
#include "app/core/setting_manager.h"
#include "app/managers/achievement_manager.h"
#include "app/managers/recommend_manager.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/master_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/core/scene_manager.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/world_boss_scene.h"
#include "app/util/behaviour.h"
#include "data/reader/data_manager.h"
#include "engine/host/host.h"
#include "engine/registry.h"
#include "guide/ads_system.h"
#include "guide/indicator.h"
#include "guide/io_system.h"
#include "guide/log_system.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "presentation/animation_system.h"
#include "presentation/camera_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "ui/framework/framework_components.h"
#include "ui/windows/create_window.h"
#include "ui/windows/server_select_window.h"
#include "weblib/tolva_api.h"

void VxRegisterAppComponents(engine::Registry& registry) {
    // application core
    registry.Register<VxApp>();
    registry.Register<VxConfig>();
    registry.Register<VxConfigData>();
    registry.Register<VxSettingManager>();
    registry.Register<VxLangMgr>();
    registry.Register<VxResourceManager>();
    registry.Register<VxGameServices>();
    registry.Register<VxAppleSignIn>();
    registry.Register<CrashReportInit>();
    registry.Register<VxSceneManager>();
    registry.Register<VxTitleScene>();
    registry.Register<VxCreateScene>();
    registry.Register<VxScenarioScene>();
    registry.Register<VxSelectScene>();
    registry.Register<VxStandbyScene>();
    registry.Register<VxMasterScene>();
    registry.Register<VxGatewayScene>();
    registry.Register<VxTreasureScene>();
    registry.Register<VxElementScene>();
    registry.Register<VxWorldBossScene>();
    registry.Register<VxChickenWoldScene>();
    registry.Register<VxGuardianBridgeScene>();
    // neighbours created with it
    registry.Register<VxCameraManager>();
    registry.Register<VxSoundManager>();
    registry.Register<VxSound>();
    registry.Register<VxDamageFontManager>();
    registry.Register<VxModel>();
    registry.Register<VxAnimationSystem>();
    registry.Register<VxDragRotation>();
    registry.Register<VxCellServerInfo>();
    registry.Register<VxServerInfoCell>();
    registry.Register<VxActorManager>();
    registry.Register<VxActor>();
    registry.Register<VxUnitActor>();
    registry.Register<VxMonsterActor>();
    registry.Register<VxHunterActor>();
    registry.Register<VxGameModeManager>();
    registry.Register<VxEnvironmentManager>();
    registry.Register<VxIndicator>();
    registry.Register<VxTutorialSystem>();
    registry.Register<VxIOSystem>();
    registry.Register<VxRequiredSystem>();
    registry.Register<VxAchievementManager>();
    registry.Register<VxRecommendManager>();
    registry.Register<VxLogSystem>();
    registry.Register<VxAdsSystem>();
    registry.Register<VxVideoAdsHelper>();
    registry.Register<VxTolvaSoft::VxTolvaApi>();
    registry.Register<VxGameInfo>();
    registry.Register<VxMy>();
    registry.Register<VxNet>();
}

void VxRegisterGameComponents(engine::Registry& registry) {
    registry.Register<VxBehaviour>();
    registry.Register<VxTime>();
    registry.Register<VxDataManager>();
    VxRegisterUiFrameworkComponents(registry);
    VxRegisterAppComponents(registry);
    VxInstallGameLinks();
}

std::string VxCurrentSceneName() {
    // Never creates the manager: the status line asks before the start-up has made it.
    if (!VxSceneManager::Exists()) return {};
    const VxSceneType type = VxSceneManager::Instance()->GetCurrentSceneType();
    return type == VxSceneType::MAX ? std::string() : std::string(ToString(type));
}

void VxSetClientHooks(engine::host::Hooks& hooks) {
    hooks.registerComponents = [](engine::Registry& registry) { VxRegisterGameComponents(registry); };
    hooks.sceneName = [] { return VxCurrentSceneName(); };
}
