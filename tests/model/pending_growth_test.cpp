// What an enchant request keeps before its answer: the item's confirmed growth count and each material's
// confirmed amount, put back in both copies on a refusal for that item only.
#include <gtest/gtest.h>

#include <memory>

#include "model/item_info.h"
#include "model/pending_growth.h"

namespace {

std::shared_ptr<VxItemInfo> Item(std::uint64_t uid, std::int32_t growth, double amount) {
    auto item = std::make_shared<VxItemInfo>();
    item->m_uniqueId = uid;
    item->m_growthCount.SetValue(growth);
    item->m_amount.SetValue(amount);
    return item;
}

TEST(PendingGrowthTest, ARestoreForTheKeptItemPutsBackTheConfirmedFiguresOnce) {
    const auto sword = Item(1, 10, 1);
    const auto stone = Item(2, 0, 40);
    sword->m_growthCount.Add(3);  // stepped locally: the confirmed copy stays 10
    VxPendingGrowth pending;
    pending.Begin(sword);
    pending.AddMaterial(stone);
    pending.AddMaterial(stone);  // kept once, with its first figure
    sword->m_growthCount.SetValue(13);
    stone->m_amount.SetValue(37);
    EXPECT_FALSE(pending.Restore(2)) << "another item's answer";
    EXPECT_EQ(sword->m_growthCount.GetValue(), 13);
    ASSERT_TRUE(pending.Restore(1));
    EXPECT_EQ(sword->m_growthCount.GetValue(), 10);
    EXPECT_EQ(sword->m_growthCount.GetConfirmed(), 10);
    EXPECT_DOUBLE_EQ(stone->GetAmount(), 40);
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 40);
    EXPECT_FALSE(pending.IsPending());
    sword->m_growthCount.SetValue(13);
    EXPECT_FALSE(pending.Restore(1)) << "nothing is kept after a restore";
    EXPECT_EQ(sword->m_growthCount.GetValue(), 13);
}

TEST(PendingGrowthTest, ANewRequestForgetsTheEarlierOnesFiguresAndMaterialsWithoutAnItemAreNotKept) {
    const auto first = Item(1, 5, 1);
    const auto second = Item(2, 7, 1);
    const auto stone = Item(3, 0, 9);
    VxPendingGrowth pending;
    pending.AddMaterial(stone);  // no request begun
    pending.Begin(first);
    pending.AddMaterial(stone);
    pending.Begin(second);
    stone->m_amount.SetValue(1);
    EXPECT_FALSE(pending.Restore(1));
    ASSERT_TRUE(pending.Restore(2));
    EXPECT_DOUBLE_EQ(stone->GetAmount(), 1) << "the material belonged to the forgotten request";
    pending.Begin(nullptr);
    EXPECT_FALSE(pending.IsPending());
}

}  // namespace
