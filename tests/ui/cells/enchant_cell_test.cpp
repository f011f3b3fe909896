// The passive growth list row: level, effect and next price from the character, and its button asking
// for one level more than the model holds.
#include <gtest/gtest.h>

#include <memory>

#include "../../support/net_fixture.h"
#include "../windows/window_test_support.h"
#include "data/tables/passive_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/enchant_cell.h"

namespace {

using vx_test::Queued;

// Fixture that builds the cell by hand instead of cloning a template. SetUp selects a character,
// fills one passive row with its description format, and assigns four labels and a button to the
// cell's fields. The tests then change the level in the character, call UpdateData, and read
// either the label texts or the queued requests.
class EnchantCellTest : public vx_test::WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        character = VxTestSelectCharacter(1);
        ASSERT_NE(character, nullptr);
        // The row id, the description key below and GetOrAddPassiveLevel in the tests all use 1
        // and have to stay equal.
        passive.id = 1;
        passive.passiveType = VxPassiveType::GO_HP;
        passive.name = "Vitality";
        passive.intB = 100;
        // Fills {0} of the description as level times this value: level 0 gives "HP +0" and level
        // 3 gives "HP +6".
        passive.valuePerLevel = 2;
        passive.textB = "passive_icon_02";
        VxDataManager::Instance()->m_langPassiveDescTable.GetOrAdd(0).GetOrAdd(1) = "HP +{0}";
        VxLangMgr::Instance()->SetLanguage(0);

        engine::GameObject* obj = engine::GameObject::Create("cell_enchant").get();
        auto label = [obj](const char* name) {
            engine::GameObject* child = engine::GameObject::Create(name).get();
            child->transform().SetParent(&obj->transform());
            return engine::Ref<engine::ui::Label>(child->AddComponent<engine::ui::Label>());
        };
        cell = obj->AddComponent<VxEnchantCell>();
        cell->m_labName = label("lab_name");
        cell->m_labLevel = label("lab_level");
        cell->m_labDesc = label("lab_desc");
        cell->m_labPrice = label("lab_price");
        button = engine::GameObject::Create("btn_enchant").get();
        button->transform().SetParent(&obj->transform());
        cell->m_goEnchantButton = button;
        // The fields are assigned before this frame runs, so any start-up work of the cell finds
        // its labels and button.
        Step(1);
        data.passive = &passive;
    }
    // Turns each queued level update into the packet it would send, in queue order, so the fields
    // can be checked without an answer.
    std::vector<VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE> Sent() {
        std::vector<VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE> out;
        for (auto* t : Queued<VxTxnHunterPassiveLevelUpdate>()) out.push_back(t->RequestFor(t->Id()));
        return out;
    }

    VxCharacterInfo* character = nullptr;
    VxPassiveData passive;
    VxEnchantCellData data;
    VxEnchantCell* cell = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(EnchantCellTest, APassiveNeverRaisedShowsLevelZeroAndTheFirstPrice) {
    cell->UpdateData(data);
    EXPECT_EQ(cell->m_labName->text, "Vitality");
    EXPECT_EQ(cell->m_labLevel->text, "Lv.0");
    EXPECT_EQ(cell->m_labDesc->text, "HP +0");
    EXPECT_EQ(cell->m_labPrice->text, "100");
    character->GetOrAddPassiveLevel(1)->SetValue(3);
    cell->UpdateData(data);
    EXPECT_EQ(cell->m_labLevel->text, "Lv.3");
    EXPECT_EQ(cell->m_labDesc->text, "HP +6");
}

TEST_F(EnchantCellTest, TwoClicksBeforeTheAnswerAskForTheSameLevel) {
    character->GetOrAddPassiveLevel(1)->SetValue(4);
    cell->UpdateData(data);
    // No answer is handled between the clicks, so the model stays at 4 and both requests ask for 4
    // + 1 = 5.
    SendClick(button);
    SendClick(button);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& s : sent) {
        EXPECT_EQ(s.m_passiveId, 1) << "GO_HP";
        EXPECT_EQ(s.m_level, 5);
    }
    VxEnchantCellData other;
    cell->UpdateData(other);
    // Row gives back the address of the caller's data, so the cell keeps a pointer and the row
    // must outlive its use.
    EXPECT_EQ(cell->Row(), &data) << "a row without a passive is ignored";
}

}  // namespace
