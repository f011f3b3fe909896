// The shop tab of VxMasterWindow: page toggles, product pages and the draw page with its level progress.
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/gamble_tables.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "managers/shop_manager.h"
#include "net/client/net.h"
#include "ui/cells/cell_gamble_button.h"
#include "ui/cells/cell_product.h"
#include "ui/framework/gui.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_chance_window.h"
#include "ui/windows/gamble_level_reward_window.h"
#include "ui/windows/window_clicks.h"

namespace {

// Falls back to an empty string when there is no language manager, so callers can assign the
// result to a label without a check.
std::string Text(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

// The title a page toggle shows.
std::string PageLabel(VxShopCategory type) {
    // The draw page is the UNKNWON category, which has no case of its own in PageTitle and would
    // get the default title 254, so it is caught here first.
    return Text(type == VxShopCategory::UNKNWON ? VxMasterShopTab::TEXT_DRAW_PAGE
                                                : VxMasterShopTab::PageTitle(type));
}

// A null grid, or an object without a Grid component, is ignored, so callers can pass the result
// of a lookup directly.
void Reposition(engine::GameObject* grid) {
    if (!grid) return;
    if (auto* g = grid->GetComponent<engine::ui::Grid>()) g->Reposition();
}

}  // namespace

// Maps a product category to the id of its title text, which PageLabel turns into words. A
// category without a case gets 254.
int VxMasterShopTab::PageTitle(VxShopCategory type) {
    switch (type) {
        case VxShopCategory::CP:
            return 248;
        case VxShopCategory::GEM:
            return 250;
        case VxShopCategory::PACKAGE:
            return 252;
        case VxShopCategory::CONSUMABLE:
            return 251;
        case VxShopCategory::ROTATION:
            return 249;
        case VxShopCategory::MILEAGE:
            return 216;
        case VxShopCategory::DEV:
            return 253;
        default:
            return 254;
    }
}

// Looks up the tab's widgets by name under the shop panel, builds one toggle per page and binds
// the clicks. The other shop methods work on the references stored here, so this has to run before
// they can show anything. Without a shop panel it returns and stores nothing.
void VxMasterWindow::InitShopTab() {
    VxMasterShopTab& t = m_shopTab;
    engine::GameObject* root = m_panels[static_cast<std::size_t>(VxMenuCategory::MENU_SHOP)].get();
    if (!root) return;
    t.gamble = FindChild(root, "shop_gamble");
    t.product = FindChild(root, "shop_product");
    t.mileage = FindChild(root, "shop_mileage");
    t.svProduct = FindChild(t.product.get(), "sv_product");
    t.gridProduct = FindChild(t.product.get(), "grid_product");
    t.svProductMi = FindChild(t.mileage.get(), "sv_product_mi");
    t.gridProductMi = FindChild(t.mileage.get(), "grid_product_mi");

    // On a repeated call the stored toggles belong to cells that are destroyed just below, so the
    // map is emptied before new ones are entered.
    t.pageToggles.clear();
    if (engine::GameObject* grid = FindChild(root, "grid_shop_category")) {
        VxUtil::DestroyChildren(grid);
        if (auto* g = grid->GetComponent<engine::ui::Grid>())
            g->cellWidth = VxMasterShopTab::CATEGORY_CELL_WIDTH;
        VxResourceManager* resources = VxResourceManager::Instance();
        for (VxShopCategory type : VxMasterShopTab::PAGES) {
            engine::GameObject* cell =
                resources ? resources->GetClone(VxMasterShopTab::CATEGORY_CELL) : nullptr;
            // A failed clone ends the loop but not the setup: cells already attached keep their
            // toggles and are still laid out after it.
            if (!cell) break;
            VxUtil::AttachChild(grid, cell);
            // The object name carries the category. OnClickShopPage parses it back with TryParse,
            // so renaming a cell breaks its click.
            cell->SetName(ToString(type));
            const bool draw = type == VxShopCategory::UNKNWON;
            if (auto* label = VxUtil::FindChildComponent<engine::ui::Label>(cell, "lab_name")) {
                label->text = PageLabel(type);
                if (!draw) label->width = 120;
            }
            if (auto* toggle = cell->GetComponent<engine::ui::Toggle>()) {
                // The shared group is how OnClickShopPage finds the chosen page: it asks this
                // group for its active toggle.
                toggle->group = VxMasterShopTab::PAGE_GROUP;
                toggle->startsActive = draw;
                t.pageToggles[type] = toggle;
            }
            VxBindClick(this, cell, &VxMasterWindow::OnClickShopPage);
        }
        // Runs once after the loop, so the layout takes in all the attached cells.
        Reposition(grid);
    }

    if (engine::GameObject* grid = FindChild(t.gamble.get(), "grid_gamble_category")) {
        engine::Transform& tr = grid->transform();
        // The position in the layout decides the kind: child 0 becomes slot kind 0, child 1 kind
        // 1, and so on. The children must therefore stay in enum order. The second bound keeps
        // extra children from writing past the toggle array.
        for (std::size_t i = 0; i < tr.childCount() && i < t.categoryToggles.size(); ++i) {
            engine::GameObject& child = tr.GetChild(i)->gameObject();
            // OnClickGambleCategory reads the kind back from this name.
            child.SetName(ToString(static_cast<VxMountSlotKind>(i)));
            VxBindClick(this, &child, &VxMasterWindow::OnClickGambleCategory);
            t.categoryToggles[i] = child.GetComponent<engine::ui::Toggle>();
        }
    }
    t.gambleButtons = FindChild(t.gamble.get(), "grid_gamble_btns");
    // The order is fixed by SetShopGambleCategory, which fills index 0 with the ad draw, 1 with
    // the small diamond draw and 2 with the big one. The button array must not be longer than this
    // list, as the loop runs to the array's size.
    const char* buttonNames[] = {"btn_gamble_ad", "btn_gamble_small", "btn_gamble_big"};
    for (std::size_t i = 0; i < t.buttons.size(); ++i)
        t.buttons[i] = FindChildComponent<VxCellGambleButton>(t.gambleButtons.get(), buttonNames[i]);
    t.icon = FindChildComponent<engine::ui::Sprite>(t.gamble.get(), "spr_gamble_icon");
    t.labLevel = FindChildComponent<engine::ui::Label>(t.gamble.get(), "lab_gamble_level");
    t.sldExp = FindChildComponent<engine::ui::Slider>(t.gamble.get(), "sld_gamble_exp");
    t.labExp = FindChildComponent<engine::ui::Label>(t.gamble.get(), "lab_gamble_exp");
    t.posRewardInfo = FindChild(t.gamble.get(), "pos_gamble_reward_info");
    t.labMaxLevel = FindChildComponent<engine::ui::Label>(t.gamble.get(), "lab_gamble_max_level");
    t.posLevelReward = FindChild(t.gamble.get(), "pos_gamble_level_reward");
    t.btnReward = FindChild(t.gamble.get(), "btn_gamble_reward");
    VxBindClick(this, t.btnReward.get(), &VxMasterWindow::OnClickGambleReward);
    VxBindClick(this, FindChild(t.posLevelReward.get(), "btn_gamble_level_reward"),
                &VxMasterWindow::OnClickGambleLevelReward);
    VxBindClick(this, FindChild(t.gamble.get(), "btn_chance_info"), &VxMasterWindow::OnClickGambleChanceInfo);
}

// Writes the titles again from the language manager into the existing cells, so the page toggles
// need no rebuild when the texts change.
void VxMasterWindow::UpdateShopCategoryLabels() {
    for (auto& [type, toggle] : m_shopTab.pageToggles)
        if (engine::ui::Toggle* tg = toggle.get())
            if (auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&tg->gameObject(), "lab_name"))
                label->text = PageLabel(type);
}

