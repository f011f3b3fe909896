#pragma once
// VxBridgeHunterActor: a champion of the guarded-bridge lane battle (team 1 the player's, team 2 the
// enemy's). It hunts by a kind priority within a short sight while the nexus it marches on stands,
// follows the behaviour the player picks (go home, heal at home, or which kind to hunt first), holds
// three random skills drawn from the owned skill items and replaced after each use, has an
// invincibility with a cool-down, revives at home after a wait that grows with each death, takes hits
// by the bridge rules, and as the enemy casts its first queued skill as soon as it is ready.
//
// Decisions:
// - A used skill is held by the champion until its cast: its slot leaves the stat block at once (a new
//   random skill takes its place), and the attack decision still casts it.
// - The random draws take only the owned items that name a skill row; without one the skills stay
//   empty and every skill use answers ERROR_SKILL_SLOT.
// - The player's slots are made as new slots that wait the guarded-bridge cool time (as the enemy's
//   queue does), so a skill drawn twice never moves away from the slot it was first put in.
// - A negative or NaN hit takes nothing and an endless one what is left: HP stays a number and never
//   grows from a hit; a champion already at 0 HP takes nothing more, so one death is reported once.
// - A negative slot number answers ERROR_SKILL_SLOT, as one past the last does.
// - The search while tracing (CoBridgeFindEnemy) is the hunter's search routine, CoFindEnemy (at once,
//   then every 0.5 s, the remainder carried).
// - The death is the hunter's (its model also eases back into place), then the revive wait.
// - The battle window is reached through VxBridgeHunterLinks.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/hunter_actor.h"
#include "engine/enum_names.h"
#include "engine/ref.h"

class VxItemInfo;
class VxSkillData;
class VxSkillSlot;

#define VX_BRIDGE_BEHAVIOR_TYPES(X) \
    X(RETURN, 0) X(HEAL) X(TARGET_MONSTER) X(TARGET_HERO) X(TARGET_TOWER) X(TARGET_GUARDIAN)
ENGINE_ENUM(VxBridgeBehaviorType, std::int32_t, VX_BRIDGE_BEHAVIOR_TYPES)

#define VX_SKILL_USE_RESULTS(X) X(SUCCESS, 0) X(ERROR_SKIL_RANGE) X(ERROR_SKILL_COOLTIME) X(ERROR_SKILL_SLOT)
ENGINE_ENUM(VxSkillUseResult, std::int32_t, VX_SKILL_USE_RESULTS)

class VxBridgeHunterActor : public VxHunterActorEx {
    ENGINE_COMPONENT(VxBridgeHunterActor, VxHunterActorEx)

public:
    static constexpr float SIGHT = 10.0f;
    static constexpr float FIND_ENEMY_PERIOD = 0.5f;
    static constexpr float HOME_DISTANCE = 2.0f;
    static constexpr float HEAL_DURATION = 6000.0f;
    static constexpr float HEAL_TICK = 1.0f;
    static constexpr float FIRST_INVINCIBLE_COOL_TIME = 15.0f;
    static constexpr float INVINCIBLE_EFFECT_LIFE = 3.0f;
    static constexpr int RANDOM_SKILLS = 3;
    static constexpr const char* REVIVE = "revive";
    static constexpr const char* INVINCIBLE_EFFECT = "vfx_invincible_1";
    static constexpr const char* ENEMY_SKILL_EFFECT = "vfx_explosion_holy_1";
    static constexpr const char* INVINCIBLE_SOUND = "nsfx_soraka_astralblessing_oba_01";
    static constexpr std::array<const char*, 2> EFFECTS = {INVINCIBLE_EFFECT, ENEMY_SKILL_EFFECT};
    static constexpr std::array<const char*, 1> SOUNDS = {INVINCIBLE_SOUND};
    // Actions played by a fixed name besides the hunter's.
    static constexpr std::array<const char*, 1> BRIDGE_ACTIONS = {REVIVE};

    VxBridgeHunterActor();

    // ---- set-up by the mode ----
    // Unit type HUNTER, then the unit's Init.
    bool Init() override;
    // Stores the owned skill items, reseeds the random generator and draws the three skills.
    void SetSkillItems(std::vector<std::shared_ptr<VxItemInfo>> items);
    void SetInvincibleTimes(float duration, float reuseTime);
    void SetReviveCoolTime(float baseTime, float addTime);
    void SetHealPercent(float percent) { m_healPercent = percent; }
    void SetAI(bool on) { m_isAI = on; }
    void SetNexusActor(VxUnitActor* nexus) { m_nexusActor = nexus; }
    VxUnitActor* NexusActor() const { return m_nexusActor.get(); }
    // The nexus is set and standing (as a lane unit's, VxBridgeMonsterActor::IsStanding).
    bool IsNexusAlive() const;
    void SetUsingRevive(bool on) { m_isUsingRevive = on; }
    bool IsUsingRevive() const { return m_isUsingRevive; }

