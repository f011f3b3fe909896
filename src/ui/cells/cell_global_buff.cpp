/*
 * Draws a buff entry once and then keeps its clock running. SetData writes the icon, name and
 * bonus and remembers the entry's id; Update uses that id alone, so the entry itself need not
 * outlive SetData.
 */
#include "ui/cells/cell_global_buff.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/buff_tables.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "ui/framework/row_widgets.h"

void VxCellGlobalBuff::SetData(const VxBuffInfo& entry) {
    engine::GameObject* self = &gameObject();
    // An entry without its info has no id, and Update then blanks the time on its next run.
    m_buffUid = entry.m_info ? std::optional<std::uint64_t>(entry.m_info->m_uniqueId) : std::nullopt;
    if (const VxBuffData* row = entry.m_buffData) {
        VxRowWidgets::SetSprite(self, "spr_icon", row->m_iconName);
        VxLangMgr* lang = VxLangMgr::Instance();
        const std::string name = lang ? lang->GetEtcText(row->m_nameKey) : std::string();
        VxRowWidgets::SetText(self, "lab_buff_value",
                              VxStringFormat::Format("[BBB7AB]{0} [D5B36F]+{1}%", name, row->m_percent));
    }
    // Shows the entry's own time straight away, until Update replaces it with the game state's
    // value.
    VxRowWidgets::SetText(self, "lab_buff_time", VxUtil::GetClockText(entry.m_remainTime));
}

void VxCellGlobalBuff::Update() {
    if (!m_buffUid) {
        VxRowWidgets::SetText(&gameObject(), "lab_buff_time", "");
        return;
    }
    VxGameInfo* game = VxGameInfo::IfExists();
    const float remain = game ? game->GetAnyGlobalBuffRemainTime(*m_buffUid) : 0.0f;
    VxRowWidgets::SetText(&gameObject(), "lab_buff_time", VxUtil::GetClockText(remain));
}