// Rebuilds the open page from current data without resetting the scroll position.
void VxMasterWindow::UpdateShop() {
    SetShopCategory(m_shopTab.page, false);
}

// Switches the tab to a page and fills it. The draw page is handed to SetShopGambleCategory; a
// product page has its cells destroyed and created again on each call, so pointers to product
// cells must not be kept across it.
void VxMasterWindow::SetShopCategory(VxShopCategory category, bool resetScroll) {
    VxMasterShopTab& t = m_shopTab;
    t.page = category;
    // Sets each toggle explicitly, so the page bar agrees with the shown page even when the change
    // did not come from a click.
    for (auto& [type, toggle] : t.pageToggles)
        if (engine::ui::Toggle* tg = toggle.get()) tg->SetValue(type == category);
    if (category == VxShopCategory::UNKNWON) {
        Show(t.gamble, true);
        Show(t.product, false);
        Show(t.mileage, false);
        SetShopGambleCategory(t.category);
        return;
    }
    // Mileage has its own panel, grid and scroll view; the other product pages share one set,
    // which is why the grid is emptied before each fill.
    const bool mileage = category == VxShopCategory::MILEAGE;
    engine::GameObject* grid = mileage ? t.gridProductMi.get() : t.gridProduct.get();
    engine::GameObject* view = mileage ? t.svProductMi.get() : t.svProduct.get();
    Show(t.gamble, false);
    Show(t.product, !mileage);
    Show(t.mileage, mileage);
    VxUtil::DestroyChildren(grid);
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    const VxShopManager* shop = VxShopManager::Instance();
    // Held by value, so the loop does not depend on the manager's own list staying unchanged.
    // Without a manager the list is empty and the page shows no products.
    const std::vector<std::int32_t> selling = shop ? shop->SellingShopIndexs() : std::vector<std::int32_t>{};
    for (std::int32_t index : selling) {
        if (!grid || !data || !resources) break;
        const VxShopRotationData* rotation = nullptr;
        const VxShopData* row = nullptr;
        // Rotation products come from their own table by index alone, while the others are looked
        // up by category and index. Exactly one of the two pointers is set once this block is
        // passed; an index with no match for this page is skipped.
        if (category == VxShopCategory::ROTATION) {
            rotation = data->GetShopRotationData(index);
            if (!rotation) continue;
        } else {
            row = data->GetShopData(category, index);
            if (!row || row->m_category != category) continue;
        }
        engine::GameObject* cell = resources->GetClone(VxMasterShopTab::PRODUCT_CELL);
        if (!cell) break;
        VxUtil::AttachChild(grid, cell);
        // Gives this one product a fixed name by which its cell can be found. Rotation cells have
        // no shop row and are never renamed.
        if (row && row->m_idx == VxMasterShopTab::TUTORIAL_AD_PRODUCT)
            cell->SetName(std::string(VxMasterShopTab::TUTORIAL_AD_NAME));
        VxCellProduct* product = cell->GetComponent<VxCellProduct>();
        // The prefab may come without the component, so it is added on demand. Init runs before
        // the data is set in either case.
        if (!product) product = cell->AddComponent<VxCellProduct>();
        product->Init();
        if (row)
            product->SetShopData(*row);
        else if (rotation)
            product->SetShopRatationData(*rotation);
    }
    if (resetScroll && view)
        if (auto* scroll = view->GetComponent<engine::ui::ScrollView>()) scroll->ResetPosition();
    Reposition(grid);
}

