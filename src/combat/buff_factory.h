#pragma once
// The class of every buff kind, for VxAgentBuff::CreateEffect. Each kind has its own class:
// VxBuffEffectClass<K>::type names it. The headers of the effect families specialise it for the kinds
// they implement; the factory (buff_factory.cpp) includes them all.
//
// Kinds that fall back to VxPlainBuffEffect<K> only carry the base behaviour: they sit in their list,
// count their time down and end. That is the whole behaviour of INCREASE_ATTACK_POWER, ATK_POWER,
// ADD_DMG_CRITICAL, CHAIN_LIGHTNING_DAMAGED to CHAIN_LIGHTNING_MOVE_SKILL, ADD_GOLD_KILLED_MONSTER,
// ATTACK_RANGE_UP, ATTACK_RANGE_DOWN and every AS_ kind (whatever they mean elsewhere is decided where
// their numbers are looked up). The families not written yet (bullets, state on damaged, state on
// hit, chance, traps, curses and the damage bonuses) also use it for now; IsInertKind tells the two
// apart.
#include <cstdint>

#include "combat/buff_effect.h"
#include "data/kinds/buff_effect_type.h"

// Kinds whose object does nothing by itself.
constexpr bool IsInertKind(VxBuffEffectType kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k == 1 || k == 7 || k == 18 || (k >= 158 && k <= 162) || (k >= 222 && k <= 224) ||
           (k >= 235 && k <= 256);
}

template <VxBuffEffectType K>
class VxPlainBuffEffect final : public VxBuffEffect {};

template <VxBuffEffectType K>
struct VxBuffEffectClass {
    using type = VxPlainBuffEffect<K>;
};
