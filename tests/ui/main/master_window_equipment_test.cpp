// The equipment tab on the real main window template: held enchanting on the engine's frame clock
// (steps, costs, the notices that end a hold, the one request for all steps and the figures kept for
// a refusal), option change with its warnings, the mix count and its request, the transcend checks,
// the possession sums, recommended equip and the batch mix with its skill book question.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "guide/order_popup_system.h"
#include "master_window_fixture.h"
#include "model/game_info.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/gui.h"
#include "ui/windows/item_window.h"

namespace vx_test {
namespace {

// The tests add further rows under 102 and 300, so a new code here has to keep clear of those as
// well as of its neighbours.
constexpr std::int32_t kStone = 700;
constexpr std::int32_t kDice = 900;
constexpr std::int32_t kBlade = 100;
constexpr std::int32_t kBladeNext = 101;

// Runs on top of the main window fixture and replaces its message hook: here the texts land in
// notices without their caption, and the base's simpleMessages stays empty. The data it adds
// centres on one weapon, the blade, with one enchant row and two transcend rows.
class EquipmentTabTest : public MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        // Each text spells out its own id, so an expected "text 235" tells which notice or box
        // came up. 238 and 229 carry a placeholder instead, because the tests check the number
        // filled in.
        for (int id : {6, 227, 228, 230, 231, 232, 233, 234, 235, 236, 237, 239})
            SetText(id, "text " + std::to_string(id));
        SetText(238, "needs {0}");
        SetText(229, "reach {0}");
        // What is saved here is the base fixture's recorder, not the hook from before the test,
        // since the base SetUp has already run. TearDown therefore has to put this one back before
        // the base restores its own.
        m_savedNotice = VxOrderPopupSystem::Links().addSimpleMessage;
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string&, const std::string& text,
                                                              bool) { notices.push_back(text); };
        // The costs below name their material by these same constants, so a row under another name
        // would leave the costs without an item to pay them.
        Row(kStone, VxMasterWindow::ENCHANT_STONE_NAME);
        Row(kDice, VxMasterWindow::DICE_NAME);
        blade = Weapon(kBlade, "blade", 9);
        auto enchant = std::make_shared<VxItemEnchantData>();
        enchant->Code = 1;
        enchant->ItemName = "blade";
        enchant->EnchantFactor = 10;
        // With 10 and 5 the tests expect steps of 10, 15, 25 and 40 at growth counts 0 to 3, which
        // fits 10 + 5 x n(n+1)/2. Changing either figure changes the stone amounts in the hold and
        // cost tests.
        enchant->Costs.push_back({VxMasterWindow::ENCHANT_STONE_NAME, 10, 5});
        dm->EnchantTables().m_itemEnchantTable.TryAdd(1, enchant);
        // Two rows make level 2 the top of the blade's group. The step from level 0 takes the 30
        // stones of the first row, which the transcend test misses by one and then meets.
        Transcend(1, 1, {{VxMasterWindow::ENCHANT_STONE_NAME, 30}});
        Transcend(2, 2, {{VxMasterWindow::ENCHANT_STONE_NAME, 60}});
    }
    void TearDown() override {
        VxOrderPopupSystem::Links().addSimpleMessage = m_savedNotice;
        // The figures kept for a refusal live in the game info singleton rather than in this
        // fixture, so they are cleared here to keep one test's hold from being restored in
        // another.
        MasterEquipmentReset();
        MasterWindowTest::TearDown();
    }
    static void MasterEquipmentReset() {
        if (VxGameInfo* game = VxGameInfo::Instance()) game->m_pendingEnchant.Clear();
    }
    // The returned pointer is the table's own row: tests change Kind or SubKind through it after
    // the window is open. The score is what recommended equip compares.
    VxItemData* Weapon(std::int32_t code, const std::string& name, std::int32_t score) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->Kind = VxItemKind::WEAPON;
        row->EquipSlot = VxEquipSlot::WEAPON;
        row->UseKind = VxItemUseKind::MOUNT;
        row->Tier = 3;
        row->Score = score;
        return row;
    }
    // The same row goes into the table by code and into the item's group list. The list keeps the
    // order of the calls, so add the levels from the lowest up.
    void Transcend(std::int32_t code, int level, std::vector<VxMaterialCost> materials) {
        auto row = std::make_shared<VxItemTrancendData>();
        row->Code = code;
        row->ItemName = "blade";
        row->Level = level;
        row->Materials = std::move(materials);
        row->OptionGroupName = "roll";
        dm->EnchantTables().m_itemTrancendTable.TryAdd(code, row);
        dm->EnchantTables().m_itemTrancendGroupTable.GetOrAdd("blade").push_back(row);
    }
    // The unique id is fixed at 11, which the request checks rely on. A test that calls this in a
    // loop has to take the previous blade out of the character's items first.
    std::shared_ptr<VxItemInfo> OwnBlade(std::int32_t growthCount = 0, std::int32_t growthLevel = 0) {
        auto item = Own(blade, 1, 11);
        item->m_growthCount.SetValue(growthCount);
        item->m_growthLevel = growthLevel;
        return item;
    }
    // Options keep the order of the calls, which matters to the option change test, where the last
    // high roll picks the box. The single roll given is the first roll of the option.
    void AddOption(VxItemInfo& item, bool fixed, std::uint8_t roll) {
        auto option = std::make_shared<VxOptionEffect>();
        option->m_locked = fixed;
        option->m_rollPercents = {roll};
        item.m_options.push_back(option);
    }
    // The recipe is filed under its result, not its material, and the same object sits in both the
    // table and the list.
    void AddRecipe(std::int32_t result, const std::string& material, std::int64_t amount) {
        auto recipe = std::make_shared<VxItemRecipeData>();
        recipe->Code = result;
        recipe->Materials.push_back({material, amount});
        dm->RecipeTables().m_itemRecipeTable.TryAdd(result, recipe);
        dm->RecipeTables().m_itemRecipes.push_back(recipe);
    }
    // The box on top shows the text (after its colour tag).
    bool BoxShows(const std::string& text) {
        // Compares just the end of the message, so the tag in front does not matter. The size is
        // tested first because the subtraction is unsigned: a message shorter than the text would
        // otherwise wrap to a huge position.
        const std::string shown = TopBoxMessage();
        return shown.size() >= text.size() &&
               shown.compare(shown.size() - text.size(), text.size(), text) == 0;
    }
    // Opens the popup on the blade row whether or not the character owns one. A failed assertion
    // in here returns from this helper alone; a caller that must not go on has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Open(VxItemPopupMode mode) {
        master->OpenMenu(VxMenuCategory::MENU_EQUIPMENT, false);
        master->SetItemPopupMode(mode);
        master->SetVisibleItempPopup(blade);
        Step();  // the controls start
        ASSERT_TRUE(master->IsVisibleItemPopup());
    }
    template <class T>
    static std::vector<T*> Sent() {
        // Reading takes nothing out of the queue, so counts add up through a test until
        // ResetState, which the tests call between cases.
        return Queued<T>();
    }

    VxItemData* blade = nullptr;
    std::vector<std::string> notices;
    std::function<void(const std::string&, const std::string&, bool)> m_savedNotice;
};

