#pragma once
// The event kinds of action scripts, by group: movement and facing, targeting and hits, presentation,
// state and effects. Times marked as frames in the files are seconds here. VxActionElements lists
// every element name the reader knows with the kind it makes.
//
// Decisions:
// - aim, replace, projectile, radialBlur and ignoreAgro are read and kept but change nothing.
// - summon makes no minion until the actor manager makes minions: a hunter's summon logs an error.
// - A flat direction of length at most 1e-5 is the zero vector.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/action_event.h"
#include "actors/missile.h"
#include "actors/unit_type.h"
#include "combat/attack_info.h"
#include "data/kinds/buff_effect_type.h"
#include "data/kinds/element_type.h"
#include "engine/math.h"

class VxMissile;
namespace engine {
class GameObject;
}

#define VX_CHAIN_LINK_KINDS(X) X(DISTANCE, 0) X(FRAME) X(MAX)
ENGINE_ENUM(VxChainLinkKind, std::int32_t, VX_CHAIN_LINK_KINDS)
#define VX_TARGET_PICK_KINDS(X) X(NEAR, 0) X(FAR) X(ALL)
ENGINE_ENUM(VxTargetPickKind, std::int32_t, VX_TARGET_PICK_KINDS)

// Shared geometry of the events.
struct VxActionGeometry {
    // right × x + world up × y + forward × z of the unit's current axes.
    static engine::Vector3 WorldOffset(const VxUnitActor& unit, engine::Vector3 offset);
    // (b − a) flat and normalised; zero when its length is at most 1e-5.
    static engine::Vector3 FlatDirection(engine::Vector3 a, engine::Vector3 b);
};

#define VX_EVENT_BODY                               \
public:                                             \
    void Read(const VxActionAttrs& attrs) override; \
    void Execute(VxUnitActor& unit) override;

// ---- movement and facing ----
class VxMoveEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_moveSpeed = 0, m_duration = 0;
    engine::Vector3 m_offset{};
};
class VxMoveDistanceEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_distance = 0, m_duration = 0;
    engine::Vector3 m_offset{};
    bool m_isLook = false;
};
class VxMoveAttackEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_dist = 0, m_duration = 0;
    engine::Vector3 m_offset{};
    bool m_isNearTarget = false;
};
class VxMoveCrossEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_distance = 0, m_duration = 0;
};
class VxMoveForcedEvent : public VxActionEvent {
    VX_EVENT_BODY
    engine::Vector3 m_direction{};
    float m_moveSpeed = 0, m_duration = 0;
};
class VxMoveStopEvent : public VxActionEvent {
    VX_EVENT_BODY
};
class VxTargetMoveEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_moveSpeed = 0, m_duration = 0;
    bool m_isCheckDist = false;
};
class VxTargetParabolaMoveEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_moveSpeed = 0, m_timeSpeed = 0;
};
class VxTeleportEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_isTargetPosition = false;
    engine::Vector3 m_offset{};
    bool m_isChangeTarget = false, m_isClosestStart = false;
};
class VxRotEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_x = 0, m_y = 0, m_z = 0;
};
class VxRotForcedEvent : public VxActionEvent {
    VX_EVENT_BODY
    engine::Vector3 m_direction{};
};
class VxRotateEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_lock = false;
};
class VxMovelockEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_lock = false;
};
class VxLookAtTargetEvent : public VxActionEvent {
    VX_EVENT_BODY
};

