#include "app/start/game_links.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/item_actor.h"
#include "actors/mannequin.h"
#include "actors/missile.h"
#include "actors/monster_actor.h"
#include "actors/monster_links.h"
#include "app/handling/host_handlers.h"
#include "app/handling/tutorial_handlers.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/master_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/standby_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/world_boss_scene.h"
#include "app/start/game_app_links.h"
#include "app/start/game_services.h"
#include "app/start/guardian_bridge_links.h"
#include "combat/monster_stats.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "guide/chatting_system.h"
#include "guide/indicator.h"
#include "guide/input_system.h"
#include "guide/io_system.h"
#include "guide/log_system.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "guide/speech_bubble_system.h"
#include "guide/tutorial_system.h"
#include "managers/arena_manager.h"
#include "managers/guardian_bridge_manager.h"
#include "model/game_info.h"
#include "model/model_links.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/map_manager.h"
#include "modes/mode_window_links.h"
#include "modes/stage_mode.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/presentation_links.h"
#include "presentation/rtt_view_system.h"
#include "ui/framework/gui.h"
#include "ui/framework/gui_follow_target.h"
#include "ui/main/master_window.h"
#include "ui/windows/achievement_window.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/avatar_window.h"
#include "ui/windows/battle_pass_window.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/dungeon_play_window.h"
#include "ui/windows/dungeon_window.h"
#include "ui/windows/event_shop_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/guardian_bridge_info_window.h"
#include "ui/windows/guardian_bridge_rank_reward_info_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/lobby_window.h"
#include "ui/windows/option_auto_change_stop_window.h"
#include "ui/windows/order_popup_window.h"
#include "ui/windows/server_check_window.h"
#include "ui/windows/setting_window.h"
#include "ui/windows/title_window.h"
#include "ui/windows/world_boss_window.h"

