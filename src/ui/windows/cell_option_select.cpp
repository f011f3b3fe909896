#include "ui/windows/cell_option_select.h"

#include "app/util/string_format.h"
#include "app/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "engine/ui/controls.h"
#include "ui/framework/row_widgets.h"

void VxCellOptionSelect::Init() {}

void VxCellOptionSelect::SetData(const VxItemOptionGroupData* row, float chance) {
    m_row = row;
    const VxDataManager* dm = VxDataManager::IfExists();
    m_option = row && dm ? dm->GetOptionDataByName(row->OptionName) : nullptr;
    const double low = m_option && !m_option->Values.empty() ? m_option->Values[0] : 0.0;
    const double high = m_option && m_option->Values.size() > 1 ? m_option->Values[1] : 0.0;
    VxRowWidgets::SetText(&gameObject(), "lab_desc",
                          VxStringFormat::Format("[8E7962]{0} ({1} ~ {2})",
                                                 m_option ? m_option->GetPlainName() : std::string(), low, high));
    VxRowWidgets::SetText(&gameObject(), "lab_chance", VxStringFormat::Format("{0:f2}%", chance));
}

bool VxCellOptionSelect::IsSelect() const {
    const auto* toggle =
        VxUtil::FindChildComponent<engine::ui::Toggle>(const_cast<engine::GameObject*>(&gameObject()), "tgl_select");
    return toggle && toggle->value();
}
