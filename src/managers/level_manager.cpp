/*
 * Computes rewards, experience costs, monster strength and level-up prices, either from the
 * class's coefficients or from data rows. The table-based formulas come in pairs: the overload
 * without a data manager fetches the running one and forwards to the overload that takes it, so
 * each rule stands in one place. With no running manager these give 0, except the level search,
 * which returns its start level. No state is kept between calls.
 */
#include "managers/level_manager.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/stage_tables.h"

namespace {

const VxDataManager* Data() {
    return VxDataManager::Instance();
}

}  // namespace

double VxLevelManager::GetGainGoldByStage(std::uint64_t stage) {
    // With the present coefficients stage 12 gives 0 + 5 x 12 = 60 gold, and 0 + 10 x 12 = 120
    // experience in the formula below.
    return STAGE_GOLD_BASE + STAGE_GOLD_PER_STAGE * static_cast<double>(stage);
}

double VxLevelManager::GetGainExpByStage(std::uint64_t stage) {
    return STAGE_EXP_BASE + STAGE_EXP_PER_STAGE * static_cast<double>(stage);
}

double VxLevelManager::GetCostExp(std::int64_t level) {
    if (level <= 0) return 0;
    // Computed in unsigned arithmetic: the same value for every level the product fits, and no
    // overflow for the rest.
    const auto l = static_cast<std::uint64_t>(level);
    // One of two neighbouring numbers is even, so the halving loses nothing. Example: level 2000
    // gives t = 2000 x 1999 / 2 = 1999000 and a factor of 2, so the cost is 50 + 200 x 1999000 x 2
    // = 799600050.
    const double t = static_cast<double>(static_cast<std::int64_t>(l * (l - 1) / 2));
    const double r = static_cast<double>(level) / COST_EXP_LEVEL_SCALE;
    // Up to level 1000 the factor stays 1 and the cost grows with the square of the level; above
    // it the factor grows too, so the cost rises with the cube.
    const double factor = r >= 1 ? r : 1;
    return COST_EXP_BASE + COST_EXP_STEP * t * factor;
}

std::int32_t VxLevelManager::GetLevelByTotalExp(std::int32_t start, double& experience) {
    const VxDataManager* dm = Data();
    // Without a data manager the caller's experience is left untouched as well.
    return dm ? GetLevelByTotalExp(*dm, start, experience) : start;
}

std::int32_t VxLevelManager::GetLevelByTotalExp(const VxDataManager& dm, std::int32_t start,
                                                double& experience) {
    std::int32_t level = start;
    // Example: if levels 1, 2 and 3 require 50, 250 and 650, a start of 1 with 320 experience pays
    // 50, then 250, and stops at level 3 with 20 left. A missing row ends the climb, so the level
    // after the last row is the highest reachable.
    while (const VxExpData* row = dm.GetExpData(level)) {
        const double required = static_cast<double>(row->requiredExp);
        if (experience < required) break;
        experience -= required;
        // Tested before the increment, because stepping past INT32_MAX would be signed overflow.
        if (level == INT32_MAX) break;
        ++level;
    }
    return level;
}

double VxLevelManager::GetAttackByLevel(std::int64_t level) {
    // While ATTACK_PER_LEVEL is 0 the result is 100 at every level.
    return ATTACK_BASE + ATTACK_PER_LEVEL * static_cast<double>(level);
}

double VxLevelManager::GetMonsterDamageByLevel(std::int64_t level) {
    const double s = VxUtil::SeriesTerm(MONSTER_DAMAGE_BASE, static_cast<double>(level), MONSTER_DAMAGE_STEP);
    // Integer division makes tiers of 50 levels. Levels 1 to 49 give q = 0 and keep the plain
    // term, since multiplying by 0 would wipe out the damage; 50 to 99 multiply by 1, and level
    // 100 is the first to double it.
    const std::int64_t q = level / MONSTER_DAMAGE_TIER_WIDTH;
    return q > 0 ? MONSTER_DAMAGE_TIER_FACTOR * static_cast<double>(q) * s : s;
}

double VxLevelManager::GetMonsterHpByLevelVer2(std::int64_t level) {
    return VxUtil::SeriesTerm(MONSTER_HP_BASE, static_cast<double>(level), MONSTER_HP_STEP);
}

