// The character tab of the main window: page switching, the passive cells' hold-to-level with its
// one request, the shared step count, the paid reset, and the holy page's counts, arrows and requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/own_hunter.h"
#include "combat/critical_table.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/passive_tables.h"
#include "engine/present/particles.h"
#include "engine/ui/controls.h"
#include "guide/required_system.h"
#include "master_window_fixture.h"
#include "model/game_info.h"
#include "model/hunter_record_kind.h"
#include "net/client/host_transactions.h"
#include "presentation/visual_fx_manager.h"
#include "ui/cells/cell_holy_slot.h"
#include "ui/cells/cell_passive_info.h"

namespace {

using vx_test::Queued;

// Fixture for the passive and stats page tests. It swaps the fixture's passive table for four
// known rows, so cell counts, costs and caps can be checked as exact numbers.
class CharacterTabTest : public vx_test::MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        // The table is emptied first, so the cells built below come only from the rows added here.
        dm->PassiveTables().m_passiveTable = {};
        // Every level of the growth passives costs 100 gold; the stat passive costs 1 level point.
        AddPassive(1, VxPassiveType::GO_ATTACK, VxPassiveEffectType::ATTACK, 2000, 100, "");
        // The low maximum of 12 lets a test reach the cap with a single step of + 10.
        AddPassive(2, VxPassiveType::GO_HP, VxPassiveEffectType::HP, 12, 100, "");
        AddPassive(11, VxPassiveType::ST_ATTACK, VxPassiveEffectType::LEVEL_STAT_ATTACK, 300, 1, "");
        // This row names an item as its cost and has a base of 0. Its price therefore comes from
        // the level alone, as the egg test checks.
        AddPassive(17, VxPassiveType::CW_ATTACK, VxPassiveEffectType::COUNT_ADD_ATTACK, 100, 0, "빨간 달걀");
        // Both items are owned with an amount of 0. The tests raise the amounts through these
        // shared handles, so a test that sets nothing starts without level points or eggs.
        levelPoint = Own(Row(1, "레벨 포인트"), 0);
        egg = Own(Row(26, "빨간 달걀"), 0);
        // The cells are made from the passive table, so this has to follow the AddPassive calls;
        // the tests read the three groups as passiveCells 0 to 2.
        for (int g = 0; g < 3; ++g) master->BuildPassives(g);
        master->OpenMenu(VxMenuCategory::MENU_CHARACTER, false);
        Step(1);  // the toggles start
    }
    // The child of a named object is shown.
    bool ShownUnder(const char* parent, const char* child) {
        // Only the child's own active flag is read, so a hidden parent does not count. A missing
        // child fails the test here, which keeps EXPECT_FALSE(ShownUnder(...)) from passing on a
        // misspelled name.
        engine::GameObject* obj = Child(Find(parent), child);
        EXPECT_NE(obj, nullptr) << parent << "/" << child;
        return obj && obj->activeSelf();
    }
    // Adds one passive row keyed by its type. costBase is the price of a level in the growth rows:
    // 100 makes seven levels cost 700.
    void AddPassive(std::int32_t id, VxPassiveType type, VxPassiveEffectType effect, std::int64_t maxLevel,
                    std::int32_t costBase, const std::string& costItem) {
        auto row = std::make_shared<VxPassiveData>();
        row->id = id;
        row->passiveType = type;
        row->effectType = effect;
        row->maxLevel = maxLevel;
        row->intB = costBase;
        row->valueA = 0;
        row->costItem = costItem;
        // This value stands for no required passive, so the cell has no lock until a test names
        // one.
        row->requiredPassive = VxPassiveType::UNKNOWNUNKNOWN;
        dm->PassiveTables().m_passiveTable.TryAdd(type, row);
    }
    // A cell's object carries the name of its passive type, such as "GO_HP". The result is null
    // when the object or its component is missing, so callers assert before use.
    VxCellPassiveInfo* Cell(const char* name) {
        engine::GameObject* obj = Find(name);
        return obj ? obj->GetComponent<VxCellPassiveInfo>() : nullptr;
    }
    // Reads the character's level by the numeric value of the type. It includes steps taken
    // locally that the server has not answered yet.
    std::int64_t Level(VxPassiveType type) {
        return character->GetPassiveLevel(static_cast<std::int32_t>(type));
    }
    // Builds the request body of each queued level update. The queue is left as it is, so a second
    // call returns the same requests again and counts are totals since the test began.
    static std::vector<VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE> GrowRequests() {
        std::vector<VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE> out;
        for (auto* t : Queued<VxTxnHunterPassiveLevelUpdate>()) out.push_back(t->RequestFor(t->Id()));
        return out;
    }
    // The count toggle j of a count grid, chosen as a person would.
    void ChooseCount(const char* gridName, int j) {
        // Index 0 is + 1, index 1 is + 10 and index 5 is + 1000. A failed assertion leaves only
        // this helper, not the calling test.
        engine::GameObject* grid = Find(gridName);
        ASSERT_NE(grid, nullptr);
        engine::GameObject* toggle = Children(grid).at(static_cast<std::size_t>(j));
        SendClick(toggle);
    }

    std::shared_ptr<VxItemInfo> levelPoint, egg;
};

