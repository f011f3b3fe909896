// The character: level and experience, goods by name and currencies by code, passive levels, ability
// awakening, small stores, dungeon progress and hunter records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/awakening_tables.h"
#include "model/character_info.h"
#include "model/element_dungeon_info.h"
#include "model_fixture.h"

namespace {

using vxtest::ModelFixture;

// Goods hands out unique ids from m_nextUid, starting at 1. Tests that also add items by hand use
// ids well above these, such as 90 and 91, to avoid a clash.
class CharacterInfoTest : public ModelFixture {
protected:
    VxCharacterInfo ch;
    std::uint64_t m_nextUid = 1;

    // An owned item of a new row with that name; confirmed and working amounts as given.
    std::shared_ptr<VxItemInfo> Goods(const std::string& name, double confirmed, double working) {
        // Codes start at 1001, clear of the small codes used for currencies. A row is added only
        // for a new name; a second item of that name takes the existing row's code, so the two can
        // be summed by code.
        const auto code = static_cast<std::int32_t>(1000 + m_nextUid);
        if (!dm().GetItemDataByString(name)) ItemRow(code, name);
        const std::int32_t rowCode = dm().GetItemDataByString(name)->Code;
        const auto item = Own(ch, m_nextUid++, static_cast<std::uint32_t>(rowCode), 1);
        // The confirmed amount has to be set first, because SetValue moves the working copy along
        // with it and would overwrite a working amount set earlier.
        item->m_amount.SetValue(confirmed);
        item->m_amount.SetWorking(working);
        return item;
    }
};

TEST_F(CharacterInfoTest, ANewCharacterStartsEmpty) {
    EXPECT_EQ(ch.GetLevel(), 0);
    EXPECT_EQ(ch.m_recordMark, 0);
    // The current stage starts at 1 while the top stage starts at 0, meaning nothing cleared, so
    // the next stage of a new character is 1.
    EXPECT_EQ(ch.m_dungeonInfo.m_stage, 1u);
    EXPECT_EQ(ch.m_dungeonInfo.m_topStage, 0u);
    EXPECT_EQ(ch.m_prevExpData, nullptr);
    for (bool flag : ch.m_flags) EXPECT_FALSE(flag);
    EXPECT_TRUE(ch.m_items.empty());
}

TEST_F(CharacterInfoTest, SetLevelRefreshesTheExperienceRowsOnlyOnAChange) {
    ExpRow(4, 400);
    ExpRow(5, 500);
    // The experience is set before the level and is not reset by SetLevel, which only looks up the
    // rows for the new level and the one below it.
    ch.m_exp = 250;
    ch.SetLevel(5);
    ASSERT_NE(ch.m_expData, nullptr);
    ASSERT_NE(ch.m_prevExpData, nullptr);
    EXPECT_EQ(ch.m_prevExpData->level, 4);
    // Starting from -1 shows that both outputs are written, also when the answer is 0.
    double current = -1, needed = -1;
    ch.GetExpValues(current, needed);
    EXPECT_EQ(current, 250);
    EXPECT_EQ(needed, 500);
    // The rate is gathered over needed experience: 250 / 500 = 0.5.
    EXPECT_FLOAT_EQ(ch.GetExpRate(), 0.5f);

    // Clearing the pointer by hand makes a skipped lookup visible. It also means that table rows
    // loaded later are not noticed until the level really changes.
    ch.m_expData = nullptr;  // the same level does not look the rows up again
    ch.SetLevel(5);
    EXPECT_EQ(ch.m_expData, nullptr);

    // A change to a level without rows sets both pointers to null instead of keeping the rows of
    // level 5.
    ch.SetLevel(9);  // no rows for 8 and 9
    EXPECT_EQ(ch.m_expData, nullptr);
    EXPECT_EQ(ch.m_prevExpData, nullptr);
    ch.GetExpValues(current, needed);
    EXPECT_EQ(current, 0);  // even with experience gathered
    EXPECT_EQ(needed, 0);
    EXPECT_EQ(ch.GetExpRate(), 0.0f);

    ExpRow(0, 0);  // a row that needs nothing gives a rate of 0, not a division by 0
    // Going from 9 to 0 counts as a change, so the row just added is looked up.
    ch.SetLevel(0);
    EXPECT_EQ(ch.GetExpRate(), 0.0f);
}

TEST_F(CharacterInfoTest, GoodsByNameReadTheFirstItemAndCodesSumConfirmedAmounts) {
    ItemRow(3, "다이아", VxItemKind::VIRTUAL_CURRENCY);
    ItemRow(4, "골드", VxItemKind::VIRTUAL_CURRENCY);
    // Two items under one name with different amounts keep the readings apart: by name the answer
    // is 7, the working amount of the first, and by code it is 10 + 4 = 14.
    Goods("물약", 10, 7);
    Goods("물약", 4, 4);
    EXPECT_EQ(ch.GetGoodsAmount("물약"), 7);  // the working copy of the first one only
    EXPECT_EQ(ch.GetGoodsAmount("없는 물건"), 0);
    EXPECT_EQ(ch.GetAmountByCode(ch.GetItemByName("물약")->m_code), 14);  // confirmed, every item
    EXPECT_EQ(ch.GetItemByName("물약"), ch.m_items.front());

    // The row alone is not enough; without an owned item the currency reads as 0.
    EXPECT_EQ(ch.GetDiamond(), 0);
    // Confirmed 30 and working 25 differ so that the next check proves GetDiamond reads the
    // working amount.
    Own(ch, 90, 3, 30)->m_amount.SetWorking(25);
    Own(ch, 91, 4, 1000);
    EXPECT_EQ(ch.GetDiamond(), 25);
    EXPECT_EQ(ch.GetGold(), 1000);
    EXPECT_EQ(ch.GetAvatarCurrency(), 0);
    EXPECT_TRUE(ch.HasItemCode(4));
    EXPECT_FALSE(ch.HasItemCode(100003));
}

TEST_F(CharacterInfoTest, GatingGoodsAreFoundByTheirExactNames) {
    struct Case {
        const char* name;
        double confirmed, working;
        bool adSkip, arena, trial, flash, potion;
    };
    // Each row names one item and says which of the five queries may answer yes. The ad skip needs
    // only ownership, even with amount 0. Tickets and keys go by the working amount, potions by
    // the confirmed one: 1 confirmed and 0 working passes, 0 and 3 does not. A trailing space or a
    // missing suffix makes another name.
    const Case cases[] = {
        {"광고 스킵 패키지", 0, 0, true, false, false, false, false},
        {"결투장 입장 티켓 (충전)", 1, 1, false, true, false, false, false},
        {"결투장 입장 티켓", 0, 2, false, true, false, false, false},  // working copies count
        {"결투장 입장 티켓 ", 5, 5, false, false, false, false, false},
        {"시련의 열쇠 (충전)", 1, 1, false, false, true, false, false},
        {"시련의 열쇠 (구매)", 1, 1, false, false, true, false, false},
        {"시련의 열쇠", 9, 9, false, false, false, false, false},
        {"벽력일섬 입장 티켓 (충전)", 1, 1, false, false, false, true, false},
        {"벽력일섬 입장 티켓", 1, 1, false, false, false, false, false},
        {"일반 스테미나 회복 물약", 1, 0, false, false, false, false, true},  // confirmed copies count
        {"희귀 스테미나 회복 물약", 2, 2, false, false, false, false, true},
        {"일반 스테미나 회복 물약", 0, 3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Only the items are cleared, not the table rows, so each case owns a single item while a
        // repeated name finds its earlier row.
        ch.m_items.clear();
        Goods(c.name, c.confirmed, c.working);
        EXPECT_EQ(ch.HasAdSkip(), c.adSkip) << c.name;
        EXPECT_EQ(ch.HasArenaTicket(), c.arena) << c.name;
        EXPECT_EQ(ch.HasTrialKey(), c.trial) << c.name;
        EXPECT_EQ(ch.HasFlashTicket(), c.flash) << c.name;
        EXPECT_EQ(ch.HasStaminaPotion(), c.potion) << c.name;
    }
}

TEST_F(CharacterInfoTest, ArenaTicketsAddBothStocks) {
    Goods("결투장 입장 티켓 (충전)", 0, 0);
    Goods("결투장 입장 티켓", 0, 0);
    EXPECT_FALSE(ch.HasArenaTicket());
    // The charged and the plain ticket stocks are added: -1 + 2 = 1 is above zero, so a negative
    // stock in one does not block the other. The working copies follow SetValue, which is why
    // setting the confirmed amounts is enough here.
    ch.GetItemByName("결투장 입장 티켓 (충전)")->m_amount.SetValue(-1);
    ch.GetItemByName("결투장 입장 티켓")->m_amount.SetValue(2);
    EXPECT_TRUE(ch.HasArenaTicket());
}

TEST_F(CharacterInfoTest, PickaxeTakesTheSturdyOneFirstWhenItsConfirmedStockIsPositive) {
    EXPECT_EQ(ch.GetPickaxe(), nullptr);
    // A confirmed 0 with a working 5 does not qualify, so owning the sturdy pickaxe does not by
    // itself return it.
    const auto sturdy = Goods("튼튼한 곡괭이", 0, 5);
    EXPECT_EQ(ch.GetPickaxe(), nullptr);
    const auto normal = Goods("일반 곡괭이", 2, 2);
    EXPECT_EQ(ch.GetPickaxe(), normal);
    // One confirmed piece is enough to put the sturdy pickaxe ahead of the normal one, whose stock
    // of 2 is larger.
    sturdy->m_amount.SetValue(1);
    EXPECT_EQ(ch.GetPickaxe(), sturdy);
}

TEST_F(CharacterInfoTest, NamedGoodsAreReplacedByName) {
    ch.SetGoodsInfo({"a", 1});
    const auto first = ch.GetGoodsInfo("a");
    // The setter puts a new object in place of the old one, so a pointer fetched earlier does not
    // follow the change and has to be fetched again.
    ch.SetGoodsInfo({"a", 2});
    ASSERT_NE(ch.GetGoodsInfo("a"), nullptr);
    EXPECT_EQ(ch.GetGoodsInfo("a")->m_amount, 2);
    EXPECT_EQ(first->m_amount, 1);  // a holder of the old entry keeps a live object
    EXPECT_EQ(ch.GetGoodsInfo("b"), nullptr);
    EXPECT_EQ(ch.m_goodsInfos.size(), 1u);
}

TEST_F(CharacterInfoTest, PassiveLevelsAreOnlyCreatedByGetOrAdd) {
    // Reading an unknown passive gives 0 and leaves the map empty, so a mere query never adds
    // entries.
    EXPECT_EQ(ch.GetPassiveLevel(7), 0);
    EXPECT_TRUE(ch.m_passiveLevels.empty());
    const auto tracker = ch.GetOrAddPassiveLevel(7);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetValue(), 0);
    // The tracker is the stored object itself: 3 + 2 written through it is what GetPassiveLevel
    // reads.
    tracker->SetValue(3);
    tracker->Add(2);
    EXPECT_EQ(ch.GetPassiveLevel(7), 5);
    EXPECT_EQ(ch.GetOrAddPassiveLevel(7), tracker);
    ch.ClearPassiveLevels();  // a window holding the old tracker keeps a live object
    EXPECT_EQ(tracker->GetValue(), 5);
    EXPECT_EQ(ch.GetPassiveLevel(7), 0);
}

TEST_F(CharacterInfoTest, AwakeningEntriesAndTheOpenedList) {
    // The row links entry 11 to group 30. HasAwakening is asked for the group, so without this row
    // the entry could not answer for 30.
    auto row = std::make_shared<VxAbilityAwakeningData>();
    row->GroupId = 30;
    row->UniqueIndex = 11;
    dm().AwakeningTables().m_abilityAwakeningTable.TryAdd(11, row);

    VxAwakeningNetInfo a;
    a.m_awakeningId = 11;
    a.m_value3 = 1;
    a.m_value4 = 2;
    a.m_value5 = 3;
    VxAwakeningNetInfo b = a;
    b.m_value3 = 9;
    // Both records carry id 11, so the later one wins and a single entry remains. The record's
    // m_value3 to m_value5 land in the entry's m_value1 to m_value3, hence 9 and 3 below.
    const std::vector<VxAwakeningNetInfo> records = {a, b};
    ch.SetAwakeningInfos(records);
    const VxAwakeningInfo* entry = ch.GetAwakeningInfo(11);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_uniqueIndex, 11);
    EXPECT_EQ(entry->m_value1, 9);
    EXPECT_EQ(entry->m_value3, 3);
    EXPECT_EQ(ch.m_awakeningInfos.size(), 1u);

