/*
 * Makes the cell component types known to the engine's registry and defines two constant tables of
 * what the cells use: resources by kind and name, and the ids of general texts. Registration runs
 * only when VxRegisterCellComponents is called, while the tables are plain data that can be read
 * without it. The tables are built from the constants of the cell classes themselves, so changing
 * a path or id in its class changes it here too. Adding or dropping an entry, however, is done by
 * hand.
 */
#include "ui/cells/cell_components.h"

#include "ui/cells/cell_look.h"

#include "engine/registry.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/arena_result_cell.h"
#include "ui/cells/cel_level_up_view_item.h"
#include "ui/cells/cell_arena_hunter_info.h"
#include "ui/cells/cell_armor_tab.h"
#include "ui/cells/cell_awakening.h"
#include "ui/cells/cell_buff_product.h"
#include "ui/cells/cell_craft_item.h"
#include "ui/cells/cell_craft_item_material.h"
#include "ui/cells/cell_craft_material_new.h"
#include "ui/cells/cell_drop_item_info.h"
#include "ui/cells/cell_enchant_item.h"
#include "ui/cells/cell_enchant_material.h"
#include "ui/cells/cell_enchant_recipe.h"
#include "ui/cells/cell_enchant_view_item.h"
#include "ui/cells/cell_enchant_view_recipe.h"
#include "ui/cells/cell_equipment.h"
#include "ui/cells/cell_forge_product.h"
#include "ui/cells/cell_gamble_box.h"
#include "ui/cells/cell_gamble_button.h"
#include "ui/cells/cell_gamble_info.h"
#include "ui/cells/cell_get_item.h"
#include "ui/cells/cell_global_buff.h"
#include "ui/cells/cell_guardian_battle_info.h"
#include "ui/cells/cell_guardian_book.h"
#include "ui/cells/cell_guardian_info.h"
#include "ui/cells/cell_guardian_item_info.h"
#include "ui/cells/cell_holy_slot.h"
#include "ui/cells/cell_holy_stats.h"
#include "ui/cells/cell_item_recipe.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_item_simple.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/cells/cell_mastery.h"
#include "ui/cells/cell_material_item.h"
#include "ui/cells/cell_mix_item.h"
#include "ui/cells/cell_month_package.h"
#include "ui/cells/cell_my_rank.h"
#include "ui/cells/cell_new_enchant_material.h"
#include "ui/cells/cell_package.h"
#include "ui/cells/cell_passive.h"
#include "ui/cells/cell_passive_compare.h"
#include "ui/cells/cell_passive_info.h"
#include "ui/cells/cell_passive_special_info.h"
#include "ui/cells/cell_pickaxe.h"
#include "ui/cells/cell_product.h"
#include "ui/cells/cell_product_item.h"
#include "ui/cells/cell_random_option.h"
#include "ui/cells/cell_rank.h"
#include "ui/cells/cell_rank_reward.h"
#include "ui/cells/cell_recipe_item.h"
#include "ui/cells/cell_recommend.h"
#include "ui/cells/cell_recommend_quest.h"
#include "ui/cells/cell_recommend_request.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_small_item.h"
#include "ui/cells/craft_item_cell.h"
#include "ui/cells/dungeon_guardian_cell.h"
#include "ui/cells/enchant_cell.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/cells/package_achieve_cell.h"
#include "ui/cells/package_daliy_cell.h"
#include "ui/cells/promotion_fx.h"
#include "ui/cells/rank_cell.h"
#include "ui/cells/rank_cell_list.h"
#include "ui/cells/small_item_cell.h"
#include "ui/cells/window_shake.h"
#include "ui/framework/rank_element.h"
#include "ui/windows/gamble_level_reward_window.h"
#include "ui/windows/option_chance_info_window.h"

