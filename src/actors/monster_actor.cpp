/*
 * Drives a fighting unit through a state machine advanced once per tick. The tick moves the path
 * and refreshes buffs before the current state acts, then advances actions and timers at the stat
 * block's speeds. State handlers choose the next state from target validity, range and the hit
 * timer, so a fight circles from stand through trace and ready to attack. Blows arrive by a
 * separate call that lowers HP and requests the death state, whose entry handles drops and starts
 * the removal routine. The target, the reserved skill and the home point are shared between these
 * paths.
 */
#include "actors/monster_actor.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/item_actor.h"
#include "actors/monster_links.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/monster_stats.h"
#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/kinds/buff_effect_type.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "model/game_info.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"

using State = VxUnitState;

VxMonsterActor::VxMonsterActor() {
    m_unitType = VxUnitType::MONSTER;
}

bool VxMonsterActor::Init() {
    // Set again on every Init because a subclass may have put its own type here during an earlier
    // life; subclasses that call this Init overwrite the type afterwards.
    m_unitType = VxUnitType::MONSTER;
    m_monInfo.reset();  // a monster back from the pool must not drop or report its last life's record
    VxUnitActor::Init();
    return true;
}

// A null row is stored too, but the scale and head height then keep their previous values.
void VxMonsterActor::SetMonsterData(const VxMonsterData* row) {
    m_data = row;
    if (!row) return;
    m_effectScale = row->scaleFactor;
    m_headupHeight = row->hpBarHeight;
}

const std::string& VxMonsterActor::RowFolder() const {
    return m_data ? m_data->actionName : m_actionIdx;
}

// The server record wins over the stat block; with neither of them the serial is 0.
std::uint32_t VxMonsterActor::Serial() const {
    if (m_monInfo) return m_monInfo->m_uniqueId;
    return m_stats ? static_cast<std::uint32_t>(m_stats->m_uniqueId) : 0;
}

// ---- tick, targets and range

void VxMonsterActor::TransformsIntoOther(const std::string& model, const std::string& actionFolder) {
    // The base call has to come first, since the transform model tested and scaled below is read
    // after it. The factor multiplies the body's existing scale: a body at 1.5 with a row factor
    // of 2 ends at 3.
    VxUnitActor::TransformsIntoOther(model, actionFolder);
    if (!m_transformModel || !m_data) return;
    engine::Transform& body = m_transformModel->transform();
    body.SetLocalScale(body.localScale() * m_data->scaleFactor);
}

void VxMonsterActor::Tick() {
    VxAIPath* path = AIPath();
    if (path) path->Tick();
    UpdateCheckDistance();
    // Buffs tick before the state handler, so checks such as CanUseSkill and IsFreeOfControl see
    // this frame's buffs.
    AgentBuff()->Tick();
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    float attackSpeed = 1;
    if (m_stats) {
        m_stats->Tick();
        if (path) path->SetSpeed(m_stats->GetMoveSpeed());
        attackSpeed = m_stats->GetAttackSpeedRate();
    }
    // The first argument is stretched by attack speed and the second is plain frame time: a 0.02 s
    // frame at rate 1.5 passes 0.03 and 0.02. Without a stat block the rate stays 1.
    TickActions(delta * attackSpeed, delta);
    UpdateHitSpeed();
    UpdateSkillCoolTime();
}

// Overwrites the target even when no hunter is found, so a stale target is dropped rather than
// kept.
void VxMonsterActor::FindEnemy() {
    VxActorManager* manager = VxActorManager::IfExists();
    m_targetUnit = manager ? manager->FindHunter() : nullptr;
}

// A usable reserved skill replaces the whole reach, extra included. With attack range 2, extra 1
// and target size 0.5 the limit is 3.5; a reserved skill of range 6 makes it 6.5. A skill whose
// range is 0 leaves the normal reach in force.
bool VxMonsterActor::IsInAttackRange(float extra) {
    if (!IsValidTarget() || !m_stats) return false;
    float range = m_stats->GetAttackRange() + extra;
    if (AgentBuff()->CanUseSkill() && m_reservedSkill && m_reservedSkill->GetRange() > 0)
        range = m_reservedSkill->GetRange();
    const VxUnitActor* target = m_targetUnit.get();
    const float size = target->m_stats ? target->m_stats->GetSize() : 0.0f;
    return VxUtil::IsInRangeFlat(Position(), target->Position(), range + size);
}

