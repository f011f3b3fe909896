/*
 * Ties the freeze to the window's lifetime: Init pauses and Release plays again, so the two must
 * stay a pair. The button handlers do not touch the time scale themselves; they act on the game
 * mode and send requests to the server.
 */
#include "ui/windows/pause_window.h"

#include "core/base/app_control.h"
#include "data/kinds/game_mode_type.h"
#include "engine/time.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/battle_result.h"

bool VxPauseWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_gameout"), &VxPauseWindow::OnClickGameOut);
    VxBindClick(this, FindChild("btn_continue"), &VxPauseWindow::OnClickContinue);
    if (VxAppControl* app = VxAppControl::Current())
        app->Pause();
    else
        engine::Time::SetTimeScale(0.0f);
    return true;
}

void VxPauseWindow::Release() {
    VxWindow::Release();
    if (VxAppControl* app = VxAppControl::Current())
        app->Play();
    else
        engine::Time::SetTimeScale(1.0f);
}

void VxPauseWindow::OnClickGameOut() {
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->StopGameMode();
    // m_dungeonType is STAGE until SetCurrentDungeonType is called, so another kind of dungeon has
    // to be set before this click.
    if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_LEAVE(m_dungeonType, VxBattleResult::DEFEAT, 0, 0);
}

void VxPauseWindow::OnClickContinue() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    // Outside a stage run the click is ignored, as the request below names the stage.
    if (!modes || modes->GetCurrentModeType() != VxGameModeType::STAGE) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_PAUSE_PLAY(VxDungeonType::STAGE, false);
}