    // ---- the player's choices ----
    void SetBehaviorType(VxBridgeBehaviorType type) { m_behaviorType = type; }
    VxBridgeBehaviorType GetBehaviorType() const { return m_behaviorType; }
    // RETURN and HEAL.
    bool IsNoTargetBehavior() const;
    VxSkillUseResult ExcutionSkill(int slot, bool force);
    bool IsReadyInvincible() const { return m_isReadyInvincible; }
    void ExcutionInvincible();

    // ---- others ----
    void InitRandomSkills();
    VxSkillUseResult ExcutionEnemySkill(int slot, bool force);
    void SetMainTargetType(VxUnitType type);
    void TestGuardainBridgeSkill(int slot);
    // The enemy champion (team 2); every other team is the player's.
    bool IsEnemy() const { return m_teamIdx == 2; }
    float ReviveTime() const { return m_reviveTime; }
    float InvincibleTime() const { return m_invincibleTime; }
    float InvincibleCoolTime() const { return m_invincibleCoolTime; }

    // The hunter's tick (its skill roll left out), then the invincibility clocks, the hit timer and the
    // enemy's skill AI.
    void Tick() override;
    void UpdateSkillCoolTime() override {}
    // The first kind of the behaviour's priority list with a living enemy within SIGHT.
    void FindEnemy() override;
    // MINION: entry 8 of the maximum HP less the minion reduce; TOWER: entry 7 less the tower reduce;
    // CHAMP: the hit's damage less the champion reduce; any other kind unchanged.
    double GetReducedDamage(VxAttackerKind kind, double damage) override;
    void AddDamage(VxAttackInfo& record) override;
    // The held skill in use, else the hunter's rule.
    VxSkillSlot* ReservedHunterSkill() override;

    void READY_ENTER() override;
    void READY_UPDATE() override;
    void READY_EXIT() override;
    void CASTING_ENTER() override;
    void CASTING_UPDATE() override;
    void CASTING_EXIT() override;
    void RETURN_ENTER() override;
    void RETURN_UPDATE() override;
    void RETURN_EXIT() override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void STAND_EXIT() override;
    void PATROL_UPDATE() override;
    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void TRACE_EXIT() override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;
    void SKILL_ENTER() override;
    void SKILL_UPDATE() override;
    void SKILL_EXIT() override;
    void DIE_ENTER() override;
    void DIE_UPDATE() override;
    void DIE_EXIT() override;
    void REVIVE_ENTER() override;
    void REVIVE_UPDATE() override;
    void REVIVE_EXIT() override;

    VxUnitType m_mainTargetType = VxUnitType::MONSTER;
    std::vector<std::shared_ptr<VxItemInfo>> m_skillItems;
    float m_invincibleCoolTime = FIRST_INVINCIBLE_COOL_TIME;
    float m_invincibleTime = 0;
    bool m_isReadyInvincible = false;
    bool m_isAI = false;
    engine::Ref<VxUnitActor> m_nexusActor;
    VxBridgeBehaviorType m_behaviorType = VxBridgeBehaviorType::TARGET_MONSTER;
    bool m_isUsingRevive = true;
    float m_invincibleDuration = 0;
    float m_invincibleReuseTime = 0;
    float m_healPercent = 0;
    float m_reviveTime = 0;
    float m_reviveExtraTime = 0;
    float m_reviveBaseTime = 0;
    float m_reviveAddTime = 0;

    // The used skill until its cast (its slot is no longer in the stat block).
    std::shared_ptr<VxSkillSlot> m_castSkill;

private:
    // For the player's champion: HEAL asks for CASTING, RETURN for RETURN; true when one was asked.
    bool CheckBehavior();
    // The state of the behaviour: the enemy STAND; the player CASTING (HEAL), RETURN or STAND.
    void RequestBehaviorState();
    // A random owned skill item with its skill row; false when no item names a row.
    bool DrawSkill(std::shared_ptr<VxItemInfo>& item, const VxSkillData*& row) const;
    // A new random skill in slot index (the player's) or at the end of the queue (the enemy's), its
    // cool time started.
    void AddRandomSkill(int index);
    // The slot becomes the reserved skill, held until its cast.
    void Reserve(const std::shared_ptr<VxSkillSlot>& slot);
    // The skill damage of the slot's bridge percent and element, and its action.
    void PlaySkill(const VxSkillSlot& slot);
    void RaiseBehavior();
};
