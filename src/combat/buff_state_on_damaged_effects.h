#pragma once
// The state-on-damaged family: a charged counter-blast. Ten seconds after the first stage start a
// member is charged and shows its charge visual on the owner; the next hit the owner takes spends the
// charge: the nova visual and the sound play, every enemy within 3 m (plus its radius) that can be hit
// gets the member's state with the member's chance, and the recharge starts again. The effect never
// runs out by time.
//
// Decisions:
// - "Enemy" compares the stat blocks' team indices, as the other range queries of the unit list do.
// - The charge visual is held by a weak handle: when something else destroyed it, nothing is left to
//   time out.
// - An effect that leaves while charged takes its charge visual with it, which otherwise would stay on
//   the owner for good.
#include <array>
#include <string_view>

#include "combat/buff_caster_effects.h"
#include "engine/object.h"
#include "engine/ref.h"

struct VxStateOnDamagedRow {
    // What the member reads of its values, counted from 1.
    enum class Reads {
        CHANCE_DURATION,        // chance, duration
        CHANCE_VALUE_DURATION,  // chance, state value, duration; the damage is the owner's attack
        CHANCE,                 // chance; the tuned air-push time, the direction to each enemy
    };

    VxBuffEffectType kind;
    VxBuffEffectType state;
    VxStateValues values;
    Reads reads;
    std::string_view chargeFx;  // "vfx/{0}"
    std::string_view novaFx;    // "vfx/{0}"
    std::string_view sound;     // "sound/fx/{0}"
};

using VxOnDamagedReads = VxStateOnDamagedRow::Reads;

// clang-format off
inline constexpr std::array<VxStateOnDamagedRow, 12> kStateOnDamagedRows = {{
    {VxBuffEffectType::EXHAUST_CHANGE_STATE_DAMAGED, VxBuffEffectType::EXHAUST, VxStateValues::EXHAUST_SLOW, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Water", "vfx_nova_frost_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::IGNITE_CHANGE_STATE_DAMAGED, VxBuffEffectType::IGNITE, VxStateValues::STATE_VALUE, VxOnDamagedReads::CHANCE_VALUE_DURATION, "vfx_charge_Fire", "vfx_nova_fire_1", "sfx_explosion_fire_1"},
    {VxBuffEffectType::POISON_CHANGE_STATE_DAMAGED, VxBuffEffectType::POISON, VxStateValues::STATE_VALUE, VxOnDamagedReads::CHANCE_VALUE_DURATION, "vfx_charge_Earth", "vfx_nova_poison_1", "sfx_explosion_fire_1"},
    {VxBuffEffectType::SILENCE_CHANGE_STATE_DAMAGED, VxBuffEffectType::SILENCE, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Arcane", "vfx_nova_dark_1", "sfx_explosion_plasma_1"},
    {VxBuffEffectType::BLINDS_CHANGE_STATE_DAMAGED, VxBuffEffectType::BLINDS, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Shadow", "vfx_nova_shadow_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::STUN_CHANGE_STATE_DAMAGED, VxBuffEffectType::STUN, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Lightning", "vfx_nova_lightning_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::FREEZE_CHANGE_STATE_DAMAGED, VxBuffEffectType::FREEZE, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Frost", "vfx_nova_freeze_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::TERROR_CHANGE_STATE_DAMAGED, VxBuffEffectType::TERROR, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Arcane", "vfx_nova_dark_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::AIRBORNE_CHANGE_STATE_DAMAGED, VxBuffEffectType::AIRBORNE, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Storm", "vfx_nova_wind_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::AIRPUSH_CHANGE_STATE_DAMAGED, VxBuffEffectType::AIRPUSH, VxStateValues::AIRPUSH_POWER, VxOnDamagedReads::CHANCE, "vfx_charge_Storm", "vfx_nova_wind_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::BINDS_CHANGE_STATE_DAMAGED, VxBuffEffectType::BINDS, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Arcane", "vfx_nova_dark_1", "sfx_explosion_frost_1"},
    {VxBuffEffectType::TURNS_CHANGE_STATE_DAMAGED, VxBuffEffectType::TURNS, VxStateValues::NONE, VxOnDamagedReads::CHANCE_DURATION, "vfx_charge_Light", "vfx_nova_holy_1", "sfx_explosion_frost_1"},
}};
// clang-format on

class VxStateOnDamagedEffect : public VxBuffEffect {
public:
    static constexpr float kRechargeTime = 10.0f;
    static constexpr float kBlastRadius = 3.0f;
    static constexpr float kChargeFxFade = 0.1f;

    explicit VxStateOnDamagedEffect(const VxStateOnDamagedRow& row) : m_row(row) {}

    void OnStart() override;
    void OnEnd() override;
    void OnStageStart() override { m_isStarted = true; }
    // Replaces the countdown: recharges once started, and is charged (OnReady) at 0 or less.
    void Tick() override;
    // Spends a charge; nothing while recharging.
    void OnDamagedBy(int attackerId) override;

    // The charge visual, attached at half the owner's head height and kept.
    virtual void OnReady();
    // The charge visual goes in 0.1 s; the nova visual (kept) and the sound play at the owner.
    virtual void OnRelease();

    const VxStateOnDamagedRow& m_row;
    engine::Ref<engine::GameObject> m_chargeFx;
    bool m_isStarted = false;
    bool m_isReady = false;
    float m_rechargeTime = kRechargeTime;
    float m_chance = 0;
    double m_stateValue = 0;
    float m_stateDuration = 0;
};

template <VxBuffEffectType K>
using VxStateOnDamagedMember = VxRowMember<K, VxStateOnDamagedEffect, kStateOnDamagedRows>;

VX_FAMILY_MEMBER(EXHAUST_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(IGNITE_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(POISON_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(SILENCE_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(BLINDS_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(STUN_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(FREEZE_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(TERROR_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(AIRBORNE_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(AIRPUSH_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(BINDS_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
VX_FAMILY_MEMBER(TURNS_CHANGE_STATE_DAMAGED, VxStateOnDamagedMember)
