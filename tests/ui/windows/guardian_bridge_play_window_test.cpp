// The guarded-bridge battle display driven by the lane battle itself, through the links the game
// installs: the player cells, the enemy panel, the own champion's HP, the lane bars, the remaining time,
// the give-up button, the champions' death marks and revive count-downs, and the buttons acting on the
// own champion.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "../../modes/guardian_bridge_fixture.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/skill_slot.h"
#include "combat/attack_info.h"
#include "core/base/build_config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "engine/ui/controls.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/main/dev_damage_print.h"
#include "ui/windows/guardian_bridge_play_window.h"

namespace bridge_test {
namespace {

using M = VxGameModeState;

// Runs a real lane battle against a real window. SetUp creates the window before any battle
// exists, Open builds the battle, whose set-up then reaches the window through the installed
// links, and ToPlay takes it to PLAY. The order matters: ToPlay needs the battle that Open built.
class GuardianBridgePlayWindowTest : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // The queue is one instance shared by all tests. Emptying it here and in TearDown keeps a
        // test from reading another test's transactions.
        VxTransactionQueue::Instance().ResetState();
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        ASSERT_NE(character, nullptr);
        character->m_nickname = "Ranger";
        // The accessor returns a reference, so this stores the run id. The give-up test expects
        // the same 3 in the leave request.
        character->m_dungeonInfo.GuardianBridgeId() = 3;
        // Gives the enemy's hidden name a text of its own, which the player cell test looks for.
        // It is entered before SetLanguage, the order the other tests here keep when they add
        // texts.
        VxDataManager::Instance()->m_langUiTable.GetOrAdd(0).GetOrAdd(VxCellPlayer::HIDDEN_NAME_TEXT) = "???";
        VxLangMgr::Instance()->SetLanguage(0);
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_NE(VxGui::Instance()->CreateGuardianBridgePlayWindow().get(), nullptr);
        window = VxGui::Instance()->GuardianBridgePlayWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        VxTransactionQueue::Instance().ResetState();
        BridgeFixture::TearDown();
    }
    // As the bridge scene's entry does once the battle is built: the lane bars at 0, then the players.
    void Open(const Tuning& tuning = {}) {
        // Builds the battle. The window already exists, so what the battle set-up reports lands in
        // its labels and bars.
        Enter(tuning);
        window->SetPositionMark(1, 0);
        window->SetPositionMark(2, 0);
        mode->UpdatePlayer();
    }
    // Forces READY, lets one frame apply it, starts the battle and then runs frames until the mode
    // reaches PLAY by itself. The ASSERT at the end leaves only this helper, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void ToPlay() {
        mode->SetNextState(M::READY, true);
        Frame();
        mode->StartBattle();
        // At most 60 frames, so a battle that never gets to PLAY fails the check below instead of
        // hanging.
        for (int i = 0; i < 60 && mode->CurrentState() != M::PLAY; ++i) Frame();
        ASSERT_EQ(mode->CurrentState(), M::PLAY);
    }
    // A frame with the units' own tick, as the battle scene runs it.
    void UnitFrame() {
        // The units tick before the mode's frame. Deaths, revives and unit state changes are
        // tested with UnitFrame; tests that place the champions by hand use Frame, which leaves
        // out this tick.
        actors->Tick();
        Frame();
    }
    // A blow whose damage the tests expect to arrive in full, for example 75 off 300 HP leaving
    // exactly 0.75 of the bar.
    static VxAttackInfo Blow(double damage) {
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_attackerLevel = 10;
        r.m_isAwaysHit = true;
        return r;
    }

    // Not owned by the fixture; fetched from the GUI in SetUp after the window is created.
    VxGuardianBridgePlayWindow* window = nullptr;
};

TEST_F(GuardianBridgePlayWindowTest, TheTemplatesItClonesLoadFromTheContent) {
    // Goes through the window's own list of template names, so a name added there is covered here
    // too. The trace puts the failing name in the message.
    for (std::string_view name : VxGuardianBridgePlayWindow::TEMPLATES) {
        SCOPED_TRACE(std::string(name));
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(name);
        ASSERT_NE(clone, nullptr);
        // Each clone is removed again, so the templates do not pile up in the scene.
        engine::GameObject::Destroy(clone);
    }
}

