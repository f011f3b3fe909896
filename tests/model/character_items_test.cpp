// The character's owned items: equipment, rune and amount records with their rolled options, removal,
// and the queries over the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"
#include "model/option_effect.h"
#include "model_fixture.h"

namespace {

using vxtest::ModelFixture;

// Most tests feed records through the same calls as server data and then compare unique ids in
// order, since several rules concern the position in the list as much as its contents.
class CharacterItemsTest : public ModelFixture {
protected:
    VxCharacterInfo ch;

    std::vector<std::uint64_t> Uids(const VxCharacterInfo::ItemList& items) {
        std::vector<std::uint64_t> uids;
        for (const auto& item : items) uids.push_back(item->m_uniqueId);
        return uids;
    }
    std::vector<std::uint64_t> ListUids() { return Uids(ch.m_items); }
};

TEST_F(CharacterItemsTest, RecordsAppendNewItemsAndUpdateKnownOnesInPlace) {
    ItemRow(100, "sword", VxItemKind::WEAPON, 3);
    ItemRow(101, "stone");
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1, 7, 2, 4)));
    // An amount record for an unknown unique id adds the item too. Passing 0 makes it take the
    // amount 30 from the key.
    ch.SetItemAmount(Key(2, 101, 30), 0);
    ch.AddItemInfo(ItemRecord(Key(3, 100, 1)));
    const auto first = ch.GetItemByUid(1);
    // The key arguments after the unique id and code are amount, growth count, growth level and
    // kind byte; the checks below read back 2, 8, 5 and 6 in that order.
    ch.AddItemInfo(ItemRecord(Key(1, 100, 2, 8, 5, 6)));
    EXPECT_EQ(ListUids(), (std::vector<std::uint64_t>{1, 2, 3}));
    ASSERT_EQ(ch.GetItemByUid(1), first);  // the same object, at its place
    EXPECT_EQ(first->GetAmount(), 2);
    EXPECT_EQ(first->m_growthCount.GetValue(), 8);
    EXPECT_EQ(first->m_growthLevel, 5);
    // An equipment record copies the growth level into m_levelValue and leaves the enchant level
    // at 0. Amount records fill these fields from other key arguments.
    EXPECT_EQ(first->m_levelValue, 5);
    EXPECT_EQ(first->m_enchantLevel, 0);
    EXPECT_EQ(first->m_kindByte, 6);
    EXPECT_EQ(first->m_serverMark, 1);
    EXPECT_EQ(first->m_owner, &ch);
    ASSERT_NE(first->m_data, nullptr);
    EXPECT_EQ(first->m_data->Name, "sword");
}

TEST_F(CharacterItemsTest, AnExperienceRecordSetsTheExperienceAndKeepsAnItem) {
    ItemRow(5, "경험치", VxItemKind::VIRTUAL_CURRENCY);
    // The item named 경험치 is treated specially: its amount is also written to m_exp, both by
    // AddItemInfo and by SetItemAmount. The item remains in the list, and the second record
    // updates it rather than adding another.
    ch.AddItemInfo(ItemRecord(Key(50, 5, 1234)));
    EXPECT_EQ(ch.m_exp, 1234);
    ASSERT_NE(ch.GetItemByCode(5), nullptr);
    ch.SetItemAmount(Key(50, 5, 2000), 0);
    EXPECT_EQ(ch.m_exp, 2000);
    EXPECT_EQ(ch.m_items.size(), 1u);
}

