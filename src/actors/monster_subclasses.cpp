/*
 * Specializes the base monster for units that take blows, move or die by other rules. Some only
 * flash when hit, others report damage through a callback without lowering their own HP, and the
 * chest really loses HP through the shared intake. Units with numbered attacks raise their level
 * key whenever they leave the attack state, so the stat block is recomputed between attacks.
 * Shared helpers handle rounding, direct clip playback and the last-damage read-out, while
 * dissolving and removal stay with the base routine.
 */
#include "actors/monster_subclasses.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "actors/ai_path.h"
#include "actors/monster_links.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/skill_data.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "model/game_info.h"
#include "presentation/animation_system.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"

using State = VxUnitState;

namespace {

constexpr float kCrossFade = 0.08f;

// Goes straight to the animation system instead of through PlayAction, and does nothing when the
// unit has none.
void PlayClip(VxUnitActor& unit, const char* name) {
    if (VxAnimationSystem* anim = unit.AnimSystem()) anim->SetAnimation(name, false, 1, kCrossFade, false, 0);
}

// Whole units toward zero of the amount less the resist percent, in single precision; NaN counts 0 and
// an endless amount the largest whole number.
double ResistedWhole(double amount, float resist) {
    // Single precision holds whole numbers exactly only up to 16777216, so larger amounts may be
    // rounded here. An amount of 105.9 with 10 percent resist becomes about 95.31 and ends as 95.
    const float f = VxUtil::ReducePercentF(static_cast<float>(amount), resist);
    if (std::isnan(f)) return 0;
    // As a double this literal rounds up to 2^63, one past the largest 64-bit integer. The >= test
    // therefore has to come before the cast, which would be undefined for that value.
    constexpr double kMax = 9223372036854775807.0;
    const double v = static_cast<double>(f);
    if (v >= kMax) return kMax;
    if (v <= -kMax) return -kMax;
    return static_cast<double>(static_cast<std::int64_t>(v));
}

void ShowLastDamage(double d) {
    const VxMonsterLinks& links = VxMonsterLinks::Installed();
    if (links.setLastDamage) links.setLastDamage(d);
}

}  // namespace

// ---- treasure chest

bool VxChestActor::Init() {
    VxMonsterActor::Init();
    // Must follow the base Init, which sets the type to MONSTER.
    m_unitType = VxUnitType::CHEST;
    return true;
}

// Uses the common intake but has no miss branch and does not feed the accumulated totals.
void VxChestActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    const double d = IntakeDamage(record);
    m_stats->m_hp -= d;
    if (m_stats->m_hp < 0) m_stats->m_hp = 0;
    // Leaving here cannot skip a death: HP was above 0 on entry and a zero blow has not changed
    // it.
    if (d == 0) return;
    if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
        fonts->AddDamageFont(&gameObject(), d, record.m_criticalCount, record.m_isSkill, false, 0);
    ShowLastDamage(d);
    if (VxModel* model = Model()) {
        model->ActiveFlicker(record.m_hitDirection);
        model->ActionDamaged();
        model->SetHpRate(m_stats->GetHpRate());
    }
    if (DoDamaged) DoDamaged();
    CheckDeath(record);
}

// Requests STAND immediately, without waiting for a spawn action to finish.
void VxChestActor::SPAWN_ENTER() {
    PlayClip(*this, STAND);
    SetNextState(State::STAND);
}

// Replaces the base death entry without the knockback or any path handling. As in the base, the
// removal routine starts before the record test, so a chest without a record vanishes too.
void VxChestActor::DIE_ENTER() {
    AgentBuff()->ClearStates();
    PlayClip(*this, DIE);
    if (VxModel* model = Model()) {
        model->SetVisibleShadow(false);
        model->SetHpRate(0);
    }
    RestartDisappear();
    if (!m_monInfo) return;
    HandleDrops();
    if (DoDie) DoDie();
}

// ---- chicken

void VxChickenActor::STAND_ENTER() {
    Reset();
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(STAND);
    // Zero means that there is no real pause: the first update with a positive frame time takes
    // the timer below 0 and requests PATROL.
    m_standTime = 0;
}

void VxChickenActor::STAND_UPDATE() {
    if (!m_isAuto) {
        TakeReservedState();
        return;
    }
    m_standTime -= VxTime::deltaTime();
    if (m_standTime >= 0) return;
    m_standTime = 0;
    SetNextState(State::PATROL);
}

// The goal differs from home only along z. With home z at 20 and a draw of -2 the unit walks to z
// 18.
void VxChickenActor::PATROL_ENTER() {
    const float r = engine::Random::Shared().Range(-PATROL_REACH, PATROL_REACH);
    m_patrolPoint = engine::Vector3{m_holdPos.x, m_holdPos.y, m_holdPos.z + r};
}

// The same goal is given to the path mover again on each update until the unit arrives. The
// distance includes height, so a goal well above or below the ground reached would not count as
// arrived.
void VxChickenActor::PATROL_UPDATE() {
    if (VxAIPath* path = AIPath()) path->SetMove(m_patrolPoint);
    if (engine::Vector3::Distance(Position(), m_patrolPoint) <= ARRIVED) SetNextState(State::STAND);
}

// ---- dragon-lair monster

bool VxDragonLairMonsterActor::Init() {
    VxMonsterActor::Init();
    m_unitType = VxUnitType::ACIENT;
    return true;
}