// ---- targeting and hits ----
// What every damaging kind reads first ("element" to "applyID").
struct VxJudgeFields {
    VxElementType m_element = VxElementType::PHYSICAL;
    float m_damage = 100;  // percent
    bool m_alwaysHit = false;
    bool m_isSkill = false;
    VxCriticalType m_critical = VxCriticalType::NORMAL;
    int m_applyID = 0;
    // Damage value: the skill damage value for skills, else attack × damage percent.
    double DamageValue(const VxUnitActor& unit) const;
};
class VxJudgeEvent : public VxActionEvent, public VxJudgeFields {
    VX_EVENT_BODY
};
// The placement and reach fields the two volume kinds share.
struct VxVolumeFields {
    float m_range = 0, m_duration = 0;
    engine::Vector3 m_offset{};
    bool m_attach = false, m_onlyTarget = false;
    int m_targetCount = 0;
    bool m_isFreindly = false;
};
class VxJudgeBoxEvent : public VxActionEvent, public VxJudgeFields, public VxVolumeFields {
    VX_EVENT_BODY
    float m_frontDist = 0;
};
class VxJudgeCircleEvent : public VxActionEvent, public VxJudgeFields, public VxVolumeFields {
    VX_EVENT_BODY
    bool m_isNoDamage = false;
};
class VxMissileEvent : public VxActionEvent, public VxJudgeFields {
    VX_EVENT_BODY
    // A linked missile launched from a flying one.
    void LaunchFromMissile(VxMissile& flying);

    std::string m_name;
    float m_startDelay = 0;
    float m_damageGuardian = 0;
    int m_targetCnt = 0;
    float m_targetDelay = 0;
    std::string m_targetHitVfx, m_targetHitSfx, m_node, m_vfx;
    float m_vfxScale = 1, m_moveSpeed = 0, m_curveWeight = 1, m_curveWidth = 1;
    engine::Vector3 m_launchOffset{}, m_launchDirection{};
    std::string m_hitVfx;
    float m_hitVfxScale = 1, m_hitVfxDuration = 0;
    engine::Vector3 m_targetOffset{};
    std::string m_hitSfx;
    float m_splashRange = 0;
    bool m_isPosTarget = false, m_createTarget = false;
    float m_rx = 0, m_rz = 0, m_randRange = 0, m_wait = 0;
    VxMissileMoveType m_moveType = VxMissileMoveType::GUIDED;
    float m_hitRange = 0.5f, m_lifeTime = 0;
    bool m_isPiercing = false, m_isCollision = true, m_tickDmg = false;
    float m_scale = 1, m_destTime = 0, m_returnSpeed = 0, m_returnDist = 0, m_timeSpeed = 1;
    std::string m_actionVFx;
    float m_actionVFxDuration = 0, m_actionVFxScale = 1;
    std::string m_castVFx;
    float m_castVFxDuration = 0, m_castVFxScale = 1;
    bool m_shadow = false, m_isTransitionGuide = false;
    float m_camShakeDuration = 0, m_camShakeAmount = 0;
    std::optional<int> m_rinkId;
    // Expires with the event: a missile holding it as a sub-action drops it once its action is gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);

    // A missile lives 5 s when its file gives no life time.
    static constexpr float DEFAULT_LIFE_TIME = 5.0f;

private:
    // The judge, flight and hit values both launches copy from the event.
    void SetJudge(VxMissile& missile) const;
    void SetFlight(VxMissile& missile) const;
    void SetHits(VxMissile& missile) const;
    // Places the missile from base on the axes of from, then the shadow, trail, kind preparation,
    // move kind and linked missiles.
    void Launch(VxMissile& missile, engine::GameObject& from, engine::Vector3 ownerPosition,
                engine::Vector3 base, bool fromUnit);
};
class VxChainLinkEvent : public VxActionEvent {
    VX_EVENT_BODY
    VxChainLinkKind m_kind = VxChainLinkKind::DISTANCE;
    float m_value = 0;
};
class VxTargetEvent : public VxActionEvent {
    VX_EVENT_BODY
    VxTargetPickKind m_distType = VxTargetPickKind::NEAR;
    static constexpr float NEAR_RANGE = 100000.0f;
    static constexpr float FAR_RANGE = 20.0f;
};
class VxTargetAimEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
    std::string m_node;
    bool m_look = true;
};
class VxSummonEvent : public VxActionEvent {
    VX_EVENT_BODY
    int m_minonIdx = 0;
    engine::Vector3 m_offset{};
};
class VxHitResetEvent : public VxActionEvent {
    VX_EVENT_BODY
};
// Accepted and kept; no effect.
class VxAimEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_aimTime = 0;
    std::string m_aimerName;
};
class VxReplaceEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_replaceTime = 0;
    std::string m_replaceName;
};
class VxProjectileEvent : public VxActionEvent {
    VX_EVENT_BODY
    std::string m_projectilePath, m_launcherName;
};

