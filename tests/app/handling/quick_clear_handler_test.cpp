// The quick-clear answer on the game's templates: a won element or treasure quick clear opens the result
// window as a quick clear with its gains (closing it requests nothing) and refreshes that lobby's
// ticket count; other kinds open nothing; the refusals show their boxes or nothing. A content's leave
// hands its gains to the result window too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "../../ui/framework/gui_fixture.h"
#include "../../ui/windows/window_test_support.h"
#include "app/handling/host_handlers.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "managers/contents_element_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"

namespace vx_test {
namespace {

using Kind = VxDungeonType;
using R = VxPkt_HS2C_DUNGEON_QUICK_CLEAR::Result;

// Each test fills a message body by hand, passes it straight to the handler object and then reads
// the resulting windows, labels and managers. The managers, the GUI and the transaction queue
// outlive a single answer, so a test that answers more than once has to reset or pop whatever an
// earlier answer left behind.
class QuickClearHandlerTest : public WindowTest {
protected:
    // A fatal failure here keeps the test body from running, so the bodies use the character
    // without checking it again.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        character = VxTestSelectCharacter(3);
        ASSERT_NE(character, nullptr);
        VxDataManager& dm = *VxDataManager::Instance();
        // Code 601 is the item Gains() hands out, so its row has to exist before a result window
        // draws it. The two ticket rows take their names from the windows' own TICKET constants,
        // which ties the rows to the names those lobbies use.
        AddItemRow(dm, 601, "stone")->Kind = VxItemKind::CONSUMABLE;
        treasureTicket = AddItemRow(dm, 602, std::string(VxDungeonTreasureWindow::TICKET));
        elementTicket = AddItemRow(dm, 603, std::string(VxElementDungeonWindow::TICKET));
    }
    // The gains are taken by value and moved into the body, so a caller can pass a temporary or an
    // empty list. The step after the handler lets the GUI advance once before the caller looks at
    // its windows.
    void Answer(R result, Kind kind, std::vector<VxGainedItemInfo> gains) {
        VxPkt_HS2C_DUNGEON_QUICK_CLEAR body;
        body.m_result = static_cast<std::uint16_t>(result);
        body.m_resultInfo.m_dungeonType = static_cast<std::uint16_t>(kind);
        body.m_getItems = std::move(gains);
        handlers.OnHS2C_DUNGEON_QUICK_CLEAR(body);
        Step(1);
    }
    // Builds a new one-item list on every call. The amount of 7 is read back later to tell this
    // list from others held by the result manager.
    static std::vector<VxGainedItemInfo> Gains() {
        VxGainedItemInfo stone;
        stone.m_uniqueId = 11;
        stone.m_itemCode = 601;
        stone.m_amount = 7;
        return {stone};
    }

    // The test framework builds a new fixture for every test, so this handler object is not shared
    // between tests, unlike the singletons it works on.
    VxHostHandlers handlers;
    VxCharacterInfo* character = nullptr;
    VxItemData* treasureTicket = nullptr;
    VxItemData* elementTicket = nullptr;
};

TEST_F(QuickClearHandlerTest, AWonQuickClearShowsItsGainsAndClosesWithoutAStageRequest) {
    for (Kind kind : {Kind::ELEMENT, Kind::TREASURE}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The queue is reached through a singleton and would carry requests over from the previous
        // pass. Emptying it makes the check at the end of the loop speak for this kind alone.
        VxTransactionQueue::Instance().ResetState();
        Answer(R::SUCCESS, kind, Gains());
        VxContentsResultWindow* result = gui->ContentsResultWindow();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->IsQuickClear());
        EXPECT_TRUE(Child(result, "spr_victory")->activeSelf());
        ASSERT_EQ(Children(result->RewardGrid()).size(), 1u);
        // Closing goes through the real button rather than a pop, because the check on queued
        // enter requests is about what the close click does.
        SendClick(Child(result, "btn_close"));
        Step(2);
        EXPECT_EQ(gui->ContentsResultWindow(), nullptr);
        EXPECT_TRUE(Queued<VxTxnDungeonEnter>().empty()) << "a quick clear stays where the player is";
    }
}

TEST_F(QuickClearHandlerTest, TheLobbyOfTheQuickClearShowsTheTicketsLeft) {
    gui->CreateDungeonTreasureWindow();
    VxDungeonTreasureWindow* treasure = gui->DungeonTreasureWindow();
    gui->CreateElementDungeonWindow();
    VxElementDungeonWindow* element = gui->ElementDungeonWindow();
    ASSERT_NE(treasure, nullptr);
    ASSERT_NE(element, nullptr);
    // Both lobbies are drawn while the character owns no tickets, and the tickets are added
    // afterwards without a redraw. A label that changes later can therefore only have been
    // refreshed by the answer. The counts 2 and 5 differ, so a lobby showing the other's ticket
    // would be noticed.
    treasure->UpdateWindow();
    element->UpdateWindow();
    OwnItem(*character, treasureTicket, 2);
    OwnItem(*character, elementTicket, 5);
    Answer(R::SUCCESS, Kind::TREASURE, {});
    EXPECT_EQ(Label(treasure, "lab_dungeon_key_free"), "2");
    // Five element tickets are already owned at this point, yet the label still shows the count
    // from the earlier draw.
    EXPECT_EQ(Label(element, "lab_arcade_key_free"), "0") << "only the cleared kind's lobby";
    // Popping by type removes the result window and leaves both lobbies open, which the second
    // answer needs.
    gui->PopWindow(typeid(VxContentsResultWindow));
    Answer(R::SUCCESS, Kind::ELEMENT, {});
    EXPECT_EQ(Label(element, "lab_arcade_key_free"), "5");
}

