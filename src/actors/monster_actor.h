#pragma once
// VxMonsterActor: the hostile unit of the hunting modes, made from a monster row and (when the server
// handed it out) the server's monster record. It hunts the player's hunter (stand, trace, wait for the
// hit timer, attack with its base skill or its reserved skill), patrols around its home point, turns
// toward its target while enraged, takes blows by its own rule, and at death records its drops, leaves
// dropped items for all but the three goods, dissolves and goes back to the monster pool.
//
// Decisions:
// - A blow on a monster already at 0 HP does nothing, so one death is reported once.
// - A blow of endless damage takes the HP that is left and a NaN one takes nothing: HP stays a number.
// - Init forgets the server's record: a monster taken from the pool gets the record of its new life
//   (or none), never the drops and serial of the last one.
// - The kill report carries the server record's serial; a monster without a record reports its stat
//   block's unique id, which the spawn fills with the same serial.
// - The tick also rolls the unit's skills (UpdateSkillCoolTime) after the hit timer: nothing else
//   reserves a monster skill, so without it no skill row of a monster would ever be cast.
// - A slot without a skill row plays no attack action; the hit timer and cool time still run.
// - The attack and numbered actions play from the row's action folder; every other action from the
//   unit's folder in use (a transformation may change it).
// - The windows' damage read-outs are reached through VxMonsterLinks.
// - Death also takes the stun stars away: the states it ends include the stun, and stars left over a
//   pooled body would come back with its next life.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "actors/unit_actor.h"
#include "wire/messages/records.h"

struct VxMonsterData;

class VxMonsterActor : public VxUnitActor {
    ENGINE_COMPONENT(VxMonsterActor, VxUnitActor)

public:
    // Every action the monster classes play by a fixed name.
    static constexpr const char* STAND = "stand";
    static constexpr const char* RUN = "run";
    static constexpr const char* SPAWN = "spawn";
    static constexpr const char* DIE = "die";
    static constexpr const char* SKILL = "skill";
    static constexpr const char* RAGE = "rage";
    static constexpr std::array<const char*, 6> ACTIONS = {STAND, RUN, SPAWN, DIE, SKILL, RAGE};
    // The numbered attacks of the dragon-lair monster and the world boss: "attack_{number}".
    static std::string NumberedAttack(int number) { return "attack_" + std::to_string(number); }
    // Names of the goods whose drop is only counted: no dropped-item actor is made for them.
    static constexpr std::array<std::string_view, 3> COUNTED_ONLY_DROPS = {"경험치", "골드", "강화석"};
    static constexpr float PATROL_HALF_SIDE = 5.0f;
    static constexpr float PATROL_WAIT = 5.0f;
    static constexpr float DISSOLVE_DELAY = 1.0f;
    static constexpr float REMOVE_DELAY = 3.0f;

    VxMonsterActor();

    // Unit type MONSTER, no server record, then the unit's Init.
    bool Init() override;
    // The row (owned by the data manager); the effect scale and head height from it.
    void SetMonsterData(const VxMonsterData* row);
    // The server's record (serial and drops); none for monsters no record made.
    void SetMonsterNetInfo(const VxMonsterNetInfo& info) { m_monInfo = info; }
    const std::optional<VxMonsterNetInfo>& MonsterNetInfo() const { return m_monInfo; }

    // Switches the kill-time count of boss monsters.
    void SetActiveKillTime(bool active) { m_isActiveKillTime = active; }
    bool IsActiveKillTime() const { return m_isActiveKillTime; }
    // Called after a blow by the monsters whose skill follows their HP; nothing in the base.
    virtual void UpdatePhase() {}
    void ResetAccumDamage() {
        m_accumDamage = 0;
        m_accumHitCount = 0;
    }
    bool IsCastingSkill() const { return m_isCastingSkill; }

