#include "data/tables/achievement_tables.h"

#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

bool VxAchievementData::HasReward() const {
    for (const auto& reward : m_rewards)
        if (reward.amount > 0) return true;
    return false;
}

std::int64_t VxAchievementData::RepeatProgress(std::int64_t count, std::int64_t consumed) {
    std::int64_t left = 0;
    if (__builtin_sub_overflow(count, consumed, &left)) return consumed < 0 ? INT64_MAX : 0;
    return left > 0 ? left : 0;
}

// ---- layouts ------------------------------------------------------------------------------------

#define VX_ACHIEVEMENT_BODY                                                                                \
    vxcol::Enum<&R::m_kind>("kind"), vxcol::Str<&R::m_descKey>("desc_key"),                                \
        vxcol::I32<&R::m_rewardIndex>("reward_index"), vxcol::I32<&R::m_targetCount>("target_count"),      \
        vxcol::EntryName<&R::m_rewards>("reward_1"), vxcol::EntryAmount<&R::m_rewards>("reward_1_amount"), \
        vxcol::EntryName<&R::m_rewards>("reward_2"), vxcol::EntryAmount<&R::m_rewards>("reward_2_amount"), \
        vxcol::EntryName<&R::m_rewards>("reward_3"), vxcol::EntryAmount<&R::m_rewards>("reward_3_amount"), \
        vxcol::EntryName<&R::m_rewards>("reward_4"), vxcol::EntryAmount<&R::m_rewards>("reward_4_amount")

const VxLayout<VxAchievementData>& VxAchievementData::Layout() {
    using R = VxAchievementData;
    static const VxLayout<VxAchievementData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        VX_ACHIEVEMENT_BODY,
    };
    return layout;
}

const VxLayout<VxAchievementData>& VxAchievementEventLayout::Layout() {
    using R = VxAchievementData;
    static const VxLayout<VxAchievementData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        vxcol::I64<&R::m_eventId>("event_id"),
        VX_ACHIEVEMENT_BODY,
    };
    return layout;
}
#undef VX_ACHIEVEMENT_BODY

// ---- row readers --------------------------------------------------------------------------------

namespace {
std::shared_ptr<VxAchievementData> ReadInCategory(VxDataManager& dm, VxAchievementTables& tables,
                                                  VxAchievementCategory category) {
    auto row = VxNewRecord<VxAchievementData>(dm);
    VxAchievementData::Layout().Read(dm, *row);
    row->m_category = category;
    tables.m_achievementCategoryTable.GetOrAdd(category).push_back(row);
    return row;
}
}  // namespace

void VxAchievementTables::ReadAchievementDailyRow(VxDataManager& dm) {
    ReadInCategory(dm, *this, VxAchievementCategory::AC_DAILY);
}

void VxAchievementTables::ReadAchievementInfinityRow(VxDataManager& dm) {
    ReadInCategory(dm, *this, VxAchievementCategory::AC_INFINITY);
}

void VxAchievementTables::ReadAchievementStepRow(VxDataManager& dm) {
    auto row = ReadInCategory(dm, *this, VxAchievementCategory::AC_STEP);
    // The first step row of a kind stands for the kind.
    m_achievementStepCategory.TryAdd(row->m_kind, row);
}

void VxAchievementTables::ReadAchievementEventRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxAchievementData>(dm);
    VxAchievementEventLayout::Layout().Read(dm, *row);
    VxAppendRow(m_achievementEventTable, std::move(row));
}

// ---- queries ------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<VxAchievementData>>* VxAchievementTables::GetAchievementByCategory(
    VxAchievementCategory category) const {
    return m_achievementCategoryTable.Find(category);
}

namespace {
// DAILY, then INFINITY, then STEP rows, each in table order; event rows are not searched.
template <class Pred>
const VxAchievementData* FirstAchievement(const VxAchievementTables& tables, Pred match) {
    for (auto category : {VxAchievementCategory::AC_DAILY, VxAchievementCategory::AC_INFINITY,
                          VxAchievementCategory::AC_STEP}) {
        const auto* list = tables.GetAchievementByCategory(category);
        if (!list) continue;
        for (const auto& row : *list)
            if (match(*row)) return row.get();
    }
    return nullptr;
}
}  // namespace

const VxAchievementData* VxAchievementTables::GetAchievementByRewardIndex(VxAchievementKind kind,
                                                                          std::int64_t rewardIndex) const {
    return FirstAchievement(*this, [&](const VxAchievementData& row) {
        return row.m_kind == kind && std::int64_t{row.m_rewardIndex} == rewardIndex;
    });
}

const VxAchievementData* VxAchievementTables::GetAchievementByProgressCount(
    VxAchievementKind kind, std::int64_t progressCount) const {
    return FirstAchievement(*this, [&](const VxAchievementData& row) {
        return row.m_kind == kind && std::int64_t{row.m_targetCount} > progressCount;
    });
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadAchievementDailyRow(int, int) {
    m_achievementTables->ReadAchievementDailyRow(*this);
}

void VxDataManager::ReadAchievementInfinityRow(int, int) {
    m_achievementTables->ReadAchievementInfinityRow(*this);
}

void VxDataManager::ReadAchievementStepRow(int, int) {
    m_achievementTables->ReadAchievementStepRow(*this);
}

void VxDataManager::ReadAchievementEventRow(int, int) {
    m_achievementTables->ReadAchievementEventRow(*this);
}

const std::vector<std::shared_ptr<VxAchievementData>>* VxDataManager::GetAchievementByCategory(
    VxAchievementCategory category) const {
    return m_achievementTables->GetAchievementByCategory(category);
}

const VxAchievementData* VxDataManager::GetAchievementByRewardIndex(VxAchievementKind kind,
                                                                    std::int64_t rewardIndex) const {
    return m_achievementTables->GetAchievementByRewardIndex(kind, rewardIndex);
}

const VxAchievementData* VxDataManager::GetAchievementByProgressCount(VxAchievementKind kind,
                                                                      std::int64_t progressCount) const {
    return m_achievementTables->GetAchievementByProgressCount(kind, progressCount);
}
