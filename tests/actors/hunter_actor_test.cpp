// The hunter against monsters on the project's action scripts: the hunting loop (STAND, TRACE,
// ATTACK), the two- and three-step combos, ATTACK_READY forcing the hit, the hit timer's carry, the
// reserved skill cast only at an attack decision and counted in the battle log, the hunter's hit rules
// and death knock-back, the action folder of a new hunter, the costume change keeping the running clip,
// and every effect, sound and action the hunter classes name loading from content/.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "../model/model_fixture.h"
#include "actors/action.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/hunter_subclasses.h"
#include "actors/skill_slot.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "engine/layers.h"
#include "engine/present/animation.h"
#include "engine/transform.h"
#include "hunter_fixture.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/slot_preset.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using engine::Vector3;
using S = VxUnitState;

using hunter_test::Attacks;
using hunter_test::InOrder;
using hunter_test::RecordingHunter;
using vxtest::PresetRecord;
using HunterTest = hunter_test::HunterFixture;

// The hunting loop from start to end with no step forced: the test only asks for STAND, and the
// hunter finds, chases and strikes by itself. The second monster at 20 is there so that picking
// the nearest is a real choice.
TEST_F(HunterTest, TheHunterStandsTracesTheNearestMonsterAndAttacksIt) {
    auto* hunter = Hunter(Vector3{0, 0, 0}, 2);
    auto* near = Unit(2, Vector3{0, 0, 8});
    Unit(2, Vector3{0, 0, 20});
    hunter->SetNextState(S::STAND);
    const std::vector<S> seen = StatesOver(hunter, 30);
    EXPECT_TRUE(InOrder(seen, {S::STAND, S::TRACE, S::ATTACK})) << ::testing::PrintToString(seen);
    EXPECT_EQ(hunter->TargetUnit(), near);
    // Ran up to the target: within its attack range plus the monster's size.
    EXPECT_TRUE(VxUtil::IsInRangeFlat(hunter->Position(), near->Position(), 2.01f));
    const auto attacks = Attacks(hunter->played);
    // Checked before front(), which must not be called on an empty list.
    ASSERT_FALSE(attacks.empty());
    EXPECT_EQ(attacks.front(), "attack_1");
}

// With no monster in the field the hunter has nothing to trace, so only the ignore flag decides
// between walking to the hold position and staying in STAND.
TEST_F(HunterTest, WithoutAnEnemyTheHunterPatrolsToItsHoldPositionOrStaysWhenTold) {
    struct Case {
        bool ignorePatrol;
        S expected;
    };
    for (const Case& c : {Case{false, S::PATROL}, Case{true, S::STAND}}) {
        auto* hunter = Hunter();
        // Far enough away that the few frames run here cannot bring the hunter to it, which would
        // end the patrol before the check.
        hunter->SetHoldPos(Vector3{0, 0, 50});
        hunter->SetIgnorePatrol(c.ignorePatrol);
        hunter->SetNextState(S::STAND);
        StatesOver(hunter, 5);
        EXPECT_EQ(hunter->m_currentState, c.expected) << c.ignorePatrol;
        if (c.expected == S::PATROL) {
            EXPECT_GT(hunter->Position().z, 1.0f) << "walks toward the hold position";
        }
        // Each case makes its own hunter, so the old one is removed before the next is created.
        m_actors->RemoveUnit(hunter);
    }
}

// The timer gains attack speed times frame time and is done at 1, so speed 5 needs 0.2 s, well
// inside the 0.6 s of an attack. The fourth attack shows the wrap from step three back to one.
TEST_F(HunterTest, TheExtendedComboRunsOneTwoThreeOneAtAFastAttackSpeed) {
    // At attack speed 5 the hit timer is done before each 0.6 s attack ends, so the hunter keeps
    // attacking without standing in between.
    auto* hunter = Hunter(Vector3{}, 5);
    Unit(2, Vector3{0, 0, 1.5f});
    // Lets the first decision be an attack; without it the hunter would first have to wait in
    // ATTACK_READY.
    hunter->m_isHitReady = true;
    hunter->SetNextState(S::STAND);
    // At most 60 frames of 0.05 s, that is 3 s; the fourth attack begins after about three attacks
    // of 0.6 s, so the limit only stops a hunter that hangs.
    for (int i = 0; i < 60 && Attacks(hunter->played).size() < 4; ++i) Frame(0.05f);
    const auto attacks = Attacks(hunter->played);
    ASSERT_GE(attacks.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(attacks.begin(), attacks.begin() + 4),
              (std::vector<std::string>{"attack_1", "attack_2", "attack_3", "attack_1"}));
    EXPECT_EQ(std::count(hunter->played.begin(), hunter->played.end(), "stand"), 1) << "only the first STAND";
}

// Calls the attack decision directly, five times and without frames, so nothing but the combo
// counter and the reservation can influence the order of the actions.
TEST_F(HunterTest, ThePlainHunterAlternatesTwoStepsAndASkillDoesNotAdvanceTheCombo) {
    auto* hunter = Hunter<RecordingHunter>();
    Unit(2, Vector3{0, 0, 1});
    hunter->FindEnemy();
    VxSkillData row = SkillRow(7, "whirl", "skill_whirl_slash", 5);
    hunter->Stats()->SetSkillSlot(0, &row, nullptr, false);
    VxSkillSlot* slot = hunter->Stats()->GetSkillSlot(0);
    ASSERT_NE(slot, nullptr);
    // The skill is the fourth decision, placed between the two combo steps: attack_2 after it
    // shows that the counter still stood where the third decision had left it.
    const std::vector<bool> skillFirst = {false, false, false, true, false};
    for (bool skill : skillFirst) {
        if (skill) hunter->m_reservedSkill = slot;
        // Renewed for each round, since every decision uses up the ready hit and no frames run
        // here to let the timer bring it back.
        hunter->m_isHitReady = true;
        hunter->UpdateAttack();
        EXPECT_TRUE(hunter->m_isHitTimer) << "each decision starts the hit timer";
    }
    EXPECT_EQ(hunter->played, (std::vector<std::string>{"attack_1", "attack_2", "attack_1",
                                                        "skill_whirl_slash", "attack_2"}));
    // Casting consumes the reservation; otherwise the fifth decision would have cast the skill
    // again.
    EXPECT_EQ(hunter->m_reservedSkill, nullptr);
}

