/*
 * Runs a hunter in the guarded-bridge mode as a set of states laid over the base hunter, with
 * random skills, timed invincibility and a growing revive delay. For units that are not enemies,
 * m_behaviorType steers the states: CheckBehavior turns HEAL into CASTING and RETURN into the walk
 * home, and the fighting states ask it before going on. A cast moves its slot out of the skill
 * list into m_castSkill, refills the list, and SKILL_ENTER later plays the kept slot. READY_ENTER
 * must run at the home place first, because returning and reviving both use the position it
 * stores.
 */
#include "actors/bridge_hunter_actor.h"

#include <cmath>

#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/bridge_hunter_links.h"
#include "actors/bridge_monster_actor.h"
#include "actors/skill_slot.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "model/item_info.h"
#include "presentation/animation_system.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

using engine::Vector3;
using State = VxUnitState;
using Behavior = VxBridgeBehaviorType;

VxBridgeHunterActor::VxBridgeHunterActor() = default;

// ---- set-up

bool VxBridgeHunterActor::Init() {
    return VxHunterActorEx::Init();  // unit type HUNTER, then the unit's Init
}

// The stats should exist before this call: without them the items are stored but InitRandomSkills
// draws nothing.
void VxBridgeHunterActor::SetSkillItems(std::vector<std::shared_ptr<VxItemInfo>> items) {
    m_skillItems = std::move(items);
    VxUtil::ReseedRandom();
    InitRandomSkills();
}

void VxBridgeHunterActor::SetInvincibleTimes(float duration, float reuseTime) {
    m_invincibleDuration = duration;
    m_invincibleReuseTime = reuseTime;
}

void VxBridgeHunterActor::SetReviveCoolTime(float baseTime, float addTime) {
    m_reviveBaseTime = baseTime;
    m_reviveAddTime = addTime;
}

bool VxBridgeHunterActor::IsNexusAlive() const {
    return VxBridgeMonsterActor::IsStanding(m_nexusActor.get());
}

bool VxBridgeHunterActor::IsNoTargetBehavior() const {
    return m_behaviorType == Behavior::RETURN || m_behaviorType == Behavior::HEAL;
}

// ---- skills

bool VxBridgeHunterActor::DrawSkill(std::shared_ptr<VxItemInfo>& item, const VxSkillData*& row) const {
    // Items without data or without a matching skill row are left out first, so the draw is even
    // among the usable ones. On false, item and row keep the values the caller gave them.
    const VxDataManager* data = VxDataManager::IfExists();
    if (!data) return false;
    std::vector<std::pair<std::shared_ptr<VxItemInfo>, const VxSkillData*>> usable;
    for (const auto& owned : m_skillItems) {
        if (!owned || !owned->m_data) continue;
        if (const VxSkillData* skill = data->GetHunterSkillDataByStringIdx(owned->m_data->SkillKey))
            usable.emplace_back(owned, skill);
    }
    if (usable.empty()) return false;
    // The upper bound counts as exclusive: three usable items give a pick of 0 to 2. Skills
    // already in the list are not looked at, so the same item can be drawn more than once.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(usable.size()));
    item = usable[static_cast<std::size_t>(pick)].first;
    row = usable[static_cast<std::size_t>(pick)].second;
    return true;
}

void VxBridgeHunterActor::AddRandomSkill(int index) {
    VxUnitStats* stats = Stats();
    std::shared_ptr<VxItemInfo> item;
    const VxSkillData* row = nullptr;
    if (!stats || !DrawSkill(item, row)) return;
    // An enemy's list works as a queue: the new skill goes to the end and index is ignored. Other
    // hunters get the skill in the slot named by index. Both start on cooldown, so a fresh skill
    // is not ready at once.
    if (IsEnemy()) {
        stats->AppendSkill(row, item);
        stats->m_skillList.back()->StartCoolTime();
        return;
    }
    stats->SetSkillSlot(index, row, item, true);
    if (VxSkillSlot* slot = stats->GetSkillSlot(index)) slot->StartCoolTime();
}

void VxBridgeHunterActor::InitRandomSkills() {
    VxUnitStats* stats = Stats();
    if (!stats) return;
    stats->ClearSkills();
    for (int i = 0; i < RANDOM_SKILLS; ++i) AddRandomSkill(i);
}

