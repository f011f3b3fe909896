// The skill tab of the main window on its real template: presets, the skill popup's equip, level-up
// and learn buttons, the unequip tap on the HUD strip, the popup's pages and stat rows, and the
// resources the tab loads by name.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "data/tables/slot_tables.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/ui/recycle.h"
#include "guide/order_popup_system.h"
#include "master_window_fixture.h"
#include "model/slot_preset.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_recipe.h"
#include "ui/framework/item_element.h"
#include "ui/windows/slot_expansion_window.h"

namespace {

using vx_test::Queued;

// The ids 7, 8, 9 and 90 used in the tests are kept apart from 41, so a preset filled with other
// ids does not count as holding this book.
constexpr std::int32_t kBookCode = 6001;
constexpr std::int32_t kStoneCode = 700;
constexpr std::uint64_t kBookUid = 41;

// Each test starts with one skill book, the skill row it points to and one stone material in the
// tables, and with the simple-message link replaced by a recorder. A test adds the presets, costs,
// levels or owned items it needs, opens the tab or the popup and clicks real widgets. The outcome
// is then read from the transaction queue, from the recorded messages or from the widgets
// themselves. A boss brought out by a test cannot be withdrawn again, so boss checks come at the
// end of a test.
class MasterSkillTabTest : public vx_test::MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        // The links are shared static state, so the whole set is copied before one of them is
        // replaced. The new lambda holds this fixture and must not outlive it.
        m_savedLinks = VxOrderPopupSystem::Links();
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string&, const std::string& text,
                                                              bool) { messages.push_back(text); };
        // Each id gets a text of its own, so an expected "text 262" tells which refusal was taken
        // and not just that something was refused.
        for (int id : {260, 261, 262, 263, 264, 265, 236, 237, 209, 228, 257, 258})
            SetText(id, "text " + std::to_string(id));
        // Replaces the text the loop has just set for 258. The placeholder takes the skill's cool
        // time, which the popup test reads back as "cool 7s".
        SetText(258, "cool {0}s");
        // Presets() fills preset 1 and the requests are expected to name preset 1. One test moves
        // this setting to 2, so it is set again here and not taken as found.
        VxSettingManager::Instance()->SetSelectedSkillSlot(1);

        // The row is filled in through the returned pointer after it is in the table. Tests
        // compare that same pointer with the item the window has selected.
        book = vx_test::AddItemRow(*dm, kBookCode, "flame book");
        book->IconName = "icon_book";
        book->Kind = VxItemKind::SKILL;
        // This key joins the book to its skill: the same string is the skill's m_stringIdx and its
        // key in the table below.
        book->SkillKey = "SK_FLAME";
        auto skill = std::make_shared<VxSkillData>();
        skill->m_id = 4;
        skill->m_stringIdx = "SK_FLAME";
        skill->m_coolTime = 7;
        skill->m_damagePercent = 260;
        skill->m_damagePercentPerLevel = 3.5;
        dm->SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FLAME", skill);
        stone = vx_test::AddItemRow(*dm, kStoneCode, "skill stone");
        stone->IconName = "icon_stone";
    }
    void TearDown() override {
        // Put back before the base class tears down, so a message raised during that no longer
        // reaches this fixture's vector.
        VxOrderPopupSystem::Links() = m_savedLinks;
        MasterWindowTest::TearDown();
    }

    // Skill presets 1 and 2; preset 1 holds the given unique ids from slot 0.
    void Presets(std::vector<std::uint64_t> held) {
        // The index test sits in the inner loop's condition, so preset 2 gets a record without
        // slots. The position in held is the slot position: {7, 8} fills slots 0 and 1 and leaves
        // slot 2 as the first free one. Tests call this again to change what is held and rely on
        // the newer record counting.
        for (std::uint8_t index : {1, 2}) {
            VxPresetNetInfo record;
            record.m_value2 = index;
            for (std::size_t i = 0; index == 1 && i < held.size(); ++i) {
                VxPresetSlotInfo slot;
                slot.m_firstId = held[i];
                // Each held id carries the book's code, although 41 is the only copy the tests put
                // in the bag. The unique id is what tells the copies apart.
                slot.m_value2 = kBookCode;
                record.m_slots.push_back(slot);
            }
            character->SetSkillPresetInfo(record);
        }
    }
    // The table row and the character's record must carry the same level, since the record gives
    // the level and the row turns it into a slot count. Expansion(2, 4) makes four slots usable;
    // without a call the tests count on three.
    void Expansion(std::int64_t level, std::int32_t count) {
        auto row = std::make_shared<VxSlotExpansionData>();
        row->SlotLevel = static_cast<std::int32_t>(level);
        row->SlotCount = count;
        dm->SlotTables().m_slotExpansionList.push_back(row);
        VxHunterRecordInfo record;
        record.m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
        record.m_value = level;
        character->SetRecordInfo(record);
    }
    // The ITEM_ENCHANT row of the book: one copy of the book, then base + step x i x (i - 1) / 2 stones.
    void EnchantCosts(double base, double step) {
        auto row = std::make_shared<VxItemEnchantData>();
        row->Code = 1;
        row->ItemName = book->Name;
        // Costs refer to items by name. In the formula i is the level being reached, so a base of
        // 10 and a step of 2 give 10 + 2 x 3 x 2 / 2 = 16 stones for level 3 and 120 for level 11.
        row->Costs = {{book->Name, 0, 0}, {stone->Name, base, step}};
        dm->EnchantTables().m_itemEnchantTable.TryAdd(1, row);
    }
    // The rows are added in rising level under the book's name. The highest one is the star
    // maximum: with three rows, a growth level of 1 can still rise and 3 cannot.
    void TrancendLevels(int count) {
        for (int level = 1; level <= count; ++level) {
            auto row = std::make_shared<VxItemTrancendData>();
            row->ItemName = book->Name;
            row->Level = level;
            dm->EnchantTables().m_itemTrancendGroupTable.GetOrAdd(book->Name).push_back(row);
        }
    }
    // The step lets a frame pass after the menu opens, before a test looks for the tab's cells.
    void OpenTab() {
        master->OpenMenu(VxMenuCategory::MENU_SKILL, false);
        Step(1);
    }
    void Click(const char* name) { SendClick(Find(name)); }
    // The stage mode has created its boss (it stays out for the rest of the test).
    void BossOut() {
        VxGameModeManager* modes = VxGameModeManager::Instance();
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_TRUE(modes->Init());
        modes->StageMode()->ApearBossMonster();
    }
    // Cells are looked up by name, which for a preset is its number counted from 1.
    engine::GameObject* Preset(int n) { return Child(Find("grid_skill_preset"), std::to_string(n).c_str()); }
    // The enumerators count from 1 and the slot positions from 0, so SKILL_SLOT_5 is the cell of
    // slot 4. The strip belongs to the HUD and is also there when another menu is open.
    engine::GameObject* StripCell(VxSkillSlotIndex slot) {
        return Child(Find("main_skill_slot"), ToString(slot).data());
    }

    // The texts of the simple messages in the order they were raised. A test that compares the
    // whole vector more than once clears it in between.
    std::vector<std::string> messages;
    // Both pointers refer to rows in the data tables; the fixture does not own them.
    VxItemData* book = nullptr;
    VxItemData* stone = nullptr;
    VxOrderPopupLinks m_savedLinks;
};