// ATTACK_READY keeps its own clock beside the hit timer, so a slow hunter waits half a second at
// most on entering it. Frames of 0.125 s are used because they add up exactly in binary, which
// makes the checks at 0.375 and 0.5 s reliable.
TEST_F(HunterTest, AttackReadyForcesTheHitAfterHalfASecond) {
    // Attack speed 0.1: the hit timer alone would need 10 s.
    auto* hunter = Hunter(Vector3{}, 0.1f);
    Unit(2, Vector3{0, 0, 1.5f});
    hunter->SetNextState(S::STAND);
    Frame(0.125f);  // STAND decides: in range without a ready hit
    Frame(0.125f);
    ASSERT_EQ(hunter->m_currentState, S::ATTACK_READY);  // its first UPDATE ran too
    // The entering frame already counted 0.125 s, so these two bring the wait to 0.375 s, still
    // short of the limit.
    for (int i = 0; i < 2; ++i) Frame(0.125f);
    EXPECT_FALSE(hunter->m_isHitReady) << "0.375 s waited";
    Frame(0.125f);
    EXPECT_TRUE(hunter->m_isHitReady) << "0.5 s waited";
    // The clock is cleared as it fires, so a later visit to ATTACK_READY starts from zero.
    EXPECT_EQ(hunter->m_attackReadyTime, 0.0f);
    Frame(0.125f);  // asks for ATTACK
    // A state is requested in one frame and entered in the next, hence the separate checks of
    // m_nextState here and m_currentState below.
    EXPECT_EQ(hunter->m_nextState, S::ATTACK);
    Frame(0.125f);
    EXPECT_EQ(hunter->m_currentState, S::ATTACK);
    EXPECT_EQ(Attacks(hunter->played), std::vector<std::string>{"attack_1"});
}

// The accumulator grows by attack speed times frame time. On reaching 1 the hit is ready and 1 is
// subtracted, not the whole cleared: 1.25 times 1.0 leaves 0.25 for the next hit, so long frames
// do not slow the attack rate down.
TEST_F(HunterTest, TheHitTimerCarriesTheRemainderOverOneSecond) {
    struct Case {
        const char* name;
        bool running;
        float attackSpeed;
        float dt;
        bool ready;
        float accum;
    };
    const Case cases[] = {
        {"1.25 in one frame: ready, keeps 0.25", true, 1.25f, 1.0f, true, 0.25f},
        {"exactly 1: ready, keeps 0", true, 2.0f, 0.5f, true, 0.0f},
        {"0.5: not yet", true, 0.5f, 1.0f, false, 0.5f},
        {"stopped timer: nothing", false, 5.0f, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        auto* hunter = Hunter(Vector3{}, c.attackSpeed);
        hunter->m_isHitTimer = c.running;
        hunter->m_hitAccumTime = 0;
        hunter->m_isHitReady = false;
        // UpdateHitSpeed takes no argument and works with the frame time, so the step with the
        // case's dt has to come before it.
        Step(1, c.dt);
        hunter->UpdateHitSpeed();
        EXPECT_EQ(hunter->m_isHitReady, c.ready) << c.name;
        EXPECT_FLOAT_EQ(hunter->m_hitAccumTime, c.accum) << c.name;
        // The timer stops itself when it fires and has to be started again by the next attack
        // decision; until then it goes on running.
        EXPECT_EQ(hunter->m_isHitTimer, c.running && !c.ready) << c.name;
    }
}

// Separates three moments that are easy to mix up: a slot becoming ready, its reservation, and the
// cast. The battle log counts only the cast, so ten frames without an enemy must leave no entry.
TEST_F(HunterTest, AReservedSkillIsCastOnlyAtAnAttackDecisionAndCountedInTheBattleLog) {
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    // The log belongs to a shared instance and may hold counts from elsewhere; the exact count of
    // 1 below needs an empty start.
    game->ClearBattleDetailLog();
    auto* hunter = Hunter(Vector3{}, 10);
    // Keeps the hunter in STAND while no enemy is there, so that the check of the state before the
    // monster appears holds.
    hunter->SetIgnorePatrol(true);
    VxSkillData later = SkillRow(43, "later", "skill_charge", 0.2f);
    VxSkillData first = SkillRow(42, "whirl", "skill_whirl_slash", 0.2f);
    // Slot 2 is filled before slot 1 on purpose: the reservation has to follow the slot index and
    // not the order of filling.
    hunter->Stats()->SetSkillSlot(2, &later, nullptr, false);
    hunter->Stats()->SetSkillSlot(1, &first, nullptr, false);
    VxSkillSlot* slot = hunter->Stats()->GetSkillSlot(1);
    ASSERT_NE(slot, nullptr);
    hunter->SetNextState(S::STAND);
    // No enemy: the skill becomes ready and reserved, and stays so.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(hunter->m_reservedSkill, slot) << "the lowest slot index first";
    EXPECT_TRUE(slot->IsReady());
    EXPECT_EQ(game->GetBattleDetailLog(42), nullptr);
    EXPECT_EQ(hunter->m_currentState, S::STAND);

    // Placed within reach at once, so the next attack decision can use the reservation without a
    // chase before it.
    Unit(2, Vector3{0, 0, 1.5f});
    for (int i = 0; i < 5 && hunter->m_currentState != S::SKILL; ++i) Frame();
    ASSERT_EQ(hunter->m_currentState, S::SKILL);
    VxBattleDetailLog* log = game->GetBattleDetailLog(42);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->m_executeCount, 1);
    // The other skill was ready too, but one decision casts one skill, so it has no entry yet.
    EXPECT_EQ(game->GetBattleDetailLog(43), nullptr);
    EXPECT_EQ(hunter->played.back(), "skill_whirl_slash");
    EXPECT_FALSE(slot->IsReady()) << "its cool time restarted";
    // Not compared with null, because the other ready slot may already have been reserved in the
    // meantime.
    EXPECT_NE(hunter->m_reservedSkill, slot);
    // A slot without an item casts with 0 percent, in the skill's element.
    EXPECT_EQ(hunter->Stats()->m_skillDamage, 0.0);
    EXPECT_EQ(hunter->Stats()->m_skillElement, VxElementType::FIRE);
    // Either flag will do: at attack speed 10 the timer needs just 0.1 s, one frame, and may have
    // finished already, leaving the ready flag in its place.
    EXPECT_TRUE(hunter->m_isHitTimer || hunter->m_isHitReady) << "the decision started the hit timer too";
    // It passes through bodies while it casts, and collides again once the skill is over.
    EXPECT_EQ(hunter->gameObject().layer(), engine::LayerMask::NameToLayer("Ignore"));
    // Waits for the cast to end, 40 frames at most, because the team layer comes back only on
    // leaving SKILL.
    for (int i = 0; i < 40 && hunter->m_currentState == S::SKILL; ++i) Frame();
    ASSERT_NE(hunter->m_currentState, S::SKILL);
    EXPECT_EQ(hunter->gameObject().layer(), engine::LayerMask::NameToLayer("Team_1"));
}

