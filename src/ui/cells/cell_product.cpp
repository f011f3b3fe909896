/*
 * Fills one shop cell from a product row or a rotation row and runs the purchase behind its
 * button. Each of the two row setters stores a pointer to its row and clears the other pointer;
 * ListGoods and OnClickBuy choose their branch by which one is set. The rows are not copied, so
 * they must outlive the cell. Init has to run first, because it finds the advertisement part that
 * SetShopData shows and Update keeps current. A click checks limits and price here, then leads to
 * a confirmation box, the multi-buy window or, with ad skip, straight to the request.
 */
#include "ui/cells/cell_product.h"

#include <functional>
#include <stdexcept>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/item_tables.h"
#include "engine/ui/layout.h"
#include "guide/tutorial_system.h"
#include "managers/mail_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_product_item.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/multi_buy_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// Gives an empty string when there is no language manager, which callers treat like a missing text
// and answer with a fallback name or an untouched label.
std::string ShopText(const std::string& key) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetShopText(key) : std::string();
}

std::string ShopDescText(const std::string& key) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetShopDescText(key) : std::string();
}

// Null stands for an empty name, absent tables or an unknown item alike, so callers need a single
// test before they use the row.
const VxItemData* ItemNamed(const std::string& name) {
    VxDataManager* data = VxDataManager::Instance();
    return data && !name.empty() ? data->GetItemDataByString(name) : nullptr;
}

bool AdSkip() {
    VxMy* my = VxMy::Instance();
    return my && my->IsAdSkip();
}

bool EnoughPrice(const std::string& goods, std::int32_t price) {
    VxMy* my = VxMy::Instance();
    return my && my->IsEnoughPrice(goods, price);
}

void Tell(int textId) {
    VxShowTextBox(VxMessageBoxType::OK, textId);
}

void RepositionGrid(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

}  // namespace

bool VxCellProduct::Init() {
    engine::GameObject* self = &gameObject();
    m_posAds = VxUtil::FindChild(self, "pos_ads", true);
    VxUtil::SetActive(m_posAds.get(), false);
    VxRowWidgets::SetActive(self, "lab_buy_count", false);
    VxRowWidgets::SetText(self, "lab_desc", "");
    VxBindClick(this, VxUtil::FindChild(self, "buy_product", true), &VxCellProduct::OnClickBuy);
    return true;
}

// Clearing the rotation row matters when a cell is refilled: both ListGoods and OnClickBuy look at
// m_rotationData first and would go on using the old row.
void VxCellProduct::SetShopData(const VxShopData& row) {
    engine::GameObject* self = &gameObject();
    m_shopData = &row;
    m_rotationData = nullptr;
    std::string name = ShopText(row.m_name);
    // A product without a shop text takes the name of the first item it gives; with no goods, or
    // an unknown first item, the name stays empty.
    if (name.empty() && !row.m_goods.empty()) {
        const VxItemData* first = ItemNamed(row.m_goods.front().m_itemName);
        VxLangMgr* lang = VxLangMgr::Instance();
        if (first && lang) name = lang->GetItemText(first->Code);
    }
    VxRowWidgets::SetText(self, "lab_name", name);
    // An advertisement product swaps the price icon for the ad part, and its label is filled at
    // once instead of waiting for the next Update.
    if (row.IsAdTicket()) {
        VxRowWidgets::SetActive(self, "lab_cash", false);
        VxRowWidgets::SetActive(self, "tex_price", false);
        VxUtil::SetActive(m_posAds.get(), true);
        RefreshAdLabel();
    } else {
        VxRowWidgets::SetActive(self, "lab_cash", false);
        VxRowWidgets::SetActive(self, "tex_price", true);
        ShowPrice(row.m_costKind, row.m_costAmount);
    }
    ListGoods();
    // An empty description leaves the label as it is, which is blank after Init.
    if (const std::string desc = ShopDescText(row.m_name); !desc.empty())
        VxRowWidgets::SetText(self, "lab_desc", desc);

    VxGameInfo* game = VxGameInfo::IfExists();
    // The count label has two sources, and the advertisement limit comes first: a package row that
    // also has m_adBuyLimit set shows the advertisement record. With neither limit the label keeps
    // the hidden state from Init.
    if (row.m_adBuyLimit >= 1) {
        const VxBuyRecordAd* record = game ? game->GetBuyRecordAD(row.m_category, row.m_idx) : nullptr;
        VxRowWidgets::SetActive(self, "lab_buy_count", true);
        VxRowWidgets::SetText(self, "lab_buy_count",
                              VxWindowText(TEXT_BUY_COUNT, record ? record->m_count : 0, row.m_adBuyLimit));
    } else if (const VxItemData* package = ItemNamed(row.m_name);
               row.m_buyLimit >= 1 && row.m_category == VxShopCategory::PACKAGE && package) {
        // The bought count adds mail and purchase record: one package waiting in the mail and two
        // recorded show as 3 against m_buyLimit.
        VxMy* my = VxMy::Instance();
        const VxMailManager* mail = VxMailManager::IfExists();
        // A package still waiting in the mail is bought already.
        const int bought = (mail ? mail->GetHavePackageCount(row.m_name) : 0) +
                           (my ? my->GetPurchasedPackageInfoCount(package->Code) : 0);
        VxRowWidgets::SetActive(self, "lab_buy_count", true);
        VxRowWidgets::SetText(self, "lab_buy_count",
                              VxWindowText(TEXT_PACKAGE_COUNT, bought, row.m_buyLimit));
    }
}

