#pragma once
// VxMultiBuyWindow: buys a limited shop product several times at once ("root_multi_buy"). A slider
// picks the count from 1 to the purchases left; the total price is shown against the goods held, red
// when they do not cover it; the buy button sends one purchase request for the count and closes.
// The opener calls SetShopData after the window manager has opened it.
//
// Decisions:
// - A product that SetShopData refuses (at its limit, or in its advertisement cool-down) closes the
//   window, so the refused purchase cannot be sent from it.
// - The buy button never sends a count below 1 or above the purchases left.
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"

class VxCellItemReward;
class VxItemData;
class VxShopData;

class VxMultiBuyWindow : public VxWindow {
    ENGINE_COMPONENT(VxMultiBuyWindow, VxWindow)

public:
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_SHORT = 32;
    static constexpr int TEXT_LIMIT = 59;

    bool Init() override;
    void UpdateWindow() override;
    void SetShopData(const VxShopData& row);
    void OnSliderChange();
    void RefreshCount();
    void OnClickBuy(engine::Ref<engine::GameObject> clicked);

    // The count the slider gives now (1 .. purchases left), and the purchases left.
    std::int32_t Count() const;
    std::int32_t PurchasesLeft() const;
    const VxShopData* ShopData() const { return m_shopData; }

private:
    double GoodsHeld() const;

    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::Label> m_useCountLabel, m_itemNameLabel, m_infoLabel, m_haveCountLabel, m_priceLabel;
    engine::Ref<engine::ui::Sprite> m_haveIcon, m_priceIcon;
    engine::Ref<VxCellItemReward> m_itemCell;
    const VxShopData* m_shopData = nullptr;
    const VxItemData* m_itemData = nullptr;
};
