/*
 * Pairs a row record, filled through Set, with a cell that only prepares its reward cells and
 * ignores the rows it receives.
 */
#pragma once
// VxPackageDaliyCell: the daily package list's cell with its row data; it shows nothing yet.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"

class VxCellRewardItem;
class VxPackageDailyPresentData;

class VxPackageDaliyCellData : public engine::ui::RowData {
public:
    void Set(const VxPackageDailyPresentData* row, std::string text) {
        m_row = row;
        // The text arrives by value and is moved, so a temporary is not copied again.
        m_text = std::move(text);
    }
    // Not owned: the table row must outlive this record.
    const VxPackageDailyPresentData* m_row = nullptr;
    std::string m_text;
};

class VxPackageDaliyCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxPackageDaliyCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(VxPackageDaliyCell, (m_labCondition)(m_rewardItemCells))

public:
    void Awake() override;
    void UpdateData(engine::ui::RowData& row) override { (void)row; }

    engine::Ref<engine::ui::Label> m_labCondition;
    std::vector<engine::Ref<VxCellRewardItem>> m_rewardItemCells;
};
