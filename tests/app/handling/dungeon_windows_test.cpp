// The windows the dungeon answers open and close, on the game's templates: a content's knock opens its
// window once and refreshes it afterwards; a STAGE VICTORY at stage 40 (and only there) opens the
// review window; a content's leave opens the result window (and the promotion effect for a gateway
// VICTORY); the supply depot's leave closes the automatic hunting window with the reward chime; a
// failed element run goes back to the stage; the chicken world's result closes itself after 5 s into
// the automatic re-challenge; the pause answer opens the pause window and the resume answer closes it.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "../../ui/framework/gui_fixture.h"
#include "app/handling/host_handlers.h"
#include "counting_master_window.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/time.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/chicken_world_mode.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_info_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/gateway_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/pause_window.h"
#include "ui/windows/promotion_fx_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxDungeonType;

// Answers are handed straight to the handlers, a frame is stepped, and the result is read from the
// gui's window accessors, the sound objects, the time scale or the transaction queue, where
// outgoing requests wait and can be inspected without a server. The queue, the account and the
// mode manager are shared instances, so the set-up gives them a known state: one selected
// character whose current stage is 17. Tests that loop over cases have to clear or order them with
// care, because windows and requests outlive a single pass.
class DungeonWindowsTest : public vx_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The queue is a shared instance; without the reset, requests left by an earlier test
        // would spoil the exact counts and the empty checks below.
        VxTransactionQueue::Instance().ResetState();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        // The account holds the character through a shared pointer; this raw pointer is valid only
        // while that entry stays in the list.
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 3;
        // Must equal the character id above, since the selected character is found by it.
        my->m_myInfo.m_selectedCharacterId = 3;
        // Any return to the stage is expected to ask for 17, a number used nowhere else as a
        // dungeon id, so a match can't come from the leave answer.
        character->m_dungeonInfo.m_stage = 17;
    }
    void TearDown() override {
        // Queued requests are dropped before the base fixture takes the gui down.
        VxTransactionQueue::Instance().ResetState();
        GuiFixture::TearDown();
    }
    // Sends a knock with result 0 for the given kind, then steps one frame before the caller looks
    // at the windows.
    void Knock(Kind kind) {
        handlers.OnHS2C_DUNGEON_KNOCK(
            VxPkt_HS2C_DUNGEON_KNOCK(std::uint16_t{0}, static_cast<std::uint16_t>(kind)));
        Step(1);
    }
    // Fills in just the kind, the dungeon id and the outcome. Everything else in the body keeps
    // its default, so tests built on this helper cover a leave without rewards.
    void Leave(Kind kind, VxBattleResult outcome, std::uint64_t id) {
        VxPkt_HS2C_DUNGEON_LEAVE body;
        body.m_resultInfo.m_dungeonType = static_cast<std::uint16_t>(kind);
        body.m_resultInfo.m_key.m_dungeonId = id;
        body.m_resultInfo.m_key.m_battleResult = static_cast<std::uint16_t>(outcome);
        handlers.OnHS2C_DUNGEON_LEAVE(body);
        Step(1);
    }
    // Counts the sound objects that carry the chime's name and are in use at this moment; an
    // object that remains after its sound has ended is not counted.
    int ChimesPlaying() const {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "sfx_chimes_magic_bell_ding_1" && sound->IsUsed) ++n;
        return n;
    }

    VxHostHandlers handlers;
    VxCharacterInfo* character = nullptr;
};

