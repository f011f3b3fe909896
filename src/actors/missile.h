#pragma once
// VxMissile: the projectile actor a unit's missile event or effect launches. The actor manager ticks
// it once per frame in three exclusive phases: the target marker (while its life is above 0), the
// action effect (while its life is above 0), then the flight: pending sub-actions, then the move
// handler of its kind. The handler moves it, tests the enemy units (a sphere of m_range, or the box
// swept since the last frame when the frame's travel reaches m_range), hits them through the
// hit-record builder, splashes, and ends it (hit effect, hit sound, removal).
//
// Decisions:
// - The move handlers are bound by kind to the virtual operations below (a subclass's override is
//   the one that runs); GUIDED alone has a pre-update, and a switch to STRAIGHT keeps it.
// - The effects DelayPlayVFx spawns hang under the missile, so a trail follows the flight; they are
//   destroyed with it in any case.
// - Each missile counts its own copy of a sub-action's link time, and holds the sub-action's event
//   weakly: an event whose action went away is dropped instead of fired.
// - A missile ends once: a second end (a hit that ends the battle and clears every missile meanwhile)
//   spawns nothing more.
// - PARABOLA with a speed of 0 or less plans no flight time: it lands in its first frame.
// - RAND_STRAIGHT asks the map for its random generation point through a finder the game installs;
//   without one it logs an error and keeps its own x.
// - There is no debug set-up entry (InitDebug): nothing would call it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "combat/attack_info.h"
#include "core/util/geometry.h"
#include "data/kinds/element_type.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"

// The move kinds; the numbers are those of the action files.
#define VX_MISSILE_MOVE_TYPES(X) \
    X(GUIDED, 0)                 \
    X(STRAIGHT)                  \
    X(STRAIGHT_DIR) X(FIXED) X(RAND_STRAIGHT) X(RAND_FIXED) X(PARABOLA) X(RANGE_TARGET) X(CURVE) X(ATTACH)
ENGINE_ENUM(VxMissileMoveType, std::int32_t, VX_MISSILE_MOVE_TYPES)

class VxCriticalTable;
class VxMissileEvent;
class VxUnitActor;

// A linked missile event waiting to be fired from a flying missile.
struct VxMissileSubAction {
    VxMissileEvent* event = nullptr;
    float timeLeft = 0;
    std::weak_ptr<const bool> alive;  // expires with the event

    VxMissileEvent* operator->() const { return event; }
    bool operator==(std::nullptr_t) const { return event == nullptr || alive.expired(); }
};

class VxMissile : public VxActor {
    ENGINE_COMPONENT(VxMissile, VxActor)

public:
    static constexpr float GROUND_HEIGHT = 0.1f;
    static constexpr float SEARCH_RANGE = 100000.0f;
    static constexpr float RETURN_DELAY = 0.25f;
    static constexpr float RANDOM_GEN_DEPTH = 30.0f;
    // The configuration's gravity when no configuration is loaded (its own default).
    static constexpr float DEFAULT_GRAVITY = 9.8f;

    // The map's random generation point; none when the map has none.
    using RandomGenFinder = std::function<std::optional<engine::Vector3>()>;
    static void SetRandomGenFinder(RandomGenFinder finder) { s_randomGenFinder = std::move(finder); }
    static const RandomGenFinder& GetRandomGenFinder() { return s_randomGenFinder; }

