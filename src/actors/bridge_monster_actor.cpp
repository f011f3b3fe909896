/*
 * Adds the lane rules to the monster: whom to march on, when to search and how a hit is weighed
 * before the monster's own intake. STAND is the hub: with the nexus up it asks for PATROL without
 * a target, ATTACK_READY with one in range and TRACE otherwise. PATROL walks to the hold position,
 * searching on a clock, and comes back to STAND on arrival or once the nexus falls.
 */
#include "actors/bridge_monster_actor.h"

#include <utility>

#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "combat/attack_info.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"

using State = VxUnitState;

bool VxBridgeMonsterActor::IsStanding(const VxUnitActor* unit) {
    if (!unit || unit->IsDie()) return false;
    // A unit without a stat block counts as standing; only a block at 0 HP or below rules it out.
    return !unit->Stats() || unit->Stats()->GetHp() > 0;
}

bool VxBridgeMonsterActor::Init() {
    VxMonsterActor::Init();
    m_nexus = nullptr;
    m_findTime = 0;
    return true;
}

void VxBridgeMonsterActor::Tick() {
    VxMonsterActor::Tick();  // its skill roll is this class's empty UpdateSkillCoolTime
}

void VxBridgeMonsterActor::FindEnemy() {
    VxActorManager* manager = VxActorManager::IfExists();
    m_targetUnit =
        manager ? manager->FindNearEnemeyBySight(Position(), m_teamIdx, SIGHT, VxUnitType::MAX) : nullptr;
}

void VxBridgeMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    // The rules write to a copy, so the caller's record keeps its own damage for whatever it does
    // next.
    VxAttackInfo lane = record;
    if (!record.m_isMiss) {
        double d = GetReducedDamage(record.m_attackerType, record.m_damage);
        if (m_teamIdx == 1) d = record.ApplySkillDamage(d);
        lane.m_damage = d;
    }
    std::function<void(std::uint32_t)> report;
    // The callback is parked in report during the hit and swapped back after it. Both tests read
    // m_monInfo, so it must not change in between, or the callback would be lost.
    if (!m_monInfo) std::swap(report, DoDieRecord);  // only a unit the server handed out reports its kill
    VxMonsterActor::AddDamage(lane);
    if (!m_monInfo) std::swap(report, DoDieRecord);
}

void VxBridgeMonsterActor::PlayRowAttack() {
    PlayAction(RowFolder(), ATTACK_1, 1, "", false);
}

void VxBridgeMonsterActor::InitStructure(VxUnitType kind) {
    m_unitType = kind;
    if (VxModel* model = Model()) {
        model->SetHpBarAlways(true);
        model->SetVisibleHpBar(true);
    }
}

void VxBridgeMonsterActor::EndAttackWhenDone() {
    if (!IsActionEnd()) return;
    // Dropping the target makes STAND search afresh, so every attack picks its victim anew.
    m_targetUnit = nullptr;
    SetNextState(State::STAND);
}

// ---- states

void VxBridgeMonsterActor::SPAWN_ENTER() {
    m_targetUnit = nullptr;
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(SPAWN);
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, false);
    if (VxAnimationSystem* anim = AnimSystem(); anim && m_stats)
        anim->SetFloat("MoveSpeed", m_stats->GetMoveSpeedRate());
}

void VxBridgeMonsterActor::STAND_ENTER() {
    VxMonsterActor::STAND_ENTER();
}

void VxBridgeMonsterActor::STAND_UPDATE() {
    if (!m_isAuto) {
        TakeReservedState();
        return;
    }
    if (!IsNexusAlive()) return;
    if (!IsValidTarget()) FindEnemy();
    if (!m_targetUnit) {
        SetNextState(State::PATROL);
        return;
    }
    SetNextState(IsInAttackRange(0) ? State::ATTACK_READY : State::TRACE);
}

void VxBridgeMonsterActor::PATROL_ENTER() {
    if (VxAIPath* path = AIPath()) {
        if (m_stats) path->SetSpeed(m_stats->GetMoveSpeed());
        path->SetMove(m_holdPos);
        path->ActiveMove();
    }
    Play(RUN);
    // The first search comes FIND_PERIOD after entry, not at once.
    m_findTime = 0;
}

void VxBridgeMonsterActor::PATROL_UPDATE() {
    m_findTime += VxTime::deltaTime();
    if (m_findTime >= FIND_PERIOD) {
        m_findTime = 0;
        FindEnemy();
    }
    if (IsNexusAlive()) {
        if (m_targetUnit) SetNextState(State::TRACE);
        const VxAIPath* path = AIPath();
        if (!path || !path->IsReachedByDistance(ARRIVE_DISTANCE)) return;
    }
    SetNextState(State::STAND);  // replaces a TRACE asked for in this frame
}
