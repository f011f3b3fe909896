#pragma once
// VxHunterStats: a hunter's stat block, rebuilt by CalculateStats from the character record and the
// tables: hunter row, promotion step, passive levels, ability awakenings, owned and equipped items.
// VxBridgeHunterStats: the block of guarded-bridge champions that queue their skills.
//
// Decisions:
// - Rows the tables lack (hunter, promotion step, awakening, option, option link) are skipped; an
//   option row whose kind name is not a kind makes no effect.
// - An awakening step past the entry's option list, and a preset entry naming no owned item, are
//   skipped.
// - The attack range pair comes from the weapon in the current equipment preset's weapon slot (its
//   row's attack range, the weapon step of the item's share alone: the options are already counted
//   by the item and equipment steps). Without a weapon, or with a row whose range is not a positive
//   number, the hunter reaches DEFAULT_ATTACK_RANGE, bare-handed melee; a range of 0 would leave a
//   hunter that walks up to a monster and never strikes.
#include <cstdint>
#include <map>
#include <memory>

#include "combat/unit_stats.h"

struct VxHunterData;
class VxCharacterInfo;
class VxItemEnchantData;
class VxOptionData;
class VxOptionEffect;
class VxSlotPreset;
class VxTrackedLong;
class VxUnitActor;

class VxHunterStats : public VxUnitStats {
public:
    // The reach of a hunter without a usable weapon.
    static constexpr float DEFAULT_ATTACK_RANGE = 1.5f;

    float GetAttackSpeedRate() const override;
    float GetSightRange() const override;
    float GetMoveSpeed() const override;
    double GetAttackDamage() const override;
    float GetPhysicalResist() const override;
    float GetMagicResist() const override;
    float GetDodgeChance() const override;
    // Attack speed plus its bonus percent, in float; no modifiers, no cap.
    float GetAttackSpeed() const override;
    void SetUp(std::int32_t hunterId, std::int64_t level, std::int64_t level2) override;
    // Skills and modifiers tick only while ticking is enabled.
    void Tick() override;

    // Rebuilds the block; keeps the current HP. The actor is not used.
    void CalculateStats(const VxCharacterInfo& character, VxUnitActor* actor = nullptr);
    void ApplyPartsStats(const std::map<std::int32_t, std::shared_ptr<VxTrackedLong>>& levels);
    void SumGrowthStats();
    void ApplyAwakeningStats(const VxCharacterInfo& character);
    void ApplyItemStats(const VxCharacterInfo& character);
    void ApplyEquipStats(const VxCharacterInfo& character, const VxSlotPreset* preset);
    // The range pair from the equipped weapon, or the default.
    void ApplyWeaponRange(const VxCharacterInfo& character);
    void OnCreate() {}

    double GetBattlePower() const;
    // v rounded up, then the smaller of that and max; +infinity rounds to INT32_MIN.
    static float ClampToCeiling(float v, float max);

    const VxHunterData* m_hunterData = nullptr;  // shared table row

private:
    // The option row's effect with its id, level, row, three roll percents of 100 and the row's values;
    // null when the kind name is not a kind.
    static std::unique_ptr<VxOptionEffect> MakeEffect(const VxOptionData& row, std::int32_t level);
};

class VxBridgeHunterStats : public VxHunterStats {
public:
    // The first queued skill ticks, then the modifiers; ticking is never switched off.
    void Tick() override;
};