// A reservation is a pointer to one of the slots in the stats, and a preset change can empty these
// between the reservation and the decision. The decision then has to drop the pointer and fall
// back to the combo.
TEST_F(HunterTest, AReservedSkillWhoseSlotWasClearedGivesAPlainAttack) {
    auto* hunter = Hunter(Vector3{}, 10);
    Unit(2, Vector3{0, 0, 1.5f});
    hunter->FindEnemy();
    VxSkillData row = SkillRow(42, "whirl", "skill_whirl_slash", 5);
    hunter->Stats()->SetSkillSlot(0, &row, nullptr, false);
    // Reserves slot 0 directly, without frames that would let its cool time run.
    hunter->TestExcutionSkill(0);
    ASSERT_NE(hunter->m_reservedSkill, nullptr);
    hunter->Stats()->ClearSkills();  // a skill preset change
    hunter->m_isHitReady = true;
    // Calls the decision itself, with an enemy found and the hit ready, so the cleared slot is the
    // one thing in the way of a cast.
    hunter->AttackOrSkill();
    EXPECT_EQ(hunter->m_reservedSkill, nullptr);
    EXPECT_NE(hunter->m_nextState, S::SKILL);
    EXPECT_EQ(hunter->played.back(), "attack_1");
    // The plain attack works with the full 100 percent, unlike the 0 percent of a skill slot
    // without an item.
    EXPECT_EQ(hunter->Stats()->m_skillDamage, 100.0);
}

// The hunter starts with 1000 HP and a fire resist that must not matter. Order of the rules: a
// rage hit is settled before the dodge, and a damage of 0 or less takes the rage away before it
// can kill. The event follows the hit, not the loss of HP, so it is raised for 0 damage but not
// for a dodge.
TEST_F(HunterTest, TheHunterTakesHitsByItsOwnRules) {
    struct Case {
        const char* name;
        double damage;
        bool rage;
        bool dodge;
        double hpLeft;
        bool rageAfter;
        int damagedEvents;
    };
    // Examples: a plain 100 leaves 900, while a rage hit of only 5 leaves 0 although it is marked
    // as dodged.
    const Case cases[] = {
        {"a plain hit takes its damage, no resist", 100, false, false, 900, false, 1},
        {"a dodge takes nothing", 100, false, true, 1000, false, 0},
        {"0 damage clears the rage and still raises the event", 0, true, false, 1000, false, 1},
        {"a rage hit ignores the dodge and kills", 5, true, true, 0, true, 1},
        {"a negative damage takes nothing and never heals", -50, true, false, 1000, false, 1},
    };
    for (const Case& c : cases) {
        auto* hunter = Hunter();
        int damaged = 0;
        hunter->DoDamaged = [&damaged] { ++damaged; };
        VxAttackInfo r;
        r.m_damage = c.damage;
        r.m_isAttackerRage = c.rage;
        r.m_isDodge = c.dodge;
        r.m_element = VxElementType::FIRE;
        // If the resist were applied, the first case would leave 950 and not 900.
        hunter->Stats()->m_elementResists[VxElementType::FIRE] = 50;
        hunter->AddDamage(r);
        EXPECT_DOUBLE_EQ(hunter->Stats()->GetHp(), c.hpLeft) << c.name;
        // AddDamage writes back into the attack info it is given, so the caller sees the cleared
        // rage mark afterwards; whoever reuses the same info for a second hit has to allow for
        // that.
        EXPECT_EQ(r.m_isAttackerRage, c.rageAfter) << c.name;
        EXPECT_EQ(damaged, c.damagedEvents) << c.name;
        // DIE has to be requested exactly in the case that ends with no HP left, and in no other.
        EXPECT_EQ(hunter->m_nextState == S::DIE, c.hpLeft == 0) << c.name;
    }
}

TEST_F(HunterTest, TheDevelopmentInvincibilityShowsMissAndChangesNothing) {
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_NE(settings, nullptr);
    // Set and then read back: in a release build the value does not stick, and the rest of the
    // test would have nothing to show.
    settings->SetIsOnCheatInvincible(true);
    if (!settings->GetIsOnCheatInvincible()) GTEST_SKIP() << "release build: the switch does not exist";
    auto* hunter = Hunter();
    int damaged = 0;
    hunter->DoDamaged = [&damaged] { ++damaged; };
    VxAttackInfo r;
    // Both the damage, five times the HP, and the rage mark would kill on their own, so surviving
    // shows that the switch comes before both rules.
    r.m_damage = 5000;
    r.m_isAttackerRage = true;
    hunter->AddDamage(r);
    // Turned off right after the blow, because the settings instance is shared with other tests.
    settings->SetIsOnCheatInvincible(false);
    EXPECT_EQ(hunter->Stats()->GetHp(), 1000);
    EXPECT_EQ(damaged, 0);
    EXPECT_NE(hunter->m_nextState, S::DIE);
}