// ---- enchant page --------------------------------------------------------------------------------

TEST_F(EquipmentTabTest, HoldingWithMaterialForThreeStepsTakesThreeAndSendsThemInOneRequest) {
    const auto item = OwnBlade();
    // The 50 stones pay exactly for the steps from counts 0, 1 and 2. The fourth would cost 40
    // with nothing left, and that shortage ends the hold.
    const auto stone = Own(dm->GetItemData(kStone), 10 + 15 + 25, 70);
    Open(VxItemPopupMode::ENCHANT);
    Step();
    ASSERT_TRUE(Press("btn_enchant_mountitem", true).ok());
    // The frames have to cover the first wait, three steps and the fourth attempt that raises the
    // notice. The frames left over show that the ended hold neither goes on stepping nor repeats
    // its notice.
    Step(90);  // the first wait, then a step every frame's repeat until the material is short
    EXPECT_EQ(item->m_growthCount.GetValue(), 3);
    EXPECT_EQ(notices, (std::vector<std::string>{"text 235"}));
    // The button is still down here, so the request was sent by the end of the hold and not by the
    // release. It carries the total of three steps.
    auto sent = Sent<VxTxnItemEnchant>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 11u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, 3);
    // The confirmed figures move to 3 and 0 with the sending, before any answer. That is why the
    // earlier ones have to be kept aside for a refusal.
    EXPECT_EQ(item->m_growthCount.GetConfirmed(), 3);
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 0.0);
    ASSERT_TRUE(Press("btn_enchant_mountitem", false).ok());
    EXPECT_EQ(Sent<VxTxnItemEnchant>().size(), 1u) << "the release has nothing left to send";

    // A refusal puts back the figures the server confirmed before the hold.
    ASSERT_TRUE(VxGameInfo::Instance()->m_pendingEnchant.Restore(11));
    // Restore is keyed by the item's unique id, yet it brings back both sides of the trade: the
    // growth count returns to 0 and the stones to 50.
    EXPECT_EQ(item->m_growthCount.GetValue(), 0);
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 50.0);
}

