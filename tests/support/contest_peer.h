#pragma once
// The host server's side of the competitions for the tests, on VxTestPeer, in front of the next
// script: the rank request (the own score and the list of the kind asked for, pushed ahead of the
// answer), the world boss's rank change pushed ahead of the world boss leave, a held world boss season
// reward pushed with the world boss knock, and its claim (the reward answer, the reward then taken);
// the duel record request (the record pushed ahead of the answer); a held weekly stage rank reward
// pushed with the stage rank answers, and its claim. Every rank and record request and every reward
// claim is logged.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxContestOptions {
    // By ranking kind (VxRankType): the player's own score and the list the rank request pushes.
    std::map<std::int32_t, VxRankScore> myRanks;
    std::map<std::int32_t, std::vector<VxRankEntryInfo>> rankLists;
    // Pushed ahead of every world boss leave's answer (kind 8).
    std::optional<VxRankChangeInfo> worldBossChange;
    // A world boss reward held (not yet received) until it is claimed.
    bool worldBossRewardHeld = false;
    // The items a world boss reward claim gives.
    std::vector<VxGainedItemInfo> worldBossRewardItems;
    // The duel record a record request pushes ahead of its answer.
    std::vector<VxArenaResultInfo> duelRecords;
    // A weekly stage rank reward held (not yet received) until it is claimed: pushed ahead of the answer
    // of every stage rank request (kinds 0 and 12 to 23) while held; its claim pushes it received.
    bool stageRewardHeld = false;
    // The items a stage reward claim gives.
    std::vector<VxGainedItemInfo> stageRewardItems;
};

class VxContestLog {
public:
    // Every rank request's kind, in order.
    std::vector<std::int32_t> RankRequests() const;
    // Every reward claim's dungeon kind, in order.
    std::vector<std::uint16_t> RewardClaims() const;
    // Every duel record request's dungeon kind, in order.
    std::vector<std::int32_t> RecordRequests() const;

private:
    friend VxTestPeer::Script VxContestScript(VxContestOptions, std::shared_ptr<VxContestLog>,
                                              VxTestPeer::Script);
    mutable std::mutex m_mutex;
    std::vector<std::int32_t> m_rankRequests;
    std::vector<std::uint16_t> m_rewardClaims;
    std::vector<std::int32_t> m_recordRequests;
    bool m_rewardTaken = false;
    bool m_stageRewardTaken = false;
};

VxTestPeer::Script VxContestScript(VxContestOptions options, std::shared_ptr<VxContestLog> log,
                                   VxTestPeer::Script next);
