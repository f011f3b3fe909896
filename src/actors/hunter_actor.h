#pragma once
// VxHunterActor: a hunter unit (the player's own or another player's). With the automatic flag on it
// hunts by itself: finds the nearest enemy, runs to it, attacks with a two-step combo, casts the ready
// equipped skills; it shows a target marker, takes hits by the hunter rules (development
// invincibility, dodge, the rage one-hit rule), dies with a knock-back, and changes costume and weapon
// without losing its animation.
// VxHunterActorEx: the hunter created for play: an attack-or-skill decision with a three-step combo,
// the equipped skills cast at the next decision once ready, and the READY, MOVE and ATTACK_READY
// states.
//
// Decisions:
// - The control direction is the actor's m_direction.
// - The target marker and the casting effect are given from outside (SetTargetMark,
//   SetCastingEffect); without them their steps do nothing.
// - The reserved skill is used only while the stat block still holds its slot: a skill preset change
//   that clears the slots between the reservation and the cast leaves a plain attack, never a freed
//   slot.
// - A hunter already at 0 HP takes nothing more, so a late blow cannot report its death a second time;
//   a negative or NaN damage takes nothing (it never heals).
// - The costume change also keeps the six codes it was given (VxEquipSlot order) and says whether they
//   differed.
// - There is no delayed return routine (CoReturnEffect): no state starts one; RETURN plays the return
//   effect at once (ActionReturn).
// - Stats stays the unit's block; HunterStats gives it typed as a hunter block (null when it is none).
// - UpdateWeapon takes the action folder alone: the number given beside it never changed anything.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/unit_actor.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "presentation/animation_system.h"
#include "wire/messages/dungeon_type.h"

class VxHunterStats;
class VxCharacterInfo;

class VxHunterActor : public VxUnitActor {
    ENGINE_COMPONENT(VxHunterActor, VxUnitActor)

public:
    static constexpr std::size_t COSTUME_SLOT = 3;
    static constexpr float FIND_ENEMY_PERIOD = 0.5f;
    static constexpr float FIND_ENEMY_RANGE = 100000.0f;
    static constexpr float CASTING_SECONDS = 1.0f;
    // Every effect and sound the hunter names besides the unit's return effect and sound.
    static constexpr const char* LIMIT_DIE_EFFECT = "vfx_thunderbolt_1";
    static constexpr const char* LIMIT_DIE_SOUND = "sfx_explosion_lightning";
    static constexpr const char* CASTING_SOUND = "sfx_casting_loop_01";
    static constexpr std::array<const char*, 1> EFFECTS = {LIMIT_DIE_EFFECT};
    static constexpr std::array<const char*, 2> SOUNDS = {LIMIT_DIE_SOUND, CASTING_SOUND};
    // Every action the hunter classes play by a fixed name from their folder; base attacks play
    // "attack_{n}" (ATTACK_FORMAT) and the tower hunter "tower_skill_{n}" (TOWER_SKILL_FORMAT).
    static constexpr const char* STAND = "stand";
    static constexpr const char* RUN = "run";
    static constexpr const char* DODGE = "dodge";
    static constexpr const char* DIE = "die";
    static constexpr const char* CLEAR = "clear";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* CASTING = "casting";
    static constexpr const char* PVP_SLASH = "pvp_slash";
    static constexpr const char* PVP_VICTORY = "pvp_victory";
    static constexpr const char* PVP_DIE = "pvp_die";
    static constexpr const char* FLASH_ATTACK = "flash_attack";
    static constexpr const char* FLASH_THUNDER = "flash_thunder";
    static constexpr const char* ATTACK_FORMAT = "attack_{0}";
    static constexpr const char* TOWER_SKILL_FORMAT = "tower_skill_{0}";
    static constexpr std::array<const char*, 12> ACTIONS = {
        STAND,   RUN,       DODGE,       DIE,     CLEAR,        LOSE,
        CASTING, PVP_SLASH, PVP_VICTORY, PVP_DIE, FLASH_ATTACK, FLASH_THUNDER};
    // The combo steps and tower skill levels the content provides.
    static constexpr int ATTACK_STEPS = 3;
    static constexpr int TOWER_SKILL_LEVELS = 3;