TEST_F(QuickClearHandlerTest, OtherKindsAndRefusalsOpenNoResult) {
    SetText(6, "T6");
    struct Case {
        const char* name;
        R result;
        Kind kind;
        const char* box;
    };
    // The stage row carries SUCCESS and still expects no window, so the kind decides there and not
    // the result. An empty box text means that nothing is shown, as for the level condition, which
    // is refused silently.
    const Case cases[] = {
        {"a stage quick clear", R::SUCCESS, Kind::STAGE, ""},
        {"no stamina", R::FAIL_COST, Kind::ELEMENT, "스테미나가 부족합니다."},
        {"full bag", R::FULL_INVENTORY, Kind::TREASURE, "가방이 가득찼습니다."},
        {"level condition", R::FAIL_CONDITION_LEVEL, Kind::ELEMENT, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gains are passed even with a refusal, so a missing result window cannot be put down to
        // an empty item list.
        Answer(c.result, c.kind, Gains());
        EXPECT_EQ(gui->ContentsResultWindow(), nullptr);
        // Every pushed window is popped after this check. Without that, the silent level condition
        // case would read the full bag box left by the case before it.
        EXPECT_EQ(TopBoxText(), c.box);
        while (!gui->PushWindows().empty()) gui->PopWindow();
    }
}

TEST_F(QuickClearHandlerTest, AContentsLeaveHandsItsGainsAndItsOutcomeToTheResult) {
    struct Case {
        Kind kind;
        VxBattleResult outcome;
        bool victory;
    };
    // One won and one lost content are enough to see both sprites switch, since the loop checks
    // that one is active exactly when the other is not.
    const Case cases[] = {{Kind::TREASURE, VxBattleResult::VICTORY, true},
                          {Kind::GURDIAN_BRIDGE, VxBattleResult::DEFEAT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        VxPkt_HS2C_DUNGEON_LEAVE body;
        body.m_resultInfo.m_dungeonType = static_cast<std::uint16_t>(c.kind);
        // The outcome travels in the key part of the result info, while the kind sits beside it.
        // Both are narrowed to 16 bits for the message.
        body.m_resultInfo.m_key.m_battleResult = static_cast<std::uint16_t>(c.outcome);
        body.m_getItems = Gains();
        handlers.OnHS2C_DUNGEON_LEAVE(body);
        Step(1);
        VxContentsResultWindow* result = gui->ContentsResultWindow();
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->IsQuickClear());
        EXPECT_EQ(Child(result, "spr_victory")->activeSelf(), c.victory);
        EXPECT_EQ(Child(result, "spr_defeat")->activeSelf(), !c.victory);
        EXPECT_EQ(Children(result->RewardGrid()).size(), 1u);
        // Without this pop the next pass could find the earlier window still open and pass its
        // null check without a new one being opened.
        gui->PopWindow(typeid(VxContentsResultWindow));
    }
}

TEST_F(QuickClearHandlerTest, TheResultManagerKeepsTheGainsAndTheWindowShowsThemFromThere) {
    VxContentsElementManager* held = VxContentsElementManager::Instance();
    ASSERT_NE(held, nullptr);
    // The manager is a singleton and may still hold a list from earlier work, so the test starts
    // by dropping it.
    held->ClearGetItems();
    VxGainedItemInfo ring;
    ring.m_itemCode = 603;
    ring.m_amount = 2;
    // A leave keeps its gains in the manager.
    VxPkt_HS2C_DUNGEON_LEAVE leave;
    leave.m_resultInfo.m_dungeonType = static_cast<std::uint16_t>(Kind::TREASURE);
    leave.m_resultInfo.m_key.m_battleResult = static_cast<std::uint16_t>(VxBattleResult::VICTORY);
    // The two entries differ in code and amount, so reading the code at index 0 and the amount at
    // index 1 also confirms their order.
    leave.m_getItems = {Gains()[0], ring};
    handlers.OnHS2C_DUNGEON_LEAVE(leave);
    Step(1);
    // The list is optional: having no value means no list is held, which is a different state from
    // holding an empty one.
    ASSERT_TRUE(held->GetItems().has_value());
    ASSERT_EQ(held->GetItems()->size(), 2u);
    EXPECT_EQ((*held->GetItems())[0].m_itemCode, 601);
    EXPECT_EQ((*held->GetItems())[1].m_amount, 2);
    VxContentsResultWindow* result = gui->ContentsResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Children(result->RewardGrid()).size(), 2u);
    // The window redraws from the manager, whoever stored the list there.
    held->SetGetItems({ring});
    // Storing a list does not by itself promise a redraw, so the window is updated by hand. The
    // cell count goes from 2 to 1 here and to 0 once the list is cleared.
    result->UpdateWindow();
    EXPECT_EQ(Children(result->RewardGrid()).size(), 1u);
    held->ClearGetItems();
    result->UpdateWindow();
    EXPECT_TRUE(Children(result->RewardGrid()).empty()) << "no list, no cells";
    // A quick clear replaces the list, also in a result window still open.
    Answer(R::SUCCESS, Kind::ELEMENT, Gains());
    ASSERT_TRUE(held->GetItems().has_value());
    ASSERT_EQ(held->GetItems()->size(), 1u);
    EXPECT_EQ((*held->GetItems())[0].m_amount, 7);
    // The same pointer shows that the open window was reused. Its grid had just been emptied, so
    // the single cell below comes from this answer.
    ASSERT_EQ(gui->ContentsResultWindow(), result);
    EXPECT_EQ(Children(result->RewardGrid()).size(), 1u);
    gui->PopWindow(typeid(VxContentsResultWindow));
}

}  // namespace
}  // namespace vx_test
