// The hit record's own arithmetic that the sources and targets lean on, and the ally-kill notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/buff_container.h"
#include "hit_fixture.h"

namespace {

using buffs_test::RecordingEffect;
using hits_test::CountingUnit;
using Kind = VxBuffEffectType;

TEST(AttackInfo, ApplySkillDamageScalesOnlyWithSkillValues) {
    VxAttackInfo r;
    EXPECT_EQ(r.ApplySkillDamage(1000), 1000);  // no skill values: unchanged
    r.SetSkillDamage(150, 20);
    EXPECT_DOUBLE_EQ(r.ApplySkillDamage(1000), 1800);  // 1.5 x 1.2 x d
    r.SetSkillDamage(-10, 0);
    EXPECT_EQ(r.ApplySkillDamage(1000), 1000);  // a result of 0 or less gives d back
}

TEST(AttackInfo, CriticalDamageMultipliesTheListedPercentsUpToTheFirstZero) {
    VxAttackInfo r;
    r.m_damage = 1000;
    r.m_criticalDamage = {150, 200, 0};
    EXPECT_EQ(r.GetCriticalDamage(), 1000) << "no critical count: the percents are not used";
    r.m_criticalCount = 3;
    EXPECT_DOUBLE_EQ(r.GetCriticalDamage(), 3000);  // 1000 x 1.5 x 2
    EXPECT_TRUE(r.IsLethal(3000)) << "HP left at exactly 0 is lethal";
    EXPECT_FALSE(r.IsLethal(3000.5));
    r.m_criticalDamage = {150, 0, 300};
    EXPECT_DOUBLE_EQ(r.GetCriticalDamage(), 1500) << "stops at the first 0";
}

class AllyKillTest : public hits_test::HitFixture {
protected:
    void Watch(VxUnitActor* unit, const std::string& tag) {
        unit->AgentBuff()->AddEffect(std::make_unique<RecordingEffect>(tag, &m_log), Kind::NONE, unit, -1,
                                     nullptr);
        m_log.clear();  // its OnStart
    }
    std::vector<std::string> m_log;
};

TEST_F(AllyKillTest, EveryUnitOfTheKillersActorTeamHearsItTheKillerIncluded) {
    CountingUnit* killer = Unit(1);
    CountingUnit* ally = Unit(1);
    CountingUnit* enemy = Unit(2);
    Watch(killer, "killer");
    Watch(ally, "ally");
    Watch(enemy, "enemy");
    // The team lists' index differs from the actor team: the actor team decides.
    ally->Stats()->m_teamIndex = 5;

    VxAttackInfo r;
    r.m_attackerId = IdOf(killer);
    r.NotifyAllyKill();
    EXPECT_EQ(m_log, (std::vector<std::string>{"OnAllyKill killer", "OnAllyKill ally"}));
}

TEST_F(AllyKillTest, NothingHappensWithoutAListedAttacker) {
    CountingUnit* ally = Unit(1);
    Watch(ally, "ally");
    CountingUnit* killer = Unit(1);
    m_actors->RemoveUnit(killer);

    VxAttackInfo r;
    r.m_attackerId = IdOf(killer);
    r.NotifyAllyKill();
    r.m_attackerId = 0;  // damage over time
    r.NotifyAllyKill();
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
