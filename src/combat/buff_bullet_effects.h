#pragma once
// The bullet family: a passive on a shooting unit that replaces the missile its missile event would
// fire with a magic bullet of a fixed model and element. Each call makes a new bullet; with two
// members on one unit the container asks the later one first.
#include <array>
#include <string_view>

#include "combat/buff_factory.h"
#include "data/kinds/element_type.h"

struct VxBulletRow {
    VxBuffEffectType kind;
    std::string_view name;  // missile model "model/missile/{name}"
    VxElementType element;
};

// The chain-lightning bullet carries HOLY and the earth bullet DARK; no member uses THUNDER.
inline constexpr std::array<VxBulletRow, 6> kBulletRows = {{
    {VxBuffEffectType::BULLET_FIRE_ARROW, "m_bullet_fire", VxElementType::FIRE},
    {VxBuffEffectType::BULLET_ICE_PIECE, "m_bullet_water", VxElementType::WATER},
    {VxBuffEffectType::BULLET_CHAIN_LIGHTNING, "m_bullet_lightning_1", VxElementType::HOLY},
    {VxBuffEffectType::BULLET_EARTH_PIECE, "m_bullet_earth", VxElementType::DARK},
    {VxBuffEffectType::BULLET_DARK_FORCE, "m_bullet_dark", VxElementType::DARK},
    {VxBuffEffectType::BULLET_PIERCING_LIGHT, "m_bullet_holy", VxElementType::HOLY},
}};

class VxBulletEffect : public VxBuffEffect {
public:
    explicit VxBulletEffect(const VxBulletRow& row) : m_row(row) {}

    // A new bullet from the actor manager's CreateBullet with the row's model and element.
    VxMissile* GetOverrideMissile() override;

    const VxBulletRow& m_row;
};

template <VxBuffEffectType K>
using VxBulletMember = VxRowMember<K, VxBulletEffect, kBulletRows>;

VX_FAMILY_MEMBER(BULLET_FIRE_ARROW, VxBulletMember)
VX_FAMILY_MEMBER(BULLET_ICE_PIECE, VxBulletMember)
VX_FAMILY_MEMBER(BULLET_CHAIN_LIGHTNING, VxBulletMember)
VX_FAMILY_MEMBER(BULLET_EARTH_PIECE, VxBulletMember)
VX_FAMILY_MEMBER(BULLET_DARK_FORCE, VxBulletMember)
VX_FAMILY_MEMBER(BULLET_PIERCING_LIGHT, VxBulletMember)
