/*
 * Keeps shared ownership of the ranking entries and builds the display rows from them, which
 * RefreshRow draws on request.
 */
#include "ui/cells/rank_cell_list.h"

#include "engine/ui/recycle.h"

void VxRankCellList::SetEntries(const std::vector<std::shared_ptr<VxRankEntryInfo>>* entries) {
    m_entries.clear();
    m_rows.clear();
    if (entries)
        for (const auto& entry : *entries)
            if (entry) m_entries.push_back(entry);
    // Rows are numbered after null entries are dropped: A, null, B gives rows 0 and 1. Each row
    // points into an entry held by m_entries.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_rows.push_back(VxRankCellData::From(static_cast<int>(i), *m_entries[i]));
    m_dataSize = RowCount();
    if (m_wrapper) {
        m_wrapper->SetCount(m_dataSize);
        Refresh();
    }
}

void VxRankCellList::RefreshRow(engine::GameObject& row, int index) {
    if (index < 0 || index >= RowCount()) return;
    VxRankCell* cell = row.GetComponent<VxRankCell>();
    if (!cell) cell = row.AddComponent<VxRankCell>();
    cell->UpdateData(m_rows[static_cast<std::size_t>(index)]);
}
