// The attack-test monster: Init resets the repeat and the range, the chosen attack repeats while the
// target stays in range and ends in STAND once it has left, and the state label's size follows the
// screen height.
#include "actors/test_monster_actor.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <algorithm>

#include "monster_fixture.h"

namespace {

using S = VxUnitState;

class TestMonsterActorTest : public monster_test::MonsterFixture {
protected:
    static constexpr int kTestMonster = 950;
    void SetUp() override {
        MonsterFixture::SetUp();
        MonsterRow(kTestMonster, "VxTestMonsterActor", "", VxMonsterRarity::NORMAL, "monster_mon_orc",
                   "mon_orc", "T_HIT");
    }
    // A test monster at the origin attacking the hunter at distance, in ATTACK with the repeat set.
    VxTestMonsterActor* Attacking(VxHunterActor* hunter) {
        auto* monster = Monster<VxTestMonsterActor>(kTestMonster);
        if (!monster) return nullptr;
        EXPECT_TRUE(monster->Init());
        monster->m_targetUnit = hunter;
        monster->SetAttackIdx(1);
        monster->SetStateImmediate(S::ATTACK);
        return monster;
    }
};

TEST_F(TestMonsterActorTest, InitClearsTheRepeatAndSetsTheTestRange) {
    auto* monster = Monster<VxTestMonsterActor>(kTestMonster);
    ASSERT_NE(monster, nullptr);
    monster->SetAttackIdx(2);
    EXPECT_TRUE(monster->IsRepeatAttack());
    EXPECT_EQ(monster->m_attackIndex, 2);
    ASSERT_TRUE(monster->Init());
    EXPECT_FALSE(monster->IsRepeatAttack());
    EXPECT_EQ(monster->Stats()->m_attackRange, VxTestMonsterActor::TEST_ATTACK_RANGE);
}

TEST_F(TestMonsterActorTest, TheAttackRepeatsWhileTheTargetIsInRange) {
    VxHunterActor* hunter = Hunter({0, 0, 3});
    VxTestMonsterActor* monster = Attacking(hunter);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_lastActionName, "attack_1");
    std::vector<S> seen;
    ASSERT_TRUE(RunUntil(monster, S::ATTACK_READY, 200, &seen)) << ::testing::PrintToString(seen);
}

TEST_F(TestMonsterActorTest, ATargetThatLeftTheRangeEndsTheAttackInStandDespiteTheRepeat) {
    VxHunterActor* hunter = Hunter({0, 0, 3});
    VxTestMonsterActor* monster = Attacking(hunter);
    ASSERT_NE(monster, nullptr);
    hunter->transform().SetPosition({0, 0, 40});
    std::vector<S> seen;
    ASSERT_TRUE(RunUntil(monster, S::STAND, 200, &seen)) << ::testing::PrintToString(seen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), S::ATTACK_READY), 0);
}

TEST(TestMonsterLabelTest, SizeFollowsTheScreenHeight) {
    struct Case {
        int height, labelHeight, fontSize;
    };
    for (const Case c : {Case{1280, 25, 51}, Case{1920, 38, 76}, Case{99, 1, 3}}) {
        const engine::Rect rect = VxTestMonsterActor::LabelRect(720, c.height);
        EXPECT_EQ(rect.x, 0);
        EXPECT_EQ(rect.y, 50);
        EXPECT_EQ(rect.width, 720);
        EXPECT_EQ(rect.height, c.labelHeight) << c.height;
        EXPECT_EQ(VxTestMonsterActor::LabelFontSize(c.height), c.fontSize) << c.height;
    }
}

}  // namespace
#endif