    EXPECT_TRUE(ch.HasAwakening(30));  // covered by the entry's table row
    // Nothing is stored, because group 30 is already covered by the entry. The opened list holds
    // only groups that no entry accounts for, each once, as the doubled 31 shows.
    ch.AddOpenedAwakening(30);
    EXPECT_TRUE(ch.m_openedAwakenings.empty());
    EXPECT_FALSE(ch.HasAwakening(31));
    ch.AddOpenedAwakening(31);
    ch.AddOpenedAwakening(31);
    EXPECT_EQ(ch.m_openedAwakenings, (std::vector<std::int32_t>{31}));

    VxAwakeningLevelInfo l1;
    l1.m_awakeningId = 5;
    l1.m_value3 = 1;
    VxAwakeningLevelInfo l2 = l1;
    l2.m_value3 = 2;
    VxAwakeningLevelInfo other = l1;
    other.m_awakeningId = 6;
    ch.SetAwakeningLevelInfo(l1);
    ch.SetAwakeningLevelInfo(other);
    // The list goes from {5, 6} to {6, 5}: the level record is keyed by its awakening id alone,
    // and the different m_value3 does not make a second entry.
    ch.SetAwakeningLevelInfo(l2);
    ASSERT_EQ(ch.m_awakeningLevelInfos.size(), 2u);
    EXPECT_EQ(ch.m_awakeningLevelInfos.back()->m_awakeningId, 5);  // replaced: removed and appended
    EXPECT_EQ(ch.GetAwakeningLevelInfo(5)->m_value3, 2);
    EXPECT_EQ(ch.GetAwakeningLevelInfo(7), nullptr);
}

