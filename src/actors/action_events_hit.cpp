// Targeting and hit events.
#include "actors/action.h"
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/missile.h"
#include "actors/unit_actor.h"
#include "app/util/util.h"
#include "combat/attack_data_manager.h"
#include "combat/buff_container.h"
#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"

using engine::Vector3;

double VxJudgeFields::DamageValue(const VxUnitActor& unit) const {
    const VxUnitStats* stats = unit.Stats();
    if (stats == nullptr) return 0;
    return m_isSkill ? stats->GetSkillAttack() : VxUtil::ApplyPercent(stats->GetAttack(), m_damage);
}

namespace {
const std::string& SkillIndexOf(const VxActionEvent& event) {
    static const auto* none = new std::string();
    return event.m_action != nullptr ? event.m_action->m_skillIndex : *none;
}

// What both volume kinds are given (the box adds its front distance and rotation).
void FillVolume(VxJudgeShape& volume, const VxActionEvent& event, const VxJudgeFields& judge,
                const VxVolumeFields& reach, VxUnitActor& unit, double damage) {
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
    volume.transform().SetPosition(unit.Position() + VxActionGeometry::WorldOffset(unit, reach.m_offset));
    if (reach.m_onlyTarget && unit.TargetUnit() != nullptr && unit.TargetUnit()->Stats() != nullptr)
        volume.m_targetId = unit.TargetUnit()->Stats()->m_unitId;
}

void AttachVolume(VxJudgeShape& volume, const VxVolumeFields& reach, VxUnitActor& unit) {
    if (!reach.m_attach) return;
    volume.m_masterActor = engine::Ref<VxUnitActor>(&unit);
    VxUtil::AttachChild(&unit.gameObject(), &volume.gameObject());
}

bool CanStrike(const VxUnitActor& unit, const char* kind) {
    if (unit.Stats() != nullptr) return true;
    engine::Log::Error(std::string(kind) + " event: the unit has no stat block; no hit");
    return false;
}
}  // namespace

void VxJudgeEvent::Execute(VxUnitActor& unit) {
    VxUnitActor* target = unit.TargetUnit();
    if (target == nullptr || !target->IsPossibleHit() || !CanStrike(unit, "judge")) return;
    VxAttackDataManager* builder = VxAttackDataManager::Instance();
    if (builder == nullptr) return;
    if (m_isSkill) m_damage = 100;  // kept for later plays
    const VxUnitStats& stats = *unit.Stats();
    const Vector3 direction = VxUtil::GetFlatDirection(target->Position(), unit.Position());
    VxAttackInfo record = builder->GetAttackData(
        m_element, stats.m_unitId, stats.m_setUpValue, stats.m_criticalTable.get(), *target,
        VxUtil::ApplyPercent(stats.GetAttack(), m_damage), stats.GetSkillAttack(), m_critical, m_alwaysHit,
        direction, m_isSkill);
    record.m_skillIndex = SkillIndexOf(*this);
    record.m_attackerType = unit.m_attackerType;
    record.SetSkillDamage(stats.m_skillDamage, stats.GetElementDamage(m_element));
    target->AddDamage(record);
    if (record.m_isMiss || record.m_isDodge) return;
    target->ActionCtrl().PlayApplyAction(m_path, direction, m_applyID, stats.m_unitId, stats.m_setUpValue,
                                         stats.GetAttack(), true);
}

void VxJudgeBoxEvent::Execute(VxUnitActor& unit) {
    VxJudgeManager* judges = VxJudgeManager::Instance();
    if (judges == nullptr || !CanStrike(unit, "judgeBox")) return;
    VxJudgeBox* box = judges->CreateJudgeBox();
    if (box == nullptr) return;
    FillVolume(*box, *this, *this, *this, unit, DamageValue(unit));
    box->m_frontDist = m_frontDist;
    box->m_range = m_range;
    box->transform().SetRotation(unit.transform().rotation());
    box->Init();
    AttachVolume(*box, *this, unit);
}

void VxJudgeCircleEvent::Execute(VxUnitActor& unit) {
    VxJudgeManager* judges = VxJudgeManager::Instance();
    if (judges == nullptr || !CanStrike(unit, "judgeCircle")) return;
    VxJudgeCircle* circle = judges->CreateJudgeCircle();
    if (circle == nullptr) return;
    FillVolume(*circle, *this, *this, *this, unit, m_isNoDamage ? 0.0 : DamageValue(unit));
    circle->m_isNoDamage = m_isNoDamage;
    circle->m_range = m_range;
    circle->Init();
    AttachVolume(*circle, *this, unit);
}

