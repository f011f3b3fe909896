/*
 * Shows the ticket count and turns a challenge click into an entry request. Both buttons end in
 * Challenge, which checks the tickets, tells the mode whether to repeat, and only then asks to
 * enter. The count drawn and the count checked both come from VxDungeonLobby::Goods(TICKET).
 */
#include "ui/windows/chicken_world_window.h"

#include "core/util/string_format.h"
#include "engine/ui/sprite.h"
#include "modes/chicken_world_mode.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/dungeon_type.h"

bool VxChickenWorldWindow::Init() {
    VxWindow::Init();
    m_labKey = FindChildComponent<engine::ui::Label>("lab_dungeon_key_free");
    m_labStage = FindChildComponent<engine::ui::Label>("lab_stage");
    if (auto* icon = FindChildComponent<engine::ui::Sprite>("tex_key_icon_free"))
        icon->spriteName = VxDungeonLobby::IconOf(TICKET);
    VxBindClick(this, FindChild("btn_auto_challenge"), &VxChickenWorldWindow::OnClickAutoChallenge);
    VxBindClick(this, FindChild("btn_challenge"), &VxChickenWorldWindow::OnClickChallenge);
    return true;
}

void VxChickenWorldWindow::UpdateTicket() {
    if (engine::ui::Label* label = m_labKey.get())
        label->text = VxStringFormat::Format("{0:n0}", VxDungeonLobby::Goods(TICKET));
}

void VxChickenWorldWindow::Challenge(bool automatic) {
    if (VxDungeonLobby::Goods(TICKET) < 1) {
        VxDungeonLobby::Box(TEXT_NO_TICKET);
        return;
    }
    // The switch is written for both buttons, so a plain challenge also turns off an automatic one
    // left on earlier. Without a mode the entry request still goes out.
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    if (VxChickenWorldMode* mode = modes ? modes->ChickenWorldMode() : nullptr)
        mode->SetAutoChallenge(automatic);
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::CHICKEN_WORLD, 1);
}
