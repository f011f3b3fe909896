/*
 * Runs a hunter frame by frame: Tick moves the path, buffs and state machine, then the action
 * clock and the timers the next decision reads. States hand over by asking SetNextState. Attack
 * pacing rests on m_isHitReady: the attack decisions wait for it, and UpdateHitSpeed raises it
 * again when the hit timer fills. A skill waits as a raw pointer in m_reservedSkill until an
 * attack decision takes it. The extended hunter keeps this frame and routes standing, moving,
 * attacking and casting through shared helpers that choose the next state.
 */
#include "actors/hunter_actor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/action.h"
#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/skill_slot.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/hunter_stats.h"
#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using engine::Vector3;
using State = VxUnitState;

// Whole units toward zero, saturating at the 64-bit range; NaN gives 0.
double Truncate(double v) {
    // A double cannot hold 2^63 - 1, so the literal rounds up to 2^63, the first value the cast
    // could not take; the >= test therefore has to catch it. Inside the range 3.9 gives 3 and -3.9
    // gives -3.
    constexpr double kMax = 9223372036854775807.0;
    if (std::isnan(v)) return 0;
    if (v >= kMax) return kMax;
    if (v <= -kMax) return -kMax;
    return static_cast<double>(static_cast<std::int64_t>(v));
}

}  // namespace

VxHunterActor::VxHunterActor() = default;
VxHunterActor::~VxHunterActor() = default;

std::string VxHunterActor::ActionFolderOf(const VxCharacterInfo& character) {
    const auto weapon = character.GetEquippedItem(VxEquipSlot::WEAPON);
    if (weapon && weapon->m_data && !weapon->m_data->ActionSetName.empty())
        return VxMiscConstants::DEFAULT_WEAPON_MODEL;
    const VxDataManager* data = VxDataManager::IfExists();
    const VxHunterData* row = data ? data->GetHunterData(character.m_hunterDataId) : nullptr;
    return row && !row->actionName.empty() ? row->actionName : VxMiscConstants::DEFAULT_WEAPON_MODEL;
}

bool VxHunterActor::Init() {
    m_unitType = VxUnitType::HUNTER;
    VxUnitActor::Init();
    return true;
}

VxHunterStats* VxHunterActor::HunterStats() const {
    // Null both without a stat block and with one of another kind; UpdateParts relies on this to
    // do nothing then.
    return dynamic_cast<VxHunterStats*>(Stats());
}

void VxHunterActor::Tick() {
    if (VxAIPath* path = AIPath()) path->Tick();
    UpdateCheckDistance();
    AgentBuff()->Tick();
    // The states run after the buffs, so they decide on this frame's buffs, but before
    // UpdateHitSpeed and UpdateSkillCoolTime, so a hit or skill that becomes ready now is acted on
    // in the next frame.
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    float factor = 1;
    if (VxUnitStats* stats = Stats()) {
        stats->Tick();
        const float moveRate = stats->GetMoveSpeedRate();
        // With a frame of 0.02 s and a rate of 1.5 an action advances by 0.03. Without a stat
        // block the factor stays 1.
        factor = stats->GetAttackSpeedRate();
        const bool normalSpeed = m_actionCtrl && m_actionCtrl->IgnoreSpeed();
        if (VxAIPath* path = AIPath()) path->SetSpeed(stats->GetMoveSpeed());
        if (VxAnimationSystem* anim = AnimSystem()) {
            anim->SetFloat("MoveSpeed", moveRate);
            anim->SetFloat("AttackSpeed", normalSpeed ? 1.0f : factor);
        }
    }
    TickActions(delta * factor, delta);  // an action at normal speed takes the plain time
    UpdateAttackMove(delta);
    UpdateTargetMark();
    UpdateSkillCoolTime();
    UpdateHitSpeed();
}

// Leaves out buffs, stats, the target mark, the skill roll and the hit timer: a scripted hunter
// only walks, changes state and plays its actions in plain time.
void VxHunterActor::TickScripted() {
    if (VxAIPath* path = AIPath()) path->Tick();
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    TickActions(delta, delta);
}

