/*
 * Shows one floor of an element dungeon and starts an entry or a quick clear from it. SetData
 * stores the table row and fills the card, and both click handlers work from that stored row,
 * doing nothing while it is null. Entering uses the floor on the card, whereas a quick clear uses
 * the floor in the character's record, so the two requests can name different floors. Init must
 * run before SetData, because it finds the labels, marks and grid and loads the element names.
 */
#include "ui/windows/element_dungeon_info_window.h"

#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "net/client/net.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/dungeon_type.h"

namespace {

// The character's highest cleared floor of the element; none without a record.
std::shared_ptr<VxElementDungeonNetInfo> Record(VxElementType element) {
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    return character ? character->m_dungeonInfo.GetElementInfo(static_cast<std::int32_t>(element)) : nullptr;
}

}  // namespace

bool VxElementDungeonInfoWindow::Init() {
    VxWindow::Init();
    // Indexed by element value; texts 109 (fire) to 113 (dark).
    m_elementNames = {std::string(),     VxWindowText(109), VxWindowText(110),
                      VxWindowText(111), VxWindowText(112), VxWindowText(113)};
    m_labName = FindChildComponent<engine::ui::Label>("lab_dungeon_name");
    m_labTicket = FindChildComponent<engine::ui::Label>("lab_have_count_free");
    m_labStage = FindChildComponent<engine::ui::Label>("lab_stage");
    m_gridReward = FindChild("grid_reward");
    m_monsterMark = FindChildComponent<VxCellElementMark>("monster_element_mak");
    m_skillMark = FindChildComponent<VxCellElementMark>("skill_element_mak");
    if (auto* icon = FindChildComponent<engine::ui::Sprite>("tex_icon_free"))
        icon->spriteName = VxDungeonLobby::IconOf(VxElementDungeonWindow::TICKET);
    VxBindClick(this, FindChild("btn_enter"), &VxElementDungeonInfoWindow::OnClickEnter);
    VxBindClick(this, FindChild("btn_quick_clear"), &VxElementDungeonInfoWindow::OnClickQuickClear);
    return true;
}

// Only the pointer is kept and the click handlers read through it later, so the row must outlive
// its use by this window.
void VxElementDungeonInfoWindow::SetData(const VxDungeonElementData* row) {
    m_row = row;
    // Done before the null check, so the ticket count is refreshed even for an element without
    // floors.
    UpdateTicket();
    if (!row) return;  // an element without floors: the card stays blank and its buttons do nothing
    const int element = static_cast<int>(row->element);
    // Value 1 shows text 109 and value 5 shows text 113. Value 0 picks the empty first entry, and
    // a value outside the array, such as 6, also gives an empty name.
    if (engine::ui::Label* label = m_labName.get())
        label->text =
            element >= 0 && element < static_cast<int>(m_elementNames.size()) ? m_elementNames[element] : "";
    if (engine::ui::Label* label = m_labStage.get()) label->text = VxWindowText(TEXT_FLOOR, row->stage);
    if (VxCellElementMark* mark = m_monsterMark.get()) mark->SetElement(row->element);
    // The row's own element goes on the monster mark; this one gets the element that counters it.
    if (VxCellElementMark* mark = m_skillMark.get())
        mark->SetElement(VxDungeonElementData::GetCounterElement(row->element));
    VxDungeonLobby::FillItemRewards(m_gridReward.get(), row->rewards);
}

void VxElementDungeonInfoWindow::UpdateTicket() {
    if (engine::ui::Label* label = m_labTicket.get())
        label->text = VxStringFormat::Format("{0:n0}", VxDungeonLobby::Goods(VxElementDungeonWindow::TICKET));
}

void VxElementDungeonInfoWindow::OnClickEnter() {
    if (!m_row) return;
    const auto record = Record(m_row->element);
    // With a record of 12, a card for floor 12 is refused here, while a card for floor 13 goes on
    // to the ticket check. No record at all also goes on.
    if (record && record->m_value == static_cast<std::int32_t>(m_row->stage)) {
        VxDungeonLobby::Box(TEXT_TOP_CLEARED);
        return;
    }
    if (VxDungeonLobby::Goods(VxElementDungeonWindow::TICKET) < 1) {
        VxShowSimpleText(TEXT_NO_TICKET);
        return;
    }
    // The request carries the row's unique index, not its floor number.
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::ELEMENT, m_row->uniqueIndex);
}

void VxElementDungeonInfoWindow::OnClickQuickClear() {
    if (!m_row) return;
    if (VxDungeonLobby::Goods(VxElementDungeonWindow::TICKET) < 1) {
        VxShowSimpleText(TEXT_NO_TICKET);
        return;
    }
    const auto record = Record(m_row->element);
    const VxDataManager* data = VxDataManager::IfExists();
    // Looks up the row of the recorded floor, not the one on the card: with floor 8 shown and a
    // record of 7, floor 7 is quick cleared.
    const VxDungeonElementData* cleared = record && record->m_value > 0 && data
                                              ? data->GetDungeonElementData(m_row->element, record->m_value)
                                              : nullptr;
    // Covers a missing record, a recorded floor of 0, absent data tables and a floor without a
    // table row, all with the same text.
    if (!cleared) {
        VxShowSimpleText(TEXT_NOTHING_CLEARED);
        return;
    }
    if (VxNet* net = VxNet::Instance())
        net->REQ_DUNGEON_QUICK_CLEAR(VxDungeonType::ELEMENT, static_cast<std::int32_t>(cleared->uniqueIndex));
}