// For minions, towers and champions hitting team 1, the incoming damage is ignored and a share of
// max HP is used instead, then cut by the matching reduction. With 2000 max HP, a table value of 5
// and a reduction of 20, the result is 100 less 20 percent, which is 80. A champion hitting
// another team keeps its own damage and only gets the reduction.
double VxMonsterActor::GetReducedDamage(VxAttackerKind kind, double damage) {
    if (!m_stats) return damage;
    const VxBridgeDamagePercents& table = m_stats->m_bridgeDamagePercents;
    const double maxHp = m_stats->GetMaxHp();
    const auto reduced = [](double x, double percent) { return x - x * percent * 0.01; };
    switch (kind) {
        case VxAttackerKind::MINION:
            return reduced(maxHp * table.m_minionToMinion * 0.01, m_stats->m_minionDamageReduce);
        case VxAttackerKind::TOWER:
            return reduced(maxHp * table.m_towerToMinion * 0.01, m_stats->m_towerDamageReduce);
        case VxAttackerKind::CHAMP:
            if (m_teamIdx == 1)
                return reduced(maxHp * table.m_champToMinion * 0.01, m_stats->m_champDamageReduce);
            return reduced(damage, m_stats->m_champDamageReduce);
        default:
            return damage;
    }
}

// ---- blows

double VxMonsterActor::IntakeDamage(const VxAttackInfo& record) {
    // The stat block is used without a test here, so callers must have checked it. A blow of 200
    // against 25 percent resist gives 150 before criticals.
    const double resist = m_stats->GetElementResist(record.m_element);
    // d - d x resist x 0.01 as one product, so an endless blow without resist stays endless (inf x 0).
    double d = record.m_damage * (1.0 - resist * 0.01);
    if (record.m_criticalCount >= 1) d = record.ApplyCritical(d);
    AgentBuff()->OnDamagedBy(record.m_attackerId);
    const VxSettingManager* settings = VxSettingManager::IfExists();
    // The cheat replaces the computed damage entirely, even a zero. Otherwise an exact 0 stays 0,
    // while 0.3 or a negative result from resist above 100 is raised to 1.
    if (settings && settings->GetIsOnCheatOnePunch())
        d = m_stats->GetMaxHp();
    else if (d != 0 && d < 1)
        d = 1;
    if (!std::isfinite(d)) d = d > 0 ? m_stats->GetHp() : 0;  // never a NaN or infinite HP
    return d;
}

// Expects the blow to be subtracted already. It has no guard against repeats itself: AddDamage
// returns early at 0 HP, and that keeps the notice and report from being sent twice.
void VxMonsterActor::CheckDeath(const VxAttackInfo& record) {
    if (m_stats->m_hp > 0) return;
    m_stats->m_hp = 0;
    SetNextState(State::DIE);
    record.NotifyAllyKill();
    if (DoDieRecord) DoDieRecord(Serial());
}

void VxMonsterActor::LogBattleHit(const VxAttackInfo& record, double d) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    // Skill hits return from this branch even when no row is found, so they are not counted among
    // the ordinary hits below.
    if (record.m_isSkill) {
        const VxDataManager* data = VxDataManager::IfExists();
        if (const VxSkillData* skill =
                data ? data->GetHunterSkillDataByStringIdx(record.m_skillIndex) : nullptr)
            game->AddBattleLogDamage(skill->m_id, d);
        return;
    }
    const int tiers = record.CriticalTiersApplied();
    game->AddBattleLogSkillExcution(tiers);
    game->AddBattleLogDamage(tiers, d);
}

// The entry test covers both a missing stat block, which IntakeDamage relies on, and a unit
// already at 0 HP. Callbacks and read-outs run before the death check, so they also see the
// killing blow.
void VxMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    // A miss ends before the intake, so it triggers no damaged-by hook, flash or DoDamaged
    // callback.
    if (record.m_isMiss) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddTextFont(&gameObject(), "Miss", 1);
        return;
    }
    const double d = IntakeDamage(record);
    m_stats->m_hp -= d;
    // The hook runs before the clamp below, so an override can find HP under zero: 30 HP hit for
    // 50 reads -20 at this point.
    if (d > 0) OnDamageTaken(record, d);
    if (m_stats->m_hp < 0) m_stats->m_hp = 0;
    // A blow fully absorbed to 0 shows no number and adds nothing to the totals, yet still flashes
    // the model and calls DoDamaged.
    if (d != 0) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddDamageFont(&gameObject(), d, record.m_criticalCount, record.m_isSkill, false, 0);
        m_accumHitCount += 1;
        m_accumDamage += d;
        const VxMonsterLinks& links = VxMonsterLinks::Installed();
        if (links.setSkillAccumDamage) links.setSkillAccumDamage(m_accumDamage);
        if (links.setDevAccumHitCount) links.setDevAccumHitCount(m_accumHitCount);
        if (links.setLastDamage) links.setLastDamage(d);
        const auto& bridge = m_teamIdx == 1 ? links.setBridgeLastDamage2 : links.setBridgeLastDamage1;
        if (bridge) bridge(d);
    }
    if (VxModel* model = Model()) {
        model->ActionDamaged();
        model->SetHpRate(m_stats->GetHpRate());
    }
    if (DoDamaged) DoDamaged();
    CheckDeath(record);
}

