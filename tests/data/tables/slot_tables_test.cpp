// Slot expansion, collection, mount and referral-quest rows, and the holdings no table fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/slot_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
// Adds default enumeration cells to the row helper, so a case names a kind only when it matters.
class SlotTablesTest : public vxtest::TableRowsTest {
protected:
    // The base set-up runs first, then the defaults are stored per asset. Row() copies them and
    // writes the case's own cells over them, which is how the "rings" row below becomes ACCESSORY
    // while the other collections stay WEAPON. Without a default, the kind column would be written
    // as an empty text.
    void SetUp() override {
        TableRowsTest::SetUp();
        Defaults("SLOT_EXPANSION", {{"kind", "SKILL"}});
        Defaults("SLOT_EXPANSION_PRESET", {{"kind", "HUNTER"}});
        Defaults("ITEM_COLLECTION", {{"kind", "WEAPON"}});
        Defaults("RECOMMAND_QUEST", {{"kind", "RQ_CLEAR_STAGE"}});
    }
};

TEST_F(SlotTablesTest, SlotLevelsMayRepeatAndTheEarlierRowAnswers) {
    ASSERT_TRUE(Load("SLOT_EXPANSION", {{{"id", "1"},
                                         {"slot_level", "1"},
                                         {"slot_count", "4"},
                                         {"level_limit", "30"},
                                         {"price_item", "gem"},
                                         {"price_amount", "200"}},
                                        {{"id", "2"}, {"slot_level", "1"}, {"slot_count", "9"}}}));
    ASSERT_TRUE(Load("SLOT_EXPANSION_PRESET", {{{"id", "1"}, {"slot_level", "0"}, {"slot_count", "1"}}}));
    // The argument is the slot level, not the row id. Both rows have level 1, so the first one in
    // the file answers with count 4, and the row with count 9 is not reached this way.
    const VxSlotExpansionData* skill = dm().GetSlotExpansionData(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->SlotCount, 4);
    EXPECT_EQ(skill->Kind, VxSlotExpansionKind::SKILL);
    EXPECT_EQ(skill->LevelLimit, 30);
    EXPECT_EQ(skill->Price.itemName, "gem");
    EXPECT_EQ(skill->Price.amount, 200);
    // Level 0 exists only among the presets and level 1 only in the plain list, so each query must
    // miss where the other one hits.
    EXPECT_EQ(dm().GetSlotExpansionData(0), nullptr);  // the two lists are apart
    EXPECT_EQ(Found(dm().GetSlotExpansionPresetData(0)).Kind, VxSlotExpansionKind::HUNTER);
    EXPECT_EQ(dm().GetSlotExpansionPresetData(1), nullptr);
}