// The shared pointer keeps the slot alive after the callers remove it from the skill list;
// m_reservedSkill alone would be left dangling.
void VxBridgeHunterActor::Reserve(const std::shared_ptr<VxSkillSlot>& slot) {
    m_castSkill = slot;
    m_reservedSkill = slot.get();
}

// A slot reserved for a cast has already left the skill list, so it is answered from m_castSkill;
// other reservations go to the base lookup.
VxSkillSlot* VxBridgeHunterActor::ReservedHunterSkill() {
    if (m_reservedSkill && m_reservedSkill == m_castSkill.get()) return m_reservedSkill;
    return VxHunterActorEx::ReservedHunterSkill();
}

VxSkillUseResult VxBridgeHunterActor::ExcutionSkill(int slot, bool force) {
    VxUnitStats* stats = Stats();
    if (!stats || slot < 0 || slot >= static_cast<int>(stats->m_skillList.size()))
        return VxSkillUseResult::ERROR_SKILL_SLOT;
    // This is a copy of the shared pointer, not a reference into the list, because RemoveSkillSlot
    // below drops the list's entry.
    const std::shared_ptr<VxSkillSlot> used = stats->m_skillList[static_cast<std::size_t>(slot)];
    // Force passes over the cooldown but not the range test that follows. A refusal returns before
    // Reserve, so the list and any earlier reservation stay unchanged.
    if (!force && !used->IsReady()) return VxSkillUseResult::ERROR_SKILL_COOLTIME;
    if (!IsInAttackRange(1)) return VxSkillUseResult::ERROR_SKIL_RANGE;
    Reserve(used);
    stats->RemoveSkillSlot(slot);
    AddRandomSkill(slot);
    return VxSkillUseResult::SUCCESS;
}

VxSkillUseResult VxBridgeHunterActor::ExcutionEnemySkill(int slot, bool force) {
    if (!IsInAttackRange(1)) return VxSkillUseResult::ERROR_SKIL_RANGE;
    VxUnitStats* stats = Stats();
    if (!stats || slot < 0 || slot >= static_cast<int>(stats->m_skillList.size()))
        return VxSkillUseResult::ERROR_SKILL_SLOT;
    const std::shared_ptr<VxSkillSlot> used = stats->m_skillList[static_cast<std::size_t>(slot)];
    if (!force && !used->IsReady()) return VxSkillUseResult::ERROR_SKILL_COOLTIME;
    Reserve(used);
    // For an enemy the head is taken and the new skill is appended at the end, so the skills come
    // round in turn. This goes with the slot 0 that Tick passes. DoUseSkill is raised last, when
    // listeners can already see the refilled list.
    stats->RemoveFirstSkill();
    AddRandomSkill(0);
    if (DoUseSkill) DoUseSkill();
    return VxSkillUseResult::SUCCESS;
}

void VxBridgeHunterActor::PlaySkill(const VxSkillSlot& slot) {
    // The percent and element go into the stats before the action starts, so they are in place for
    // its hits. Without a skill row no action is played.
    if (VxUnitStats* stats = Stats()) stats->SetSkillDamage(slot.GetBridgeDamagePercent(), slot.GetElement());
    if (const VxSkillData* row = slot.m_skillData)
        PlayAction(m_actionIdx, row->m_actionName, 1, row->m_stringIdx, row->m_actionFlag);
}

void VxBridgeHunterActor::TestGuardainBridgeSkill(int slot) {
    VxUnitStats* stats = Stats();
    if (!stats || slot < 0 || slot >= static_cast<int>(stats->m_skillList.size())) return;
    VxSkillSlot* used = stats->m_skillList[static_cast<std::size_t>(slot)].get();
    m_reservedSkill = used;
    PlaySkill(*used);
    used->StartCoolTime();
    m_reservedSkill = nullptr;
    // Force is needed because the slot's cooldown was started just above. The slot is played
    // before this call, since a successful call removes it from the list and used is a raw
    // pointer.
    ExcutionSkill(slot, true);
    SetIgnoreCollision(true);
}

