// The small item cell, the two reward cells and the item information windows, each cloned from its
// template in the game's content: the tier look over tiers 0 to 8, levels, counts, have/need colours,
// lock, usable, equipped and set marks, missing rows, and the tap that opens the information window.
#include <gtest/gtest.h>

#include <string>

#include "cell_fixture.h"
#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "engine/present/material.h"
#include "engine/resources.h"
#include "ui/cells/cell_get_item.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/gui.h"
#include "ui/windows/item_info_window.h"
#include "ui/windows/item_simple_info_window.h"
#include "ui/windows/item_use_window.h"
#include "wire/messages/records.h"

namespace vx_test {
namespace {

// Uses EXPECT because the fatal ASSERT forms need a function returning void. A malformed string is
// therefore reported and the test goes on with whatever colour the parse left.
engine::Color Hex(const char* html) {
    engine::Color c;
    EXPECT_TRUE(engine::Color::TryParseHtml(html, c)) << html;
    return c;
}

// The tolerance of 0.01 is about two and a half steps of an 8-bit channel (1/255 is about 0.0039),
// so rounding passes while a difference of three steps fails.
void ExpectColor(const engine::Color& got, const engine::Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.01f) << what;
    EXPECT_NEAR(got.g, want.g, 0.01f) << what;
    EXPECT_NEAR(got.b, want.b, 0.01f) << what;
    EXPECT_NEAR(got.a, want.a, 0.01f) << what;
}

// Adds nothing to CellTest; it gives these tests their own suite name.
class ItemCellsTest : public CellTest {};

TEST_F(ItemCellsTest, EveryTemplateTheCellsAndWindowsNameLoadsWithItsComponent) {
    EXPECT_NE(CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE_2), nullptr);
    EXPECT_NE(CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE), nullptr);
    EXPECT_NE(CloneCell<VxCellRewardItem>(VxCellRewardItem::TEMPLATE), nullptr);
    // Windows are cloned through GetCloneGui, unlike the cells above.
    for (const char* name : {"root_item_info", "root_item_simple_info"})
        EXPECT_NE(VxResourceManager::Instance()->GetCloneGui(name), nullptr) << name;
    for (std::string_view material : {VxCellLook::ICON_MATERIAL, VxCellLook::SKILL_ICON_MATERIAL})
        EXPECT_NE(engine::Resources::Load<engine::Material>(material), nullptr) << material;
}

// Tier frame sprite of the small cell and tier colour of the compact reward cell over tiers 0 to 8.
TEST_F(ItemCellsTest, TheTierLookFollowsTheTierTable) {
    struct Case {
        int tier;
        const char* gradation;
        const char* color;
    };
    // The frame number is one below the tier, from tier 2 with number 1 to tier 7 with number 6.
    // Tiers 0, 1 and 8 lie outside that range and fall back to the empty sprite and one shared
    // neutral colour.
    const Case cases[] = {
        {0, "empty", "#BDB19DFF"},
        {1, "empty", "#BDB19DFF"},
        {2, "frame_slot_gradation_1", "#61953AFF"},
        {3, "frame_slot_gradation_2", "#278AE0FF"},
        {4, "frame_slot_gradation_3", "#B92A2AFF"},
        {5, "frame_slot_gradation_4", "#7C34A5FF"},
        {6, "frame_slot_gradation_5", "#D59C36FF"},
        {7, "frame_slot_gradation_6", "#34E3C2FF"},
        {8, "empty", "#BDB19DFF"},
    };
    for (const Case& c : cases) {
        // Each tier gets its own code, for example 103 for tier 3, because the compact cell below
        // finds its row by code.
        const VxItemData* row = ItemRow(100 + c.tier, "tier" + std::to_string(c.tier), c.tier);
        auto* small = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
        auto* reward = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
        auto* compact = CloneCell<VxCellRewardItem>(VxCellRewardItem::TEMPLATE);
        ASSERT_TRUE(small && reward && compact);
        small->Init();
        reward->Init();
        small->SetItem(0, row, 0);
        reward->SetData(row, 0, false);
        // The compact cell is given a code and a count and looks the row up itself, while the
        // other two receive the row.
        compact->SetRewardItemData(row->Code, 1);
        const std::string what = "tier " + std::to_string(c.tier);
        EXPECT_EQ(SpriteName(small, "spr_class"), c.gradation) << what;
        EXPECT_EQ(SpriteName(small, "tex_icon"), row->IconName) << what;
        EXPECT_EQ(SpriteName(reward, "spr_tier_bg"), c.gradation) << what;
        ExpectColor(ColorOf(reward, "spr_tier_color"), Hex(c.color), what);
        ExpectColor(ColorOf(compact, "spr_class"), Hex(c.color), what);
    }
}

