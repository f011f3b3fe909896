#pragma once
// VxSkillSlot: a skill in use: its row, the skill item that grants it and a cool time that counts down
// each game frame. Hunters keep their equipped skills as slots in their stat block; monsters and
// guarded-bridge units keep them on the unit actor.
#include <cstdint>
#include <memory>

#include "data/kinds/element_type.h"

class VxSkillData;
class VxItemInfo;

class VxSkillSlot {
public:
    static constexpr float RETRY_DELAY = 2.0f;  // seconds a ready skill waits after a failed use roll

    // Stores the three; remain and full cool time := the row's cool time. The ready flag is untouched,
    // so a new slot first waits its whole cool time.
    void Set(std::int32_t slotIndex, const VxSkillData* row, std::shared_ptr<VxItemInfo> item);
    // Remain and full cool time := the row's guarded-bridge cool time.
    void InitCoolTime();
    // Counts down by the game frame time while not ready; ready at 0.
    void Tick();
    void StartCoolTime();
    void ResetCoolTime();
    void DelayRetry();
    void SetRemainCoolTime(float seconds) { m_remainCoolTime = seconds; }
    bool IsReady() const { return m_isReady; }
    // Remain / full; 0 when the full cool time is 0.
    float GetCoolTimeRate() const;
    // The row's percent at level 0 plus the per-level percent x the item's level; 0 without an item.
    double GetDamagePercent() const;
    double GetBridgeDamagePercent() const;
    VxElementType GetElement() const;
    float GetRange() const;

    std::int32_t m_slotIndex = 0;
    std::shared_ptr<VxItemInfo> m_item;        // null for monster and unit skills
    const VxSkillData* m_skillData = nullptr;  // shared table row
    float m_remainCoolTime = 0;
    float m_fullCoolTime = 0;
    bool m_isReady = false;
};
