/*
 * Loads crafting recipes and decomposition results, and answers which recipe makes an item, which
 * one uses it and what it breaks down into. A recipe row is first read into a temporary, then
 * resolved against the item catalogue and turned into a lasting record, so items must be loaded
 * before recipes. That record is filed twice, in a map by result code and in a list in table
 * order, and the queries choose whichever suits them. Decomposition rows need no catalogue and are
 * filed directly by item name.
 */
#include "data/tables/recipe_tables.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

bool VxItemRecipeData::HasMaterialOfSubKind(VxItemSubKind subKind) const {
    const VxDataManager* dm = VxDataManager::Instance();
    for (const auto& material : Materials) {
        // An empty name ends the search: with the names "A", "", "B", the third is never looked
        // at. A name the catalogue does not know is only passed over. Without a manager no item is
        // found, and the answer is false.
        if (material.itemName.empty()) return false;
        const VxItemData* item = dm ? dm->GetItemDataByString(material.itemName) : nullptr;
        if (item && item->SubKind == subKind) return true;
    }
    return false;
}

// ---- layouts ------------------------------------------------------------------------------------

namespace {
// Material amounts are i32 columns kept as 64-bit amounts.
void ReadRecipeAmount(VxRowCursor& c, VxItemRecipeRow& r) {
    const std::int32_t amount = VxRowReads::I32(c);
    // The amount belongs to the entry opened by the name column just before it. With no entry
    // there is nothing to attach it to, and back() on an empty vector would be undefined, so the
    // row is refused.
    if (r.materials.empty()) throw VxTableParseError("an entry amount without its item name");
    r.materials.back().amount = amount;
}
}  // namespace