TEST_F(CharacterInfoTest, SmallStores) {
    ch.SetIntValue(1, 10);
    ch.SetIntValue(1, 11);
    EXPECT_EQ(ch.m_intValues.at(1), 11);
    const std::vector<std::uint32_t> codes = {4, 5};
    // A code put in beforehand shows that SetCodeList replaces the list; 9 is gone afterwards
    // rather than followed by 4 and 5.
    ch.m_codeList = {9};
    ch.SetCodeList(codes);
    EXPECT_EQ(ch.m_codeList, codes);
    ch.m_uidList = {8};
    EXPECT_TRUE(ch.ContainsUid(8));
    EXPECT_FALSE(ch.ContainsUid(9));
}

TEST_F(CharacterInfoTest, NextStageStopsAtTheLastStage) {
    struct Case {
        std::uint64_t top, next;
    };
    // The next stage is the top stage plus one, held to at most 4000: 3999 gives 4000, and so does
    // 5000. The addition comes before the limit, so the largest value wraps to 0 and passes under
    // it.
    for (const Case& c : {Case{0, 1}, Case{3998, 3999}, Case{3999, 4000}, Case{5000, 4000},
                          Case{UINT64_MAX, 0}}) {  // unsigned: the largest top stage wraps
        ch.m_dungeonInfo.m_topStage = c.top;
        EXPECT_EQ(ch.GetNextStage(), c.next) << c.top;
        // The limit applies to the next stage only; the stored top stage is returned as it is,
        // even above 4000.
        EXPECT_EQ(ch.GetTopStage(), c.top);
    }
    ch.AddStageClearCount();
    ch.AddStageClearCount();
    EXPECT_EQ(ch.m_dungeonInfo.m_stageClearCount, 2u);
    ch.ResetStageClearCount();
    EXPECT_EQ(ch.m_dungeonInfo.m_stageClearCount, 0u);
}