// ---- presets ----

TEST_F(MasterSkillTabTest, APresetChangeIsStoredLocallyUnlessTheBossIsOutOrItIsTheSameOne) {
    Presets({});
    OpenTab();
    ASSERT_NE(Preset(1), nullptr);
    ASSERT_NE(Preset(2), nullptr);

    SendClick(Preset(1));
    EXPECT_EQ(VxSettingManager::Instance()->SelectedSkillSlot(), 1);
    EXPECT_TRUE(messages.empty()) << "the selected preset again does nothing";

    SendClick(Preset(2));
    EXPECT_EQ(VxSettingManager::Instance()->SelectedSkillSlot(), 2);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "a preset change sends nothing";

    // Preset 2 is selected at this point, so the click on preset 1 is a real change and not the
    // ignored tap on the selected one.
    BossOut();
    SendClick(Preset(1));
    EXPECT_EQ(messages, std::vector<std::string>{"text 260"});
    EXPECT_EQ(VxSettingManager::Instance()->SelectedSkillSlot(), 2) << "refused during the boss fight";
}

TEST_F(MasterSkillTabTest, TheBlockerCoversThePresetsWhileTheBossIsOut) {
    OpenTab();
    EXPECT_FALSE(Shown("block_preset"));
    // The block is set by hand and no boss is out, so the message that follows comes from the
    // blocker's own tap and not from a check on the boss.
    master->SetBlockSkillPreset(true);
    EXPECT_TRUE(Shown("block_preset"));
    Click("block_preset");
    EXPECT_EQ(messages, std::vector<std::string>{"text 260"});
    master->SetBlockSkillPreset(false);
    EXPECT_FALSE(Shown("block_preset"));
}

