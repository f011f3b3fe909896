// One golden row for every game-data table: its bytes are written column by column from the table's
// row format with a hand byte builder (never through the row layouts or the table writer, so a layout
// and its writer cannot agree on a wrong width or order), the files are read by the load sequence, and
// every field of every row is checked. Each column holds a value of its own (numbers of the form
// TTTCCC: table, column; 64-bit columns above 2^32; texts named after their column), so a swapped,
// skipped or mis-sized column shows as a wrong value, a read past the row or a digest that no longer
// matches: the files are marked, so the reader must end each row exactly where its trailer begins.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../reader/table_test_util.h"
#include "data/reader/data_manager.h"
#include "data/tables/all_tables.h"

namespace {

using vxtest::ByteBuilder;
using Pairs = std::vector<std::pair<std::string, std::int64_t>>;
using Texts = std::vector<std::string>;

// Every file's trailer is made with this key. The run expects all digests to match, so it has to
// be the same key the manager under test checks with.
constexpr std::string_view kKey = "golden-table-key";

// (item name str, amount i32) columns, one pair after the other.
void PutPairs(ByteBuilder& b, const Pairs& pairs) {
    // Pairs holds 64-bit amounts so that one type can also receive what PairsOf reads back; here
    // they narrow to the column's 32 bits. The amounts used stay below 200000, so nothing is cut.
    for (const auto& [name, amount] : pairs) b.Str(name).I32(static_cast<std::int32_t>(amount));
}

void PutTexts(ByteBuilder& b, const Texts& texts) {
    // Each text is appended as a column of its own, with no count before the list, because the row
    // formats have a fixed number of text columns.
    for (const auto& t : texts) b.Str(t);
}

// The (item name, amount) entries of any entry list, in order.
template <class List>
Pairs PairsOf(const List& list) {
    // Turns the records' different entry types into one comparable form. Comparing whole lists
    // checks size, order, names and amounts at once, and an unexpected extra or dropped entry
    // prints both lists.
    Pairs out;
    for (const auto& e : list) {
        // The entry types use two naming styles. The choice is made at compile time, so the branch
        // naming members the type lacks is not instantiated; an ordinary if would not compile for
        // either style.
        if constexpr (requires { e.m_itemName; })
            out.emplace_back(e.m_itemName, e.m_amount);
        else
            out.emplace_back(e.itemName, e.amount);
    }
    return out;
}

// Pairs the writer of a row with the check of what was loaded from it. Plain function pointers are
// enough because the lambdas in the list capture nothing.
struct GoldenTable {
    // Names the file written for the table and the entry of the load sequence it must match. It
    // views a string literal, so the text outlives the list.
    std::string_view asset;
    void (*row)(ByteBuilder&);
    // Runs after all tables are loaded, so a check may look into records built from other tables'
    // rows.
    void (*check)(const VxDataManager&);
};

// ---- shared row formats (several tables each) ----

// Shop layout S, columns 1 to 21: t is the table's number, p a text prefix.
void ShopS(ByteBuilder& b, int t, const std::string& p) {
    // For t = 115 column 1 is 115001 and column 7 is 115007. The two 16-bit columns cannot hold
    // such numbers, so they use -(1150 + 9) = -1159 and 1150 + 10 - 3000 = -1840; negative values
    // also show whether the sign survives widening.
    b.I32(t * 1000 + 1)
        .Str(p + "_name")
        .Str(p + "_title")
        .Str(p + "_icon")
        .Str(p + "_text4")
        .Str(p + "_desc")
        .I32(t * 1000 + 7)
        .Str("INVENTORY")
        .I16(static_cast<std::int16_t>(-(t * 10 + 9)))
        .I16(static_cast<std::int16_t>(t * 10 + 10 - 3000))
        .I32(t * 1000 + 11)
        .Str(p + "_cost")
        .I32(t * 1000 + 13);
    // Columns 14 to 21: the names take the even columns and the amounts the odd ones, which is why
    // the amounts step by two.
    PutPairs(b, {{p + "_g1", t * 1000 + 15},
                 {p + "_g2", t * 1000 + 17},
                 {p + "_g3", t * 1000 + 19},
                 {p + "_g4", t * 1000 + 21}});
}

// Callers with extra columns check those themselves after this. The category is a parameter
// because the row has no column for it; it follows from the table that was read.
void CheckShopS(const VxShopData& s, int t, const std::string& p, VxShopCategory category) {
    EXPECT_EQ(s.m_idx, t * 1000 + 1);
    EXPECT_EQ(s.m_name, p + "_name");
    EXPECT_EQ(s.m_title, p + "_title");
    EXPECT_EQ(s.m_iconName, p + "_icon");
    EXPECT_EQ(s.m_extraText, p + "_text4");
    EXPECT_EQ(s.m_desc, p + "_desc");
    EXPECT_EQ(s.m_onSale, t * 1000 + 7);
    EXPECT_EQ(s.m_category, category);
    EXPECT_EQ(s.m_deliveryKind, VxShopDeliveryKind::INVENTORY);
    EXPECT_EQ(s.m_adBuyLimit, -(t * 10 + 9));
    EXPECT_EQ(s.m_adCoolTime, t * 10 + 10 - 3000);
    EXPECT_EQ(s.m_extraValue, t * 1000 + 11);
    EXPECT_EQ(s.m_costKind, p + "_cost");
    EXPECT_EQ(s.m_costAmount, t * 1000 + 13);
    EXPECT_EQ(PairsOf(s.m_goods), (Pairs{{p + "_g1", t * 1000 + 15},
                                         {p + "_g2", t * 1000 + 17},
                                         {p + "_g3", t * 1000 + 19},
                                         {p + "_g4", t * 1000 + 21}}));
    // Layout S has no columns for these two, so they must keep their defaults. The package table
    // is the one that fills them.
    EXPECT_EQ(s.m_buyLimit, 0);
    EXPECT_EQ(s.m_requiredPackage, "");
}

// The only row of a shop category.
const VxShopData* OnlyShopRow(const VxDataManager& d, VxShopCategory category) {
    // The null test comes first, so an absent category does not reach size(). More than one row is
    // a failure as well, since it would mean that another table's row landed in this category.
    const auto* rows = d.GetShopDatas(category);
    if (!rows || rows->size() != 1) {
        // ASSERT macros need a function returning void, so the failure is recorded by hand and
        // null is returned for the caller to test.
        ADD_FAILURE() << "category " << ToString(category) << " has no single row";
        return nullptr;
    }
    // The raw pointer stays owned by the manager's list; callers use it to compare identity with
    // other look-ups.
    return rows->front().get();
}

void PlainShop(const VxDataManager& d, VxShopCategory category, int t, const std::string& p) {
    const VxShopData* s = OnlyShopRow(d, category);
    // The failure was already recorded by OnlyShopRow; this stops before the null row is read.
    ASSERT_NE(s, nullptr);
    CheckShopS(*s, t, p, category);
    // The single bonus is wrapped in a list so that PairsOf can compare it. These tables have no
    // bonus or product id columns, so an empty name, amount 0 and empty ids are expected.
    EXPECT_EQ(PairsOf(std::vector<VxShopPrice>{s->m_firstBuyBonus}), (Pairs{{"", 0}}));
    EXPECT_EQ(s->m_productIdA, "");
    EXPECT_EQ(s->m_productIdB, "");
}

// Element dungeon rows (five tables, one format).
void ElementRow(ByteBuilder& b, int t, const char* element, const std::string& p) {
    // Column 2 carries the element, and it need not follow the asset's name: DUNGEON_ELEMENT_WIND
    // writes THUNDER. The 64-bit values exceed 2^32; for t = 141 column 4 is 5000141004, which cut
    // to 32 bits would read 705173708.
    b.I32(t * 1000 + 1)
        .Str(element)
        .I32(t * 1000 + 3)
        .I64(5'000'000'000LL + t * 1000 + 4)
        .I64(5'000'000'000LL + t * 1000 + 5)
        .I32(t * 1000 + 6)
        .I32(t * 1000 + 7)
        .I32(1)
        .I32(t * 1000 + 9)
        .Str(p + "_text");
    // Columns 11 to 18, followed by the wave in 19, the boss in 20 and the five monster names in
    // 21 to 25.
    PutPairs(b, {{p + "_r1", t * 1000 + 12},
                 {p + "_r2", t * 1000 + 14},
                 {p + "_r3", t * 1000 + 16},
                 {p + "_r4", t * 1000 + 18}});
    b.Str(p + "_wave").Str(p + "_boss");
    PutTexts(b, {p + "_m1", p + "_m2", p + "_m3", p + "_m4", p + "_m5"});
}

void CheckElement(const VxDataManager& d, int t, VxElementType element, const std::string& p) {
    const VxDungeonElementData* e = d.GetDungeonElementDataByIdx(static_cast<std::uint32_t>(t * 1000 + 1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->uniqueIndex, static_cast<std::uint32_t>(t * 1000 + 1));
    EXPECT_EQ(e->element, element);
    EXPECT_EQ(e->stage, static_cast<std::uint32_t>(t * 1000 + 3));
    EXPECT_EQ(e->numberA, 5'000'000'000LL + t * 1000 + 4);
    EXPECT_EQ(e->numberB, 5'000'000'000LL + t * 1000 + 5);
    EXPECT_EQ(e->numberC, t * 1000 + 6);
    EXPECT_EQ(e->numberD, t * 1000 + 7);
    EXPECT_TRUE(e->flagA);
    EXPECT_EQ(e->numberH, static_cast<std::uint32_t>(t * 1000 + 9));
    EXPECT_EQ(e->textA, p + "_text");
    EXPECT_EQ(PairsOf(e->rewards), (Pairs{{p + "_r1", t * 1000 + 12},
                                          {p + "_r2", t * 1000 + 14},
                                          {p + "_r3", t * 1000 + 16},
                                          {p + "_r4", t * 1000 + 18}}));
    EXPECT_EQ(e->waveName, p + "_wave");
    EXPECT_EQ(e->bossMonsterName, p + "_boss");
    EXPECT_EQ(e->monsterNames, (Texts{p + "_m1", p + "_m2", p + "_m3", p + "_m4", p + "_m5"}));
    // The group table lists rows by element. One row is expected although five tables use this
    // format, because each of them is written with a different element.
    const auto* list = d.DungeonTables().m_dungeonElementGroupTable.Find(element);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows.size(), 1u);
    // Same address, not just equal content: both look-ups must lead to one shared record.
    EXPECT_EQ(list->rows[0].get(), e);
}

// Rank reward rows: id, rank from, rank to, four pairs (all kept).
void RankRow(ByteBuilder& b, int t, const std::string& p) {
    // Three numbers come before the pairs, so the amounts sit in columns 5, 7, 9 and 11.
    b.I32(t * 1000 + 1).I32(t * 1000 + 2).I32(t * 1000 + 3);
    PutPairs(b, {{p + "_r1", t * 1000 + 5},
                 {p + "_r2", t * 1000 + 7},
                 {p + "_r3", t * 1000 + 9},
                 {p + "_r4", t * 1000 + 11}});
}

void CheckRank(const VxRankRewardList& list, int t, const std::string& p) {
    // The size is asserted before list[0] is read; an empty table would otherwise be indexed out
    // of bounds.
    ASSERT_EQ(list.size(), 1u);
    const VxRankRewardData& r = *list[0];
    EXPECT_EQ(r.id, t * 1000 + 1);
    EXPECT_EQ(r.rankFrom, t * 1000 + 2);
    EXPECT_EQ(r.rankTo, t * 1000 + 3);
    EXPECT_EQ(PairsOf(r.rewards), (Pairs{{p + "_r1", t * 1000 + 5},
                                         {p + "_r2", t * 1000 + 7},
                                         {p + "_r3", t * 1000 + 9},
                                         {p + "_r4", t * 1000 + 11}}));
}

// Present calendars: day, four pairs.
void DayRow(ByteBuilder& b, int t, const std::string& p) {
    b.I32(t * 1000 + 1);
    PutPairs(b, {{p + "_p1", t * 1000 + 3},
                 {p + "_p2", t * 1000 + 5},
                 {p + "_p3", t * 1000 + 7},
                 {p + "_p4", t * 1000 + 9}});
}

void CheckDay(const std::vector<std::shared_ptr<VxEventDayRewardData>>& list, int t, const std::string& p) {
    // Used for all three calendars. The seven-day calendar drops empty presents, but all amounts
    // here are positive, so four are expected there too.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->m_day, t * 1000 + 1);
    EXPECT_EQ(PairsOf(list[0]->m_presents), (Pairs{{p + "_p1", t * 1000 + 3},
                                                   {p + "_p2", t * 1000 + 5},
                                                   {p + "_p3", t * 1000 + 7},
                                                   {p + "_p4", t * 1000 + 9}}));
}

// Achievement layout A columns 2 to 13 (kind onwards).
void AchievementTail(ByteBuilder& b, int t, const char* kind, const std::string& p) {
    // Column 1 is left to the caller, because the event table puts a 64-bit event id between it
    // and the kind. The numbers keep the layout's own count in that case: the reward index is
    // still t * 1000 + 4 although it is then the fifth column.
    b.Str(kind).Str(p + "_desc").I32(t * 1000 + 4).I32(t * 1000 + 5);
    PutPairs(b, {{p + "_r1", t * 1000 + 7},
                 {p + "_r2", t * 1000 + 9},
                 {p + "_r3", t * 1000 + 11},
                 {p + "_r4", t * 1000 + 13}});
}

void CheckAchievement(const VxAchievementData& a, int t, VxAchievementKind kind,
                      VxAchievementCategory category, std::uint64_t eventId, const std::string& p) {
    // eventId and category are arguments because they differ by table: the category tables expect
    // event id 0, and the event row expects its own id.
    EXPECT_EQ(a.m_idx, t * 1000 + 1);
    EXPECT_EQ(a.m_eventId, eventId);
    EXPECT_EQ(a.m_kind, kind);
    EXPECT_EQ(a.m_category, category);
    EXPECT_EQ(a.m_descKey, p + "_desc");
    EXPECT_EQ(a.m_rewardIndex, t * 1000 + 4);
    EXPECT_EQ(a.m_targetCount, t * 1000 + 5);
    EXPECT_EQ(PairsOf(a.m_rewards), (Pairs{{p + "_r1", t * 1000 + 7},
                                           {p + "_r2", t * 1000 + 9},
                                           {p + "_r3", t * 1000 + 11},
                                           {p + "_r4", t * 1000 + 13}}));
    // No written column feeds this mark, so a plain load must leave it false.
    EXPECT_FALSE(a.m_isFirstReward);
}

void CheckCategoryAchievement(const VxDataManager& d, int t, VxAchievementKind kind,
                              VxAchievementCategory category, const std::string& p) {
    // Goes through the category list instead of the row index, which also proves that the row was
    // filed under the right category.
    const auto* list = d.GetAchievementByCategory(category);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    CheckAchievement(*list->front(), t, kind, category, 0, p);
}

// Season pass steps: step, pass name, quest count, base, advertisement and two pass rewards.
void PassRow(ByteBuilder& b, int t, const std::string& passName, const std::string& p) {
    // Two numbers and a name, then the pairs in columns 4 to 11. passName is separate from the
    // prefix because the top stage tables are given full Korean names.
    b.I32(t * 1000 + 1).Str(passName).I32(t * 1000 + 3);
    PutPairs(b, {{p + "_base", t * 1000 + 5},
                 {p + "_ad", t * 1000 + 7},
                 {p + "_pass1", t * 1000 + 9},
                 {p + "_pass2", t * 1000 + 11}});
}

void CheckPass(const VxDataManager& d, VxBattlePassKind kind, int t, const std::string& passName,
               const std::string& p) {
    // The list is fetched by kind. Each pass table must feed a kind of its own, or the size of 1
    // would fail.
    const VxBattlePassList* list = d.GetBattlePassGroup(kind);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    const VxBattlePassData& s = *list->front();
    EXPECT_EQ(s.m_step, t * 1000 + 1);
    EXPECT_EQ(s.m_passName, passName);
    EXPECT_EQ(s.m_questCount, t * 1000 + 3);
    // The four pairs are split by position: pair 1 to the base rewards, pair 2 to the
    // advertisement rewards, pairs 3 and 4 to the pass rewards.
    EXPECT_EQ(PairsOf(s.m_baseRewards), (Pairs{{p + "_base", t * 1000 + 5}}));
    EXPECT_EQ(PairsOf(s.m_adRewards), (Pairs{{p + "_ad", t * 1000 + 7}}));
    EXPECT_EQ(PairsOf(s.m_passRewards), (Pairs{{p + "_pass1", t * 1000 + 9}, {p + "_pass2", t * 1000 + 11}}));
}

// ---- the tables, in load order ----

const std::vector<GoldenTable>& Tables() {
    // Built on the first call and shared by the loops of the test. The test compares the names
    // with the load sequence as a set, so a wrong order in this list would not fail.
    static const std::vector<GoldenTable> tables{
        {"BALANCE_LEVEL_HUNTER", [](ByteBuilder& b) { b.I32(101001).I64(5'000'101'002LL); },
         [](const VxDataManager& d) {
             const VxExpData* e = d.GetExpData(101001);
             // A failed ASSERT leaves just this lambda, so the tables after it are still checked.
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->level, 101001);
             // 5000101002 does not fit 32 bits, so a column read at half width would show here.
             EXPECT_EQ(e->requiredExp, 5'000'101'002LL);
         }},
        {"OPTION",
         [](ByteBuilder& b) {
             b.I32(102001).Str("opt_name").Str("opt_kind").Str("opt_text").Str("opt_sub").I32(102006);
             for (int c = 7; c <= 12; ++c) b.I64(5'000'102'000LL + c);
             // The last column has no field to compare. It is written because the row must be
             // consumed up to its end; a reader that stops two bytes early would look for the
             // trailer in the wrong place.
             b.I16(-10213);
         },
         [](const VxDataManager& d) {
             const VxOptionData* o = d.GetOptionData(102001);
             ASSERT_NE(o, nullptr);
             EXPECT_EQ(o->Code, 102001);
             EXPECT_EQ(o->Name, "opt_name");
             EXPECT_EQ(o->KindName, "opt_kind");
             EXPECT_EQ(o->TextKey, "opt_text");
             EXPECT_EQ(o->SubTextKey, "opt_sub");
             EXPECT_EQ(o->Mode, 102006);
             // The 64-bit integers arrive as doubles. Values near 5 x 10^9 are far below 2^53, so
             // the conversion is exact and plain equality works.
             EXPECT_EQ(o->Values, (std::vector<double>{5'000'102'007.0, 5'000'102'008.0, 5'000'102'009.0,
                                                       5'000'102'010.0, 5'000'102'011.0, 5'000'102'012.0}));
             // The row is indexed by code, name and kind; comparing addresses shows that all three
             // lead to the same record.
             EXPECT_EQ(d.GetOptionDataByName("opt_name"), o);
             EXPECT_EQ(d.GetOptionDataByType("opt_kind"), o);
         }},
        {"OPTION_SET",
         [](ByteBuilder& b) {
             // The row starts with its name instead of a number, so the 103002 in column 2 is the
             // first integer. The 16-bit column takes -10303.
             b.Str("set_name").I32(103002).I16(-10303);
             PutTexts(b, {"set_o2", "set_o3", "set_o4", "set_o5", "set_o6", "set_o7", "set_o8"});
         },
         [](const VxDataManager& d) {
             const VxItemSetData* s = d.GetItemSetData("set_name");
             ASSERT_NE(s, nullptr);
             // There is no code column in this format, so the field keeps 0.
             EXPECT_EQ(s->Code, 0);
             EXPECT_EQ(s->Name, "set_name");
             EXPECT_EQ(s->Number2, 103002);
             EXPECT_EQ(s->Number3, -10303);  // an i16 widened with its sign
             EXPECT_EQ(Texts(s->OptionNames.begin(), s->OptionNames.end()),
                       (Texts{"set_o2", "set_o3", "set_o4", "set_o5", "set_o6", "set_o7", "set_o8"}));
         }},
        {"ITEM_TIER_INFO", [](ByteBuilder& b) { b.I32(104001).Str("tier_korean").Str("tier_other"); },
         [](const VxDataManager& d) {
             // Find gives a pointer to the stored smart pointer, null when the tier is missing,
             // hence the double dereference.
             const auto* t = d.ItemTables().m_itemTierTable.Find(104001);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ((*t)->Tier, 104001);
             EXPECT_EQ((*t)->KoreanName, "tier_korean");
             EXPECT_EQ((*t)->OtherName, "tier_other");
         }},
        {"ITEM",
         [](ByteBuilder& b) {
             // 34 columns in all. Enumeration columns must hold exact member names, because
             // another text fails the parse. The flag columns use both 1 and 2, as 2 must come out
             // false.
             b.I32(105001)
                 .Str("item_name")
                 .I32(1)  // use cap: true
                 .Str("HOLY")
                 .Str("HOLY_LV_2")
                 .Str("REPLACE_USE_SELECT")
                 .Str("AVATAR_ICON")
                 .I32(105008)
                 .I32(105009)
                 .Str("item_desc")
                 .Str("item_text11")
                 .I32(1)  // register flag
                 .I32(2)  // listed: false (only 1 is true)
                 .I32(1)  // in inventory: true
                 .Str("item_model")
                 .Str("item_submodel")
                 .Str("item_icon")
                 .Str("item_action")
                 .F32(19.25f)
                 .F32(20.5f)
                 .I32(105021)
                 .I32(-105022)
                 .I32(105023)
                 .Str("item_skill")
                 .I16(-10525)
                 .I16(10526)
                 .Str("item_text27");
             // Columns 28 to 33. Together with the set name they are checked on the option link
             // record and not on the item record.
             PutTexts(b, {"item_o28", "item_o29", "item_o30", "item_o31", "item_o32", "item_o33"});
             // Column 34 ends the row and names the set written for OPTION_SET.
             b.Str("set_name");
         },
         [](const VxDataManager& d) {
             const VxItemData* i = d.GetItemData(105001);
             ASSERT_NE(i, nullptr);
             EXPECT_EQ(d.GetItemDataByString("item_name"), i);
             EXPECT_EQ(i->Code, 105001);
             EXPECT_EQ(i->Name, "item_name");
             EXPECT_TRUE(i->IsUseCapped);
             EXPECT_EQ(i->Kind, VxItemKind::HOLY);
             EXPECT_EQ(i->SubKind, VxItemSubKind::HOLY_LV_2);
             EXPECT_EQ(i->UseKind, VxItemUseKind::REPLACE_USE_SELECT);
             EXPECT_EQ(i->EquipSlot, VxEquipSlot::AVATAR_ICON);
             EXPECT_EQ(i->Tier, 105008);
             EXPECT_EQ(i->Score, 105009);
             EXPECT_EQ(i->DescKey, "item_desc");
             EXPECT_EQ(i->Text11, "item_text11");
             // Column 12, also a flag and set to 1, has no check here; a reader that confused it
             // with column 13 would report true.
             EXPECT_FALSE(i->IsListed);
             EXPECT_TRUE(i->ShowInInventory);
             EXPECT_EQ(i->ModelName, "item_model");
             EXPECT_EQ(i->SubModelName, "item_submodel");
             EXPECT_EQ(i->IconName, "item_icon");
             EXPECT_EQ(i->ActionSetName, "item_action");
             // 19.25 and 20.5 are exact in binary, so floats can be compared without a tolerance.
             // The other tables pick fractions of the same sort.
             EXPECT_EQ(i->AttacksPerSecond, 19.25f);
             EXPECT_EQ(i->AttackRange, 20.5f);
             EXPECT_EQ(i->Grade, 105021);
             EXPECT_EQ(i->MaxCount, -105022);
             EXPECT_EQ(i->MaxEnchantLevel, 105023);
             EXPECT_EQ(i->SkillKey, "item_skill");
             // One item row fills two records: the link record is found under the item's code and
             // takes columns 25 to 34.
             const VxItemOptionLinkData* link = d.GetItemOptionLinkData(105001);
             ASSERT_NE(link, nullptr);
             EXPECT_EQ(link->Code, 105001);
             // Neither this nor the note has a column, so they stay empty; the skill key of column
             // 24 belongs to the item.
             EXPECT_EQ(link->SkillName, "");
             EXPECT_EQ(link->Text27, "item_text27");
             EXPECT_EQ(link->Note, "");
             EXPECT_EQ(link->OptionNames,
                       (Texts{"item_o28", "item_o29", "item_o30", "item_o31", "item_o32", "item_o33"}));
             // The values -10525 and 10526 differ in sign, which would expose a swap as well as an
             // unsigned read of the 16-bit columns.
             EXPECT_EQ(link->Count25, -10525);
             EXPECT_EQ(link->Count26, 10526);
             EXPECT_EQ(link->SetName, "set_name");
             // The kind HOLY puts the item in the holy list too. The count is asserted first,
             // because index 0 is read next.
             ASSERT_EQ(d.GetHolyItemMaxCount(), 1);
             EXPECT_EQ(d.GetHolyItemData(0), i);
         }},
        {"ITEM_RECIPE",
         [](ByteBuilder& b) {
             // The recipe names the item of the ITEM row, and that name must resolve for the
             // look-up below.
             b.I32(106001).Str("item_name").I32(106003);
             PutPairs(b, {{"rcp_m1", 106005},
                          {"rcp_m2", 106007},
                          {"rcp_m3", 106009},
                          {"rcp_m4", 106011},
                          {"rcp_m5", 106013}});
         },
         [](const VxDataManager& d) {
             // 105001 is reached through the item's name; the recipe's own column 1, 106001, is
             // not the key.
             const VxItemRecipeData* r = d.GetItemRecipeData(105001);  // keyed by the result item's code
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Code, 105001);
             EXPECT_EQ(r->Name, "item_name");
             // The kind stays NONE even though the item that the recipe names has the kind HOLY,
             // so it is not copied over by the load.
             EXPECT_EQ(r->Kind, VxItemKind::NONE);
             EXPECT_EQ(r->Number3, 106003);
             EXPECT_EQ(PairsOf(r->Materials), (Pairs{{"rcp_m1", 106005},
                                                     {"rcp_m2", 106007},
                                                     {"rcp_m3", 106009},
                                                     {"rcp_m4", 106011},
                                                     {"rcp_m5", 106013}}));
             EXPECT_EQ(d.GetLastItemRecipeData(), r);
         }},
        {"ITEM_DECOMPOSITION",
         [](ByteBuilder& b) {
             b.I32(107001).Str("dec_item");
             // Four groups of four columns from column 3 on. For k = 1 they are 107007, dec_r2,
             // 107009 and 107010.
             for (int k = 0; k < 4; ++k)
                 b.I32(107003 + 4 * k)
                     .Str("dec_r" + std::to_string(k + 1))
                     .I32(107005 + 4 * k)
                     .I32(107006 + 4 * k);
         },
         [](const VxDataManager& d) {
             const VxItemDecompositionData* r = d.GetItemDecompositionData("dec_item");
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Code, 107001);
             EXPECT_EQ(r->ItemName, "dec_item");
             ASSERT_EQ(r->Results.size(), 4u);
             // The same arithmetic on the way back: Min and Max are neighbouring columns with
             // neighbouring values, so swapping them gives a wrong number.
             for (int k = 0; k < 4; ++k) {
                 const VxDecompositionItem& x = r->Results[static_cast<std::size_t>(k)];
                 EXPECT_EQ(x.Number1, 107003 + 4 * k);
                 EXPECT_EQ(x.ItemName, "dec_r" + std::to_string(k + 1));
                 EXPECT_EQ(x.Min, 107005 + 4 * k);
                 EXPECT_EQ(x.Max, 107006 + 4 * k);
             }
         }},
        {"ITEM_ENCHANT",
         [](ByteBuilder& b) {
             b.I32(108001).Str("enc_item").I32(108003).I32(108004);
             // Three columns per cost from column 5 on: name, base, step. For k = 3 the base is
             // 108015 and the step 108016. No base is 0, so none of the four costs is dropped.
             for (int k = 0; k < 4; ++k)
                 b.Str("enc_m" + std::to_string(k + 1)).I32(108006 + 3 * k).I32(108007 + 3 * k);
         },
         [](const VxDataManager& d) {
             const VxItemEnchantData* e = d.GetItemEnchantData("enc_item");
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->Code, 108001);
             EXPECT_EQ(e->ItemName, "enc_item");
             EXPECT_EQ(e->Number3, 108003);
             EXPECT_EQ(e->EnchantFactor, 108004);
             ASSERT_EQ(e->Costs.size(), 4u);
             for (int k = 0; k < 4; ++k) {
                 const VxEnchantStatValue& c = e->Costs[static_cast<std::size_t>(k)];
                 EXPECT_EQ(c.ItemName, "enc_m" + std::to_string(k + 1));
                 // Amounts are whole numbers in the file and doubles in the record, and both
                 // convert exactly.
                 EXPECT_EQ(c.BaseAmount, 108006.0 + 3 * k);
                 EXPECT_EQ(c.StepAmount, 108007.0 + 3 * k);
             }
         }},
        {"ITEM_TRANCEND",
         [](ByteBuilder& b) {
             // Column 3 is the level that the look-up uses. The option group comes last, after the
             // four materials in columns 5 to 12.
             b.I32(109001).Str("tr_item").I32(109003).I32(109004);
             PutPairs(b, {{"tr_m1", 109006}, {"tr_m2", 109008}, {"tr_m3", 109010}, {"tr_m4", 109012}});
             b.Str("tr_group");
         },
         [](const VxDataManager& d) {
             const VxItemTrancendData* r = d.GetItemTrancendData("tr_item", 109003);
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Code, 109001);
             EXPECT_EQ(r->ItemName, "tr_item");
             EXPECT_EQ(r->Level, 109003);
             EXPECT_EQ(r->Number4, 109004);
             EXPECT_EQ(PairsOf(r->Materials),
                       (Pairs{{"tr_m1", 109006}, {"tr_m2", 109008}, {"tr_m3", 109010}, {"tr_m4", 109012}}));
             EXPECT_EQ(r->OptionGroupName, "tr_group");
             // The row is in the group list because its option group is filled; a row without one
             // would be found by level but not here.
             const auto* group = d.GetItemTrancendGroupData("tr_item");
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->size(), 1u);
             EXPECT_EQ(group->front().get(), r);
         }},
        {"ITEM_TRANCEND_HOLY",
         [](ByteBuilder& b) {
             // The sub kind is given as member text, and HOLY_LV_3 differs from the item row's
             // HOLY_LV_2, so the two tables use distinct members.
             b.I32(110001).Str("HOLY_LV_3").I32(110003);
             PutPairs(b, {{"th_m1", 110005}, {"th_m2", 110007}, {"th_m3", 110009}, {"th_m4", 110011}});
         },
         [](const VxDataManager& d) {
             // The sub kind alone is the key; level 110003 takes no part in the look-up.
             const VxItemTranscendHolyData* r = d.GetItemTranscendHolyData(VxItemSubKind::HOLY_LV_3);
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Code, 110001);
             EXPECT_EQ(r->SubKind, VxItemSubKind::HOLY_LV_3);
             EXPECT_EQ(r->Level, 110003);
             EXPECT_EQ(PairsOf(r->Materials),
                       (Pairs{{"th_m1", 110005}, {"th_m2", 110007}, {"th_m3", 110009}, {"th_m4", 110011}}));
         }},
        {"ITEM_ENCHANT_RUNE",
         [](ByteBuilder& b) {
             // Columns 3 and 4 are level and percent, two numbers of the same type; a swap would
             // show as 111004 for the level.
             b.I32(111001).Str("rune_item").I32(111003).I32(111004);
             PutPairs(b, {{"ru_m1", 111006}, {"ru_m2", 111008}, {"ru_m3", 111010}, {"ru_m4", 111012}});
         },
         [](const VxDataManager& d) {
             // Rune name and level form the key. All four amounts are positive, so this table's
             // drop rule removes none.
             const VxRuneEnchantData* r = d.GetRuneEnchantData("rune_item", 111003);
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Code, 111001);
             EXPECT_EQ(r->ItemName, "rune_item");
             EXPECT_EQ(r->Level, 111003);
             EXPECT_EQ(r->Percent, 111004);
             EXPECT_EQ(PairsOf(r->Materials),
                       (Pairs{{"ru_m1", 111006}, {"ru_m2", 111008}, {"ru_m3", 111010}, {"ru_m4", 111012}}));
         }},
        {"RECOMMAND_QUEST",
         [](ByteBuilder& b) {
             // Texts and numbers are mixed up to column 6, so a skipped column shifts the types as
             // well as the values.
             b.I32(112001).Str("RQ_CLEAR_STAGE").Str("rq_text3").I32(112004).Str("rq_text5").I32(112006);
             PutPairs(b, {{"rq_r1", 112008}, {"rq_r2", 112010}, {"rq_r3", 112012}, {"rq_r4", 112014}});
         },
         [](const VxDataManager& d) {
             const VxRecommendQuestData* q = d.GetRecommendQuestData(112001);
             ASSERT_NE(q, nullptr);
             EXPECT_EQ(q->Code, 112001);
             EXPECT_EQ(q->Kind, VxRecommendQuestKind::RQ_CLEAR_STAGE);
             EXPECT_EQ(q->Text3, "rq_text3");
             EXPECT_EQ(q->TargetCount, 112004);
             EXPECT_EQ(q->Text5, "rq_text5");
             EXPECT_EQ(q->Number6, 112006);
             EXPECT_EQ(PairsOf(q->Rewards),
                       (Pairs{{"rq_r1", 112008}, {"rq_r2", 112010}, {"rq_r3", 112012}, {"rq_r4", 112014}}));
         }},
        {"SLOT_EXPANSION",
         [](ByteBuilder& b) {
             // Columns 3, 4 and 5 are limit, level and count: three integers in a row that differ
             // just by their last digit.
             b.I32(113001).Str("SKILL").I32(113003).I32(113004).I32(113005).Str("slot_price").I32(113007);
         },
         [](const VxDataManager& d) {
             // The key is the slot level in column 4, not the code in column 1.
             const VxSlotExpansionData* s = d.GetSlotExpansionData(113004);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->Code, 113001);
             EXPECT_EQ(s->Kind, VxSlotExpansionKind::SKILL);
             EXPECT_EQ(s->LevelLimit, 113003);
             EXPECT_EQ(s->SlotLevel, 113004);
             EXPECT_EQ(s->SlotCount, 113005);
             // The price is a single entry with two fields, so it is compared directly instead of
             // through PairsOf.
             EXPECT_EQ(s->Price.itemName, "slot_price");
             EXPECT_EQ(s->Price.amount, 113007);
         }},
        {"SLOT_EXPANSION_PRESET",
         [](ByteBuilder& b) {
             b.I32(114001).Str("HUNTER").I32(114003).I32(114004).I32(114005).Str("preset_price").I32(114007);
         },
         [](const VxDataManager& d) {
             // The record type is shared but the look-up is separate; 114004 exists just in the
             // preset table, so a mix-up of the two would give null.
             const VxSlotExpansionData* s = d.GetSlotExpansionPresetData(114004);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->Code, 114001);
             EXPECT_EQ(s->Kind, VxSlotExpansionKind::HUNTER);
             EXPECT_EQ(s->LevelLimit, 114003);
             EXPECT_EQ(s->SlotLevel, 114004);
             EXPECT_EQ(s->SlotCount, 114005);
             EXPECT_EQ(s->Price.itemName, "preset_price");
             EXPECT_EQ(s->Price.amount, 114007);
         }},
        {"SHOP_CP",
         [](ByteBuilder& b) {
             // The product ids are columns 22 and 23, after layout S.
             ShopS(b, 115, "cp");
             b.Str("cp_id_a").Str("cp_id_b");
         },
         [](const VxDataManager& d) {
             const VxShopData* s = OnlyShopRow(d, VxShopCategory::CP);
             ASSERT_NE(s, nullptr);
             CheckShopS(*s, 115, "cp", VxShopCategory::CP);
             EXPECT_EQ(s->m_productIdA, "cp_id_a");
             EXPECT_EQ(s->m_productIdB, "cp_id_b");
             EXPECT_EQ(d.GetShopDataByProductID("cp_id_a"), s);  // registered whatever it costs
             EXPECT_EQ(d.GetShopDataByProductID("cp_id_b"), s);
             // The price is 0 because the row is paid with cp_cost; an amount such as 115013
             // becomes a store price when the row is paid in cash.
             EXPECT_EQ(d.GetPriceByProductID("cp_id_a"), 0);
         }},
        {"SHOP_GEM",
         [](ByteBuilder& b) {
             // Layout S, then the bonus in columns 22 and 23 and the ids in 24 and 25. An id read
             // two columns early would yield the bonus name.
             ShopS(b, 116, "gem");
             b.Str("gem_bonus").I32(116023).Str("gem_id_a").Str("gem_id_b");
         },
         [](const VxDataManager& d) {
             const VxShopData* s = OnlyShopRow(d, VxShopCategory::GEM);
             ASSERT_NE(s, nullptr);
             CheckShopS(*s, 116, "gem", VxShopCategory::GEM);
             // PlainShop expects this same field to be empty for the tables without bonus columns.
             EXPECT_EQ(s->m_firstBuyBonus.m_itemName, "gem_bonus");
             EXPECT_EQ(s->m_firstBuyBonus.m_amount, 116023);
             EXPECT_EQ(s->m_productIdA, "gem_id_a");
             EXPECT_EQ(s->m_productIdB, "gem_id_b");
             EXPECT_EQ(d.GetShopDataByProductID("gem_id_a"), nullptr);  // not paid with store money
         }},
        {"SHOP_DEV", [](ByteBuilder& b) { ShopS(b, 117, "dev"); },
         [](const VxDataManager& d) { PlainShop(d, VxShopCategory::DEV, 117, "dev"); }},
        {"SHOP_BATTLEPASS",
         [](ByteBuilder& b) {
             ShopS(b, 118, "bp");
             b.Str("bp_id_a").Str("bp_id_b");
         },
         [](const VxDataManager& d) {
             const VxShopData* s = OnlyShopRow(d, VxShopCategory::BATTLE_PASS);
             ASSERT_NE(s, nullptr);
             CheckShopS(*s, 118, "bp", VxShopCategory::BATTLE_PASS);
             EXPECT_EQ(s->m_productIdA, "bp_id_a");
             EXPECT_EQ(s->m_productIdB, "bp_id_b");
         }},
        {"SHOP_BUFF", [](ByteBuilder& b) { ShopS(b, 119, "buff"); },
         [](const VxDataManager& d) { PlainShop(d, VxShopCategory::BUFF, 119, "buff"); }},
        {"SHOP_PACKAGE",
         [](ByteBuilder& b) {
             // Written out in full because it leaves layout S after column 10: the buy limit is
             // inserted as column 11, the extra value moves to 12, and the required package comes
             // before the cost. -12009 and -12010 still fit 16 bits.
             b.I32(120001)
                 .Str("pk_name")
                 .Str("pk_title")
                 .Str("pk_icon")
                 .Str("pk_text4")
                 .Str("pk_desc")
                 .I32(120007)
                 .Str("INVENTORY")
                 .I16(-12009)
                 .I16(-12010)
                 .I32(120011)
                 .I32(120012)
                 .Str("pk_required")
                 .Str("현금")
                 .I32(120015);
             // Six pairs in columns 16 to 27 instead of four, then the ids in 28 and 29.
             PutPairs(b, {{"pk_g1", 120017},
                          {"pk_g2", 120019},
                          {"pk_g3", 120021},
                          {"pk_g4", 120023},
                          {"pk_g5", 120025},
                          {"pk_g6", 120027}});
             b.Str("pk_id_a").Str("pk_id_b");
         },
         [](const VxDataManager& d) {
             const VxShopData* s = OnlyShopRow(d, VxShopCategory::PACKAGE);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->m_idx, 120001);
             EXPECT_EQ(s->m_name, "pk_name");
             EXPECT_EQ(s->m_title, "pk_title");
             EXPECT_EQ(s->m_iconName, "pk_icon");
             EXPECT_EQ(s->m_extraText, "pk_text4");
             EXPECT_EQ(s->m_desc, "pk_desc");
             EXPECT_EQ(s->m_onSale, 120007);
             EXPECT_EQ(s->m_category, VxShopCategory::PACKAGE);
             EXPECT_EQ(s->m_deliveryKind, VxShopDeliveryKind::INVENTORY);
             EXPECT_EQ(s->m_adBuyLimit, -12009);
             EXPECT_EQ(s->m_adCoolTime, -12010);
             // In layout S column 11 is the extra value; here it is the buy limit. Reading this
             // table with the other layout would put 120011 in the wrong field.
             EXPECT_EQ(s->m_buyLimit, 120011);
             EXPECT_EQ(s->m_extraValue, 120012);
             EXPECT_EQ(s->m_requiredPackage, "pk_required");
             EXPECT_EQ(s->m_costKind, "현금");
             EXPECT_EQ(s->m_costAmount, 120015);
             EXPECT_EQ(PairsOf(s->m_goods), (Pairs{{"pk_g1", 120017},
                                                   {"pk_g2", 120019},
                                                   {"pk_g3", 120021},
                                                   {"pk_g4", 120023},
                                                   {"pk_g5", 120025},
                                                   {"pk_g6", 120027}}));
             EXPECT_EQ(s->m_productIdA, "pk_id_a");
             EXPECT_EQ(s->m_productIdB, "pk_id_b");
             // Paid in cash, so both ids are registered, and the price by id is the cost amount of
             // column 15.
             EXPECT_EQ(d.GetShopDataByProductID("pk_id_a"), s);
             EXPECT_EQ(d.GetShopDataByProductID("pk_id_b"), s);
             EXPECT_EQ(d.GetPriceByProductID("pk_id_b"), 120015);
         }},
        {"SHOP_CONSUMABLE", [](ByteBuilder& b) { ShopS(b, 121, "con"); },
         [](const VxDataManager& d) { PlainShop(d, VxShopCategory::CONSUMABLE, 121, "con"); }},
        {"SHOP_FORGE",
         [](ByteBuilder& b) {
             b.I32(122001).Str("forge_item").I32(122003).I32(122004).Str("forge_cost").I32(122006);
         },
         [](const VxDataManager& d) {
             // Column 1 is the key. The item's amount and the cost's amount are both plain
             // integers, 122003 and 122006, and must not trade places.
             const VxShopForgeData* f = d.GetShopForgeDataByIndex(122001);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->m_idx, 122001);
             EXPECT_EQ(f->m_itemName, "forge_item");
             EXPECT_EQ(f->m_amount, 122003);
             EXPECT_EQ(f->m_buyLimit, 122004);
             EXPECT_EQ(f->m_costKind, "forge_cost");
             EXPECT_EQ(f->m_costAmount, 122006);
         }},
        {"SHOP_COSTUME", [](ByteBuilder& b) { ShopS(b, 123, "cos"); },
         [](const VxDataManager& d) { PlainShop(d, VxShopCategory::COSTUME, 123, "cos"); }},
        {"SHOP_ROTATION",
         [](ByteBuilder& b) {
             // Eight leading columns, with the cash cost in 7 and 8; the goods fill 9 to 20 and
             // the ids 21 and 22.
             b.I32(124001)
                 .Str("rot_name")
                 .Str("rot_label")
                 .I32(124004)
                 .I32(124005)
                 .I32(124006)
                 .Str("현금")
                 .I32(124008);
             PutPairs(b, {{"rot_g1", 124010},
                          {"rot_g2", 124012},
                          {"rot_g3", 124014},
                          {"rot_g4", 124016},
                          {"rot_g5", 124018},
                          {"rot_g6", 124020}});
             b.Str("rot_id_a").Str("rot_id_b");
         },
         [](const VxDataManager& d) {
             const VxShopRotationData* r = d.GetShopRotationData(124001);
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->m_idx, 124001);
             EXPECT_EQ(r->m_name, "rot_name");
             EXPECT_EQ(r->m_label, "rot_label");
             EXPECT_EQ(r->m_limitPeriod, 124004);
             EXPECT_EQ(r->m_extraValue2, 124005);
             EXPECT_EQ(r->m_buyLimit, 124006);
             EXPECT_EQ(r->m_costKind, "현금");
             EXPECT_EQ(r->m_costAmount, 124008);
             EXPECT_EQ(PairsOf(r->m_goods), (Pairs{{"rot_g1", 124010},
                                                   {"rot_g2", 124012},
                                                   {"rot_g3", 124014},
                                                   {"rot_g4", 124016},
                                                   {"rot_g5", 124018},
                                                   {"rot_g6", 124020}}));
             EXPECT_EQ(r->m_productIdA, "rot_id_a");
             EXPECT_EQ(r->m_productIdB, "rot_id_b");
             // The store side answers with a VxShopData, not with the rotation record, so it is
             // the ids that are compared and not the address.
             const VxShopData* ids = d.GetShopDataByProductID("rot_id_b");
             ASSERT_NE(ids, nullptr);
             EXPECT_EQ(ids->m_productIdA, "rot_id_a");
             EXPECT_EQ(d.GetPriceByProductID("rot_id_a"), 124008);
         }},
        {"SHOP_MILEAGE", [](ByteBuilder& b) { ShopS(b, 125, "mil"); },
         [](const VxDataManager& d) { PlainShop(d, VxShopCategory::MILEAGE, 125, "mil"); }},
        {"SHOP_GAMBLE",
         [](ByteBuilder& b) {
             // Three enumeration columns: family, draw kind and, at the very end, group. HOLY is a
             // member name in more than one enumeration, so the column's type decides what it
             // means.
             b.I32(126001)
                 .Str("HOLY")
                 .Str("GAMBLE_HOLY_POINT_LV3")
                 .Str("gam_text")
                 .Str("gam_cost")
                 .I32(126006)
                 .I32(126007)
                 .I32(126008)
                 .I32(126009)
                 .Str("GAMBLE_GROUP_HOLY_LV2");
         },
         [](const VxDataManager& d) {
             // The draw kind of column 3 is the key; the number in column 1 is compared with no
             // field.
             const VxShopGambleData* g = d.GetShopGambleData(VxGambleKind::GAMBLE_HOLY_POINT_LV3);
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->m_listKind, VxGambleListKind::HOLY);
             EXPECT_EQ(g->m_gambleKind, VxGambleKind::GAMBLE_HOLY_POINT_LV3);
             EXPECT_EQ(g->m_extraText, "gam_text");
             EXPECT_EQ(g->m_costKind, "gam_cost");
             EXPECT_EQ(g->m_unitCost, 126006);
             EXPECT_EQ(g->m_bulkCost, 126007);
             EXPECT_EQ(g->m_buyLimit, 126008);
             EXPECT_EQ(g->m_adCoolTime, 126009);
             EXPECT_EQ(g->m_groupKind, VxGambleGroupKind::GAMBLE_GROUP_HOLY_LV2);
             // The same record must also be listed under its family, which is why the address is
             // compared.
             const VxShopGambleList* list =
                 d.GambleTables().m_shopGambleListTable.Find(VxGambleListKind::HOLY);
             ASSERT_NE(list, nullptr);
             ASSERT_EQ(list->m_rows.size(), 1u);
             EXPECT_EQ(list->m_rows[0].get(), g);
         }},
        {"SHOP_GAMBLE_GROUP",
         [](ByteBuilder& b) {
             b.I32(127001)
                 .Str("GAMBLE_GROUP_SKILL")
                 .Str("gg_text")
                 .I32(127004)
                 .I32(127005)
                 .Str("gg_reward")
                 .I32(127007)
                 .I32(1);
         },
         [](const VxDataManager& d) {
             // Group and level make the key. Level is column 5; the needed count 127004 stands
             // before it and would find nothing.
             const VxGambleDetailData* g =
                 d.GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_SKILL, 127005);
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->m_groupKind, VxGambleGroupKind::GAMBLE_GROUP_SKILL);
             EXPECT_EQ(g->m_levelText, "gg_text");
             EXPECT_EQ(g->m_needCount, 127004);
             EXPECT_EQ(g->m_level, 127005);
             EXPECT_EQ(g->m_rewardItemName, "gg_reward");
             EXPECT_EQ(g->m_rewardAmount, 127007);
             EXPECT_TRUE(g->m_isActive);
         }},
        {"ABILITY_AWAKENING_LEVEL",
         [](ByteBuilder& b) {
             b.I32(128001)
                 .I32(128002)
                 .I32(128003)
                 .I32(128004)
                 .I32(128005)
                 .F32(6.5f)
                 .F32(7.25f)
                 .F32(8.125f)
                 .Str("awl_text9")
                 .I32(128010)
                 .I32(1);
         },
         [](const VxDataManager& d) {
             // Group 128002 and level 128004 are the key; 128003 between them is kept as a plain
             // number.
             const VxAwakeningDetailData* l = d.GetAwakeningDetailData(128002, 128004);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->GroupId, 128002);
             EXPECT_EQ(l->Number3, 128003);
             EXPECT_EQ(l->Level, 128004);
             EXPECT_EQ(l->RequiredCount, 128005);
             EXPECT_EQ(l->Chances, (std::vector<float>{6.5f, 7.25f, 8.125f}));
             EXPECT_EQ(l->Text9, "awl_text9");
             EXPECT_EQ(l->Number10, 128010);
             EXPECT_TRUE(l->Flag11);
         }},
        {"CONTENTS_SPECIAL_COST",
         [](ByteBuilder& b) { b.I32(129001).Str("ABILITY_AWAKENING_RESET_COST").Str("sc_cost").I32(129004); },
         [](const VxDataManager& d) {
             // The key is the content name of column 2. 129001 from column 1 is not compared with
             // a field.
             const VxContentsSpecialCostData* c =
                 d.GetConstenstsSpecialCostData("ABILITY_AWAKENING_RESET_COST");
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->m_contentName, "ABILITY_AWAKENING_RESET_COST");
             EXPECT_EQ(c->m_costItemName, "sc_cost");
             EXPECT_EQ(c->m_costAmount, 129004);
         }},
        {"SKILL",
         [](ByteBuilder& b) {
             // 15 columns, with two 32-bit integers, columns 9 and 12, set between floats of the
             // same width. A swap of such neighbours keeps the row length, so just the values can
             // reveal it.
             b.I32(130001)
                 .Str("sk_key")
                 .Str("sk_name")
                 .Str("THUNDER")
                 .Str("sk_text5")
                 .Str("sk_text6")
                 .Str("sk_action")
                 .F32(8.5f)
                 .I32(130009)
                 .F32(10.25f)
                 .F32(11.125f)
                 .I32(130012)
                 .F32(13.5f)
                 .F32(14.75f)
                 .F32(15.0625f);
         },
         [](const VxDataManager& d) {
             const VxSkillData* s = d.GetHunterSkillData(130001);
             ASSERT_NE(s, nullptr);
             // Three indexes, by id, by name and by text key, must share one record.
             EXPECT_EQ(d.GetHunterSkillDataByName("sk_name"), s);
             EXPECT_EQ(d.GetHunterSkillDataByStringIdx("sk_key"), s);
             EXPECT_EQ(s->m_id, 130001);
             EXPECT_EQ(s->m_stringIdx, "sk_key");
             EXPECT_EQ(s->m_name, "sk_name");
             EXPECT_EQ(s->m_element, VxElementType::THUNDER);
             EXPECT_EQ(s->m_extraText, "sk_text5");
             // Column 6 is the icon, although its text is called sk_text6.
             EXPECT_EQ(s->m_iconName, "sk_text6");
             EXPECT_EQ(s->m_actionName, "sk_action");
             EXPECT_EQ(s->m_coolTime, 8.5f);
             EXPECT_EQ(s->m_extraValue1, 130009);
             // These fields are doubles fed from 32-bit floats. 10.25 and the others are exact in
             // both, so widening changes nothing.
             EXPECT_EQ(s->m_damagePercent, 10.25);
             EXPECT_EQ(s->m_damagePercentPerLevel, 11.125);
             EXPECT_EQ(s->m_extraValue2, 130012);
             EXPECT_EQ(s->m_bridgeCoolTime, 13.5f);
             EXPECT_EQ(s->m_bridgeDamagePercent, 14.75);
             EXPECT_EQ(s->m_bridgeDamagePercentPerLevel, 15.0625);
             EXPECT_TRUE(s->m_actionFlag);  // the record's own default; no column fills it
         }},
        {"SKILL_MON",
         [](ByteBuilder& b) {
             // The key is a text, so the row opens with no number. Both flags are 16 bits wide,
             // unlike the 32-bit flags of the ITEM row.
             b.Str("msk_key")
                 .Str("msk_action")
                 .Str("msk_text3")
                 .F32(4.5f)
                 .F32(5.25f)
                 .F32(6.125f)
                 .I16(1)  // flag 1: true
                 .I16(2)  // flag 2: false (only 1 is true)
                 .F32(9.75f);
         },
         [](const VxDataManager& d) {
             // The record type is the one the hunter skills use, but the row has its own look-up
             // and fills the monster fields.
             const VxSkillData* s = d.GetMonsterSkillData("msk_key");
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->m_stringIdx, "msk_key");
             EXPECT_EQ(s->m_actionName, "msk_action");
             EXPECT_EQ(s->m_monsterActionName, "msk_text3");
             EXPECT_EQ(s->m_monsterExtraValue, 4.5f);
             EXPECT_EQ(s->m_coolTime, 5.25f);
             EXPECT_EQ(s->m_range, 6.125f);
             EXPECT_TRUE(s->m_onlyHunterTarget);
             EXPECT_FALSE(s->m_noTrace);
             EXPECT_EQ(s->m_useChance, 9.75f);
         }},
        {"UNIT_HUNTER",
         [](ByteBuilder& b) {
             b.I32(132001).Str("hu_text2").Str("hu_text3").Str("hu_action");
             // Columns 5 to 11 rise in steps of one, from 5.5 to 11.5, so each float names its own
             // column.
             for (float v : {5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f}) b.F32(v);
             PutTexts(b, {"hu_item12", "hu_item13", "hu_item14", "hu_item15", "hu_item16"});
         },
         [](const VxDataManager& d) {
             const VxHunterData* h = d.GetHunterData(132001);
             ASSERT_NE(h, nullptr);
             EXPECT_EQ(h->id, 132001);
             EXPECT_EQ(h->textA, "hu_text2");
             EXPECT_EQ(h->textB, "hu_text3");
             EXPECT_EQ(h->actionName, "hu_action");
             EXPECT_EQ(h->valueA, 5.5f);
             EXPECT_EQ(h->hpBarHeight, 6.5f);
             EXPECT_EQ(h->valueC, 7.5f);
             EXPECT_EQ(h->moveSpeed, 8.5f);
             EXPECT_EQ(h->attackSpeed, 9.5f);
             EXPECT_EQ(h->valueF, 10.5f);
             EXPECT_EQ(h->valueG, 11.5f);
             EXPECT_EQ(h->defaultWeapon, "hu_item12");
             EXPECT_EQ(h->defaultItem2, "hu_item13");
             EXPECT_EQ(h->defaultItem3, "hu_item14");
             EXPECT_EQ(h->defaultItem4, "hu_item15");
             EXPECT_EQ(h->defaultItem5, "hu_item16");
         }},
        {"UNIT_HUNTER_HEAD",
         [](ByteBuilder& b) { b.I32(133001).Str("hh_kind").Str("hh_text3").Str("hh_text4").F32(5.25f); },
         [](const VxDataManager& d) {
             const VxHunterHeadData* h = d.GetHunterHeadData(133001);
             ASSERT_NE(h, nullptr);
             EXPECT_EQ(h->id, 133001);
             EXPECT_EQ(h->kindText, "hh_kind");
             EXPECT_EQ(h->textA, "hh_text3");
             EXPECT_EQ(h->textB, "hh_text4");
             EXPECT_EQ(h->valueA, 5.25f);
         }},
        {"SKILL_ARRANGEMENT",
         [](ByteBuilder& b) {
             // Column 1 is not kept: the table becomes a plain list of the five names.
             b.I32(134001);
             PutTexts(b, {"arr_2", "arr_3", "arr_4", "arr_5", "arr_6"});
         },
         [](const VxDataManager& d) {
             EXPECT_EQ(d.SkillTables().m_skillArrangement,
                       (Texts{"arr_2", "arr_3", "arr_4", "arr_5", "arr_6"}));
             // The five entries have the indexes 0 to 4, so 5 is the first one past the end and
             // must give null.
             EXPECT_EQ(d.GetSkillArrangement(5), nullptr);
         }},
        {"PASSIVE",
         [](ByteBuilder& b) {
             // Columns 2 and 8 are of the same enumeration: the passive itself and the one it
             // requires. Different members are used so that a mix-up shows.
             b.I32(135001)
                 .Str("CW_EXP")
                 .Str("INCREMENT_RAGE_POINT")
                 .Str("pa_name")
                 .Str("pa_text5")
                 .Str("pa_text6")
                 .I32(135007)
                 .Str("ST_DODGE")
                 .Str("pa_cost")
                 .I32(135010)
                 .F32(11.5f)
                 .F32(12.25f)
                 .F32(0.125f)
                 .I64(5'000'135'014LL);
         },
         [](const VxDataManager& d) {
             // Keyed by passive type, not by the id in column 1.
             const VxPassiveData* p = d.GetPassiveDataByType(VxPassiveType::CW_EXP);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->id, 135001);
             EXPECT_EQ(p->passiveType, VxPassiveType::CW_EXP);
             EXPECT_EQ(p->effectType, VxPassiveEffectType::INCREMENT_RAGE_POINT);
             EXPECT_EQ(p->name, "pa_name");
             EXPECT_EQ(p->textA, "pa_text5");
             EXPECT_EQ(p->textB, "pa_text6");
             EXPECT_EQ(p->intA, 135007);
             EXPECT_EQ(p->requiredPassive, VxPassiveType::ST_DODGE);
             EXPECT_EQ(p->costItem, "pa_cost");
             EXPECT_EQ(p->intB, 135010);
             // 32-bit floats stored as doubles; 0.125 is a power of two, so it too survives
             // exactly.
             EXPECT_EQ(p->valueA, 11.5);
             EXPECT_EQ(p->baseValue, 12.25);
             EXPECT_EQ(p->valuePerLevel, 0.125);
             // The last column is 64 bits wide, unlike the integers before it.
             EXPECT_EQ(p->maxLevel, 5'000'135'014LL);
         }},
        {"ITEM_COLLECTION",
         [](ByteBuilder& b) {
             b.I32(136001).Str("col_name").Str("COSTUME");
             PutTexts(b, {"col_i4", "col_i5", "col_i6", "col_i7", "col_i8"});
             b.I32(136009);
         },
         [](const VxDataManager& d) {
             const auto* found = d.SlotTables().m_itemCollectionTable.Find(136001);
             ASSERT_NE(found, nullptr);
             // The table holds smart pointers and Find returns a pointer to one, so the row is two
             // steps away.
             const VxItemCollectionData& c = **found;
             EXPECT_EQ(c.Name, "col_name");
             EXPECT_EQ(c.Kind, VxItemKind::COSTUME);
             EXPECT_EQ(c.ItemNames, (Texts{"col_i4", "col_i5", "col_i6", "col_i7", "col_i8"}));
             EXPECT_EQ(c.Number9, 136009);
             // The look-up goes by the name of an item in the collection. The last of the five is
             // tried, which an index stopping short would miss.
             EXPECT_EQ(d.GetItemCollectionData("col_i8"), &c);
             // Collections are counted by kind, and this is the single costume one.
             EXPECT_EQ(d.GetCollectionCountByType(VxItemKind::COSTUME), 1);
         }},
        {"ITEM_MOUNT_ITEM", [](ByteBuilder& b) { b.I32(137001).I32(137002).I32(137003); },
         [](const VxDataManager& d) {
             EXPECT_EQ(d.GetMountItemMaxCount(), 1);
             // 137001 is the row's key and the second argument picks the column: 0 gives column 2,
             // 1 gives column 3.
             EXPECT_EQ(d.GetMountItemIndex(137001, 0), 137002);
             EXPECT_EQ(d.GetMountItemIndex(137001, 1), 137003);
         }},
        {"UNIT_MONSTER",
         [](ByteBuilder& b) {
             // Column 7, the kind, is a plain text, while 5, 6 and 8 are enumerations and must
             // hold member names.
             b.I32(138001)
                 .Str("mon_name")
                 .Str("mon_text3")
                 .I32(138004)
                 .Str("HOLY")
                 .Str("ANGEL")
                 .Str("mon_kind")
                 .Str("ELITE")
                 .Str("mon_class")
                 .Str("mon_action")
                 .Str("mon_model")
                 .Str("mon_text12")
                 .F32(13.5f)
                 .F32(14.5f)
                 .F32(15.5f)
                 .Str("mon_base");
             PutTexts(b, {"mon_s17", "mon_s18", "mon_s19"});
             // Columns 20 to 24 are parsed as buff effect types, one member name each.
             PutTexts(b, {"HEAL", "DODGE", "HIT_RATE", "PENETRATION", "GUARDIAN_HP"});
             // Five integers in 25 to 29, then sixteen floats in 30 to 45, where column c holds c
             // + 0.25.
             for (int c = 25; c <= 29; ++c) b.I32(138000 + c);
             for (int c = 30; c <= 45; ++c) b.F32(static_cast<float>(c) + 0.25f);
         },
         [](const VxDataManager& d) {
             const VxMonsterData* m = d.GetMonsterData(138001);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(d.GetMonsterDataByName("mon_name"), m);
             EXPECT_EQ(m->id, 138001);
             EXPECT_EQ(m->name, "mon_name");
             EXPECT_EQ(m->textA, "mon_text3");
             EXPECT_EQ(m->intA, 138004);
             EXPECT_EQ(m->element, VxElementType::HOLY);
             EXPECT_EQ(m->race, VxMonsterRace::ANGEL);
             EXPECT_EQ(m->kindName, "mon_kind");
             EXPECT_EQ(m->rarity, VxMonsterRarity::ELITE);
             EXPECT_EQ(m->className, "mon_class");
             EXPECT_EQ(m->actionName, "mon_action");
             EXPECT_EQ(m->modelName, "mon_model");
             EXPECT_EQ(m->textB, "mon_text12");
             EXPECT_EQ(m->modelScale, 13.5f);
             EXPECT_EQ(m->scaleFactor, 14.5f);
             EXPECT_EQ(m->hpBarHeight, 15.5f);
             EXPECT_EQ(m->baseSkill, "mon_base");
             EXPECT_EQ(m->skills, (Texts{"mon_s17", "mon_s18", "mon_s19"}));
             EXPECT_EQ(m->immunities,
                       (std::vector<VxBuffEffectType>{
                           VxBuffEffectType::HEAL, VxBuffEffectType::DODGE, VxBuffEffectType::HIT_RATE,
                           VxBuffEffectType::PENETRATION, VxBuffEffectType::GUARDIAN_HP}));
             // The five integers become two lists: columns 25 to 27 and columns 28 to 29.
             EXPECT_EQ(m->intListA, (std::vector<std::int32_t>{138025, 138026, 138027}));
             EXPECT_EQ(m->intListB, (std::vector<std::int32_t>{138028, 138029}));
             // The fields are laid out in column order to be compared by index. A new field has to
             // be inserted at its column's place, or the failure message names the wrong column.
             const float values[] = {m->valueC,      m->moveSpeed,     m->attackSpeed,    m->valueD,
                                     m->valueE,      m->valueF,        m->valueG,         m->valueH,
                                     m->valueI,      m->valueJ,        m->resistPhysical, m->resistFire,
                                     m->resistWater, m->resistThunder, m->resistHoly,     m->resistDark};
             // c - 30 turns a column into an array index: column 40 is values[10], resistPhysical,
             // and should be 40.25.
             for (int c = 30; c <= 45; ++c)
                 EXPECT_EQ(values[c - 30], static_cast<float>(c) + 0.25f) << "column " << c;
         }},
        {"UNIT_MINION",
         [](ByteBuilder& b) {
             // Much like the monster row but shorter: texts around one integer, then five floats
             // in columns 9 to 13.
             b.I32(139001)
                 .Str("min_name")
                 .Str("min_text3")
                 .I32(139004)
                 .Str("min_class")
                 .Str("min_action")
                 .Str("min_model")
                 .Str("min_text8")
                 .F32(9.5f)
                 .F32(10.5f)
                 .F32(11.5f)
                 .F32(12.5f)
                 .F32(13.5f);
         },
         [](const VxDataManager& d) {
             const VxMinionData* m = d.GetMinionData(139001);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->id, 139001);
             EXPECT_EQ(m->name, "min_name");
             EXPECT_EQ(m->textA, "min_text3");
             EXPECT_EQ(m->intA, 139004);
             EXPECT_EQ(m->className, "min_class");
             EXPECT_EQ(m->actionName, "min_action");
             EXPECT_EQ(m->modelName, "min_model");
             EXPECT_EQ(m->textB, "min_text8");
             EXPECT_EQ(m->modelScale, 9.5f);
             EXPECT_EQ(m->scaleFactor, 10.5f);
             EXPECT_EQ(m->valueG, 11.5f);
             EXPECT_EQ(m->attack, 12.5f);
             EXPECT_EQ(m->valueL, 13.5f);
         }},
        {"DUNGEON_STAGE",
         [](ByteBuilder& b) {
             // Column 1 is a negative 32-bit number for a field that is 64 bits unsigned. The
             // 64-bit columns carry values above 2^32.
             b.I32(-140001)  // widened with its sign, then held unsigned
                 .I64(5'000'140'002LL)
                 .I64(5'000'140'003LL)
                 .I32(140004)
                 .I64(5'000'140'005LL)
                 .I64(5'000'140'006LL)
                 .I64(5'000'140'007LL)
                 .Str("st_wave")
                 .Str("st_boss");
             PutTexts(b, {"st_m10", "st_m11", "st_m12", "st_m13", "st_m14"});
             // The four combat numbers are texts in the file, so this also covers their conversion
             // to numbers.
             PutTexts(b, {"15.5", "16.25", "17.125", "18.0625"});
         },
         [](const VxDataManager& d) {
             ASSERT_EQ(d.StageTables().m_stageDataList.size(), 1u);
             const VxStageData& s = *d.StageTables().m_stageDataList[0];
             // Widening the sign first gives 2^64 - 140001 = 18446744073709411615. Turning it
             // unsigned at 32 bits first would give 4294827295 instead.
             EXPECT_EQ(s.startLevel, static_cast<std::uint64_t>(std::int64_t{-140001}));
             EXPECT_EQ(s.numberA, 5'000'140'002LL);
             EXPECT_EQ(s.numberB, 5'000'140'003LL);
             EXPECT_EQ(s.numberC, 140004);
             EXPECT_EQ(s.numberE, 5'000'140'005LL);
             EXPECT_EQ(s.numberF, 5'000'140'006LL);
             EXPECT_EQ(s.numberG, 5'000'140'007LL);
             EXPECT_EQ(s.waveName, "st_wave");
             EXPECT_EQ(s.bossMonsterName, "st_boss");
             EXPECT_EQ(s.monsterNames, (Texts{"st_m10", "st_m11", "st_m12", "st_m13", "st_m14"}));
             // All four texts are exact binary fractions, so the parsed doubles can be compared
             // for equality.
             EXPECT_EQ(s.monsterAttack, 15.5);
             EXPECT_EQ(s.monsterHp, 16.25);
             EXPECT_EQ(s.bossAttack, 17.125);
             EXPECT_EQ(s.bossHp, 18.0625);
         }},
        {"DUNGEON_ELEMENT_FIRE", [](ByteBuilder& b) { ElementRow(b, 141, "FIRE", "ef"); },
         [](const VxDataManager& d) { CheckElement(d, 141, VxElementType::FIRE, "ef"); }},
        {"DUNGEON_ELEMENT_WATER", [](ByteBuilder& b) { ElementRow(b, 142, "WATER", "ew"); },
         [](const VxDataManager& d) { CheckElement(d, 142, VxElementType::WATER, "ew"); }},
        {"DUNGEON_ELEMENT_WIND", [](ByteBuilder& b) { ElementRow(b, 143, "THUNDER", "et"); },
         [](const VxDataManager& d) { CheckElement(d, 143, VxElementType::THUNDER, "et"); }},
        {"DUNGEON_ELEMENT_HOLY", [](ByteBuilder& b) { ElementRow(b, 144, "HOLY", "eh"); },
         [](const VxDataManager& d) { CheckElement(d, 144, VxElementType::HOLY, "eh"); }},
        {"DUNGEON_ELEMENT_DARK", [](ByteBuilder& b) { ElementRow(b, 145, "DARK", "ed"); },
         [](const VxDataManager& d) { CheckElement(d, 145, VxElementType::DARK, "ed"); }},
        {"DUNGEON_TREASURE",
         [](ByteBuilder& b) {
             for (int c = 1; c <= 6; ++c) b.I32(146000 + c);
             PutPairs(b, {{"tre_r1", 146008}, {"tre_r2", 146010}, {"tre_r3", 146012}, {"tre_r4", 146014}});
         },
         [](const VxDataManager& d) {
             const VxDungeonTreasureData* t = d.GetDungeonTreasureData(146001);
             ASSERT_NE(t, nullptr);
             // Id and stage are unsigned in the record, hence the u; the four numbers after them
             // are signed.
             EXPECT_EQ(t->id, 146001u);
             EXPECT_EQ(t->stage, 146002u);
             EXPECT_EQ(t->numberA, 146003);
             EXPECT_EQ(t->numberB, 146004);
             EXPECT_EQ(t->numberC, 146005);
             EXPECT_EQ(t->numberD, 146006);
             EXPECT_EQ(
                 PairsOf(t->rewards),
                 (Pairs{{"tre_r1", 146008}, {"tre_r2", 146010}, {"tre_r3", 146012}, {"tre_r4", 146014}}));
         }},
        {"DUNGEON_GATEWAY",
         [](ByteBuilder& b) {
             // Two 64-bit columns, then five 32-bit ones: a wrong width in either group shifts all
             // that follows.
             b.I32(147001)
                 .Str("gw_text2")
                 .I64(5'000'147'003LL)
                 .I64(5'000'147'004LL)
                 .I32(147005)
                 .I32(147006)
                 .I32(147007)
                 .I32(147008)
                 .I32(147009)
                 .Str("gw_text10");
             PutPairs(b, {{"gw_r1", 147012}, {"gw_r2", 147014}, {"gw_r3", 147016}, {"gw_r4", 147018}});
         },
         [](const VxDataManager& d) {
             const VxDungeonGatewayData* g = d.GetDungeonGatewayData(147001);
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->id, 147001u);
             EXPECT_EQ(g->textA, "gw_text2");
             EXPECT_EQ(g->numberA, 5'000'147'003LL);
             EXPECT_EQ(g->numberB, 5'000'147'004LL);
             // These two are integers in the file and doubles in the record; 147005 converts
             // exactly.
             EXPECT_EQ(g->statValueA, 147005.0);
             EXPECT_EQ(g->statValueB, 147006.0);
             EXPECT_EQ(g->numberC, 147007);
             EXPECT_EQ(g->numberD, 147008);
             EXPECT_EQ(g->numberI, 147009);
             EXPECT_EQ(g->textB, "gw_text10");
             EXPECT_EQ(PairsOf(g->rewards),
                       (Pairs{{"gw_r1", 147012}, {"gw_r2", 147014}, {"gw_r3", 147016}, {"gw_r4", 147018}}));
         }},
        {"DUNGEON_GUARDIANBRIDGE",
         [](ByteBuilder& b) {
             // Four pairs in columns 3 to 10 and two integers in 11 and 12. Columns 13 to 20 are
             // numbers written as texts.
             b.I32(148001).I32(148002);
             PutPairs(b, {{"gb_a1", 148004}, {"gb_a2", 148006}, {"gb_b1", 148008}, {"gb_b2", 148010}});
             b.I32(148011).I32(148012);
             PutTexts(b, {"12.5", "13.5", "13.75", "14.25", "15.125", "16.0625", "16.5", "17.75"});
         },
         [](const VxDataManager& d) {
             const VxDungeonGuardianBridgeData* g = d.GetDungeonGuardianBridgeData(148001);
             ASSERT_NE(g, nullptr);
             // The table is also kept as a list for access by position, and the entry there must
             // be the same record.
             ASSERT_EQ(d.DungeonTables().m_dungeonGuardianBridgeListTable.size(), 1u);
             EXPECT_EQ(d.DungeonTables().m_dungeonGuardianBridgeListTable[0].get(), g);
             EXPECT_EQ(g->id, 148001u);
             EXPECT_EQ(g->stage, 148002u);
             // The four pairs are divided after the second: the first two go to one list, the last
             // two to the other.
             EXPECT_EQ(PairsOf(g->rewardsA), (Pairs{{"gb_a1", 148004}, {"gb_a2", 148006}}));
             EXPECT_EQ(PairsOf(g->rewardsB), (Pairs{{"gb_b1", 148008}, {"gb_b2", 148010}}));
             EXPECT_EQ(g->intA, 148011);
             EXPECT_EQ(g->intB, 148012);
             // Converted from text. The eight values grow from column to column, so any two
             // swapped ones differ.
             EXPECT_EQ(g->valueA, 12.5);
             EXPECT_EQ(g->valueB, 13.5);
             EXPECT_EQ(g->valueC, 13.75);
             EXPECT_EQ(g->valueD, 14.25);
             EXPECT_EQ(g->valueE, 15.125);
             EXPECT_EQ(g->valueF, 16.0625);
             EXPECT_EQ(g->valueG, 16.5);
             EXPECT_EQ(g->valueH, 17.75);
         }},
        {"DUNGEON_CHALLENGE_TOWER_REWARD",
         [](ByteBuilder& b) {
             b.I32(149001).Str("ct_text2");
             PutPairs(b, {{"ct_r1", 149004}, {"ct_r2", 149006}, {"ct_r3", 149008}, {"ct_r4", 149010}});
         },
         [](const VxDataManager& d) {
             // This table is read by position, so the size is asserted before element 0 is used.
             ASSERT_EQ(d.RewardTables().m_challengeTowerRewardTable.size(), 1u);
             const VxChallengeTowerRewardData& t = *d.RewardTables().m_challengeTowerRewardTable[0];
             EXPECT_EQ(t.id, 149001);
             EXPECT_EQ(t.textA, "ct_text2");
             EXPECT_EQ(PairsOf(t.rewards),
                       (Pairs{{"ct_r1", 149004}, {"ct_r2", 149006}, {"ct_r3", 149008}, {"ct_r4", 149010}}));
         }},
        {"DUNGEON_STAGE_REWARD",
         [](ByteBuilder& b) {
             // Stage in column 2, then the rank range in 3 and 4: one column later than in the
             // plain rank rows.
             b.I32(150001).I32(150002).I32(150003).I32(150004);
             PutPairs(b, {{"sr_r1", 150006}, {"sr_r2", 150008}, {"sr_r3", 150010}, {"sr_r4", 150012}});
         },
         [](const VxDataManager& d) {
             // Keyed by stage. The list under it has the same type as the other rank tables, and
             // the stage itself is not among the row's fields compared below.
             const VxRankRewardList* list = d.GetStageRewardData(150002);
             ASSERT_NE(list, nullptr);
             ASSERT_EQ(list->size(), 1u);
             const VxRankRewardData& r = *list->front();
             EXPECT_EQ(r.id, 150001);
             EXPECT_EQ(r.rankFrom, 150003);
             EXPECT_EQ(r.rankTo, 150004);
             EXPECT_EQ(PairsOf(r.rewards),
                       (Pairs{{"sr_r1", 150006}, {"sr_r2", 150008}, {"sr_r3", 150010}, {"sr_r4", 150012}}));
         }},
        {"DUNGEON_WORLD_BOSS_REWARD", [](ByteBuilder& b) { RankRow(b, 151, "wbr"); },
         [](const VxDataManager& d) { CheckRank(d.RewardTables().m_worldBossRankRewardTable, 151, "wbr"); }},
        {"DUNGEON_GUARDIANBRIDGE_REWARD", [](ByteBuilder& b) { RankRow(b, 152, "gbr"); },
         [](const VxDataManager& d) {
             // Four rank tables share this check; number and prefix differ, so a row placed in
             // another one's list would fail.
             CheckRank(d.RewardTables().m_guardianBridgeRankRewardTable, 152, "gbr");
         }},
        {"DUNGEON_FLASH_REWARD", [](ByteBuilder& b) { RankRow(b, 153, "flr"); },
         [](const VxDataManager& d) { CheckRank(d.RewardTables().m_flashRankRewardTable, 153, "flr"); }},
        {"DUNGEON_ARENA_REWARD", [](ByteBuilder& b) { RankRow(b, 154, "arr"); },
         [](const VxDataManager& d) { CheckRank(d.RewardTables().m_arenaRankRewardTable, 154, "arr"); }},
        {"TUTORIAL",
         [](ByteBuilder& b) {
             b.I32(155001).Str("T_ARCADE_ENTER").Str("tu_text3").I32(155004);
             PutPairs(b, {{"tu_r1", 155006}, {"tu_r2", 155008}, {"tu_r3", 155010}, {"tu_r4", 155012}});
         },
         [](const VxDataManager& d) {
             // The quest type is parsed from its member name, while column 1 remains the key.
             const VxTutorialQuestData* q = d.GetTutorialQuestData(155001);
             ASSERT_NE(q, nullptr);
             EXPECT_EQ(q->id, 155001);
             EXPECT_EQ(q->questType, VxTutorialQuestType::T_ARCADE_ENTER);
             EXPECT_EQ(q->textA, "tu_text3");
             EXPECT_EQ(q->targetCount, 155004);
             EXPECT_EQ(PairsOf(q->rewards),
                       (Pairs{{"tu_r1", 155006}, {"tu_r2", 155008}, {"tu_r3", 155010}, {"tu_r4", 155012}}));
         }},
        {"CONTENTS",
         [](ByteBuilder& b) {
             // Four integers and four texts. With no pairs or special widths, it is mainly the
             // order of equal columns that is at stake.
             b.I32(156001).I32(156002).I32(156003).I32(156004);
             PutTexts(b, {"co_text5", "co_text6", "co_text7", "co_text8"});
         },
         [](const VxDataManager& d) {
             const VxGameModeData* m = d.GetGameModeData(156001);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->id, 156001);
             EXPECT_EQ(m->intA, 156002);
             EXPECT_EQ(m->intB, 156003);
             EXPECT_EQ(m->intC, 156004);
             EXPECT_EQ(m->textA, "co_text5");
             EXPECT_EQ(m->textB, "co_text6");
             EXPECT_EQ(m->textC, "co_text7");
             EXPECT_EQ(m->textD, "co_text8");
         }},
        {"DUNGEON_WORLD_BOSS",
         [](ByteBuilder& b) {
             b.I32(157001).Str("wb_text2").Str("wb_text3").I32(157004).I32(157005);
             PutPairs(b, {{"wb_r1", 157007}, {"wb_r2", 157009}, {"wb_r3", 157011}, {"wb_r4", 157013}});
         },
         [](const VxDataManager& d) {
             const VxDungeonWorldBossData* w = d.GetDungeonWorldBossData(157001);
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->id, 157001);
             EXPECT_EQ(w->textA, "wb_text2");
             EXPECT_EQ(w->textB, "wb_text3");
             EXPECT_EQ(w->intA, 157004);
             EXPECT_EQ(w->intB, 157005);
             EXPECT_EQ(PairsOf(w->rewards),
                       (Pairs{{"wb_r1", 157007}, {"wb_r2", 157009}, {"wb_r3", 157011}, {"wb_r4", 157013}}));
         }},
        {"DUNGEON_ARCADE",
         [](ByteBuilder& b) {
             // Group and stage are columns 3 and 4. The flag in column 6 is an integer 1 among
             // other integers, and a single float stands before the pairs.
             b.I32(158001)
                 .Str("ac_text2")
                 .I32(158003)
                 .I32(158004)
                 .I32(158005)
                 .I32(1)
                 .I32(158007)
                 .Str("ac_text8")
                 .Str("ac_text9")
                 .I32(158010)
                 .I32(158011)
                 .F32(12.5f);
             PutPairs(b, {{"ac_r1", 158014}, {"ac_r2", 158016}, {"ac_r3", 158018}, {"ac_r4", 158020}});
         },
         [](const VxDataManager& d) {
             const VxDungeonArcadeData* a = d.GetDungeonArcadeDataByIndex(158001);
             ASSERT_NE(a, nullptr);
             // Found by index and by the pair of group and stage; both must give the same record.
             EXPECT_EQ(d.GetDungeonArcadeData(158003, 158004), a);
             EXPECT_EQ(a->id, 158001);
             EXPECT_EQ(a->textA, "ac_text2");
             EXPECT_EQ(a->group, 158003);
             EXPECT_EQ(a->stage, 158004);
             EXPECT_EQ(a->intA, 158005);
             EXPECT_TRUE(a->flagA);
             EXPECT_EQ(a->numberH, 158007);
             EXPECT_EQ(a->textB, "ac_text8");
             EXPECT_EQ(a->textC, "ac_text9");
             EXPECT_EQ(a->intB, 158010);
             EXPECT_EQ(a->intC, 158011);
             EXPECT_EQ(a->valueA, 12.5f);
             EXPECT_EQ(PairsOf(a->rewards),
                       (Pairs{{"ac_r1", 158014}, {"ac_r2", 158016}, {"ac_r3", 158018}, {"ac_r4", 158020}}));
         }},
        {"EVENT_SPECIAL_REPEAT",
         [](ByteBuilder& b) {
             // The flag in column 3 has to be 1, or the row would be dropped and the check would
             // find nothing. The negative id tests the widening.
             b.I32(-159001)
                 .Str("ev_name")
                 .I32(1)
                 .Str("ev_text4")
                 .Str("ev_start")
                 .Str("ev_end")
                 .Str("ev_text7");
         },
         [](const VxDataManager& d) {
             // -159001 becomes 2^64 - 159001, which is also the value to search for; the unsigned
             // 32-bit reading of the same bytes would be another id.
             const std::uint64_t id = static_cast<std::uint64_t>(std::int64_t{-159001});  // sign-extended
             const VxEventSpecialData* e = d.GetEventSpecialData(id);
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->m_eventId, id);
             EXPECT_EQ(e->m_eventName, "ev_name");
             EXPECT_EQ(e->m_extraText, "ev_text4");
             EXPECT_EQ(e->m_startTime, "ev_start");
             EXPECT_EQ(e->m_endTime, "ev_end");
             EXPECT_EQ(e->m_extraText2, "ev_text7");
         }},
        {"EVENT_SPECIAL_REPEAT_SHOP",
         [](ByteBuilder& b) {
             // Five goods pairs fill columns 5 to 14, four cost pairs 15 to 22, and the ids come
             // last.
             b.I32(160001).Str("evs_name").I32(160003).I32(160004);
             PutPairs(b, {{"evs_g1", 160006},
                          {"evs_g2", 160008},
                          {"evs_g3", 160010},
                          {"evs_g4", 160012},
                          {"evs_g5", 160014}});
             // Cash as the first cost makes the row an offer for the store, which is what
             // registers its product ids.
             PutPairs(b, {{"현금", 160016}, {"evs_c2", 160018}, {"evs_c3", 160020}, {"evs_c4", 160022}});
             b.Str("evs_id_a").Str("evs_id_b");
         },
         [](const VxDataManager& d) {
             // Read from the table itself, because the event shop's look-ups leave cash rows out.
             ASSERT_EQ(d.EventTables().m_eventSpecialShopDataTable.size(), 1u);
             const VxEventSpecialShopData& s = *d.EventTables().m_eventSpecialShopDataTable[0];
             EXPECT_EQ(s.m_idx, 160001);
             EXPECT_EQ(s.m_name, "evs_name");
             EXPECT_EQ(s.m_eventId, 0u);
             EXPECT_EQ(s.m_buyLimit, 160003);
             EXPECT_EQ(s.m_adBuyLimit, 160004);
             EXPECT_EQ(PairsOf(s.m_goods), (Pairs{{"evs_g1", 160006},
                                                  {"evs_g2", 160008},
                                                  {"evs_g3", 160010},
                                                  {"evs_g4", 160012},
                                                  {"evs_g5", 160014}}));
             EXPECT_EQ(PairsOf(s.m_costs),
                       (Pairs{{"현금", 160016}, {"evs_c2", 160018}, {"evs_c3", 160020}, {"evs_c4", 160022}}));
             EXPECT_EQ(s.m_productIdA, "evs_id_a");
             EXPECT_EQ(s.m_productIdB, "evs_id_b");
             const VxShopData* ids = d.GetShopDataByProductID("evs_id_a");
             ASSERT_NE(ids, nullptr);
             EXPECT_EQ(ids->m_productIdB, "evs_id_b");
             // The price is the amount of the first cost, found here by the second id.
             EXPECT_EQ(d.GetPriceByProductID("evs_id_b"), 160016);
         }},
        {"EVENT_STARTER", [](ByteBuilder& b) { DayRow(b, 161, "est"); },
         [](const VxDataManager& d) { CheckDay(d.EventTables().m_evnetStarterDataTable, 161, "est"); }},
        {"EVENT_NEWSEASON_MEMBER", [](ByteBuilder& b) { DayRow(b, 162, "ens"); },
         [](const VxDataManager& d) {
             CheckDay(d.EventTables().m_evnetNewSeasonMemberDataTable, 162, "ens");
         }},
        {"EVENT_DAY7_PRESENT", [](ByteBuilder& b) { DayRow(b, 163, "ed7"); },
         [](const VxDataManager& d) {
             CheckDay(d.EventTables().m_evnetWeekDataTable, 163, "ed7");
             // The look-up takes the day of column 1, 163001, and returns the record that the list
             // owns.
             EXPECT_EQ(d.GetEventWeekData(163001), d.EventTables().m_evnetWeekDataTable.front().get());
         }},
        {"PACKAGE_DAILYPRESENT",
         [](ByteBuilder& b) {
             // The third column is 16 bits wide and followed by a pair's name, so a 32-bit read
             // would eat into that name.
             b.I32(164001).Str("pd_name").I16(-16403);
             PutPairs(b, {{"pd_r1", 164005}, {"pd_r2", 164007}, {"pd_r3", 164009}, {"pd_r4", 164011}});
         },
         [](const VxDataManager& d) {
             // Keyed by the package name, not the index.
             const VxPackageDailyPresentData* p = d.GetPackageDailyPresentData("pd_name");
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_idx, 164001);
             EXPECT_EQ(p->m_name, "pd_name");
             EXPECT_EQ(p->m_extraValue, -16403);  // an i16 widened with its sign
             EXPECT_EQ(PairsOf(p->m_rewards),
                       (Pairs{{"pd_r1", 164005}, {"pd_r2", 164007}, {"pd_r3", 164009}, {"pd_r4", 164011}}));
         }},
        {"PACKAGE_ACHIEVEMENT",
         [](ByteBuilder& b) {
             b.I32(165001).I32(165002).I32(165003).I32(165004);
             PutPairs(b, {{"pa_p1", 165006}, {"pa_p2", 165008}, {"pa_p3", 165010}, {"pa_p4", 165012}});
         },
         [](const VxDataManager& d) {
             // Rows are grouped by the package id in column 2, and the row's own index in column 1
             // is just a field.
             const VxPackageAchievementGroup* g = d.GetPackageAchivementGroupData(165002);
             ASSERT_NE(g, nullptr);
             ASSERT_EQ(g->m_rows.size(), 1u);
             const VxPackageAchievementData& s = *g->m_rows[0];
             EXPECT_EQ(s.m_idx, 165001);
             EXPECT_EQ(s.m_packageId, 165002);
             EXPECT_EQ(s.m_needLevel, 165003);
             EXPECT_EQ(s.m_extraValue, 165004);
             EXPECT_EQ(PairsOf(s.m_presents),
                       (Pairs{{"pa_p1", 165006}, {"pa_p2", 165008}, {"pa_p3", 165010}, {"pa_p4", 165012}}));
         }},
        {"BUFF",
         [](ByteBuilder& b) {
             b.I32(166001).Str("STONE_ENCHANT").Str("bf_name").Str("bf_icon").I32(166005).I32(166006);
         },
         [](const VxDataManager& d) {
             const VxBuffData* f = d.GetAssistBuffData(166001);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->m_idx, 166001);
             EXPECT_EQ(f->m_kind, VxBuffKind::STONE_ENCHANT);
             EXPECT_EQ(f->m_nameKey, "bf_name");
             EXPECT_EQ(f->m_iconName, "bf_icon");
             EXPECT_EQ(f->m_extraValue, 166005);
             EXPECT_EQ(f->m_percent, 166006);
             // Reachable by index and by kind, with one record behind both.
             EXPECT_EQ(d.GetBuffDataByType(VxBuffKind::STONE_ENCHANT), f);
         }},
        {"BUFF_MANAGER",
         [](ByteBuilder& b) {
             b.I32(167001).Str("bm_item").I32(167003).I32(167004);
             // Columns 5 to 8 are buff ids. They name no row of BUFF, whose index is 166001, and
             // the load is still expected to succeed.
             for (int c = 5; c <= 8; ++c) b.I32(167000 + c);
         },
         [](const VxDataManager& d) {
             const VxBuffProductData* p = d.GetBuffProductData("bm_item");
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_idx, 167001);
             EXPECT_EQ(p->m_itemName, "bm_item");
             EXPECT_EQ(p->m_extraValue, 167003);
             EXPECT_EQ(p->m_displayValue, 167004);
             EXPECT_EQ(p->m_buffIds, (std::vector<std::int32_t>{167005, 167006, 167007, 167008}));
             // Order counts from 0 over the loaded products; with one product it is the first.
             EXPECT_EQ(d.GetBuffProductDataByOrder(0), p);
         }},
        {"ACHIEVEMENT_DAILY",
         [](ByteBuilder& b) {
             b.I32(168001);
             AchievementTail(b, 168, "SHOP_GAMBLE_SKILL", "ad");
         },
         [](const VxDataManager& d) {
             // The category is expected from the table that was read; the row has no column for
             // it.
             CheckCategoryAchievement(d, 168, VxAchievementKind::SHOP_GAMBLE_SKILL,
                                      VxAchievementCategory::AC_DAILY, "ad");
         }},
        {"ACHIEVEMENT_INFINITY",
         [](ByteBuilder& b) {
             b.I32(169001);
             AchievementTail(b, 169, "DUNGEON_TREASURE_ENTER_IN", "ai");
         },
         [](const VxDataManager& d) {
             CheckCategoryAchievement(d, 169, VxAchievementKind::DUNGEON_TREASURE_ENTER_IN,
                                      VxAchievementCategory::AC_INFINITY, "ai");
         }},
        {"ACHIEVEMENT_STEP",
         [](ByteBuilder& b) {
             b.I32(170001);
             AchievementTail(b, 170, "ITEM_TRANSCEND_COUNT_MOUNT", "as");
         },
         [](const VxDataManager& d) {
             CheckCategoryAchievement(d, 170, VxAchievementKind::ITEM_TRANSCEND_COUNT_MOUNT,
                                      VxAchievementCategory::AC_STEP, "as");
             // Step achievements also have an index by kind. The record in it must be the one in
             // the category list, hence the address.
             const auto* first = d.AchievementTables().m_achievementStepCategory.Find(
                 VxAchievementKind::ITEM_TRANSCEND_COUNT_MOUNT);
             ASSERT_NE(first, nullptr);
             EXPECT_EQ(
                 first->get(),
                 vxtest::Found(d.GetAchievementByCategory(VxAchievementCategory::AC_STEP)).front().get());
         }},
        {"ACHIEVEMENT_EVENT",
         [](ByteBuilder& b) {
             // The event id has its top bit set, which makes it negative as a signed 64-bit value;
             // the cast passes the same bits to I64.
             b.I32(171001).I64(static_cast<std::int64_t>(0x8000'0001'0017'1002ULL));
             AchievementTail(b, 171, "EVENT_DUNGEON_CHICKEN_WORLD_ENTER", "ae");
         },
         [](const VxDataManager& d) {
             ASSERT_EQ(d.AchievementTables().m_achievementEventTable.size(), 1u);
             // Stored unsigned; the reader sets no category, so the row carries 0 (AC_INFINITY).
             CheckAchievement(*d.AchievementTables().m_achievementEventTable[0], 171,
                              VxAchievementKind::EVENT_DUNGEON_CHICKEN_WORLD_ENTER,
                              VxAchievementCategory::AC_INFINITY, 0x8000'0001'0017'1002ULL, "ae");
         }},
        {"BATTLEPASS_MISSION", [](ByteBuilder& b) { PassRow(b, 172, "bpm_pass", "bpm"); },
         [](const VxDataManager& d) {
             // The numbers and names differ by table, so a row filed under another pass kind
             // fails.
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_MISSION, 172, "bpm_pass", "bpm");
         }},
        {"BATTLEPASS_ACHIEVEMENT", [](ByteBuilder& b) { PassRow(b, 173, "bpa_pass", "bpa"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_ACHIEVEMENT, 173, "bpa_pass", "bpa");
         }},
        {"BATTLEPASS_DAILY", [](ByteBuilder& b) { PassRow(b, 174, "bpd_pass", "bpd"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_DAILY, 174, "bpd_pass", "bpd");
         }},
        {"BATTLEPASS_TOPSTAGE_LV1",
         [](ByteBuilder& b) { PassRow(b, 175, "스테이지 달성 배틀 패스 LV1", "bt1"); },
         [](const VxDataManager& d) {
             // The five top stage tables share a format but each has its own kind; a common kind
             // would make the list longer than 1.
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_TOP_STAGE_LV1, 175, "스테이지 달성 배틀 패스 LV1",
                       "bt1");
         }},
        {"BATTLEPASS_TOPSTAGE_LV2",
         [](ByteBuilder& b) { PassRow(b, 176, "스테이지 달성 배틀 패스 LV2", "bt2"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_TOP_STAGE_LV2, 176, "스테이지 달성 배틀 패스 LV2",
                       "bt2");
         }},
        {"BATTLEPASS_TOPSTAGE_LV3",
         [](ByteBuilder& b) { PassRow(b, 177, "스테이지 달성 배틀 패스 LV3", "bt3"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_TOP_STAGE_LV3, 177, "스테이지 달성 배틀 패스 LV3",
                       "bt3");
         }},
        {"BATTLEPASS_TOPSTAGE_LV4",
         [](ByteBuilder& b) { PassRow(b, 178, "스테이지 달성 배틀 패스 LV4", "bt4"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_TOP_STAGE_LV4, 178, "스테이지 달성 배틀 패스 LV4",
                       "bt4");
         }},
        {"BATTLEPASS_TOPSTAGE_LV5",
         [](ByteBuilder& b) { PassRow(b, 179, "스테이지 달성 배틀 패스 LV5", "bt5"); },
         [](const VxDataManager& d) {
             CheckPass(d, VxBattlePassKind::BATTLE_PASS_TOP_STAGE_LV5, 179, "스테이지 달성 배틀 패스 LV5",
                       "bt5");
         }},
        {"ITEM_REPLACEMENT",
         [](ByteBuilder& b) {
             b.I32(180001).Str("rep_group").Str("rep_target").Str("rep_label").I32(180005);
         },
         [](const VxDataManager& d) {
             // Rows are listed under the group name of column 2. The index 180001 has no field to
             // compare.
             const auto* group = d.GetItemReplacementDataGroup("rep_group");
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->size(), 1u);
             const VxItemReplacementData& r = *group->front();
             EXPECT_EQ(r.GroupName, "rep_group");
             EXPECT_EQ(r.TargetName, "rep_target");
             EXPECT_EQ(r.LabelText, "rep_label");
             EXPECT_EQ(r.Weight, 180005);
         }},
        {"OPTION_GROUP", [](ByteBuilder& b) { b.I32(181001).Str("og_group").Str("og_option").I32(181004); },
         [](const VxDataManager& d) {
             // Grouped by name as well. The weight is the last column, so its width also decides
             // where the trailer is looked for.
             const auto* group = d.GetItemRandomOptionData("og_group");
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->size(), 1u);
             const VxItemOptionGroupData& o = *group->front();
             EXPECT_EQ(o.Code, 181001);
             EXPECT_EQ(o.GroupName, "og_group");
             EXPECT_EQ(o.OptionName, "og_option");
             EXPECT_EQ(o.Weight, 181004);
         }},
        {"ITEM_REPLACEMENT_SELECT",
         [](ByteBuilder& b) { b.I32(182001).Str("sel_group").Str("sel_item").Str("sel_text4"); },
         [](const VxDataManager& d) {
             // The fourth text is written but not compared; it still has to be read so that the
             // row ends in the right place.
             const auto* group = d.GetItemReplacementSelectDataGroup("sel_group");
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->size(), 1u);
             const VxItemReplacementSelectData& s = *group->front();
             EXPECT_EQ(s.Code, 182001);
             EXPECT_EQ(s.GroupName, "sel_group");
             EXPECT_EQ(s.ItemName, "sel_item");
         }},
        {"ITEM_REPLACEMENT_PACKAGE", [](ByteBuilder& b) { b.I32(183001).Str("rpk_group").Str("rpk_item"); },
         [](const VxDataManager& d) {
             const auto* group = d.GetItemReplacementPackageDataGroup("rpk_group");
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->size(), 1u);
             EXPECT_EQ(group->front()->GroupName, "rpk_group");
             EXPECT_EQ(group->front()->ItemName, "rpk_item");
         }},
        {"ABILITY_AWAKENING_GROUP",
         [](ByteBuilder& b) {
             b.I32(184001)
                 .I32(184002)
                 .Str("awg_name")
                 .I32(184004)
                 .I32(184005)
                 .Str("awg_cost")
                 .I32(184007)
                 .I32(184008);
         },
         [](const VxDataManager& d) {
             // The key is column 2, the group id, which the next table's row refers to.
             const VxAbilityAwakeningGroupData* g = d.GetAbilityAwakeningGroupData(184002);
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->GroupId, 184002);
             EXPECT_EQ(g->Name, "awg_name");
             EXPECT_EQ(g->RequiredStage, 184004);
             EXPECT_EQ(g->Number5, 184005);
             EXPECT_EQ(g->CostItemName, "awg_cost");
             EXPECT_EQ(g->CostAmount, 184007);
             EXPECT_EQ(g->Number8, 184008);
         }},
        {"ABILITY_AWAKENING",
         [](ByteBuilder& b) {
             // Columns 9 to 14 alternate between number and option name, three pairs in all; the
             // option in column 8 stands alone.
             b.I32(185001)
                 .I32(185002)
                 .I32(184002)  // the group of ABILITY_AWAKENING_GROUP's row
                 .Str("aw_text4")
                 .I32(185005)
                 .I32(185006)
                 .Str("aw_text7")
                 .Str("aw_option")
                 .I32(185009)
                 .Str("aw_o10")
                 .I32(185011)
                 .Str("aw_o12")
                 .I32(185013)
                 .Str("aw_o14");
         },
         [](const VxDataManager& d) {
             // Found by the unique index in column 2. Columns 1, 4 and 6 have no comparison here.
             const VxAbilityAwakeningData* a = d.GetAbilityAwakeningDataByUniqueIdx(185002);
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->GroupId, 184002);
             EXPECT_EQ(a->UniqueIndex, 185002);
             EXPECT_EQ(a->Text7, "aw_text7");
             EXPECT_EQ(a->OptionName, "aw_option");
             // Number first, then name: the reverse of the item and amount pairs of other tables,
             // so PairsOf is not used.
             ASSERT_EQ(a->Options.size(), 3u);
             EXPECT_EQ(a->Options[0].Number, 185009);
             EXPECT_EQ(a->Options[0].OptionName, "aw_o10");
             EXPECT_EQ(a->Options[1].Number, 185011);
             EXPECT_EQ(a->Options[1].OptionName, "aw_o12");
             EXPECT_EQ(a->Options[2].Number, 185013);
             EXPECT_EQ(a->Options[2].OptionName, "aw_o14");
             // Rows are also collected under group and type, columns 3 and 5, and that list must
             // hold the same record.
             const VxAbilityAwakeningTypeData* type = d.GetAbilityAwakeningTypeData(184002, 185005);
             ASSERT_NE(type, nullptr);
             EXPECT_EQ(type->TypeId, 185005);
             ASSERT_EQ(type->Rows.size(), 1u);
             EXPECT_EQ(type->Rows[0].get(), a);
         }},
        {"LANG_GUIDE", [](ByteBuilder& b) { b.I32(186001).Str("guide_text"); },
         [](const VxDataManager& d) {
             // The look-up returns the text by pointer, so null for a missing id can be told from
             // an empty text.
             const std::string* text = d.GetGuideMassage(186001);
             ASSERT_NE(text, nullptr);
             EXPECT_EQ(*text, "guide_text");
         }},
        {"SLANG_ID", [](ByteBuilder& b) { b.Str("slangword"); },
         [](const VxDataManager& d) {
             // The table has one text column, and the words are kept as a plain list.
             EXPECT_EQ(d.TutorialTables().m_slangTable, (Texts{"slangword"}));
             // The word is found inside a longer sentence and in spite of its two capital letters.
             EXPECT_TRUE(d.IsSlang("a SlangWord here"));
         }},
    };
    return tables;
}