namespace {

VxMasterWindow* MasterWindow() {
    VxGui* gui = VxGui::IfExists();
    return gui ? gui->MasterWindow() : nullptr;
}

void InstallScenes() {
    // Added in this order; the element scene sits at 8 and the treasure scene at 7.
    VxSceneManager::SetSceneList({
        VxSceneManager::Entry<VxTitleScene>(VxSceneType::TITLE),
        VxSceneManager::Entry<VxCreateScene>(VxSceneType::CREATE),
        VxSceneManager::Entry<VxScenarioScene>(VxSceneType::SCENARIO),
        VxSceneManager::Entry<VxSelectScene>(VxSceneType::SELECT),
        VxSceneManager::Entry<VxStandbyScene>(VxSceneType::STANDBY),
        VxSceneManager::Entry<VxMasterScene>(VxSceneType::MASTER),
        VxSceneManager::Entry<VxGatewayScene>(VxSceneType::GATEWAY),
        VxSceneManager::Entry<VxElementScene>(VxSceneType::ELEMENT),
        VxSceneManager::Entry<VxTreasureScene>(VxSceneType::TREASURE),
        VxSceneManager::Entry<VxWorldBossScene>(VxSceneType::WOLRD_BOSS),
        VxSceneManager::Entry<VxChickenWoldScene>(VxSceneType::CHICKEN_WORLD),
        VxSceneManager::Entry<VxGuardianBridgeScene>(VxSceneType::GUARDIAN_BRIDGE),
    });
}

VxGameInfoLinks GameInfoLinks() {
    VxGameInfoLinks links;

    // The reward chains send through the network facade unless a caller replaces the links.
    links.requestAchieveReward = [](VxAchievementKind kind) {
        if (VxNet* net = VxNet::Instance()) net->REQ_ACHIEVE_REWARD(kind);
    };
    links.requestAchieveEventReward = [](std::uint64_t eventId, VxAchievementKind kind) {
        if (VxNet* net = VxNet::Instance()) net->REQ_ACHIEVE_EVENT_REWARD(eventId, kind);
    };
    links.requestBattlePassReward = [](std::int32_t passId, std::uint64_t passUid, std::int32_t line) {
        if (VxNet* net = VxNet::Instance()) net->REQ_BATTLE_PASS_REWARD(passId, passUid, line);
    };
    // The running mode manager; the stored-value, tutorial and new-mark systems are made on first use.
    links.currentGameMode = [] {
        return VxGameModeManager::Exists() ? VxGameModeManager::Instance()->GetCurrentModeType()
                                           : VxGameModeType::NONE;
    };
    links.storedAdRemainTime = [] {
        VxIOSystem* io = VxIOSystem::Instance();
        return io ? io->GetAdRemainTime() : 0.0;
    };
    links.saveAdWatchTime = [] {
        if (VxIOSystem* io = VxIOSystem::Instance()) io->SaveAdRemainTime();
    };
    links.sendOptionChange = [] {
        if (VxMasterWindow* master = MasterWindow()) master->SendOptionChange();
    };
    links.markNewItem = [](std::uint64_t uid) {
        if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->AddNewItem(uid);
    };
    links.isTutorialComplete = [](int tutorialType) {
        VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
        return !tutorial ||
               tutorial->IsCompleteTutorialByType(static_cast<VxTutorialQuestType>(tutorialType));
    };
    links.createStaminaUseWindow = [] {
        if (VxGui* gui = VxGui::Instance()) gui->CreateStaminaUseWindow();
    };
    links.setPowerSavingView = [](bool on) {
        if (VxEnvironmentManager* env = VxEnvironmentManager::Instance()) env->SetActivePowerSaving(on);
        if (VxCameraManager* cameras = VxCameraManager::IfExists()) cameras->SetActivePowerSaving(on);
        if (VxGui* gui = VxGui::Instance()) gui->SetActivePowerSaving(on);
    };
    links.showPowerSavingWindow = [](bool on) {
        VxGui* gui = VxGui::Instance();
        if (!gui) return;
        if (on)
            gui->CreatePowerSavingWindow();
        else
            gui->DestoryPowerSavingWindow();
    };
    links.refreshDropPanel = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateDropItemInfos();
    };
    links.setAutoHuntTime = [](double seconds) {
        VxGui* gui = VxGui::IfExists();
        if (VxAutoHuntWindow* window = gui ? gui->AutoHuntWindow() : nullptr) window->SetHuntingTime(seconds);
    };
    links.showItemGain = [](std::int32_t code, std::int32_t amount) {
        if (VxOrderPopupSystem* popups = VxOrderPopupSystem::Instance()) popups->AddItemInfo(code, amount);
    };
    links.refreshSkillSlots = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateMainSkillSlot();
    };
    links.removeOptionAutoChangeStopWindow = [] {
        VxGui* gui = VxGui::Instance();
        if (!gui) return;
        // The stop window opens as a base window.
        if (VxOptionAutoChangeStopWindow* window = gui->OptionAutoChangeStopWindow())
            gui->RemoveWindow(window);
    };
    // The open season pass, achievement and event shop windows' remaining times, after any other
    // window's.
    links.refreshRemainTimeWindows = [previous = links.refreshRemainTimeWindows] {
        if (previous) previous();
        VxGui* gui = VxGui::IfExists();
        if (!gui) return;
        if (VxBattlePassWindow* pass = gui->BattlePassWindow()) pass->UpdateRemainTime();
        if (VxAchievementWindow* achievement = gui->AchievementWindow()) achievement->UpdateRemainTime();
        if (VxEventShopWindow* shop = gui->EventShopWindow()) shop->UpdateRemainTimes();
    };
    return links;
}