TEST_F(ItemCellsTest, TheRowFormShowsLevelFromOneAndCountFromOne) {
    struct Case {
        int level;
        std::int64_t count;
        bool levelShown;
        const char* levelText;
        bool countShown;
        const char* countText;
    };
    // Level and count are each shown from 1 upwards: 0 and negative values hide the label. The two
    // vary apart from each other, so level 0 with count 1 shows just the count, and level 12 with
    // count -5 just the level. Counts are grouped by thousands.
    const Case cases[] = {
        {-1, 0, false, "", false, ""},
        {0, 1, false, "", true, "1"},
        {1, 1234567, true, "Lv.1", true, "1,234,567"},
        {12, -5, true, "Lv.12", false, ""},
    };
    const VxItemData* row = ItemRow(1, "Sword", 3);
    for (const Case& c : cases) {
        // A new cell for each case, so a label left on by the previous case cannot hide a missing
        // switch.
        auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->Init();
        cell->SetItem(c.level, row, c.count);
        const std::string what = std::to_string(c.level) + "/" + std::to_string(c.count);
        EXPECT_EQ(Active(cell, "lab_level"), c.levelShown) << what;
        // The text matters just while the label is visible; a hidden label may hold anything.
        if (c.levelShown) {
            EXPECT_EQ(Text(cell, "lab_level"), c.levelText) << what;
        }
        EXPECT_EQ(Active(cell, "lab_count"), c.countShown) << what;
        if (c.countShown) {
            EXPECT_EQ(Text(cell, "lab_count"), c.countText) << what;
        }
        EXPECT_TRUE(Active(cell, "lab_name"));
        EXPECT_EQ(Text(cell, "lab_name"), "Sword");
        EXPECT_FALSE(Active(cell, "lab_enchant"));
        EXPECT_FALSE(Active(cell, "lab_info"));
        EXPECT_EQ(cell->ItemData(), row);
    }
}

TEST_F(ItemCellsTest, TheSetMarkShowsForARowWhoseOptionLinkNamesASet) {
    const VxItemData* plain = ItemRow(1, "Plain");
    const VxItemData* setPiece = ItemRow(2, "Piece");
    // The link is found by the item's code, 2, and its set name turns the mark on. The plain row
    // has no link entry at all, which must count as no set.
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = 2;
    link->SetName = "Dragon";
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(2, link);
    auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    // The set piece goes first, so the plain row has to turn the mark off on a cell already in
    // use.
    cell->SetItem(0, setPiece, 0);
    EXPECT_TRUE(Active(cell, "spr_set"));
    cell->SetItem(0, plain, 0);
    EXPECT_FALSE(Active(cell, "spr_set"));
    // The second template has no set or selection mark: the same calls still draw.
    auto* bare = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE_2);
    ASSERT_NE(bare, nullptr);
    // Guards the premise: if this template gained the two widgets, the calls below would no longer
    // exercise a cell without them.
    ASSERT_FALSE(Has(bare, "spr_set"));
    ASSERT_FALSE(Has(bare, "spr_selected"));
    bare->Init();
    // The count is still written, so the missing set mark does not end the fill early.
    bare->SetItem(0, setPiece, 3);
    bare->SetSeleted(true);
    EXPECT_EQ(Text(bare, "lab_count"), "3");
    cell->SetSeleted(true);
    EXPECT_TRUE(Active(cell, "spr_selected"));
    cell->SetSeleted(false);
    EXPECT_FALSE(Active(cell, "spr_selected"));
}

