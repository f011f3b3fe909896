// Item replacement groups: rows of a group collect in table order wherever they stand in the file, no
// row is refused, and a group without rows is null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/replacement_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
// Loads rows into three replacement tables by asset name and reads them back through the dm()
// look-ups by group name. The rows are picked to upset a stricter loader: groups that interleave,
// ids that repeat and weights that are zero or negative. A look-up hands back a pointer to the
// list of one group, in row order.
class ReplacementTablesTest : public vxtest::TableRowsTest {};

TEST_F(ReplacementTablesTest, GroupsNeedNotBeContiguousInTheFile) {
    // The box rows are the first, third and fifth, with crate rows between them, and id 3 occurs
    // in both groups. Load must still return true, so neither a repeated id nor a weight of 0 or
    // -5 stops it.
    ASSERT_TRUE(
        Load("ITEM_REPLACEMENT",
             {
                 {{"id", "1"}, {"group", "box"}, {"target", "sword"}, {"label", "1"}, {"weight", "600"}},
                 {{"id", "2"}, {"group", "crate"}, {"target", "gold"}, {"weight", "70"}},
                 {{"id", "3"}, {"group", "box"}, {"target", "bow"}, {"weight", "0"}},
                 {{"id", "3"}, {"group", "crate"}, {"target", "box"}, {"weight", "-5"}},
                 {{"id", "4"}, {"group", "box"}, {"target", "sword"}, {"label", "x10"}, {"weight", "1"}},
             }));
    const auto* box = dm().GetItemReplacementDataGroup("box");
    ASSERT_NE(box, nullptr);
    std::vector<std::string> targets;
    std::vector<int> weights;
    for (const auto& row : *box) {
        targets.push_back(row->TargetName);
        weights.push_back(row->Weight);
        EXPECT_EQ(row->GroupName, "box");
    }
    // sword comes twice because a group is a list of rows, not a map by target; merging equal
    // targets would lose the second weight and label.
    EXPECT_EQ(targets, (std::vector<std::string>{"sword", "bow", "sword"}));
    EXPECT_EQ(weights, (std::vector<int>{600, 0, 1}));  // as stored, not normalised
    EXPECT_EQ(box->back()->LabelText, "x10");
    const auto* crate = dm().GetItemReplacementDataGroup("crate");
    ASSERT_EQ(crate->size(), 2u);
    EXPECT_EQ((*crate)[1]->Weight, -5);
    // sword is a target above but no row has it as its group, so the look-up goes by the group
    // column.
    EXPECT_EQ(dm().GetItemReplacementDataGroup("sword"), nullptr);
}

TEST_F(ReplacementTablesTest, SelectionAndPackageGroups) {
    ASSERT_TRUE(
        Load("ITEM_REPLACEMENT_SELECT", {{{"id", "7"}, {"group", "pick"}, {"item", "ring"}, {"text", "x"}},
                                         {{"id", "8"}, {"group", "other"}, {"item", "gem"}},
                                         {{"id", "7"}, {"group", "pick"}, {"item", "necklace"}}}));
    // The two rows are equal in each cell, and both must survive: starter has size 2 below.
    ASSERT_TRUE(Load("ITEM_REPLACEMENT_PACKAGE", {{{"id", "1"}, {"group", "starter"}, {"item", "gold"}},
                                                  {{"id", "1"}, {"group", "starter"}, {"item", "gold"}}}));
    const auto* pick = dm().GetItemReplacementSelectDataGroup("pick");
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->size(), 2u);
    EXPECT_EQ((*pick)[0]->Code, 7);
    EXPECT_EQ((*pick)[0]->ItemName, "ring");
    EXPECT_EQ((*pick)[1]->ItemName, "necklace");
    EXPECT_EQ(Found(dm().GetItemReplacementPackageDataGroup("starter")).size(), 2u);
    // Each table keeps groups of its own. starter was loaded as a package group and pick as a
    // selection group, so asking the other table gives null.
    EXPECT_EQ(dm().GetItemReplacementSelectDataGroup("starter"), nullptr);
    EXPECT_EQ(dm().GetItemReplacementPackageDataGroup("pick"), nullptr);
}

}  // namespace