// Death comes in two stages: the hit empties the HP, requests DIE and starts the knock-back, and a
// later frame enters DIE, which clears what the hunter carried. The counts of the event, 1 and
// then 2, mark the two stages.
TEST_F(HunterTest, ADeadlyHitKnocksTheHunterBackOnceAndItDies) {
    auto* hunter = Hunter();
    hunter->SetNextState(S::STAND);
    Frame();
    int damaged = 0;
    hunter->DoDamaged = [&damaged] { ++damaged; };
    // What it carries into death: a rage mark, a silence, stun stars and its HP recovery.
    ASSERT_TRUE(hunter->AgentBuff()->ApplyState(VxBuffEffectType::SILENCE, hunter, 10, nullptr, {}, 0, 0, 0));
    hunter->AgentBuff()->AddEffect(VxBuffEffectType::RAGE, hunter, -1, nullptr);
    engine::Ref<engine::GameObject> stars = engine::GameObject::Create("stun stars");
    hunter->m_stunEffect = stars;
    hunter->SetActiveHpRecovery(true);
    VxAttackInfo r;
    r.m_damage = 5000;
    r.m_hitDirection = Vector3{1, 0, 0};
    hunter->AddDamage(r);
    EXPECT_EQ(hunter->Stats()->m_hp, 0);
    EXPECT_EQ(hunter->m_nextState, S::DIE);
    EXPECT_TRUE(hunter->m_knockbackRoutine.running());
    // The same info again on a hunter with no HP left: no second event, and so no second
    // knock-back either.
    hunter->AddDamage(r);  // a late blow
    EXPECT_EQ(damaged, 1);
    // Only 0.15 s, at most 4.5 units at 30 per second. The check asks for more than 1, which
    // proves the push without fixing its exact course.
    Step(3, 0.05f);
    EXPECT_GT(hunter->Position().x, 1.0f) << "pushed along the hit direction at 30 per second";
    Frame();
    EXPECT_EQ(hunter->m_currentState, S::DIE);
    EXPECT_EQ(hunter->m_lastActionName, "die");
    EXPECT_EQ(damaged, 2) << "DIE raises the event once more";
    EXPECT_TRUE(hunter->AgentBuff()->Passives().empty());
    EXPECT_TRUE(hunter->AgentBuff()->States().empty());
    EXPECT_FALSE(hunter->IsHpRecoveryActive());
    // Destroyed objects go away at the end of a frame, so the stars are looked at one frame after
    // DIE was entered.
    Frame();
    EXPECT_FALSE(stars);
}

// The dodge owns m_direction from the moment it is requested until it ends. A move order that got
// through would bend the dodge, and a direction left over would keep the hunter walking
// afterwards.
TEST_F(HunterTest, MoveControlIsIgnoredDuringADodgeAndTheDoubleTapDodges) {
    auto* hunter = Hunter();
    hunter->SetNextState(S::STAND);
    Frame();
    hunter->SetDoubleTabControll(Vector3{1, 0, 0});
    EXPECT_EQ(hunter->m_nextState, S::DODGE);
    // Comes before any frame, so DODGE is requested but not yet the current state; the order has
    // to be refused on the request alone.
    hunter->SetMoveControll(Vector3{0, 0, 1});
    EXPECT_EQ(hunter->m_direction, (Vector3{1, 0, 0})) << "DODGE requested";
    Frame();
    ASSERT_EQ(hunter->m_currentState, S::DODGE);
    hunter->SetMoveControll(Vector3{0, 0, 1});
    EXPECT_EQ(hunter->m_direction, (Vector3{1, 0, 0}));
    Frame();
    // Two times 10 times 0.1 gives 2.0; the bound of 1.9 leaves room for float error.
    EXPECT_GT(hunter->Position().x, 1.9f) << "twice the move speed of 10 for 0.1 s";
    // The entering frame counts too, so two frames of 0.1 s make 0.2.
    EXPECT_FLOAT_EQ(hunter->DodgeTime(), 0.2f);
    hunter->SetNextState(S::STAND);
    Frame();
    EXPECT_EQ(hunter->m_direction, Vector3::zero) << "the dodge's direction ends with it";

    // No dodge while casting, nor while crowd control takes the controls away.
    hunter->m_currentState = S::SKILL;
    // The state was written directly, without entering it, which is enough because the double tap
    // reads only the current state.
    hunter->SetDoubleTabControll(Vector3{-1, 0, 0});
    EXPECT_NE(hunter->m_nextState, S::DODGE);
    EXPECT_EQ(hunter->m_direction, Vector3::zero);
    hunter->m_currentState = S::STAND;
    ASSERT_TRUE(hunter->AgentBuff()->ApplyState(VxBuffEffectType::STUN, hunter, 10, nullptr, {}, 0, 0, 0));
    // The loss of control takes effect with the buff container's tick, so without this call the
    // next check would still find the controls free.
    hunter->AgentBuff()->Tick();
    ASSERT_FALSE(hunter->AgentBuff()->CanControl());
    hunter->SetDoubleTabControll(Vector3{-1, 0, 0});
    EXPECT_NE(hunter->m_nextState, S::DODGE);
    EXPECT_EQ(hunter->m_direction, Vector3::zero);
}

