/*
 * Sums one option over the holy rows given to it and shows the total. AddItemData collects the
 * rows and takes the label and m_option from the first one; UpdateInfo then walks all rows and
 * weighs each owned amount by that row's own option value. The rows are held as bare pointers, so
 * they must outlive the cell's use of them.
 */
#include "ui/cells/cell_holy_stats.h"

#include <cmath>

#include "core/util/number_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

const VxOptionData* VxCellHolyStats::FirstOption(const VxItemData& row) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemOptionLinkData* link = dm ? dm->GetItemOptionLinkData(row.Code) : nullptr;
    if (!link || link->OptionNames.empty()) return nullptr;
    return dm->GetOptionDataByName(link->OptionNames.front());
}

void VxCellHolyStats::AddItemData(const VxItemData* row) {
    if (!row) return;
    m_rows.push_back(row);
    if (m_rows.size() != 1) return;
    m_option = FirstOption(*row);
    if (!m_option) return;
    VxRowWidgets::SetText(&gameObject(), "lab_stat", m_option->GetPlainSubName());
    VxRowWidgets::SetText(&gameObject(), "lab_value", VxFormatOrAsIs(m_option->GetValueFormat(), 0));
}

// UpdateInfo adds up the rows without comparing kinds, so this test is how a caller can keep rows
// of another kind out.
bool VxCellHolyStats::IsEqualsOptionType(const std::string& kind) const {
    return m_option && m_option->KindName == kind;
}

void VxCellHolyStats::UpdateInfo() {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    double sum = 0;
    const VxOptionData* last = nullptr;
    for (const VxItemData* row : m_rows) {
        const VxOptionData* option = FirstOption(*row);
        if (option) last = option;
        // Without a character the sum stays 0, but `last` is already set above, so the value is
        // rewritten as zero instead of keeping an old total.
        if (!option || !character) continue;
        // Fractions of an amount do not count: 3.7 owned at a value of 2.5 adds 3 * 2.5 = 7.5.
        sum += std::trunc(character->GetAmountByCode(row->Code)) * option->GetFirstValue(0);
    }
    if (!m_option) return;
    VxRowWidgets::SetText(&gameObject(), "lab_stat", m_option->GetPlainSubName());
    if (last)
        VxRowWidgets::SetText(&gameObject(), "lab_value",
                              VxFormatOrAsIs(last->GetValueFormat(), VxNumberFormat::ToUnitText(sum)));
}
