#include "combat/hunter_stats.h"

#include <cmath>
#include <limits>

#include "actors/skill_slot.h"
#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "managers/level_manager.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "model/tracked_amount.h"

float VxHunterStats::GetAttackSpeedRate() const {
    return GetAttackSpeed();
}
float VxHunterStats::GetSightRange() const {
    return m_sightRange;
}
float VxHunterStats::GetMoveSpeed() const {
    return VxUnitStats::GetMoveSpeed();
}
double VxHunterStats::GetAttackDamage() const {
    return GetFinalDamage();
}
float VxHunterStats::GetPhysicalResist() const {
    return static_cast<float>(ApplyPercent(VxStatKind::PHYSICAL_RESIST, m_physicalResist));
}
float VxHunterStats::GetMagicResist() const {
    return static_cast<float>(ApplyPercent(VxStatKind::MAGIC_RESIST, m_magicResist));
}
float VxHunterStats::GetDodgeChance() const {
    return static_cast<float>(m_dodgeChance);
}
float VxHunterStats::GetAttackSpeed() const {
    return m_attackSpeed + m_attackSpeed * m_attackSpeedBonus * 0.01f;
}

void VxHunterStats::SetUp(std::int32_t hunterId, std::int64_t level, std::int64_t) {
    const VxDataManager* dm = VxDataManager::Instance();
    m_hunterData = dm ? dm->GetHunterData(hunterId) : nullptr;
    m_setUpValue = level;
    m_size = 1.0f;
    if (m_hunterData) {
        m_moveSpeed = m_baseMoveSpeed = m_hunterData->moveSpeed;
        m_sightRange = m_baseSightRange = m_hunterData->valueG;
    }
    ResetStats();
}

void VxHunterStats::Tick() {
    if (m_tickEnabled) VxUnitStats::Tick();
}

void VxBridgeHunterStats::Tick() {
    if (!m_skillList.empty() && m_skillList.front()) m_skillList.front()->Tick();
    TickModifiers();
}

void VxHunterStats::CalculateStats(const VxCharacterInfo& character, VxUnitActor*) {
    const double hp = m_hp;
    SetUp(character.m_hunterDataId, character.GetLevel(), character.GetLevel());
    m_hp = hp;
    const VxDataManager* dm = VxDataManager::Instance();
    if (dm && character.m_promotionLevel >= 0) {
        if (const VxDungeonGatewayData* gateway =
                dm->GetDungeonGatewayData(static_cast<std::uint32_t>(character.m_promotionLevel))) {
            m_attackRate = gateway->statValueA;
            m_hpRate = gateway->statValueB;
        }
    }
    ApplyPartsStats(character.m_passiveLevels);
    SumGrowthStats();
    ApplyAwakeningStats(character);
    ApplyItemStats(character);
    ApplyEquipStats(character, character.GetCurrentEquipPreset().get());
    ApplyWeaponRange(character);
}

void VxHunterStats::ApplyWeaponRange(const VxCharacterInfo& character) {
    const auto weapon = character.GetEquippedItem(VxEquipSlot::WEAPON);
    if (weapon && weapon->ApplyWeaponRange(*this) && m_attackRange > 0 && std::isfinite(m_attackRange))
        return;
    m_attackRange = m_baseAttackRange = DEFAULT_ATTACK_RANGE;
}

void VxHunterStats::ApplyPartsStats(const std::map<std::int32_t, std::shared_ptr<VxTrackedLong>>& levels) {
    for (std::int32_t k = 0; k < VxPassiveStats::COUNT; ++k) {
        auto it = levels.find(k);
        if (it == levels.end() || !it->second) continue;
        const auto type = static_cast<VxPassiveType>(k);
        m_passiveStats.Set(type, VxLevelManager::GetPassiveValueByLevel(type, it->second->GetValue()));
    }
}