TEST_F(CharacterInfoTest, RecordValuesDefaultByKind) {
    using K = VxHunterRecordKind;
    struct Case {
        K kind;
        std::int64_t value;
    };
    // Without a stored record, slot skill and gamble levels read as 1, as nothing is below the
    // first level. The transcend level is the exception at 0, and counts, the connect day and a
    // kind outside the enum also give 0.
    const Case defaults[] = {
        {K::HUNTER_SLOT_SKILL_LEVEL, 1},
        {K::HUNTER_SLOT_SKILL_PRESET_LEVEL, 1},
        {K::SHOP_GAMBLE_WEAPON_LEVEL, 1},
        {K::SHOP_GAMBLE_HOLY_LV3_LEVEL, 1},
        {K::SHOP_GAMBLE_HOLY_TRANSCEND_LEVEL, 0},
        {K::SHOP_GAMBLE_WEAPON_COUNT, 0},
        {K::HUNTER_CONNECT_S_DAY, 0},
        {static_cast<K>(99), 0},
    };
    for (const Case& c : defaults) EXPECT_EQ(ch.GetRecordValue(c.kind), c.value) << ToString(c.kind);

    VxHunterRecordInfo record;
    record.m_kind = static_cast<std::int32_t>(K::HUNTER_SLOT_SKILL_LEVEL);
    record.m_value = 4;
    ch.SetRecordInfo(record);
    // Held from before the second record, to tell replacement from writing into the same object.
    const auto stored = ch.GetRecordInfo(K::HUNTER_SLOT_SKILL_LEVEL);
    record.m_value = 5;
    ch.SetRecordInfo(record);
    EXPECT_EQ(ch.GetRecordValue(K::HUNTER_SLOT_SKILL_LEVEL), 5);
    EXPECT_EQ(stored->m_value, 4);  // replaced, not written into
    EXPECT_EQ(ch.m_recordInfos.size(), 1u);
    EXPECT_EQ(ch.GetRecordInfo(K::SHOP_GAMBLE_RING_COUNT), nullptr);
}

