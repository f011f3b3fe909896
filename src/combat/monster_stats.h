#pragma once
// VxMonsterStats: a monster's stat block, filled from its monster row and the level formulas.
// VxBridgeHunterStats (hunter_stats.h) is the guarded-bridge champion's block.
//
// Decisions:
// - SetUp with a monster id that has no row keeps the ranges, speeds and size it had and takes only
//   the level formulas (the ordinary ones); resists stay empty.
// - The attack range pair stays 0: the monster row has no range column, so a monster strikes from as
//   close as its target's size (or from its reserved skill's range).
#include "combat/unit_stats.h"

struct VxMonsterData;

class VxMonsterStats : public VxUnitStats {
public:
    // Monsters' skills hit with their plain attack value.
    double GetSkillAttack() const override;
    void SetUp(std::int32_t monsterId, std::int64_t value, std::int64_t level) override;

    // Attack and HP of the level (boss formulas for BOSS rows), full HP, resists from the row.
    void ApplyLevel(std::int64_t level, const VxMonsterData* row);
    // ResetStats, then ApplyLevel with the block's own row.
    void ChangeLevel(std::int64_t level);
    void SetTestValues(double maxHp, double hp);

    const VxMonsterData* m_monsterData = nullptr;  // shared table row
};
