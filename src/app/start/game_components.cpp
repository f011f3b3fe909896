/*
 * Tells the engine which component classes the game has and gives the host the callbacks it runs
 * the game through. The host's registration hook leads to VxRegisterGameComponents, which
 * registers the base classes, runs the group functions and finally installs the game's links.
 * VxRegisterAppComponents is the largest group and runs the presentation group from within its own
 * list. The scene name and network hooks work later, while the game runs, and cope with managers
 * that are not there.
 */
#include "app/start/game_components.h"

#include "app/start/game_links.h"

#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/boss_monster_actor.h"
#include "actors/bridge_guardian_actor.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/bridge_monster_actor.h"
#include "actors/bridge_tower_actor.h"
#include "actors/guide_actor.h"
#include "actors/hunter_actor.h"
#include "actors/hunter_subclasses.h"
#include "actors/item_actor.h"
#include "actors/late_rotate.h"
#include "actors/lookat_camera.h"
#include "actors/mannequin.h"
#include "actors/mineral_actor.h"
#include "actors/minion_actor.h"
#include "actors/missile.h"
#include "actors/monster_actor.h"
#include "actors/monster_subclasses.h"
#include "actors/summon_actor.h"
#include "actors/summon_missile.h"
#include "actors/test_monster_actor.h"
#include "actors/trap.h"
#include "actors/video_actor.h"
#include "app/offline/virtual_net_system.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/master_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/test_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/tool_action_scene.h"
#include "app/scenes/world_boss_scene.h"
#include "app/start/app.h"
#include "app/start/game_services.h"
#include "combat/attack_data_manager.h"
#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/behaviour.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "devtools/bullet_system.h"
#include "devtools/diary_system.h"
#include "devtools/drop_item_log_system.h"
#include "devtools/local_system.h"
#include "devtools/test_manager.h"
#include "engine/host/host.h"
#include "engine/registry.h"
#include "guide/ads_system.h"
#include "guide/chatting_system.h"
#include "guide/indicator.h"
#include "guide/input_system.h"
#include "guide/io_system.h"
#include "guide/log_system.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "guide/speech_bubble_system.h"
#include "guide/tutorial_system.h"
#include "managers/achievement_manager.h"
#include "managers/arena_manager.h"
#include "managers/contents_element_manager.h"
#include "managers/contents_flash_manager.h"
#include "managers/guardian_bridge_manager.h"
#include "managers/mail_manager.h"
#include "managers/recommend_manager.h"
#include "managers/shop_manager.h"
#include "managers/world_boss_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/chicken_world_mode.h"
#include "modes/dungeon_mode.h"
#include "modes/element_mode.h"
#include "modes/environment_manager.h"
#include "modes/game_mode.h"
#include "modes/game_mode_manager.h"
#include "modes/gateway_mode.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "modes/test_mode.h"
#include "modes/tool_action_mode.h"
#include "modes/treasure_mode.h"
#include "modes/wave_fight_mode.h"
#include "modes/world_boss_mode.h"
#include "net/client/net.h"
#include "presentation/agent_dummy.h"
#include "presentation/animation_system.h"
#include "presentation/auto_destroy.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_shake.h"
#include "presentation/damage_font_manager.h"
#include "presentation/hud_mgr.h"
#include "presentation/model.h"
#include "presentation/particle_helpers.h"
#include "presentation/periphery_components.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "presentation/toon_shader.h"
#include "presentation/ui_model_render_manager.h"
#include "presentation/ui_navigation_shake.h"
#include "presentation/visual_fx_manager.h"
#include "ui/cells/cell_event_category.h"
#include "ui/cells/cell_event_day_present.h"
#include "ui/cells/cell_event_present.h"
#include "ui/cells/cell_event_starter.h"
#include "ui/cells/cell_event_week.h"
#include "ui/cells/cell_rune_slot.h"
#include "ui/cells/cell_season_reward.h"
#include "ui/cells/item_collection_cell.h"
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
#include "ui/framework/chat_element.h"
#include "ui/framework/event_goods_element.h"
#include "ui/framework/framework_components.h"
#include "ui/framework/screen_fit.h"
#include "ui/windows/button_skill.h"
#include "ui/windows/cell_active_skill.h"
#include "ui/windows/cell_arcade.h"
#include "ui/windows/cell_center_ctrl.h"
#include "ui/windows/cell_clear_reward.h"
#include "ui/windows/cell_element_dungeon_info.h"
#include "ui/windows/cell_element_mark.h"
#include "ui/windows/cell_gateway_info.h"
#include "ui/windows/cell_gbridge_enemy_skill.h"
#include "ui/windows/cell_item_mail.h"
#include "ui/windows/cell_mail.h"
#include "ui/windows/cell_option_select.h"
#include "ui/windows/cell_player.h"
#include "ui/windows/cell_preset.h"
#include "ui/windows/cell_stage.h"
#include "ui/windows/chat_cell.h"
#include "ui/windows/create_window.h"
#include "ui/windows/diary_window.h"
#include "ui/windows/help_page_window.h"
#include "ui/windows/server_select_window.h"
#include "ui/windows/skill_info_cell.h"
#include "weblib/lum_https_object.h"
#include "weblib/lum_popup.h"
#include "weblib/lum_util_sample.h"
#include "weblib/ry_https_object.h"
#include "weblib/tolva_api.h"
// Item cells.
#include "app/scenes/gamble_weapon.h"
#include "presentation/fall_weapon.h"
#include "presentation/flip_card.h"
#include "presentation/loot_drop_fx.h"
#include "presentation/render_texture_manager.h"
#include "presentation/rtt_system.h"
#include "presentation/rtt_view_duel_info.h"
#include "presentation/rtt_view_system.h"
#include "presentation/rtt_view_town.h"
#include "presentation/star_cluster_controller.h"
#include "presentation/ui_fx_capture.h"
#include "ui/cells/cell_components.h"
#include "ui/windows/achievement_window.h"
#include "ui/windows/battle_pass_window.h"

