/*
 * Tests the development item tools: the id counter, the records generated from a code or a name,
 * the grants of whole item families, and the XML files that give the selected character
 * consumables, weapons and weapon options. Ids come from one static counter, so the fixture's
 * reset makes the exact numbers below hold. The file tests pass XML text straight to the Read
 * methods and check what reached the character, its equip preset or the hunter. Options go to the
 * weapon equipped at that moment, so a weapon has to be in the slot before they are read.
 */
#include "devtools/test_manager.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "data/reader/data_manager.h"
#include "guide/order_popup_system.h"
#include "model/option_effect.h"
#include "test_id_fixture.h"

namespace {

class TestManagerTest : public vxtest::TestIdFixture {
protected:
    VxTestManager& Manager() { return *VxTestManager::Instance(); }
};

// The first call lifts the counter above the highest owned uid by a margin of 1000 and then steps
// it: 900 + 1000 + 1 = 1901. Later calls add one each, so the item with uid 5000 changes nothing.
TEST_F(TestManagerTest, TestIdsStartAboveTheOwnedItemsOncePerRun) {
    VxCharacterInfo& ch = SelectNewCharacter();
    ItemRow(7, "stone");
    Own(ch, 5, 7, 1);
    Own(ch, 900, 7, 1);
    EXPECT_EQ(VxTestManager::GetTestID(), 1901u);
    EXPECT_EQ(VxTestManager::GetTestID(), 1902u);
    Own(ch, 5000, 7, 1);  // arrives after the first call: not looked at again
    EXPECT_EQ(VxTestManager::GetTestID(), 1903u);
}

TEST_F(TestManagerTest, NoOwnedItemsGiveTheMarginPlusOne) {
    SelectNewCharacter();
    EXPECT_EQ(VxTestManager::GetTestID(), 1001u);
}

TEST_F(TestManagerTest, SkipInitBeforeAnyIdGivesOneAndALaterIdStillRisesAboveTheOwnedItems) {
    VxCharacterInfo& ch = SelectNewCharacter();
    ItemRow(7, "stone");
    Own(ch, 900, 7, 1);
    // The fourth argument skips the look at the owned items: the counter steps from 0 to 1,
    // although uid 900 is owned. The skip does not count as the first look, so the GetTestID call
    // below still makes the lift.
    const VxItemNetInfo record = VxTestManager::GenerateTestItem(7u, 0, 0, true, 1.0);
    EXPECT_EQ(record.m_key.m_uniqueId, 1u);
    EXPECT_EQ(VxTestManager::GetTestID(), 1901u);  // max(1, 900) + 1000, then one more
}

TEST_F(TestManagerTest, RecordFieldsAndCountTruncation) {
    SelectNewCharacter();
    struct Case {
        double count;
        std::int64_t amount;
    };
    // The count is cut toward zero, not rounded down: -1.5 gives -1, where a floor would give -2.
    // Zero and negative amounts are passed through, not refused.
    for (const Case c : {Case{2.9, 2}, Case{-1.5, -1}, Case{1.0, 1}, Case{0.0, 0}}) {
        const VxItemNetInfo r = VxTestManager::GenerateTestItem(321u, 4, 0, false, c.count);
        EXPECT_EQ(r.m_key.m_amount, c.amount) << c.count;
        EXPECT_EQ(r.m_key.m_flag, 0);
        EXPECT_EQ(r.m_key.m_itemCode, 321u);
        EXPECT_EQ(r.m_key.m_value5, 0);
        EXPECT_EQ(r.m_key.m_growthCount, 4);
        EXPECT_EQ(r.m_key.m_level, 0);
        EXPECT_TRUE(r.m_options.empty());
        EXPECT_TRUE(r.m_slots.empty());
        EXPECT_EQ(r.m_value1, 0);
        EXPECT_EQ(r.m_value2, 0);
    }
}

TEST_F(TestManagerTest, NameFormFindsTheRowAndAnUnknownNameFailsAfterUsingOneId) {
    SelectNewCharacter();
    ItemRow(55, "sword");
    std::string error;
    const auto found = VxTestManager::GenerateTestItem("sword", 2, 0, false, 1.0, error);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->m_key.m_itemCode, 55u);
    EXPECT_EQ(found->m_key.m_uniqueId, 1001u);
    // The id is drawn before the name is looked up, so this failure uses up 1002 and leaves a gap.
    // CurrentTestID then reads the counter without moving it.
    EXPECT_FALSE(VxTestManager::GenerateTestItem("no such item", 2, 0, false, 1.0, error).has_value());
    EXPECT_NE(error.find("no such item"), std::string::npos);
    EXPECT_EQ(VxTestManager::CurrentTestID(), 1002u);
}

