#pragma once
// VxUnitStats: the stat block every unit owns. It stores base values, bonuses, element damage and
// resists, the critical table, the timed stat modifiers and the buff values effects deposit; every
// value combat reads is computed on demand by a virtual getter, so an added or expired modifier shows
// at the next call. Hunters and monsters fill it from the tables (VxHunterStats, VxMonsterStats);
// afterwards only the operations below change it.
//
// Decisions:
// - An element, stat kind or passive type outside its enumeration reads as 0 and writes nothing.
// - SetSkillSlot onto an index that already holds another skill replaces that slot.
// - GetHpRate of a block whose maximum HP is 0 is 0, not a division by zero.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/critical_table.h"
#include "combat/stat_kind.h"
#include "combat/stat_modifier.h"
#include "data/kinds/buff_effect_type.h"
#include "data/kinds/element_type.h"
#include "data/tables/passive_tables.h"
#include "wire/messages/dungeon_type.h"

class VxSkillData;
class VxSkillSlot;
class VxItemInfo;

// The 21 passive values, indexed by VxPassiveType GO_ATTACK 0 ... CW_GOLD 20.
class VxPassiveStats {
public:
    static constexpr int COUNT = static_cast<int>(VxPassiveType::MAX);

    double Get(VxPassiveType kind) const;
    void Set(VxPassiveType kind, double value);

    std::array<double, COUNT> m_values{};
};

// Guarded-bridge damage as a percent of the target's maximum HP, by attacker and target kind; the
// bridge mode fills it from its settings keys.
class VxBridgeDamagePercents {
public:
    void Reset() { *this = VxBridgeDamagePercents{}; }

    double m_champToMinion = 0;   // "champ2MinionPer"
    double m_towerToMinion = 0;   // "tower2MinonPer"
    double m_minionToMinion = 0;  // "minion2MinionPer"
    double m_champToTower = 0;    // "champ2TowerPer"
    double m_minionToTower = 0;   // "minion2TowerPer"
    double m_champToNexus = 0;    // "champ2NexusPer"
    double m_minionToNexus = 0;   // "minion2NexusPer"
    double m_towerToChamp = 0;    // "tower2ChampPer"
    double m_minionToChamp = 0;   // "minion2ChampPer"
};

class VxUnitStats {
public:
    static constexpr int ELEMENT_COUNT = static_cast<int>(VxElementType::MAX);

    VxUnitStats();
    virtual ~VxUnitStats() = default;
    VxUnitStats(const VxUnitStats&) = delete;
    VxUnitStats& operator=(const VxUnitStats&) = delete;

    // Getters (virtual; hunters and monsters replace some).
    virtual float GetAttackSpeedRate() const;
    virtual double GetBaseAttack() const;
    virtual double GetAttack() const;
    virtual double GetDamage() const;
    virtual double GetFinalDamage() const;
    virtual double GetExtraDamage() const;
    virtual double GetSkillAttack() const;
    virtual double GetBonusDamage() const;
    virtual float GetSize() const;
    virtual float GetRadius() const;
    virtual float GetFarRange() const;
    virtual float GetSightRange() const;
    virtual float GetMoveSpeed() const;
    virtual double GetHp() const;
    virtual double GetShield() const;
    virtual double GetBaseMaxHp() const;
    virtual double GetScaledMaxHp() const;
    virtual double GetMaxHp() const;
    virtual double GetHpRecovery() const;
    virtual float GetHpRate() const;
    virtual double GetAttackDamage() const;
    virtual float GetHitChance() const;
    virtual float GetPhysicalResist() const;
    virtual float GetMagicResist() const;
    virtual float GetFireResist() const;
    virtual float GetWaterResist() const;
    virtual float GetDarkResist() const;
    virtual float GetHolyResist() const;
    virtual float GetDodgeChance() const;
    virtual float GetAttackSpeed() const;
    virtual double GetExpBonus() const;
    virtual double GetGoldBonus() const;
    virtual double GetExtraBonus() const;
    virtual float GetAttackRange() const;
    virtual void SetOwner(std::int32_t ownerIndex, std::uint64_t ownerUid);
    // Nothing in the base; hunters and monsters load their rows here.
    virtual void SetUp(std::int32_t dataId, std::int64_t value, std::int64_t level);
    // Every skill slot's Tick, then TickModifiers.
    virtual void Tick();

    // Start values; keeps identifiers, levels, size, ranges, speeds, skill damage and element, the
    // passive array, the buff values, the owner and the skills.
    void ResetStats();
    // ResetStats, then attack, maximum and current HP; the attack speed only when above 0.
    void SetBaseStats(double attack, double maxHp, float attackSpeed);
    void SetMaxHp(double v);
    void MultiplyMaxHp(double factor);
    void FillHp();
    void AddHp(double v);
    void RecoverHp();
    void ReduceHp(double damage);
    void SetMoveSpeed(float speed, float extra);
    // Run animation factor; 0 extra over a base speed of 0 gives 1.
    float GetMoveSpeedRate() const;
    void AddContentsDamageRate(VxDungeonType kind, double percent);
    double GetContentsDamageRate(VxDungeonType kind) const;
    void AddElementDamage(VxElementType e, double percent);
    double GetElementDamage(VxElementType e) const;
    void SetElementResist(VxElementType e, float percent);
    float GetElementResist(VxElementType e) const;
    void SetSkillDamage(double percent, VxElementType element);
    void ClearSkillDamage();
    void SetMinionDamageReduce(double v) { m_minionDamageReduce = v; }
    void SetTowerDamageReduce(double v) { m_towerDamageReduce = v; }
    void SetChampToChampDamageReduce(double v) { m_champToChampDamageReduce = v; }
    void SetChampDamageReduce(double v) { m_champDamageReduce = v; }
    void SetTickEnabled(bool enabled) { m_tickEnabled = enabled; }

