// The buff container: immunities by unit kind, rage and invincibility refuse states, ticking and
// expiry on the game clock, the four action flags rebuilt from the active states, removal and
// clearing ending each effect once, and the broadcasts to the passives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "buff_fixture.h"
#include "data/tables/monster_tables.h"

namespace buffs_test {
namespace {

struct Flags {
    bool control, move, attack, skill;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const VxAgentBuff& b) {
    return {b.CanControl(), b.CanMove(), b.CanAttack(), b.CanUseSkill()};
}

std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "control " << f.control << " move " << f.move << " attack " << f.attack << " skill "
              << f.skill;
}

constexpr Flags kFree{true, true, true, true};

class BuffContainerTest : public BuffFixture {
protected:
    std::vector<std::string> log;

    std::unique_ptr<RecordingEffect> Recorder(const std::string& tag) {
        return std::make_unique<RecordingEffect>(tag, &log);
    }
    // A caster far enough away that a DRAGGING state does not end at once; 0 for other kinds.
    int CasterFor(Kind kind) {
        if (kind != Kind::DRAGGING) return 0;
        VxUnitActor* caster = MakeUnit();
        caster->transform().SetPosition({10, 0, 0});
        UseUnitFinder();
        return IdOf(caster);
    }
    void AddPassive(VxUnitActor* u, const std::string& tag, float duration = -1, Kind kind = Kind::HEAL) {
        u->AgentBuff()->AddEffect(Recorder(tag), kind, u, duration, nullptr);
    }
    bool AddState(VxUnitActor* u, const std::string& tag, Kind kind, float duration = -1) {
        return u->AgentBuff()->ApplyState(Recorder(tag), kind, u, duration, nullptr, {}, 0, 0, 0);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

TEST_F(BuffContainerTest, AFreshContainerAllowsEverything) {
    VxUnitActor* u = MakeUnit();
    EXPECT_EQ(FlagsOf(*u->AgentBuff()), kFree);
    EXPECT_TRUE(u->AgentBuff()->Passives().empty());
    EXPECT_TRUE(u->AgentBuff()->States().empty());
    EXPECT_EQ(u->AgentBuff(), u->AgentBuff());  // made once, kept
}

TEST_F(BuffContainerTest, ImmunitiesByUnitKind) {
    const struct {
        VxUnitType type;
        VxMonsterRarity rarity;
        std::vector<Kind> rowImmunities;
        Kind kind;
        bool accepted;
    } cases[] = {
        {VxUnitType::HUNTER, VxMonsterRarity::NORMAL, {}, Kind::DAMAGED, false},
        {VxUnitType::HUNTER, VxMonsterRarity::NORMAL, {}, Kind::KNOCKBACK, true},
        {VxUnitType::MONSTER, VxMonsterRarity::NORMAL, {}, Kind::DAMAGED, true},
        {VxUnitType::MONSTER, VxMonsterRarity::NORMAL, {}, Kind::KNOCKBACK, true},
        {VxUnitType::MONSTER, VxMonsterRarity::NORMAL, {Kind::STUN}, Kind::STUN, false},
        {VxUnitType::MONSTER, VxMonsterRarity::NORMAL, {Kind::STUN}, Kind::FREEZE, true},
        {VxUnitType::MONSTER, VxMonsterRarity::ELITE, {}, Kind::KNOCKBACK, true},
        {VxUnitType::MONSTER, VxMonsterRarity::BOSS, {}, Kind::KNOCKBACK, false},
        {VxUnitType::MONSTER, VxMonsterRarity::BOSS, {}, Kind::DAMAGED, false},
        {VxUnitType::MONSTER, VxMonsterRarity::BOSS, {}, Kind::AIRPUSH, true},
        {VxUnitType::MONSTER, VxMonsterRarity::BOSS, {Kind::POISON}, Kind::POISON, false},
        {VxUnitType::MINION, VxMonsterRarity::NORMAL, {}, Kind::DAMAGED, true},
        {VxUnitType::CHEST, VxMonsterRarity::NORMAL, {}, Kind::AIRBORNE, true},
        {VxUnitType::CHEST, VxMonsterRarity::NORMAL, {}, Kind::KNOCKBACK, false},
        {VxUnitType::CHEST, VxMonsterRarity::NORMAL, {}, Kind::AIRPUSH, false},
        {VxUnitType::CHEST, VxMonsterRarity::NORMAL, {}, Kind::DAMAGED, false},
        {VxUnitType::WORLD_BOSS, VxMonsterRarity::NORMAL, {}, Kind::STUN, true},
        {VxUnitType::WORLD_BOSS, VxMonsterRarity::NORMAL, {}, Kind::FREEZE, true},
        {VxUnitType::WORLD_BOSS, VxMonsterRarity::NORMAL, {}, Kind::AIRBORNE, false},
        {VxUnitType::WORLD_BOSS, VxMonsterRarity::NORMAL, {}, Kind::KNOCKBACK, false},
        {VxUnitType::TOWER, VxMonsterRarity::NORMAL, {}, Kind::SILENCE, false},
        {VxUnitType::TOWER, VxMonsterRarity::NORMAL, {}, Kind::HEAL, false},
        {VxUnitType::ACIENT, VxMonsterRarity::NORMAL, {}, Kind::POISON, false},
        {VxUnitType::GUARDIAN, VxMonsterRarity::NORMAL, {}, Kind::BLINDS, false},
        {VxUnitType::NOTHING, VxMonsterRarity::NORMAL, {}, Kind::DAMAGED, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + ToString(c.rarity) + " " + ToString(c.kind));
        VxMonsterData row;
        row.rarity = c.rarity;
        row.immunities = c.rowImmunities;
        VxMonsterActor* u = MakeUnit<VxMonsterActor>(c.type);
        u->SetMonsterData(&row);
        EXPECT_EQ(Apply(u, c.kind, 1), c.accepted);
        EXPECT_EQ(u->AgentBuff()->States().size(), c.accepted ? 1u : 0u);
        u->SetMonsterData(nullptr);
    }
}

TEST_F(BuffContainerTest, AMonsterWithoutItsRowHasNoRowImmunities) {
    VxMonsterActor* u = MakeUnit<VxMonsterActor>(VxUnitType::MONSTER);
    EXPECT_TRUE(Apply(u, Kind::KNOCKBACK, 1));
    // A plain unit that says it is a monster is treated the same.
    EXPECT_TRUE(Apply(MakeUnit(VxUnitType::MONSTER), Kind::DAMAGED, 1));
}

TEST_F(BuffContainerTest, RageAndInvincibilityRefuseEveryState) {
    VxUnitActor* raging = MakeUnit();
    raging->AgentBuff()->AddEffect(Kind::RAGE, raging, -1, nullptr);
    for (Kind k : {Kind::SILENCE, Kind::POISON, Kind::STUN}) EXPECT_FALSE(Apply(raging, k, 1)) << ToString(k);
    EXPECT_TRUE(raging->AgentBuff()->States().empty());

    VxUnitActor* casting = MakeUnit();
    casting->m_currentState = VxUnitState::SKILL;
    EXPECT_FALSE(Apply(casting, Kind::STUN, 1));
    VxUnitActor* aboutToCast = MakeUnit();
    aboutToCast->m_nextState = VxUnitState::SKILL;
    EXPECT_FALSE(Apply(aboutToCast, Kind::STUN, 1));
    aboutToCast->m_nextState = VxUnitState::MAX;
    EXPECT_TRUE(Apply(aboutToCast, Kind::STUN, 1));
}

TEST_F(BuffContainerTest, NoTargetOrNoClassAddsNothing) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    EXPECT_FALSE(buff.ApplyState(Kind::STUN, nullptr, 1, nullptr, {}, 0, 0, 0));
    EXPECT_FALSE(Apply(u, Kind::NONE, 1));
    EXPECT_FALSE(Apply(u, Kind::MAX, 1));
    EXPECT_FALSE(Apply(u, static_cast<Kind>(5000), 1));
    buff.AddEffect(Kind::NONE, u, 1, nullptr);
    buff.AddEffect(static_cast<Kind>(-7), u, 1, nullptr);
    EXPECT_TRUE(buff.States().empty());
    EXPECT_TRUE(buff.Passives().empty());
}

TEST_F(BuffContainerTest, AppliedStateCarriesItsCasterDataBeforeItStarts) {
    class Probe : public VxBuffEffect {
    public:
        void OnStart() override { casterAtStart = m_casterId; }
        int casterAtStart = -1;
    };
    VxUnitActor* u = MakeUnit();
    auto probe = std::make_unique<Probe>();
    Probe* p = probe.get();
    const std::vector<double> values = {5, 6};
    ASSERT_TRUE(
        u->AgentBuff()->ApplyState(std::move(probe), Kind::POISON, u, 3, &values, {1, 2, 3}, 42, 77, 250));
    EXPECT_EQ(p->casterAtStart, 42);
    EXPECT_EQ(p->m_kind, Kind::POISON);
    EXPECT_EQ(p->m_owner, u);
    EXPECT_EQ(p->m_casterLevel, 77);
    EXPECT_EQ(p->m_damage, 250);
    EXPECT_EQ(p->m_tickDamage, 250);
    EXPECT_EQ(p->m_position.y, 2.0f);
    EXPECT_EQ(p->m_values, values);
    EXPECT_EQ(u->AgentBuff()->FindState(Kind::POISON), p);
    EXPECT_EQ(u->AgentBuff()->FindEffect(Kind::POISON), nullptr);  // a state, not a passive
}

TEST_F(BuffContainerTest, FlagsByStateKind) {
    const Flags none{false, false, false, false};
    const struct {
        Kind kind;
        Flags flags;
    } cases[] = {
        {Kind::SILENCE, {true, true, true, false}},
        {Kind::DAMAGED, none},
        {Kind::STUN, none},
        {Kind::FREEZE, none},
        {Kind::AIRBORNE, none},
        {Kind::KNOCKBACK, none},
        {Kind::AIRPUSH, none},
        {Kind::DRAGGING, none},
        {Kind::TERROR, {false, true, false, false}},  // flees: keeps its scripted moves
        {Kind::BINDS, {false, false, true, false}},   // bound: can still attack
        {Kind::TURNS, {true, true, false, false}},    // turned: steered and moved
        {Kind::EXHAUST, kFree},
        {Kind::IGNITE, kFree},
        {Kind::POISON, kFree},
        {Kind::CURSE, kFree},
        {Kind::BLINDS, kFree},
        {Kind::RAGE, kFree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        VxUnitActor* u = MakeUnit(VxUnitType::MINION);  // refuses nothing
        VxAgentBuff& buff = *u->AgentBuff();
        ASSERT_TRUE(Apply(u, c.kind, 1.0f, CasterFor(c.kind)));
        EXPECT_EQ(FlagsOf(buff), kFree);  // restricts from the next tick on
        Frame(buff);
        EXPECT_EQ(FlagsOf(buff), c.flags);
        Frames(buff, 10);
        EXPECT_TRUE(buff.States().empty());
        EXPECT_EQ(FlagsOf(buff), kFree);  // the tick that removes it frees the unit
    }
}

TEST_F(BuffContainerTest, TwoStunsExpireEachByItsOwnTime) {
    VxUnitActor* u = MakeUnit(VxUnitType::MINION);  // refuses nothing
    VxAgentBuff& buff = *u->AgentBuff();
    ASSERT_TRUE(Apply(u, Kind::STUN, 1.0f));
    ASSERT_TRUE(Apply(u, Kind::STUN, 2.0f));
    EXPECT_EQ(buff.States().size(), 2u);
    Frames(buff, 15);  // 1.5 s
    EXPECT_EQ(buff.States().size(), 1u);
    EXPECT_FALSE(buff.CanAttack());
    EXPECT_FALSE(buff.IsFreeOfControl());
    Frames(buff, 6);  // 2.1 s
    EXPECT_TRUE(buff.States().empty());
    EXPECT_EQ(FlagsOf(buff), kFree);
    EXPECT_TRUE(buff.IsFreeOfControl());
}

TEST_F(BuffContainerTest, TimeScaleZeroHoldsStatesAndPassives) {
    VxUnitActor* u = MakeUnit(VxUnitType::MINION);  // refuses nothing
    VxAgentBuff& buff = *u->AgentBuff();
    ASSERT_TRUE(Apply(u, Kind::FREEZE, 0.5f));
    buff.AddEffect(Kind::ATK_POWER, u, 0.5f, nullptr);
    engine::Time::SetTimeScale(0);
    Frames(buff, 30);
    EXPECT_EQ(buff.States().size(), 1u);
    EXPECT_EQ(buff.Passives().size(), 1u);
    EXPECT_FALSE(buff.CanMove());
    engine::Time::SetTimeScale(1);
    Frames(buff, 7);
    EXPECT_TRUE(buff.States().empty());
    EXPECT_TRUE(buff.Passives().empty());
    EXPECT_TRUE(buff.CanMove());
}

TEST_F(BuffContainerTest, FreeOfControlCountsDamagedToDragging) {
    const struct {
        std::vector<Kind> states;
        bool free;
    } cases[] = {
        {{}, true},
        {{Kind::DRAGGING}, false},
        {{Kind::DAMAGED}, false},
        {{Kind::TERROR}, false},
        {{Kind::SILENCE, Kind::POISON, Kind::BLINDS}, true},
        {{Kind::CURSE, Kind::RAGE, Kind::EXHAUST}, true},
        {{Kind::POISON, Kind::BINDS}, false},
    };
    for (const auto& c : cases) {
        VxUnitActor* u = MakeUnit(VxUnitType::MINION);  // refuses nothing
        for (Kind k : c.states) ASSERT_TRUE(Apply(u, k, 5, CasterFor(k)));
        EXPECT_EQ(u->AgentBuff()->IsFreeOfControl(), c.free) << c.states.size();
    }
}

TEST_F(BuffContainerTest, AnEndlessStateStaysUntilRemoved) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    ASSERT_TRUE(AddState(u, "bind", Kind::BINDS, -1));
    ASSERT_TRUE(AddState(u, "poison", Kind::POISON, -1));
    Frames(buff, 100);
    EXPECT_EQ(buff.States().size(), 2u);
    EXPECT_FALSE(buff.CanMove());
    buff.RemoveState(Kind::BINDS);
    EXPECT_EQ(Count("OnEnd bind"), 1);
    EXPECT_EQ(Count("OnEnd poison"), 0);
    Frame(buff);
    EXPECT_TRUE(buff.CanMove());
    EXPECT_EQ(buff.States().size(), 1u);
}

TEST_F(BuffContainerTest, EveryWayOutEndsAnEffectOnce) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    AddPassive(u, "p1", 0.25f);
    AddPassive(u, "p2", -1, Kind::ATK_POWER);
    AddPassive(u, "p3", -1, Kind::ATK_POWER);
    AddPassive(u, "p4", -1);
    AddState(u, "s1", Kind::STUN, 0.25f);
    AddState(u, "s2", Kind::SILENCE, -1);
    AddState(u, "s3", Kind::POISON, -1);
    Frames(buff, 3);  // p1 and s1 run out
    buff.RemoveEffect(Kind::ATK_POWER);
    buff.RemoveState(Kind::SILENCE);
    buff.ClearEffects();
    buff.ClearStates();
    for (const char* tag : {"p1", "p2", "p3", "p4", "s1", "s2", "s3"}) {
        EXPECT_EQ(Count(std::string("OnStart ") + tag), 1) << tag;
        EXPECT_EQ(Count(std::string("OnEnd ") + tag), 1) << tag;
    }
    // Removal of one kind goes from the last to the first.
    const auto p3 = std::find(log.begin(), log.end(), "OnEnd p3");
    const auto p2 = std::find(log.begin(), log.end(), "OnEnd p2");
    EXPECT_LT(p3, p2);
    EXPECT_TRUE(buff.Passives().empty());
    EXPECT_TRUE(buff.States().empty());
    buff.ClearEffects();
    buff.RemoveState(Kind::STUN);
    EXPECT_EQ(log.size(), 14u);
}

TEST_F(BuffContainerTest, BroadcastsReachThePassivesFromTheLastAndNeverTheStates) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    AddPassive(u, "A");
    AddPassive(u, "B");
    AddState(u, "S", Kind::POISON);
    log.clear();
    buff.OnStageStart();
    buff.OnDamagedBy(9);
    buff.OnDamaged(u);
    buff.OnDodgeStart();
    buff.OnDodgeEnd();
    buff.OnAllyKill();
    buff.OnDie();
    float damage = 10;
    buff.OnCalcDamage(damage);
    EXPECT_EQ(damage, 12);
    const std::vector<std::string> expected = {
        "OnStageStart B", "OnStageStart A", "OnDamagedBy 9 B", "OnDamagedBy 9 A",
        "OnDamaged B",    "OnDamaged A",    "OnDodgeStart B",  "OnDodgeStart A",
        "OnDodgeEnd B",   "OnDodgeEnd A",   "OnAllyKill B",    "OnAllyKill A",
        "OnDie B",        "OnDie A",        "OnCalcDamage B",  "OnCalcDamage A"};
    EXPECT_EQ(log, expected);
}