// Weapon and row are weighed against each other. A worn weapon that names a folder gives the
// default folder here, not its own: "hunter_katana" leads to "katana". The row's folder counts
// only when the weapon names none, and a missing row ends in the default as well.
TEST_F(HunterTest, ANewHunterTakesItsRowFolderUnlessTheWeaponNamesOne) {
    VxDataManager* dm = VxDataManager::Instance();
    auto row = std::make_shared<VxHunterData>();
    row->actionName = "hunter_bow";
    dm->HunterTables().m_hunterDataTable.TryAdd(2, row);
    struct Case {
        const char* name;
        int hunterId;
        const char* weaponFolder;  // null: no weapon worn
        const char* expected;
    };
    const Case cases[] = {
        {"no weapon: the row's folder", 2, nullptr, "hunter_bow"},
        {"a weapon without a folder: the row's folder", 2, "", "hunter_bow"},
        {"a weapon naming a folder: the default folder", 2, "hunter_katana", "katana"},
        {"no hunter row: the default folder", 99, nullptr, "katana"},
    };
    // Raised for each worn weapon, 5001 and then 5002, so both have an item row and a unique id of
    // their own.
    int code = 5000;
    for (const Case& c : cases) {
        VxCharacterInfo character;
        character.m_hunterDataId = c.hunterId;
        if (c.weaponFolder) {
            auto item = std::make_shared<VxItemData>();
            item->Code = ++code;
            item->Kind = VxItemKind::WEAPON;
            item->ActionSetName = c.weaponFolder;
            dm->ItemTables().m_itemDataTable.TryAdd(code, item);
            VxItemNetKey key;
            key.m_uniqueId = static_cast<std::uint64_t>(code);
            key.m_itemCode = static_cast<std::uint32_t>(code);
            key.m_amount = 1;
            // The item has to be owned before the preset names it, as the preset holds only its
            // unique id and code.
            character.SetItemAmount(key, 0.0);
            const auto uid = static_cast<std::uint64_t>(code);
            character.SetEquipPresetInfo(PresetRecord(0, {{uid, static_cast<std::uint32_t>(code)}}));
            // Guards the case with the empty folder: if the weapon were not really worn, it would
            // give the same "hunter_bow" and pass for the wrong reason.
            ASSERT_NE(character.GetEquippedItem(VxEquipSlot::WEAPON), nullptr) << c.name;
        }
        EXPECT_EQ(VxHunterActor::ActionFolderOf(character), c.expected) << c.name;
    }
}

// The marker belongs to the hunter from SetTargetMark on: it is shown and hidden with the target,
// moved by UpdateTargetMark, and destroyed together with the hunter.
TEST_F(HunterTest, TheTargetMarkerFollowsALivingTargetAndGoesWithTheHunter) {
    auto* hunter = Hunter();
    auto* enemy = Unit(2, Vector3{3, 0, 4});
    engine::Ref<engine::GameObject> mark = engine::GameObject::Create("target_mark");
    // Hidden at first, so that its showing up can be put down to the search.
    mark->SetActive(false);
    hunter->SetTargetMark(mark.get());
    hunter->FindEnemy();
    EXPECT_EQ(hunter->TargetUnit(), enemy);
    EXPECT_TRUE(mark->activeSelf()) << "shown when a target is found";
    hunter->UpdateTargetMark();
    EXPECT_EQ(mark->transform().position(), (Vector3{3, 0, 4}));
    // Written directly and without a frame, so the hunter still points at this unit and has to
    // notice the death from its state.
    enemy->m_currentState = S::DIE;
    hunter->UpdateTargetMark();
    EXPECT_FALSE(mark->activeSelf()) << "hidden on a dead target";
    hunter->FindEnemy();
    EXPECT_EQ(hunter->TargetUnit(), nullptr);
    EXPECT_FALSE(mark->activeSelf());
    // The same unit lives again and is found again, so the marker staying hidden is due to the
    // switch and not to a missing target.
    enemy->m_currentState = S::STAND;
    hunter->ActiveTaregetMark(false);
    hunter->FindEnemy();
    hunter->UpdateTargetMark();
    EXPECT_FALSE(mark->activeSelf()) << "a marker switched off is left alone";

    auto* bare = Hunter();  // without a marker every step does nothing
    bare->FindEnemy();
    bare->UpdateTargetMark();
    EXPECT_EQ(bare->TargetUnit(), enemy);

    engine::Destroy(&hunter->gameObject());
    // Destroy only marks the object; the step lets the destruction of the hunter, and of the
    // marker with it, take place.
    Step(1, 0.1f);
    EXPECT_EQ(mark.get(), nullptr) << "the marker goes with the hunter";
}

// Two states that end by themselves. SPAWN plays the "stand" action and gives way to STAND;
// CASTING lasts one second, holds a looping sound and an effect, and has to release both when it
// ends.
TEST_F(HunterTest, SpawnStandsAfterAFrameAndCastingReturnsAfterOneSecondWithItsLoopingSound) {
    VxSoundManager* sound = VxSoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->Init());
    auto* hunter = Hunter();
    // Automatic control is off so that STAND stays STAND and the hunter does not set out to
    // patrol.
    hunter->SetAuto(false);
    hunter->SetNextState(S::SPAWN);
    Frame();
    EXPECT_EQ(hunter->m_currentState, S::SPAWN);
    EXPECT_EQ(hunter->m_lastActionName, "stand");
    Frame();
    Frame();
    EXPECT_EQ(hunter->m_currentState, S::STAND);

    engine::Ref<engine::GameObject> effect = engine::GameObject::Create("casting_fx");
    hunter->SetCastingEffect(effect.get());
    hunter->SetNextState(S::CASTING);
    Frame(0.25f);
    EXPECT_EQ(hunter->m_lastActionName, "casting");
    EXPECT_NE(hunter->m_castingSound.get(), nullptr) << "the looping sound plays";
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(hunter->m_currentState, S::CASTING) << "0.75 s";
    // The first of these frames completes the second, the others leave room for the request of
    // RETURN and its entry.
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_EQ(hunter->m_currentState, S::RETURN);
    EXPECT_EQ(hunter->m_castingSound.get(), nullptr) << "the sound ends with the state";
    Step(1, 0.1f);
    EXPECT_EQ(effect.get(), nullptr) << "the casting effect is destroyed";
}

