#include "ui/windows/material_window.h"

#include <string>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "guide/required_system.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_use_window.h"
#include "ui/windows/lobby_resources.h"
#include "ui/windows/window_clicks.h"

bool VxMaterialWindow::Init() {
    VxWindow::Init();
    if (engine::GameObject* sv = FindChild("sv_items")) m_scroll = sv->GetComponent<engine::ui::ScrollView>();
    m_grid = FindChild("grid_items");
    VxBindClick(this, TryFindChild(ALL_TAB), &VxMaterialWindow::OnClickTab);
    if (engine::GameObject* tabs = TryFindChild("grid_type")) {
        engine::Transform& t = tabs->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& tab = t.GetChild(i)->gameObject();
            VxItemGrade grade;
            if (!TryParse(tab.name(), grade)) {
                engine::Log::Error("VxMaterialWindow: the tab " + tab.name() + " names no item class");
                continue;
            }
            m_classCounts[grade] = VxUtil::FindChildComponent<engine::ui::Label>(&tab, "lab_count");
            VxBindClick(this, &tab, &VxMaterialWindow::OnClickTab);
        }
    }
    m_classFilter = ALL_CLASSES;
    return true;
}

void VxMaterialWindow::UpdateWindow() {
    ShowItems(m_classFilter, false);
}

void VxMaterialWindow::ShowItems(int itemClass, bool resetPosition) {
    m_classFilter = itemClass;
    engine::GameObject* grid = m_grid.get();
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!grid || !dm) return;
    VxRequiredSystem* required = VxRequiredSystem::Instance();
    engine::Ref<VxMaterialWindow> self(this);
    for (const auto& row : dm->ItemTables().m_materialItemTable) {
        if (!row) continue;
        if (itemClass != ALL_CLASSES && itemClass != row->Tier) continue;
        if (m_ownedOnly && !VxCellLook::IsOwned(row->Code)) continue;
        engine::GameObject* obj = VxRowWidgets::AddClone(grid, VxCellBookItem::TEMPLATE, "VxMaterialWindow");
        if (!obj) break;
        VxCellBookItem* cell = VxUtil::GetOrAddComponent<VxCellBookItem>(obj);
        engine::Ref<VxCellBookItem> cellRef(cell);
        VxCellLook::SetClick(obj, [self, cellRef] {
            if (VxMaterialWindow* window = self.get()) window->OnClickItem(cellRef.get());
        });
        VxUtil::GetOrAddComponent<engine::ui::DragScroll>(obj)->scrollView = m_scroll;
        cell->Init();
        cell->SetItem(row.get(), false);
        if (required) required->ConfirmMixItem(obj, row.get());
    }
    if (resetPosition)
        if (engine::ui::ScrollView* scroll = m_scroll.get()) scroll->ResetPosition();
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxMaterialWindow::OnClickTab() {
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(TAB_TOGGLE_GROUP);
    if (!active) return;
    VxItemGrade grade;
    if (!TryParse(active->gameObject().name(), grade)) return;
    const int itemClass = static_cast<int>(grade);
    if (itemClass == m_classFilter) return;
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(std::string(VX_TAB_SOUND));
    ShowItems(itemClass, true);
}

void VxMaterialWindow::OnClickItem(const VxCellBookItem* cell) {
    const VxItemData* row = cell ? cell->m_data : nullptr;
    VxGui* gui = VxGui::IfExists();
    if (!row || !gui || !VxCellLook::IsOwned(row->Code)) return;
    gui->CreateItemUseWindow();
    if (VxItemUseWindow* use = gui->ItemUseWindow()) use->SetItemData(row);
}
