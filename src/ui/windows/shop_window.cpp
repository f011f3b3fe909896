#include "ui/windows/shop_window.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/transform.h"
#include "engine/ui/layout.h"
#include "managers/shop_manager.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_product.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/toggle.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr VxShopCategory kToggleCategories[] = {
    VxShopCategory::CP, VxShopCategory::GEM,   VxShopCategory::PACKAGE, VxShopCategory::CONSUMABLE,
    VxShopCategory::AD, VxShopCategory::ARMOR, VxShopCategory::COSTUME};

}  // namespace

VxShopWindow::Layout VxShopWindow::LayoutFor(VxShopCategory category) {
    if (category == VxShopCategory::GEM) return {CELL_SINGLE, 265, 284, 4, -517};
    if (category == VxShopCategory::PACKAGE) return {CELL_PACKAGE, 528, 292, 2, -384};
    return {CELL_MULTY, 528, 292, 2, -384};
}

bool VxShopWindow::Init() {
    VxWindow::Init();
    m_root = FindChild("pos_shop");
    m_scrollView = FindChildComponent<engine::ui::ScrollView>("sv_product");
    m_grid = FindChild("grid_product");
    BuildCategoryToggles();
    return true;
}

void VxShopWindow::UpdateWindow() {
    SetCategory(m_category, false);
    UpdateAdTicketLabel();
}

std::string VxShopWindow::GetCategoryText(VxShopCategory category) {
    switch (category) {
        case VxShopCategory::CP:
            return VxWindowText(248);
        case VxShopCategory::GEM:
            return VxWindowText(250);
        case VxShopCategory::PACKAGE:
            return VxWindowText(252);
        case VxShopCategory::CONSUMABLE:
            return VxWindowText(251);
        case VxShopCategory::DEV:
            return VxWindowText(253);
        default:
            return VxWindowText(254);
    }
}

void VxShopWindow::BuildCategoryToggles() {
    engine::GameObject* grid = FindChild(m_root.get(), "grid_type");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxResourceManager* resources = VxResourceManager::Instance();
    for (VxShopCategory category : kToggleCategories) {
        engine::GameObject* cell = resources ? resources->GetClone(CELL_CATEGORY) : nullptr;
        if (!cell) break;
        VxUtil::AttachChild(grid, cell);
        cell->SetName(std::string(ToString(category)));
        VxRowWidgets::SetText(cell, "lab_name", GetCategoryText(category));
        if (auto* toggle = cell->GetComponent<VxToggle>()) {
            toggle->group = CATEGORY_TOGGLE_GROUP;
            toggle->startsActive = category == VxShopCategory::CP;
        }
        VxBindClick(this, cell, &VxShopWindow::OnClickCategory);
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxShopWindow::OnClickCategory(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(CATEGORY_TOGGLE_GROUP);
    if (!active) return;
    VxShopCategory category{};
    if (!TryParse(active->gameObject().name(), category) || category == m_category) return;
    m_category = category;
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_SHOP(category);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(SOUND_CATEGORY);
}

void VxShopWindow::SetCategory(VxShopCategory category, bool resetScroll) {
    m_category = category;
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const Layout layout = LayoutFor(category);
    auto* gridLayout = grid->GetComponent<engine::ui::Grid>();
    if (gridLayout) {
        gridLayout->cellWidth = layout.cellWidth;
        gridLayout->cellHeight = layout.cellHeight;
        gridLayout->maxPerLine = layout.perLine;
    }
    engine::Vector3 position = grid->transform().localPosition();
    position.x = layout.gridX;
    grid->transform().SetLocalPosition(position);

    VxShopManager* shop = VxShopManager::Instance();
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (shop && data && resources) {
        for (std::int32_t id : shop->SellingShopIndexs()) {
            const VxShopData* row = data->GetShopData(category, id);
            if (!row || row->m_category != category) continue;
            engine::GameObject* cell = resources->GetClone(layout.cell);
            if (!cell) break;
            VxUtil::AttachChild(grid, cell);
            if (engine::GameObject* collider = VxUtil::FindChild(cell, "collider", true))
                VxUtil::GetOrAddComponent<engine::ui::DragScroll>(collider)->scrollView = m_scrollView;
            if (VxCellProduct* product = cell->GetComponent<VxCellProduct>()) {
                product->Init();
                product->SetShopData(*row);
            }
        }
    }
    if (resetScroll)
        if (engine::ui::ScrollView* scroll = m_scrollView.get()) scroll->ResetPosition();
    if (gridLayout) gridLayout->Reposition();
}

void VxShopWindow::UpdateAdTicketLabel() {
    engine::ui::Label* label = m_adTicketLabel.get();
    if (!label) return;
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto item = character ? character->GetItemByName(VxMy::GOODS_AD_TICKET) : nullptr;
    const double amount = item ? item->GetConfirmedAmount() : 0.0;
    label->text = VxStringFormat::Format(amount < 1 ? "광고 티켓 [ff0000]x {0}" : "광고 티켓 x {0}", amount);
}