TEST_F(DungeonWindowsTest, AContentsKnockOpensItsWindowOnceAndRefreshesItAfterwards) {
    struct Case {
        Kind kind;
        // A plain function pointer, so the lambdas in the table can't capture anything. Each one
        // spells out the base window as its return type, because the accessors return different
        // classes and the conversion needs an exact match.
        VxWindow* (*window)(VxGui&);
    };
    const Case cases[] = {
        {Kind::WORLD_BOSS, [](VxGui& g) -> VxWindow* { return g.WorldBossWindow(); }},
        {Kind::ELEMENT, [](VxGui& g) -> VxWindow* { return g.ElementDungeonWindow(); }},
        {Kind::TREASURE, [](VxGui& g) -> VxWindow* { return g.DungeonTreasureWindow(); }},
        {Kind::CHICKEN_WORLD, [](VxGui& g) -> VxWindow* { return g.ChickenWorldWindow(); }},
        {Kind::GURDIAN_BRIDGE, [](VxGui& g) -> VxWindow* { return g.GuardianBridgeWindow(); }},
        {Kind::GATEWAY, [](VxGui& g) -> VxWindow* { return g.GatewayWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        // The window must be absent first, otherwise finding it after the knock would prove
        // nothing.
        ASSERT_EQ(c.window(*gui), nullptr);
        Knock(c.kind);
        VxWindow* opened = c.window(*gui);
        ASSERT_NE(opened, nullptr) << "the knock answer opened no window";
        // Base and pushed windows are added together, so a duplicate is noticed whichever of the
        // two lists it lands in. The pointer comparison alone would miss a second window opened
        // beside the first.
        const std::size_t windows = gui->PushWindows().size() + gui->BaseWindows().size();
        Knock(c.kind);
        EXPECT_EQ(c.window(*gui), opened) << "the open window is kept";
        EXPECT_EQ(gui->PushWindows().size() + gui->BaseWindows().size(), windows) << "no second window";
    }
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "a contents knock sends nothing";
}

TEST_F(DungeonWindowsTest, OnlyAStageVictoryAtStageFortyOpensTheReviewWindow) {
    struct Case {
        VxBattleResult outcome;
        std::uint64_t stage;
        bool review;
    };
    // Stages 39 and 41 bracket the limit, while CLEAR and DEFEAT at 40 show that the stage number
    // alone isn't enough. The one case that opens the window has to stay last: nothing in the loop
    // closes it, so a case after it would find it open and fail.
    const Case cases[] = {
        {VxBattleResult::VICTORY, 39, false}, {VxBattleResult::VICTORY, 41, false},
        {VxBattleResult::CLEAR, 40, false},   {VxBattleResult::DEFEAT, 40, false},
        {VxBattleResult::VICTORY, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome) + " at " + std::to_string(c.stage));
        Leave(Kind::STAGE, c.outcome, c.stage);
        EXPECT_EQ(gui->ReviewWindow() != nullptr, c.review);
    }
}

TEST_F(DungeonWindowsTest, AContentsLeaveOpensTheResultWindowAndAGatewayVictoryThePromotionToo) {
    struct Case {
        Kind kind;
        VxBattleResult outcome;
        bool promotion;
    };
    const Case cases[] = {
        {Kind::GATEWAY, VxBattleResult::DEFEAT, false},
        {Kind::GATEWAY, VxBattleResult::VICTORY, true},
        {Kind::TREASURE, VxBattleResult::DEFEAT, false},
        {Kind::CHICKEN_WORLD, VxBattleResult::VICTORY, false},
        {Kind::GURDIAN_BRIDGE, VxBattleResult::DEFEAT, false},
        {Kind::ELEMENT, VxBattleResult::VICTORY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind) + " " + ToString(c.outcome));
        // Both windows from the previous case are removed and a frame is stepped, so that whatever
        // is found after the leave was opened by this case. On the first pass neither window is
        // open and the calls have nothing to remove.
        gui->PopWindow(typeid(VxContentsResultWindow));
        gui->PopWindow(typeid(VxPromotionFxWindow));
        Step(1);
        Leave(c.kind, c.outcome, 2);  // an empty reward list
        EXPECT_NE(gui->ContentsResultWindow(), nullptr);
        // Three VICTORY cases differ only in kind, and two GATEWAY cases only in outcome; together
        // they show that the promotion needs both conditions.
        EXPECT_EQ(gui->PromotionFxWindow() != nullptr, c.promotion);
    }
    EXPECT_GE(ChimesPlaying(), 1) << "the gateway's reward chime";
}

// An element information card without its template that counts its ticket refreshes.
class CountingElementCard : public VxElementDungeonInfoWindow {
    ENGINE_COMPONENT(CountingElementCard, VxElementDungeonInfoWindow)

public:
    // Reports success without looking up any child objects, which lets the card live on a bare
    // game object.
    bool Init() override { return true; }
    // Replaces the real refresh, which leaves the call count as the only trace of it.
    void UpdateTicket() override { ++tickets; }
    int tickets = 0;
};