namespace {

// The stage row covering the level: the level is taken as an unsigned 64-bit number.
template <double VxStageData::*Field>
double StageValue(const VxDataManager& dm, std::int64_t level) {
    // The column is a template argument, so the four public stage formulas share this lookup and
    // its missing-row rule.
    const VxStageData* row = dm.GetContentsStageData(static_cast<std::uint64_t>(level));
    return row ? row->*Field : 0;
}

template <double VxDungeonGuardianBridgeData::*Field>
double BridgeValue(const VxDataManager& dm, std::int64_t stage) {
    const auto* row = dm.GetDungeonGuardianBridgeData(static_cast<std::uint32_t>(stage));
    return row ? row->*Field : 0;
}

}  // namespace

double VxLevelManager::GetMonsteAttackByLevelVer3(const VxDataManager& dm, std::int64_t level) {
    return StageValue<&VxStageData::monsterAttack>(dm, level);
}
double VxLevelManager::GetMonsterHpByLevelVer3(const VxDataManager& dm, std::int64_t level) {
    return StageValue<&VxStageData::monsterHp>(dm, level);
}
double VxLevelManager::GetBossMonsteAttackByLevelVer3(const VxDataManager& dm, std::int64_t level) {
    return StageValue<&VxStageData::bossAttack>(dm, level);
}
double VxLevelManager::GetBossMonsterHpByLevelVer3(const VxDataManager& dm, std::int64_t level) {
    return StageValue<&VxStageData::bossHp>(dm, level);
}
double VxLevelManager::GetMonsteAttackByLevelVer3(std::int64_t level) {
    const VxDataManager* dm = Data();
    return dm ? GetMonsteAttackByLevelVer3(*dm, level) : 0;
}
double VxLevelManager::GetMonsterHpByLevelVer3(std::int64_t level) {
    const VxDataManager* dm = Data();
    return dm ? GetMonsterHpByLevelVer3(*dm, level) : 0;
}
double VxLevelManager::GetBossMonsteAttackByLevelVer3(std::int64_t level) {
    const VxDataManager* dm = Data();
    return dm ? GetBossMonsteAttackByLevelVer3(*dm, level) : 0;
}
double VxLevelManager::GetBossMonsterHpByLevelVer3(std::int64_t level) {
    const VxDataManager* dm = Data();
    return dm ? GetBossMonsterHpByLevelVer3(*dm, level) : 0;
}

double VxLevelManager::GetBridgeMonsteAttackByLevel(const VxDataManager& dm, std::int64_t stage) {
    return BridgeValue<&VxDungeonGuardianBridgeData::valueG>(dm, stage);
}
double VxLevelManager::GetBridgeMonsterHpByLevel(const VxDataManager& dm, std::int64_t stage) {
    return BridgeValue<&VxDungeonGuardianBridgeData::valueH>(dm, stage);
}
double VxLevelManager::GetBridgeMonsteAttackByLevel(std::int64_t stage) {
    const VxDataManager* dm = Data();
    return dm ? GetBridgeMonsteAttackByLevel(*dm, stage) : 0;
}
double VxLevelManager::GetBridgeMonsterHpByLevel(std::int64_t stage) {
    const VxDataManager* dm = Data();
    return dm ? GetBridgeMonsterHpByLevel(*dm, stage) : 0;
}

double VxLevelManager::GetPassiveValueByLevel(const VxDataManager& dm, VxPassiveType type,
                                              std::int64_t level) {
    const VxPassiveData* row = dm.GetPassiveDataByType(type);
    // A maximum of -1 means the passive has none.
    if (!row || (row->maxLevel != -1 && level > row->maxLevel)) return 0;
    // Example: with a base of 10, 2 per level and a maximum of 5, level 5 gives 20 while level 6
    // has already returned 0; with a maximum of -1, level 6 gives 22.
    return row->baseValue + row->valuePerLevel * static_cast<double>(level);
}

double VxLevelManager::GetPassiveValueByLevel(VxPassiveType type, std::int64_t level) {
    const VxDataManager* dm = Data();
    return dm ? GetPassiveValueByLevel(*dm, type, level) : 0;
}

double VxLevelManager::GetCostPassiveLevelup(std::int64_t level, std::int64_t count, std::int64_t base,
                                             double step) {
    // level + count is added as integers before the conversion, so the sum must fit in 64 bits.
    return VxUtil::SumSeriesRange(static_cast<double>(base), static_cast<double>(level),
                                  static_cast<double>(level + count), step);
}

double VxLevelManager::GetCostEnchantLevelup(std::int64_t level, std::int64_t count, std::int64_t base,
                                             double step) {
    // Enchants share the passive price rule, so a change there alters both prices.
    return GetCostPassiveLevelup(level, count, base, step);
}
