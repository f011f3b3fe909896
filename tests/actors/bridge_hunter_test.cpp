// The guarded-bridge champion: its behaviours and their states, the kind priority of its short sight,
// the three random skills and their use by the player and by the enemy AI, the invincibility, the
// bridge hit rules and the revive wait that grows with each death.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/bridge_hunter_actor.h"
#include "actors/bridge_hunter_links.h"
#include "actors/skill_slot.h"
#include "app/start/game_components.h"
#include "combat/attack_info.h"
#include "combat/hunter_stats.h"
#include "combat/unit_stats.h"
#include "core/base/build_config.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "engine/transform.h"
#include "hunter_fixture.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "presentation/damage_font_manager.h"

namespace {

using engine::Vector3;
using S = VxUnitState;
using B = VxBridgeBehaviorType;
using R = VxSkillUseResult;

// Keeps the name of every action it plays.
class RecordingChampion : public VxBridgeHunterActor {
    ENGINE_COMPONENT(RecordingChampion, VxBridgeHunterActor)

public:
    void PlayAction(const std::string& folder, const std::string& name, float speed,
                    const std::string& skillIndex, bool ignoreSpeed) override {
        // Name and tag are stored together, so the last entries of both lists belong to the same
        // action. The real action is still played afterwards, because the states depend on it to
        // run and end.
        played.push_back(name);
        tags.push_back(skillIndex);
        VxBridgeHunterActor::PlayAction(folder, name, speed, skillIndex, ignoreSpeed);
    }
    std::vector<std::string> played, tags;
};

// SetUp links three items to three skill rows, and Champion builds a listed champion of either
// team with a distant nexus. Tests then set a behaviour, a target or a state, run frames of 0.1 s,
// and read the state, the skill list and the recorded actions.
class BridgeHunterTest : public hunter_test::HunterFixture {
protected:
    // The damage numbers' templates name the game's components.
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    void SetUp() override {
        HunterFixture::SetUp();
        // Misses and dodges are checked through the damage numbers on screen, so without this
        // manager those tests would have nothing to read.
        ASSERT_NE(VxDamageFontManager::Instance(), nullptr);
        const char* actions[] = {"skill_fire_arrow", "skill_flame_burst", "skill_tornado"};
        for (int i = 0; i < 3; ++i) {
            auto row = std::make_shared<VxSkillData>();
            row->m_id = 100 + i;
            row->m_name = actions[i];
            row->m_stringIdx = std::string("SK_") + actions[i];
            row->m_actionName = actions[i];
            // The ordinary cool time of 30 is kept well apart from the bridge ones of 4, 5 and 6
            // s, so a test can tell which of the two a slot was given.
            row->m_coolTime = 30;
            row->m_bridgeCoolTime = 4.0f + static_cast<float>(i);
            row->m_bridgeDamagePercent = 200 + 10 * i;
            row->m_element = VxElementType::FIRE;
            // An item leads to its skill through this table: the item's SkillKey is the string
            // index under which the row is added here.
            VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd(row->m_stringIdx,
                                                                                        row);
            // The item refers to its row by raw pointer. Holding the rows through unique_ptr keeps
            // their addresses fixed while the vector grows.
            m_itemRows.push_back(std::make_unique<VxItemData>());
            m_itemRows.back()->SkillKey = row->m_stringIdx;
            auto item = std::make_shared<VxItemInfo>();
            item->m_data = m_itemRows.back().get();
            m_items.push_back(item);
        }
    }
    void TearDown() override {
        // The installed links are shared by all champions and hold lambdas that refer to a test's
        // locals. They are emptied here so that a later test cannot call into variables that are
        // gone.
        VxBridgeHunterLinks::Installed() = {};
        HunterFixture::TearDown();
    }