void VxHunterStats::SumGrowthStats() {
    using P = VxPassiveType;
    auto p = [this](P kind) { return m_passiveStats.Get(kind); };
    m_baseAttack = p(P::GO_ATTACK) + p(P::ST_ATTACK) + p(P::CW_ATTACK);
    m_baseMaxHp = p(P::GO_HP) + p(P::ST_HP) + p(P::CW_HP);
    VxCriticalTable& table = *m_criticalTable;
    table.SetChance(0, static_cast<float>(p(P::GO_CRITICAL_CHANCE)));
    table.SetChance(1, static_cast<float>(p(P::GO_SUPER_CHANCE)));
    table.SetChance(2, static_cast<float>(p(P::GO_ULTRA_CHANCE)));
    table.AddDamage(0, p(P::ST_CRITICAL_DAMAGE));
    table.AddDamage(0, p(P::GO_CRITICAL_DAMAGE));
    table.AddDamage(0, p(P::CW_CRITICAL_DAMAGE));
    table.AddDamage(1, p(P::GO_SUPER_DAMAGE));
    table.AddDamage(2, p(P::GO_ULTRA_DAMAGE));
    m_expBonus = p(P::GO_EXP);
    m_goldBonus = p(P::GO_GOLD);
    m_expBonus += p(P::ST_EXP);
    m_goldBonus += p(P::ST_GOLD);
    m_expBonus += p(P::CW_EXP);
    m_goldBonus += p(P::CW_GOLD);
    m_dodgeChance = p(P::ST_DODGE);
    if (m_hunterData) {
        m_attackSpeed = m_hunterData->attackSpeed;
        m_extraMoveSpeed = m_hunterData->valueC;
    }
    m_sightRange = m_baseSightRange;
    m_physicalResist = 0;
    m_magicResist = 0;
    m_maxHpBonus = 0;
}

std::unique_ptr<VxOptionEffect> VxHunterStats::MakeEffect(const VxOptionData& row, std::int32_t level) {
    VxOptionEffectKind kind{};
    if (!TryParse(row.KindName, kind)) return nullptr;
    std::unique_ptr<VxOptionEffect> effect = VxOptionEffect::MakeOptionEffect(kind);
    if (!effect) return nullptr;
    effect->m_optionId = row.Code;
    effect->m_optionLevel = level;
    effect->m_optionData = &row;
    effect->m_rollPercents.insert(effect->m_rollPercents.end(), 3, std::uint8_t{100});
    effect->m_values.insert(effect->m_values.end(), row.Values.begin(), row.Values.end());
    return effect;
}

void VxHunterStats::ApplyAwakeningStats(const VxCharacterInfo& character) {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return;
    for (const auto& [id, record] : character.m_awakeningInfos) {
        const VxAbilityAwakeningData* awakening =
            dm->GetAbilityAwakeningDataByUniqueIdx(record.m_uniqueIndex);
        if (!awakening) continue;
        if (const VxOptionData* row = dm->GetOptionDataByName(awakening->OptionName)) {
            if (auto effect = MakeEffect(*row, record.m_value1)) effect->Apply(*this);
        }
        const std::int32_t step = record.m_value2;
        if (step >= 1 && static_cast<std::size_t>(step) <= awakening->Options.size()) {
            const VxOptionData* row =
                dm->GetOptionDataByName(awakening->Options[static_cast<std::size_t>(step - 1)].OptionName);
            if (row) {
                if (auto effect = MakeEffect(*row, 1)) effect->Apply(*this);
            }
        }
    }
}

namespace {

bool IsStatItem(VxItemKind kind) {
    return kind == VxItemKind::WEAPON || kind == VxItemKind::ACCESSORY || kind == VxItemKind::HOLY ||
           kind == VxItemKind::COSTUME || kind == VxItemKind::SKILL;
}

void FillFromItem(VxOptionEffect& effect, const VxItemInfo& item, double enchantValue) {
    effect.SetIdAndValue(item.m_growthLevel, item.GetConfirmedAmount());
    effect.SetEnchantScale(item.m_growthCount.GetValue(), enchantValue);
}

}  // namespace