// Entering one of these states by request is possible, but with automatic control off its first
// update asks for STAND. The monster 6 away is there to tempt the hunter: it has to stay put all
// the same.
TEST_F(HunterTest, UnderManualControlTheHuntingStatesFallBackToStand) {
    for (S state : {S::PATROL, S::TRACE, S::ATTACK}) {
        auto* hunter = Hunter();
        Unit(2, Vector3{0, 0, 6});
        hunter->SetAuto(false);
        hunter->SetNextState(state);
        Frame();
        EXPECT_EQ(hunter->m_nextState, S::STAND) << ToString(state);
        Frame();
        Frame();
        EXPECT_EQ(hunter->m_currentState, S::STAND) << ToString(state) << ": and stays";
        // Removes both the hunter and its monster, so the next state starts with an empty field.
        m_actors->Clear(false);
    }
    auto* hunter = Hunter();
    hunter->SetAuto(false);
    hunter->SetNextState(S::STAND);
    Frame();
    // A reserved state is passed on by STAND even under manual control and is then reset to MAX,
    // which stands for none, so it takes effect once.
    hunter->SetReserveState(S::CLEAR);
    Frame();
    EXPECT_EQ(hunter->m_nextState, S::CLEAR) << "the reserved state is honoured";
    EXPECT_EQ(hunter->m_reserveState, S::MAX);
}

// The three still states share the rule that entering them stops the path. Mining is different: it
// runs on the combo, but with two steps in turn.
TEST_F(HunterTest, TheEndingsPlayTheirActionsOnAStillHunterAndMiningSwingsTwoStepsInTurn) {
    for (const auto& [state, action] :
         {std::pair{S::CLEAR, "clear"}, std::pair{S::LOSE, "lose"}, std::pair{S::CASTING, "casting"}}) {
        SCOPED_TRACE(action);
        auto* hunter = Hunter();
        hunter->SetNextState(S::STAND);
        Frame();
        // Gives the hunter a path first; without one, IsMoving would be false whether or not the
        // state stopped it.
        hunter->AIPath()->SetMove(Vector3{0, 0, 20});
        hunter->SetNextState(state);
        Frame();
        EXPECT_EQ(hunter->m_currentState, state);
        EXPECT_EQ(hunter->played.back(), action);
        EXPECT_FALSE(hunter->AIPath()->IsMoving());
        m_actors->Clear(false);
    }

    // Mining: the next combo step each time the swing before has ended.
    auto* miner = Hunter();
    Unit(2, Vector3{0, 0, 1});
    miner->SetNextState(S::MINING);
    Frame();
    ASSERT_EQ(miner->m_currentState, S::MINING);
    // The field was cleared after the last case, so the miner has index 0 and the monster index 1.
    EXPECT_EQ(miner->TargetUnit(), m_actors->GetUnitAt(1)) << "it looks for what to mine";
    // Ends with the third swing, the one that shows the return to step one; 80 frames only bound
    // the wait.
    for (int i = 0; i < 80 && Attacks(miner->played).size() < 3; ++i) Frame();
    EXPECT_EQ(Attacks(miner->played), (std::vector<std::string>{"attack_1", "attack_2", "attack_1"}));

    // The time limit strikes the hunter down.
    miner->ActiveLimitTimeDie();
    EXPECT_EQ(miner->m_nextState, S::DIE);
}

// The plain search comes first as a baseline: the same two monsters give the near one of level 9,
// and the flag alone turns the choice to level 2, thirty units away.
TEST_F(HunterTest, ATreasureHunterPicksTheLowestLevelInsteadOfTheNearest) {
    auto* hunter = Hunter();
    auto* nearHigh = Unit(2, Vector3{0, 0, 2});
    auto* farLow = Unit(2, Vector3{0, 0, 30});
    nearHigh->Stats()->m_level = 9;
    farLow->Stats()->m_level = 2;
    hunter->FindEnemy();
    EXPECT_EQ(hunter->TargetUnit(), nearHigh);
    hunter->SetTreasureHunter(true);
    hunter->FindEnemy();
    EXPECT_EQ(hunter->TargetUnit(), farLow);
}

// Sight narrows the candidates first and the choosing rule works on what is left. That is why the
// treasure hunter takes the near monster of level 9 by sight: the one of level 2, at 30, never
// enters the comparison.
TEST_F(HunterTest, TheSightSearchLooksOnlyWithinTheAttackRangeByTheSameRules) {
    auto* hunter = Hunter();  // attack range 1
    auto* nearHigh = Unit(2, Vector3{0, 0, 0.9f});
    auto* farLow = Unit(2, Vector3{0, 0, 30});
    nearHigh->Stats()->m_level = 9;
    farLow->Stats()->m_level = 2;
    struct Case {
        bool treasure;
        bool sight;
        VxUnitActor* expected;
    };
    const Case cases[] = {
        {false, false, nearHigh}, {false, true, nearHigh}, {true, false, farLow}, {true, true, nearHigh}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.treasure ? "treasure " : "") + (c.sight ? "sight" : "whole field"));
        hunter->SetTreasureHunter(c.treasure);
        // Cleared before each case, so that a target kept from the case before cannot pass as a
        // result.
        hunter->SetTargetUnit(nullptr);
        if (c.sight)
            hunter->FindEnemeySight();
        else
            hunter->FindEnemy();
        EXPECT_EQ(hunter->TargetUnit(), c.expected);
    }
    // Only the far one left: out of sight, found on the whole field.
    m_actors->RemoveUnit(nearHigh);
    hunter->SetTreasureHunter(false);
    // A search that finds nothing has to leave the target empty; the last case had set it to the
    // monster removed just now.
    hunter->FindEnemeySight();
    EXPECT_EQ(hunter->TargetUnit(), nullptr);
    hunter->FindEnemy();
    EXPECT_EQ(hunter->TargetUnit(), farLow);
}

// Switching off has two effects that need separate checks: the present reservation is dropped at
// once, and the following frames make no new one although the slot stays ready.
TEST_F(HunterTest, SwitchingOffAutomaticSkillsDropsAndStopsTheReservation) {
    auto* hunter = Hunter();
    VxSkillData row = SkillRow(42, "whirl", "skill_whirl_slash", 0.1f);
    hunter->Stats()->SetSkillSlot(0, &row, nullptr, false);
    hunter->SetNextState(S::STAND);
    // Nothing is in the field, and the hunter must stay in STAND without casting, so the
    // reservation can only vanish through the switch.
    hunter->SetIgnorePatrol(true);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_NE(hunter->m_reservedSkill, nullptr);
    hunter->SetActiveSkill(false);
    EXPECT_EQ(hunter->m_reservedSkill, nullptr);
    Frame();
    EXPECT_EQ(hunter->m_reservedSkill, nullptr) << "a ready slot is no longer reserved";
    // The slot was ready all along, so one frame is enough to reserve it again.
    hunter->SetActiveSkill(true);
    Frame();
    EXPECT_NE(hunter->m_reservedSkill, nullptr);
}