TEST_F(CharacterItemsTest, EquipmentOptionsRollEachPairClampedAndRoundUp) {
    ItemRow(100, "sword", VxItemKind::WEAPON);
    // The six values are three pairs of minimum and maximum. A roll of 50 gives 0 + 100 * 0.5 =
    // 50, 10 + 10 * 0.5 = 15 and 1 + 0.462 * 0.5 = 1.231, which is then rounded up to two
    // decimals.
    OptionRow(10, "ATK_POWER", {0, 100, 10, 20, 1, 1.462});
    struct Case {
        std::uint16_t roll;
        std::vector<double> values;
    };
    const Case cases[] = {
        {0, {0, 10, 1}},
        {100, {100, 20, 1.47}},  // 146.2 rounds up
        {150, {100, 20, 1.47}},  // clamped for equipment
        {50, {50, 15, 1.24}},    // 1.231 rounds up
    };
    for (const Case& c : cases) {
        // The same unique id is used in every pass, so one item is updated; the single option each
        // time shows that the earlier ones are discarded.
        ch.AddItemInfo(ItemRecord(Key(1, 100, 1), {OptionRecord(10, c.roll, 2, 1)}));
        const auto item = ch.GetItemByUid(1);
        ASSERT_EQ(item->m_options.size(), 1u) << c.roll;
        const VxOptionEffect& option = *item->m_options[0];
        ASSERT_EQ(option.m_values.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(option.m_values[k], c.values[k]) << c.roll << " " << k;
        EXPECT_EQ(option.m_optionId, 10);
        // The option keeps the roll as sent, 150 included; the clamp to 100 affects only the
        // computed values.
        EXPECT_EQ(option.m_optionLevel, c.roll);
        EXPECT_EQ(option.m_kind, VxOptionEffectKind::ATK_POWER);
        // The one roll is repeated for each of the three pairs.
        EXPECT_EQ(option.m_rollPercents, std::vector<std::uint8_t>(3, static_cast<std::uint8_t>(c.roll)));
        EXPECT_TRUE(option.m_locked);
        EXPECT_EQ(option.m_slot, 2);
    }
}

TEST_F(CharacterItemsTest, RoundingUpWorksOnTheDoubleProduct) {
    ItemRow(100, "sword", VxItemKind::WEAPON);
    struct Case {
        double value, rounded;
    };
    // Fixed pairs (minimum = maximum) give the value itself before rounding.
    const Case cases[] = {{1.231, 1.24}, {1.23, 1.23}, {1.1, 1.11}, {0.07, 0.08}, {2, 2}, {-1.234, -1.23}};
    std::int32_t id = 20;
    for (const Case& c : cases) {
        // A fresh option id per case gives each value its own row, instead of meeting the row of
        // the case before.
        OptionRow(++id, "HP", {c.value, c.value, 0, 0, 0, 0});
        ch.AddItemInfo(ItemRecord(Key(1, 100, 1), {OptionRecord(static_cast<std::uint32_t>(id), 40)}));
        ASSERT_EQ(ch.GetItemByUid(1)->m_options.size(), 1u);
        EXPECT_DOUBLE_EQ(ch.GetItemByUid(1)->m_options[0]->m_values[0], c.rounded) << c.value;
    }
}

TEST_F(CharacterItemsTest, OptionsWithoutAUsableRowAreSkipped) {
    ItemRow(100, "sword", VxItemKind::WEAPON);
    OptionRow(30, "ATK_POWER", {1, 2, 3, 4, 5, 6});
    OptionRow(31, "NOT_A_KIND", {1, 2, 3, 4, 5, 6});
    OptionRow(32, "HP", {1, 2, 3});  // fewer than six values
    // The first three options fail for different reasons: 99 has no row, 31 has a name that is no
    // known kind, and 32 has too few values. The good one comes last, so a skipped option must not
    // stop the loop.
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1), {OptionRecord(99, 50), OptionRecord(31, 50),
                                               OptionRecord(32, 50), OptionRecord(30, 50, 4)}));
    const auto item = ch.GetItemByUid(1);
    ASSERT_EQ(item->m_options.size(), 1u);
    EXPECT_EQ(item->m_options[0]->m_optionId, 30);
    EXPECT_EQ(item->m_options[0]->m_slot, 4);
    // Options are rebuilt whole by the next record.
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1)));
    EXPECT_TRUE(item->m_options.empty());
}