// MAX asks for the heal state and NOTHING for the walk home. Another type only brings the unit out
// of those two states; a unit that is tracing or attacking keeps its state but loses its target.
void VxBridgeHunterActor::SetMainTargetType(VxUnitType type) {
    m_targetUnit = nullptr;
    m_mainTargetType = type;
    if (type == VxUnitType::MAX)
        SetNextState(State::CASTING);
    else if (type == VxUnitType::NOTHING)
        SetNextState(State::RETURN);
    else if (m_currentState == State::CASTING || m_currentState == State::RETURN)
        SetNextState(State::STAND);
}

void VxBridgeHunterActor::ExcutionInvincible() {
    if (!m_isReadyInvincible) return;
    m_isReadyInvincible = false;
    // Protection and cooldown start together: with a duration of 3 and a reuse time of 10, the
    // next use is possible 7 seconds after the protection ends.
    m_invincibleCoolTime = m_invincibleReuseTime;
    m_invincibleTime = m_invincibleDuration;
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(INVINCIBLE_SOUND);
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(&gameObject(), INVINCIBLE_EFFECT, nullptr, Vector3::zero, Vector3::zero, true,
                           INVINCIBLE_EFFECT_LIFE, 1);
}

// ---- tick, targets and hits

void VxBridgeHunterActor::Tick() {
    VxHunterActorEx::Tick();  // ends with the hit timer; the skill roll is this class's empty one
    const float delta = VxTime::deltaTime();
    if (!m_isReadyInvincible) {
        m_invincibleCoolTime -= delta;
        if (m_invincibleCoolTime <= 0) {
            m_isReadyInvincible = true;
            m_invincibleCoolTime = 0;
        }
    }
    if (m_invincibleTime > 0) m_invincibleTime -= delta;
    if (!m_isAI) return;
    const VxUnitStats* stats = Stats();
    const VxSkillSlot* first = stats ? stats->GetFirstSkill() : nullptr;
    // A refused cast changes nothing, so a skill that is off cooldown but out of range is tried
    // again on the next tick.
    if (first && first->GetCoolTimeRate() <= 0) ExcutionEnemySkill(0, false);
}

void VxBridgeHunterActor::FindEnemy() {
    using T = VxUnitType;
    static constexpr std::array<T, 4> MONSTER_FIRST = {T::MONSTER, T::HUNTER, T::TOWER, T::GUARDIAN};
    static constexpr std::array<T, 4> HERO_FIRST = {T::HUNTER, T::MONSTER, T::TOWER, T::GUARDIAN};
    static constexpr std::array<T, 4> TOWER_FIRST = {T::TOWER, T::MONSTER, T::HUNTER, T::GUARDIAN};
    static constexpr std::array<T, 4> GUARDIAN_FIRST = {T::GUARDIAN, T::MONSTER, T::HUNTER, T::TOWER};
    // Enemies keep this order whatever their behaviour is; the switch below applies to the other
    // side.
    const std::array<T, 4>* order = &MONSTER_FIRST;
    if (!IsEnemy()) {
        switch (m_behaviorType) {
            case Behavior::TARGET_HERO:
                order = &HERO_FIRST;
                break;
            case Behavior::TARGET_TOWER:
                order = &TOWER_FIRST;
                break;
            case Behavior::TARGET_GUARDIAN:
                order = &GUARDIAN_FIRST;
                break;
            case Behavior::TARGET_MONSTER:
                break;
            default:  // RETURN and HEAL hunt nothing
                m_targetUnit = nullptr;
                return;
        }
    }
    m_targetUnit = nullptr;
    const VxActorManager* manager = VxActorManager::IfExists();
    if (!manager) return;
    // Kind comes before distance: with TARGET_TOWER a tower in sight is taken even when a monster
    // stands nearer. If no kind is found, the target stays null from the reset above.
    for (T kind : *order)
        if (VxUnitActor* found = manager->FindNearEnemeyBySight(Position(), m_teamIdx, SIGHT, kind)) {
            m_targetUnit = found;
            return;
        }
}

