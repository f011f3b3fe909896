// The add-time family: a caster's member lengthens the states of its kind that the caster puts on
// others, and leaves every other kind alone.
#include <gtest/gtest.h>

#include <vector>

#include "buff_fixture.h"
#include "combat/buff_add_time_effects.h"

namespace buffs_test {
namespace {

class BuffAddTimeTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        // The caster is known to a state only by its id, so the containers need this look-up to
        // reach the caster's members. Without it no duration would change.
        UseUnitFinder();
        caster = MakeUnit(VxUnitType::HUNTER);
        target = MakeUnit(VxUnitType::MONSTER);
        target->transform().SetPosition({10, 0, 0});  // a DRAGGING state pulls it for its whole time
    }
    // Adds another member on each call and does not replace an earlier one of the same kind, so a
    // test that wants a single member must clear the effects first.
    void Give(Kind kind, double seconds) {
        caster->AgentBuff()->AddEffect(kind, caster, -1, std::vector<double>{seconds});
    }
    // The duration the target's state of kind starts with, applied by the caster; -100 when refused.
    float Applied(Kind kind, float duration, int casterId) {
        // Clears first so that a state left from an earlier call cannot affect the time that is
        // read.
        target->AgentBuff()->ClearStates();
        // -100 lies well away from the durations used here, including the legitimate negative one
        // of -1.5.
        if (!Apply(target, kind, duration, casterId)) return -100;
        return target->AgentBuff()->FindState(kind)->m_remainTime;
    }
    VxUnitActor* caster = nullptr;
    VxUnitActor* target = nullptr;
};

TEST_F(BuffAddTimeTest, EachMemberLengthensOnlyItsState) {
    const struct {
        Kind member;
        Kind state;
    } members[] = {
        {Kind::EXHAUST_ADD_TIME, Kind::EXHAUST},   {Kind::IGNITE_ADD_TIME, Kind::IGNITE},
        {Kind::POISON_ADD_TIME, Kind::POISON},     {Kind::SILENCE_ADD_TIME, Kind::SILENCE},
        {Kind::BLINDS_ADD_TIME, Kind::BLINDS},     {Kind::STUN_ADD_TIME, Kind::STUN},
        {Kind::FREEZE_ADD_TIME, Kind::FREEZE},     {Kind::TERROR_ADD_TIME, Kind::TERROR},
        {Kind::AIRBORNE_ADD_TIME, Kind::AIRBORNE}, {Kind::BINDS_ADD_TIME, Kind::BINDS},
        {Kind::TURNS_ADD_TIME, Kind::TURNS},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(ToString(m.member));
        // Members of earlier rounds would otherwise still lengthen their own states and spoil the
        // 2.0 expected for them.
        caster->AgentBuff()->ClearEffects();
        Give(m.member, 1.5);
        for (const auto& other : members) {
            // 2 seconds applied plus the member's 1.5 gives 3.5 for the matching state; the other
            // ten keep 2.
            const float expected = other.state == m.state ? 3.5f : 2.0f;
            EXPECT_FLOAT_EQ(Applied(other.state, 2.0f, IdOf(caster)), expected) << ToString(other.state);
        }
        // States outside the family are never lengthened.
        for (Kind k : {Kind::KNOCKBACK, Kind::AIRPUSH, Kind::DRAGGING, Kind::CURSE})
            EXPECT_FLOAT_EQ(Applied(k, 2.0f, IdOf(caster)), 2.0f) << ToString(k);
    }
}

TEST_F(BuffAddTimeTest, MembersAddUp) {
    Give(Kind::STUN_ADD_TIME, 1);
    Give(Kind::STUN_ADD_TIME, 1);
    Give(Kind::SILENCE_ADD_TIME, 4);
    // 2 + 1 + 1 = 4: both STUN members count, and the 4 seconds for SILENCE stay out of it.
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, IdOf(caster)), 4.0f);
    EXPECT_FLOAT_EQ(Applied(Kind::SILENCE, 2.0f, IdOf(caster)), 6.0f);
}

TEST_F(BuffAddTimeTest, OnlyTheCastersOwnPassivesCount) {
    Give(Kind::STUN_ADD_TIME, 1);
    // No unit has the id, the state is applied by nobody, or the target holds the member itself.
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, 999), 2.0f);
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, 0), 2.0f);
    target->AgentBuff()->AddEffect(Kind::STUN_ADD_TIME, target, -1, std::vector<double>{5});
    // 2 + 1 from the caster = 3. Had the target's own member of 5 counted, the result would be 8.
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, IdOf(caster)), 3.0f);
    // Without a caster look-up nothing is lengthened.
    VxAgentBuff::SetUnitFinder(nullptr);
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, IdOf(caster)), 2.0f);
}

TEST_F(BuffAddTimeTest, ANegativeValueShortensAndAStateLeftWithNoTimeEndsInItsFirstTick) {
    Give(Kind::FREEZE_ADD_TIME, -0.5);
    EXPECT_FLOAT_EQ(Applied(Kind::FREEZE, 2.0f, IdOf(caster)), 1.5f);
    Give(Kind::FREEZE_ADD_TIME, -3);
    // The two members sum to -3.5, and 2 - 3.5 = -1.5: the time is not clamped at 0, and the state
    // is still applied.
    EXPECT_FLOAT_EQ(Applied(Kind::FREEZE, 2.0f, IdOf(caster)), -1.5f);
    Frame(*target->AgentBuff());
    EXPECT_TRUE(target->AgentBuff()->States().empty());
    EXPECT_TRUE(target->AgentBuff()->CanMove());
}

TEST_F(BuffAddTimeTest, ARefusedStateAsksTheCasterNothing) {
    // Counts how often a caster is asked about a duration, and leaves the duration itself alone.
    class Counting : public VxBuffEffect {
    public:
        void AdjustStateDuration(Kind, float&) override { ++asked; }
        int asked = 0;
    };
    auto counting = std::make_unique<Counting>();
    Counting* c = counting.get();
    caster->AgentBuff()->AddEffect(std::move(counting), Kind::HP, caster, -1, nullptr);
    // A TOWER refuses STUN. The count of 0 below shows that the refusal is decided before the
    // caster is consulted.
    target->m_unitType = VxUnitType::TOWER;
    EXPECT_EQ(Applied(Kind::STUN, 2.0f, IdOf(caster)), -100);
    EXPECT_EQ(c->asked, 0);
    target->m_unitType = VxUnitType::MONSTER;
    EXPECT_FLOAT_EQ(Applied(Kind::STUN, 2.0f, IdOf(caster)), 2.0f);
    EXPECT_EQ(c->asked, 1);
}

TEST_F(BuffAddTimeTest, TheAddedTimeIsReadOnceAtStart) {
    Give(Kind::POISON_ADD_TIME, 2.25);
    // The cast is unchecked and relies on AddEffect creating a VxAddTimeEffect for this kind.
    auto* member = static_cast<VxAddTimeEffect*>(caster->AgentBuff()->FindEffect(Kind::POISON_ADD_TIME));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->m_addTime, 2.25f);
    // Changing the source value after the start has no effect: the state gets 1 + 2.25 = 3.25
    // seconds, not 11.
    member->m_values[0] = 10;
    EXPECT_FLOAT_EQ(Applied(Kind::POISON, 1.0f, IdOf(caster)), 3.25f);
}

}  // namespace
}  // namespace buffs_test
