// The competition managers: the duel winner figures (equal, 50 against 200, both 0), a season reward
// pending only while its sixth field is 0, typed opponent lists emptied by the player's own record, the
// flash best score truncated, and the world boss result and reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/test/fixture.h"
#include "managers/arena_manager.h"
#include "managers/contents_element_manager.h"
#include "managers/contents_flash_manager.h"
#include "managers/world_boss_manager.h"

namespace {

// Each test drives the manager singletons directly and reads the result back through their
// getters, with the two static builders supplying the reward and rank records. The managers have
// to start without data, because the reward and result item tests first assert that nothing is
// held. Several tests then write to the same manager more than once, so they also show whether a
// later record replaces, joins or clears an earlier one.
class ContestManagersTest : public engine::test::EngineFixture {
protected:
    // Two records built with the same kind differ only in m_received, so that field alone decides
    // the pending answers below.
    static VxSeasonRewardInfo Reward(std::int32_t kind, std::int32_t received) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = kind;
        reward.m_received = received;
        return reward;
    }
    // Rank and score go in as pairs, first before and then after: Change(8, 3, 500, 9, 750.5) is
    // rank 3 with 500 turning into rank 9 with 750.5.
    static VxRankChangeInfo Change(std::int32_t kind, std::int32_t before, double beforeScore,
                                   std::int32_t after, double afterScore) {
        VxRankChangeInfo change;
        change.m_value1 = kind;
        change.m_before.m_rank = before;
        change.m_before.m_score = beforeScore;
        change.m_after.m_rank = after;
        change.m_after.m_score = afterScore;
        return change;
    }
};

TEST_F(ContestManagersTest, TheDuelWinnerFiguresForEqualUnequalAndEmptyFights) {
    struct Case {
        double mine, theirs;
        bool victory;
        std::int32_t winner;
        float margin;
    };
    // The margin is the difference as a percentage of the larger figure: (200 - 50) / 200 gives 75
    // whichever side won, and 0 against 10 gives 100. Winner 1 is the side passed first, 2 the
    // other.
    const Case cases[] = {
        {120, 120, true, 1, 0.0f},  // equal above 0: my victory, no margin
        {50, 200, false, 2, 75.0f}, {200, 50, true, 1, 75.0f},
        {0, 0, true, 1, 0.0f},  // no damage on either side: 0, not 0 / 0
        {0, 10, false, 2, 100.0f},
    };
    VxArenaManager* arena = VxArenaManager::Instance();
    ASSERT_NE(arena, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " against " << c.theirs);
        // One manager takes all the cases in turn, so each call must overwrite the last result: a
        // margin of 75 left over from 200 against 50 would fail the 0 against 0 case. The last
        // four arguments stay fixed and are not checked here.
        arena->SetArenaResult(c.mine, c.theirs, 3, 2, 100, 5);
        EXPECT_EQ(arena->IsVictory(), c.victory);
        EXPECT_EQ(arena->GetWinnerPlayer(), c.winner);
        // Despite its name, GetWinnerDPS returns the percentage margin, not damage per second.
        EXPECT_FLOAT_EQ(arena->GetWinnerDPS(), c.margin);
    }
}

TEST_F(ContestManagersTest, ASeasonRewardIsPendingOnlyWhileItsSixthFieldIsZero) {
    VxArenaManager* arena = VxArenaManager::Instance();
    VxContentsFlashManager* flash = VxContentsFlashManager::Instance();
    VxWorldBossManager* boss = VxWorldBossManager::Instance();
    ASSERT_TRUE(arena && flash && boss);
    EXPECT_FALSE(arena->IsHaveArenaReward(VxDungeonType::ARENA)) << "no record";
    EXPECT_FALSE(boss->IsHaveWorldBossReward());

    // The record stored under 4 answers for VxDungeonType::ARENA and the one under 6 for
    // VxDungeonType::FLASH; the world boss manager takes its single record without a key.
    arena->AddArenaRewardInfo(4, Reward(4, 0));
    flash->AddFlashRewardInfo(6, Reward(6, 0));
    boss->SetWorldBossRewardInfo(Reward(8, 0));
    EXPECT_TRUE(arena->IsHaveArenaReward(VxDungeonType::ARENA));
    EXPECT_FALSE(arena->IsHaveArenaReward(VxDungeonType::FLASH)) << "another kind";
    EXPECT_TRUE(flash->IsHaveFlashReward(VxDungeonType::FLASH));
    EXPECT_TRUE(boss->IsHaveWorldBossReward());

    // The same keys are written again with received set to 1. The new record must replace the
    // pending one, or the three checks below would still see a reward.
    arena->AddArenaRewardInfo(4, Reward(4, 1));
    flash->AddFlashRewardInfo(6, Reward(6, 1));
    boss->SetWorldBossRewardInfo(Reward(8, 1));
    EXPECT_FALSE(arena->IsHaveArenaReward(VxDungeonType::ARENA)) << "received";
    EXPECT_FALSE(flash->IsHaveFlashReward(VxDungeonType::FLASH));
    EXPECT_FALSE(boss->IsHaveWorldBossReward());

    // The reward is made pending again first; otherwise the false answer would come from the
    // received record and say nothing about the clear.
    boss->SetWorldBossRewardInfo(Reward(8, 0));
    boss->ClearAllWorldBossRewardInfo();
    EXPECT_FALSE(boss->IsHaveWorldBossReward()) << "dropped with the run's leave";
}