// Leaves the unit's own HP alone and hands the total to DoAccumDamage. DieIfDrained then reacts
// only if HP has been brought to 0 elsewhere.
void VxDragonLairMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats) return;
    double d = ResistedWhole(record.m_damage, m_stats->GetElementResist(record.m_element));
    if (record.m_criticalCount >= 1) d = record.ApplyCritical(d);
    AgentBuff()->OnDamagedBy(record.m_attackerId);
    double extra = 0;
    // Each elemental part is cut by its own resist and rounded separately, and criticals do not
    // touch it.
    for (const auto& [element, amount] : record.m_elementDamage)
        extra += ResistedWhole(amount, m_stats->GetElementResist(element));
    if (VxModel* model = Model()) model->ActionDamaged();
    // The 1-point floor covers the main part only: a main hit resisted to 0 with 40 elemental
    // damage reports 41.
    if (DoAccumDamage) DoAccumDamage((d > 1 ? d : 1) + extra);
    DieIfDrained(record);
}

void VxDragonLairMonsterActor::ATTACK_ENTER() {
    PlayNumberedAttack(m_attackNo, LAST_ATTACK);
}

void VxDragonLairMonsterActor::ATTACK_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}

// Raising the key on exit means the attack just played used the old level and the next one uses
// the new.
void VxDragonLairMonsterActor::ATTACK_EXIT() {
    RaiseLevel(m_levelKey, LEVEL_STEP);
}

// ---- flash-dungeon figure

void VxFlashMonsterActor::Tick() {
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    TickActions(delta, delta);
}

void VxFlashMonsterActor::AddDamage(VxAttackInfo& record) {
    (void)record;
    if (VxModel* model = Model()) model->ActionDamaged();
}

void VxFlashMonsterActor::STAND_ENTER() {
    Play(STAND);
}

// Calls DoDie without asking for a server record, unlike the base death entry, and leaves no
// drops.
void VxFlashMonsterActor::DIE_ENTER() {
    Play(DIE);
    if (VxModel* model = Model()) model->SetVisibleShadow(false);
    RestartDisappear();
    if (DoDie) DoDie();
}

// ---- tower

void VxTowerMonsterActor::Tick() {
    if (VxAIPath* path = AIPath()) path->Tick();
    AgentBuff()->Tick();
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    TickActions(delta, delta);
}

// Blows only flash the model; HP is not touched and no death can be requested from here.
void VxTowerMonsterActor::AddDamage(VxAttackInfo& record) {
    (void)record;
    if (VxModel* model = Model()) model->ActionDamaged();
}

void VxTowerMonsterActor::STAND_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(STAND);
}

void VxTowerMonsterActor::ATTACK_ENTER() {
    if (VxAIPath* path = AIPath()) path->Stop();
    Play(ATTACK_ACTION);
}

void VxTowerMonsterActor::ATTACK_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}

// Shared by both endings, so winning and losing alike stop HP recovery, the stun effect and
// movement before the final action plays.
void VxTowerMonsterActor::StopForGood() {
    DestroyStunEffect();
    SetActiveHpRecovery(false);
    if (VxAIPath* path = AIPath()) path->Stop();
}

void VxTowerMonsterActor::VICTORY_ENTER() {
    StopForGood();
    Play(STAND);
}

void VxTowerMonsterActor::LOSE_ENTER() {
    StopForGood();
    Play(DIE_ACTION);
    // HP is written directly, without requesting DIE, so losing sends no kill notice and starts no
    // removal routine.
    if (m_stats) m_stats->m_hp = 0;
}

// ---- world boss

bool VxWorldBossMonsterActor::Init() {
    m_unitType = VxUnitType::MONSTER;
    VxUnitActor::Init();
    m_unitType = VxUnitType::WORLD_BOSS;
    return true;
}

// A null row is stored but leaves the level key as it was; ATTACK_EXIT then uses a step of 0.
void VxWorldBossMonsterActor::SetWorldBossData(const VxDungeonWorldBossData* row) {
    m_worldBossData = row;
    if (row) m_levelKey = row->intA;
}

void VxWorldBossMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats) return;
    double d = record.m_damage * (1.0 - m_stats->GetElementResist(record.m_element) * 0.01);
    d = record.ApplyCritical(d);
    AgentBuff()->OnDamagedBy(record.m_attackerId);
    // Comes before the log so that neither NaN nor an endless value reaches it; both count as 1.
    if (!std::isfinite(d)) d = 1;
    // The log gets the damage before the floor, while the read-out and callback get it after. A
    // blow of 0.4 is logged as 0.4 and reported as 1, and no number is shown because only damage
    // above 1 draws one.
    if (d > 0) LogBattleHit(record, d);
    if (d < 1) d = 1;
    if (d > 1)
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddDamageFont(&gameObject(), d, record.m_criticalCount, record.m_isSkill, false,
                                 NUMBER_Z_OFFSET);
    if (VxModel* model = Model()) model->ActionDamaged();
    ShowLastDamage(d);
    if (DoAccumDamage) DoAccumDamage(d);
    DieIfDrained(record);
}

void VxWorldBossMonsterActor::STAND_ENTER() {
    Play(STAND);
    // Re-armed on each entry, so the interval counts from the end of the previous attack and not
    // from its start.
    m_attackTimer = ATTACK_INTERVAL;
    if (!IsValidTarget()) FindEnemy();
}

void VxWorldBossMonsterActor::STAND_UPDATE() {
    if (!m_isAuto) return;
    m_attackTimer -= VxTime::deltaTime();
    // The timer may run below 0 while the target is invalid; the attack then starts on the first
    // update that finds it valid.
    if (m_attackTimer <= 0 && IsValidTarget()) SetNextState(State::ATTACK);
}

void VxWorldBossMonsterActor::ATTACK_ENTER() {
    PlayNumberedAttack(m_attackNo, LAST_ATTACK);
}

void VxWorldBossMonsterActor::ATTACK_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}

void VxWorldBossMonsterActor::ATTACK_EXIT() {
    RaiseLevel(m_levelKey, m_worldBossData ? m_worldBossData->intB : 0);
}