TEST_F(BuffContainerTest, TheMissileOfTheLaterPassiveWins) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    EXPECT_EQ(buff.GetOverrideMissile(), nullptr);
    char first = 0, second = 0;
    auto a = Recorder("A");
    a->m_missile = reinterpret_cast<VxMissile*>(&first);
    auto b = Recorder("B");
    b->m_missile = reinterpret_cast<VxMissile*>(&second);
    buff.AddEffect(std::move(a), Kind::BULLET_FIRE_ARROW, u, -1, nullptr);
    EXPECT_EQ(buff.GetOverrideMissile(), reinterpret_cast<VxMissile*>(&first));
    buff.AddEffect(std::move(b), Kind::BULLET_ICE_PIECE, u, -1, nullptr);
    AddPassive(u, "none");  // offers nothing
    EXPECT_EQ(buff.GetOverrideMissile(), reinterpret_cast<VxMissile*>(&second));
}

// Effects that change their own container from inside a hook.
class Meddler : public RecordingEffect {
public:
    enum class Act { RemoveOwnKindOnDie, ClearOnEnd, AddOnDie, ClearStatesOnTick, RemoveOwnStateOnEnd };
    Meddler(std::string tag, std::vector<std::string>* log, VxAgentBuff* buff, Act act)
        : RecordingEffect(std::move(tag), log), m_buff(buff), m_act(act) {}

