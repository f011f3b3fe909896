// The actor manager's ids, monster factory and pool, Clear, the sight and range queries and the team
// commands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "actors/actor_manager.h"
#include "actors/boss_monster_actor.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/hunter_actor.h"
#include "actors/hunter_subclasses.h"
#include "actors/mannequin.h"
#include "actors/minion_actor.h"
#include "actors/monster_subclasses.h"
#include "app/start/game_components.h"
#include "combat/buff_container.h"
#include "combat/hunter_stats.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/layers.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/model_links.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "wire/messages/records.h"

#include "../model/item_rows.h"
#include "../modes/monster_rows.h"

namespace {

using engine::Vector3;
using S = VxUnitState;

// First in this file: in a fresh run no unit id was handed out before.
TEST(ActorManagerIds, UnitIdsStartAtOneAndAreNeverReused) {
    // Each call uses up an id, so the expected values depend on the order of these lines and on
    // nothing in the process having drawn an id earlier. This is also why the test is a plain TEST
    // without the fixture.
    EXPECT_EQ(VxActorManager::GetUniqueID(), 1);
    EXPECT_EQ(VxActorManager::GetUniqueID(), 2);
    EXPECT_EQ(VxActorManager::GetUniqueID(), 3);
}

// Gives each test an initialised manager, a fixed set of monster rows (ids 5 to 11) and helpers
// for stat blocks and listed units. Tests that need other rows add them under ids outside that
// range.
class ActorPoolTest : public engine::test::EngineFixture {
protected:
    // The authored content: the action scripts the state handlers play and the bodies the factories
    // dress, with the components their templates name.
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    void SetUp() override {
        EngineFixture::SetUp();
        manager = VxActorManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null or
        // uninitialised manager.
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->Init());
        // Rows 5 and 6 differ only in rarity, so they show what rarity alone selects. Row 7 sets a
        // kind against BOSS rarity, row 9 names a class, and row 10 names one that cannot be
        // resolved.
        Row(5, "", "", VxMonsterRarity::NORMAL);
        Row(6, "", "", VxMonsterRarity::BOSS);
        Row(7, "", "CHEST", VxMonsterRarity::BOSS);
        Row(8, "", "CHICKEN", VxMonsterRarity::NORMAL);
        Row(9, "VxMonsterAiPhase3_A", "", VxMonsterRarity::NORMAL);
        Row(10, "VxNoSuchMonster", "", VxMonsterRarity::NORMAL);
        Row(11, "VxTestBossMonsterActor", "", VxMonsterRarity::BOSS);
    }
    void TearDown() override {
        // Init installs a unit finder in the buff system, and that finder is static state which
        // outlives the test. It is cleared before the base teardown so that a later test cannot
        // look up units through this one's manager.
        VxAgentBuff::SetUnitFinder(nullptr);
        EngineFixture::TearDown();
    }
    // AddMonsterRow returns a reference, so the fields set here go straight into the stored row.
    // An empty class name leaves the choice of class to the kind and the rarity.
    static void Row(int id, const std::string& className, const std::string& kind, VxMonsterRarity rarity) {
        VxMonsterData& row = dungeon_test::AddMonsterRow(id, "pool monster " + std::to_string(id), rarity);
        row.className = className;
        row.kindName = kind;
    }
    // Builds the stat block that the monster factories consume. The factory takes ownership, so
    // every creation needs a new block. The default team 2 puts the monster opposite the hunters'
    // team 1.
    static std::unique_ptr<VxUnitStats> Block(int monsterIndex, int team = 2) {
        auto stats = std::make_unique<VxUnitStats>();
        stats->m_monsterIndex = monsterIndex;
        stats->m_teamIndex = team;
        stats->SetBaseStats(10, 100, 1);
        return stats;
    }
    // A listed plain unit at a position, on actor and stat-block team team.
    VxUnitActor* Unit(int team, Vector3 at, VxUnitType type = VxUnitType::HUNTER) {
        // The Ref only follows the object and does not keep it alive: the returned pointer stays
        // usable after this local is gone, and a Ref turns false once its object is destroyed.
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        VxUnitActor* unit = go->AddComponent<VxUnitActor>();
        unit->m_unitType = type;
        auto stats = std::make_unique<VxUnitStats>();
        stats->m_teamIndex = team;
        // Ids run from 101 upwards and are distinct within a test, so a query that excludes one id
        // excludes exactly one unit.
        stats->m_unitId = ++nextId;
        stats->SetBaseStats(10, 100, 1);
        unit->SetStats(std::move(stats));
        // The team is held twice, on the actor and in its stat block. Both are set alike so that a
        // query finds the same team whichever one it reads.
        unit->m_teamIdx = team;
        // The queries pass over units in DIE, so a unit starts in a living state and a test kills
        // it by overwriting this field.
        unit->m_currentState = S::STAND;
        go->transform().SetPosition(at);
        // AddUnit answers false for null and for a unit that is already listed, so this also
        // catches a helper that lists a unit twice.
        EXPECT_TRUE(manager->AddUnit(unit));
        return unit;
    }