// ---- equip and unequip ----

TEST_F(MasterSkillTabTest, EquipGoesIntoTheFirstEmptyUsableSlotOrIsRefused) {
    Own(book, 1, kBookUid);
    struct Case {
        const char* what;
        std::vector<std::uint64_t> held;
        bool boss;
        int slot;  // -1: refused
        const char* message;
    };
    // No expansion is set up, so three slots are usable: {7, 8} leaves slot 2, while {7, 8, 9}
    // leaves none.
    const Case cases[] = {
        {"slot 0 free", {}, false, 0, nullptr},
        {"after two others", {7, 8}, false, 2, nullptr},
        {"three usable slots full", {7, 8, 9}, false, -1, "text 262"},
        {"boss out", {}, true, -1, "text 261"},  // last: the boss stays out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue, the messages and the presets are set anew for each case; otherwise the
        // request of an earlier case would be counted in a later one.
        VxTransactionQueue::Instance().ResetState();
        messages.clear();
        Presets(c.held);
        if (c.boss) BossOut();
        master->SetVisibleSkillPopup(book);
        Click("btn_equip_skil");
        auto sent = Queued<VxTxnItemMountSkill>();
        if (c.slot < 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            // A refused case has no request, so the checks below, which read sent[0], must be
            // skipped.
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const auto body = sent[0]->RequestFor(sent[0]->Id());
        EXPECT_EQ(body.m_uniqueId, kBookUid);
        // The preset number counts from 1 and the slot index from 0, so the second case sends
        // preset 1 and slot 2.
        EXPECT_EQ(body.m_presetIndex, 1);
        EXPECT_EQ(body.m_slotIndex, c.slot);
    }
}

TEST_F(MasterSkillTabTest, AStripTapUnequipsOrOpensTheExpansionOnTheOpenSlotOnly) {
    Expansion(2, 4);  // four usable slots: slot 4 is shown open
    // Id 7 lands in slot 0, the cell tapped first below.
    Presets({7});
    OpenTab();
    ASSERT_NE(StripCell(VxSkillSlotIndex::SKILL_SLOT_1), nullptr);

    SendClick(StripCell(VxSkillSlotIndex::SKILL_SLOT_1));
    auto sent = Queued<VxTxnItemUnmount>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 7u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_presetIndex, 1);

    // This is slot 5, one past the open slot 4. It is tapped before the open slot because the
    // check for no window would be useless once the expansion window exists.
    SendClick(StripCell(VxSkillSlotIndex::SKILL_SLOT_6));
    EXPECT_EQ(gui->SlotExpansionWindow(), nullptr) << "a locked slot past the open one does nothing";
    SendClick(StripCell(VxSkillSlotIndex::SKILL_SLOT_5));
    EXPECT_NE(gui->SlotExpansionWindow(), nullptr) << "the open slot offers the expansion";
    // Still the one request from the first tap: neither the locked slot nor the open one adds an
    // unequip.
    EXPECT_EQ(Queued<VxTxnItemUnmount>().size(), 1u);
    EXPECT_TRUE(messages.empty());

    // With another menu open, a tap on the same held slot is answered with a message and sends no
    // unequip.
    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, false);
    SendClick(StripCell(VxSkillSlotIndex::SKILL_SLOT_1));
    EXPECT_EQ(messages, std::vector<std::string>{"text 264"});
    messages.clear();
    // The character menu is still open, so both reasons to refuse now apply. Getting text 263
    // shows that the boss is checked ahead of the menu.
    BossOut();
    SendClick(StripCell(VxSkillSlotIndex::SKILL_SLOT_1));
    EXPECT_EQ(messages, std::vector<std::string>{"text 263"}) << "before the tab";
    EXPECT_EQ(Queued<VxTxnItemUnmount>().size(), 1u);
}

