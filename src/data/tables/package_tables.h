#pragma once
// What bought packages pay out over time: PACKAGE_DAILYPRESENT (monthly packages with daily rewards,
// keyed by the package's product and item name) and PACKAGE_ACHIEVEMENT (growth packages with presents
// at hunter-level steps, grouped by the package item's code).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

// One PACKAGE_DAILYPRESENT row.
class VxPackageDailyPresentData {
public:
    std::int32_t m_idx = 0;
    std::string m_name;                   // the PACKAGE product name and the package item name (the key)
    std::int32_t m_extraValue = 0;        // an i16 column
    std::vector<VxRewardItem> m_rewards;  // rewards of positive amount, given each day

    static const VxLayout<VxPackageDailyPresentData>& Layout();
};

// One PACKAGE_ACHIEVEMENT row: one step of a growth package.
class VxPackageAchievementData {
public:
    std::int32_t m_idx = 0;        // step number; received when the player's received step is at least this
    std::int32_t m_packageId = 0;  // code of the package item (the group key)
    std::int32_t m_needLevel = 0;  // hunter level needed; below 1: none
    std::int32_t m_extraValue = 0;
    std::vector<VxPresentItem> m_presents;  // four entries, empty ones included

    static const VxLayout<VxPackageAchievementData>& Layout();
};

// The steps of one package, in table order.
class VxPackageAchievementGroup {
public:
    std::vector<std::shared_ptr<VxPackageAchievementData>> m_rows;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (PackageTables()); its readers and queries of the same names forward
// here.
class VxPackageTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadPackageDailyPresentRow(VxDataManager& dm);
    void ReadPackageAchievementRow(VxDataManager& dm);

    // Queries.
    const VxPackageDailyPresentData* GetPackageDailyPresentData(const std::string& name) const;
    const VxPackageAchievementGroup* GetPackageAchivementGroupData(std::int32_t packageId) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::string, std::shared_ptr<VxPackageDailyPresentData>> m_packageDailyPresentDataTable;
    VxOrderedMap<std::int32_t, VxPackageAchievementGroup> m_packageAchievementGroupTable;
};
