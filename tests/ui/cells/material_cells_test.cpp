// The popup header, recipe, simple, enchant material, list, mix, enchant, craft, drop and pickaxe
// cells, cloned from their templates: the star rule, have/need boundaries in every cell that shows
// one, silhouettes, skill books that open nothing, the craft button and request, and missing rows.
#include <gtest/gtest.h>

#include <string>

#include "cell_fixture.h"
#include "data/reader/entries.h"
#include "data/tables/recipe_tables.h"
#include "engine/ui/controls.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cel_level_up_view_item.h"
#include "ui/cells/cell_craft_item.h"
#include "ui/cells/cell_craft_material_new.h"
#include "ui/cells/cell_drop_item_info.h"
#include "ui/cells/cell_enchant_item.h"
#include "ui/cells/cell_enchant_material.h"
#include "ui/cells/cell_enchant_recipe.h"
#include "ui/cells/cell_enchant_view_item.h"
#include "ui/cells/cell_equipment.h"
#include "ui/cells/cell_item_recipe.h"
#include "ui/cells/cell_item_simple.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/cells/cell_material_item.h"
#include "ui/cells/cell_mix_item.h"
#include "ui/cells/cell_new_enchant_material.h"
#include "ui/cells/cell_pickaxe.h"
#include "ui/cells/cell_recipe_item.h"
#include "ui/cells/craft_item_cell.h"
#include "ui/cells/small_item_cell.h"
#include "ui/framework/button.h"
#include "ui/framework/gui.h"
#include "ui/windows/item_info_window.h"

