/*
 * Lobby of the treasure dungeon, where the player spends tickets on a challenge or a quick clear.
 * UpdateWindow shows the ticket count and the stage read from the current character, and the click
 * handlers read both again, so they decide on current values and not on the label text. The
 * handlers check locally and then send a request; they change neither the ticket count nor the
 * stage themselves.
 */
#include "ui/windows/dungeon_treasure_window.h"

#include <string>

#include "core/util/string_format.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "net/client/net.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/dungeon_type.h"

namespace {

// Without a character this gives 0, which the quick clear refuses as no stage.
std::int32_t TreasureStage() {
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    return character ? character->m_dungeonInfo.m_treasureValue : 0;
}

}  // namespace

bool VxDungeonTreasureWindow::Init() {
    VxWindow::Init();
    m_labKey = FindChildComponent<engine::ui::Label>("lab_dungeon_key_free");
    m_labStage = FindChildComponent<engine::ui::Label>("lab_stage");
    if (auto* icon = FindChildComponent<engine::ui::Sprite>("tex_key_icon_free"))
        icon->spriteName = VxDungeonLobby::IconOf(TICKET);
    // These buttons are looked up as optional, and one that is not found is passed over.
    for (const char* unused : {"btn_prev", "btn_next"})
        if (engine::GameObject* button = TryFindChild(unused)) button->SetActive(false);
    VxBindClick(this, FindChild("btn_quick_clear"), &VxDungeonTreasureWindow::OnClickQuickClear);
    VxBindClick(this, FindChild("btn_challenge"), &VxDungeonTreasureWindow::OnClickChallenge);
    return true;
}

void VxDungeonTreasureWindow::UpdateWindow() {
    UpdateTicket();
    if (engine::ui::Label* label = m_labStage.get()) label->text = std::to_string(TreasureStage());
}

void VxDungeonTreasureWindow::UpdateTicket() {
    if (engine::ui::Label* label = m_labKey.get())
        label->text = VxStringFormat::Format("{0:n0}", VxDungeonLobby::Goods(TICKET));
}

void VxDungeonTreasureWindow::OnClickQuickClear() {
    const std::int32_t stage = TreasureStage();
    // The stage is checked before the ticket, so a player with neither is told about the stage.
    if (stage < 1) {
        VxShowSimpleText(TEXT_NO_STAGE);
    } else if (VxDungeonLobby::Goods(TICKET) < 1) {
        VxShowSimpleText(TEXT_NO_TICKET_QUICK);
    } else if (VxNet* net = VxNet::Instance()) {
        net->REQ_DUNGEON_QUICK_CLEAR(VxDungeonType::TREASURE, stage);
    }
}

void VxDungeonTreasureWindow::OnClickChallenge() {
    if (VxDungeonLobby::Goods(TICKET) < 1) {
        VxDungeonLobby::Box(TEXT_NO_TICKET);
        return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::TREASURE, 1);
}
