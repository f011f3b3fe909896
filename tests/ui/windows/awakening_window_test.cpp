// The ability awakening window and its chance window: the open, attempt and reset buttons by the
// group's state and the slot's attempts, their checks and requests, and the grade chances per level.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include "../../support/net_fixture.h"

#include "../../model/item_rows.h"
#include "data/reader/constants.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/forge_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_awakening.h"
#include "ui/framework/slider_widgets.h"
#include "ui/windows/awakening_chance_window.h"
#include "ui/windows/awakening_window.h"
#include "window_test_support.h"

namespace {

using vx_test::Queued;

// Fixture with one awakening group of id 1, holding one slot type of id 1 with two option rows.
// The tables are filled in SetUp, and a test then arranges the character's state through Entry or
// the character itself before or after calling Open.
class AwakeningWindowTest : public vx_test::WindowTest {
public:
    // The base SetUp runs first. If the character is null, the fatal assertion ends SetUp here and
    // GoogleTest skips the test body, so the bodies use character without another check.
    void SetUp() override {
        WindowTest::SetUp();
        dm = VxDataManager::Instance();
        character = VxTestSelectCharacter(1);
        ASSERT_NE(character, nullptr);
        // Both goods are owned with an amount of 0, so a test starts unable to pay and calls
        // SetAmount(100) when the cost should be met.
        stone = vx_test::OwnItem(*character, vx_test::AddItemRow(*dm, 7, "강화석"), 0);
        diamond = vx_test::OwnItem(*character,
                                   vx_test::AddItemRow(*dm, VxGameConstants::DIAMOND_CODE, "다이아몬드"), 0);

        auto& tables = dm->AwakeningTables();
        auto group = std::make_shared<VxAbilityAwakeningGroupData>();
        group->GroupId = 1;
        group->RequiredStage = 10;
        // The cost refers to the good by name, so this string has to stay equal to the one given
        // to AddItemRow above.
        group->CostItemName = "강화석";
        group->CostAmount = 100;
        auto type = std::make_shared<VxAbilityAwakeningTypeData>();
        type->TypeId = 1;
        // Each row goes into the slot's list and into the index table as the same object. The
        // first test depends on the index table's part in this: it adds row 103 to the list alone.
        for (int index : {101, 102}) {
            auto row = std::make_shared<VxAbilityAwakeningData>();
            row->GroupId = 1;
            row->UniqueIndex = index;
            row->Options.resize(3);
            type->Rows.push_back(row);
            tables.m_abilityAwakeningTable.TryAdd(index, row);
        }
        group->Types.TryAdd(1, type);
        // Kept so that a test can append rows to the slot after the tables are built.
        slotType = type;
        tables.m_abilityAwakeningGroupTable.TryAdd(1, group);
        VxAwakeningDetailGroup levels;
        for (int level = 0; level <= 2; ++level) {
            auto row = std::make_shared<VxAwakeningDetailData>();
            row->GroupId = 1;
            row->Level = level;
            // The needed counts are 10, 20 and 30 for levels 0, 1 and 2, which is where the "7 /
            // 20" of level 1 comes from.
            row->RequiredCount = 10 * (level + 1);
            // Each level's chances add up to 100: 70/25/5, then 60/30/10, then 50/35/15. All nine
            // steps move a value, so a label left on the old level shows a wrong number.
            row->Chances = {70.0f - 10 * level, 25.0f + 5 * level, 5.0f + 5 * level};
            levels.Levels.TryAdd(level, row);
        }
        tables.m_awakeningDetailTable.TryAdd(1, levels);
        auto reset = std::make_shared<VxContentsSpecialCostData>();
        reset->m_contentName = VxAwakeningWindow::RESET_COST_NAME;
        reset->m_costItemName = "다이아몬드";
        reset->m_costAmount = 100;
        dm->ForgeTables().m_contentsSpecialCostTable.TryAdd(reset->m_contentName, reset);
        // Short marker texts under the ids the window looks up. Tests search the boxes for the
        // filled-in form, such as "stage 10" from "stage {0}".
        SetText(212, "stage {0}");
        SetText(32, "no money");
        SetText(407, "reset?");
        SetText(34, "Lv {0}");
    }
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value.
    // Callers therefore check the result with ASSERT_NE before using it.
    VxAwakeningWindow* Open() {
        gui->CreateAwakeningWindow();
        VxAwakeningWindow* window = gui->AwakeningWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // A missing child returns false but also records a failure, so EXPECT_FALSE(Shown(...)) cannot
    // pass on a misspelt name.
    bool Shown(VxWindow* window, const char* name) {
        engine::GameObject* obj = Child(window, name);
        EXPECT_NE(obj, nullptr) << name;
        return obj && obj->activeSelf();
    }
    // Hands the character a span over one record. The points, grade and attempts travel in
    // m_value3, m_value4 and m_value5, so the argument order here has to follow that mapping.
    void Entry(std::int32_t index, std::int32_t points, std::int32_t grade, std::int32_t attempts) {
        VxAwakeningNetInfo record;
        record.m_awakeningId = index;
        record.m_value3 = points;
        record.m_value4 = grade;
        record.m_value5 = attempts;
        character->SetAwakeningInfos(std::span<const VxAwakeningNetInfo>(&record, 1));
    }

    // Counts direct children only, and a null parent gives 0.
    static int ActiveChildren(engine::GameObject* parent) {
        int n = 0;
        for (std::size_t i = 0; parent && i < parent->transform().childCount(); ++i)
            if (parent->transform().GetChild(i)->gameObject().activeSelf()) ++n;
        return n;
    }

    VxDataManager* dm = nullptr;
    VxCharacterInfo* character = nullptr;
    std::shared_ptr<VxItemInfo> stone, diamond;
    std::shared_ptr<VxAbilityAwakeningTypeData> slotType;  // group 1, slot 1
};

TEST_F(AwakeningWindowTest, AGroupNotOpenedShowsOnlyTheOpenButtonWhichNeedsTheStage) {
    // Attempts on record for a slot row the index table does not know, so the group stays closed.
    auto unindexed = std::make_shared<VxAbilityAwakeningData>();
    unindexed->GroupId = 1;
    unindexed->UniqueIndex = 103;
    unindexed->Options.resize(3);
    slotType->Rows.push_back(unindexed);
    Entry(103, 3, 2, 3);
    // Guards the setup: the checks below mean something only while the group counts as closed
    // despite the three recorded attempts.
    ASSERT_FALSE(character->HasAwakening(1));
    VxAwakeningWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "btn_open"));
    EXPECT_FALSE(Shown(window, "btn_awake"));
    EXPECT_FALSE(Shown(window, "btn_reset_awake"));
    EXPECT_EQ(window->TryCount(), 0);
    EXPECT_EQ(ActiveChildren(Child(window, "grid_try_count")), 0) << "no attempt marks";
    // One stage below the required 10. The same request at exactly 10 goes through further down,
    // so the limit is inclusive.
    character->m_dungeonInfo.m_topStage = 9;
    // The refusal goes through the button's own click, which also proves its wiring; the accepted
    // case calls the handler directly.
    SendClick(Child(window, "btn_open"));
    EXPECT_NE(TopBoxMessage().find("stage 10"), std::string::npos) << TopBoxMessage();
    EXPECT_TRUE(Queued<VxTxnAbilityAwakeningOpen>().empty());
    character->m_dungeonInfo.m_topStage = 10;
    window->OnClickOpen();
    auto sent = Queued<VxTxnAbilityAwakeningOpen>();
    ASSERT_EQ(sent.size(), 1u);
    // The body is built with the transaction's own id, and the group in it must be the one the
    // window shows.
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_group, 1);
}

