#include "ui/cells/cell_components.h"

#include "engine/registry.h"
#include "ui/cells/cel_level_up_view_item.h"
#include "ui/cells/cell_craft_item.h"
#include "ui/cells/cell_craft_material_new.h"
#include "ui/cells/cell_drop_item_info.h"
#include "ui/cells/cell_equipment.h"
#include "ui/cells/cell_enchant_item.h"
#include "ui/cells/cell_enchant_material.h"
#include "ui/cells/cell_enchant_recipe.h"
#include "ui/cells/cell_enchant_view_item.h"
#include "ui/cells/cell_item_recipe.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_item_simple.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/cells/cell_material_item.h"
#include "ui/cells/cell_mix_item.h"
#include "ui/cells/cell_new_enchant_material.h"
#include "ui/cells/cell_pickaxe.h"
#include "ui/cells/cell_random_option.h"
#include "ui/cells/cell_recipe_item.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_small_item.h"
#include "ui/cells/craft_item_cell.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/cells/small_item_cell.h"
#include "ui/cells/window_shake.h"

void VxRegisterCellComponents(engine::Registry& registry) {
    registry.Register<VxCellSmallItem>();
    registry.Register<VxCellItemReward>();
    registry.Register<VxCellRewardItem>();
    registry.Register<VxCellItempPopupInfo>();
    registry.Register<VxCellItemRecipe>();
    registry.Register<VxCellItemSimple>();
    registry.Register<VxCellNewEnchantMaterial>();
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
    registry.Register<VxCraftItemCell>();
    registry.Register<VxCellEquipment>();
    registry.Register<VxWindowShake>();
}