// ---- level up and learn ----

TEST_F(MasterSkillTabTest, LevelUpChecksTheReadyGrowthAndTheMaterials) {
    EnchantCosts(10, 2);
    TrancendLevels(3);
    struct Case {
        const char* what;
        std::int32_t growthCount, growthLevel;
        double stones;
        const char* message;  // null: the request goes
    };
    // The ready cases also show the order of the checks. By the cost row, going from level 100 to
    // 101 takes 10 + 2 x 101 x 100 / 2 = 10,110 stones, so 999 would not pay for it, yet the
    // message is about the growth and not about the materials.
    const Case cases[] = {
        {"ready below the star maximum", 100, 1, 999, "text 237"},
        {"ready at the maximum", 200, 3, 999, "text 236"},
        // level 10 to 11 costs 10 + 2 x 11 x 10 / 2 = 120 stones
        {"one stone short", 10, 0, 119, "text 265"},
        {"just enough", 10, 0, 120, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxTransactionQueue::Instance().ResetState();
        messages.clear();
        // The bag is emptied so that each case has exactly one copy of the book, with this case's
        // growth, and one stack of stones.
        character->m_items.clear();
        auto owned = Own(book, 1, kBookUid);
        owned->m_growthCount.SetValue(c.growthCount);
        owned->m_growthLevel = c.growthLevel;
        Own(stone, c.stones, 90);
        master->SetVisibleSkillPopup(book);
        Click("btn_enchant_skill");
        auto sent = Queued<VxTxnItemEnchant>();
        if (c.message) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, kBookUid);
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_count, 1);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(MasterSkillTabTest, LearnCraftsTheBookWhenTheRecipeIsAffordableElseBox209) {
    auto recipe = std::make_shared<VxItemRecipeData>();
    // The recipe is keyed by the code of the item it makes, and the request sent at the end
    // carries that same code.
    recipe->Code = kBookCode;
    recipe->Name = book->Name;
    recipe->Materials = {{stone->Name, 30}};
    dm->RecipeTables().m_itemRecipeTable.TryAdd(kBookCode, recipe);
    // One stone short of the 30 needed. The returned handle is kept so that the amount can be
    // raised in place later.
    auto stones = Own(stone, 29, 90);
    master->SetVisibleSkillPopup(book);
    EXPECT_TRUE(Shown("pos_learn_skill")) << "a book not owned shows the learn page";
    EXPECT_FALSE(Shown("btn_equip_skil"));
    engine::GameObject* grid = Find("grid_learn_recipe");
    ASSERT_EQ(Children(grid).size(), 1u);
    auto* cell = Children(grid)[0]->GetComponent<VxCellItemRecipe>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ItemData(), stone);

    Click("btn_learn_skill");
    EXPECT_TRUE(Queued<VxTxnItemCombination>().empty());
    // This refusal appears as a message box, so its text is read from the top box and not from the
    // recorded simple messages.
    EXPECT_NE(TopBoxMessage().find("text 209"), std::string::npos) << TopBoxMessage();

    // The popup is not opened again, so the second click has to read the owned amount afresh: 30
    // of 30 is now enough.
    stones->SetAmount(30);
    Click("btn_learn_skill");
    auto sent = Queued<VxTxnItemCombination>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_itemCode, static_cast<std::uint32_t>(kBookCode));
}

// ---- the popup ----

