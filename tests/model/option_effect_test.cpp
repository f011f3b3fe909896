#include "model/option_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/buff_effect.h"
#include "combat/unit_stats.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/test/fixture.h"
#include "model/option_effect_kinds.h"

namespace {

using K = VxOptionEffectKind;

K KindAt(int n) {
    return static_cast<K>(n);
}

TEST(OptionEffectFactory, EveryKindHasAClassOfItsOwn) {
    std::set<std::type_index> classes;
    for (int n = 0; n < 340; ++n) {
        std::unique_ptr<VxOptionEffect> e = VxOptionEffect::CreateOptionEffect(KindAt(n));
        ASSERT_TRUE(e) << n;
        EXPECT_TRUE(e->m_kindName.empty()) << "the factory alone sets nothing";
        EXPECT_TRUE(e->m_values.empty());
        EXPECT_EQ(e->m_modifierId, 0);
        classes.insert(std::type_index(typeid(*e)));
    }
    EXPECT_EQ(classes.size(), 340u);
    EXPECT_EQ(typeid(*VxOptionEffect::CreateOptionEffect(K::ATK_POWER)), typeid(VxOptionEffect_ATK_POWER));
    EXPECT_EQ(typeid(*VxOptionEffect::CreateOptionEffect(KindAt(339))), typeid(VxOptionEffect_AS_TORNADO));
}

TEST(OptionEffectFactory, NumbersOutsideTheKindsGiveNone) {
    for (int n : {-1, 340, 341, 100000, INT32_MIN}) {
        EXPECT_EQ(VxOptionEffect::CreateOptionEffect(KindAt(n)), nullptr) << n;
        EXPECT_EQ(VxOptionEffect::MakeOptionEffect(KindAt(n)), nullptr) << n;
    }
    std::unique_ptr<VxOptionEffect> out = VxOptionEffect::MakeOptionEffect(K::HP);
    VxOptionEffect::MakeOptionEffect(K::MAX, out);
    EXPECT_EQ(out, nullptr);
}

// The first kind of every ten and the names the data spells oddly, with their numbers.
struct NamedKind {
    int number;
    const char* name;
};

TEST(OptionEffectFactory, KindNamesAndNumbersRoundTrip) {
    const std::vector<NamedKind> named = {{0, "ENCHANT_PER_ADD_DAMAGE_RATE"},
                                          {10, "RAND_INCREMENT_DARK"},
                                          {20, "RAND_INCREASE_TAKE_GOLD"},
                                          {30, "COUNT_INCREMENT_HOLY"},
                                          {40, "ATK_POWER"},
                                          {49, "IGONERE_ANOMALIES"},
                                          {50, "IGONERE_GROWD"},
                                          {54, "TRANING"},
                                          {60, "EXHAUST_CHANGE_STATE_HIT"},
                                          {64, "EXHAUST_IGONRE"},
                                          {70, "IGNITE_CHANGE_STATE_DAMAGED"},
                                          {80, "POISON_IGONRE"},
                                          {90, "SILENCE_TARGET_MUST_CRITICAL"},
                                          {100, "STUN_CHANGE_STATE_HIT"},
                                          {110, "FREEZE_CHANGE_STATE_DAMAGED"},
                                          {120, "TERROR_IGONRE"},
                                          {130, "AIRBORNE_TARGET_MUST_CRITICAL"},
                                          {133, "KNOCKBACK_CHANGE_STATE_RATE"},
                                          {140, "BINDS_TARGET_DMG_UP"},
                                          {150, "TURNS_DMG_DOWN"},
                                          {155, "DEATH_S_DOOR_ATK_POWER_UP"},
                                          {160, "DEATH_S_DOOR_ATK_SPEED_UP"},
                                          {169, "DEF_MAGIC_POWER_UP_FIRE"},
                                          {170, "DEF_MAGIC_POWER_UP_ICE"},
                                          {180, "HUNTER_DMG_UP_HIT_MONSTER_GOLEM"},
                                          {190, "TRAP_FREEZE"},
                                          {196, "TRAP_EXPLOSTION"},
                                          {199, "CURSE_SHILD"},
                                          {200, "CURSE_EXPLOSTION"},
                                          {210, "CHAIN_LIGHTNING_MOVE_SKILL"},
                                          {220, "EARTH_QUAKE_MOVE_SKILL"},
                                          {230, "ICE_PIECE_MOVE_SKILL"},
                                          {240, "FIRE_ARROW_MOVE_SKILL"},
                                          {250, "PROTECT_MOVE_SKILL"},
                                          {260, "COUNTER_ATTACK_MOVE_SKILL"},
                                          {270, "DEF_PHY_STAT_UP_MASTERY"},
                                          {275, "CRITICAL_RATE_STAT_UP_PASSIVE"},
                                          {280, "ATTACK_RANGE_DOWN"},
                                          {284, "POISION_GROUND"},
                                          {290, "INCREASE_BERSERK_TIME"},
                                          {300, "LEVEL_INCREMENT_FIRE"},
                                          {310, "INCREMENT_WATER"},
                                          {314, "SOMMON_COW_DAMAGED"},
                                          {320, "AS_SHOT_CANNON"},
                                          {330, "AS_DO_NOT_MOVE_ATTACK"},
                                          {331, "AS_GRATE_THUNDER_FALL"},
                                          {339, "AS_TORNADO"}};
    for (const NamedKind& k : named) {
        std::unique_ptr<VxOptionEffect> e = VxOptionEffect::MakeOptionEffect(KindAt(k.number));
        ASSERT_TRUE(e) << k.number;
        EXPECT_EQ(e->m_kindName, k.name) << k.number;
        EXPECT_EQ(static_cast<int>(e->m_kind), k.number);
        K parsed{};
        ASSERT_TRUE(TryParse(k.name, parsed)) << k.name;
        EXPECT_EQ(static_cast<int>(parsed), k.number) << k.name;
    }
    EXPECT_EQ(static_cast<int>(K::MAX), 340);
    // Every kind's own name parses back to it; names are exact and case-sensitive.
    std::set<std::string> names;
    for (int n = 0; n < 340; ++n) {
        const std::string name = ToString(KindAt(n));
        names.insert(name);
        K parsed{};
        ASSERT_TRUE(TryParse(name, parsed)) << n;
        EXPECT_EQ(static_cast<int>(parsed), n);
    }
    EXPECT_EQ(names.size(), 340u);
    K parsed = K::HP;
    EXPECT_FALSE(TryParse("atk_power", parsed));
    EXPECT_FALSE(TryParse("ATK_POWER ", parsed));
    EXPECT_FALSE(TryParse("", parsed));
    EXPECT_EQ(parsed, K::HP);
}

TEST(OptionEffectFactory, SourceRule) {
    const std::set<int> mastery = {169, 170, 173, 174, 270, 271, 272, 273};
    const std::set<int> passive = {274, 275};
    for (int n = 0; n < 340; ++n) {
        std::unique_ptr<VxOptionEffect> e = VxOptionEffect::MakeOptionEffect(KindAt(n));
        const VxOptionSource expected = mastery.count(n)   ? VxOptionSource::MASTERY
                                        : passive.count(n) ? VxOptionSource::PASSIVE
                                                           : VxOptionSource::NONE;
        EXPECT_EQ(e->m_source, expected) << ToString(KindAt(n));
    }
    EXPECT_EQ(VxOptionEffect::MakeOptionEffect(K::DEF_MAGIC_POWER_UP_WIND)->m_source, VxOptionSource::NONE);
    EXPECT_EQ(VxOptionEffect::MakeOptionEffect(K::DEF_MAGIC_POWER_UP_EARTH)->m_source, VxOptionSource::NONE);
}

TEST(OptionEffectFactory, SharedBasesAndComputedValues) {
    auto make = [](K kind, std::vector<double> values, int sourceLevel) {
        auto e = VxOptionEffect::MakeOptionEffect(kind);
        e->m_values = std::move(values);
        e->m_sourceLevel = sourceLevel;
        return e;
    };
    for (K kind : {K::DEF_PHY_STAT_UP_MASTERY, K::DEF_MAGIC_STAT_UP_MASTERY, K::DODGE_STAT_UP_MASTERY,
                   K::CRITICAL_RATE_STAT_UP_MASTERY}) {
        auto e = make(kind, {2.5, 9}, 4);
        EXPECT_NE(dynamic_cast<VxMasteryStatEffect*>(e.get()), nullptr) << ToString(kind);
        EXPECT_DOUBLE_EQ(e->GetValue(), 10);
    }
    for (K kind : {K::DODGE_STAT_UP_PASSIVE, K::CRITICAL_RATE_STAT_UP_PASSIVE}) {
        auto e = make(kind, {2.5}, 0);
        EXPECT_NE(dynamic_cast<VxPassiveStatEffect*>(e.get()), nullptr) << ToString(kind);
        EXPECT_EQ(e->GetValue(), 0.0) << "a passive on an item has source level 0";
    }
    for (int n = 169; n <= 174; ++n) {
        auto e = make(KindAt(n), {3}, 5);
        auto* base = dynamic_cast<VxMagicDefenceUpEffect*>(e.get());
        ASSERT_NE(base, nullptr) << n;
        EXPECT_DOUBLE_EQ(e->GetValue(), 15);
        EXPECT_DOUBLE_EQ(base->GetFirstValue(), 3);
    }
    for (int n = 166; n <= 168; ++n) {
        auto e = make(KindAt(n), {3}, 5);
        auto* base = dynamic_cast<VxMagicPowerUpEffect*>(e.get());
        ASSERT_NE(base, nullptr) << n;
        EXPECT_EQ(e->GetValue(), 0.0);
        EXPECT_DOUBLE_EQ(base->GetFirstValue(), 3);
    }
    auto plain = make(K::ATK_POWER, {3}, 5);
    EXPECT_EQ(plain->GetValue(), 0.0);
    EXPECT_EQ(dynamic_cast<VxMasteryStatEffect*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<VxMagicDefenceUpEffect*>(plain.get()), nullptr);
    EXPECT_EQ(make(K::DODGE_STAT_UP_MASTERY, {}, 5)->GetValue(), 0.0);  // no values
}

TEST(OptionEffect, Setters) {
    auto e = VxOptionEffect::MakeOptionEffect(K::HP);
    e->SetIdAndValue(7, 2.5);
    e->SetEnchantScale(3, 12);
    e->SetPercent(80.5f);
    EXPECT_EQ(e->m_level, 7);
    EXPECT_EQ(e->m_count, 2.5);
    EXPECT_EQ(e->m_enchantCount, 3.0);
    EXPECT_EQ(e->m_enchantPercent, 12.0);
    EXPECT_EQ(e->m_percent, 80.5f);
}

TEST(OptionEffect, RollColor) {
    const std::vector<std::pair<float, const char*>> cases = {
        {100.0f, "[FF5000]"}, {150.0f, "[FFFF00]"}, {99.9f, "[FFFF00]"},
        {85.0f, "[FFFF00]"},  {84.9f, "[34A1FD]"},  {51.0f, "[34A1FD]"},
        {50.9f, "[FFFFFF]"},  {0.0f, "[FFFFFF]"},   {-5.0f, "[FFFFFF]"}};
    for (const auto& [p, tag] : cases) EXPECT_EQ(VxOptionEffect::GetRollColor(p), tag) << p;
}

class OptionEffectOnUnit : public engine::test::EngineFixture {
protected:
    VxUnitActor* MakeUnit() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        m_objects.push_back(go);
        VxUnitActor* unit = go->AddComponent<VxUnitActor>();
        auto stats = std::make_unique<VxUnitStats>();
        stats->SetBaseStats(100, 1000, 1);
        unit->SetStats(std::move(stats));
        unit->m_currentState = VxUnitState::STAND;
        return unit;
    }
    std::vector<engine::Ref<engine::GameObject>> m_objects;
};

