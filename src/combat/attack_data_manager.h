#pragma once
// VxAttackDataManager: builds the hit record of every blow (GetAttackData): who hits whom, how hard and
// with which element, the attacker's critical tiers, its rage mark and attack hooks, then the dodge
// roll and the target's rage as a miss. It also keeps a short history of records handed to it.
//
// Random draws, per record: one per critical tier when a table is given, then one for dodge, each a
// float from 0 to 100 with both ends included. They come from the shared source unless a test sets
// its own.
//
// Decisions:
// - The critical rule is carried through to RollCritical, which rolls every tier of a present table
//   whatever the rule; sources that must not strike critically pass no table.
// - A target without a stat block reads as unit id 0, level 0 and dodge chance 0.
#include <cstdint>
#include <deque>

#include "combat/attack_info.h"
#include "core/base/singleton.h"
#include "engine/math.h"

namespace engine {
class Random;
}
class VxCriticalTable;
class VxUnitActor;

class VxAttackDataManager : public VxMonoSingletonGeneratable<VxAttackDataManager> {
    ENGINE_COMPONENT(VxAttackDataManager, engine::MonoBehaviour)

public:
    static constexpr std::size_t MAX_HISTORY = 20;

    // One record for a blow on target; criticalTable may be null (no critical roll). The skill amount
    // is the record's damage when isSkill is set, the ordinary amount otherwise. Ordinary hits run the
    // attacker's attack hooks, which may change or replace the record.
    VxAttackInfo GetAttackData(VxElementType element, int attackerId, std::int64_t attackerLevel,
                               const VxCriticalTable* criticalTable, VxUnitActor& target, double damage,
                               double skillDamage, VxCriticalType criticalType, bool isAwaysHit,
                               engine::Vector3 hitDirection, bool isSkill);
    // Resets the record's criticals, then rolls every tier of the table (none when it is null).
    void RollCritical(VxAttackInfo& record, VxCriticalType criticalType, const VxCriticalTable* table);

    // Appends a record; the oldest leaves once more than MAX_HISTORY are held.
    void AddAttackData(const VxAttackInfo& record);
    void ClearAttackData() { m_history.clear(); }
    const std::deque<VxAttackInfo>& History() const { return m_history; }

    // The source of the draws; null returns to the shared one. Not owned.
    void SetRandom(engine::Random* random) { m_random = random; }

private:
    engine::Random& Rng() const;

    std::deque<VxAttackInfo> m_history;
    engine::Random* m_random = nullptr;
};