// An unknown cost item leaves both the sprite and the price label untouched. The price is written
// with digit groups and no decimals, so 12000 reads 12,000.
void VxCellProduct::ShowPrice(const std::string& costItem, std::int32_t price) {
    const VxItemData* item = ItemNamed(costItem);
    if (!item) return;
    VxRowWidgets::SetSprite(&gameObject(), "tex_price", item->IconName);
    VxRowWidgets::SetText(&gameObject(), "lab_price", VxStringFormat::Format("{0:n0}", price));
}

// Rebuilds the list of given items from nothing, so a refilled cell doesn't keep the items of its
// former row. Entries whose item is unknown or not marked IsListed are left out.
void VxCellProduct::ListGoods() {
    engine::GameObject* grid = VxUtil::FindChild(&gameObject(), "grid_item", true);
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxResourceManager* resources = VxResourceManager::Instance();
    // Shared by the three loops and cases below: it clones the template, puts it under the grid,
    // runs Init and then lets fill choose the SetData overload. A failed clone skips that one item
    // and the list goes on.
    const auto add = [&](auto&& fill) {
        engine::GameObject* obj = resources ? resources->GetClone(VxCellProductItem::TEMPLATE) : nullptr;
        if (!obj) return;
        VxUtil::AttachChild(grid, obj);
        if (VxCellProductItem* cell = obj->GetComponent<VxCellProductItem>()) {
            cell->Init();
            fill(*cell);
        }
    };
    if (m_rotationData) {
        for (const VxRotationGoods& entry : m_rotationData->m_goods)
            if (const VxItemData* item = ItemNamed(entry.m_itemName); item && item->IsListed)
                add([&](VxCellProductItem& cell) { cell.SetData(entry, *item, entry.m_amount, false); });
    } else if (m_shopData) {
        const VxShopData& row = *m_shopData;
        for (const VxShopPrice& entry : row.m_goods)
            if (const VxItemData* item = ItemNamed(entry.m_itemName); item && item->IsListed)
                add([&](VxCellProductItem& cell) {
                    cell.SetData(entry, *item, row.m_iconName, entry.m_amount, false);
                });
        VxGameInfo* game = VxGameInfo::Instance();
        // The first-purchase bonus comes after the regular goods and carries the mark (the last
        // argument). It needs a known item but, unlike the goods, isn't filtered by IsListed.
        if (game && game->IsFirstPurchase(row.m_idx))
            if (const VxItemData* bonus = ItemNamed(row.m_firstBuyBonus.m_itemName))
                add([&](VxCellProductItem& cell) {
                    cell.SetData(row.m_firstBuyBonus, *bonus, row.m_iconName, row.m_firstBuyBonus.m_amount,
                                 true);
                });
    }
    // The layout runs once, after the last child is attached, so that every new cell gets its
    // place.
    RepositionGrid(grid);
}

