#pragma once
// VxAchievementManager: the client's copy of the player's achievement state as the host server reports
// it: one progress record per achievement kind, the running timed achievement events and the window
// tabs the server has closed. Its own logic is the event countdown and the reward-ready tests against
// the achievement tables; everything else is the server's.
//
// Decisions:
// - Progress records are seeded at creation (Awake) from the rows that carry a reward, so the tables
//   must be loaded before the first use; without a data manager nothing is seeded.
// - A step row whose kind has no progress record is skipped by the step test (the seeding makes one
//   for every such row, so this only happens with tables changed after creation).
// - The repeatable test skips a row whose kind has no progress record, and a record whose consumed
//   count is above its count (both counts are the server's).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "data/tables/achievement_tables.h"
#include "engine/object.h"
#include "model/game_records.h"
#include "wire/messages/records.h"

#define VX_ACHIEVEMENT_TABS(X) X(DAILY, 0) X(ACCUM, 1) X(REPEAT, 2) X(EVENT, 3) X(MAX, 4)
ENGINE_ENUM(VxAchievementTab, int, VX_ACHIEVEMENT_TABS)

class VxAchievementManager : public VxMonoSingletonGeneratable<VxAchievementManager> {
    ENGINE_COMPONENT(VxAchievementManager, engine::MonoBehaviour)

public:
    void Awake() override;

    // Adds the record, or copies its kind and counts into the held record of the same kind (which
    // keeps its identity and its first two fields).
    void AddAchieve(std::shared_ptr<VxAchieveNetInfo> record);
    void AddAchieve(const VxAchieveNetInfo& record) {
        AddAchieve(std::make_shared<VxAchieveNetInfo>(record));
    }
    VxAchieveNetInfo* GetAchieveInfo(VxAchievementKind kind) const;

    // Adds or replaces the event of the record's id; its countdown restarts at the record's minutes.
    void AddAchievementEvent(std::shared_ptr<VxAchieveEventNetInfo> record);
    VxTimedAchieveEventInfo* GetAchievementEventInfo(std::uint64_t eventId) const;
    void RemoveAchievementEventInfo(std::uint64_t eventId);
    // Counts every running event down by the unscaled frame time, stopping at 0.
    void TickRemainTime();
    void TickRemainTime(double dt);
    bool IsHaveAchievementEvent() const { return !m_achievementEvents.empty(); }
    VxTimedAchieveEventInfo* GetFirstAchievementEvent() const;

    void ClearBanType() { m_banTypes.clear(); }
    void AddBanType(int tab) { m_banTypes.push_back(tab); }
    bool IsBanType(int tab) const;
    bool IsBanType(VxAchievementTab tab) const { return IsBanType(static_cast<int>(tab)); }
    // The knock answer's category value as a window tab: 0 -> REPEAT, 1 -> ACCUM, 2 -> DAILY, others
    // unchanged.
    static int TabOfKnockValue(int value) { return value >= 0 && value < 3 ? 2 - value : value; }

    // No SHOP_GAMBLE_MOUNT record, or its count is 0 or less.
    bool IsFreeGamble() const;

    bool IsRequiredRewardAchievementDaily() const;
    bool IsRequiredRewardAchievementInfinity() const;
    bool IsRequiredRewardAchievementEvent() const;
    bool IsRequiredRewardAchievementStep() const;

    const std::vector<std::shared_ptr<VxAchieveNetInfo>>& AchieveInfos() const { return m_achieveInfos; }
    const std::vector<std::shared_ptr<VxTimedAchieveEventInfo>>& AchievementEvents() const {
        return m_achievementEvents;
    }

private:
    void Seed();

    std::vector<std::shared_ptr<VxAchieveNetInfo>> m_achieveInfos;
    std::vector<std::shared_ptr<VxTimedAchieveEventInfo>> m_achievementEvents;
    std::vector<int> m_banTypes;
};
