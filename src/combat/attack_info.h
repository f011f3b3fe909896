#pragma once
// VxAttackInfo: the one record of a blow, from whatever struck it to the target's AddDamage. It is
// made new for every hit; the builder (VxAttackDataManager::GetAttackData) fills it, the source
// completes it with its skill values, the target reads nothing else of the source.
//
// Decision: unit ids start at 1, so an attacker id of 0 or less names no unit and is never looked up
// (a unit whose stat block was never given an id cannot pass for the attacker).
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/kinds/element_type.h"
#include "engine/enum_names.h"
#include "engine/math.h"

// Targets reduce damage by the kind of the attacker.
#define VX_ATTACKER_KINDS(X) X(NORMAL, 0) X(MINION) X(TOWER) X(CHAMP) X(NEXUS) X(MAX)
ENGINE_ENUM(VxAttackerKind, std::int32_t, VX_ATTACKER_KINDS)

// The critical rule hit sources carry and pass to the builder.
#define VX_CRITICAL_TYPES(X) X(NORMAL, 0) X(ALWAYS) X(NOT)
ENGINE_ENUM(VxCriticalType, std::int32_t, VX_CRITICAL_TYPES)

class VxAttackInfo {
public:
    static constexpr int MAX_CRITICAL_COUNT = 3;

    std::string m_skillIndex;
    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    double m_skillIncreaseDamage = 0;
    double m_skillElementDamage = 0;
    VxElementType m_element = VxElementType::PHYSICAL;
    int m_attackerId = 0;
    int m_targetUnitId = 0;
    std::int64_t m_attackerLevel = 0;
    std::int64_t m_targetLevel = 0;
    double m_damage = 0;
    std::map<VxElementType, double> m_elementDamage;
    // The percents of the tiers that succeeded, packed from index 0; the rest 0.
    std::array<double, MAX_CRITICAL_COUNT> m_criticalDamage{};
    // 0: no critical; otherwise the highest tier that succeeded + 1.
    int m_criticalCount = 0;
    bool m_isMiss = false;
    bool m_isDodge = false;
    bool m_isAwaysHit = false;
    bool m_isSkill = false;
    engine::Vector3 m_hitDirection{};
    bool m_isAttackerRage = false;

    void SetSkillDamage(double increase, double elementDamage) {
        m_skillIncreaseDamage = increase;
        m_skillElementDamage = elementDamage;
    }
    // d unchanged when the record carries no skill values (the scaled amount would be 0 or less).
    double ApplySkillDamage(double d) const;
    void ResetCritical();
    void AddElementDamage(VxElementType element, double value) { m_elementDamage[element] += value; }
    // d times each critical percent x 0.01 in order, up to the first 0 entry; d itself without a
    // critical.
    double ApplyCritical(double d) const;
    // How many critical percents ApplyCritical multiplies by (0 to 3): the tiers that struck.
    int CriticalTiersApplied() const;
    double GetCriticalDamage() const { return ApplyCritical(m_damage); }
    bool IsLethal(double hp) const { return hp - GetCriticalDamage() <= 0; }
    // The blow killed its target: every unit on the attacker's actor team, the attacker included, gets
    // its buff container's ally-kill hook. Nothing when no listed unit has the attacker's id.
    void NotifyAllyKill() const;
};