// Each call adds one component type to the registry passed in, so that templates can name it. A
// new cell needs both its include above and a line here, and each type appears once. Registering
// creates no cell and calls no method on one: instances still need their own Init and data calls
// afterwards.
void VxRegisterCellComponents(engine::Registry& registry) {
    registry.Register<VxCellSmallItem>();
    registry.Register<VxCellItemReward>();
    // VxCellRewardItem and VxCellItemReward are two types, each with its own TEMPLATE constant in
    // the table below, so neither line can replace the other.
    registry.Register<VxCellRewardItem>();
    registry.Register<VxCellItempPopupInfo>();
    registry.Register<VxCellItemRecipe>();
    registry.Register<VxCellItemSimple>();
    registry.Register<VxCellNewEnchantMaterial>();
    // VxSmallItemCell is a different type from VxCellSmallItem. The same swap of words separates
    // VxCraftItemCell from VxCellCraftItem and VxRankCell from VxCellRank, so compare the whole
    // name before removing a line as a duplicate.
    registry.Register<VxSmallItemCell>();
    registry.Register<VxCellRandomOption>();
    registry.Register<VxCellMixItem>();
    registry.Register<VxCellEnchantViewItem>();
    registry.Register<VxCellEnchantRecipe>();
    registry.Register<VxCellEnchantMaterial>();
    registry.Register<VxCellMaterialItem>();
    registry.Register<VxCellRecipeItem>();
    registry.Register<VxCelLevelUpViewItem>();
    registry.Register<VxCellEnchantItem>();
    registry.Register<VxCellCraftItem>();
    registry.Register<VxCellCraftMaterialNew>();
    registry.Register<VxCellDropItemInfo>();
    registry.Register<VxCellPickaxe>();
    registry.Register<VxGambleItemFx>();
    registry.Register<VxCellGetItem>();
    registry.Register<VxCraftItemCell>();
    registry.Register<VxCellEquipment>();
    // The type has no members of its own, but a craft material template may carry it, so it still
    // has to be known to the registry.
    registry.Register<VxCellCraftItemMaterial>();
    registry.Register<VxCellEnchantViewRecipe>();
    registry.Register<VxWindowShake>();
    registry.Register<VxPromotionFx>();
    registry.Register<VxCellProduct>();
    registry.Register<VxCellProductItem>();
    registry.Register<VxCellBuffProduct>();
    registry.Register<VxCellGlobalBuff>();
    registry.Register<VxCellForgeProduct>();
    registry.Register<VxCellMonthPackage>();
    registry.Register<VxCellPackage>();
    registry.Register<VxPackageAchieveCell>();
    registry.Register<VxPackageDaliyCell>();
    registry.Register<VxArenaRankCell>();
    registry.Register<VxArenaResultCell>();
    registry.Register<VxCellArenaHunterInfo>();
    registry.Register<VxCellRankReward>();
    registry.Register<VxCellRank>();
    // No include above is named after this type, nor after VxRankScrollWrapper,
    // VxCellGambleLevelReward or VxCellGambleCard. They are declared by headers with other names,
    // so an include that seems unused may be the one that supplies them.
    registry.Register<VxCellLevelRank>();
    registry.Register<VxCellRecommend>();
    registry.Register<VxCellRecommendQuest>();
    registry.Register<VxCellRecommendRequest>();
    registry.Register<VxRankCell>();
    registry.Register<VxRankCellList>();
    registry.Register<VxCellMyRank>();
    registry.Register<VxCellGuardianBattleInfo>();
    registry.Register<VxCellGuardianBook>();
    registry.Register<VxCellGuardianInfo>();
    registry.Register<VxCellGuardianItemInfo>();
    registry.Register<VxDungeonGuardianCell>();
    // The ranking list rows of the competition windows.
    registry.Register<VxRankElement>();
    registry.Register<VxRankScrollWrapper>();
    registry.Register<VxCellPassiveInfo>();
    registry.Register<VxCellHolySlot>();
    registry.Register<VxCellHolyStats>();
    // Instances refuse SetAwakeningData with a row, and log an error, until their Init has run.
    registry.Register<VxCellAwakening>();
    registry.Register<VxEnchantCell>();
    registry.Register<VxCellPassive>();
    registry.Register<VxCellPassiveCompare>();
    registry.Register<VxCellMastery>();
    registry.Register<VxCellPassiveSpecialInfo>();
    registry.Register<VxCellGambleButton>();
    registry.Register<VxCellGambleLevelReward>();
    registry.Register<VxCellGambleBox>();
    registry.Register<VxCellGambleCard>();
    registry.Register<VxCellGambleInfo>();
    registry.Register<VxCellArmorTab>();
}