// ---- attacks, patrol, rage

VxSkillSlot* VxMonsterActor::TakeAttackSkill(bool consume) {
    m_isCastingSkill = false;
    if (!m_reservedSkill || !AgentBuff()->CanUseSkill()) return &m_baseSkill;
    VxSkillSlot* slot = m_reservedSkill;
    if (consume) {
        m_reservedSkill = nullptr;
        m_isCastingSkill = true;
    }
    return slot;
}

void VxMonsterActor::StartAttack() {
    // Consuming empties the reserve, but the returned pointer still refers to the slot, so its
    // cool time can be started after the action.
    VxSkillSlot* slot = TakeAttackSkill(true);
    if (slot->m_skillData) {
        std::string name = slot->m_skillData->m_monsterActionName;
        if (m_data && m_data->rarity == VxMonsterRarity::BOSS) name = "boss_" + name;
        PlayAction(RowFolder(), name, 1, "", false);
    }
    slot->StartCoolTime();
    StartHitSpeed();
    UpdateLookatTarget();
}

void VxMonsterActor::UpdatePatrol() {
    VxAIPath* path = AIPath();
    // While waiting, the timer counts down and a new leg starts once it reaches 0. PATROL_ENTER
    // sets it to 0, so the first leg starts on the first update.
    if (!m_isPatrolMoving) {
        m_patrolWaitTime -= VxTime::deltaTime();
        if (m_patrolWaitTime > 0) return;
        engine::Random& random = engine::Random::Shared();
        const float dx = random.Range(-PATROL_HALF_SIDE, PATROL_HALF_SIDE);
        const float dz = random.Range(-PATROL_HALF_SIDE, PATROL_HALF_SIDE);
        Play(RUN);
        if (path) {
            if (m_stats) path->SetSpeed(m_stats->GetMoveSpeed());
            // Legs are measured from home rather than from the current position, so they do not
            // add up to a drift. From home (10, 0, 20) with offsets 3 and -4 the goal is (13, 0,
            // 16).
            path->SetMove(engine::Vector3{m_holdPos.x + dx, m_holdPos.y, m_holdPos.z + dz});
        }
        m_isPatrolMoving = true;
        return;
    }
    // A leg ends within 0.5 units of its goal. Without a path mover it ends on the next update,
    // and the wait starts again.
    if (path && !path->IsReachedByDistance(0.5f)) return;
    if (path) path->Stop();
    Play(STAND);
    m_patrolWaitTime = PATROL_WAIT;
    m_isPatrolMoving = false;
}

void VxMonsterActor::UpdateRageTurn() {
    VxUnitActor* target = m_targetUnit.get();
    if (!target) return;
    const engine::Quaternion look = VxUtil::GetFlatLookRotation(target->Position(), Position());
    // A frame of 0.02 s closes a fifth of the turn and one of 0.1 s or longer closes all of it.
    // The clamp matters because the interpolation is unclamped and would overshoot past 1;
    // blending also shortens the quaternion, hence the normalize.
    const float t = std::clamp(VxTime::deltaTime() * 10.0f, 0.0f, 1.0f);
    transform().SetRotation(
        engine::Quaternion::Normalize(engine::Quaternion::LerpUnclamped(transform().rotation(), look, t)));
}

// ---- states

void VxMonsterActor::SPAWN_ENTER() {
    // Spawning fixes the home point that patrol legs are measured from.
    m_holdPos = Position();
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(SPAWN);
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, false);
}

void VxMonsterActor::STAND_ENTER() {
    Reset();
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(STAND);
}