// Tests both sides of the limit: 4 attempts leave the attempt and its cost visible, 5 replace them
// with the reset and the owned goods.
TEST_F(AwakeningWindowTest, TheFifthAttemptOfAnEntryTurnsTheAttemptIntoTheReset) {
    character->AddOpenedAwakening(1);
    struct Case {
        std::int32_t attempts;
        bool exhausted;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        // Row 102 is the slot's second row and 101 has no record, so the window has to find the
        // attempts beyond the first row.
        Entry(102, 3, 2, c.attempts);
        VxAwakeningWindow* window = Open();
        ASSERT_NE(window, nullptr);
        // Makes the second pass read the record that was just changed, whether or not Open built a
        // new window.
        window->UpdateWindow();
        EXPECT_EQ(window->IsExhausted(), c.exhausted) << c.attempts;
        EXPECT_EQ(window->TryCount(), c.attempts);
        EXPECT_FALSE(Shown(window, "btn_open"));
        EXPECT_EQ(Shown(window, "btn_awake"), !c.exhausted) << c.attempts;
        EXPECT_EQ(Shown(window, "pos_awake_cost"), !c.exhausted) << c.attempts;
        EXPECT_EQ(Shown(window, "btn_reset_awake"), c.exhausted) << c.attempts;
        EXPECT_EQ(Shown(window, "pos_have"), c.exhausted) << c.attempts;
    }
}

