/*
 * Shows one choice of a box and turns clicks on it into a use request or an item information
 * popup. Init finds the icon slots and binds the clicks, so it has to run before SetData. SetData
 * keeps the box id and the choice, which the click handlers read later; with a null choice both
 * handlers do nothing.
 */
#include "ui/windows/cell_select_item.h"

#include <string>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/replacement_tables.h"
#include "engine/ui/sprite.h"
#include "net/client/net.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_select_window.h"
#include "ui/windows/window_clicks.h"

void VxCellSelectItem::Init() {
    engine::GameObject* self = &gameObject();
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_package");
    for (std::size_t i = 0; i < PACKAGE_ICONS; ++i)
        m_packageIcons[i] = VxRowWidgets::Find(grid, "package_icon_" + std::to_string(i + 1));
    VxBindClick(this, VxRowWidgets::Find(self, "btn_select"), &VxCellSelectItem::OnClickSelect);
    VxBindClick(this, self, &VxCellSelectItem::OnClickInfo);
}

void VxCellSelectItem::SetData(std::uint64_t boxUid, const VxItemData* choice) {
    m_boxUid = boxUid;
    m_choice = choice;
    engine::GameObject* self = &gameObject();
    // Every slot is hidden first because the loop below only switches slots on; otherwise a cell
    // filled a second time would keep icons of its previous choice.
    for (auto& icon : m_packageIcons) VxUtil::SetActive(icon.get(), false);
    if (!choice) return;
    const VxLangMgr* lang = VxLangMgr::IfExists();
    VxRowWidgets::SetText(self, "lab_name", lang ? lang->GetItemText(choice->Code) : std::string());
    VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(choice->Tier));
    VxRowWidgets::SetSprite(self, "tex_icon", choice->IconName);
    const VxDataManager* dm = VxDataManager::IfExists();
    const auto* package = dm ? dm->GetItemReplacementPackageDataGroup(choice->Name) : nullptr;
    // A package of 2 entries fills slots 0 and 1 and leaves the rest hidden; one of 6 shows its
    // first 4. A non-null package implies that dm is set, so the loop uses dm without another
    // check.
    for (std::size_t i = 0; package && i < package->size() && i < PACKAGE_ICONS; ++i) {
        engine::GameObject* icon = m_packageIcons[i].get();
        const auto& entry = (*package)[i];
        const VxItemData* row = entry ? dm->GetItemDataByString(entry->ItemName) : nullptr;
        if (!icon) continue;
        VxUtil::SetActive(icon, true);
        if (auto* sprite = icon->GetComponent<engine::ui::Sprite>())
            sprite->spriteName = row ? row->IconName : "empty";
        // An entry without an item row still takes up its slot, with the "empty" sprite and the
        // looks of tier 0.
        const int tier = row ? row->Tier : 0;
        VxRowWidgets::SetSprite(icon, "spr_tier_bg", VxItemData::GetTierGradationSprite(tier));
        VxRowWidgets::SetSprite(icon, "spr_tier_glow", VxItemData::GetTierGlowSprite(tier));
    }
}

void VxCellSelectItem::OnClickSelect() {
    if (!m_choice) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_USE_ITEM_SELECT(m_boxUid, static_cast<std::uint32_t>(m_choice->Code));
    // The window closes at once, without waiting for an answer to the request.
    if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(typeid(VxItemSelectWindow));
}

void VxCellSelectItem::OnClickInfo() {
    if (m_choice) VxCellLook::OpenItemInfo(*m_choice);
}
