#include "ui/windows/multi_buy_window.h"

#include <algorithm>
#include <cmath>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

const VxBuyRecordAd* Record(const VxShopData& row) {
    VxGameInfo* game = VxGameInfo::IfExists();
    return game ? game->GetBuyRecordAD(row.m_category, row.m_idx) : nullptr;
}

const VxItemData* ItemNamed(const std::string& name) {
    VxDataManager* data = VxDataManager::Instance();
    return data && !name.empty() ? data->GetItemDataByString(name) : nullptr;
}

}  // namespace

// ---- what both windows share ----

bool VxMultiBuyWindowBase::Init() {
    VxWindow::Init();
    m_slider = FindChildComponent<engine::ui::Slider>("sld_use");
    m_useCountLabel = FindChildComponent<engine::ui::Label>("labUseCount");
    m_itemNameLabel = FindChildComponent<engine::ui::Label>("lab_item_name");
    m_infoLabel = FindChildComponent<engine::ui::Label>("labInfo");
    engine::GameObject* have = HaveRoot();
    m_haveIcon = FindChildComponent<engine::ui::Sprite>(have, "tex_have_icon");
    m_haveCountLabel = FindChildComponent<engine::ui::Label>(have, "lab_have_count");
    engine::GameObject* buy = FindChild("btn_buy");
    m_priceIcon = FindChildComponent<engine::ui::Sprite>(buy, "tex_icon");
    m_priceLabel = FindChildComponent<engine::ui::Label>(buy, "lab_price");
    m_itemCell = FindChildComponent<VxCellItemReward>("equiped_items");
    if (engine::ui::Slider* slider = m_slider.get()) {
        engine::Ref<VxMultiBuyWindowBase> self(this);
        slider->onChange.Add([self] {
            if (VxMultiBuyWindowBase* w = self.get()) w->OnSliderChange();
        });
        slider->SetValue(0);
    }
    VxBindClick(this, buy, &VxMultiBuyWindowBase::OnClickBuy);
    if (VxCellItemReward* cell = m_itemCell.get()) cell->Init();
    return true;
}

void VxMultiBuyWindowBase::UpdateWindow() {
    if (!HasRow()) return;
    RefreshCount();
    if (engine::ui::Slider* slider = m_slider.get()) slider->SetValue(0);
}

const VxItemData* VxMultiBuyWindowBase::ShowGoodsTexts(const std::string& goodsName) {
    m_itemData = ItemNamed(goodsName);
    VxLangMgr* lang = VxLangMgr::Instance();
    if (m_itemData && lang) {
        if (engine::ui::Label* label = m_itemNameLabel.get())
            label->text = lang->GetItemText(m_itemData->Code);
        if (engine::ui::Label* label = m_infoLabel.get())
            label->text = lang->GetItemDescText(m_itemData->DescKey);
    }
    return m_itemData;
}

void VxMultiBuyWindowBase::ShowGoods(const std::string& costName, double goodsAmount) {
    if (const VxItemData* cost = ItemNamed(costName)) {
        if (engine::ui::Sprite* icon = m_haveIcon.get()) icon->spriteName = cost->IconName;
        if (engine::ui::Sprite* icon = m_priceIcon.get()) icon->spriteName = cost->IconName;
    }
    if (VxCellItemReward* cell = m_itemCell.get()) cell->SetData(m_itemData, goodsAmount, false);
    RefreshCount();
}

void VxMultiBuyWindowBase::ShowLimitBox() {
    VxShowTextBox(VxMessageBoxType::OK, TEXT_LIMIT);
}

std::int32_t VxMultiBuyWindowBase::Count() const {
    const std::int32_t left = PurchasesLeft();
    const float value = m_slider ? m_slider->value() : 0.0f;
    const auto count = static_cast<std::int32_t>(std::trunc(VxUtil::Lerp(1.0, left, value)));
    return std::clamp(count, 1, std::max(1, left));
}

void VxMultiBuyWindowBase::OnSliderChange() {
    RefreshCount();
}

void VxMultiBuyWindowBase::RefreshCount() {
    if (!HasRow()) return;
    const std::int32_t count = Count();
    const double total = static_cast<double>(count) * UnitPrice();
    const double held = GoodsHeld();
    if (engine::ui::Label* label = m_useCountLabel.get())
        label->text = VxStringFormat::Format("{0:n0} / {1:n0}", count, PurchasesLeft());
    if (engine::ui::Label* label = m_haveCountLabel.get())
        label->text = VxStringFormat::Format("{0:n0}", held);
    if (engine::ui::Label* label = m_priceLabel.get()) {
        label->text = VxStringFormat::Format("{0:n0}", total);
        label->color = held >= total ? kWhite : kRed;
    }
}

void VxMultiBuyWindowBase::OnClickBuy(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    if (!HasRow() || PurchasesLeft() < 1) return;
    const std::int32_t count = Count();
    const double total = static_cast<double>(count) * UnitPrice();
    if (GoodsHeld() < total) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_SHORT);
        return;
    }
    SendPurchase(count);
    Close();
}

// ---- the shop's products ----

void VxMultiBuyWindow::SetShopData(const VxShopData& row) {
    m_shopData = &row;
    ShowGoodsTexts(row.m_goods.empty() ? std::string() : row.m_goods.front().m_itemName);
    if (const VxBuyRecordAd* record = Record(row)) {
        const bool cooling = record->m_remainTime > 0;
        const bool atLimit = row.m_adBuyLimit > 0 && record->m_count >= row.m_adBuyLimit;
        if (cooling || atLimit) {
            m_shopData = nullptr;
            Close();
            if (!cooling) ShowLimitBox();
            return;
        }
    }
    ShowGoods(row.m_costKind, row.m_goods.empty() ? 0.0 : row.m_goods.front().m_amount);
}

std::int32_t VxMultiBuyWindow::PurchasesLeft() const {
    if (!m_shopData) return 0;
    const VxBuyRecordAd* record = Record(*m_shopData);
    return record ? m_shopData->m_adBuyLimit - record->m_count : m_shopData->m_adBuyLimit;
}

double VxMultiBuyWindow::UnitPrice() const {
    return m_shopData ? m_shopData->m_costAmount : 0.0;
}

double VxMultiBuyWindow::GoodsHeld() const {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && m_shopData ? character->GetGoodsAmount(m_shopData->m_costKind) : 0.0;
}

void VxMultiBuyWindow::SendPurchase(std::int32_t count) {
    if (VxNet* net = VxNet::Instance())
        net->REQ_BUY_ITEM(static_cast<std::int32_t>(m_shopData->m_category), m_shopData->m_idx, count);
}
