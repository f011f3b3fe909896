// The tutorial record and its tests: the look-up of the current quest, completion of a type (only
// its first quest counts) and blocking of a type.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "engine/named_ops.h"
#include "engine/test/fixture.h"
#include "guide/tutorial_system.h"

namespace {

using Type = VxTutorialQuestType;

// Runs the tutorial system on quest rows built in memory. Row puts a quest into the data manager's
// table, SetTutorialInfo stores an id with its progress, and GetTutorialData looks the row up and
// caches it together with its handler. Storing alone leaves the earlier cached row in force, so a
// test stores first and looks up second unless the stale cache is what it checks. The navigation
// fixture further down builds on this one: it swaps the system's shared links for lambdas that
// write each call into a list, presses the button and compares the list.
class TutorialSystemTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dm = VxDataManager::Instance();
        // Both instances are fetched after the base set-up, and the ASSERTs stop a test before its
        // body could use a null pointer.
        tutorial = VxTutorialSystem::Instance();
        ASSERT_NE(dm, nullptr);
        ASSERT_NE(tutorial, nullptr);
    }
    // Navigate may add the same id twice with equal values, so it makes no difference to the tests
    // which of the two rows stays in the table.
    void Row(int id, Type type, int target) {
        auto row = std::make_shared<VxTutorialQuestData>();
        row->id = id;
        row->questType = type;
        row->targetCount = target;
        dm->TutorialTables().m_tutorialQuestTable.TryAdd(id, row);
    }
    VxDataManager* dm = nullptr;
    VxTutorialSystem* tutorial = nullptr;
};

TEST_F(TutorialSystemTest, AFreshSystemHasNoQuest) {
    EXPECT_EQ(tutorial->GetTutorialData(), nullptr);
    // MAX stands for "no current quest", and the tutorial as a whole then counts as complete.
    EXPECT_EQ(tutorial->State(), Type::MAX);
    EXPECT_TRUE(tutorial->IsCompleteTutorial());
    // A type without rows is complete and blocked at once.
    EXPECT_TRUE(tutorial->IsCompleteTutorialByType(Type::T_BUY_AD_SHOP));
    // Complete and blocked are separate answers and can both be true, so neither may be derived by
    // negating the other.
    EXPECT_TRUE(tutorial->IsBlockTutorialByType(Type::T_BUY_AD_SHOP));
}

TEST_F(TutorialSystemTest, TheLookUpCachesTheRowOfTheCurrentQuest) {
    Row(5, Type::T_HUNTER_LEVEL, 3);
    tutorial->SetTutorialInfo(5, 2);
    EXPECT_EQ(tutorial->QuestData(), nullptr);  // storing alone looks nothing up
    const VxTutorialQuestData* row = tutorial->GetTutorialData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 5);
    EXPECT_EQ(tutorial->State(), Type::T_HUNTER_LEVEL);
    // The progress is the stored 2 against a target of 3, so the quest is cached but not complete.
    EXPECT_EQ(tutorial->GetCurrentProgressCount(), 2);
    EXPECT_FALSE(tutorial->IsCompleteTutorial());
}

// Quest 7 is the first row of the tested type and decides alone. Row 9 has the same type with a
// target of 1, and row 5 stands for a quest that comes earlier.
TEST_F(TutorialSystemTest, CompletionOfATypeCountsOnlyItsFirstQuest) {
    Row(5, Type::T_HUNTER_LEVEL, 1);
    Row(7, Type::T_BUY_AD_SHOP, 10);
    Row(9, Type::T_BUY_AD_SHOP, 1);
    struct Case {
        int questId;
        std::int64_t progress;
        bool lookUp;
        bool complete, blocked;
    };
    // Blocked follows the quest id: 5 lies before 7 and is blocked, 7 and 9 are not. Complete
    // needs 10 at quest 7, so 9 fails while 10 and 11 pass. At quest 9 a progress of 0 is enough,
    // although that row's own target of 1 is not met.
    const Case cases[] = {
        {5, 0, false, true, true},   // before the type's quest, nothing cached: complete
        {5, 0, true, false, true},   // another quest cached
        {7, 9, true, false, false},  // the first quest, short of its target
        {7, 10, true, true, false}, {7, 11, true, true, false},
        {9, 0, true, true, false},  // past the first quest, whatever the progress
    };
    for (const Case& c : cases) {
        tutorial->SetTutorialInfo(c.questId, c.progress);
        // Without the look-up no row is cached, and completion then answers true even for a quest
        // before the type's first one. That is the only difference between the first two cases.
        if (c.lookUp) tutorial->GetTutorialData();
        EXPECT_EQ(tutorial->IsCompleteTutorialByType(Type::T_BUY_AD_SHOP), c.complete) << c.questId;
        EXPECT_EQ(tutorial->IsBlockTutorialByType(Type::T_BUY_AD_SHOP), c.blocked) << c.questId;
        // No row has id 0, so the look-up after this finds nothing and drops the cached row. This
        // keeps the cases independent of their order.
        tutorial->SetTutorialInfo(0, 0);
        tutorial->GetTutorialData();  // clears the cache for the next case
    }
}

