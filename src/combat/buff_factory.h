#pragma once
// The class of every buff kind, for VxAgentBuff::CreateEffect. Each kind has its own class:
// VxBuffEffectClass<K>::type names it. The headers of the effect families specialise it for the kinds
// they implement; the factory (buff_factory.cpp) includes them all. A family is one class holding the
// behaviour, with a row per kind (state, values, element, resources); each kind's class only binds
// its row.
//
// Kinds that fall back to VxPlainBuffEffect<K> only carry the base behaviour: they sit in their list,
// count their time down and end. That is the whole behaviour of the inert kinds (INCREASE_ATTACK_POWER,
// ATK_POWER, ADD_DMG_CRITICAL, CHAIN_LIGHTNING_DAMAGED to CHAIN_LIGHTNING_MOVE_SKILL,
// ADD_GOLD_KILLED_MONSTER, ATTACK_RANGE_UP, ATTACK_RANGE_DOWN and every AS_ kind: whatever they mean
// elsewhere is decided where their numbers are looked up) and of the idle kinds, whose own classes
// would compute nothing that reaches the game (their values are kept in m_values all the same).
// Any other kind without a specialisation fails the build here, so a family cannot be left out.
//
// Decisions:
// - RAGE_CREATE_UP (219) is idle: no behaviour is given for it (the option effect of that name
//   changes the stat block itself).
#include <array>
#include <cstddef>
#include <cstdint>

#include "combat/buff_effect.h"
#include "data/kinds/buff_effect_type.h"

// Kinds whose object does nothing by itself.
constexpr bool IsInertKind(VxBuffEffectType kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k == 1 || k == 7 || k == 18 || (k >= 158 && k <= 162) || (k >= 222 && k <= 224) ||
           (k >= 235 && k <= 256);
}

// Kinds whose classes have no behaviour: the stat kinds from DEF_PHY_POWER to SYMPATHY but
// ATTACK_SPEED, IGONERE_ANOMALIES and ADD_DMG_CRITICAL (option effects change the stat block for
// them), EXHAUST_IGONRE, the with-guardian kinds but ALL, the triggered-skill kinds from TORNADO to
// DMG_REDUCTION but PROTECT (counter-attack only counts, nothing reads it), MUST_CRITICAL, the rage
// kinds, GOBLIN_MOVE_SPEED_DOWN, RESURRECTION_HUNTER, the two grounds, TRANSFORM_SKELETON and
// ONE_SHOT_EXHAUST. The _DMG_DOWN, PROTECT and cow-summon kinds have classes of their own.
constexpr bool IsIdleKind(VxBuffEffectType kind) {
    const auto k = static_cast<std::int32_t>(kind);
    if (k >= 8 && k <= 22) return k != 13 && k != 16 && k != 18;
    return k == 33 || (k >= 115 && k <= 120) || (k >= 153 && k <= 157) || (k >= 163 && k <= 197) ||
           (k >= 203 && k <= 221) || (k >= 225 && k <= 228) || k == 230 || k == 257;
}

// The crowd-control and damage-over-time states, put on a unit with ApplyState.
constexpr bool IsStateKind(VxBuffEffectType kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k >= 258 && k <= 274;
}

template <VxBuffEffectType K>
class VxPlainBuffEffect final : public VxBuffEffect {};

template <VxBuffEffectType K>
struct VxBuffEffectClass {
    static_assert(IsInertKind(K) || IsIdleKind(K),
                  "this buff kind has no class: include its family's header in buff_factory.cpp");
    using type = VxPlainBuffEffect<K>;
};

// The index of kind's row in a family table (each row starts with its kind); the table's size when it
// has none, which the member classes refuse at compile time.
template <class Row, std::size_t N>
constexpr std::size_t VxRowIndex(const std::array<Row, N>& rows, VxBuffEffectType kind) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].kind == kind) return i;
    return N;
}

// The class of kind K in a table-driven family: the family's class given K's row of Rows.
template <VxBuffEffectType K, class Family, const auto& Rows>
class VxRowMember final : public Family {
    static constexpr std::size_t kRow = VxRowIndex(Rows, K);
    static_assert(kRow < Rows.size(), "no row for this kind in its family's table");

public:
    VxRowMember() : Family(Rows[kRow]) {}
};

// Binds kind K to a class of its own: VX_BUFF_CLASS(HEAL, VxHealEffect).
#define VX_BUFF_CLASS(KIND, CLASS)                     \
    template <>                                        \
    struct VxBuffEffectClass<VxBuffEffectType::KIND> { \
        using type = CLASS;                            \
    };

// Binds kind K to its family's member class: VX_FAMILY_MEMBER(BULLET_FIRE_ARROW, VxBulletMember).
#define VX_FAMILY_MEMBER(KIND, MEMBER) VX_BUFF_CLASS(KIND, MEMBER<VxBuffEffectType::KIND>)