TEST_F(MasterSkillTabTest, ThePopupShowsTheBookTheEquipButtonAndTheStatRows) {
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = kBookCode;
    link->OptionNames = {"attack up", "hidden", "crit up"};
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(kBookCode, link);
    // The three options differ in mode and value, so a wrong or mixed-up row shows in the text. A
    // 99 would mean that the mode 1 option had slipped through.
    for (const auto& [name, mode, value] : std::vector<std::tuple<std::string, int, double>>{
             {"attack up", 0, 12}, {"hidden", 1, 99}, {"crit up", 2, 5}}) {
        auto option = std::make_shared<VxOptionData>();
        option->Name = name;
        option->Mode = mode;
        option->Values = {value, value, 0, 0, 0, 0};
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
    }
    EnchantCosts(10, 2);
    auto owned = Own(book, 1, kBookUid);
    owned->m_growthCount.SetValue(2);
    // An amount above a thousand, so that the label has to show its thousands separator.
    Own(stone, 1500, 90);
    Presets({});

    master->SetVisibleSkillPopup(book);
    EXPECT_TRUE(master->IsVisibleSkillPopup());
    EXPECT_EQ(master->GetSelectedSkillItemData(), book);
    EXPECT_TRUE(Shown("btn_equip_skil"));
    EXPECT_TRUE(Shown("pos_btns"));
    EXPECT_FALSE(Shown("pos_learn_skill"));
    // The skill popup's own cost labels (the equipment popup has labels of the same names).
    engine::GameObject* popup = Find("pos_skill_popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup, "lab_enchantPayHave"), "1,500");
    EXPECT_EQ(Label(popup, "lab_enchantNeedCnt"), "16") << "level 2 to 3: 10 + 2 x 3 x 2 / 2";

    std::vector<std::string> stats;
    for (engine::GameObject* row : Children(Find("grid_skill_stat"))) {
        std::string text = Label(row, "lab_type");
        if (text == "<none>") text = Label(row, "lab_stat") + "|" + Label(row, "lab_value");
        stats.push_back(text);
    }
    // The shown names are taken from the option rows and not written out, so the test does not
    // depend on how the plain name is formed.
    const std::string attack = dm->GetOptionDataByName("attack up")->GetPlainName();
    const std::string crit = dm->GetOptionDataByName("crit up")->GetPlainName();
    EXPECT_EQ(stats, (std::vector<std::string>{"text 228", attack + "|[C8BBA7]12%", crit + "|[C8BBA7]5%",
                                               "text 257", "cool 7s|<none>", "|<none>"}))
        << "kind 1 options are left out; the cool time and the description follow";

    // Once the book is in the selected preset, its equip button goes.
    Presets({kBookUid});
    // The preset changed while the popup was open, so the popup is asked to refresh itself instead
    // of being opened again.
    master->UpdateVisibleSkillPopup();
    EXPECT_FALSE(Shown("btn_equip_skil"));

    master->CloseSkillPopup();
    EXPECT_FALSE(master->IsVisibleSkillPopup());
}

TEST_F(MasterSkillTabTest, InTheTranscendModeOpeningABookDoesNotFillTheInformationPage) {
    Own(book, 1, kBookUid);
    Presets({});
    master->SetUpgradeMode(VxUpgradeMode::TRANSCEND);
    engine::GameObject* info = Find("pos_skill_info");
    ASSERT_NE(info, nullptr);
    // The page is switched off by hand first. If opening the book filled it, it would be active
    // again at the check below.
    info->SetActive(false);
    master->SetVisibleSkillPopup(book);
    EXPECT_TRUE(master->IsVisibleSkillPopup());
    EXPECT_FALSE(info->activeSelf());
    EXPECT_TRUE(Children(Find("grid_skill_stat")).empty());
    master->SetVisibleSkillPopup(nullptr);
    EXPECT_EQ(master->GetSelectedSkillItemData(), book) << "no row changes nothing";
    // No book is passed this time: the page is filled from the selection that the null call above
    // left in place.
    master->SetUpgradeMode(VxUpgradeMode::ENCHANT);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_FALSE(Children(Find("grid_skill_stat")).empty());
}

TEST_F(MasterSkillTabTest, AListRowClickOpensThePopupOnItsBook) {
    // The arrangement names the skill; the list shows the book that teaches it.
    auto skill = std::make_shared<VxSkillData>();
    skill->m_stringIdx = "SK_FLAME";
    dm->SkillTables().m_hunterSkillNameTable.TryAdd("flame", skill);
    const auto* held = dm->ItemTables().m_itemDataTable.Find(kBookCode);
    ASSERT_NE(held, nullptr);
    // The same shared row goes into the second table, not a copy, so the pointer comparison with
    // book below holds.
    dm->ItemTables().m_skillItemTable.push_back(*held);
    dm->SkillTables().m_skillArrangement = {"flame"};
    EXPECT_EQ(VxSkillScrollWrapper::RowAt(0), book);
    // The arrangement has one entry, so index 1 is past its end and gives null.
    EXPECT_EQ(VxSkillScrollWrapper::RowAt(1), nullptr);
    OpenTab();
    Step(2);
    auto* recycle =
        VxUtil::FindChildComponent<engine::ui::RecycleList>(&master->gameObject(), "skill_wrapper");
    ASSERT_NE(recycle, nullptr);
    ASSERT_FALSE(recycle->rows().empty());
    engine::GameObject* row = recycle->rows()[0].object.get();
    ASSERT_NE(row, nullptr);
    // A recycling list can keep row objects that are switched off, so the row is checked to be in
    // use before it is clicked.
    ASSERT_TRUE(row->activeSelf());
    SendClick(row);
    EXPECT_TRUE(master->IsVisibleSkillPopup());
    EXPECT_EQ(master->GetSelectedSkillItemData(), book);
}

TEST_F(MasterSkillTabTest, EveryResourceTheTabNamesLoads) {
    for (const char* path : VxMasterSkillTab::RESOURCES) {
        SCOPED_TRACE(path);
        const std::string name(path);
        // True when the path starts with "sound/". Such paths are loaded as audio clips, while the
        // others must be cloned as game objects.
        if (name.rfind("sound/", 0) == 0) {
            EXPECT_NE(engine::Resources::Load<engine::audio::AudioClip>(name), nullptr);
        } else {
            engine::GameObject* clone = VxResourceManager::Instance()->GetClone(name);
            ASSERT_NE(clone, nullptr);
            // Each clone is removed at once, so the objects do not pile up while the loop runs
            // through the list.
            engine::Object::DestroyImmediate(clone);
        }
    }
}

}  // namespace

