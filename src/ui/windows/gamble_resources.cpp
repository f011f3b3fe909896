#include "ui/windows/gamble_resources.h"

#include "presentation/fall_weapon.h"
#include "presentation/loot_drop_fx.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/main/master_shop_tab.h"
#include "ui/windows/gamble_chance_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/gamble_level_reward_window.h"
#include "ui/windows/get_item_window.h"

namespace {
using K = VxDrawResource::Kind;
}  // namespace

const std::array<VxDrawResource, 20> VX_DRAW_RESOURCES = {{
    {K::TEMPLATE, VxMasterShopTab::CATEGORY_CELL},    {K::TEMPLATE, VxMasterShopTab::PRODUCT_CELL},
    {K::TEMPLATE, VxGambleItemFx::TEMPLATE},          {K::TEMPLATE, VxGambleChanceWindow::CELL_TEMPLATE},
    {K::TEMPLATE, VxCellGambleLevelReward::TEMPLATE}, {K::TEMPLATE, "gui/root_gamble_fifty_result"},
    {K::TEMPLATE, "gui/root_get_item_result"},        {K::TEMPLATE, "gui/root_gamble_chance"},
    {K::TEMPLATE, "gui/root_gamble_level_reward"},    {K::SOUND_FX, VxMasterShopTab::PAGE_SOUND},
    {K::SOUND_FX, VxGetItemWindow::OPEN_SOUND},       {K::SOUND_FX, VxGambleItemFx::SMALL_IMPACT_SOUND},
    {K::SOUND_FX, VxGambleItemFx::BIG_IMPACT_SOUND},  {K::BGM, VxGambleFiftyResultWindow::OPEN_TRACK},
    {K::BGM, VxGambleFiftyResultWindow::CLOSE_TRACK}, {K::TEMPLATE, "gui/root_master_new"},
    {K::SOUND_FX, VxFallWeapon::WIND_SOUND},          {K::SOUND_FX, VxFallWeapon::IMPACT_SOUND},
    {K::SOUND_FX, Loot_Drop_FX::COLLECT_SOUND},       {K::SOUND_FX, Loot_Drop_FX::LEVEL_UP_SOUND},
}};
