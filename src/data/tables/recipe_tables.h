#pragma once
// Combinations and decompositions: ITEM_RECIPE (the item a combination makes and up to five
// materials) and ITEM_DECOMPOSITION (what an item breaks down into). A recipe has no id of its own: it
// is keyed by the code of the item it makes, and a recipe whose result is not an ITEM row is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/item_tables.h"
#include "data/tables/table_forward.h"

class VxDataManager;

// One ITEM_RECIPE row whose result item exists.
class VxItemRecipeData {
public:
    std::int32_t Code = 0;                  // code of the result item
    std::string Name;                       // name of the result item
    VxItemKind Kind = VxItemKind::NONE;     // no column fills it
    std::int32_t Number3 = 0;               // carried
    std::vector<VxMaterialCost> Materials;  // 0 to 5, column order

    // Whether a material before the first empty material name is an item of that sub kind.
    bool HasMaterialOfSubKind(VxItemSubKind subKind) const;
};

// The columns of an ITEM_RECIPE row, before the reader decides whether the recipe is kept.
struct VxItemRecipeRow {
    std::string name;
    std::int32_t number3 = 0;
    std::vector<VxMaterialCost> materials;

    static const VxLayout<VxItemRecipeRow>& Layout();
};

// Value type of the material-recipe holding, which no table fills.
class VxMaterialRecipeData {
public:
    std::int32_t Code = 0;
    std::string ItemName;
    std::int32_t Number3 = 0;
    std::vector<VxMaterialCost> Materials;
};

// One result of a decomposition: an amount between Min and Max of an item.
class VxDecompositionItem {
public:
    std::int32_t Number1 = 0;  // carried
    std::string ItemName;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
};

// One ITEM_DECOMPOSITION row.
class VxItemDecompositionData {
public:
    std::int32_t Code = 0;
    std::string ItemName;                      // the item that is decomposed (the key)
    std::vector<VxDecompositionItem> Results;  // 0 to 4; results whose maximum is 0 are dropped

    static const VxLayout<VxItemDecompositionData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (RecipeTables()); its readers and queries of the same names forward
// here.
class VxRecipeTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadItemRecipeRow(VxDataManager& dm);
    void ReadItemDecompositionRow(VxDataManager& dm);

    // Queries.
    const VxItemRecipeData* GetItemRecipeData(std::int32_t resultCode) const;
    const VxItemRecipeData* GetLastItemRecipeData() const;
    const VxItemRecipeData* GetItemRecipeDataByMaterial(const std::string& itemName) const;
    const VxMaterialRecipeData* GetMaterialItemRecipeData(std::int32_t code) const;
    const VxItemDecompositionData* GetItemDecompositionData(const std::string& itemName) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    std::vector<std::shared_ptr<VxItemRecipeData>> m_itemRecipes;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemRecipeData>> m_itemRecipeTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxMaterialRecipeData>> m_materialRecipeTable;  // no table
    VxOrderedMap<std::string, std::shared_ptr<VxItemDecompositionData>> m_itemDecompositionTable;
};
