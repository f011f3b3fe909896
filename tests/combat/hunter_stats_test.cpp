#include "combat/hunter_stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "actors/skill_slot.h"
#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/passive_tables.h"
#include "data/tables/skill_data.h"
#include "engine/test/fixture.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/my_info.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "model/tracked_amount.h"

namespace {

using P = VxPassiveType;
using K = VxOptionEffectKind;

// A hunter with two passives rows per stat, a promotion step, awakenings, a weapon with a link of
// owned and equipped options, an unequipped accessory and three runes.
class HunterStats : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::test::EngineFixture::SetUp();
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);

        auto hunter = std::make_shared<VxHunterData>();
        hunter->id = 1;
        hunter->valueC = 0.5f;  // extra move speed
        hunter->moveSpeed = 4.0f;
        hunter->attackSpeed = 1.2f;
        hunter->valueG = 8.0f;  // sight range
        dm->HunterTables().m_hunterDataTable.TryAdd(1, hunter);

        auto gateway = std::make_shared<VxDungeonGatewayData>();
        gateway->id = 2;
        gateway->statValueA = 1.5;
        gateway->statValueB = 2.0;
        dm->DungeonTables().m_dungeonGatewayTable.TryAdd(2u, gateway);

        Passive(P::GO_ATTACK, 100, 10);
        Passive(P::ST_ATTACK, 0, 20);
        Passive(P::GO_HP, 1000, 50);
        Passive(P::GO_CRITICAL_CHANCE, 0, 2);
        Passive(P::GO_CRITICAL_DAMAGE, 0, 25);
        Passive(P::ST_CRITICAL_DAMAGE, 0, 15);
        Passive(P::CW_CRITICAL_DAMAGE, 0, 5);
        Passive(P::GO_SUPER_CHANCE, 0, 1);
        Passive(P::GO_SUPER_DAMAGE, 0, 40);
        Passive(P::ST_DODGE, 0, 3);
        Passive(P::GO_EXP, 0, 7);
        Passive(P::CW_GOLD, 0, 4);

        Option("atk", "ATK_POWER", 0, {100, 0, 0, 0, 0, 0});
        Option("equipAtk", "STAT_ATTACK", 1, {40, 0, 0, 0, 0, 0});
        Option("gold", "INCREASE_TAKE_GOLD", 0, {5, 0, 0, 0, 0, 0});
        Option("equipHp", "STAT_HP", 1, {999, 0, 0, 0, 0, 0});
        Option("awk", "LEVEL_ADD_HP", 0, {50, 0, 0, 0, 0, 0});
        Option("awkStep", "HP_RECOVERY", 0, {12, 0, 0, 0, 0, 0});
        Option("awkExp", "INCREASE_TAKE_EXP", 0, {2, 0, 0, 0, 0, 0});
        Option("unknown", "NOT_A_KIND", 0, {1000, 0, 0, 0, 0, 0});

        auto link = std::make_shared<VxItemOptionLinkData>();
        link->Code = 501;
        link->OptionNames = {"atk", "equipAtk", "unknown", "missing", "", "gold", "equipHp"};
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(501, link);
        auto accessoryLink = std::make_shared<VxItemOptionLinkData>();
        accessoryLink->Code = 502;
        accessoryLink->OptionNames = {"equipAtk"};
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(502, accessoryLink);

        auto enchant = std::make_shared<VxItemEnchantData>();
        enchant->Code = 1;
        enchant->ItemName = "sword";
        enchant->EnchantFactor = 10;
        dm->EnchantTables().m_itemEnchantTable.TryAdd(1, enchant);

        auto runeStep = std::make_shared<VxRuneEnchantData>();
        runeStep->Code = 1;
        runeStep->ItemName = "rune1";
        runeStep->Level = 3;
        runeStep->Percent = 150;
        dm->EnchantTables().m_runeEnchantGroupTable.GetOrAdd("rune1").Steps.TryAdd(1, runeStep);

        Awakening(7, "awk", {"s1", "awkStep", ""});
        Awakening(8, "awkExp", {"", "", ""});

        Row(m_sword, 501, "sword", VxItemKind::WEAPON);
        Row(m_ring, 502, "ring", VxItemKind::ACCESSORY);
        Row(m_rune1, 601, "rune1", VxItemKind::RUNE);
        Row(m_rune2, 602, "rune2", VxItemKind::RUNE);
        Row(m_rune3, 603, "rune3", VxItemKind::RUNE);

        character = std::make_shared<VxCharacterInfo>();
        character->m_hunterDataId = 1;
        character->SetLevel(10);
        character->m_promotionLevel = 2;
        Level(P::GO_ATTACK, 3);
        Level(P::ST_ATTACK, 1);
        Level(P::GO_HP, 2);
        Level(P::GO_CRITICAL_CHANCE, 5);
        Level(P::GO_CRITICAL_DAMAGE, 1);
        Level(P::ST_CRITICAL_DAMAGE, 1);
        Level(P::CW_CRITICAL_DAMAGE, 1);
        Level(P::GO_SUPER_CHANCE, 4);
        Level(P::GO_SUPER_DAMAGE, 1);
        Level(P::ST_DODGE, 1);
        Level(P::GO_EXP, 1);
        Level(P::CW_GOLD, 1);
        character->m_awakeningInfos[7] = VxAwakeningInfo{7, 3, 2, 0};
        character->m_awakeningInfos[8] = VxAwakeningInfo{8, 1, 5, 0};  // step past the list

        sword = Item(11, m_sword, 2, 6);
        auto own = VxOptionEffect::MakeOptionEffect(K::INCREMENT_ATTACK);
        own->m_values = {10};
        sword->m_options.push_back(std::move(own));
        Item(12, m_ring, 0, 0);
        rune1 = Item(21, m_rune1, 3, 2);
        rune1->m_runeFlag = true;
        auto fire = VxOptionEffect::MakeOptionEffect(K::INCREMENT_FIRE);
        fire->m_values = {20};
        rune1->m_options.push_back(std::move(fire));
        rune2 = Item(22, m_rune2, 1, 0);
        rune2->m_runeFlag = true;
        auto weaponSum = VxOptionEffect::MakeOptionEffect(K::RAND_ATK_POWER_WEAPON);
        weaponSum->m_values = {10};
        rune2->m_options.push_back(std::move(weaponSum));
        rune3 = Item(23, m_rune3, 1, 0);  // not equipped
        auto water = VxOptionEffect::MakeOptionEffect(K::INCREMENT_WATER);
        water->m_values = {7};
        rune3->m_options.push_back(std::move(water));

        auto preset = std::make_shared<VxSlotPreset>();
        for (std::uint64_t uid : {11ull, 0ull, 999ull}) {
            auto entry = std::make_shared<VxSlotEntry>();
            entry->m_uid = uid;
            preset->m_entries.push_back(entry);
        }
        character->m_equipPresets = {preset};
        character->m_selectedEquipPreset = 0;

        VxMy::Instance()->m_myInfo.m_characterInfos = {character};
    }

    void Passive(P type, double base, double perLevel) {
        auto row = std::make_shared<VxPassiveData>();
        row->passiveType = type;
        row->baseValue = base;
        row->valuePerLevel = perLevel;
        row->maxLevel = 100;
        dm->PassiveTables().m_passiveTable.TryAdd(type, row);
    }
    void Option(const std::string& name, const std::string& kind, int mode, std::vector<double> values) {
        auto row = std::make_shared<VxOptionData>();
        row->Code = static_cast<int>(dm->OptionTables().m_optionDataNameTable.size()) + 1;
        row->Name = name;
        row->KindName = kind;
        row->Mode = mode;
        row->Values = std::move(values);
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, row);
    }
    void Awakening(int unique, const std::string& option, std::vector<std::string> steps) {
        auto row = std::make_shared<VxAbilityAwakeningData>();
        row->UniqueIndex = unique;
        row->OptionName = option;
        for (auto& s : steps) row->Options.push_back(VxAbilityAwakeningOption{0, s});
        dm->AwakeningTables().m_abilityAwakeningTable.TryAdd(unique, row);
    }
    static void Row(VxItemData& row, int code, const std::string& name, VxItemKind kind) {
        row.Code = code;
        row.Name = name;
        row.Kind = kind;
    }
    void Level(P type, std::int64_t level) {
        character->GetOrAddPassiveLevel(static_cast<int>(type))->SetValue(level);
    }
    std::shared_ptr<VxItemInfo> Item(std::uint64_t uid, const VxItemData& row, int growthLevel,
                                     int growthCount) {
        auto item = std::make_shared<VxItemInfo>();
        item->m_uniqueId = uid;
        item->m_code = row.Code;
        item->m_data = &row;
        item->m_growthLevel = growthLevel;
        item->m_growthCount.SetValue(growthCount);
        item->SetAmount(1);
        character->AddItem(item);
        return item;
    }

    VxDataManager* dm = nullptr;
    std::shared_ptr<VxCharacterInfo> character;
    std::shared_ptr<VxItemInfo> sword, rune1, rune2, rune3;
    VxItemData m_sword, m_ring, m_rune1, m_rune2, m_rune3;
};