TEST_F(EquipmentTabTest, TheStepCostGrowsQuadraticallyFromTheBase) {
    const auto item = OwnBlade();
    Own(dm->GetItemData(kStone), 1000, 70);
    Open(VxItemPopupMode::ENCHANT);
    for (const auto& [count, cost] :
         std::vector<std::pair<int, std::string>>{{0, "10"}, {1, "15"}, {2, "25"}, {3, "40"}}) {
        // The growth count alone sets the price: each step adds 5 more than the step before it
        // did, so the rises are 5, 10 and 15.
        item->m_growthCount.SetValue(count);
        master->UpdateEnchantPage();
        EXPECT_EQ(Text("lab_enchantNeedCnt"), cost) << count;
    }
    // Back to 0, so the four steps walk through the same prices: 10 + 15 + 25 + 40 = 90, leaving
    // 910 on the label. The label follows each step although nothing has been sent.
    item->m_growthCount.SetValue(0);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(master->StepEnchant());
    EXPECT_EQ(Text("lab_enchantPayHave"), std::to_string(1000 - 10 - 15 - 25 - 40));
}

TEST_F(EquipmentTabTest, AGrowthReadyItemStopsTheHoldWithItsTranscendNoticeAndSendsWhatWasTaken) {
    struct Case {
        int level;
        std::string notice;
    };
    // Level 0 still has a transcend step ahead, while level 2 is the top of the group, so the same
    // stop gives a different notice.
    for (const Case& c : {Case{0, "text 237"}, Case{2, "text 236"}}) {
        // Each round starts with no items, no notices and an empty queue; a leftover blade with
        // the same id 11 or an old request would spoil the counts. This also drops the fixture's
        // gold from the character, which this test does not need.
        character->m_items.clear();
        notices.clear();
        VxTransactionQueue::Instance().ResetState();
        // An item is ready at 50 growth counts per level reached plus one: 50 at level 0 and 150
        // at level 2. Starting one below leaves room for exactly one step.
        const int ready = (c.level + 1) * 50;
        const auto item = OwnBlade(ready - 1, c.level);
        // Far more stones than any step here costs, so a shortage cannot be what stops the second
        // step.
        Own(dm->GetItemData(kStone), 1e9, 70);
        master->SetVisibleItempPopup(blade);
        // The first step reaches the ready count and succeeds; the second is refused and raises
        // the notice. No button is held, so the test sends by itself, and the one step taken still
        // goes out.
        ASSERT_TRUE(master->StepEnchant());
        EXPECT_FALSE(master->StepEnchant());
        master->SendEnchant();
        EXPECT_EQ(notices, (std::vector<std::string>{c.notice})) << c.level;
        auto sent = Sent<VxTxnItemEnchant>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, 1);
        EXPECT_EQ(item->m_growthCount.GetValue(), ready);
    }
}

TEST_F(EquipmentTabTest, APressWithoutAnOwnedItemDoesNothing) {
    // Stones are in hand, so the missing blade is the one reason left for the step to fail. It
    // fails without a notice, and sending with no step taken queues nothing.
    Own(dm->GetItemData(kStone), 1000, 70);
    Open(VxItemPopupMode::ENCHANT);
    EXPECT_FALSE(master->StepEnchant());
    master->SendEnchant();
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(Sent<VxTxnItemEnchant>().empty());
    EXPECT_FALSE(Shown("btn_equip_item"));
}

