// Every buff kind keeps its number and its name (both are data in action files and tables), and the
// factory makes one new object of its own class for every kind from 0 to 274 and none for the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/buff_add_time_effects.h"
#include "combat/buff_container.h"
#include "combat/buff_stat_effects.h"
#include "data/kinds/buff_effect_type.h"
#include "engine/enum_names.h"

namespace {

using Kind = VxBuffEffectType;

// The expected names from 0 on, written out group by group as the numbering gives them.
std::vector<std::string> ExpectedNames() {
    std::vector<std::string> n = {"HEAL",
                                  "INCREASE_ATTACK_POWER",
                                  "INCREASE_CRITICAL",
                                  "INCREASE_CRITICAL_DAMAGE",
                                  "INCREASE_ATTACK_SPEED",
                                  "INCREASE_MOVE_SPEED",
                                  "DECREASE_USE_RP",
                                  "ATK_POWER",
                                  "DEF_PHY_POWER",
                                  "DEF_MAGIC_POWER",
                                  "HP",
                                  "HP_RECOVERY",
                                  "DODGE",
                                  "ATTACK_SPEED",
                                  "HIT_RATE",
                                  "CRITICAL_RATE",
                                  "IGONERE_ANOMALIES",
                                  "IGONERE_GROWD",
                                  "ADD_DMG_CRITICAL",
                                  "PENETRATION",
                                  "ELASTICITY",
                                  "TRANING",
                                  "SYMPATHY",
                                  "GUARDIAN_ATTACK",
                                  "GUARDIAN_HP",
                                  "GUARDIAN_HP_RECOVERY",
                                  "GUARDIAN_ATTACK_THREAT",
                                  "GUARDIAN_HP_HP_RECOVERY",
                                  "GUARDIAN_THREAT"};
    const std::vector<std::string> six = {"_CHANGE_STATE_HIT", "_CHANGE_STATE_RATE", "_CHANGE_STATE_DAMAGED",
                                          "_TARGET_DMG_UP",    "_DMG_DOWN",          "_ADD_TIME"};
    auto sixOf = [&](const std::string& x) {
        for (const auto& s : six) n.push_back(x + s);
    };
    // EXHAUST has its own seventh member before DMG_DOWN.
    for (const char* s : {"_CHANGE_STATE_HIT", "_CHANGE_STATE_RATE", "_CHANGE_STATE_DAMAGED",
                          "_TARGET_DMG_UP", "_IGONRE", "_DMG_DOWN", "_ADD_TIME"})
        n.push_back(std::string("EXHAUST") + s);
    for (const char* x : {"IGNITE", "POISON", "SILENCE", "BLINDS", "STUN", "FREEZE", "TERROR", "AIRBORNE"})
        sixOf(x);
    n.insert(n.end(),
             {"KNOCKBACK_CHANGE_STATE_HIT", "KNOCKBACK_CHANGE_STATE_RATE", "AIRPUSH_CHANGE_STATE_HIT",
              "AIRPUSH_CHANGE_STATE_RATE", "AIRPUSH_CHANGE_STATE_DAMAGED"});
    sixOf("BINDS");
    sixOf("TURNS");
    for (const char* s : {"ATK_POWER_UP", "DEF_PHY_POWER_UP", "DEF_MAGIC_POWER_UP", "HP_RECOVERY_UP",
                          "DODGE_UP", "ATK_SPEED_UP", "HIT_RATE_UP", "CRITICAL_RATE_UP", "CRITICAL_DMG_UP",
                          "CA_IGONRE_UP", "CC_IGONRE_UP"})
        n.push_back(std::string("DEATH_S_DOOR_") + s);
    n.insert(n.end(), {"GUARDIAN_STAT_UP_ALL", "GUARDIAN_STAT_UP_WOLF"});
    for (const char* s : {"ALL", "WOLF", "TURTLE", "LUCIFER", "WARRIORS", "CRYSTAL_QUEEN", "BATTLE_BEAR"})
        n.push_back(std::string("WITH_GUARDIAN_HUNTER_DMG_UP_") + s);
    for (const char* s : {"ALL", "GOBLIN", "COMMANDER", "OAK", "UNDEAD", "GOLEM", "DRAGON", "ANGEL", "DEMON"})
        n.push_back(std::string("HUNTER_DMG_UP_HIT_MONSTER_") + s);
    for (const char* s : {"EXHAUST", "IGNITE", "POISON", "SILENCE", "BLINDS", "STUN", "FREEZE", "AIRBORNE",
                          "AIRPUSH", "TERROR", "BINDS", "TURNS", "EXPLOSTION"})
        n.push_back(std::string("TRAP_") + s);
    for (const char* s : {"RESURRECTION", "WEAK", "SHILD", "EXPLOSTION"})
        n.push_back(std::string("CURSE_") + s);
    for (const char* s :
         {"FIRE_ARROW", "ICE_PIECE", "CHAIN_LIGHTNING", "EARTH_PIECE", "DARK_FORCE", "PIERCING_LIGHT"})
        n.push_back(std::string("BULLET_") + s);
    for (const char* s : {"DAMAGED", "HIT", "KILLED_MONSTER", "MOVE_SKILL", "MAX_POWER"})
        n.push_back(std::string("MUST_CRITICAL_") + s);
    for (const char* x :
         {"CHAIN_LIGHTNING", "TORNADO", "EARTH_QUAKE", "STAR_FALL", "ICE_PIECE", "THUNDER_FALL", "FIRE_ARROW",
          "SHILD_GUARDIAN", "PROTECT", "REFLEX", "COUNTER_ATTACK", "DMG_REDUCTION"})
        for (const char* s : {"_DAMAGED", "_HIT", "_RATE", "_KILLED_MONSTER", "_MOVE_SKILL"})
            n.push_back(std::string(x) + s);
    n.insert(n.end(), {"RAGE_USE_DOWN", "RAGE_CREATE_UP", "RAGE_CREATE_DOWN", "RAGE_CLIMB_ADD",
                       "ADD_GOLD_KILLED_MONSTER", "ATTACK_RANGE_UP", "ATTACK_RANGE_DOWN",
                       "GOBLIN_MOVE_SPEED_DOWN", "RESURRECTION_HUNTER", "FIRE_GROUND", "POISION_GROUND",
                       "RETENTION_TIME_STAT_UP_CRITICAL_RATE_CRITICAL_DMG", "TRANSFORM_SKELETON",
                       "SOMMON_COW_DAMAGED", "SOMMON_COW_HIT", "SOMMON_COW_RATE", "SOMMON_COW_MOVE_SKILL"});
    for (const char* s : {"ARROW_RAIN",
                          "SHOT_GUN_PHY",
                          "SHOT_CANNON",
                          "ASHE_R",
                          "FLAME_THROWER",
                          "POISION_THROWER",
                          "VAYNE_R",
                          "LUCIAN_R",
                          "BLIZZARD",
                          "EARTH_QUAKE_LV2",
                          "IMMEDIATELY_HP_RECOVERY",
                          "STRONG_ONE_SHOT",
                          "DO_NOT_MOVE_ATTACK",
                          "GRATE_THUNDER_FALL",
                          "POISION_GROUND",
                          "MISS_FORTUNE_R",
                          "SHOT_PHOENIX",
                          "SHOT_BLUE_DRAGON",
                          "TRANSFUSION",
                          "THUNDER_LIGHT_RAY",
                          "STAR_FALL",
                          "TORNADO"})
        n.push_back(std::string("AS_") + s);
    n.push_back("ONE_SHOT_EXHAUST");
    for (const char* s :
         {"EXHAUST", "IGNITE", "POISON", "SILENCE", "CURSE", "BLINDS", "DAMAGED", "STUN", "FREEZE",
          "AIRBORNE", "KNOCKBACK", "AIRPUSH", "TERROR", "BINDS", "TURNS", "DRAGGING", "RAGE"})
        n.push_back(s);
    return n;
}

TEST(BuffEffectTypeTest, EveryKindHasItsNumberAndNameBothWays) {
    const std::vector<std::string> names = ExpectedNames();
    ASSERT_EQ(names.size(), 275u);
    for (int i = 0; i < 275; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(ToString(static_cast<Kind>(i)), names[i]);
        Kind parsed = Kind::NONE;
        ASSERT_TRUE(TryParse(names[i], parsed));
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
    EXPECT_EQ(static_cast<int>(Kind::NONE), -1);
    EXPECT_EQ(static_cast<int>(Kind::MAX), 275);
    EXPECT_EQ(engine::EnumValues<Kind>().size(), 277u);
}

TEST(BuffEffectTypeTest, CheckpointsOfTheNumbering) {
    const struct {
        Kind kind;
        int number;
    } cases[] = {{Kind::EXHAUST_ADD_TIME, 35},
                 {Kind::IGNITE_ADD_TIME, 41},
                 {Kind::KNOCKBACK_CHANGE_STATE_RATE, 85},
                 {Kind::AIRPUSH_CHANGE_STATE_DAMAGED, 88},
                 {Kind::TURNS_ADD_TIME, 100},
                 {Kind::TRAP_EXHAUST, 130},
                 {Kind::CHAIN_LIGHTNING_DAMAGED, 158},
                 {Kind::DMG_REDUCTION_MOVE_SKILL, 217},
                 {Kind::AS_TORNADO, 256},
                 {Kind::EXHAUST, 258},
                 {Kind::DAMAGED, 264},
                 {Kind::DRAGGING, 273},
                 {Kind::RAGE, 274}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.kind), c.number) << ToString(c.kind);
}

TEST(BuffEffectTypeTest, UnknownNamesAndNumbers) {
    Kind k = Kind::HEAL;
    EXPECT_FALSE(TryParse("heal", k));              // case matters
    EXPECT_FALSE(TryParse("IGNORE_ANOMALIES", k));  // only the data's spelling
    EXPECT_EQ(k, Kind::HEAL);
    EXPECT_EQ(ToString(static_cast<Kind>(1000)), "1000");
}

TEST(BuffEffectTypeTest, CurseVariantsFollowTheCurseKinds) {
    const char* names[] = {"RESURRECTION", "WEAK", "SHILD", "EXPLOSTION"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ToString(static_cast<VxCurseType>(i)), names[i]);
        EXPECT_EQ(ToString(static_cast<Kind>(static_cast<int>(Kind::CURSE_RESURRECTION) + i)),
                  std::string("CURSE_") + names[i]);
    }
}