TEST_F(HunterStats, CalculateStatsAgainstHandWorkedFigures) {
    VxHunterStats s;
    s.m_hp = 500;
    s.CalculateStats(*character);

    // passives 130 + 20; ATK_POWER 100 + 100 x (6 x 10) % = 160; the equipped STAT_ATTACK 40; the rune's
    // weapon sum 10 x 100 x float 0.01 x weapon growth level 2.
    const double weaponSum = 10 * 100 * static_cast<double>(0.01f) * 2;
    EXPECT_DOUBLE_EQ(s.m_baseAttack, 150 + 160 + 40 + weaponSum);
    EXPECT_DOUBLE_EQ(s.m_attackBonus, 10);        // the item's own option
    EXPECT_DOUBLE_EQ(s.m_baseMaxHp, 1100 + 150);  // passive, awakening 50 x level 3
    EXPECT_EQ(s.m_attackRate, 1.5);
    EXPECT_EQ(s.m_hpRate, 2.0);
    EXPECT_DOUBLE_EQ(s.GetMaxHp(), 2500);
    EXPECT_EQ(s.GetHp(), 500.0) << "a recalculation never heals";
    EXPECT_DOUBLE_EQ(s.GetAttack(), (150 + 160 + 40 + weaponSum) * 1.5);

    EXPECT_EQ(s.m_criticalTable->GetChance(0), 10.0f);
    EXPECT_EQ(s.m_criticalTable->GetDamage(0), 145.0);  // 100 + 15 + 25 + 5
    EXPECT_EQ(s.m_criticalTable->GetChance(1), 4.0f);
    EXPECT_EQ(s.m_criticalTable->GetDamage(1), 140.0);
    EXPECT_EQ(s.m_criticalTable->GetChance(2), 0.0f);
    EXPECT_EQ(s.m_criticalTable->GetDamage(2), 100.0);

    EXPECT_EQ(s.GetExpBonus(), 9.0);   // 7 + awakening 2
    EXPECT_EQ(s.GetGoldBonus(), 9.0);  // 4 + the option after the empty link name
    EXPECT_EQ(s.GetDodgeChance(), 3.0f);
    EXPECT_EQ(s.SumModifiers(VxStatKind::HP_RECOVERY), 12.0);  // awakening step 2's option
    EXPECT_EQ(s.GetElementDamage(VxElementType::FIRE), 20.0);
    EXPECT_EQ(s.GetElementDamage(VxElementType::WATER), 0.0) << "an unequipped rune gives nothing";

    EXPECT_EQ(s.m_attackSpeed, 1.2f);
    EXPECT_EQ(s.m_extraMoveSpeed, 0.5f);
    EXPECT_EQ(s.m_moveSpeed, 4.0f);
    EXPECT_EQ(s.GetSightRange(), 8.0f);
    EXPECT_EQ(s.m_setUpValue, 10);
    EXPECT_EQ(s.m_physicalResist, 0.0);

    // The runes' effects carry their inputs: rate of the rune step or 100, growth level and count.
    EXPECT_EQ(rune1->m_options[0]->m_percent, 150.0f);
    EXPECT_EQ(rune1->m_options[0]->m_level, 3);
    EXPECT_EQ(rune1->m_options[0]->m_enchantCount, 2.0);
    EXPECT_EQ(rune1->m_options[0]->m_enchantPercent, 0.0);
    EXPECT_EQ(rune2->m_options[0]->m_percent, 100.0f);
}