void VxHunterActor::EndDuel(const char* action, bool dead) {
    DestroyStunEffect();
    SetActiveHpRecovery(false);
    StopPath();
    Play(action);
    // The HP is written directly, so the loser asks for no DIE state and reports no damage from
    // here; the given action stays in play.
    if (VxUnitStats* stats = Stats(); stats && dead) stats->m_hp = 0;
}

void VxHunterActor::MoveForward(float speed) {
    transform().SetPosition(Position() + transform().forward() * (speed * VxTime::deltaTime()));
}

void VxHunterActor::OnDestroy() {
    VxUnitActor::OnDestroy();
    if (engine::GameObject* mark = m_targetMark.get()) engine::Destroy(mark);
    m_targetMark = nullptr;
}

void VxHunterActor::SetActiveSkill(bool on) {
    m_isActiveSkill = on;
    // Without this a skill reserved earlier would still be cast by the next attack.
    if (!on) m_reservedSkill = nullptr;
}

void VxHunterActor::SetCurrentContentsType(VxDungeonType kind) {
    if (VxUnitStats* stats = Stats()) stats->m_dungeonType = kind;
}

void VxHunterActor::SetMoveControll(Vector3 direction) {
    // DODGE_UPDATE moves along m_direction every frame, so new input would bend a dodge under way.
    // The next state is tested too, because SetDoubleTabControll stores the direction before DODGE
    // is entered.
    if (m_currentState == State::DODGE || m_nextState == State::DODGE) return;
    m_direction = direction;
}

void VxHunterActor::SetDoubleTabControll(Vector3 direction) {
    if (m_currentState == State::SKILL || !AgentBuff()->CanControl()) return;
    m_direction = direction;
    SetNextState(State::DODGE);
}

void VxHunterActor::UseSkill() {
    if (m_baseSkill.m_skillData) SetNextState(State::SKILL);
}

bool VxHunterActor::ChangeCostume(const std::vector<std::int32_t>& codes) {
    const bool changed = codes != m_costumeCodes;
    m_costumeCodes = codes;
    // The codes are stored even when there is no model to dress. The result only tells whether
    // they differ from the last ones, not whether the model changed.
    if (!attached()) return changed;
    VxModel* model = Model();
    if (!model) return changed;
    // A list too short to reach COSTUME_SLOT counts as costume 0.
    const std::int32_t costume = codes.size() > COSTUME_SLOT ? codes[COSTUME_SLOT] : 0;
    VxAnimationSystem* anim = AnimSystem();
    if (model->IsEqualCostumeIndex(COSTUME_SLOT, costume) || !anim) {
        model->ChangeCostume(codes);  // the body stays: its animation runs on
        return changed;
    }
    // The order matters: the running clip is read from the old body, then the body is swapped, and
    // only then is the clip put back. The animation system is fetched again for that last step, as
    // RestoreAnimation has bound it to the new body.
    anim->CaptureAnimationInfo(m_animClipInfo);
    model->ChangeCostume(codes);
    RestoreAnimation();  // bound to the new body
    if (VxAnimationSystem* restored = AnimSystem()) restored->CaptureAnimationPlay(m_animClipInfo);
    return changed;
}

void VxHunterActor::UpdateParts(const VxCharacterInfo& character) {
    VxHunterStats* stats = HunterStats();
    if (!stats) return;
    stats->SetUp(character.m_hunterDataId, character.GetLevel(), character.GetLevel());
    stats->ApplyPartsStats(character.m_passiveLevels);
}

void VxHunterActor::UpdatePartsAll(const VxCharacterInfo& character) {
    UpdateParts(character);
    const auto weapon = character.GetEquippedItem(VxEquipSlot::WEAPON);
    // A weapon that names no folder (or none worn) keeps the folder in use rather than none at all.
    if (weapon && weapon->m_data && !weapon->m_data->ActionSetName.empty())
        m_actionIdx = weapon->m_data->ActionSetName;
    SetStateImmediate(State::READY);
}

