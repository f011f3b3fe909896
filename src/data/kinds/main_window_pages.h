#pragma once
// The pages of the main window's tabs that other layers name: the character tab's pages, the
// equipment tab's pages and the draw pages of the shop tab.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_CHARACTER_CATEGORIES(X) X(ENCHANT, 0) X(STATS) X(SPECIAL) X(HOLY) X(INFO)
ENGINE_ENUM(VxCharacterCategory, std::int32_t, VX_CHARACTER_CATEGORIES)

#define VX_EQUIPMENT_CATEGORIES(X) X(WEAPON, 0) X(ACCESSORY) X(MAX)
ENGINE_ENUM(VxEquipmentCategory, std::int32_t, VX_EQUIPMENT_CATEGORIES)

#define VX_MOUNT_SLOT_KINDS(X) X(WEAPON, 0) X(RING) X(SKILL)
ENGINE_ENUM(VxMountSlotKind, std::int32_t, VX_MOUNT_SLOT_KINDS)

// The shop tab's categories (data/tables/shop_tables.h); UNKNWON is the draw page.
enum class VxShopCategory : int;
