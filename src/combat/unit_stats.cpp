#include "combat/unit_stats.h"

#include <algorithm>

#include "actors/skill_slot.h"
#include "core/util/behaviour.h"
#include "data/reader/constants.h"
#include "data/tables/skill_data.h"

double VxPassiveStats::Get(VxPassiveType kind) const {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < COUNT ? m_values[static_cast<std::size_t>(i)] : 0.0;
}

void VxPassiveStats::Set(VxPassiveType kind, double value) {
    const int i = static_cast<int>(kind);
    if (i >= 0 && i < COUNT) m_values[static_cast<std::size_t>(i)] = value;
}

VxUnitStats::VxUnitStats() : m_criticalTable(std::make_shared<VxCriticalTable>()) {}

// ---- folds

double VxUnitStats::ApplyPercent(VxStatKind kind, double x) const {
    const auto* list = GetModifiers(kind);
    if (!list) return x;
    double r = x;
    for (const VxStatModifier& m : *list) r += x * m.m_value * 0.01;
    return r;
}

double VxUnitStats::ApplyFlat(VxStatKind kind, double x) const {
    const auto* list = GetModifiers(kind);
    if (!list) return x;
    double r = x;
    for (const VxStatModifier& m : *list) r += m.m_value;
    return r;
}

double VxUnitStats::ApplyRate(VxStatKind kind, double x, double cap) const {
    double up = 0;
    double down = 0;
    if (const auto* list = GetModifiers(kind)) {
        for (const VxStatModifier& m : *list) {
            if (m.m_value >= 1)
                up += m.m_value - 1;
            else
                down += m.m_value - 1;
        }
    }
    double r = x;
    if (up > 0) r = (up + 1) * x;
    if (down < 0) r = (down + 1) * r;
    if (cap > 0 && cap < r) r = cap;
    return r;
}

// ---- getters

static double AttackSpeedCap() {
    return static_cast<double>(VxTuningConstants::TUNING_VALUE_7);
}

float VxUnitStats::GetAttackSpeedRate() const {
    return static_cast<float>(ApplyRate(VxStatKind::ATTACK_SPEED, 1.0, AttackSpeedCap()));
}
double VxUnitStats::GetBaseAttack() const {
    return m_baseAttack;
}
double VxUnitStats::GetAttack() const {
    return m_baseAttack * m_attackRate;
}
double VxUnitStats::GetDamage() const {
    const double a = GetAttack();
    return ApplyPercent(VxStatKind::DAMAGE, a + a * m_attackBonus * 0.01);
}
double VxUnitStats::GetFinalDamage() const {
    const double d = GetDamage();
    return d + d * (m_contentsDamageBonus + GetContentsDamageRate(m_dungeonType)) * 0.01;
}
double VxUnitStats::GetExtraDamage() const {
    return GetBonusDamage();
}
double VxUnitStats::GetSkillAttack() const {
    const double a = GetFinalDamage();
    return (a + a * GetElementDamage(m_skillElement) * 0.01) * m_skillDamage * 0.01;
}
double VxUnitStats::GetBonusDamage() const {
    return 0;
}
float VxUnitStats::GetSize() const {
    return m_size;
}
float VxUnitStats::GetRadius() const {
    return GetSize() * 0.5f;
}
float VxUnitStats::GetFarRange() const {
    return m_farRange;
}
float VxUnitStats::GetSightRange() const {
    return m_sightRange;
}
float VxUnitStats::GetMoveSpeed() const {
    const float speed = m_moveSpeed + m_extraMoveSpeed;
    return static_cast<float>(ApplyRate(VxStatKind::MOVEMENT_SPEED, speed, 0));
}
double VxUnitStats::GetHp() const {
    return m_hp;
}
double VxUnitStats::GetShield() const {
    return ApplyPercent(VxStatKind::SHIELD, GetMaxHp());
}
double VxUnitStats::GetBaseMaxHp() const {
    return m_baseMaxHp;
}
double VxUnitStats::GetScaledMaxHp() const {
    return m_baseMaxHp * m_hpRate;
}
double VxUnitStats::GetMaxHp() const {
    const double h = GetScaledMaxHp();
    return ApplyPercent(VxStatKind::MAX_HP, h + h * m_maxHpBonus * 0.01);
}
double VxUnitStats::GetHpRecovery() const {
    return ApplyPercent(VxStatKind::HP_RECOVERY, m_hpRecovery);
}
float VxUnitStats::GetHpRate() const {
    const double max = GetMaxHp();
    return max == 0 ? 0.0f : static_cast<float>(m_hp / max);
}
double VxUnitStats::GetAttackDamage() const {
    return GetFinalDamage();
}
float VxUnitStats::GetHitChance() const {
    return static_cast<float>(ApplyPercent(VxStatKind::HIT_CHANCE, m_hitChance));
}
float VxUnitStats::GetPhysicalResist() const {
    return 0;
}
float VxUnitStats::GetMagicResist() const {
    return 0;
}
float VxUnitStats::GetFireResist() const {
    return static_cast<float>(ApplyFlat(VxStatKind::FIRE_RESIST, GetMagicResist()));
}
float VxUnitStats::GetWaterResist() const {
    return static_cast<float>(ApplyFlat(VxStatKind::WATER_RESIST, GetMagicResist()));
}
float VxUnitStats::GetDarkResist() const {
    return static_cast<float>(ApplyFlat(VxStatKind::DARK_RESIST, GetMagicResist()));
}
float VxUnitStats::GetHolyResist() const {
    return static_cast<float>(ApplyFlat(VxStatKind::HOLY_RESIST, GetMagicResist()));
}
float VxUnitStats::GetDodgeChance() const {
    return 0;
}
float VxUnitStats::GetAttackSpeed() const {
    return static_cast<float>(ApplyRate(VxStatKind::ATTACK_SPEED, m_attackSpeed, AttackSpeedCap()));
}
double VxUnitStats::GetExpBonus() const {
    return m_expBonus;
}
double VxUnitStats::GetGoldBonus() const {
    return m_goldBonus;
}
double VxUnitStats::GetExtraBonus() const {
    return m_extraBonus;
}
float VxUnitStats::GetAttackRange() const {
    return m_attackRange;
}

