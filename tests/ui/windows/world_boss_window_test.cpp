// The world-boss window's fight part: the play and lobby layouts, the remaining time turning red at
// exactly 10 s, and the score in unit text with its pop played again. Its lobby: the season clock's
// days, hours and minutes, the start refusals (a held reward, no ticket) and the enter, the page switch,
// the previous page's reward claim and its new-mark, the back button. The result window's rank colours and
// its close back to the stage, and the rank reward list.
#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "../../model/item_rows.h"
#include "../../modes/monster_rows.h"
#include "contest_test_support.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "guide/required_system.h"
#include "managers/world_boss_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/cell_rank_reward.h"
#include "ui/windows/cell_element_mark.h"
#include "ui/windows/user_icon.h"
#include "ui/windows/world_boss_rank_reward_info_window.h"
#include "ui/windows/world_boss_result_window.h"
#include "ui/windows/world_boss_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Runs the world-boss lobby, fight display, result window and reward list without a server. A test
// first puts its state into the singletons (character, season, tickets, reward, table rows), then
// opens the window, since the window reads that state. Clicks are followed by a frame step, and
// the requests they cause are read from the transaction queue. The server's answers are played by
// calling the window or the manager directly.
class WorldBossWindowTest : public WindowTest {
protected:
    // Returns whatever gui holds after the creation, which may be null, so the tests assert on it
    // before use. gui keeps the window; the pointer must not be used once the window has closed.
    VxWorldBossWindow* Open() {
        gui->CreateWorldBossWindow();
        return gui->WorldBossWindow();
    }
    // A selected character holding `tickets` entry tickets, in world boss season run 7.
    VxCharacterInfo* Character(double tickets) {
        VxCharacterInfo* character = SelectNewCharacter(3);
        VxWorldBossSeasonInfo season;
        // The run number comes back as m_dungeonId in the enter request, which is how the start
        // test recognises it.
        season.m_baseValue1 = 7;
        character->m_dungeonInfo.SetWorldBossSeasonInfo(season);
        const VxItemData* ticket =
            VxDataManager::Instance()->GetItemDataByString(VxWorldBossWindow::TICKET_ITEM);
        // The row is added only when the lookup finds none, so a test that calls Character once
        // per case keeps using the same ticket row.
        if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 14, VxWorldBossWindow::TICKET_ITEM);
        // Zero tickets means that no item is owned at all, not an owned stack of zero.
        if (tickets > 0) OwnItem(*character, ticket, tickets);
        return character;
    }
    // A received value of 0 is a reward still held and waiting for its claim; 1 is a reward
    // already taken. The manager keeps the value between windows, so a later call replaces the
    // earlier state.
    static void HoldReward(std::int32_t received) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = 8;
        reward.m_received = received;
        VxWorldBossManager::Instance()->SetWorldBossRewardInfo(reward);
    }
};

TEST_F(WorldBossWindowTest, PlayAndLobbyLayoutsSwitchTheRoomAndThePlayPart) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* room = Child(window, "pos_room");
    engine::GameObject* play = Child(window, "pos_play");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(room->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FALSE(Child(window, "lab_score")->activeSelf()) << "no score before a fight";

    // Leaves an old time on the label, so the "02:00" below can only come from PlayGame setting it
    // anew.
    window->SetLimitTime(3.0f);
    window->PlayGame();
    EXPECT_FALSE(room->activeSelf());
    EXPECT_TRUE(play->activeSelf());
    EXPECT_EQ(Label(window, "lab_limit_time"), "02:00") << "a fight starts with its two minutes";
    window->EndGame();
    EXPECT_TRUE(room->activeSelf());
    EXPECT_FALSE(play->activeSelf());
}

TEST_F(WorldBossWindowTest, TheTimeTurnsRedAtExactlyTenSeconds) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 65.5 becomes 65 whole seconds, 1 * 60 + 5, shown as
    // "01:05". The colour is decided on the uncut value: 10.5 and 10.0 both read 00:10, but only
    // 10.0 is red.
    const Case cases[] = {
        {120.0f, "02:00"},        {65.5f, "01:05"},        {10.5f, "00:10"},
        {10.0f, "[ff0000]00:10"}, {9.2f, "[ff0000]00:09"}, {0.0f, "[ff0000]00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        window->SetLimitTime(c.seconds);
        EXPECT_EQ(Label(window, "lab_limit_time"), c.text);
    }
}

