#include "actors/skill_slot.h"

#include "core/util/behaviour.h"
#include "data/tables/skill_data.h"
#include "model/item_info.h"

void VxSkillSlot::Set(std::int32_t slotIndex, const VxSkillData* row, std::shared_ptr<VxItemInfo> item) {
    m_slotIndex = slotIndex;
    m_skillData = row;
    m_item = std::move(item);
    m_remainCoolTime = m_fullCoolTime = row ? row->m_coolTime : 0.0f;
}

void VxSkillSlot::InitCoolTime() {
    m_remainCoolTime = m_fullCoolTime = m_skillData ? m_skillData->m_bridgeCoolTime : 0.0f;
}

void VxSkillSlot::Tick() {
    if (m_isReady) return;
    m_remainCoolTime -= VxTime::deltaTime();
    if (m_remainCoolTime <= 0) {
        m_isReady = true;
        m_remainCoolTime = 0;
    }
}

void VxSkillSlot::StartCoolTime() {
    m_isReady = false;
    m_remainCoolTime = m_fullCoolTime;
}

void VxSkillSlot::ResetCoolTime() {
    m_remainCoolTime = 0;
    m_isReady = true;
}

void VxSkillSlot::DelayRetry() {
    m_isReady = false;
    m_remainCoolTime = RETRY_DELAY;
}

float VxSkillSlot::GetCoolTimeRate() const {
    return m_fullCoolTime == 0 ? 0.0f : m_remainCoolTime / m_fullCoolTime;
}

VxElementType VxSkillSlot::GetElement() const {
    return m_skillData ? m_skillData->m_element : VxElementType::PHYSICAL;
}

float VxSkillSlot::GetRange() const {
    return m_skillData ? m_skillData->m_range : 0.0f;
}

namespace {

// A skill item's level is its growth count (what the skill tab shows and levels up); owned items from
// the server always have an enchant level of 0.
double SkillLevel(const VxItemInfo& item) {
    return static_cast<double>(item.m_growthCount.GetValue());
}

}  // namespace

double VxSkillSlot::GetDamagePercent() const {
    if (!m_item || !m_skillData) return 0;
    return m_skillData->m_damagePercent + m_skillData->m_damagePercentPerLevel * SkillLevel(*m_item);
}

double VxSkillSlot::GetBridgeDamagePercent() const {
    if (!m_item || !m_skillData) return 0;
    return m_skillData->m_bridgeDamagePercent +
           m_skillData->m_bridgeDamagePercentPerLevel * SkillLevel(*m_item);
}