TEST_F(TutorialSystemTest, TheRewardIsReadyOnceTheCachedQuestReachesItsTarget) {
    Row(5, Type::T_HUNTER_LEVEL, 3);
    tutorial->SetTutorialInfo(5, 3);
    // The stored progress of 3 already meets the target, yet the answer is false, because the
    // target is known only through the cached row.
    EXPECT_FALSE(tutorial->CheckRewardReady());  // nothing cached yet
    tutorial->GetTutorialData();
    const struct {
        std::int64_t progress;
        bool ready;
    } cases[] = {{2, false}, {3, true}, {4, true}};
    // The row stays cached through the loop while only the progress changes: 2 is below the target
    // of 3, 3 reaches it, and 4 shows that going past it still counts.
    for (const auto& c : cases) {
        tutorial->SetTutorialInfo(5, c.progress);
        EXPECT_EQ(tutorial->CheckRewardReady(), c.ready) << c.progress;
    }
    tutorial->RequestQuestReward();  // no network: nothing to send, no fault
}

}  // namespace

// ---- navigation handlers ----------------------------------------------------------------------------------

namespace {

// Records every main-window call the handlers make, in order.
class TutorialNavigationTest : public TutorialSystemTest {
protected:
    void SetUp() override {
        TutorialSystemTest::SetUp();
        // Links returns a reference to one shared set of callbacks, so the old set is copied here
        // before it is overwritten and goes back in TearDown.
        saved = VxTutorialSystem::Links();
        VxTutorialLinks& l = VxTutorialSystem::Links();
        // Starting from an empty set makes sure that no callback wired elsewhere stays active
        // beside the recording ones.
        l = VxTutorialLinks{};
        // Stubbed without a record, so clearing the focus never shows up in the expected lists.
        l.removeAllFocus = [] {};
        // Reads the member at call time through this, so a test can change mainWindow after the
        // set-up and the handlers see it at once.
        l.hasMainWindow = [this] { return mainWindow; };
        l.focusMainWindow = [this](const char* child) {
            calls.push_back(std::string("focus ") + child);
            return mainWindow;
        };
        // Group and child are joined by a slash, which tells this call apart from the plain focus
        // on a main-window child above.
        l.focusGroup = [this](std::string_view group, std::string_view child) {
            calls.push_back("focus " + std::string(group) + "/" + std::string(child));
        };
        l.shakeBossCallButton = [this] { calls.push_back("shake boss call"); };
        l.openMenu = [this](std::string_view tab) { calls.push_back("open " + std::string(tab)); };
        l.menuCategory = [this] { return openTab; };
        l.setCharacterCategory = [this](VxCharacterCategory p) {
            calls.push_back("character " + ToString(p));
        };
        l.setEquipmentCategory = [this](VxEquipmentCategory p) {
            calls.push_back("equipment " + ToString(p));
        };
        // The suffix appears only when reset is true, so an expected "shop UNKNWON" also proves
        // that the handler passed false.
        l.setShopCategory = [this](VxShopCategory c, bool reset) {
            calls.push_back("shop " + ToString(c) + (reset ? " reset" : ""));
        };
        l.setShopGambleCategory = [this](VxMountSlotKind p) { calls.push_back("draw " + ToString(p)); };
        l.setVisibleTopExpensionMenu = [this](bool v) {
            calls.push_back(v ? "top menu on" : "top menu off");
        };
        l.createEventWeekWindow = [this] { calls.push_back("week window"); };
    }
    void TearDown() override {
        // The lambdas hold this, so they must leave the shared links before the fixture is
        // destroyed; otherwise a later call would reach a dead object.
        VxTutorialSystem::Links() = saved;
        TutorialSystemTest::TearDown();
    }
    // The quest of the type becomes current with that progress (target 10) and the button is pressed.
    std::vector<std::string> Navigate(Type type, std::int64_t progress) {
        const int id = 100 + static_cast<int>(type);  // one row per type
        Row(id, type, 10);
        tutorial->SetTutorialInfo(id, progress);
        tutorial->GetTutorialData();
        // Cleared after the look-up, so the list holds only what the button press itself causes.
        calls.clear();
        tutorial->CallNavigation();
        // Returns a copy. The member goes on collecting, so calls made in later frames are found
        // in calls and not in the returned list.
        return calls;
    }
    VxTutorialLinks saved;
    std::vector<std::string> calls;
    bool mainWindow = true;
    // Not the name of a menu tab, so by default the handlers find that the contents tab is not
    // open.
    std::string openTab = "MAX";
};

using Calls = std::vector<std::string>;

// Handlers are found by the enumerator's text, so the spelling of a type and of its handler's name
// must stay the same on both sides.
TEST_F(TutorialNavigationTest, EveryQuestTypeHasItsHandler) {
    int handlers = 0;
    for (Type type : engine::EnumValues<Type>()) {
        const bool named = static_cast<bool>(engine::FindOp(tutorial, ToString(type)));
        const bool expected = type != Type::NONE && type != Type::MAX;
        EXPECT_EQ(named, expected) << ToString(type);
        handlers += named ? 1 : 0;
    }
    // The fixed total also catches a type added to or dropped from the enum, which the comparison
    // inside the loop would accept.
    EXPECT_EQ(handlers, 45);
}

// Progress 0 of target 10 keeps every handler off its reward path. The lists are compared whole,
// so the order of calls counts too: the menu must open before a category is chosen or a child is
// focused, while the shop category is set before the shop opens.
TEST_F(TutorialNavigationTest, EachHandlerGuidesToItsPlace) {
    // An empty list means that the handler exists but makes no recorded call for an unfinished
    // quest. T_HUNTER_LEVEL is such a case and still answers once its target is reached.
    const Calls none;
    const struct Case {
        Type type;
        Calls expected;
    } cases[] = {
        {Type::T_HUNTER_LEVEL, none},
        {Type::T_HUNTER_SLOT_SKILL, {"open MENU_SKILL", "focus main_skill_slot/SKILL_SLOT_2"}},
        {Type::T_ABILITY_PASSIVE_ATTACK,
         {"open MENU_CHARACTER", "character ENCHANT", "focus GO_ATTACK/btn_enchant"}},
        {Type::T_ABILITY_PASSIVE_HP, {"open MENU_CHARACTER", "character ENCHANT", "focus GO_HP/btn_enchant"}},
        {Type::T_ABILITY_PASSIVE_CRITICAL,
         {"open MENU_CHARACTER", "character ENCHANT", "focus GO_CRITICAL_CHANCE/btn_enchant"}},
        {Type::T_ABILITY_PASSIVE_CRITICAL_DMG,
         {"open MENU_CHARACTER", "character ENCHANT", "focus GO_CRITICAL_DAMAGE/btn_enchant"}},
        {Type::T_ABILITY_PASSIVE_ST_LEVEL_UP, {"open MENU_CHARACTER", "character STATS"}},
        {Type::T_BUFF_COUNT, {"focus btn_buff_shop"}},
        {Type::T_DUNGEON_STAGE_VICTORY, {"shake boss call"}},
        {Type::T_DUNGEON_GATEWAY_VICTORY, {"open MENU_CHARACTER", "character ENCHANT", "focus btn_gateway"}},
        {Type::T_DUNGEON_ELEMENT_FIRE_VICTORY, {"open MENU_CONTENTS"}},
        {Type::T_DUNGEON_ELEMENT_WATER_VICTORY, none},
        {Type::T_DUNGEON_ELEMENT_THUNDER_VICTORY, none},
        {Type::T_DUNGEON_ELEMENT_HOLY_VICTORY, none},
        {Type::T_DUNGEON_ELEMENT_DARK_VICTORY, none},
        {Type::T_DUNGEON_ELEMENT_VICTORY, {"open MENU_CONTENTS"}},
        {Type::T_DUNGEON_TREASURE_ENTER, {"open MENU_CONTENTS"}},
        {Type::T_DUNGEON_WORLD_BOSS_KNOCK, {"open MENU_CONTENTS"}},
        {Type::T_GAMBLE_WEAPON, {"shop UNKNWON", "open MENU_SHOP", "draw WEAPON"}},
        {Type::T_GAMBLE_RING, {"shop UNKNWON", "open MENU_SHOP", "draw RING"}},
        {Type::T_GAMBLE_HOLY, {"open MENU_CHARACTER", "character HOLY"}},
        {Type::T_GAMBLE_SKILL, {"shop UNKNWON", "open MENU_SHOP", "draw SKILL"}},
        {Type::T_ITEM_COMBINATIION_WEAPON,
         {"open MENU_EQUIPMENT", "equipment WEAPON", "focus pos_weapon/btn_batch_mix"}},
        {Type::T_ITEM_COMBINATIION_RING,
         {"open MENU_EQUIPMENT", "equipment ACCESSORY", "focus pos_weapon/btn_batch_mix"}},
        {Type::T_ITEM_COMBINATIION_SKILL, {"open MENU_SKILL"}},  // the cell's focus follows a frame later
        {Type::T_ITEM_MOUNT_WEAPON,
         {"open MENU_EQUIPMENT", "equipment WEAPON", "focus pos_weapon/btn_recommend_equip"}},
        {Type::T_ITEM_MOUNT_RING,
         {"open MENU_EQUIPMENT", "equipment ACCESSORY", "focus pos_weapon/btn_recommend_equip"}},
        {Type::T_ITEM_MOUNT_SKILL, {"open MENU_SKILL"}},
        {Type::T_ITEM_ENCHANT_WEAPON, {"open MENU_EQUIPMENT", "equipment WEAPON"}},
        {Type::T_ITEM_ENCHANT_RING, {"open MENU_EQUIPMENT", "equipment ACCESSORY"}},
        {Type::T_ITEM_ENCHANT_SKILL, none},
        {Type::T_ITEM_TRANCEND_WEAPON, none},
        {Type::T_ITEM_TRANCEND_RING, none},
        {Type::T_ITEM_TRANCEND_SKILL, none},
        {Type::T_ITEM_OPTION_GENERATE_WEAPON, none},
        {Type::T_ITEM_OPTION_GENERATE_RING, none},
        {Type::T_ACHIEVEMENT_REWARD, none},
        {Type::T_REVIEW, none},
        {Type::T_ENTER_HUNTING_GROUND, none},
        {Type::T_DAY_PRESENT, {"top menu on", "week window"}},
        {Type::T_BUY_AD_SHOP, none},
        {Type::T_CHALLEGE_TOWER_ENTER, {"focus MENU_CONTENTS"}},
        {Type::T_ARENA_ENTER, {"focus MENU_CONTENTS"}},
        {Type::T_FLASH_ENTER, {"focus MENU_CONTENTS"}},
        {Type::T_ARCADE_ENTER, {"focus MENU_CONTENTS"}},
    };
    // Ties the table to the handler count checked above, so a new quest type needs a row here as
    // well.
    ASSERT_EQ(std::size(cases), 45u);
    for (const Case& c : cases) EXPECT_EQ(Navigate(c.type, 0), c.expected) << ToString(c.type);
}

// Progress 10 equals the target of 10 set by Navigate, the lowest value that switches a guarded
// handler to the reward button.
TEST_F(TutorialNavigationTest, AReachedTargetPointsAtTheRewardButtonInstead) {
    const Calls reward{"focus btn_quest_reward"};
    const Calls none;
    const struct Case {
        Type type;
        Calls expected;
    } cases[] = {
        {Type::T_HUNTER_LEVEL, reward},
        {Type::T_HUNTER_SLOT_SKILL, reward},
        {Type::T_DUNGEON_STAGE_VICTORY, reward},
        {Type::T_DAY_PRESENT, reward},
        {Type::T_ARCADE_ENTER, reward},
        // the two enchant handlers act without the guard
        {Type::T_ITEM_ENCHANT_WEAPON, {"open MENU_EQUIPMENT", "equipment WEAPON"}},
        {Type::T_ITEM_ENCHANT_RING, {"open MENU_EQUIPMENT", "equipment ACCESSORY"}},
        // an empty handler stays empty
        {Type::T_REVIEW, none},
        {Type::T_ITEM_TRANCEND_RING, none},
    };
    for (const Case& c : cases) EXPECT_EQ(Navigate(c.type, 10), c.expected) << ToString(c.type);
}

// With hasMainWindow answering false, a guarded handler stops before its first recorded call. The
// boss call is included because it uses neither a menu nor a focus link.
TEST_F(TutorialNavigationTest, WithoutAMainWindowTheGuardedHandlersDoNothing) {
    mainWindow = false;
    EXPECT_EQ(Navigate(Type::T_HUNTER_SLOT_SKILL, 0), Calls{});
    EXPECT_EQ(Navigate(Type::T_HUNTER_LEVEL, 10), Calls{});  // not even the reward focus
    EXPECT_EQ(Navigate(Type::T_DUNGEON_STAGE_VICTORY, 0), Calls{});
}

TEST_F(TutorialNavigationTest, TheContentsStepPointsAtTheTabFirstThenAtTheEntry) {
    const struct Case {
        Type type;
        const char* entry;
    } cases[] = {{Type::T_CHALLEGE_TOWER_ENTER, "focus contents_tower"},
                 {Type::T_ARENA_ENTER, "focus contents_pvp"},
                 {Type::T_FLASH_ENTER, "focus contents_flash"},
                 {Type::T_ARCADE_ENTER, "focus contents_arcade"}};
    // Each type is pressed twice with the same progress; only the open tab differs. With another
    // tab open the hint leads to the contents tab, and with that tab open it leads to the entry
    // inside.
    for (const Case& c : cases) {
        openTab = "MENU_SKILL";
        EXPECT_EQ(Navigate(c.type, 0), Calls{"focus MENU_CONTENTS"}) << ToString(c.type);
        openTab = "MENU_CONTENTS";
        EXPECT_EQ(Navigate(c.type, 0), Calls{c.entry}) << ToString(c.type);
    }
}

TEST_F(TutorialNavigationTest, TheSkillCellIsFocusedOneFrameAfterTheSkillTabOpens) {
    Navigate(Type::T_ITEM_COMBINATIION_SKILL, 0);
    EXPECT_EQ(calls, Calls{"open MENU_SKILL"});
    // The focus is deferred, so one frame has to run before it is recorded.
    Step(1);
    // The inner parentheses are needed: braces do not shield commas from the preprocessor, and the
    // macro would otherwise see three arguments.
    EXPECT_EQ(calls, (Calls{"open MENU_SKILL", "focus menu_skill/cell_skill_info_small00"}));
}

TEST_F(TutorialNavigationTest, NavigationRunsTheHandlerOfTheCachedRowOnly) {
    // Nothing cached: nothing runs, whatever the bound type.
    tutorial->SetTutorialInfo(0, 0);
    // With id 0 the look-up finds no row, so both the press and the tick that follow must stay
    // silent.
    tutorial->GetTutorialData();
    calls.clear();
    tutorial->CallNavigation();
    tutorial->Tick();
    EXPECT_TRUE(calls.empty());
    // Storing a new quest without a look-up keeps the previous quest's handler.
    Row(300, Type::T_DUNGEON_STAGE_VICTORY, 10);
    Row(301, Type::T_BUFF_COUNT, 10);
    tutorial->SetTutorialInfo(300, 0);
    tutorial->GetTutorialData();
    // Quest 301 is stored but not looked up, so the press below still runs the handler bound for
    // quest 300, the boss call.
    tutorial->SetTutorialInfo(301, 0);
    calls.clear();
    tutorial->CallNavigation();
    EXPECT_EQ(calls, Calls{"shake boss call"});
    // A handler runs only when pressed: binding ran nothing.
    calls.clear();
    // This look-up rebinds to quest 301. The list stays empty until the button is pressed, and
    // then shows the buff shop.
    tutorial->GetTutorialData();
    EXPECT_TRUE(calls.empty());
    tutorial->CallNavigation();
    EXPECT_EQ(calls, Calls{"focus btn_buff_shop"});
}

}  // namespace