TEST_F(OptionEffectOnUnit, PlacesTheBuffOfTheSameNameWithACopyOfTheValues) {
    VxUnitActor* unit = MakeUnit();
    auto e = VxOptionEffect::MakeOptionEffect(K::ATK_POWER);
    e->m_values = {12, 3};
    e->ApplyToUnit(unit);
    const auto& passives = unit->AgentBuff()->Passives();
    ASSERT_EQ(passives.size(), 1u);
    EXPECT_EQ(passives[0]->m_kind, VxBuffEffectType::ATK_POWER);
    EXPECT_EQ(static_cast<int>(passives[0]->m_kind), 7);
    EXPECT_EQ(passives[0]->m_values, (std::vector<double>{12, 3}));
    e->m_values.push_back(99);  // the buff keeps its own copy
    EXPECT_EQ(passives[0]->m_values.size(), 2u);

    for (K none : {K::PVP_POWER, K::SHILD_HUNTER_HIT, K::INCREASE_BERSERK_TIME, K::DEF_MAGIC_POWER_UP_FIRE,
                   K::STAT_ATTACK, K::EXHAUST_TARGET_MUST_CRITICAL}) {
        VxOptionEffect::MakeOptionEffect(none)->ApplyToUnit(unit);
        EXPECT_EQ(passives.size(), 1u) << ToString(none);
    }
}

