#pragma once
// VxCellProduct: one shop product on a product cell template: a product row of the shop tables or a
// row of the rotation shop, with its name, price (goods or an advertisement), buy count and the
// items it gives, and the buy flow of its button "buy_product". The shop window and the main
// window's shop tab fill their pages with it: Init once after cloning, then SetShopData or
// SetShopRatationData.
//
// Decisions:
// - A purchase limit of 0 is no limit in every branch of the buy flow: the rotation and
//   advertisement branches test the limit only when it is above 0, as the goods branch does.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/behaviour.h"
#include "data/tables/shop_tables.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxShopRotationData;

class VxCellProduct : public VxBehaviour {
    ENGINE_COMPONENT(VxCellProduct, VxBehaviour)

public:
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_AD_READY = 47;
    static constexpr int TEXT_AD_FIRST = 46;
    static constexpr int TEXT_LIMITED_NAME = 67;
    static constexpr int TEXT_PERIOD_1 = 68;
    static constexpr int TEXT_PERIOD_2 = 69;
    static constexpr int TEXT_PERIOD_OTHER = 70;
    static constexpr int TEXT_ROTATION_COUNT = 71;
    static constexpr int TEXT_BUY_COUNT = 74;
    static constexpr int TEXT_PACKAGE_COUNT = 75;
    static constexpr int TEXT_ROTATION_LIMIT = 76;
    static constexpr int TEXT_CONFIRM_BUY = 77;
    static constexpr int TEXT_CONFIRM_AD = 78;
    static constexpr int TEXT_LIMIT = 59;

    // Finds the widgets, hides the advertisement part and the buy count, binds "buy_product".
    bool Init();
    void SetShopData(const VxShopData& row);
    void SetShopRatationData(const VxShopRotationData& row);
    void SetShopLimitedData(std::uint64_t id);
    void SetLimitedTime(const std::string& text);
    void RefreshAdLabel();
    void Update() override;
    void OnClickBuy(engine::Ref<engine::GameObject> clicked);

    const VxShopData* ShopData() const { return m_shopData; }
    const VxShopRotationData* RotationData() const { return m_rotationData; }
    std::uint64_t LimitedId() const { return m_limitedId; }

private:
    void ListGoods();
    void ShowPrice(const std::string& costItem, std::int32_t price);
    void Confirm(int textId, const std::string& name, std::function<void()> onOk);
    void BuyRotation();
    void BuyAd();
    void BuyGoods();
    void OpenMultiBuy();

    const VxShopData* m_shopData = nullptr;
    const VxShopRotationData* m_rotationData = nullptr;
    std::uint64_t m_limitedId = 0;
    engine::Ref<engine::GameObject> m_posAds;
};
