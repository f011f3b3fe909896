// Combinations and decompositions: recipes keyed by their result item's code, recipes whose result the
// catalogue lacks, the material look-ups and the decomposition drop rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/recipe_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
// Loads recipes and decompositions against a small item catalogue and checks which rows and
// materials survive. SetUp files the items first, because a recipe names its result and the reader
// turns that name into the item code that becomes the recipe's key. Recipes can then be asked for
// by result code, by material or as the last one filed. Decompositions are looked up by item name.
class RecipeTablesTest : public vxtest::TableRowsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the defaults and the load below work through it.
        TableRowsTest::SetUp();
        // Shared cells for the ITEM rows; a cell given in a row wins, as the ring's kind and
        // sub_kind do.
        Defaults("ITEM", {{"kind", "WEAPON"},
                          {"sub_kind", "SWORD"},
                          {"use_kind", "NONE"},
                          {"equip_slot", "WEAPON"},
                          {"register", "1"}});
        // A failed ASSERT here makes googletest skip the test body, so no test runs against a
        // half-filled catalogue.
        ASSERT_TRUE(
            Load("ITEM", {{{"code", "11"}, {"name", "sword"}},
                          {{"code", "12"}, {"name", "great sword"}},
                          {{"code", "13"}, {"name", "ring"}, {"kind", "ACCESSORY"}, {"sub_kind", "RING"}},
                          {{"code", "14"}, {"name", "stone"}, {"kind", "CONSUMABLE"}, {"sub_kind", "NONE"}},
                          {{"code", "15"}, {"name", "hidden"}, {"register", "0"}}}));
    }
};

TEST_F(RecipeTablesTest, ARecipeWhoseResultIsMissingIsDroppedSilently) {
    // Load still succeeds: a result name unknown to the catalogue costs that one recipe and not
    // the table.
    ASSERT_TRUE(Load(
        "ITEM_RECIPE",
        {
            {{"id", "1"}, {"result", "great sword"}, {"material_1", "sword"}, {"material_1_amount", "5"}},
            {{"id", "2"}, {"result", "no such sword"}, {"material_1", "ring"}, {"material_1_amount", "1"}},
        }));
    // The dropped recipe is visible to no query: not as the last, not by its material.
    EXPECT_EQ(dm().RecipeTables().m_itemRecipes.size(), 1u);
    ASSERT_NE(dm().GetLastItemRecipeData(), nullptr);
    // The dropped recipe was the later row, so the last recipe is the one before it.
    EXPECT_EQ(Found(dm().GetLastItemRecipeData()).Name, "great sword");
    EXPECT_EQ(dm().GetItemRecipeDataByMaterial("ring"), nullptr);
    const VxItemRecipeData* recipe = dm().GetItemRecipeData(12);  // keyed by the result's code
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->Code, 12);
    EXPECT_EQ(recipe->Kind, VxItemKind::NONE);
    EXPECT_EQ(dm().GetItemRecipeData(1), nullptr);  // the id column is not a key
}

TEST_F(RecipeTablesTest, ARecipeMayMakeAnUnregisteredItemByItsName) {
    ASSERT_TRUE(
        Load("ITEM_RECIPE",
             {{{"id", "1"}, {"result", "hidden"}, {"material_1", "stone"}, {"material_1_amount", "1"}}}));
    // "hidden" has register 0 but is still found by name, so the recipe is filed under its code
    // 15.
    EXPECT_EQ(Found(dm().GetItemRecipeData(15)).Name, "hidden");
}

TEST_F(RecipeTablesTest, MaterialsOfAmountZeroAreDroppedInColumnOrder) {
    // Slots 2 and 3 have no amount and count as 0. Stone fills both slot 3 and slot 4, so a kept
    // stone must come from slot 4, with amount 2.
    ASSERT_TRUE(Load("ITEM_RECIPE", {{{"id", "1"},
                                      {"result", "great sword"},
                                      {"material_1", "sword"},
                                      {"material_1_amount", "3"},
                                      {"material_2", "ring"},
                                      {"material_3", "stone"},
                                      {"material_4", "stone"},
                                      {"material_4_amount", "2"},
                                      {"material_5", "ring"},
                                      {"material_5_amount", "-1"}}}));
    const auto& materials = Found(dm().GetItemRecipeData(12)).Materials;
    // Sword, stone and ring remain, moved up without gaps. The test for dropping is "equal to 0",
    // so the ring with -1 stays in the list.
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0].itemName, "sword");
    EXPECT_EQ(materials[0].amount, 3);
    EXPECT_EQ(materials[1].itemName, "stone");
    EXPECT_EQ(materials[2].amount, -1);
    // A negative amount never matches a material look-up.
    EXPECT_EQ(dm().GetItemRecipeDataByMaterial("ring"), nullptr);
    EXPECT_EQ(Found(dm().GetItemRecipeDataByMaterial("stone")).Code, 12);
}