void VxHunterActor::UpdateWeapon(const std::string& actionFolder) {
    m_actionIdx = actionFolder;
    SetStateImmediate(State::READY);
}

void VxHunterActor::ActiveLimitTimeDie() {
    // The HP is left alone here; DIE_ENTER sets it to 0 when the state is entered. No attack
    // record exists, so no kill is notified.
    SetNextState(State::DIE);
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(LIMIT_DIE_EFFECT, Position(), engine::Quaternion::identity,
                           VxVisualFxManager::DEFAULT_LIFE, 1);
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(LIMIT_DIE_SOUND);
}

void VxHunterActor::FindEnemy() {
    FindEnemyWithin(FIND_ENEMY_RANGE);
}

void VxHunterActor::FindEnemeySight() {
    FindEnemyWithin(Stats() ? Stats()->GetAttackRange() : 0.0f);
}

void VxHunterActor::FindEnemyWithin(float range) {
    VxActorManager* manager = VxActorManager::IfExists();
    // Without a manager the old target stays; with one, a search that finds nothing clears it.
    if (!manager) return;
    // A treasure hunter goes by the level of the enemies in range, other hunters by distance.
    m_targetUnit = m_isTreasureHunter
                       ? manager->FindLowLevelEnemeyBySight(Position(), m_teamIdx, range, VxUnitType::MAX)
                       : manager->FindNearEnemeyBySight(Position(), m_teamIdx, range, VxUnitType::MAX);
    ShowTargetMark(m_targetUnit.get());
}

void VxHunterActor::ShowTargetMark(VxUnitActor* unit) {
    engine::GameObject* mark = m_targetMark.get();
    if (!mark || !m_isActiveTargetMark) return;
    mark->SetActive(unit != nullptr);
}

void VxHunterActor::UpdateTargetMark() {
    engine::GameObject* mark = m_targetMark.get();
    if (!mark || !m_isActiveTargetMark) return;
    VxUnitActor* target = m_targetUnit.get();
    if (!target || target->IsDie() || !target->IsTargetable()) {
        mark->SetActive(false);
        return;
    }
    mark->SetActive(true);
    mark->transform().SetPosition(target->Position());
}

void VxHunterActor::UpdateHitSpeed() {
    if (!m_isHitTimer) return;
    // The timer fills at 1, so an attack speed of 2 makes the next hit ready after 0.5 s. Without
    // stats it takes 1 s.
    m_hitAccumTime += VxTime::deltaTime() * (Stats() ? Stats()->GetAttackSpeed() : 1.0f);
    if (m_hitAccumTime < 1) return;
    m_isHitReady = true;
    m_isHitTimer = false;
    // Subtracting keeps the surplus of a long frame: 1.05 leaves 0.05.
    m_hitAccumTime -= 1;
}

void VxHunterActor::UpdateSkillCoolTime() {
    if (!m_isActiveSkill || !Stats()) return;
    // The first ready slot wins, so the order of the skill list is the casting priority. A slot
    // reserved earlier gives way to one further up that has become ready.
    for (const auto& slot : Stats()->m_skillList)
        if (slot && slot->IsReady()) {
            m_reservedSkill = slot.get();
            return;
        }
}

VxSkillSlot* VxHunterActor::ReservedHunterSkill() {
    // The pointer does not own its slot, and the slot may have been removed since it was reserved.
    // It is therefore only compared by address until a list still holding it is found; the base
    // skill is a member and needs no search.
    VxSkillSlot* reserved = m_reservedSkill;
    if (!reserved) return nullptr;
    if (reserved == &m_baseSkill) return reserved;
    if (VxUnitStats* stats = Stats())
        for (const auto& slot : stats->m_skillList)
            if (slot.get() == reserved) return reserved;
    for (const auto& slot : m_skills)
        if (slot.get() == reserved) return reserved;
    m_reservedSkill = nullptr;  // its slot is gone
    return nullptr;
}

void VxHunterActor::Play(const std::string& name) {
    PlayAction(m_actionIdx, name, 1, "", false);
}