TEST_F(CharacterItemsTest, RuneOptionsRollEveryPairUnclamped) {
    ItemRow(200, "rune", VxItemKind::RUNE);
    OptionRow(40, "ATK_POWER", {0, 10, 5, 5, 1, 3, 99});  // an odd last value is ignored
    // For runes a roll of 150 is applied in full: 0 + 10 * 1.5 = 15, 5 + 0 = 5 and 1 + 2 * 1.5 =
    // 4.
    ch.AddRuneInfo(RuneRecord(Key(9, 200, 1, 44, 3, 1), 1, 7, {OptionRecord(40, 150, 3, 1)}));
    const auto rune = ch.GetItemByUid(9);
    ASSERT_NE(rune, nullptr);
    EXPECT_TRUE(rune->m_runeFlag);
    EXPECT_EQ(rune->m_mark, 7);
    EXPECT_EQ(rune->m_growthLevel, 3);
    EXPECT_EQ(rune->m_growthCount.GetValue(), 0);  // not touched by rune records
    ASSERT_EQ(rune->m_options.size(), 1u);
    const VxOptionEffect& option = *rune->m_options[0];
    EXPECT_EQ(option.m_values, (std::vector<double>{15, 5, 4}));  // beyond the maximum
    // The option record asked for slot 3 and locked, but rune options take neither and keep false
    // and 0.
    EXPECT_FALSE(option.m_locked);
    EXPECT_EQ(option.m_slot, 0);
    EXPECT_EQ(option.m_rollPercents.size(), 3u);

    // A later record without options rewrites the same rune: the flag is cleared and the option
    // list is emptied, not kept.
    ch.AddRuneInfo(RuneRecord(Key(9, 200, 1), 0, 0));
    EXPECT_FALSE(rune->m_runeFlag);
    EXPECT_TRUE(rune->m_options.empty());
}

TEST_F(CharacterItemsTest, AmountRecordsClearOptionsAndTakeTheKeyAmountForZero) {
    ItemRow(100, "sword", VxItemKind::WEAPON);
    OptionRow(30, "ATK_POWER", {1, 2, 3, 4, 5, 6});
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1, 0, 5), {OptionRecord(30, 50)}));
    // A value set by hand, to show that an amount record resets the roll value.
    ch.GetItemByUid(1)->m_rollValue = 77;
    struct Case {
        double amount;
        std::int64_t keyAmount;
        double expected;
    };
    // Only a positive amount is used as given. 0 and -3 both fall back on the 12 in the key, so an
    // amount record cannot set a stock to 0 through this argument alone.
    for (const Case& c : {Case{0, 12, 12}, Case{-3, 12, 12}, Case{5, 12, 5}}) {
        ch.SetItemAmount(Key(1, 100, c.keyAmount, 6, 3), c.amount);
        const auto item = ch.GetItemByUid(1);
        EXPECT_EQ(item->GetAmount(), c.expected) << c.amount;
        EXPECT_TRUE(item->m_options.empty());
        // Here the key's 6 goes to m_levelValue and its 3 to the enchant level, while the growth
        // level drops to 0. Equipment records spread the same key differently, so the two paths
        // cannot be swapped.
        EXPECT_EQ(item->m_enchantLevel, 3);
        EXPECT_EQ(item->m_levelValue, 6);
        EXPECT_EQ(item->m_growthLevel, 0);
        EXPECT_EQ(item->m_rollValue, 0);
    }
}