TEST_F(HunterStats, RecalculationStartsAgainAndKeepsPassivesWithoutALevel) {
    VxHunterStats s;
    s.m_hp = 100;
    s.CalculateStats(*character);
    s.AddStatModifier(VxStatKind::DAMAGE, 50, -1, 0);
    s.AddBuffValue(VxBuffEffectType::STUN, 5);
    character->m_passiveLevels.erase(static_cast<int>(P::ST_ATTACK));
    s.CalculateStats(*character);
    EXPECT_EQ(s.m_passiveStats.Get(P::ST_ATTACK), 20.0) << "kept from the earlier calculation";
    EXPECT_EQ(s.GetModifiers(VxStatKind::DAMAGE), nullptr);
    EXPECT_EQ(s.GetModifiers(VxStatKind::HP_RECOVERY)->size(), 1u);
    EXPECT_EQ(s.m_criticalTable->GetDamage(0), 145.0);
    EXPECT_EQ(s.GetBuffValues(VxBuffEffectType::STUN)->size(), 1u);
    EXPECT_EQ(s.GetHp(), 100.0);

    // A new block without passive levels starts from 0.
    character->m_passiveLevels.clear();
    VxHunterStats fresh;
    fresh.CalculateStats(*character);
    EXPECT_DOUBLE_EQ(fresh.m_baseMaxHp, 150);
    EXPECT_EQ(fresh.m_criticalTable->GetDamage(0), 100.0);
}

