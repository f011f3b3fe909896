// The network-wait indicator follows the transaction queue frame by frame until it is forced off; the
// developer log's plain Log records nothing and its keyed lines stay one per key, at most fifty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/test/fixture.h"
#include "guide/indicator.h"
#include "guide/log_system.h"
#include "net/client/transaction.h"
#include "net/client/transaction_queue.h"

namespace {

// A request that gets no answer in these tests, so it stays queued until a test removes it.
class WaitingTransaction : public VxTransaction {
public:
    VxTransactionResult OnResponse(std::uint16_t, VxPacketReader&) override {
        return VxTransactionResult::ER_Done;
    }
};

class IndicatorTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The queue is shared. A transaction left over from elsewhere would show the indicator
        // from the first frame.
        VxTransactionQueue::Instance().ResetState();
        previous = VxIndicator::Links();
        // Records every call in order, so tests can check how often the link is driven as well as
        // the last state.
        VxIndicator::Links().setActiveIndicator = [this](bool show) { calls.push_back(show); };
        indicator = VxIndicator::Instance();
        ASSERT_NE(indicator, nullptr);
    }
    void TearDown() override {
        VxIndicator::Links() = previous;
        VxTransactionQueue::Instance().ResetState();
        EngineFixture::TearDown();
    }
    // One frame of the application's tick order: the queue may change, then the indicator ticks.
    bool Frame() {
        indicator->Tick();
        return !calls.empty() && calls.back();
    }

    VxIndicatorLinks previous;
    std::vector<bool> calls;
    VxIndicator* indicator = nullptr;
};

TEST_F(IndicatorTest, ShownOnTheFrameATransactionIsQueuedAndHiddenOnTheFrameTheQueueEmpties) {
    indicator->Tick();
    EXPECT_TRUE(calls.empty()) << "nothing before Init";
    ASSERT_TRUE(indicator->Init());
    EXPECT_FALSE(Frame());
    // Create also queues the transaction, which is why the result can be ignored.
    VxTransaction::Create<WaitingTransaction>();
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame()) << "stays while the answer is awaited";
    VxTransaction::Create<WaitingTransaction>();
    // Two transactions wait by now. The predicate takes both, and the next tick finds the queue
    // empty.
    VxTransactionQueue::Instance().RemoveWhere([](const VxTransaction&) { return true; });
    EXPECT_FALSE(Frame());
    // One entry per tick, also when nothing changed: the two true values are the two waiting
    // frames.
    EXPECT_EQ(calls, (std::vector<bool>{false, true, true, false}));
}

TEST_F(IndicatorTest, AfterForcedDeactiveItStaysHiddenWhileTransactionsWait) {
    ASSERT_TRUE(indicator->Init());
    VxTransaction::Create<WaitingTransaction>();
    EXPECT_TRUE(Frame());
    // Hides at once, without waiting for a tick.
    indicator->ForcedDeactive();
    EXPECT_FALSE(calls.back());
    // The transaction is still queued, so an indicator that was still driven would add a call on
    // each tick below.
    const std::size_t count = calls.size();
    indicator->Tick();
    indicator->Tick();
    EXPECT_EQ(calls.size(), count) << "not driven any more";
    EXPECT_FALSE(indicator->IsEnabled());
}

using LogSystemTest = engine::test::EngineFixture;

TEST_F(LogSystemTest, KeyedLinesStayOnePerKeyAndTheOldestKeyGoesPastFifty) {
    VxLogSystem* log = VxLogSystem::Instance();
    ASSERT_NE(log, nullptr);
    log->Log("HS - anything", 1);
    EXPECT_EQ(log->KeyLines()[0], "") << "the plain log records nothing";
    log->KeyLog("fps", "30");
    log->KeyLog("hp", "10");
    // A known key gets its new value in place and keeps its line, so "hp" stays second.
    log->KeyLog("fps", "60");
    EXPECT_EQ(log->KeyLines()[0], "fps : 60");
    EXPECT_EQ(log->KeyLines()[1], "hp : 10");
    EXPECT_EQ(log->KeyLines()[2], "");
    for (int i = 0; i < 49; ++i) log->KeyLog("k" + std::to_string(i), "v");
    EXPECT_EQ(log->KeyLines()[0], "hp : 10") << "fifty-one keys: the first one is dropped";
    EXPECT_EQ(log->KeyLines()[49], "k48 : v");

    log->ClearLog();
    for (const std::string& line : log->KeyLines()) EXPECT_EQ(line, "");
    // Adds to the number held for the key: 2 + 3 gives 5. A key not seen before starts from zero.
    log->KeyLogAddCount("kills", 2);
    log->KeyLogAddCount("kills", 3);
    log->KeyLogAddCount("deaths", 1);
    EXPECT_EQ(log->KeyLines()[0], "kills : 5");
    EXPECT_EQ(log->KeyLines()[1], "deaths : 1");
    EXPECT_EQ(log->View(), VxLogKind::MAX);
}

}  // namespace