namespace {

// The general texts the skill and costume tabs, the mix window and the preset and package answers
// show are in the notice language table, in both languages.
TEST(SkillTabTexts, EveryTextIdIsInTheLanguageTable) {
    // The table is read straight from the source tree, so the test checks the file's content
    // without the language manager.
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/content/lang/05_LANG_NOTICE_V01.tsv");
    ASSERT_TRUE(in.good());
    std::map<int, std::vector<std::string>> texts;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, text;
        // An empty line yields no key and is skipped. A key that is not a number makes std::stoi
        // throw, which fails the test.
        if (!std::getline(fields, key, '\t')) continue;
        // An id that occurs twice appends to the same entry, so it ends up with more than two
        // texts and fails the size check below.
        std::vector<std::string>& row = texts[std::stoi(key)];
        while (std::getline(fields, text, '\t')) row.push_back(text);
    }
    for (int id : {6,   26,  27,  28,  29,  32,  77,  209, 228, 236, 237, 257, 258,
                   260, 261, 262, 263, 264, 265, 281, 282, 283, 358, 359, 360}) {
        SCOPED_TRACE(id);
        // The count is asserted before texts[id] is used, because operator[] would add an empty
        // entry for a missing id.
        ASSERT_EQ(texts.count(id), 1u);
        // One text for each language. An empty last column is not counted, since std::getline
        // reads nothing after the final tab, so an untranslated text fails here.
        EXPECT_EQ(texts[id].size(), 2u);
    }
    // These texts have a value put into them; the check looks at the second language's column for
    // the placeholder.
    for (int id : {26, 77, 258, 281}) EXPECT_NE(texts[id][1].find("{0}"), std::string::npos) << id;
}

}  // namespace