TEST_F(ItemCellsTest, AnOwnedItemShowsItsCountOnlyWhenStackableAndItsMarks) {
    struct Case {
        int maxCount;
        VxItemUseKind use;
        double amount;
        std::uint16_t lock;
        bool countShown;
        const char* countText;
        bool usable;
        bool locked;
    };
    // The count shows for a maximum of -1, 2 or 99 and is hidden for 0 and 1, whatever the amount:
    // 5 is hidden at maximum 1, while 0 is shown at 99. Unlike the row form, the text is not
    // grouped. A mark of 1 shows the lock but 2 does not, so the lock is not a plain test for
    // non-zero.
    const Case cases[] = {
        {1, VxItemUseKind::NONE, 5, 0, false, "", false, false},
        {0, VxItemUseKind::REPLACE, 5, 1, false, "", true, true},
        {-1, VxItemUseKind::REPLACE_USE, 1234567, 2, true, "1234567", true, false},
        {99, VxItemUseKind::REPLACE_USE_MULTI, 0, 0, true, "0", false, false},
        {2, VxItemUseKind::TIME_REWARD, 3, 0, true, "3", true, false},
        {2, VxItemUseKind::PACKAGE, 3, 0, true, "3", false, false},
    };
    int code = 10;
    for (const Case& c : cases) {
        VxItemData* row = ItemRow(code, "item" + std::to_string(code), 4, c.maxCount);
        row->UseKind = c.use;
        // The unique id is the code plus 500, such as 510 for code 10, so ItemId and ItemIdx
        // cannot be swapped unnoticed.
        auto item = Own(row, c.amount, 500 + code);
        item->m_mark = c.lock;
        ++code;
        auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->Init();
        cell->SetItem(item, false);
        const std::string what =
            "stack " + std::to_string(c.maxCount) + " use " + std::string(ToString(c.use));
        EXPECT_EQ(Active(cell, "lab_count"), c.countShown) << what;
        if (c.countShown) {
            EXPECT_EQ(Text(cell, "lab_count"), c.countText) << what;
        }
        EXPECT_EQ(Active(cell, "spr_new"), c.usable) << what;
        EXPECT_EQ(Active(cell, "spr_lock"), c.locked) << what;
        // The owned form has no level to show, so the label must be off in each case.
        EXPECT_FALSE(Active(cell, "lab_level")) << what;
        EXPECT_EQ(SpriteName(cell, "spr_class"), "frame_slot_gradation_3") << what;
        EXPECT_EQ(cell->ItemId(), item->m_uniqueId);
        EXPECT_EQ(cell->ItemIdx(), row->Code);
    }
}