// Reached through VxRegisterAppComponents, so VxRegisterGameComponents has no separate call for
// it. The lists in this file are kept by hand: a new component class needs its header included
// above and a line in one of them to reach the registry this way.
void VxRegisterPresentationComponents(engine::Registry& registry) {
    // The spelling is that of the class itself. Registration goes by type, so the name here has to
    // match the declaration letter for letter.
    registry.Register<VxShaderCtroller>();
    registry.Register<VxAgentDummy>();
    registry.Register<VxHUDMgr>();
    registry.Register<VxUiModelRenderManager>();
    registry.Register<VxAutoDestroy>();
    registry.Register<VxParticleLifeTime>();
    registry.Register<VxParticleScaleControl>();
    registry.Register<VxParticleColorModify>();
    registry.Register<VxParticleStoper>();
    registry.Register<VxParticle>();
    registry.Register<VxParticleSystemStartDeleyControl>();
    registry.Register<VxRenderQueueModifier>();
    registry.Register<VxReuseParticle>();
    registry.Register<VxUnscaledTimeParticle>();
    registry.Register<VxShake>();
    registry.Register<VxShaker>();
    registry.Register<VxUiShake>();
    registry.Register<VxUiNavigationShake>();
    registry.Register<VxJitter>();
    registry.Register<VxBillboard>();
    registry.Register<VxBillboardEx>();
    registry.Register<VxLookAt>();
    registry.Register<VxSaveTransform>();
    registry.Register<VxShadow>();
    registry.Register<VxCustomAnimPlayer>();
    registry.Register<VxTweenController>();
    registry.Register<VxSoundPlayer>();
    registry.Register<VxTimeStopper>();
    registry.Register<VxFollowWall>();
    registry.Register<VxEditorLookAtCamera>();
    registry.Register<VxDontDestroy>();
    registry.Register<VxSpotManager>();
#if VX_DEVELOPMENT_TOOLS
    // Registered only where VX_DEVELOPMENT_TOOLS is defined and not zero; the preprocessor counts
    // an undefined name as 0, so leaving it out of the build settings turns this off.
    registry.Register<VxScreenShot>();
#endif
    // Animator state behaviours do not go into the registry passed in. They are registered through
    // a static function under a text name, taken from the class's own constant so that the two
    // cannot drift apart.
    engine::StateMachineBehaviour::Register<VxFaceAnimation>(VxFaceAnimation::CLASS_NAME);
}

