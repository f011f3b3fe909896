/*
 * Builds effects by kind and turns an effect into a buff on a unit. MakeOptionEffect stores the
 * kind's name, which ApplyToUnit later parses as a buff name, so the two enums are linked by
 * spelling, not by number.
 */
#include "model/option_effect.h"

#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "data/kinds/buff_effect_type.h"

VxOptionSource VxOptionEffect::GetSourceOfKind(VxOptionEffectKind kind) {
    using K = VxOptionEffectKind;
    switch (kind) {
        case K::DEF_MAGIC_POWER_UP_FIRE:
        case K::DEF_MAGIC_POWER_UP_ICE:
        case K::DEF_MAGIC_POWER_UP_DARK:
        case K::DEF_MAGIC_POWER_UP_HOLY:
        case K::DEF_PHY_STAT_UP_MASTERY:
        case K::DEF_MAGIC_STAT_UP_MASTERY:
        case K::DODGE_STAT_UP_MASTERY:
        case K::CRITICAL_RATE_STAT_UP_MASTERY:
            return VxOptionSource::MASTERY;
        case K::DODGE_STAT_UP_PASSIVE:
        case K::CRITICAL_RATE_STAT_UP_PASSIVE:
            return VxOptionSource::PASSIVE;
        // Kinds not listed above count as ordinary options, including DEF_MAGIC_POWER_UP_WIND and
        // DEF_MAGIC_POWER_UP_EARTH.
        default:
            return VxOptionSource::NONE;
    }
}

std::unique_ptr<VxOptionEffect> VxOptionEffect::MakeOptionEffect(VxOptionEffectKind kind) {
    std::unique_ptr<VxOptionEffect> effect = CreateOptionEffect(kind);
    if (!effect) return nullptr;
    effect->m_kindName = ToString(kind);
    effect->m_kind = kind;
    effect->m_source = GetSourceOfKind(kind);
    return effect;
}

void VxOptionEffect::ApplyToUnit(VxUnitActor* unit) {
    if (!unit || !unit->alive()) return;
    VxBuffEffectType buff = VxBuffEffectType::NONE;
    // NONE and MAX are excluded even when the name parses, since neither stands for a buff to
    // place.
    if (!TryParse(m_kindName, buff) || buff == VxBuffEffectType::NONE || buff == VxBuffEffectType::MAX)
        return;
    if (VxAgentBuff* container = unit->AgentBuff()) container->AddEffect(buff, unit, -1.0f, m_values);
}

std::string VxOptionEffect::GetRollColor(float rollPercent) {
    // Only exactly 100 gets this colour; 99.5 falls to the next tier.
    if (rollPercent == 100.0f) return "[FF5000]";
    if (rollPercent >= 85.0f) return "[FFFF00]";
    if (rollPercent >= 51.0f) return "[34A1FD]";
    return "[FFFFFF]";
}
