// The main window's heads-up display from its real template: both skill strips filled from the
// selected preset and the usable slot count, their cool-down ticks, the boss control states with the
// last stage, the give-up that only a mode in READY or PLAY accepts, the mode arrangement and stage
// caption, the boss, limit-time and drain bars, the gift box and the development panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/own_hunter.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/skill_slot.h"
#include "combat/hunter_stats.h"
#include "combat/monster_stats.h"
#include "core/base/setting_manager.h"
#include "data/kinds/buff_effect_type.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/slot_tables.h"
#include "engine/ui/controls.h"
#include "master_window_fixture.h"
#include "model/game_info.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "net/client/host_transactions.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/battle_result.h"

namespace {

using vx_test::MasterWindowTest;
using vx_test::Queued;

// Checks what the main window's play display shows and which requests it queues. A test prepares
// the character record, the data tables or the running mode, then calls a window method or sends a
// click, and reads the result from controls found by name or from the transaction queue.
// SkillPreset and SlotLimit supply the two inputs of the skill strips, and Looks folds a strip
// into one letter per slot so that a whole strip compares as a string. Preparing data mostly
// redraws nothing, so the update call has to follow it. Queued requests pile up, which is why
// tests that count them reset the queue between cases.
class MasterWindowHudTest : public MasterWindowTest {
protected:
    // A selected skill preset whose first four entries hold skill books 501 to 504.
    void SkillPreset() {
        VxPresetNetInfo record;
        // The same number 1 is selected below and passed to ChangeSkillPreset later; the strips
        // show the selected preset.
        record.m_value2 = 1;
        for (std::uint32_t i = 0; i < 10; ++i) {
            VxPresetSlotInfo slot;
            // Entries 4 to 9 keep zero in both fields and stand for empty slots, which Looks
            // reports as '-' when they are usable.
            slot.m_firstId = i < 4 ? 900 + i : 0;
            slot.m_value2 = i < 4 ? 501 + i : 0;
            record.m_slots.push_back(slot);
        }
        // Gives the books 501 to 504 their item rows, each with its own icon name, so a cell's
        // sprite tells which book it holds.
        for (std::int32_t i = 0; i < 4; ++i)
            Row(501 + i, "book " + std::to_string(i), "icon_book_" + std::to_string(i));
        character->SetSkillPresetInfo(record);
        VxSettingManager::Instance()->SetSelectedSkillSlot(1);
    }
    // The usable slot count through the slot expansion row of the character's skill slot level.
    void SlotLimit(std::int32_t count) {
        auto row = std::make_shared<VxSlotExpansionData>();
        // Level and count are the same number, so a recorded level of 4 leads to the row that
        // grants 4 slots. A later call adds another row and moves the record on to it.
        row->SlotLevel = count;
        row->SlotCount = count;
        dm->SlotTables().m_slotExpansionList.push_back(row);
        VxHunterRecordInfo record;
        record.m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
        record.m_value = count;
        character->SetRecordInfo(record);
    }
    static VxHunterActor* MakeHunter() { return vx_test::MakeOwnHunter(1000, 400); }
    // "E" equipped with its icon, "O" open, "L" locked, per slot.
    static std::string Looks(VxMasterWindow* w, bool play) {
        std::string out;
        for (int i = 0; i < VxMasterWindow::SLOT_COUNT; ++i) {
            VxCellSkillSlot* cell = play ? w->PlaySlot(static_cast<VxSkillSlotIndex>(i))
                                         : w->MainSlot(static_cast<VxSkillSlotIndex>(i));
            // A missing cell ends the string at once, so the position of the '?' is the index of
            // the slot that was not found.
            if (!cell) return out + "?";
            // The open and lock marks are tested before the icon, so an icon left active under
            // either of them does not count as equipped. '-' is a usable slot with nothing in it.
            if (cell->m_goOpenSlot->activeSelf())
                out += 'O';
            else if (cell->m_goLockSlot->activeSelf())
                out += 'L';
            else
                out += cell->m_texIcon->gameObject().activeSelf() ? 'E' : '-';
        }
        return out;
    }
    bool Enabled(const char* name) const {
        const engine::GameObject* obj = Find(name);
        const auto* button = obj ? obj->GetComponent<engine::ui::Button>() : nullptr;
        // A missing object or one without a Button component reads as disabled, the same as a
        // button switched off.
        return button && button->isEnabled();
    }
    engine::ui::Slider* Bar(const char* name) const {
        return VxUtil::FindChildComponent<engine::ui::Slider>(&master->gameObject(), name);
    }
};

TEST_F(MasterWindowHudTest, BothStripsShowThePresetUpToTheLimitThenOneOpenSlot) {
    SkillPreset();
    // No expansion row exists yet and three slots are usable: the fourth book is in the preset but
    // its slot is only the open one, and the other six are locked (3 + 1 + 6 = 10).
    master->UpdateMainSkillSlot();
    EXPECT_EQ(Looks(master, false), "EEEOLLLLLL");
    EXPECT_EQ(Looks(master, true), "EEEOLLLLLL");
    VxCellSkillSlot* first = master->MainSlot(VxSkillSlotIndex::SKILL_SLOT_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_texIcon->spriteName, "icon_book_0");
    EXPECT_EQ(first->gameObject().name(), "SKILL_SLOT_1");

    SlotLimit(4);
    master->UpdateMainSkillSlot();
    EXPECT_EQ(Looks(master, false), "EEEEOLLLLL") << "the open slot became an equipped one";
    EXPECT_EQ(Looks(master, true), "EEEEOLLLLL");

    // With all ten slots usable there are four books and six empty slots, and no position is left
    // for an open or locked one.
    SlotLimit(10);
    master->UpdateMainSkillSlot();
    EXPECT_EQ(Looks(master, false), "EEEE------") << "ten usable slots leave none open";
}

TEST_F(MasterWindowHudTest, TheStripsRunTheHuntersSkillsAndCountTheirCoolDown) {
    SkillPreset();
    VxHunterActor* hunter = MakeHunter();
    // The stats receive a plain pointer to this row, so the shared pointer has to stay in scope
    // while the slots are used.
    auto skill = std::make_shared<VxSkillData>();
    hunter->Stats()->SetSkillSlot(0, skill.get(), nullptr, true);
    // Index 6 is the seventh slot. The hunter does hold a skill there, so the null found in
    // SKILL_SLOT_7 below comes from the limit of three and not from an empty hunter slot.
    hunter->Stats()->SetSkillSlot(6, skill.get(), nullptr, true);  // beyond the limit
    master->UpdateMainSkillSlot();
    VxCellSkillSlot* main = master->MainSlot(VxSkillSlotIndex::SKILL_SLOT_1);
    VxCellSkillSlot* play = master->PlaySlot(VxSkillSlotIndex::SKILL_SLOT_1);
    ASSERT_TRUE(main && play);
    ASSERT_NE(main->Skill(), nullptr);
    EXPECT_EQ(main->Skill().get(), hunter->Stats()->GetSkillSlot(0));
    EXPECT_EQ(master->MainSlot(VxSkillSlotIndex::SKILL_SLOT_7)->Skill(), nullptr)
        << "a locked slot runs nothing";

    VxSkillSlot* running = hunter->Stats()->GetSkillSlot(0);
    running->m_isReady = false;
    running->m_fullCoolTime = 8.0f;
    // 4.2 of 8 seconds left gives the label "4", so the count is not rounded up, and a block fill
    // of 4.2 / 8 = 0.525.
    running->m_remainCoolTime = 4.2f;
    master->TickMainSkillSlot();
    EXPECT_TRUE(main->m_sprBlock->gameObject().activeSelf());
    EXPECT_EQ(main->m_labCooltime->text, "4");
    EXPECT_FALSE(play->m_sprBlock->gameObject().activeSelf()) << "each strip ticks on its own";
    master->TickPlaySkillSlot();
    EXPECT_NEAR(play->m_sprBlock->fillAmount(), 4.2f / 8.0f, 1e-5);

    // The hints follow the open tab and belong to the main strip alone; the play strip keeps its
    // own hidden even on the skill tab.
    master->OpenMenu(VxMenuCategory::MENU_SKILL, true);
    EXPECT_TRUE(main->m_goUnequipDesc->activeSelf()) << "the skill tab shows the unequip hints";
    EXPECT_FALSE(play->m_goUnequipDesc->activeSelf());
    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, true);
    EXPECT_FALSE(main->m_goUnequipDesc->activeSelf());
}

