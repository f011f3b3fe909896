// The automatic option change: the list of the item's rollable options with their chances (an option
// already fixed twice left out, its weight still counted), the start that stores the wanted options
// and sends the first change, the answers' loop in the game state (a wanted roll of 85 stops, 84 goes
// on) and the stop window that ends the loop at the first press anywhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../main/master_window_fixture.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "model/game_info.h"
#include "model/option_effect.h"
#include "net/client/host_transactions.h"
#include "ui/windows/cell_option_select.h"
#include "ui/windows/option_auto_change_stop_window.h"
#include "ui/windows/option_auto_change_window.h"

namespace vx_test {
namespace {

class OptionAutoChangeTest : public MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        blade = vx_test::AddItemRow(*dm, 100, "blade");
        blade->Kind = VxItemKind::WEAPON;
        Row(900, VxMasterWindow::DICE_NAME);
        auto step = std::make_shared<VxItemTrancendData>();
        step->ItemName = "blade";
        step->Level = 0;
        step->OptionGroupName = "roll";
        dm->EnchantTables().m_itemTrancendGroupTable.GetOrAdd("blade").push_back(step);
        Option(1, "ATK", 30);
        Option(2, "DEF", 50);
        Option(3, "HP", 20);
        item = Own(blade, 1, 11);
    }
    void TearDown() override {
        VxGameInfo::Instance()->ClearOtpionAutoChange();
        MasterWindowTest::TearDown();
    }
    void Option(std::int32_t code, const std::string& name, int weight) {
        auto option = std::make_shared<VxOptionData>();
        option->Code = code;
        option->Name = name;
        option->Values = {1, 5};
        dm->OptionTables().m_optionDataTable.TryAdd(code, option);
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
        auto row = std::make_shared<VxItemOptionGroupData>();
        row->GroupName = "roll";
        row->OptionName = name;
        row->Weight = weight;
        dm->OptionTables().m_itemOptionGroupTable.GetOrAdd("roll").push_back(row);
    }
    std::shared_ptr<VxOptionEffect> Effect(std::int32_t optionId, bool fixed, std::uint8_t roll) {
        auto effect = std::make_shared<VxOptionEffect>();
        effect->m_optionId = optionId;
        effect->m_locked = fixed;
        effect->m_rollPercents = {roll};
        item->m_options.push_back(effect);
        return effect;
    }
    VxOptionAutoChangeWindow* Open() {
        gui->CreateOptionAutoChangeWindow();
        VxOptionAutoChangeWindow* window = gui->OptionAutoChangeWindow();
        if (window) window->SetItemData(blade, item);
        return window;
    }
    static void Select(VxCellOptionSelect& cell, bool on) {
        auto* toggle = VxUtil::FindChildComponent<engine::ui::Toggle>(&cell.gameObject(), "tgl_select");
        ASSERT_NE(toggle, nullptr);
        toggle->SetValue(on);
    }

    VxItemData* blade = nullptr;
    std::shared_ptr<VxItemInfo> item;
};

TEST_F(OptionAutoChangeTest, TheListShowsEachWeightsShareAndLeavesOutAnOptionFixedTwice) {
    Effect(1, true, 50);
    VxOptionAutoChangeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> chances;
    for (const auto& cell : window->Cells()) chances.push_back(Label(&cell->gameObject(), "lab_chance"));
    EXPECT_EQ(chances, (std::vector<std::string>{"30.00%", "50.00%", "20.00%"}))
        << "one fixed ATK still lists ATK";
    EXPECT_EQ(Label(&window->Cells()[1]->gameObject(), "lab_desc"), "[8E7962] (1 ~ 5)");

    Effect(1, true, 60);
    window->SetItemData(blade, item);
    chances.clear();
    for (const auto& cell : window->Cells()) chances.push_back(Label(&cell->gameObject(), "lab_chance"));
    EXPECT_EQ(chances, (std::vector<std::string>{"50.00%", "20.00%"})) << "the skipped weight still counts";
}

TEST_F(OptionAutoChangeTest, StartWithNothingToggledSendsNothingAndKeepsTheWindow) {
    VxOptionAutoChangeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    for (const auto& cell : window->Cells()) Select(*cell, false);
    window->OnClickStart();
    EXPECT_TRUE(Queued<VxTxnItemOptionAlloc>().empty());
    EXPECT_NE(gui->OptionAutoChangeWindow(), nullptr);
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging());
}

TEST_F(OptionAutoChangeTest, StartStoresTheWantedOptionsSendsAndTheLoopStopsAtEightyFive) {
    const auto effect = Effect(2, false, 10);
    Own(dm->GetItemData(900), 100, 90);
    master->SetVisibleItempPopup(blade);
    VxOptionAutoChangeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 3u);
    for (const auto& cell : window->Cells()) Select(*cell, cell->GetOptionData()->Name == "DEF");
    window->OnClickStart();
    auto sent = Queued<VxTxnItemOptionAlloc>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 11u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_changeKind, 0) << "the transcend change";
    EXPECT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
    VxTransactionQueue::Instance().ResetState();
    Step();
    EXPECT_EQ(gui->OptionAutoChangeWindow(), nullptr) << "the window closed itself";
    EXPECT_NE(gui->OptionAutoChangeStopWindow(), nullptr);

    // Each answer: a roll of 84 goes on, 85 ends the change.
    effect->m_rollPercents = {84};
    VxGameInfo::Instance()->OptionAutoChange();
    EXPECT_EQ(Queued<VxTxnItemOptionAlloc>().size(), 1u);
    effect->m_rollPercents = {85};
    VxGameInfo::Instance()->OptionAutoChange();
    EXPECT_EQ(Queued<VxTxnItemOptionAlloc>().size(), 1u);
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging());
    Step();
    EXPECT_EQ(gui->OptionAutoChangeStopWindow(), nullptr);
}

TEST_F(OptionAutoChangeTest, TheFirstPressAnywhereEndsTheChangeAndShortDiceEndIt) {
    Effect(2, false, 10);
    const auto dice = Own(dm->GetItemData(900), 100, 90);
    master->SetVisibleItempPopup(blade);
    VxOptionAutoChangeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    for (const auto& cell : window->Cells()) Select(*cell, true);
    window->OnClickStart();
    Step();
    ASSERT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
    Touch(1, engine::TouchPhase::Began, engine::Vector2(5, 5));  // a press anywhere
    Step();
    Touch(1, engine::TouchPhase::Ended, engine::Vector2(5, 5));
    Step();
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging());
    EXPECT_EQ(gui->OptionAutoChangeStopWindow(), nullptr);

    window = Open();
    ASSERT_NE(window, nullptr);
    for (const auto& cell : window->Cells()) Select(*cell, true);
    window->OnClickStart();
    Step();
    ASSERT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
    dice->SetAmount(0);
    VxGameInfo::Instance()->OptionAutoChange();
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging()) << "no dice for the next change";
}

}  // namespace
}  // namespace vx_test
