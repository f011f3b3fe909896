#pragma once
// VxCellMonthPackage: one daily-present package of the monthly package window ("gui/cell_month_package"):
// what buying it gives at once, the present of each day, and, once owned, the days left and the claim
// of today's present.
//
// Decisions:
// - The record's fields read as: third value the days received, fifth value "today's present is
//   open" (1 or more), active mark the package paying out; the row's number column is the days it
//   pays.
// - The cell keeps the package item's id and looks its present record up again at each refresh (a
//   push replaces the records).
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"
#include "wire/messages/records.h"

class VxItemData;
class VxPackageDailyPresentData;
class VxShopData;

class VxCellMonthPackage : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellMonthPackage, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_month_package";
    static constexpr std::string_view CELL_REWARD = "gui/cell_item_reward";
    static constexpr int TEXT_REMAIN = 129;
    static constexpr int TEXT_DAYS = 408;
    static constexpr int TEXT_TAKEN = 56;

    void Init();
    void SetData(const VxPackageDailyPresentData& row);
    void UpdateInfo();
    void OnClickGet(engine::Ref<engine::GameObject> clicked);

    // The record found at the last UpdateInfo (a copy), or none.
    const std::shared_ptr<VxPackagePresentInfo>& PresentInfo() const { return m_presentInfo; }

private:
    const VxPackageDailyPresentData* m_presentRow = nullptr;
    const VxShopData* m_shopData = nullptr;
    const VxItemData* m_itemData = nullptr;
    std::shared_ptr<VxPackagePresentInfo> m_presentInfo;
};