TEST_F(EquipmentTabTest, TheOptionChangeAsksByTheLastHighRollAndSendsOnOk) {
    struct Case {
        std::vector<std::pair<bool, std::uint8_t>> options;  // fixed, first roll
        std::string box;                                     // "" sends at once
    };
    // A first roll of 90 or 100 warns and 84 does not. With two high rolls the later one picks the
    // box: 100 then 90 gives the text for 90, and the reverse order gives the text for 100.
    const Case cases[] = {
        {{{false, 100}}, "text 233"},
        {{{false, 100}, {false, 90}}, "text 234"},
        {{{false, 90}, {false, 100}}, "text 233"},
        {{{false, 84}}, ""},
        {{{true, 100}, {false, 50}}, ""},  // a fixed option is never rerolled, so it does not warn
    };
    // Owned once for all rounds, which is why each round erases the blades alone instead of
    // clearing the items. The dearest case has one fixed option and needs two dice.
    Own(dm->GetItemData(kDice), 10, 80);
    for (const Case& c : cases) {
        VxTransactionQueue::Instance().ResetState();
        // A box left from the round before would still be on top, and BoxShows would read its text
        // instead of this round's.
        for (VxWindow* window : gui->PushWindows()) gui->RemoveWindow(window);
        std::erase_if(character->m_items, [](const auto& i) { return i->m_code == kBlade; });
        const auto item = OwnBlade(0, 2);
        for (const auto& [fixed, roll] : c.options) AddOption(*item, fixed, roll);
        master->SetVisibleItempPopup(blade);
        master->OnClickOptionChange();
        if (c.box.empty()) {
            EXPECT_EQ(Sent<VxTxnItemOptionAlloc>().size(), 1u) << c.options.size();
            continue;
        }
        EXPECT_TRUE(BoxShows(c.box)) << TopBoxMessage();
        // While the question is open nothing has been queued; the request appears after OK, and
        // just once.
        EXPECT_TRUE(Sent<VxTxnItemOptionAlloc>().empty());
        ClickBoxOk();
        auto sent = Sent<VxTxnItemOptionAlloc>();
        ASSERT_EQ(sent.size(), 1u) << c.box;
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 11u);
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_changeKind, 0);
    }
    // The warnings are boxes, not notices. An entry here would mean that a round had stopped at
    // the dice check or the all-fixed check.
    EXPECT_TRUE(notices.empty());
}

TEST_F(EquipmentTabTest, WithEveryOptionFixedOrTooFewDiceNothingIsSent) {
    const auto item = OwnBlade(0, 2);
    // Two fixed options need 1 + 2 = 3 dice, and three are owned. The dice are enough, so the
    // notice comes from there being no option left to reroll, for the plain and the automatic
    // change alike.
    AddOption(*item, true, 50);
    AddOption(*item, true, 50);
    const auto dice = Own(dm->GetItemData(kDice), 3, 80);
    Open(VxItemPopupMode::ENCHANT);
    EXPECT_EQ(Text("lab_optionNeedCnt"), "3") << "one dice and one per fixed option";
    master->OnClickOptionChange();
    master->OnClickOptionChangeAuto();
    EXPECT_EQ(notices, (std::vector<std::string>{"text 232", "text 232"}));
    item->m_options.back()->m_locked = false;  // cost 2 now
    // One dice against a need of two, one for the change and one for the option still fixed. With
    // a free option to reroll, the dice check is now what stops the click.
    dice->SetAmount(1);
    notices.clear();
    master->OnClickOptionChange();
    EXPECT_EQ(notices, (std::vector<std::string>{"text 231"}));
    EXPECT_TRUE(Sent<VxTxnItemOptionAlloc>().empty());
}

// ---- mix and transcend ---------------------------------------------------------------------------

TEST_F(EquipmentTabTest, TheMixCountRunsFromOneToTheCopiesOverTheRecipeAmount) {
    VxItemData* next = Weapon(kBladeNext, "blade II", 10);
    // Five blades make one "blade II". The result is a weapon like its material, which the last
    // part of this test changes.
    AddRecipe(kBladeNext, "blade", 5);
    const auto item = Own(blade, 12, 11);
    Open(VxItemPopupMode::MIX);
    EXPECT_TRUE(Shown("btn_mix"));
    // Twelve copies over five gives 2, and the two blades left over do not count.
    EXPECT_EQ(master->MixCount(), 2) << "the slider starts at its end";
    EXPECT_EQ(Text("lab_mix_count"), "[796F65]2[5D4F43]/2");
    auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(&master->gameObject(), "sld_mix");
    ASSERT_NE(slider, nullptr);
    // The low end of the slider stands for one mix, not none, so a click there still has something
    // to ask for.
    slider->SetValue(0.0f);
    EXPECT_EQ(master->MixCount(), 1);
    // Back to the high end, so the request must carry 2. It names the item to be made, not the
    // blades used up.
    slider->SetValue(1.0f);
    master->OnClickMix();
    auto sent = Sent<VxTxnItemCombination>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_itemCode, static_cast<std::uint32_t>(kBladeNext));
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, 2);

    // Four copies are one short of the recipe. The button disappears, and calling its handler
    // directly shows that the handler checks the amount too instead of relying on the hidden
    // button.
    item->SetAmount(4);
    VxTransactionQueue::Instance().ResetState();
    master->UpdateVisibleWeaponPopup();
    EXPECT_FALSE(Shown("btn_mix"));
    master->OnClickMix();
    EXPECT_TRUE(Sent<VxTxnItemCombination>().empty()) << "four copies never combine";

    // The recipe still exists and twelve copies would pay for it, but its result is no longer of
    // the blade's kind, so the page offers no next item, slider or button.
    next->Kind = VxItemKind::ACCESSORY;
    item->SetAmount(12);
    master->UpdateVisibleWeaponPopup();
    EXPECT_FALSE(Shown("btn_mix"));
    EXPECT_FALSE(Shown("sld_mix"));
    EXPECT_FALSE(Shown("mix_next"));
}