// Checks the opening page, the number of cells in each group, the tab sound and the page kept
// across a close and reopen, then the two buttons that lead to other content.
TEST_F(CharacterTabTest, TheTabOpensOnTheGrowthPageWithOneCellPerRowOfItsGroup) {
    EXPECT_EQ(master->CharacterCategory(), VxCharacterCategory::ENCHANT);
    EXPECT_TRUE(Shown("pos_char_enchant"));
    EXPECT_FALSE(Shown("pos_char_stats"));
    ASSERT_EQ(master->CharacterTab().passiveCells[0].size(), 2u) << "GO_ATTACK and GO_HP";
    EXPECT_EQ(master->CharacterTab().passiveCells[1].size(), 1u);
    EXPECT_EQ(master->CharacterTab().passiveCells[2].size(), 1u);
    EXPECT_EQ(master->CharacterTab().selectedCount, 1) << "one level per step before any toggle";

    TickSounds();
    // Clicking the category already on show must be silent; the sound count stays 0 here and
    // reaches 1 only with the real change to INFO below.
    SendClick(master->GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::ENCHANT)));
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_TAB), 0u) << "the page shown: no sound";
    SendClick(master->GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::INFO)));
    EXPECT_EQ(master->CharacterCategory(), VxCharacterCategory::INFO);
    EXPECT_TRUE(Shown("pos_char_info"));
    EXPECT_FALSE(Shown("pos_char_enchant"));
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_TAB), 1u);
    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, true);  // closes the tab
    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, false);
    EXPECT_EQ(master->CharacterCategory(), VxCharacterCategory::INFO) << "the page survives a tab change";

    SendClick(Find("btn_gateway"));
    // The gateway button queues a knock for its dungeon type, while the awakening button below
    // opens a window.
    const auto knocks = Queued<VxTxnDungeonKnock>();
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_EQ(knocks[0]->RequestFor(knocks[0]->Id()).m_dungeonType,
              static_cast<std::uint16_t>(VxDungeonType::GATEWAY));
    SendClick(Find("btn_awakening"));
    EXPECT_NE(gui->AwakeningWindow(), nullptr);
}

// Follows one hold from press to empty purse: 300 gold at 100 a level allows exactly three steps,
// the first on the press and two more after the delay.
TEST_F(CharacterTabTest, HoldingWithMoneyForThreeStepsSendsOneRequestForAllThree) {
    gold->SetAmount(300);
    VxCellPassiveInfo* cell = Cell("GO_ATTACK");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Cost(), 100);
    cell->OnPressEnchant(true);
    EXPECT_EQ(Level(VxPassiveType::GO_ATTACK), 1) << "the press takes a step at once";
    EXPECT_EQ(gold->GetAmount(), 200);
    // The local amount and the confirmed amount part here: 200 after the step against the 300 the
    // server last reported.
    EXPECT_EQ(gold->GetConfirmedAmount(), 300) << "the server's figure stays";
    Step(55);
    EXPECT_EQ(Level(VxPassiveType::GO_ATTACK), 1) << "nothing more during the first second";
    EXPECT_TRUE(GrowRequests().empty());
    // 55 frames were still inside the delay and 65 in total are past it, so the repeat begins
    // somewhere in these ten frames. Two steps spend the last 200 gold and the hold ends by
    // itself.
    Step(10);
    EXPECT_EQ(Level(VxPassiveType::GO_ATTACK), 3) << "then one step per frame";
    EXPECT_FALSE(cell->IsHolding()) << "the money ran out";
    const auto sent = GrowRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The request does not carry the row's id: GO_ATTACK has row id 1 and is sent as 0, and GO_HP
    // with row id 2 is sent as 1 in the maximum test.
    EXPECT_EQ(sent[0].m_passiveId, 0);
    // The request names the level reached, not the number of steps, so one message covers the
    // whole hold.
    EXPECT_EQ(sent[0].m_level, 3);
    cell->OnPressEnchant(false);
    EXPECT_EQ(GrowRequests().size(), 1u) << "the release has nothing left to send";
    ASSERT_TRUE(VxGameInfo::IfExists());
    // The request is still unanswered, so the record needed to undo the spending must remain after
    // the release.
    EXPECT_TRUE(VxGameInfo::IfExists()->m_pendingPassive.IsPending())
        << "the gold figure is kept for a refusal";
}