TEST_F(ItemCellsTest, TheEquippedMarkFollowsThePresetsOnlyWhenAskedTo) {
    const VxItemData* row = ItemRow(1, "Sword", 5);
    // Two items of the same row, of which just 71 is equipped: the mark has to follow the unique
    // id, not the item code.
    auto worn = Own(row, 1, 71);
    auto spare = Own(row, 1, 72);
    Equip(71, 1);
    auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    cell->SetItem(worn, true);
    EXPECT_TRUE(Active(cell, "spr_equiped"));
    // The second argument asks for the equipped check. Without it the mark is not touched, so a
    // caller reusing a cell has to ask for the check to get rid of an old mark.
    cell->SetItem(spare, false);
    EXPECT_TRUE(Active(cell, "spr_equiped")) << "without the check the mark keeps its state";
    cell->SetItem(spare, true);
    EXPECT_FALSE(Active(cell, "spr_equiped"));

    // The cell reused for a table row: the owned item's lock, usable and equipped marks go.
    VxItemData* usable = ItemRow(2, "Potion", 2, 99);
    usable->UseKind = VxItemUseKind::REPLACE;
    auto potion = Own(usable, 3, 73);
    potion->m_mark = 1;
    Equip(73, 2);
    cell->SetItem(potion, true);
    // These are fatal because the expectations after the next fill prove nothing unless all three
    // marks were on before it.
    ASSERT_TRUE(Active(cell, "spr_lock"));
    ASSERT_TRUE(Active(cell, "spr_new"));
    ASSERT_TRUE(Active(cell, "spr_equiped"));
    cell->SetItem(1, row, 1);
    EXPECT_FALSE(Active(cell, "spr_lock"));
    EXPECT_FALSE(Active(cell, "spr_new"));
    EXPECT_FALSE(Active(cell, "spr_equiped"));
}

// have/need at the boundary, in the small cell's material form.
TEST_F(ItemCellsTest, AHaveNeedCountIsRedBelowTheNeedAndGreenFromIt) {
    const VxItemData* row = ItemRow(1, "Stone");
    struct Case {
        std::int64_t have, need;
        const char* text;
    };
    // Green starts when have equals need, so 10/10 is green and 9/10 red; 0/0 is green because 0
    // is not below 0. The colour code is part of the label text, and both numbers are grouped.
    const Case cases[] = {
        {9, 10, "[ff0000]9/10"},
        {10, 10, "[00ff00]10/10"},
        {11, 10, "[00ff00]11/10"},
        {0, 0, "[00ff00]0/0"},
        {999999, 1000000, "[ff0000]999,999/1,000,000"},
    };
    for (const Case& c : cases) {
        auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->Init();
        cell->SetRequireInfo(row, c.have, c.need);
        EXPECT_TRUE(Active(cell, "lab_count"));
        EXPECT_EQ(Text(cell, "lab_count"), c.text);
        // The material form has neither level nor set mark, so both must be off.
        EXPECT_FALSE(Active(cell, "lab_level"));
        EXPECT_FALSE(Active(cell, "spr_set"));
    }
}

TEST_F(ItemCellsTest, TheRowFormOpensTheItemUseWindowWithItsRowAndTheOwnedFormBindsNothing) {
    const VxItemData* row = ItemRow(1, "Potion");
    auto* cell = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    Click(cell);
    EXPECT_FALSE((gui->ItemUseWindow() != nullptr)) << "Init binds no click";
    // Filling with a row is what binds the click, so the same tap that did nothing before now
    // opens the window.
    cell->SetItem(0, row, 2);
    Click(cell);
    auto* window = gui->ItemUseWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemData(), row);
}

TEST_F(ItemCellsTest, AMissingRowEmptiesTheCellsAndOpensNothing) {
    auto* small = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
    auto* reward = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_TRUE(small && reward);
    small->Init();
    reward->Init();
    const VxItemData* row = ItemRow(1, "Potion", 4);
    // Both cells are filled first, so anything that survives the missing row below would show as
    // stale content.
    small->SetItem(1, row, 5);
    reward->SetData(row, 5, true);

    // The item itself exists but its code has no table row, which is a different case from the
    // null rows at the end of this test.
    auto unknown = std::make_shared<VxItemInfo>();
    unknown->m_code = 424242;  // newer than the tables: no row
    small->SetItem(unknown, true);
    EXPECT_EQ(small->ItemData(), nullptr);
    EXPECT_EQ(SpriteName(small, "spr_class"), "empty");
    EXPECT_EQ(SpriteName(small, "tex_icon"), "empty");
    EXPECT_FALSE(Active(small, "lab_count"));
    EXPECT_FALSE(Active(small, "lab_name"));
    // The earlier row fill had bound a click that opens the item use window; the fill with an
    // unknown item must remove it.
    Click(small);
    EXPECT_FALSE((gui->ItemUseWindow() != nullptr)) << "the row form's click is gone with the row";

    // Reward entries are looked up by name. An unknown name clears the row, the icon and both
    // texts, and the tap then has no item to show.
    reward->SetRewardItemData(VxRewardItem{"no such item", 3});
    EXPECT_EQ(reward->ItemData(), nullptr);
    EXPECT_EQ(SpriteName(reward, "tex_icon"), "empty");
    EXPECT_EQ(Text(reward, "lab_count"), "");
    EXPECT_EQ(Text(reward, "lab_name"), "");
    Click(reward);
    EXPECT_FALSE((gui->ItemInfoWindow() != nullptr));
    // Null rows in the remaining forms: each call must get through without reading the row.
    small->SetItem(0, nullptr, 1);
    small->SetRequireInfo(nullptr, 1, 2);
    reward->SetData(nullptr, 1, true);
    EXPECT_EQ(reward->ItemData(), nullptr);
}

