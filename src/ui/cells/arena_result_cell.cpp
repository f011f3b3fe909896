/*
 * Reads a duel record from one character's point of view and shows it as a row. From settles
 * sides, outcome and texts once; UpdateData merely copies them to the widgets.
 */
#include "ui/cells/arena_result_cell.h"

#include "core/util/string_format.h"
#include "ui/framework/row_widgets.h"

VxArenaResultCellData VxArenaResultCellData::From(int index, const VxArenaResultInfo& info,
                                                  std::uint64_t characterId) {
    VxArenaResultCellData row;
    row.index = index;
    // Borrowed, not copied: the record must outlive any use of this pointer.
    row.info = &info;
    row.timeText = info.m_text;
    // An id that does not match side 1 is taken as side 2.
    const bool ownIsA = info.m_side1.m_hunterId == characterId;
    const VxArenaSideInfo& own = ownIsA ? info.m_side1 : info.m_side2;
    const VxArenaSideInfo& other = ownIsA ? info.m_side2 : info.m_side1;
    row.name = other.m_name;
    row.isWin = info.m_winnerId == characterId;
    row.resultText = row.isWin ? "WIN" : "LOSE";
    // The plus is added for a win alone: a change of 15 reads as a green +15. A loss shows the
    // number in red with whatever sign it carries.
    row.pointText = VxStringFormat::Format(row.isWin ? "[00ff00]+{0}" : "[ff0000]{0}", own.m_scoreChange);
    return row;
}

void VxArenaResultCell::UpdateData(const VxArenaResultCellData& row) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "spr_win_cover", row.isWin);
    VxRowWidgets::SetActive(self, "spr_lose_cover", !row.isWin);
    VxRowWidgets::SetText(self, "lab_time", row.timeText);
    VxRowWidgets::SetText(self, "lab_result", row.resultText);
    VxRowWidgets::SetPlainText(self, "lab_nickname", row.name);
    VxRowWidgets::SetText(self, "lab_point", row.pointText);
}