TEST_F(GuardianBridgePlayWindowTest, TheBattleSetUpFillsThePlayersTheEnemyPanelAndTheOwnHp) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Side 1 is the own player and side 2 the enemy, here and for the lane bars.
    ASSERT_NE(window->PlayerCell(1), nullptr);
    ASSERT_NE(window->PlayerCell(2), nullptr);
    EXPECT_EQ(window->PlayerCell(1)->m_labName->text, "Ranger");
    EXPECT_EQ(window->PlayerCell(2)->m_labName->text, "???") << "the enemy's name is hidden";
    EXPECT_FALSE(window->PlayerCell(1)->IsDead());
    ASSERT_NE(window->EnemyHpBar(), nullptr);
    EXPECT_FLOAT_EQ(window->EnemyHpBar()->value(), 1.0f);
    EXPECT_FLOAT_EQ(window->EnemySkillBar()->value(), 0.0f);
    // 300 seconds shown as minutes and seconds; no play frame has run yet.
    EXPECT_EQ(window->LimitTimeLabel()->text, "05:00");
    EXPECT_FALSE(window->GiveUpButton()->activeSelf()) << "hidden until PLAY";
    ASSERT_NE(window->TargetToggle(VxBridgeBehaviorType::TARGET_MONSTER), nullptr);
    // The toggle that is on before any click, matching the behaviour a skill click falls back to.
    EXPECT_TRUE(window->TargetToggle(VxBridgeBehaviorType::TARGET_MONSTER)->value());
    // A target toggle's click gives the own champion that behaviour; the help toggle shows the help.
    ASSERT_NE(window->TargetToggle(VxBridgeBehaviorType::TARGET_TOWER), nullptr);
    // Sent to the toggle's object as a real click, so the whole way from the widget through the
    // window to the champion is tested, not just the window's method.
    SendClick(&window->TargetToggle(VxBridgeBehaviorType::TARGET_TOWER)->gameObject());
    EXPECT_EQ(mode->m_myChamp->GetBehaviorType(), VxBridgeBehaviorType::TARGET_TOWER);
    engine::GameObject* help = window->TryFindChild("pos_help");
    auto* helpToggle = VxUtil::FindChildComponent<engine::ui::Toggle>(&window->gameObject(), "tgl_help");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(helpToggle, nullptr);
    EXPECT_FALSE(help->activeSelf());
    // The help follows the toggle's value in both directions, with no frame in between.
    helpToggle->SetValue(true);
    EXPECT_TRUE(help->activeSelf());
    helpToggle->SetValue(false);
    EXPECT_FALSE(help->activeSelf());

    // The enemy champion (HP 300 from the stage row) takes a 75 blow: its bar follows.
    VxAttackInfo blow = Blow(75);
    // (300 - 75) / 300 = 0.75. No frame runs between the blow and the check, so the bar must be
    // updated from within AddDamage.
    mode->m_enemyChamp->AddDamage(blow);
    EXPECT_FLOAT_EQ(window->EnemyHpBar()->value(), 0.75f);

    // The own champion at 1000 HP takes 250: the label and the bar follow.
    VxBridgeHunterActor* own = mode->m_myChamp.get();
    own->Stats()->SetBaseStats(10, 1000, 0);
    // The new maximum has to be in place before the HP is filled; only then does the 250 blow
    // leave 750 of 1000. The label groups thousands, hence 1,000.
    own->Stats()->FillHp();
    VxAttackInfo hit = Blow(250);
    own->AddDamage(hit);
    EXPECT_EQ(window->MyHpLabel()->text, "750 / 1,000");
    EXPECT_FLOAT_EQ(window->MyHpBar()->value(), 0.75f);
}