    VxActorManager* manager = nullptr;
    int nextId = 100;
};

TEST_F(ActorPoolTest, ThePoolHandsOutTheOldestMonsterOnceAndThenBuildsAnew) {
    // Both monsters are made before either is removed. Otherwise the second call would take the
    // first monster back out of the pool and a and b would be the same actor.
    VxMonsterActor* a = manager->CreateMonster(Block(5));
    VxMonsterActor* b = manager->CreateMonster(Block(5));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    manager->RemoveUnit(b);  // pooled first: the oldest
    manager->RemoveUnit(a);
    EXPECT_EQ(manager->UnitCount(), 0);
    EXPECT_EQ(manager->PooledCount(5), 2);
    EXPECT_FALSE(b->gameObject().activeSelf());
    // The pool works first in, first out: b was removed before a, so b comes back first although a
    // was created first. Taking a monster out also activates its object again.
    EXPECT_EQ(manager->CreateMonster(Block(5)), b);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(manager->CreateMonster(Block(5)), a);
    // Both pooled actors are in use again, so the list for row 5 is empty and the factory has to
    // build a third one.
    VxMonsterActor* fresh = manager->CreateMonster(Block(5));
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(manager->PooledCount(5), 0);
    EXPECT_EQ(manager->UnitCount(), 3);
    EXPECT_EQ(manager->PooledCount(6), 0);  // another index has its own list
}

TEST_F(ActorPoolTest, ClearPoolsMonstersAndAnotherIndexIsNotReused) {
    VxMonsterActor* a = manager->CreateMonster(Block(5));
    // Clear takes the monster off the unit list but keeps it in the pool of its row, so the
    // pointer a stays valid for the comparisons below.
    manager->Clear(false);
    EXPECT_EQ(manager->PooledCount(5), 1);
    // The pool is keyed by monster index: a request for row 8 must not be served with the waiting
    // row 5 monster, which is still there for the next request.
    VxMonsterActor* other = manager->CreateMonster(Block(8));
    EXPECT_NE(other, a);
    EXPECT_EQ(manager->CreateMonster(Block(5)), a);
    manager->ClearMonsterActorPool();
    EXPECT_EQ(manager->PooledCount(5), 0);
}