void VxHunterActor::StopPath() {
    if (VxAIPath* path = AIPath()) path->Stop();
}

void VxHunterActor::PlayComboAttack(int lastStep, float speed) {
    // With a last step of 2 the calls play 1, 2, 1, 2: the index is raised before it is used and
    // goes back to 0 after the last step.
    ++m_attackIndex;
    PlayAction(m_actionIdx, VxStringFormat::Format(ATTACK_FORMAT, m_attackIndex), speed, "", false);
    if (m_attackIndex >= lastStep) m_attackIndex = 0;
}

void VxHunterActor::UpdateAttack() {
    if (!m_isHitReady || !IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    // Nothing is consumed here: the hit stays ready and the reserved skill stays put, so
    // ATTACK_UPDATE tries again until the buffs allow an attack.
    if (!AgentBuff()->CanAttack()) return;
    if (VxSkillSlot* skill = ReservedHunterSkill()) {
        if (skill->m_skillData) Play(skill->m_skillData->m_actionName);
        m_reservedSkill = nullptr;
    } else {
        PlayComboAttack(2, Stats() ? Stats()->GetAttackSpeed() : 1.0f);
    }
    StartHitSpeed();
}

void VxHunterActor::PlayNextAttack() {
    PlayComboAttack(2, 1);
}

void VxHunterActor::AddDamage(VxAttackInfo& record) {
    VxUnitStats* stats = Stats();
    // A hunter at 0 HP takes no more hits, so one death asks for DIE and notifies the kill once.
    if (!stats || stats->GetHp() <= 0) return;
    VxDamageFontManager* fonts = VxDamageFontManager::IfExists();
    const VxSettingManager* settings = VxSettingManager::IfExists();
    if (settings && settings->GetIsOnCheatInvincible()) {
        if (fonts) fonts->AddTextFont(&gameObject(), "Miss", 1);
        return;
    }
    double d = record.m_damage;
    // The record is the caller's, so the caller sees the flag cleared as well: a hit without
    // damage is no rage hit.
    if (!(d > 0)) record.m_isAttackerRage = false;
    if (d > 0 && record.m_isAttackerRage) {
        d = Truncate(2 * stats->GetMaxHp());  // the hit always kills, dodged or not
    } else if (record.m_isDodge) {
        if (fonts) fonts->AddTextFont(&gameObject(), "Dodge", 1);
        return;
    }
    if (!(d > 0)) d = 0;  // NaN or a negative amount takes nothing rather than healing past the maximum
    VxAgentBuff* buffs = AgentBuff();
    // The attacker is named to the buffs before the HP drops and OnDamaged follows after it, so
    // what runs there sees the new HP. The HP bar is also set from the reduced value.
    buffs->OnDamagedBy(record.m_attackerId);
    stats->ReduceHp(d);
    buffs->OnDamaged(this);
    if (fonts) fonts->AddDamageFont(&gameObject(), d, -1, record.m_isSkill, false, 0);
    if (VxModel* model = Model()) {
        model->ActionDamaged();
        model->SetHpRate(stats->GetHpRate());
    }
    EndHit(record);
}

void VxHunterActor::EndHit(const VxAttackInfo& record) {
    if (DoDamaged) DoDamaged();
    // The stats are read after the callback, so whatever it does to the HP counts in the death
    // check below.
    VxUnitStats* stats = Stats();
    if (!stats || stats->GetHp() > 0) return;
    stats->m_hp = 0;
    SetNextState(State::DIE);
    record.NotifyAllyKill();
    Knockback(record.m_hitDirection, 30, 0.1f, true);
}

// ---- states

engine::Routine VxHunterActor::CoSpawn() {
    co_await engine::NextFrame{};
    SetNextState(State::STAND);
}

engine::Routine VxHunterActor::CoCasting() {
    co_await engine::WaitSeconds(CASTING_SECONDS);
    SetNextState(State::RETURN);
}

engine::Routine VxHunterActor::CoFindEnemy() {
    float elapsed = 0;
    FindEnemy();
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += VxTime::deltaTime();
        if (elapsed < FIND_ENEMY_PERIOD) continue;
        // Keeping the remainder holds the average pace: with a period of 0.5 s a search at 0.6 s
        // leaves 0.1 s toward the next. After a long stall the surplus is worked off with one
        // search per frame.
        elapsed -= FIND_ENEMY_PERIOD;
        FindEnemy();
    }
}

