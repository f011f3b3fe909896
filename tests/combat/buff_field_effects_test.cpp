// The families that put things on the field: magic bullets in place of the owner's missiles, traps
// laid at each dodge start, and curses that move on to the next enemy after their target's death.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/missile.h"
#include "actors/trap.h"
#include "buff_family_fixture.h"
#include "combat/buff_bullet_effects.h"
#include "combat/buff_curse_effects.h"
#include "combat/buff_trap_effects.h"
#include "data/tables/monster_tables.h"

namespace buffs_test {
namespace {

using V = std::vector<double>;

class BulletEffectTest : public BuffFamilyFixture {};

TEST_F(BulletEffectTest, EachMemberMakesANewBulletOfItsModelAndElement) {
    VxUnitActor* owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
    const struct {
        Kind kind;
        const char* model;
        VxElementType element;
    } cases[] = {
        {Kind::BULLET_FIRE_ARROW, "m_bullet_fire", VxElementType::FIRE},
        {Kind::BULLET_ICE_PIECE, "m_bullet_water", VxElementType::WATER},
        {Kind::BULLET_CHAIN_LIGHTNING, "m_bullet_lightning_1", VxElementType::HOLY},
        {Kind::BULLET_EARTH_PIECE, "m_bullet_earth", VxElementType::DARK},
        {Kind::BULLET_DARK_FORCE, "m_bullet_dark", VxElementType::DARK},
        {Kind::BULLET_PIERCING_LIGHT, "m_bullet_holy", VxElementType::HOLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        owner->AgentBuff()->ClearEffects();
        Give<VxBulletEffect>(owner, c.kind, V{});
        const int before = actors->MissileCount();
        VxMissile* first = owner->AgentBuff()->GetOverrideMissile();
        VxMissile* second = owner->AgentBuff()->GetOverrideMissile();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second) << "every missile event gets its own bullet";
        EXPECT_EQ(actors->MissileCount(), before + 2);
        EXPECT_EQ(first->m_element, c.element);
        EXPECT_EQ(first->gameObject().name(), "missile");
        EXPECT_EQ(first->transform().parent(), &actors->RootMissile()->transform());
        ASSERT_EQ(first->transform().childCount(), 1u) << "the bullet's model";
        EXPECT_EQ(first->transform().GetChild(0)->gameObject().name().rfind(c.model, 0), 0u);
    }
}

TEST_F(BulletEffectTest, TheMemberAddedLaterProvidesTheBullet) {
    VxUnitActor* owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
    Give<VxBulletEffect>(owner, Kind::BULLET_FIRE_ARROW, V{});
    Give<VxBulletEffect>(owner, Kind::BULLET_ICE_PIECE, V{});
    VxMissile* bullet = owner->AgentBuff()->GetOverrideMissile();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->m_element, VxElementType::WATER);
}

class TrapEffectTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {5, 0, 3}, VxUnitType::HUNTER, 1000);
    }
    VxTrap* Dodge() {
        owner->AgentBuff()->OnDodgeStart();
        VxMissile* last = actors->GetMissileAt(actors->MissileCount() - 1);
        return dynamic_cast<VxTrap*>(last);
    }
    static std::string ModelOf(VxMissile* m) {
        return m->transform().childCount() == 1 ? m->transform().GetChild(0)->gameObject().name() : "<none>";
    }
    VxUnitActor* owner = nullptr;
};

