#pragma once
// VxCellBuffProduct: one product of the buff shop ("gui/cell_buff_product"): the buff's icon, its bonus
// (with the promotion bonus, at most 700 %), its duration, and either the lock of an active buff or the
// button that takes it by a rewarded advertisement (free the first time of each kind).
#include <cstdint>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxShopData;
struct VxBuffData;
struct VxBuffProductData;

class VxCellBuffProduct : public VxBehaviour {
    ENGINE_COMPONENT(VxCellBuffProduct, VxBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_buff_product";
    static constexpr int TEXT_MINUTES = 45;
    static constexpr int TEXT_FREE = 46;
    static constexpr int TEXT_WATCH = 47;
    static constexpr int BONUS_CAP = 700;

    void Awake() override;
    void SetData(const VxShopData& row);
    bool IsFirstFree() const;
    void OnClickWatchAd(engine::Ref<engine::GameObject> clicked);
    void OnAdRewarded();

    // The shown bonus: (promotion level - 2, at least 0) x 100 unless the buff enchants stones, plus the
    // buff's own percent, at most 700.
    static int ShownValue(const VxBuffData& buff, int promotionLevel);

private:
    bool IsBuffActive() const;

    const VxShopData* m_shopData = nullptr;
    const VxBuffProductData* m_productData = nullptr;
    const VxBuffData* m_buffData = nullptr;
};
