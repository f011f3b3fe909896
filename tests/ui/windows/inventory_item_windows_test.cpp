// The inventory, item use and item select windows on their real templates: the inventory lists the
// flagged items held at least once and hands a tap to the use or select window; the use window's
// count follows the slider within the use limit and sends the use or identify request; the select
// window lists a box's choices with up to four package icons and sends the box and the choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "core/base/resource_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/replacement_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_select_item.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/item_info_window.h"
#include "ui/windows/item_select_window.h"
#include "ui/windows/item_use_window.h"

namespace {

using vx_test::Queued;

// Codes tie these tests together: a row's name, the owned item's unique id and the ids expected in
// requests are all built from the code passed to Row, so a code must not be used twice within one
// test.
class InventoryItemWindowsTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override { CharacterWindowTest::SetUp(); }
    // Adds a consumable named "item <code>" to the shared data manager. The name matters beyond
    // display, because the replacement tables in the select test refer to rows by name.
    VxItemData* Row(std::int32_t code, VxItemUseKind use, bool inventory = true) {
        VxItemData* row =
            vx_test::AddItemRow(*VxDataManager::Instance(), code, "item " + std::to_string(code));
        row->Kind = VxItemKind::CONSUMABLE;
        row->UseKind = use;
        row->ShowInInventory = inventory;
        return row;
    }
    // The unique id is 500 plus the row's code, so code 20 is owned as 520. The request checks
    // below spell out those sums, so a change to the offset has to be carried into them.
    std::shared_ptr<VxItemInfo> Own(const VxItemData* row, double amount) {
        return vx_test::OwnItem(*character, row, amount, 500 + static_cast<std::uint64_t>(row->Code));
    }
    // Creates the window first and then hands it the row. It returns null when no window came up,
    // which is why callers assert on the result before using it.
    VxItemUseWindow* UseWindow(const VxItemData* row) {
        gui->CreateItemUseWindow();
        VxItemUseWindow* window = gui->ItemUseWindow();
        if (window) window->SetItemData(row);
        return window;
    }
    // A child that can't be found counts as not shown, just like an inactive one. The child's own
    // active flag is read, not the state of its parents.
    static bool Shown(VxWindow* window, const char* name) {
        engine::GameObject* obj = Child(window, name);
        return obj && obj->activeSelf();
    }
};

TEST_F(InventoryItemWindowsTest, TheInventoryListsFlaggedItemsHeldAtLeastOnce) {
    Own(Row(1, VxItemUseKind::REPLACE_USE), 1);
    // Half an item is below the threshold of one, so code 2 has to be missing although its row
    // carries the flag.
    Own(Row(2, VxItemUseKind::REPLACE_USE), 0.5);
    Own(Row(3, VxItemUseKind::NONE, false), 40);  // equipment and skills carry no flag
    Own(Row(4, VxItemUseKind::REPLACE_USE_SELECT), 2);
    gui->CreateInventoryWindow();
    VxInventoryWindow* inventory = gui->InventoryWindow();
    ASSERT_NE(inventory, nullptr);
    inventory->UpdateWindow();
    inventory->UpdateWindow();  // a refresh empties the list before filling it again
    std::vector<engine::GameObject*> cells = Children(Child(inventory, "grid_items"));
    std::vector<std::int32_t> codes;
    for (engine::GameObject* cell : cells) {
        const auto* reward = cell->GetComponent<VxCellItemReward>();
        // A cell without the component or without item data is recorded as -1, so the comparison
        // below fails with a readable list instead of a null dereference.
        codes.push_back(reward && reward->ItemData() ? reward->ItemData()->Code : -1);
    }
    // Codes 2 and 3 drop out for different reasons: 0.5 is too little, and 40 are held but the row
    // is unflagged. The assertion also guarantees the two cells that are indexed from here on.
    ASSERT_EQ(codes, (std::vector<std::int32_t>{1, 4}));
    ASSERT_NE(VxRowWidgets::Label(cells[1], "lab_count"), nullptr);
    EXPECT_EQ(VxRowWidgets::Label(cells[1], "lab_count")->text, "2") << "each cell shows the amount held";

    SendClick(cells[0]);
    ASSERT_NE(gui->ItemUseWindow(), nullptr);
    EXPECT_EQ(gui->ItemUseWindow()->ItemData()->Code, 1);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr) << "the cell's own information tap is replaced";
    SendClick(cells[1]);
    ASSERT_NE(gui->ItemSelectWindow(), nullptr) << "a choose-one box goes to the select window";
    EXPECT_EQ(gui->ItemSelectWindow()->ItemData()->Code, 4);
}

