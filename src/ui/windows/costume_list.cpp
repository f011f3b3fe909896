/*
 * Fills the two costume grids from cloned cells and reports clicks through the callbacks passed
 * in. It keeps no state: each call destroys the grid's children, builds them anew and repositions
 * the layout at the end, so a caller redraws by calling again. The item rows and the selected code
 * come from the VxCostumePreview.
 */
#include "ui/windows/costume_list.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_costume_item.h"
#include "ui/windows/costume_preview.h"

namespace {

// Adapts a handler without arguments to the listener's signature. The object is dereferenced at
// once, so callers must test the clone for null first.
void OnClick(engine::GameObject* obj, std::function<void()> fn) {
    engine::ui::EventListener::Get(*obj)->onClick.Add(
        [fn = std::move(fn)](engine::Ref<engine::GameObject>) { fn(); });
}

void LayOut(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

}  // namespace

// labels[i] belongs to CATEGORIES[i], so the caller must pass the texts in that order.
void VxCostumeList::BuildCategories(engine::GameObject* grid, const std::array<std::string, 3>& labels,
                                    std::function<void(VxEquipSlot)> onClick) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        engine::GameObject* cell = VxRowWidgets::AddClone(grid, CATEGORY_CELL, "VxCostumeList");
        if (!cell) break;
        const VxEquipSlot category = CATEGORIES[i];
        cell->SetName(ToString(category));
        if (auto* toggle = cell->GetComponent<engine::ui::Toggle>()) {
            toggle->group = CATEGORY_GROUP;
            toggle->startsActive = i == 0;
            if (i == 0) toggle->SetValue(true);
        }
        VxRowWidgets::SetText(cell, "lab_name", labels[i]);
        // The category is captured by value because the click comes long after the loop has ended;
        // an empty onClick is tolerated.
        OnClick(cell, [onClick, category] {
            if (onClick) onClick(category);
        });
    }
    LayOut(grid);
}

void VxCostumeList::Build(engine::GameObject* grid, engine::ui::ScrollView* scroll,
                          const VxCostumePreview& preview, bool reset, std::function<void()> onRestore,
                          std::function<void(std::int32_t)> onCostume) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (engine::GameObject* restore = VxRowWidgets::AddClone(grid, RESTORE_CELL, "VxCostumeList")) {
        // The cell covers part of the scroll area, so its drag component needs the view to pass
        // drags on to.
        if (auto* drag = restore->GetComponent<engine::ui::DragScroll>()) drag->scrollView = scroll;
        OnClick(restore, [onRestore] {
            if (onRestore) onRestore();
        });
    }
    for (const VxItemData* row : preview.Rows()) {
        engine::GameObject* obj = VxRowWidgets::AddClone(grid, VxCellCostumeItem::TEMPLATE, "VxCostumeList");
        if (!obj) break;
        obj->SetName(std::to_string(row->Code));
        if (auto* drag = obj->GetComponent<engine::ui::DragScroll>()) drag->scrollView = scroll;
        // The cell component is added when the template has none, so Init and SetData can rely on
        // it.
        VxCellCostumeItem* cell = obj->GetComponent<VxCellCostumeItem>();
        if (!cell) cell = obj->AddComponent<VxCellCostumeItem>();
        cell->Init();
        cell->SetData(row, row->Code == preview.Selected());
        const std::int32_t code = row->Code;
        OnClick(obj, [onCostume, code] {
            if (onCostume) onCostume(code);
        });
    }
    // Without reset the scroll position is not touched here, so a redraw can keep the player's
    // place in the list.
    if (reset && scroll) scroll->ResetPosition();
    LayOut(grid);
}
