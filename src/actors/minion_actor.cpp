/*
 * Drives a summoned minion through its short life. Standing looks for an enemy and leads to the
 * skill when one is in range, or to a run toward it otherwise. The run ends in the skill, or back
 * in standing if the target is lost. The end of the skill action leads to death, whose routine has
 * the manager remove the minion.
 */
#include "actors/minion_actor.h"

#include "actors/actor_manager.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "engine/transform.h"
#include "presentation/model.h"

using engine::Vector3;

bool VxMinionActor::Init() {
    m_unitType = VxUnitType::MINION;
    VxUnitActor::Init();
    m_attackerType = VxAttackerKind::CHAMP;
    return true;
}

void VxMinionActor::Tick() {
    ChangeUpdate();
    if (DoFsmUpdate) {
        auto update = DoFsmUpdate;  // a handler may rebind the current ones
        update();
    }
    const float delta = VxTime::deltaTime();
    TickActions(delta, delta);
}

void VxMinionActor::FindEnemy() {
    VxActorManager* manager = VxActorManager::IfExists();
    m_targetUnit =
        manager ? manager->FindNearEnemeyBySight(Position(), m_teamIdx, SIGHT, VxUnitType::MAX) : nullptr;
}

void VxMinionActor::Play(const char* action, const std::string& targetName) {
    PlayAction(m_actionIdx, action, 1.0f, targetName, false);
}

void VxMinionActor::SPAWN_ENTER() {
    Play("spawn");
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, false);
}

void VxMinionActor::STAND_ENTER() {
    Play("stand");
}

// The search and the decision share one update, so an enemy found now is acted on without a
// frame's delay.
void VxMinionActor::STAND_UPDATE() {
    if (!IsValidTarget()) FindEnemy();
    if (m_targetUnit) SetNextState(IsInAttackRange(0) ? VxUnitState::SKILL : VxUnitState::TRACE);
}

void VxMinionActor::PATROL_ENTER() {
    Play("run");
}

void VxMinionActor::PATROL_UPDATE() {
    const VxUnitActor* master = m_masterActor.get();
    if (!master || !master->Stats()) return;
    // Patrol moves along the world's z axis at the master's speed, whereas the trace run uses the
    // minion's own facing and speed.
    transform().SetPosition(Position() +
                            Vector3(0, 0, 1) * (master->Stats()->GetMoveSpeed() * VxTime::deltaTime()));
}

void VxMinionActor::TRACE_ENTER() {
    if (!IsValidTarget()) {
        SetNextState(VxUnitState::STAND);
        return;
    }
    Play("run");
}

void VxMinionActor::TRACE_UPDATE() {
    const float speed = m_stats ? m_stats->GetMoveSpeed() : 0.0f;
    // The step comes before the checks, so the range is tested from the new position. Without
    // stats the speed is 0.
    transform().Translate(Vector3(0, 0, speed * VxTime::deltaTime()));
    if (!IsValidTarget())
        SetNextState(VxUnitState::STAND);
    else if (IsInAttackRange(0))
        SetNextState(VxUnitState::SKILL);
}

void VxMinionActor::SKILL_ENTER() {
    Play("skill", m_masterSkillIdx);
    const VxUnitActor* master = m_masterActor.get();
    if (!master) return;
    const Vector3 at = master->Position();
    const Vector3 back = master->transform().forward() * SKILL_STEP_BACK;
    // The minion keeps its own x less the step's x, and takes y and z from behind the master. With
    // the master at (4, 0, 10) facing +z and the minion at x 1, it lands at (1, 0, 8).
    transform().SetPosition(Vector3(Position().x - back.x, at.y - back.y, at.z - back.z));
}

void VxMinionActor::SKILL_UPDATE() {
    if (IsActionEnd()) SetNextState(VxUnitState::DIE);
}

void VxMinionActor::DIE_ENTER() {
    Play("die");
    // Entering DIE again restarts the wait, so only one removal is pending.
    StopRoutine(m_dieRoutine);
    m_dieRoutine = StartRoutine(CoDie());
    if (DoDie) DoDie();
}

engine::Routine VxMinionActor::CoDie() {
    co_await engine::WaitSeconds(DISSOLVE_WAIT);
    if (VxModel* model = Model()) model->ActionDisappear();
    co_await engine::WaitSeconds(REMOVE_WAIT);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveMinion(this);
}