TEST_F(WorldBossWindowTest, TheScoreShowsInUnitTextAndPlaysItsPopAgain) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* score = Child(window, "lab_score");
    ASSERT_NE(score, nullptr);
    auto* pop = score->GetComponent<engine::ui::TweenScale>();
    ASSERT_NE(pop, nullptr);

    window->PlayGame();  // the score shows in the play part
    window->SetScore(1500);
    EXPECT_TRUE(score->activeSelf());
    EXPECT_EQ(Label(window, "lab_score"), "1,500");
    // Lets the first pop reach its end. Without these frames a factor of 0 after the next score
    // would not prove a restart.
    Step(30);
    EXPECT_FLOAT_EQ(pop->tweenFactor(), 1.0f) << "the pop has played out";
    window->SetScore(2500);
    // Read with no frame stepped since SetScore, so the rewind has to happen inside that call.
    EXPECT_FLOAT_EQ(pop->tweenFactor(), 0.0f) << "each new score plays it from the beginning";
    EXPECT_TRUE(pop->enabled());
    window->InvisibleTexts();
    EXPECT_FALSE(score->activeSelf());
}

TEST_F(WorldBossWindowTest, StartIsRefusedWithAHeldRewardOrNoTicketAndOtherwiseEntersTheSeasonRun) {
    struct Case {
        const char* name;
        double tickets;
        bool rewardHeld;
        const char* box;  // the box's message (in its colour); "" when the enter is sent
    };
    // The refusal boxes take their wording from these two general texts, so each message tells
    // which check refused the start.
    SetText(44, "reward first");
    SetText(292, "no ticket");
    // The first case has tickets, so only the held reward can stop it; the second has no reward in
    // the way, so only the missing ticket can. The third clears both and must send the request.
    const Case cases[] = {
        {"held reward, with tickets", 3, true, "[88745F]reward first"},
        {"no reward, no ticket", 0, false, "[88745F]no ticket"},
        {"no reward, one ticket", 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queue, characters and reward live in singletons and would carry over between cases. The
        // three tickets of the first case, for example, would let the second one enter.
        VxTransactionQueue::Instance().ResetState();
        VxMy::Instance()->m_myInfo.m_characterInfos.clear();
        Character(c.tickets);
        HoldReward(c.rewardHeld ? 0 : 1);
        VxWorldBossWindow* window = Open();
        ASSERT_NE(window, nullptr);
        SendClick(Child(window, "btn_start"));
        Step(1);
        const auto enters = Queued<VxTxnDungeonEnter>();
        // An empty box text marks the case in which the start is accepted.
        if (*c.box) {
            EXPECT_EQ(TopBoxMessage(), c.box);
            EXPECT_TRUE(enters.empty());
            // Removes the box, so that the top window read in the next case is not this one.
            gui->PopWindow();
        } else {
            ASSERT_EQ(enters.size(), 1u);
            const VxPkt_C2HS_DUNGEON_ENTER request = enters[0]->RequestFor(1);
            EXPECT_EQ(request.m_dungeonType, 8) << "WORLD_BOSS";
            EXPECT_EQ(request.m_dungeonId, 7u) << "the season's run";
        }
    }
}

// Follows the page switch through its two halves: the click only sends a question, and the page
// changes when the answer calls SetWorldBossCategory. The claim belongs to the second half, so
// none may be queued after the click alone.
TEST_F(WorldBossWindowTest, ThePreviousPageIsAskedForOnceAndClaimsAHeldRewardWhenShown) {
    Character(2);
    HoldReward(0);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* prev = Child(window, "PREV_RANK");
    engine::GameObject* curr = Child(window, "CURR_RANK");
    ASSERT_NE(prev, nullptr) << "the toggles take their page names";
    ASSERT_NE(curr, nullptr);
    EXPECT_EQ(Label(window, "lab_arena_ticket"), "2");

    // Opens on the current page, so this click must not ask for a ranking already on display.
    SendClick(curr);
    Step(1);
    EXPECT_TRUE(Queued<VxTxnRankGet>().empty()) << "the page shown already sends nothing";

    SendClick(prev);
    Step(1);
    const auto asks = Queued<VxTxnRankGet>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->RequestFor(1).m_rankType, 9) << "WORLD_BOSS_PREV";
    EXPECT_EQ(window->Category(), VxRankKind::CURR_RANK) << "the page changes with the answer";
    EXPECT_TRUE(Queued<VxTxnDungeonReward>().empty());

    window->SetWorldBossCategory(VxRankKind::PREV_RANK);  // the answer
    // The claim is looked for straight after the call, with no frame stepped, so it has to be
    // queued by the switch itself.
    const auto claims = Queued<VxTxnDungeonReward>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->RequestFor(1).m_dungeonType, 8);

    HoldReward(1);
    window->SetWorldBossCategory(VxRankKind::PREV_RANK);
    // The queue was not emptied, so the earlier claim is still in it: a count of 1 means that
    // nothing was added.
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 1u) << "a received reward is not claimed again";
}