// Covers the core, scenes, actors, modes, managers and many of the cells. Two kinds of line differ
// from the plain registrations: the call to the presentation group, and the monster classes that
// are also registered by name. Two preprocessor switches decide which development and sample
// classes are included.
void VxRegisterAppComponents(engine::Registry& registry) {
    // application core
    registry.Register<VxApp>();
    registry.Register<VxConfig>();
    registry.Register<VxConfigData>();
    registry.Register<VxSettingManager>();
    // VxEventPrinter asks this manager for item names, and falls back to "item" and the code when
    // it gets none.
    registry.Register<VxLangMgr>();
    registry.Register<VxResourceManager>();
    registry.Register<VxGameServices>();
    registry.Register<VxAppleSignIn>();
    registry.Register<CrashReportInit>();
    // VxCurrentSceneName below reads the current scene from this manager.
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
    // The class name is spelled this way in its declaration, unlike VxChickenWorldMode further
    // down, so a search for one spelling will not find the other.
    registry.Register<VxChickenWoldScene>();
    registry.Register<VxGuardianBridgeScene>();
    // neighbours created with it
    registry.Register<VxCameraManager>();
    registry.Register<VxCamera>();
    registry.Register<VxCameraShake>();
    // VxGameAppLinks stops the music and clears the sounds through this manager.
    registry.Register<VxSoundManager>();
    registry.Register<VxSound>();
    registry.Register<VxDamageFontManager>();
    registry.Register<VxDamageFont>();
    registry.Register<VxVisualFxManager>();
    registry.Register<VxVisualFx>();
    registry.Register<VxEffectModule>();
    registry.Register<VxModel>();
    registry.Register<VxAnimationSystem>();
    // Runs the whole presentation list at this point. Its development-only entry follows the same
    // switch as the block further down.
    VxRegisterPresentationComponents(registry);
    registry.Register<VxDragRotation>();
    registry.Register<VxAttackDataManager>();
    // Not the same class as VxServerInfoCell a few lines below; the two names are easy to mix up,
    // and both need their line.
    registry.Register<VxCellServerInfo>();
    registry.Register<VxJudgeBox>();
    registry.Register<VxJudgeCircle>();
    registry.Register<VxJudgeManager>();
    registry.Register<VxServerInfoCell>();
    registry.Register<VxButtonSkill>();
    // This class begins with a lower-case prefix. C++ names are case-sensitive, so changing it to
    // match its neighbours would not compile.
    registry.Register<vxCellActiveSkill>();
    registry.Register<VxSkillInfoCell>();
    registry.Register<VxCellPreset>();
    registry.Register<VxActorManager>();
    registry.Register<VxActor>();
    registry.Register<VxUnitActor>();
    registry.Register<VxMonsterActor>();
    registry.Register<VxHunterActor>();
    registry.Register<VxMissile>();
    registry.Register<VxTrap>();
    registry.Register<VxSummonMissile>();
    registry.Register<VxAIPath>();
    registry.Register<VxBossMonsterActor>();
    // Stands outside the development block and so is registered in every build, while
    // VxTestMonsterActor is registered only with the development tools.
    registry.Register<VxTestBossMonsterActor>();
    registry.Register<VxMonsterAiPhase3_A>();
    // No header in the include list is named after this class, nor after several of the monster
    // and hunter classes below. They come in through headers that declare more than one class, so
    // an include that looks unused may still be needed.
    registry.Register<VxChestActor>();
    registry.Register<VxChickenActor>();
    registry.Register<VxWorldBossMonsterActor>();
    registry.Register<VxFlashMonsterActor>();
    registry.Register<VxDragonLairMonsterActor>();
    registry.Register<VxTowerMonsterActor>();
    // The three guarded-bridge classes are registered twice in different ways: here by type with
    // the engine, and below by name with VxActorManager. A further monster class that data rows
    // refer to by name needs both.
    registry.Register<VxBridgeMonsterActor>();
    registry.Register<VxBridgeGuardianActor>();
    registry.Register<VxBridgeTowerActor>();
    // The guarded-bridge rows name these classes.
    VxActorManager::RegisterMonsterClass<VxBridgeMonsterActor>("VxBridgeMonsterActor");
    // The text is what a row is matched by, and the template argument is the class it stands for:
    // "VxBridgeGuardianActor" leads to VxBridgeGuardianActor. The compiler does not compare the
    // two, so renaming the class leaves the text as it was, and the text must go on agreeing with
    // the rows.
    VxActorManager::RegisterMonsterClass<VxBridgeGuardianActor>("VxBridgeGuardianActor");
    VxActorManager::RegisterMonsterClass<VxBridgeTowerActor>("VxBridgeTowerActor");
    registry.Register<VxMinionActor>();
    registry.Register<VxHunterActorEx>();
    registry.Register<VxWorldBossHunterActor>();
    registry.Register<VxArenaActor>();
    registry.Register<VxDefenseHunterActor>();
    registry.Register<VxTowerHunterActor>();
    registry.Register<VxFlashHunterActor>();
    registry.Register<VxBridgeHunterActor>();
    registry.Register<VxMannequin>();
    registry.Register<VxItemActor>();
    registry.Register<VxExpActor>();
    registry.Register<VxSummonActor>();
    registry.Register<VxMineralActor>();
    registry.Register<VxLateRotate>();
    registry.Register<VxLookatCamera>();
    registry.Register<VxGuideActor>();
    registry.Register<VxVideoActor>();
    // VxGameAppLinks does not touch the modes, but VxEventPrinter reads this manager at each poll
    // to learn the current mode, its type and its state.
    registry.Register<VxGameModeManager>();
    registry.Register<VxGameMode>();
    registry.Register<VxEmptyMode>();
    // VxEventPrinter takes the run's state, the boss flag and the current stage from this class.
    registry.Register<VxStageMode>();
    registry.Register<VxDungeonMode>();
    registry.Register<VxWaveFightMode>();
    registry.Register<VxGatewayMode>();
    registry.Register<VxTreasureMode>();
    registry.Register<VxElementMode>();
    registry.Register<VxWorldBossMode>();
    registry.Register<VxChickenWorldMode>();
    registry.Register<VxGuardianBridgeMode>();
#if VX_DEVELOPMENT_TOOLS
    // These classes exist for the registry only in builds with the development tools. Their
    // headers are included above without a condition, so those have to compile in every build.
    // VxVirtualNetSystem belongs to the block too, so code meant for all builds cannot count on
    // its being registered here.
    registry.Register<VxToolActionMode>();
    registry.Register<VxTestMode>();
    registry.Register<VxTestManager>();
    registry.Register<VxLocalSystem>();
    registry.Register<VxBulletSystem>();
    registry.Register<VxDropItemLogSystem>();
    registry.Register<VxDiarySystem>();
    registry.Register<VxVirtualNetSystem>();
    registry.Register<VxTestMonsterActor>();
    registry.Register<VxTestScene>();
    registry.Register<VxToolActionScene>();
    registry.Register<VxTestAirborne>();
    registry.Register<VxTestApp_001>();
    registry.Register<VxTestScrollView>();
    registry.Register<VxTestAlpha>();
    registry.Register<VxTestAnimation>();
    registry.Register<VxTestAnimatorError>();
    registry.Register<VxTestApp_002>();
    registry.Register<VxTestBakeMesh>();
    registry.Register<VxTestButton>();
    registry.Register<VxTestDissolve>();
    registry.Register<VxTestLightning>();
    registry.Register<VxTestMissile>();
    registry.Register<VxTestScreenBlur>();
    registry.Register<VxTestShader>();
    registry.Register<VxTestTextList>();
    registry.Register<VxCrashReportTester>();
#endif
    // From here on the entries apply to every build again, apart from the sample below.
    registry.Register<VxEnvironmentManager>();
    registry.Register<VxIndicator>();
    registry.Register<VxMapManager>();
    registry.Register<VxAgentSpot>();
    registry.Register<VxTutorialSystem>();
    registry.Register<VxIOSystem>();
    registry.Register<VxRequiredSystem>();
    registry.Register<VxSpeechBubbleSystem>();
    registry.Register<VxSpeechBubble>();
    registry.Register<VxGuideRttSystem>();
    registry.Register<VxAchievementManager>();
    registry.Register<VxRecommendManager>();
    registry.Register<VxShopManager>();
    registry.Register<VxGuardianBridgeManager>();
    registry.Register<VxLogSystem>();
    registry.Register<VxChattingSystem>();
    registry.Register<VxOrderPopupSystem>();
    registry.Register<VxInputSystem>();
    registry.Register<VxDoubleTapRelay>();
    registry.Register<VxAdsSystem>();
    registry.Register<VxVideoAdsHelper>();
    registry.Register<VxTolvaSoft::VxTolvaApi>();
    registry.Register<RyHttpsObject>();
    registry.Register<LumHttpsObject>();
    registry.Register<NotiPopup>();
    registry.Register<TwoButtonPopup>();
#if VX_LUM_SAMPLE
    // Has a switch of its own, independent of VX_DEVELOPMENT_TOOLS: a build with the development
    // tools does not register the sample unless VX_LUM_SAMPLE is set as well.
    registry.Register<LumUtilSample>();
#endif
    // This class and VxMy are what VxEventPrinter reads for rewards, drops and the current
    // character. Each may be absent when it looks, and it then leaves those fields at their
    // defaults.
    registry.Register<VxGameInfo>();
    registry.Register<VxMy>();
    // Both VxGameAppLinks and the awaitNetwork hook below work on this facade.
    registry.Register<VxNet>();
    // The guarded-bridge battle display's cells.
    registry.Register<VxCellPlayer>();
    registry.Register<VxCellGBridgeEnemySkill>();
    registry.Register<VxCellElementDungeonInfo>();
    registry.Register<VxCellElementMark>();
    registry.Register<VxCellGatewayInfo>();
    registry.Register<VxHelpPageWindow>();
    registry.Register<VxCellStage>();
    // VxCellWorld, VxCellDungeon and VxCellTowerReward have no header of their own name above;
    // they are declared by one of the other included headers.
    registry.Register<VxCellWorld>();
    registry.Register<VxCellDungeon>();
    registry.Register<VxCellArcade>();
    registry.Register<VxCellClearReward>();
    registry.Register<VxCellTowerReward>();
    registry.Register<VxMailManager>();
    registry.Register<VxCellMail>();
    registry.Register<VxCellItemMail>();
    registry.Register<VxChatCell>();
    registry.Register<VxChatScrollWrapper>();
    registry.Register<VxChatElement>();
    registry.Register<VxDiaryCell>();
    registry.Register<VxCellCenterCtrl>();
    registry.Register<VxArenaManager>();
    registry.Register<VxContentsElementManager>();
    registry.Register<VxContentsFlashManager>();
    registry.Register<VxWorldBossManager>();
    registry.Register<VxGambleWeapon>();
    registry.Register<VxFallWeapon>();
    // The underscores are part of the class name, which does not follow the prefix used by its
    // neighbours.
    registry.Register<Loot_Drop_FX>();
    registry.Register<VxFlipCard>();
    registry.Register<VxRttView>();
    registry.Register<VxRttViewCharacter>();
    registry.Register<VxRttViewItem>();
    registry.Register<VxRttViewSystem>();
    registry.Register<VxRttViewDuelInfo>();
    registry.Register<VxRttViewTown>();
    registry.Register<VxRenderTextureManager>();
    registry.Register<VxRttSystem>();
    registry.Register<VxUiFxCaptureImage>();
    registry.Register<VxUiFxCaptureDissolve>();
    registry.Register<VxStarClusterController>();
    registry.Register<VxBattlePassCell>();
    registry.Register<VxAchieveCell>();
}