// ---- presentation ----
class VxAniEvent : public VxActionEvent {
    VX_EVENT_BODY
    static constexpr float DEFAULT_BLEND = 0.1f;
    std::string m_name;
    bool m_loop = false;
    float m_aniSpeed = 1, m_blend = 0;
    int m_layer = 0;
    bool m_reset = false;
};
class VxVfxEvent : public VxActionEvent {
    VX_EVENT_BODY
    std::string m_name, m_node;
    bool m_attach = false;
    float m_duration = 0;
    engine::Vector3 m_position{}, m_angles{};
    bool m_isTarget = false;
    float m_scale = 1;
};
class VxSfxEvent : public VxActionEvent {
    VX_EVENT_BODY
    std::string m_name;
    int m_cnt = 0;
    float m_delay = 0, m_life = 0, m_startDelay = 0;
};
class VxCamShakeEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0, m_amount = 0;
};
class VxRimEvent : public VxActionEvent {
    VX_EVENT_BODY
    // The rim colour of an element; white for PHYSICAL and any other value.
    static engine::Color ColourOf(VxElementType element);
    VxElementType m_element = VxElementType::PHYSICAL;
};
class VxWeaponVFxEvent : public VxActionEvent {
    VX_EVENT_BODY
    std::string m_name;
    float m_duration = 0;
};
class VxWeaponVisibleEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_visible = false;
};
class VxWeaponScaleEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_scale = 1, m_duration = 0;
};
class VxModelPosEvent : public VxActionEvent {
    VX_EVENT_BODY
    engine::Vector3 m_position{};
    float m_duration = 0;
};
class VxFrmFreezeEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
};
class VxInvisibleEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
};
// Accepted and kept; no effect.
class VxRadialBlurEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
};

// ---- state and effects ----
class VxStateEvent : public VxActionEvent {
    VX_EVENT_BODY
    VxUnitState m_state = VxUnitState::MAX;
};
class VxEndEvent : public VxActionEvent {
    VX_EVENT_BODY
    static constexpr float ANI_BLEND = 0.08f;
    VxUnitState m_state = VxUnitState::MAX;
    std::string m_ani;
};
class VxBuffEvent : public VxActionEvent {
    VX_EVENT_BODY
    VxBuffEffectType m_type = VxBuffEffectType::NONE;
    float m_duration = 0;
    std::vector<double> m_values;
};
class VxDebuffEvent : public VxBuffEvent {
public:
    void Execute(VxUnitActor& unit) override;
    // Shown over a unit whose crowd-control immunity refuses the state.
    static constexpr std::string_view IMMUNE_TEXT = "Immune";
    engine::Vector3 m_direction{};
    int m_attackerId = 0;
    std::int64_t m_attackerLevel = 0;
    double m_attack = 0;
    bool m_forced = true;
};
class VxHealEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0, m_tick = 0, m_hpRate = 0;
};
class VxNotargetEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
};
class VxIgnoreCCEvent : public VxActionEvent {
    VX_EVENT_BODY
    float m_duration = 0;
};
class VxIgnoreDamagedEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_enable = false;
};
// Accepted and kept; no effect.
class VxIgnoreAgroEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_enable = false;
};
// No element makes this kind.
class VxIgnoreCollisionEvent : public VxActionEvent {
    VX_EVENT_BODY
    bool m_enable = false;
};
class VxInvincibleEvent : public VxActionEvent {
    VX_EVENT_BODY
};

#undef VX_EVENT_BODY

// The element table of the reader.
struct VxActionElement {
    std::string_view name;
    std::unique_ptr<VxActionEvent> (*create)();
};
struct VxActionElements {
    static constexpr std::size_t COUNT = 48;
    static const std::array<VxActionElement, COUNT>& All();
    // The element of that exact name, or null.
    static const VxActionElement* Find(std::string_view name);
};
