#pragma once
// VxRecommendManager: the referral system's server-fed state. The player, as master, accepts other
// players into up to five slots (indices from 1) and earns a quest reward as each referred user
// progresses. It holds the player's own master record, the waiting referral requests (keyed by the
// requesting user), each referred user's quest counters and the master's slots, and answers whether a
// slot is free and whether anything waits for the player. The host handlers fill it; the referral
// windows, the new-content marks and the referral accept request read it.
//
// Decision: the requests are kept in arrival order (a request replaced keeps its place, a removed one
// leaves); slots and quest records are only added or replaced, so their order is that of first arrival.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "data/reader/ordered_map.h"
#include "engine/object.h"
#include "wire/messages/records.h"

class VxRecommendManager : public VxMonoSingletonGeneratable<VxRecommendManager> {
    ENGINE_COMPONENT(VxRecommendManager, engine::MonoBehaviour)

public:
    void SetRecommendMasterInfo(const VxRecommendMasterInfo& info) { m_masterInfo = info; }
    const std::optional<VxRecommendMasterInfo>& MasterInfo() const { return m_masterInfo; }

    // Under the record's second u64 (the requesting user), replacing a record of that user.
    void AddRecommendInfo(const VxRecommendNetInfo& info);
    const VxRecommendNetInfo* GetRecommendInfo(std::uint64_t userId) const;
    void RemoveRecommendInfo(std::uint64_t userId);
    void ClearRecommendInfo() { m_recommendInfos.clear(); }
    const std::vector<VxRecommendNetInfo>& RecommendInfos() const { return m_recommendInfos; }

    // Under the record's user id, replacing.
    void AddRecommendQuestInfo(const VxRecommendQuestInfo& info);
    const VxRecommendQuestInfo* GetRecommendQuestInfo(std::uint64_t userId) const;

    // Under the record's slot index (its first i32), replacing.
    void AddRecommendSlotInfo(const VxRecommendSlotInfo& info);
    const VxRecommendSlotInfo* GetRecommendSlotInfo(std::int32_t slotIndex) const;
    const VxOrderedMap<std::int32_t, VxRecommendSlotInfo>& SlotInfos() const { return m_recommendSlotInfo; }

    // True when some slot holds that user.
    bool IsSlotRecommend(std::uint64_t userId) const;
    // The slot to offer a new referred user: the first held slot whose user id is 0; else, with n slots
    // held, n + 1 while n is below the referral slot limit; else 0 (none free).
    std::int32_t GetEmptyRecommendSlotIndex() const;
    // A request whose user sits in no slot waits for the player's decision.
    bool IsConfirmRequest() const;
    // Some slot's next quest step (the RECOMMAND_QUEST row reward step + 1) has its target reached by the
    // slot user's counter at the row's quest kind (0 without a quest record or such a counter).
    bool IsConfirmReward() const;
    bool IsConfirm() const { return IsConfirmRequest() || IsConfirmReward(); }

private:
    std::optional<VxRecommendMasterInfo> m_masterInfo;
    std::vector<VxRecommendNetInfo> m_recommendInfos;
    VxOrderedMap<std::uint64_t, VxRecommendQuestInfo> m_recommendQuestInfos;
    VxOrderedMap<std::int32_t, VxRecommendSlotInfo> m_recommendSlotInfo;
};
