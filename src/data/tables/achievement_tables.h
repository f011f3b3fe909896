#pragma once
// Achievements: ACHIEVEMENT_DAILY, ACHIEVEMENT_INFINITY (repeatable), ACHIEVEMENT_STEP (numbered
// steps) and ACHIEVEMENT_EVENT (timed events). Each row names an achievement kind, the progress count
// that completes it and four rewards; the server keeps the progress per kind. Event rows are kept in a
// list of their own and carry category 0 (AC_INFINITY): no reader sets a category for them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

// There is no member 0; DUNGEON_STAGE_CLEAR_TYPE_1 is 1 and MAX 41.
// clang-format off
#define VX_ACHIEVEMENT_KINDS(X)                                                                             \
    X(UNKNOWN, -1)                                                                                          \
    X(DUNGEON_STAGE_CLEAR_TYPE_1, 1) X(DUNGEON_STAGE_CLEAR_TYPE_2) X(DUNGEON_STAGE_CLEAR_TYPE_3)            \
        X(DUNGEON_STAGE_CLEAR_TYPE_4) X(DUNGEON_STAGE_CLEAR_TYPE_5) X(DUNGEON_STAGE_CLEAR_TYPE_6) X(        \
            DUNGEON_STAGE_CLEAR_TYPE_7) X(DUNGEON_STAGE_CLEAR_TYPE_8) X(DUNGEON_TREASURE_ENTER)             \
            X(DUNGEON_STAGE_VICTORY) X(DUNGEON_GATEWAY_VICTORY) X(DUNGEON_ELEMENT_ENTER) X(                 \
                ABILITY_PASSIVE_ENCHANT) X(ACHIEVEMENT_DAILY_REWARD_COUNT) X(DUNGEON_STAGE_CLEAR_MONSTER_1) \
                X(DUNGEON_STAGE_CLEAR_MONSTER_2) X(DUNGEON_STAGE_CLEAR_MONSTER_3)                           \
                    X(DUNGEON_STAGE_CLEAR_MONSTER_4) X(DUNGEON_STAGE_CLEAR_MONSTER_5)                       \
                        X(DUNGEON_STAGE_CLEAR_MONSTER_IN) X(DUNGEON_TREASURE_ENTER_IN)                      \
                            X(DUNGEON_ELEMENT_ENTER_IN) X(SHOP_GAMBLE_MOUNT) X(SHOP_GAMBLE_WEAPON)          \
                                X(SHOP_GAMBLE_ACCESSORY) X(SHOP_GAMBLE_SKILL) X(SHOP_GAMBLE_HOLY)           \
                                    X(HUNTER_LEVEL) X(ITEM_COMBINATION_MOUNT) X(ITEM_COMBINATION_MOUNT_IN)  \
                                        X(ITEM_ENCHANT_COUNT_MOUNT) X(ITEM_TRANSCEND_COUNT_MOUNT)           \
                                            X(EVENT_ABILITY_PASSIVE_ENCHANT) X(EVENT_SHOP_GAMBLE_WEAPON)    \
                                                X(EVENT_SHOP_GAMBLE_ACCESSORY)                              \
                                                    X(EVENT_DUNGEON_STAGE_CLEAR_TYPE_1)                     \
                                                        X(EVENT_DUNGEON_STAGE_CLEAR_MONSTER_1)              \
                                                            X(EVENT_DUNGEON_TREASURE_ENTER)                 \
                                                                X(EVENT_DUNGEON_ELEMENT_ENTER)              \
                                                                    X(EVENT_DUNGEON_CHICKEN_WORLD_ENTER)    \
                                                                        X(MAX)
// clang-format on
ENGINE_ENUM(VxAchievementKind, int, VX_ACHIEVEMENT_KINDS)

#define VX_ACHIEVEMENT_CATEGORIES(X) X(AC_INFINITY, 0) X(AC_STEP) X(AC_DAILY) X(AC_EVENT) X(MAX)
ENGINE_ENUM(VxAchievementCategory, int, VX_ACHIEVEMENT_CATEGORIES)

// One achievement row.
class VxAchievementData {
public:
    std::int32_t m_idx = 0;
    std::uint64_t m_eventId = 0;  // ACHIEVEMENT_EVENT rows only; 0 elsewhere
    VxAchievementKind m_kind{};
    VxAchievementCategory m_category{};   // set by the reader from its table
    std::string m_descKey;                // key of the ETC texts
    std::int32_t m_rewardIndex = 0;       // a step row's step number
    std::int32_t m_targetCount = 0;       // the reward is ready at this progress count
    std::vector<VxRewardItem> m_rewards;  // the four entries, amounts of 0 included
    bool m_isFirstReward = false;         // no column fills it

    // Whether an entry has an amount above 0.
    bool HasReward() const;
    // The part of a repeatable achievement's server count that rewards have not consumed yet: 0 when
    // the consumed part is larger, the largest value when the difference passes the 64-bit range.
    static std::int64_t RepeatProgress(std::int64_t count, std::int64_t consumed);

    // ACHIEVEMENT_DAILY, ACHIEVEMENT_INFINITY and ACHIEVEMENT_STEP.
    static const VxLayout<VxAchievementData>& Layout();
};

// ACHIEVEMENT_EVENT: the event id after the row index, then the columns of the other three.
struct VxAchievementEventLayout {
    static const VxLayout<VxAchievementData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (AchievementTables()); its readers and queries of the same names
// forward here.
class VxAchievementTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadAchievementDailyRow(VxDataManager& dm);
    void ReadAchievementInfinityRow(VxDataManager& dm);
    void ReadAchievementStepRow(VxDataManager& dm);
    void ReadAchievementEventRow(VxDataManager& dm);

    // Queries.
    const std::vector<std::shared_ptr<VxAchievementData>>* GetAchievementByCategory(
        VxAchievementCategory category) const;
    const VxAchievementData* GetAchievementByRewardIndex(VxAchievementKind kind,
                                                         std::int64_t rewardIndex) const;
    const VxAchievementData* GetAchievementByProgressCount(VxAchievementKind kind,
                                                           std::int64_t progressCount) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<VxAchievementCategory, std::vector<std::shared_ptr<VxAchievementData>>>
        m_achievementCategoryTable;
    VxOrderedMap<VxAchievementKind, std::shared_ptr<VxAchievementData>> m_achievementStepCategory;
    std::vector<std::shared_ptr<VxAchievementData>> m_achievementEventTable;
};