// The bar of a monster with a body: blue on the player's side, red on any other; a boss has none
// unless it is a chest; a pooled monster keeps the bar of its first team.
TEST_F(ActorPoolTest, MonsterBarsFollowTheTeamAndBossesHaveNone) {
    // Unlike the fixture's rows, these name a model, so the factory dresses a body and there is
    // something to carry a bar.
    auto bodied = [](int id, const char* kind, VxMonsterRarity rarity) {
        VxMonsterData& row = dungeon_test::AddMonsterRow(id, "bodied monster " + std::to_string(id), rarity);
        row.kindName = kind;
        row.modelName = "mon_goblin";
        row.modelScale = 2;
        row.scaleFactor = 1.5f;
    };
    bodied(20, "", VxMonsterRarity::NORMAL);
    bodied(21, "", VxMonsterRarity::BOSS);
    bodied(22, "CHEST", VxMonsterRarity::BOSS);
    // A missing model, bar or sprite all give nullopt, so a comparison with a colour fails as an
    // expectation instead of dereferencing null.
    auto barColour = [](VxMonsterActor* m) -> std::optional<engine::Color> {
        VxModel* model = m ? m->Model() : nullptr;
        if (!model || !model->HpBar()) return std::nullopt;
        auto* sprite = VxUtil::FindChildComponent<engine::ui::Sprite>(model->HpBar(), VxModel::HP_BAR_SPRITE);
        if (!sprite) return std::nullopt;
        return sprite->color;
    };
    const engine::Color blue(15 / 255.0f, 146 / 255.0f, 248 / 255.0f, 1);
    const engine::Color red(1, 0, 0, 1);
    VxMonsterActor* ours = manager->CreateMonster(Block(20, 1));
    VxMonsterActor* theirs = manager->CreateMonster(Block(20, 2));
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(ours->Model(), nullptr) << "the body is dressed";
    EXPECT_EQ(barColour(ours), std::optional<engine::Color>(blue));
    EXPECT_EQ(barColour(theirs), std::optional<engine::Color>(red));
    // The row's model scale 2 times its scale factor 1.5 gives 3.
    EXPECT_NEAR(ours->Model()->transform().localScale().x, 3.0f, 1e-5f) << "model scale times root factor";
    EXPECT_EQ(ours->gameObject().layer(), engine::LayerMask::NameToLayer("Team_1"));
    EXPECT_EQ(theirs->gameObject().layer(), engine::LayerMask::NameToLayer("Team_2"));
    VxMonsterActor* boss = manager->CreateMonster(Block(21));
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->Model(), nullptr);
    EXPECT_EQ(boss->Model()->HpBar(), nullptr) << "a boss has no bar over it";
    EXPECT_EQ(barColour(manager->CreateMonster(Block(22))), std::optional<engine::Color>(red))
        << "a chest has";
    // theirs is still in use, so ours is the only pooled monster of row 20 and must be the one
    // handed out next. It returns on team 2 and yet keeps the blue bar from team 1.
    manager->RemoveUnit(ours);
    EXPECT_EQ(manager->CreateMonster(Block(20, 2)), ours);
    EXPECT_EQ(barColour(ours), std::optional<engine::Color>(blue)) << "reused with its first look";
}

TEST_F(ActorPoolTest, TheRowChoosesTheMonsterClass) {
    struct Case {
        int index;
        // A plain function pointer is enough because the lambdas capture nothing. Rows 5 and 6
        // compare the exact type name: a dynamic_cast to VxMonsterActor would succeed for every
        // monster and prove nothing.
        bool (*is)(VxMonsterActor*);
        const char* name;
    };
    const Case cases[] = {
        {5, [](VxMonsterActor* m) { return m->TypeName() == std::string("VxMonsterActor"); }, "ordinary"},
        {6, [](VxMonsterActor* m) { return m->TypeName() == std::string("VxBossMonsterActor"); },
         "boss rarity"},
        {7, [](VxMonsterActor* m) { return dynamic_cast<VxChestActor*>(m) != nullptr; },
         "chest, even of boss rarity"},
        {8, [](VxMonsterActor* m) { return dynamic_cast<VxChickenActor*>(m) != nullptr; }, "chicken"},
        {9, [](VxMonsterActor* m) { return dynamic_cast<VxMonsterAiPhase3_A*>(m) != nullptr; }, "class name"},
        {11, [](VxMonsterActor* m) { return dynamic_cast<VxTestBossMonsterActor*>(m) != nullptr; },
         "test boss"},
    };
    for (const Case& c : cases) {
        VxMonsterActor* m = manager->CreateMonster(Block(c.index));
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_TRUE(c.is(m)) << c.name << ": " << m->TypeName();
        ASSERT_NE(m->m_data, nullptr);
        EXPECT_EQ(m->m_data->id, c.index);
        EXPECT_EQ(m->m_teamIdx, 2);  // Init took the block's team
    }
    // The expected error is announced before the call that logs it, here and in the other tests
    // that provoke one.
    ExpectError("unknown class \"VxNoSuchMonster\"");
    EXPECT_EQ(manager->CreateMonster(Block(10)), nullptr);
    ExpectError("no monster row 404");
    EXPECT_EQ(manager->CreateMonster(Block(404)), nullptr);
    // Six cases were created and two requests failed, so a failed creation leaves nothing in the
    // unit list.
    EXPECT_EQ(manager->UnitCount(), 6);
}

TEST_F(ActorPoolTest, ClearKeepsTheOwnHunterOutOfTheListOrForgetsItWhenDestroyed) {
    VxUnitActor* plain = Unit(1, {});
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    ASSERT_TRUE(manager->AddUnit(hunter));
    manager->SetMyActor(hunter);
    // With true, the list is emptied but the own hunter's object survives and the manager still
    // remembers it.
    manager->Clear(true);
    EXPECT_EQ(manager->UnitCount(), 0);
    EXPECT_EQ(manager->MyActor(), hunter);
    // Destruction takes effect with the frame, so a step has to pass before the Ref can tell
    // whether the hunter was kept.
    Step(1);
    EXPECT_TRUE(static_cast<bool>(go));  // kept alive
    (void)plain;
    // The hunter was kept alive but taken off the list, so AddUnit accepts it a second time.
    ASSERT_TRUE(manager->AddUnit(hunter));
    // With false, the hunter is destroyed like the other units. MyActor is already null before the
    // step that really frees the object, so no frame sees a dangling pointer.
    manager->Clear(false);
    EXPECT_EQ(manager->MyActor(), nullptr);  // never a freed hunter
    Step(1);
    EXPECT_FALSE(static_cast<bool>(go));
}