TEST_F(DungeonWindowsTest, AFailedElementRunGoesBackToTheStageWithoutAResult) {
    engine::Ref<engine::GameObject> cardObject = engine::GameObject::Create("element card");
    auto* card = gui->AddWindow<CountingElementCard>(cardObject.get());
    // Adding the window isn't enough: the handler reaches the card through this registration, and
    // the refresh count below depends on it.
    gui->SetElementDungeonInfoWindow(card);
    Leave(Kind::ELEMENT, VxBattleResult::DEFEAT, 1001);
    EXPECT_EQ(card->tickets, 1) << "the open card shows the ticket count after the run";
    EXPECT_EQ(gui->ContentsResultWindow(), nullptr);
    // The queue holds requests of various types behind a common base, so the cast picks out the
    // enter requests and skips the others.
    std::vector<VxTxnDungeonEnter*> enters;
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* e = dynamic_cast<VxTxnDungeonEnter*>(t.get())) enters.push_back(e);
    ASSERT_EQ(enters.size(), 1u);
    // The packet is built from the queued transaction, which lets its fields be checked without
    // sending it.
    const VxPkt_C2HS_DUNGEON_ENTER request = enters[0]->RequestFor(1);
    EXPECT_EQ(request.m_dungeonType, 0) << "STAGE";
    // The leave carried id 1001, so 17 can only come from the character's current stage set up by
    // the fixture.
    EXPECT_EQ(request.m_dungeonId, 17u) << "the current stage";
}

TEST_F(DungeonWindowsTest, TheChickenWorldResultClosesItselfAfterFiveSecondsIntoTheAutomaticReChallenge) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    // The modes have to be initialised before the chicken world mode is fetched.
    ASSERT_TRUE(modes->Init());
    VxChickenWorldMode* mode = modes->ChickenWorldMode();
    ASSERT_NE(mode, nullptr);
    auto ticket = std::make_shared<VxItemData>();
    ticket->Code = 7001;
    // The mode knows its ticket by name, while the character's holdings go by item code. This row
    // joins the two: name to row, row to code 7001, code to the amount held.
    ticket->Name = VxChickenWorldMode::TICKET_GOODS;
    // The same row is entered under its code and under its name, so both ways of looking it up end
    // at one object.
    VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(7001, ticket);
    VxDataManager::Instance()->ItemTables().m_itemDataNameTable.TryAdd(ticket->Name, ticket);
    struct Case {
        bool autoChallenge;
        std::int64_t tickets;
        Kind kind;
        std::uint64_t id;
    };
    // Again with the switch and a ticket; else the stage (17, the current one).
    const Case cases[] = {
        {true, 1, Kind::CHICKEN_WORLD, 1}, {true, 0, Kind::STAGE, 17}, {false, 1, Kind::STAGE, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoChallenge) + " " + std::to_string(c.tickets));
        // Reset for each case, since the checks below count requests: none while the result is
        // open, exactly one after it closes.
        VxTransactionQueue::Instance().ResetState();
        VxItemNetKey key;
        key.m_uniqueId = 7001;
        key.m_itemCode = 7001;
        // The ticket key is the same in each case, so the second case's amount of 0 has to replace
        // the 1 held from the first.
        key.m_amount = c.tickets;
        character->SetItemAmount(key, 0.0);
        mode->SetAutoChallenge(c.autoChallenge);

        // Id 4 is not an expected id in any case: the re-challenge asks for 1 and the return for
        // 17, so the finished run's id isn't simply reused.
        Leave(Kind::CHICKEN_WORLD, VxBattleResult::VICTORY, 4);
        VxContentsResultWindow* result = gui->ContentsResultWindow();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->HasAutoCloseAction());
        Step(4 * 4 + 3, 0.25f);  // 4.75 s after the answer: still open, nothing sent
        EXPECT_NE(gui->ContentsResultWindow(), nullptr);
        EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
        // Two more steps of 0.25 s carry the clock from 4.75 s past the limit to 5.25 s. A quarter
        // is exact in binary floating point, so the steps add up without rounding error.
        Step(2, 0.25f);
        EXPECT_EQ(gui->ContentsResultWindow(), nullptr);
        std::vector<VxTxnDungeonEnter*> enters;
        for (const auto& t : VxTransactionQueue::Instance().Transactions())
            if (auto* e = dynamic_cast<VxTxnDungeonEnter*>(t.get())) enters.push_back(e);
        ASSERT_EQ(enters.size(), 1u) << "one request: the action's, none from the close";
        const VxPkt_C2HS_DUNGEON_ENTER request = enters[0]->RequestFor(1);
        EXPECT_EQ(request.m_dungeonType, static_cast<std::uint16_t>(c.kind));
        EXPECT_EQ(request.m_dungeonId, c.id);
    }
}

TEST_F(DungeonWindowsTest, TheSupplyDepotLeaveClosesTheAutomaticHuntingWindowWithTheChime) {
    gui->CreateAutoHuntWindow();
    Step(1);
    // Confirms that the window really was open; without this the null check after the leave would
    // pass even if the handler did nothing.
    ASSERT_NE(gui->AutoHuntWindow(), nullptr);
    Leave(Kind::SUPPLY_DEPOT, VxBattleResult::VICTORY, 0);
    EXPECT_EQ(gui->AutoHuntWindow(), nullptr);
    EXPECT_EQ(ChimesPlaying(), 1);
}

