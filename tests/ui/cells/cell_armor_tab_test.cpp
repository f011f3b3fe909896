// The small costume icon cell on its template: it keeps the row, loads the row's icon and shows the
// lock only while the current character does not own the costume; its template loads from the content.
#include <gtest/gtest.h>

#include "cell_fixture.h"
#include "engine/ui/sprite.h"
#include "ui/cells/cell_armor_tab.h"

namespace vx_test {
namespace {

class CellArmorTabTest : public CellTest {};

TEST_F(CellArmorTabTest, TheLockShowsWhileTheCostumeIsNotOwnedAndTheIconIsTheRows) {
    VxItemData* owned = ItemRow(901, "worn skin");
    owned->IconName = "icon_item_6001";  // an icon the content holds
    const VxItemData* other = ItemRow(902, "shop skin");
    Own(owned, 1, 9901);
    auto* cell = CloneCell<VxCellArmorTab>(VxCellArmorTab::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(&cell->gameObject(), "tex_icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Has(cell, "spr_lock"));
    ASSERT_NE(VxResourceManager::Instance()->LoadIcon(owned->IconName), nullptr);

    struct Case {
        const VxItemData* row;
        bool lock;
    };
    for (const Case& c : {Case{other, true}, Case{owned, false}, Case{other, true}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.row ? c.row->Name : "no row");
        cell->SetData(c.row);
        EXPECT_EQ(cell->ItemData(), c.row);
        EXPECT_EQ(Active(cell, "spr_lock"), c.lock);
        EXPECT_EQ(icon->mainTexture,
                  c.row ? VxResourceManager::Instance()->LoadIcon(c.row->IconName) : nullptr);
    }
}

TEST_F(CellArmorTabTest, EveryResourceTheCellNamesLoads) {
    for (const char* path : VxCellArmorTab::RESOURCES) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone->GetComponent<VxCellArmorTab>(), nullptr);
    }
}

}  // namespace
}  // namespace vx_test