TEST_F(TestManagerTest, FamilyGrantsAddOneNewItemPerMatchingRowOnEveryCall) {
    // Links() is state shared by the whole process, and the function set below refers to the local
    // messages vector. The saved links go back at the end so that no later popup calls into a
    // vector that is gone.
    const VxOrderPopupLinks saved = VxOrderPopupSystem::Links();
    std::vector<std::string> messages;
    VxOrderPopupSystem::Links().addSimpleMessage = [&](const std::string&, const std::string& text,
                                                       bool board) {
        messages.push_back(text + (board ? " (board)" : ""));
    };
    VxCharacterInfo& ch = SelectNewCharacter();
    // Books are matched by sub-kind and skills by kind: rows 1 and 3 belong to the book grant, row
    // 2 to the skill grant, row 4 to neither.
    ItemRow(1, "book a").SubKind = VxItemSubKind::SKILL_BOOK;
    ItemRow(2, "skill a", VxItemKind::SKILL);
    ItemRow(3, "book b").SubKind = VxItemSubKind::SKILL_BOOK;
    ItemRow(4, "stone");
    Manager().CreateTestSkillBookAllItem();
    EXPECT_EQ(ch.Items().size(), 2u);
    // A repeated grant does not top up the items already owned: two matching rows and two calls
    // give four items, each still with an amount of 1.
    Manager().CreateTestSkillBookAllItem();
    ASSERT_EQ(ch.Items().size(), 4u);
    EXPECT_EQ(ch.Items()[0]->m_code, 1);
    EXPECT_EQ(ch.Items()[1]->m_code, 3);
    EXPECT_NE(ch.Items()[0]->m_uniqueId, ch.Items()[2]->m_uniqueId);
    EXPECT_EQ(ch.Items()[0]->GetConfirmedAmount(), 1);
    Manager().CreateTestSkillAllItem();
    ASSERT_EQ(ch.Items().size(), 5u);
    EXPECT_EQ(ch.Items()[4]->m_code, 2);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"스킬북 아이템 생성 완료 (board)", "스킬북 아이템 생성 완료 (board)",
                                        "스킬 아이템 생성 완료 (board)"}));
    VxOrderPopupSystem::Links() = saved;
}