    VxHunterActor();
    ~VxHunterActor() override;

    // The action folder a new hunter of the character plays from: its hunter row's folder while the
    // equipped weapon names none, otherwise the hunter classes' default folder ("katana").
    static std::string ActionFolderOf(const VxCharacterInfo& character);

    bool Init() override;
    void Tick() override;
    void OnDestroy() override;
    // The stat block as a hunter block; null when it is none.
    VxHunterStats* HunterStats() const;

    float ControlTime() const { return m_controlTime; }
    float DodgeTime() const { return m_dodgeTime; }
    float SkillUseTime() const { return m_skillUseTime; }
    void ActiveTaregetMark(bool active) { m_isActiveTargetMark = active; }
    // Off also drops the reserved skill.
    void SetActiveSkill(bool on);
    void SetActiveSkillCooltime(bool on) { m_isActiveSkillCooltime = on; }
    void SetTreasureHunter(bool on) { m_isTreasureHunter = on; }
    bool IsTreasureHunter() const { return m_isTreasureHunter; }
    // While set, a hunter without a target stays where it is instead of patrolling.
    void SetIgnorePatrol(bool ignore) { m_isIgnorePatrol = ignore; }
    void SetCurrentContentsType(VxDungeonType kind);
    // Ignored while DODGE is current or requested.
    void SetMoveControll(engine::Vector3 direction);
    // Ignored in SKILL or without the control flag; otherwise the direction and a DODGE request.
    void SetDoubleTabControll(engine::Vector3 direction);
    virtual void SetControl(engine::Vector3 direction) { (void)direction; }
    void UpdateControl(bool flag) override { (void)flag; }
    // SKILL when the base slot holds a row.
    void UseSkill() override;

    // Dresses the hunter in the codes of an equipment preset. A new costume entry keeps the running
    // animation: it is captured before the body changes and played again on the new body. Returns
    // false when the codes equal the codes worn.
    bool ChangeCostume(const std::vector<std::int32_t>& codes);
    const std::vector<std::int32_t>& CostumeCodes() const { return m_costumeCodes; }
    // The stat block set up again from the character's hunter and level, with its part levels.
    void UpdateParts(const VxCharacterInfo& character);
    // UpdateParts, then the equipped weapon's action folder (kept when the weapon names none) and READY
    // at once.
    void UpdatePartsAll(const VxCharacterInfo& character);
    void UpdateWeapon(const std::string& actionFolder);
    // DIE with a lightning strike.
    void ActiveLimitTimeDie();

    // Nearest living enemy of another actor team within 100000 on the ground (lowest level as a
    // treasure hunter); then the marker.
    void FindEnemy() override;
    // The same within the attack range.
    void FindEnemeySight();
    void SetTargetMark(engine::GameObject* mark) { m_targetMark = mark; }
    engine::GameObject* TargetMark() const { return m_targetMark.get(); }
    void SetCastingEffect(engine::GameObject* effect) { m_castingEffect = effect; }
    void ShowTargetMark(VxUnitActor* unit);
    void UpdateTargetMark();

    // The hit timer with the remainder carried over.
    void UpdateHitSpeed() override;
    // The first ready slot of the stat block (ascending slot index) becomes the reserved skill.
    void UpdateSkillCoolTime() override;
    void UpdateAttack() override;
    void PlayNextAttack();
    // A hunter hit: see the header of the file.
    void AddDamage(VxAttackInfo& record) override;

    void SPAWN_ENTER() override;
    void CASTING_ENTER() override;
    void CASTING_EXIT() override;
    void RETURN_ENTER() override;
    void RETURN_EXIT() override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;
    void PATROL_EXIT() override;
    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void TRACE_EXIT() override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void MINING_ENTER() override;
    void MINING_UPDATE() override;
    void DODGE_ENTER() override;
    void DODGE_UPDATE() override;
    void DODGE_EXIT() override;
    void SKILL_ENTER() override;
    void SKILL_UPDATE() override;
    void SKILL_EXIT() override;
    void DIE_ENTER() override;
    void CLEAR_ENTER() override;
    void LOSE_ENTER() override;

