/*
 * Draws a costume row as an icon and a lock. Init has to run before SetData, because it finds the
 * two widgets SetData fills. Ownership is read only during SetData, so a costume gained later
 * keeps its lock until SetData is called again.
 */
#include "ui/cells/cell_armor_tab.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"

void VxCellArmorTab::Init() {
    m_icon = VxUtil::FindChildComponent<engine::ui::Texture>(&gameObject(), "tex_icon");
    m_lock = VxUtil::FindChild(&gameObject(), "spr_lock", true);
}

void VxCellArmorTab::SetData(const VxItemData* row) {
    m_itemData = row;
    engine::ui::Texture* icon = m_icon.get();
    VxResourceManager* resources = VxResourceManager::Instance();
    // A null row or an empty icon name clears the texture, so a reused cell does not keep the
    // previous icon.
    if (icon)
        icon->mainTexture =
            row && resources && !row->IconName.empty() ? resources->LoadIcon(row->IconName) : nullptr;
    const VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // With no current character nothing counts as owned, so a given row shows as locked.
    const bool owned = row && character && character->GetItemByCode(row->Code);
    VxUtil::SetActive(m_lock.get(), row && !owned);
}
