#pragma once
// Small growth tables: SLOT_EXPANSION and SLOT_EXPANSION_PRESET (the steps and prices by which skill
// and preset slots grow), ITEM_COLLECTION (collections of up to five items, grouped by item kind),
// ITEM_MOUNT_ITEM (mountable weapon and accessory pairs by code) and RECOMMAND_QUEST (referral
// quests). Also the slot-data and guardian records, whose holdings no table fills.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/item_tables.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

#define VX_SLOT_EXPANSION_KINDS(X) X(HUNTER, 0) X(SKILL) X(MAX)
ENGINE_ENUM(VxSlotExpansionKind, int, VX_SLOT_EXPANSION_KINDS)

#define VX_SLOT_KINDS(X) X(HUNTER_PRESET, 0) X(SKILL_PRESET) X(SKILL_SLOT) X(MAX)
ENGINE_ENUM(VxSlotKind, int, VX_SLOT_KINDS)

#define VX_RECOMMEND_QUEST_KINDS(X) X(RQ_CONNECTED_DAY, 0) X(RQ_CLEAR_STAGE) X(MAX)
ENGINE_ENUM(VxRecommendQuestKind, int, VX_RECOMMEND_QUEST_KINDS)

#define VX_GUARDIAN_ITEM_KINDS(X) X(UNKNOWN, -1) X(STAT, 0) X(CORE) X(TRANSCEND) X(MAX)
ENGINE_ENUM(VxGuardianItemKind, int, VX_GUARDIAN_ITEM_KINDS)

#define VX_GUARDIAN_STAT_KINDS(X) \
    X(UNKNOWN, -1)                \
    X(ATTACK, 0) X(HP) X(HP_REGEN) X(REDUCE_DAMAGE) X(REDUCE_CROWD_CONTROL) X(THREAD) X(SKILL) X(MAX)
ENGINE_ENUM(VxGuardianStatKind, int, VX_GUARDIAN_STAT_KINDS)

#define VX_GUARDIAN_TYPES(X) \
    X(NOTUSE, -1) X(G_BRAVE, 0) X(G_LIFE) X(G_RECOVERY) X(G_FIRE) X(G_WATER) X(G_HOLY) X(G_DARK) X(MAX)
ENGINE_ENUM(VxGuardianType, int, VX_GUARDIAN_TYPES)

// One row of SLOT_EXPANSION or SLOT_EXPANSION_PRESET.
class VxSlotExpansionData {
public:
    std::int32_t Code = 0;
    VxSlotExpansionKind Kind{};
    std::int32_t LevelLimit = 0;  // the expansion window shows the price while the hunter level is below it
    std::int32_t SlotLevel = 0;   // the expansion step; the look-up key
    std::int32_t SlotCount = 0;   // slots at this step
    VxCostItem Price;

    static const VxLayout<VxSlotExpansionData>& Layout();
};

// Value types of the slot-data holding, which no table fills.
class VxSlotStepData {
public:
    std::int32_t Index = 0;
    std::uint64_t Value = 0;
};

class VxSlotPriceData {
public:
    std::int32_t Index = 0;
    std::string ItemName;
    std::int32_t Amount = 0;
};

class VxSlotData {
public:
    std::uint8_t Kind = 0;
    std::vector<VxSlotStepData> Steps;
    std::vector<VxSlotPriceData> Prices;
};

// One ITEM_COLLECTION row.
class VxItemCollectionData {
public:
    std::string Name;  // shown for every item of the collection
    VxItemKind Kind{};
    std::vector<std::string> ItemNames;  // the five names in column order, empty ones included
    std::int32_t Number9 = 0;            // carried
};

// The columns of an ITEM_COLLECTION row: the collection id keys the record and is not kept in it.
struct VxItemCollectionRow {
    std::int32_t id = 0;
    VxItemCollectionData data;

    static const VxLayout<VxItemCollectionRow>& Layout();
};

// The collections of one item kind, by collection id in table order.
class VxItemCollectionGroup {
public:
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemCollectionData>> Rows;
};

// One ITEM_MOUNT_ITEM row: the weapon at position 0, the accessory at position 1.
struct VxMountItemRow {
    std::int32_t key = 0;
    std::int32_t weaponCode = 0;
    std::int32_t accessoryCode = 0;