TEST_F(AwakeningWindowTest, EachOptionRowShowsItsEntrysPointsAndGradeOnTheWidgetsItsInitFound) {
    character->AddOpenedAwakening(1);
    // Points 4, grade 2 and attempts 1 are all different, so a mix-up between the three fields
    // shows in the counts below.
    Entry(102, 4, 2, 1);
    VxAwakeningWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ActiveChildren(Child(window, "grid_try_count")), 1);
    const auto& cells = window->Cells();
    ASSERT_EQ(cells.size(), 2u);
    struct Case {
        std::size_t cell;
        int points;
        int grade;
    };
    // Cell 0 belongs to row 101, which has no record and so shows zeros; cell 1 belongs to row
    // 102.
    for (const Case c : {Case{0, 0, 0}, Case{1, 4, 2}}) {
        SCOPED_TRACE(c.cell);
        VxCellAwakening* cell = cells[c.cell].get();
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->OptionName(), nullptr);
        // Comparing names, beyond the null check, shows that the pointer was bound to the right
        // widget and not to a neighbour.
        EXPECT_EQ(cell->OptionName()->gameObject().name(), "lab_option_name");
        ASSERT_NE(cell->OptionValue(), nullptr);
        EXPECT_EQ(cell->OptionValue()->gameObject().name(), "lab_option_value");
        ASSERT_NE(cell->PointMarks(), nullptr);
        EXPECT_EQ(cell->PointMarks()->gameObject().name(), "pos_awake_point");
        EXPECT_EQ(ActiveChildren(&cell->PointMarks()->gameObject()), c.points);
        for (int n = 1; n <= 3; ++n) {
            ASSERT_NE(cell->GradeToggle(n), nullptr) << n;
            EXPECT_EQ(cell->GradeToggle(n)->gameObject().name(), "tgl_option_" + std::to_string(n));
            // Grade 0 matches no n, so cell 0 has all three toggles off; for cell 1 the toggle of
            // n = 2 is the one that is on.
            EXPECT_EQ(cell->GradeToggle(n)->value(), c.grade == n) << n;
            ASSERT_NE(cell->GradeLabel(n), nullptr) << n;
            EXPECT_EQ(cell->GradeLabel(n)->gameObject().name(), "lab_option_" + std::to_string(n));
        }
    }
}