    // ---- set-up, in the missile event's order ----
    void SetSkillDamageInfo(double increase, double elementDamage) {
        m_skillIncreaseDamage = increase, m_skillElementDamage = elementDamage;
    }
    // m_isPositionTarget, and the point on the ground.
    void SetTargetPositon(engine::Vector3 p) { m_isPositionTarget = true, m_targetPoint = {p.x, 0, p.z}; }
    void SetActionVFxData(const std::string& name, float duration, float scale, float delay) {
        m_actionVFx = name, m_actionVFxDuration = duration, m_actionVFxScale = scale,
        m_actionVFxDelay = delay;
    }
    // Places the missile at the launch point with the launch rotation; the first frame's sweep starts
    // at the launcher's position.
    using VxActor::Init;
    void Init(engine::Vector3 ownerPosition, engine::Vector3 launchPoint, engine::Quaternion rotation);
    // The shadow blob ("etc/shadow" with its shadow behaviour), made on the first show.
    void SetVisibleShadow(bool visible);
    // The effect under the missile for the rest of its life, at once or after delay scaled seconds.
    void DelayPlayVFx(const std::string& name, float delay, float scale);
    // RAND_STRAIGHT: to a random generation point's x, 30 further in z, facing -z.
    void UpdateRandomPosition();
    // PARABOLA: the ground direction to the target point, the planned time and the initial climb.
    void InitParabola();
    virtual void ApplyAbility() {}
    // Binds the move kind's handlers.
    virtual void SetUpdate(VxMissileMoveType kind);
    VxMissileMoveType MoveType() const { return m_moveType; }
    void AddSubActionData(VxMissileEvent* event);

    // ---- frame step and end ----
    void Tick() override;
    // Hit effect (turned to the flattened forward axis), hit sound, removal.
    virtual void Finish();
    // Removal without effects; the object goes at the end of the frame.
    void Remove();
    bool IsEnded() const;

    // ---- move handlers ----
    virtual void GUIDED_PRE_UPDATE();
    virtual void GUIDED_UPDATE();
    virtual void STRAIGHT_DIR_UPDATE();
    virtual void STRAIGHT_UPDATE();
    virtual void CURVE_UPDATE();
    virtual void FIXED_UPDATE();
    virtual void RAND_STRAIGHT_UPDATE();
    virtual void RAND_FIXED_UPDATE();
    virtual void PARABOLA_UPDATE();
    virtual void RANGE_TARGET_UPDATE();

    // ---- hits ----
    bool IsAppliedUnit(int unitId) const;
    void AddAppliedUnit(int unitId) { m_applyUnitIDs.push_back(unitId); }
    // A sphere of radius at point against the missile: its own sphere, or this frame's swept box when
    // it travelled at least m_range.
    bool IsCollision(engine::Vector3 point, float radius, bool flat);
    // One hit record on unit, then its hit action unless missed or dodged.
    void ApplyHit(VxUnitActor& unit, engine::Vector3 direction);
    // Every enemy in the splash sphere but except, pushed away from centre; not entered in the hit list.
    void ApplySplash(VxUnitActor* except, engine::Vector3 centre);
    // RANGE_TARGET: the nearest new enemy within m_range; ends the missile when none is left to strike.
    void HitNearestTarget();
    // An enemy the missile may test: listed, with a stat block, on another team, hittable.
    bool IsEnemy(const VxUnitActor* unit) const;

    void OnDestroy() override;