// A character with weapon 10 (uid 1) in the weapon slot of the selected preset.
class TestManagerFileTest : public TestManagerTest {
protected:
    // The rows come first, then the owned weapon, then the preset that refers to it by uid 1 and
    // code 10. The selected preset number matches the record's number, which is what lets
    // GetEquippedItem find the weapon. Rows 11 and 20 exist without being owned, for the files to
    // grant.
    void SetUp() override {
        TestManagerTest::SetUp();
        m_ch = &SelectNewCharacter();
        ItemRow(10, "test sword", VxItemKind::WEAPON).EquipSlot = VxEquipSlot::WEAPON;
        ItemRow(11, "test axe", VxItemKind::WEAPON).EquipSlot = VxEquipSlot::WEAPON;
        ItemRow(20, "potion");
        OptionRow(501, "ATK_POWER", {1, 5, 1, 5, 0, 0});
        OptionRow(502, "ATK_POWER", {1, 5, 1, 5, 0, 0});
        Own(*m_ch, 1, 10, 1);
        m_ch->m_selectedEquipPreset = 1;
        m_ch->SetEquipPresetInfo(vxtest::PresetRecord(1, {{1, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    }
    // Borrowed from the player model and set anew for each test.
    VxCharacterInfo* m_ch = nullptr;
};

TEST_F(TestManagerFileTest, TwoOptionElementsGiveExactlyTwoEffectsWithThreeValuesAndRollsOf100) {
    const auto weapon = m_ch->GetEquippedItem(VxEquipSlot::WEAPON);
    ASSERT_NE(weapon, nullptr);
    Manager().AddTestOption(*weapon, 501, {9, 9, 9});  // emptied before the file is read
    std::string error;
    // Four elements leave two options: the note is skipped for its element name, though its id 502
    // has a row, and option 999 is dropped because no row has that id. Neither makes the read
    // fail.
    ASSERT_TRUE(Manager().ReadTestWeaponOptions(R"(<test><weapon>
        <option idx="501" value1="1.5" value2="2" value3="3"/>
        <note idx="502" value1="1" value2="1" value3="1"/>
        <option idx="502" value1="4" value2="5" value3="6.25"/>
        <option idx="999" value1="4" value2="5" value3="6"/>
      </weapon></test>)",
                                                "test/test_option", error))
        << error;
    ASSERT_EQ(weapon->m_options.size(), 2u);
    const VxOptionEffect& first = *weapon->m_options[0];
    EXPECT_EQ(first.m_optionId, 501);
    EXPECT_EQ(first.m_values, (std::vector<double>{1.5, 2, 3}));
    EXPECT_EQ(first.m_rollPercents, (std::vector<std::uint8_t>{100, 100, 100}));
    EXPECT_EQ(weapon->m_options[1]->m_optionId, 502);
    EXPECT_EQ(weapon->m_options[1]->m_values, (std::vector<double>{4, 5, 6.25}));
}

TEST_F(TestManagerFileTest, AMissingAttributeFailsAtThatElementAndKeepsTheEarlierGrants) {
    std::string error;
    EXPECT_FALSE(Manager().ReadTestInventory(R"(<test><equip>
        <consumable idx="20" count="30"/>
        <consumable idx="20"/>
        <consumable idx="20" count="5"/>
      </equip></test>)",
                                             "test/test_iventory_item", error));
    EXPECT_NE(error.find("test/test_iventory_item: line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("count"), std::string::npos) << error;
    const auto granted = m_ch->GetItemsByKind(VxItemKind::CONSUMABLE);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->GetConfirmedAmount(), 30);

    const auto weapon = m_ch->GetEquippedItem(VxEquipSlot::WEAPON);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(Manager().ReadTestWeaponOptions(R"(<test><weapon>
        <option idx="501" value1="1" value2="2" value3="3"/>
        <option idx="502" value1="1" value3="3"/>
      </weapon></test>)",
                                                 "test/test_option", error));
    EXPECT_NE(error.find("value2"), std::string::npos) << error;
    EXPECT_EQ(weapon->m_options.size(), 1u);  // the options added before the refused element
}

// Each weapon element creates a new item and puts it in the weapon slot, so the later one replaces
// the earlier. The level attribute ends up in the growth count, 7 here. The helmet grants nothing,
// even though its idx 20 has a row.
TEST_F(TestManagerFileTest, TheLastWeaponStaysEquippedAndOtherElementsAreSkipped) {
    std::string error;
    ASSERT_TRUE(Manager().ReadTestEquipment(R"(<test><equip>
        <weapon idx="10" level="3" enchant="0"/>
        <helmet idx="20" level="1" enchant="0"/>
        <weapon idx="11" level="7" enchant="2"/>
      </equip></test>)",
                                            "test/test_equip_item", error))
        << error;
    const auto weapon = m_ch->GetEquippedItem(VxEquipSlot::WEAPON);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->m_code, 11);
    EXPECT_EQ(weapon->m_growthCount.GetValue(), 7);
    const auto preset = m_ch->GetCurrentEquipPreset();
    ASSERT_NE(preset, nullptr);
    ASSERT_FALSE(preset->m_entries.empty());
    ASSERT_NE(preset->m_entries.front(), nullptr);
    // Uid and code have to change together: an entry with the new uid and the old code 10 would
    // name a weapon it does not hold.
    EXPECT_EQ(preset->m_entries.front()->m_uid, weapon->m_uniqueId);
    EXPECT_EQ(preset->m_entries.front()->m_code, 11) << "the entry names the weapon it holds";
    EXPECT_EQ(m_ch->GetItemsByKind(VxItemKind::WEAPON).size(), 3u);  // the old one and two new
}

// A file without weapons grants nothing, yet the hunter is refreshed from the character: it takes the
// equipped weapon's action folder and stands ready.
TEST_F(TestManagerFileTest, AFileWithoutWeaponsGrantsNothingButRefreshesTheHunter) {
    const auto* swordRow = VxDataManager::Instance()->ItemTables().m_itemDataTable.Find(10);
    ASSERT_NE(swordRow, nullptr);
    (*swordRow)->ActionSetName = "test_katana";
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    VxActorManager::Instance()->SetMyActor(hunter);
    // A marker value, so that the check below can tell a refresh from an untouched field.
    hunter->m_actionIdx = "before";
    ASSERT_TRUE(Manager().HasMyActor());
    std::string error;
    ASSERT_TRUE(
        Manager().ReadTestEquipment(R"(<test><equip><helmet idx="20" level="1" enchant="0"/></equip></test>)",
                                    "test/test_equip_item", error))
        << error;
    EXPECT_EQ(m_ch->Items().size(), 1u);
    EXPECT_EQ(hunter->m_actionIdx, "test_katana");
    EXPECT_EQ(hunter->m_nextState, VxUnitState::READY);
    // The actor manager outlives this test and the hunter does not, so the pointer is taken back
    // before the object goes.
    VxActorManager::Instance()->SetMyActor(nullptr);
}

TEST_F(TestManagerFileTest, MalformedOrMissingFilesFailWithTheirPath) {
    std::string error;
    EXPECT_FALSE(Manager().ReadTestEquipment("<test><equip>", "test/test_equip_item", error));
    EXPECT_NE(error.find("test/test_equip_item"), std::string::npos) << error;
    // Emptied so that the path looked for next cannot come from the first failure's text.
    error.clear();
    EXPECT_FALSE(Manager().LoadTestInventory(error));  // no such file in the test resources
    EXPECT_NE(error.find(VxTestManager::TEST_INVENTORY_PATH), std::string::npos) << error;
}

}  // namespace
#endif