TEST_F(MasterWindowHudTest, AChangeOfSkillPresetInTheGameStateRefillsTheStrips) {
    SkillPreset();
    master->UpdateMainSkillSlot();
    ASSERT_EQ(Looks(master, false), "EEEOLLLLLL");
    // The new limit is set without calling UpdateMainSkillSlot, so the changed strip below proves
    // that the preset change itself triggers the refill. Four books and five usable slots give
    // four 'E', one '-', one 'O' and four 'L'.
    SlotLimit(5);
    VxGameInfo::Instance()->ChangeSkillPreset(1);
    EXPECT_EQ(Looks(master, false), "EEEE-OLLLL");
}

TEST_F(MasterWindowHudTest, TheHuntersHitPointsShowOnThePlayPanel) {
    VxHunterActor* hunter = MakeHunter();
    // The hunter starts with 400 hit points; 400 - 100 = 300, and 300 / 400 = 0.75 on the bar.
    hunter->Stats()->ReduceHp(100);
    master->UpdateMyHp();
    EXPECT_EQ(Text("lab_my_hp"), "300 / 400");
    EXPECT_FLOAT_EQ(Bar("pos_my_hp")->value(), 0.75f);
}

TEST_F(MasterWindowHudTest, EachBossControlStateShowsItsControls) {
    // The two enabled flags are read only where the matching button is shown, so their value means
    // nothing in rows that hide it.
    struct Case {
        VxMenuButtonState state;
        bool call, callEnabled, appear, portal, portalEnabled, side, giveUp;
    };
    // ENABLE and DISABLE show the same controls and differ in whether the call and the portal can
    // be pressed. APPEAR trades the call for the boss mark and the give-up controls, and NONE
    // hides the whole group.
    const Case cases[] = {
        {VxMenuButtonState::ENABLE, true, true, false, true, true, true, false},
        {VxMenuButtonState::DISABLE, true, false, false, true, false, true, false},
        {VxMenuButtonState::APPEAR, false, false, true, true, false, true, true},
        {VxMenuButtonState::NONE, false, false, false, false, false, false, false},
    };
    // Stage 12 stands for an ordinary top stage. At LAST_STAGE the call, the boss mark, the
    // give-up and the auto-boss toggle stay hidden in all four states, while the portal and the
    // package button behave as before.
    for (std::uint64_t top : {std::uint64_t{12}, VxCharacterInfo::LAST_STAGE}) {
        character->m_dungeonInfo.m_topStage = top;
        const bool last = top == VxCharacterInfo::LAST_STAGE;
        for (const Case& c : cases) {
            SCOPED_TRACE(ToString(c.state) + (last ? " at the last stage" : ""));
            master->SetBossCallButtonState(c.state);
            EXPECT_EQ(Shown("btn_boss_call"), c.call && !last);
            if (c.call && !last) {
                EXPECT_EQ(Enabled("btn_boss_call"), c.callEnabled);
            }
            EXPECT_EQ(Shown("boss_appear"), c.appear && !last);
            EXPECT_EQ(Shown("btn_portal"), c.portal);
            if (c.portal) {
                EXPECT_EQ(Enabled("btn_portal"), c.portalEnabled);
            }
            EXPECT_EQ(Shown("btn_month_package"), c.side);
            EXPECT_EQ(Shown("btn_giveup"), c.giveUp && !last);
            EXPECT_EQ(Shown("tgl_auto_boss"), c.giveUp && !last);
        }
    }
}

