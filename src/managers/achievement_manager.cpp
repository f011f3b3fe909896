/*
 * Keeps one progress record per achievement kind and a list of timed events, and answers whether a
 * reward can be claimed now. Awake seeds records from the table rows, AddAchieve later overwrites
 * their counts in place, and the reward tests join those records by kind with the data manager's
 * rows. The event list is separate: AddAchievementEvent fills it and TickRemainTime lowers the
 * countdowns, but an event that reaches 0 stays listed until RemoveAchievementEventInfo is called
 * with its id.
 */
#include "managers/achievement_manager.h"

#include <algorithm>

#include "data/reader/data_manager.h"
#include "data/tables/achievement_tables.h"
#include "engine/time.h"

namespace {

using Rows = std::vector<std::shared_ptr<VxAchievementData>>;

// Null without a data manager; callers check the pointer before looping, so they simply find
// nothing to do.
const Rows* CategoryRows(VxAchievementCategory category) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return dm ? dm->GetAchievementByCategory(category) : nullptr;
}

}  // namespace

void VxAchievementManager::Awake() {
    Seed();
}

// Rows that share a kind end up with one record, because AddAchieve merges the repeats. Running
// this again later would copy a fresh record's counts over those already held.
void VxAchievementManager::Seed() {
    for (const VxAchievementCategory category :
         {VxAchievementCategory::AC_DAILY, VxAchievementCategory::AC_INFINITY,
          VxAchievementCategory::AC_STEP}) {
        const Rows* rows = CategoryRows(category);
        if (!rows) continue;
        for (const auto& row : *rows) {
            if (!row || !row->HasReward()) continue;
            auto record = std::make_shared<VxAchieveNetInfo>();
            record->m_kind = static_cast<std::int32_t>(row->m_kind);
            AddAchieve(std::move(record));
        }
    }
}

void VxAchievementManager::AddAchieve(std::shared_ptr<VxAchieveNetInfo> record) {
    if (!record) return;
    // Copying into the held object keeps pointers handed out by GetAchieveInfo valid and lets them
    // see the new counts. Null records were turned away above, so entries can be dereferenced here
    // untested.
    for (const auto& held : m_achieveInfos) {
        if (held->m_kind != record->m_kind) continue;
        held->m_kind = record->m_kind;
        held->m_value4 = record->m_value4;
        held->m_value5 = record->m_value5;
        held->m_value6 = record->m_value6;
        return;
    }
    m_achieveInfos.push_back(std::move(record));
}

VxAchieveNetInfo* VxAchievementManager::GetAchieveInfo(VxAchievementKind kind) const {
    for (const auto& held : m_achieveInfos)
        if (held->m_kind == static_cast<std::int32_t>(kind)) return held.get();
    return nullptr;
}

void VxAchievementManager::AddAchievementEvent(std::shared_ptr<VxAchieveEventNetInfo> record) {
    if (!record) return;
    VxTimedAchieveEventInfo* timed = GetAchievementEventInfo(record->m_eventId);
    if (!timed) {
        m_achievementEvents.push_back(std::make_shared<VxTimedAchieveEventInfo>());
        timed = m_achievementEvents.back().get();
    }
    // Minutes become seconds, the unit the tick subtracts: 90 minutes are held as 5400.0. This
    // must come before the move below, which leaves the record pointer null.
    timed->m_remainTime = static_cast<double>(record->m_remainMinutes) * 60.0;
    timed->m_info = std::move(record);
}

VxTimedAchieveEventInfo* VxAchievementManager::GetAchievementEventInfo(std::uint64_t eventId) const {
    for (const auto& timed : m_achievementEvents)
        if (timed->m_info && timed->m_info->m_eventId == eventId) return timed.get();
    return nullptr;
}

// An unknown id changes nothing. Erasing keeps the order of the rest, so when the front event
// goes, the next oldest becomes the first one.
void VxAchievementManager::RemoveAchievementEventInfo(std::uint64_t eventId) {
    const auto it = std::find_if(m_achievementEvents.begin(), m_achievementEvents.end(),
                                 [&](const auto& t) { return t->m_info && t->m_info->m_eventId == eventId; });
    if (it != m_achievementEvents.end()) m_achievementEvents.erase(it);
}

void VxAchievementManager::TickRemainTime() {
    TickRemainTime(static_cast<double>(engine::Time::unscaledDeltaTime()));
}

