#pragma once
// VxRankCellList: the recycling list of the stage ranking: one VxRankCellData row per entry of a
// ranking (sorted), each drawn by the VxRankCell of its row object (added when the row has none).
#include <memory>
#include <vector>

#include "ui/cells/rank_cell.h"
#include "ui/framework/scroll_wrapper.h"
#include "wire/messages/records.h"

class VxRankCellList : public VxScrollWrapper {
    ENGINE_COMPONENT(VxRankCellList, VxScrollWrapper)

public:
    // One row per entry in list order (none when the list is absent); every visible row redrawn.
    void SetEntries(const std::vector<std::shared_ptr<VxRankEntryInfo>>* entries);
    const std::vector<VxRankCellData>& Rows() const { return m_rows; }

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void RefreshRow(engine::GameObject& row, int index) override;

private:
    // The entries the rows point at, held while they are shown.
    std::vector<std::shared_ptr<VxRankEntryInfo>> m_entries;
    std::vector<VxRankCellData> m_rows;
};