TEST_F(WorldBossWindowTest, TheSeasonClockShowsDaysHoursAndMinutesInTheirPlaces) {
    // The two texts nest: 403 formats the days, hours and minutes, and its result fills the {0} of
    // 402.
    SetText(402, "ends in {0}");
    SetText(403, "{0}d {1}h {2}m");
    VxCharacterInfo* character = Character(1);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        float seconds;
        const char* text;
    };
    // The first value is 183870 seconds: 2 days take 172800, 3 hours 10800 and 4 minutes 240, and
    // the remaining 30 seconds are dropped. Parts that are zero are still written out, as 59
    // seconds show.
    const Case cases[] = {
        {2 * 86400 + 3 * 3600 + 4 * 60 + 30, "ends in 2d 3h 4m"},
        {5 * 3600 + 59, "ends in 0d 5h 0m"},
        {59, "ends in 0d 0h 0m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The time is written straight into the character's data and UpdateWindow is not called,
        // so the new text has to come from the stepped frame.
        character->m_dungeonInfo.m_worldBossRemain = c.seconds;
        Step(1);
        EXPECT_EQ(Label(window, "lab_season_end_time"), c.text) << "refreshed every frame";
    }
}

TEST_F(WorldBossWindowTest, ThePreviousPageCarriesTheNewMarkWhileARewardIsHeld) {
    Character(1);
    HoldReward(0);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* prev = Child(window, "PREV_RANK");
    engine::GameObject* curr = Child(window, "CURR_RANK");
    ASSERT_NE(prev, nullptr);
    ASSERT_NE(curr, nullptr);
    // A mark object that is missing and one that is switched off both count as unmarked, so the
    // check does not depend on when the mark is created.
    const auto marked = [](engine::GameObject* toggle) {
        engine::GameObject* mark = VxUtil::FindChild(toggle, VxRequiredSystem::MARK_NAME, true);
        return mark && mark->activeSelf();
    };
    EXPECT_TRUE(marked(prev)) << "a held reward marks the previous season's page";
    EXPECT_FALSE(marked(curr));
    HoldReward(1);  // the claim's answer
    // Changing the manager's reward does not by itself have to touch the open window; this call
    // reads it again.
    window->UpdateWindow();
    EXPECT_FALSE(marked(prev)) << "gone at the next refresh";
    // Holding a reward once more checks that the mark can come back after it has been cleared.
    HoldReward(0);
    window->UpdateWindow();
    EXPECT_TRUE(marked(prev));
}

TEST_F(WorldBossWindowTest, TheOwnLineShowsTheOwnScoreOfThePage) {
    VxCharacterInfo* character = Character(1);
    character->m_nickname = "Me";
    auto own = std::make_shared<VxRankScore>();
    own->m_rank = 2;
    own->m_score = 123456;
    // The own score is stored under ranking kind 8 alone. The previous season's ranking is kind 9,
    // as the page request shows, so that page finds nothing and must replace the "2" with a dash.
    VxGameInfo::Instance()->SetMyRankInfo(8, own);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetWorldBossCategory(VxRankKind::CURR_RANK);
    engine::GameObject* mine = Child(window, "cell_rank_pvp_my");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Label(mine, "lab_rank"), "2");
    EXPECT_EQ(Label(mine, "lab_nickname"), "Me");
    window->SetWorldBossCategory(VxRankKind::PREV_RANK);
    EXPECT_EQ(Label(mine, "lab_rank"), "-") << "no own score on the previous page";
}