TEST_F(ActorPoolTest, SightQueries) {
    VxUnitActor* me = Unit(1, {});
    (void)me;
    // Flat distances from the origin: a 3, b 3 (its height of 5 does not count), far 6, atPoint 0.
    // The dead unit at 1 would beat a and b if dead units were not skipped.
    VxUnitActor* a = Unit(2, {3, 0, 0});
    VxUnitActor* b = Unit(2, {0, 5, 3});  // same flat distance as a, created later
    VxUnitActor* far = Unit(2, {0, 0, 6});
    VxUnitActor* atPoint = Unit(2, {0, 0, 0});
    VxUnitActor* dead = Unit(2, {0, 0, 1});
    dead->m_currentState = S::DIE;
    const Vector3 o{};
    // The comparison is strictly less than the range, so with range 0 even the unit standing on
    // the point, at distance 0, is out.
    EXPECT_EQ(manager->FindNearEnemeyBySight(o, 1, 0, VxUnitType::MAX), nullptr);  // range 0
    EXPECT_EQ(manager->FindNearEnemeyBySight(o, 1, 10, VxUnitType::MAX), atPoint);
    atPoint->m_currentState = S::DIE;
    EXPECT_EQ(manager->FindNearEnemeyBySight(o, 1, 10, VxUnitType::MAX), a);  // ties keep the earlier
    atPoint->m_currentState = S::STAND;
    EXPECT_EQ(manager->FindNearEnemeyBySight(o, 1, 3, VxUnitType::MAX), atPoint);  // 3 is not < 3
    // MAX means any type. The units here are all of type HUNTER, so a filter on MONSTER finds
    // none.
    EXPECT_EQ(manager->FindNearEnemeyBySight(o, 1, 10, VxUnitType::MONSTER), nullptr);
    EXPECT_EQ(manager->FindFarEnemeyBySight(o, 1, 6, VxUnitType::MAX), a);  // 6 is out, a before b
    EXPECT_EQ(manager->FindFarEnemeyBySight(o, 1, 10, VxUnitType::MAX), far);
    // Only atPoint is left alive. The farthest search wants a distance greater than 0, so a unit
    // exactly on the point cannot win even when it is the sole candidate.
    for (VxUnitActor* u : {a, b, far}) u->m_currentState = S::DIE;
    EXPECT_EQ(manager->FindFarEnemeyBySight(o, 1, 10, VxUnitType::MAX),
              nullptr);  // never the one at the point
    a->m_currentState = b->m_currentState = far->m_currentState = S::STAND;
    // The levels are a 5, b 3, far 3 and atPoint 9. The lowest level wins whatever the distance,
    // and between b and far the one listed earlier is kept.
    a->Stats()->m_level = 5;
    b->Stats()->m_level = 3;
    far->Stats()->m_level = 3;
    atPoint->Stats()->m_level = 9;
    EXPECT_EQ(manager->FindLowLevelEnemeyBySight(o, 1, 10, VxUnitType::MAX), b);
}

TEST_F(ActorPoolTest, RangeQueriesAreFlatInclusiveAndTheNearestCountsHeight) {
    VxUnitActor* own = Unit(1, {});
    // high and low are both at flat distance 2, but in full distance high is about 4.47 away and
    // low about 2.24. high is listed first, so list order alone would choose the wrong one.
    VxUnitActor* high = Unit(2, {0, 4, 2});
    VxUnitActor* low = Unit(2, {0, 1, 2});
    VxUnitActor* edge = Unit(2, {0, 0, 3});
    // Whether a unit is in range is decided on the flat distance, where 2 counts as within 2. The
    // full distance then ranks those that passed; low's 2.24 would already fail a full-distance
    // range test.
    EXPECT_EQ(manager->FindEnemy({}, 1, 2), low);  // the same flat distance: the one nearer in height
    // The result follows the list order and not the distance.
    EXPECT_EQ(manager->FindEnemys(low->Stats()->m_unitId, {}, 1, 3),
              (std::vector<VxUnitActor*>{high, edge}));  // 3 is in range, the excluded id is not
    // The unit passed in may itself be the answer; it is not excluded as the id given to
    // FindEnemys is.
    EXPECT_EQ(manager->FindEnemyPriority(low, 1, 0.5f), low);
    EXPECT_EQ(manager->FindEnemy({}, 2, 100), own);
    own->m_currentState = S::DIE;
    EXPECT_EQ(manager->FindEnemy({}, 2, 100), nullptr);
}