// Minion and tower hits ignore the incoming damage and take a share of maximum HP. With 2000 HP,
// an entry of 5 and a reduction of 20, the hit is 100, then 80. A champion's hit keeps its own
// damage, less the reduction.
double VxBridgeHunterActor::GetReducedDamage(VxAttackerKind kind, double damage) {
    const VxUnitStats* stats = Stats();
    if (!stats) return damage;
    const VxBridgeDamagePercents& table = stats->m_bridgeDamagePercents;
    const double maxHp = stats->GetMaxHp();
    switch (kind) {
        case VxAttackerKind::MINION:
            return VxUtil::ReducePercent(VxUtil::ApplyPercent(maxHp, table.m_minionToChamp),
                                         stats->m_minionDamageReduce);
        case VxAttackerKind::TOWER:
            return VxUtil::ReducePercent(VxUtil::ApplyPercent(maxHp, table.m_towerToChamp),
                                         stats->m_towerDamageReduce);
        case VxAttackerKind::CHAMP:
            return VxUtil::ReducePercent(damage, stats->m_champDamageReduce);
        default:
            return damage;
    }
}

void VxBridgeHunterActor::AddDamage(VxAttackInfo& record) {
    VxUnitStats* stats = Stats();
    if (!stats || stats->GetHp() <= 0) return;
    VxDamageFontManager* fonts = VxDamageFontManager::IfExists();
    const VxSettingManager* settings = VxSettingManager::IfExists();
    // The setting protects only hunters that are not enemies, while the invincible time protects
    // either side. A miss returns before buffs, HP and EndHit are touched.
    if ((settings && settings->GetIsOnCheatInvincible() && !IsEnemy()) || m_invincibleTime > 0) {
        if (fonts) fonts->AddTextFont(&gameObject(), "Miss", 1);
        return;
    }
    double d = record.m_damage;
    // Written as a negated test so that NaN is caught too.
    if (!(d > 0)) record.m_isAttackerRage = false;
    d = GetReducedDamage(record.m_attackerType, d);
    if (!IsEnemy()) d = record.ApplySkillDamage(d);
    d = VxUtil::ReducePercent(d, stats->GetElementResist(record.m_element));
    // A dodge leaves here, before the buffs hear of the hit, so it costs no HP and does not reach
    // EndHit.
    if (record.m_isDodge) {
        if (fonts) fonts->AddTextFont(&gameObject(), "Dodge", 1);
        return;
    }
    if (record.m_criticalCount > 0) d = record.ApplyCritical(d);
    VxAgentBuff* buffs = AgentBuff();
    buffs->OnDamagedBy(record.m_attackerId);
    // This comes after resist and critical so that it replaces their result rather than being
    // changed by them.
    if (settings && settings->GetIsOnCheatOnePunch() && IsEnemy()) d = stats->GetBaseMaxHp();
    if (!(d > 0)) d = 0;                    // NaN or a negative amount takes nothing
    if (std::isinf(d)) d = stats->GetHp();  // an endless one takes what is left
    stats->ReduceHp(d);
    // Called after ReduceHp, so buffs that look at the unit find the lowered HP.
    buffs->OnDamaged(this);
    if (fonts) fonts->AddDamageFont(&gameObject(), d, record.m_criticalCount, record.m_isSkill, false, 0);
    if (VxModel* model = Model()) {
        model->ActionDamaged();
        model->SetHpRate(stats->GetHpRate());
    }
    // An enemy struck by a champion drops its present target, so a new one has to be found.
    if (IsEnemy() && record.m_attackerType == VxAttackerKind::CHAMP) {
        m_targetUnit = nullptr;
        m_mainTargetType = VxUnitType::HUNTER;
    }
    EndHit(record);
}

// ---- behaviour

bool VxBridgeHunterActor::CheckBehavior() {
    // True means a state has been requested and the caller should not choose another. Enemies do
    // not follow behaviours, so they get false.
    if (IsEnemy()) return false;
    if (m_behaviorType == Behavior::HEAL) {
        SetNextState(State::CASTING);
        return true;
    }
    if (m_behaviorType == Behavior::RETURN) {
        SetNextState(State::RETURN);
        return true;
    }
    return false;
}

void VxBridgeHunterActor::RequestBehaviorState() {
    if (!CheckBehavior()) SetNextState(State::STAND);
}

void VxBridgeHunterActor::RaiseBehavior() {
    if (!IsEnemy() && DoBehavior) DoBehavior();
}

// ---- states

