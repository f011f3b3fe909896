#pragma once
// VxMultiBuyEventWindow: the multi-buy window of the repeatable event special shop. One purchase
// gives the row's first goods entry for its first cost entry; the purchases left are the row's limit
// less the character's purchases of it; the request buys from the EVENT_REPEAT shop.
#include <cstdint>

#include "ui/windows/multi_buy_window.h"

class VxEventSpecialShopData;

class VxMultiBuyEventWindow : public VxMultiBuyWindowBase {
    ENGINE_COMPONENT(VxMultiBuyEventWindow, VxMultiBuyWindowBase)

public:
    void SetShopData(const VxEventSpecialShopData& row);
    std::int32_t PurchasesLeft() const override;
    const VxEventSpecialShopData* ShopData() const { return m_row; }

protected:
    bool HasRow() const override { return m_row != nullptr; }
    double UnitPrice() const override;
    double GoodsHeld() const override;
    void SendPurchase(std::int32_t count) override;

private:
    const VxEventSpecialShopData* m_row = nullptr;
};