TEST_F(ContestManagersTest, OpponentListsAddUpByTypeUntilTheOwnRecordClearsThem) {
    VxArenaManager* arena = VxArenaManager::Instance();
    ASSERT_NE(arena, nullptr);
    VxArenaHunterInfo a, b, c;
    a.m_score = 1;
    b.m_score = 2;
    c.m_score = 3;
    arena->AddArenaHunterInfo(0, a);
    arena->AddArenaHunterInfo(0, b);
    arena->AddArenaHunterInfo(1, c);
    // The battle opponent is kept apart from the typed lists: type 0 still has two entries after
    // this call, and the last one is still b with score 2.
    arena->SetBattleHunterInfo(0, c);
    ASSERT_NE(arena->GetHunterInfosByType(0), nullptr);
    EXPECT_EQ(arena->GetHunterInfosByType(0)->size(), 2u);
    EXPECT_EQ(arena->GetHunterInfosByType(0)->back().m_score, 2);
    // A type that never got an opponent yields null, not an empty list, so callers must test the
    // pointer before they use it.
    EXPECT_EQ(arena->GetHunterInfosByType(2), nullptr);

    arena->ClearArenaInfoTable();
    // The own record names type 0 only, yet afterwards the list of type 1 and the battle opponent
    // are gone as well. It is set last and stays readable.
    arena->SetArenaMyInfo(0, a);
    EXPECT_EQ(arena->GetHunterInfosByType(0), nullptr);
    EXPECT_EQ(arena->GetHunterInfosByType(1), nullptr);
    EXPECT_EQ(arena->GetBattleHunterInfo(0), nullptr);
    ASSERT_NE(arena->GetMyArenaHunterInfo(0), nullptr);
    EXPECT_EQ(arena->GetMyArenaHunterInfo(0)->m_score, 1);
}

TEST_F(ContestManagersTest, TheDuelHistoryIsFoundByItsFirstId) {
    VxArenaManager* arena = VxArenaManager::Instance();
    ASSERT_NE(arena, nullptr);
    VxArenaResultInfo first, second, probe;
    first.m_firstId = 11;
    first.m_text = "one";
    second.m_firstId = 12;
    arena->AddArenaResultInfo(first);
    arena->AddArenaResultInfo(second);
    // The probe carries nothing but the id, so finding the text "one" shows that the lookup
    // compares m_firstId and returns the stored record.
    probe.m_firstId = 11;
    ASSERT_NE(arena->GetArenaResultInfo(probe), nullptr);
    EXPECT_EQ(arena->GetArenaResultInfo(probe)->m_text, "one");
    probe.m_firstId = 13;
    EXPECT_EQ(arena->GetArenaResultInfo(probe), nullptr);
    arena->ClearArenaResultInfo();
    EXPECT_TRUE(arena->ArenaResultInfos().empty());
}

TEST_F(ContestManagersTest, TheFlashBestScoreIsTheLargerScoreTruncated) {
    VxContentsFlashManager* flash = VxContentsFlashManager::Instance();
    ASSERT_NE(flash, nullptr);
    struct Case {
        double before, after;
        std::int64_t best;
    };
    // 20.9 becomes 20, where rounding would give 21. Converting 1e30 or a NaN straight to a 64-bit
    // integer is undefined in C++, so both need a defined answer: the largest value and 0.
    const Case cases[] = {
        {900.7, 850, 900},
        {10, 20.9, 20},
        {1e30, 0, std::numeric_limits<std::int64_t>::max()},  // beyond the range: held at its end
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        flash->SetFlashResult(Change(5, 4, c.before, 2, c.after));
        EXPECT_EQ(flash->BestScore(), c.best);
        EXPECT_EQ(flash->BeforeRank(), 4);
        EXPECT_EQ(flash->AfterRank(), 2);
    }
    flash->SetFlashCurrentScore(77, true);
    EXPECT_EQ(flash->CurrentScore(), 77);
    EXPECT_TRUE(flash->IsBestRecored());
}

TEST_F(ContestManagersTest, AWorldBossChangeKeepsBothRanksAndTheNewScoreEvenWhenWorse) {
    VxWorldBossManager* boss = VxWorldBossManager::Instance();
    ASSERT_NE(boss, nullptr);
    // The rank drops from 3 to 9 while the score rises from 500 to 750.5. AccumScore gives the
    // after score, the second argument comes back as IsVictory, and IsBestRecored stays false
    // although the score went up.
    boss->SetWorldBossResult(Change(8, 3, 500, 9, 750.5), true);
    EXPECT_EQ(boss->BeforeRank(), 3);
    EXPECT_EQ(boss->AfterRank(), 9);
    EXPECT_DOUBLE_EQ(boss->AccumScore(), 750.5);
    EXPECT_TRUE(boss->IsVictory());
    EXPECT_FALSE(boss->IsBestRecored());
}

TEST_F(ContestManagersTest, TheContentResultItemsAreNoneUntilSetAndNoneAgainWhenCleared) {
    VxContentsElementManager* element = VxContentsElementManager::Instance();
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->GetItems().has_value());
    // A single default item is enough, since only presence and count are checked. No result is an
    // empty optional, which differs from a result with an empty list.
    element->SetGetItems({VxGainedItemInfo{}});
    ASSERT_TRUE(element->GetItems().has_value());
    EXPECT_EQ(element->GetItems()->size(), 1u);
    element->ClearGetItems();
    EXPECT_FALSE(element->GetItems().has_value());
}

}  // namespace
