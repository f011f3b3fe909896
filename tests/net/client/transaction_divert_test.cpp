// The transaction queue's diversion: registered transactions handed over with their ids instead of
// being listed and sent, and the queue as before once the diversion ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../support/net_fixture.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/packet_reader.h"

namespace {

class CountingTxn : public VxTransaction {
public:
    void Start(std::int32_t token) override {
        if (BeginStart(token)) ++starts;
    }
    VxTransactionResult OnResponse(std::uint16_t, VxPacketReader&) override {
        return VxTransactionResult::ER_Done;
    }
    int starts = 0;
};

class TransactionDivertTest : public VxNetFixture {
protected:
    VxTransactionQueue& Queue() { return VxTransactionQueue::Instance(); }
};

TEST_F(TransactionDivertTest, ADivertedTransactionIsHandedOverNeverListedNorStarted) {
    std::vector<std::shared_ptr<VxTransaction>> taken;
    Queue().SetDivert([&](std::shared_ptr<VxTransaction> t) { taken.push_back(std::move(t)); });
    EXPECT_TRUE(Queue().IsDiverted());
    const auto first = VxTransaction::Create<CountingTxn>();
    const auto second = VxTransaction::Create<CountingTxn>();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], first);
    EXPECT_EQ(taken[1], second);
    EXPECT_EQ(second->Id(), first->Id() + 1) << "ids still follow registration";
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(Queue().Update(0));
    EXPECT_EQ(first->starts, 0);
    EXPECT_EQ(Queue().Current(), nullptr);
}

TEST_F(TransactionDivertTest, ResetStateEndsTheDiversionAndAStoppedQueueTakesNothing) {
    int taken = 0;
    Queue().SetDivert([&](std::shared_ptr<VxTransaction>) { ++taken; });
    Queue().ResetState();
    EXPECT_FALSE(Queue().IsDiverted());
    const auto listed = VxTransaction::Create<CountingTxn>();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(Queue().Count(), 1);
    Queue().Update(0);
    EXPECT_EQ(listed->starts, 1) << "the queue sends again";

    Queue().SetDivert([&](std::shared_ptr<VxTransaction>) { ++taken; });
    Queue().Clear();  // stopped for the rest of the run
    VxTransaction::Create<CountingTxn>();
    EXPECT_EQ(taken, 0);
    Queue().ResetState();
}

}  // namespace