TEST(BuffFactoryTest, NoObjectOutsideTheKinds) {
    for (int n : {-1, 275, 276, 1000, -2})
        EXPECT_EQ(VxAgentBuff::CreateEffect(static_cast<Kind>(n)), nullptr) << n;
}

TEST(BuffFactoryTest, EveryKindMakesAFreshObjectOfItsOwnClassWithStartValues) {
    std::set<std::type_index> classes;
    for (int i = 0; i < 275; ++i) {
        const Kind kind = static_cast<Kind>(i);
        SCOPED_TRACE(ToString(kind));
        auto a = VxAgentBuff::CreateEffect(kind);
        auto b = VxAgentBuff::CreateEffect(kind);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(typeid(*a), typeid(*b));
        classes.insert(typeid(*a));
        // The caller sets the kind; everything else starts at the base values.
        EXPECT_EQ(a->m_kind, Kind::NONE);
        EXPECT_EQ(a->m_modifierId, 0);
        EXPECT_EQ(a->m_casterId, 0);
        EXPECT_EQ(a->m_remainTime, 0.0f);
        EXPECT_TRUE(a->m_values.empty());
        EXPECT_FALSE(a->IsActive());
        EXPECT_EQ(a->m_owner, nullptr);
    }
    EXPECT_EQ(classes.size(), 275u);  // no class serves two kinds
}