TEST_F(ActorPoolTest, TeamListsAndCommands) {
    VxUnitActor* h = Unit(1, {});
    VxUnitActor* m1 = Unit(2, {}, VxUnitType::MONSTER);
    VxUnitActor* m2 = Unit(2, {}, VxUnitType::MONSTER);
    // A team with nobody in it counts as all dead, so a caller that means "defeated" has to know
    // that the team had units.
    EXPECT_TRUE(manager->IsAllDieByTeamIdx(3));  // a team without units
    EXPECT_FALSE(manager->IsAllDieByTeamIdx(2));
    m1->m_currentState = S::DIE;
    // Of the two monsters only m2 is counted, because m1 is in DIE; the list by team and type
    // below leaves it out as well.
    EXPECT_EQ(manager->GetUnitCountByTeamIdx(2, VxUnitType::MAX), 1);
    EXPECT_EQ(manager->GetUnitsByTeamUnitType(2, VxUnitType::MONSTER), (std::vector<VxUnitActor*>{m2}));
    EXPECT_EQ(manager->GetEnemys(1), (std::vector<VxUnitActor*>{m1, m2}));  // dead ones too
    // A disappearing unit counts as dead too, so the team is finished although m2 never entered
    // DIE.
    m2->m_currentState = S::DISAPEAR;
    EXPECT_TRUE(manager->IsAllDieByTeamIdx(2));
    // The hunter h is still standing, but only units of the given type are looked at.
    EXPECT_TRUE(manager->IsAllDieByType(VxUnitType::MONSTER, 0));
    m2->m_currentState = S::STAND;
    // The command writes a request into m_nextState and does not switch the current state. MAX on
    // m2 means that no request is pending there.
    manager->SetUnitStateByTeamIdx(S::VICTORY, 1);
    EXPECT_EQ(h->m_nextState, S::VICTORY);
    EXPECT_EQ(m2->m_nextState, S::MAX);
    manager->SetUnitReserveStateByTeamIdx(S::WAIT, 2);
    EXPECT_EQ(m2->m_reserveState, S::WAIT);
    // The switch needs a recovery of at least 1: 0.5 is passed over without an error, while
    // exactly 1 is enough.
    h->Stats()->m_hpRecovery = 0.5;
    m2->Stats()->m_hpRecovery = 1;
    manager->SetActiveHpRecoveryByTeamIdx(true, 1);
    manager->SetActiveHpRecoveryByTeamIdx(true, 2);
    EXPECT_FALSE(h->IsHpRecoveryActive());  // below 1: left alone
    EXPECT_TRUE(m2->IsHpRecoveryActive());
}

TEST_F(ActorPoolTest, TheRandomEnemyIsNeverABoss) {
    Unit(1, {});
    VxMonsterActor* boss = manager->CreateMonster(Block(6));
    ASSERT_NE(boss, nullptr);
    boss->m_currentState = S::STAND;
    EXPECT_TRUE(manager->IsAppearBossMonster());
    // The choice is random, so one draw could pass by luck. Here the boss is the only enemy and
    // every draw must come back empty.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->FindRandomEnemey(1), nullptr);
    VxMonsterActor* plain = manager->CreateMonster(Block(5));
    plain->m_currentState = S::STAND;
    // Now a boss and an ordinary monster are both candidates. If the boss could be picked with
    // even odds, five draws would all hit the ordinary one in only 1 of 32 runs.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->FindRandomEnemey(1), plain);
}