// MAX means that nothing is reserved. Resetting to it makes each request take effect once.
void VxMonsterActor::TakeReservedState() {
    if (m_reserveState == State::MAX) return;
    SetNextState(m_reserveState);
    m_reserveState = State::MAX;
}

void VxMonsterActor::STAND_UPDATE() {
    // With auto off the unit does not look for targets and leaves this state here only through a
    // reserved state.
    if (!m_isAuto) {
        TakeReservedState();
        return;
    }
    if (!IsValidTarget()) FindEnemy();
    if (!m_targetUnit) return;
    SetNextState(IsInAttackRange(0) ? State::ATTACK_READY : State::TRACE);
}

void VxMonsterActor::PATROL_ENTER() {
    m_patrolWaitTime = 0;
    m_isPatrolMoving = false;
}

void VxMonsterActor::PATROL_UPDATE() {
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    if (!IsValidTarget()) FindEnemy();
    if (m_targetUnit) {
        SetNextState(State::TRACE);
        return;
    }
    UpdatePatrol();
}

void VxMonsterActor::TRACE_ENTER() {
    // Validity is tested again on entry because the target is dereferenced below and may have been
    // lost since the state was requested.
    if (!IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    if (VxAIPath* path = AIPath()) {
        if (m_stats) path->SetSpeed(m_stats->GetMoveSpeed());
        path->SetMoveTarget(&m_targetUnit->gameObject());
    }
    Play(RUN);
}

void VxMonsterActor::TRACE_UPDATE() {
    if (!m_isAuto || !IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    if (IsInAttackRange(0)) {
        SetNextState(State::ATTACK_READY);
        return;
    }
    if (VxAIPath* path = AIPath()) path->CheckCanMove();
}

void VxMonsterActor::ATTACK_READY_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(STAND);
}

void VxMonsterActor::ATTACK_READY_UPDATE() {
    // Only looks at the slot, leaving the skill in reserve until ATTACK_ENTER consumes it.
    const VxSkillSlot* slot = TakeAttackSkill(false);
    if (!IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    // A no-trace skill holds its ground: the unit waits for the hit timer even if the target walks
    // out of range.
    if (slot->m_skillData && slot->m_skillData->m_noTrace) {
        if (m_isHitReady) SetNextState(State::ATTACK);
        return;
    }
    // The timer is tested before the range, so a ready unit attacks even when the target has just
    // stepped out; only an unready one resumes the chase.
    if (m_isHitReady)
        SetNextState(State::ATTACK);
    else if (!IsInAttackRange(0))
        SetNextState(State::TRACE);
}

void VxMonsterActor::ATTACK_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    StartAttack();
}

void VxMonsterActor::ATTACK_UPDATE() {
    if (!IsActionEnd()) return;
    m_isCastingSkill = false;
    // Going back to ready keeps the target and waits for the next hit; all other cases pass
    // through STAND, which decides afresh.
    SetNextState(m_isAuto && IsValidTarget() && IsInAttackRange(0) ? State::ATTACK_READY : State::STAND);
}

void VxMonsterActor::ATTACK_EXIT() {
    Reset();
    if (VxModel* model = Model(); model && m_stats) model->SetHpRate(m_stats->GetHpRate());
}

void VxMonsterActor::SKILL_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(SKILL);
}

void VxMonsterActor::SKILL_EXIT() {
    m_isLockRotate = false;
}

void VxMonsterActor::RAGE_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(RAGE);
    AgentBuff()->AddEffect(VxBuffEffectType::RAGE, this, -1, nullptr);
}

void VxMonsterActor::RAGE_UPDATE() {
    UpdateRageTurn();
    if (IsActionEnd()) SetNextState(State::STAND);
}

void VxMonsterActor::RAGE_EXIT() {
    m_isLockRotate = false;
}

void VxMonsterActor::CROWD_CTROL_ENTER() {
    m_isPossibleTarget = true;
    if (VxAIPath* path = AIPath()) path->Stop();
}

void VxMonsterActor::CROWD_CTROL_UPDATE() {
    VxAgentBuff* buffs = AgentBuff();
    if (m_isAuto) {
        // Control that still permits attacks keeps the target refreshed; control that forbids them
        // drops the aim on each update.
        if (buffs->CanAttack())
            FindEnemy();
        else
            StopAiming();
    }
    if (buffs->IsFreeOfControl()) SetNextState(State::STAND);
}

