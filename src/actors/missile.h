#pragma once
// VxMissile: the projectile actor a unit's missile event or effect launches. So far the fields that
// bullets and traps are given and the move kind they are bound to; the flight, the hit tests and the
// hit records come with the missile's own work.
#include <cstdint>
#include <string>

#include "actors/actor.h"
#include "combat/attack_info.h"
#include "data/kinds/element_type.h"
#include "engine/enum_names.h"

// The move kinds; the numbers are those of the action files.
#define VX_MISSILE_MOVE_TYPES(X)                                                                      \
    X(GUIDED, 0) X(STRAIGHT) X(STRAIGHT_DIR) X(FIXED) X(RAND_STRAIGHT) X(RAND_FIXED) X(PARABOLA) \
    X(RANGE_TARGET) X(CURVE) X(ATTACH)
ENGINE_ENUM(VxMissileMoveType, std::int32_t, VX_MISSILE_MOVE_TYPES)

class VxMissile : public VxActor {
    ENGINE_COMPONENT(VxMissile, VxActor)

public:
    // Binds the move kind's handlers (only the kind is kept until the flight exists).
    virtual void SetUpdate(VxMissileMoveType kind) { m_moveType = kind; }
    VxMissileMoveType MoveType() const { return m_moveType; }

    std::string m_skillIndex;
    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    VxElementType m_element = VxElementType::PHYSICAL;
    bool m_isSkill = true;
    bool m_isAwaysHit = false;
    VxCriticalType m_criticalType = VxCriticalType::NORMAL;
    int m_masterID = 0;
    std::int64_t m_masterLevel = 0;
    double m_damage = 0;
    float m_range = 0;
    float m_lifeTime = 0;
    float m_debuffDuration = 0;  // duration of the state a trap applies

private:
    VxMissileMoveType m_moveType = VxMissileMoveType::GUIDED;
};
