/*
 * Loads two kinds of package rows and answers lookups on them. Daily packages are filed one record
 * per name and lose their unused reward slots while loading; achievement steps are gathered under
 * their package id and keep all four slots. The layouts say how a row's columns fill a record, the
 * readers file it, and the manager's methods at the end only forward.
 */
#include "data/tables/package_tables.h"

#include <algorithm>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

// The name column opens a list entry and the amount column completes it, so the pair must stay
// together in this order. NAME has to be a string literal, because "reward_1" is joined with
// "_amount" at compile time.
#define VX_PACKAGE_ENTRY(LIST, NAME) \
    vxcol::EntryName<&R::LIST>(NAME), vxcol::EntryAmount<&R::LIST>(NAME "_amount")

const VxLayout<VxPackageDailyPresentData>& VxPackageDailyPresentData::Layout() {
    using R = VxPackageDailyPresentData;
    static const VxLayout<VxPackageDailyPresentData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        vxcol::Str<&R::m_name>("name"),
        vxcol::I16<&R::m_extraValue>("extra_value"),
        VX_PACKAGE_ENTRY(m_rewards, "reward_1"),
        VX_PACKAGE_ENTRY(m_rewards, "reward_2"),
        VX_PACKAGE_ENTRY(m_rewards, "reward_3"),
        VX_PACKAGE_ENTRY(m_rewards, "reward_4"),
    };
    return layout;
}

const VxLayout<VxPackageAchievementData>& VxPackageAchievementData::Layout() {
    using R = VxPackageAchievementData;
    static const VxLayout<VxPackageAchievementData> layout{
        vxcol::I32<&R::m_idx>("step"),
        vxcol::I32<&R::m_packageId>("package_id"),
        vxcol::I32<&R::m_needLevel>("need_level"),
        vxcol::I32<&R::m_extraValue>("extra_value"),
        VX_PACKAGE_ENTRY(m_presents, "present_1"),
        VX_PACKAGE_ENTRY(m_presents, "present_2"),
        VX_PACKAGE_ENTRY(m_presents, "present_3"),
        VX_PACKAGE_ENTRY(m_presents, "present_4"),
    };
    return layout;
}
#undef VX_PACKAGE_ENTRY

void VxPackageTables::ReadPackageDailyPresentRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxPackageDailyPresentData>(dm);
    VxPackageDailyPresentData::Layout().Read(dm, *row);
    auto& rewards = row->m_rewards;
    // Drops unused slots and keeps the order of the rest: amounts 5, 0, 3, 0 leave two entries, 5
    // and 3. An index into m_rewards therefore need not match the column number, unlike
    // m_presents, which is not filtered.
    rewards.erase(
        std::remove_if(rewards.begin(), rewards.end(), [](const VxRewardItem& r) { return r.amount <= 0; }),
        rewards.end());
    // The key is copied out first. Arguments are evaluated in no fixed order, so reading
    // row->m_name in the same call that moves row away could meet an empty pointer.
    const std::string name = row->m_name;
    vxrow::AddUnique(m_packageDailyPresentDataTable, name, std::move(row), "daily-present package");
}

void VxPackageTables::ReadPackageAchievementRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxPackageAchievementData>(dm);
    VxPackageAchievementData::Layout().Read(dm, *row);
    // No copy of the key is needed here: the group is looked up before push_back takes over the
    // pointer.
    m_packageAchievementGroupTable.GetOrAdd(row->m_packageId).m_rows.push_back(std::move(row));
}

const VxPackageDailyPresentData* VxPackageTables::GetPackageDailyPresentData(const std::string& name) const {
    const auto* row = m_packageDailyPresentDataTable.Find(name);
    return row ? row->get() : nullptr;
}

const VxPackageAchievementGroup* VxPackageTables::GetPackageAchivementGroupData(
    std::int32_t packageId) const {
    // Groups are held by value, so the result points into the table itself. Its steps stand in the
    // order they were read and are not sorted by level.
    return m_packageAchievementGroupTable.Find(packageId);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadPackageDailyPresentRow(int, int) {
    // Both arguments are ignored, since the row is read at the manager's current position.
    m_packageTables->ReadPackageDailyPresentRow(*this);
}

void VxDataManager::ReadPackageAchievementRow(int, int) {
    m_packageTables->ReadPackageAchievementRow(*this);
}

const VxPackageDailyPresentData* VxDataManager::GetPackageDailyPresentData(const std::string& name) const {
    return m_packageTables->GetPackageDailyPresentData(name);
}

const VxPackageAchievementGroup* VxDataManager::GetPackageAchivementGroupData(std::int32_t packageId) const {
    return m_packageTables->GetPackageAchivementGroupData(packageId);
}
