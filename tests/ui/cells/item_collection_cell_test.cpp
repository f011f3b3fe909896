// The item collection cell on its real template: the member slots' tier figures, growth texts and
// stars, the lock and the combinable mark, the option's colour by completion, and a member tap that
// opens the main window's item popup for that member.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../main/master_window_fixture.h"
#include "core/base/resource_manager.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "engine/ui/label.h"
#include "ui/cells/item_collection_cell.h"

namespace vx_test {
namespace {

class ItemCollectionCellTest : public MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        const int tiers[] = {4, 5, 6, 7};
        for (int i = 0; i < 4; ++i) {
            VxItemData* row = vx_test::AddItemRow(*dm, 600 + i, "member " + std::to_string(i));
            row->Tier = tiers[i];
            row->Kind = VxItemKind::WEAPON;
            collection.ItemNames.push_back(row->Name);
        }
        collection.Name = "first set";
        collection.ItemNames.push_back("");
        option.Name = "SET";
        option.TextKey = "set_text";
        option.Values = {7, 7};
        dm->m_langOptionTable.GetOrAdd(0).TryAdd("set_text", "Attack+{0}%");
        VxLangMgr::Instance()->SetLanguage(0);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(VxItemCollectionCell::TEMPLATE);
        ASSERT_NE(clone, nullptr);
        cell = clone->GetComponent<VxItemCollectionCell>();
        ASSERT_NE(cell, nullptr);
        data.SetData(&collection, &option);
    }
    engine::GameObject* Slot(std::size_t i) const { return cell->Slots().at(i).slot.get(); }
    int Stars(std::size_t i) const {
        int n = 0;
        for (const auto& star : cell->Slots().at(i).stars) n += star->activeSelf() ? 1 : 0;
        return n;
    }

    VxItemCollectionData collection;
    VxOptionData option;
    VxItemCollectionCellData data;
    VxItemCollectionCell* cell = nullptr;
};

TEST_F(ItemCollectionCellTest, MembersShowTheirTierFigureGrowthTextAndStars) {
    auto a = Own(dm->GetItemData(600), 2, 1);
    a->m_growthLevel = 4;
    a->m_growthCount.SetValue(30);
    auto b = Own(dm->GetItemData(601), 1, 2);
    b->m_growthLevel = 5;
    b->m_growthCount.SetValue(12);
    auto c = Own(dm->GetItemData(602), 1, 3);
    c->m_growthLevel = 5;
    c->m_growthCount.SetValue(50);
    cell->UpdateData(data);
    EXPECT_EQ(Label(&cell->gameObject(), "lab_collection_name"), "first set");
    struct Row {
        std::string figure, growth, have;
        int stars;
        bool lock;
    };
    const Row expected[] = {{"5000", "", "2", 4, false},
                            {"10000", "(+ 12)", "1", 5, false},
                            {"10000", "(MAX)", "1", 5, false},
                            {"", "", "", 0, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i)->name(), std::to_string(600 + i));
        EXPECT_EQ(Label(Slot(i), "lab_atk"), expected[i].figure) << i;
        EXPECT_EQ(Label(Slot(i), "lab_levelup_cnt"), expected[i].growth) << i;
        EXPECT_EQ(Label(Slot(i), "lab_have_cnt"), expected[i].have) << i;
        EXPECT_EQ(Stars(i), expected[i].stars) << i;
        EXPECT_EQ(cell->Slots()[i].lock->activeSelf(), expected[i].lock) << i;
    }
}

TEST_F(ItemCollectionCellTest, TheOptionIsGreyUntilEveryMemberIsOwned) {
    for (int i = 0; i < 3; ++i) Own(dm->GetItemData(600 + i), 1, static_cast<std::uint64_t>(i + 1));
    cell->UpdateData(data);
    auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&cell->gameObject(), "lab_option");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Attack+7%");
    EXPECT_EQ(label->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(Child(&cell->gameObject(), "spr_complete")->activeSelf());
    Own(dm->GetItemData(603), 1, 4);
    cell->UpdateData(data);
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Child(&cell->gameObject(), "spr_complete")->activeSelf());
}

TEST_F(ItemCollectionCellTest, TheCombinableMarkNeedsEveryRecipeMaterialAndATapOpensThePopup) {
    auto recipe = std::make_shared<VxItemRecipeData>();
    recipe->Code = 700;
    recipe->Materials = {{"member 0", 5}, {"", 0}, {"member 3", 99}};  // read up to the empty name
    dm->RecipeTables().m_itemRecipes.push_back(recipe);
    const auto owned = Own(dm->GetItemData(600), 4, 1);
    cell->UpdateData(data);
    EXPECT_FALSE(cell->Slots()[0].isNew->activeSelf());
    owned->SetAmount(5);
    cell->UpdateData(data);
    EXPECT_TRUE(cell->Slots()[0].isNew->activeSelf());

    struct Other : engine::ui::RowData {};
    Other other;
    owned->SetAmount(4);
    cell->UpdateData(other);  // not the cell's row data: nothing changes
    EXPECT_TRUE(cell->Slots()[0].isNew->activeSelf());

    cell->OnClickMember(engine::Ref<engine::GameObject>(Slot(1)));
    EXPECT_TRUE(master->IsVisibleItemPopup());
    EXPECT_TRUE(master->IsEqualSelectedItem(601));
}

}  // namespace
}  // namespace vx_test
