/*
 * Mode-specific hunters for arena, defense, tower, world boss and flash play, each reshaping a few
 * states of the shared hunter. An ENTER method stops movement, plays an action or picks an attack,
 * and the matching UPDATE polls IsActionEnd or a range test and requests the next state with
 * SetNextState. Target choice, combos and the end of a duel stay in the base classes, so these
 * overrides mainly decide when to call them.
 */
#include "actors/hunter_subclasses.h"

#include <cmath>

#include "actors/ai_path.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/util/string_format.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"

namespace {

using State = VxUnitState;

}  // namespace

// ---- arena

void VxArenaActor::Tick() {
    TickScripted();
}

void VxArenaActor::STAND_ENTER() {
    StopPath();
    Play(STAND);
}

void VxArenaActor::ATTACK_ENTER() {
    StopPath();
    Play(PVP_SLASH);
}

void VxArenaActor::ATTACK_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}

void VxArenaActor::VICTORY_ENTER() {
    EndDuel(PVP_VICTORY, false);
}

void VxArenaActor::LOSE_ENTER() {
    EndDuel(PVP_DIE, true);
}

// ---- defense

bool VxDefenseHunterActor::IsInAttackRange(float margin) {
    if (!IsValidTarget() || !Stats()) return false;
    const VxUnitActor* target = TargetUnit();
    // Only the z distance counts, so a sideways offset never puts a target out of reach. With
    // range 3, margin 0 and target size 1, a target at z 10 is in reach from z 6 to 14.
    const float reach =
        Stats()->GetAttackRange() + margin + (target->Stats() ? target->Stats()->GetSize() : 0.0f);
    return std::fabs(target->Position().z - Position().z) <= reach;
}

void VxDefenseHunterActor::STAND_ENTER() {
    SetLateRotate(engine::Vector3::zero);
    StopPath();
    Play(STAND);
}

void VxDefenseHunterActor::STAND_UPDATE() {
    if (!m_isAuto) return;
    FindEnemy();
    if (IsInAttackRange(0)) SetNextState(State::ATTACK);
}

void VxDefenseHunterActor::ATTACK_ENTER() {
    // No action starts here; the first blow comes from ATTACK_UPDATE once IsActionEnd is true.
    StopPath();
}

void VxDefenseHunterActor::ATTACK_UPDATE() {
    if (IsActionEnd()) {
        if (!m_isAuto) {
            SetNextState(State::STAND);
        } else {
            // The target is chosen afresh before each blow, since the last one may have died or
            // left the range.
            FindEnemy();
            if (IsInAttackRange(0))
                UpdateAttack();
            else
                SetNextState(State::STAND);
        }
    }
    UpdateLookatTarget();
}

// ---- tower

void VxTowerHunterActor::SetSkillLevel(int level) {
    // The level must be stored before ATTACK is entered, because the action name is built from it:
    // level 2 plays "tower_skill_2".
    m_skillLevel = level;
    SetNextState(State::ATTACK);
}

void VxTowerHunterActor::Tick() {
    TickScripted();
}

void VxTowerHunterActor::AddDamage(VxAttackInfo& record) {
    (void)record;
    // A hit only shows on the model; the record is ignored and no HP is taken here.
    if (VxModel* model = Model()) model->ActionDamaged();
}

void VxTowerHunterActor::STAND_ENTER() {
    StopPath();
    Play(STAND);
}

void VxTowerHunterActor::ATTACK_ENTER() {
    StopPath();
    Play(VxStringFormat::Format(TOWER_SKILL_FORMAT, m_skillLevel));
}

void VxTowerHunterActor::ATTACK_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}

void VxTowerHunterActor::LOSE_ENTER() {
    EndDuel(PVP_DIE, true);
}

// ---- world boss

bool VxWorldBossHunterActor::IsInAttackRange(float margin) {
    (void)margin;
    // Range is a fixed line on z, whatever the target or margin.
    return Position().z >= ATTACK_LINE_Z;
}

void VxWorldBossHunterActor::STAND_ENTER() {
    Reset();  // crowd control, targetable and damage flags back
    Play(STAND);
}

void VxWorldBossHunterActor::STAND_UPDATE() {
    if (m_isAuto)
        SetNextState(IsInAttackRange(0) ? State::ATTACK : State::TRACE);
    else
        TakeReserveState();
}

void VxWorldBossHunterActor::TRACE_ENTER() {
    Play(RUN);
}

void VxWorldBossHunterActor::TRACE_UPDATE() {
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    MoveForward(Stats() ? Stats()->GetMoveSpeed() : 0.0f);
    if (IsInAttackRange(0)) SetNextState(State::ATTACK);
}

void VxWorldBossHunterActor::ATTACK_ENTER() {
    AttackOrSkill();
}

void VxWorldBossHunterActor::ATTACK_UPDATE() {
    // The automatic flag is read only after the action ends, so switching it off lets the current
    // attack finish.
    if (!IsActionEnd()) return;
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    // Repeated attacks stay in ATTACK without passing ATTACK_ENTER again, so the model effects are
    // reset here between them.
    ResetModelFx();
    if (IsInAttackRange(0))
        AttackOrSkill();
    else
        SetNextState(State::TRACE);
}

void VxWorldBossHunterActor::CROWD_CTROL_ENTER() {
    m_pushTime = PUSH_SECONDS;
}

void VxWorldBossHunterActor::CROWD_CTROL_UPDATE() {
    if (m_pushTime > 0) {
        // The time drops before the move, so the frame that crosses zero still pushes and STAND is
        // requested one frame later.
        m_pushTime -= VxTime::deltaTime();
        SetMove(engine::Vector3{0, 0, -1}, PUSH_SPEED, true);
        return;
    }
    SetNextState(State::STAND);
}

// ---- flash

void VxFlashHunterActor::Tick() {
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    if (VxAnimationSystem* anim = AnimSystem()) anim->SetFloat("MoveSpeed", ANIMATION_RATE);
    // Actions advance at the same rate as the animator's MoveSpeed, while the attack move below
    // uses plain frame time.
    TickActions(delta * ANIMATION_RATE, delta * ANIMATION_RATE);
    UpdateAttackMove(delta);
}

void VxFlashHunterActor::UpdateAttackMove(float delta) {
    if (m_attackMoveTime <= 0) return;
    transform().SetPosition(Position() + transform().forward() * (m_attackMoveSpeed * delta));
    // The last frame is not shortened: 0.05 s at 0.02 s per frame moves for three frames, 0.06 s
    // in all.
    m_attackMoveTime -= delta;
}

void VxFlashHunterActor::TRACE_ENTER() {
    Play(RUN);
}

void VxFlashHunterActor::TRACE_UPDATE() {
    MoveForward(RUN_SPEED);
}

void VxFlashHunterActor::ATTACK_ENTER() {
    Play(FLASH_ATTACK);
}

void VxFlashHunterActor::ATTACK_UPDATE() {
    // The run goes on during the attack, unlike in SKILL_UPDATE.
    MoveForward(RUN_SPEED);
    if (IsActionEnd()) SetNextState(State::TRACE);
}

void VxFlashHunterActor::SKILL_ENTER() {
    Play(FLASH_THUNDER);
}

void VxFlashHunterActor::SKILL_UPDATE() {
    if (IsActionEnd()) SetNextState(State::TRACE);
}
