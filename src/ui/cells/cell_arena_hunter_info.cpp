/*
 * Shows one arena opponent and answers clicks on its fight button. Init binds the button, SetData
 * supplies the opponent, and a click checks the player's ticket and then any held reward, with a
 * message box for either.
 */
#include "ui/cells/cell_arena_hunter_info.h"

#include "core/util/string_format.h"
#include "managers/arena_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net_notice.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

void VxCellArenaHunterInfo::Init() {
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_fight"), &VxCellArenaHunterInfo::OnClickFight);
}

void VxCellArenaHunterInfo::SetData(const VxArenaHunterInfo& info) {
    m_info = info;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_rank", VxStringFormat::Format("{0}", info.m_score));
    VxRowWidgets::SetText(self, "lab_level", VxStringFormat::Format("Lv.{0}", info.m_profile.m_level));
    VxRowWidgets::SetPlainText(self, "lab_nick", info.m_profile.m_name);
}

void VxCellArenaHunterInfo::OnClickFight() {
    // A click that comes before SetData has stored an opponent does nothing.
    if (!m_info) return;
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // A missing player or character is treated like a missing ticket. Returning here means that at
    // most one box appears per click.
    if (!character || !character->HasArenaTicket()) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, NO_TICKET, {}, {});
        return;
    }
    const VxArenaManager* arena = VxArenaManager::Instance();
    if (arena && arena->IsHaveArenaReward(VxDungeonType::ARENA))
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_REWARD_HELD), {}, {});
}