TEST_F(GuardianBridgePlayWindowTest, PlayShowsTheGiveUpButtonTheTimeAndTheLaneBars) {
    ASSERT_NO_FATAL_FAILURE(Open({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0}));
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    EXPECT_TRUE(window->GiveUpButton()->activeSelf());
    // The time left is a little under 300 s and is cut, not rounded, to whole seconds: 299 s is
    // 04:59.
    EXPECT_EQ(window->LimitTimeLabel()->text, "04:59") << "the first play frame counted";
    // The lane is 200 long. Side 1's bar measures the distance to z = 200 and side 2's the
    // distance to z = 0. At 150 side 1 is 50 away, 150 / 200 = 0.75; at 20 side 2 is 20 away, 180
    // / 200 = 0.9.
    mode->m_myChamp->transform().SetPosition({0, 0, 150});
    mode->m_enemyChamp->transform().SetPosition({0, 0, 20});
    // Frame and not UnitFrame: the units' tick could move the champions off the positions just
    // set.
    Frame();
    EXPECT_FLOAT_EQ(window->LaneBar(1)->value(), 0.75f) << "(200 - |150 - 200|) / 200";
    EXPECT_FLOAT_EQ(window->LaneBar(2)->value(), 0.9f) << "(200 - |20 - 0|) / 200";
    // The frame takes kDt off before the label is written, so one kDt extra leaves the 10 s that
    // the label is to show in red.
    mode->m_limitTime = 10.0f + kDt;
    Frame();
    EXPECT_EQ(window->LimitTimeLabel()->text, "[ff0000]00:10") << "10 s left is red";
    // 10.5 s also reads 00:10 but is not red: the colour goes by the exact time and not by the
    // seconds shown.
    window->SetLimitTime(10.5f);
    EXPECT_EQ(window->LimitTimeLabel()->text, "00:10");
}

TEST_F(GuardianBridgePlayWindowTest, AChampionsDeathMarksItsCellAndCountsDownItsRevive) {
    ASSERT_NO_FATAL_FAILURE(Open({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0}));
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    // Far more damage than the champion has HP, so a single blow kills.
    VxAttackInfo blow = Blow(1e9);
    mode->m_enemyChamp->AddDamage(blow);
    // The mark is not expected at once: the death is worked out in the units' tick. Eight frames
    // are the most it may take.
    for (int i = 0; i < 8 && !window->PlayerCell(2)->IsDead(); ++i) UnitFrame();
    ASSERT_TRUE(window->PlayerCell(2)->IsDead()) << ToString(mode->m_enemyChamp->GetState());
    // Only the dead champion's own cell may be marked.
    EXPECT_FALSE(window->PlayerCell(1)->IsDead());
    // The settings' revive of the first death: the 5 s base, counted down frame by frame.
    UnitFrame();
    EXPECT_EQ(window->PlayerCell(2)->m_labTime->text, "5");
    // The label shows whole seconds only, so it takes several frames before the next number
    // appears.
    for (int i = 0; i < 4; ++i) UnitFrame();
    EXPECT_EQ(window->PlayerCell(2)->m_labTime->text, "4");
    // The loop stops as soon as the mark goes; 40 frames are the limit, and the check below fails
    // if the revive has not come by then.
    for (int i = 0; i < 40 && window->PlayerCell(2)->IsDead(); ++i) UnitFrame();
    EXPECT_FALSE(window->PlayerCell(2)->IsDead()) << "the revive clears the mark";
}