void VxMissileEvent::Execute(VxUnitActor& unit) {
    VxUnitActor* target = unit.TargetUnit();
    if (target == nullptr || !CanStrike(unit, "missile")) return;
    VxMissile* missile = nullptr;
    if (!m_isSkill) missile = unit.AgentBuff()->GetOverrideMissile();
    if (missile == nullptr) {
        VxActorManager* actors = VxActorManager::Instance();
        if (actors == nullptr) return;
        missile = actors->CreateMissile(m_name, m_scale);
    }
    const VxUnitStats& stats = *unit.Stats();
    missile->m_skillIndex = SkillIndexOf(*this);
    missile->m_attackerType = unit.m_attackerType;
    missile->m_element = m_element;
    missile->m_isSkill = m_isSkill;
    missile->m_isAwaysHit = m_alwaysHit;
    missile->m_criticalType = m_critical;
    missile->m_masterID = stats.m_unitId;
    missile->m_masterLevel = stats.m_setUpValue;
    missile->m_teamIdx = unit.m_teamIdx;
    missile->m_damage = DamageValue(unit);
    missile->m_lifeTime = m_lifeTime == 0 ? DEFAULT_LIFE_TIME : m_lifeTime;
    missile->m_range = m_hitRange;
    Launch(unit, *missile);
}

void VxMissileEvent::Launch(VxUnitActor& unit, VxMissile& missile) {
    engine::Random& rng = engine::Random::Shared();
    const engine::Transform& t = unit.transform();
    Vector3 base = unit.Position();
    if (m_createTarget && unit.IsValidTarget()) base = unit.TargetUnit()->Position();
    if (!m_node.empty()) {
        if (engine::GameObject* node = VxUtil::FindChild(&unit.gameObject(), m_node, true))
            base = node->transform().position();
    }
    Vector3 point = base + t.right() * m_launchOffset.x + Vector3::up * m_launchOffset.y +
                    t.forward() * m_launchOffset.z;
    if (m_rx > 0) point.x += rng.Range(-m_rx, m_rx);
    if (m_rz > 0) point.z += rng.Range(-m_rz, m_rz);
    const engine::Quaternion rotation = t.rotation() * engine::Quaternion::LookRotation(m_launchDirection);
    missile.transform().SetPositionAndRotation(point, rotation);
    missile.SetUpdate(m_moveType);
}

void VxMissileEvent::LaunchFromMissile(VxMissile& flying) {
    VxActorManager* actors = VxActorManager::Instance();
    if (actors == nullptr) return;
    VxMissile* missile = actors->CreateMissile(m_name, m_scale);
    missile->m_element = m_element;
    missile->m_isSkill = m_isSkill;
    missile->m_isAwaysHit = m_alwaysHit;
    missile->m_criticalType = m_critical;
    missile->m_masterID = flying.m_masterID;
    missile->m_masterLevel = flying.m_masterLevel;
    missile->m_teamIdx = flying.m_teamIdx;
    missile->m_damage = flying.m_damage;
    missile->m_lifeTime = m_lifeTime == 0 ? DEFAULT_LIFE_TIME : m_lifeTime;
    missile->m_range = m_hitRange;
    const engine::Transform& t = flying.transform();
    const Vector3 point = t.position() + t.right() * m_launchOffset.x + Vector3::up * m_launchOffset.y +
                          t.forward() * m_launchOffset.z;
    missile->transform().SetPositionAndRotation(
        point, t.rotation() * engine::Quaternion::LookRotation(m_launchDirection));
    missile->SetUpdate(m_moveType);
}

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
        case VxTargetPickKind::ALL: {
            unit.m_usedTargetUnits.clear();
            unit.m_reservedTargetUnits.clear();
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
    if (unit.m_unitType != VxUnitType::HUNTER) return;
    engine::Log::Error("summon event: minion " + std::to_string(m_minonIdx) +
                       " not made; the actor manager makes no minions yet");
}

void VxHitResetEvent::Execute(VxUnitActor& unit) {
    unit.ShotBaseAttack();
}

// Accepted in files; no effect.
void VxAimEvent::Execute(VxUnitActor&) {}
void VxReplaceEvent::Execute(VxUnitActor&) {}
void VxProjectileEvent::Execute(VxUnitActor&) {}
