/*
 * Tests how rewards and presents, given by item name, become owned items of the selected
 * character, and how dropped items are tallied by code. Both halves find items through rows added
 * with ItemRow, so a row has to exist before its name is used. New items take their ids from the
 * development id counter, which the fixture resets around each test. The drop log needs no
 * character.
 */
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include "devtools/drop_item_log_system.h"
#include "devtools/local_system.h"
#include "devtools/test_manager.h"
#include "test_id_fixture.h"

namespace {

using LocalSystemTest = vxtest::TestIdFixture;

TEST_F(LocalSystemTest, GrantsAddToTheOwnedItemOrCreateOneWithATestId) {
    VxCharacterInfo& ch = SelectNewCharacter();
    ItemRow(100001, "골드");
    ItemRow(200, "elixir");
    Own(ch, 40, 100001, 250);
    // "nameless" has no row and creates nothing, so the character ends with two items: the gold
    // and the elixir.
    const std::vector<VxRewardItem> rewards = {{"골드", 100}, {"elixir", 3}, {"nameless", 9}};
    VxLocalSystem::UpdateItems(rewards);
    EXPECT_EQ(ch.GetItemByUid(40)->GetConfirmedAmount(), 350);
    const auto elixir = ch.GetItemByCode(200);
    ASSERT_NE(elixir, nullptr);
    EXPECT_EQ(elixir->m_uniqueId, 1041u);  // above the owned 40, by the margin
    EXPECT_EQ(elixir->GetConfirmedAmount(), 3);
    ASSERT_NE(elixir->m_data, nullptr);

    const std::vector<VxPresentItem> again = {{"elixir", 2}};
    VxLocalSystem::UpdateItems(again);
    // The pointer taken before this second grant reads 3 + 2 = 5, so the owned object itself is
    // topped up, not replaced.
    EXPECT_EQ(elixir->GetConfirmedAmount(), 5);
    EXPECT_EQ(ch.Items().size(), 2u);
}

TEST_F(LocalSystemTest, GainedRecordsFollowTheEntriesDuplicatesIncluded) {
    SelectNewCharacter();
    ItemRow(200, "elixir");
    ItemRow(300, "stone");
    const std::vector<VxPresentItem> entries = {{"elixir", 2}, {"stone", 1}, {"elixir", 2}};
    const auto gained = VxLocalSystem::GenerateL2GetItems(entries);
    ASSERT_EQ(gained.size(), 3u);
    EXPECT_EQ(gained[0].m_itemCode, 200);
    EXPECT_EQ(gained[0].m_amount, 2);
    EXPECT_EQ(gained[0].m_uniqueId, 0u);
    EXPECT_EQ(gained[1].m_itemCode, 300);
    EXPECT_EQ(gained[2].m_itemCode, 200);
    EXPECT_FALSE(VxLocalSystem::GenerateL2GetItem("nameless", 1).has_value());
}

using DropLogTest = vxtest::ModelFixture;

TEST_F(DropLogTest, TalliesPerCheckAndSinceCreation) {
    ItemRow(200, "elixir", VxItemKind::RUNE);
    VxDropItemLogSystem log;
    log.AddItem(200, 3);
    log.AddItem(200, 4);
    log.AddItem(999, 1);  // no row: tallied, nameless
    ASSERT_EQ(log.ItemMap().count(200), 1u);
    EXPECT_EQ(log.ItemMap().at(200).amount, 7);
    EXPECT_EQ(log.ItemMap().at(200).name, "elixir");
    EXPECT_EQ(log.ItemMap().at(200).kind, VxItemKind::RUNE) << "the row's kind";
    EXPECT_EQ(log.AccumItemMap().at(200).amount, 7);
    EXPECT_EQ(log.ItemMap().at(999).amount, 1);
    EXPECT_TRUE(log.IsAcitve());

    log.Check();
    EXPECT_EQ(log.CheckCount(), 1);
    EXPECT_TRUE(log.ItemMap().empty());
    EXPECT_FALSE(log.IsAcitve());
    // Check emptied the per-check tally alone: this drop counts 1 there, while the accumulated
    // tally goes on from 7 to 8.
    log.AddItem(200, 1);
    EXPECT_EQ(log.ItemMap().at(200).amount, 1);
    EXPECT_EQ(log.AccumItemMap().at(200).amount, 8);

    EXPECT_FALSE(log.IsNeedUpdate());
    log.UpdateWindow();
    // Reading the flag also clears it, so the second call in a row returns false.
    EXPECT_TRUE(log.IsNeedUpdate());
    EXPECT_FALSE(log.IsNeedUpdate());
}

}  // namespace
#endif