// The change works within the call itself: state, folder and action are all checked before another
// frame runs.
TEST_F(HunterTest, AWeaponChangeSwitchesTheFolderAndIsReadyAtOnce) {
    auto* hunter = Hunter();
    hunter->SetNextState(S::STAND);
    Frame();
    hunter->UpdateWeapon("hunter_bow");
    EXPECT_EQ(hunter->m_currentState, S::READY);
    EXPECT_EQ(hunter->m_actionIdx, "hunter_bow");
    EXPECT_EQ(hunter->m_lastActionFolder, "hunter_bow");
    EXPECT_EQ(hunter->m_lastActionName, "stand");
    // A character whose weapon names no folder keeps the one in use.
    VxCharacterInfo character;
    // This character wears nothing, so no folder is named; falling back to a default here would
    // make the hunter play from the wrong set.
    hunter->UpdatePartsAll(character);
    EXPECT_EQ(hunter->m_actionIdx, "hunter_bow");
    EXPECT_EQ(hunter->m_currentState, S::READY);
}

// ---- the factory

class HunterFactoryTest : public vxtest::ModelFixture {
protected:
    // Prepares the model side first and then the actor manager, whose units are built from those
    // tables. The fatal checks keep the test bodies from running without a manager.
    void SetUp() override {
        ModelFixture::SetUp();
        manager = VxActorManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->Init());
    }
    VxActorManager* manager = nullptr;
};

// Follows the chain from character to skill slot: the setting picks the preset, the preset names
// owned items, each item's SkillKey finds the skill row by its string index. A break in any link
// shows as a missing or wrong entry in m_skillList.
TEST_F(HunterFactoryTest, ANewHunterEquipsTheSelectedSkillPresetAndPlaysFromItsRowFolder) {
    auto hunterRow = std::make_shared<VxHunterData>();
    hunterRow->actionName = "hunter_bow";
    dm().HunterTables().m_hunterDataTable.TryAdd(1, hunterRow);
    ItemRow(300, "whirl book", VxItemKind::SKILL).SkillKey = "SK_WHIRL";
    ItemRow(301, "charge book", VxItemKind::SKILL).SkillKey = "SK_CHARGE";
    for (const char* key : {"SK_WHIRL", "SK_CHARGE"}) {
        auto skill = std::make_shared<VxSkillData>();
        skill->m_name = key;
        skill->m_stringIdx = key;
        dm().SkillTables().m_hunterSkillStringIdxTable.TryAdd(key, skill);
    }
    VxCharacterInfo character;
    character.m_hunterDataId = 1;
    // Unique id 1 belongs to item 300 and unique id 2 to item 301; the presets below name both
    // numbers.
    Own(character, 1, 300, 1);
    Own(character, 2, 301, 1);
    VxSettingManager::Instance()->SetSelectedSkillSlot(1);
    // Preset 0 holds a single skill, so reading it instead of the selected preset 1 would give a
    // list of one.
    character.SetSkillPresetInfo(PresetRecord(0, {{2, 301}}));
    // The position in the record is the slot, and the empty pair at position 0 leaves that slot
    // without a skill.
    character.SetSkillPresetInfo(PresetRecord(1, {{0, 0}, {1, 300}, {2, 301}}));

    VxHunterActor* hunter = manager->CreateHunterEx(character, true);
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(hunter->Stats(), nullptr);
    EXPECT_EQ(hunter->m_actionIdx, "hunter_bow");
    const auto& skills = hunter->Stats()->m_skillList;
    ASSERT_EQ(skills.size(), 2u) << "preset 1, the selected one";
    ASSERT_NE(skills[0]->m_skillData, nullptr);
    // The list is packed: its first element is slot 1 because slot 0 is empty. A list position
    // must not be taken for a slot index.
    EXPECT_EQ(skills[0]->m_slotIndex, 1);
    EXPECT_EQ(skills[0]->m_skillData->m_stringIdx, "SK_WHIRL");
    ASSERT_NE(skills[0]->m_item, nullptr);
    EXPECT_EQ(skills[0]->m_item->m_uniqueId, 1u);
    EXPECT_EQ(skills[1]->m_skillData->m_stringIdx, "SK_CHARGE");

    // The own hunter asked for again keeps what it has.
    manager->Clear(true);
    // The same object comes back after the clear, and the skills are not added a second time,
    // which would make four.
    EXPECT_EQ(manager->CreateHunterEx(character, true), hunter);
    EXPECT_EQ(hunter->Stats()->m_skillList.size(), 2u);
}

// ---- content and the body

class HunterContentTest : public vxtest::AppFixture {
protected:
    // The content root is set in the constructor because that runs before SetUp, where the
    // application fixture starts up.
    HunterContentTest() { resourceRoot = vxtest::BuiltContent(); }
};

// Reads the name lists from the hunter class itself, so a name added there is covered here without
// a change. What it protects against is a name without a file, which would otherwise show up only
// when the effect, sound or action is first used.
TEST_F(HunterContentTest, EveryNamedEffectSoundAndActionLoads) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const char* name : VxHunterActor::EFFECTS) {
        SCOPED_TRACE(name);
        EXPECT_NE(resources->GetClone(VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, name)), nullptr);
    }
    for (const char* name : VxHunterActor::SOUNDS) {
        SCOPED_TRACE(name);
        auto clip =
            VxSoundManager::Instance()->GetResource(VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
        ASSERT_NE(clip, nullptr);
        // A clip can load and still be empty; only a length above 0 shows that there is sound in
        // it.
        EXPECT_GT(clip->length, 0.0f);
    }
    std::vector<std::string> actions(VxHunterActor::ACTIONS.begin(), VxHunterActor::ACTIONS.end());
    // The numbered names are not in ACTIONS; they are built with the class's own format, from 1 up
    // to and including the last step.
    for (int i = 1; i <= VxHunterActor::ATTACK_STEPS; ++i)
        actions.push_back(VxStringFormat::Format(VxHunterActor::ATTACK_FORMAT, i));
    for (int i = 1; i <= VxHunterActor::TOWER_SKILL_LEVELS; ++i)
        actions.push_back(VxStringFormat::Format(VxHunterActor::TOWER_SKILL_FORMAT, i));
    // Every folder needs the complete set, the default "katana" as well, because a hunter can be
    // switched from one to another at any time.
    for (const char* folder : {"hunter_katana", "hunter_bow", "katana"})
        for (const std::string& name : actions) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            VxAction action;
            EXPECT_TRUE(action.Load(VxAction::MakePath(folder, name)));
        }
}

