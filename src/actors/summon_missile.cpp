#include "actors/summon_missile.h"

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "presentation/animation_system.h"
#include "presentation/auto_destroy.h"
#include "presentation/visual_fx_manager.h"

using engine::Quaternion;
using engine::Vector3;

bool VxSummonMissile::Init() {
    m_isAwaysHit = true;
    VxAnimationSystem* animation = VxUtil::GetOrAddComponent<VxAnimationSystem>(&gameObject());
    animation->Init();
    m_animationSystem = animation;
    SetNextState(VxSummonMissileState::GEN);
    return true;
}

void VxSummonMissile::Tick() {
    if (IsEnded()) return;
    ChangeUpdate();
    if (DoFsmUpdate) DoFsmUpdate();
    if (IsEnded()) return;
    if (VxAnimationSystem* animation = m_animationSystem.get()) animation->Tick(1.0f);
    m_lifeTime -= VxTime::deltaTime();
    if (m_lifeTime <= 0) Finish();
}

void VxSummonMissile::ChangeUpdate() {
    Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
}

void VxSummonMissile::SetNextState(VxSummonMissileState state) {
    Vxtl::SetNextState(m_currentState, m_nextState, state);
}

bool VxSummonMissile::IsTargetAlive() const {
    const VxUnitActor* target = m_targetUnit.get();
    return target != nullptr && !target->IsDie();
}

void VxSummonMissile::PlayAnimation(const char* name, float speed) {
    if (VxAnimationSystem* animation = m_animationSystem.get())
        animation->SetAnimation(name, true, speed, CROSS_FADE, false, 0);
}

void VxSummonMissile::GEN_ENTER() {
    PlayAnimation(ANIM_GEN, GEN_ANIM_SPEED);
    PlaySound(GEN_SOUND);
    StartRoutine(CoJump(JUMP_DURATION));
}

engine::Routine VxSummonMissile::CoJump(float duration) {
    const float force = duration * 9.80665f * 0.5f;
    float time = 0;
    while (time < duration) {
        const float dt = VxTime::deltaTime();
        time += dt;
        const float height = (-4.903325f * time * time + force * time) / duration;
        if (height <= 0) break;
        Vector3 position = transform().position();
        position.y = height;
        transform().SetPosition(position + transform().forward() * (JUMP_FORWARD_SPEED * dt));
        co_await engine::NextFrame{};
    }
    Vector3 position = transform().position();
    position.y = 0;
    transform().SetPosition(position);
    SetNextState(VxSummonMissileState::STANDBY);
}

void VxSummonMissile::STANDBY_ENTER() {
    PlayAnimation(ANIM_STANDBY, 1.0f);
}

void VxSummonMissile::STANDBY_UPDATE() {
    VxActorManager* actors = VxActorManager::IfExists();
    VxUnitActor* found = actors ? actors->FindNearEnemeyBySight(transform().position(), m_teamIdx,
                                                                SEARCH_RANGE, VxUnitType::MAX)
                                : nullptr;
    m_targetUnit = found;
    if (found != nullptr) SetNextState(VxSummonMissileState::TRACE);
}

void VxSummonMissile::TRACE_ENTER() {
    PlayAnimation(ANIM_TRACE, 1.0f);
    engine::GameObject* trail = VxVisualFxManager::Instance()->CreateVisualFx(
        &gameObject(), TRAIL_EFFECT, nullptr, Vector3::zero, Vector3::zero, true, m_lifeTime, 1.0f);
    m_trailDestroy = trail ? trail->GetComponent<VxAutoDestroy>() : nullptr;
}

void VxSummonMissile::TRACE_UPDATE() {
    if (!IsTargetAlive()) {
        SetNextState(VxSummonMissileState::STANDBY);
        return;
    }
    VxUnitActor& target = *m_targetUnit.get();
    const float dt = VxTime::deltaTime();
    const Vector3 toTarget = VxUtil::GetFlatDirection(target.Position(), transform().position());
    if (toTarget != Vector3::zero)
        transform().SetRotation(
            Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(toTarget), TURN_RATE * dt));
    transform().SetPosition(transform().position() + transform().forward() * (m_speed * dt));

    if (target.Stats() == nullptr) return;
    Vector3 body = target.Position();
    body.y = 0;
    const Vector3 at = transform().position();
    if (!VxUtil::IsOverlapSphere(at, body, CONTACT_RADIUS, target.Stats()->GetRadius())) return;
    EndTrail();
    if (m_splashRange <= 0) {
        Strike(target, VxUtil::GetFlatDirection(target.Position(), at));
    } else {
        VxActorManager* actors = VxActorManager::IfExists();
        for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
            VxUnitActor* unit = actors->GetUnitAt(i);
            if (!IsEnemy(unit)) continue;
            if (!VxUtil::IsOverlapSphere(at, unit->Position(), m_splashRange, unit->Stats()->GetRadius()))
                continue;
            Strike(*unit, VxUtil::GetFlatDirection(unit->Position(), at));
        }
    }
    Finish();
}

void VxSummonMissile::TRACE_EXIT() {
    EndTrail();
}

void VxSummonMissile::EndTrail() {
    if (VxAutoDestroy* trail = m_trailDestroy.get()) trail->m_destroyTime = 0;
}

void VxSummonMissile::Strike(VxUnitActor& unit, Vector3 direction) {
    VxAttackInfo record = VxAttackDataManager::Instance()->GetAttackData(
        m_element, m_masterID, m_masterLevel, m_damageInfo.get(), unit, m_damage, m_damage, m_criticalType,
        m_isAwaysHit, direction, m_isSkill);
    unit.AddDamage(record);
}
