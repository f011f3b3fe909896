// The rune window on its real template: the equipped rune's growth values (MAX past the last level),
// the next level's cost and its colour, the refusals of identify and enchant, the unique ids that
// extract, change and equip send, and the rune slot's icon, level and new-mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../main/master_window_fixture.h"
#include "core/base/resource_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/label.h"
#include "model/option_effect.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_rune_slot.h"
#include "ui/windows/rune_window.h"

namespace vx_test {
namespace {

// Checks the rune window and the rune slot against a small made-up rune whose numbers are easy to
// follow. SetUp adds the rune, its unidentified form and the enchant material, then a cost row for
// levels 1 and 2. Tests put runes into the inventory with OwnRune, open the window, click its
// handlers directly and read back labels, message boxes and queued requests. This name keys the
// enchant table and is also what the window and the slot are given, so it has to be the same
// string throughout.
constexpr const char* kRune = "fire rune";

class RuneWindowTest : public MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        SetText(6, "caption");
        // With the rune's name in the placeholder this reads "unknown fire rune", the same string
        // as the name of row 501 below; change them together.
        SetText(84, "unknown {0}");
        SetText(209, "no cost");
        rune = vx_test::AddItemRow(*dm, 500, kRune);
        rune->Kind = VxItemKind::RUNE;
        rune->Tier = 2;
        unidentified = vx_test::AddItemRow(*dm, 501, "unknown fire rune");
        vx_test::AddItemRow(*dm, 502, "rune stone");
        // Level 1 scales the growth value to 100 percent for 10 stones, level 2 to 150 percent for
        // 20. A base of 4.0 therefore shows as 4.00% and then 6.00%. There is no level 3 row,
        // which makes 2 the top level.
        Step(1, 100, "rune stone", 10);
        Step(2, 150, "rune stone", 20);
        growth.Code = 9;
        growth.Name = "FIRE";
        growth.TextKey = "fire_text";
    }
    // Adds one level to the rune's enchant steps, creating the group on first use. The material is
    // given by name and must match an item row. A declaration here hides any inherited Step, so
    // inside this class the name means a cost row and not a frame.
    void Step(int level, int percent, const std::string& material, std::int64_t amount) {
        auto row = std::make_shared<VxRuneEnchantData>();
        row->ItemName = kRune;
        row->Level = level;
        row->Percent = percent;
        row->Materials.push_back({material, amount});
        dm->EnchantTables().m_runeEnchantGroupTable.GetOrAdd(kRune).Steps.TryAdd(level, row);
    }
    // The equipped flag separates the worn rune from an identified one that still waits for a
    // decision. The option added here is the growth option; one pushed after it is listed as a sub
    // option.
    std::shared_ptr<VxItemInfo> OwnRune(std::uint64_t uid, bool equipped, int level, std::uint8_t roll = 40) {
        auto item = Own(rune, 1, uid);
        item->m_runeFlag = equipped;
        item->m_growthLevel = level;
        auto option = std::make_shared<VxOptionEffect>();
        option->m_optionData = &growth;
        option->m_values = {4.0};
        option->m_rollPercents = {roll};
        item->m_options.push_back(option);
        return item;
    }
    VxRuneWindow* Open() {
        gui->CreateRuneWindow();
        VxRuneWindow* window = gui->RuneWindow();
        if (window) window->SetRuneItemName(kRune);
        return window;
    }
    std::vector<std::string> Values(VxRuneWindow* window, const char* part) {
        std::vector<std::string> out;
        engine::GameObject* grid = Child(Child(window, part), "grid_rune_stat");
        for (engine::GameObject* row : Children(grid)) {
            const std::string type = Label(row, "lab_type");
            out.push_back(type != "<none>" ? type : Label(row, "lab_value"));
        }
        return out;
    }
    // Looks inside the named part because names such as btn_enchant are only meaningful there. An
    // inactive parent hides the object as well, and an object that is not found counts as not
    // shown.
    static bool ShownIn(VxWindow* window, const char* part, const char* name) {
        engine::GameObject* obj = Child(Child(window, part), name);
        return obj && obj->activeInHierarchy();
    }
    void Ok() { ClickBoxOk(); }

    VxItemData* rune = nullptr;
    VxItemData* unidentified = nullptr;
    // Options made in the tests point at this member instead of holding a copy, so it has to stay
    // alive as long as they are read.
    VxOptionData growth;
};

