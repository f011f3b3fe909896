/*
 * Fills a gained-item cell in a single call, with no state kept between calls. Each widget is
 * written on its own, so one whose reference is unset is skipped without affecting the others.
 */
#include "ui/cells/cell_get_item.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/tables/item_tables.h"

void VxCellGetItem::SetItem(const VxItemData* row, std::int64_t amount) {
    const int tier = row ? row->Tier : 0;
    if (engine::ui::Sprite* bg = m_sprTierBg.get()) bg->spriteName = VxItemData::GetTierGradationSprite(tier);
    if (engine::ui::Sprite* glow = m_sprTierText.get())
        glow->spriteName = VxItemData::GetTierGlowSprite(tier);
    if (engine::ui::Texture* icon = m_texIcon.get()) {
        // Dropped before loading, so a missing row, resource manager or icon name cannot leave the
        // previous item's picture.
        icon->mainTexture.reset();
        VxResourceManager* resources = VxResourceManager::Instance();
        if (row && resources && !row->IconName.empty())
            icon->mainTexture = resources->LoadIcon(row->IconName);
    }
    if (engine::ui::Label* name = m_labItemName.get()) name->text = row ? row->Name : std::string();
    if (engine::ui::Label* count = m_labItemCount.get())
        count->text = row ? VxStringFormat::Format("x {0:n0}", amount) : std::string();
}