// The single entry point for the full list, called by the host through the hook set in
// VxSetClientHooks. It registers a few classes itself and leaves the rest to group functions, so a
// class missing from this body may well be registered in one of those.
void VxRegisterGameComponents(engine::Registry& registry) {
    registry.Register<VxBehaviour>();
    registry.Register<VxTime>();
    registry.Register<VxDataManager>();
    VxRegisterUiFrameworkComponents(registry);
    VxRegisterPeripheryComponents(registry);
    VxRegisterScreenFitComponents(registry);
    // Also brings in the presentation components, which are registered from inside this call.
    VxRegisterAppComponents(registry);
    // Item cells.
    VxRegisterCellComponents(registry);
    registry.Register<VxCellOptionSelect>();
    registry.Register<VxCellRuneSlot>();
    registry.Register<VxItemCollectionCell>();
    registry.Register<VxCellEventCategory>();
    registry.Register<VxCellEventDayPresent>();
    registry.Register<VxCellEventPresent>();
    registry.Register<VxCellEventWeek>();
    registry.Register<VxCellEventStarter>();
    registry.Register<VxCellSeasonReward>();
    registry.Register<VxEventGoodsScrollWrapper>();
    registry.Register<VxEventGoodsElement>();
    // Comes last, so the links are installed when all the classes listed in this file have already
    // been given to the registry.
    VxInstallGameLinks();
}