// An option's buff has no time limit: its remaining time is the endless -1 and stays so while the
// container counts its effects down.
TEST_F(OptionEffectOnUnit, ThePlacedBuffLastsForEver) {
    VxUnitActor* unit = MakeUnit();
    auto e = VxOptionEffect::MakeOptionEffect(K::ATK_POWER);
    e->m_values = {12};
    e->ApplyToUnit(unit);
    const auto& passives = unit->AgentBuff()->Passives();
    ASSERT_EQ(passives.size(), 1u);
    const std::shared_ptr<VxBuffEffect> buff = passives[0];
    EXPECT_EQ(buff->m_remainTime, -1.0f);
    for (int second = 0; second < 120; ++second) {
        Step(1, 1.0f);
        unit->AgentBuff()->Tick();
    }
    ASSERT_EQ(passives.size(), 1u) << "still there two minutes later";
    EXPECT_EQ(passives[0], buff);
    EXPECT_EQ(buff->m_remainTime, -1.0f);
    EXPECT_TRUE(buff->IsActive());
}

TEST_F(OptionEffectOnUnit, BuffKindsAreFoundByNameNotByNumber) {
    // Option number -> buff number of the same name.
    const std::vector<std::pair<K, int>> linked = {{K::ATK_POWER, 7},           {K::EXHAUST_IGONRE, 33},
                                                   {K::IGONERE_GROWD, 17},      {K::TRANING, 21},
                                                   {K::RAGE_USE_DOWN, 218},     {K::ATTACK_RANGE_UP, 223},
                                                   {K::ATTACK_RANGE_DOWN, 224}, {K::TRANSFORM_SKELETON, 230},
                                                   {K::PROTECT_DAMAGED, 198},   {K::CURSE_EXPLOSTION, 146},
                                                   {K::AS_TORNADO, 256}};
    for (const auto& [kind, buff] : linked) {
        VxUnitActor* unit = MakeUnit();
        auto e = VxOptionEffect::MakeOptionEffect(kind);
        e->m_values = {1, 2, 3, 4, 5, 6};
        e->ApplyToUnit(unit);
        const auto& passives = unit->AgentBuff()->Passives();
        ASSERT_EQ(passives.size(), 1u) << ToString(kind);
        EXPECT_EQ(static_cast<int>(passives[0]->m_kind), buff) << ToString(kind);
    }
}

TEST_F(OptionEffectOnUnit, TwoHundredTwentyThreeKindsPlaceABuff) {
    int placing = 0;
    for (int n = 0; n < 340; ++n) {
        VxUnitActor* unit = MakeUnit();
        auto e = VxOptionEffect::MakeOptionEffect(KindAt(n));
        e->m_values = {1, 2, 3, 4, 5, 6};  // option rows carry six values
        e->ApplyToUnit(unit);
        const auto& passives = unit->AgentBuff()->Passives();
        if (passives.empty()) continue;
        ++placing;
        EXPECT_EQ(ToString(passives[0]->m_kind), ToString(KindAt(n)));
    }
    EXPECT_EQ(placing, 223);
}

TEST_F(OptionEffectOnUnit, NothingWithoutAUnit) {
    auto e = VxOptionEffect::MakeOptionEffect(K::ATK_POWER);
    e->m_values = {1};
    e->ApplyToUnit(nullptr);
    SUCCEED();
}

}  // namespace