TEST_F(TrapEffectTest, ADodgeLaysATrapOfTheOwnersAttackTimesTheRate) {
    Give<VxTrapEffect>(owner, Kind::TRAP_STUN, V{50, 2});
    VxTrap* trap = Dodge();
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->m_trapType, VxTrapKind::TRAP_STUN);
    EXPECT_DOUBLE_EQ(trap->m_damage, 500.0);
    EXPECT_FLOAT_EQ(trap->m_debuffDuration, 2.0f);
    EXPECT_EQ(trap->m_teamIdx, 1);
    EXPECT_EQ(trap->m_masterID, IdOf(owner));
    EXPECT_EQ(trap->m_masterLevel, 7);
    EXPECT_EQ(trap->m_criticalType, VxCriticalType::NOT);
    EXPECT_TRUE(trap->m_isAwaysHit);
    EXPECT_FLOAT_EQ(trap->m_range, 1.0f);
    EXPECT_EQ(trap->MoveType(), VxMissileMoveType::FIXED);
    const engine::Vector3 at = trap->transform().position();
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_EQ(ModelOf(trap).rfind("m_trap_STUN", 0), 0u);
}

TEST_F(TrapEffectTest, TheSecondDodgeRemovesTheFirstTrapAndTheLastStaysAfterTheEffect) {
    auto* effect = Give<VxTrapEffect>(owner, Kind::TRAP_FREEZE, V{100, 1});
    const engine::Ref<VxTrap> first = Dodge();
    ASSERT_NE(first.get(), nullptr);
    owner->transform().SetPosition({8, 0, 0});
    VxTrap* second = Dodge();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(actors->MissileCount(), 1);
    EXPECT_EQ(effect->Trap(), second);
    EXPECT_FLOAT_EQ(second->transform().position().x, 8.0f);
    Step();
    EXPECT_EQ(first.get(), nullptr) << "the first trap's object is destroyed";

    owner->AgentBuff()->RemoveEffect(Kind::TRAP_FREEZE);
    Step();
    EXPECT_EQ(actors->MissileCount(), 1) << "the last trap stays on the field";
}

TEST_F(TrapEffectTest, ATrapThatWentMeanwhileIsNotRemovedTwice) {
    Give<VxTrapEffect>(owner, Kind::TRAP_POISON, V{10, 3});
    VxTrap* first = Dodge();
    actors->RemoveMissile(first);  // burst and ended on its own
    Step();
    EXPECT_EQ(actors->MissileCount(), 0);
    VxTrap* second = Dodge();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(actors->MissileCount(), 1);
}

TEST_F(TrapEffectTest, AirpushLaysTheAirborneModelAndTheExplosionNoStateTime) {
    Give<VxTrapEffect>(owner, Kind::TRAP_AIRPUSH, V{20, 1.5});
    VxTrap* airpush = Dodge();
    ASSERT_NE(airpush, nullptr);
    EXPECT_EQ(airpush->m_trapType, VxTrapKind::TRAP_AIRPUSH);
    EXPECT_EQ(ModelOf(airpush).rfind("m_trap_AIRBORNE", 0), 0u);
    EXPECT_FLOAT_EQ(airpush->m_debuffDuration, 1.5f);

    owner->AgentBuff()->ClearEffects();
    Give<VxTrapEffect>(owner, Kind::TRAP_EXPLOSTION, V{300, 5});
    VxTrap* explosion = Dodge();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->m_trapType, VxTrapKind::TRAP_EXPLOSTION);
    EXPECT_DOUBLE_EQ(explosion->m_damage, 3000.0);
    EXPECT_FLOAT_EQ(explosion->m_debuffDuration, 0.0f);
    EXPECT_EQ(ModelOf(explosion).rfind("m_trap_EXPLOSTION", 0), 0u);
}

class CurseEffectTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
    }
    // Frames until unit holds a CURSE, at most limit; -1 when it never does.
    int FramesUntilCursed(VxUnitActor* unit, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame(*owner->AgentBuff());
            if (unit->AgentBuff()->FindState(Kind::CURSE)) return i;
        }
        return -1;
    }
    VxUnitActor* owner = nullptr;
};