void VxHunterActor::RestartFindEnemy() {
    // The old routine goes first, so two searches never run side by side.
    StopRoutine(m_findEnemyRoutine);
    m_findEnemyRoutine = StartRoutine(CoFindEnemy());
}

void VxHunterActor::RemoveCastingSound() {
    engine::GameObject* sound = m_castingSound.get();
    // The reference is cleared before the checks, so a second call finds nothing to remove; both
    // CASTING_ENTER and CASTING_EXIT may call this.
    m_castingSound = nullptr;
    if (!sound) return;
    if (VxSoundManager* manager = VxSoundManager::IfExists()) manager->RemoveSound(sound);
}

void VxHunterActor::SPAWN_ENTER() {
    StopPath();
    Play(STAND);
    StopRoutine(m_spawnRoutine);
    m_spawnRoutine = StartRoutine(CoSpawn());
}

void VxHunterActor::CASTING_ENTER() {
    StopPath();
    Play(CASTING);
    RemoveCastingSound();
    if (VxSoundManager* sound = VxSoundManager::IfExists())
        m_castingSound = sound->PlayLoopSoundFx(CASTING_SOUND);
    StopRoutine(m_castingRoutine);
    m_castingRoutine = StartRoutine(CoCasting());
}

void VxHunterActor::CASTING_EXIT() {
    if (engine::GameObject* effect = m_castingEffect.get()) engine::Destroy(effect);
    m_castingEffect = nullptr;
    RemoveCastingSound();
    // Left running, the routine would still ask for RETURN after its wait and pull the hunter out
    // of whatever state broke off the cast.
    StopRoutine(m_castingRoutine);
    m_castingRoutine = {};
}

void VxHunterActor::RETURN_ENTER() {
    StopPath();
    ActionReturn();
}

void VxHunterActor::RETURN_EXIT() {
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, true);
}

void VxHunterActor::STAND_ENTER() {
    Reset();
    SetLateRotate(Vector3::zero);
    StopPath();
    Play(STAND);
}

void VxHunterActor::STAND_UPDATE() {
    if (!m_isAuto) return;
    FindEnemy();
    VxUnitActor* target = m_targetUnit.get();
    if (!target) {
        SetNextState(State::PATROL);
        return;
    }
    // A target that cannot be targeted right now asks for no state: the hunter stands and searches
    // again next frame.
    if (target->IsTargetable()) SetNextState(IsInAttackRange(0) ? State::ATTACK : State::TRACE);
}

void VxHunterActor::RunTo(Vector3 point) {
    Play(RUN);
    if (VxAIPath* path = AIPath()) {
        path->SetMove(point);
        path->ActiveMove();
    }
}

void VxHunterActor::PATROL_ENTER() {
    RunTo(m_holdPos);
    RestartFindEnemy();
}

void VxHunterActor::PATROL_UPDATE() {
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    // MAX means that nothing is reserved. The field is reset as it is taken, so a reserved state
    // is entered once.
    if (m_reserveState != State::MAX) {
        SetNextState(m_reserveState);
        m_reserveState = State::MAX;
        return;
    }
    if (IsValidTarget()) SetNextState(State::TRACE);
    if (VxAIPath* path = AIPath()) path->CheckCanMove();
}

void VxHunterActor::PATROL_EXIT() {
    StopRoutine(m_findEnemyRoutine);
    m_findEnemyRoutine = {};
}