// The description is a format with "{0}" for the value: the cell fills it with the figure it shows.
TEST_F(CharacterTabTest, APassiveDescriptionShowsItsValueInPlaceOfItsPlaceholder) {
    // The second key is the row id given to AddPassive, 1 and 11, not the numeric passive type.
    // The language 0 has to be selected for these texts to be found.
    dm->m_langPassiveDescTable.GetOrAdd(0).GetOrAdd(1) = "Raises attack by {0}%.";
    dm->m_langPassiveDescTable.GetOrAdd(0).GetOrAdd(11) = "Raises attack by {0}% per level.";
    VxLangMgr::Instance()->SetLanguage(0);
    auto setValue = [&](VxPassiveType type, double base, double perLevel, std::int64_t level) {
        // The table hands out const rows. The cast lets the test edit the row in place, so the
        // cells already built see the new figures.
        auto* row = const_cast<VxPassiveData*>(dm->GetPassiveDataByType(type));
        ASSERT_NE(row, nullptr);
        row->baseValue = base;
        row->valuePerLevel = perLevel;
        character->GetOrAddPassiveLevel(static_cast<std::int32_t>(type))->SetValue(level);
    };
    // The value is base + level x perLevel, so 1 + 100 x 2 gives 201.
    setValue(VxPassiveType::GO_ATTACK, 1, 2, 100);   // 201, an attack figure
    setValue(VxPassiveType::ST_ATTACK, 0, 0.25, 3);  // 0.75, a percentage
    for (const char* name : {"GO_ATTACK", "ST_ATTACK"}) {
        VxCellPassiveInfo* cell = Cell(name);
        ASSERT_NE(cell, nullptr) << name;
        // The row and level were changed behind the cell's back, so it must be told to draw itself
        // again.
        cell->UpdateInfo(1);
    }
    // The percent sign after the first 201 belongs to the description text. The cell's own figure
    // at the end is a plain +201 here, while the stat passive below gets +0.75% with a sign of its
    // own.
    EXPECT_EQ(Label(Find("GO_ATTACK"), "lab_passive_desc"), "[EFE2D2]Raises attack by 201%. [F5C467]+201");
    EXPECT_EQ(Label(Find("ST_ATTACK"), "lab_passive_desc"),
              "[EFE2D2]Raises attack by 0.75% per level. [F5C467]+0.75%");
}

// One gold short of a single level: the press must change neither the level nor the queue, even
// when held for some frames.
TEST_F(CharacterTabTest, APressWithTooLittleMoneyAppliesAndSendsNothing) {
    gold->SetAmount(99);
    // Refreshes the tab after the amount was set directly, so the cells judge the price against 99
    // gold.
    master->UpdateCharacter();
    VxCellPassiveInfo* cell = Cell("GO_ATTACK");
    ASSERT_NE(cell, nullptr);
    cell->OnPressEnchant(true);
    Step(3);
    cell->OnPressEnchant(false);
    EXPECT_EQ(Level(VxPassiveType::GO_ATTACK), 0);
    EXPECT_TRUE(GrowRequests().empty());
    EXPECT_TRUE(ShownUnder("GO_ATTACK", "spr_block"));
}

