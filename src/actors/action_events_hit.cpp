// Targeting and hit events.
#include "actors/action.h"
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/minion_actor.h"
#include "actors/missile.h"
#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/buff_container.h"
#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"

using engine::Vector3;

// Plays the events that choose targets and deal hits. A direct judge builds a damage record and
// hands it to the current target at once, while box, circle and missile events copy the unit's
// stats and their own settings into a new object that carries them from then on. Missile events
// fill that object through SetJudge, SetFlight and SetHits and finish in Launch, whether a unit or
// a flying missile starts them. The unit's current target links the events: target events set it
// and strikes read it, so their order within an action matters.
double VxJudgeFields::DamageValue(const VxUnitActor& unit) const {
    const VxUnitStats* stats = unit.Stats();
    if (stats == nullptr) return 0;
    // A skill hit takes the unit's skill attack as it stands and ignores m_damage; any other hit
    // takes m_damage as a percentage of the normal attack.
    return m_isSkill ? stats->GetSkillAttack() : VxUtil::ApplyPercent(stats->GetAttack(), m_damage);
}

namespace {
// The result is a reference, so an event without an action needs a string that outlives the call.
// That string is made once and never deleted, which keeps it valid even while statics are
// destroyed at exit.
const std::string& SkillIndexOf(const VxActionEvent& event) {
    static const auto* none = new std::string();
    return event.m_action != nullptr ? event.m_action->m_skillIndex : *none;
}

// What both volume kinds are given (the box adds its front distance and rotation).
void FillVolume(VxJudgeShape& volume, const VxActionEvent& event, const VxJudgeFields& judge,
                const VxVolumeFields& reach, VxUnitActor& unit, double damage) {
    // The stat block is dereferenced without a test here, so callers must pass CanStrike first, as
    // the box and circle events do.
    const VxUnitStats& stats = *unit.Stats();
    volume.m_skillIndex = SkillIndexOf(event);
    volume.m_attackerType = unit.m_attackerType;
    volume.SetSkillDamageInfo(stats.m_skillDamage, stats.GetElementDamage(judge.m_element));
    volume.m_element = judge.m_element;
    volume.m_criticalType = judge.m_critical;
    volume.m_applyID = judge.m_applyID;
    volume.m_isAwaysHit = judge.m_alwaysHit;
    volume.m_isSkill = judge.m_isSkill;
    volume.m_teamIdx = unit.m_teamIdx;
    volume.m_masterID = stats.m_unitId;
    volume.m_masterLevel = stats.m_setUpValue;
    volume.m_hitPoint = stats.GetHitChance();
    volume.m_damageInfo = stats.m_criticalTable;
    volume.m_pathAction = event.m_path;
    volume.m_lifeTime = reach.m_duration;
    volume.m_targetCount = reach.m_targetCount;
    volume.m_isApplyFreindly = reach.m_isFreindly;
    volume.m_damage = damage;
    // The offset is turned into the unit's axes before it is added, so the volume starts in front
    // of or beside the unit whichever way it faces.
    volume.transform().SetPosition(unit.Position() + VxActionGeometry::WorldOffset(unit, reach.m_offset));
    if (reach.m_onlyTarget && unit.TargetUnit() != nullptr && unit.TargetUnit()->Stats() != nullptr)
        volume.m_targetId = unit.TargetUnit()->Stats()->m_unitId;
}

// Runs after the volume has its world position and after Init. Without m_attach the volume stays
// where it was placed and gets no master actor; with it, the volume becomes a child of the unit's
// object.
void AttachVolume(VxJudgeShape& volume, const VxVolumeFields& reach, VxUnitActor& unit) {
    if (!reach.m_attach) return;
    volume.m_masterActor = engine::Ref<VxUnitActor>(&unit);
    VxUtil::AttachChild(&unit.gameObject(), &volume.gameObject());
}

// Guards every strike that reads the stat block. The kind is used only in the log text, to tell
// which event was dropped.
bool CanStrike(const VxUnitActor& unit, const char* kind) {
    if (unit.Stats() != nullptr) return true;
    engine::Log::Error(std::string(kind) + " event: the unit has no stat block; no hit");
    return false;
}
}  // namespace

