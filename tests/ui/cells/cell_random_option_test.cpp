// The random option cell: a locked slot names its level and ignores taps; a released slot shows the
// option, its value after the roll colour and the fixed mark, and a tap sends the lock request with
// the flag turned over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cell_fixture.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "model/option_effect.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_random_option.h"

namespace vx_test {
namespace {

// Adds option 31 with its language text to the tables, so that a cell can resolve an effect by its
// option id. Ids that are not added here, such as 9999, serve as the case without a row.
class CellRandomOptionTest : public CellTest {
protected:
    void SetUp() override {
        // The base SetUp must come first, since it sets dm, which is used below.
        CellTest::SetUp();
        SetText(VxCellRandomOption::REQUIRE_LEVEL_TEXT, "Opens at +{0}");
        auto option = std::make_shared<VxOptionData>();
        option->Code = 31;
        option->Name = "ATK_RATE";
        option->TextKey = "atk_text";
        dm->OptionTables().m_optionDataTable.TryAdd(31, option);
        // The text joins name and value in one string. The cells are expected to divide it at the
        // plus sign: "Attack" goes to the description label and "+3.50%" to the value label.
        dm->m_langOptionTable.GetOrAdd(0).TryAdd("atk_text", "Attack+{0}%");
        VxLangMgr::Instance()->SetLanguage(0);
    }
    // Builds an effect with exactly one value and one roll. The fixed argument becomes m_locked,
    // which is the option's own lock and separate from the locked slot that SetData takes as its
    // first argument.
    static std::shared_ptr<VxOptionEffect> Effect(std::int32_t optionId, double value, std::uint8_t roll,
                                                  bool fixed, std::int32_t slot) {
        auto effect = std::make_shared<VxOptionEffect>();
        effect->m_optionId = optionId;
        effect->m_values = {value};
        effect->m_rollPercents = {roll};
        effect->m_locked = fixed;
        effect->m_slot = slot;
        return effect;
    }
};

TEST_F(CellRandomOptionTest, ALockedSlotNamesItsLevelAndIgnoresTaps) {
    auto* cell = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    VxItemTrancendData step;
    step.Level = 5;
    // The effect passed here is complete and would be shown in a released slot, so the hidden
    // roots and the missing request come from the locked flag alone.
    cell->SetData(true, &step, Effect(31, 3.5, 100, false, 2), 77);
    EXPECT_TRUE(Active(cell, "root_lock"));
    EXPECT_FALSE(Active(cell, "root_release"));
    EXPECT_FALSE(Active(cell, "root_fixed"));
    EXPECT_FALSE(Active(cell, "root_unfixed"));
    EXPECT_EQ(Text(cell, "lab_require_desc"), "Opens at +5");
    Click(cell);
    EXPECT_TRUE(Queued<VxTxnItemOptionLock>().empty());
}

TEST_F(CellRandomOptionTest, TheValueFollowsTheRollColourTable) {
    struct Case {
        std::uint8_t roll;
        const char* tag;
    };
    // The rolls sit on both sides of the colour limits: 85 is the lowest of its colour and 84
    // already takes the next, 51 still has that one and 50 falls to white.
    const Case cases[] = {
        {100, "[FF5000]"}, {85, "[FFFF00]"}, {84, "[34A1FD]"}, {51, "[34A1FD]"}, {50, "[FFFFFF]"}};
    for (const Case& c : cases) {
        auto* cell = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->SetData(false, nullptr, Effect(31, 3.5, c.roll, false, 1), 77);
        EXPECT_TRUE(Active(cell, "root_release"));
        EXPECT_FALSE(Active(cell, "root_lock"));
        EXPECT_EQ(Text(cell, "lab_stat_desc"), "Attack");
        // The colour tag stands before the sign, and 3.5 is written with two decimals.
        EXPECT_EQ(Text(cell, "lab_stat_value"), std::string(c.tag) + "+3.50%") << int(c.roll);
    }
}

TEST_F(CellRandomOptionTest, ATapFixesAnUnfixedOptionAndReleasesAFixedOne) {
    auto* unfixed = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
    auto* fixed = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
    ASSERT_TRUE(unfixed && fixed);
    // The two cells differ in item id, slot and fixed flag, so a request built from the wrong cell
    // would show in the checks below.
    unfixed->SetData(false, nullptr, Effect(31, 1, 60, false, 3), 900);
    fixed->SetData(false, nullptr, Effect(31, 1, 60, true, 4), 901);
    EXPECT_TRUE(Active(unfixed, "root_unfixed"));
    EXPECT_FALSE(Active(unfixed, "root_fixed"));
    EXPECT_TRUE(Active(fixed, "root_fixed"));
    EXPECT_FALSE(Active(fixed, "root_unfixed"));
    Click(unfixed);
    Click(fixed);
    auto sent = Queued<VxTxnItemOptionLock>();
    // Requests are read in the order of the clicks, so the unfixed cell's comes first.
    ASSERT_EQ(sent.size(), 2u);
    const auto first = sent[0]->RequestFor(sent[0]->Id());
    const auto second = sent[1]->RequestFor(sent[1]->Id());
    EXPECT_EQ(first.m_uniqueId, 900u);
    EXPECT_EQ(first.m_optionIndex, 3);
    // The flag is the wanted state, not the present one: the unfixed option sends 1 and the fixed
    // one sends 0.
    EXPECT_EQ(first.m_lockFlag, 1);
    EXPECT_EQ(second.m_uniqueId, 901u);
    EXPECT_EQ(second.m_optionIndex, 4);
    EXPECT_EQ(second.m_lockFlag, 0);
}

TEST_F(CellRandomOptionTest, AnOptionWithoutARowShowsEmptyTextsAndSendsNothing) {
    auto* cell = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    // A valid option is set first so that the cell has something to forget. The second call uses
    // an id without a row, and both the texts and the earlier tap target must be gone.
    cell->SetData(false, nullptr, Effect(31, 1, 60, false, 3), 900);
    cell->SetData(false, nullptr, Effect(9999, 1, 60, false, 3), 900);
    EXPECT_EQ(Text(cell, "lab_stat_desc"), "");
    EXPECT_EQ(Text(cell, "lab_stat_value"), "");
    Click(cell);
    // A null effect is the second way to have no option, and its tap must send nothing either.
    cell->SetData(false, nullptr, nullptr, 900);
    Click(cell);
    EXPECT_TRUE(Queued<VxTxnItemOptionLock>().empty()) << "the earlier slot's tap is gone";
}

TEST_F(CellRandomOptionTest, AnEffectWithoutValuesOrRollsShowsZeroInsteadOfReadingPastTheEnd) {
    auto* cell = CloneCell<VxCellRandomOption>(VxCellRandomOption::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    auto effect = Effect(31, 0, 0, false, 3);
    // The effect keeps its option id, so the row is still found and only the two lists are empty.
    // Both then read as 0, which gives the white tag and "+0.00%".
    effect->m_values.clear();
    effect->m_rollPercents.clear();
    cell->SetData(false, nullptr, effect, 900);
    EXPECT_EQ(Text(cell, "lab_stat_value"), "[FFFFFF]+0.00%");
    Click(cell);
    // Missing numbers do not disable the cell: the tap still queues one request.
    EXPECT_EQ(Queued<VxTxnItemOptionLock>().size(), 1u);
}

}  // namespace
}  // namespace vx_test