TEST(BuffFactoryTest, FamiliesOfTheStatBuffsAndTheAddTimeMembers) {
    for (Kind k :
         {Kind::EXHAUST_ADD_TIME, Kind::IGNITE_ADD_TIME, Kind::POISON_ADD_TIME, Kind::SILENCE_ADD_TIME,
          Kind::BLINDS_ADD_TIME, Kind::STUN_ADD_TIME, Kind::FREEZE_ADD_TIME, Kind::TERROR_ADD_TIME,
          Kind::AIRBORNE_ADD_TIME, Kind::BINDS_ADD_TIME, Kind::TURNS_ADD_TIME}) {
        auto e = VxAgentBuff::CreateEffect(k);
        EXPECT_NE(dynamic_cast<VxAddTimeEffect*>(e.get()), nullptr) << ToString(k);
    }
    EXPECT_NE(dynamic_cast<VxHealEffect*>(VxAgentBuff::CreateEffect(Kind::HEAL).get()), nullptr);
    EXPECT_NE(dynamic_cast<VxAttackSpeedEffect*>(VxAgentBuff::CreateEffect(Kind::ATTACK_SPEED).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<VxIncreaseAttackSpeedEffect*>(
                  VxAgentBuff::CreateEffect(Kind::INCREASE_ATTACK_SPEED).get()),
              nullptr);
    // No other kind is of either family.
    for (int i = 0; i < 275; ++i) {
        const Kind k = static_cast<Kind>(i);
        const bool addTime = ToString(k).ends_with("_ADD_TIME");
        auto e = VxAgentBuff::CreateEffect(k);
        EXPECT_EQ(dynamic_cast<VxAddTimeEffect*>(e.get()) != nullptr, addTime) << ToString(k);
        const bool stat = i == 0 || (i >= 2 && i <= 6) || i == 13;
        EXPECT_EQ(dynamic_cast<VxStatBuffEffect*>(e.get()) != nullptr || dynamic_cast<VxHealEffect*>(e.get()),
                  stat)
            << ToString(k);
    }
}

TEST(BuffFactoryTest, InertKinds) {
    std::vector<int> inert = {1, 7, 18, 158, 159, 160, 161, 162, 222, 223, 224};
    for (int i = 235; i <= 256; ++i) inert.push_back(i);
    for (int i = -1; i <= 275; ++i) {
        const bool expected = std::find(inert.begin(), inert.end(), i) != inert.end();
        EXPECT_EQ(IsInertKind(static_cast<Kind>(i)), expected) << i;
    }
}

}  // namespace