// Each case owns a fresh stack, moves the slider, reads the label and then presses use. The label
// shows the chosen count against the amount held, while the request carries the count and the
// unique id.
TEST_F(InventoryItemWindowsTest, TheUseCountFollowsTheSliderWithinTheUseLimit) {
    struct Case {
        const char* what;
        double owned;
        bool capped;
        float slider;
        std::int64_t count;
        const char* label;
    };
    // The count is the slider's share of the stack with a floor of 1: 0.5 of 200 gives 100, and 0
    // of 1 still gives 1. A capped row stops at 50 while the label keeps the full 200. For 1e30
    // both label figures stop at the signed 64-bit maximum, and the request at the signed 32-bit
    // one.
    const Case cases[] = {
        {"one owned, slider at 0", 1, false, 0.0f, 1, "1 / 1"},
        {"one owned, slider at 1", 1, false, 1.0f, 1, "1 / 1"},
        {"200 capped at the right end", 200, true, 1.0f, 50, "50 / 200"},
        {"200 uncapped at the middle", 200, false, 0.5f, 100, "100 / 200"},
        // A stack past the 64-bit range shows its nearest end and asks for the most one request carries.
        {"1e30 uncapped at the right end", 1e30, false, 1.0f, 2147483647,
         "9,223,372,036,854,775,807 / 9,223,372,036,854,775,807"},
    };
    // The code is incremented before use, so the cases run with codes 11 to 15 and unique ids 511
    // to 515.
    std::int32_t code = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case sent. Without it the check for exactly one queued request
        // would fail from the second case on.
        VxTransactionQueue::Instance().ResetState();
        VxItemData* row = Row(++code, VxItemUseKind::REPLACE_USE);
        row->IsUseCapped = c.capped;
        Own(row, c.owned);
        VxItemUseWindow* window = UseWindow(row);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Shown(window, "sld_use"));
        EXPECT_TRUE(Shown(window, "btn_use"));
        auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "sld_use");
        ASSERT_NE(slider, nullptr);
        slider->SetValue(c.slider);
        // The handler is called directly once the value is set, so the label read next belongs to
        // this slider position.
        window->OnSliderChange();
        EXPECT_EQ(Label(window, "labUseCount"), c.label);
        SendClick(Child(window, "btn_use"));
        auto sent = Queued<VxTxnItemUse>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 500u + static_cast<std::uint64_t>(code));
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, c.count);
        // Takes this case's window off before the next one creates its own.
        gui->PopWindow();
    }
}

TEST_F(InventoryItemWindowsTest, IdentifySendsItsRequestAndOtherKindsOfferNoControls) {
    VxItemData* identify = Row(20, VxItemUseKind::IDENTIFY);
    Own(identify, 3);
    VxItemUseWindow* window = UseWindow(identify);
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_use"));
    // The same button serves both kinds, so the test also proves that no use request goes out
    // beside the identify request.
    EXPECT_TRUE(Queued<VxTxnItemUse>().empty());
    auto sent = Queued<VxTxnItemIdentify>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 520u);
    gui->PopWindow();

    // Three are held, so a lack of stock can't be what hides the slider and the button; the kind
    // is.
    VxItemData* package = Row(21, VxItemUseKind::PACKAGE);
    Own(package, 3);
    window = UseWindow(package);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window, "sld_use"));
    EXPECT_FALSE(Shown(window, "btn_use"));
    gui->PopWindow();

    // This kind gets its controls when owned, as the slider test shows, so here the missing item
    // alone accounts for hiding them. Name and description must still appear, since they come from
    // the row and the language tables.
    VxItemData* stranger = Row(22, VxItemUseKind::REPLACE_USE);  // not owned
    stranger->DescKey = "desc_stranger";
    // The name is stored under the item code and the description under the row's DescKey, both for
    // language 0, which is selected before the window is filled.
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(22) = "Stranger";
    dm->m_langItemDescTable.GetOrAdd(0).GetOrAdd("desc_stranger") = "Never held.";
    VxLangMgr::Instance()->SetLanguage(0);
    window = UseWindow(stranger);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window, "sld_use"));
    EXPECT_FALSE(Shown(window, "btn_use"));
    EXPECT_EQ(Label(window, "labUseCount"), "");
    EXPECT_EQ(Label(window, "lab_item_name"), "Stranger");
    EXPECT_EQ(Label(window, "labInfo"), "Never held.");
}