TEST_F(SlotTablesTest, CollectionsKeepAllFiveNamesAndCountByKind) {
    ASSERT_TRUE(
        Load("ITEM_COLLECTION", {{{"id", "4"}, {"name", "swords"}, {"item_1", "A"}, {"item_3", "B"}},
                                 {{"id", "2"}, {"name", "more swords"}, {"item_1", "B"}},
                                 {{"id", "9"}, {"name", "rings"}, {"kind", "ACCESSORY"}, {"item_5", "R"}}}));
    struct Case {
        const char* item;
        const char* collection;  // null: none
    };
    // B stands in both "swords" and "more swords". The answer is "swords", the earlier row in the
    // file, even though its id 4 is higher than 2, so file order decides and not id order.
    for (const Case& c : {Case{"A", "swords"}, Case{"B", "swords"}, Case{"R", "rings"}, Case{"Z", nullptr}}) {
        const VxItemCollectionData* row = dm().GetItemCollectionData(c.item);
        if (!c.collection) {
            EXPECT_EQ(row, nullptr) << c.item;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.item;
        EXPECT_EQ(row->Name, c.collection) << c.item;
    }
    // Cells that were left out stay as empty texts, so item_3 is still found at index 2 and the
    // list is always five long here.
    EXPECT_EQ(Found(dm().GetItemCollectionData("A")).ItemNames,
              (std::vector<std::string>{"A", "", "B", "", ""}));
    // The count is of collections and not of their items: the two WEAPON rows give 2, although
    // they name three items between them.
    EXPECT_EQ(dm().GetCollectionCountByType(VxItemKind::WEAPON), 2);
    EXPECT_EQ(dm().GetCollectionCountByType(VxItemKind::ACCESSORY), 1);
    EXPECT_EQ(dm().GetCollectionCountByType(VxItemKind::HOLY), 0);
    // Id 2 was filed by the load above and this file holds it only once, so the repeat check also
    // covers rows kept from an earlier load.
    ExpectError("collection id 2 repeats");
    EXPECT_FALSE(Load("ITEM_COLLECTION", {{{"id", "2"}, {"name", "again"}}}));
}

TEST_F(SlotTablesTest, MountRowsGiveTheWeaponAtZeroAndTheAccessoryAtOne) {
    ASSERT_TRUE(
        Load("ITEM_MOUNT_ITEM", {{{"key", "0"}, {"weapon_code", "1001"}, {"accessory_code", "3001"}},
                                 {{"key", "1"}, {"weapon_code", "1003"}, {"accessory_code", "3002"}}}));
    // The count is the number of rows, here one more than the highest key, 1.
    EXPECT_EQ(dm().GetMountItemMaxCount(), 2);
    struct Case {
        int key, position, code;
    };
    // Position 0 reads weapon_code and position 1 accessory_code. Any other position gives 0, and
    // so does key 2, which has no row, so 0 stands for "no item" in both cases.
    for (const Case& c :
         {Case{0, 0, 1001}, Case{0, 1, 3001}, Case{1, 1, 3002}, Case{1, 2, 0}, Case{1, -1, 0}, Case{2, 0, 0}})
        EXPECT_EQ(dm().GetMountItemIndex(c.key, c.position), c.code) << c.key << "/" << c.position;
    ExpectError("mount row key 1 repeats");
    EXPECT_FALSE(Load("ITEM_MOUNT_ITEM", {{{"key", "1"}}}));
}

TEST_F(SlotTablesTest, ReferralQuestsKeepOnlyPositiveRewards) {
    ASSERT_TRUE(Load("RECOMMAND_QUEST", {{{"id", "1"},
                                          {"kind", "RQ_CONNECTED_DAY"},
                                          {"target_count", "3"},
                                          {"reward_1", "a"},
                                          {"reward_2", "gem"},
                                          {"reward_2_amount", "10"},
                                          {"reward_3", "gold"},
                                          {"reward_3_amount", "-5"}}}));
    const VxRecommendQuestData* quest = dm().GetRecommendQuestData(1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Kind, VxRecommendQuestKind::RQ_CONNECTED_DAY);
    EXPECT_EQ(quest->TargetCount, 3);
    // Three rewards are named but one is kept: "a" has no amount cell and therefore 0, and "gold"
    // has -5. The kept ones close up, so the "gem" of reward_2 sits at index 0; an index in
    // Rewards does not tell the column number.
    ASSERT_EQ(quest->Rewards.size(), 1u);
    EXPECT_EQ(quest->Rewards[0].itemName, "gem");
    EXPECT_EQ(dm().GetRecommendQuestData(2), nullptr);
    // The kind cell is matched by member name, and an unknown name fails the whole load instead of
    // falling back to a default kind.
    ExpectError("'RQ_LOGIN' names no member");
    EXPECT_FALSE(Load("RECOMMAND_QUEST", {{{"id", "2"}, {"kind", "RQ_LOGIN"}}}));
}

TEST_F(SlotTablesTest, HoldingsWithoutATableAnswerNothing) {
    // Each slot kind is asked, so a count of 0 goes together with null rows and null prices;
    // callers have to check the pointer before they read a price.
    for (auto kind : {VxSlotKind::HUNTER_PRESET, VxSlotKind::SKILL_PRESET, VxSlotKind::SKILL_SLOT}) {
        EXPECT_EQ(dm().GetSloptMaxCount(kind), 0);
        EXPECT_EQ(dm().GetSlotData(kind, 0), nullptr);
        EXPECT_EQ(dm().GetSlotPriceData(kind, 0), nullptr);
    }
    EXPECT_EQ(dm().GetGuardianItemData("a"), nullptr);
    EXPECT_EQ(dm().GetGuardianItemLinkData("a"), nullptr);
    EXPECT_EQ(dm().GetGuardianEnchantGroupData("a"), nullptr);
    EXPECT_EQ(dm().GetGuardianEnchantData("a", "b", 1), nullptr);
    EXPECT_EQ(VxGuardianEnchantData::GetStatText(VxGuardianStatKind::ATTACK), "");
}

}  // namespace