TEST_F(RuneWindowTest, AnEquippedRuneAtItsTopLevelShowsMaxAndNoCost) {
    OwnRune(61, true, 2);
    VxRuneWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_rune_name"), kRune);
    // Level 2 gives 4.0 x 150 percent = 6.00%. With no step for level 3 the preview row turns into
    // MAX.
    EXPECT_EQ(
        Values(window, "pos_equip_info"),
        (std::vector<std::string>{"성장 옵션", "[FFFFFF]+6.00%", "강화시 성장 옵션", "MAX", "보조 옵션"}));
    EXPECT_EQ(Label(Child(window, "pos_equip_info"), "lab_rune_level"), "Lv. 2");
    EXPECT_FALSE(ShownIn(window, "pos_equip_info", "pos_piece"));
    EXPECT_FALSE(ShownIn(window, "pos_equip_info", "btn_enchant"));
    EXPECT_FALSE(Child(window, "pos_identify_info")->activeSelf());
}

TEST_F(RuneWindowTest, WithoutAnEquippedRuneTheLevelOneCostShowsAndEnchantIsRefused) {
    const auto stones = Own(dm->GetItemData(502), 9, 70);
    VxRuneWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ShownIn(window, "pos_equip_info", "pos_piece"));
    EXPECT_EQ(Values(window, "pos_equip_info"), (std::vector<std::string>{"성장 옵션", "", "보조 옵션"}))
        << "one empty stat row between the headers";
    EXPECT_FALSE(ShownIn(window, "pos_equip_info", "tex_icon"));
    engine::GameObject* equip = Child(window, "pos_equip_info");
    EXPECT_EQ(Label(Child(equip, "pos_piece"), "lab_have_count"), "9");
    EXPECT_EQ(Label(equip, "lab_recipe_count"), "x 10");
    EXPECT_EQ(VxCellLook::ColorOf(equip, "lab_recipe_count"), engine::Color(1, 0, 0, 1))
        << "one below the count";
    // Exactly 10 is enough, so the colour turns white. The amount changes in the owned item
    // itself, but the label follows only after UpdateWindow.
    stones->SetAmount(10);
    window->UpdateWindow();
    EXPECT_EQ(VxCellLook::ColorOf(equip, "lab_recipe_count"), engine::Color::white);
    // The cost is met at this point, so the refusal can only come from the missing worn rune.
    window->OnClickEnchant();
    EXPECT_EQ(TopBoxMessage().find(VxRuneWindow::TEXT_NO_EQUIPPED) != std::string::npos, true)
        << TopBoxMessage();
    EXPECT_TRUE(Queued<VxTxnItemTrancend>().empty());
}

// An equipped rune's growth value now and at the next level, its sub option, and the enchant: 209
// while the next level's material is one short, then the transcend request with the rune's id.
TEST_F(RuneWindowTest, AnEquippedRuneShowsItsOptionsAndEnchantsWithEnoughMaterial) {
    auto worn = OwnRune(61, true, 1);
    auto sub = std::make_shared<VxOptionEffect>();
    sub->m_optionData = &growth;
    sub->m_values = {2.5};
    sub->m_rollPercents = {40};
    worn->m_options.push_back(sub);
    // Going from level 1 to 2 costs 20, so 19 is one short.
    const auto stones = Own(dm->GetItemData(502), 19, 70);
    VxRuneWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Values(window, "pos_equip_info"),
              (std::vector<std::string>{"성장 옵션", "[FFFFFF]+4.00%", "강화시 성장 옵션", "[FFFFFF]+6.00%",
                                        "보조 옵션", "[FFFFFF]+2.50%"}));
    EXPECT_EQ(Label(Child(window, "pos_equip_info"), "lab_recipe_count"), "x 20") << "the cost of level 2";
    window->OnClickEnchant();
    EXPECT_NE(TopBoxMessage().find("no cost"), std::string::npos) << TopBoxMessage();
    EXPECT_TRUE(Queued<VxTxnItemTrancend>().empty());
    // Takes the refusal box off the stack; the rune window stays open and is clicked again below.
    gui->PopWindow();
    stones->SetAmount(20);
    // No UpdateWindow comes before this click: the handler checks the current amount of 20, not
    // what was last drawn.
    window->OnClickEnchant();
    auto sent = Queued<VxTxnItemTrancend>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 61u);
}

