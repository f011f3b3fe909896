/*
 * Shows an option's value range and its chance, and reports whether its toggle is on.
 */
#include "ui/windows/cell_option_select.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "engine/ui/controls.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/option_chance_info_window.h"

void VxCellOptionSelect::Init() {}

void VxCellOptionSelect::SetData(const VxItemOptionGroupData* row, float chance) {
    m_row = row;
    const VxDataManager* dm = VxDataManager::IfExists();
    // Without a row or table data the option is null, and RangeText is given that null.
    m_option = row && dm ? dm->GetOptionDataByName(row->OptionName) : nullptr;
    VxRowWidgets::SetText(&gameObject(), "lab_desc", VxOptionChanceInfoWindow::RangeText(m_option));
    // The chance is printed unscaled, so it has to come in percent: 12.5 gives "12.50%".
    VxRowWidgets::SetText(&gameObject(), "lab_chance", VxStringFormat::Format("{0:f2}%", chance));
}

bool VxCellOptionSelect::IsSelect() const {
    // Read from the widget at each call, so there is no stored state to keep in step; a missing
    // toggle counts as not selected.
    const auto* toggle = VxUtil::FindChildComponent<engine::ui::Toggle>(
        const_cast<engine::GameObject*>(&gameObject()), "tgl_select");
    return toggle && toggle->value();
}
