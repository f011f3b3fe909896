// The item detail window on its template: set bonus lines coloured by the pieces worn (three worn:
// two and three green, four grey) with comma-split option texts formatted with the truncated first
// value, the random-option row of a previewed row, the preview's level and roll value, and the
// unidentified layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "app/core/resource_manager.h"
#include "data/tables/option_tables.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "ui/windows/item_window.h"
#include "character_window_fixture.h"

namespace {

class ItemWindowTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui(VxItemWindow::TEMPLATE);
        ASSERT_NE(obj, nullptr);
        window = gui->AddWindow<VxItemWindow>(obj);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Init());
    }
    VxOptionData* Option(const std::string& name, const std::string& text, double value) {
        auto option = std::make_shared<VxOptionData>();
        option->Name = name;
        option->TextKey = name;
        option->KindName = "SKILL_POWER";
        option->Values = {value, value, 0, 0, 0, 0};
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
        dm->m_langOptionTable.GetOrAdd(0).GetOrAdd(VxLangText(name)) = VxLangText(text);
        VxLangMgr::Instance()->SetLanguage(0);
        return option.get();
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (engine::GameObject* row : Children(Child(window, "grid_option"))) {
            auto* label = row->GetComponentInChildren<engine::ui::Label>(true);
            out.push_back(label ? label->text : std::string("-"));
        }
        return out;
    }

    VxItemWindow* window = nullptr;
};

TEST_F(ItemWindowTest, SetLinesAreGreenUpToThePiecesWornAndSplitTheirTextsAtCommas) {
    const VxOptionData* two = Option("set two", "공격 +{0}%,치명 +{0}", 12.7);
    const VxOptionData* three = Option("set three", "체력 +{0}", 3);
    const VxOptionData* four = Option("set four", "속도 +{0}", 4);
    EXPECT_EQ(VxItemWindow::SetBonusLine(0, 3, two), "[00FF56]2세트 : 공격 +12%치명 +12");
    EXPECT_EQ(VxItemWindow::SetBonusLine(1, 3, three), "[00FF56]3세트 : 체력 +3");
    EXPECT_EQ(VxItemWindow::SetBonusLine(2, 3, four), "[7F7F7F]4세트 : 속도 +4");
    EXPECT_EQ(VxItemWindow::SetBonusLine(0, 1, two).rfind("[7F7F7F]", 0), 0u) << "one piece: not even the first";

    // Three worn pieces of the set, through the window.
    auto set = std::make_shared<VxItemSetData>();
    set->Name = "dragon";
    set->OptionNames = {"set two", "set three", "set four", "", "", "", ""};
    dm->ItemTables().m_itemSetTable.TryAdd("dragon", set);
    VxPresetNetInfo preset;
    for (std::int32_t code : {801, 802, 803}) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, "dragon " + std::to_string(code));
        row->Kind = VxItemKind::WEAR;
        auto link = std::make_shared<VxItemOptionLinkData>();
        link->Code = code;
        link->SetName = "dragon";
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(code, link);
        auto item = vx_test::OwnItem(*character, row, 1, 9000 + static_cast<std::uint64_t>(code));
        item->m_serverMark = 1;
        VxPresetSlotInfo slot;
        slot.m_firstId = item->m_uniqueId;
        slot.m_value2 = static_cast<std::uint32_t>(code);
        preset.m_slots.push_back(slot);
    }
    character->SetEquipPresetInfo(preset);
    ASSERT_EQ(character->CountEquippedOptionLink("dragon"), 3);
    window->SetItem(character->GetItemByCode(801));
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end()),
              (std::vector<std::string>{"[00FF56]dragon", "[00FF56]2세트 : 공격 +12%치명 +12",
                                        "[00FF56]3세트 : 체력 +3", "[7F7F7F]4세트 : 속도 +4"}));
    EXPECT_EQ(Label(window, "lab_caption"), "dragon 801");
}

TEST_F(ItemWindowTest, AnUnidentifiedItemShowsOnlyItsNotice) {
    VxItemData* row = vx_test::AddItemRow(*dm, 810, "mystery");
    row->Kind = VxItemKind::WEAR;
    auto item = vx_test::OwnItem(*character, row, 1, 99);
    item->m_serverMark = 0;
    window->SetItem(item);
    EXPECT_EQ(Rows(), std::vector<std::string>{"미감정 아이템"});
}

TEST_F(ItemWindowTest, APreviewShowsItsLevelAndTheRandomOptionRow) {
    EXPECT_EQ(VxItemWindow::PreviewRollValue(1), 1);
    EXPECT_EQ(VxItemWindow::PreviewRollValue(99), 1);
    EXPECT_EQ(VxItemWindow::PreviewRollValue(150), 2);

    Option("attack", "공격 +{0}%", 5);
    Option("crit", "치명 +{0}%", 2);
    VxItemData* row = vx_test::AddItemRow(*dm, 820, "preview");
    row->Kind = VxItemKind::WEAR;
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = 820;
    link->OptionNames = {"attack", "crit"};
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(820, link);
    struct Case {
        std::int16_t lower, upper;
        const char* last;  // the random-option row, or null for none
    };
    const Case cases[] = {{3, 3, "무작위 옵션 + 1"}, {3, 5, "무작위 옵션 + 1 ~ 3"}, {2, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        link->Count25 = c.lower;
        link->Count26 = c.upper;
        window->SetItemData(row, 0);
        ASSERT_NE(window->Item(), nullptr);
        EXPECT_EQ(window->Item()->m_enchantLevel, 1) << "level 0 previews level 1";
        EXPECT_EQ(window->Item()->m_options.size(), 2u);
        EXPECT_EQ(Label(Child(window, "pos_item"), "lab_level"), "Lv.1");
        const std::vector<std::string> rows = Rows();
        ASSERT_FALSE(rows.empty());
        if (c.last)
            EXPECT_EQ(rows.back(), c.last);
        else
            EXPECT_EQ(rows.back().find("무작위"), std::string::npos);
    }
    window->SetItemData(row, 150);
    EXPECT_EQ(window->Item()->m_rollValue, 2);
}

TEST_F(ItemWindowTest, EveryRowTemplateLoads) {
    for (const char* path : VxItemWindow::RESOURCES) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        engine::Object::DestroyImmediate(clone);
    }
}

}  // namespace
