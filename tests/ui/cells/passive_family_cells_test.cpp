// The small cells of the passive family: the special passive row's step, price, block and its request
// at once, and the plain passive, mastery and comparison cells.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "../windows/window_test_support.h"
#include "data/tables/passive_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_mastery.h"
#include "ui/cells/cell_passive.h"
#include "ui/cells/cell_passive_compare.h"
#include "ui/cells/cell_passive_special_info.h"

namespace {

using vx_test::Queued;

// Gives each test character 1, one passive row and the item row its price is paid in. The cells
// receive a pointer to `row`, so a test can change a field of it and see the change at the cell's
// next refresh.
class PassiveFamilyTest : public vx_test::WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        character = VxTestSelectCharacter(1);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `character`
        // without checking it again.
        ASSERT_NE(character, nullptr);
        row.id = 17;
        row.passiveType = VxPassiveType::CW_ATTACK;
        row.effectType = VxPassiveEffectType::COUNT_ADD_ATTACK;
        row.name = "Hen's strength";
        row.textA = "Attack up";
        row.costItem = "빨간 달걀";
        row.intB = 3;
        row.maxLevel = 10;
        // Carries the same name as the row's costItem: the cost is given by name, and owning this
        // item is what later lifts the block.
        eggRow = vx_test::AddItemRow(*VxDataManager::Instance(), 26, "빨간 달걀");
    }
    // An object with the named children, under the UI root.
    engine::GameObject* Cell(std::initializer_list<const char*> labels,
                             std::initializer_list<const char*> others) {
        // Children named in `labels` get a Label component for their text; those in `others` stay
        // bare objects, enough for being shown, hidden or clicked. The tree is complete before a
        // test adds the cell and calls Init.
        engine::GameObject* root = MakeTree("cell");
        for (const char* name : labels) {
            engine::GameObject* child = engine::GameObject::Create(name).get();
            child->AddComponent<engine::ui::Label>();
            child->transform().SetParent(&root->transform());
        }
        for (const char* name : others) {
            engine::GameObject* child = engine::GameObject::Create(name).get();
            child->transform().SetParent(&root->transform());
        }
        return root;
    }

    VxCharacterInfo* character = nullptr;
    VxPassiveData row;
    const VxItemData* eggRow = nullptr;
};

TEST_F(PassiveFamilyTest, TheSpecialRowCapsItsStepPricesItAndSendsTheLevelAtOnce) {
    engine::GameObject* obj = Cell({"lab_passive_name", "lab_passive_level", "lab_passive_desc", "lab_price"},
                                   {"btn_enchant", "spr_block", "tex_icon"});
    auto* cell = obj->AddComponent<VxCellPassiveSpecialInfo>();
    cell->Init();
    // Level 8 of 10 leaves two levels, so the asked step of 5 shrinks to 2 and the price is 2 x 3
    // (intB) = 6.
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::CW_ATTACK))->SetValue(8);
    cell->SetData(&row, 5);
    EXPECT_EQ(cell->Step(), 2) << "8 + 5 passes the maximum 10";
    EXPECT_EQ(cell->Price(), 6) << "step x cost base";
    EXPECT_EQ(Label(obj, "lab_price"), "6");
    EXPECT_EQ(Label(obj, "lab_passive_level"), "Lv.8");
    EXPECT_TRUE(Child(obj, "spr_block")->activeSelf()) << "no eggs owned";
    EXPECT_FALSE(Child(obj, "tex_icon")->activeSelf());
    EXPECT_EQ(Label(obj, "lab_passive_name"), "Hen's strength") << "the row's own name";
    EXPECT_EQ(Label(obj, "lab_passive_desc"), "[EFE2D2]Attack up [F5C467]+0.00%") << "a percentage kind";
    // The cell was not given the row again, so UpdateInfo has to read the changed effect type
    // through the pointer it kept.
    row.effectType = VxPassiveEffectType::SUPPLY_DEPOT_ADD;  // 66 is shown as an amount
    cell->UpdateInfo(5);
    EXPECT_EQ(Label(obj, "lab_passive_desc"), "[EFE2D2]Attack up [F5C467]+0");
    // Exactly the price of 6, which must already count as enough to lift the block.
    vx_test::OwnItem(*character, eggRow, 6);
    cell->UpdateInfo(5);
    EXPECT_FALSE(Child(obj, "spr_block")->activeSelf());
    SendClick(Child(obj, "btn_enchant"));
    auto sent = Queued<VxTxnHunterPassiveLevelUpdate>();
    ASSERT_EQ(sent.size(), 1u);
    // The id sent is 16 although the row's own id is 17, so the two must not be mixed up. The
    // level sent is the one to reach, 8 + 2 = 10, not the step.
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_passiveId, 16);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_level, 10);
    // The test raises the level itself, since nothing answers the queued request here; with no
    // level left to buy the button goes away.
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(VxPassiveType::CW_ATTACK))->SetValue(10);
    cell->UpdateInfo(5);
    EXPECT_FALSE(Child(obj, "btn_enchant")->activeSelf()) << "at the maximum";
}

TEST_F(PassiveFamilyTest, ThePlainCellsShowTheirNameAndLevel) {
    engine::GameObject* passiveObj = Cell({"lab_name", "lab_level"}, {"tex_icon"});
    auto* passive = passiveObj->AddComponent<VxCellPassive>();
    EXPECT_TRUE(passive->Init());
    passive->SetPassiveName(3, "Attack");
    passive->SetLevel(12);
    EXPECT_EQ(Label(passiveObj, "lab_name"), "Attack");
    EXPECT_EQ(Label(passiveObj, "lab_level"), "Lv.12");

    engine::GameObject* masteryObj = Cell({"lab_name", "lab_level"}, {"tex_icon"});
    auto* mastery = masteryObj->AddComponent<VxCellMastery>();
    EXPECT_TRUE(mastery->Init());
    mastery->SetLevel(4);
    EXPECT_EQ(Label(masteryObj, "lab_level"), "Lv.4");

    engine::GameObject* compareObj = Cell({"lab_name", "lab_prev", "lab_next"}, {});
    auto* compare = compareObj->AddComponent<VxCellPassiveCompare>();
    EXPECT_TRUE(compare->Init());
    // The name comes from the row given here; SetInfo with 1 and 2 leaves the figure label empty.
    compare->SetData(&row);
    compare->SetInfo(1, 2);
    EXPECT_EQ(Label(compareObj, "lab_name"), "Hen's strength");
    EXPECT_EQ(Label(compareObj, "lab_prev"), "") << "the figures are never filled";
}

}  // namespace