TEST_F(ItemCellsTest, TheRewardCellShowsCountNameTierNameAndGrade) {
    VxItemData* row = ItemRow(1, "Blade", 5);
    row->Grade = 3;
    // The tier row supplies the name for tier 5. Both language fields hold the same word, so the
    // result does not hang on the chosen language.
    auto tier = std::make_shared<VxItemTierData>();
    tier->Tier = 5;
    tier->KoreanName = "Hero";
    tier->OtherName = "Hero";
    dm->ItemTables().m_itemTierTable.TryAdd(5, tier);
    auto* cell = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    // The last argument decides whether the name is shown; with false, further down, the name
    // label is emptied.
    cell->SetData(row, 0, true);
    EXPECT_EQ(Text(cell, "lab_count"), "") << "no count: an empty label, not a zero";
    EXPECT_TRUE(Active(cell, "lab_count"));
    EXPECT_EQ(Text(cell, "lab_name"), "Blade");
    EXPECT_EQ(Text(cell, "lab_tier_name"), "Hero");
    EXPECT_EQ(Text(cell, "lab_grade"), "Grade 3");
    // A second fill with a count of 25 and no name has to replace both texts of the first.
    cell->SetData(row, 25, false);
    EXPECT_EQ(Text(cell, "lab_count"), "25");
    EXPECT_EQ(Text(cell, "lab_name"), "");

    // A reward entry sets icon, background and a grouped count and leaves tier name and grade alone.
    const VxItemData* other = ItemRow(2, "Gem", 2);
    // The name "Gem" leads to the row with code 2, whose tier 2 gives background number 1. "Grade
    // 3" below is still the blade's text.
    cell->SetRewardItemData(VxRewardItem{"Gem", 1000000});
    EXPECT_EQ(cell->ItemData(), other);
    EXPECT_EQ(Text(cell, "lab_count"), "1,000,000");
    EXPECT_EQ(SpriteName(cell, "spr_tier_bg"), "frame_slot_gradation_1");
    EXPECT_EQ(Text(cell, "lab_grade"), "Grade 3");
    cell->SetItemCount(1000000);
    EXPECT_EQ(Text(cell, "lab_count"), "1,000,000");
}

TEST_F(ItemCellsTest, ARewardCellWithoutTheTierColourSpriteLeavesTierNameAndGradeAlone) {
    VxItemData* row = ItemRow(1, "Blade", 5);
    row->Grade = 3;
    auto* cell = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    // The sprite is removed before Init, so the cell looks up its widgets on a template that
    // really lacks it.
    engine::GameObject* tint = VxRowWidgets::Find(&cell->gameObject(), "spr_tier_color");
    ASSERT_NE(tint, nullptr);
    // The immediate form takes the sprite away at once; no frame has to run before the check on
    // the next line.
    engine::Object::DestroyImmediate(tint);
    ASSERT_FALSE(Has(cell, "spr_tier_color"));
    cell->Init();
    // A marker: this row has grade 3, so a cell that still wrote the grade would replace "before"
    // with "Grade 3".
    VxRowWidgets::SetText(&cell->gameObject(), "lab_grade", "before");
    cell->SetData(row, 1, true);
    EXPECT_EQ(Text(cell, "lab_grade"), "before");
    // The missing sprite skips just the tier and grade part; the name is still filled.
    EXPECT_EQ(Text(cell, "lab_name"), "Blade");
}