// The pause answer opens the pause window with the mode manager's dungeon kind (the answer's own kind
// is not read); the window's continue asks to resume, and the resume answer closes it, gives the time
// scale back and refreshes the main window's skill slots. Both answers hand over the play time; a
// refused answer does nothing.
TEST_F(DungeonWindowsTest, ThePauseAnswerOpensThePauseWindowAndTheResumeAnswerClosesIt) {
    vx_test::CountingMasterWindow* master = vx_test::CountingMasterWindow::Open();
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    using R = VxPkt_HS2C_DUNGEON_PAUSE_PLAY::Result;
    // The answer always names ARENA, a kind the test never enters. When the window reports GATEWAY
    // or STAGE, the value must therefore have come from the mode manager.
    auto Answer = [&](R r, bool pause, std::int32_t playTime) {
        handlers.OnHS2C_DUNGEON_PAUSE_PLAY(VxPkt_HS2C_DUNGEON_PAUSE_PLAY(
            static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(Kind::ARENA), pause, playTime));
        Step(1);
    };
    // Starts the mode's enter routine and steps one frame for it. The assertion leaves only this
    // lambda: a wrong mode marks the test as failed, but the test body carries on.
    auto Enter = [&](VxGameModeType type) {
        modes->StartRoutine(modes->OnEnter(type));
        Step(1);
        ASSERT_EQ(modes->GetCurrentModeType(), type);
    };
    // The time scale is global, so it is set to 1 first to make the stop at 0 and the later return
    // to 1 visible.
    engine::Time::SetTimeScale(1.0f);
    // The modes enter without their tables here.
    ExpectError("no gateway row or monster for the gateway step");
    // Both expected errors are announced before the first mode is entered, because they are logged
    // during the entries.
    ExpectError("no stage row for the current stage");

    Enter(VxGameModeType::GATEWAY);
    // Taken after the entry, so any slot refresh caused by entering the mode is already in the
    // baseline.
    const int mainSlots = master->mainSkillSlots;
    const int tabSlots = master->skillSlots;
    Answer(R::DUPULICATE_PROCESS, true, 9);
    EXPECT_EQ(gui->PauseWindow(), nullptr);
    // The refused answer carried 9; a play time still at 0 shows that the result is checked before
    // the time is handed over.
    EXPECT_FLOAT_EQ(master->PlayTime(), 0.0f);

    Answer(R::SUCCESS, true, 42);
    VxPauseWindow* pause = gui->PauseWindow();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->CurrentDungeonType(), Kind::GATEWAY);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(master->PlayTime(), 42.0f);
    EXPECT_EQ(master->mainSkillSlots, mainSlots) << "a pause refreshes no slots";
    EXPECT_EQ(master->skillSlots, tabSlots);
    // This pause is ended by hand, without a resume answer, and the time scale is put back
    // explicitly so that the stage part starts from a running game.
    gui->PopWindow(typeid(VxPauseWindow));
    engine::Time::SetTimeScale(1.0f);

    Enter(VxGameModeType::STAGE);
    Answer(R::SUCCESS, true, 50);
    // Read after the pause answer, so the increase of one checked at the end belongs to the resume
    // alone.
    const int mainSlotsPaused = master->mainSkillSlots;
    const int tabSlotsPaused = master->skillSlots;
    pause = gui->PauseWindow();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->CurrentDungeonType(), Kind::STAGE);
    // The click only queues a request. The window stays until a successful answer arrives, which
    // the refused one below relies on.
    pause->OnClickContinue();
    std::vector<VxTxnDungeonPausePlay*> resumes;
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* r = dynamic_cast<VxTxnDungeonPausePlay*>(t.get())) resumes.push_back(r);
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_FALSE(resumes[0]->RequestFor(1).m_isPause);
    Answer(R::DUPULICATE_PROCESS, false, 60);
    EXPECT_NE(gui->PauseWindow(), nullptr) << "a refused resume keeps the pause";
    // Still the 50 from the pause: the 60 in the refused answer was ignored.
    EXPECT_FLOAT_EQ(master->PlayTime(), 50.0f);

    Answer(R::SUCCESS, false, 61);
    EXPECT_EQ(gui->PauseWindow(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the closed window plays again";
    EXPECT_EQ(master->mainSkillSlots, mainSlotsPaused + 1);
    EXPECT_EQ(master->skillSlots, tabSlotsPaused + 1);
    EXPECT_FLOAT_EQ(master->PlayTime(), 61.0f);
}

}  // namespace