    // A listed champion on the katana scripts: 1000 HP, attack range 1, move speed 10, with the enemy's
    // queueing block on team 2; its nexus an enemy unit far down the lane.
    RecordingChampion* Champion(int team, Vector3 position = {}) {
        // MakeUnit gives the champion stats of its own, which are replaced below by the kind that
        // fits its team: queueing stats for team 2, plain ones for team 1.
        RecordingChampion* c = MakeUnit<RecordingChampion>(VxUnitType::HUNTER, 1000);
        std::unique_ptr<VxUnitStats> stats;
        if (team == 2)
            stats = std::make_unique<VxBridgeHunterStats>();
        else
            stats = std::make_unique<VxUnitStats>();
        stats->SetBaseStats(100, 1000, 1);
        // The unit id must be carried over from the old stats while they are still in place;
        // SetStats then puts the new ones there.
        stats->m_unitId = c->Stats()->m_unitId;
        stats->m_teamIndex = team;
        stats->m_attackRange = 1;
        stats->m_attackSpeed = 1;
        stats->m_moveSpeed = stats->m_baseMoveSpeed = 10;
        c->SetStats(std::move(stats));
        c->SetActionIndex("hunter_katana");
        c->transform().SetPosition(position);
        EXPECT_TRUE(c->Init());
        c->SetUse(true);
        EXPECT_TRUE(m_actors->AddUnit(c));
        // The nexus stands on the other team, 500 down the lane and thus far outside the sight of
        // 10, so it never becomes a target by accident. Another call of Champion points m_nexus at
        // the newer one.
        m_nexus = Unit(team == 1 ? 2 : 1, Vector3{0, 0, 500});
        m_nexus->m_unitType = VxUnitType::GUARDIAN;
        c->SetNexusActor(m_nexus);
        return c;
    }
    hits_test::CountingUnit* Enemy(int team, VxUnitType kind, Vector3 at) {
        hits_test::CountingUnit* unit = Unit(team, at);
        // The kind is overwritten after creation, so one plain counting unit can play a monster,
        // hunter, tower or guardian in the target search.
        unit->m_unitType = kind;
        return unit;
    }
    // The attacker kind selects the damage rule. The fixed level and the otherwise default fields
    // keep criticals, skill bonuses and dodges out unless a test adds them.
    static VxAttackInfo KindBlow(VxAttackerKind kind, double damage) {
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_attackerType = kind;
        r.m_attackerLevel = 10;
        return r;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            for (VxDamageFont* font : fonts->GetComponentsInChildren<VxDamageFont>(true))
                if (font->IsUsed && font->m_labText) out.push_back(font->m_labText->text);
        return out;
    }
    // Frames of dt until the unit's state is state, at most limit; the frames taken.
    int Until(VxUnitActor* unit, S state, int limit, float dt = 0.1f) {
        // If the unit is already in the state, no frame runs and the result is 0. A result equal
        // to limit may mean that the state was never reached, so callers check the state as well.
        int n = 0;
        while (n < limit && unit->m_currentState != state) {
            Frame(dt);
            ++n;
        }
        return n;
    }
    static int SkillCount(VxUnitActor* unit) { return static_cast<int>(unit->Stats()->m_skillList.size()); }