TEST_F(ItemCellsTest, TheCompactCellCountsWithoutGroupingAndIgnoresAMissingRow) {
    const VxItemData* row = ItemRow(1, "Gold", 3);
    auto* cell = CloneCell<VxCellRewardItem>(VxCellRewardItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    // Looked up by item name. The count is written without separators, 1000000, where the larger
    // reward cell writes 1,000,000.
    cell->SetRewardItemData(std::string("Gold"), 1000000);
    EXPECT_EQ(Text(cell, "lab_count"), "1000000");
    auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(&cell->gameObject(), "tex_icon");
    ASSERT_NE(icon, nullptr);
    // The texture is remembered so that the failed fills below can be shown to leave the icon as
    // it was.
    const auto shown = icon->mainTexture;
    // One pass for each way to name an item: name and count, reward entry, and code. In each the
    // row is missing, and the cell keeps its last item instead of emptying itself as the other
    // cells do.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0) cell->SetRewardItemData(std::string("Nothing"), 5);
        if (pass == 1) cell->SetRewardItemData(VxRewardItem{"Nothing", 5});
        if (pass == 2) cell->SetRewardItemData(424242, 5);
        EXPECT_EQ(Text(cell, "lab_count"), "1000000") << "pass " << pass;
        EXPECT_EQ(icon->mainTexture, shown);
    }
    // A known name through the same entry form does change the count, so the passes above failed
    // on the lookup alone.
    cell->SetRewardItemData(VxRewardItem{"Gold", 7});
    EXPECT_EQ(Text(cell, "lab_count"), "7");
    (void)row;
}