TEST_F(CharacterItemsTest, CurrencyTextsParseAndFallBackOnTheKeyAmount) {
    ItemRow(4, "골드", VxItemKind::VIRTUAL_CURRENCY);
    struct Case {
        const char* text;
        double expected;
    };
    // All cases write to one item, so each result also replaces the amount before it. Group commas
    // are accepted, and the first number exceeds 32 bits. Text that is no number, empty text and a
    // plain 0 all give the key's 77.
    for (const Case& c : {Case{"123456789012", 123456789012.0}, Case{"1,500", 1500}, Case{"lots", 77},
                          Case{"", 77}, Case{"0", 77}}) {
        VxCurrencyNetInfo record;
        record.m_key = Key(4, 4, 77);
        record.m_amountText = c.text;
        ch.SetCurrencyInfo(record);
        EXPECT_EQ(ch.GetGold(), c.expected) << c.text;
    }
}

TEST_F(CharacterItemsTest, RemoveItemDropsEveryItemOfTheUniqueId) {
    ItemRow(101, "stone");
    const auto kept = Own(ch, 1, 101, 1);
    const auto removed = Own(ch, 2, 101, 1);
    auto twin = std::make_shared<VxItemInfo>();
    twin->m_uniqueId = 2;
    // AddItem appends without looking for the same unique id, so two items with id 2 exist and the
    // single removal has to take both.
    ch.AddItem(twin);
    ch.RemoveItem(2);
    EXPECT_EQ(ListUids(), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(removed->m_owner, nullptr);  // a window still holding it holds no dangling owner
    EXPECT_EQ(kept->m_owner, &ch);
}

TEST_F(CharacterItemsTest, KindQueriesSortByTierAndSkipItemsWithoutARow) {
    // The row is completed through the reference ItemRow returns; the sub kind is what separates
    // the swords from the bow, which share the kind WEAPON.
    ItemRow(100, "sword t2", VxItemKind::WEAPON, 2).SubKind = VxItemSubKind::SWORD;
    ItemRow(101, "sword t5", VxItemKind::WEAPON, 5).SubKind = VxItemSubKind::SWORD;
    ItemRow(102, "bow t3", VxItemKind::WEAPON, 3).SubKind = VxItemSubKind::BOW;
    ItemRow(103, "armor", VxItemKind::WEAR, 4);
    for (std::uint64_t uid : {1, 2, 3, 4})
        ch.AddItemInfo(ItemRecord(Key(uid, static_cast<std::uint32_t>(99 + uid), 1, 10, 2)));
    ch.AddItemInfo(ItemRecord(Key(5, 5555, 1, 10, 2)));  // newer than the client's tables
    // Only the working count of item 2 grows, from 10 to 15, so the sum 15 + 10 + 10 = 35 tells
    // working from confirmed counts, which would give 30.
    ch.GetItemByUid(2)->m_growthCount.Add(5);

    // Higher tiers come first: 5, 3 and 2. Item 5 has no row and so no kind; it is missing here
    // and is not counted under NONE either.
    EXPECT_EQ(Uids(ch.GetItemsByKind(VxItemKind::WEAPON)), (std::vector<std::uint64_t>{2, 3, 1}));
    EXPECT_EQ(Uids(ch.GetItemsBySubKind(VxItemSubKind::SWORD)), (std::vector<std::uint64_t>{2, 1}));
    EXPECT_EQ(ch.CountItemsOfKind(VxItemKind::WEAPON), 3);
    EXPECT_EQ(ch.CountItemsOfKind(VxItemKind::NONE), 0);
    EXPECT_EQ(ch.SumGrowthLevelOfKind(VxItemKind::WEAPON), 6);
    EXPECT_EQ(ch.SumGrowthCountOfKind(VxItemKind::WEAPON), 35);  // working counts
    EXPECT_EQ(ch.GetItemGrowthLevel(4), 2);
    EXPECT_EQ(ch.GetItemGrowthLevel(404), 0);
    EXPECT_TRUE(ch.GetItemsByKind(VxItemKind::RUNE).empty());
}

TEST_F(CharacterItemsTest, GrowthSumsOfServerFiguresSaturateInsteadOfOverflowing) {
    ItemRow(100, "sword", VxItemKind::WEAPON);
    // Two items at the limit would overflow a 32-bit sum. Both sums stop at the largest value, and
    // at the smallest one after the same two items are rewritten below.
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1, INT32_MAX, INT32_MAX)));
    ch.AddItemInfo(ItemRecord(Key(2, 100, 1, INT32_MAX, INT32_MAX)));
    EXPECT_EQ(ch.SumGrowthLevelOfKind(VxItemKind::WEAPON), INT32_MAX);
    EXPECT_EQ(ch.SumGrowthCountOfKind(VxItemKind::WEAPON), INT32_MAX);
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1, INT32_MIN, INT32_MIN)));
    ch.AddItemInfo(ItemRecord(Key(2, 100, 1, INT32_MIN, INT32_MIN)));
    EXPECT_EQ(ch.SumGrowthLevelOfKind(VxItemKind::WEAPON), INT32_MIN);
    EXPECT_EQ(ch.SumGrowthCountOfKind(VxItemKind::WEAPON), INT32_MIN);
}

