/*
 * Keeps requests in a vector and quest and slot records in ordered maps, a new record replacing
 * the one held under its key. The user id ties them together: a request's m_key is matched against
 * the slots' m_firstId, and a slot's m_firstId finds the quest record. The confirm answers are
 * worked out from these records on each call, so the records may arrive in any order.
 */
#include "managers/recommend_manager.h"

#include <algorithm>
#include <limits>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/slot_tables.h"

void VxRecommendManager::AddRecommendInfo(const VxRecommendNetInfo& info) {
    for (VxRecommendNetInfo& held : m_recommendInfos) {
        if (held.m_key == info.m_key) {
            held = info;
            return;
        }
    }
    m_recommendInfos.push_back(info);
}

// The pointer leads into the vector, so adding, removing or clearing requests can invalidate it.
const VxRecommendNetInfo* VxRecommendManager::GetRecommendInfo(std::uint64_t userId) const {
    for (const VxRecommendNetInfo& held : m_recommendInfos)
        if (held.m_key == userId) return &held;
    return nullptr;
}

void VxRecommendManager::RemoveRecommendInfo(std::uint64_t userId) {
    std::erase_if(m_recommendInfos,
                  [userId](const VxRecommendNetInfo& held) { return held.m_key == userId; });
}

void VxRecommendManager::AddRecommendQuestInfo(const VxRecommendQuestInfo& info) {
    m_recommendQuestInfos.GetOrAdd(info.m_firstId) = info;
}

const VxRecommendQuestInfo* VxRecommendManager::GetRecommendQuestInfo(std::uint64_t userId) const {
    return m_recommendQuestInfos.Find(userId);
}

void VxRecommendManager::AddRecommendSlotInfo(const VxRecommendSlotInfo& info) {
    m_recommendSlotInfo.GetOrAdd(info.m_value2) = info;
}

const VxRecommendSlotInfo* VxRecommendManager::GetRecommendSlotInfo(std::int32_t slotIndex) const {
    return m_recommendSlotInfo.Find(slotIndex);
}

bool VxRecommendManager::IsSlotRecommend(std::uint64_t userId) const {
    for (const auto& [index, slot] : m_recommendSlotInfo)
        if (slot.m_firstId == userId) return true;
    return false;
}

std::int32_t VxRecommendManager::GetEmptyRecommendSlotIndex() const {
    for (const auto& [index, slot] : m_recommendSlotInfo)
        if (slot.m_firstId == 0) return index;
    const auto held = static_cast<std::int32_t>(m_recommendSlotInfo.size());
    // Example: with slots 1 to 3 held and occupied, the answer is 4. This relies on the held
    // indices running from 1 without gaps.
    return held < VxGameConstants::REFERRAL_SLOT_LIMIT ? held + 1 : 0;
}

bool VxRecommendManager::IsConfirmRequest() const {
    // A request still held stops counting as soon as a slot holds its user; with no requests the
    // answer is false.
    return std::any_of(m_recommendInfos.begin(), m_recommendInfos.end(),
                       [this](const VxRecommendNetInfo& request) { return !IsSlotRecommend(request.m_key); });
}

bool VxRecommendManager::IsConfirmReward() const {
    const VxDataManager* data = VxDataManager::Instance();
    if (!data) return false;
    for (const auto& [index, slot] : m_recommendSlotInfo) {
        // The server's step, so the next one is formed wide; a step at the top of the range has none.
        const std::int64_t next = std::int64_t{slot.m_value3} + 1;
        if (next > std::numeric_limits<std::int32_t>::max()) continue;
        // A slot whose m_value3 is 2 is judged by row 3; where that row does not exist, the slot
        // has nothing to claim and is passed over.
        const VxRecommendQuestData* row = data->GetRecommendQuestData(static_cast<std::int32_t>(next));
        if (!row) continue;
        std::int64_t counter = 0;
        if (const VxRecommendQuestInfo* quest = GetRecommendQuestInfo(slot.m_firstId)) {
            const auto kind = static_cast<std::size_t>(row->Kind);
            // The row's kind is an index into the user's counters, so it is checked against their
            // number before the read; a kind beyond them leaves the counter at 0.
            if (kind < quest->m_values.size()) counter = quest->m_values[kind];
        }
        if (counter >= row->TargetCount) return true;
    }
    return false;
}
