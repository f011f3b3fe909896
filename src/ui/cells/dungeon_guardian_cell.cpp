/*
 * Fills one floor row and answers its two buttons. Awake wires the clicks, UpdateData decides from
 * the row which buttons can be seen, and the click handlers count tickets through Holds and report
 * a missing one through Box.
 */
#include "ui/cells/dungeon_guardian_cell.h"

#include <string>

#include "core/util/string_format.h"
#include "data/tables/stat_tables.h"
#include "engine/ref.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net_notice.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

namespace {

// One ticket is enough. With no player or character the answer is false, so the click ends in the
// missing-ticket box.
bool Holds(const char* ticket) {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && character->GetGoodsAmount(ticket) >= 1;
}

void Box(const std::string& text) {
    VxNetNotice::ShowBox(VxMessageBoxType::OK, text, {}, {});
}

}  // namespace

void VxDungeonGuardianCell::Awake() {
    engine::GameObject* self = &gameObject();
    // The handlers hold a Ref and test it on each click, so a click that outlives the cell does
    // nothing.
    engine::Ref<VxDungeonGuardianCell> cell(this);
    VxCellLook::SetClick(VxRowWidgets::Find(self, "btn_enter"), [cell] {
        if (VxDungeonGuardianCell* c = cell.get()) c->OnClickEnter();
    });
    VxCellLook::SetClick(VxRowWidgets::Find(self, "btn_quick_clear"), [cell] {
        if (VxDungeonGuardianCell* c = cell.get()) c->OnClickQuickClear();
    });
}

void VxDungeonGuardianCell::UpdateData(const VxDungeonGuardianData* row) {
    // Stored before the null test: after a null update Row() is null while the widgets keep their
    // last look.
    m_row = row;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_floor", VxStringFormat::Format("{0}", row->valueA));
    VxRowWidgets::SetActive(self, "btn_enter", row->valueC != 0);
    VxRowWidgets::SetActive(self, "btn_quick_clear", row->valueD != 0);
}

void VxDungeonGuardianCell::OnClickEnter() {
    if (!Holds(ENTRY_TICKET)) Box(VxNetNotice::Text(TEXT_NO_ENTRY_TICKET));
}

void VxDungeonGuardianCell::OnClickQuickClear() {
    // The entry ticket is tested first, so a player with neither ticket sees just the entry
    // message.
    if (!Holds(ENTRY_TICKET))
        Box(VxNetNotice::Text(TEXT_NO_ENTRY_TICKET));
    else if (!Holds(SWEEP_TICKET))
        Box(NO_SWEEP_TICKET);
}