    std::vector<std::unique_ptr<VxItemData>> m_itemRows;
    std::vector<std::shared_ptr<VxItemInfo>> m_items;
    hits_test::CountingUnit* m_nexus = nullptr;
};

TEST_F(BridgeHunterTest, AChampionStartsHuntingMonstersWithItsInvincibilityStillCoolingDown) {
    RecordingChampion* c = Champion(1);
    EXPECT_EQ(c->m_unitType, VxUnitType::HUNTER);
    EXPECT_EQ(c->GetBehaviorType(), B::TARGET_MONSTER);
    EXPECT_EQ(c->m_mainTargetType, VxUnitType::MONSTER);
    // The wait begins full at 15 s, so a new champion cannot use its invincibility at once.
    EXPECT_FLOAT_EQ(c->InvincibleCoolTime(), 15);
    EXPECT_FALSE(c->IsReadyInvincible());
    EXPECT_TRUE(c->IsUsingRevive());
    const std::pair<B, bool> cases[] = {{B::RETURN, true},          {B::HEAL, true},
                                        {B::TARGET_MONSTER, false}, {B::TARGET_HERO, false},
                                        {B::TARGET_TOWER, false},   {B::TARGET_GUARDIAN, false}};
    for (const auto& [behavior, noTarget] : cases) {
        c->SetBehaviorType(behavior);
        EXPECT_EQ(c->IsNoTargetBehavior(), noTarget) << ToString(behavior);
    }
}

TEST_F(BridgeHunterTest, TheTargetIsTheFirstKindOfTheBehavioursListWithinTen) {
    RecordingChampion* player = Champion(1);
    // The kinds stand in the reverse order of what a nearest-first search would want: monster at
    // 8, hunter at 6, tower at 4, guardian at 2. A monster hunt that returns the unit at 8 shows
    // that kind goes before distance.
    auto* monster = Enemy(2, VxUnitType::MONSTER, {0, 0, 8});
    auto* hero = Enemy(2, VxUnitType::HUNTER, {0, 0, 6});
    auto* tower = Enemy(2, VxUnitType::TOWER, {0, 0, 4});
    auto* guardian = Enemy(2, VxUnitType::GUARDIAN, {0, 0, 2});
    Enemy(1, VxUnitType::MONSTER, {0, 0, 1});   // the own side
    Enemy(2, VxUnitType::MONSTER, {0, 0, 10});  // on the edge of the sight: outside
    struct Case {
        B behavior;
        VxUnitActor* target;
    };
    const Case cases[] = {{B::TARGET_MONSTER, monster},   {B::TARGET_HERO, hero}, {B::TARGET_TOWER, tower},
                          {B::TARGET_GUARDIAN, guardian}, {B::RETURN, nullptr},   {B::HEAL, nullptr}};
    for (const Case& c : cases) {
        // A target is set beforehand so that RETURN and HEAL prove something: the search must
        // clear it, not just fail to find another.
        player->SetTargetUnit(monster);
        player->SetBehaviorType(c.behavior);
        player->FindEnemy();
        EXPECT_EQ(player->TargetUnit(), c.target) << ToString(c.behavior);
    }
    // Without a tower in sight the player's tower hunt takes a monster before the nearer hunter.
    tower->transform().SetPosition({0, 0, 10.5f});
    player->SetBehaviorType(B::TARGET_TOWER);
    player->FindEnemy();
    EXPECT_EQ(player->TargetUnit(), monster);
    // Nothing of any kind within 10: none.
    for (VxUnitActor* unit : {static_cast<VxUnitActor*>(monster), static_cast<VxUnitActor*>(hero),
                              static_cast<VxUnitActor*>(guardian)})
        unit->transform().SetPosition({0, 0, 12});
    // The tower hunt is still on. The tower at 10.5 and the second monster at exactly 10 are also
    // out of sight, so the old target has to be dropped.
    player->FindEnemy();
    EXPECT_EQ(player->TargetUnit(), nullptr);
}

TEST_F(BridgeHunterTest, TheEnemyChampionHuntsByTheFixedListWhateverItsBehaviour) {
    RecordingChampion* enemy = Champion(2);
    // The hunter at 2 is much nearer than the monster at 9, yet the monster must win under each
    // behaviour, even the two that give the player no target.
    auto* hero = Enemy(1, VxUnitType::HUNTER, {0, 0, 2});
    auto* monster = Enemy(1, VxUnitType::MONSTER, {0, 0, 9});
    for (B behavior : {B::RETURN, B::HEAL, B::TARGET_HERO, B::TARGET_TOWER}) {
        enemy->SetBehaviorType(behavior);
        enemy->FindEnemy();
        EXPECT_EQ(enemy->TargetUnit(), monster) << ToString(behavior);
    }
    // At 11 the monster is beyond the sight of 10, so the next kind found on the list is the
    // hunter.
    monster->transform().SetPosition({0, 0, 11});
    enemy->FindEnemy();
    EXPECT_EQ(enemy->TargetUnit(), hero);
}

TEST_F(BridgeHunterTest, WithoutATargetItPatrolsOrStaysAndWithoutALivingNexusItStandsStill) {
    RecordingChampion* c = Champion(1);
    // The state is only asked for here. Two frames leave room to enter STAND and then for STAND to
    // decide on the patrol.
    c->SetNextState(S::STAND);
    Frame();
    Frame();
    EXPECT_EQ(c->m_currentState, S::PATROL);
    c->SetIgnorePatrol(true);
    c->SetNextState(S::STAND);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(c->m_currentState, S::STAND);
    c->SetIgnorePatrol(false);
    // An enemy right in front, but the nexus it marches on has fallen.
    Enemy(2, VxUnitType::MONSTER, {0, 0, 1});
    // Current and next state are both set, so the nexus counts as fallen at once and no pending
    // state brings it back.
    m_nexus->m_currentState = m_nexus->m_nextState = S::DIE;
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(c->m_currentState, S::STAND);
    EXPECT_EQ(c->TargetUnit(), nullptr) << "no search either";
    m_nexus->m_currentState = m_nexus->m_nextState = S::STAND;
    // Marks the next blow as ready, so with the enemy at distance 1 the champion can go from STAND
    // to ATTACK without first waiting out its attack interval.
    c->m_isHitReady = true;
    Frame();
    Frame();
    EXPECT_EQ(c->m_currentState, S::ATTACK);
}

TEST_F(BridgeHunterTest, ThePlayerGetsThreeNumberedSlotsAndTheEnemyAQueueOfThree) {
    RecordingChampion* player = Champion(1);
    player->SetSkillItems(m_items);
    ASSERT_EQ(SkillCount(player), 3);
    for (int i = 0; i < 3; ++i) {
        VxSkillSlot* slot = player->Stats()->GetSkillSlot(i);
        ASSERT_NE(slot, nullptr) << i;
        ASSERT_NE(slot->m_skillData, nullptr);
        EXPECT_FALSE(slot->IsReady()) << "its cool time runs";
        // A new slot starts with its full cool time, taken from the row's bridge value of 4, 5 or
        // 6 s and not from the ordinary 30.
        EXPECT_FLOAT_EQ(slot->m_remainCoolTime, slot->m_skillData->m_bridgeCoolTime);
    }
    RecordingChampion* enemy = Champion(2, {0, 0, 50});
    enemy->SetSkillItems(m_items);
    ASSERT_EQ(SkillCount(enemy), 3);
    EXPECT_TRUE(enemy->Stats()->m_skillSlots.empty()) << "a queue, not slots";
    // Items naming no skill row are left out; with none usable the skills stay empty.
    auto bare = std::make_shared<VxItemInfo>();
    // One item has no data and the other is null; both are passed over. The call replaces the
    // earlier three skills even though nothing usable is left, and a forced use then finds no
    // slot.
    player->SetSkillItems({bare, nullptr});
    EXPECT_EQ(SkillCount(player), 0);
    EXPECT_EQ(player->ExcutionSkill(0, true), R::ERROR_SKILL_SLOT);
    // With one usable item, all three random picks must land on it. This checks the draw without
    // fixing its random numbers, and shows that a skill may be drawn more than once.
    player->SetSkillItems({bare, m_items[1]});
    ASSERT_EQ(SkillCount(player), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(player->Stats()->GetSkillAt(i)->m_skillData->m_actionName, "skill_flame_burst");
}

TEST_F(BridgeHunterTest, ThePlayersSkillUseChecksSlotCoolTimeAndRangeInThatOrder) {
    RecordingChampion* c = Champion(1);
    c->SetSkillItems(m_items);
    auto* far = Enemy(2, VxUnitType::MONSTER, {0, 0, 5});
    c->SetTargetUnit(far);
    // The indices 3 and -1 lie just outside the three slots on either side, and they are refused
    // before the cool time is looked at.
    EXPECT_EQ(c->ExcutionSkill(3, false), R::ERROR_SKILL_SLOT);
    EXPECT_EQ(c->ExcutionSkill(-1, false), R::ERROR_SKILL_SLOT);
    EXPECT_EQ(c->ExcutionSkill(0, false), R::ERROR_SKILL_COOLTIME) << "even with the target out of range";
    VxSkillSlot* slot = c->Stats()->GetSkillSlot(0);
    // The cool time is cleared while the target stays at 5, so the range is the one check left to
    // fail.
    slot->ResetCoolTime();
    EXPECT_EQ(c->ExcutionSkill(0, false), R::ERROR_SKIL_RANGE);
    EXPECT_EQ(c->Stats()->GetSkillSlot(0), slot) << "a refused use changes nothing";
    EXPECT_EQ(c->m_reservedSkill, nullptr);
    EXPECT_EQ(c->ExcutionSkill(1, true), R::ERROR_SKIL_RANGE) << "force skips only the cool time";
}

TEST_F(BridgeHunterTest, AUsedSlotIsRefilledAtOnceAndTheUsedSkillCastAtTheNextAttackDecision) {
    RecordingChampion* c = Champion(1);
    c->SetSkillItems(m_items);
    auto* near = Enemy(2, VxUnitType::MONSTER, {0, 0, 1.5f});
    c->SetTargetUnit(near);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    game->ClearBattleDetailLog();
    VxSkillSlot* used = c->Stats()->GetSkillSlot(1);
    used->ResetCoolTime();
    // The row is read while the slot is still in the list, because a successful use takes that
    // slot out and puts a newly drawn one in its place.
    const VxSkillData* usedRow = used->m_skillData;
    ASSERT_EQ(c->ExcutionSkill(1, false), R::SUCCESS);
    VxSkillSlot* fresh = c->Stats()->GetSkillSlot(1);
    ASSERT_NE(fresh, nullptr);
    // The used slot is still held as m_reservedSkill, so its address cannot have been given to the
    // new one and comparing pointers is reliable. Comparing rows would not do: the draw may pick
    // the same skill again.
    EXPECT_NE(fresh, used);
    EXPECT_FALSE(fresh->IsReady());
    EXPECT_FLOAT_EQ(fresh->m_remainCoolTime, fresh->m_skillData->m_bridgeCoolTime);
    EXPECT_EQ(SkillCount(c), 3);
    EXPECT_EQ(c->m_reservedSkill, used) << "kept while its slot is gone";
    // Ticks alone never reserve a ready skill: only the uses do.
    c->Stats()->GetSkillSlot(0)->ResetCoolTime();
    // With a blow ready and the state ATTACK asked for, the attack decision comes up within two
    // frames. It must prefer the reserved skill to an ordinary blow.
    c->m_isHitReady = true;
    c->SetNextState(S::ATTACK);
    Frame();
    Frame();
    ASSERT_EQ(c->m_currentState, S::SKILL);
    ASSERT_FALSE(c->played.empty());
    EXPECT_EQ(c->played.back(), usedRow->m_actionName);
    EXPECT_EQ(c->tags.back(), usedRow->m_stringIdx);
    // The skill damage is the row's bridge percent, 200, 210 or 220 depending on the draw. Both
    // skill pointers are empty again once the action has begun.
    EXPECT_DOUBLE_EQ(c->Stats()->m_skillDamage, usedRow->m_bridgeDamagePercent);
    EXPECT_EQ(c->m_reservedSkill, nullptr);
    EXPECT_EQ(c->m_castSkill, nullptr);
    EXPECT_TRUE(game->BattleDetailLogs().empty()) << "the lane battle keeps no battle log";
    // Lets the skill action run out. The limit of 60 frames, 6 s, keeps a state that never ends
    // from hanging the test; the check below would then fail.
    for (int i = 0; i < 60 && c->m_currentState == S::SKILL; ++i) Frame();
    EXPECT_NE(c->m_currentState, S::SKILL);
    EXPECT_EQ(c->m_reservedSkill, nullptr) << "the ready slot 0 was not reserved by the tick";
}

TEST_F(BridgeHunterTest, TheDevelopmentSkillUsePlaysTheSlotAtOnceAndRefillsIt) {
    RecordingChampion* c = Champion(1);
    c->SetSkillItems(m_items);
    c->SetTargetUnit(Enemy(2, VxUnitType::MONSTER, {0, 0, 1.5f}));
    c->TestGuardainBridgeSkill(3);
    EXPECT_TRUE(c->played.empty()) << "no such slot";
    // Slot and row are noted first, since the call leaves a different skill in position 2.
    VxSkillSlot* slot = c->Stats()->GetSkillSlot(2);
    const VxSkillData* row = slot->m_skillData;
    c->TestGuardainBridgeSkill(2);
    ASSERT_FALSE(c->played.empty());
    EXPECT_EQ(c->played.back(), row->m_actionName) << "played although its cool time runs";
    EXPECT_DOUBLE_EQ(c->Stats()->m_skillDamage, row->m_bridgeDamagePercent);
    EXPECT_NE(c->Stats()->GetSkillSlot(2), slot) << "then used by force: a new skill in its slot";
    // The forced use reserves the skill just as an ordinary use does, so it is still waiting for
    // the next attack decision although its action was already played.
    EXPECT_EQ(c->m_reservedSkill, slot);
}

TEST_F(BridgeHunterTest, TheEnemyChecksRangeFirstThenCastsItsFirstQueuedSkillWhenReady) {
    RecordingChampion* enemy = Champion(2);
    enemy->SetSkillItems(m_items);
    int uses = 0;
    // Counts successful uses. The three refusals below, for range, slot and cool time, must leave
    // it at 0.
    enemy->DoUseSkill = [&uses] { ++uses; };
    auto* far = Enemy(1, VxUnitType::MONSTER, {0, 0, 5});
    enemy->SetTargetUnit(far);
    // Index 7 and the distance of 5 are both wrong, and the range is what gets reported. The
    // player's use has the opposite order, with the slot first and the range last.
    EXPECT_EQ(enemy->ExcutionEnemySkill(7, false), R::ERROR_SKIL_RANGE) << "range before the slot";
    far->transform().SetPosition({0, 0, 1.5f});
    EXPECT_EQ(enemy->ExcutionEnemySkill(7, false), R::ERROR_SKILL_SLOT);
    EXPECT_EQ(enemy->ExcutionEnemySkill(0, false), R::ERROR_SKILL_COOLTIME);
    EXPECT_EQ(uses, 0);
    // The AI: once the first queued skill has cooled down it is cast, and the queue refilled.
    enemy->SetAI(true);
    // The first two entries are noted so that the shift can be seen: after one use, the old second
    // entry must stand at the front and a new one fill the end.
    VxSkillSlot* first = enemy->Stats()->GetFirstSkill();
    VxSkillSlot* second = enemy->Stats()->GetSkillAt(1);
    const VxSkillData* firstRow = first->m_skillData;
    // Worked out from the drawn skill, since the draw is random. A cool time of 4 s gives 40 + 1 =
    // 41 frames: 39 must pass without a use, and one of the next four must bring it.
    const int frames = static_cast<int>(std::ceil(first->m_fullCoolTime / 0.1f)) + 1;
    enemy->SetNextState(S::STAND);
    for (int i = 0; i < frames - 2; ++i) Frame();
    EXPECT_EQ(uses, 0) << "not before its cool time";
    for (int i = 0; i < 4 && uses == 0; ++i) Frame();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(SkillCount(enemy), 3);
    EXPECT_EQ(enemy->Stats()->GetFirstSkill(), second) << "the queue moved up";
    // Using the skill reserves it, and the cast follows when the attack decision is made, so a few
    // more frames may be needed to reach SKILL.
    for (int i = 0; i < 4 && enemy->m_currentState != S::SKILL; ++i) Frame();
    ASSERT_EQ(enemy->m_currentState, S::SKILL);
    EXPECT_EQ(enemy->played.back(), firstRow->m_actionName);
}

TEST_F(BridgeHunterTest, TheInvincibilityWaitsItsFirstCoolDownThenTurnsEveryHitIntoAMiss) {
    RecordingChampion* c = Champion(1);
    // Sets 2 s of protection and 20 s until the next use. The first wait of 15 s is not shortened
    // or lengthened by this.
    c->SetInvincibleTimes(2, 20);
    c->ExcutionInvincible();
    EXPECT_FLOAT_EQ(c->InvincibleTime(), 0) << "not ready in the first 15 s";
    // 148 frames are 14.8 s, just short of the 15. The three after them reach 15.1 s, which leaves
    // a margin for the rounding of many added 0.1 steps.
    for (int i = 0; i < 148; ++i) Frame();
    EXPECT_FALSE(c->IsReadyInvincible());
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(c->IsReadyInvincible());
    c->ExcutionInvincible();
    EXPECT_FALSE(c->IsReadyInvincible());
    EXPECT_FLOAT_EQ(c->InvincibleTime(), 2);
    EXPECT_FLOAT_EQ(c->InvincibleCoolTime(), 20);
    VxAttackInfo r = KindBlow(VxAttackerKind::CHAMP, 300);
    c->AddDamage(r);
    EXPECT_DOUBLE_EQ(c->Stats()->GetHp(), 1000);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Miss"}));
    // 21 frames are 2.1 s, just past the protection of 2 s, so the same blow of 300 now costs HP:
    // 1000 - 300 = 700. About 17.9 s of the reuse time are left.
    for (int i = 0; i < 21; ++i) Frame();
    c->AddDamage(r);
    EXPECT_DOUBLE_EQ(c->Stats()->GetHp(), 700) << "the 2 s are over";
    EXPECT_FALSE(c->IsReadyInvincible()) << "the 20 s reuse still runs";
}

TEST_F(BridgeHunterTest, AHitCostsTheTablesShareByAttackerKindLessItsReduce) {
    struct Case {
        const char* what;
        int team;
        VxAttackerKind kind;
        double damage;
        double taken;
    };
    using K = VxAttackerKind;
    // Minion and tower hits ignore their own damage and take a share of the maximum HP, then the
    // matching reduce: 1000 x 8 % = 80, less 20 % = 64, and 1000 x 7 % = 70, less 40 % = 42. A
    // champion's hit keeps its own damage: 200 less 25 % = 150.
    const Case cases[] = {
        {"minion: 8 % of 1000 less 20 %, whatever its damage", 1, K::MINION, 5000, 64},
        {"tower: 7 % less 40 %", 1, K::TOWER, 5000, 42},
        {"champion: its damage less the champion reduce", 1, K::CHAMP, 200, 150},
        {"enemy, minion", 2, K::MINION, 1, 64},
        {"plain: unchanged", 2, K::NORMAL, 123, 123},
        {"a negative hit takes nothing", 1, K::NORMAL, -50, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RecordingChampion* c = Champion(k.team, {0, 0, 100});
        VxUnitStats* stats = c->Stats();
        stats->m_bridgeDamagePercents.m_minionToChamp = 8;
        stats->m_bridgeDamagePercents.m_towerToChamp = 7;
        // This value and the champion-to-champion reduce below must have no effect here. Were the
        // 90 % applied to the hit of 200, 20 would be taken and not 150.
        stats->m_bridgeDamagePercents.m_champToMinion = 50;
        stats->SetMinionDamageReduce(20);
        stats->SetTowerDamageReduce(40);
        stats->SetChampDamageReduce(25);
        stats->SetChampToChampDamageReduce(90);
        VxAttackInfo r = KindBlow(k.kind, k.damage);
        c->AddDamage(r);
        EXPECT_DOUBLE_EQ(stats->GetHp(), 1000 - k.taken);
        // Takes the champion out of the actor list, so the next case starts without it at the same
        // spot.
        m_actors->RemoveUnit(c);
    }
}

TEST_F(BridgeHunterTest, ThePlayersSkillBonusResistDodgeCriticalsAndTheChampionHitOnTheEnemy) {
    RecordingChampion* player = Champion(1);
    player->Stats()->SetElementResist(VxElementType::FIRE, 10);
    VxAttackInfo r = KindBlow(VxAttackerKind::NORMAL, 100);
    r.m_element = VxElementType::FIRE;
    r.m_skillIncreaseDamage = 150;
    r.m_skillElementDamage = 20;
    r.m_criticalCount = 1;
    r.m_criticalDamage = {200, 0, 300};
    player->AddDamage(r);
    // 150 % of (100 + 20 % of 100) = 180; less 10 % = 162; x 2, stopping at the 0.
    EXPECT_DOUBLE_EQ(player->Stats()->GetHp(), 1000 - 324);
    // The same blow is sent again with the dodge flag, which overrides its bonus and criticals: HP
    // stays at 676 and a text appears instead.
    r.m_isDodge = true;
    player->AddDamage(r);
    EXPECT_DOUBLE_EQ(player->Stats()->GetHp(), 1000 - 324);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), "Dodge");

    RecordingChampion* enemy = Champion(2, {0, 0, 40});
    auto* target = Enemy(1, VxUnitType::MONSTER, {0, 0, 41});
    enemy->SetTargetUnit(target);
    VxAttackInfo plain = KindBlow(VxAttackerKind::NORMAL, 100);
    plain.m_skillIncreaseDamage = 150;
    // An ordinary hit takes its plain 100, not 150, and leaves the enemy's target alone, so the
    // loss of the target further down is due to the attacker kind.
    enemy->AddDamage(plain);
    EXPECT_DOUBLE_EQ(enemy->Stats()->GetHp(), 900) << "no skill bonus against the enemy";
    EXPECT_EQ(enemy->TargetUnit(), target);
    VxAttackInfo champ = KindBlow(VxAttackerKind::CHAMP, 100);
    enemy->AddDamage(champ);
    EXPECT_EQ(enemy->TargetUnit(), nullptr) << "a champion's hit makes the enemy look again";
    EXPECT_EQ(enemy->m_mainTargetType, VxUnitType::HUNTER);
    // The player gets the same champion's blow with the same target. It keeps both its target and
    // its main target kind, so the fresh look is particular to the enemy.
    player->SetTargetUnit(target);
    player->AddDamage(champ);
    EXPECT_EQ(player->TargetUnit(), target);
    EXPECT_EQ(player->m_mainTargetType, VxUnitType::MONSTER);
}

TEST_F(BridgeHunterTest, TheDevelopmentSwitchesProtectThePlayerAndKillTheEnemy) {
    if (!kVxDevelopmentBuild) GTEST_SKIP() << "the switches are off in release builds";
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_NE(settings, nullptr);
    RecordingChampion* player = Champion(1);
    RecordingChampion* enemy = Champion(2, {0, 0, 40});
    settings->SetIsOnCheatInvincible(true);
    settings->SetIsOnCheatOnePunch(true);
    // A damage of 5 cannot kill 1000 HP by itself, so the enemy's death can come only from the
    // switch. It is also enough to show later that the player is vulnerable again.
    VxAttackInfo r = KindBlow(VxAttackerKind::NORMAL, 5);
    player->AddDamage(r);
    enemy->AddDamage(r);
    // Both switches go off before the checks. They sit in a shared settings object that later
    // tests would see, and the final blow on the player needs them off.
    settings->SetIsOnCheatInvincible(false);
    settings->SetIsOnCheatOnePunch(false);
    EXPECT_DOUBLE_EQ(player->Stats()->GetHp(), 1000);
    EXPECT_EQ(enemy->Stats()->GetHp(), 0);
    EXPECT_EQ(enemy->m_nextState, S::DIE);
    player->AddDamage(r);
    EXPECT_DOUBLE_EQ(player->Stats()->GetHp(), 995);
}

TEST_F(BridgeHunterTest, EachDeathWaitsLongerAndTheChampionRevivesAtHome) {
    std::vector<std::string> window;
    VxBridgeHunterLinks::Installed().setPlayerDie = [&window](int team, bool dead) {
        window.push_back(std::to_string(team) + (dead ? " dead" : " alive"));
    };
    float lastShown = -1;
    VxBridgeHunterLinks::Installed().setPlayerReviveCooltime = [&lastShown](int, float s) { lastShown = s; };
    RecordingChampion* c = Champion(2, {3, 0, 4});
    // The first wait is 10 s and each further death adds 5 s, which gives the 10, 15 and 20
    // expected below.
    c->SetReviveCoolTime(10, 5);
    // READY records the place where the champion stands as its home, so it has to run before the
    // champion is moved away.
    c->SetNextState(S::READY);
    Frame();
    EXPECT_EQ(c->m_homePosition, (Vector3{3, 0, 4}));
    const float waits[] = {10, 15, 20};
    for (float wait : waits) {
        // Puts the champion far from home before it dies, so that standing at (3, 0, 4) afterwards
        // proves the revive moved it.
        c->transform().SetPosition({3, 0, 30});
        VxAttackInfo r = KindBlow(VxAttackerKind::NORMAL, 5000);
        c->AddDamage(r);
        Frame();
        ASSERT_EQ(c->m_currentState, S::DIE);
        EXPECT_FLOAT_EQ(c->ReviveTime(), wait - 0.1f) << "one frame of the wait gone";
        EXPECT_EQ(c->Stats()->GetHp(), 0);
        // The limit of 300 frames, 30 s, is well above the longest wait of 20 s. One frame of the
        // wait has already passed, and the tolerance of 1.5 frames below allows for it and for
        // rounding.
        const int frames = Until(c, S::REVIVE, 300);
        EXPECT_NEAR(frames, wait * 10, 1.5) << wait;
        EXPECT_FLOAT_EQ(lastShown, 0);
        EXPECT_EQ(c->m_lastActionName, "revive");
        EXPECT_EQ(c->Position(), (Vector3{3, 0, 4}));
        EXPECT_DOUBLE_EQ(c->Stats()->GetHp(), 1000);
        // The revive action needs time to play before STAND follows. The loop must not go on
        // earlier, since the next blow is meant for a champion back in the hunt.
        Until(c, S::STAND, 60);
        EXPECT_EQ(c->m_currentState, S::STAND) << "the revive action ends in the hunt";
    }
    EXPECT_EQ(window,
              (std::vector<std::string>{"2 dead", "2 alive", "2 dead", "2 alive", "2 dead", "2 alive"}));
    // Revive switched off: it stays dead.
    c->SetUsingRevive(false);
    VxAttackInfo r = KindBlow(VxAttackerKind::NORMAL, 5000);
    c->AddDamage(r);
    // A fourth wait would last 25 s. Running 30 s goes past it, so staying in DIE is due to the
    // switch and not to a wait still running.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(c->m_currentState, S::DIE);
}

TEST_F(BridgeHunterTest, ReturnRunsHomeTurnsIntoHealingThereAndATargetBehaviourEndsIt) {
    RecordingChampion* c = Champion(1);
    int behaviours = 0;
    c->DoBehavior = [&behaviours] { ++behaviours; };
    c->SetHealPercent(10);
    // Fixes home at the origin before the champion is placed at z 8; without this frame there
    // would be no known place to run back to.
    c->SetNextState(S::READY);
    Frame();
    c->transform().SetPosition({0, 0, 8});
    // Half the HP leaves room for the heal to show.
    c->Stats()->m_hp = 500;
    c->SetBehaviorType(B::RETURN);
    c->SetNextState(S::STAND);
    // 30 frames are 3 s. At speed 10 the way from z 8 to within 2 of home takes well under one, so
    // the rest of the time is spent casting and healing.
    const std::vector<S> seen = StatesOver(c, 30);
    EXPECT_TRUE(hunter_test::InOrder(seen, {S::STAND, S::PATROL, S::RETURN, S::CASTING}))
        << ::testing::PrintToString(seen);
    ASSERT_EQ(c->m_currentState, S::CASTING);
    EXPECT_LE(engine::Vector3::Distance(c->Position(), Vector3{}), 2.0f);
    EXPECT_EQ(c->GetBehaviorType(), B::HEAL) << "arriving home turns the behaviour into healing";
    EXPECT_GT(c->Stats()->GetHp(), 500) << "healing at home";
    EXPECT_EQ(behaviours, 3) << "STAND, RETURN and CASTING each tell the window";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(c->m_currentState, S::CASTING) << "it stays while the behaviour is HEAL";
    c->SetBehaviorType(B::TARGET_MONSTER);
    // Two frames let CASTING notice the new behaviour and STAND be entered. Leaving CASTING is
    // what switches the recovery off.
    Frame();
    Frame();
    EXPECT_EQ(c->m_currentState, S::STAND);
    EXPECT_FALSE(c->IsHpRecoveryActive());
    // HP is read after the state was left and compared 2 s later, so a recovery still ticking in
    // the background would show up.
    const double hp = c->Stats()->GetHp();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_DOUBLE_EQ(c->Stats()->GetHp(), hp) << "the heal stopped when CASTING was left";
}

TEST_F(BridgeHunterTest, TheEnemyIgnoresTheReturnBehaviour) {
    RecordingChampion* enemy = Champion(2);
    enemy->SetBehaviorType(B::RETURN);
    // RETURN is even asked for directly, with the matching behaviour set. The enemy must leave it
    // again within two frames and not reach the healing at home either.
    enemy->SetNextState(S::RETURN);
    Frame();
    Frame();
    EXPECT_NE(enemy->m_currentState, S::RETURN);
    EXPECT_NE(enemy->m_currentState, S::CASTING);
}

TEST_F(BridgeHunterTest, TheMainTargetKindAsksForItsState) {
    RecordingChampion* c = Champion(1);
    auto* monster = Enemy(2, VxUnitType::MONSTER, {0, 0, 3});
    struct Case {
        S from;
        VxUnitType kind;
        S asked;
    };
    // MAX as a kind asks for healing and NOTHING for the way home. A kind that can be hunted
    // brings the champion back to STAND from either of those two, while a state such as TRACE goes
    // on undisturbed, so no change is asked for.
    const Case cases[] = {{S::STAND, VxUnitType::MAX, S::CASTING},
                          {S::STAND, VxUnitType::NOTHING, S::RETURN},
                          {S::CASTING, VxUnitType::TOWER, S::STAND},
                          {S::RETURN, VxUnitType::HUNTER, S::STAND},
                          {S::TRACE, VxUnitType::GUARDIAN, S::MAX}};
    for (const Case& k : cases) {
        c->m_currentState = k.from;
        // MAX marks that no state is asked for. Resetting it for each case keeps an earlier
        // request from passing as the answer, which matters most for the TRACE case, where it must
        // remain.
        c->m_nextState = S::MAX;
        // A target is set again each time so that its loss can be seen; a new main target kind
        // always drops the current target, even when the state does not change.
        c->SetTargetUnit(monster);
        c->SetMainTargetType(k.kind);
        EXPECT_EQ(c->TargetUnit(), nullptr);
        EXPECT_EQ(c->m_mainTargetType, k.kind);
        EXPECT_EQ(c->m_nextState, k.asked) << ToString(k.kind);
    }
}

}  // namespace