// The fixture provides WriteTable for the files and the manager behind dm().
class GoldenRowsTest : public vxtest::TableFixture {};

// First the list is compared with the load sequence, then all files are written, loaded in one run
// and checked. A new table in the sequence fails here until it gets a golden row.
TEST_F(GoldenRowsTest, EveryGameDataTableReadsItsHandWrittenRow) {
    // A case for every asset of the load sequence, and none besides.
    std::set<std::string_view> assets;
    // insert reports false in second for a name already present, which catches a table listed
    // twice.
    for (const GoldenTable& t : Tables()) EXPECT_TRUE(assets.insert(t.asset).second) << t.asset << " twice";
    const auto& sequence = VxDataManager::GameDataAssets();
    // Together with the loop below this catches a golden row whose table is not in the sequence.
    EXPECT_EQ(assets.size(), sequence.size());
    for (std::string_view asset : sequence)
        EXPECT_EQ(assets.count(asset), 1u) << asset << " has no golden row";

    for (const GoldenTable& t : Tables()) {
        // A file is the marker, the row count, a prefix, the rows and the trailer. The count is 1,
        // so the reader must find the trailer directly after the single row.
        ByteBuilder file;
        file.Marker().I32(1).Prefix(0xA55A);  // the prefix is skipped unread, whatever it holds
        t.row(file);
        // The trailer carries the digest and goes last, once the row's bytes are in the builder.
        file.Trailer(kKey);
        WriteTable(t.asset, file.bytes());
    }
    // The files have to be in place before this, because one run reads the whole sequence and some
    // rows refer to others, such as the recipe to its item.
    RunToEnd(dm().Load());
    ASSERT_TRUE(dm().IsLoaded());

    // Each row ended exactly where its trailer begins: the digest over marker, count and row matched.
    ASSERT_EQ(dm().LoadReports().size(), sequence.size());
    for (const VxTableLoadReport& r : dm().LoadReports()) {
        SCOPED_TRACE(r.asset);
        EXPECT_TRUE(r.found);
        EXPECT_TRUE(r.parsed);
        EXPECT_EQ(r.rowsRead, 1);
        // Checked is tested apart from matched, so that a digest that was not verified at all
        // fails by itself.
        EXPECT_TRUE(r.digestChecked);
        EXPECT_TRUE(r.digestMatched);
    }
    // A second pass, after the load, since records may draw on several tables. The trace adds the
    // asset name to failures inside the shared check functions.
    for (const GoldenTable& t : Tables()) {
        SCOPED_TRACE(t.asset);
        t.check(dm());
    }
}

}  // namespace
