#pragma once
// VxLevelManager: the game's closed-form balance formulas: rewards per stage, the experience cost of a
// level, the level reached from an experience total, monster strength per level, and the cost and
// value of passive and enchant levels. Every formula is static and has no side effect, except that the
// level search hands the remaining experience back to its caller. Some formulas use the class's fixed
// coefficients, the others read the stage, guarded-bridge, passive and experience rows of the data
// manager (the running one, or the one given).
//
// Decision: a stage-row or bridge-row formula whose row is missing gives 0 (the tables are expected to
// cover every level from their first row on and every bridge stage played).
// Decision: a passive row whose maximum level is -1 has no maximum, so its value grows with every level
// rather than being 0 above the maximum.
#include <cstdint>

#include "core/base/singleton.h"
#include "data/tables/passive_tables.h"
#include "engine/object.h"

class VxDataManager;

class VxLevelManager : public VxMonoSingletonGeneratable<VxLevelManager> {
    ENGINE_COMPONENT(VxLevelManager, engine::MonoBehaviour)

public:
    // Coefficients.
    static constexpr double STAGE_GOLD_BASE = 0;
    static constexpr double STAGE_GOLD_PER_STAGE = 5;
    static constexpr double STAGE_EXP_BASE = 0;
    static constexpr double STAGE_EXP_PER_STAGE = 10;
    static constexpr double COST_EXP_BASE = 50;
    static constexpr double COST_EXP_STEP = 200;
    static constexpr double COST_EXP_LEVEL_SCALE = 1000;
    static constexpr double ATTACK_BASE = 100;
    static constexpr double ATTACK_PER_LEVEL = 0;
    static constexpr double MONSTER_DAMAGE_BASE = 1;
    static constexpr double MONSTER_DAMAGE_STEP = 10;
    static constexpr double MONSTER_DAMAGE_TIER_FACTOR = 1;
    static constexpr std::int64_t MONSTER_DAMAGE_TIER_WIDTH = 50;
    static constexpr double MONSTER_HP_BASE = 10;
    static constexpr double MONSTER_HP_STEP = 100;

    static double GetGainGoldByStage(std::uint64_t stage);
    static double GetGainExpByStage(std::uint64_t stage);
    // 0 for a level of 0 or less; else 50 + 200 x level(level - 1)/2 x max(level / 1000, 1).
    static double GetCostExp(std::int64_t level);
    // From start, while the current level's experience row exists and its requirement is not above
    // experience: pay it and go up one level. experience keeps what is left over.
    static std::int32_t GetLevelByTotalExp(std::int32_t start, double& experience);
    static std::int32_t GetLevelByTotalExp(const VxDataManager& dm, std::int32_t start, double& experience);
    static double GetAttackByLevel(std::int64_t level);
    static double GetMonsterDamageByLevel(std::int64_t level);
    static double GetMonsterHpByLevelVer2(std::int64_t level);
    // Monster and boss attack and HP of the stage row covering the level.
    static double GetMonsteAttackByLevelVer3(std::int64_t level);
    static double GetMonsterHpByLevelVer3(std::int64_t level);
    static double GetBossMonsteAttackByLevelVer3(std::int64_t level);
    static double GetBossMonsterHpByLevelVer3(std::int64_t level);
    static double GetMonsteAttackByLevelVer3(const VxDataManager& dm, std::int64_t level);
    static double GetMonsterHpByLevelVer3(const VxDataManager& dm, std::int64_t level);
    static double GetBossMonsteAttackByLevelVer3(const VxDataManager& dm, std::int64_t level);
    static double GetBossMonsterHpByLevelVer3(const VxDataManager& dm, std::int64_t level);
    // The seventh and eighth f64 of the guarded-bridge row of the stage (taken as an unsigned 32-bit
    // number).
    static double GetBridgeMonsteAttackByLevel(std::int64_t stage);
    static double GetBridgeMonsterHpByLevel(std::int64_t stage);
    static double GetBridgeMonsteAttackByLevel(const VxDataManager& dm, std::int64_t stage);
    static double GetBridgeMonsterHpByLevel(const VxDataManager& dm, std::int64_t stage);
    // The first passive row of the type: value at level 0 + value per level x level, 0 above its
    // maximum level or without a row.
    static double GetPassiveValueByLevel(VxPassiveType type, std::int64_t level);
    static double GetPassiveValueByLevel(const VxDataManager& dm, VxPassiveType type, std::int64_t level);
    // The price of raising level by count levels when level k costs base + step x k(k - 1)/2.
    static double GetCostPassiveLevelup(std::int64_t level, std::int64_t count, std::int64_t base,
                                        double step);
    static double GetCostEnchantLevelup(std::int64_t level, std::int64_t count, std::int64_t base,
                                        double step);
};