VxModelLinks ModelLinks() {
    VxModelLinks links;
    links.showOkBox = [](const std::string& caption, const std::string& text) {
        if (VxGui* gui = VxGui::Instance()) gui->ShowMessageBox(VxMessageBoxType::OK, caption, text);
    };
    // Only managers that are running: the offline tools work without windows.
    links.updateAllWindows = [] {
        if (VxGui* gui = VxGui::IfExists()) gui->UpdateAllWindow();
    };
    links.closeWeaponItemPopup = [] {
        if (VxMasterWindow* master = MasterWindow()) master->CloseWeaponItemPopup();
    };
    // Both dress the one avatar model view: the avatar window, on top when open, dresses it last.
    links.refreshCostumePreviews = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateAll();
        VxGui* gui = VxGui::IfExists();
        if (VxAvatarWindow* avatar = gui ? gui->AvatarWindow() : nullptr) avatar->UpdateAll();
    };
    links.updateSimpleUserInfo = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateSimpleUserInfo();
    };
    links.updateMyHp = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateMyHp();
    };
    links.announceJackpot = [](const VxItemInfo& item) {
        if (VxNet::Exists()) VxNet::Instance()->SND_CHAT_ITEM_JACKPOT(0, &item);
    };
    return links;
}

// The stage mode's windows.
VxStageModeLinks StageModeLinks() {
    VxStageModeLinks links;
    links.isAutoBoss = [] {
        VxMasterWindow* master = MasterWindow();
        return master && master->IsAutoBoss();
    };
    links.setAutoBoss = [](bool on) {
        if (VxMasterWindow* master = MasterWindow()) master->SetIsAutoBoss(on);
    };
    links.setBlockSkillPreset = [](bool blocked) {
        if (VxMasterWindow* master = MasterWindow()) master->SetBlockSkillPreset(blocked);
    };
    links.setPlaying = [](bool playing) {
        if (VxMasterWindow* master = MasterWindow()) master->SetActiveBossKillTime(playing);
    };
    links.setBossCallButtonState = [](VxMenuButtonState state) {
        if (VxMasterWindow* master = MasterWindow()) master->SetBossCallButtonState(state);
    };
    links.tickSkillCooldowns = [] {
        if (VxMasterWindow* master = MasterWindow()) master->TickSkillCooldowns();
    };
    links.updateMyHp = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateMyHp();
    };
    links.updateStage = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateStage();
    };
    links.playWarningFx = [] {
        if (VxMasterWindow* master = MasterWindow()) master->PlayWarnningFx();
    };
    links.updateWindow = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
    };
    links.refresh = [] {
        if (VxMasterWindow* master = MasterWindow()) master->Refresh();
    };
    links.closeAutoHuntWindow = [] {
        if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(typeid(VxAutoHuntWindow));
    };
    // The game view's own curtain: the windows above it stay in sight over a reload.
    links.screenFadeOut = [] { return VxCoGameScreenFadeOut(); };
    links.screenFadeIn = [] { return VxCoGameScreenFadeIn(); };
    return links;
}

// Each hand-over opens the order popup window when it is not open, then addresses the one the window
// manager holds.
VxOrderPopupWindow* EnsureOrderPopupWindow() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return nullptr;
    gui->CreateOrderPopupWindow();
    return gui->OrderPopupWindow();
}

VxOrderPopupLinks OrderPopupLinks() {
    VxOrderPopupLinks links;
    links.addOrderMsg = [](const std::string& name, const std::string& message, std::int32_t itemId) {
        if (VxOrderPopupWindow* window = EnsureOrderPopupWindow()) window->AddOrderMsg(name, message, itemId);
    };
    links.addItemInfo = [](std::int32_t itemId, double amount) {
        if (VxOrderPopupWindow* window = EnsureOrderPopupWindow()) window->AddOrderItemInfo(itemId, amount);
    };
    links.addSimpleMessage = [](const std::string& caption, const std::string& message, bool isVisibleBoard) {
        if (VxOrderPopupWindow* window = EnsureOrderPopupWindow())
            window->AddSimpleMessage(caption, message, isVisibleBoard);
    };
    links.addGmMessage = [](const std::string& message) {
        if (VxOrderPopupWindow* window = EnsureOrderPopupWindow()) window->AddGmMessage(message);
    };
    return links;
}