    // Path mover, check distance, buffs, state change, UPDATE handler, stat block, path speed, actions
    // at attack speed, hit timer, skill roll.
    void Tick() override;
    // The unit's transformation, with the new body at the row's object scale.
    void TransformsIntoOther(const std::string& model, const std::string& actionFolder) override;
    // The player's hunter while it lives, else none.
    void FindEnemy() override;
    // Ground circles: the attack range plus extra (the reserved skill's range instead while skills are
    // allowed) against the target's size.
    bool IsInAttackRange(float extra) override;
    // The guarded-bridge rule by the attacker's kind, from the block's bridge percents of max HP.
    double GetReducedDamage(VxAttackerKind kind, double damage) override;
    // Miss label, resist, criticals, damaged-by hook, the 1-point floor, HP, the number and read-outs,
    // flash, HP bar, DoDamaged; at 0 HP DIE, the ally-kill notice and the kill report.
    void AddDamage(VxAttackInfo& record) override;
    // The base slot, or the reserved skill while skills are allowed (taken out of reserve by consume).
    VxSkillSlot* TakeAttackSkill(bool consume);
    // The chosen slot's action ("boss_" before it for a boss row), its cool time, the hit timer, the
    // turn toward the target.
    void StartAttack();
    // One patrol step: wait, then a leg to a random point of the square around home.
    void UpdatePatrol();
    // The turn toward the target on the ground plane, by frame delta x 10.
    void UpdateRageTurn();

    void SPAWN_ENTER() override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;
    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void ATTACK_READY_ENTER() override;
    void ATTACK_READY_UPDATE() override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;
    void SKILL_ENTER() override;
    void SKILL_EXIT() override;
    void RAGE_ENTER() override;
    void RAGE_UPDATE() override;
    void RAGE_EXIT() override;
    void CROWD_CTROL_ENTER() override;
    void CROWD_CTROL_UPDATE() override;
    void DIE_ENTER() override;
    void VICTORY_ENTER() override;
    void VICTORY_UPDATE() override;

    std::optional<VxMonsterNetInfo> m_monInfo;
    const VxMonsterData* m_data = nullptr;
    bool m_isActiveKillTime = true;
    double m_accumDamage = 0;
    int m_accumHitCount = 0;
    bool m_isPatrolMoving = false;
    float m_patrolWaitTime = 0;
    bool m_isCastingSkill = false;
    VxSkillSlot* m_activeSkill = nullptr;  // one of m_skills; never owned

protected:
    // The reserved state, when there is one, becomes the next state.
    void TakeReservedState();
    // "play X": the unit's folder, speed 1, no tag, plain speed flag off.
    void Play(const std::string& name) { PlayAction(m_actionIdx, name, 1, "", false); }
    // The row's action folder (the unit's folder when there is no row).
    const std::string& RowFolder() const;
    // The serial the kill report carries.
    std::uint32_t Serial() const;
    // Steps 2 to 5 of the intake: resist percent of the element, criticals, damaged-by hook, the
    // development one-punch and the 1-point floor; a non-finite result becomes what is left or 0.
    double IntakeDamage(const VxAttackInfo& record);
    // HP at 0 or less: 0, DIE, the ally-kill notice and the kill report.
    void CheckDeath(const VxAttackInfo& record);
    // A blow of damage d > 0 has been taken off the HP; bosses log it.
    virtual void OnDamageTaken(const VxAttackInfo& record, double d) {
        (void)record;
        (void)d;
    }
    // The game state's battle detail log of a blow of d: a skill hit under its hunter skill row's id
    // (not logged without the row), an ordinary hit under the number of critical tiers that struck.
    static void LogBattleHit(const VxAttackInfo& record, double d);
    // Every drop with an item row is recorded; all but the counted-only goods leave a dropped item at
    // the monster's position holding its record.
    void HandleDrops();
    // The first steps of every death: states cleared with the stun stars, aim line gone, the path mover
    // stopped without its collider, "die", no shadow, an empty HP bar.
    void EnterDeathPose();
    // (Re)starts the death routine: 1 s, dissolve, 3 s, the buffs' death hook, two frames, removal.
    void RestartDisappear();
    // The numbered attacks: "attack_{number}" from the row's folder, then the number goes round to 1
    // after last.
    void PlayNumberedAttack(int& number, int last);
    // key += step, and a monster stat block recomputes itself for the new key.
    void RaiseLevel(std::int64_t& key, std::int64_t step);
    // For the monsters whose HP blows never change: at 0 HP or less, DIE and the ally-kill notice,
    // once.
    void DieIfDrained(const VxAttackInfo& record);

private:
    engine::Routine CoDisappear();
};