TEST_F(CharacterInfoTest, ArcadeDefaultsAreFreshAndNotStored) {
    // Each call builds its own default with the asked id and m_value2 of 1. Changes made to such
    // an object are lost unless they are stored through SetArcadeInfo.
    const auto a = ch.GetArcadeInfoOrDefault(3);
    const auto b = ch.GetArcadeInfoOrDefault(3);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->m_arcadeId, 3);
    EXPECT_EQ(a->m_value2, 1);
    EXPECT_EQ(a->m_value3, 0);
    EXPECT_TRUE(ch.m_dungeonInfo.m_arcadeInfos.empty());

    VxArcadeDungeonInfo record;
    record.m_arcadeId = 3;
    record.m_value2 = 7;
    ch.m_dungeonInfo.SetArcadeInfo(record);
    // Once a record is stored, the same call returns the stored object, and later records are
    // written into it, so this pointer stays current.
    const auto stored = ch.GetArcadeInfoOrDefault(3);
    record.m_value2 = 8;
    record.m_value4 = 2;
    ch.m_dungeonInfo.SetArcadeInfo(record);
    EXPECT_EQ(ch.GetArcadeInfoOrDefault(3), stored);  // updated in place
    EXPECT_EQ(stored->m_value2, 8);
    EXPECT_EQ(stored->m_value4, 2);
    EXPECT_EQ(ch.m_dungeonInfo.m_arcadeInfos.size(), 1u);
}