    std::string m_skillIndex;
    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    double m_skillIncreaseDamage = 0, m_skillElementDamage = 0;
    VxElementType m_element = VxElementType::PHYSICAL;
    bool m_isSkill = true;
    bool m_isAwaysHit = false;
    VxCriticalType m_criticalType = VxCriticalType::NORMAL;
    int m_applyID = 0;
    int m_masterID = 0;
    std::int64_t m_masterLevel = 0;
    double m_damage = 0;
    double m_damageGuardian = 0;
    std::shared_ptr<VxCriticalTable> m_damageInfo;
    std::string m_pathAction;
    engine::Ref<VxUnitActor> m_masterActor;
    engine::Ref<VxUnitActor> m_targetUnit;
    bool m_isPositionTarget = false;
    engine::Vector3 m_targetPoint{}, m_targetOffset{};
    float m_range = 0, m_splashRange = 0, m_speed = 0;
    float m_curveWidth = 0, m_curveWeight = 0;
    bool m_isCheckCollision = true, m_isPiercing = false, m_isTickDamage = false;
    std::string m_hitVFxName;
    float m_hitVFxScale = 1, m_hitVFxDuration = 0;
    std::string m_hitSFxName;
    int m_targetCount = 0;
    float m_targetDelayTime = 0;
    std::string m_targetHitVfx, m_targetHitSfx;
    float m_tickTime = 0, m_time = 0, m_startDelayTime = 0, m_waitTime = 0, m_lifeTime = 0;
    float m_arrivalTime = 0;
    float m_debuffDuration = 0;  // duration of the state a trap applies
    float m_timeSpeed = 1, m_returnDistance = 0, m_returnSpeed = 0;
    std::string m_targetVFx;
    float m_targetVFxDuration = 0, m_targetVFxScale = 1;
    float m_actionVFxDelay = 0;
    std::string m_actionVFx;
    float m_actionVFxDuration = 0, m_actionVFxScale = 1;
    float m_camShakeDuration = 0, m_camShakeAmount = 0;
    bool m_isTransitionGuide = false;
    std::vector<int> m_applyUnitIDs;
    float m_startHeight = 0, m_halfRange = 0;
    engine::Vector3 m_lastPosition{}, m_startPosition{};
    engine::Vector3 m_moveDirection{0, 0, 1};
    float m_curveDistance = 0;
    engine::Vector3 m_startForward{0, 0, 1}, m_startRight{1, 0, 0};
    VxObb m_sweepBox;
    bool m_isSweepBoxDirty = true;
    engine::Ref<engine::GameObject> m_shadow;
    std::vector<VxMissileSubAction> m_subActions;
    std::vector<engine::Ref<engine::GameObject>> m_vfxObjects;
    std::function<void()> DoPreUpdate, DoUpdate;
    float m_guideTime = 0, m_returnDelay = 0, m_parabolaSpeed = 0, m_parabolaTime = 0;

    // How a move handler walks the enemies that pass its collision test.
    struct WalkRule {
        enum class Direction { FORWARD, TO_UNIT, GIVEN };
        enum class Splash { NONE, FIRST, EACH };
        bool flat = true;
        Direction direction = Direction::FORWARD;
        engine::Vector3 given{};
        Splash splash = Splash::NONE;
        bool endAtFirst = false;
    };
    // Every listed enemy not yet hit that passes IsCollision: entered in the hit list, hit, splashed
    // by the rule; true when the missile ended at one.
    bool WalkEnemies(const WalkRule& rule);

protected:
    // STRAIGHT and CURVE after their move: the walk (when walk) with the forward axis, a splash on the
    // first unit hit, the end at it unless piercing; then the ground ends the missile.
    void WalkThenLand(bool walk);
    // m_lifeTime -= dt; ends the missile at 0 or below (true then).
    bool LifeEnded(float dt);
    // The tick damage's once-a-second hit-list reset.
    void UpdateTickReset(float dt);
    // FIXED, RAND_FIXED and RANGE_TARGET: the hold at the start, then the life check, the tick reset and
    // the time; false while holding or once ended.
    bool WaitThenAge(float dt);
    // At height 0 when at most GROUND_HEIGHT (true then).
    bool LandOnGround();
    void MoveForward(float distance);
    // Spawns a world effect; none for an empty name.
    static engine::GameObject* SpawnVFx(const std::string& name, engine::Vector3 position,
                                        engine::Quaternion rotation, float life, float scale);
    static void PlaySound(const std::string& name);
    static float Gravity();

private:
    void GuidedToPoint(float dt);
    void FireSubActions(float dt);
    engine::Routine CoDelayPlayVFx(std::string name, float delay, float scale);
    engine::Routine CoRangeTarget();
    // The effect under the missile with the life it has left, kept for its end.
    void KeepVFx(const std::string& name, float scale);

    inline static RandomGenFinder s_randomGenFinder;
    VxMissileMoveType m_moveType = VxMissileMoveType::GUIDED;
    bool m_isEnded = false;
};
