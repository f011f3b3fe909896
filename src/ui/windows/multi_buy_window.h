#pragma once
// The multi-buy windows ("root_multi_buy"): buy a limited product several times at once. A slider
// picks the count from 1 to the purchases left; the total price is shown against the goods held, red
// when they do not cover it; the buy button sends one purchase request for the count and closes.
// The opener calls SetShopData after the window manager has opened the window.
// VxMultiBuyWindow serves the shop's products, VxMultiBuyEventWindow the repeatable event special
// shop; VxMultiBuyWindowBase holds what they share and asks each for its row's figures.
//
// Decisions:
// - A product that SetShopData refuses (at its limit, or in its advertisement cool-down) closes the
//   window, so the refused purchase cannot be sent from it.
// - The buy button never sends a count below 1 or above the purchases left.
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"

class VxCellItemReward;
class VxItemData;
class VxShopData;

class VxMultiBuyWindowBase : public VxWindow {
    ENGINE_COMPONENT(VxMultiBuyWindowBase, VxWindow)

public:
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_SHORT = 32;
    static constexpr int TEXT_LIMIT = 59;

    bool Init() override;
    void UpdateWindow() override;
    void OnSliderChange();
    void RefreshCount();
    void OnClickBuy(engine::Ref<engine::GameObject> clicked);

    // The count the slider gives now (1 .. purchases left), and the purchases left.
    std::int32_t Count() const;
    virtual std::int32_t PurchasesLeft() const { return 0; }

protected:
    // What the window shows and sends for its row; without a row nothing is shown or sent.
    virtual bool HasRow() const { return false; }
    virtual double UnitPrice() const { return 0.0; }
    virtual double GoodsHeld() const { return 0.0; }
    virtual void SendPurchase(std::int32_t count) { (void)count; }
    // Where the goods-held icon and count are found.
    virtual engine::GameObject* HaveRoot() { return &gameObject(); }

    // The goods item's name and description; the goods item row, or null without one.
    const VxItemData* ShowGoodsTexts(const std::string& goodsName);
    // The paying goods' icon on the holdings and the price, the goods of one purchase in the cell,
    // then the figures.
    void ShowGoods(const std::string& costName, double goodsAmount);
    // The refusal of a product at its limit.
    static void ShowLimitBox();

private:
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::Label> m_useCountLabel, m_itemNameLabel, m_infoLabel, m_haveCountLabel,
        m_priceLabel;
    engine::Ref<engine::ui::Sprite> m_haveIcon, m_priceIcon;
    engine::Ref<VxCellItemReward> m_itemCell;
    const VxItemData* m_itemData = nullptr;
};

class VxMultiBuyWindow : public VxMultiBuyWindowBase {
    ENGINE_COMPONENT(VxMultiBuyWindow, VxMultiBuyWindowBase)

public:
    void SetShopData(const VxShopData& row);
    std::int32_t PurchasesLeft() const override;
    const VxShopData* ShopData() const { return m_shopData; }

protected:
    bool HasRow() const override { return m_shopData != nullptr; }
    double UnitPrice() const override;
    double GoodsHeld() const override;
    void SendPurchase(std::int32_t count) override;
    engine::GameObject* HaveRoot() override { return FindChild("pos_have"); }

private:
    const VxShopData* m_shopData = nullptr;
};
