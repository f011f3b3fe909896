// Owned items: records to and from the wire, growth and enchant state, row refresh, the main stat and
// option texts, and the tier test over a list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/unit_stats.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/stat_tables.h"
#include "model/item_info.h"
#include "model/option_effect.h"
#include "model_fixture.h"

namespace {

using vxtest::ModelFixture;

// Checks VxItemInfo against rows the test itself puts into the data manager's tables. An item is
// filled field by field or from a wire record, then RefreshData looks up its row and stat rows by
// code and enchant level and passes source levels to its options. The text, kind and stat calls
// read what that lookup left behind, so code and enchant level are set before the refresh and
// queries come after it. Expected texts include the colour tags and are compared whole.
class ItemInfoTest : public ModelFixture {
protected:
    // An effect of the kind for option row id, with its values and one roll percent per value.
    static std::shared_ptr<VxOptionEffect> Effect(VxOptionEffectKind kind, std::int32_t optionId,
                                                  std::vector<double> values,
                                                  std::vector<std::uint8_t> rolls) {
        // The factory picks the object for the kind; id, values and rolls are then set straight on
        // it, so an effect can exist without an option row.
        std::shared_ptr<VxOptionEffect> effect = VxOptionEffect::MakeOptionEffect(kind);
        effect->m_optionId = optionId;
        effect->m_values = std::move(values);
        effect->m_rollPercents = std::move(rolls);
        return effect;
    }
};

TEST_F(ItemInfoTest, NetRecordRoundTripKeepsCodeEnchantLevelAndKindByte) {
    ItemRow(501, "sword", VxItemKind::WEAPON, 4);
    VxItemNetInfo record = ItemRecord(Key(77, 501, 9, 3, 6, 2));
    const auto item = VxItemInfo::CreateFromNet(record);
    EXPECT_EQ(item->m_code, 501);
    EXPECT_EQ(item->GetAmount(), 9);
    EXPECT_EQ(item->m_enchantLevel, 6);
    EXPECT_EQ(item->m_kindByte, 2);
    EXPECT_EQ(item->m_serverMark, 1);
    EXPECT_EQ(item->m_uniqueId, 0u);  // the record's unique id is not taken
    ASSERT_NE(item->m_data, nullptr);

    // The way back does not mirror the way in: the amount of 9 goes out as 1 and the growth count
    // of 3 as 0. Code, enchant level and kind byte survive, so reading this record again gives
    // amount 1.
    const VxItemNetInfo back = item->ToNetItem();
    EXPECT_EQ(back.m_key.m_uniqueId, 0u);
    EXPECT_EQ(back.m_key.m_amount, 1);
    EXPECT_EQ(back.m_key.m_growthCount, 0);
    EXPECT_TRUE(back.m_options.empty());
    const auto again = VxItemInfo::CreateFromNet(back);
    EXPECT_EQ(again->m_code, 501);
    EXPECT_EQ(again->m_enchantLevel, 6);
    EXPECT_EQ(again->m_kindByte, 2);
    EXPECT_EQ(again->GetAmount(), 1);
}

TEST_F(ItemInfoTest, GrowthAndRollFigures) {
    VxItemInfo item;
    struct Growth {
        std::int32_t level, required;
    };
    // The figures fit 50 * (level + 1): level 0 needs 50 and level 4 needs 250. At the largest
    // 32-bit level that product no longer fits, and the result has to stay at 2147483647 instead
    // of wrapping.
    for (const Growth& g : {Growth{0, 50}, Growth{4, 250}, Growth{2147483647, 2147483647}}) {
        item.m_growthLevel = g.level;
        EXPECT_EQ(item.GetRequiredGrowthCount(), g.required) << g.level;
    }
    item.m_growthLevel = 0;
    item.m_growthCount.SetValue(40);
    EXPECT_FALSE(item.IsGrowthReady());
    item.m_growthCount.Add(10);  // a local run shows readiness before the server confirms it
    EXPECT_TRUE(item.IsGrowthReady());

    struct Roll {
        std::int32_t value, percent;
    };
    // The percent is the remainder of the roll value by 100 with its sign kept: 185 gives 85 and
    // -107 gives -7. A roll value of 100 gives 0.
    for (const Roll& r : {Roll{100, 0}, Roll{185, 85}, Roll{42, 42}, Roll{-7, -7}, Roll{-107, -7}}) {
        item.m_rollValue = r.value;
        EXPECT_EQ(item.GetRollPercent(), r.percent) << r.value;
    }
}

TEST_F(ItemInfoTest, RefreshDataFindsTheRowAndTheStatRowsOfTheEnchantLevel) {
    VxItemData& row = ItemRow(601, "armor", VxItemKind::WEAR, 3);
    // The maximum is 2 while stat rows exist up to 3. At level 2 a row for level 3 could be found,
    // so it is the maximum that keeps the next row at 2.
    row.MaxEnchantLevel = 2;
    for (int id = 0; id <= 3; ++id) {
        auto stat = std::make_shared<VxItemStatData>();
        stat->id = id;
        stat->Set(VxItemStatKind::ATK_DAMAGE, 100 + id * 10);
        dm().StatTables().m_itemStatTable.TryAdd(id, stat);
    }
    VxItemInfo item;
    item.m_code = 601;
    item.m_enchantLevel = 1;
    item.RefreshData();
    ASSERT_EQ(item.m_data, &row);
    EXPECT_EQ(item.m_statData->id, 1);
    EXPECT_EQ(item.m_nextStatData->id, 2);
    EXPECT_FALSE(item.IsMaxEnchant());
    item.m_enchantLevel = 2;  // at the maximum the next row is the current one
    item.RefreshData();
    EXPECT_EQ(item.m_statData->id, 2);
    EXPECT_EQ(item.m_nextStatData->id, 2);
    EXPECT_TRUE(item.IsMaxEnchant());

    // A code without a row: every row query answers "nothing", none fails.
    VxItemInfo unknown;
    unknown.m_code = 999;
    unknown.RefreshData();
    EXPECT_EQ(unknown.m_data, nullptr);
    EXPECT_FALSE(unknown.IsMaxEnchant());
    EXPECT_EQ(unknown.GetKind(), VxItemKind::NONE);
    EXPECT_EQ(unknown.GetEquipSlot(), VxEquipSlot::NOTUSE);
    EXPECT_EQ(unknown.GetMainStatText(true), "");
}

TEST_F(ItemInfoTest, RefreshDataSetsTheSourceLevelOfMasteryAndPassiveOptions) {
    ItemRow(602, "ring", VxItemKind::ACCESSORY, 2);
    VxItemInfo item;
    item.m_code = 602;
    item.m_enchantLevel = 4;
    auto mastery = Effect(VxOptionEffectKind::DEF_MAGIC_POWER_UP_FIRE, 0, {2.5}, {100});
    auto passive = Effect(VxOptionEffectKind::DODGE_STAT_UP_PASSIVE, 0, {3}, {100});
    auto plain = Effect(VxOptionEffectKind::ATK_POWER, 0, {1}, {100});
    // Starting at 9 tells a written 0 from an untouched field. RefreshData gives the mastery
    // option the item's enchant level 4, sets the passive to 0 and leaves the plain option alone.
    passive->m_sourceLevel = 9;
    plain->m_sourceLevel = 9;
    item.m_options = {mastery, passive, plain};
    item.RefreshData();
    EXPECT_EQ(mastery->m_sourceLevel, 4);
    EXPECT_EQ(passive->m_sourceLevel, 0);
    EXPECT_EQ(plain->m_sourceLevel, 9);
    EXPECT_EQ(passive->GetValue(), 0.0);
}

TEST_F(ItemInfoTest, OptionRollTagsAndMainStatTagsUseTheirOwnBands) {
    struct Case {
        double percent;
        const char* option;
        const char* mainStat;
    };
    // Option tags give 100 its own colour, 85 to 99 the next, 51 to 84 the third and the rest
    // white. Main stat tags start the second band at 86 and give the top colour to 0, because a
    // roll value of 100 arrives as percent 0; a literal 100 gets white there.
    const Case cases[] = {
        {100, "[FF5000]", "[FFFFFF]"}, {99, "[FFFF00]", "[FFFF00]"}, {86, "[FFFF00]", "[FFFF00]"},
        {85, "[FFFF00]", "[34A1FD]"},  {84, "[34A1FD]", "[34A1FD]"}, {51, "[34A1FD]", "[34A1FD]"},
        {50, "[FFFFFF]", "[FFFFFF]"},  {1, "[FFFFFF]", "[FFFFFF]"},  {0, "[FFFFFF]", "[FF5000]"},
        {-5, "[FFFFFF]", "[FFFFFF]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VxItemInfo::GetOptionRollTag(c.percent), c.option) << c.percent;
        EXPECT_EQ(VxItemInfo::GetMainStatRollTag(static_cast<std::int32_t>(c.percent)), c.mainStat)
            << c.percent;
    }
}

TEST_F(ItemInfoTest, MainStatLineByKindWithRollColour) {
    ItemRow(701, "w", VxItemKind::WEAPON);
    ItemRow(702, "a", VxItemKind::WEAR);
    ItemRow(703, "r", VxItemKind::ACCESSORY);
    ItemRow(704, "c", VxItemKind::CONSUMABLE);
    struct Case {
        std::int32_t code, roll;
        bool bonus;
        const char* text;
    };
    // No stat rows are in the table yet, so the weapon shows 1 and the armour and accessory 0. The
    // consumable has a row but no main stat, and its line stays empty even with the bonus asked
    // for.
    const Case cases[] = {
        {701, 100, false, "[FF5000]무기 공격력 1"},  // roll value 100 is roll percent 0
        {701, 85, true, "[34A1FD]무기 공격력 1[00FF00](+-1)"},
        {702, 90, false, "[FFFF00]물리 방어력 0"},
        {703, 20, true, "[FFFFFF]마법 방어력 0[00FF00](+0)"},
        {704, 50, true, ""},
    };
    for (const Case& c : cases) {
        VxItemInfo item;
        item.m_code = c.code;
        item.m_rollValue = c.roll;
        item.RefreshData();
        EXPECT_EQ(item.GetMainStatText(c.bonus), c.text) << c.code << " " << c.roll;
    }

    // With stat rows the line shows the current value and the next level's gain.
    ItemRow(705, "a2", VxItemKind::WEAR).MaxEnchantLevel = 5;
    for (int id = 0; id <= 1; ++id) {
        auto stat = std::make_shared<VxItemStatData>();
        stat->id = id;
        stat->Set(VxItemStatKind::ATK_DAMAGE, id == 0 ? 120 : 150);
        dm().StatTables().m_itemStatTable.TryAdd(id, stat);
    }
    // The maximum of 5 lets level 0 look ahead to level 1. The line shows 120 from row 0 and the
    // gain 150 - 120 = 30, and roll 60 falls in the band from 51 to 85.
    VxItemInfo armor;
    armor.m_code = 705;
    armor.m_rollValue = 60;
    armor.RefreshData();
    EXPECT_EQ(armor.GetMainStatText(true), "[34A1FD]물리 방어력 120[00FF00](+30)");
}

TEST_F(ItemInfoTest, OptionValueLineFormatsEachValuePieceWithItsRollColour) {
    OptionRow(1, "ATK_POWER", {1, 5, 1, 5, 0, 0}, "공격력 +{0}");
    OptionRow(2, "ATK_POWER", {1, 5, 1, 5, 0, 0}, "공격력 +{0},체력 +{0}%,치명타");
    OptionRow(3, "ATK_POWER", {}, "");
    struct Case {
        std::int32_t optionId;
        std::vector<double> values;
        std::vector<std::uint8_t> rolls;
        const char* text;
    };
    // The text is split at commas, and {0} in each piece stands for that piece's own value, not
    // for the first one. Whole numbers print bare and others with two decimals, so 3.123 becomes
    // 3.12. With rolls 90 and 10 the first piece is yellow and the second white; a piece without a
    // placeholder gets no tag.
    const Case cases[] = {
        {1, {3}, {100}, "[FF5000]공격력 +3"},
        {1, {3.5}, {85}, "[FFFF00]공격력 +3.50"},
        {1, {3.123}, {60}, "[34A1FD]공격력 +3.12"},
        {2, {3.5, 2}, {90, 10}, "[FFFF00]공격력 +3.50[FFFFFF]체력 +2%치명타"},
        {2, {4}, {100}, "[FF5000]공격력 +4[FF5000]체력 +0%치명타"},  // short lists read 0 and 100
        {3, {1}, {100}, ""},                                         // no text
        {9, {1}, {100}, ""},                                         // no option row
    };
    for (const Case& c : cases) {
        VxItemInfo item;
        item.m_options = {Effect(VxOptionEffectKind::ATK_POWER, c.optionId, c.values, c.rolls)};
        EXPECT_EQ(item.GetOptionValueText(0, false), c.text) << c.optionId;
        EXPECT_EQ(item.GetOptionValueText(0, true), c.text) << c.optionId;
    }
    VxItemInfo item;
    // An empty slot, an index past the end and a negative index each give an empty text.
    item.m_options = {nullptr};
    EXPECT_EQ(item.GetOptionValueText(0, false), "");
    EXPECT_EQ(item.GetOptionValueText(1, false), "");
    EXPECT_EQ(item.GetOptionValueText(-1, false), "");
    EXPECT_EQ(item.GetOptionAt(1), nullptr);
}

TEST_F(ItemInfoTest, OptionValueLineOfASourcedOptionEndsWithItsComputedValue) {
    OptionRow(4, "DEF_MAGIC_POWER_UP_FIRE", {2, 2, 0, 0, 0, 0}, "화염 저항 +{0}");
    ItemRow(801, "fire ring", VxItemKind::ACCESSORY);
    VxItemInfo item;
    item.m_code = 801;
    item.m_enchantLevel = 3;
    item.m_options = {Effect(VxOptionEffectKind::DEF_MAGIC_POWER_UP_FIRE, 4, {2}, {100})};
    // The refresh has to come before the text, as it copies enchant level 3 into the option as
    // source level. The number in brackets is 2 * 3 = 6 and keeps its two decimals, unlike the
    // bare 2.
    item.RefreshData();
    EXPECT_EQ(item.GetOptionValueText(0, false), "[FF5000]화염 저항 +2 (6.00)");
}

TEST_F(ItemInfoTest, OptionValueLineLeavesOutAMalformedPiece) {
    OptionRow(5, "ATK_POWER", {1, 1, 0, 0, 0, 0}, "앞 {0} {1},뒤 +{0}");
    VxItemInfo item;
    // The first piece asks for {1}, but a piece is given one value only. Its text is dropped while
    // its colour tag stays, and the second piece still reads the value at its own position, 2.
    item.m_options = {Effect(VxOptionEffectKind::ATK_POWER, 5, {1, 2}, {100, 100})};
    EXPECT_EQ(item.GetOptionValueText(0, false), "[FF5000][FF5000]뒤 +2");
}

TEST_F(ItemInfoTest, OptionRangeLineShowsTheRowPairOfEachValuePiece) {
    OptionRow(6, "ATK_POWER", {1.5, 3, 2, 2, 0.25, 0.75}, "공격력 +{0},체력 +{0},속도 {0}%");
    OptionRow(7, "ATK_POWER", {7, 7.5}, "단일 {0}");
    VxItemInfo item;
    // The range comes from the row and the colour from the effect's rolls. Piece 0 takes the pair
    // 1.5 and 3, piece 1 has equal ends and prints a single 2, and piece 2 takes 0.25 and 0.75.
    // The effect's own values are not shown.
    item.m_options = {Effect(VxOptionEffectKind::ATK_POWER, 6, {2, 2, 0.5}, {50, 100, 90}),
                      Effect(VxOptionEffectKind::ATK_POWER, 7, {7}, {0})};
    EXPECT_EQ(item.GetOptionText(0, false), "[FFFFFF]공격력 +1.50-3[FF5000]체력 +2[FFFF00]속도 0.25-0.75%");
    EXPECT_EQ(item.GetOptionText(1, true), "[FFFFFF]단일 7-7.50");
    EXPECT_EQ(item.GetOptionText(2, false), "");
}

TEST_F(ItemInfoTest, ActiveOptionsAreTheLockedOnes) {
    VxItemInfo item;
    auto a = Effect(VxOptionEffectKind::ATK_POWER, 1, {1}, {1});
    auto b = Effect(VxOptionEffectKind::HP, 1, {1}, {1});
    a->m_locked = true;
    item.m_options = {a, b, nullptr};
    EXPECT_EQ(item.GetActiveOptionCount(), 1);
    // Both effects carry option id 1, so getting b shows that the argument is the position in the
    // list. No lock is needed here.
    EXPECT_EQ(item.GetOption(1), b.get());
}

TEST_F(ItemInfoTest, ApplyToStatsAddsTheWeaponAndScalesEveryOption) {
    VxItemData& row = ItemRow(1001, "bow", VxItemKind::WEAPON);
    row.AttackRange = 6.5f;
    VxItemInfo weapon;
    weapon.m_code = 1001;
    weapon.m_growthLevel = 0;
    weapon.RefreshData();
    auto attack = Effect(VxOptionEffectKind::ATK_POWER, 0, {5}, {100});
    weapon.m_options = {attack, nullptr};
    VxUnitStats stats;
    const double attackBefore = stats.m_baseAttack;
    weapon.ApplyToStats(stats, nullptr);
    // The 1 is the weapon's own attack without a stat row and the 5 is the option's value. The
    // null option is passed over.
    EXPECT_DOUBLE_EQ(stats.m_baseAttack, attackBefore + 1 + 5);
    EXPECT_FLOAT_EQ(stats.m_attackRange, 6.5f);
    EXPECT_FLOAT_EQ(stats.m_baseAttackRange, 6.5f);
    EXPECT_EQ(attack->m_level, 0);
    EXPECT_EQ(attack->m_count, 1.0);

    // A rune's options take the percent of its rune level, 100 without a step row.
    ItemRow(1002, "rune", VxItemKind::RUNE);
    auto step = std::make_shared<VxRuneEnchantData>();
    step->ItemName = "rune";
    step->Level = 2;
    step->Percent = 150;
    dm().EnchantTables().m_runeEnchantGroupTable.GetOrAdd("rune").Steps.TryAdd(1, step);
    VxItemInfo rune;
    rune.m_code = 1002;
    rune.RefreshData();
    auto hp = Effect(VxOptionEffectKind::HP, 0, {1}, {100});
    rune.m_options = {hp};
    struct Case {
        std::int32_t level;
        float percent;
    };
    // Percent and level are rewritten on the same option object in each round, so the 150 from
    // level 2 does not linger at level 3. The level comes from the growth level.
    for (const Case& c : {Case{2, 150.0f}, Case{3, 100.0f}}) {
        rune.m_growthLevel = c.level;
        rune.ApplyToStats(stats, nullptr);
        EXPECT_EQ(hp->m_percent, c.percent) << c.level;
        EXPECT_EQ(hp->m_level, c.level);
    }
    const double rangeBefore = stats.m_attackRange;
    rune.ApplyToStats(stats, nullptr);
    EXPECT_EQ(stats.m_attackRange, rangeBefore);  // not a weapon

    // Without a row nothing is applied.
    VxItemInfo unknown;
    unknown.m_code = 4040;
    unknown.m_options = {Effect(VxOptionEffectKind::ATK_POWER, 0, {5}, {100})};
    const double before = stats.m_baseAttack;
    unknown.ApplyToStats(stats, nullptr);
    EXPECT_EQ(stats.m_baseAttack, before);
}

TEST_F(ItemInfoTest, TierAbove3OverAList) {
    ItemRow(901, "t3", VxItemKind::WEAPON, 3);
    ItemRow(902, "t4", VxItemKind::WEAPON, 4);
    auto make = [](std::int32_t code) {
        auto item = std::make_shared<VxItemInfo>();
        item->m_code = code;
        // The tier is read from the item's row, so the row has to be looked up here. Code 999 has
        // none and is passed over like a null entry. Tier 3 itself is not above 3, and one tier 4
        // item decides the list.
        item->RefreshData();
        return item;
    };
    EXPECT_FALSE(VxItemData::HasTierAbove3({}));
    EXPECT_FALSE(VxItemData::HasTierAbove3({make(901), make(999), nullptr}));
    EXPECT_TRUE(VxItemData::HasTierAbove3({make(901), make(902)}));
}

}  // namespace
