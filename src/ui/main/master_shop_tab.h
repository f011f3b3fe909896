#pragma once
// The shop tab of VxMasterWindow ("menu_shop"): one shop page at a time, picked by a row of page
// toggles: the draw page (weapon, ring and skill book draws with the chosen category's draw level
// progress) and the product pages GEM, PACKAGE, CONSUMABLE, ROTATION and MILEAGE. The window holds
// one VxMasterShopTab; its operations are the window's (master_window_shop.cpp).
//
// Decisions:
// - A product page lists the shop manager's on-sale indexes, each in a product cell (VxCellProduct).
// - The page shown first is the draw page; opening the tab on it shows the page at once, since a
//   shop-enter request for the draw page sends nothing.
#include <array>
#include <map>
#include <string_view>

#include "data/kinds/main_window_pages.h"
#include "data/tables/shop_tables.h"
#include "engine/ref.h"
#include "ui/main/gamble_level_info.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace ui
}  // namespace engine

class VxCellGambleButton;
class VxGambleDetailData;
class VxShopGambleData;

struct VxMasterShopTab {
    static constexpr std::string_view CATEGORY_CELL = "gui/cell_shop_category_new";
    static constexpr std::string_view PRODUCT_CELL = "gui/cell_product_old";
    static constexpr std::string_view TUTORIAL_AD_NAME = "TUTORIAL_SHOP_AD";
    static constexpr int TUTORIAL_AD_PRODUCT = 6003;
    static constexpr std::string_view PAGE_SOUND = "ui_popup_1";
    static constexpr int PAGE_GROUP = 31;
    static constexpr float CATEGORY_CELL_WIDTH = 118;
    static constexpr int TEXT_DRAW_PAGE = 255;
    static constexpr int TEXT_LEVEL = 244;
    static constexpr std::array<VxShopCategory, 6> PAGES = {
        VxShopCategory::UNKNWON,    VxShopCategory::GEM,      VxShopCategory::PACKAGE,
        VxShopCategory::CONSUMABLE, VxShopCategory::ROTATION, VxShopCategory::MILEAGE};
    static constexpr std::array<std::string_view, 3> ICONS = {"1_weapon_1", "ring_1", "skill_book_1"};
    // The page title text of a shop type.
    static int PageTitle(VxShopCategory type);

    VxShopCategory page = VxShopCategory::UNKNWON;
    VxMountSlotKind category = VxMountSlotKind::WEAPON;
    const VxShopGambleData* gambleRow = nullptr;   // the current diamond draw
    const VxGambleDetailData* levelRow = nullptr;  // the current draw level
    VxGambleLevelInfo level;

    engine::Ref<engine::GameObject> gamble, product, mileage, svProduct, gridProduct, svProductMi,
        gridProductMi;
    std::map<VxShopCategory, engine::Ref<engine::ui::Toggle>> pageToggles;
    std::array<engine::Ref<engine::ui::Toggle>, 3> categoryToggles;
    engine::Ref<engine::GameObject> gambleButtons;
    std::array<engine::Ref<VxCellGambleButton>, 3> buttons;  // ad, small, big
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Label> labLevel, labExp, labMaxLevel;
    engine::Ref<engine::ui::Slider> sldExp;
    engine::Ref<engine::GameObject> posRewardInfo, posLevelReward, btnReward;
};