void VxJudgeEvent::Execute(VxUnitActor& unit) {
    VxUnitActor* target = unit.TargetUnit();
    // CanStrike comes last because it logs: a missing or unhittable target is an ordinary case and
    // ends silently, and only a missing stat block is reported.
    if (target == nullptr || !target->IsPossibleHit() || !CanStrike(unit, "judge")) return;
    VxAttackDataManager* builder = VxAttackDataManager::Instance();
    if (builder == nullptr) return;
    if (m_isSkill) m_damage = 100;  // kept for later plays
    const VxUnitStats& stats = *unit.Stats();
    const Vector3 direction = VxUtil::GetFlatDirection(target->Position(), unit.Position());
    // The record gets both the percentage damage and the skill attack, together with m_isSkill, so
    // the choice between them is left to the builder, unlike in DamageValue.
    VxAttackInfo record =
        builder->GetAttackData(m_element, stats.m_unitId, stats.m_setUpValue, stats.m_criticalTable.get(),
                               *target, VxUtil::ApplyPercent(stats.GetAttack(), m_damage),
                               stats.GetSkillAttack(), m_critical, m_alwaysHit, direction, m_isSkill);
    record.m_skillIndex = SkillIndexOf(*this);
    record.m_attackerType = unit.m_attackerType;
    record.SetSkillDamage(stats.m_skillDamage, stats.GetElementDamage(m_element));
    // The target receives the record even when it is a miss or a dodge; only the reaction below is
    // held back.
    target->AddDamage(record);
    if (record.m_isMiss || record.m_isDodge) return;
    // The reaction action is given the unit's plain attack, not the damage worked out for this
    // hit.
    target->ActionCtrl().PlayApplyAction(m_path, direction, m_applyID, stats.m_unitId, stats.m_setUpValue,
                                         stats.GetAttack(), true);
}

void VxJudgeBoxEvent::Execute(VxUnitActor& unit) {
    VxJudgeManager* judges = VxJudgeManager::Instance();
    if (judges == nullptr || !CanStrike(unit, "judgeBox")) return;
    VxJudgeBox* box = judges->CreateJudgeBox();
    if (box == nullptr) return;
    // The event is passed three times because it plays three parts: the action event, the judge
    // fields and the volume fields.
    FillVolume(*box, *this, *this, *this, unit, DamageValue(unit));
    box->m_frontDist = m_frontDist;
    box->m_range = m_range;
    box->transform().SetRotation(unit.transform().rotation());
    // Init comes after every field, the position and the rotation are set, so whatever it reads is
    // already this event's data. A new field belongs above this call.
    box->Init();
    AttachVolume(*box, *this, unit);
}

void VxJudgeCircleEvent::Execute(VxUnitActor& unit) {
    VxJudgeManager* judges = VxJudgeManager::Instance();
    if (judges == nullptr || !CanStrike(unit, "judgeCircle")) return;
    VxJudgeCircle* circle = judges->CreateJudgeCircle();
    if (circle == nullptr) return;
    // With m_isNoDamage the circle is still created and still carries its apply ID and target
    // settings, but with a damage of 0.
    FillVolume(*circle, *this, *this, *this, unit, m_isNoDamage ? 0.0 : DamageValue(unit));
    circle->m_isNoDamage = m_isNoDamage;
    circle->m_range = m_range;
    circle->Init();
    AttachVolume(*circle, *this, unit);
}