TEST_F(GuardianBridgePlayWindowTest, ASkillClickInReturnSwitchesToMinionsAndGiveUpSendsADefeat) {
    ASSERT_NO_FATAL_FAILURE(Open({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0}));
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    VxBridgeHunterActor* own = mode->m_myChamp.get();
    // Both the champion and its toggle are put on RETURN first, so the checks after the click show
    // that each of them was really changed.
    own->SetBehaviorType(VxBridgeBehaviorType::RETURN);
    window->TargetToggle(VxBridgeBehaviorType::RETURN)->SetValue(true);
    engine::Ref<engine::GameObject> cell(window->TryFindChild("0"));
    ASSERT_NE(cell.get(), nullptr) << "skill cell 1 is named after its slot 0";
    window->OnClickSkill(cell);
    // The click must change the champion's behaviour and move the toggles along with it: the
    // monster toggle on, the return toggle off.
    EXPECT_EQ(own->GetBehaviorType(), VxBridgeBehaviorType::TARGET_MONSTER);
    EXPECT_TRUE(window->TargetToggle(VxBridgeBehaviorType::TARGET_MONSTER)->value());
    EXPECT_FALSE(window->TargetToggle(VxBridgeBehaviorType::RETURN)->value());

    // Giving up hides the button at once and queues a dungeon leave that carries the defeat; the
    // queue is read directly, with no answer awaited.
    window->OnClickGiveUp();
    EXPECT_FALSE(window->GiveUpButton()->activeSelf());
    const auto& queued = VxTransactionQueue::Instance().Transactions();
    ASSERT_FALSE(queued.empty());
    // The newest entry is the one the click made. The cast gives null for any other transaction
    // type, which the next check turns into a clean stop.
    auto* leave = dynamic_cast<VxTxnDungeonLeave*>(queued.back().get());
    ASSERT_NE(leave, nullptr);
    const VxDungeonResultInfo info = leave->RequestFor(1).m_resultInfo;
    EXPECT_EQ(info.m_dungeonType, static_cast<std::uint16_t>(VxDungeonType::GURDIAN_BRIDGE));
    EXPECT_EQ(info.m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
    EXPECT_EQ(info.m_key.m_dungeonId, 3u) << "the run id the enter answer stored";
}

TEST_F(GuardianBridgePlayWindowTest, AnEnemyWithTwoSkillsShowsTwoCellsTheNextOneGlowing) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(window->EnemySkillCells().size(), 3u) << "the template's three queue cells";
    // One skill row serves both skills, because the cells take their icons from the item rows.
    VxSkillData row;
    // The items keep raw pointers to these rows. Holding each row by unique_ptr keeps its address
    // when the vector grows.
    std::vector<std::unique_ptr<VxItemData>> rows;
    VxUnitStats* stats = mode->m_enemyChamp->Stats();
    // The champion's own skills go first, so that the list holds exactly the two added here, in
    // the order fire, ice.
    stats->m_skillList.clear();
    for (const char* icon : {"icon_fire", "icon_ice"}) {
        rows.push_back(std::make_unique<VxItemData>());
        rows.back()->IconName = icon;
        auto item = std::make_shared<VxItemInfo>();
        item->m_data = rows.back().get();
        stats->AppendSkill(&row, item);
    }
    ASSERT_TRUE(mode->m_enemyChamp->DoUseSkill) << "the set-up follows the enemy's skill use";
    // Called by hand as the notice of a used skill, which makes the window read the skill list
    // again and refill its cells.
    mode->m_enemyChamp->DoUseSkill();
    const auto& cells = window->EnemySkillCells();
    // The list runs in reverse child order: its first cell is the template's last child.
    ASSERT_NE(cells[0].get(), nullptr);
    // Cells follow the skill list by index: fire, the first entry, is next to be used and the only
    // one to glow.
    EXPECT_EQ(cells[0]->m_texIcon->spriteName, "icon_fire");
    EXPECT_TRUE(cells[0]->m_sprGlow->activeSelf()) << "the next skill glows";
    EXPECT_EQ(cells[1]->m_texIcon->spriteName, "icon_ice");
    EXPECT_FALSE(cells[1]->m_sprGlow->activeSelf());
    EXPECT_FALSE(cells[2]->gameObject().activeSelf()) << "no third skill";
    // With three cells the last child carries the number 2, which confirms the reversed order.
    EXPECT_EQ(cells[0]->gameObject().name(), "cell_enemy_skill_2");

    // The skill charge bar fills as the next skill becomes ready.
    window->SetEnemyChampSkillCool(0.25f);
    // The argument is the share of the cooling time still left, so the bar shows the rest: 1 -
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(window->EnemySkillBar()->value(), 0.75f);
}

