#pragma once
// The item catalogue: ITEM (every item, with its option link), ITEM_TIER_INFO (tier names) and
// OPTION_SET (set bonuses), with the item enumerations the rows name by member text.
//
// The item name is the key by which every table names an item; the item code is the key of owned
// items. An ITEM row whose register flag is not 1 is found by name only: it gets no code entry, no
// option link and joins no kind list.
//
// Decision: one ITEM row fills two records (the item and its option link) and a flag that neither
// keeps, so its layout is described on VxItemRow, the three together; the reader files the parts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/item_grade.h"
#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"
#include "engine/math.h"

class VxItemInfo;

// clang-format off
#define VX_ITEM_KINDS(X)                                                                      \
    X(NONE, 0)                                                                                \
    X(SYSTEM)                                                                                 \
    X(CONSUMABLE) X(WEAPON) X(WEAR) X(ACCESSORY) X(HOLY) X(RUNE) X(CHARM) X(COSTUME) X(SKILL) \
        X(VIRTUAL_CURRENCY) X(EVENT) X(MAX)
// clang-format on
ENGINE_ENUM(VxItemKind, int, VX_ITEM_KINDS)

// clang-format off
#define VX_ITEM_SUB_KINDS(X)                                                                           \
    X(NONE, 0)                                                                                         \
    X(SWORD)                                                                                           \
    X(BOW) X(CROSSBOW) X(RIFLE) X(PISTOL) X(HELMET) X(ARMOR) X(GLOVE) X(SHOSES) X(EARRING) X(NECKLASS) \
        X(RING) X(AVATAR_RING) X(AVATAR_ICON) X(SKILL_BOOK) X(HOLY_LV_1) X(HOLY_LV_2) X(HOLY_LV_3) X(MAX)
// clang-format on
ENGINE_ENUM(VxItemSubKind, int, VX_ITEM_SUB_KINDS)

// clang-format off
#define VX_ITEM_USE_KINDS(X)                                                                    \
    X(NONE, 0)                                                                                  \
    X(MOUNT)                                                                                    \
    X(PACKAGE) X(REPLACE) X(REPLACE_USE) X(REPLACE_USE_MULTI) X(REPLACE_USE_SELECT) X(IDENTIFY) \
        X(TIME_REWARD) X(BUFF) X(BATTLE_PASS)
// clang-format on
ENGINE_ENUM(VxItemUseKind, int, VX_ITEM_USE_KINDS)

// clang-format off
#define VX_EQUIP_SLOTS(X) \
    X(NOTUSE, -1)         \
    X(WEAPON, 0) X(ARMOR) X(ACCESSORY) X(COSTUME) X(AVATAR_RING) X(AVATAR_ICON) X(HUNTER_SLOT_MAX)
// clang-format on
ENGINE_ENUM(VxEquipSlot, int, VX_EQUIP_SLOTS)

// One ITEM row.
class VxItemData {
public:
    std::int32_t Code = 0;
    std::string Name;
    bool IsUseCapped =
        false;  // the item use window caps the chosen count (VxTuningConstants::ITEM_USE_LIMIT)
    VxItemKind Kind{};
    VxItemSubKind SubKind{};
    VxItemUseKind UseKind{};
    bool IsListed = false;         // reward and product lists show the item
    bool ShowInInventory = false;  // the inventory lists owned items of it
    VxEquipSlot EquipSlot{};
    std::int32_t Tier = 0;      // 1 to 7; ITEM_TIER_INFO names it
    std::int32_t Score = 0;     // the best owned item of a slot has the highest score
    std::string DescKey;        // key of 02_LANG_ITEM_DESC
    std::string Text11;         // carried
    bool ReservedFlag = false;  // declared with the record; no column fills it
    std::int32_t MaxEnchantLevel = 0;
    std::string ModelName;     // "model/hunter/{0}" or "model/weapon/{0}"
    std::string SubModelName;  // second weapon model
    std::string IconName;
    std::string ActionSetName;  // empty for none
    std::string SkillKey;       // string key of the SKILL row a skill book teaches
    float AttacksPerSecond = 0.0f;
    float AttackRange = 0.0f;
    std::int32_t Grade = 0;       // shown with general text 54; hidden below 1
    std::int32_t MaxCount = 0;    // -1: no limit
    std::int32_t StatBaseId = 0;  // base id of the item's stat rows; no column fills it