TEST_F(MasterWindowHudTest, GiveUpIsAcceptedOnlyWhileTheModeIsInReadyOrPlay) {
    // The stage and the gateway step differ, so the id 5 in the later request can only have come
    // from the gateway field.
    character->m_dungeonInfo.m_stage = 37;
    character->m_dungeonInfo.m_gatewayStage = 5;
    master->SetGameMode(VxDungeonType::STAGE);
    engine::GameObject* giveUp = Find("btn_giveup");
    ASSERT_NE(giveUp, nullptr);
    // The running mode: the mode manager's empty mode, put in each state.
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    VxGameMode* mode = modes->CurrentMode();
    ASSERT_NE(mode, nullptr);
    // CLEAR is neither READY nor PLAY, so the press below has to leave the next state, the queue
    // and the auto-boss flag alone.
    mode->ChangeUpdateImmediate(VxGameModeState::CLEAR);
    master->SetBossCallButtonState(VxMenuButtonState::APPEAR);
    master->SetIsAutoBoss(true);

    master->OnClickGiveUp();  // the mode is in CLEAR
    EXPECT_NE(mode->NextState(), VxGameModeState::GIVE_UP);
    EXPECT_TRUE(Queued<VxTxnDungeonLeave>().empty()) << "the run's own routine reports it";
    EXPECT_TRUE(master->IsAutoBoss());

    // STAGE: the running mode's give-up; the stage leave request is the stage mode's own.
    mode->ChangeUpdateImmediate(VxGameModeState::PLAY);
    master->OnClickGiveUp();
    EXPECT_EQ(mode->NextState(), VxGameModeState::GIVE_UP);
    EXPECT_FALSE(giveUp->activeSelf());
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0) << "not the stage mode: none from the window";

    // The mode returns to PLAY first, because the press above left GIVE_UP as the next state and
    // the check after this click would otherwise prove nothing.
    mode->ChangeUpdateImmediate(VxGameModeState::PLAY);
    master->SetGameMode(VxDungeonType::GATEWAY);
    SendClick(giveUp);
    EXPECT_EQ(mode->NextState(), VxGameModeState::GIVE_UP);
    // Outside the stage the window has two duties on one press: it moves the mode to GIVE_UP and
    // queues the leave request itself.
    auto leave = Queued<VxTxnDungeonLeave>();
    ASSERT_EQ(leave.size(), 1u);
    auto info = leave[0]->RequestFor(leave[0]->Id()).m_resultInfo;
    EXPECT_EQ(info.m_dungeonType, static_cast<std::uint16_t>(VxDungeonType::GATEWAY));
    EXPECT_EQ(info.m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
    EXPECT_EQ(info.m_key.m_dungeonId, 5u) << "the gateway dungeon's id";

    // Emptied before the next case, so that a size of one counts the new request alone.
    VxTransactionQueue::Instance().ResetState();
    character->m_dungeonInfo.m_elementStage = 31;
    // Called directly, so no mode state is consulted here. The request carries the kept index 31
    // itself, not the floor number that the caption derives from its row.
    master->SendGiveUpLeave(VxDungeonType::ELEMENT);
    leave = Queued<VxTxnDungeonLeave>();
    ASSERT_EQ(leave.size(), 1u);
    info = leave[0]->RequestFor(leave[0]->Id()).m_resultInfo;
    EXPECT_EQ(info.m_dungeonType, static_cast<std::uint16_t>(VxDungeonType::ELEMENT));
    EXPECT_EQ(info.m_key.m_dungeonId, 31u) << "the element dungeon's index";
    EXPECT_EQ(info.m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));

    VxTransactionQueue::Instance().ResetState();
    // Set to a value other than both run ids below, so a request built from the caption's step
    // would fail the comparison.
    character->m_dungeonInfo.m_treasureValue = 3;  // the step the caption shows
    // The negative id shows the widening: -2 becomes 18446744073709551614 in the unsigned 64-bit
    // field, whereas going through an unsigned 32-bit value would give 4294967294.
    for (const std::int32_t id : {8, -2}) {
        SCOPED_TRACE(id);
        VxTransactionQueue::Instance().ResetState();
        character->m_dungeonInfo.TreasureId() = id;
        master->SendGiveUpLeave(VxDungeonType::TREASURE);
        const auto treasure = Queued<VxTxnDungeonLeaveTreasure>();
        ASSERT_EQ(treasure.size(), 1u);
        const auto treasureInfo = treasure[0]->RequestFor(treasure[0]->Id()).m_resultInfo;
        EXPECT_EQ(treasureInfo.m_key.m_dungeonId, static_cast<std::uint64_t>(static_cast<std::int64_t>(id)))
            << "the run's id, widened with its sign";
        EXPECT_EQ(treasureInfo.m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
    }
    master->SendGiveUpLeave(VxDungeonType::WORLD_BOSS);
    // The one request still counted is the treasure leave from the loop's last pass; the world
    // boss call added none.
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 1) << "other kinds send nothing";

    modes->StopGameMode();
    VxTransactionQueue::Instance().ResetState();
    master->OnClickGiveUp();
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0) << "no run, no give-up";
}

