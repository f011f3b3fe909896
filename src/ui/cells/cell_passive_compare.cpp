/*
 * Keeps the passive row and shows its name; a null row clears the pointer but leaves the old name
 * on the label.
 */
#include "ui/cells/cell_passive_compare.h"

#include "data/tables/passive_tables.h"
#include "ui/framework/row_widgets.h"

void VxCellPassiveCompare::SetData(const VxPassiveData* entry) {
    m_entry = entry;
    if (entry) VxRowWidgets::SetText(&gameObject(), "lab_name", entry->name);
}