// Starts at level 5 of 12 with + 10 chosen, so the step has to shrink to the 7 levels that remain
// and the price with it, to 7 x 100.
TEST_F(CharacterTabTest, ReachingTheMaximumCapsTheStepHidesTheButtonAndSendsAtOnce) {
    gold->SetAmount(1e9);
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::GO_HP))->SetValue(5);
    ChooseCount("grid_enchant_count", 1);  // + 10
    EXPECT_EQ(master->CharacterTab().selectedCount, 10);
    VxCellPassiveInfo* cell = Cell("GO_HP");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Step(), 7) << "5 + 10 would pass the maximum 12";
    EXPECT_EQ(cell->Cost(), 700);
    cell->OnPressEnchant(true);
    // All seven levels are taken on the press, so the cell is at its maximum while the button is
    // still held.
    EXPECT_EQ(Level(VxPassiveType::GO_HP), 12);
    EXPECT_FALSE(ShownUnder("GO_HP", "btn_enchant"));
    const auto sent = GrowRequests();
    ASSERT_EQ(sent.size(), 1u) << "sent at the maximum, before any release";
    EXPECT_EQ(sent[0].m_passiveId, 1);
    EXPECT_EQ(sent[0].m_level, 12);
}

// At level 2 the next level costs 2 + 1 = 3 eggs, which is exactly what is owned, so the step
// succeeds and leaves 0.
TEST_F(CharacterTabTest, ASpecialPassiveCostsItsLevelPlusOneEggs) {
    egg->SetAmount(3);
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::CW_ATTACK))->SetValue(2);
    master->SetCharacterCategory(VxCharacterCategory::SPECIAL);
    VxCellPassiveInfo* cell = Cell("CW_ATTACK");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Step(), 1);
    EXPECT_EQ(cell->Cost(), 3);
    cell->OnPressEnchant(true);
    // One step does not reach a maximum or end the money check by itself in this test's terms;
    // press and release together must give a single request for level 3.
    cell->OnPressEnchant(false);
    EXPECT_EQ(Level(VxPassiveType::CW_ATTACK), 3);
    EXPECT_EQ(egg->GetAmount(), 0);
    EXPECT_EQ(Text("lab_red_count"), "0") << "the egg label follows the local step";
    ASSERT_EQ(GrowRequests().size(), 1u);
    EXPECT_EQ(GrowRequests()[0].m_level, 3);
}

// The cell's labels: maximum, level (text 65 before the first level), the lock of a required passive
// until that one is complete, an attack-speed figure, a row without maximum, and the held effect.
TEST_F(CharacterTabTest, ACellShowsItsMaximumLevelLockAndEffect) {
    SetText(65, "not learned");
    // {0} takes the name of the required passive and {1} its maximum level, here 2000 from the
    // GO_ATTACK row.
    SetText(66, "raise {0} to Lv.{1}");
    dm->m_langPassiveTable.GetOrAdd(0).GetOrAdd(1) = "Attack training";
    VxLangMgr::Instance()->SetLanguage(0);
    auto* hp = const_cast<VxPassiveData*>(dm->GetPassiveDataByType(VxPassiveType::GO_HP));
    ASSERT_NE(hp, nullptr);
    hp->requiredPassive = VxPassiveType::GO_ATTACK;
    VxCellPassiveInfo* cell = Cell("GO_HP");
    ASSERT_NE(cell, nullptr);
    // The row gained its requirement after the cell was built, so the cell is given the row again
    // to bring up the lock.
    cell->SetData(hp, 1);
    engine::GameObject* obj = Find("GO_HP");
    EXPECT_EQ(Label(obj, "lab_passive_max_level"), "Max Lv.12");
    EXPECT_EQ(Label(obj, "lab_passive_level"), "not learned");
    EXPECT_EQ(Label(obj, "lab_block"), "raise Attack training to Lv.2000");
    EXPECT_TRUE(ShownUnder("GO_HP", "spr_lock"));
    // The lock compares against the required passive's maximum: 1999 keeps it and 2000 removes it.
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::GO_ATTACK))->SetValue(1999);
    cell->UpdateInfo(1);
    EXPECT_TRUE(ShownUnder("GO_HP", "spr_lock")) << "one level short of the required maximum";
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::GO_ATTACK))->SetValue(2000);
    cell->UpdateInfo(1);
    EXPECT_FALSE(ShownUnder("GO_HP", "spr_lock"));

    hp->effectType = VxPassiveEffectType::ATTACK_SPEED;
    // A maximum of -1 means unlimited, so neither the step nor the button may be limited by it.
    hp->maxLevel = -1;
    hp->baseValue = 150;
    hp->valuePerLevel = 10;
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::GO_HP))->SetValue(5);
    // The argument is the chosen step count. With no cap, all 10 levels are offered at level 5.
    cell->UpdateInfo(10);
    EXPECT_EQ(cell->Step(), 10) << "no maximum caps the step";
    EXPECT_TRUE(ShownUnder("GO_HP", "btn_enchant"));
    EXPECT_EQ(Label(obj, "lab_passive_level"), "Lv.5");
    // No description was set for row 2, so nothing stands between the two color tags. The attack
    // speed figure is printed with three decimals and without a percent sign.
    EXPECT_EQ(Label(obj, "lab_passive_desc"), "[EFE2D2] [F5C467]+2.000") << "(150 + 5 x 10) / 100";

    gold->SetAmount(1e9);
    // The particle effect starts inactive. The press turns on both the object and its emission,
    // and the release ends the emission along with the hold.
    engine::GameObject* fx = Child(obj, "gui_enchant_1");
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->activeSelf()) << "hidden until a step";
    auto* particles = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    cell->OnPressEnchant(true);
    EXPECT_TRUE(cell->IsEffectOn());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(particles->emissionEnabled());
    cell->OnPressEnchant(false);
    EXPECT_FALSE(cell->IsEffectOn()) << "the request ends the effect";
    EXPECT_FALSE(particles->emissionEnabled());
    ASSERT_EQ(GrowRequests().size(), 1u);
    // One step of 10 from level 5 gives 15.
    EXPECT_EQ(GrowRequests()[0].m_level, 15);

    // The hit effect lands on the button.
    engine::GameObject* button = Child(obj, "btn_enchant");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(VxVisualFxManager::Instance(), nullptr);
    // The child count is taken just before the call, so the check holds whatever children the
    // button already has.
    const std::size_t before = button->transform().childCount();
    cell->ActiveVFx();
    EXPECT_EQ(button->transform().childCount(), before + 1);
}