TEST_F(EquipmentTabTest, TranscendNeedsTheGrowthCountThenTheMaterials) {
    // Both conditions are short at first: 10 of 50 growth counts and 29 of 30 stones. The first
    // click names the growth count alone, which shows the order of the checks.
    const auto item = OwnBlade(10, 0);
    const auto stone = Own(dm->GetItemData(kStone), 29, 70);
    Open(VxItemPopupMode::TRANSCEND);
    EXPECT_EQ(Text("lab_desc"), "reach 50");
    EXPECT_TRUE(Shown("btn_enchant"));
    EXPECT_TRUE(Shown("enchat_next"));
    master->OnClickTranscend();
    // With the growth count met, the same click gets as far as the materials and stops there, one
    // stone short.
    item->m_growthCount.SetValue(50);
    master->OnClickTranscend();
    EXPECT_EQ(notices, (std::vector<std::string>{"needs 50", "text 239"}));
    EXPECT_TRUE(Sent<VxTxnItemTrancend>().empty());
    // Exactly the cost is enough, and the request goes out without a further notice.
    stone->SetAmount(30);
    master->OnClickTranscend();
    auto sent = Sent<VxTxnItemTrancend>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 11u);

    // No row leads beyond level 2, so the button and the preview go. The description is still
    // worked out from the level: (2 + 1) x 50 = 150.
    item->m_growthLevel = 2;  // the group's top level
    master->UpdateVisibleWeaponPopup();
    EXPECT_FALSE(Shown("btn_enchant"));
    EXPECT_FALSE(Shown("enchat_next"));
    EXPECT_EQ(Text("lab_desc"), "reach 150");
}

// ---- list page -----------------------------------------------------------------------------------

TEST_F(EquipmentTabTest, PossessionSumsMergeByOptionNameAndSkipThePopupOnlyOptions) {
    // The row is filed by code and by name, because the item links refer to options by name. Mode
    // 1 marks an option that the possession sums leave out.
    auto option = [this](std::int32_t code, const std::string& name, int mode, double value) {
        auto row = std::make_shared<VxOptionData>();
        row->Code = code;
        row->Name = name;
        row->TextKey = name;
        row->Mode = mode;
        row->Values = {value, value};
        dm->OptionTables().m_optionDataTable.TryAdd(code, row);
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, row);
    };
    option(1, "ATK", 0, 10);
    option(2, "POPUP", 1, 99);
    // The one text serves both labels: the part before the sign becomes the name and the rest,
    // with the sum filled in, the value. It is filed under language 0, which is selected next.
    dm->m_langOptionTable.GetOrAdd(0).TryAdd("ATK", "Attack+{0}%");
    VxLangMgr::Instance()->SetLanguage(0);
    // Zeros fill the unused places of a row and are not counted: the four entries here give a
    // collection total of 2.
    dm->SlotTables().m_mountItemTable.GetOrAdd(1) = {kBlade, 0};
    dm->SlotTables().m_mountItemTable.GetOrAdd(2) = {102, 0};
    VxItemData* other = Weapon(102, "axe", 1);
    for (std::int32_t code : {kBlade, 102}) {
        auto link = std::make_shared<VxItemOptionLinkData>();
        link->Code = code;
        // Reading past the empty name would count ATK twice per item and give 44 instead of 22.
        link->OptionNames = {"POPUP", "ATK", "", "ATK"};  // read up to the first empty name
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(code, link);
    }
    master->SetEquipmentCategory(VxEquipmentCategory::WEAPON);
    EXPECT_TRUE(master->OptionValueSums().empty());
    EXPECT_EQ(Text("lab_haveOptionName"), "");
    EXPECT_EQ(Text("lab_haveOptionValue"), "");
    EXPECT_EQ(Text("lab_collection_count"), "[F1C267]0 / [CFBFA6]2");
    OwnBlade(2);        // 10 + 10 x (2 x 10%) = 12
    Own(other, 1, 12);  // no enchant row: 10
    // The sums are worked out on a refresh. Both items give ATK, so 12 and 10 end up in one entry
    // of 22 rather than two.
    master->UpdateEquipment();
    ASSERT_EQ(master->OptionValueSums().size(), 1u);
    EXPECT_EQ(master->OptionValueSums()[0].option->Name, "ATK");
    EXPECT_DOUBLE_EQ(master->OptionValueSums()[0].value, 22.0);
    EXPECT_EQ(Text("lab_haveOptionName"), "Attack");
    EXPECT_EQ(Text("lab_haveOptionValue"), "+22%");
    EXPECT_EQ(Text("lab_collection_count"), "[F1C267]2 / [CFBFA6]2");
}