void VxAchievementManager::TickRemainTime(double dt) {
    for (const auto& timed : m_achievementEvents) {
        if (timed->m_remainTime <= 0) continue;
        timed->m_remainTime -= dt;
        // A step past the end is clamped: 0.01 s left with a dt of 0.016 gives 0, not -0.006.
        if (timed->m_remainTime <= 0) timed->m_remainTime = 0;
    }
}

VxTimedAchieveEventInfo* VxAchievementManager::GetFirstAchievementEvent() const {
    return m_achievementEvents.empty() ? nullptr : m_achievementEvents.front().get();
}

bool VxAchievementManager::IsBanType(int tab) const {
    return std::find(m_banTypes.begin(), m_banTypes.end(), tab) != m_banTypes.end();
}

bool VxAchievementManager::IsFreeGamble() const {
    const VxAchieveNetInfo* record = GetAchieveInfo(VxAchievementKind::SHOP_GAMBLE_MOUNT);
    return !record || record->m_value4 <= 0;
}

bool VxAchievementManager::IsRequiredRewardAchievementDaily() const {
    const Rows* rows = CategoryRows(VxAchievementCategory::AC_DAILY);
    if (!rows) return false;
    for (const auto& row : *rows) {
        if (!row || !row->HasReward()) continue;
        const VxAchieveNetInfo* record = GetAchieveInfo(row->m_kind);
        if (!record) continue;
        // A value above 0 in m_value5 rules the row out however high the count is. With a target
        // of 10, m_value4 = 10 and m_value5 = 0 is ready; m_value5 = 1 is not.
        if (record->m_value5 <= 0 && record->m_value4 >= row->m_targetCount) return true;
    }
    return false;
}

// Uses m_value6, the count already consumed, where the daily test uses m_value5, so the same row
// can become ready again as the count grows.
bool VxAchievementManager::IsRequiredRewardAchievementInfinity() const {
    const Rows* rows = CategoryRows(VxAchievementCategory::AC_INFINITY);
    if (!rows) return false;
    for (const auto& row : *rows) {
        if (!row || !row->HasReward()) continue;
        const VxAchieveNetInfo* record = GetAchieveInfo(row->m_kind);
        if (!record) continue;
        // Both counts come from the server; a wrapped difference must not read as "ready".
        if (record->m_value4 < record->m_value6) continue;
        if (VxAchievementData::RepeatProgress(record->m_value4, record->m_value6) >= row->m_targetCount)
            return true;
    }
    return false;
}

bool VxAchievementManager::IsRequiredRewardAchievementEvent() const {
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm) return false;
    // These rows come straight from the event table, which Seed does not walk itself, so a kind
    // may have no record until AddAchieve brings one.
    for (const auto& row : dm->AchievementTables().m_achievementEventTable) {
        if (!row) continue;
        const VxAchieveNetInfo* record = GetAchieveInfo(row->m_kind);
        if (!record) return false;
        if (record->m_value5 > 0) continue;
        if (row->HasReward() && record->m_value4 >= row->m_targetCount) return true;
    }
    return false;
}

bool VxAchievementManager::IsRequiredRewardAchievementStep() const {
    const VxDataManager* dm = VxDataManager::IfExists();
    const Rows* rows = CategoryRows(VxAchievementCategory::AC_STEP);
    if (!dm || !rows) return false;
    std::vector<VxAchievementKind> seen;
    for (const auto& row : *rows) {
        if (!row) continue;
        // The next step is looked up from the kind's single record, so further rows of a kind
        // already handled would only repeat the same test.
        if (std::find(seen.begin(), seen.end(), row->m_kind) != seen.end()) continue;
        seen.push_back(row->m_kind);
        if (!row->HasReward()) continue;
        const VxAchieveNetInfo* record = GetAchieveInfo(row->m_kind);
        if (!record) continue;
        // The step after the one in m_value5 is tested: 3 looks up reward index 4. INT64_MAX is
        // kept as it is, since adding 1 would be signed overflow.
        const std::int64_t nextStep = record->m_value5 < INT64_MAX ? record->m_value5 + 1 : record->m_value5;
        const VxAchievementData* next = dm->GetAchievementByRewardIndex(row->m_kind, nextStep);
        if (!next) return false;
        if (record->m_value4 >= next->m_targetCount) return true;
    }
    return false;
}