TEST_F(CharacterItemsTest, RunesByNameAndFlag) {
    ItemRow(200, "rune a", VxItemKind::RUNE);
    ch.AddRuneInfo(RuneRecord(Key(1, 200, 1), 1, 0));
    // The flag has to match as well as the name, so a flagged rune is not a fallback for a request
    // without the flag.
    EXPECT_EQ(ch.GetRuneByName("rune a", false), nullptr);
    EXPECT_EQ(ch.GetRuneByName("rune a", true), ch.GetItemByUid(1));
    ch.AddRuneInfo(RuneRecord(Key(2, 200, 1), 0, 0));
    EXPECT_EQ(ch.GetRuneByName("rune a", false), ch.GetItemByUid(2));
}

TEST_F(CharacterItemsTest, BetterItemForASlotIsTheBestScoredUnlessEquipped) {
    // Adds a weapon row for the slot with a given score; the score alone decides which item is
    // better.
    auto slotRow = [&](std::int32_t code, std::int32_t score) {
        VxItemData& row = ItemRow(code, "w" + std::to_string(code), VxItemKind::WEAPON);
        row.EquipSlot = VxEquipSlot::WEAPON;
        row.Score = score;
    };
    slotRow(100, 0);
    ch.AddItemInfo(ItemRecord(Key(1, 100, 1)));
    EXPECT_EQ(ch.GetBetterItemForSlot(VxEquipSlot::WEAPON), nullptr);  // score 0 is never picked
    slotRow(101, 30);
    slotRow(102, 30);
    ch.AddItemInfo(ItemRecord(Key(2, 101, 1)));
    ch.AddItemInfo(ItemRecord(Key(3, 102, 1)));
    EXPECT_EQ(ch.GetBetterItemForSlot(VxEquipSlot::WEAPON), ch.GetItemByUid(2));  // first of equal scores
    // This query ignores scores and returns the first item of the slot, even the one scored 0. An
    // id of 0 means that nothing fits.
    EXPECT_EQ(ch.GetFirstUidOfSlot(VxEquipSlot::WEAPON), 1u);
    EXPECT_EQ(ch.GetFirstUidOfSlot(VxEquipSlot::ARMOR), 0u);

    VxPresetNetInfo preset;
    preset.m_slots = {{}};
    // The slot's m_firstId holds the unique id of the worn item, here the best one. The answer is
    // then null and not item 3, although its score is equal.
    preset.m_slots[0].m_firstId = 2;
    preset.m_slots[0].m_value2 = 101;
    ch.SetEquipPresetInfo(preset);
    EXPECT_EQ(ch.GetBetterItemForSlot(VxEquipSlot::WEAPON), nullptr);  // the best is worn already
}