// Choosing + 1000 on the growth page sets the tab's shared count, but entering the stats page
// overwrites it with that page's own toggle, still + 1.
TEST_F(CharacterTabTest, TheStepCountIsSharedUntilTheStatsPageReadsItsOwnToggles) {
    ChooseCount("grid_enchant_count", 5);  // + 1000
    EXPECT_EQ(master->CharacterTab().selectedCount, 1000);
    EXPECT_EQ(Label(Child(Find("grid_enchant_count"), "0"), "lab_name"), "+ 1");
    VxCellPassiveInfo* stat = Cell("ST_ATTACK");
    ASSERT_NE(stat, nullptr);
    master->SetCharacterCategory(VxCharacterCategory::STATS);
    EXPECT_EQ(master->CharacterTab().selectedCount, 1) << "the stats page's own toggle is + 1";
    EXPECT_EQ(stat->Step(), 1);
    // Clicking the category already shown must leave the page where it is.
    SendClick(master->GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::STATS)));
    EXPECT_EQ(master->CharacterCategory(), VxCharacterCategory::STATS);
}

// The button only opens the question. The price is checked in ResetPassives, which the test calls
// directly in place of the box's OK.
TEST_F(CharacterTabTest, TheResetAlwaysAsksAndOnlyItsOkChecksTheDiamonds) {
    SetText(207, "reset all?");
    master->SetCharacterCategory(VxCharacterCategory::STATS);
    SendClick(Find("btn_stat_reset"));
    EXPECT_NE(TopBoxMessage().find("reset all?"), std::string::npos) << "asked even without diamonds";
    EXPECT_TRUE(Queued<VxTxnHunterPassiveLevelReset>().empty());
    SetText(6, "Notice");
    SetText(32, "not enough");
    master->ResetPassives();
    EXPECT_TRUE(Queued<VxTxnHunterPassiveLevelReset>().empty()) << "too few diamonds: only the popup";
    // The fixture records simple popups as title and message joined by a bar. Comparing the whole
    // list also proves that exactly one was shown.
    EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice|not enough"});
    // With 10000 diamonds owned, the same call now queues its request.
    Own(Row(VxGameConstants::DIAMOND_CODE, "다이아몬드"), 10000);
    master->ResetPassives();
    EXPECT_EQ(Queued<VxTxnHunterPassiveLevelReset>().size(), 1u);
}

// The mark on the STATS button is shown with 2 level points and hidden with 0, each time after
// UpdateCharacter has run.
TEST_F(CharacterTabTest, TheStatsMarkFollowsTheLevelPoints) {
    engine::GameObject* stats =
        master->GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::STATS));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->name(), "STATS");
    levelPoint->SetAmount(2);
    master->UpdateCharacter();
    // The mark is looked up after the first update and the same object is checked again later, so
    // the second update has to hide it rather than replace it.
    engine::GameObject* mark = Child(stats, VxRequiredSystem::MARK_NAME);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    levelPoint->SetAmount(0);
    master->UpdateCharacter();
    EXPECT_FALSE(mark->activeSelf());
}