TEST_F(MasterWindowHudTest, TheModeArrangesTheTopAndWritesTheCaption) {
    SetText(VxMasterWindow::TEXT_CHEST_TREASURE, "Chests");
    character->m_dungeonInfo.m_stage = 0;
    master->SetGameMode(VxDungeonType::STAGE);
    EXPECT_EQ(Text("lab_floor"), "STAGE 1") << "stage 0 reads as 1";
    EXPECT_TRUE(Shown("pos_top_info"));
    EXPECT_TRUE(Shown("pos_gold"));
    EXPECT_TRUE(Shown("btn_boss_call")) << "no boss out: the call is offered";
    EXPECT_FALSE(Shown("enemy_hp"));

    // This mode clears the top area, gold included, which the treasure mode below has to bring
    // back.
    master->SetGameMode(VxDungeonType::WORLD_BOSS);
    EXPECT_FALSE(Shown("pos_top_info"));
    EXPECT_FALSE(Shown("pos_gold"));
    EXPECT_FALSE(Shown("pos_top_menu_l"));
    EXPECT_FALSE(Shown("btn_boss_call"));
    EXPECT_EQ(Text("lab_floor"), "Level 1");

    master->SetGameMode(VxDungeonType::TREASURE);
    EXPECT_EQ(Text("lab_floor"), "STAGE 0") << "the treasure stage keeps its 0";
    EXPECT_TRUE(Shown("pos_chest_crash"));
    EXPECT_EQ(Text("lab_chest_crash_desc"), "Chests");
    EXPECT_TRUE(Shown("pos_gold"));
    // The count is written with a thousands separator.
    master->SetChestClashCount(1234);
    EXPECT_EQ(Text("lab_chest_crash_count"), "1,234");
    // The chicken world uses the same count panel as the treasure mode, with its own description
    // text.
    SetText(VxMasterWindow::TEXT_CHEST_OTHER, "Chickens");
    master->SetGameMode(VxDungeonType::CHICKEN_WORLD);
    EXPECT_EQ(Text("lab_chest_crash_desc"), "Chickens");
    EXPECT_TRUE(Shown("pos_chest_crash"));

    // The caption is reached in steps: kept gateway step 4, the row with id 4, then the promotion
    // name stored under language 0 and key 4.
    auto step = std::make_shared<VxDungeonGatewayData>();
    step->id = 4;
    dm->DungeonTables().m_dungeonGatewayTable.TryAdd(4, step);
    dm->m_langPromotionTable.GetOrAdd(0).GetOrAdd(4) = "Knight";
    VxLangMgr::Instance()->SetLanguage(0);
    character->m_dungeonInfo.m_gatewayStage = 4;
    master->SetGameMode(VxDungeonType::GATEWAY);
    EXPECT_EQ(Text("lab_floor"), "Knight") << "the promotion of the gateway step";
    EXPECT_FALSE(Shown("pos_chest_crash"));

    SetText(VxMasterWindow::TEXT_ELEMENT_FLOOR, "Floor {0}");
    // Index and floor differ on purpose of the check: 31 is looked up and its stage 6 is written,
    // so printing the index would read "Floor 31".
    auto floor = std::make_shared<VxDungeonElementData>();
    floor->uniqueIndex = 31;
    floor->stage = 6;
    dm->DungeonTables().m_dungeonElementTable.TryAdd(31, floor);
    character->m_dungeonInfo.m_elementStage = 31;
    master->SetGameMode(VxDungeonType::ELEMENT);
    EXPECT_EQ(Text("lab_floor"), "Floor 6") << "the floor of the row at the kept index";
    EXPECT_FALSE(Shown("pos_chest_crash"));
    EXPECT_TRUE(Shown("btn_giveup"));
    EXPECT_EQ(master->GameMode(), VxDungeonType::ELEMENT);
}