TEST_F(CharacterItemsTest, RecipesNeedEveryMaterialUpToTheFirstEmptyName) {
    ItemRow(101, "ore");
    ItemRow(102, "wood");
    Own(ch, 1, 101, 5);
    const auto wood = Own(ch, 2, 102, 2);
    wood->m_isTracked = true;
    wood->m_amount.SetWorking(0);  // a local run: the confirmed amount decides
    struct Case {
        std::vector<VxMaterialCost> materials;
        bool craftable;
    };
    // Materials are read up to the first empty name, so a missing one behind it does not matter
    // and an empty list is craftable. 5 ore covers a need of 5 but not 6. The wood case passes on
    // the confirmed 2, although the working amount is 0.
    const Case cases[] = {
        {{}, true},
        {{{"", 0}, {"missing", 9}}, true},  // the first name is empty
        {{{"ore", 5}, {"wood", 2}}, true},
        {{{"ore", 6}}, false},
        {{{"ore", 1}, {"missing", 1}}, false},
        {{{"ore", 1}, {"", 0}, {"missing", 1}}, true},
    };
    for (const Case& c : cases) {
        VxItemRecipeData recipe;
        recipe.Materials = c.materials;
        EXPECT_EQ(ch.IsRecipeCraftable(&recipe), c.craftable) << c.materials.size();
    }
    EXPECT_FALSE(ch.IsRecipeCraftable(nullptr));
}

TEST_F(CharacterItemsTest, CraftingFromAKindNeedsALowTierMaterialOfACraftableRecipe) {
    ItemRow(100, "sword t5", VxItemKind::WEAPON, 5);
    ItemRow(101, "sword t6", VxItemKind::WEAPON, 6);
    auto recipe = [&](const std::string& material, std::int64_t count) {
        auto row = std::make_shared<VxItemRecipeData>();
        row->Materials = {{material, count}};
        dm().RecipeTables().m_itemRecipes.push_back(row);
    };
    // Both recipes need one material each and differ in its tier: two of tier 5, or one of tier 6.
    recipe("sword t5", 2);
    recipe("sword t6", 1);
    // Five pieces would more than cover the second recipe, so the refusal below comes from the
    // tier and not from the stock.
    Own(ch, 1, 101, 5);  // tier 6 is never a material here
    EXPECT_FALSE(ch.CanCraftFromKind(VxItemKind::WEAPON));
    const auto low = Own(ch, 2, 100, 1);
    EXPECT_FALSE(ch.CanCraftFromKind(VxItemKind::WEAPON));  // one of two
    // The second piece completes the tier 5 recipe. WEAR still gives false, because the material
    // itself has to be of the asked kind.
    low->SetAmount(2);
    EXPECT_TRUE(ch.CanCraftFromKind(VxItemKind::WEAPON));
    EXPECT_FALSE(ch.CanCraftFromKind(VxItemKind::WEAR));
}

TEST_F(CharacterItemsTest, FreeEquipmentLeavesOutWornMarkedAndUnwantedTiers) {
    ItemRow(100, "w2", VxItemKind::WEAPON, 2);
    ItemRow(101, "a4", VxItemKind::WEAR, 4);
    ItemRow(102, "r4", VxItemKind::ACCESSORY, 4);
    ItemRow(103, "rune4", VxItemKind::RUNE, 4);
    ItemRow(104, "w9", VxItemKind::WEAPON, 9);
    for (std::uint64_t uid = 1; uid <= 5; ++uid)
        ch.AddItemInfo(ItemRecord(Key(uid, static_cast<std::uint32_t>(99 + uid), 1)));
    ch.AddItemInfo(ItemRecord(Key(6, 101, 1)));
    ch.GetItemByUid(6)->m_mark = 1;
    VxPresetNetInfo preset;
    preset.m_slots.resize(6);
    // Item 3 is worn in a slot other than the first, so the check has to go through all slots of
    // the preset.
    preset.m_slots[2].m_firstId = 3;
    ch.SetEquipPresetInfo(preset);

    // Tiers 2 and 4 are wanted. Of the six items, 3 is worn, 4 is a rune, 5 has tier 9 and 6 is
    // marked, which leaves 2 and 1, the higher tier first.
    const bool tiers[] = {false, false, true, false, true};  // tier 9 lies past the array
    EXPECT_EQ(Uids(ch.GetFreeEquipmentByTier(tiers)), (std::vector<std::uint64_t>{2, 1}));
    EXPECT_TRUE(ch.GetFreeEquipmentByTier({}).empty());

    // AddItemInfo leaves m_serverMark at 1; it is cleared by hand on item 2 before the query. Item
    // 6, the other WEAR item, keeps its marks and is left out.
    ch.GetItemByUid(2)->m_serverMark = 0;
    EXPECT_EQ(ch.GetFreeUidsOfKind(VxItemKind::WEAR), (std::vector<std::uint64_t>{2}));
}