void VxHunterActor::TRACE_ENTER() {
    if (!IsValidTarget()) {
        FindEnemy();
        // The entry runs on after this request: the path gets no target to follow and the search
        // routine starts, until the change to PATROL ends it in TRACE_EXIT.
        if (!m_targetUnit) SetNextState(State::PATROL);
    }
    if (VxAIPath* path = AIPath()) {
        VxUnitActor* target = m_targetUnit.get();
        path->SetMoveTarget(target ? &target->gameObject() : nullptr);
        path->ActiveMove();
    }
    Play(RUN);
    RestartFindEnemy();
}

void VxHunterActor::TRACE_UPDATE() {
    Vector3 position = Position();
    // Tracing holds the hunter on the plane y = 0, undoing any height it came with.
    if (position.y != 0) {
        position.y = 0;
        transform().SetPosition(position);
    }
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    if (!IsValidTarget()) FindEnemy();
    VxUnitActor* target = m_targetUnit.get();
    if (!target || !target->IsTargetable()) {
        SetNextState(State::PATROL);
        return;
    }
    VxAIPath* path = AIPath();
    // The search routine may switch the target between two updates; the path is aimed anew only
    // then, not on every frame.
    if (path && path->FollowTarget() != &target->gameObject()) path->SetMoveTarget(&target->gameObject());
    if (IsInAttackRange(0)) SetNextState(State::ATTACK);
    if (path) path->CheckCanMove();
}

void VxHunterActor::TRACE_EXIT() {
    StopRoutine(m_findEnemyRoutine);
    m_findEnemyRoutine = {};
}

void VxHunterActor::ATTACK_ENTER() {
    // No blow starts here. ATTACK_UPDATE starts the first one, once the action still playing has
    // ended.
    StopPath();
}