TEST_F(MasterWindowHudTest, TheBarsFollowTheBossAndTheLimitTimeOnlyWhilePlaying) {
    engine::ui::Slider* hp = Bar("enemy_hp");
    engine::ui::Slider* limit = Bar("skill_time");
    ASSERT_TRUE(hp && limit);
    master->UpdateEnemyHP();  // no boss stored: nothing
    EXPECT_FLOAT_EQ(hp->value(), 1.0f);

    SetText(VxMasterWindow::TEXT_FREEZE, "[Freeze]");
    SetText(VxMasterWindow::TEXT_AIRBORNE, "[Air]");
    VxMonsterData row;
    // Three immunities are listed but only two tags appear: FREEZE_DMG_DOWN adds nothing to the
    // label, and the others keep their order in the row.
    row.immunities = {VxBuffEffectType::AIRBORNE, VxBuffEffectType::FREEZE_DMG_DOWN,
                      VxBuffEffectType::FREEZE};
    // The stats point at the row and the window reads these stats again in UpdateEnemyHP, which
    // takes no argument, so both locals have to outlive those calls.
    VxMonsterStats boss;
    boss.ResetStats();
    boss.m_monsterData = &row;
    boss.SetTestValues(1000, 1000);
    master->SetBossHp(&boss);
    EXPECT_TRUE(hp->gameObject().activeSelf());
    EXPECT_TRUE(limit->gameObject().activeSelf());
    EXPECT_EQ(Text("lab_hp"), "[Air][Freeze]") << "in the row's order";
    // 1000 - 600 leaves 400, so the bar stands at 0.4, but only after UpdateEnemyHP; reducing the
    // hit points does not move it.
    boss.ReduceHp(600);
    master->UpdateEnemyHP();
    EXPECT_FLOAT_EQ(hp->value(), 0.4f);

    master->SetClearLimitTime(0.3f);
    EXPECT_FLOAT_EQ(limit->value(), 1.0f) << "outside PLAY the bar stays";
    master->SetBossKillAttackTime(30.0f);
    EXPECT_FLOAT_EQ(limit->value(), 1.0f);
    // This switch opens the limit bar to both setters, which had no effect on it before.
    master->SetActiveBossKillTime(true);
    master->SetClearLimitTime(0.3f);
    EXPECT_FLOAT_EQ(limit->value(), 0.3f);
    // This setter takes a time where the one above takes the bar's ratio: 30 fills half of the
    // bar.
    master->SetBossKillAttackTime(30.0f);
    EXPECT_FLOAT_EQ(limit->value(), 0.5f);

    master->Refresh();
    EXPECT_FALSE(hp->gameObject().activeSelf());
    EXPECT_FALSE(limit->gameObject().activeSelf());
    // Shown again after Refresh, the bar starts with no immunity text and full, with nothing left
    // of the boss at 0.4.
    master->SetVisibleBossHp(true);
    EXPECT_EQ(Text("lab_hp"), "");
    EXPECT_FLOAT_EQ(hp->value(), 1.0f);
}

