// The item book lists every item but identification items and opens nothing on a tap; the item enchant
// window reads the level against the maximum, lists the next level's materials that have a row, and
// reports the maximum level on its button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "data/tables/stat_tables.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_enchant_window.h"
#include "ui/windows/itembook_window.h"

namespace {

using ItemBookEnchantWindowsTest = vx_test::CharacterWindowTest;

TEST_F(ItemBookEnchantWindowsTest, TheBookListsEveryItemButIdentificationItemsAndOpensNothing) {
    vx_test::AddItemRow(*dm, 1, "sword");
    // Only the use kind sets this row apart from the other two, so its absence from the book can
    // be put down to that.
    vx_test::AddItemRow(*dm, 2, "magnifier")->UseKind = VxItemUseKind::IDENTIFY;
    vx_test::AddItemRow(*dm, 3, "potion");
    gui->CreateItembookWindow();
    VxItembookWindow* book = gui->ItembookWindow();
    ASSERT_NE(book, nullptr);
    std::vector<std::string> names;
    // Cells are identified by object name, which is "itemIdx_" followed by the item code.
    for (engine::GameObject* cell : Children(Child(book, "grid_items"))) names.push_back(cell->name());
    EXPECT_EQ(names, (std::vector<std::string>{"itemIdx_1", "itemIdx_3"}));
    engine::GameObject* sword = Child(Child(book, "grid_items"), "itemIdx_1");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(VxRowWidgets::Label(sword, "lab_level"), nullptr);
    ASSERT_NE(VxRowWidgets::Label(sword, "lab_name"), nullptr);
    EXPECT_EQ(VxRowWidgets::Label(sword, "lab_level")->text, "Lv.1");
    EXPECT_EQ(VxRowWidgets::Label(sword, "lab_name")->text, "sword");
    ASSERT_NE(VxRowWidgets::Find(sword, "lab_count"), nullptr);
    EXPECT_FALSE(VxRowWidgets::Find(sword, "lab_count")->activeSelf()) << "the book shows no count";
    // The number of open windows is taken before the tap, so the check doesn't depend on how many
    // the fixture or the book itself pushed.
    const std::size_t pushed = gui->PushWindows().size();
    SendClick(Child(Child(book, "grid_items"), "itemIdx_1"));
    EXPECT_EQ(gui->PushWindows().size(), pushed) << "a tap opens nothing";
    // A second fill must still give two cells; four would mean that the old ones were left in the
    // grid.
    book->UpdateWindow();
    EXPECT_EQ(Children(Child(book, "grid_items")).size(), 2u);
}

TEST_F(ItemBookEnchantWindowsTest, TheEnchantWindowShowsTheLevelAndTheNextLevelsMaterials) {
    VxItemData* sword = vx_test::AddItemRow(*dm, 10, "sword");
    sword->Kind = VxItemKind::WEAPON;
    sword->MaxEnchantLevel = 5;
    vx_test::AddItemRow(*dm, 11, "stone");
    // The item receives a plain pointer to this block, so the shared pointer has to stay in scope
    // for as long as the window reads the item.
    auto next = std::make_shared<VxItemStatData>();
    // Two costs but one known row: "stone" resolves to code 11, while the other name has no row
    // and must not produce a cell.
    next->costs = {{"stone", 3}, {"no such item", 2}};
    auto item = vx_test::OwnItem(*character, sword, 1, 77);
    item->m_enchantLevel = 2;
    item->m_nextStatData = next.get();
    gui->CreateItemEnchantWindow();
    VxItemEnchantWindow* window = gui->ItemEnchantWindow();
    ASSERT_NE(window, nullptr);
    window->SetEnchantItem(item);
    // Level 2 of 5 shows both figures; at the maximum, further down, the first part disappears and
    // the coloured one stands alone.
    EXPECT_EQ(Label(window, "lab_enchant_level"), "Lv.2 / [E98A36]Lv.5 MAX");
    std::vector<std::string> materials;
    for (engine::GameObject* cell : Children(Child(window, "grid_material")))
        materials.push_back(cell->name());
    EXPECT_EQ(materials, std::vector<std::string>{"11"}) << "a material without a row is skipped";
    SendClick(Child(window, "btn_enchant"));
    EXPECT_EQ(TopBoxMessage(), "") << "below the maximum the button reports nothing";

    // The next level's stat block stays attached on purpose of the check: the material list must
    // empty because the level has reached 5, not because the costs are gone. The item is set again
    // so the window rereads the level.
    item->m_enchantLevel = 5;
    window->SetEnchantItem(item);
    EXPECT_EQ(Label(window, "lab_enchant_level"), "[E98A36]Lv.5 MAX");
    const std::vector<engine::GameObject*> compare = Children(Child(window, "grid_compare"));
    // This is the second fill of the same window, so a line left over from level 2 would show up
    // here as an extra child.
    ASSERT_EQ(compare.size(), 1u) << "the stat line alone, the list emptied before each fill";
    auto* line = compare[0]->GetComponentInChildren<engine::ui::Label>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->width, 510);
    EXPECT_TRUE(Children(Child(window, "grid_material")).empty());
    SendClick(Child(window, "btn_enchant"));
    // The text is searched for within the message, so anything the box puts around it doesn't
    // matter.
    EXPECT_NE(TopBoxMessage().find("최대 레벨 입니다."), std::string::npos) << TopBoxMessage();
}

}  // namespace