void VxUnitStats::SetOwner(std::int32_t ownerIndex, std::uint64_t ownerUid) {
    m_ownerIndex = ownerIndex;
    m_ownerUid = ownerUid;
}

void VxUnitStats::SetUp(std::int32_t, std::int64_t, std::int64_t) {}

void VxUnitStats::Tick() {
    for (auto& [index, slot] : m_skillSlots) {
        if (slot) slot->Tick();
    }
    TickModifiers();
}

// ---- values

void VxUnitStats::ResetStats() {
    m_hp = m_baseMaxHp = m_maxHpBonus = m_hpRecovery = m_baseAttack = 0;
    m_attackRate = m_hpRate = 1;
    m_attackSpeedBonus = 0;
    m_attackBonus = m_contentsDamageBonus = 0;
    m_contentsDamageRates.clear();
    m_elementDamage.fill(0);
    m_physicalResist = m_magicResist = m_dodgeChance = 0;
    m_hitChance = 100;
    m_criticalTable->Reset();
    m_expBonus = m_goldBonus = m_extraBonus = 0;
    m_extraMoveSpeed = 0;
    m_auxValue1 = m_auxValue2 = m_auxValue3 = m_auxValue4 = m_auxValue5 = m_auxValue6 = 0;
    m_auxValue7 = m_auxValue8 = m_auxValue9 = m_auxValue10 = m_auxValue11 = m_auxValue12 = 0;
    m_minionDamageReduce = m_towerDamageReduce = m_champToChampDamageReduce = m_champDamageReduce = 0;
    m_bridgeDamagePercents.Reset();
    ClearModifiers();
    m_elementResists.clear();
}

void VxUnitStats::SetBaseStats(double attack, double maxHp, float attackSpeed) {
    ResetStats();
    m_baseAttack = attack;
    m_baseMaxHp = maxHp;
    m_hp = maxHp;
    if (attackSpeed > 0) m_attackSpeed = attackSpeed;
}

void VxUnitStats::SetMaxHp(double v) {
    m_baseMaxHp = m_hp = v;
}

void VxUnitStats::MultiplyMaxHp(double factor) {
    m_baseMaxHp = m_baseMaxHp * factor;
    m_hp = m_baseMaxHp;
}

void VxUnitStats::FillHp() {
    m_hp = GetMaxHp();
}

void VxUnitStats::AddHp(double v) {
    m_hp += v;
    const double max = GetMaxHp();
    if (m_hp > max) m_hp = max;
}

void VxUnitStats::RecoverHp() {
    AddHp(GetHpRecovery());
}

