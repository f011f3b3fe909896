// The content windows beside the lobbies, on the game's templates: the supply-depot window (collect sends
// the leave only when something was gathered; 90,061 s in the day form), the paged help windows (page 1
// with the left arrow hidden, the last page with the right arrow hidden, four arcade pages and three of
// the others), the result window's gains (charms left out), the chapter map (picture wrap, the left arrow
// at chapter 1, boss marks), the arcade cells (the lock rule, the trial key) and their reward lists, and
// every template and picture these windows load, from the real content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/cell_arcade.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/dungeon_arcade_reward_info_window.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/dungeon_window.h"
#include "ui/windows/help_arcade_window.h"
#include "ui/windows/help_flash_window.h"
#include "ui/windows/help_tower_window.h"
#include "ui/windows/help_world_boss_window.h"
#include "window_test_support.h"
#include "wire/messages/dungeon_type.h"

namespace vx_test {
namespace {

// Opens the content windows on their real templates, feeds them rows and model data, and checks
// labels, child objects and queued requests. The base fixture serves the supply depot, help and
// result windows, and two derived fixtures add stage rows for the chapter map and boss rows for
// the arcade cells. Most tests loop over a table of cases on shared singletons, so each case
// resets the queue or model part it reads and closes its window before the next one. Server
// answers are not played, which means a window waiting for one stays open until the test pops it.
class ContentsWindowsTest : public WindowTest {
protected:
    // Counts only leaves for the supply depot, so a leave queued for another dungeon type would
    // not pass as a collect.
    static std::size_t SupplyLeaves() {
        std::size_t n = 0;
        for (VxTxnDungeonLeave* t : Queued<VxTxnDungeonLeave>())
            if (t->RequestFor(1).m_resultInfo.m_dungeonType ==
                static_cast<std::uint16_t>(VxDungeonType::SUPPLY_DEPOT))
                ++n;
        return n;
    }
};

TEST_F(ContentsWindowsTest, CollectSendsTheLeaveOnlyWhenSomethingWasGathered) {
    // The item and the currency cases both refer to code 301, so its row has to exist before the
    // window builds their cells.
    AddItemRow(*VxDataManager::Instance(), 301, "stone");
    struct Case {
        const char* name;
        std::int64_t exp;
        bool item;
        bool currency;
        std::size_t leaves;
        bool stillOpen;
    };
    const Case cases[] = {
        {"nothing gathered", 0, false, false, 0, false},
        {"experience only", 250, false, false, 1, true},
        {"an item", 0, true, false, 1, true},
        {"a currency", 0, false, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxGameInfo* game = VxGameInfo::Instance();
        // The gathered lists live in the game info singleton and would add up from case to case
        // without this.
        game->ClearAutoHuntingItem();
        VxAutoHuntItemInfo exp;
        exp.m_key.m_itemCode = 5;  // the experience code
        exp.m_amount = c.exp;
        // The experience entry is added even with amount 0. The first case thus shows that an
        // entry without an amount does not count as something gathered.
        game->AddAutoHuntingRewardItem(exp);
        if (c.item) {
            VxAutoHuntItemInfo item;
            item.m_key.m_itemCode = 301;
            item.m_amount = 4;
            game->AddAutoHuntingRewardItem(item);
        }
        if (c.currency) {
            VxAutoHuntCurrencyInfo currency;
            currency.m_currency.m_key.m_uniqueId = 77;
            currency.m_currency.m_key.m_itemCode = 301;
            currency.m_amountText = "12";
            game->AddAutoHuntingRewardVirtualCurrency(currency);
        }
        VxTransactionQueue::Instance().ResetState();
        gui->CreateAutoHuntWindow();
        VxAutoHuntWindow* window = gui->AutoHuntWindow();
        ASSERT_NE(window, nullptr);
        window->UpdateWindow();
        // Experience has its own label and gets no cell, so the grid holds one cell for the item
        // and one for the currency, and none in the first two cases.
        EXPECT_EQ(Children(Child(window, "grid_items")).size(), (c.item ? 1u : 0u) + (c.currency ? 1u : 0u));
        EXPECT_EQ(Label(window, "lab_exp"), "+ " + std::to_string(c.exp));
        SendClick(Child(window, "btn_get"));
        Step(1);
        EXPECT_EQ(SupplyLeaves(), c.leaves);
        // With a leave sent the window waits for its answer, which closes it.
        EXPECT_EQ(gui->AutoHuntWindow() != nullptr, c.stillOpen);
        // Covers the cases where a leave was sent and its answer is still awaited; in the first
        // case the window has already closed itself.
        if (gui->AutoHuntWindow()) gui->PopWindow(typeid(VxAutoHuntWindow));
    }
}

TEST_F(ContentsWindowsTest, TheHuntingTimeShowsAClockUnderADayAndTheDayFormFromADay) {
    SetText(400, "{0}d {1}h {2}m {3}s");
    gui->CreateAutoHuntWindow();
    VxAutoHuntWindow* window = gui->AutoHuntWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        double seconds;
        const char* text;
    };
    // The first value is 1 x 3600 + 2 x 60 + 5. The second is the last second before a day and
    // must still use the clock. The third is 86400 + 3600 + 60 + 1, which puts a 1 in each of the
    // four placeholders.
    const Case cases[] = {{3725, "01:02:05"}, {86399, "23:59:59"}, {90061, "1d 1h 1m 1s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        window->SetHuntingTime(c.seconds);
        EXPECT_EQ(Label(window, "lab_hunting_time"), c.text);
    }
    // The supply depot time the server sends (minutes) reaches the open window.
    VxGameInfo::Instance()->SetAutoHuntingTime(62);
    // 62 minutes become one hour and two minutes. The window is not updated by the test, so the
    // setter itself has to pass the time on.
    EXPECT_EQ(Label(window, "lab_hunting_time"), "01:02:00");
}

TEST_F(ContentsWindowsTest, HelpWindowsPageBetweenTheirFirstAndLastPage) {
    struct Case {
        const char* name;
        // A plain function pointer lets one loop open four window classes through their common
        // base. The lambdas in the table name the base as return type because they convert to this
        // pointer only when the return types match exactly.
        VxHelpPageWindow* (*open)(VxGui&);
        int pages;
        std::string_view firstText;
    };
    const Case cases[] = {
        {"arcade",
         [](VxGui& g) -> VxHelpPageWindow* {
             g.CreateHelpArcadeWindow();
             return g.HelpArcadeWindow();
         },
         4, VxHelpArcadeWindow::PAGES[0]},
        {"flash",
         [](VxGui& g) -> VxHelpPageWindow* {
             g.CreateHelpFlashWindow();
             return g.HelpFlashWindow();
         },
         3, VxHelpFlashWindow::PAGES[0]},
        {"tower",
         [](VxGui& g) -> VxHelpPageWindow* {
             g.CreateHelpTowerWindow();
             return g.HelpTowerWindow();
         },
         3, VxHelpTowerWindow::PAGES[0]},
        {"world boss",
         [](VxGui& g) -> VxHelpPageWindow* {
             g.CreateHelpWorldBossWindow();
             return g.HelpWorldBossWindow();
         },
         3, VxHelpWorldBossWindow::PAGES[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxHelpPageWindow* window = c.open(*gui);
        ASSERT_NE(window, nullptr);
        engine::GameObject* left = Child(window, "btn_left");
        engine::GameObject* right = Child(window, "btn_right");
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(window->Page(), 1);
        EXPECT_EQ(window->LastPage(), c.pages);
        EXPECT_FALSE(left->activeSelf()) << "page 1 has no way back";
        EXPECT_TRUE(right->activeSelf());
        EXPECT_EQ(Label(window, "lab_help"), c.firstText);
        auto* image = VxUtil::FindChildComponent<engine::ui::Texture>(&window->gameObject(), "tex_img");
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->mainTexture, nullptr) << "the first page's picture is in the content";
        // Runs as many times as there are pages although one press fewer reaches the end: with 4
        // pages, 3 presses arrive at page 4 and the fourth must change nothing.
        for (int page = 2; page <= c.pages + 1; ++page) window->OnClickNext();  // one press past the end
        EXPECT_EQ(window->Page(), c.pages) << "stays on the last page";
        EXPECT_TRUE(left->activeSelf());
        EXPECT_FALSE(right->activeSelf());
        EXPECT_NE(image->mainTexture, nullptr);
        // Goes back with two presses more than needed, for example 5 presses where 3 lead from
        // page 4 to page 1, so the lower end is tested as well.
        for (int page = 0; page < c.pages + 1; ++page) window->OnClickPrev();
        EXPECT_EQ(window->Page(), 1);
        EXPECT_FALSE(left->activeSelf());
        // The step after the close lets the window go away before the next case opens another one.
        window->Close();
        Step(1);
    }
}

TEST_F(ContentsWindowsTest, TheResultShowsItsBannerAndTheGainsWithoutCharms) {
    VxDataManager& dm = *VxDataManager::Instance();
    // Three item kinds, of which only the charm is to be filtered. The kind is set on the returned
    // row, which is the one the window later finds by code.
    AddItemRow(dm, 501, "stone")->Kind = VxItemKind::CONSUMABLE;
    AddItemRow(dm, 502, "charm")->Kind = VxItemKind::CHARM;
    AddItemRow(dm, 503, "ring")->Kind = VxItemKind::ACCESSORY;
    // Builds a gain from code and amount. The amount plays no part in the filter: two charm gains
    // with amounts 1 and 2 still leave the grid empty.
    const auto gain = [](std::int32_t code, std::int64_t amount) {
        VxGainedItemInfo item;
        item.m_itemCode = code;
        item.m_amount = amount;
        return item;
    };
    struct Case {
        const char* name;
        std::vector<VxGainedItemInfo> gains;
        bool success;
        std::vector<std::int32_t> shown;
    };
    const Case cases[] = {
        {"won", {gain(501, 3), gain(502, 1), gain(503, 1)}, true, {501, 503}},
        {"only charms", {gain(502, 1), gain(502, 2)}, true, {}},
        {"lost", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui->CreateContentsResultWindow();
        VxContentsResultWindow* window = gui->ContentsResultWindow();
        ASSERT_NE(window, nullptr);
        window->SetGetItems(c.gains);
        window->SetResultText(c.success);
        EXPECT_EQ(Child(window, "spr_victory")->activeSelf(), c.success);
        EXPECT_EQ(Child(window, "spr_defeat")->activeSelf(), !c.success);
        std::vector<std::int32_t> shown;
        // Codes are collected in the order of the grid's children, so the comparison also requires
        // the gains to keep their order around the charm that was left out.
        for (engine::GameObject* cell : Children(window->RewardGrid())) {
            auto* reward = cell->GetComponent<VxCellItemReward>();
            ASSERT_NE(reward, nullptr);
            ASSERT_NE(reward->ItemData(), nullptr);
            shown.push_back(reward->ItemData()->Code);
        }
        EXPECT_EQ(shown, c.shown);
        window->SetIsQuickClear(true);  // closed without a stage request
        window->Close();
        Step(1);
    }
}

// Asks the resource manager for each template and picture by the constants the windows themselves
// use, so a renamed or dropped asset shows up here by name without opening each window at each
// page.
TEST_F(ContentsWindowsTest, EveryTemplateAndPictureTheseWindowsLoadIsInTheContent) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (std::string_view name : VxDungeonLobby::TEMPLATES) {
        SCOPED_TRACE(std::string(name));
        engine::GameObject* clone = resources->GetClone(name);
        ASSERT_NE(clone, nullptr);
        // A clone is a new object of its own, so it is destroyed right after the check.
        engine::GameObject::Destroy(clone);
    }
    struct Pictures {
        std::string_view format;
        int count;
    };
    // Picture numbers start at 1 and are put into the format. The counts 4, 3, 3 and 3 match the
    // page counts expected of the help windows; if a window gains a page, both tables need the
    // change.
    const Pictures pictures[] = {{VxHelpArcadeWindow::IMAGE_PATH, 4},
                                 {VxHelpFlashWindow::IMAGE_PATH, 3},
                                 {VxHelpTowerWindow::IMAGE_PATH, 3},
                                 {VxHelpWorldBossWindow::IMAGE_PATH, 3},
                                 {VxDungeonWindow::WORLD_PICTURE, VxDungeonWindow::WORLD_PICTURES}};
    for (const Pictures& p : pictures)
        for (int n = 1; n <= p.count; ++n) {
            const std::string path = VxStringFormat::Format(p.format, n);
            SCOPED_TRACE(path);
            EXPECT_NE(resources->LoadTexture(path), nullptr);
        }
}

// Adds stage rows and an open chapter map to the base fixture. The rows go into the table before
// the window is created, so they are there whenever it reads them. The window pointer may be null,
// and the tests assert on it first.
class ChapterMapTest : public ContentsWindowsTest {
protected:
    void SetUp() override {
        ContentsWindowsTest::SetUp();
        // Chapter 1: stages 1..11 (numbers 1..11); chapter 2: one stage; chapter 3: none.
        auto& list = VxDataManager::Instance()->StageTables().m_stageListTable;
        for (int i = 1; i <= 11; ++i) list.push_back(Stage(i, 1, i));
        // The id 100 differs from the number 1 within the chapter, and chapter 2 gets a single row
        // so that a switch from chapter 1 visibly shrinks the marker list.
        list.push_back(Stage(100, 2, 1));
        gui->CreateDungeonWindow();
        window = gui->DungeonWindow();
    }
    // Makes a stage row with only the fields set here; the number within the chapter is the sole
    // entry of values.
    static std::shared_ptr<VxStageListData> Stage(int id, int chapter, int number) {
        auto row = std::make_shared<VxStageListData>();
        row->id = id;
        row->chapter = chapter;
        row->values = {number};
        return row;
    }
    // Returns the raw asset pointer so that pictures can be compared by identity; null means the
    // template has no such texture or none is set.
    const engine::TextureAsset* Picture() {
        auto* map = VxUtil::FindChildComponent<engine::ui::Texture>(&window->gameObject(), "tex_map");
        return map ? map->mainTexture.get() : nullptr;
    }
    VxDungeonWindow* window = nullptr;
};

TEST_F(ChapterMapTest, ChaptersReuseSixPicturesAndTheLeftArrowStopsAtChapterOne) {
    ASSERT_NE(window, nullptr);
    VxResourceManager* resources = VxResourceManager::Instance();
    struct Case {
        int chapter;
        int picture;
    };
    // The picture is (chapter - 1) % 6 + 1, so chapter 7 returns to picture 1 and chapter 12 shows
    // picture 6. Both sides of the wrap are covered, and chapters without stage rows still get a
    // picture.
    const Case cases[] = {{1, 1}, {6, 6}, {7, 1}, {12, 6}, {13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        window->ShowChapter(c.chapter);
        EXPECT_EQ(Label(window, "lab_stage_name"), "CHAPTER " + std::to_string(c.chapter));
        // Compares pointers, which relies on the resource manager returning the same asset when
        // the same path is loaded again.
        EXPECT_EQ(Picture(),
                  static_cast<const engine::TextureAsset*>(
                      resources->LoadTexture("texture/map/world/world_" + std::to_string(c.picture)).get()));
        EXPECT_EQ(Child(window, "btn_left")->activeSelf(), c.chapter != 1);
    }
    window->ShowChapter(2);
    // The first press goes from 2 to 1 and the second has nowhere to go; the arrow is hidden at
    // that point, but the handler is called directly and has to hold the limit itself.
    window->OnClickPrev();
    EXPECT_EQ(window->Chapter(), 1);
    window->OnClickPrev();
    EXPECT_EQ(window->Chapter(), 1) << "no chapter below 1";
    EXPECT_FALSE(Child(window, "btn_left")->activeSelf());
    // Two presses lead from 1 to 3, a chapter that has no rows at all, so the grid has to end up
    // empty without keeping markers of chapter 2.
    window->OnClickNext();
    window->OnClickNext();
    EXPECT_EQ(window->Chapter(), 3) << "no upper bound";
    EXPECT_TRUE(Children(Child(window, "grid_stage")).empty()) << "a chapter without rows shows no markers";
}

TEST_F(ChapterMapTest, EachStageOfTheChapterGetsAMarkerWithABossMarkOnEveryFifth) {
    ASSERT_NE(window, nullptr);
    window->ShowChapter(1);
    // Both the map of cells and the grid's children are counted, so a marker that is in one and
    // missing from the other is noticed.
    ASSERT_EQ(window->StageCells().size(), 11u);
    ASSERT_EQ(Children(Child(window, "grid_stage")).size(), 11u);
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        // The cells are keyed by stage id. This check comes first because at() throws on a missing
        // key.
        ASSERT_TRUE(window->StageCells().count(id));
        engine::GameObject* cell = &window->StageCells().at(id)->gameObject();
        EXPECT_EQ(cell->name(), "stage_" + std::to_string(id));
        EXPECT_EQ(Label(cell, "lab_stage"), std::to_string(id));
        // With stages 1 to 11 the mark belongs on 5 and 10 only; stage 11 shows that it does not
        // carry on after a multiple of five.
        EXPECT_EQ(Child(cell, "spr_boss")->activeSelf(), id == 5 || id == 10);
        // No result is recorded for these stages, so all three stars stay off.
        for (const char* star : {"star_1", "star_2", "star_3"}) EXPECT_FALSE(Child(cell, star)->activeSelf());
    }
    window->ShowChapter(2);
    EXPECT_EQ(window->StageCells().size(), 1u) << "the markers of the last chapter are gone";
}

// Adds two boss types with their floors, a trial key item and one arcade cell cloned from the real
// template. The rows are linked by ids: rows 21 and 22 of the second boss each name a row of the
// first as their condition. Clear records are written straight into the selected character, and
// the tests feed rows to the same cell and read its lock, labels and buttons.
class ArcadeCellTest : public ContentsWindowsTest {
protected:
    void SetUp() override {
        ContentsWindowsTest::SetUp();
        character = VxTestSelectCharacter(3);
        ASSERT_NE(character, nullptr);
        SetText(43, "F{0}");
        SetText(105, "rewards");
        SetText(6, "T6");
        AddItemRow(*VxDataManager::Instance(), 801, "gem");
        // The pointer is kept because the enter test finds owned keys by comparing their data with
        // this row.
        trialKey = AddItemRow(*VxDataManager::Instance(), 802, "시련의 열쇠 (구매)");
        // Boss type 1: floors 1..3 (rows 11..13); boss type 2: floor 1 (row 21), behind row 12.
        Row(11, 1, 1, true, 0, {{"gem", 5}, {"gem", 0}});
        // Floor 2 has a reward whose amount is 0 and floor 3 has none, so the tests can tell an
        // ignored entry from a missing one; both have to give no icon.
        Row(12, 1, 2, true, 0, {{"gem", 0}});
        Row(13, 1, 3, true, 0, {});
        Row(21, 2, 1, true, 12, {});
        Row(22, 2, 2, false, 11, {});
        auto boss = std::make_shared<VxMonsterData>();
        boss->name = "Golem";
        // The name is the key here and equals the boss name that Row writes into textA, which
        // links the arcade rows to this monster.
        VxDataManager::Instance()->MonsterTables().m_monsterDataNameTable.TryAdd(boss->name, boss);
        cell = MakeCell();
    }
    // Stores one shared row under two keys, by id for single look-ups and by boss type for the
    // list of floors. A previous of 0 means no condition. Floors appear in the group in call
    // order, so calls for one boss are made in ascending order.
    static void Row(std::int32_t id, std::int32_t group, std::int32_t stage, bool open, std::int32_t previous,
                    std::vector<VxRewardItem> rewards) {
        auto row = std::make_shared<VxDungeonArcadeData>();
        row->id = id;
        row->textA = "Golem";
        row->group = group;
        row->stage = stage;
        row->flagA = open;
        row->numberH = previous;
        row->textB = "golem";
        row->rewards = std::move(rewards);
        VxDungeonTables& tables = VxDataManager::Instance()->DungeonTables();
        tables.m_dungeonArcadeIndexTable.TryAdd(id, row);
        std::shared_ptr<VxDungeonArcadeGroup>& rows = tables.m_dungeonArcadeGroupTable.GetOrAdd(group);
        // The group entry is created empty on first access, so its object is made with the first
        // row of a boss.
        if (!rows) rows = std::make_shared<VxDungeonArcadeGroup>();
        rows->rows.push_back(row);
    }
    // A cell cloned outside its list gets its Init call here. Null is returned when the template
    // or the component is missing, and the tests assert on that.
    VxCellArcade* MakeCell() {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone("gui/cell_arcade");
        if (!obj) return nullptr;
        VxCellArcade* arcade = obj->GetComponent<VxCellArcade>();
        if (arcade) arcade->Init();
        return arcade;
    }
    // Records a boss type as cleared up to a floor: m_value3 holds that floor and m_value2 the one
    // after it. For floor 2 the record is 3 and 2.
    void Cleared(std::int32_t type, std::int32_t floor) {
        VxArcadeDungeonInfo record;
        record.m_arcadeId = type;
        record.m_value2 = floor + 1;
        record.m_value3 = floor;
        character->m_dungeonInfo.SetArcadeInfo(record);
    }
    bool Locked() { return Child(&cell->gameObject(), "spr_lock")->activeSelf(); }

    VxCharacterInfo* character = nullptr;
    VxItemData* trialKey = nullptr;
    VxCellArcade* cell = nullptr;
};

// The condition is resolved through the previous row: row 21 names row 12, which is floor 2 of
// boss type 1, so a record of floor 1 keeps it locked and floor 2 opens it. Row 22 has its open
// flag off but still unlocks once floor 1 of row 11 is cleared.
TEST_F(ArcadeCellTest, TheLockFollowsTheOpenFlagThenTheRequiredFloorOfThePreviousBoss) {
    ASSERT_NE(cell, nullptr);
    const VxDataManager& dm = *VxDataManager::Instance();
    struct Case {
        const char* name;
        std::int32_t row;
        std::int32_t clearedOfType1;  // -1: no record
        bool locked;
    };
    const Case cases[] = {
        {"open, no previous", 11, -1, false},
        {"open, previous floor 2 not reached (no record)", 21, -1, true},
        {"open, previous floor 2 not reached", 21, 1, true},
        {"open, previous floor 2 reached", 21, 2, false},
        {"closed, previous floor 1 reached", 22, 1, false},
        {"closed, previous floor 1 not reached", 22, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records persist on the character, so they are removed before each case; otherwise the
        // cases that stand for no record would see the floor of an earlier one.
        character->m_dungeonInfo.m_arcadeInfos.clear();
        if (c.clearedOfType1 >= 0) Cleared(1, c.clearedOfType1);
        cell->SetData(dm.GetDungeonArcadeDataByIndex(c.row));
        EXPECT_EQ(Locked(), c.locked);
    }
    cell->SetData(dm.GetDungeonArcadeDataByIndex(11));
    EXPECT_EQ(Label(&cell->gameObject(), "lab_boss_name"), "Golem");
    // Text 43 is "F{0}" and row 11 is floor 1 of its boss, so the label takes the floor and not
    // the row id.
    EXPECT_EQ(Label(&cell->gameObject(), "lab_floor"), "F1");
    EXPECT_EQ(Children(Child(&cell->gameObject(), "grid_item")).size(), 1u)
        << "the reward of amount 0 is left out";
}

// The click has two conditions in a fixed order. Without a key a message box appears whatever the
// stage state, with a key but no ready stage nothing happens at all, and only both together queue
// an enter request. The lock shown on the cell takes no part in this.
TEST_F(ArcadeCellTest, EnterNeedsATrialKeyWhateverTheStageAndThenTheStageReady) {
    ASSERT_NE(cell, nullptr);
    cell->SetData(
        VxDataManager::Instance()->GetDungeonArcadeDataByIndex(21));  // locked: the click still goes
    struct Case {
        const char* name;
        double keys;
        bool stageReady;
        const char* box;
        std::size_t enters;
    };
    const Case cases[] = {
        {"no key, stage ready", 0, true, "시련의 열쇠가 없습니다.", 0},
        {"no key, stage not ready", 0, false, "시련의 열쇠가 없습니다.", 0},
        {"key, stage not ready", 1, false, "", 0},
        {"key, stage ready", 1, true, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxTransactionQueue::Instance().ResetState();
        // Removes the keys of the previous case by their data row, with a null test because the
        // list holds pointers. A case with keys then adds its own, so the count is exactly the one
        // in the table.
        std::erase_if(character->m_items,
                      [this](const auto& item) { return item && item->m_data == trialKey; });
        if (c.keys > 0) OwnItem(*character, trialKey, c.keys);
        // Written for each case, since the flag belongs to the game info singleton and keeps the
        // last value.
        VxGameInfo::Instance()->m_canEnterDungeon = c.stageReady;
        SendClick(Child(&cell->gameObject(), "btn_enter"));
        EXPECT_EQ(TopBoxText(), c.box);
        const auto enters = Queued<VxTxnDungeonEnter>();
        // Fatal on a mismatch, because the lines below read the first entry. The queue was reset
        // at the start of the case, so only this click is counted.
        ASSERT_EQ(enters.size(), c.enters);
        if (c.enters == 1) {
            EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonType,
                      static_cast<std::uint16_t>(VxDungeonType::ARCADE));
            // The request carries the id of the row, 21, and not the boss type or the floor.
            EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonId, 21u);
        }
        while (!gui->PushWindows().empty()) gui->PopWindow();
    }
}

TEST_F(ArcadeCellTest, TheRewardListShowsEveryFloorOfTheBossWithItsRewards) {
    ASSERT_NE(cell, nullptr);
    // Starts from floor 2 to show that the list depends on the boss type of the row alone: all
    // three floors appear, beginning with the first.
    cell->SetData(VxDataManager::Instance()->GetDungeonArcadeDataByIndex(12));
    SendClick(Child(&cell->gameObject(), "btn_reward_list"));
    VxDungeonArcadeRewardInfoWindow* list = gui->ContentsArcadeRewardInfoWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->BossType(), 1);
    EXPECT_EQ(Label(list, "lab_caption"), "rewards");
    const std::vector<engine::GameObject*> rows = Children(list->Grid());
    ASSERT_EQ(rows.size(), 3u);
    // Floor 1 has two rewards but one of them has amount 0, which leaves one icon. Floor 3 has no
    // rewards and still gets its row.
    const std::size_t icons[] = {1, 0, 0};  // floor 2's only reward has amount 0
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(rows[i], "lab_rank"), "LV " + std::to_string(i + 1));
        EXPECT_EQ(Children(Child(rows[i], "grid_items")).size(), icons[i]);
    }
    // Type 9 has no group in the table, so the look-up finds nothing and the three rows shown
    // before have to be removed.
    list->SetBossType(9);
    EXPECT_TRUE(Children(list->Grid()).empty()) << "a type without rows";
}

}  // namespace
}  // namespace vx_test
