#include "combat/monster_stats.h"

#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "managers/level_manager.h"

double VxMonsterStats::GetSkillAttack() const {
    return GetFinalDamage();
}

void VxMonsterStats::SetUp(std::int32_t monsterId, std::int64_t value, std::int64_t level) {
    const VxDataManager* dm = VxDataManager::Instance();
    m_monsterData = dm ? dm->GetMonsterData(monsterId) : nullptr;
    m_setUpValue = value;
    m_level = level;
    m_monsterIndex = monsterId;
    if (m_monsterData) {
        // The row's size, then its sight range (the two plain numbers around the speeds).
        m_size = m_monsterData->valueC;
        m_sightRange = m_baseSightRange = m_monsterData->valueD;
        m_moveSpeed = m_baseMoveSpeed = m_monsterData->moveSpeed;
        m_attackSpeed = m_monsterData->attackSpeed;
    }
    m_farRange = 10000;
    ResetStats();
    ApplyLevel(level, m_monsterData);
}

void VxMonsterStats::ApplyLevel(std::int64_t level, const VxMonsterData* row) {
    m_level = level;
    m_physicalResist = 0;
    m_magicResist = 0;
    if (row && row->rarity == VxMonsterRarity::BOSS) {
        m_baseAttack = VxLevelManager::GetBossMonsteAttackByLevelVer3(level);
        m_baseMaxHp = VxLevelManager::GetBossMonsterHpByLevelVer3(level);
    } else {
        m_baseAttack = VxLevelManager::GetMonsteAttackByLevelVer3(level);
        m_baseMaxHp = VxLevelManager::GetMonsterHpByLevelVer3(level);
    }
    m_hp = m_baseMaxHp;
    m_dodgeChance = 0;
    m_hitChance = 100;
    if (row) {
        SetElementResist(VxElementType::PHYSICAL, row->resistPhysical);
        SetElementResist(VxElementType::FIRE, row->resistFire);
        SetElementResist(VxElementType::WATER, row->resistWater);
        SetElementResist(VxElementType::THUNDER, row->resistThunder);
        SetElementResist(VxElementType::DARK, row->resistDark);
        SetElementResist(VxElementType::HOLY, row->resistHoly);
    }
}

void VxMonsterStats::ChangeLevel(std::int64_t level) {
    ResetStats();
    ApplyLevel(level, m_monsterData);
}

void VxMonsterStats::SetTestValues(double maxHp, double hp) {
    m_baseAttack = 2;
    m_attackBonus = 0;
    m_baseMaxHp = maxHp;
    m_hp = hp;
}