// The network client's notices for the window manager, the sign-in services and the developer log.
class VxGameNetNotices final : public VxNetNotice::Observer {
public:
    void OnBox(const VxNetNotice::Box& box) override {
        if (VxGui* gui = VxGui::Instance())
            gui->ShowMessageBox(box.type, box.caption, box.message, ToClick(box.onOk), ToClick(box.onCancel));
    }
    void OnAgreementWindow() override {
        if (VxGui* gui = VxGui::Instance()) gui->CreateAgreementWindow();
    }
    void OnServerCheckWindow(double minutes) override {
        VxGui* gui = VxGui::Instance();
        if (!gui) return;
        gui->CreateServerCheckWindow();
        // The window is reused while open, so the countdown restarts from the newest time either way.
        if (VxServerCheckWindow* window = gui->ServerCheckWindow()) window->SetRemainTime(minutes);
    }
    void OnTitleVersionRefresh() override {
        // Before the title window exists there is no label to refresh.
        if (VxGui* gui = VxGui::IfExists())
            if (VxTitleWindow* window = gui->TitleWindow()) window->UpdateVersionInfo();
    }
    void OnSignOut(VxAccountConnectType previous) override {
        VxGameServices* services = VxGameServices::Instance();
        if (!services) return;
        if (previous == VxAccountConnectType::GOOGLE)
            services->SignOutGoogle();
        else if (previous == VxAccountConnectType::GOOGLE_PLAY)
            services->SignOut();
    }
    void OnRefreshAllWindows() override {
        if (VxGui* gui = VxGui::Instance()) gui->UpdateAllWindow();
    }
    void OnSimpleMessage(const std::string& caption, const std::string& message) override {
        if (VxOrderPopupSystem* popups = VxOrderPopupSystem::Instance())
            popups->AddSimpleMessage(caption, message, true);
    }
    void OnLog(std::string_view line, int kind) override {
        if (VxLogSystem* log = VxLogSystem::Instance()) log->Log(line, kind);
    }

private:
    static VxWindow::ClickCallback ToClick(VxNetNotice::Action action) {
        if (!action) return {};
        return [action = std::move(action)](engine::Ref<engine::GameObject>) { action(); };
    }
};

VxGameModeLinks GameModeLinks() {
    VxGameModeLinks links;
    links.setBossBarRate = [](float rate) {
        if (VxMasterWindow* master = MasterWindow()) master->SetTreasureChestPercent(rate);
    };
    links.setHuntCount = [](std::int32_t count) {
        if (VxMasterWindow* master = MasterWindow()) master->SetChestClashCount(count);
    };
    links.refreshSkillSlots = [] {
        VxMasterWindow* master = MasterWindow();
        if (!master) return;
        master->UpdateSkillSlot();
        master->UpdateMainSkillSlot();
    };
    return links;
}

// The rest of the modes' window calls wait for their windows' operations.
VxModeWindowLinks ModeWindowLinks() {
    VxModeWindowLinks links;
    links.isAutoBoss = [] {
        const VxMasterWindow* master = MasterWindow();
        return master && master->IsAutoBoss();
    };
    links.setPlaying = [](bool on) {
        if (VxMasterWindow* master = MasterWindow()) master->SetActiveBossKillTime(on);
    };
    links.setVisibleBossHp = [](bool visible) {
        if (VxMasterWindow* master = MasterWindow()) master->SetVisibleBossHp(visible);
    };
    links.setClearLimitTime = [](float rate) {
        if (VxMasterWindow* master = MasterWindow()) master->SetClearLimitTime(rate);
    };
    links.tickPlaySkillCells = [] {
        if (VxMasterWindow* master = MasterWindow()) {
            master->TickPlaySkillSlot();
            master->UpdateSkillCooltime();
        }
        VxGui* gui = VxGui::IfExists();
        if (VxDungeonPlayWindow* play = gui ? gui->DungeonPlayWindow() : nullptr) play->TickSkillSlot();
    };
    links.tickMainSkillCells = [] {
        if (VxMasterWindow* master = MasterWindow()) master->TickSkillCooldowns();
    };
    links.setBossHp = [](const VxUnitStats& boss) {
        if (VxMasterWindow* master = MasterWindow())
            master->SetBossHp(dynamic_cast<const VxMonsterStats*>(&boss));
    };
    links.showWorldBossResult = [] {
        if (VxGui* gui = VxGui::IfExists()) gui->CreateWorldBossResultWindow();
    };
    links.updateNavi = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateNavi();
    };
    links.showDevMonsterHp = [](double maxHp) {
        if (VxMasterWindow* master = MasterWindow()) master->SetDevMonsterHp(maxHp);
    };
    links.setBossCallButtonState = [](VxMenuButtonState state) {
        if (VxMasterWindow* master = MasterWindow()) master->SetBossCallButtonState(state);
    };
    return links;
}