// Selects a draw category, loads its rows and level progress, then chooses which level widgets to
// show. The rows stay in the tab for the click handlers below.
void VxMasterWindow::SetShopGambleCategory(VxMountSlotKind category) {
    VxMasterShopTab& t = m_shopTab;
    const int index = static_cast<int>(category);
    // Guards the indexing of the toggle and icon arrays, which hold one entry per kind from 0 to
    // 2.
    const bool known = index >= 0 && index < 3;
    if (known)
        if (engine::ui::Toggle* toggle = t.categoryToggles[static_cast<std::size_t>(index)].get())
            toggle->SetValue(true);
    t.category = category;
    VxDataManager* data = VxDataManager::Instance();
    if (known && data) {
        const bool skill = category == VxMountSlotKind::SKILL;
        const VxShopGambleData* ad = data->GetShopGambleData(VxGambleLevelInfo::AdKindOf(category));
        const VxShopGambleData* diamond = data->GetShopGambleData(VxGambleLevelInfo::DiamondKindOf(category));
        // Skill draws come in 1 and 10, the other kinds in 10 and 50. The ad button uses the small
        // count too, so a skill ad gives 1 draw and any other ad 10.
        const std::int32_t small = skill ? 1 : 10;
        const std::int32_t big = skill ? 10 : 50;
        if (VxCellGambleButton* b = t.buttons[0].get()) b->SetData(ad, small, 0, false);
        if (VxCellGambleButton* b = t.buttons[1].get()) b->SetData(diamond, small, 0, false);
        if (VxCellGambleButton* b = t.buttons[2].get()) b->SetData(diamond, big, 0, true);
        t.gambleRow = diamond;
        // Has to come before the row lookup, which uses the level read here to pick the detail
        // row.
        t.level.Read(category);
        t.levelRow = data->GetGambleDetailData(VxGambleLevelInfo::GroupOf(category),
                                               static_cast<std::int32_t>(t.level.m_level));
    }
    if (engine::ui::Sprite* icon = t.icon.get())
        if (known) icon->spriteName = std::string(VxMasterShopTab::ICONS[static_cast<std::size_t>(index)]);
    const VxGambleDetailData* row = t.levelRow;
    if (!row) return;
    const bool claimable = t.level.IsClaimable();
    // An active row means there is progress to show: level, experience text and slider are filled
    // from its needed count, and the maximum label is hidden. The claim button appears only while
    // a reward can be claimed.
    if (row->m_isActive) {
        if (engine::ui::Label* label = t.labLevel.get())
            label->text = VxStringFormat::Format(Text(VxMasterShopTab::TEXT_LEVEL), t.level.m_level);
        if (engine::ui::Label* label = t.labExp.get()) label->text = t.level.ProgressText(row->m_needCount);
        if (engine::ui::Slider* slider = t.sldExp.get()) slider->SetValue(t.level.Progress(row->m_needCount));
        Show(t.posRewardInfo, true);
        Show(t.btnReward, claimable);
        Show(t.posLevelReward, true);
        if (engine::ui::Label* label = t.labMaxLevel.get()) VxUtil::SetActive(&label->gameObject(), false);
        return;
    }
    // Everything tied to progress is hidden first, so the early return below leaves a clean state
    // and only the last lines bring the claim button back.
    Show(t.posLevelReward, false);
    Show(t.posRewardInfo, false);
    Show(t.btnReward, false);
    engine::ui::Label* maxLabel = t.labMaxLevel.get();
    // An inactive row has two meanings, told apart by its level. At level 1 neither the maximum
    // label nor the claim button is shown; at level 2 or above the label appears, and a reward
    // still open can be claimed.
    if (row->m_level < 2) {
        if (maxLabel) VxUtil::SetActive(&maxLabel->gameObject(), false);
        return;
    }
    if (maxLabel) VxUtil::SetActive(&maxLabel->gameObject(), true);
    Show(t.btnReward, claimable);
}

