#pragma once
// VxDiaryWindow ("root_diary") and its list cell: the frame of a diary feature that has no content
// yet. The window has only the window base's behaviour, the cell shows nothing, and no flow opens the
// window; the diary request sends nothing.
#include <cstdint>

#include "engine/ui/recycle.h"
#include "ui/framework/window.h"

class VxItemData;

class VxDiaryWindow : public VxWindow {
    ENGINE_COMPONENT(VxDiaryWindow, VxWindow)
};

// One diary row: a record of three numbers and the item it names.
struct VxDiaryCellData : engine::ui::RowData {
    struct Record {
        std::int32_t m_value1 = 0;
        std::int64_t m_value2 = 0;
        std::int32_t m_value3 = 0;
    };
    Record m_record;
    const VxItemData* m_itemData = nullptr;
};

class VxDiaryCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxDiaryCell, engine::ui::RecycleCell)

public:
    void UpdateData(engine::ui::RowData& row) override { (void)row; }
};