TEST_F(RecipeTablesTest, TheEarlierRecipeAnswersForASharedMaterial) {
    // Both recipes use stone, the second in a later column and with a larger amount. Neither
    // matters: table order decides.
    ASSERT_TRUE(
        Load("ITEM_RECIPE",
             {{{"id", "1"}, {"result", "great sword"}, {"material_1", "stone"}, {"material_1_amount", "1"}},
              {{"id", "2"}, {"result", "ring"}, {"material_2", "stone"}, {"material_2_amount", "9"}}}));
    EXPECT_EQ(Found(dm().GetItemRecipeDataByMaterial("stone")).Name, "great sword");
    EXPECT_EQ(Found(dm().GetLastItemRecipeData()).Name, "ring");
    ExpectError("recipe result code 13 repeats");
    // The id is new, but ring is code 13, and that key is already taken by the second recipe
    // above.
    EXPECT_FALSE(Load("ITEM_RECIPE", {{{"id", "3"}, {"result", "ring"}}}));
}

TEST_F(RecipeTablesTest, HasMaterialOfSubKindStopsAtTheFirstEmptyName) {
    VxItemRecipeData recipe;
    // The sword stands behind an empty name, where the search has already ended, so it is not
    // found although it is in the list.
    recipe.Materials = {{"stone", 1}, {"", 1}, {"sword", 1}};
    EXPECT_FALSE(recipe.HasMaterialOfSubKind(VxItemSubKind::SWORD));
    // A name the catalogue lacks is skipped and does not end the search: the ring behind it is
    // still found.
    recipe.Materials = {{"unknown", 1}, {"ring", 1}};
    EXPECT_TRUE(recipe.HasMaterialOfSubKind(VxItemSubKind::RING));
    EXPECT_FALSE(recipe.HasMaterialOfSubKind(VxItemSubKind::BOW));
    recipe.Materials.clear();
    // With no materials there is nothing to match, so even NONE gives false.
    EXPECT_FALSE(recipe.HasMaterialOfSubKind(VxItemSubKind::NONE));
    EXPECT_EQ(dm().GetMaterialItemRecipeData(1), nullptr);
}

TEST_F(RecipeTablesTest, DecompositionResultsWithMaximumZeroAreDropped) {
    // The maximum alone decides: result 1 is dropped for its maximum of 0 despite a minimum of 5.
    ASSERT_TRUE(Load("ITEM_DECOMPOSITION", {{{"id", "1"},
                                             {"item", "sword"},
                                             {"result_1_number", "1"},
                                             {"result_1", "stone"},
                                             {"result_1_min", "5"},
                                             {"result_1_max", "0"},
                                             {"result_2_number", "2"},
                                             {"result_2", "gold"},
                                             {"result_2_min", "10"},
                                             {"result_2_max", "20"}}}));
    const VxItemDecompositionData* row = dm().GetItemDecompositionData("sword");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Results.size(), 1u);
    // The kept result moves to index 0 but carries its own number 2, so the number and not the
    // index tells which result it was.
    EXPECT_EQ(row->Results[0].Number1, 2);
    EXPECT_EQ(row->Results[0].ItemName, "gold");
    EXPECT_EQ(row->Results[0].Min, 10);
    EXPECT_EQ(row->Results[0].Max, 20);
    EXPECT_EQ(dm().GetItemDecompositionData("ring"), nullptr);
    ExpectError("decomposed item 'sword' repeats");
    // The key is the item name, so a new id does not help.
    EXPECT_FALSE(Load("ITEM_DECOMPOSITION", {{{"id", "2"}, {"item", "sword"}}}));
}

}  // namespace