TEST_F(CharacterItemsTest, CollectionsCompleteWhenEveryNamedItemIsOwned) {
    ItemRow(101, "a");
    ItemRow(102, "b");
    OptionRow(60, "ATK_POWER", {2.5, 0});
    OptionRow(61, "ATK_POWER", {1, 0});
    OptionRow(62, "HP", {7, 0});
    auto collection = [&](std::int32_t id, VxItemKind kind, std::vector<std::string> names,
                          std::int32_t option) {
        auto row = std::make_shared<VxItemCollectionData>();
        row->Kind = kind;
        row->ItemNames = std::move(names);
        row->Number9 = option;
        dm().SlotTables().m_itemCollectionTable.TryAdd(id, row);
    };
    // Empty names are filler and are ignored. Collection 3 stays open because c is not owned, so
    // option 62 can only come from collection 4.
    collection(1, VxItemKind::WEAPON, {"a", "b", "", "", ""}, 60);
    collection(2, VxItemKind::WEAPON, {"a", "", "", "", ""}, 61);
    collection(3, VxItemKind::WEAPON, {"a", "c", "", "", ""}, 62);
    collection(4, VxItemKind::WEAR, {"b", "", "", "", ""}, 62);
    Own(ch, 1, 101, 1);
    Own(ch, 2, 102, 0);  // owned with amount 0 still counts

    const auto options = ch.GetCompletedCollectionOptions();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->Code, 60);
    EXPECT_EQ(options[1]->Code, 61);
    EXPECT_EQ(options[2]->Code, 62);
    const auto sums = ch.GetCollectionOptionSums(VxItemKind::WEAPON);
    // The first value of each completed WEAPON collection is summed by option name: 2.5 + 1 = 3.5.
    // HP is absent, since its completed collection belongs to WEAR.
    EXPECT_EQ(sums, (std::map<std::string, double>{{"ATK_POWER", 3.5}}));
}

TEST_F(CharacterItemsTest, MountedCountsLookAtOnePositionOfEveryMountList) {
    ItemRow(101, "x");
    ItemRow(102, "y");
    dm().SlotTables().m_mountItemTable.TryAdd(1, {101, 102});
    dm().SlotTables().m_mountItemTable.TryAdd(2, {102});
    dm().SlotTables().m_mountItemTable.TryAdd(3, {101, 101});
    Own(ch, 1, 101, 1);
    // Only item 101 is owned. Position 0 holds 101, 102 and 101 in the three lists, which counts
    // 2. Position 1 holds 102 and 101 and is absent from the short list, which counts 1. Positions
    // past the end or below zero count nothing.
    EXPECT_EQ(ch.CountMountedOfSlot(0), 2);
    EXPECT_EQ(ch.CountMountedOfSlot(1), 1);
    EXPECT_EQ(ch.CountMountedOfSlot(2), 0);
    EXPECT_EQ(ch.CountMountedOfSlot(-1), 0);
    EXPECT_FALSE(ch.IsBagFull());
}

}  // namespace