    static const VxLayout<VxMountItemRow>& Layout();
};

// One RECOMMAND_QUEST row.
class VxRecommendQuestData {
public:
    std::int32_t Code = 0;
    VxRecommendQuestKind Kind{};  // which progress counter of a referral quest record the target applies to
    std::string Text3;            // carried
    std::int32_t TargetCount = 0;
    std::string Text5;                  // carried
    std::int32_t Number6 = 0;           // carried
    std::vector<VxRewardItem> Rewards;  // entries of amount above 0, column order

    static const VxLayout<VxRecommendQuestData>& Layout();
};

// Guardian records: value types of holdings that no table fills.
class VxGuardianItemData {
public:
    std::int32_t Code = 0;
    std::string Name;
    std::string Text3;
    bool Flag4 = false;
    VxGuardianItemKind ItemKind = VxGuardianItemKind::UNKNOWN;
    VxGuardianStatKind StatKind = VxGuardianStatKind::UNKNOWN;
    VxGuardianType GuardianType = VxGuardianType::NOTUSE;
    std::int32_t Number8 = 0;
};

class VxGuardianItemLinkData {
public:
    std::vector<std::string> Names;
};

class VxGuardianEnchantData {
public:
    std::string Text1;
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t Number4 = 0;

    // The empty text for every kind.
    static std::string GetStatText(VxGuardianStatKind kind);
};

class VxGuardianEnchantGroup {
public:
    VxOrderedMap<std::int32_t, std::shared_ptr<VxGuardianEnchantData>> Rows;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (SlotTables()); its readers and queries of the same names forward here.
class VxSlotTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadRecommandQuestRow(VxDataManager& dm);
    void ReadSlotExpansionRow(VxDataManager& dm);
    void ReadSlotExpansionPresetRow(VxDataManager& dm);
    void ReadItemCollectionRow(VxDataManager& dm);
    void ReadItemMountItemRow(VxDataManager& dm);

    // Queries.
    const VxSlotExpansionData* GetSlotExpansionData(std::int32_t slotLevel) const;
    const VxSlotExpansionData* GetSlotExpansionPresetData(std::int32_t slotLevel) const;
    std::int32_t GetSloptMaxCount(VxSlotKind kind) const;
    const VxSlotStepData* GetSlotData(VxSlotKind kind, std::int32_t index) const;
    const VxSlotPriceData* GetSlotPriceData(VxSlotKind kind, std::int32_t index) const;
    const VxItemCollectionData* GetItemCollectionData(const std::string& itemName) const;
    std::int32_t GetCollectionCountByType(VxItemKind kind) const;
    std::int32_t GetMountItemIndex(std::int32_t key, std::int32_t position) const;
    std::int32_t GetMountItemMaxCount() const;
    const VxRecommendQuestData* GetRecommendQuestData(std::int32_t questId) const;
    const VxGuardianItemData* GetGuardianItemData(const std::string& name) const;
    const VxGuardianItemLinkData* GetGuardianItemLinkData(const std::string& name) const;
    const VxGuardianEnchantGroup* GetGuardianEnchantGroupData(const std::string& name) const;
    const VxGuardianEnchantData* GetGuardianEnchantData(const std::string& groupName, const std::string& name,
                                                        std::int32_t level) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::vector<std::int32_t>> m_mountItemTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxRecommendQuestData>> m_recommendQuestTable;
    VxOrderedMap<VxSlotKind, std::shared_ptr<VxSlotData>> m_slotDataTable;  // no table
    std::vector<std::shared_ptr<VxSlotExpansionData>> m_slotExpansionList;
    std::vector<std::shared_ptr<VxSlotExpansionData>> m_slotExpansionPresetList;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemCollectionData>> m_itemCollectionTable;
    VxOrderedMap<VxItemKind, VxItemCollectionGroup> m_itemCollectionGroupTable;
    VxOrderedMap<std::string, std::shared_ptr<VxGuardianItemLinkData>> m_guardianItemLinkTable;  // no table
    VxOrderedMap<std::string, std::shared_ptr<VxGuardianItemData>> m_guardianItemTable;          // no table
    VxOrderedMap<std::string, VxGuardianEnchantGroup> m_guardianEnchantGroupTable;               // no table
};