// ---- stats page ----

TEST_F(CharacterTabTest, TheStatsPageShowsTheHuntersFiguresInTheirFormats) {
    // The hunter starts with 500 attack and 400 health; the bonuses below are picked so that each
    // derived row has a different source.
    VxHunterActor* hunter = vx_test::MakeOwnHunter(500, 400);
    ASSERT_NE(hunter, nullptr);
    VxUnitStats& stats = *hunter->Stats();
    stats.m_attackBonus = 20;
    stats.m_contentsDamageBonus = 10;
    stats.m_attackSpeedBonus = 25;
    stats.m_dodgeChance = 3.5;
    stats.m_criticalTable->SetChance(0, 7.25f);
    stats.m_maxHpBonus = 50;
    stats.AddElementDamage(VxElementType::FIRE, 10);
    stats.m_expBonus = 4;
    // Inside this test the local struct hides the fixture's Row function.
    struct Row {
        int text;
        const char* value;
    };
    // The attack rows build on each other: 500 with +20% is 600, and 600 with +10% is 660. Health
    // goes from 400 with +50% to 600, and a speed bonus of 25 is shown as 1.25.
    const Row rows[] = {
        {183, "500"},  {184, "+20%"},   {185, "600"},   {186, "+10%"},  {187, "660"},
        {188, "1.25"}, {189, "3.50%"},  {190, "7.25%"}, {196, "400"},   {197, "+50%"},
        {198, "600"},  {199, "10.00%"}, {200, "0.00%"}, {204, "4.00%"}, {205, "0.00%"},
    };
    // Each row gets its own text because the labels are found by that text; two equal texts would
    // share one entry.
    for (const Row& r : rows) SetText(r.text, "row " + std::to_string(r.text));
    master->UpdateLanguage();  // a language change rebuilds the rows in the new texts
    master->SetCharacterCategory(VxCharacterCategory::INFO);
    const auto& labels = master->CharacterTab().statRows;
    for (const Row& r : rows) {
        auto it = labels.find("row " + std::to_string(r.text));
        ASSERT_NE(it, labels.end()) << r.text;
        ASSERT_NE(it->second.get(), nullptr);
        EXPECT_EQ(it->second->text, r.value) << r.text;
    }
    // The label map is held by reference, so the new value is read from the same map after the
    // page is entered again.
    stats.m_attackBonus = 30;
    master->SetCharacterCategory(VxCharacterCategory::INFO);
    EXPECT_EQ(labels.at("row 184")->text, "+30%") << "each visit writes the values again";
}

// ---- holy page ----

class HolyPageTest : public CharacterTabTest {
public:
    // Adds the holy items, the three draw prices and the recipe for the first transcend to the
    // character tab setup. Diamonds and stones begin at 0.
    void SetUp() override {
        CharacterTabTest::SetUp();
        diamond = Own(Row(VxGameConstants::DIAMOND_CODE, "다이아몬드", "icon_diamond"), 0);
        auto& holy = dm->ItemTables().m_holyItemDataTable;
        // Other holy rows would change the slot counts and the levels left in each tier.
        holy.clear();
        // tier 1: 12 items of maximum 5 (60 levels); tier 2: 2 items
        for (int i = 0; i < 12; ++i) holy.push_back(HolyRow(4100 + i, VxItemSubKind::HOLY_LV_1, 5));
        holy.push_back(HolyRow(4200, VxItemSubKind::HOLY_LV_2, 5));
        holy.push_back(HolyRow(4201, VxItemSubKind::HOLY_LV_2, 5));
        AddDraw(VxGambleKind::GAMBLE_HOLY_DIAMOND, 100);
        AddDraw(VxGambleKind::GAMBLE_HOLY_DIAMOND_LV2, 200);
        AddDraw(VxGambleKind::GAMBLE_HOLY_DIAMOND_LV3, 300);
        auto transcend = std::make_shared<VxItemTranscendHolyData>();
        transcend->SubKind = VxItemSubKind::HOLY_LV_1;
        // The first transcend needs 200 stones and 50 gold, the exact amounts the transcend test
        // later provides.
        transcend->Materials = {{"강화석", 200}, {"골드", 50}};
        dm->EnchantTables().m_itemTranscendHolyTable.TryAdd(VxItemSubKind::HOLY_LV_1, transcend);
        stone = Own(Row(7, "강화석"), 0);
    }
    // The same row object goes into the item table and, through the return value, into the holy
    // list, so both describe one item. MaxCount is the item's top level.
    std::shared_ptr<VxItemData> HolyRow(std::int32_t code, VxItemSubKind sub, std::int32_t max) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = "holy " + std::to_string(code);
        row->SubKind = sub;
        row->MaxCount = max;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        return row;
    }
    // The cost is the diamond price of one draw of that kind.
    void AddDraw(VxGambleKind kind, std::int32_t cost) {
        auto row = std::make_shared<VxShopGambleData>();
        row->m_gambleKind = kind;
        row->m_costKind = "다이아몬드";
        row->m_unitCost = cost;
        dm->GambleTables().m_shopGambleTable.TryAdd(kind, row);
    }
    // Stores the transcend level as a hunter record. The highest unlocked tier is this level plus
    // one: 0 opens tier 1 and 1 opens tier 2.
    void SetTranscend(std::int64_t level) {
        VxHunterRecordInfo record;
        record.m_kind =
            static_cast<decltype(record.m_kind)>(VxHunterRecordKind::SHOP_GAMBLE_HOLY_TRANSCEND_LEVEL);
        record.m_value = level;
        character->SetRecordInfo(record);
    }
    // Like GrowRequests, this copies the request bodies and leaves the queue untouched.
    std::vector<VxPkt_C2HS_GAMBLE_ITEM> Draws() {
        std::vector<VxPkt_C2HS_GAMBLE_ITEM> out;
        for (auto* t : Queued<VxTxnGambleItem>()) out.push_back(t->RequestFor(t->Id()));
        return out;
    }
    std::shared_ptr<VxItemInfo> diamond, stone;
};

