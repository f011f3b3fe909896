#pragma once
// VxCriticalTable: the three critical tiers of a stat block, 0 critical, 1 super and 2 ultra, each a
// chance and a damage multiplier in percent. Hit sources keep a shared reference to their master's
// table, so a change of the master's stats before impact shows in the hit.
//
// Decisions:
// - A tier number outside the table changes nothing and reads 0 (GetTier: null).
// - CopyTo into a table that already holds a tier number keeps that tier instead of adding a second.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Random;
}

class VxCriticalTier {
public:
    VxCriticalTier() = default;
    VxCriticalTier(double chance, double damageRate) : m_chance(chance), m_damageRate(damageRate) {}

    double m_chance = 0;        // percent; 100 or more always succeeds, a negative one never
    double m_damageRate = 100;  // percent; 100 leaves the damage unchanged
};

class VxCriticalTable {
public:
    static constexpr std::int32_t TIER_COUNT = 3;

    // Exactly tiers 0, 1 and 2, chance 0 and damage 100.
    void Reset();

    // Tier numbers outside the table are ignored (reads give 0), so a bad number from data or a caller
    // cannot touch memory it does not own.
    void SetChance(std::int32_t tier, float value);
    void AddChance(std::int32_t tier, double value);
    void SetDamage(std::int32_t tier, double value);
    void AddDamage(std::int32_t tier, double value);
    void Set(std::int32_t tier, float chance, double damage);
    float GetChance(std::int32_t tier) const;
    double GetDamage(std::int32_t tier) const;
    // The tier or null when there is none.
    VxCriticalTier* GetTier(std::int32_t tier) const;
    // Makes the tier number share the given tier object (a minion takes its master's tiers).
    void SetTier(std::int32_t tier, std::shared_ptr<VxCriticalTier> object);
    std::int32_t TierCount() const { return static_cast<std::int32_t>(m_tiers.size()); }

    // Adds a copy of every tier to dest, creating dest when it is null; numbers dest already holds
    // keep their tier.
    void CopyTo(std::shared_ptr<VxCriticalTable>& dest) const;

    // Rolls every tier in order with a draw from 0 to 100 (both ends included); a tier succeeds when
    // its chance >= the draw. Appends each succeeded tier's damage percent and returns the number of
    // the highest succeeded tier + 1 (0 when none succeeds).
    std::int32_t Roll(engine::Random& random, std::vector<double>& percents) const;

    // Walked in tier order 0, 1, 2.
    std::map<std::int32_t, std::shared_ptr<VxCriticalTier>> m_tiers;
};
