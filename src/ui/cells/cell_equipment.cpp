#include "ui/cells/cell_equipment.h"

#include "core/util/util.h"
#include "ui/framework/row_widgets.h"

// Puts the slot in its starting state; options already in the grid are destroyed, so anything to
// be kept must be added afterwards.
void VxCellEquipment::Init() {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "btn_soul_inject", true);
    VxRowWidgets::SetActive(self, "btn_evolution", false);
    VxUtil::DestroyChildren(VxRowWidgets::Find(self, "grid_option"));
}