namespace vx_test {
namespace {

const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kWhite(1, 1, 1, 1);

bool Same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class MaterialCellsTest : public CellTest {
protected:
    VxItemRecipeData& Recipe(std::int32_t code, const std::string& name,
                             std::vector<VxMaterialCost> materials) {
        auto recipe = std::make_shared<VxItemRecipeData>();
        recipe->Code = code;
        recipe->Name = name;
        recipe->Materials = std::move(materials);
        dm->RecipeTables().m_itemRecipes.push_back(recipe);
        dm->RecipeTables().m_itemRecipeTable.TryAdd(code, recipe);
        return *recipe;
    }
    static std::string Stars(engine::Component* cell) {
        std::string out;
        for (int i = 1; i <= 5; ++i)
            out += Active(cell, ("spr_star_" + std::to_string(i)).c_str()) ? '*' : '.';
        return out;
    }
};

TEST_F(MaterialCellsTest, EveryCellTemplateLoadsWithItsComponent) {
    EXPECT_NE(CloneCell<VxCellItempPopupInfo>(VxCellItempPopupInfo::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellItemRecipe>(VxCellItemRecipe::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellItemSimple>(VxCellItemSimple::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellNewEnchantMaterial>(VxCellNewEnchantMaterial::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxSmallItemCell>(VxSmallItemCell::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellMixItem>(VxCellMixItem::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellEnchantRecipe>(VxCellEnchantRecipe::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellEnchantMaterial>(VxCellEnchantMaterial::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellMaterialItem>(VxCellMaterialItem::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellRecipeItem>(VxCellRecipeItem::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellCraftItem>(VxCellCraftItem::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellDropItemInfo>(VxCellDropItemInfo::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellPickaxe>(VxCellPickaxe::TEMPLATE), nullptr);
    EXPECT_NE(VxResourceManager::Instance()->GetClone(VxCellCraftItem::MATERIAL_TEMPLATE), nullptr);
    for (const char* name : {"gui/cell_enchant_view_item", "gui/cell_level_up_view_item",
                             "gui/cell_enchant_item", "gui/cell_craft_material_new"})
        EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
}

TEST_F(MaterialCellsTest, ThePopupHeaderShowsStarsCountsAndLevel) {
    const VxItemData* sword = ItemRow(1, "Sword", 5);
    Recipe(50, "Better Sword", {{"Sword", 4}});
    struct Case {
        int growthLevel;
        const char* stars;
    };
    const Case cases[] = {{0, "....."}, {3, "***.."}, {4, "****."}, {5, "....*"}, {7, "....*"}};
    for (const Case& c : cases) {
        auto* cell = CloneCell<VxCellItempPopupInfo>(VxCellItempPopupInfo::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        auto item = Own(sword, 6.9, 900 + c.growthLevel);
        item->m_growthLevel = c.growthLevel;
        item->m_growthCount.SetValue(12);
        cell->SetItemData(sword, item);
        EXPECT_EQ(Stars(cell), c.stars) << c.growthLevel;
        EXPECT_EQ(Text(cell, "lab_count"), "6 / 4") << "the amount is truncated";
        EXPECT_EQ(Text(cell, "lab_level"), "Lv.12");
        EXPECT_EQ(SpriteName(cell, "spr_tier"), "frame_slot_gradation_4");
        EXPECT_EQ(SpriteName(cell, "spr_tier_text"), "frame_slot_glow_4");
    }
    auto* cell = CloneCell<VxCellItempPopupInfo>(VxCellItempPopupInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(sword, Own(sword, 1e30, 990));
    EXPECT_EQ(Text(cell, "lab_count"), "9223372036854775807 / 4") << "a huge amount shows the range's end";
    cell->SetItemData(sword, nullptr);
    EXPECT_EQ(Text(cell, "lab_count"), "0 / 4");
    EXPECT_EQ(Text(cell, "lab_level"), "Lv.0");
    EXPECT_EQ(Stars(cell), ".....");
}

TEST_F(MaterialCellsTest, ThePopupHeaderWithoutAnyRecipeNeedsNothingAndShowsAnEmptyBar) {
    const VxItemData* sword = ItemRow(1, "Sword", 5);
    auto* cell = CloneCell<VxCellItempPopupInfo>(VxCellItempPopupInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    auto item = Own(sword, 3, 1);
    cell->SetItemData(sword, item);
    EXPECT_EQ(Text(cell, "lab_count"), "3 / 0");
    auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(&cell->gameObject(), "sld_count");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Recipe(50, "Better Sword", {{"Sword", 4}});
    cell->SetItemData(sword, item);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(MaterialCellsTest, EveryHaveNeedCellIsSatisfiedExactlyAtTheNeed) {
    const VxItemData* stone = ItemRow(7, "Stone", 3, 999);
    Own(stone, 10, 70);
    for (std::int64_t need : {9, 10, 11}) {
        const bool enough = need <= 10;
        const std::string what = "need " + std::to_string(need);
        auto* recipe = CloneCell<VxCellItemRecipe>(VxCellItemRecipe::TEMPLATE);
        auto* material = CloneCell<VxCellNewEnchantMaterial>(VxCellNewEnchantMaterial::TEMPLATE);
        auto* enchant = CloneCell<VxCellEnchantMaterial>(VxCellEnchantMaterial::TEMPLATE);
        auto* transcend = CloneCell<VxCellEnchantRecipe>(VxCellEnchantRecipe::TEMPLATE);
        auto* research = CloneCell<VxCellMaterialItem>(VxCellMaterialItem::TEMPLATE);
        auto* mix = CloneCell<VxCellRecipeItem>(VxCellRecipeItem::TEMPLATE);
        ASSERT_TRUE(recipe && material && enchant && transcend && research && mix);
        recipe->Init();
        recipe->SetRequireInfo(stone, 10, need);
        EXPECT_EQ(Text(recipe, "lab_count"), (enough ? "[00ff00]10/" : "[ff0000]10/") + std::to_string(need))
            << what;
        material->Init();
        material->SetData(VxMaterialCost{"Stone", need});
        EXPECT_EQ(Text(material, "lab_count"), "10 / " + std::to_string(need)) << what;
        EXPECT_TRUE(Same(ColorOf(material, "lab_count"), enough ? kGreen : kRed)) << what;
        enchant->Init();
        enchant->SetData(nullptr, VxMaterialCost{"Stone", need});
        EXPECT_EQ(Text(enchant, "lab_count"), "10 / " + std::to_string(need)) << what;
        EXPECT_TRUE(Same(ColorOf(enchant, "lab_count"), enough ? kGreen : kRed)) << what;
        transcend->SetData(stone, need);
        EXPECT_EQ(Text(transcend, "lab_count"),
                  (enough ? "[00ff00]10 [ffffff]/ " : "[ff0000]10 [ffffff]/ ") + std::to_string(need))
            << what;
        research->Init();
        research->SetItem(stone, true, need);
        EXPECT_EQ(Text(research, "lab_have_count"), "10 / " + std::to_string(need)) << what;
        EXPECT_TRUE(Same(ColorOf(research, "lab_have_count"), enough ? kWhite : kRed)) << what;
        mix->Init();
        mix->SetItem(stone, need);
        EXPECT_EQ(Text(mix, "lab_have_count"), "10 / " + std::to_string(need)) << what;
        EXPECT_TRUE(Same(ColorOf(mix, "lab_have_count"), enough ? kWhite : kRed)) << what;
    }

    // A stack past the 64-bit range counts as that range's end.
    const VxItemData* ore = ItemRow(8, "Ore", 3, 999);
    Own(ore, 1e30, 80);
    auto* material = CloneCell<VxCellNewEnchantMaterial>(VxCellNewEnchantMaterial::TEMPLATE);
    auto* enchant = CloneCell<VxCellEnchantMaterial>(VxCellEnchantMaterial::TEMPLATE);
    auto* mix = CloneCell<VxCellRecipeItem>(VxCellRecipeItem::TEMPLATE);
    ASSERT_TRUE(material && enchant && mix);
    material->Init();
    material->SetData(VxMaterialCost{"Ore", 5});
    EXPECT_EQ(Text(material, "lab_count"), "9223372036854775807 / 5");
    EXPECT_TRUE(Same(ColorOf(material, "lab_count"), kGreen));
    enchant->Init();
    enchant->SetData(nullptr, VxMaterialCost{"Ore", 5});
    EXPECT_EQ(Text(enchant, "lab_count"), "9223372036854775807 / 5");
    mix->Init();
    mix->SetItem(ore, 5);
    EXPECT_EQ(Text(mix, "lab_have_count"), "9,223,372,036,854,775,807 / 5");
}

TEST_F(MaterialCellsTest, ARecipeMaterialOpensTheInformationWindowUnlessItIsASkillBook) {
    VxItemData* book = ItemRow(1, "Fire Book", 4);
    book->SubKind = VxItemSubKind::SKILL_BOOK;
    const VxItemData* stone = ItemRow(2, "Stone", 2);
    auto* cell = CloneCell<VxCellItemRecipe>(VxCellItemRecipe::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    Click(cell);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr) << "no row: nothing opens";
    cell->SetRequireInfo(book, 1, 1);
    Click(cell);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr) << "a skill book opens nothing";
    cell->SetRequireInfo(stone, 1, 1);
    Click(cell);
    ASSERT_NE(gui->ItemInfoWindow(), nullptr);
    EXPECT_EQ(gui->ItemInfoWindow()->ItemData(), stone);
}

TEST_F(MaterialCellsTest, ASimpleCellOpensTheInformationWindowAndKeepsItsFreeCount) {
    const VxItemData* gem = ItemRow(3, "Gem", 6);
    auto* cell = CloneCell<VxCellItemSimple>(VxCellItemSimple::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(gem);
    cell->SetCountText("x 12");
    cell->SetTextWidth(77);
    EXPECT_EQ(Text(cell, "lab_count"), "x 12");
    EXPECT_EQ(VxRowWidgets::Label(&cell->gameObject(), "lab_count")->width, 77);
    EXPECT_EQ(SpriteName(cell, "spr_tier_text"), "frame_slot_glow_5");
    Click(cell);
    ASSERT_NE(gui->ItemInfoWindow(), nullptr);
    EXPECT_EQ(gui->ItemInfoWindow()->ItemData(), gem);
}

TEST_F(MaterialCellsTest,
       TheListCellDrawsASilhouetteOnlyForUnidentifiedEquipmentAndTheEquippedMarkWhenAsked) {
    struct Case {
        VxItemKind kind;
        std::uint8_t identified;
        bool silhouette;
    };
    const Case cases[] = {
        {VxItemKind::WEAPON, 0, true},  {VxItemKind::WEAR, 0, true},        {VxItemKind::ACCESSORY, 0, true},
        {VxItemKind::WEAPON, 1, false}, {VxItemKind::CONSUMABLE, 0, false}, {VxItemKind::RUNE, 0, false},
    };
    int code = 20;
    for (const Case& c : cases) {
        VxItemData* row = ItemRow(code, "item" + std::to_string(code), 4, -1);
        row->Kind = c.kind;
        auto item = Own(row, 42, 300 + code);
        item->m_serverMark = c.identified;
        item->m_rollValue = 1;
        item->m_enchantLevel = 3;
        item->m_growthLevel = 2;
        Equip(item->m_uniqueId, code);
        ++code;
        auto* cell = CloneCell<VxSmallItemCell>(VxSmallItemCell::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        VxSmallItemCellData data;
        data.SetData(item, false);
        EXPECT_EQ(data.levelText, "Lv.3");
        EXPECT_EQ(data.enchantText, "+2");
        EXPECT_EQ(data.countText, "42");
        cell->UpdateData(data);
        const std::string what =
            std::string(ToString(c.kind)) + " identified " + std::to_string(c.identified);
        EXPECT_EQ(VxCellLook::IsSilhouette(&cell->gameObject(), "tex_icon"), c.silhouette) << what;
        EXPECT_FALSE(Active(cell, "spr_equiped")) << "a row built without the check never shows it";
        EXPECT_EQ(Text(cell, "lab_level"), "Lv.3");
        EXPECT_FALSE(Active(cell, "lab_enchant"));
        data.SetData(item, true);
        cell->UpdateData(data);
        EXPECT_TRUE(Active(cell, "spr_equiped")) << what;
    }
    // Other rows are ignored; a roll value below 1 gives no level text.
    auto* cell = CloneCell<VxSmallItemCell>(VxSmallItemCell::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    engine::ui::RowData other;
    cell->UpdateData(other);
    auto plain = Own(ItemRow(90, "plain", 2, 1), 5, 990);
    VxSmallItemCellData data;
    data.SetData(plain, false);
    EXPECT_EQ(data.levelText, "");
    EXPECT_EQ(data.countText, "") << "not stackable";
}

TEST_F(MaterialCellsTest, TheMixCellShowsTheAmountBeforeAndAfter) {
    const VxItemData* sword = ItemRow(1, "Sword", 4, 99);
    Recipe(50, "Better Sword", {{"Sword", 5}});
    auto* cell = CloneCell<VxCellMixItem>(VxCellMixItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(sword, nullptr);
    cell->SetMixPrevCount(3);
    EXPECT_EQ(Text(cell, "lab_count"), "[87735E]0 [B43D31](-0)");
    cell->SetExtractCurrentCount(2);
    EXPECT_EQ(Text(cell, "lab_count"), "0 [ff0000](-0)");
    auto item = Own(sword, 20, 1);
    item->m_growthLevel = 6;
    cell->SetItemData(sword, item);
    EXPECT_EQ(Stars(cell), "....*");
    cell->SetMixPrevCount(3);
    EXPECT_EQ(Text(cell, "lab_count"), "[87735E]20 [B43D31](-15)");
    cell->SetMixNextCount(2);
    EXPECT_EQ(Text(cell, "lab_count"), "[87735E]20 [30AA59](+2)");
    cell->SetExtractNextCount(4);
    EXPECT_EQ(Text(cell, "lab_count"), "20 [00ff00](+4)");
    cell->SetMixPrevEmpty();
    EXPECT_EQ(Text(cell, "lab_count"), "");
}

TEST_F(MaterialCellsTest, TheCraftButtonFollowsTheShownMaterialsAndCraftsTheResultCode) {
    const VxItemData* result = ItemRow(500, "Great Axe", 6);
    const VxItemData* ore = ItemRow(501, "Ore", 2, 999);
    const VxItemData* wood = ItemRow(502, "Wood", 3, 999);
    ItemRow(503, "Gold Leaf", 4, 999);
    Own(ore, 5, 1);
    Own(wood, 2, 2);
    VxItemRecipeData& recipe =
        Recipe(500, "Great Axe", {{"Ore", 5}, {"Wood", 2}, {"Gold Leaf", 0}, {"No Such Thing", 3}});
    recipe.Number3 = 12;
    auto* cell = CloneCell<VxCellCraftItem>(VxCellCraftItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    cell->SetItemRecipe(&recipe, result);
    EXPECT_EQ(Text(cell, "lab_name"), "<Great Axe>");
    EXPECT_TRUE(Active(cell, "lab_require"));
    EXPECT_EQ(Text(cell, "lab_require"), "제작 조건 : 증명의 탑 12층");
    engine::GameObject* grid = VxRowWidgets::Find(&cell->gameObject(), "grid_material");
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> names;
    for (engine::GameObject* child : Children(grid)) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"501", "502"}))
        << "no cell for an amount of 0 or a missing row";
    EXPECT_TRUE(cell->IsCraftEnabled());

    SendClick(VxRowWidgets::Find(&cell->gameObject(), "btn_craft"));
    auto sent = Queued<VxTxnItemCombination>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_itemCode, 500u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, 1);

    recipe.Materials[1].amount = 3;  // one short
    recipe.Number3 = 0;
    cell->SetItemRecipe(&recipe, result);
    EXPECT_FALSE(cell->IsCraftEnabled());
    EXPECT_FALSE(Active(cell, "lab_require"));
    ASSERT_EQ(Children(grid).size(), 2u) << "the grid is emptied before it is filled again";
}

TEST_F(MaterialCellsTest, TheDropCellSetsItsIconOnlyForANewRowAndThePickaxeColoursItsCount) {
    const VxItemData* gold = ItemRow(1, "Gold", 2, -1);
    const VxItemData* gem = ItemRow(2, "Gem", 3, -1);
    auto* drop = CloneCell<VxCellDropItemInfo>(VxCellDropItemInfo::TEMPLATE);
    ASSERT_NE(drop, nullptr);
    drop->SetInfo(gold, 5);
    EXPECT_EQ(SpriteName(drop, "tex_icon"), "icon_Gold");
    EXPECT_EQ(Text(drop, "lab_count"), "5");
    VxRowWidgets::SetSprite(&drop->gameObject(), "tex_icon", "changed");
    drop->SetInfo(gold, 7);
    EXPECT_EQ(SpriteName(drop, "tex_icon"), "changed") << "the same row again updates only the count";
    EXPECT_EQ(Text(drop, "lab_count"), "7");
    drop->SetInfo(gem, 1);
    EXPECT_EQ(SpriteName(drop, "tex_icon"), "icon_Gem");

    auto* pickaxe = CloneCell<VxCellPickaxe>(VxCellPickaxe::TEMPLATE);
    ASSERT_NE(pickaxe, nullptr);
    pickaxe->Init(2);
    EXPECT_FALSE(Active(pickaxe, "spr_set"));
    pickaxe->UpdateCount();
    EXPECT_EQ(Text(pickaxe, "lab_count"), "0");
    EXPECT_TRUE(Same(ColorOf(pickaxe, "lab_count"), kRed));
    Own(gem, 3, 5);
    pickaxe->UpdateCount();
    EXPECT_EQ(Text(pickaxe, "lab_count"), "3");
    EXPECT_TRUE(Same(ColorOf(pickaxe, "lab_count"), kWhite));
    auto* unknown = CloneCell<VxCellPickaxe>(VxCellPickaxe::TEMPLATE);
    ASSERT_NE(unknown, nullptr);
    unknown->Init(424242);
    unknown->UpdateCount();
    EXPECT_EQ(Text(unknown, "lab_count"), "0");
}

TEST_F(MaterialCellsTest, MaterialsWithoutARowShowNoCount) {
    auto* material = CloneCell<VxCellNewEnchantMaterial>(VxCellNewEnchantMaterial::TEMPLATE);
    auto* enchant = CloneCell<VxCellEnchantMaterial>(VxCellEnchantMaterial::TEMPLATE);
    auto* recipe = CloneCell<VxCellItemRecipe>(VxCellItemRecipe::TEMPLATE);
    ASSERT_TRUE(material && enchant && recipe);
    material->Init();
    enchant->Init();
    recipe->Init();
    material->SetData(VxMaterialCost{"No Such Thing", 3});
    enchant->SetData(nullptr, VxMaterialCost{"No Such Thing", 3});
    recipe->SetRequireInfo(nullptr, 1, 2);
    EXPECT_FALSE(Active(material, "lab_count"));
    EXPECT_FALSE(Active(enchant, "lab_count"));
    EXPECT_FALSE(Active(recipe, "lab_count"));
    Click(recipe);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr);
}

TEST_F(MaterialCellsTest, TheViewCellsShowTierLookStarsAndOwnedOverRequired) {
    VxItemData* blade = ItemRow(1, "Blade", 7);
    blade->Grade = 2;
    auto* view = CloneCell<VxCellEnchantViewItem>(VxCellEnchantViewItem::TEMPLATE);
    auto* levelUp = CloneCell<VxCelLevelUpViewItem>(VxCelLevelUpViewItem::TEMPLATE);
    ASSERT_TRUE(view && levelUp);
    view->SetItemData(blade);
    EXPECT_EQ(SpriteName(view, "spr_tier"), "frame_slot_gradation_6");
    EXPECT_EQ(SpriteName(view, "spr_tier_text"), "frame_slot_glow_6");
    EXPECT_EQ(Text(view, "lab_grade"), "Grade 2");
    for (int n : {0, 3, 5, 9}) {
        view->SetStarCount(n);
        levelUp->SetStarCount(n);
        const char* want = n == 0 ? "....." : n == 3 ? "***.." : "....*";
        EXPECT_EQ(Stars(view), want) << n;
        EXPECT_EQ(Stars(levelUp), want) << n;
    }
    levelUp->SetData(blade, 4, 4);
    EXPECT_EQ(Text(levelUp, "lab_item_name"), "Blade");
    EXPECT_EQ(Text(levelUp, "lab_item_count"), "[00ff00]4 [ffffff]/ 4");
    levelUp->SetData(blade, 3, 4);
    EXPECT_EQ(Text(levelUp, "lab_item_count"), "[ff0000]3 [ffffff]/ 4");
}

TEST_F(MaterialCellsTest, TheEnchantItemCellShowsLevelCountSilhouetteAndMarks) {
    const VxItemData* ring = ItemRow(1, "Ring", 5, 3);
    auto item = Own(ring, 2, 61);
    item->m_enchantLevel = 4;
    item->m_mark = 1;
    item->m_serverMark = 0;
    Equip(61, 1);
    auto* cell = CloneCell<VxCellEnchantItem>(VxCellEnchantItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    cell->SetItem(item, false);
    EXPECT_EQ(Text(cell, "lab_level"), "Lv.4");
    EXPECT_TRUE(Active(cell, "lab_count"));
    EXPECT_EQ(Text(cell, "lab_count"), "2");
    EXPECT_TRUE(VxCellLook::IsSilhouette(&cell->gameObject(), "tex_icon"));
    EXPECT_TRUE(Active(cell, "spr_lock"));
    EXPECT_FALSE(Active(cell, "spr_equiped"));
    cell->SetItem(item, true);
    EXPECT_TRUE(Active(cell, "spr_equiped"));
    item->m_serverMark = 1;
    item->m_enchantLevel = 0;
    cell->SetItem(item, false);
    EXPECT_FALSE(VxCellLook::IsSilhouette(&cell->gameObject(), "tex_icon"));
    EXPECT_EQ(Text(cell, "lab_level"), "");
    EXPECT_EQ(cell->ItemId(), 61u);
    // An item that lost its row pointer is drawn from the table row of its code.
    item->m_data = nullptr;
    cell->SetItem(item, false);
    EXPECT_TRUE(Active(cell, "lab_count")) << "the row's count display still applies";
}

TEST_F(MaterialCellsTest, TheCraftMaterialShowsNeedAndHaveInItsColours) {
    SetText(VxCellCraftMaterialNew::HAVE_TEXT, "Owned {0}");
    const VxItemData* ore = ItemRow(1, "Ore", 4, 999);
    Own(ore, 3, 1);
    Own(ore, 2, 2);
    auto* cell = CloneCell<VxCellCraftMaterialNew>(VxCellCraftMaterialNew::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetData(VxMaterialCost{"Ore", 5});
    EXPECT_EQ(Text(cell, "lab_item_name"), "Ore");
    EXPECT_EQ(Text(cell, "lab_need_count"), "5");
    EXPECT_EQ(Text(cell, "lab_have_count"), "Owned 5") << "summed over the owned items of the code";
    EXPECT_TRUE(Same(ColorOf(cell, "lab_have_count"), kGreen));
    cell->SetData(VxMaterialCost{"Ore", 1234});
    EXPECT_EQ(Text(cell, "lab_need_count"), "1,234");
    EXPECT_TRUE(Same(ColorOf(cell, "lab_have_count"), kRed));
    cell->SetData(VxMaterialCost{"No Such Thing", 1});
    EXPECT_EQ(Text(cell, "lab_item_name"), "");
    EXPECT_EQ(Text(cell, "lab_have_count"), "");
}

TEST_F(MaterialCellsTest, TheCraftListRowCopiesItsRowAndTheEquipmentCellClearsItsGrid) {
    engine::GameObject* obj = engine::GameObject::Create("craft_row").get();
    for (const char* name :
         {"lab_craft_item_name", "lab_require", "lab_grade", "lab_stat_name", "lab_stat", "lab_option"}) {
        engine::GameObject* child = engine::GameObject::Create(name).get();
        child->AddComponent<engine::ui::Label>();
        VxUtil::AttachChild(obj, child);
    }
    auto* cell = obj->AddComponent<VxCraftItemCell>();
    VxItemRecipeData recipe;
    recipe.Number3 = 0;
    VxCraftItemCellData data;
    data.recipe = &recipe;
    data.nameText = "Axe";
    data.requireText = "floor 3";
    data.statText = "+10";
    cell->UpdateData(data);
    EXPECT_EQ(cell->Row(), &data);
    EXPECT_EQ(Text(cell, "lab_craft_item_name"), "Axe");
    EXPECT_EQ(Text(cell, "lab_stat"), "+10");
    EXPECT_FALSE(Active(cell, "lab_require"));
    recipe.Number3 = 3;
    cell->UpdateData(data);
    EXPECT_TRUE(Active(cell, "lab_require"));
    EXPECT_EQ(Text(cell, "lab_require"), "floor 3");
    engine::ui::RowData other;
    cell->UpdateData(other);
    EXPECT_EQ(cell->Row(), &data);

    engine::GameObject* slot = engine::GameObject::Create("equipment").get();
    for (const char* name : {"btn_soul_inject", "btn_evolution", "grid_option"}) {
        engine::GameObject* child = engine::GameObject::Create(name).get();
        VxUtil::AttachChild(slot, child);
    }
    engine::GameObject* grid = VxRowWidgets::Find(slot, "grid_option");
    VxUtil::AttachChild(grid, engine::GameObject::Create("old_option").get());
    VxRowWidgets::SetActive(slot, "btn_soul_inject", false);
    auto* equipment = slot->AddComponent<VxCellEquipment>();
    equipment->Init();
    Step();
    EXPECT_TRUE(Active(equipment, "btn_soul_inject"));
    EXPECT_FALSE(Active(equipment, "btn_evolution"));
    EXPECT_TRUE(Children(grid).empty());
}

}  // namespace
}  // namespace vx_test