    // Modifiers. AddStatModifier: id -1 draws a serial first; an id the kind's list holds is updated
    // in place, any other id makes a new modifier with a fresh serial. Seconds <= 0 make it permanent.
    // Returns the modifier's id.
    static std::int32_t NextModifierId();
    std::int32_t AddStatModifier(VxStatKind kind, double value, std::int32_t id, float seconds);
    void RemoveStatModifier(VxStatKind kind, std::int32_t id);
    // The kind's list, null when the kind has none.
    const std::vector<VxStatModifier>* GetModifiers(VxStatKind kind) const;
    double SumModifiers(VxStatKind kind) const;
    void ClearModifiers();
    // Counts timed modifiers down by the game frame time and drops the expired ones.
    void TickModifiers();
    void AddBuffValue(VxBuffEffectType kind, float value);
    // The kind's list, null when the kind has none.
    const std::vector<float>* GetBuffValues(VxBuffEffectType kind) const;

    // The modifier folds.
    double ApplyPercent(VxStatKind kind, double x) const;
    double ApplyFlat(VxStatKind kind, double x) const;
    double ApplyRate(VxStatKind kind, double x, double cap) const;

    // A minion takes its master's attack values and shares its critical tier objects.
    static void CopyAttackStats(const VxUnitStats& from, VxUnitStats& to);

    // Skills.
    void SetSkillSlot(std::int32_t slotIndex, const VxSkillData* row, std::shared_ptr<VxItemInfo> item,
                      bool initCoolTime);
    void FindSkillByName(const std::string& name, std::int32_t& slotIndex,
                         std::shared_ptr<VxSkillSlot>& slot) const;
    void RebuildSkillList();
    void RemoveSkillSlot(std::int32_t slotIndex);
    void ClearSkills();
    VxSkillSlot* GetSkillSlot(std::int32_t slotIndex) const;
    VxSkillSlot* GetSkillAt(std::int32_t i) const;
    VxSkillSlot* GetFirstSkill() const;
    void AppendSkill(const VxSkillData* row, std::shared_ptr<VxItemInfo> item);
    void RemoveFirstSkill();
    void StartAllSkillCoolTimes();
    void ResetAllSkillCoolTimes();

    VxDungeonType m_dungeonType = VxDungeonType::STAGE;
    std::int32_t m_unitId = 0;     // runtime unit id (VxActorManager::GetUniqueID)
    std::uint64_t m_uniqueId = 0;  // the server's id of the unit
    std::string m_name;
    std::int32_t m_monsterIndex = 0;
    std::int32_t m_teamIndex = 0;
    std::int64_t m_setUpValue = 0;  // the unit's level as combat uses it
    std::int64_t m_level = 0;       // level key of the level formulas
    double m_attackRate = 0;
    double m_hpRate = 0;
    float m_size = 1.0f;
    float m_farRange = 0;
    float m_sightRange = 0;
    float m_baseSightRange = 0;
    float m_baseMoveSpeed = 0;
    float m_moveSpeed = 0;
    float m_extraMoveSpeed = 0;
    float m_attackSpeed = 0;
    float m_attackSpeedBonus = 0;  // percent
    float m_attackRange = 0;
    float m_baseAttackRange = 0;
    double m_hp = 0;
    double m_baseMaxHp = 0;
    double m_maxHpBonus = 0;  // percent
    double m_hpRecovery = 0;
    double m_baseAttack = 0;
    double m_attackBonus = 0;          // percent
    double m_contentsDamageBonus = 0;  // percent, every dungeon kind
    std::map<VxDungeonType, double> m_contentsDamageRates;
    std::array<double, ELEMENT_COUNT> m_elementDamage{};
    double m_skillDamage = 100;
    std::shared_ptr<VxCriticalTable> m_criticalTable;  // never null
    VxElementType m_skillElement = VxElementType::PHYSICAL;
    double m_physicalResist = 0;
    double m_magicResist = 0;
    double m_dodgeChance = 0;
    double m_hitChance = 0;
    double m_expBonus = 0;
    double m_goldBonus = 0;
    double m_extraBonus = 0;  // enchant-stone gain bonus
    inline static std::int32_t s_nextModifierId = 0;
    std::map<VxStatKind, std::vector<VxStatModifier>> m_modifiers;
    std::map<VxBuffEffectType, std::vector<float>> m_buffValues;
    float m_auxValue1 = 0, m_auxValue2 = 0, m_auxValue3 = 0, m_auxValue4 = 0, m_auxValue5 = 0,
          m_auxValue6 = 0, m_auxValue7 = 0, m_auxValue8 = 0, m_auxValue9 = 0, m_auxValue10 = 0,
          m_auxValue11 = 0, m_auxValue12 = 0;
    VxPassiveStats m_passiveStats;
    std::int32_t m_ownerIndex = 0;
    std::uint64_t m_ownerUid = 0;
    bool m_tickEnabled = false;
    double m_minionDamageReduce = 0;
    double m_towerDamageReduce = 0;
    double m_champToChampDamageReduce = 0;
    double m_champDamageReduce = 0;
    VxBridgeDamagePercents m_bridgeDamagePercents;
    std::map<VxElementType, float> m_elementResists;
    std::map<std::int32_t, std::shared_ptr<VxSkillSlot>> m_skillSlots;
    std::vector<std::shared_ptr<VxSkillSlot>> m_skillList;  // by slot index ascending

protected:
    static bool IsElement(VxElementType e) {
        return static_cast<int>(e) >= 0 && static_cast<int>(e) < ELEMENT_COUNT;
    }
};
