/*
 * Makes a lane unit stand still and shoot: STAND searches and asks for ATTACK, ATTACK plays one
 * shot and hands back to STAND with the target dropped. Death runs as a routine that dissolves the
 * model, tells the buffs and then takes the unit out of the manager.
 */
#include "actors/bridge_tower_actor.h"

#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/bridge_structure_damage.h"
#include "combat/buff_container.h"
#include "core/util/behaviour.h"
#include "presentation/model.h"

using State = VxUnitState;

bool VxBridgeTowerActor::Init() {
    VxBridgeMonsterActor::Init();
    InitStructure(VxUnitType::TOWER);
    m_targetSearchTime = 0;
    return true;
}

void VxBridgeTowerActor::FindEnemy() {
    VxActorManager* manager = VxActorManager::IfExists();
    if (!manager || !m_stats) {
        m_targetUnit = nullptr;
        return;
    }
    const float range = m_stats->GetAttackRange();
    VxUnitActor* found = manager->FindNearEnemeyBySight(Position(), m_teamIdx, range, VxUnitType::MONSTER);
    // Hunters are looked at only when no monster is in range, so a far minion draws the shot
    // before a near champion.
    if (!found) found = manager->FindNearEnemeyBySight(Position(), m_teamIdx, range, VxUnitType::HUNTER);
    m_targetUnit = found;
}

void VxBridgeTowerActor::UpdateFindEnemy() {
    m_targetSearchTime += VxTime::deltaTime();
    // The clock moves only while STAND has no valid target. Exactly 1 s does not search yet, and
    // the surplus is dropped.
    if (m_targetSearchTime <= SEARCH_PERIOD) return;
    m_targetSearchTime = 0;
    FindEnemy();
}

double VxBridgeTowerActor::GetReducedDamage(VxAttackerKind kind, double damage) {
    if (!m_stats) return damage;
    const VxBridgeDamagePercents& table = m_stats->m_bridgeDamagePercents;
    return VxBridgeStructureDamage(*m_stats, m_teamIdx, kind, damage, table.m_champToTower,
                                   table.m_minionToTower);
}

void VxBridgeTowerActor::STAND_ENTER() {
    Play(STAND);
}

void VxBridgeTowerActor::STAND_UPDATE() {
    if (!m_isAuto) {
        TakeReservedState();
        return;
    }
    if (!IsValidTarget()) UpdateFindEnemy();
    if (IsInAttackRange(0)) SetNextState(State::ATTACK);
}

void VxBridgeTowerActor::ATTACK_ENTER() {
    // The target is checked again because it may have left or died since STAND asked for the
    // attack.
    if (!IsInAttackRange(0)) {
        SetNextState(State::STAND);
        return;
    }
    PlayRowAttack();
}

void VxBridgeTowerActor::ATTACK_UPDATE() {
    EndAttackWhenDone();
}

void VxBridgeTowerActor::DIE_ENTER() {
    EnterDeathPose();
    StopRoutine(m_towerDisappearRoutine);
    m_towerDisappearRoutine = StartRoutine(CoTowerDisappear());
}

engine::Routine VxBridgeTowerActor::CoTowerDisappear() {
    if (VxModel* model = Model()) model->ActionDisappear();
    co_await engine::WaitSeconds(DISAPPEAR_WAIT);
    // The buffs hear of the death while the manager still lists the unit; the removal stays last,
    // so nothing here runs after it.
    AgentBuff()->OnDie();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveUnit(this);
}