// Fires a missile from the unit at its current target. The missile is obtained first, then filled
// with stats, judge, flight and hit settings, then given a target point if the event aims at a
// place, and Launch runs last because it reads what was set before.
void VxMissileEvent::Execute(VxUnitActor& unit) {
    VxUnitActor* target = unit.TargetUnit();
    if (target == nullptr || !CanStrike(unit, "missile")) return;
    VxMissile* missile = nullptr;
    // Only non-skill shots ask the buff container for a replacement missile. If it has none, or
    // the shot is a skill, a missile is created from this event's name and scale.
    if (!m_isSkill) missile = unit.AgentBuff()->GetOverrideMissile();
    if (missile == nullptr) {
        VxActorManager* actors = VxActorManager::Instance();
        if (actors == nullptr) return;
        missile = actors->CreateMissile(m_name, m_scale);
    }
    const VxUnitStats& stats = *unit.Stats();
    const double damage = DamageValue(unit);
    missile->m_camShakeDuration = m_camShakeDuration;
    missile->m_camShakeAmount = m_camShakeAmount;
    missile->m_skillIndex = SkillIndexOf(*this);
    missile->m_attackerType = unit.m_attackerType;
    missile->SetSkillDamageInfo(stats.m_skillDamage, stats.GetElementDamage(m_element));
    SetJudge(*missile);
    missile->m_masterID = stats.m_unitId;
    missile->m_masterLevel = stats.m_setUpValue;
    missile->m_damageInfo = stats.m_criticalTable;
    missile->m_pathAction = m_path;
    missile->m_targetUnit = engine::Ref<VxUnitActor>(target);
    missile->m_teamIdx = unit.m_teamIdx;
    missile->m_damage = damage;
    // A guardian percentage above 0 gives a separate damage taken from the normal attack; at 0 or
    // below the ordinary damage is used for both.
    missile->m_damageGuardian =
        m_damageGuardian > 0 ? VxUtil::ApplyPercent(stats.GetAttack(), m_damageGuardian) : damage;
    SetFlight(*missile);
    missile->m_curveWeight = m_curveWeight;
    missile->m_curveWidth = m_curveWidth;
    missile->m_hitVFxScale = m_hitVfxScale;
    missile->m_hitVFxDuration = m_hitVfxDuration;

    engine::Random& rng = engine::Random::Shared();
    if (m_isPosTarget) {
        missile->m_targetOffset = m_targetOffset;
        // The unit's own position is the fallback aim point when the missile has no valid target.
        Vector3 point = unit.Position();
        if (unit.IsValidTargetByMissile()) {
            const Vector3 toTarget = target->Position() - unit.Position();
            const float length = toTarget.magnitude();
            // Only the z part of m_targetOffset moves the point, along the line from unit to
            // target. With the unit at z 0, the target at z 8 and an offset of 2 the point is z
            // 10, behind the target; an offset of -2 gives z 6, in front of it. If both stand on
            // the same spot the direction is zero and the offset drops out.
            point = target->Position() +
                    (length > 0.00001f ? toTarget / length : Vector3::zero) * m_targetOffset.z;
        }
        // The scatter is drawn separately for x and z, so points fall in a square and the height
        // is unchanged: a range of 2 moves each axis by -2 to 2.
        if (m_randRange > 0) {
            point.x += rng.Range(-m_randRange, m_randRange);
            point.z += rng.Range(-m_randRange, m_randRange);
        }
        missile->SetTargetPositon(point);
        missile->m_targetVFx = m_castVFx;
        missile->m_targetVFxDuration = m_castVFxDuration;
        missile->m_targetVFxScale = m_castVFxScale;
        missile->SetActionVFxData(m_actionVFx, m_actionVFxDuration, m_actionVFxScale, m_castVFxDuration);
    }
    SetHits(*missile);
    missile->m_isTransitionGuide = m_isTransitionGuide;

    // The launch starts at the unit unless m_createTarget moves it to an enemy. A node found in
    // Launch replaces either choice.
    Vector3 base = unit.Position();
    if (m_createTarget) {
        if (unit.IsValidTarget()) {
            base = target->Position();
        } else if (unit.m_unitType == VxUnitType::HUNTER) {
            // A hunter first looks for an enemy its own way (range, treasure pick, target mark).
            unit.FindEnemy();
            // The search may leave the unit without a target, in which case the missile still
            // starts at the unit.
            if (const VxUnitActor* found = unit.TargetUnit()) base = found->Position();
        }
    }
    Launch(*missile, unit.gameObject(), unit.Position(), base, true);
}

// Shared by Execute and LaunchFromMissile, as are SetFlight and SetHits, so a setting added to one
// of them reaches missiles from both sources.
void VxMissileEvent::SetJudge(VxMissile& missile) const {
    missile.m_element = m_element;
    missile.m_isSkill = m_isSkill;
    missile.m_isAwaysHit = m_alwaysHit;
    missile.m_criticalType = m_critical;
    missile.m_applyID = m_applyID;
}

void VxMissileEvent::SetFlight(VxMissile& missile) const {
    // A life time of 0 means "not set" and becomes the default.
    missile.m_lifeTime = m_lifeTime == 0 ? DEFAULT_LIFE_TIME : m_lifeTime;
    missile.m_startDelayTime = m_startDelay;
    missile.m_waitTime = m_wait;
    missile.m_arrivalTime = m_destTime;
    missile.m_timeSpeed = m_timeSpeed;
    missile.m_speed = m_moveSpeed;
    missile.m_returnDistance = m_returnDist;
    missile.m_returnSpeed = m_returnSpeed;
    missile.m_hitVFxName = m_hitVfx;
    missile.m_hitSFxName = m_hitSfx;
    missile.m_range = m_hitRange;
    missile.m_splashRange = m_splashRange;
}