    void OnDie() override {
        RecordingEffect::OnDie();
        if (m_act == Act::RemoveOwnKindOnDie) m_buff->RemoveEffect(m_kind);
        if (m_act == Act::AddOnDie) m_buff->AddEffect(Kind::ATK_POWER, m_owner, -1, nullptr);
    }
    void OnEnd() override {
        RecordingEffect::OnEnd();
        if (m_act == Act::ClearOnEnd) m_buff->ClearEffects();
        if (m_act == Act::RemoveOwnStateOnEnd) m_buff->RemoveState(m_kind);
    }
    void Tick() override {
        VxBuffEffect::Tick();
        if (m_act == Act::ClearStatesOnTick) m_buff->ClearStates();
    }

private:
    VxAgentBuff* m_buff;
    Act m_act;
};

TEST_F(BuffContainerTest, HooksThatChangeTheContainerDoNotDisturbTheWalk) {
    VxUnitActor* u = MakeUnit();
    VxAgentBuff& buff = *u->AgentBuff();
    using Act = Meddler::Act;
    auto add = [&](const std::string& tag, Kind kind, Act act) {
        buff.AddEffect(std::make_unique<Meddler>(tag, &log, &buff, act), kind, u, -1, nullptr);
    };
    add("a", Kind::HP, Act::AddOnDie);
    add("b", Kind::DODGE, Act::RemoveOwnKindOnDie);
    add("c", Kind::DODGE, Act::RemoveOwnKindOnDie);
    buff.OnDie();
    // c removes both DODGE effects (b never hears of the death), a adds one while the walk goes on.
    EXPECT_EQ(Count("OnDie c"), 1);
    EXPECT_EQ(Count("OnDie b"), 0);
    EXPECT_EQ(Count("OnDie a"), 1);
    EXPECT_EQ(Count("OnEnd b"), 1);
    EXPECT_EQ(Count("OnEnd c"), 1);
    ASSERT_EQ(buff.Passives().size(), 2u);
    EXPECT_EQ(buff.Passives()[1]->m_kind, Kind::ATK_POWER);

    add("d", Kind::HP, Act::ClearOnEnd);
    buff.RemoveEffect(Kind::HP);  // d's end clears the rest; a's end comes once
    EXPECT_EQ(Count("OnEnd a"), 1);
    EXPECT_EQ(Count("OnEnd d"), 1);
    EXPECT_TRUE(buff.Passives().empty());

    auto state = [&](const std::string& tag, Kind kind, float duration, Act act) {
        return buff.ApplyState(std::make_unique<Meddler>(tag, &log, &buff, act), kind, u, duration, nullptr,
                               {}, 0, 0, 0);
    };
    // A state that removes its own kind when it ends, found expired by the tick.
    ASSERT_TRUE(state("s1", Kind::STUN, 0.05f, Act::RemoveOwnStateOnEnd));
    Frame(buff);
    EXPECT_EQ(Count("OnEnd s1"), 1);
    EXPECT_TRUE(buff.States().empty());
    // A state whose tick clears every state: the walk goes on over the emptied list and restricts
    // nothing.
    ASSERT_TRUE(state("s2", Kind::STUN, -1, Act::RemoveOwnStateOnEnd));
    ASSERT_TRUE(state("s3", Kind::DRAGGING, -1, Act::ClearStatesOnTick));
    Frame(buff);
    EXPECT_EQ(Count("OnEnd s2"), 1);
    EXPECT_EQ(Count("OnEnd s3"), 1);
    EXPECT_TRUE(buff.States().empty());
    EXPECT_EQ(FlagsOf(buff), kFree);
}

}  // namespace
}  // namespace buffs_test