TEST_F(EquipmentTabTest, RecommendedEquipSendsTheStrongestOwnedItemUnlessItIsWorn) {
    Weapon(102, "axe", 1);
    OwnBlade();  // score 9
    Own(dm->GetItemData(102), 1, 12);
    auto preset = std::make_shared<VxSlotPreset>();
    preset->m_index = 0;
    // A preset gets an entry for every equip slot before SetEntry fills the weapon's.
    for (int i = 0; i < VxSlotPreset::EQUIP_SLOT_COUNT; ++i)
        preset->m_entries.push_back(std::make_shared<VxSlotEntry>());
    character->m_equipPresets.push_back(preset);
    // The blade scores 9 against the axe's 1 and is already worn, so there is nothing to ask for.
    preset->SetEntry(VxEquipSlot::WEAPON, 11, kBlade);
    master->SetEquipmentCategory(VxEquipmentCategory::WEAPON);
    master->OnClickRecommendEquip();
    EXPECT_TRUE(Sent<VxTxnItemMount>().empty());
    // With the weaker axe worn, the same click asks for the blade by its unique id 11 and names
    // the preset it goes into.
    preset->SetEntry(VxEquipSlot::WEAPON, 12, 102);
    master->OnClickRecommendEquip();
    auto sent = Sent<VxTxnItemMount>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 11u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_presetIndex, 0);
}

TEST_F(EquipmentTabTest, BatchMixAsksFirstWhenANewSkillBookCanBeMadeAndOkOnlyOpensTheSkillTab) {
    VxItemData* next = Weapon(kBladeNext, "blade II", 10);
    AddRecipe(next->Code, "blade", 5);
    blade->SubKind = VxItemSubKind::SWORD;
    Own(blade, 5, 11);
    master->SetEquipmentCategory(VxEquipmentCategory::WEAPON);
    master->OnClickBatchMix();
    // Five blades cover one mix and no skill book can be made from them, so the request goes out
    // without a question. It names the item kind, not a single recipe.
    auto sent = Sent<VxTxnItemCombinationMulti>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_itemKind, static_cast<std::int32_t>(VxItemKind::WEAPON));

    VxTransactionQueue::Instance().ResetState();
    // The book needs one blade and five are owned, so it can now be made, and the same click asks
    // first.
    VxItemData* book = vx_test::AddItemRow(*dm, 300, "sword book");
    book->Kind = VxItemKind::SKILL;
    AddRecipe(300, "blade", 1);
    master->OnClickBatchMix();
    EXPECT_TRUE(BoxShows("text 230")) << TopBoxMessage();
    ClickBoxOk();
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MENU_SKILL);
    EXPECT_TRUE(Sent<VxTxnItemCombinationMulti>().empty());
}