TEST_F(MasterWindowHudTest, TheBossCallNeedsTheStageModesConsent) {
    // The clear count serves as a marker: it stays 4 as long as a call is refused and drops to 0
    // when one is accepted.
    character->m_dungeonInfo.m_stageClearCount = 4;
    master->SetGameMode(VxDungeonType::STAGE);
    ASSERT_TRUE(Shown("btn_boss_call"));
    master->OnClickBossCall();  // no stage mode running
    EXPECT_EQ(character->m_dungeonInfo.m_stageClearCount, 4u);
    EXPECT_TRUE(Shown("btn_boss_call"));

    // The stage mode running, first in READY without the server's boss record. Its own enter runs
    // without stage rows here.
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    // The expected error is announced before the mode is entered, since entering is what logs it.
    ExpectError("no stage row for the current stage");
    modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
    VxStageMode* stage = modes->StageMode();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(modes->CurrentMode(), stage);
    stage->ChangeUpdateImmediate(VxGameModeState::READY);
    // Two conditions fail at once here, the state and the boss record; both are supplied before
    // the accepted call.
    master->OnClickBossCall();  // not in PLAY, and no boss record yet
    EXPECT_FALSE(stage->IsStageReset());
    EXPECT_EQ(character->m_dungeonInfo.m_stageClearCount, 4u);

    // In PLAY with the boss record (of no monster row: the spot places nothing) and monsters still
    // to come.
    modes->SetStageBossMonsterInfo(VxMonsterNetInfo{});
    ExpectError("no monster row 0 for record 0");
    stage->ChangeUpdateImmediate(VxGameModeState::PLAY);
    VxMapManager* maps = VxMapManager::IfExists();
    // The count is set only if a map manager and its spot exist; the three monsters show that the
    // call need not wait until the field is empty.
    if (VxAgentSpot* spot = maps ? maps->AgentSpot() : nullptr)
        spot->SetMonsterCount(3, VxDungeonType::DUNGEON_MAX);
    // The same press is now accepted: the clear count restarts and the call button gives way to
    // the boss mark and the give-up.
    SendClick(Find("btn_boss_call"));
    EXPECT_TRUE(stage->IsStageReset()) << "the boss call asks the stage mode for a full reload";
    EXPECT_EQ(character->m_dungeonInfo.m_stageClearCount, 0u);
    EXPECT_FALSE(Shown("btn_boss_call"));
    EXPECT_TRUE(Shown("boss_appear"));
    EXPECT_TRUE(Shown("btn_giveup"));
}