namespace {
using K = VxCellResource::Kind;
}  // namespace

// Holds 29 templates, 2 materials and 3 sound effects, 34 in all. The size is repeated in the
// header and both must change together: too many entries do not compile, while too few leave rows
// of kind TEMPLATE with an empty name. It does not match the registrations one to one:
// VxCellCraftItem has two rows here and VxCellCraftItemMaterial none. The names are views that
// copy no characters, so their constants must last as long as the table. The extern declaration in
// the header also gives this const array external linkage.
const std::array<VxCellResource, 34> VX_CELL_RESOURCES = {{
    {K::TEMPLATE, VxCellSmallItem::TEMPLATE},
    {K::TEMPLATE, VxCellSmallItem::TEMPLATE_2},
    {K::TEMPLATE, VxCellItemReward::TEMPLATE},
    {K::TEMPLATE, VxCellRewardItem::TEMPLATE},
    {K::TEMPLATE, VxCellItempPopupInfo::TEMPLATE},
    {K::TEMPLATE, VxCellItemRecipe::TEMPLATE},
    {K::TEMPLATE, VxCellItemSimple::TEMPLATE},
    {K::TEMPLATE, VxCellNewEnchantMaterial::TEMPLATE},
    {K::TEMPLATE, VxSmallItemCell::TEMPLATE},
    {K::TEMPLATE, VxCellRandomOption::TEMPLATE},
    {K::TEMPLATE, VxCellMixItem::TEMPLATE},
    {K::TEMPLATE, VxCellEnchantViewItem::TEMPLATE},
    {K::TEMPLATE, VxCellEnchantRecipe::TEMPLATE},
    {K::TEMPLATE, VxCellEnchantMaterial::TEMPLATE},
    {K::TEMPLATE, VxCellMaterialItem::TEMPLATE},
    {K::TEMPLATE, VxCellRecipeItem::TEMPLATE},
    {K::TEMPLATE, VxCelLevelUpViewItem::TEMPLATE},
    {K::TEMPLATE, VxCellEnchantItem::TEMPLATE},
    {K::TEMPLATE, VxCellCraftItem::TEMPLATE},
    {K::TEMPLATE, VxCellCraftItem::MATERIAL_TEMPLATE},
    {K::TEMPLATE, VxCellCraftMaterialNew::TEMPLATE},
    {K::TEMPLATE, VxCellDropItemInfo::TEMPLATE},
    {K::TEMPLATE, VxCellPickaxe::TEMPLATE},
    {K::TEMPLATE, VxGambleItemFx::TEMPLATE},
    {K::TEMPLATE, VxOptionChanceInfoWindow::CELL_TEMPLATE},
    {K::TEMPLATE, VxPromotionFx::TEMPLATE},
    {K::TEMPLATE, VxCellGetItem::TEMPLATE},
    {K::TEMPLATE, VxCellRank::TEMPLATE},
    {K::TEMPLATE, VxCellLevelRank::TEMPLATE},
    {K::MATERIAL, VxCellLook::ICON_MATERIAL},
    {K::MATERIAL, VxCellLook::SKILL_ICON_MATERIAL},
    {K::SOUND_FX, VxGambleItemFx::SMALL_IMPACT_SOUND},
    {K::SOUND_FX, VxGambleItemFx::BIG_IMPACT_SOUND},
    {K::SOUND_FX, VxPromotionFx::SOUND},
}};

// These are text ids, not texts; the language manager turns them into strings at run time.
// VxCellCraftMaterialNew, for example, passes the owned amount as the only argument to its text
// 48, so a translation has to keep the "{0}" for the number to appear. The size 4 is repeated in
// the header.
const std::array<int, 4> VX_CELL_TEXTS = {VxCellLook::GRADE_TEXT, VxCellCraftMaterialNew::HAVE_TEXT,
                                          VxCellRandomOption::REQUIRE_LEVEL_TEXT, VxCellRank::TEXT_RANK};