void VxMissileEvent::SetHits(VxMissile& missile) const {
    missile.m_isCheckCollision = m_isCollision;
    missile.m_isPiercing = m_isPiercing;
    missile.m_isTickDamage = m_tickDmg;
    missile.m_targetCount = m_targetCnt;
    missile.m_targetDelayTime = m_targetDelay;
    missile.m_targetHitVfx = m_targetHitVfx;
    missile.m_targetHitSfx = m_targetHitSfx;
}

// Places the missile, turns it and starts its movement. The fromUnit flag separates a shot by a
// unit from one by a flying missile; the owner's position and the start point are passed apart
// because they can differ.
void VxMissileEvent::Launch(VxMissile& missile, engine::GameObject& from, Vector3 ownerPosition, Vector3 base,
                            bool fromUnit) {
    engine::Random& rng = engine::Random::Shared();
    if (!m_node.empty()) {
        // If no child has this name the base stays as the caller gave it.
        if (engine::GameObject* node = VxUtil::FindChild(&from, m_node, true))
            base = node->transform().position();
    }
    const engine::Transform& t = from.transform();
    // The offset follows the launcher's right and forward axes, but its height is along the
    // world's up.
    Vector3 point =
        base + t.right() * m_launchOffset.x + Vector3::up * m_launchOffset.y + t.forward() * m_launchOffset.z;
    if (m_rx > 0) point.x += rng.Range(-m_rx, m_rx);
    if (m_rz > 0) point.z += rng.Range(-m_rz, m_rz);
    // Init has to come before the switch, since several movement types correct the position or
    // rotation it has set.
    missile.Init(ownerPosition, point, t.rotation() * engine::Quaternion::LookRotation(m_launchDirection));
    missile.SetVisibleShadow(m_shadow);
    if (!m_vfx.empty()) missile.DelayPlayVFx(m_vfx, m_startDelay, m_vfxScale);
    switch (m_moveType) {
        case VxMissileMoveType::STRAIGHT:
            // Only a unit's shot at a place is turned towards its target point, and only on the
            // flat. A missile started by another keeps the rotation given to Init.
            if (fromUnit && m_isPosTarget) {
                const Vector3 d =
                    VxActionGeometry::FlatDirection(missile.transform().position(), missile.m_targetPoint);
                if (d != Vector3::zero) missile.transform().SetRotation(engine::Quaternion::LookRotation(d));
            }
            break;
        case VxMissileMoveType::FIXED:
            // A fixed missile does not travel to the point; it is put there directly, replacing
            // the launch position.
            if (m_isPosTarget) missile.transform().SetPosition(missile.m_targetPoint);
            break;
        case VxMissileMoveType::RAND_STRAIGHT:
            missile.UpdateRandomPosition();
            break;
        case VxMissileMoveType::PARABOLA:
            missile.InitParabola();
            break;
        default:
            break;
    }
    missile.ApplyAbility();
    missile.SetUpdate(m_moveType);
    // Child events that are missiles are handed over as plain pointers and stay owned by
    // m_children; children of other kinds are passed over.
    for (const auto& child : m_children)
        if (auto* linked = dynamic_cast<VxMissileEvent*>(child.get())) missile.AddSubActionData(linked);
}