// Builds a hunter with a real model from content, without the actor manager. Costume lists hold
// item codes, so the rows added in SetUp are what links a code to a model name.
class HunterBodyTest : public vxtest::AppFixture {
protected:
    static constexpr std::int32_t KATANA = 1001;
    static constexpr std::int32_t COAT = 7001;
    static constexpr std::int32_t COAT_TWO = 7002;

    HunterBodyTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        VxDataManager* dm = VxDataManager::Instance();
        Item(dm, KATANA, VxItemKind::WEAPON, "katana");
        Item(dm, COAT, VxItemKind::COSTUME, "hunter_coat_black");
        Item(dm, COAT_TWO, VxItemKind::COSTUME, "hunter_coat_black");
        auto row = std::make_shared<VxHunterData>();
        dm->HunterTables().m_hunterDataTable.TryAdd(1, row);
    }
    // Enters the row under its code and under its name, so that lookups of both kinds find the
    // same shared row.
    static void Item(VxDataManager* dm, std::int32_t code, VxItemKind kind, const std::string& model) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = "item " + std::to_string(code);
        row->Kind = kind;
        row->ModelName = model;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        dm->ItemTables().m_itemDataNameTable.TryAdd(row->Name, row);
    }
    // A hunter object holding a hunter model and an animation system bound to its body.
    VxHunterActorEx* Hunter(const std::vector<std::int32_t>& costumes) {
        // Replaces the holder of an earlier call; the holder carries the hunter, the model as a
        // child and the animation system.
        holder = engine::GameObject::Create("hunter");
        auto* hunter = holder->AddComponent<VxHunterActorEx>();
        VxModel* model = VxModel::CreateHunterModel(costumes);
        EXPECT_NE(model, nullptr);
        if (model) VxUtil::AttachChildKeepScale(holder.get(), &model->gameObject());
        hunter->ChangeCostume(costumes);
        auto* anim = holder->AddComponent<VxAnimationSystem>();
        // Init comes last because the animation system binds to the body, which has to hang below
        // the holder by then.
        anim->Init();
        return hunter;
    }
    // Returns null when there is no player or when it is of another type, so callers check the
    // result before using it.
    static engine::Animation* Bound(VxAnimationSystem* anim) {
        auto* player = dynamic_cast<VxLegacyAnimPlayer*>(anim->Player());
        return player ? player->BoundAnimation() : nullptr;
    }

    engine::Ref<engine::GameObject> holder;
};

// A new costume means a new body with its own animation, so the running clip has to be carried
// over by hand: name, speed, loop and position. Otherwise the hunter would visibly start its run
// anew at every change of clothes.
TEST_F(HunterBodyTest, ANewCostumeKeepsTheRunningClipAndTheSameCostumeLeavesTheAnimationAlone) {
    VxHunterActorEx* hunter = Hunter({KATANA, 0, 0, 0, 0, 0});
    VxAnimationSystem* anim = hunter->AnimSystem();
    ASSERT_NE(anim, nullptr);
    engine::Animation* oldBody = Bound(anim);
    ASSERT_NE(oldBody, nullptr);
    anim->SetAnimation("run", true, 1.5f, 0, true, 0);
    // A quarter of the way in, so that a clip merely restarted on the new body, at 0, would be
    // told from one that continues.
    oldBody->GetState("run")->SetNormalizedTime(0.25f);

    // Only the entry at index 3 differs from the list the hunter was made with, and a coat there
    // replaces the body.
    EXPECT_TRUE(hunter->ChangeCostume({KATANA, 0, 0, COAT, 0, 0}));
    engine::Animation* newBody = Bound(anim);
    ASSERT_NE(newBody, nullptr);
    EXPECT_NE(newBody, oldBody) << "bound to the new body";
    EXPECT_EQ(hunter->m_animClipInfo.m_clipName, "run");
    EXPECT_EQ(anim->GetCurrentAnimationName(), "run");
    engine::AnimationState* state = newBody->GetState("run");
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(newBody->IsPlaying("run"));
    EXPECT_FLOAT_EQ(state->speed, 1.5f);
    EXPECT_NEAR(state->normalizedTime(), 0.25f, 1e-4f);
    EXPECT_EQ(state->wrapMode, engine::WrapMode::Loop);

    // The same costume entry with another weapon slot value: the body and its player stay.
    VxAnimPlayer* player = anim->Player();
    // Moved on to one half, a value the first change did not produce, so the check below can tell
    // an untouched clip from one carried over again.
    state->SetNormalizedTime(0.5f);
    // The list differs in the weapon entry, so the call reports a change, yet the coat is the same
    // and the body, its player and the clip are left alone.
    EXPECT_TRUE(hunter->ChangeCostume({0, 0, 0, COAT, 0, 0}));
    EXPECT_EQ(anim->Player(), player);
    EXPECT_EQ(Bound(anim), newBody);
    EXPECT_NEAR(newBody->GetState("run")->normalizedTime(), 0.5f, 1e-4f);
    // The result tells whether the list differs from the one last applied, so the same list a
    // second time gives false.
    EXPECT_FALSE(hunter->ChangeCostume({0, 0, 0, COAT, 0, 0})) << "nothing new";
}

}  // namespace
