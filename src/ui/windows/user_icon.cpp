/*
 * Turns a user's item codes into the two pictures of a portrait. Both widget classes take the same
 * path: unsigned lists are converted first, VxUserIconRows::From finds the two item rows, and a
 * SetIcon overload puts each row's icon on its texture or sprite.
 */
#include "ui/windows/user_icon.h"

#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"

namespace {

// The size is tested before indexing: a list of 5 codes still gives the ring at entry 4, but null
// for the icon at entry 5.
const VxItemData* RowAt(std::span<const std::int32_t> codes, std::size_t entry) {
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm || entry >= codes.size()) return nullptr;
    return dm->GetItemData(codes[entry]);
}

// A span of signed codes cannot view an unsigned vector, so the values are copied; 4294967295
// becomes -1.
std::vector<std::int32_t> Signed(const std::vector<std::uint32_t>& codes) {
    std::vector<std::int32_t> out;
    out.reserve(codes.size());
    for (std::uint32_t code : codes) out.push_back(static_cast<std::int32_t>(code));
    return out;
}

void SetIcon(engine::ui::Texture* texture, const VxItemData* row) {
    if (!texture || !row) return;
    if (VxResourceManager* resources = VxResourceManager::Instance())
        texture->mainTexture = resources->LoadIcon(row->IconName);
}

void SetIcon(engine::ui::Sprite* sprite, const VxItemData* row) {
    if (sprite && row) sprite->spriteName = row->IconName;
}

}  // namespace

VxUserIconRows VxUserIconRows::From(std::span<const std::int32_t> codes) {
    return {RowAt(codes, RING_ENTRY), RowAt(codes, ICON_ENTRY)};
}

void VxUserIcon::SetUserData(std::span<const std::int32_t> codes) {
    const VxUserIconRows rows = VxUserIconRows::From(codes);
    SetIcon(m_texIconRing.get(), rows.ring);
    SetIcon(m_texIcon.get(), rows.icon);
}

void VxUserIcon::SetUserData(const std::vector<std::uint32_t>& codes) {
    // The temporary vector lives until this call returns, so the span must not be kept beyond it.
    SetUserData(Signed(codes));
}

void VxUserSpriteIcon::SetUserData(std::span<const std::int32_t> codes) {
    const VxUserIconRows rows = VxUserIconRows::From(codes);
    SetIcon(m_sprIconRing.get(), rows.ring);
    SetIcon(m_sprIcon.get(), rows.icon);
}

void VxUserSpriteIcon::SetUserData(const std::vector<std::uint32_t>& codes) {
    SetUserData(Signed(codes));
}

void VxUserSpriteIcon::SetCurrentPresetData() {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto preset = character ? character->GetCurrentEquipPreset() : nullptr;
    if (preset) SetUserData(preset->GetItemCodes());
}
