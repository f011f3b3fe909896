#pragma once
// VxMissile: the projectile actor a unit's missile event or effect launches. So far the fields that
// bullets and traps are given and the move kind they are bound to; the flight, the hit tests and the
// hit records come with the missile's own work.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "combat/attack_info.h"
#include "data/kinds/element_type.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/transform.h"

// The move kinds; the numbers are those of the action files.
#define VX_MISSILE_MOVE_TYPES(X)                                                                      \
    X(GUIDED, 0) X(STRAIGHT) X(STRAIGHT_DIR) X(FIXED) X(RAND_STRAIGHT) X(RAND_FIXED) X(PARABOLA) \
    X(RANGE_TARGET) X(CURVE) X(ATTACH)
ENGINE_ENUM(VxMissileMoveType, std::int32_t, VX_MISSILE_MOVE_TYPES)

class VxCriticalTable;
class VxMissileEvent;
class VxUnitActor;

class VxMissile : public VxActor {
    ENGINE_COMPONENT(VxMissile, VxActor)

public:
    // Binds the move kind's handlers (only the kind is kept until the flight exists).
    virtual void SetUpdate(VxMissileMoveType kind) { m_moveType = kind; }
    VxMissileMoveType MoveType() const { return m_moveType; }

    // ---- used by the action events ----
    // Decision: until the flight exists, Init places the missile, and the shadow, trail-effect and
    // preparation calls keep their values for it.
    void SetSkillDamageInfo(double increase, double elementDamage) {
        m_skillIncreaseDamage = increase, m_skillElementDamage = elementDamage;
    }
    // m_isPositionTarget, and the point on the ground.
    void SetTargetPositon(engine::Vector3 p) { m_isPositionTarget = true, m_targetPoint = {p.x, 0, p.z}; }
    void SetActionVFxData(const std::string& name, float duration, float scale, float delay) {
        m_actionVFx = name, m_actionVFxDuration = duration, m_actionVFxScale = scale, m_actionVFxDelay = delay;
    }
    // Places the missile at the launch point with the launch rotation (beside the actor's own Init).
    using VxActor::Init;
    void Init(engine::Vector3 ownerPosition, engine::Vector3 launchPoint, engine::Quaternion rotation) {
        m_ownerPosition = ownerPosition;
        transform().SetPositionAndRotation(launchPoint, rotation);
    }
    void SetVisibleShadow(bool visible) { m_isShadowVisible = visible; }
    void DelayPlayVFx(const std::string& name, float delay, float scale) {
        m_trailVFx = name, m_trailVFxDelay = delay, m_trailVFxScale = scale;
    }
    void UpdateRandomPosition() { m_isRandomPrepared = true; }
    void InitParabola() { m_isParabolaPrepared = true; }
    virtual void ApplyAbility() {}
    // A linked missile event launched after its link time; owned by its action.
    void AddSubActionData(VxMissileEvent* event) { m_subActions.push_back(event); }

    double m_skillIncreaseDamage = 0, m_skillElementDamage = 0;
    float m_camShakeDuration = 0, m_camShakeAmount = 0;
    int m_applyID = 0;
    std::shared_ptr<VxCriticalTable> m_damageInfo;
    std::string m_pathAction;
    engine::Ref<VxUnitActor> m_targetUnit;
    double m_damageGuardian = 0;
    float m_startDelayTime = 0, m_waitTime = 0, m_arrivalTime = 0, m_timeSpeed = 1, m_speed = 0;
    float m_returnDistance = 0, m_returnSpeed = 0, m_curveWeight = 1, m_curveWidth = 1;
    std::string m_hitVFxName, m_hitSFxName;
    float m_hitVFxScale = 1, m_hitVFxDuration = 0, m_splashRange = 0;
    engine::Vector3 m_targetOffset{}, m_targetPoint{}, m_ownerPosition{};
    bool m_isPositionTarget = false;
    std::string m_targetVFx;
    float m_targetVFxDuration = 0, m_targetVFxScale = 1;
    std::string m_actionVFx;
    float m_actionVFxDuration = 0, m_actionVFxScale = 1, m_actionVFxDelay = 0;
    bool m_isCheckCollision = true, m_isPiercing = false, m_isTickDamage = false, m_isTransitionGuide = false;
    int m_targetCount = 0;
    float m_targetDelayTime = 0;
    std::string m_targetHitVfx, m_targetHitSfx;
    bool m_isShadowVisible = false, m_isRandomPrepared = false, m_isParabolaPrepared = false;
    std::string m_trailVFx;
    float m_trailVFxDelay = 0, m_trailVFxScale = 1;
    std::vector<VxMissileEvent*> m_subActions;
    // ---- end of used by the action events ----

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