void VxMonsterActor::EnterDeathPose() {
    AgentBuff()->ClearStates();
    DestroyStunEffect();  // the stun ends with the states, so its stars go too
    StopAiming();
    if (VxAIPath* path = AIPath()) {
        path->Stop();
        path->SetActiveCollision(false);
    }
    Play(DIE);
    if (VxModel* model = Model()) {
        model->SetVisibleShadow(false);
        model->SetHpRate(0);
    }
}

void VxMonsterActor::DIE_ENTER() {
    EnterDeathPose();
    VxUnitActor* target = m_targetUnit.get();
    if (target && m_unitType != VxUnitType::TOWER && m_unitType != VxUnitType::GUARDIAN)
        Knockback(VxUtil::GetFlatDirection(Position(), target->Position()), 30, 0.1f, false);
    // Started before the record test, so a monster without a server record still dissolves and is
    // removed, although it skips the drops and the DoDie callback.
    RestartDisappear();
    if (!m_monInfo) return;
    HandleDrops();
    if (DoDie) DoDie();
}

void VxMonsterActor::HandleDrops() {
    if (!m_monInfo) return;
    const VxDataManager* data = VxDataManager::IfExists();
    VxActorManager* manager = VxActorManager::IfExists();
    for (const VxDropItemNetInfo& drop : m_monInfo->m_drops) {
        const auto code = static_cast<std::int32_t>(drop.m_itemCode);
        const VxItemData* row = data ? data->GetItemData(code) : nullptr;
        // A code without an item row is skipped entirely. For a known item the amount is recorded
        // even when no manager exists to create the dropped actor.
        if (!row) continue;
        if (VxGameInfo* game = VxGameInfo::Instance())
            game->AddDropInfo(row, static_cast<double>(drop.m_amount));
        const bool countedOnly = std::find(COUNTED_ONLY_DROPS.begin(), COUNTED_ONLY_DROPS.end(), row->Name) !=
                                 COUNTED_ONLY_DROPS.end();
        if (countedOnly || !manager) continue;
        if (VxItemActor* item = manager->CreateItem(drop.m_dropId, code, Position())) item->AddItemInfo(drop);
    }
}

void VxMonsterActor::VICTORY_ENTER() {
    // Reuses the home point as the run's goal, 100 units along negative z, so the old home is lost
    // until the next spawn entry.
    m_holdPos = Position() + engine::Vector3{0, 0, -100};
    Play(RUN);
    if (VxAIPath* path = AIPath()) path->SetMove(m_holdPos);
}

void VxMonsterActor::VICTORY_UPDATE() {
    if (engine::Vector3::Distance(Position(), m_holdPos) <= 0.5f) SetNextState(State::STAND);
}

void VxMonsterActor::RestartDisappear() {
    // Stopping the earlier routine first keeps two of them from running side by side and removing
    // the same actor twice.
    StopRoutine(m_disappearRoutine);
    m_disappearRoutine = StartRoutine(CoDisappear());
}

// Takes 4 seconds plus two frames in all. The model is fetched after the first wait rather than
// held across it, and removal comes last because nothing here may touch the actor once it has been
// handed back.
engine::Routine VxMonsterActor::CoDisappear() {
    co_await engine::WaitSeconds(DISSOLVE_DELAY);
    if (VxModel* model = Model()) model->ActionDisappear();
    co_await engine::WaitSeconds(REMOVE_DELAY);
    AgentBuff()->OnDie();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveUnit(this);
}

// Plays the current number before advancing it: starting at 1 with last 3, successive calls play
// 1, 2, 3 and 1 again.
void VxMonsterActor::PlayNumberedAttack(int& number, int last) {
    PlayAction(RowFolder(), NumberedAttack(number), 1, "", false);
    number = number >= last ? 1 : number + 1;
}

// The caller's key advances even if the stat block is missing or of another type; the cast then
// gives null and only the recompute is skipped.
void VxMonsterActor::RaiseLevel(std::int64_t& key, std::int64_t step) {
    key += step;
    if (auto* stats = dynamic_cast<VxMonsterStats*>(m_stats.get())) stats->ChangeLevel(key);
}

// Checks the pending state as well as the current one, since several blows can land before the
// change to DIE happens. Unlike CheckDeath, it does not call DoDieRecord.
void VxMonsterActor::DieIfDrained(const VxAttackInfo& record) {
    if (!m_stats || m_stats->m_hp > 0) return;
    m_stats->m_hp = 0;
    if (m_currentState == State::DIE || m_nextState == State::DIE) return;
    SetNextState(State::DIE);
    record.NotifyAllyKill();
}