// Starts this event's missile from one already in flight. Looks, flight and hit rules come from
// this event, but master, target, team, critical table and damage are copied from the flying
// missile, so this event's own damage percentage is not used and no unit is needed.
void VxMissileEvent::LaunchFromMissile(VxMissile& flying) {
    VxActorManager* actors = VxActorManager::Instance();
    if (actors == nullptr) return;
    VxMissile* missile = actors->CreateMissile(m_name, m_scale);
    SetJudge(*missile);
    missile->m_masterID = flying.m_masterID;
    missile->m_masterLevel = flying.m_masterLevel;
    missile->m_damageInfo = flying.m_damageInfo;
    missile->m_pathAction = flying.m_pathAction;
    missile->m_targetUnit = flying.m_targetUnit;
    missile->m_teamIdx = flying.m_teamIdx;
    missile->m_damage = flying.m_damage;
    SetFlight(*missile);
    // The point is scattered around the flying missile, not around the target. Without a range no
    // target point is set here.
    if (m_isPosTarget && m_randRange > 0) {
        engine::Random& rng = engine::Random::Shared();
        Vector3 point = flying.transform().position();
        point.x += rng.Range(-m_randRange, m_randRange);
        point.z += rng.Range(-m_randRange, m_randRange);
        missile->SetTargetPositon(point);
    }
    SetHits(*missile);
    Launch(*missile, flying.gameObject(), flying.transform().position(), flying.transform().position(),
           false);
}

// FRAME switches to the chain at once, while DISTANCE only stores a value on the unit. Other kinds
// do nothing.
void VxChainLinkEvent::Execute(VxUnitActor& unit) {
    if (m_kind == VxChainLinkKind::FRAME)
        unit.ActionCtrl().SwitchToChain();
    else if (m_kind == VxChainLinkKind::DISTANCE)
        unit.m_checkDistance = m_value;
}

void VxTargetEvent::Execute(VxUnitActor& unit) {
    VxActorManager* actors = VxActorManager::IfExists();
    if (actors == nullptr) return;
    switch (m_distType) {
        case VxTargetPickKind::NEAR:
            unit.SetTargetUnit(
                actors->FindNearEnemeyBySight(unit.Position(), unit.m_teamIdx, NEAR_RANGE, VxUnitType::MAX));
            break;
        case VxTargetPickKind::FAR:
            unit.SetTargetUnit(
                actors->FindFarEnemeyBySight(unit.Position(), unit.m_teamIdx, FAR_RANGE, VxUnitType::MAX));
            break;
        // Gathers enemies for later use instead of choosing one: both lists are emptied first, so
        // nothing from an earlier gathering remains, and the current target is left alone.
        case VxTargetPickKind::ALL: {
            unit.m_usedTargetUnits.clear();
            unit.m_reservedTargetUnits.clear();
            // A unit without stats searches as team 0.
            const int team = unit.Stats() != nullptr ? unit.Stats()->m_teamIndex : 0;
            for (VxUnitActor* enemy : actors->FindEnemys(0, unit.Position(), team, FAR_RANGE))
                unit.m_reservedTargetUnits.emplace_back(enemy);
            break;
        }
    }
}

void VxTargetAimEvent::Execute(VxUnitActor& unit) {
    unit.TargetAiming(m_duration, m_node, m_look);
}

void VxSummonEvent::Execute(VxUnitActor& unit) {
    // Only hunters with a stat block can summon, because the minion is created from those stats.
    if (unit.m_unitType != VxUnitType::HUNTER || unit.Stats() == nullptr) return;
    VxActorManager* actors = VxActorManager::IfExists();
    VxMinionActor* minion =
        actors ? actors->CreateMinion(*unit.Stats(), m_minonIdx, unit.Position()) : nullptr;
    if (minion == nullptr) return;
    minion->SetMasterActor(&unit);
    minion->m_masterSkillIdx = m_action != nullptr ? m_action->m_skillIndex : std::string();
    const engine::Vector3 at = unit.Position();
    // Team 2 faces down the z axis and every other team up it, whatever way the unit itself is
    // turned.
    const engine::Vector3 facing =
        unit.Stats()->m_teamIndex == 2 ? engine::Vector3(0, 0, -1) : engine::Vector3(0, 0, 1);
    // The offset's x is a world position, while its z counts from the unit along the team's
    // facing. For a unit at (3, 0, 4) and an offset of x 1, z 2, team 1 gets (1, 0, 6) and team 2
    // gets (1, 0, 2). The offset's y is not used.
    minion->transform().SetPositionAndRotation(engine::Vector3(m_offset.x, at.y, at.z) + facing * m_offset.z,
                                               engine::Quaternion::LookRotation(facing));
}

void VxHitResetEvent::Execute(VxUnitActor& unit) {
    unit.ShotBaseAttack();
}

// Accepted in files; no effect.
void VxAimEvent::Execute(VxUnitActor&) {}
void VxReplaceEvent::Execute(VxUnitActor&) {}
void VxProjectileEvent::Execute(VxUnitActor&) {}