void VxHunterActor::ATTACK_UPDATE() {
    if (!IsActionEnd()) return;
    if (!m_isAuto) {
        SetNextState(State::STAND);
        return;
    }
    FindEnemy();
    if (!IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    if (!IsInAttackRange(1)) {
        SetNextState(State::TRACE);
        return;
    }
    UpdateControl(false);
    UpdateLookatTarget();
    UpdateAttack();
}

void VxHunterActor::MINING_ENTER() {
    FindEnemy();
    StopPath();
    PlayNextAttack();
}

void VxHunterActor::MINING_UPDATE() {
    if (IsActionEnd()) PlayNextAttack();
}

void VxHunterActor::DODGE_ENTER() {
    StopPath();
    Play(DODGE);
    SetIgnoreCollision(true);
    AgentBuff()->OnDodgeStart();
}

void VxHunterActor::DODGE_UPDATE() {
    // The dodge runs at twice the move speed, so 4 becomes 8.
    const float speed = Stats() ? Stats()->GetMoveSpeed() * 2 : 0.0f;
    SetMove(m_direction, speed, false);
    m_dodgeTime += VxTime::deltaTime();
}

void VxHunterActor::DODGE_EXIT() {
    // Input is refused during a dodge, so the field still holds the dodge direction; left there,
    // it would carry on as a walk.
    m_direction = Vector3::zero;
    SetIgnoreCollision(false);
    AgentBuff()->OnDodgeEnd();
}

void VxHunterActor::SKILL_ENTER() {
    if (!IsValidTarget()) FindEnemy();
    StopPath();
    if (m_baseSkill.m_skillData) Play(m_baseSkill.m_skillData->m_actionName);
}

void VxHunterActor::SKILL_UPDATE() {
    if (!m_isLockMove) UpdateControl(false);
    UpdateLookatTarget();
    m_skillUseTime += VxTime::deltaTime();
}

void VxHunterActor::SKILL_EXIT() {
    // The locks are released here and not at the end of the action, so a skill cut short frees the
    // hunter too.
    SetLockMove(false);
    SetLockRotate(false);
}

void VxHunterActor::DIE_ENTER() {
    SetModelLocalPosition(Vector3::zero, 0.3f);
    VxAgentBuff* buffs = AgentBuff();
    buffs->ClearEffects();
    buffs->ClearStates();
    DestroyStunEffect();
    SetActiveHpRecovery(false);
    StopPath();
    Play(DIE);
    // A death by time limit arrives with HP left, so it is zeroed here, before the callback reads
    // it. After a killing hit DoDamaged has already run once in EndHit.
    if (VxUnitStats* stats = Stats()) stats->m_hp = 0;
    if (DoDamaged) DoDamaged();
}

void VxHunterActor::CLEAR_ENTER() {
    StopPath();
    Play(CLEAR);
}

void VxHunterActor::LOSE_ENTER() {
    StopPath();
    Play(LOSE);
}

// ---- the extended hunter

void VxHunterActorEx::TestExcutionSkill(int n) {
    VxUnitStats* stats = Stats();
    // A number outside the list is ignored. A valid one only reserves the slot; the cast waits for
    // the next attack decision, and the slot's cool time is not asked.
    if (!stats || n < 0 || n >= static_cast<int>(stats->m_skillList.size())) return;
    m_reservedSkill = stats->m_skillList[static_cast<std::size_t>(n)].get();
}

void VxHunterActorEx::TestNormalAttack() {
    m_isAuto = true;
    SetNextState(State::STAND);
}

void VxHunterActorEx::TestGuardianBridgeAttack() {
    SetNextState(State::ATTACK);
    PlayComboAttack(ATTACK_STEPS, 1);
}

void VxHunterActorEx::AttackOrSkill() {
    if (!m_isHitReady || !IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    if (!AgentBuff()->CanAttack()) return;
    UpdateLookatTarget();
    // Called for its check that the slot still exists; SKILL_ENTER fetches the slot again and
    // clears the reservation.
    if (ReservedHunterSkill()) {
        SetNextState(State::SKILL);
    } else {
        // A plain blow counts as 100 percent physical, replacing what an earlier skill may have
        // set.
        if (VxUnitStats* stats = Stats()) stats->SetSkillDamage(100, VxElementType::PHYSICAL);
        PlayComboAttack(ATTACK_STEPS, 1);
    }
    // Both branches restart the timer, so a skill uses up the ready hit just as a blow does.
    StartHitSpeed();
}

void VxHunterActorEx::ChooseAttack() {
    if (IsInAttackRange(0))
        SetNextState(m_isHitReady && AgentBuff()->CanAttack() ? State::ATTACK : State::ATTACK_READY);
    else
        SetNextState(State::TRACE);
}

bool VxHunterActorEx::TakeReserveState() {
    if (m_reserveState == State::MAX) return false;
    const State reserved = m_reserveState;
    m_reserveState = State::MAX;
    SetNextState(reserved);
    return true;
}

void VxHunterActorEx::ResetModelFx() {
    if (VxModel* model = Model()) model->ResetAllFx();
}

void VxHunterActorEx::NextAfterAction(bool attackInPlace) {
    // A reserved state outranks the fight. After it comes a target that can be attacked or traced,
    // and STAND is what remains.
    if (TakeReserveState()) return;
    if (m_isAuto) {
        FindEnemy();
        VxUnitActor* target = m_targetUnit.get();
        if (target && target->IsTargetable()) {
            if (!IsInAttackRange(0))
                SetNextState(State::TRACE);
            else if (attackInPlace)
                AttackOrSkill();
            else
                SetNextState(State::ATTACK);
            return;
        }
    }
    SetNextState(State::STAND);
}

void VxHunterActorEx::STAND_ENTER() {
    StopPath();
    Play(STAND);
    // Standing breaks the combo, so the next blow starts at step 1 again.
    m_attackIndex = 0;
    if (VxUnitStats* stats = Stats()) stats->ClearSkillDamage();
    SetVisibleHpBar(true);
    SetIgnoreCollision(false);
    SetModelLocalPosition(Vector3::zero, 0.1f);
}

void VxHunterActorEx::STAND_UPDATE() {
    if (!m_isAuto) {
        TakeReserveState();
        return;
    }
    FindEnemy();
    VxUnitActor* target = m_targetUnit.get();
    if (!target) {
        // With the flag set a hunter without enemies holds its place and searches every frame
        // instead of walking to the hold position.
        if (!m_isIgnorePatrol) SetNextState(State::PATROL);
        return;
    }
    if (!target->IsTargetable()) return;
    ChooseAttack();
}

void VxHunterActorEx::MOVE_ENTER() {
    Play(RUN);
    SetMove(m_direction, Stats() ? Stats()->GetMoveSpeed() : 0.0f, m_isLockRotate);
}

void VxHunterActorEx::MOVE_UPDATE() {
    if (TakeReserveState()) return;
    FindEnemy();
    // A zero direction means that the input has ended, so the hunter stops walking and chooses
    // from its target.
    if (m_direction == Vector3::zero) {
        if (!m_targetUnit)
            SetNextState(State::STAND);
        else
            ChooseAttack();
        return;
    }
    SetMove(m_direction, Stats() ? Stats()->GetMoveSpeed() : 0.0f, m_isLockRotate);
    m_controlTime += VxTime::deltaTime();
}

void VxHunterActorEx::ATTACK_READY_ENTER() {
    SetMoveStop();
    StopPath();
    Play(STAND);
}

void VxHunterActorEx::ATTACK_READY_UPDATE() {
    if (m_isHitReady && AgentBuff()->CanAttack()) {
        SetNextState(State::ATTACK);
        return;
    }
    // The wait is a second way to a ready hit, beside the hit timer. It does not outrank
    // CanAttack: while the buffs forbid attacks, the state goes on waiting.
    m_attackReadyTime += VxTime::deltaTime();
    if (m_attackReadyTime < ATTACK_READY_WAIT) return;
    m_attackReadyTime = 0;
    m_isHitReady = true;  // waited long enough: the hit goes out now
}

void VxHunterActorEx::ATTACK_READY_EXIT() {
    m_attackReadyTime = 0;
}

void VxHunterActorEx::ATTACK_ENTER() {
    SetMoveStop();
    StopPath();
    if (!IsValidTarget()) {
        FindEnemeySight();
        if (!m_targetUnit) SetNextState(State::STAND);
    }
    // This also runs when no target was found; it then asks for STAND as well and starts no blow.
    AttackOrSkill();
}

void VxHunterActorEx::ATTACK_UPDATE() {
    if (!IsActionEnd()) return;
    ResetModelFx();
    NextAfterAction(true);
}

void VxHunterActorEx::ATTACK_EXIT() {
    ResetModelFx();
}

void VxHunterActorEx::SKILL_ENTER() {
    // Cleared before the early return: with no slot or no skill row no action was started, and
    // SKILL_UPDATE has to move on at once rather than wait for one to end.
    m_isSkillCast = false;
    VxSkillSlot* slot = ReservedHunterSkill();
    if (!slot) return;
    const VxSkillData* row = slot->m_skillData;
    if (row) {
        if (VxGameInfo* game = VxGameInfo::IfExists()) game->AddBattleLogSkillExcution(row->m_id);
        if (VxUnitStats* stats = Stats()) stats->SetSkillDamage(slot->GetDamagePercent(), slot->GetElement());
        PlayAction(m_actionIdx, row->m_actionName, 1, row->m_stringIdx, row->m_actionFlag);
        m_isSkillCast = true;
    }
    // A slot without a row starts its cool time too and is dropped, so it is not reserved again on
    // the next frame.
    slot->StartCoolTime();
    m_reservedSkill = nullptr;
    SetIgnoreCollision(true);
}

void VxHunterActorEx::SKILL_UPDATE() {
    if (m_isSkillCast && !IsActionEnd()) return;
    ResetModelFx();
    NextAfterAction(false);
}

void VxHunterActorEx::SKILL_EXIT() {
    m_isSkillCast = false;
    ResetModelFx();
    // Runs however the skill ends, so its percent and element do not reach the next attack;
    // collisions, switched off on entry, come back with it.
    if (VxUnitStats* stats = Stats()) stats->ClearSkillDamage();
    SetIgnoreCollision(false);
    SetModelLocalPosition(Vector3::zero, 0.1f);
}