// The count is the smallest of three limits: 60 levels left, 8000 / 100 = 80 affordable draws, and
// 50 per request.
TEST_F(HolyPageTest, SixtyLevelsLeftWithMoneyForEightyShowsAndDrawsFifty) {
    diamond->SetAmount(8000);
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    EXPECT_EQ(master->CharacterTab().holySlots.size(), 12u);
    EXPECT_EQ(Text("lab_max_desc"), "50 / 50 MAX");
    EXPECT_FALSE(ShownUnder("btn_summon_holy", "spr_block_holy"));
    SendClick(Find("btn_summon_holy_max"));
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].m_gambleKind, 12u) << "GAMBLE_HOLY_DIAMOND";
    EXPECT_EQ(draws[0].m_count, 50);
}

// With 0 diamonds the affordable count falls to 0 while the limit beside it stays 50, and neither
// button may send a request.
TEST_F(HolyPageTest, NoMoneyShowsACountOfZeroAndTheBlocksAndSendsNothing) {
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    EXPECT_EQ(Text("lab_max_desc"), "0 / 50 MAX");
    EXPECT_EQ(Text("lab_cost_max_count"), "0");
    EXPECT_TRUE(ShownUnder("btn_summon_holy", "spr_block_holy"));
    EXPECT_TRUE(ShownUnder("btn_summon_holy_max", "spr_block_holy"));
    SendClick(Find("btn_summon_holy"));
    SendClick(Find("btn_summon_holy_max"));
    EXPECT_TRUE(Draws().empty());
}

TEST_F(HolyPageTest, TheArrowsFollowTheTranscendLevel) {
    struct Case {
        std::int64_t transcend;
        int page;
        bool left, right;
    };
    // The left arrow shows above page 1, and the right arrow while the page is not above the
    // transcend level.
    const Case cases[] = {{0, 1, false, false},
                          {1, 1, false, true},
                          {1, 2, true, false},
                          {2, 2, true, true},
                          {2, 3, true, false}};
    for (const Case& c : cases) {
        SetTranscend(c.transcend);
        // Entering the page moves to the highest unlocked tier, so the page under test has to be
        // chosen after this call.
        master->SetCharacterCategory(VxCharacterCategory::HOLY);
        master->ShowHolyLevel(c.page);
        EXPECT_EQ(Shown("btn_holy_left"), c.left) << c.transcend << " page " << c.page;
        EXPECT_EQ(Shown("btn_holy_right"), c.right) << c.transcend << " page " << c.page;
    }
    SetTranscend(1);
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    EXPECT_EQ(master->CharacterTab().holyPage, 2) << "the highest unlocked tier opens";
    EXPECT_EQ(master->CharacterTab().shownHolySlots.size(), 2u) << "the tier's two items";
}