    float m_controlTime = 0;
    float m_dodgeTime = 0;
    float m_skillUseTime = 0;
    engine::Ref<engine::GameObject> m_targetMark;
    bool m_isActiveTargetMark = true;
    bool m_isActiveSkill = true;
    bool m_isActiveSkillCooltime = false;
    bool m_isTreasureHunter = false;
    engine::Ref<engine::GameObject> m_castingSound;
    engine::Ref<engine::GameObject> m_castingEffect;
    bool m_isIgnorePatrol = false;
    VxAnimClipInfo m_animClipInfo;

protected:
    // The reserved skill while the stat block still holds its slot; otherwise it is dropped.
    virtual VxSkillSlot* ReservedHunterSkill();
    // Plays name from the own folder at speed 1.
    void Play(const std::string& name);
    void StopPath();
    // The end of a hit: DoDamaged, and at 0 HP or less the HP exactly 0, DIE, the ally-kill notice and
    // the knock-back along the hit.
    void EndHit(const VxAttackInfo& record);
    // Plays "run" and heads the path mover for point, no target object.
    void RunTo(engine::Vector3 point);
    // "attack_{n}" after one more on the combo counter, which goes back to 0 above lastStep.
    void PlayComboAttack(int lastStep, float speed);
    void RemoveCastingSound();
    // The scripted figures' tick: path mover, state change and UPDATE, actions by the plain frame time.
    void TickScripted();
    // The end of a duel: HP recovery off, the path mover stopped, the action played; dead takes the HP.
    void EndDuel(const char* action, bool dead);
    // One frame along the own forward direction at speed.
    void MoveForward(float speed);
    // (Re)starts the search routine: FindEnemy at once, then every FIND_ENEMY_PERIOD s; TRACE_EXIT and
    // PATROL_EXIT stop it.
    void RestartFindEnemy();

private:
    engine::Routine CoSpawn();
    engine::Routine CoCasting();
    engine::Routine CoFindEnemy();
    // The nearest (or, as a treasure hunter, lowest-level) living enemy within range; then the marker.
    void FindEnemyWithin(float range);

    std::vector<std::int32_t> m_costumeCodes;
    engine::RoutineHandle m_spawnRoutine, m_castingRoutine, m_findEnemyRoutine;
};

class VxHunterActorEx : public VxHunterActor {
    ENGINE_COMPONENT(VxHunterActorEx, VxHunterActor)

public:
    static constexpr float ATTACK_READY_WAIT = 0.5f;

    // Slot n of the stat block's sorted skills becomes the reserved skill.
    void TestExcutionSkill(int n);
    void TestNormalAttack();
    void TestGuardianBridgeAttack();

    // With a ready hit and a valid target: the reserved skill (SKILL) or the next base attack at 100 %
    // physical damage; the hit timer starts either way.
    virtual void AttackOrSkill();

    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void MOVE_ENTER() override;
    void MOVE_UPDATE() override;
    void ATTACK_READY_ENTER() override;
    void ATTACK_READY_UPDATE() override;
    void ATTACK_READY_EXIT() override;
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override;
    void SKILL_ENTER() override;
    void SKILL_UPDATE() override;
    void SKILL_EXIT() override;

    float m_attackReadyTime = 0;

protected:
    // In range: ATTACK with a ready hit and the attack flag, else ATTACK_READY; out of range: TRACE.
    void ChooseAttack();
    // A reserved state is requested and cleared; true when there was one.
    bool TakeReserveState();
    // After an attack or a skill: the reserved state, else with IsAuto and a targetable target ATTACK
    // (or the next decision when attackInPlace) in range, else TRACE; otherwise STAND.
    void NextAfterAction(bool attackInPlace);
    void ResetModelFx();

private:
    bool m_isSkillCast = false;
};