// Counterpart of SetShopData for the rotation shop. A name without a shop text falls back to the
// raw name in the row, not to the name of an item.
void VxCellProduct::SetShopRatationData(const VxShopRotationData& row) {
    engine::GameObject* self = &gameObject();
    m_rotationData = &row;
    m_shopData = nullptr;
    const std::string name = ShopText(row.m_name);
    VxRowWidgets::SetText(self, "lab_name", name.empty() ? row.m_name : name);
    if (const std::string desc = ShopDescText(row.m_name); !desc.empty())
        VxRowWidgets::SetText(self, "lab_desc", desc);
    VxRowWidgets::SetActive(self, "lab_cash", false);
    VxRowWidgets::SetActive(self, "tex_price", true);
    // The price text below is written even if the cost item is unknown; in that case just the
    // sprite keeps its former look.
    if (const VxItemData* cost = ItemNamed(row.m_costKind))
        VxRowWidgets::SetSprite(self, "tex_price", cost->IconName);
    VxRowWidgets::SetText(self, "lab_price", VxStringFormat::Format("{0:n0}", row.m_costAmount));
    VxGameInfo* game = VxGameInfo::IfExists();
    const VxBuyRecordRotationInfo* record = game ? game->GetBuyRecordRotation(row.m_idx) : nullptr;
    // The period text is looked up first and then goes as the last argument into the count text,
    // after the bought count and the limit. No record counts as 0 bought.
    const int period = row.m_limitPeriod == 1   ? TEXT_PERIOD_1
                       : row.m_limitPeriod == 2 ? TEXT_PERIOD_2
                                                : TEXT_PERIOD_OTHER;
    VxRowWidgets::SetActive(self, "lab_buy_count", true);
    VxRowWidgets::SetText(self, "lab_buy_count",
                          VxWindowText(TEXT_ROTATION_COUNT, record ? record->m_buyCount : 0, row.m_buyLimit,
                                       VxWindowText(period)));
    ListGoods();
}

void VxCellProduct::SetShopLimitedData(std::uint64_t id) {
    m_limitedId = id;
    VxRowWidgets::SetText(&gameObject(), "lab_name", VxWindowText(TEXT_LIMITED_NAME));
}

void VxCellProduct::SetLimitedTime(const std::string& text) {
    VxRowWidgets::SetActive(&gameObject(), "lab_desc", true);
    std::string shown = text;
    try {
        shown = VxUtil::GetDateText(text);
    } catch (const std::invalid_argument&) {
        // A time that is not a date is shown as sent.
    }
    VxRowWidgets::SetText(&gameObject(), "lab_desc", shown);
}

// Sets the first text of the advertisement label. With ad skip this text stays, since Update
// returns early then and doesn't touch the label.
void VxCellProduct::RefreshAdLabel() {
    if (!m_shopData) return;
    VxGameInfo* game = VxGameInfo::IfExists();
    const double remain = game ? game->GetAdRemainTime(m_shopData->m_category, m_shopData->m_idx) : 0.0;
    const std::string text = !AdSkip() && remain > 0 ? VxUtil::GetClockText(static_cast<float>(remain))
                                                     : VxWindowText(TEXT_AD_READY);
    VxRowWidgets::SetText(&gameObject(), "lab_ads", text);
}

void VxCellProduct::Update() {
    engine::GameObject* ads = m_posAds.get();
    // Rotation cells have no m_shopData, and products with a price keep the ad part hidden, so
    // both leave here before any lookup.
    if (!m_shopData || !ads || !ads->activeSelf() || AdSkip()) return;
    VxGameInfo* game = VxGameInfo::IfExists();
    const double remain = game ? game->GetAdRemainTime(m_shopData->m_category, m_shopData->m_idx) : 0.0;
    std::string text;
    // A running wait shows as a clock. Once it is over, the text depends on whether the
    // advertisement shop tutorial is done; without a tutorial system it counts as done.
    if (remain > 0) {
        text = VxUtil::GetClockText(static_cast<float>(remain));
    } else {
        VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
        const bool done = !tutorial || tutorial->IsCompleteTutorialByType(VxTutorialQuestType::T_BUY_AD_SHOP);
        text = VxWindowText(done ? TEXT_AD_READY : TEXT_AD_FIRST);
    }
    VxRowWidgets::SetText(ads, "lab_ads", text);
}

// onOk is moved into the box's callback and runs after this function has returned, so it must not
// refer to locals of the caller. The callers capture ids by value for this reason. Without a VxGui
// there is no box and nothing is bought.
void VxCellProduct::Confirm(int textId, const std::string& name, std::function<void()> onOk) {
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, VxWindowText(TEXT_CAPTION),
                        VxWindowText(textId, ShopText(name)),
                        [onOk = std::move(onOk)](engine::Ref<engine::GameObject>) { onOk(); });
}

