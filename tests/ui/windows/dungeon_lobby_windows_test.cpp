// The dungeon lobbies on the game's templates: the element lines from the character's records, the
// floor card with its element marks and its refusals (116 for a cleared top floor, 98 without a
// ticket, 117 for a quick clear with nothing cleared), the treasure quick clear's refusals 107 and 108,
// the chicken world's automatic-challenge switch, the gateway cells for promotion step 3, and the
// rooms each lobby hides while a run plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/chicken_world_mode.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_transactions.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_info_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/gateway_window.h"
#include "window_test_support.h"
#include "wire/messages/dungeon_type.h"

namespace vx_test {
namespace {

using Kind = VxDungeonType;

// The fixture selects a character and fills the data tables with three tickets and three floors
// for each of five elements. A test sets records and ticket amounts, opens a lobby, clicks a
// button and then looks at what was shown and what was queued. Simple messages arrive in popups
// through a replaced hook, while box messages are read from the window stack with TopBoxText. The
// transaction queue and popups carry over between the cases of one test, so Reset runs before the
// click and again after the checks.
class DungeonLobbyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        character = VxTestSelectCharacter(3);
        // A fatal failure here ends SetUp and keeps the test body from running, so the tests use
        // character without checking it again.
        ASSERT_NE(character, nullptr);
        // "T<id>" for every text the lobbies show; 115 and 60 to 62 carry their value.
        for (int id : {6, 49, 50, 51, 52, 53, 98, 107, 108, 109, 110, 111, 112, 113, 116, 117})
            SetText(id, "T" + std::to_string(id));
        // The different letters let a label check tell which text was used as well as which value:
        // floor 1 reads "F1", and gateway step 4 reads "Lv40", "A4" and "H8".
        SetText(115, "F{0}");
        SetText(60, "Lv{0}");
        SetText(61, "A{0}");
        SetText(62, "H{0}");
        // Links() hands out one shared object, so the whole set is copied before one of its hooks
        // is replaced.
        savedPopups = VxOrderPopupSystem::Links();
        // The hook stores caption and text joined by "|", so a refusal for a missing ticket reads
        // "T6|T98". It captures this and must not stay installed after the fixture is gone.
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string& caption,
                                                              const std::string& text, bool) {
            popups.push_back(caption + "|" + text);
        };
        VxDataManager& dm = *VxDataManager::Instance();
        // The ticket rows are built with the windows' own TICKET constants, so a changed constant
        // changes the test data with it.
        elementTicket = AddItemRow(dm, 9001, std::string(VxElementDungeonWindow::TICKET));
        // The element lobby test reads this name back as the sprite of "tex_key_icon_free".
        elementTicket->IconName = "icon_element_ticket";
        treasureTicket = AddItemRow(dm, 9002, std::string(VxDungeonTreasureWindow::TICKET));
        chickenTicket = AddItemRow(dm, 9003, std::string(VxChickenWorldWindow::TICKET));
        // The item that the reward of every floor made by AddFloor refers to.
        AddItemRow(dm, 9010, "gem");
        // Three floors of fire (ids 1001..1003) and water (2001..2003), one reward each.
        for (VxElementType element : {VxElementType::FIRE, VxElementType::WATER, VxElementType::THUNDER,
                                      VxElementType::HOLY, VxElementType::DARK})
            for (std::uint32_t step = 1; step <= 3; ++step) AddFloor(element, step);
    }
    // The saved links go back first; a hook left in place would write to the popups of a destroyed
    // fixture.
    void TearDown() override {
        VxOrderPopupSystem::Links() = savedPopups;
        WindowTest::TearDown();
    }
    // The thousands carry the element and the rest the step, so water's floor 1 is 2001. Ids stay
    // distinct while steps stay below 1000. The floor card test writes 1002 by hand and depends on
    // this formula.
    static std::uint32_t FloorId(VxElementType element, std::uint32_t step) {
        return static_cast<std::uint32_t>(element) * 1000 + step;
    }
    // One shared row goes into both the element's group list and the table keyed by id, so the two
    // lookups see the same values. SetUp calls this with rising steps, which puts floor 1 first in
    // the group list.
    static void AddFloor(VxElementType element, std::uint32_t step) {
        auto row = std::make_shared<VxDungeonElementData>();
        row->uniqueIndex = FloorId(element, step);
        row->element = element;
        row->stage = step;
        // The amount depends on the step (10, 20, 30), so the amount a card shows tells which
        // floor's row it used.
        row->rewards = {{"gem", static_cast<std::int32_t>(step * 10)}};
        VxDungeonTables& tables = VxDataManager::Instance()->DungeonTables();
        tables.m_dungeonElementGroupTable.GetOrAdd(element).rows.push_back(row);
        tables.m_dungeonElementTable.TryAdd(row->uniqueIndex, row);
    }
    // Sets the amount rather than adding to it: entries of this row are erased first, matched by
    // row pointer, and null entries are left alone. An amount of 0 leaves the character with no
    // such item at all, not with an empty stack.
    void Tickets(const VxItemData* row, double amount) {
        std::erase_if(character->m_items, [row](const auto& item) { return item && item->m_data == row; });
        if (amount > 0) OwnItem(*character, row, amount);
    }
    // Writes the element's record with step as its cleared floor. A step of 0 still makes a
    // record, which is a different state from having none; the floor card test covers both.
    void Cleared(VxElementType element, std::int32_t step) {
        VxElementDungeonNetInfo record;
        record.m_elementId = static_cast<std::int32_t>(element);
        record.m_value = step;
        character->m_dungeonInfo.SetElementInfo(record);
    }
    // UpdateWindow is called on every opening, so records and tickets changed since an earlier
    // opening are shown. The result may be null, and the callers assert on it.
    VxElementDungeonWindow* OpenElementLobby() {
        gui->CreateElementDungeonWindow();
        VxElementDungeonWindow* lobby = gui->ElementDungeonWindow();
        if (lobby) lobby->UpdateWindow();
        return lobby;
    }
    // The card of a line opened by its button.
    VxElementDungeonInfoWindow* OpenCard(VxElementDungeonWindow* lobby, std::size_t line) {
        // A missing lobby, line or cell gives null, so the caller's assertion reports it instead
        // of the test crashing. Lines count from 0: fire is 0, dark is 4.
        if (!lobby || line >= lobby->Cells().size() || !lobby->Cells()[line].get()) return nullptr;
        engine::GameObject* button = Child(&lobby->Cells()[line]->gameObject(), "dungeon_btn");
        if (!button) return nullptr;
        SendClick(button);
        // The card is read from gui and not from the click, so one left from an earlier call could
        // come back. The checks of its contents, not the null check, show that the click opened
        // the right line.
        return gui->ElementDungeonInfoWindow();
    }
    static std::string SpriteOf(engine::GameObject* under, const char* name) {
        auto* sprite = VxUtil::FindChildComponent<engine::ui::Sprite>(under, name);
        return sprite ? sprite->spriteName : "<none>";
    }
    // Builds the request of each queued enter transaction and returns its type and id in queue
    // order. The chicken world test calls this twice in a row, so reading must leave the queue as
    // it is.
    static std::vector<std::pair<std::uint16_t, std::uint64_t>> Enters() {
        std::vector<std::pair<std::uint16_t, std::uint64_t>> out;
        for (VxTxnDungeonEnter* t : Queued<VxTxnDungeonEnter>()) {
            const VxPkt_C2HS_DUNGEON_ENTER body = t->RequestFor(1);
            out.emplace_back(body.m_dungeonType, body.m_dungeonId);
        }
        return out;
    }
    // The counterpart of Enters for quick clears. The second value is the request's m_step, which
    // holds a floor id for the element dungeon (1002) but the plain stage for the treasure dungeon
    // (4).
    static std::vector<std::pair<std::uint16_t, std::int32_t>> QuickClears() {
        std::vector<std::pair<std::uint16_t, std::int32_t>> out;
        for (VxQuickClearTransaction* t : Queued<VxQuickClearTransaction>()) {
            const VxPkt_C2HS_DUNGEON_QUICK_CLEAR body = t->RequestFor(1);
            out.emplace_back(body.m_dungeonType, body.m_step);
        }
        return out;
    }
    // Empties the queue and the recorded messages, then pops windows while the top one has a box
    // message. The loop stops at the first window without one, so the lobby or card under a
    // refusal box stays open.
    void Reset() {
        VxTransactionQueue::Instance().ResetState();
        popups.clear();
        while (!gui->PushWindows().empty() && TopBoxMessage() != "") gui->PopWindow();
    }

    // These four pointers are borrowed from the model and the data tables; the fixture does not
    // free them. Tickets compares the row pointers to find the items to erase.
    VxCharacterInfo* character = nullptr;
    VxItemData* elementTicket = nullptr;
    VxItemData* treasureTicket = nullptr;
    VxItemData* chickenTicket = nullptr;
    // Simple messages as "caption|text", in the order they arrived.
    std::vector<std::string> popups;
    VxOrderPopupLinks savedPopups;
};