// The fill colour of the bar over a unit's body (the templates' own: yellow "FFD21E", red "E62828").
std::optional<engine::Color> BarFill(VxUnitActor* unit) {
    // Each step passes null on, so a unit without a body, bar or sprite gives nullopt. The
    // parameter is the base unit type, which lets hunters of every kind be checked.
    VxModel* model = unit ? unit->Model() : nullptr;
    engine::GameObject* bar = model ? model->HpBar() : nullptr;
    auto* fill = bar ? VxUtil::FindChildComponent<engine::ui::Sprite>(bar, VxModel::HP_BAR_SPRITE) : nullptr;
    if (!fill) return std::nullopt;
    return fill->color;
}
engine::Color Html(const char* text) {
    engine::Color c;
    // A text that cannot be parsed fails the test here and names the text, instead of showing up
    // later as a puzzling colour mismatch.
    EXPECT_TRUE(engine::Color::TryParseHtml(text, c)) << text;
    return c;
}

TEST_F(ActorPoolTest, TheOwnHunterIsMadeOnceAndListedOnceAfterAClearThatKeptIt) {
    VxCharacterInfo character;
    VxHunterActor* first = manager->CreateHunterEx(character, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Model(), nullptr);
    ASSERT_NE(first->Model()->HpBar(), nullptr);
    EXPECT_EQ(BarFill(first), std::optional<engine::Color>(Html("#FFD21EFF"))) << "the player's side: yellow";
    EXPECT_FLOAT_EQ(first->Model()->HpBar()->transform().localPosition().y,
                    VxActorManager::HUNTER_BAR_HEIGHT);
    EXPECT_TRUE(first->Model()->IsHpBarAlways());
    EXPECT_EQ(manager->MyActor(), first);
    ASSERT_NE(first->Stats(), nullptr);
    EXPECT_EQ(first->Stats()->m_teamIndex, 1);
    EXPECT_EQ(first->m_teamIdx, 1);
    // Only a lower bound is checked because the id depends on how many were drawn earlier in the
    // process. The value is kept to show that the second creation does not draw a new one.
    const int id = first->Stats()->m_unitId;
    EXPECT_GE(id, 1);
    // Set on purpose, so that the second CreateHunterEx can be seen to reset it on the reused
    // hunter.
    first->SetIgnorePatrol(true);
    manager->Clear(true);
    int hpRefreshes = 0;
    // A copy of all the links, put back right after the call. The callback below captures a local
    // variable by reference, so it must not stay installed beyond this test.
    const auto savedLinks = VxModelLinks::Installed();
    VxModelLinks::Installed().updateMyHp = [&hpRefreshes] { ++hpRefreshes; };
    // The hunter kept by Clear(true) is reused: same object and same unit id, listed again exactly
    // once, with its HP refreshed.
    EXPECT_EQ(manager->CreateHunterEx(character, true), first);
    VxModelLinks::Installed() = savedLinks;
    EXPECT_EQ(hpRefreshes, 1) << "the main window shows the recomputed HP";
    EXPECT_EQ(manager->UnitCount(), 1);
    EXPECT_FALSE(first->m_isIgnorePatrol);
    EXPECT_EQ(first->Stats()->m_unitId, id);
    // With false a separate hunter is built, even for the same character, and the own hunter stays
    // what it was.
    VxHunterActor* other = manager->CreateHunterEx(character, false);
    EXPECT_NE(other, first);
    EXPECT_GT(other->Stats()->m_unitId, id);  // ids are never reused
    EXPECT_EQ(manager->MyActor(), first);
    EXPECT_EQ(manager->UnitCount(), 2);
}

// Summons a minion from inside its own tick.
class SummoningUnit : public VxUnitActor {
    ENGINE_COMPONENT(SummoningUnit, VxUnitActor)

public:
    // Calls the factory while the manager is walking its units, the case where adding to the lists
    // could upset the walk. The flag makes it happen once; otherwise each tick would summon
    // another minion.
    void Tick() override {
        if (summon)
            summoned = VxActorManager::Instance()->CreateMinion(*Stats(), 3, engine::Vector3{0, 0, 2});
        summon = false;
    }
    bool summon = true;
    VxMinionActor* summoned = nullptr;
};