TEST_F(WorldBossWindowTest, TheBackButtonClosesTheLobby) {
    Character(1);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* back = Child(window, "btn_close");
    ASSERT_NE(back, nullptr);
    // activeInHierarchy also takes the parents into account, so the button counts as hidden in a
    // fight whether it is switched off itself or sits under a part that is.
    EXPECT_TRUE(back->activeInHierarchy());
    window->PlayGame();
    EXPECT_FALSE(back->activeInHierarchy()) << "no way out of a running fight";
    window->EndGame();
    SendClick(back);
    // The close is given frames to finish before gui is asked. From here on the window and back
    // pointers must not be used.
    Step(2);
    EXPECT_EQ(gui->WorldBossWindow(), nullptr);
}

TEST_F(WorldBossWindowTest, TheResultColoursTheNewRankByTheChangeAndItsCloseEntersTheStage) {
    struct Case {
        int before, after;
        const char* prev;
        const char* curr;
    };
    // A smaller rank number is the better one, so 12 to 7 is a rise and 7 to 12 a fall. A before
    // value of -1 means no earlier rank: it shows as "-", and the new rank takes the same colour
    // as a fall.
    const Case cases[] = {
        {-1, 5, "-", "[F3C06C]5"},  // first fight of the season
        {12, 7, "12", "[B92A2A]7"},
        {7, 7, "7", "[CABDA8]7"},
        {7, 12, "7", "[F3C06C]12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curr);
        EXPECT_EQ(VxWorldBossResultWindow::PrevRankText(c.before), c.prev);
        EXPECT_EQ(VxWorldBossResultWindow::CurrRankText(c.before, c.after), c.curr);
    }

    VxCharacterInfo* character = Character(1);
    VxWorldBossPersonalInfo personal;
    personal.m_firstId = 1;
    // This value is the one the result window shows as points, here in unit text as "1,500".
    personal.m_value3 = 1500;
    character->m_dungeonInfo.SetWorldBossPersonalInfo(personal);
    VxRankChangeInfo change;
    change.m_before.m_rank = 12;
    change.m_after.m_rank = 7;
    // The result and the item list are handed to the manager before the window is created, as
    // nothing refreshes the window before its labels are read.
    VxWorldBossManager::Instance()->SetWorldBossResult(change, true);
    VxWorldBossManager::Instance()->SetWorldBossGetItems({});
    gui->CreateWorldBossResultWindow();
    VxWorldBossResultWindow* result = gui->WorldBossResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Label(result, "lab_prev_rank"), "12");
    EXPECT_EQ(Label(result, "lab_curr_rank"), "[B92A2A]7");
    EXPECT_EQ(Label(result, "lab_curr_point"), "1,500");
    EXPECT_TRUE(Children(Child(result, "grid_reward")).empty()) << "a fight without rewards";
    SendClick(Child(result, "btn_close"));
    // The close button does two things at once, and both are checked after this frame: the window
    // is gone and a single enter request is queued.
    Step(1);
    EXPECT_EQ(gui->WorldBossResultWindow(), nullptr);
    EXPECT_EQ(Queued<VxTxnDungeonEnter>().size(), 1u) << "the stage entered again";
}

TEST_F(WorldBossWindowTest, TheRankRewardListHasOneRangeCellPerTableRow) {
    SetText(290, "World boss rewards");
    // Covers the three range texts: equal ends give the single rank "1", different ends give
    // "4-10", and an end of 0 leaves the band open as "101+".
    SetRankBands(VxDataManager::Instance()->RewardTables().m_worldBossRankRewardTable,
                 {{1, 1}, {4, 10}, {101, 0}});
    gui->CreateWorldBossRankRewardInfoWindow();
    VxWorldBossRankRewardInfoWindow* window = gui->WorldBossRankRewardInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_caption"), "World boss rewards");
    // The cells are taken as direct children in grid order, which has to match the order of the
    // table rows.
    const auto cells = Children(Child(window, "grid_rewards"));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Label(cells[0], "lab_rank"), "1");
    EXPECT_EQ(Label(cells[1], "lab_rank"), "4-10");
    EXPECT_EQ(Label(cells[2], "lab_rank"), "101+");
}