void VxBridgeHunterActor::READY_ENTER() {
    Reset();
    StopPath();
    Play(STAND);
    // RETURN_ENTER walks to this point and REVIVE_ENTER places the unit on it.
    m_homePosition = Position();
}

void VxBridgeHunterActor::READY_UPDATE() {}
void VxBridgeHunterActor::READY_EXIT() {}

void VxBridgeHunterActor::CASTING_ENTER() {
    Reset();
    StopPath();
    Play(STAND);
    Heal(HEAL_DURATION, HEAL_TICK, m_healPercent);
    RaiseBehavior();
}

void VxBridgeHunterActor::CASTING_UPDATE() {
    // While the behaviour is HEAL this asks for CASTING again; a change to another behaviour leads
    // to RETURN or STAND, and CASTING_EXIT then ends the heal.
    RequestBehaviorState();
}

void VxBridgeHunterActor::CASTING_EXIT() {
    StopHeal();
}

void VxBridgeHunterActor::RETURN_ENTER() {
    RunTo(m_homePosition);
    RaiseBehavior();
}

void VxBridgeHunterActor::RETURN_UPDATE() {
    if (IsEnemy() || !IsNoTargetBehavior()) {
        SetNextState(State::STAND);
        return;
    }
    // The result is not used, because the arrival test below has to run even when RETURN was
    // requested again.
    CheckBehavior();
    if (Vector3::Distance(Position(), m_homePosition) > HOME_DISTANCE) return;
    // The behaviour changes along with the state; if it stayed RETURN, CASTING_UPDATE would send
    // the unit straight back to the walk home.
    m_behaviorType = Behavior::HEAL;
    SetNextState(State::CASTING);
}

void VxBridgeHunterActor::RETURN_EXIT() {}

void VxBridgeHunterActor::STAND_ENTER() {
    VxHunterActorEx::STAND_ENTER();
    RaiseBehavior();
}

void VxBridgeHunterActor::STAND_UPDATE() {
    if (m_isAuto && !IsNexusAlive()) return;  // nothing to march on: stand still
    VxHunterActorEx::STAND_UPDATE();
}

void VxBridgeHunterActor::STAND_EXIT() {}

// A behaviour order comes first, then a reserved state, then a target. A unit that is not on auto,
// or whose nexus has fallen, goes back to STAND.
void VxBridgeHunterActor::PATROL_UPDATE() {
    if (CheckBehavior()) return;
    if (m_isAuto) {
        if (TakeReserveState()) return;
        if (IsNexusAlive()) {
            if (IsValidTarget()) SetNextState(State::TRACE);
            if (VxAIPath* path = AIPath()) path->CheckCanMove();
            return;
        }
    }
    SetNextState(State::STAND);
}

void VxBridgeHunterActor::TRACE_ENTER() {
    if (!IsValidTarget()) {
        if (IsEnemy())
            SetNextState(State::STAND);
        else
            RequestBehaviorState();
        return;
    }
    if (VxAIPath* path = AIPath()) {
        // The path follows the object itself, so a moving target needs no new destination from
        // here.
        path->SetMoveTarget(&m_targetUnit->gameObject());
        path->ActiveMove();
    }
    Play(RUN);
    // The search keeps running during the chase and may replace m_targetUnit; TRACE_UPDATE then
    // points the path at the new target.
    RestartFindEnemy();
}

void VxBridgeHunterActor::TRACE_UPDATE() {
    if (VxAnimationSystem* anim = AnimSystem()) anim->Play();
    Vector3 position = Position();
    // Puts the unit back on the ground plane at height 0, since the path's step keeps whatever
    // height it finds.
    if (position.y != 0) {
        position.y = 0;
        transform().SetPosition(position);
    }
    if (CheckBehavior()) return;
    if (!m_isAuto || !IsValidTarget()) {
        SetNextState(State::STAND);
        return;
    }
    VxUnitActor* target = m_targetUnit.get();
    VxAIPath* path = AIPath();
    // The path is redirected only when the target has changed.
    if (path && path->FollowTarget() != &target->gameObject()) path->SetMoveTarget(&target->gameObject());
    if (IsInAttackRange(0)) SetNextState(State::ATTACK);
    if (path) path->CheckCanMove();
}

void VxBridgeHunterActor::TRACE_EXIT() {
    VxHunterActor::TRACE_EXIT();  // stops the search routine
}