// Fire and holy get both a cleared floor and an opened record; the other three elements get
// neither and must show a lock and an empty floor label.
TEST_F(DungeonLobbyTest, ElementLinesShowTheClearedFloorAndTheLockFromTheCharactersRecords) {
    Tickets(elementTicket, 1234);
    Cleared(VxElementType::FIRE, 3);
    Cleared(VxElementType::HOLY, 1);
    character->m_dungeonInfo.AddOpenedElement(static_cast<std::int32_t>(VxElementType::FIRE));
    character->m_dungeonInfo.AddOpenedElement(static_cast<std::int32_t>(VxElementType::HOLY));
    VxElementDungeonWindow* lobby = OpenElementLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->Cells().size(), 5u) << "fire to dark, in the template's order";
    // An amount above 999 makes the grouping comma part of the check.
    EXPECT_EQ(Label(lobby, "lab_arcade_key_free"), "1,234");
    EXPECT_EQ(SpriteOf(&lobby->gameObject(), "tex_key_icon_free"), "icon_element_ticket");

    struct Line {
        VxElementType element;
        const char* floor;
        bool locked;
    };
    // A line without a record shows an empty text, not "0".
    const Line lines[] = {{VxElementType::FIRE, "3", false},
                          {VxElementType::WATER, "", true},
                          {VxElementType::THUNDER, "", true},
                          {VxElementType::HOLY, "1", false},
                          {VxElementType::DARK, "", true}};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        VxCellElementDungeonInfo* cell = lobby->Cells()[k].get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Element(), lines[k].element);
        EXPECT_EQ(Label(&cell->gameObject(), "lab_floor"), lines[k].floor);
        engine::GameObject* lock = Child(&cell->gameObject(), "spr_lock");
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->activeSelf(), lines[k].locked);
    }

    // A locked, never cleared line still opens its card, on floor 1.
    VxElementDungeonInfoWindow* card = OpenCard(lobby, 1);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Row(), nullptr);
    // With no cleared floor the card starts at step 1, which is id 2001 for water.
    EXPECT_EQ(card->Row()->uniqueIndex, FloorId(VxElementType::WATER, 1));
    EXPECT_EQ(Label(card, "lab_stage"), "F1");
    EXPECT_EQ(Label(card, "lab_dungeon_name"), "T110");
    EXPECT_EQ(Label(card, "lab_have_count_free"), "1,234");
    engine::GameObject* rewards = Child(card, "grid_reward");
    ASSERT_NE(rewards, nullptr);
    // The floor's row has one reward, so a sample cell left over from the template would fail this
    // count.
    ASSERT_EQ(Children(rewards).size(), 1u);
    EXPECT_EQ(Label(Children(rewards)[0], "lab_name"), "") << "rewards are shown without their names";
    EXPECT_EQ(Label(Children(rewards)[0], "lab_count"), "10") << "floor 1's reward amount";

    // A run hides the lobby's room and its end shows it again; the help button opens the help page.
    engine::GameObject* room = Child(lobby, "pos_room");
    // The element lobby hides this child object during a run, where the treasure and chicken
    // lobbies hide their whole window.
    ASSERT_NE(room, nullptr);
    lobby->PlayGame();
    EXPECT_FALSE(room->activeSelf());
    lobby->EndGame();
    EXPECT_TRUE(room->activeSelf());
    gui->PopWindow(typeid(VxElementDungeonInfoWindow));
    SendClick(Child(lobby, "btn_help"));
    EXPECT_NE(gui->ElementInfoWindow(), nullptr);
}