TEST_F(HunterStats, EquippedOnlyOptionsNeedTheWeaponEquipped) {
    character->m_equipPresets[0]->m_entries[0]->m_uid = 12;  // the ring instead of the sword
    VxHunterStats s;
    s.CalculateStats(*character);
    const double weaponSum = 10 * 100 * static_cast<double>(0.01f) * 2;
    EXPECT_DOUBLE_EQ(s.m_baseAttack, 150 + 160 + 40 + weaponSum) << "the ring's equipped option";
    character->m_equipPresets.clear();
    VxHunterStats none;
    none.CalculateStats(*character);
    EXPECT_DOUBLE_EQ(none.m_baseAttack, 150 + 160 + weaponSum);
}

// The reach comes from the weapon in the weapon slot of the current preset; a hunter without one
// still reaches 1.5, so it can strike what it walks up to.
TEST_F(HunterStats, TheEquippedWeaponSetsTheAttackRangeAndABareHandedHunterReachesTheDefault) {
    struct Case {
        const char* what;
        std::uint64_t weaponSlotUid;
        std::uint8_t selectedPreset;
        float rowRange;
        float expected;
    };
    const Case cases[] = {
        {"the sword", 11, 0, 2.5f, 2.5f},
        {"a weapon row without a range", 11, 0, 0.0f, 1.5f},
        {"a weapon row with a negative range", 11, 0, -3.0f, 1.5f},
        {"a weapon row with no number", 11, 0, std::numeric_limits<float>::quiet_NaN(), 1.5f},
        {"an empty weapon slot", 0, 0, 2.5f, 1.5f},
        {"the ring in the weapon slot", 12, 0, 2.5f, 1.5f},
        {"an item not held", 999, 0, 2.5f, 1.5f},
        {"no current preset", 11, 4, 2.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_sword.AttackRange = c.rowRange;
        character->m_equipPresets[0]->m_entries[0]->m_uid = c.weaponSlotUid;
        character->m_selectedEquipPreset = c.selectedPreset;
        VxHunterStats s;
        s.CalculateStats(*character);
        EXPECT_EQ(s.GetAttackRange(), c.expected);
        EXPECT_EQ(s.m_baseAttackRange, c.expected);
    }
    // A recalculation after the sword is taken off does not keep its reach.
    m_sword.AttackRange = 2.5f;
    character->m_equipPresets[0]->m_entries[0]->m_uid = 11;
    character->m_selectedEquipPreset = 0;
    VxHunterStats s;
    s.CalculateStats(*character);
    ASSERT_EQ(s.GetAttackRange(), 2.5f);
    character->m_equipPresets[0]->m_entries[0]->m_uid = 0;
    s.CalculateStats(*character);
    EXPECT_EQ(s.GetAttackRange(), 1.5f);
    EXPECT_EQ(s.m_baseAttackRange, 1.5f);
}

TEST_F(HunterStats, HunterGetters) {
    VxHunterStats s;
    s.SetUp(1, 4, 4);
    EXPECT_EQ(s.m_moveSpeed, 4.0f);
    EXPECT_EQ(s.m_baseSightRange, 8.0f);
    EXPECT_EQ(s.m_hitChance, 100.0);
    s.m_attackSpeed = 1.2f;
    s.m_attackSpeedBonus = 30;
    s.AddStatModifier(VxStatKind::ATTACK_SPEED, 2.0, -1, 0);  // no modifiers, no cap
    const float expected = 1.2f + 1.2f * 30.0f * 0.01f;
    EXPECT_EQ(s.GetAttackSpeed(), expected);
    EXPECT_EQ(s.GetAttackSpeedRate(), expected);
    s.m_attackSpeedBonus = 200;
    EXPECT_GT(s.GetAttackSpeed(), 2.5f);

    s.m_physicalResist = 10;
    s.m_magicResist = 20;
    s.AddStatModifier(VxStatKind::PHYSICAL_RESIST, 50, -1, 0);
    s.AddStatModifier(VxStatKind::MAGIC_RESIST, 10, -1, 0);
    s.AddStatModifier(VxStatKind::FIRE_RESIST, 3, -1, 0);
    EXPECT_FLOAT_EQ(s.GetPhysicalResist(), 15.0f);
    EXPECT_FLOAT_EQ(s.GetMagicResist(), 22.0f);
    EXPECT_FLOAT_EQ(s.GetFireResist(), 25.0f);
    EXPECT_FLOAT_EQ(s.GetHolyResist(), 22.0f);
    s.m_dodgeChance = 7;
    EXPECT_EQ(s.GetDodgeChance(), 7.0f);
}

TEST(HunterStatsPlain, BattlePowerAndClamp) {
    VxHunterStats s;
    s.ResetStats();
    s.m_baseAttack = 100;
    s.m_attackSpeed = 2.0f;
    s.m_criticalTable->Set(0, 10.0f, 150.0);
    // 100 x 2 x (1 + 1.5 x 10) x 1 x 1 x (2 / 100 + 1)
    EXPECT_DOUBLE_EQ(s.GetBattlePower(), 100 * 2 * 16 * 1.02);
    s.m_criticalTable->Set(2, 50.0f, 200.0);
    EXPECT_DOUBLE_EQ(s.GetBattlePower(), 100 * 2 * 16 * 101 * 1.02);

    struct Case {
        float v, max, expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c :
         {Case{1.2f, 10, 2}, Case{-1.5f, 10, -1}, Case{7.0f, 5, 5}, Case{3.0f, 3, 3},
          Case{inf, 10, static_cast<float>(INT_MIN)}, Case{1e20f, 10, static_cast<float>(INT_MIN)}})
        EXPECT_EQ(VxHunterStats::ClampToCeiling(c.v, c.max), c.expected) << c.v;
}

TEST_F(HunterStats, TicksOnlyWhileEnabledAndBridgeTicksTheFirstQueuedSkill) {
    VxSkillData row;
    row.m_name = "x";
    row.m_coolTime = 10;
    row.m_bridgeCoolTime = 10;
    VxHunterStats s;
    s.ResetStats();
    s.SetSkillSlot(0, &row, nullptr, false);
    s.AddStatModifier(VxStatKind::DAMAGE, 5, -1, 0.5f);
    Step(1, 1.0f);
    s.Tick();
    EXPECT_EQ(s.GetSkillSlot(0)->m_remainCoolTime, 10.0f);
    EXPECT_EQ(s.GetModifiers(VxStatKind::DAMAGE)->size(), 1u);
    s.SetTickEnabled(true);
    s.Tick();
    EXPECT_EQ(s.GetSkillSlot(0)->m_remainCoolTime, 9.0f);
    EXPECT_TRUE(s.GetModifiers(VxStatKind::DAMAGE)->empty());

    VxBridgeHunterStats b;
    b.ResetStats();
    for (int i = 0; i < 3; ++i) b.AppendSkill(&row, nullptr);
    b.AddStatModifier(VxStatKind::DAMAGE, 5, -1, 0.5f);
    b.Tick();  // never switched off
    EXPECT_EQ(b.m_skillList[0]->m_remainCoolTime, 9.0f);
    EXPECT_EQ(b.m_skillList[1]->m_remainCoolTime, 10.0f);
    EXPECT_EQ(b.m_skillList[2]->m_remainCoolTime, 10.0f);
    EXPECT_TRUE(b.GetModifiers(VxStatKind::DAMAGE)->empty());
}

}  // namespace