TEST_F(ActorPoolTest, AMinionSummonedDuringTheTickTakesTheMastersTeamAndRunsItsFirstTickThen) {
    auto row = std::make_shared<VxMinionData>();
    row->id = 3;
    row->actionName = "minion_wolf";
    row->modelName = "none_minion";
    row->modelScale = 1;
    row->scaleFactor = 1;
    row->valueG = 0.5f;
    // TryAdd does not replace an existing entry, so the row must not already be there under id 3
    // for these values to count.
    VxDataManager::Instance()->MonsterTables().m_minionDataTable.TryAdd(3, row);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
    auto* master = go->AddComponent<SummoningUnit>();
    auto stats = std::make_unique<VxUnitStats>();
    stats->m_teamIndex = 1;
    // The master's values are set before the block is moved into the actor, because the local
    // pointer is empty after SetStats.
    stats->SetMoveSpeed(4, 0);
    stats->SetSkillDamage(250, VxElementType::FIRE);
    master->SetStats(std::move(stats));
    ASSERT_TRUE(manager->AddUnit(master));
    Step(1, 0.1f);
    manager->Tick();
    ASSERT_NE(master->summoned, nullptr);
    VxMinionActor* minion = master->summoned;
    EXPECT_EQ(manager->MinionCount(), 1);
    EXPECT_EQ(minion->m_currentState, S::STAND);  // entered within the same manager tick
    EXPECT_EQ(minion->Stats()->m_teamIndex, 1);
    // The master's speed of 4 times the 0.5 in the minion's row gives 2.
    EXPECT_FLOAT_EQ(minion->Stats()->GetMoveSpeed(), 2);
    EXPECT_EQ(minion->m_actionIdx, "minion_wolf");
    EXPECT_EQ(minion->transform().position(), (Vector3{0, 0, 2}));
    EXPECT_DOUBLE_EQ(minion->Stats()->m_skillDamage, 250) << "the master's current skill damage";
    EXPECT_EQ(minion->Stats()->m_skillElement, VxElementType::FIRE);
    // A minion gets the layer HUNTER, while a monster created on team 1 is put on Team_1.
    EXPECT_EQ(minion->gameObject().layer(), engine::LayerMask::NameToLayer("HUNTER"));
    // Minions are counted apart by MinionCount, yet a team command reaches them like the listed
    // units.
    manager->SetUnitStateByTeamIdx(S::VICTORY, 1);
    EXPECT_EQ(minion->m_nextState, S::VICTORY);
    ExpectError("no minion row 4");
    EXPECT_EQ(manager->CreateMinion(*master->Stats(), 4, {}), nullptr);
    manager->Clear(false);
    EXPECT_EQ(manager->MinionCount(), 0);
}

TEST_F(ActorPoolTest, TheOtherHunterAndMonsterFactories) {
    VxCharacterInfo character;
    // The second argument makes it the own hunter or a foe, which decides the team, the bar colour
    // and whether MyActor is set. The third selects the guardian's stat block.
    VxBridgeHunterActor* foe = manager->CreateBridgeHunter(character, false, true);
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(BarFill(foe), std::optional<engine::Color>(Html("#E62828FF"))) << "the other side: red";
    EXPECT_EQ(foe->Stats()->m_teamIndex, 2);
    EXPECT_NE(dynamic_cast<VxBridgeHunterStats*>(foe->Stats()), nullptr);  // the guardian's block
    EXPECT_EQ(manager->MyActor(), nullptr);
    VxBridgeHunterActor* mine = manager->CreateBridgeHunter(character, true, false);
    EXPECT_EQ(mine->Stats()->m_teamIndex, 1);
    EXPECT_EQ(BarFill(mine), std::optional<engine::Color>(Html("#FFD21EFF")));
    EXPECT_EQ(dynamic_cast<VxBridgeHunterStats*>(mine->Stats()), nullptr);
    EXPECT_EQ(manager->MyActor(), mine);
    VxArenaActor* arena = manager->CreateArenaActor(character);
    EXPECT_EQ(arena->gameObject().name(), "Arena Actor");
    EXPECT_EQ(manager->MyActor(), mine);  // an arena actor is not the own hunter
    // Without any codes the factory still builds an opponent, with 100 of 100 HP, and it does not
    // become the own hunter.
    VxArenaActor* opponent = manager->CreateArenaNetActor(std::vector<std::int32_t>{});
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->Stats()->GetHp(), 100);
    EXPECT_EQ(opponent->Stats()->GetMaxHp(), 100);
    EXPECT_EQ(manager->MyActor(), mine);
    // From the opponent's arena record: its first appearance code gives the action folder.
    vx_test::AddItemRow(*VxDataManager::Instance(), 9001, "arena_blade")->ActionSetName = "hunter_blade";
    VxArenaHunterInfo record;
    // The second code is above the signed 32-bit maximum, so the record's codes must not be
    // squeezed into a signed int on the way. The first code alone decides the action folder.
    record.m_appearanceCodes = {9001, 0xFFFFFFF0u};
    VxArenaActor* recorded = manager->CreateArenaNetActor(record);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->m_actionIdx, "hunter_blade");
    EXPECT_EQ(recorded->gameObject().name(), "Arena Actor");
    // Taken out again so that the count below stays at five: foe, mine, arena, opponent and boss.
    manager->RemoveUnit(recorded);
    VxWorldBossHunterActor* boss = manager->CreateWorldBossHunterActor(character);
    EXPECT_EQ(boss->gameObject().name(), "Worldboss Actor");
    // Creating a world boss hunter replaces the own hunter, unlike the arena factories above. mine
    // stays listed but is no longer MyActor.
    EXPECT_EQ(manager->MyActor(), boss);
    EXPECT_EQ(manager->UnitCount(), 5);

    auto* world = manager->CreateWorldBossMonsterActor(Block(6));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->m_unitType, VxUnitType::WORLD_BOSS);
    auto* flash = manager->CreateFlashMonsterActor(Block(5));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->m_data->id, 5);
    manager->RemoveUnit(world);  // not a MONSTER: destroyed, not pooled
    EXPECT_EQ(manager->PooledCount(6), 0);
    ExpectError("no monster row 404");
    EXPECT_EQ(manager->CreateFlashMonsterActor(Block(404)), nullptr);
}