TEST_F(GuardianBridgePlayWindowTest, ASkillClickOnADeadChampionOnlyChangesItsBehaviour) {
    ASSERT_NO_FATAL_FAILURE(Open({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0}));
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    VxBridgeHunterActor* own = mode->m_myChamp.get();
    own->Stats()->SetBaseStats(10, 1000, 0);  // the bare test character has no HP of its own
    own->Stats()->FillHp();
    // Well above the 1000 HP just filled, so one blow is enough.
    VxAttackInfo blow = Blow(1e12);
    own->AddDamage(blow);
    // Dying takes the units' tick, so up to eight frames are allowed before the check that the
    // champion is really dead.
    for (int i = 0; i < 8 && !own->IsDie(); ++i) UnitFrame();
    ASSERT_TRUE(own->IsDie());
    // A behaviour other than the expected one, so the change to TARGET_MONSTER can be seen. It
    // also shows that the switch is not limited to RETURN.
    own->SetBehaviorType(VxBridgeBehaviorType::HEAL);
    // A copy taken before the click, to compare the slots with afterwards.
    const auto skillsBefore = own->Stats()->m_skillSlots;
    engine::Ref<engine::GameObject> cell(window->TryFindChild("1"));
    ASSERT_NE(cell.get(), nullptr);
    window->OnClickSkill(cell);
    EXPECT_EQ(own->GetBehaviorType(), VxBridgeBehaviorType::TARGET_MONSTER);
    EXPECT_EQ(own->Stats()->m_skillSlots, skillsBefore) << "no skill used";
    EXPECT_TRUE(own->IsDie());
}

TEST_F(GuardianBridgePlayWindowTest, TheSkillCellsShowTheOwnChampionsSlotsInOrder) {
    ASSERT_NO_FATAL_FAILURE(Open());
    VxUnitStats* stats = mode->m_myChamp->Stats();
    // Empties the slots the fixture's champion may hold, so that slot 1 is surely without a skill
    // below.
    stats->ClearSkills();
    VxSkillData first, third;
    first.m_name = "first";
    third.m_name = "third";
    VxItemData firstRow, thirdRow;
    auto firstItem = std::make_shared<VxItemInfo>();
    firstItem->m_data = &firstRow;
    auto thirdItem = std::make_shared<VxItemInfo>();
    thirdItem->m_data = &thirdRow;
    stats->SetSkillSlot(0, &first, firstItem, true);
    // Slot 1 is left out on purpose: the third skill must appear in cell 2 and not move up into
    // the gap, as it would if the cells were filled from a packed list.
    stats->SetSkillSlot(2, &third, thirdItem, true);
    // The slots were changed directly in the stats, so the window is told to read them again.
    window->UpdateSkillSlot();
    // Gives null when either the child or its component is missing, so the checks below stop the
    // test before anything is dereferenced.
    auto cell = [&](const char* name) {
        engine::GameObject* obj = window->TryFindChild(name);
        return obj ? obj->GetComponent<VxCellSkillSlot>() : nullptr;
    };
    ASSERT_NE(cell("0"), nullptr);
    ASSERT_NE(cell("1"), nullptr);
    ASSERT_NE(cell("2"), nullptr);
    EXPECT_EQ(cell("0")->ItemData(), &firstRow);
    // Compares addresses: the cell refers to the champion's own skill object, so it sees that
    // skill's later changes.
    EXPECT_EQ(cell("0")->Skill().get(), stats->GetSkillSlot(0));
    EXPECT_EQ(cell("1")->Skill(), nullptr) << "slot 1 holds no skill";
    EXPECT_EQ(cell("2")->ItemData(), &thirdRow);
    EXPECT_EQ(cell("2")->Skill().get(), stats->GetSkillSlot(2));
}