// The card's two marks are compared by sprite and by name, for each element in turn. No floor is
// cleared and no element opened here, so the cards are reached through locked lines.
TEST_F(DungeonLobbyTest, TheCardShowsTheMonstersElementAndTheElementThatCountersIt) {
    struct Case {
        VxElementType element;
        const char* monster;
        const char* monsterName;
        const char* counter;
        const char* counterName;
    };
    // Water counters fire, thunder counters water and fire counters thunder, which makes a ring;
    // holy and dark counter each other. Marks 1 to 5 go with texts 49 to 53.
    const Case cases[] = {
        {VxElementType::FIRE, "icon_dungeon_1", "T49", "icon_dungeon_2", "T50"},
        {VxElementType::WATER, "icon_dungeon_2", "T50", "icon_dungeon_3", "T51"},
        {VxElementType::THUNDER, "icon_dungeon_3", "T51", "icon_dungeon_1", "T49"},
        {VxElementType::HOLY, "icon_dungeon_4", "T52", "icon_dungeon_5", "T53"},
        {VxElementType::DARK, "icon_dungeon_5", "T53", "icon_dungeon_4", "T52"},
    };
    VxElementDungeonWindow* lobby = OpenElementLobby();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        VxElementDungeonInfoWindow* card = OpenCard(lobby, static_cast<std::size_t>(c.element) - 1);
        ASSERT_NE(card, nullptr);
        // Both marks contain children of the same names, so each search starts at its own mark and
        // not at the card.
        engine::GameObject* monster = Child(card, "monster_element_mak");
        engine::GameObject* skill = Child(card, "skill_element_mak");
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(SpriteOf(monster, "spr_element_mark"), c.monster);
        EXPECT_EQ(Label(monster, "lab_element_name"), c.monsterName);
        EXPECT_EQ(SpriteOf(skill, "spr_element_mark"), c.counter);
        EXPECT_EQ(Label(skill, "lab_element_name"), c.counterName);
    }
}

