// The drop cell cloned from its template: the icon set when the row changes, the amount always.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../windows/cell_test_support.h"
#include "core/base/resource_manager.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_drop_item_info.h"

namespace {

using CellDropItemInfoTest = vx_test::CellTest;

TEST_F(CellDropItemInfoTest, TheTemplateIsInTheContentWithBothWidgets) {
    VxCellDropItemInfo* drop = Clone<VxCellDropItemInfo>(VxCellDropItemInfo::TEMPLATE);
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->m_texIcon && drop->m_labCount);
}

// One cell takes four calls in a row, because each expectation depends on the row left by the call
// before.
TEST_F(CellDropItemInfoTest, ADropCellSetsItsIconOnlyWhenTheRowChangesAndAlwaysItsAmount) {
    VxCellDropItemInfo* cell = Clone<VxCellDropItemInfo>(VxCellDropItemInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    const VxItemData* stone = Row(601, "icon_stone");
    cell->SetInfo(stone, 12);
    EXPECT_EQ(cell->m_texIcon->spriteName, "icon_stone");
    EXPECT_EQ(cell->m_labCount->text, "12");
    // A name that no row carries is planted in the sprite. If SetInfo wrote the icon again for the
    // same row, "icon_stone" would come back and the next check would fail, while the amount still
    // has to go from 12 to 13.
    cell->m_texIcon->spriteName = "touched";
    cell->SetInfo(stone, 13);
    EXPECT_EQ(cell->m_texIcon->spriteName, "touched") << "the same row leaves the icon";
    EXPECT_EQ(cell->m_labCount->text, "13");
    cell->SetInfo(Row(602, "icon_gem"), 1);
    EXPECT_EQ(cell->m_texIcon->spriteName, "icon_gem");
    // A null row is no reset: row 602 stays, and the amount 2 is written all the same.
    cell->SetInfo(nullptr, 2);
    EXPECT_EQ(cell->ItemData()->Code, 602) << "no row keeps the row";
    EXPECT_EQ(cell->m_labCount->text, "2");
}

}  // namespace