void VxHunterStats::ApplyItemStats(const VxCharacterInfo& character) {
    const VxDataManager* dm = VxDataManager::Instance();
    std::vector<const VxItemInfo*> runes;
    for (const auto& item : character.m_items) {
        if (!item) continue;
        const VxItemKind kind = item->GetKind();
        if (IsStatItem(kind)) {
            if (dm && item->m_data) {
                const VxItemEnchantData* enchant = dm->GetItemEnchantData(item->m_data->Name);
                const double enchantValue = enchant ? enchant->EnchantFactor : 0.0;
                if (const VxItemOptionLinkData* link = dm->GetItemOptionLinkData(item->m_data->Code)) {
                    for (const std::string& name : link->OptionNames) {
                        if (name.empty()) continue;
                        const VxOptionData* row = dm->GetOptionDataByName(name);
                        if (!row || row->Mode == 1) continue;
                        if (auto effect = MakeEffect(*row, 1)) {
                            FillFromItem(*effect, *item, enchantValue);
                            effect->Apply(*this);
                        }
                    }
                }
            }
            for (const auto& option : item->m_options) {
                if (option) option->Apply(*this);
            }
        } else if (kind == VxItemKind::RUNE && item->m_runeFlag) {
            runes.push_back(item.get());
        }
    }
    for (const VxItemInfo* rune : runes) {
        float percent = 100.0f;
        if (dm && rune->m_data) {
            if (const VxRuneEnchantData* step =
                    dm->GetRuneEnchantData(rune->m_data->Name, rune->m_growthLevel))
                percent = static_cast<float>(step->Percent);
        }
        for (const auto& option : rune->m_options) {
            if (!option) continue;
            option->SetPercent(percent);
            FillFromItem(*option, *rune, 0.0);
            option->Apply(*this);
        }
    }
}

void VxHunterStats::ApplyEquipStats(const VxCharacterInfo& character, const VxSlotPreset* preset) {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm || !preset) return;
    for (const auto& entry : preset->m_entries) {
        if (!entry || entry->m_uid == 0) continue;
        const auto item = character.GetItemByUid(entry->m_uid);
        if (!item || !item->m_data) continue;
        const VxItemKind kind = item->GetKind();
        if (kind != VxItemKind::WEAPON && kind != VxItemKind::ACCESSORY) continue;
        const VxItemEnchantData* enchant = dm->GetItemEnchantData(item->m_data->Name);
        const double enchantValue = enchant ? enchant->EnchantFactor : 0.0;
        const VxItemOptionLinkData* link = dm->GetItemOptionLinkData(item->m_data->Code);
        if (!link) continue;
        for (const std::string& name : link->OptionNames) {
            if (name.empty()) break;
            const VxOptionData* row = dm->GetOptionDataByName(name);
            if (!row || row->Mode == 0) continue;
            if (auto effect = MakeEffect(*row, 1)) {
                FillFromItem(*effect, *item, enchantValue);
                effect->Apply(*this);
            }
        }
    }
}

double VxHunterStats::GetBattlePower() const {
    const double a = GetAttackDamage();
    const double s = GetAttackSpeed();
    double power = a * s;
    for (std::int32_t i = 0; i < VxCriticalTable::TIER_COUNT; ++i)
        power *= 1 + m_criticalTable->GetDamage(i) / 100 * m_criticalTable->GetChance(i);
    return power * (s / 100 + 1);
}

float VxHunterStats::ClampToCeiling(float v, float max) {
    const double up = std::ceil(static_cast<double>(v));
    float rounded;
    if (std::isnan(up) || up >= 2147483648.0 || up < -2147483648.0)
        rounded = static_cast<float>(std::numeric_limits<std::int32_t>::min());  // out of int range
    else
        rounded = static_cast<float>(static_cast<std::int32_t>(up));
    return rounded < max ? rounded : max;
}