TEST_F(EquipmentTabTest, ThePageTogglesAreNamedAfterTheirPagesAndSwitchThePage) {
    master->OpenMenu(VxMenuCategory::MENU_EQUIPMENT, false);
    Step();
    // The index follows the page order, weapon then accessory, and an index past the last page
    // gives null. The object names match the page names.
    engine::GameObject* accessory = master->GetEquipmentCategory(1);
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->name(), "ACCESSORY");
    EXPECT_EQ(master->GetEquipmentCategory(0)->name(), "WEAPON");
    EXPECT_EQ(master->GetEquipmentCategory(2), nullptr);
    // SoundsStarted counts the sounds of the current tick, so moving the clock on first leaves
    // just the clicks below to be counted.
    TickSounds();
    ASSERT_TRUE(SendClick(master->GetEquipmentCategory(0)).ok());
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_TAB), 0u) << "the page shown: no sound";
    ASSERT_TRUE(SendClick(accessory).ok());
    EXPECT_EQ(master->EquipmentCategory(), VxEquipmentCategory::ACCESSORY);
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_TAB), 1u);
    auto* weaponToggle = master->GetEquipmentCategory(0)->GetComponent<engine::ui::Toggle>();
    ASSERT_NE(weaponToggle, nullptr);
    EXPECT_FALSE(weaponToggle->value());
    master->SetEquipmentCategory(VxEquipmentCategory::MAX);  // no page: only the toggles change
    EXPECT_EQ(master->EquipmentCategory(), VxEquipmentCategory::MAX);
    EXPECT_FALSE(accessory->GetComponent<engine::ui::Toggle>()->value());
    master->SetEquipmentCategory(VxEquipmentCategory::ACCESSORY);

    // The popup pages: a toggle click shows its page only.
    Open(VxItemPopupMode::ENCHANT);
    EXPECT_TRUE(Shown("pos_item_info"));
    // The popup's toggles carry the name of their page as well, so the test finds this one by that
    // name.
    engine::GameObject* mix = VxUtil::FindChild(&master->gameObject(), "MIX", true);
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(SendClick(mix).ok());
    EXPECT_EQ(master->ItemPopupMode(), VxItemPopupMode::MIX);
    EXPECT_TRUE(Shown("pos_item_mix"));
    EXPECT_FALSE(Shown("pos_item_info"));
    // Closing also drops the selected item, while the page chosen survives and is there again at
    // the next opening.
    master->CloseWeaponItemPopup();
    EXPECT_FALSE(master->IsVisibleItemPopup());
    EXPECT_FALSE(master->IsEqualSelectedItem(kBlade));
    master->SetVisibleItempPopup(blade);
    EXPECT_EQ(master->ItemPopupMode(), VxItemPopupMode::MIX) << "the page is kept across openings";
}

TEST_F(EquipmentTabTest, ThePopupsItemHeaderOpensTheItemDetailOnTheOwnedItemOrTheRow) {
    // Without the wrapper a popup that failed to open would let the test run on into its controls.
    ASSERT_NO_FATAL_FAILURE(Open(VxItemPopupMode::ENCHANT));
    engine::GameObject* holder = Find("spr_mount_item");
    ASSERT_NE(holder, nullptr);
    auto* cell = holder->GetComponentInChildren<VxCellItempPopupInfo>(true);
    ASSERT_NE(cell, nullptr);
    engine::GameObject* header = &cell->gameObject();
    // Not owned: the row previewed at level 1.
    ASSERT_TRUE(SendClick(header));
    VxItemWindow* detail = gui->ItemWindow();
    ASSERT_NE(detail, nullptr) << "the header opened nothing";
    ASSERT_NE(detail->Item(), nullptr);
    EXPECT_EQ(detail->Item()->m_code, kBlade);
    EXPECT_EQ(detail->Item()->m_enchantLevel, 1);
    // A unique id of 0 tells the preview built from the row apart from an item the character owns.
    EXPECT_EQ(detail->Item()->m_uniqueId, 0u);
    // Owned: that very item, in the same window.
    auto owned = OwnBlade();
    ASSERT_TRUE(SendClick(header));
    // The detail window was not closed in between, so the second click must refill it. The
    // pointers are compared to prove that it shows the owned item itself and not a copy.
    EXPECT_EQ(gui->ItemWindow(), detail);
    EXPECT_EQ(detail->Item(), owned);
}

TEST_F(EquipmentTabTest, EveryResourceTheTabNamesLoads) {
    // The names come from the window's own list, so a resource added there is covered without a
    // change here.
    for (const char* name : VxMasterWindow::EQUIPMENT_RESOURCES)
        EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
}

}  // namespace
}  // namespace vx_test
