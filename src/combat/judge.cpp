#include "combat/judge.h"

#include <algorithm>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "engine/log.h"

using engine::Vector3;

void VxJudge::Tick() {
    if (m_lifeTime > 0) m_lifeTime -= VxTime::deltaTime();
}

bool VxJudge::HasHitId(int id) const {
    return std::find(m_hitIds.begin(), m_hitIds.end(), id) != m_hitIds.end();
}

void VxJudgeShape::Tick() {
    VxJudge::Tick();
    if (m_targetCount != 0 && m_hitCount >= m_targetCount) return;

    VxActorManager* actors = VxActorManager::IfExists();
    // By index with the count re-read: units created or removed by a strike are seen at once.
    for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        const VxUnitStats* stats = unit != nullptr ? unit->Stats() : nullptr;
        if (stats == nullptr) continue;
        const int id = stats->m_unitId;
        if (m_targetId != 0 && id != m_targetId) continue;
        if (m_isApplyFreindly ? unit->m_teamIdx != m_teamIdx : unit->m_teamIdx == m_teamIdx) continue;
        if (!unit->IsPossibleHit()) continue;
        if (HasHitId(id)) continue;
        const Vector3 position = unit->transform().position();
        if (!IsInside(position, stats->GetRadius())) continue;

        const Vector3 direction = VxUtil::GetFlatDirection(position, transform().position());
        if (m_isApplyFreindly && !DamagesAllies())
            PlayHitAction(*unit, direction);  // a blessing, not a blow: again next tick
        else
            Strike(*unit, direction);

        if (m_targetCount != 0 && ++m_hitCount >= m_targetCount) break;
    }
    AfterStrikes();
}

void VxJudgeShape::Strike(VxUnitActor& unit, Vector3 direction) {
    VxAttackDataManager* builder = VxAttackDataManager::Instance();
    if (builder == nullptr) {
        engine::Log::Error("judge: no attack-data manager; the strike on unit " +
                           std::to_string(unit.Stats()->m_unitId) + " fails");
        return;
    }
    VxAttackInfo record =
        builder->GetAttackData(m_element, m_masterID, m_masterLevel, m_damageInfo.get(), unit, m_damage,
                               m_damage, m_criticalType, m_isAwaysHit, direction, m_isSkill);
    record.m_skillIndex = m_skillIndex;
    record.m_attackerType = m_attackerType;
    record.SetSkillDamage(m_skillIncreaseDamage, m_skillElementDamage);
    unit.AddDamage(record);
    // Once per life, also after a dodge.
    AddHitId(unit.Stats()->m_unitId);
    if (!record.m_isMiss && !record.m_isDodge) PlayHitAction(unit, direction);
}

void VxJudgeShape::PlayHitAction(VxUnitActor& unit, Vector3 direction) const {
    const VxHitActionPlayer& player = VxJudgeManager::GetHitActionPlayer();
    if (!player) {
        engine::Log::Error("judge: no hit-action player; \"" + m_pathAction + "\" is not played");
        return;
    }
    player(unit, VxHitAction{m_pathAction, m_applyID, direction, m_masterID, m_masterLevel, m_damage, true});
}

bool VxJudgeBox::Init() {
    m_hitCount = 0;
    const Vector3 start = transform().position();
    m_obb.SetFromSegment(start, start + transform().forward() * m_frontDist, m_range);
    return true;
}

bool VxJudgeBox::IsInside(Vector3 position, float radius) {
    return VxMath::IsCollisionObbSphere(position, radius, m_obb);
}

bool VxJudgeCircle::Init() {
    VxUnitActor* master = m_masterActor.get();
    m_prevPosition = master != nullptr ? master->transform().position() : transform().position();
    m_hitCount = 0;
    return true;
}

bool VxJudgeCircle::IsHit(Vector3 position, float radius, bool flat) {
    Vector3 current = transform().position();
    Vector3 previous = m_prevPosition;
    if (flat) position.y = current.y = previous.y = 0;
    const float moved = Vector3::Distance(previous, current);
    if (m_range > moved) return VxUtil::IsOverlapSphere(current, position, m_range, radius);
    if (m_isObbDirty) {
        m_obb.SetFromSegment(previous, current, m_range);
        m_isObbDirty = false;
    }
    return VxMath::IsCollisionObbSphere(position, radius, m_obb);
}

void VxJudgeCircle::AfterStrikes() {
    m_prevPosition = transform().position();
}