TEST_F(MasterWindowHudTest, ThePortalOpensOnlyInTheStageBeforeTheBossIsOut) {
    SetText(VxMasterWindow::TEXT_PORTAL_BOSS_OUT, "The boss is out");
    master->SetGameMode(VxDungeonType::GATEWAY);
    master->OnClickPortal();
    EXPECT_EQ(gui->PortalWindow(), nullptr) << "not in the stage";
    master->SetGameMode(VxDungeonType::STAGE);
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    SendClick(Find("btn_portal"));
    EXPECT_NE(gui->PortalWindow(), nullptr) << "the stage boss is not out";
    // The window has to be gone before the second half, or the last null check could not tell a
    // refused click from an opened portal. One frame is stepped after the pop before checking.
    gui->PopWindow();
    Step();
    ASSERT_EQ(gui->PortalWindow(), nullptr);
    // With the boss out, the same click in the same mode yields a message instead of a window,
    // recorded as caption and text joined by '|'.
    modes->StageMode()->ApearBossMonster();
    SetText(kVxBoxCaptionText, "Notice");
    SendClick(Find("btn_portal"));
    EXPECT_EQ(gui->PortalWindow(), nullptr);
    EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice|The boss is out"});
}

TEST_F(MasterWindowHudTest, TheHotTimeMarkShowsWhileAServerWideBuffRuns) {
    VxGameInfo* game = VxGameInfo::Instance();
    master->UpdateGlobalBuff();
    EXPECT_FALSE(Shown("btn_hottime"));
    auto buff = std::make_shared<VxBuffNetInfo>();
    buff->m_uniqueId = 5;
    buff->m_remainSeconds = 30;
    game->AddGlobalBuffInfo(buff);
    // Adding or removing a buff is followed by this call before the mark is checked, and the
    // removal goes by the unique id 5.
    master->UpdateGlobalBuff();
    EXPECT_TRUE(Shown("btn_hottime"));
    game->RemoveGlobalBuffInfo(5);
    master->UpdateGlobalBuff();
    EXPECT_FALSE(Shown("btn_hottime"));
}

TEST_F(MasterWindowHudTest, EachWarningHidesTheBannerAtItsOwnTime) {
    engine::GameObject* banner = Find("pos_warnning");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf());
    TickSounds();
    master->PlayWarnningFx();
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_WARNING), 1u);
    // 30 steps of 0.05 s make 1.5 s and the 24 after the second call another 1.2 s. At 2.7 s the
    // banner is already hidden although the second call is only 1.2 s old, so a repeated warning
    // does not extend the first.
    Step(30, 0.05f);  // 1.5 s
    master->PlayWarnningFx();
    Step(24, 0.05f);  // 2.7 s after the first
    EXPECT_FALSE(banner->activeSelf()) << "the first call's routine hides it";
    master->PlayWarnningFx();
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(MasterWindowHudTest, ThePlayTimeCountsOnFromItsStartAndRestarts) {
    master->StartLimitTime(10.0f);
    // 20 steps of 0.05 s add one second to the start value of 10. The tolerance of 0.11 allows for
    // about two frames.
    Step(20, 0.05f);
    EXPECT_NEAR(master->PlayTime(), 11.0f, 0.11f);
    master->StartLimitTime(0.0f);
    // Ten steps make 0.5 s; if the counter of the first start were still adding, the value would
    // come out near 1.0.
    Step(10, 0.05f);
    EXPECT_NEAR(master->PlayTime(), 0.5f, 0.11f) << "one counter runs";
    master->SetPlayTime(3.0f);
    EXPECT_FLOAT_EQ(master->PlayTime(), 3.0f);
}