// The element is reached in several steps: the season's m_baseValue2 is the id of a boss row, the
// row's textA is a monster name, and the monster row of that name carries the element. The names
// in both tables must therefore match exactly.
TEST_F(WorldBossWindowTest, TheLobbyMarksTheElementOfTheSeasonBoss) {
    SetText(49, "Fire");
    SetText(53, "Dark");
    dungeon_test::AddMonsterRow(701, "ember king").element = VxElementType::FIRE;
    dungeon_test::AddMonsterRow(702, "night maw").element = VxElementType::DARK;
    VxDungeonTables& tables = VxDataManager::Instance()->DungeonTables();
    for (const auto& [id, monster] : {std::pair{31, "ember king"}, std::pair{32, "night maw"}}) {
        auto row = std::make_shared<VxDungeonWorldBossData>();
        row->id = id;
        row->textA = monster;
        tables.m_dungeonWorldBossTable.TryAdd(id, row);
    }
    VxCharacterInfo* character = Character(1);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* room = Child(window, "pos_room");
    ASSERT_NE(room, nullptr);
    auto* mark = VxUtil::FindChildComponent<VxCellElementMark>(room, "spr_element_mark");
    ASSERT_NE(mark, nullptr) << "the mark sits in the lobby part";
    ASSERT_NE(mark->m_sprElementMark.get(), nullptr);
    ASSERT_NE(mark->m_labElementName.get(), nullptr);
    struct Case {
        std::int32_t bossIndex;
        const char* sprite;
        const char* name;
    };
    // The boss added second is tried first, so a window that simply took the first row would fail.
    // Ending on 31 leaves the Fire mark in place for the check after the loop.
    for (const Case& c : {Case{32, "icon_dungeon_5", "Dark"}, Case{31, "icon_dungeon_1", "Fire"}}) {
        SCOPED_TRACE(c.bossIndex);
        character->m_dungeonInfo.m_worldBossSeason->m_baseValue2 = c.bossIndex;
        window->UpdateWindow();
        EXPECT_EQ(mark->m_sprElementMark->spriteName, c.sprite);
        EXPECT_EQ(mark->m_labElementName->text, c.name);
    }
    // No boss row has the id 99, so the lookup ends early and the refresh must leave the last mark
    // as it was.
    character->m_dungeonInfo.m_worldBossSeason->m_baseValue2 = 99;
    window->UpdateWindow();
    EXPECT_EQ(mark->m_sprElementMark->spriteName, "icon_dungeon_1") << "no boss row: the mark stays";
}

TEST_F(WorldBossWindowTest, TheOwnLineShowsTheIconOfTheCurrentEquipmentPreset) {
    VxDataManager& dm = *VxDataManager::Instance();
    AddItemRow(dm, 811, "gold ring")->IconName = "ring_gold";
    AddItemRow(dm, 812, "fox face")->IconName = "face_fox";
    // The preset is put on before the window opens; 811 supplies the ring and 812 the face, in the
    // order IconLooks prints them.
    WearIconPreset(*Character(1), 811, 812);
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetWorldBossCategory(VxRankKind::CURR_RANK);
    engine::GameObject* mine = Child(window, "cell_rank_pvp_my");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(IconLooks(mine), "ring_gold face_fox");
}

TEST_F(WorldBossWindowTest, ARankingLineShowsTheIconOfItsEntry) {
    VxDataManager& dm = *VxDataManager::Instance();
    AddItemRow(dm, 821, "silver ring")->IconName = "ring_silver";
    AddItemRow(dm, 822, "cat face")->IconName = "face_cat";
    engine::GameObject* line = VxResourceManager::Instance()->GetClone(VxArenaRankCell::TEMPLATE);
    ASSERT_NE(line, nullptr);
    auto* cell = line->GetComponent<VxArenaRankCell>();
    ASSERT_NE(cell, nullptr);
    auto* icon = line->GetComponentInChildren<VxUserSpriteIcon>(true);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->m_sprIcon.get(), nullptr);
    VxRankEntryInfo entry;
    entry.m_score.m_rank = 4;
    // Ranking entries use the same layout as the user icons: position 4 holds the ring's item code
    // and position 5 the face's.
    entry.m_values = {0, 0, 0, 0, 821, 822};
    cell->UpdateData(VxArenaRankCellData::From(0, entry, false));
    EXPECT_EQ(IconLooks(line), "ring_silver face_cat");
    // The first update has already set the right face, so it is spoiled here; otherwise the next
    // check would pass even if SetRankInfo wrote nothing to it.
    icon->m_sprIcon->spriteName = "old";
    cell->SetRankInfo(&entry, false);
    EXPECT_EQ(IconLooks(line), "ring_silver face_cat") << "another player's line from its entry";
}

}  // namespace
}  // namespace vx_test