TEST(ElementDungeonInfo, ElementRecordsKeepTheStoredObject) {
    VxElementDungeonInfo info;
    VxElementDungeonNetInfo record;
    record.m_elementId = 2;
    record.m_value = 3;
    info.SetElementInfo(record);
    // This object is expected to survive the second record, so a holder sees level 4 without
    // fetching it again.
    const auto stored = info.GetElementInfo(2);
    record.m_value = 4;
    info.SetElementInfo(record);
    EXPECT_EQ(info.GetElementInfo(2), stored);
    EXPECT_EQ(info.GetElementLevel(2), 4);
    // An unknown element reads as level 0 but has a null record, so only the level can be used
    // without a check.
    EXPECT_EQ(info.GetElementLevel(9), 0);
    EXPECT_EQ(info.GetElementInfo(9), nullptr);

    info.AddOpenedElement(1);
    info.AddOpenedElement(5);
    EXPECT_TRUE(info.IsElementOpened(5));
    info.ClearOpenedElements();
    EXPECT_FALSE(info.IsElementOpened(5));
    EXPECT_EQ(info.GetNextCursor(), 1u);
}

TEST(ElementDungeonInfo, WorldBossSeasonCountsDownToZero) {
    VxElementDungeonInfo info;
    VxWorldBossSeasonInfo season;
    // 2 minutes become 120 seconds. Ticks of 100 and 30 leave 20 and then 0 instead of -10, and
    // another tick keeps it at 0.
    season.m_remainMinutes = 2;
    info.SetWorldBossSeasonInfo(season);
    EXPECT_FLOAT_EQ(info.m_worldBossRemain, 120.0f);
    ASSERT_NE(info.m_worldBossSeason, nullptr);
    info.TickWorldBossTime(100.0f);
    EXPECT_FLOAT_EQ(info.m_worldBossRemain, 20.0f);
    info.TickWorldBossTime(30.0f);
    EXPECT_EQ(info.m_worldBossRemain, 0.0f);
    info.TickWorldBossTime(1.0f);
    EXPECT_EQ(info.m_worldBossRemain, 0.0f);

    // Without a personal record all 5 entries are left. With one, m_value4 counts those used: 5 -
    // 3 = 2.
    EXPECT_EQ(info.GetWorldBossEntriesLeft(), 5);
    VxWorldBossPersonalInfo personal;
    personal.m_value4 = 3;
    info.SetWorldBossPersonalInfo(personal);
    EXPECT_EQ(info.GetWorldBossEntriesLeft(), 2);
    // 5 minus the smallest 32-bit value is 2147483653, which is above the largest one, 2147483647,
    // so the result is held there.
    personal.m_value4 = INT32_MIN;  // a server figure that would overflow the difference
    info.SetWorldBossPersonalInfo(personal);
    EXPECT_EQ(info.GetWorldBossEntriesLeft(), INT32_MAX);
    EXPECT_TRUE(info.IsWorldBossOpen());
}

TEST(DungeonSlotSet, SlotCountsByKind) {
    VxDungeonSlotSet set;
    EXPECT_FALSE(set.HasAny());
    EXPECT_FALSE(set.IsFull(VxDungeonType::STAGE));
    // A slot holding 0 is free, so {0, 7} has one taken. That fills STAGE, but MISSION has two
    // slots and is full only once the 0 becomes 8.
    set.m_slots = {0, 7};
    EXPECT_TRUE(set.HasAny());
    EXPECT_TRUE(set.IsFull(VxDungeonType::STAGE));
    EXPECT_FALSE(set.IsFull(VxDungeonType::MISSION));
    set.m_slots = {8, 7};
    EXPECT_TRUE(set.IsFull(VxDungeonType::MISSION));
    EXPECT_TRUE(set.Contains(8));
    EXPECT_FALSE(set.Contains(9));
    EXPECT_EQ(VxDungeonSlotSet::GetSlotCount(VxDungeonType::MISSION), 2);
    EXPECT_EQ(VxDungeonSlotSet::GetSlotCount(VxDungeonType::WORLD_BOSS), 1);
}

}  // namespace
