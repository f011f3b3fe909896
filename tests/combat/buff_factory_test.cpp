// The factory over every kind: each of 0 to 274 makes an object of its family's class (the named
// classes where they have names), the plain effect only for the kinds that do nothing, and the
// crowd-control states their own classes once those are in the build; every resource the families
// name exists in content/.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "buff_fixture.h"
#include "combat/buff_add_time_effects.h"
#include "combat/buff_bullet_effects.h"
#include "combat/buff_container.h"
#include "combat/buff_curse_effects.h"
#include "combat/buff_damage_bonus_effects.h"
#include "combat/buff_stat_effects.h"
#include "combat/buff_state_by_chance_effects.h"
#include "combat/buff_state_on_damaged_effects.h"
#include "combat/buff_state_on_hit_effects.h"
#include "combat/buff_trap_effects.h"
#include "core/base/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "presentation/sound_manager.h"

// The crowd-control state classes are written in their own header; until it is part of the build the
// state kinds are expected on the plain effect. The switch flips by itself when the header arrives.
#if __has_include("combat/buff_states.h")
#include "combat/buff_states.h"
constexpr bool kStateClassesBuilt = true;
#else
constexpr bool kStateClassesBuilt = false;
#endif

namespace buffs_test {
namespace {

enum class F {
    STAT,
    ADD_TIME,
    BULLET,
    ON_DAMAGED,
    ON_HIT,
    BY_CHANCE,
    TARGET_DMG_UP,
    MONSTER_RACE,
    GUARDIAN_STAT,
    GUARDIAN_STAT_UP,
    WITH_GUARDIAN,
    IGNORE_ANOMALIES,
    RETENTION,
    TRAP,
    CURSE,
    DEATHS_DOOR,
    DMG_DOWN,
    PROTECT,
    SUMMON_COW,
    INERT,  // the plain effect: the kinds listed as doing nothing by themselves
    IDLE,   // the plain effect: the kinds whose classes have no behaviour
    STATE,  // a crowd-control state class
};

std::string Demangled(const VxBuffEffect& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

F FamilyOf(const VxBuffEffect& e) {
    const VxBuffEffect* p = &e;
    if (dynamic_cast<const VxStatBuffEffect*>(p) || dynamic_cast<const VxHealEffect*>(p)) return F::STAT;
    if (dynamic_cast<const VxAddTimeEffect*>(p)) return F::ADD_TIME;
    if (dynamic_cast<const VxBulletEffect*>(p)) return F::BULLET;
    if (dynamic_cast<const VxStateOnDamagedEffect*>(p)) return F::ON_DAMAGED;
    if (dynamic_cast<const VxStateOnHitEffect*>(p)) return F::ON_HIT;
    if (dynamic_cast<const VxStateByChanceEffect*>(p)) return F::BY_CHANCE;
    if (dynamic_cast<const VxStateTargetDmgUpEffect*>(p)) return F::TARGET_DMG_UP;
    if (dynamic_cast<const VxMonsterRaceDmgEffect*>(p)) return F::MONSTER_RACE;
    if (dynamic_cast<const VxGuardianStatUpEffect*>(p)) return F::GUARDIAN_STAT_UP;
    if (dynamic_cast<const VxGuardianStatEffect*>(p)) return F::GUARDIAN_STAT;
    if (dynamic_cast<const VxWithGuardianEffect*>(p)) return F::WITH_GUARDIAN;
    if (dynamic_cast<const VxIgnoreAnomaliesEffect*>(p)) return F::IGNORE_ANOMALIES;
    if (dynamic_cast<const VxCriticalRetentionEffect*>(p)) return F::RETENTION;
    if (dynamic_cast<const VxTrapEffect*>(p)) return F::TRAP;
    if (dynamic_cast<const VxCurseEffect*>(p)) return F::CURSE;
    if (dynamic_cast<const VxDeathsDoorEffect*>(p)) return F::DEATHS_DOOR;
    if (dynamic_cast<const VxStateDmgDownEffect*>(p)) return F::DMG_DOWN;
    if (dynamic_cast<const VxProtectEffect*>(p)) return F::PROTECT;
    if (dynamic_cast<const VxSummonCowEffect*>(p)) return F::SUMMON_COW;
    if (Demangled(e).starts_with("VxPlainBuffEffect<")) return F::INERT;  // INERT or IDLE: told apart below
    return F::STATE;
}

// Every kind's family, by hand from the kind table: spans, and the "same six" groups.
std::vector<F> ExpectedFamilies() {
    std::vector<F> f(275, F::STATE);
    auto span = [&](int first, int last, F family) {
        for (int k = first; k <= last; ++k) f[static_cast<std::size_t>(k)] = family;
    };
    auto six = [&](int first, F dmgUp) {  // _HIT, _RATE, _DAMAGED, _TARGET_DMG_UP, _DMG_DOWN, _ADD_TIME
        span(first, first, F::ON_HIT);
        span(first + 1, first + 1, F::BY_CHANCE);
        span(first + 2, first + 2, F::ON_DAMAGED);
        span(first + 3, first + 3, dmgUp);
        span(first + 4, first + 4, F::DMG_DOWN);
        span(first + 5, first + 5, F::ADD_TIME);
    };
    span(0, 0, F::STAT);
    span(1, 1, F::INERT);
    span(2, 6, F::STAT);
    span(7, 7, F::INERT);
    span(8, 12, F::IDLE);
    span(13, 13, F::STAT);
    span(14, 15, F::IDLE);
    span(16, 16, F::IGNORE_ANOMALIES);
    span(17, 17, F::IDLE);
    span(18, 18, F::INERT);
    span(19, 22, F::IDLE);
    span(23, 28, F::GUARDIAN_STAT);
    // EXHAUST has a seventh kind, EXHAUST_IGONRE (33), before its _DMG_DOWN.
    span(29, 29, F::ON_HIT);
    span(30, 30, F::BY_CHANCE);
    span(31, 31, F::ON_DAMAGED);
    span(32, 32, F::TARGET_DMG_UP);
    span(33, 33, F::IDLE);
    span(34, 34, F::DMG_DOWN);
    span(35, 35, F::ADD_TIME);
    for (int first : {36, 42, 48, 54, 60, 66, 72, 78}) six(first, F::TARGET_DMG_UP);
    span(84, 84, F::ON_HIT);
    span(85, 85, F::BY_CHANCE);
    span(86, 86, F::ON_HIT);
    span(87, 87, F::BY_CHANCE);
    span(88, 88, F::ON_DAMAGED);
    six(89, F::TARGET_DMG_UP);
    six(95, F::TARGET_DMG_UP);
    span(101, 111, F::DEATHS_DOOR);
    span(112, 113, F::GUARDIAN_STAT_UP);
    span(114, 114, F::WITH_GUARDIAN);
    span(115, 120, F::IDLE);
    span(121, 129, F::MONSTER_RACE);
    span(130, 142, F::TRAP);
    span(143, 146, F::CURSE);
    span(147, 152, F::BULLET);
    span(153, 157, F::IDLE);
    span(158, 162, F::INERT);
    span(163, 197, F::IDLE);
    span(198, 202, F::PROTECT);
    span(203, 221, F::IDLE);
    span(222, 224, F::INERT);
    span(225, 228, F::IDLE);
    span(229, 229, F::RETENTION);
    span(230, 230, F::IDLE);
    span(231, 234, F::SUMMON_COW);
    span(235, 256, F::INERT);
    span(257, 257, F::IDLE);
    span(258, 274, F::STATE);
    return f;
}

TEST(BuffFactoryFamiliesTest, EveryKindMakesItsFamilysClass) {
    const std::vector<F> expected = ExpectedFamilies();
    std::set<std::type_index> classes;
    for (int i = 0; i < 275; ++i) {
        const auto kind = static_cast<VxBuffEffectType>(i);
        SCOPED_TRACE(ToString(kind));
        const std::unique_ptr<VxBuffEffect> e = VxAgentBuff::CreateEffect(kind);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(classes.insert(std::type_index(typeid(*e))).second) << "no class serves two kinds";
        const F want = expected[static_cast<std::size_t>(i)];
        const F got = FamilyOf(*e);
        if (want == F::STATE && !kStateClassesBuilt) {
            EXPECT_EQ(got, F::INERT) << "until the state classes are built the states are plain";
            continue;
        }
        EXPECT_EQ(got, want == F::IDLE ? F::INERT : want) << Demangled(*e);
        // The plain effect's two lists are the inert and the idle kinds, each exactly.
        EXPECT_EQ(IsInertKind(kind), want == F::INERT);
        EXPECT_EQ(IsIdleKind(kind), want == F::IDLE);
    }
}

TEST(BuffFactoryFamiliesTest, TheNamedClassesServeTheirKinds) {
    using K = VxBuffEffectType;
    const struct {
        K kind;
        std::type_index type;
    } named[] = {
        {K::EXHAUST_CHANGE_STATE_RATE, typeid(VxExhaustByChanceEffect)},
        {K::IGNITE_CHANGE_STATE_RATE, typeid(VxIgniteByChanceEffect)},
        {K::POISON_CHANGE_STATE_RATE, typeid(VxPoisonByChanceEffect)},
        {K::SILENCE_CHANGE_STATE_RATE, typeid(VxSilenceByChanceEffect)},
        {K::BLINDS_CHANGE_STATE_RATE, typeid(VxBlindsByChanceEffect)},
        {K::STUN_CHANGE_STATE_RATE, typeid(VxStunByChanceEffect)},
        {K::FREEZE_CHANGE_STATE_RATE, typeid(VxFreezeByChanceEffect)},
        {K::TERROR_CHANGE_STATE_RATE, typeid(VxTerrorByChanceEffect)},
        {K::AIRBORNE_CHANGE_STATE_RATE, typeid(VxAirborneByChanceEffect)},
        {K::KNOCKBACK_CHANGE_STATE_RATE, typeid(VxKnockbackByChanceEffect)},
        {K::AIRPUSH_CHANGE_STATE_RATE, typeid(VxAirpushByChanceEffect)},
        {K::BINDS_CHANGE_STATE_RATE, typeid(VxBindsByChanceEffect)},
        {K::TURNS_CHANGE_STATE_RATE, typeid(VxTurnsByChanceEffect)},
        {K::TRAP_EXHAUST, typeid(VxExhaustTrapEffect)},
        {K::TRAP_IGNITE, typeid(VxIgniteTrapEffect)},
        {K::TRAP_POISON, typeid(VxPoisonTrapEffect)},
        {K::TRAP_SILENCE, typeid(VxSilenceTrapEffect)},
        {K::TRAP_BLINDS, typeid(VxBlindsTrapEffect)},
        {K::TRAP_STUN, typeid(VxStunTrapEffect)},
        {K::TRAP_FREEZE, typeid(VxFreezeTrapEffect)},
        {K::TRAP_AIRBORNE, typeid(VxAirborneTrapEffect)},
        {K::TRAP_AIRPUSH, typeid(VxAirpushTrapEffect)},
        {K::TRAP_TERROR, typeid(VxTerrorTrapEffect)},
        {K::TRAP_BINDS, typeid(VxBindsTrapEffect)},
        {K::TRAP_TURNS, typeid(VxTurnsTrapEffect)},
        {K::TRAP_EXPLOSTION, typeid(VxExplosionTrapEffect)},
        {K::CURSE_RESURRECTION, typeid(VxResurrectionCurseEffect)},
        {K::CURSE_WEAK, typeid(VxWeakCurseEffect)},
        {K::CURSE_SHILD, typeid(VxShieldCurseEffect)},
        {K::CURSE_EXPLOSTION, typeid(VxExplosionCurseEffect)},
        {K::DEATH_S_DOOR_ATK_POWER_UP, typeid(VxDeathsDoorAttackEffect)},
        {K::DEATH_S_DOOR_DEF_PHY_POWER_UP, typeid(VxDeathsDoorPhysicalResistEffect)},
        {K::DEATH_S_DOOR_DEF_MAGIC_POWER_UP, typeid(VxDeathsDoorMagicResistEffect)},
        {K::DEATH_S_DOOR_HP_RECOVERY_UP, typeid(VxDeathsDoorHpRecoveryEffect)},
        {K::DEATH_S_DOOR_DODGE_UP, typeid(VxDeathsDoorDodgeEffect)},
        {K::DEATH_S_DOOR_ATK_SPEED_UP, typeid(VxDeathsDoorAttackSpeedEffect)},
        {K::DEATH_S_DOOR_HIT_RATE_UP, typeid(VxDeathsDoorHitChanceEffect)},
        {K::DEATH_S_DOOR_CRITICAL_RATE_UP, typeid(VxDeathsDoorCriticalEffect)},
        {K::DEATH_S_DOOR_CRITICAL_DMG_UP, typeid(VxDeathsDoorCriticalDamageEffect)},
        {K::DEATH_S_DOOR_CA_IGONRE_UP, typeid(VxDeathsDoorDebuffEffect)},
        {K::DEATH_S_DOOR_CC_IGONRE_UP, typeid(VxDeathsDoorCrowdControlEffect)},
        {K::IGONERE_ANOMALIES, typeid(VxIgnoreAnomaliesEffect)},
        {K::WITH_GUARDIAN_HUNTER_DMG_UP_ALL, typeid(VxWithGuardianEffect)},
        {K::RETENTION_TIME_STAT_UP_CRITICAL_RATE_CRITICAL_DMG, typeid(VxCriticalRetentionEffect)},
    };
    for (const auto& n : named) {
        const std::unique_ptr<VxBuffEffect> e = VxAgentBuff::CreateEffect(n.kind);
        ASSERT_NE(e, nullptr) << ToString(n.kind);
        EXPECT_EQ(std::type_index(typeid(*e)), n.type) << ToString(n.kind);
    }
}

TEST(BuffFactoryFamiliesTest, TheStatesHaveTheirOwnClassesOnceBuilt) {
    const char* names[] = {"VxExhaustState", "VxIgniteState",   "VxPoisonState",    "VxSilenceState",
                           "VxCurseState",   "VxBlindsState",   "VxDamagedState",   "VxStunState",
                           "VxFreezeState",  "VxAirborneState", "VxKnockbackState", "VxAirpushState",
                           "VxTerrorState",  "VxBindsState",    "VxTurnsState",     "VxDraggingState",
                           "VxRageState"};
    for (int i = 0; i < 17; ++i) {
        const auto kind = static_cast<VxBuffEffectType>(258 + i);
        const std::unique_ptr<VxBuffEffect> e = VxAgentBuff::CreateEffect(kind);
        ASSERT_NE(e, nullptr) << ToString(kind);
        if (kStateClassesBuilt)
            EXPECT_EQ(Demangled(*e), names[i]) << ToString(kind);
        else
            EXPECT_TRUE(Demangled(*e).starts_with("VxPlainBuffEffect<"))
                << ToString(kind) << ": " << names[i];
    }
}

TEST(BuffFactoryFamiliesTest, TheOnDamagedMembersStartWithATenSecondRecharge) {
    for (const auto& row : kStateOnDamagedRows) {
        const std::unique_ptr<VxBuffEffect> e = VxAgentBuff::CreateEffect(row.kind);
        const auto* member = dynamic_cast<const VxStateOnDamagedEffect*>(e.get());
        ASSERT_NE(member, nullptr) << ToString(row.kind);
        EXPECT_EQ(member->m_rechargeTime, 10.0f);
        EXPECT_FALSE(member->m_isStarted);
        EXPECT_FALSE(member->m_isReady);
    }
}

// Every resource the families' rows name, loaded from the real content folder.
class BuffResourcesTest : public BuffFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
};

TEST_F(BuffResourcesTest, EveryModelEffectAndSoundTheFamiliesNameExists) {
    std::vector<std::string> templates;
    std::vector<std::string> sounds;
    for (const auto& row : kBulletRows) templates.push_back("model/missile/" + std::string(row.name));
    for (const auto& row : kTrapRows) templates.push_back("model/missile/" + std::string(row.model));
    for (const auto& row : kStateOnDamagedRows) {
        templates.push_back("vfx/" + std::string(row.chargeFx));
        templates.push_back("vfx/" + std::string(row.novaFx));
        sounds.push_back("sound/fx/" + std::string(row.sound));
    }
    EXPECT_EQ(templates.size(), 6u + 13u + 24u);
    for (const std::string& path : templates) {
        EXPECT_NE(engine::Resources::Load<engine::Template>(path), nullptr) << path;
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr) << path;
        EXPECT_GE(clone->transform().childCount() + clone->componentCount(), 2u)
            << path << ": a model or effect has parts";
    }
    for (const std::string& path : sounds) {
        auto clip = engine::Resources::Load<engine::audio::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length, 0.0f) << path;
    }
}

}  // namespace
}  // namespace buffs_test
