// The option chance window: the first transcend row that names an option group chooses the list, one
// row per group row with its range and its share of the weights, and an item without such a row (or a
// group whose weights sum to 0) shows an empty list instead of dividing by zero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "ui/framework/gui.h"
#include "ui/windows/option_chance_info_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

class OptionChanceInfoWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dm = VxDataManager::Instance();
        m_item.Code = 1;
        m_item.Name = "Sword";
    }
    void Option(std::int32_t code, const std::string& name, const std::string& text,
                std::vector<double> values) {
        auto option = std::make_shared<VxOptionData>();
        option->Code = code;
        option->Name = name;
        option->TextKey = name + "_text";
        option->Values = std::move(values);
        dm->OptionTables().m_optionDataTable.TryAdd(code, option);
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
        dm->m_langOptionTable.GetOrAdd(0).TryAdd(name + "_text", text);
        VxLangMgr::Instance()->SetLanguage(0);
    }
    void Step(int level, const std::string& group) {
        auto step = std::make_shared<VxItemTrancendData>();
        step->ItemName = m_item.Name;
        step->Level = level;
        step->OptionGroupName = group;
        dm->EnchantTables().m_itemTrancendGroupTable.GetOrAdd(m_item.Name).push_back(step);
    }
    void GroupRow(const std::string& group, const std::string& option, int weight) {
        auto row = std::make_shared<VxItemOptionGroupData>();
        row->GroupName = group;
        row->OptionName = option;
        row->Weight = weight;
        dm->OptionTables().m_itemOptionGroupTable.GetOrAdd(group).push_back(row);
    }
    VxOptionChanceInfoWindow* Open() {
        engine::Ref<engine::GameObject> obj = gui->CreateOptionChanceInfoWindow();
        return obj ? obj->GetComponent<VxOptionChanceInfoWindow>() : nullptr;
    }
    std::vector<std::string> Rows(VxOptionChanceInfoWindow* window, const char* label) {
        std::vector<std::string> out;
        for (engine::GameObject* cell : Children(Child(window, "grid_chance")))
            out.push_back(Label(cell, label));
        return out;
    }

    VxDataManager* dm = nullptr;
    VxItemData m_item;
};

TEST_F(OptionChanceInfoWindowTest, TheChancesAreEachWeightsShareOfTheGroup) {
    Option(1, "ROLL_GROUP", "Random attack", {});
    Option(2, "ATK", "Attack+{0}%", {1, 5});
    Option(3, "DEF", "Defence+{0}", {2, 8});
    Option(4, "HP", "Life+{0}", {10, 20});
    Step(1, "");
    Step(2, "ROLL_GROUP");
    Step(3, "OTHER_GROUP");
    GroupRow("ROLL_GROUP", "ATK", 30);
    GroupRow("ROLL_GROUP", "DEF", 50);
    GroupRow("ROLL_GROUP", "HP", 20);
    VxOptionChanceInfoWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetItemData(&m_item);
    ASSERT_NE(window->ChosenRow(), nullptr);
    EXPECT_EQ(window->ChosenRow()->Level, 2) << "the first row naming a group";
    EXPECT_EQ(Label(window, "lab_option_info"), "Random attack");
    EXPECT_EQ(Rows(window, "lab_chance"), (std::vector<std::string>{"30.00%", "50.00%", "20.00%"}));
    EXPECT_EQ(Rows(window, "lab_desc"),
              (std::vector<std::string>{"[8E7962]Attack (1 ~ 5)", "[8E7962]Defence (2 ~ 8)",
                                        "[8E7962]Life (10 ~ 20)"}));

    // Opening again rebuilds the list rather than adding to it.
    window->SetItemData(&m_item);
    EXPECT_EQ(Rows(window, "lab_chance").size(), 3u);
}

TEST_F(OptionChanceInfoWindowTest, ASingleRowIsAHundredPercentAndAZeroSumIsAnEmptyList) {
    Option(1, "ROLL_GROUP", "Random attack", {});
    Option(2, "ATK", "Attack+{0}%", {1, 5});
    Step(1, "ROLL_GROUP");
    GroupRow("ROLL_GROUP", "ATK", 7);
    VxOptionChanceInfoWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetItemData(&m_item);
    EXPECT_EQ(Rows(window, "lab_chance"), (std::vector<std::string>{"100.00%"}));

    dm->OptionTables().m_itemOptionGroupTable.GetOrAdd("ROLL_GROUP").front()->Weight = 0;
    window->SetItemData(&m_item);
    EXPECT_TRUE(Rows(window, "lab_chance").empty());

    VxItemData other;
    other.Name = "Nothing";
    window->SetItemData(&other);
    EXPECT_EQ(window->ChosenRow(), nullptr);
    EXPECT_TRUE(Rows(window, "lab_chance").empty());
    window->SetItemData(nullptr);
    EXPECT_TRUE(Rows(window, "lab_chance").empty());
}

TEST_F(OptionChanceInfoWindowTest, AGroupRowWithoutAnOptionRowKeepsItsShare) {
    Option(1, "ROLL_GROUP", "Random attack", {});
    Option(2, "ATK", "Attack+{0}%", {1});
    Step(1, "ROLL_GROUP");
    GroupRow("ROLL_GROUP", "ATK", 1);
    GroupRow("ROLL_GROUP", "GONE", 3);
    VxOptionChanceInfoWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetItemData(&m_item);
    EXPECT_EQ(Rows(window, "lab_chance"), (std::vector<std::string>{"25.00%", "75.00%"}));
    EXPECT_EQ(Rows(window, "lab_desc"),
              (std::vector<std::string>{"[8E7962]Attack (1 ~ 0)", "[8E7962] (0 ~ 0)"}))
        << "an option row with one value shows 0 for the missing second";
}

}  // namespace
}  // namespace vx_test