TEST_F(MasterWindowHudTest, TheDrainStartsFromFullEachTimeAndReachesItsTargetAfterASecond) {
    engine::ui::Slider* hp = Bar("enemy_hp");
    ASSERT_NE(hp, nullptr);
    master->SetTowerMonsterHpPercent(40.0f);
    // Halfway from 1.0 down to 0.4 an even drain stands near 0.7, in the middle of the accepted
    // range.
    Step(15, 1.0f / 30.0f);  // half a second
    const float half = hp->value();
    EXPECT_GT(half, 0.6f);
    EXPECT_LT(half, 0.8f);
    master->SetTowerMonsterHpPercent(20.0f);
    // One frame into the new drain the value is about 1 - 0.8 / 30 = 0.97, well above the 0.7
    // where the first one stood.
    Step(1, 1.0f / 30.0f);
    EXPECT_GT(hp->value(), half) << "restarted from full";
    // With the frame above this makes 41 frames, about 1.37 s, so the one-second drain is over and
    // rests on 0.2.
    Step(40, 1.0f / 30.0f);
    EXPECT_NEAR(hp->value(), 0.2f, 1e-4);
}

TEST_F(MasterWindowHudTest, TheGiftBoxShowsAboveNoTicketsButUsesOnlyAWholeOne) {
    SetText(VxMasterWindow::TEXT_GIFT_BOX_COUNT, "x{0}");
    engine::GameObject* box = Find("btn_gift_box");
    ASSERT_NE(box, nullptr);
    master->UpdateGiftBoxButton();
    EXPECT_FALSE(box->activeSelf());
    // The click is sent although the box is hidden; without a ticket it must queue nothing.
    SendClick(box);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);

    // Half a ticket separates the two rules: any amount above zero shows the box, but a use needs
    // at least one whole ticket.
    auto ticket = Own(Row(800, VxMasterWindow::ROULETTE_TICKET_NAME), 0.5, 4242);
    master->UpdateGiftBoxButton();
    EXPECT_TRUE(box->activeSelf());
    SendClick(box);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0) << "half a ticket is shown but not used";

    ticket->SetAmount(2);
    master->UpdateGiftBoxButton();
    EXPECT_EQ(Text("lab_gift_box_count"), "x2");
    SendClick(box);
    EXPECT_EQ(Queued<VxTxnItemUse>().size(), 1u);
    // Hiding by hand works even with two tickets held, so visibility does not depend on the amount
    // alone.
    master->SetVisibleGiftBox(false);
    EXPECT_FALSE(box->activeSelf());
}

#if VX_DEVELOPMENT_TOOLS
TEST_F(MasterWindowHudTest, TheDevelopmentPanelTakesDamageOnlyWhileShown) {
    engine::GameObject* panel = Find("pos_dev_balance");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // Sent while the panel is hidden, so this 500 is dropped and does not turn up once the panel
    // opens.
    master->SetLastDamage(500);
    master->SetVisibleDeveBalance(true);
    EXPECT_EQ(Text("lab_damage_0"), "") << "damage while hidden is not kept";
    master->SetLastDamage(1500);
    EXPECT_EQ(Text("lab_damage_0"), "1,500");
    master->ResetLastDamage();
    EXPECT_EQ(Text("lab_damage_0"), "");

    // The label is written at once while the panel is shown. UpdateDevBalance then skips the
    // hidden panel and keeps the 7, and clears the label when it runs on the visible panel without
    // a target.
    master->SetDevMonsterHp(7);
    master->SetVisibleDeveBalance(false);
    master->UpdateDevBalance();
    EXPECT_EQ(Text("lab_enemy_hp"), "몬스터 체력 : 7") << "hidden: unchanged";
    master->SetVisibleDeveBalance(true);
    master->UpdateDevBalance();
    EXPECT_EQ(Text("lab_enemy_hp"), "") << "no target";

    SetText(183, "Attack");
    // The hunter's first value of 1000 comes back in the first row as "1,000.00", with a separator
    // and two decimals; the caption beside it is the text set under 183.
    MakeHunter();
    master->UpdateWindow();
    EXPECT_EQ(Label(Find("row_0"), "lab_dev_stats"), "Attack");
    EXPECT_EQ(Label(Find("row_0"), "lab_dev_value"), "1,000.00");
}
#endif

}  // namespace