// Entering goes for the floor after the cleared one, quick clear for the cleared floor itself:
// 1002 is sent both for entering with floor 1 cleared and for a quick clear with floor 2 cleared.
// The quick clear checks the ticket first, since with neither a ticket nor a cleared floor the
// message is 98 and not 117.
TEST_F(DungeonLobbyTest, EnterAndQuickClearOfTheFloorCardSendOrRefuse) {
    // The number of the dungeon kind, not of VxElementType::FIRE; the element is carried by the
    // floor id.
    const auto fire = static_cast<std::uint16_t>(Kind::ELEMENT);
    struct Case {
        const char* name;
        std::int32_t cleared;  // -1: no record
        double tickets;
        bool quickClear;
        // popups expects simple messages and box the text of a message box; an empty value means
        // that none may appear.
        std::vector<std::string> popups;
        const char* box;
        std::vector<std::pair<std::uint16_t, std::uint64_t>> enters;
        std::vector<std::pair<std::uint16_t, std::int32_t>> quickClears;
    };
    const Case cases[] = {
        {"next floor entered", 1, 1, false, {}, "", {{fire, 1002}}, {}},
        {"no ticket", 1, 0, false, {"T6|T98"}, "", {}, {}},
        // The top floor cleared: the card shows it again and refuses it before the ticket check.
        {"top floor cleared", 3, 0, false, {}, "T116", {}, {}},
        {"quick clear of the highest cleared floor", 2, 1, true, {}, "", {}, {{fire, 1002}}},
        {"quick clear with nothing cleared", -1, 5, true, {"T6|T117"}, "", {}, {}},
        {"quick clear with nothing cleared and no ticket", -1, 0, true, {"T6|T98"}, "", {}, {}},
        {"quick clear of floor 0", 0, 5, true, {"T6|T117"}, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of the previous case would otherwise remain, and a case with -1 would not
        // start without one.
        character->m_dungeonInfo.m_elementInfos.clear();
        if (c.cleared >= 0) Cleared(VxElementType::FIRE, c.cleared);
        Tickets(elementTicket, c.tickets);
        VxElementDungeonWindow* lobby = OpenElementLobby();
        ASSERT_NE(lobby, nullptr);
        VxElementDungeonInfoWindow* card = OpenCard(lobby, 0);
        ASSERT_NE(card, nullptr);
        // Opening the lobby and card may leave messages or transactions behind; clearing them here
        // ties the checks below to the click.
        Reset();
        SendClick(Child(card, c.quickClear ? "btn_quick_clear" : "btn_enter"));
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(TopBoxText(), c.box);
        EXPECT_EQ(Enters(), c.enters);
        EXPECT_EQ(QuickClears(), c.quickClears);
        // A refusal box, as in the top floor case, lies over the card, so it is closed before the
        // card is popped and the next case opens its own.
        Reset();
        gui->PopWindow(typeid(VxElementDungeonInfoWindow));
    }
}

// The quick clear refuses with simple messages, 107 for stage 0 and 108 for no ticket, while the
// challenge refuses with a box, 98. The quick clear sends the stage itself, 4, and a challenge at
// stage 0 sends id 1.
TEST_F(DungeonLobbyTest, TreasureQuickClearAndChallengeRefuseWithoutAStageOrATicket) {
    const auto treasure = static_cast<std::uint16_t>(Kind::TREASURE);
    struct Case {
        const char* name;
        std::int32_t stage;
        double tickets;
        const char* button;
        std::vector<std::string> popups;
        const char* box;
        std::vector<std::pair<std::uint16_t, std::uint64_t>> enters;
        std::vector<std::pair<std::uint16_t, std::int32_t>> quickClears;
    };
    const Case cases[] = {
        {"stage 0 with tickets", 0, 3, "btn_quick_clear", {"T6|T107"}, "", {}, {}},
        {"no ticket", 4, 0, "btn_quick_clear", {"T6|T108"}, "", {}, {}},
        {"quick clear of the stage", 4, 1, "btn_quick_clear", {}, "", {}, {{treasure, 4}}},
        {"challenge without a ticket", 4, 0, "btn_challenge", {}, "T98", {}, {}},
        {"challenge", 0, 1, "btn_challenge", {}, "", {{treasure, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->m_dungeonInfo.m_treasureValue = c.stage;
        Tickets(treasureTicket, c.tickets);
        gui->CreateDungeonTreasureWindow();
        VxDungeonTreasureWindow* lobby = gui->DungeonTreasureWindow();
        ASSERT_NE(lobby, nullptr);
        lobby->UpdateWindow();
        EXPECT_EQ(Label(lobby, "lab_stage"), std::to_string(c.stage));
        // With the item missing altogether the label still reads "0" and is not left empty.
        EXPECT_EQ(Label(lobby, "lab_dungeon_key_free"),
                  c.tickets > 0 ? std::to_string(static_cast<int>(c.tickets)) : "0");
        // The cases run at stages 0 and 4, so both arrows are checked as hidden with and without a
        // cleared stage.
        EXPECT_FALSE(Child(lobby, "btn_prev")->activeSelf());
        EXPECT_FALSE(Child(lobby, "btn_next")->activeSelf());
        Reset();
        SendClick(Child(lobby, c.button));
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(TopBoxText(), c.box);
        EXPECT_EQ(Enters(), c.enters);
        EXPECT_EQ(QuickClears(), c.quickClears);
        Reset();
    }
}

// Both buttons enter the same dungeon and differ in the switch they leave behind:
// btn_auto_challenge turns it on, btn_challenge turns it off.
TEST_F(DungeonLobbyTest, TheChickenWorldButtonsSetOrClearTheAutomaticChallengeAndEnter) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    VxChickenWorldMode* mode = modes->ChickenWorldMode();
    ASSERT_NE(mode, nullptr);
    gui->CreateChickenWorldWindow();
    VxChickenWorldWindow* lobby = gui->ChickenWorldWindow();
    ASSERT_NE(lobby, nullptr);
    const auto chicken = static_cast<std::uint16_t>(Kind::CHICKEN_WORLD);
    struct Case {
        const char* button;
        double tickets;
        bool before;
        bool after;
        const char* box;
        std::size_t enters;
    };
    // Each case starts from the value its button would change, so a refusal that still touched the
    // switch would show.
    const Case cases[] = {
        {"btn_auto_challenge", 2, false, true, "", 1},
        {"btn_challenge", 2, true, false, "", 1},
        {"btn_auto_challenge", 0, false, false, "T98", 0},  // refused: the switch stays
        {"btn_challenge", 0, true, true, "T98", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.tickets));
        Tickets(chickenTicket, c.tickets);
        lobby->UpdateWindow();
        // Set after UpdateWindow and before the click, so a change seen below comes from the
        // click.
        mode->SetAutoChallenge(c.before);
        Reset();
        SendClick(Child(lobby, c.button));
        EXPECT_EQ(mode->IsAutoChallenge(), c.after);
        EXPECT_EQ(TopBoxText(), c.box);
        // This has to be an ASSERT, because the next check reads element 0 of the list.
        ASSERT_EQ(Enters().size(), c.enters);
        if (c.enters == 1) {
            EXPECT_EQ(Enters()[0], std::make_pair(chicken, std::uint64_t{1}));
        }
        Reset();
    }
}

// At promotion level 3, steps 1 to 3 show neither lock nor button, step 4 shows its button without
// a lock, and steps 5 and 6 show both.
TEST_F(DungeonLobbyTest, WithPromotionStepThreeOnlyStepFourCanBeChallenged) {
    VxDungeonTables& tables = VxDataManager::Instance()->DungeonTables();
    for (std::uint32_t step = 1; step <= 6; ++step) {
        auto row = std::make_shared<VxDungeonGatewayData>();
        row->id = step;
        // A required level of 0 must give an empty label, not "Lv0".
        row->numberB = step == 5 ? 0 : static_cast<std::int64_t>(step * 10);  // step 5 asks no level
        row->statValueA = step;
        row->statValueB = step * 2.0;
        tables.m_dungeonGatewayTable.TryAdd(step, row);
    }
    // The level and the six rows are in place before the window is created and updated, as its
    // cells are built from them.
    character->m_promotionLevel = 3;
    gui->CreateGatewayWindow();
    VxGatewayWindow* lobby = gui->GatewayWindow();
    ASSERT_NE(lobby, nullptr);
    lobby->UpdateWindow();
    ASSERT_EQ(lobby->Cells().size(), 6u);
    struct Step {
        bool lock;
        bool button;
        const char* level;
    };
    const Step steps[] = {{false, false, "Lv10"}, {false, false, "Lv20"}, {false, false, "Lv30"},
                          {false, true, "Lv40"},  {true, true, ""},       {true, true, "Lv60"}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        engine::GameObject* cell = &lobby->Cells()[i]->gameObject();
        EXPECT_EQ(Child(cell, "spr_lock")->activeSelf(), steps[i].lock);
        EXPECT_EQ(Child(cell, "btn_challenge")->activeSelf(), steps[i].button);
        EXPECT_EQ(Label(cell, "lab_require_level"), steps[i].level);
        EXPECT_EQ(Label(cell, "lab_promotion_stats_1"), "A" + std::to_string(i + 1));
        // The second stat is a double, yet a whole value shows without decimals: step 4 gives
        // "H8".
        EXPECT_EQ(Label(cell, "lab_promotion_stats_2"), "H" + std::to_string(2 * (i + 1)));
        EXPECT_EQ(SpriteOf(cell, "tex_icon"), std::to_string(i + 1));
    }
    // Only step 4's button sends; the shown buttons of the locked steps do nothing.
    for (std::size_t i = 0; i < 6; ++i) SendClick(Child(&lobby->Cells()[i]->gameObject(), "btn_challenge"));
    // The loop also clicks the hidden buttons of steps 1 to 3, so one single entry proves that
    // five of the six clicks sent nothing. The id sent is the step.
    EXPECT_EQ(Enters(), (std::vector<std::pair<std::uint16_t, std::uint64_t>>{
                            {static_cast<std::uint16_t>(Kind::GATEWAY), 4}}));
    engine::GameObject* room = Child(lobby, "pos_room");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->activeSelf());
    lobby->PlayGame();
    EXPECT_FALSE(room->activeSelf());
    lobby->EndGame();
    EXPECT_TRUE(room->activeSelf());
}

// Both lobbies are hidden at the same time and then shown again, so EndGame has to work on a
// window whose own object is inactive.
TEST_F(DungeonLobbyTest, ATreasureOrChickenRunHidesTheWholeLobbyUntilItEnds) {
    gui->CreateDungeonTreasureWindow();
    gui->CreateChickenWorldWindow();
    VxDungeonTreasureWindow* treasure = gui->DungeonTreasureWindow();
    VxChickenWorldWindow* chicken = gui->ChickenWorldWindow();
    ASSERT_NE(treasure, nullptr);
    ASSERT_NE(chicken, nullptr);
    treasure->PlayGame();
    chicken->PlayGame();
    EXPECT_FALSE(treasure->gameObject().activeSelf()) << "the room is the window's own object";
    EXPECT_FALSE(chicken->gameObject().activeSelf());
    treasure->EndGame();
    chicken->EndGame();
    EXPECT_TRUE(treasure->gameObject().activeSelf());
    EXPECT_TRUE(chicken->gameObject().activeSelf());
}

}  // namespace
}  // namespace vx_test