void VxUnitStats::ReduceHp(double damage) {
    m_hp -= damage;
    if (m_hp <= 0) m_hp = 0;
}

void VxUnitStats::SetMoveSpeed(float speed, float extra) {
    m_moveSpeed = speed;
    m_baseMoveSpeed = speed;
    m_extraMoveSpeed = extra;
}

float VxUnitStats::GetMoveSpeedRate() const {
    // A unit that cannot move (base 0) runs at the plain rate instead of NaN or infinity.
    const float base = m_baseMoveSpeed == 0 ? 1.0f : m_extraMoveSpeed / m_baseMoveSpeed + 1.0f;
    return static_cast<float>(ApplyRate(VxStatKind::MOVEMENT_SPEED, base, 0));
}

void VxUnitStats::AddContentsDamageRate(VxDungeonType kind, double percent) {
    m_contentsDamageRates[kind] += percent;
}

double VxUnitStats::GetContentsDamageRate(VxDungeonType kind) const {
    auto it = m_contentsDamageRates.find(kind);
    return it == m_contentsDamageRates.end() ? 0.0 : it->second;
}

void VxUnitStats::AddElementDamage(VxElementType e, double percent) {
    if (IsElement(e)) m_elementDamage[static_cast<std::size_t>(e)] += percent;
}

double VxUnitStats::GetElementDamage(VxElementType e) const {
    return IsElement(e) ? m_elementDamage[static_cast<std::size_t>(e)] : 0.0;
}

void VxUnitStats::SetElementResist(VxElementType e, float percent) {
    m_elementResists[e] = percent;
}

float VxUnitStats::GetElementResist(VxElementType e) const {
    auto it = m_elementResists.find(e);
    return it == m_elementResists.end() ? 0.0f : it->second;
}

void VxUnitStats::SetSkillDamage(double percent, VxElementType element) {
    m_skillDamage = percent;
    m_skillElement = element;
}

void VxUnitStats::ClearSkillDamage() {
    m_skillDamage = 0;
    m_skillElement = VxElementType::PHYSICAL;
}

// ---- modifiers and buff values

std::int32_t VxUnitStats::NextModifierId() {
    // Widened so the wrap to 1 happens without a signed overflow.
    const std::int64_t next = static_cast<std::int64_t>(s_nextModifierId) + 1;
    s_nextModifierId = next > INT32_MAX ? 1 : static_cast<std::int32_t>(next);
    return s_nextModifierId;
}

std::int32_t VxUnitStats::AddStatModifier(VxStatKind kind, double value, std::int32_t id, float seconds) {
    if (id == -1) id = NextModifierId();
    auto& list = m_modifiers[kind];
    auto it = std::find_if(list.begin(), list.end(), [id](const VxStatModifier& m) { return m.m_id == id; });
    VxStatModifier* m;
    if (it == list.end()) {
        list.emplace_back();
        m = &list.back();
        m->m_id = NextModifierId();
    } else {
        m = &*it;
    }
    m->m_value = value;
    m->SetTime(seconds);
    return m->m_id;
}

void VxUnitStats::RemoveStatModifier(VxStatKind kind, std::int32_t id) {
    auto found = m_modifiers.find(kind);
    if (found == m_modifiers.end()) return;
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(), [id](const VxStatModifier& m) { return m.m_id == id; });
    if (it != list.end()) list.erase(it);
}

const std::vector<VxStatModifier>* VxUnitStats::GetModifiers(VxStatKind kind) const {
    auto it = m_modifiers.find(kind);
    return it == m_modifiers.end() ? nullptr : &it->second;
}

double VxUnitStats::SumModifiers(VxStatKind kind) const {
    double sum = 0;
    if (const auto* list = GetModifiers(kind)) {
        for (const VxStatModifier& m : *list) sum += m.m_value;
    }
    return sum;
}

void VxUnitStats::ClearModifiers() {
    for (auto& [kind, list] : m_modifiers) list.clear();
    m_modifiers.clear();
}