// A skill click refused: text 150 while the champion is held by crowd control, 151 while the skill
// cools down, 152 when nothing is in its range; the order popup shows each with an empty caption.
TEST_F(GuardianBridgePlayWindowTest, ARefusedSkillClickTellsWhyInTheOrderPopup) {
    ASSERT_NO_FATAL_FAILURE(Open({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0}));
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
    // Each text spells its own number, T150 to T152, so the recorded popups tell which text was
    // chosen.
    for (int id : {150, 151, 152}) texts.GetOrAdd(id) = "T" + std::to_string(id);
    VxLangMgr::Instance()->SetLanguage(0);
    std::vector<std::string> popups;
    const VxOrderPopupLinks saved = VxOrderPopupSystem::Links();
    // Replaces the popup with a recorder that joins caption and text by a bar. An empty caption
    // therefore gives an entry such as |T152.
    VxOrderPopupSystem::Links().addSimpleMessage = [&](const std::string& caption, const std::string& text,
                                                       bool) { popups.push_back(caption + "|" + text); };
    VxBridgeHunterActor* own = mode->m_myChamp.get();
    VxSkillData row;
    row.m_name = "slash";
    auto item = std::make_shared<VxItemInfo>();
    VxItemData itemRow;
    item->m_data = &itemRow;
    own->Stats()->SetSkillSlot(0, &row, item, true);
    // The list is indexed at 0 from here on, so it must hold the skill just set.
    ASSERT_FALSE(own->Stats()->m_skillList.empty());
    engine::Ref<engine::GameObject> cell(window->TryFindChild("0"));
    ASSERT_NE(cell.get(), nullptr);
    // Far from every enemy, the skill ready: out of range.
    own->Stats()->m_skillList[0]->ResetCoolTime();
    // The reset alone is not relied on: the skill is ticked once and then checked to be ready, so
    // that the refusal can only come from the range.
    own->Stats()->m_skillList[0]->Tick();
    ASSERT_TRUE(own->Stats()->m_skillList[0]->IsReady());
    window->OnClickSkill(cell);
    // Cooling down: refused before the range is looked at.
    own->Stats()->m_skillList[0]->StartCoolTime();
    ASSERT_FALSE(own->Stats()->m_skillList[0]->IsReady());
    window->OnClickSkill(cell);
    // The state is only requested here and takes effect in the units' tick that follows. The
    // champion still has no enemy in range, so getting 150 and not 152 shows that crowd control is
    // looked at before the range.
    own->SetNextState(VxUnitState::CROWD_CTROL);
    UnitFrame();
    ASSERT_EQ(own->GetState(), VxUnitState::CROWD_CTROL);
    window->OnClickSkill(cell);
    // Put back before the comparison, since the links are shared by all tests and the recorder
    // refers to the local list.
    VxOrderPopupSystem::Links() = saved;
    // One entry per click, in click order: out of range, cooling down, crowd control. A refusal
    // that showed two popups would fail here as well.
    EXPECT_EQ(popups, (std::vector<std::string>{"|T152", "|T151", "|T150"}));
}
// The development balance panel (development builds): hidden, the eight no-attack switches read from
// the mode's settings and written back on a click, the read-outs filled and cleared.
TEST_F(GuardianBridgePlayWindowTest, TheDevelopmentPanelSwitchesTheNoAttackFlagsAndKeepsItsReadOuts) {
    // The flag is fixed at build time. A release build can only check that the panel is absent, as
    // everything below needs it.
    if (!kVxDevelopmentBuild) {
        EXPECT_EQ(window->DevBalancePanel(), nullptr) << "a release build has no panel";
        return;
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    engine::GameObject* panel = window->DevBalancePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // A reference to the mode's live settings, so the checks after the click read what the window
    // wrote.
    VxGuardianBridgeSettings& settings = mode->m_settingInfo;
    // Set before InitAttackToggle, which copies the settings into the switches; set afterwards,
    // switch 5 would not show it.
    settings.m_enemy.m_towerSettings.m_noAttack = true;
    window->InitAttackToggle();
    engine::GameObject* grid = VxUtil::FindChild(panel, "grid_attack", true);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform().childCount(), 8u);
    const auto toggle = [&](std::size_t j) {
        // The switches have no names to go by here: the child's position in the grid decides which
        // setting it stands for.
        return grid->transform().GetChild(j)->gameObject().GetComponent<engine::ui::Toggle>();
    };
    EXPECT_TRUE(toggle(5)->value()) << "toggle 5 is the enemy tower";
    EXPECT_FALSE(toggle(2)->value());
    // One switch is turned on and another off, so the write-back is tested in both directions. The
    // own minions' flag is checked later as one that must stay as it was.
    toggle(2)->SetValue(true);  // the own champion
    toggle(5)->SetValue(false);
    window->OnClickAttackToggle();
    EXPECT_TRUE(settings.m_my.m_champSettings.m_noAttack);
    EXPECT_FALSE(settings.m_enemy.m_towerSettings.m_noAttack);
    EXPECT_FALSE(settings.m_my.m_minionSettings.m_noAttack);

    window->SetLastDamage1(120);
    window->SetMyStats("atk 5");
    window->SetTargetMonsterStats(1500, 20000);
    auto* first = VxUtil::FindChildComponent<VxDevDamagePrint>(panel, "dev_damage_list");
    auto* mine = VxUtil::FindChildComponent<VxDevDamagePrint>(panel, "dev_my_stats");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(first->DamageCount(), 1u);
    // Only the fixed caption is searched for, which leaves the format of the two HP numbers open.
    EXPECT_NE(
        VxUtil::FindChildComponent<engine::ui::Label>(panel, "lab_enemy_hp")->text.find("몬스터 체력 : "),
        std::string::npos);
    auto* line = VxUtil::FindChildComponent<engine::ui::Label>(&first->gameObject(), "lab_line_0");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "120");
    // Clearing empties the text and keeps the label objects, so the pointer taken before is still
    // good for the check.
    window->ClearAllDamagePrint();
    EXPECT_EQ(line->text, "") << "blanked";
}