TEST_F(ItemCellsTest, TheGainedItemCellShowsTheTierLookIconNameAndGroupedAmount) {
    VxItemData* row = ItemRow(61, "Crystal", 4);
    row->IconName = "icon_item_6001";  // an icon the content holds
    auto* cell = CloneCell<VxCellGetItem>(VxCellGetItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    // No Init is called here: the widgets are fields filled by the template, and the test reads
    // them directly.
    ASSERT_TRUE(cell->m_sprTierBg && cell->m_texIcon && cell->m_sprTierText && cell->m_labItemName &&
                cell->m_labItemCount)
        << "the template sets every widget";
    cell->SetItem(row, 1234567890123LL);
    // Tier 4 gives number 3 for background and glow, the same offset of one as in the other cells.
    EXPECT_EQ(cell->m_sprTierBg->spriteName, "frame_slot_gradation_3");
    EXPECT_EQ(cell->m_sprTierText->spriteName, "frame_slot_glow_3");
    ASSERT_NE(cell->m_texIcon->mainTexture, nullptr);
    EXPECT_EQ(cell->m_texIcon->mainTexture, VxResourceManager::Instance()->LoadIcon("icon_item_6001"));
    EXPECT_EQ(cell->m_labItemName->text, "Crystal");
    EXPECT_EQ(cell->m_labItemCount->text, "x 1,234,567,890,123") << "a 64-bit amount, grouped";

    // A null row has to clear all five widgets, since the cell was just showing another item.
    cell->SetItem(nullptr, 5);
    EXPECT_EQ(cell->m_sprTierBg->spriteName, "empty");
    EXPECT_EQ(cell->m_sprTierText->spriteName, "empty");
    EXPECT_EQ(cell->m_texIcon->mainTexture, nullptr);
    EXPECT_EQ(cell->m_labItemName->text, "");
    EXPECT_EQ(cell->m_labItemCount->text, "") << "no row: the last item is not kept";
}

TEST_F(ItemCellsTest, AutomaticHuntingRewardsShowAPositiveAmountAndHideTheRest) {
    const VxItemData* gold = ItemRow(9, "Gold", 3);
    struct Case {
        const char* text;
        std::int64_t amount;
        bool shown;
        const char* count;
    };
    // The currency form gets its amount as text and the item form as a number. Zero, negative and
    // unreadable text all hide the count, so the text "not a number" behaves like 0.
    const Case cases[] = {
        {"250", 250, true, "250"},
        {"0", 0, false, ""},
        {"-4", -4, false, ""},
        {"not a number", 0, false, ""},
    };
    for (const Case& c : cases) {
        auto* small = CloneCell<VxCellSmallItem>(VxCellSmallItem::TEMPLATE);
        auto* reward = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
        ASSERT_TRUE(small && reward);
        small->Init();
        reward->Init();
        VxAutoHuntCurrencyInfo currency;
        // The item code picks the table row, while the unique id is what ItemId returns; the
        // amount travels beside them as text.
        currency.m_currency.m_key.m_itemCode = 9;
        currency.m_currency.m_key.m_uniqueId = 4242;
        currency.m_amountText = c.text;
        small->SetHuntingGroundItem(currency);
        reward->SetHuntingGroundItem(currency);
        EXPECT_EQ(Active(small, "lab_count"), c.shown) << c.text;
        EXPECT_EQ(Active(reward, "lab_count"), c.shown) << c.text;
        if (c.shown) {
            EXPECT_EQ(Text(small, "lab_count"), c.count);
            EXPECT_EQ(Text(reward, "lab_count"), c.count);
        }
        // The row and the id are set even when the count is hidden: a zero amount is still a known
        // item.
        EXPECT_EQ(small->ItemData(), gold);
        EXPECT_EQ(small->ItemId(), 4242u);
        EXPECT_EQ(reward->ItemData(), gold);
        EXPECT_FALSE(Active(small, "spr_lock"));

        // The same cells are filled again, now from an item with a numeric amount, so the
        // visibility must be decided anew.
        VxAutoHuntItemInfo item;
        item.m_key.m_itemCode = 9;
        item.m_amount = c.amount;
        small->SetHuntingGroundItem(item);
        reward->SetHuntingGroundItem(item);
        EXPECT_EQ(Active(small, "lab_count"), c.shown && c.amount > 0) << c.amount;
        EXPECT_EQ(Active(reward, "lab_count"), c.shown && c.amount > 0) << c.amount;
    }
    auto* reward = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_NE(reward, nullptr);
    VxAutoHuntItemInfo unknown;
    unknown.m_key.m_itemCode = 424242;
    unknown.m_amount = 3;
    // An unknown code leaves the cell without a row even though the amount is positive.
    reward->SetHuntingGroundItem(unknown);
    EXPECT_EQ(reward->ItemData(), nullptr);
    // A count of 0 in this form keeps the label active, as opposed to the hunting form, which
    // switches it off.
    reward->SetData(gold, 0, false);
    EXPECT_TRUE(Active(reward, "lab_count")) << "a later fill shows the label again";
}

// ---- information windows ----

TEST_F(ItemCellsTest, TappingARewardCellOpensTheInformationWindowAndATapInsideReusesIt) {
    VxItemData* row = ItemRow(1, "Blade", 5);
    // The description is found through this key, while the translated name below is found through
    // the item code 1; both tables are read under language 0.
    row->DescKey = "desc_blade";
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(1) = "Blade of Dawn";
    dm->m_langItemDescTable.GetOrAdd(0).GetOrAdd("desc_blade") = "Cuts the morning.";
    VxLangMgr::Instance()->SetLanguage(0);
    auto* cell = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    Click(cell);
    EXPECT_FALSE((gui->ItemInfoWindow() != nullptr)) << "no row yet: nothing opens";

    cell->SetData(row, 3, true);
    Click(cell);
    auto* window = gui->ItemInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemData(), row);
    EXPECT_EQ(Label(window, "lab_item_name"), "Blade of Dawn");
    EXPECT_EQ(Label(window, "labInfo"), "Cuts the morning.");
    // The window contains a reward cell of its own, filled with the same row but without count or
    // name.
    ASSERT_NE(window->Cell(), nullptr);
    EXPECT_EQ(window->Cell()->ItemData(), row);
    EXPECT_EQ(Text(window->Cell(), "lab_count"), "") << "the window's cell shows no count";
    EXPECT_EQ(Text(window->Cell(), "lab_name"), "");
    ASSERT_EQ(gui->PushWindows().size(), 1u);

    // A tap on the window's own cell asks for the same window again; the stack must stay at one
    // entry, or closing it would uncover a copy.
    Click(window->Cell());
    EXPECT_EQ(gui->ItemInfoWindow(), window) << "the open window is reused";
    EXPECT_EQ(gui->PushWindows().size(), 1u);

    // Another row replaces the content; an item without a description text shows an empty text.
    const VxItemData* other = ItemRow(2, "Stone", 2);
    // A tap with the unchanged row comes first; then the same cell is given another row and
    // tapped. The window pointer taken earlier stays valid through both, because the window is
    // refilled and not created again.
    Click(cell);
    cell->SetData(other, 1, true);
    Click(cell);
    EXPECT_EQ(window->ItemData(), other);
    EXPECT_EQ(Label(window, "labInfo"), "");
    EXPECT_EQ(gui->PushWindows().size(), 1u);
}