TEST_F(RuneWindowTest, IdentifyIsRefusedWhileAnIdentifiedRuneWaitsAndSendsTheUnidentifiedItemOtherwise) {
    VxRuneWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnClickIdentify();
    EXPECT_NE(TopBoxMessage().find("unknown fire rune이 없습니다."), std::string::npos) << TopBoxMessage();
    EXPECT_FALSE(Child(Child(window, "btn_identify"), "spr_new")->activeSelf());
    Own(unidentified, 3, 80);
    // Identified but not worn. At level 0 it shows the base value of 4.00% unscaled.
    OwnRune(62, false, 0);
    window->UpdateWindow();
    EXPECT_EQ(Label(Child(window, "pos_identify_have"), "lab_have_count"), "3");
    EXPECT_TRUE(Child(Child(window, "btn_identify"), "spr_new")->activeSelf());
    EXPECT_EQ(Values(window, "pos_identify_info"),
              (std::vector<std::string>{"성장 옵션", "[FFFFFF]+4.00%", "보조 옵션"}))
        << "the identified rune has no next level row";
    // Three unidentified items are owned, so what blocks the click is rune 62 still waiting.
    window->OnClickIdentify();
    EXPECT_NE(TopBoxMessage().find(VxRuneWindow::TEXT_IDENTIFIED_WAITING), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnItemIdentify>().empty());
    // With 62 gone nothing waits any more, and the next click sends the id of the unidentified
    // stack, 80.
    character->RemoveItem(62);
    window->OnClickIdentify();
    auto sent = Queued<VxTxnItemIdentify>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 80u);
}

TEST_F(RuneWindowTest, ExtractKeepsTheEquippedRuneChangeAndEquipSendTheIdentifiedOne) {
    OwnRune(61, true, 1);
    OwnRune(62, false, 0);
    // Each mount request below has to carry this preset index.
    character->m_selectedEquipPreset = 2;
    VxRuneWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ShownIn(window, "pos_identify_info", "btn_extract"));
    EXPECT_TRUE(ShownIn(window, "pos_identify_info", "btn_change"));
    EXPECT_FALSE(ShownIn(window, "pos_identify_info", "btn_equip"));
    // Enchanting is refused too while an identified rune waits, even though 61 is worn.
    window->OnClickEnchant();
    EXPECT_NE(TopBoxMessage().find(VxRuneWindow::TEXT_ENCHANT_WAITING), std::string::npos);
    window->OnClickExtract();
    ASSERT_NO_FATAL_FAILURE(Ok());
    window->OnClickChange();
    EXPECT_NE(TopBoxMessage().find(VxRuneWindow::TEXT_CHANGE_WARNING), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Ok());
    // Without a worn rune there is nothing to change, so the equip button is offered.
    character->RemoveItem(61);
    window->UpdateWindow();
    EXPECT_TRUE(ShownIn(window, "pos_identify_info", "btn_equip"));
    window->OnClickEquip();
    auto sent = Queued<VxTxnItemMount>();
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::uint64_t> uids;
    for (auto* t : sent) {
        uids.push_back(t->RequestFor(t->Id()).m_uniqueId);
        EXPECT_EQ(t->RequestFor(t->Id()).m_presetIndex, 2);
    }
    // In sending order: extract names the worn rune 61, change and equip name the identified rune
    // 62.
    EXPECT_EQ(uids, (std::vector<std::uint64_t>{61, 62, 62}));
}

TEST_F(RuneWindowTest, TheSlotShowsTheWornRuneOrANewMarkForAnUnidentifiedOne) {
    engine::GameObject* clone = VxResourceManager::Instance()->GetClone(VxCellRuneSlot::TEMPLATE);
    ASSERT_NE(clone, nullptr);
    auto* slot = clone->GetComponent<VxCellRuneSlot>();
    ASSERT_NE(slot, nullptr);
    slot->Init();
    slot->SetRuneItemName(kRune);
    slot->UpdateRuneSlot();
    EXPECT_FALSE(Child(clone, "spr_new")->activeSelf());
    Own(unidentified, 1, 80);
    slot->UpdateRuneSlot();
    EXPECT_TRUE(Child(clone, "spr_new")->activeSelf());
    // The unidentified item is still owned, yet a worn rune takes precedence and clears the
    // new-mark. The label shows the item's own level, even though 3 has no cost row.
    OwnRune(61, true, 3);
    slot->UpdateRuneSlot();
    EXPECT_FALSE(Child(clone, "spr_new")->activeSelf());
    EXPECT_TRUE(Child(clone, "tex_icon")->activeSelf());
    EXPECT_EQ(Label(clone, "lab_level"), "Lv. 3");
    slot->OnClick();
    ASSERT_NE(gui->RuneWindow(), nullptr);
    EXPECT_EQ(gui->RuneWindow()->RuneKey(), kRune);
}

TEST_F(RuneWindowTest, EveryTemplateTheRuneWindowNamesLoads) {
    for (std::string_view name : VxRuneWindow::RESOURCES)
        EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
    EXPECT_NE(VxResourceManager::Instance()->GetClone(VxCellRuneSlot::TEMPLATE), nullptr);
}

}  // namespace
}  // namespace vx_test