// The actor manager's mannequin of the current character in its equipment; none without one.
engine::GameObject* CurrentCharacterMannequin() {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
    VxActorManager* actors = character ? VxActorManager::Instance() : nullptr;
    VxMannequin* mannequin = actors ? actors->CreateMannequin(*character) : nullptr;
    return mannequin ? &mannequin->gameObject() : nullptr;
}

VxPresentationLinks PresentationLinks() {
    VxPresentationLinks links;
    links.createHud = [](engine::Transform* target, engine::Camera* gameCamera) -> engine::ui::Slider* {
        VxGui* gui = VxGui::IfExists();
        VxGuiFollowTarget* element = gui ? gui->CreateHUD() : nullptr;
        if (!element) return nullptr;
        element->SetCamers(gameCamera, gui->GuiCamera());
        element->SetTarget(target);
        return element->m_sldBar.get();
    };
    links.createMyMannequin = CurrentCharacterMannequin;
    links.guiCamera = []() -> engine::Camera* {
        VxGui* gui = VxGui::IfExists();
        return gui ? gui->GuiCamera() : nullptr;
    };
    return links;
}

}  // namespace

void VxInstallGameLinks() {
    VxAppLinks::Install(std::make_shared<VxGameAppLinks>());
    InstallScenes();
    VxSettingManager::s_showDamageFont = [](bool visible) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::Instance()) fonts->SetIsVisible(visible);
    };
    VxSettingManager::s_hasLanguageTexts = [](int index) {
        if (!VxDataManager::Exists()) return true;
        const VxDataManager* data = VxDataManager::Instance();
        return data->m_langTypeTable.empty() || data->m_langTypeTable.Contains(index);
    };
    VxGameInfo::DefaultLinks() = GameInfoLinks();
    VxModelLinks::Installed() = ModelLinks();
    VxPresentationLinks::Installed() = PresentationLinks();
    VxItemActorLinks::Installed().isMainWindowOpen = [] { return MasterWindow() != nullptr; };
    // A RAND_STRAIGHT missile starts from a generation point of the map's one spot.
    VxMissile::SetRandomGenFinder([]() -> std::optional<engine::Vector3> {
        const VxMapManager* maps = VxMapManager::IfExists();
        const VxAgentSpot* spot = maps ? maps->AgentSpot() : nullptr;
        if (!spot) return std::nullopt;
        return spot->GetRandomGen();
    });
    // The rest of these: VxInstallGuardianBridgeLinks.
    VxGuardianBridgeMode::HudLinks().showWorldBossResult = [] {
        if (VxGui* gui = VxGui::Instance()) gui->CreateWorldBossResultWindow();
    };
    VxGuardianBridgeManager::Links().closeSeasonWindows = [] {
        VxGui* gui = VxGui::Instance();
        if (!gui) return;
        // Each call does nothing when its window is not open.
        gui->PopWindow(typeid(VxGuardianBridgeInfoWindow));
        gui->PopWindow(typeid(VxGuardianBridgeRankRewardInfoWindow));
        gui->RemoveWindow(typeid(VxGuardianBridgeWindow));
    };
    VxTutorialSystem::Links() = VxTutorialMainWindowLinks();
    VxRequiredSystem::Links().mainWindow = []() -> engine::GameObject* {
        VxMasterWindow* master = MasterWindow();
        return master ? &master->gameObject() : nullptr;
    };
    VxSpeechBubbleSystem::Links().guiRoot = []() -> engine::GameObject* {
        VxGui* gui = VxGui::IfExists();
        return gui ? gui->GuiRoot() : nullptr;
    };
    VxSpeechBubbleSystem::Links().addWindow = [](engine::GameObject* obj) {
        if (VxGui* gui = VxGui::IfExists()) gui->AddWindow<VxWindow>(obj);
    };
    VxSpeechBubbleSystem::Links().focusUI = [](engine::GameObject* obj, std::string_view child, bool on,
                                               bool withEffect, std::string_view effect,
                                               std::function<void()> onClick) {
        VxGui* gui = VxGui::IfExists();
        VxWindow* window = obj ? obj->GetComponent<VxWindow>() : nullptr;
        if (gui) gui->SetFocusUI(window, child, on, withEffect, effect, std::move(onClick));
    };
    VxSpeechBubbleSystem::Links().window = [](std::string_view name) -> engine::GameObject* {
        VxGui* gui = VxGui::IfExists();
        VxWindow* window = nullptr;
        if (gui && name == "lobby") window = gui->LobbyWindow();
        if (gui && name == "achievement") window = gui->AchievementWindow();
        if (gui && name == "dungeon") window = gui->DungeonWindow();
        return window ? &window->gameObject() : nullptr;
    };
    VxInstallGuardianBridgeLinks();
    VxOrderPopupSystem::Links() = OrderPopupLinks();
    VxIndicator::Links().setActiveIndicator = [](bool show) {
        if (VxGui* gui = VxGui::IfExists()) gui->SetActiveIndicator(show);
    };
    VxInputSystem::Links().inputWindow = []() -> engine::GameObject* {
        VxGui* gui = VxGui::IfExists();
        return gui ? gui->Joystick() : nullptr;
    };
    VxGameModeManager::Links() = GameModeLinks();
    VxStageMode::Links() = StageModeLinks();
    VxAgentSpot::Links().updateDevBalance = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateDevBalance();
    };
    // The hooks look the window up when they fire: the boss may outlive the window of this scene.
    VxAgentSpot::Links().connectBossHud = [](VxMonsterActor& boss) {
        VxMasterWindow* master = MasterWindow();
        if (!master) return;
        master->SetBossHp(dynamic_cast<const VxMonsterStats*>(boss.Stats()));
        boss.DoDamaged = [] {
            if (VxMasterWindow* window = MasterWindow()) window->UpdateEnemyHP();
        };
        boss.DoKillTime = [](float seconds) {
            if (VxMasterWindow* window = MasterWindow()) window->SetBossKillAttackTime(seconds);
        };
    };
    VxModeWindowLinks::Installed() = ModeWindowLinks();
    // The world-boss window's score and time, the development damage reset.
    VxModeWindowLinks::Installed().setWorldBossScore = [](double score) {
        VxGui* gui = VxGui::IfExists();
        if (VxWorldBossWindow* window = gui ? gui->WorldBossWindow() : nullptr) window->SetScore(score);
    };
    VxModeWindowLinks::Installed().setWorldBossLimitTime = [](float seconds) {
        VxGui* gui = VxGui::IfExists();
        if (VxWorldBossWindow* window = gui ? gui->WorldBossWindow() : nullptr) window->SetLimitTime(seconds);
    };
    VxModeWindowLinks::Installed().resetDevDamage = [] {
        VxMasterWindow* master = MasterWindow();
        if (!master) return;
        master->SetSkillAccumDamage(0);
        master->SetDevAccumHitCount(0);
        master->ResetLastDamage();
    };
    VxSettingWindow::Links().linkAccount = [](bool googlePlay, std::function<void()> onSuccess) {
        VxGameServices::OnLoginSucceede = std::move(onSuccess);
        VxGameServices* services = VxGameServices::Instance();
        if (!services) return;
        if (googlePlay) {
            services->SignInGooglePlay();
        } else {
            services->ClearGoogleId();
            services->SignInGoogle();
        }
    };
    // The camera faces the way of the followed unit's current target.
    VxCamera::FacingTargetLink() = [](engine::Transform* followed) -> engine::Transform* {
        const VxUnitActor* unit = followed ? followed->gameObject().GetComponent<VxUnitActor>() : nullptr;
        VxUnitActor* target = unit ? unit->TargetUnit() : nullptr;
        return target ? &target->transform() : nullptr;
    };

    // The chat line and the monsters' damage read-outs.
    VxChattingSystem::Links().updateSimpleChatting = [] {
        if (VxMasterWindow* master = MasterWindow()) master->UpdateSimpleChatting();
    };
    VxMonsterLinks::Installed().setSkillAccumDamage = [](double damage) {
        if (VxMasterWindow* master = MasterWindow()) master->SetSkillAccumDamage(damage);
    };
    VxMonsterLinks::Installed().setDevAccumHitCount = [](int count) {
        if (VxMasterWindow* master = MasterWindow()) master->SetDevAccumHitCount(count);
    };
    VxMonsterLinks::Installed().setLastDamage = [](double damage) {
        if (VxMasterWindow* master = MasterWindow()) master->SetLastDamage(damage);
    };

    static VxGameNetNotices notices;
    VxNetNotice::SetLinks(&notices);
    static VxHostHandlers handlers;
    VxNet::Links().gameHandler = &handlers;
    VxNet::Links().turnOffAutoBoss = [] {
        if (VxMasterWindow* master = MasterWindow()) master->SetIsAutoBoss(false);
    };
    VxChattingSystem::Links().updateChatting = [] {
        VxGui* gui = VxGui::IfExists();
        if (VxChattingWindow* chat = gui ? gui->ChattingWindow() : nullptr) chat->UpdateChatting();
    };
    VxNet::Links().hideGambleButtons = [] {
        if (VxMasterWindow* master = MasterWindow()) master->SetVisibleGambleAllButton(false);
        if (VxGui* gui = VxGui::IfExists())
            if (VxGambleFiftyResultWindow* window = gui->GambleFiftyResultWindow())
                window->SetVisibleGambleButton(false);
    };
    VxRttViewSystem::Links().createMannequinFromCodes =
        [](const std::vector<std::int32_t>& codes) -> engine::GameObject* {
        VxActorManager* actors = VxActorManager::Instance();
        VxMannequin* mannequin = actors ? actors->CreateMannequin(codes) : nullptr;
        return mannequin ? &mannequin->gameObject() : nullptr;
    };
    VxRttViewSystem::Links().createCurrentMannequin = CurrentCharacterMannequin;
    VxRttViewSystem::Links().currentEquippedCodes = [](std::vector<std::int32_t>& codes) {
        VxMy* my = VxMy::IfExists();
        const VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
        if (!character) return false;
        character->GetEquippedCodes(codes);
        return true;
    };
    VxRttViewSystem::Links().duelCostumeCodes = [](bool opponent, int key, std::vector<std::int32_t>& codes) {
        const VxArenaManager* arena = VxArenaManager::IfExists();
        const VxArenaHunterInfo* info = !arena     ? nullptr
                                        : opponent ? arena->GetBattleHunterInfo(key)
                                                   : arena->GetMyArenaHunterInfo(key);
        if (!info) return false;
        codes.assign(info->m_appearanceCodes.begin(), info->m_appearanceCodes.end());
        return true;
    };
    VxRttViewSystem::Links().createMannequin = [](const VxCharacterInfo& character) -> engine::GameObject* {
        VxActorManager* actors = VxActorManager::Instance();
        VxMannequin* mannequin = actors ? actors->CreateMannequin(character) : nullptr;
        return mannequin ? &mannequin->gameObject() : nullptr;
    };
    VxRttViewSystem::Links().updateCostume = [](engine::GameObject& model) {
        if (VxMannequin* mannequin = model.GetComponent<VxMannequin>()) mannequin->UpdateCostume();
    };
}