// Switches the parent grid, so the ad, small and big buttons appear or vanish together.
void VxMasterWindow::SetVisibleGambleAllButton(bool visible) {
    Show(m_shopTab.gambleButtons, visible);
}

// Takes the page from the active toggle of the group, not from the sender, so it relies on the
// toggle having switched before the click arrives.
void VxMasterWindow::OnClickShopPage(engine::Ref<engine::GameObject> sender) {
    (void)sender;
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(VxMasterShopTab::PAGE_GROUP);
    VxShopCategory page{};
    if (!active || !TryParse(active->gameObject().name(), page)) return;
    // Clicking the page already open makes no sound and sends no request.
    if (page == m_shopTab.page) return;
    VxPlayUiSound(VxMasterShopTab::PAGE_SOUND, 0.0f);
    // The draw page opens at once on the client. For a product page only a request is sent; the
    // stored page and the visible panel stay as they are until SetShopCategory is called for it.
    if (page == VxShopCategory::UNKNWON) {
        SetShopCategory(page, false);
        return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_SHOP(page);
}

void VxMasterWindow::OnClickGambleCategory(engine::Ref<engine::GameObject> sender) {
    VxMountSlotKind category{};
    if (const engine::GameObject* obj = sender.get(); obj && TryParse(obj->name(), category))
        SetShopGambleCategory(category);
}

// Sends the kind of the stored diamond row, since that is the one SetShopGambleCategory keeps, not
// the ad row. With no row loaded nothing is sent.
void VxMasterWindow::OnClickGambleReward() {
    const VxShopGambleData* row = m_shopTab.gambleRow;
    if (!row) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_GAMBLE_REWARD(static_cast<std::uint32_t>(row->m_gambleKind));
}

// The window has to be created before it can be fetched, and it is then given the category
// currently selected on the draw page.
void VxMasterWindow::OnClickGambleLevelReward() {
    VxGui* gui = VxGui::IfExists();
    if (!gui || !gui->CreateGambleLevelRewardWindow()) return;
    if (VxGambleLevelRewardWindow* window = gui->GambleLevelRewardWindow())
        window->SetGambleType(m_shopTab.category);
}

// Passes the draw row and the level row together, so the window gets the same pair the draw page
// was last filled from.
void VxMasterWindow::OnClickGambleChanceInfo() {
    VxGui* gui = VxGui::IfExists();
    if (!gui || !gui->CreateGambleChanceWindow()) return;
    if (VxGambleChanceWindow* window = gui->GambleChanceWindow())
        window->SetShopGambleData(m_shopTab.gambleRow, m_shopTab.levelRow);
}