// Owning 5 of each of the twelve items completes tier 1, and the summon buttons give way to the
// transcend. The first press lacks stones and only opens a message.
TEST_F(HolyPageTest, AFullTierOffersTheTranscendWhichChecksItsMaterials) {
    SetText(209, "short");
    for (int i = 0; i < 12; ++i) Own(dm->GetItemData(4100 + i), 5);
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    EXPECT_TRUE(Shown("pos_transcend_holy"));
    EXPECT_FALSE(Shown("pos_summon_holy"));
    EXPECT_EQ(Children(Find("grid_recipe_holy")).size(), 2u);
    TouchNamed("btn_transcend_holy");
    EXPECT_NE(TopBoxMessage().find("short"), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnItemTranscendHoly>().empty());
    // The shortage message is closed before the second press.
    gui->PopWindow();
    // Both amounts match the recipe exactly, so having just enough must be accepted.
    stone->SetAmount(200);
    gold->SetAmount(50);
    TouchNamed("btn_transcend_holy");
    auto sent = Queued<VxTxnItemTranscendHoly>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_subKind, 16) << "HOLY_LV_1 at transcend level 0";
}

// Shows the completed tier 1 while tier 2 is unlocked, where the max summon depends on the tier
// shown and the single summon on the tier unlocked.
TEST_F(HolyPageTest, TheMaxSummonOfACompleteTierShownSendsNothing) {
    diamond->SetAmount(8000);
    SetTranscend(1);
    for (int i = 0; i < 12; ++i) Own(dm->GetItemData(4100 + i), 5);
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    master->ShowHolyLevel(1);
    EXPECT_EQ(Text("lab_max_desc"), "0 / 0 MAX");
    EXPECT_FALSE(Shown("pos_summon_holy")) << "a complete tier below the unlocked one";
    EXPECT_FALSE(Shown("pos_transcend_holy"));
    // The handler is called directly because its button is hidden on this page; it still has to
    // refuse a count of 0.
    master->OnClickSummonHolyMax();
    EXPECT_TRUE(Draws().empty()) << "no draw of 0 items";
    master->OnClickSummonHoly();
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u) << "the single summon draws the unlocked tier";
    // This is the draw kind of tier 2, a different enum from the sub kind that is also 16 in the
    // transcend request.
    EXPECT_EQ(draws[0].m_gambleKind, 16u);
    EXPECT_EQ(draws[0].m_count, 1);
}

// ShortName is static, so this runs without a window.
TEST(HolySlotName, TheNameLosesItsPrefixAndLevelSuffix) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Text up to a dash or colon separator is dropped only if something stands before it, so a
    // name that begins with the separator stays whole. The level word and its number go from the
    // end, also when written in UTF-8.
    const Case cases[] = {
        {"Ancient - Light Relic Lv.3", "Light Relic"},
        {"- Light Relic", "- Light Relic"},
        {"Tier: Dark Relic", "Dark Relic"},
        {": Dark Relic", ": Dark Relic"},
        {"Relic Nv.2", "Relic"},
        {"Th\xc3\xa1nh v\xe1\xba\xadt C\xe1\xba\xa5p 1", "Th\xc3\xa1nh v\xe1\xba\xadt"},
        {"Plain", "Plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(VxCellHolySlot::ShortName(c.in), c.out) << c.in;
}

TEST_F(HolyPageTest, ThreeSummonsOfOneItemShowOneCounterOfThree) {
    diamond->SetAmount(8000);
    master->SetCharacterCategory(VxCharacterCategory::HOLY);
    // The item is owned at 0 before the summon, so the later amount of 3 is a gain of 3.
    auto owned = Own(dm->GetItemData(4100), 0);
    SendClick(Find("btn_summon_holy"));
    // The amount is raised directly in place of the server's answers, and the counter must show
    // the total as one "+ Lv.3".
    owned->SetAmount(3);
    master->UpdateHolyLevelup();
    VxCellHolySlot* slot = master->CharacterTab().shownHolySlots.at(4100).get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Label(&slot->gameObject(), "vfx_levelup"), "+ Lv.3");
    EXPECT_TRUE(Child(&slot->gameObject(), "vfx_levelup")->activeSelf());
    VxCellHolySlot* other = master->CharacterTab().shownHolySlots.at(4101).get();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Child(&other->gameObject(), "vfx_levelup")->activeSelf()) << "nothing gained, no counter";
}

}  // namespace
