#pragma once
// VxShopWindow: the stand-alone shop ("root_shop"): category toggles (CP, GEM, PACKAGE, CONSUMABLE,
// AD, ARMOR, COSTUME) and a grid of product cells for the shown category, listing the on-sale
// products of the shop manager, and the player's ad tickets.
//
// Decisions:
// - A category toggle only asks the server to enter the page; the window shows the chosen category
//   when it is refreshed after the answer (UpdateWindow shows m_category, and the toggle keeps the
//   chosen category in m_category).
// - Without an ad ticket item the label shows 0 in red.
#include <array>
#include <string>
#include <string_view>

#include "data/tables/shop_tables.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "ui/framework/window.h"

class VxShopWindow : public VxWindow {
    ENGINE_COMPONENT(VxShopWindow, VxWindow)
    ENGINE_FIELDS(VxShopWindow, (m_adTicketLabel))

public:
    static constexpr int CATEGORY_TOGGLE_GROUP = 1;
    static constexpr std::string_view CELL_CATEGORY = "gui/cell_shop_category";
    static constexpr std::string_view CELL_SINGLE = "gui/cell_product_single";
    static constexpr std::string_view CELL_PACKAGE = "gui/cell_product_package";
    static constexpr std::string_view CELL_MULTY = "gui/cell_product_multy";
    static constexpr const char* SOUND_CATEGORY = "ui_popup_1";
    // Played by the purchase answers.
    static constexpr const char* SOUND_PAYMENT = "sfx_ui_payment";
    static constexpr std::array<std::string_view, 5> GUI_RESOURCES{
        CELL_CATEGORY, CELL_SINGLE, CELL_PACKAGE, CELL_MULTY, "gui/cell_product_item_single"};
    static constexpr std::array<std::string_view, 2> SOUND_RESOURCES{SOUND_CATEGORY, SOUND_PAYMENT};

    // The cell template and layout of a category's grid.
    struct Layout {
        std::string_view cell;
        float cellWidth;
        float cellHeight;
        int perLine;
        float gridX;
    };
    static Layout LayoutFor(VxShopCategory category);

    bool Init() override;
    void UpdateWindow() override;
    void SetCategory(VxShopCategory category, bool resetScroll);
    void BuildCategoryToggles();
    static std::string GetCategoryText(VxShopCategory category);
    void OnClickCategory(engine::Ref<engine::GameObject> clicked);

    VxShopCategory Category() const { return m_category; }
    engine::GameObject* Grid() const { return m_grid.get(); }

    engine::Ref<engine::ui::Label> m_adTicketLabel;

private:
    void UpdateAdTicketLabel();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::ui::ScrollView> m_scrollView;
    engine::Ref<engine::GameObject> m_grid;
    VxShopCategory m_category = VxShopCategory::CP;
};