void VxUnitStats::TickModifiers() {
    const float dt = VxTime::deltaTime();
    for (auto& [kind, list] : m_modifiers) {
        for (std::size_t i = list.size(); i-- > 0;) {
            VxStatModifier& m = list[i];
            if (m.m_time > 0) m.m_time -= dt;
            if (!m.m_isPermanent && m.m_time <= 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void VxUnitStats::AddBuffValue(VxBuffEffectType kind, float value) {
    m_buffValues[kind].push_back(value);
}

const std::vector<float>* VxUnitStats::GetBuffValues(VxBuffEffectType kind) const {
    auto it = m_buffValues.find(kind);
    return it == m_buffValues.end() ? nullptr : &it->second;
}

void VxUnitStats::CopyAttackStats(const VxUnitStats& from, VxUnitStats& to) {
    to.m_skillDamage = from.m_skillDamage;
    to.m_elementDamage = from.m_elementDamage;
    to.m_contentsDamageBonus = from.m_contentsDamageBonus;
    to.m_attackBonus = from.m_attackBonus;
    to.m_attackRate = from.m_attackRate;
    to.m_baseAttack = from.m_baseAttack;
    const std::int32_t count = to.m_criticalTable->TierCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto it = from.m_criticalTable->m_tiers.find(i);
        if (it != from.m_criticalTable->m_tiers.end()) to.m_criticalTable->SetTier(i, it->second);
    }
}

// ---- skills

void VxUnitStats::SetSkillSlot(std::int32_t slotIndex, const VxSkillData* row,
                               std::shared_ptr<VxItemInfo> item, bool initCoolTime) {
    std::shared_ptr<VxSkillSlot> slot;
    if (!initCoolTime && row) {
        std::int32_t oldIndex = -1;
        FindSkillByName(row->m_name, oldIndex, slot);
        if (slot) {
            m_skillSlots.erase(oldIndex);
            // The slot keeps its cool time; its index follows the move so the list sorts by it.
            slot->m_slotIndex = slotIndex;
        }
    }
    if (!slot) {
        slot = std::make_shared<VxSkillSlot>();
        slot->Set(slotIndex, row, std::move(item));
    }
    if (initCoolTime) slot->InitCoolTime();
    m_skillSlots[slotIndex] = std::move(slot);
    RebuildSkillList();
}

void VxUnitStats::FindSkillByName(const std::string& name, std::int32_t& slotIndex,
                                  std::shared_ptr<VxSkillSlot>& slot) const {
    for (const auto& [index, s] : m_skillSlots) {
        if (s && s->m_skillData && s->m_skillData->m_name == name) {
            slotIndex = index;
            slot = s;
            return;
        }
    }
    slotIndex = -1;
    slot = nullptr;
}

void VxUnitStats::RebuildSkillList() {
    m_skillList.clear();
    for (const auto& [index, slot] : m_skillSlots) {
        if (slot) m_skillList.push_back(slot);
    }
    std::stable_sort(m_skillList.begin(), m_skillList.end(),
                     [](const auto& a, const auto& b) { return a->m_slotIndex < b->m_slotIndex; });
}

void VxUnitStats::RemoveSkillSlot(std::int32_t slotIndex) {
    m_skillSlots.erase(slotIndex);
    RebuildSkillList();
}

void VxUnitStats::ClearSkills() {
    m_skillSlots.clear();
    m_skillList.clear();
}

VxSkillSlot* VxUnitStats::GetSkillSlot(std::int32_t slotIndex) const {
    auto it = m_skillSlots.find(slotIndex);
    return it == m_skillSlots.end() ? nullptr : it->second.get();
}

VxSkillSlot* VxUnitStats::GetSkillAt(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_skillList.size()) return nullptr;
    return m_skillList[static_cast<std::size_t>(i)].get();
}

VxSkillSlot* VxUnitStats::GetFirstSkill() const {
    return m_skillList.empty() ? nullptr : m_skillList.front().get();
}

void VxUnitStats::AppendSkill(const VxSkillData* row, std::shared_ptr<VxItemInfo> item) {
    auto slot = std::make_shared<VxSkillSlot>();
    slot->Set(0, row, std::move(item));
    slot->InitCoolTime();
    m_skillList.push_back(std::move(slot));
}

void VxUnitStats::RemoveFirstSkill() {
    if (!m_skillList.empty()) m_skillList.erase(m_skillList.begin());
}

void VxUnitStats::StartAllSkillCoolTimes() {
    for (auto& [index, slot] : m_skillSlots) {
        if (slot && slot->m_skillData) slot->StartCoolTime();
    }
}

void VxUnitStats::ResetAllSkillCoolTimes() {
    for (auto& [index, slot] : m_skillSlots) {
        if (slot && slot->m_skillData) slot->ResetCoolTime();
    }
}