// The battle set-up writes each side's attack and maximum HP (texts 13 to 20) to the development prints.
TEST_F(GuardianBridgePlayWindowTest, TheBattleSetUpPrintsEachSidesAttackAndHp) {
    if (!kVxDevelopmentBuild) return;
    auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
    // The texts have to be there before Open, because the battle set-up writes the lines while it
    // runs. The {0} takes the value.
    for (int id = 13; id <= 20; ++id) texts.GetOrAdd(id) = "T" + std::to_string(id) + " {0}";
    VxLangMgr::Instance()->SetLanguage(0);
    ASSERT_NO_FATAL_FAILURE(Open());
    engine::GameObject* panel = window->DevBalancePanel();
    ASSERT_NE(panel, nullptr);
    // Collects the filled lines of one print, cut to four characters: a line such as T13 250
    // becomes T13 with its space. The values may change with the balance data without breaking the
    // test.
    const auto lines = [&](const char* print) {
        std::vector<std::string> out;
        auto* p = VxUtil::FindChildComponent<VxDevDamagePrint>(panel, print);
        if (!p) return out;
        for (const auto& label : p->m_labLastDamages)
            if (label && !label->text.empty()) out.push_back(label->text.substr(0, 4));
        return out;
    };
    // The own side's print holds the own champion's two lines and nothing else.
    EXPECT_EQ(lines("dev_my_stats"), (std::vector<std::string>{"T13 ", "T14 "}));
    // The enemy champion's lines, then the first tower's and the nexus's (the print keeps the newest).
    const std::vector<std::string> enemy = lines("dev_enemy_stats");
    // The enemy print may have dropped its oldest lines, so T16 is searched for anywhere and only
    // the last line, T20, has a fixed place.
    EXPECT_NE(std::find(enemy.begin(), enemy.end(), "T16 "), enemy.end()) << ::testing::PrintToString(enemy);
    EXPECT_EQ(enemy.back(), "T20 ") << ::testing::PrintToString(enemy);
}

}  // namespace
}  // namespace bridge_test