void VxBridgeHunterActor::ATTACK_ENTER() {
    SetMoveStop();
    StopPath();
    // The target may have been lost since the state was requested, so it is tested again before
    // the blow.
    if (IsValidTarget())
        AttackOrSkill();
    else
        RequestBehaviorState();
}

void VxBridgeHunterActor::ATTACK_UPDATE() {
    // A RETURN or HEAL order given during the blow waits for the action to finish.
    if (!IsActionEnd()) return;
    ResetModelFx();
    if (CheckBehavior()) return;
    NextAfterAction(true);
}

void VxBridgeHunterActor::ATTACK_EXIT() {
    ResetModelFx();
    CheckBehavior();
}

void VxBridgeHunterActor::SKILL_ENTER() {
    VxSkillSlot* slot = ReservedHunterSkill();
    if (!slot) return;
    PlaySkill(*slot);
    slot->StartCoolTime();
    // Both reservations are cleared after the last use of slot: m_castSkill may be its last owner,
    // so the reset can destroy it.
    m_reservedSkill = nullptr;
    m_castSkill.reset();
    SetIgnoreCollision(true);
    if (!IsEnemy()) return;
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(ENEMY_SKILL_EFFECT, Position(), engine::Quaternion::identity, 0, 1);
}

void VxBridgeHunterActor::SKILL_UPDATE() {
    if (!IsActionEnd()) return;
    ResetModelFx();
    if (CheckBehavior()) return;
    NextAfterAction(false);
}

void VxBridgeHunterActor::SKILL_EXIT() {
    VxHunterActorEx::SKILL_EXIT();
    CheckBehavior();
}

void VxBridgeHunterActor::DIE_ENTER() {
    m_targetUnit = nullptr;
    VxHunterActor::DIE_ENTER();  // effects and states cleared, no stun, no recovery, "die", HP 0, DoDamaged
    // The extra is raised after it is used, so a death pays for the earlier ones. With base 10,
    // add 5 and an extra starting at 0, the waits are 10, 15 and 20 seconds.
    m_reviveTime = m_reviveBaseTime + m_reviveExtraTime;
    m_reviveExtraTime += m_reviveAddTime;
    if (const auto& link = VxBridgeHunterLinks::Installed().setPlayerDie) link(m_teamIdx, true);
}

void VxBridgeHunterActor::DIE_UPDATE() {
    m_reviveTime -= VxTime::deltaTime();
    // Clamped before the link is called, so the reported countdown does not go below 0. With
    // m_isUsingRevive off, the unit stays dead and 0 is reported on each further tick.
    if (m_reviveTime < 0) m_reviveTime = 0;
    if (const auto& link = VxBridgeHunterLinks::Installed().setPlayerReviveCooltime)
        link(m_teamIdx, m_reviveTime);
    if (m_reviveTime <= 0 && m_isUsingRevive) SetNextState(State::REVIVE);
}

// Takes back the dead mark that DIE_ENTER set for the team.
void VxBridgeHunterActor::DIE_EXIT() {
    if (const auto& link = VxBridgeHunterLinks::Installed().setPlayerDie) link(m_teamIdx, false);
}

void VxBridgeHunterActor::REVIVE_ENTER() {
    // The path's own SetPosition also drops the followed object, so the unit does not set off
    // after its old target.
    if (VxAIPath* path = AIPath())
        path->SetPosition(m_homePosition, false);
    else
        transform().SetPosition(m_homePosition);
    StopPath();
    Play(REVIVE);
    // HP is full from the start of the revive animation, so AddDamage accepts hits again before
    // the unit can act.
    if (VxUnitStats* stats = Stats()) stats->FillHp();
    if (VxModel* model = Model()) model->SetHpRate(1);
    if (DoHeal) DoHeal();
}

void VxBridgeHunterActor::REVIVE_UPDATE() {
    if (!IsActionEnd()) return;
    if (IsEnemy())
        SetNextState(State::STAND);
    else
        RequestBehaviorState();
}

void VxBridgeHunterActor::REVIVE_EXIT() {
    // A HEAL or RETURN order that still stands is requested again on leaving, for units that are
    // not enemies.
    CheckBehavior();
}