TEST_F(CurseEffectTest, CursesOneEnemyAndTheNextThreeToFourSecondsAfterItsDeath) {
    VxUnitActor* first = Spawn(2, {3, 0, 0});
    Give<VxCurseEffect>(owner, Kind::CURSE_WEAK, V{40}, 8);
    const int firstFrames = FramesUntilCursed(first, 20);
    EXPECT_GE(firstFrames, 10);
    EXPECT_LE(firstFrames, 11);
    VxBuffEffect* curse = first->AgentBuff()->FindState(Kind::CURSE);
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->m_values, (V{1, 40})) << "WEAK holds no owner id";
    EXPECT_FLOAT_EQ(curse->m_remainTime, 8.0f);
    EXPECT_EQ(curse->m_casterId, IdOf(owner));

    // While the cursed unit lives nobody else is cursed.
    VxUnitActor* second = Spawn(2, {4, 0, 0});
    EXPECT_EQ(FramesUntilCursed(second, 60), -1);
    first->m_currentState = VxUnitState::DIE;
    const int frames = FramesUntilCursed(second, 60);
    EXPECT_GT(frames, 30) << "not within the 3 s delay";
    EXPECT_LE(frames, 41) << "at most one search second after it";
    // The curse effect does not run out by its time.
    EXPECT_NE(owner->AgentBuff()->FindEffect(Kind::CURSE_WEAK), nullptr);
}

TEST_F(CurseEffectTest, WithNoEnemyItSearchesEverySecondAndNeverCursesABoss) {
    VxMonsterData bossRow;
    bossRow.rarity = VxMonsterRarity::BOSS;
    auto* boss = Spawn<VxMonsterActor>(2, {1, 0, 0});
    boss->SetMonsterData(&bossRow);
    Give<VxCurseEffect>(owner, Kind::CURSE_EXPLOSTION, V{7}, 5);
    EXPECT_EQ(FramesUntilCursed(boss, 25), -1);
    VxUnitActor* late = Spawn(2, {2, 0, 0});
    const int frames = FramesUntilCursed(late, 20);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 11) << "the next one-second search";
    EXPECT_EQ(late->AgentBuff()->FindState(Kind::CURSE)->m_values, (V{3, double(IdOf(owner)), 7}));
}

TEST_F(CurseEffectTest, TheStateValuesOfEachCurse) {
    const struct {
        Kind kind;
        V values;
        bool ownerId;
        V tail;  // after the curse number and the owner id
        double number;
    } cases[] = {
        {Kind::CURSE_RESURRECTION, {10, 0.5}, true, {10, 0.5}, 0},
        {Kind::CURSE_WEAK, {40}, false, {40}, 1},
        {Kind::CURSE_SHILD, {2.5, 3}, true, {2.5, 3}, 2},
        {Kind::CURSE_EXPLOSTION, {7}, true, {7}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        owner->AgentBuff()->ClearEffects();
        VxUnitActor* enemy = Spawn(2, {1, 0, 0});
        Give<VxCurseEffect>(owner, c.kind, c.values, 4);
        ASSERT_GT(FramesUntilCursed(enemy, 15), 0);
        V expected = {c.number};
        if (c.ownerId) expected.push_back(IdOf(owner));
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(enemy->AgentBuff()->FindState(Kind::CURSE)->m_values, expected);
        enemy->m_currentState = VxUnitState::DIE;
    }
}

TEST_F(CurseEffectTest, ACursedUnitWhoseObjectIsDestroyedCountsAsGone) {
    VxUnitActor* first = Spawn(2, {3, 0, 0});
    auto* curse = Give<VxCurseEffect>(owner, Kind::CURSE_WEAK, V{1}, 8);
    ASSERT_GT(FramesUntilCursed(first, 15), 0);
    EXPECT_TRUE(curse->HasLiveTarget());
    engine::Destroy(&first->gameObject());
    Step();
    EXPECT_FALSE(curse->HasLiveTarget());
    VxUnitActor* second = Spawn(2, {4, 0, 0});
    EXPECT_GT(FramesUntilCursed(second, 45), 30);
}

}  // namespace
}  // namespace buffs_test
