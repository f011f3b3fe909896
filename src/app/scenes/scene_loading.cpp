#include "app/scenes/scene_loading.h"

#include <typeinfo>

#include "combat/attack_data_manager.h"
#include "combat/judge_manager.h"
#include "core/base/app_links.h"
#include "core/base/resource_manager.h"
#include "data/reader/constants.h"
#include "engine/ui/sprite.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/visual_fx_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/game_window.h"
#include "ui/windows/loading_window.h"

engine::Routine VxCoEndLoading(float targetPercent) {
    VxGui* gui = VxGui::IfExists();
    engine::Ref<VxLoadingWindow> loading(gui ? gui->LoadingWindow() : nullptr);
    if (VxLoadingWindow* window = loading.get()) window->SetLoadingPercent(targetPercent);
    while (loading && loading->State() != VxLoadingState::COMPLETE) co_await engine::NextFrame{};

    co_await VxAppLinks::Current().CoCapture();
    if (VxGui::Exists()) VxGui::Instance()->PopWindow(typeid(VxLoadingWindow));
    co_await engine::NextFrame{};
}

void VxClearField() {
    if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists()) fonts->Clear();
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists()) fx->ClearAllVFx();
    if (VxJudgeManager* judges = VxJudgeManager::IfExists()) judges->Clear();
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->Clear(false);
}

void VxClearAttackData() {
    if (VxAttackDataManager* hits = VxAttackDataManager::IfExists()) hits->ClearAttackData();
}

engine::Routine VxCoBeginBattleEntry(bool keepHistoryAndPool) {
    if (VxGui* gui = VxGui::Instance()) gui->CreateLoadingWindow();
    co_await VxAppLinks::Current().CoScreenDissolveOut();

    VxClearField();
    if (VxResourceManager* resources = VxResourceManager::Instance()) resources->Clear();
    if (!keepHistoryAndPool) {
        VxClearAttackData();
        if (VxActorManager* actors = VxActorManager::IfExists()) actors->ClearMonsterActorPool();
    }
    co_await engine::NextFrame{};
}

engine::Routine VxCoLoadBattleMap() {
    VxEnvironmentManager* environment = VxEnvironmentManager::Instance();
    if (!environment) co_return;
    co_await environment->CoLoadScene(VxMiscConstants::BATTLE_MAP_NAME);
    environment->SetVisibleMapType(false);
}

void VxTickBattle() {
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->Tick();
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->Tick();
    if (VxJudgeManager* judges = VxJudgeManager::IfExists()) judges->Tick();
}

engine::Routine VxCoGameScreenFadeIn() {
    VxGameWindow* game = VxGui::Exists() ? VxGui::Instance()->GameWindow() : nullptr;
    if (!game) co_return;
    engine::RoutineHandle fadeIn = game->StartRoutine(game->CoScreenFadeIn());
    co_await fadeIn;
}

engine::Routine VxCoGameScreenFadeOut() {
    VxGameWindow* game = VxGui::Exists() ? VxGui::Instance()->GameWindow() : nullptr;
    if (!game) co_return;
    engine::RoutineHandle fadeOut = game->StartRoutine(game->CoScreenFadeOut());
    co_await fadeOut;
}