void VxCellProduct::OnClickBuy(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    // Rotation goes first, then advertisement, then goods. BuyRotation, BuyAd, BuyGoods and
    // OpenMultiBuy use their row pointer unchecked and rely on the tests made here.
    if (m_rotationData) return BuyRotation();
    if (!m_shopData) return;
    if (m_shopData->IsAdTicket()) return BuyAd();
    BuyGoods();
}

void VxCellProduct::BuyRotation() {
    const VxShopRotationData& row = *m_rotationData;
    VxGameInfo* game = VxGameInfo::IfExists();
    const VxBuyRecordRotationInfo* record = game ? game->GetBuyRecordRotation(row.m_idx) : nullptr;
    const int bought = record ? record->m_buyCount : 0;
    // With a limit of 3, a recorded count of 3 stops here with a message, while 2 goes on to the
    // price check.
    if (row.m_buyLimit > 0 && bought >= row.m_buyLimit) return Tell(TEXT_ROTATION_LIMIT);
    if (!EnoughPrice(row.m_costKind, row.m_costAmount)) return;
    const std::int32_t id = row.m_idx;
    Confirm(TEXT_CONFIRM_BUY, row.m_name, [id] {
        if (VxNet* net = VxNet::Instance())
            net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::ROTATION), id, 1);
    });
}

// Without a buy record neither the wait nor the limit applies. Ad skip lifts the wait and the
// confirmation, but not the purchase limit.
void VxCellProduct::BuyAd() {
    const VxShopData& row = *m_shopData;
    const bool skip = AdSkip();
    VxGameInfo* game = VxGameInfo::IfExists();
    if (const VxBuyRecordAd* record = game ? game->GetBuyRecordAD(row.m_category, row.m_idx) : nullptr) {
        // A click during the wait ends without a message; the label of the cell already shows the
        // time left.
        if (record->m_remainTime > 0 && !skip) return;
        if (row.m_adBuyLimit > 0 && record->m_count >= row.m_adBuyLimit) return Tell(TEXT_LIMIT);
    }
    const VxShopCategory category = row.m_category;
    const std::int32_t id = row.m_idx;
    const auto request = [category, id] {
        if (VxNet* net = VxNet::Instance()) net->REQ_AD(category, id);
    };
    // Both paths use the same request: at once with ad skip, otherwise after the player confirms.
    if (skip) return request();
    Confirm(TEXT_CONFIRM_AD, row.m_name, request);
}

void VxCellProduct::BuyGoods() {
    const VxShopData& row = *m_shopData;
    // This tests the price of a single purchase, before it is known whether the multi-buy window
    // will open.
    if (!EnoughPrice(row.m_costKind, row.m_costAmount)) return;
    if (row.m_adBuyLimit > 0) {
        VxGameInfo* game = VxGameInfo::IfExists();
        const VxBuyRecordAd* record = game ? game->GetBuyRecordAD(row.m_category, row.m_idx) : nullptr;
        // The multi-buy window opens while more than one purchase is left. With a limit of 5, a
        // count of 3 opens it (3 + 1 < 5), a count of 4 falls through to the single confirmation
        // below, and a count of 5 shows the limit message. No record yet also opens it.
        if (!record) return OpenMultiBuy();
        if (record->m_count >= row.m_adBuyLimit) return Tell(TEXT_LIMIT);
        if (record->m_count + 1 < row.m_adBuyLimit) return OpenMultiBuy();
    }
    const auto category = static_cast<std::int32_t>(row.m_category);
    const std::int32_t id = row.m_idx;
    Confirm(TEXT_CONFIRM_BUY, row.m_name, [category, id] {
        if (VxNet* net = VxNet::Instance()) net->REQ_BUY_ITEM(category, id, 1);
    });
}

void VxCellProduct::OpenMultiBuy() {
    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> obj =
        gui ? gui->CreateMultiBuyWindow() : engine::Ref<engine::GameObject>();
    // The window gets the product row itself; if it couldn't be created, the click has no further
    // effect.
    if (VxMultiBuyWindow* window = obj ? obj->GetComponent<VxMultiBuyWindow>() : nullptr)
        window->SetShopData(*m_shopData);
}