// Empty means that no scene can be named, either because there is no scene manager or because it
// reports no current scene. Callers handle the empty text themselves: VxEventPrinter keeps the
// last name it saw, and so does the sceneName hook.
std::string VxCurrentSceneName() {
    // Never creates the manager: the status line asks before the start-up has made it.
    if (!VxSceneManager::Exists()) return {};
    const VxSceneType type = VxSceneManager::Instance()->GetCurrentSceneType();
    // MAX is handled as "no scene" and never turned into text, so its label cannot show up as a
    // scene name. Both branches are made std::string to give the expression one type.
    return type == VxSceneType::MAX ? std::string() : std::string(ToString(type));
}

// Only stores callbacks; nothing is registered or looked up until the host calls them. None of
// them captures a reference to hooks or to a local of this function, so they stay valid after it
// returns.
void VxSetClientHooks(engine::host::Hooks& hooks) {
    hooks.registerComponents = [](engine::Registry& registry) { VxRegisterGameComponents(registry); };
    // Between scenes (and after the scene manager is gone at the end) the last scene stays named, so
    // no line names the engine's map in its place.
    hooks.sceneName = [last = std::string()]() mutable {
        // The closure owns the remembered name, and the lambda is mutable so that it can change
        // it. The successive names "A", "" and "B" give A, A and B; before the first scene the
        // result is empty. A copy of the hook would remember its own name from then on.
        if (std::string name = VxCurrentSceneName(); !name.empty()) last = std::move(name);
        return last;
    };
    // Without a network facade there is nothing to wait for, which an empty optional tells the
    // host. IfExists is checked on each call, since the facade may appear or go between two of
    // them.
    hooks.awaitNetwork = []() -> std::optional<double> {
        VxNet* net = VxNet::IfExists();
        if (!net) return std::nullopt;
        // The connections are stepped before the deadline is asked for, so the answer reflects
        // what this step has just changed. In the other order the host would be given a deadline
        // from before the step.
        net->StepConnectionsBetweenFrames();
        return net->AwaitedDeadline();
    };
}