    // ---- static helpers on item rows ----
    // 0 for WEAPON, 1 for ACCESSORY (the ITEM_MOUNT_ITEM positions), -1 for every other kind.
    static int GetMountIndexByKind(VxItemKind kind);
    // SWORD, RING and SKILL_BOOK: the sub kinds that draws hand out.
    static bool IsGambleSubKind(VxItemSubKind subKind);
    static bool IsExpName(std::string_view name);
    static bool IsExpCode(std::int32_t code);
    static bool IsDiamondOrGoldCode(std::int32_t code);
    // Some item's row tier is above 3 (items without a row do not count).
    // Over owned items (VxItemInfo of the model, which holds its row as m_data); null entries count
    // as no item.
    template <class OwnedItems = std::vector<std::shared_ptr<VxItemInfo>>>
    static bool HasTierAbove3(const OwnedItems& items) {
        for (const auto& item : items)
            if (item && item->m_data && item->m_data->Tier > 3) return true;
        return false;
    }
    // Tier 1 to 7 of the first tier word the text contains ("일반", "고급", "희귀", "영웅", "전설", "신화",
    // "불멸" tested in that order); 0 when it contains none.
    static int GetTierByName(std::string_view text);
    // Frame colour of a tier; tier 1 and tiers outside 2 to 7 take the default colour.
    static engine::Color GetTierColor(int tier);
    static std::string GetTierGradationSprite(int tier);
    static std::string GetTierGlowSprite(int tier);
    // Six hex digits without "#": RARE "4086FF", LEGEND "FF6034", MYTH "FF00C4", IMMORTAL and EXTENSION
    // "FF0000", every other grade "825F34".
    static std::string GetTierColorCode(VxItemGrade grade);
};

// The option link of a registered ITEM row: the options it grants and its set.
class VxItemOptionLinkData {
public:
    std::int32_t Code = 0;
    std::string SkillName;                 // no column fills it
    std::string Text27;                    // carried
    std::string Note;                      // no column fills it
    std::vector<std::string> OptionNames;  // OPTION row names, empty columns dropped (0 to 6)
    std::int16_t Count25 = 0;              // carried
    std::int16_t Count26 = 0;              // carried
    std::string SetName;                   // OPTION_SET name; empty when the item belongs to no set
};

// What one ITEM row fills: the item and its option link, read straight into the records that keep
// them, and the register flag, which neither keeps.
struct VxItemRow {
    VxItemData* item = nullptr;
    VxItemOptionLinkData* link = nullptr;
    std::int32_t registerFlag = 0;

    static const VxLayout<VxItemRow>& Layout();
};

// One ITEM_TIER_INFO row.
class VxItemTierData {
public:
    std::int32_t Tier = 0;
    std::string KoreanName;
    std::string OtherName;  // the name in every other language

    const std::string& GetKoreanName() const { return KoreanName; }

    static const VxLayout<VxItemTierData>& Layout();
};

// One OPTION_SET row.
class VxItemSetData {
public:
    static constexpr int BONUS_COUNT = 7;

    std::int32_t Code = 0;  // no column fills it
    std::string Name;
    std::int32_t Number2 = 0;  // carried
    std::int32_t Number3 = 0;  // carried (an i16 column)
    // Option names of the bonuses for 2, 3, ... 8 equipped pieces; entry i stands for i + 2 pieces
    // and may be empty.
    std::array<std::string, BONUS_COUNT> OptionNames;

    static const VxLayout<VxItemSetData>& Layout();
};

// Value types of two holdings that no table fills.
class VxItemExtractionData {
public:
    std::int32_t Code = 0;
    std::string Name;
    std::int32_t Number3 = 0;
    std::string Text4;
    std::int32_t Number5 = 0;
    std::vector<VxCostItem> Costs;
};

class VxItemFindRewardData {
public:
    std::string Text1;
    std::int64_t Number2 = 0;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (ItemTables()); its readers and queries of the same names forward here.
class VxItemTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadOptionSetRow(VxDataManager& dm);
    void ReadItemTierInfoRow(VxDataManager& dm);
    void ReadItemRow(VxDataManager& dm);

    // Queries.
    const VxItemData* GetItemData(std::int32_t code) const;
    const VxItemData* GetItemDataByString(const std::string& name) const;
    std::vector<const VxItemData*> GetItemDatasByTypeAndTier(VxItemSubKind subKind, std::int32_t tier) const;
    int GetHolyItemMaxCount() const;
    const VxItemData* GetHolyItemData(int position) const;
    std::string GetTierName(std::int32_t tier) const;
    const VxItemSetData* GetItemSetData(const std::string& setName) const;
    const VxItemOptionLinkData* GetItemOptionLinkData(std::int32_t code) const;
    bool IsItemFindReward(const std::string& name) const;
    const VxItemFindRewardData* GetItemFindRewardData(const std::string& name) const;
    const VxItemExtractionData* GetItemExtractionData(const std::string& name) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemTierData>> m_itemTierTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemData>> m_itemDataTable;
    std::vector<std::shared_ptr<VxItemData>> m_holyItemDataTable;
    std::vector<std::shared_ptr<VxItemData>> m_armorItemTable;
    VxOrderedMap<std::string, std::shared_ptr<VxItemData>> m_itemDataNameTable;
    std::vector<std::shared_ptr<VxItemData>> m_runeItemDataTable;
    std::vector<std::shared_ptr<VxItemData>> m_materialItemTable;
    std::vector<std::shared_ptr<VxItemData>> m_skillItemTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemOptionLinkData>> m_itemOptionLinkTable;
    VxOrderedMap<std::string, std::shared_ptr<VxItemSetData>> m_itemSetTable;
    VxOrderedMap<std::string, std::shared_ptr<VxItemExtractionData>> m_itemExtractionTable;  // no table
    VxOrderedMap<std::string, std::shared_ptr<VxItemFindRewardData>> m_itemFindRewardTable;  // no table
};