TEST_F(ActorPoolTest, MannequinsStandOutsideTheUnitList) {
    VxCharacterInfo character;
    VxMannequin* byCharacter = manager->CreateMannequin(character);
    ASSERT_NE(byCharacter, nullptr);
    // A default character info already yields an action folder, while an empty code list, as
    // below, leaves it empty and still gives a mannequin.
    EXPECT_EQ(byCharacter->m_actionFolder, "katana");
    EXPECT_EQ(byCharacter->gameObject().name(), "mannequin");
    EXPECT_EQ(byCharacter->transform().parent(), nullptr);
    EXPECT_NE(byCharacter->gameObject().GetComponent<VxAnimationSystem>(), nullptr);
    VxMannequin* byCodes = manager->CreateMannequin(std::vector<std::int32_t>{});
    EXPECT_EQ(byCodes->m_actionFolder, "");
    EXPECT_EQ(manager->UnitCount(), 0);
}

TEST_F(ActorPoolTest, ATeamStatVariationReachesTheLivingUnitsOfTheOtherActorTeams) {
    VxUnitActor* own = Unit(1, {});
    VxUnitActor* foe = Unit(2, {});
    VxUnitActor* deadFoe = Unit(2, {});
    deadFoe->m_currentState = S::DIE;
    // All three start at speed 4, so any difference afterwards comes from the variation alone.
    foe->Stats()->SetMoveSpeed(4, 0);
    own->Stats()->SetMoveSpeed(4, 0);
    deadFoe->Stats()->SetMoveSpeed(4, 0);
    // The last argument is the team that is spared: units of other teams are slowed, provided they
    // are alive.
    manager->AddStatVariationTeam(VxStatKind::MOVEMENT_SPEED, -50, -1, 5, 1);
    EXPECT_LT(foe->Stats()->GetMoveSpeed(), 4);
    EXPECT_FLOAT_EQ(own->Stats()->GetMoveSpeed(), 4);
    EXPECT_FLOAT_EQ(deadFoe->Stats()->GetMoveSpeed(), 4);
}

TEST_F(ActorPoolTest, ADisappearedMonsterGoesBackToThePoolAndComesBackClean) {
    VxMonsterActor* monster = manager->CreateMonster(Block(5));
    ASSERT_NE(monster, nullptr);
    // Enters the state at once instead of leaving a request in m_nextState, so its time starts
    // running with the first frame below.
    monster->SetStateImmediate(S::DISAPEAR);
    Step(35, 0.1f);  // 3 s and two frames
    // The test never calls RemoveUnit: the monster leaves the list and enters its pool by itself
    // once the state has run out.
    EXPECT_EQ(manager->UnitCount(), 0);
    EXPECT_EQ(manager->PooledCount(5), 1);
    EXPECT_EQ(manager->CreateMonster(Block(5)), monster);
    // A leftover DISAPEAR would send the reused monster straight back towards the pool, so the
    // state has to be reset when it is handed out.
    EXPECT_EQ(monster->m_currentState, S::MAX);  // SetUse(true): the next request is entered next
    monster->SetNextState(S::READY);
    EXPECT_EQ(monster->m_nextState, S::READY);
}

}  // namespace
