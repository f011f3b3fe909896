#pragma once
// How an owned item grows: ITEM_ENCHANT (per item, the materials of an enchant step as a base amount
// and a growth step), ITEM_TRANCEND (per item and transcend level, the materials and the random-option
// group), ITEM_TRANCEND_HOLY (per holy sub kind, the transcend materials) and ITEM_ENCHANT_RUNE (per
// rune and rune level, the bonus percent and the materials). Items are named by item name.
//
// The drop rules differ by table, as the rows were authored: an enchant cost is dropped when its base
// amount is 0; a transcend material when its amount is 0 (negative amounts stay); a rune material
// unless its amount is above 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/item_tables.h"
#include "data/tables/table_forward.h"

// One material of an enchant step.
class VxEnchantStatValue {
public:
    std::string ItemName;
    double BaseAmount = 0.0;
    double StepAmount = 0.0;

    // The amount of this material that raising an item from level by count levels costs: the sum over
    // i = level + 1 .. level + count of base + step x i x (i - 1) / 2, in closed form.
    double GetCost(std::int64_t level, std::int64_t count) const;
};

// One ITEM_ENCHANT row.
class VxItemEnchantData {
public:
    std::int32_t Code = 0;
    std::string ItemName;                   // the item this row applies to
    std::int32_t Number3 = 0;               // carried
    std::int32_t EnchantFactor = 0;         // passed with the enchant level to the item's linked options
    std::vector<VxEnchantStatValue> Costs;  // 0 to 4

    static const VxLayout<VxItemEnchantData>& Layout();
};

// One ITEM_TRANCEND row: one transcend level of an item.
class VxItemTrancendData {
public:
    std::int32_t Code = 0;
    std::string ItemName;
    std::int32_t Level = 0;
    std::int32_t Number4 = 0;               // carried
    std::vector<VxMaterialCost> Materials;  // 0 to 4
    std::string OptionGroupName;            // OPTION_GROUP group the level draws from; may be empty

    static const VxLayout<VxItemTrancendData>& Layout();
};

// One ITEM_TRANCEND_HOLY row.
class VxItemTranscendHolyData {
public:
    std::int32_t Code = 0;
    VxItemSubKind SubKind{};
    std::int32_t Level = 0;
    std::vector<VxMaterialCost> Materials;  // 0 to 4

    static const VxLayout<VxItemTranscendHolyData>& Layout();
};

// One ITEM_ENCHANT_RUNE row: one level of a rune.
class VxRuneEnchantData {
public:
    std::int32_t Code = 0;
    std::string ItemName;  // the rune; the group key
    std::int32_t Level = 0;
    std::int32_t Percent = 0;  // bonus percent of the rune's option at this level; 100 = its own value
    std::vector<VxMaterialCost> Materials;  // 0 to 4

    // Null when the rune level costs nothing.
    const VxMaterialCost* GetFirstMaterial() const {
        return Materials.empty() ? nullptr : &Materials.front();
    }

    static const VxLayout<VxRuneEnchantData>& Layout();
};

// The levels of one rune, by row id in table order.
class VxRuneEnchantGroup {
public:
    VxOrderedMap<std::int32_t, std::shared_ptr<VxRuneEnchantData>> Steps;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (EnchantTables()); its readers and queries of the same names forward
// here.
class VxEnchantTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadItemEnchantRow(VxDataManager& dm);
    void ReadItemTrancendRow(VxDataManager& dm);
    void ReadItemTrancendHolyRow(VxDataManager& dm);
    void ReadItemEnchantRuneRow(VxDataManager& dm);

    // Queries.
    const VxItemEnchantData* GetItemEnchantData(const std::string& itemName) const;
    const std::vector<std::shared_ptr<VxItemTrancendData>>* GetItemTrancendGroupData(
        const std::string& itemName) const;
    std::int32_t GetTrancendMaxLevel(const std::string& itemName) const;
    const VxItemTrancendData* GetItemTrancendData(const std::string& itemName, std::int32_t level) const;
    const VxItemTranscendHolyData* GetItemTranscendHolyData(VxItemSubKind subKind) const;
    const VxRuneEnchantData* GetRuneEnchantData(const std::string& runeName, std::int32_t level) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemEnchantData>> m_itemEnchantTable;
    VxOrderedMap<VxItemSubKind, std::shared_ptr<VxItemTranscendHolyData>> m_itemTranscendHolyTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemTrancendData>> m_itemTrancendTable;
    VxOrderedMap<std::string, std::vector<std::shared_ptr<VxItemTrancendData>>> m_itemTrancendGroupTable;
    VxOrderedMap<std::string, VxRuneEnchantGroup> m_runeEnchantGroupTable;
};