// The number is turned into text: 2 gives "material_2" and "material_2_amount". The word I32 is
// spelled out because the signature of the custom reader does not show the column's type.
#define VX_RECIPE_MATERIAL(N)                        \
    vxcol::EntryName<&R::materials>("material_" #N), \
        vxcol::Custom<R, &ReadRecipeAmount>("material_" #N "_amount", W::I32)

const VxLayout<VxItemRecipeRow>& VxItemRecipeRow::Layout() {
    using R = VxItemRecipeRow;
    // The id column is passed over but must stay listed, so that the columns after it are read
    // from the right place. A recipe gets its code from the result item instead.
    static const VxLayout<VxItemRecipeRow> layout{
        vxcol::Skip<R, W::I32>("id"), vxcol::Str<&R::name>("result"), vxcol::I32<&R::number3>("number_3"),
        VX_RECIPE_MATERIAL(1),        VX_RECIPE_MATERIAL(2),          VX_RECIPE_MATERIAL(3),
        VX_RECIPE_MATERIAL(4),        VX_RECIPE_MATERIAL(5),
    };
    return layout;
}
#undef VX_RECIPE_MATERIAL

// The number column opens a new result, and the other three fill in that same last entry, so it
// must come first. The macro relies on the aliases R and E, which have to be declared where it is
// used.
#define VX_DECOMPOSITION_RESULT(N)                                                 \
    vxrow::AppendNumber<W::I32, &R::Results, &E::Number1>("result_" #N "_number"), \
        vxrow::Last<&R::Results, &E::ItemName>("result_" #N),                      \
        vxrow::LastNumber<W::I32, &R::Results, &E::Min>("result_" #N "_min"),      \
        vxrow::LastNumber<W::I32, &R::Results, &E::Max>("result_" #N "_max")

const VxLayout<VxItemDecompositionData>& VxItemDecompositionData::Layout() {
    using R = VxItemDecompositionData;
    using E = VxDecompositionItem;
    static const VxLayout<VxItemDecompositionData> layout{
        vxcol::I32<&R::Code>("id"), vxcol::Str<&R::ItemName>("item"), VX_DECOMPOSITION_RESULT(1),
        VX_DECOMPOSITION_RESULT(2), VX_DECOMPOSITION_RESULT(3),       VX_DECOMPOSITION_RESULT(4),
    };
    return layout;
}
#undef VX_DECOMPOSITION_RESULT

// ---- row readers --------------------------------------------------------------------------------

void VxRecipeTables::ReadItemRecipeRow(VxDataManager& dm) {
    VxItemRecipeRow row;
    VxItemRecipeRow::Layout().Read(dm, row);
    auto& materials = row.materials;
    // Only an amount of exactly 0 is dropped. A negative one stays in the recipe, though
    // GetItemRecipeDataByMaterial skips it.
    materials.erase(std::remove_if(materials.begin(), materials.end(),
                                   [](const VxMaterialCost& m) { return m.amount == 0; }),
                    materials.end());
    // The row names its result by text, and this lookup supplies the numeric code the recipe is
    // filed under. If the catalogue were still empty, no recipe at all would be kept.
    const VxItemData* result = dm.GetItemDataByString(row.name);
    if (!result) return;  // a recipe for an item the catalogue lacks is dropped silently

    auto recipe = VxNewRecord<VxItemRecipeData>(dm);
    recipe->Code = result->Code;
    recipe->Name = std::move(row.name);
    recipe->Number3 = row.number3;
    recipe->Materials = std::move(materials);
    // The map receives a copy of the shared pointer and the list takes the original, so the move
    // must come second. The list keeps the reading order that the last-recipe and by-material
    // queries depend on.
    vxrow::AddUnique(m_itemRecipeTable, recipe->Code, recipe, "recipe result code");
    VxAppendRow(m_itemRecipes, std::move(recipe));
}

void VxRecipeTables::ReadItemDecompositionRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemDecompositionData>(dm);
    VxItemDecompositionData::Layout().Read(dm, *row);
    auto& results = row->Results;
    // Max alone decides: a result with Min 1 and Max 0 is removed, while one with Min 0 and Max 3
    // stays.
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [](const VxDecompositionItem& r) { return r.Max == 0; }),
                  results.end());
    // Copied before the call for the same reason as in the daily-package reader: row is moved away
    // among the same arguments.
    const std::string name = row->ItemName;
    vxrow::AddUnique(m_itemDecompositionTable, name, std::move(row), "decomposed item");
}

// ---- queries ------------------------------------------------------------------------------------

const VxItemRecipeData* VxRecipeTables::GetItemRecipeData(std::int32_t resultCode) const {
    const auto* row = m_itemRecipeTable.Find(resultCode);
    return row ? row->get() : nullptr;
}

const VxItemRecipeData* VxRecipeTables::GetLastItemRecipeData() const {
    // This is the last recipe that was kept, not the one with the highest code; rows dropped for a
    // missing result item do not count. The empty test is needed because back() requires an
    // element.
    return m_itemRecipes.empty() ? nullptr : m_itemRecipes.back().get();
}

const VxItemRecipeData* VxRecipeTables::GetItemRecipeDataByMaterial(const std::string& itemName) const {
    // Scans all materials of all recipes until one fits, so an item used in several recipes gives
    // the one read first. There is no index by material, which makes repeated calls costly on a
    // large table.
    for (const auto& recipe : m_itemRecipes)
        for (const auto& material : recipe->Materials)
            if (material.amount > 0 && material.itemName == itemName) return recipe.get();
    return nullptr;
}

const VxMaterialRecipeData* VxRecipeTables::GetMaterialItemRecipeData(std::int32_t code) const {
    const auto* row = m_materialRecipeTable.Find(code);
    return row ? row->get() : nullptr;
}

const VxItemDecompositionData* VxRecipeTables::GetItemDecompositionData(const std::string& itemName) const {
    // Null means the item has no row. A row whose results were all removed while loading is still
    // returned, with an empty Results, so callers must handle both.
    const auto* row = m_itemDecompositionTable.Find(itemName);
    return row ? row->get() : nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadItemRecipeRow(int, int) {
    // The arguments play no part; the manager passes itself on, both as the source of the row and
    // for the item lookup.
    m_recipeTables->ReadItemRecipeRow(*this);
}

void VxDataManager::ReadItemDecompositionRow(int, int) {
    m_recipeTables->ReadItemDecompositionRow(*this);
}

const VxItemRecipeData* VxDataManager::GetItemRecipeData(std::int32_t resultCode) const {
    return m_recipeTables->GetItemRecipeData(resultCode);
}

const VxItemRecipeData* VxDataManager::GetLastItemRecipeData() const {
    return m_recipeTables->GetLastItemRecipeData();
}

const VxItemRecipeData* VxDataManager::GetItemRecipeDataByMaterial(const std::string& itemName) const {
    return m_recipeTables->GetItemRecipeDataByMaterial(itemName);
}

const VxMaterialRecipeData* VxDataManager::GetMaterialItemRecipeData(std::int32_t code) const {
    return m_recipeTables->GetMaterialItemRecipeData(code);
}

const VxItemDecompositionData* VxDataManager::GetItemDecompositionData(const std::string& itemName) const {
    return m_recipeTables->GetItemDecompositionData(itemName);
}