TEST_F(InventoryItemWindowsTest, ASelectSendsTheBoxAndTheChosenItemAndClosesOnlyTheSelectWindow) {
    VxItemData* box = Row(30, VxItemUseKind::REPLACE_USE_SELECT);
    Own(box, 1);
    VxItemData* plain = Row(31, VxItemUseKind::NONE, false);
    VxItemData* bundle = Row(32, VxItemUseKind::NONE, false);
    auto& tables = VxDataManager::Instance()->ReplacementTables();
    // The group is keyed by the box's name and each entry names its choice. The insertion order
    // decides the cells: plain becomes cell 0, bundle cell 1.
    for (const VxItemData* choice : {plain, bundle}) {
        auto entry = std::make_shared<VxItemReplacementSelectData>();
        entry->GroupName = box->Name;
        entry->ItemName = choice->Name;
        tables.m_itemReplacementSelectGroupTable.GetOrAdd(box->Name).push_back(entry);
    }
    // Gives the bundle six contents, codes 40 to 45, which is two more than the window shows icons
    // for.
    for (int i = 0; i < 6; ++i) {
        auto entry = std::make_shared<VxItemReplacementPackageData>();
        entry->GroupName = bundle->Name;
        entry->ItemName = Row(40 + i, VxItemUseKind::NONE, false)->Name;
        tables.m_itemReplacementPackageGroupTable.GetOrAdd(bundle->Name).push_back(entry);
    }
    // The inventory is opened first so that the end of the test can tell closing the select window
    // from closing everything.
    gui->CreateInventoryWindow();
    gui->CreateItemSelectWindow();
    VxItemSelectWindow* window = gui->ItemSelectWindow();
    ASSERT_NE(window, nullptr);
    window->SetItemData(box);
    std::vector<engine::GameObject*> cells = Children(Child(window, "grid_select"));
    ASSERT_EQ(cells.size(), 2u);
    // Counts active icons rather than children, because the grid may hold icons that are switched
    // off.
    auto shownIcons = [](engine::GameObject* cell) {
        int n = 0;
        for (engine::GameObject* icon : Children(Child(cell, "grid_package")))
            n += icon->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownIcons(cells[0]), 0) << "no package entries";
    EXPECT_EQ(shownIcons(cells[1]), 4) << "six entries show the first four";

    // The second choice is picked because its index, 1, can't be confused with its code, 32.
    SendClick(Child(cells[1], "btn_select"));
    auto sent = Queued<VxTxnItemUseSelect>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 530u) << "the box's unique id";
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_itemCode, 32u) << "the chosen item's code, not its index";
    // The closed window is looked up after a step, not straight after the click.
    Step(1);
    EXPECT_EQ(gui->ItemSelectWindow(), nullptr);
    EXPECT_NE(gui->InventoryWindow(), nullptr);
}

TEST_F(InventoryItemWindowsTest, TheCellTemplatesTheWindowsCloneLoad) {
    for (const char* path : {VxInventoryWindow::RESOURCES[0], VxItemSelectWindow::RESOURCES[0]}) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        // Destroys the clone at once so that it doesn't stay in the scene for the next path.
        engine::Object::DestroyImmediate(clone);
    }
}

}  // namespace