TEST_F(AwakeningWindowTest, TheAttemptAndTheResetCheckTheirGoodsAndTheResetAsksFirst) {
    character->AddOpenedAwakening(1);
    VxAwakeningWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnClickAwake();
    EXPECT_NE(TopBoxMessage().find("no money"), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnAbilityAwakeningExcute>().empty());
    // The amount changes while the window is open and without a refresh, so the check has to read
    // it at the click.
    stone->SetAmount(100);
    window->OnClickAwake();
    auto attempts = Queued<VxTxnAbilityAwakeningExcute>();
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0]->RequestFor(attempts[0]->Id()).m_group, 1);
    EXPECT_EQ(attempts[0]->RequestFor(attempts[0]->Id()).m_type, 1);

    // Takes away the top box before the reset is tried, so the "no money" found next cannot be an
    // earlier message.
    gui->PopWindow();
    window->OnClickReset();
    EXPECT_NE(TopBoxMessage().find("no money"), std::string::npos);
    gui->PopWindow();
    diamond->SetAmount(100);
    window->OnClickReset();
    EXPECT_NE(TopBoxMessage().find("reset?"), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnAbilityAwakeningReset>().empty()) << "asked before it is sent";
    // Confirming the question is what queues the reset; up to here the queue was still empty.
    ClickBoxOk();
    auto resets = Queued<VxTxnAbilityAwakeningReset>();
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0]->RequestFor(resets[0]->Id()).m_type, 1);
}

// The first chance in the table goes to lab_chance_3 and the last to lab_chance_1, so level 0
// reads 70, 25, 5 from label 3 down to label 1.
TEST_F(AwakeningWindowTest, TheChancesGoToTheLabelsInReverseAndFollowTheLevel) {
    VxAwakeningWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_awake_level"), "Lv 0") << "no level record: level 0";
    EXPECT_EQ(Label(window, "lab_chance_3"), "70%");
    EXPECT_EQ(Label(window, "lab_chance_2"), "25%");
    EXPECT_EQ(Label(window, "lab_chance_1"), "5%");
    VxAwakeningLevelInfo record;
    record.m_awakeningId = 1;
    record.m_value3 = 7;  // experience
    record.m_value4 = 1;  // level
    character->SetAwakeningLevelInfo(record);
    window->UpdateWindow();
    EXPECT_EQ(Label(window, "lab_awake_exp"), "7 / 20");
    EXPECT_EQ(Label(window, "lab_chance_3"), "60%");

    // The chance window starts at the character's level, 1 here. The table has levels 0 to 2, so
    // both arrows have somewhere to go.
    window->OnClickChanceInfo();
    VxAwakeningChanceWindow* chance = gui->AwakeningChanceWindow();
    ASSERT_NE(chance, nullptr);
    EXPECT_TRUE(Child(chance, "btn_left")->activeSelf());
    EXPECT_TRUE(Child(chance, "btn_right")->activeSelf());
    chance->OnClickRight();
    // The third chance of level 2 is 5 + 5 * 2 = 15, shown on label 1 because of the reversed
    // order.
    EXPECT_EQ(Label(chance, "lab_chance_1"), "15%") << "level 2";
    EXPECT_FALSE(Child(chance, "btn_right")->activeSelf()) << "no level 3";
    // Two steps lead from level 2 down to level 0, where the left arrow has to disappear.
    chance->OnClickLeft();
    chance->OnClickLeft();
    EXPECT_FALSE(Child(chance, "btn_left")->activeSelf()) << "no level -1";
    EXPECT_EQ(Label(chance, "lab_awake_level"), "Lv 0");
}

// The music and the mute flag belong to the shared sound manager, so closing the window has to
// undo the mute and start the follow-up track itself.
TEST_F(AwakeningWindowTest, TheWindowSwapsTheMusicAndMutesEffectsUntilItCloses) {
    VxAwakeningWindow* window = Open();
    ASSERT_NE(window, nullptr);
    VxSoundManager* sound = VxSoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsMuteFx());
    EXPECT_TRUE(sound->IsPlayBGM(VxAwakeningWindow::BGM));
    window->Close();
    EXPECT_FALSE(sound->IsMuteFx());
    EXPECT_TRUE(sound->IsPlayBGM(VxAwakeningWindow::BGM_AFTER));
}

}  // namespace