TEST_F(ItemCellsTest, AWindowsOwnClickReplacesTheCellsClick) {
    const VxItemData* row = ItemRow(1, "Blade", 5);
    auto* cell = CloneCell<VxCellItemReward>(VxCellItemReward::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    cell->SetData(row, 1, true);
    // Counts taps through a lambda that refers to this variable, so it must live as long as the
    // cell can be tapped in this test.
    int own = 0;
    // SetClick replaces the bound action and does not add to it: one tap raises the counter to 1
    // and opens no information window.
    VxCellLook::SetClick(&cell->gameObject(), [&own] { ++own; });
    Click(cell);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr) << "the cell's own click is gone";
    // A later fill keeps the window's click.
    cell->SetData(row, 2, true);
    // The count reaches 2 with still no window, so filling the cell did not bind its own click
    // again.
    Click(cell);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(gui->ItemInfoWindow(), nullptr);
}

TEST_F(ItemCellsTest, TheSimpleInformationWindowShowsTheRowAsStored) {
    VxItemData* row = ItemRow(1, "Blade", 5);
    row->DescKey = "desc_blade";
    // Creation returns the window's object, and the window component is fetched from it.
    engine::Ref<engine::GameObject> obj = gui->CreateItemSimpleInfoWindow();
    ASSERT_TRUE(obj);
    auto* window = obj->GetComponent<VxItemSimpleInfoWindow>();
    ASSERT_NE(window, nullptr);
    // The use button is already hidden before any item has been set.
    EXPECT_FALSE(Child(window, "btn_use")->activeSelf());
    window->SetItemData(row);
    EXPECT_EQ(Label(window, "lab_item_name"), "Blade");
    // The label shows the key itself, where the larger information window looks the key up in the
    // description table.
    EXPECT_EQ(Label(window, "labInfo"), "desc_blade");
    ASSERT_NE(window->Cell(), nullptr);
    EXPECT_EQ(window->Cell()->ItemData(), row);
    // The inner cell gets the row alone, with no count or level to display.
    EXPECT_FALSE(Active(window->Cell(), "lab_count"));
    EXPECT_FALSE(Active(window->Cell(), "lab_level"));
}

}  // namespace
}  // namespace vx_test
