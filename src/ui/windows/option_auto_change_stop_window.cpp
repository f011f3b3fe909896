#include "ui/windows/option_auto_change_stop_window.h"

#include "engine/input.h"
#include "model/game_info.h"

void VxOptionAutoChangeStopWindow::Update() {
    // Any press ends the change, even one meant for another button; the game state closes this window.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearOtpionAutoChange();
}
