/*
 * Plays the server's part for rankings, held rewards and duel records, using fixed options for
 * what to send and a shared log for what has happened. Rank, reward and record requests that can
 * be read are logged, followed by any pushes and then the answer, and they stop here. A world boss
 * knock or leave may add a push, but is still forwarded to the next script for its answer.
 * Claiming a reward sets a flag in the log, which stops later rank requests or knocks from
 * announcing that reward as waiting.
 */
#include "contest_peer.h"

#include <utility>

#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

constexpr std::int32_t kWorldBossCurr = 8;
constexpr std::int32_t kStage = 0;
// Both ends belong to the range: together with kStage, rank kinds 12 to 23 are the ones that can
// announce a held stage reward.
constexpr std::int32_t kStageFirstGrade = 12;
constexpr std::int32_t kStageLastGrade = 23;

}  // namespace

// Copies under the lock, as the script may be appending at the same moment; the list is in order
// of arrival and keeps duplicates.
std::vector<std::int32_t> VxContestLog::RankRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rankRequests;
}

std::vector<std::uint16_t> VxContestLog::RewardClaims() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rewardClaims;
}

std::vector<std::int32_t> VxContestLog::RecordRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recordRequests;
}

// The options are copied into the script, so changing the caller's copy afterwards has no effect.
// What changes during a test lives in the log, so scripts given the same log also share its taken
// flags.
VxTestPeer::Script VxContestScript(VxContestOptions o, std::shared_ptr<VxContestLog> log,
                                   VxTestPeer::Script next) {
    return [o, log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto forward = [&] {
            if (next) next(peer, frame);
        };
        const std::int32_t txn = VxRequestTxn(frame);
        // Sends the world boss reward state: 0 while it waits to be claimed, 1 once it has been.
        const auto pushReward = [&](std::int32_t received) {
            VxSeasonRewardInfo reward;
            reward.m_rewardKind = static_cast<std::int32_t>(VxDungeonType::WORLD_BOSS);
            reward.m_received = received;
            peer.Push(VxWireId(M::HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(reward)));
        };
        const auto pushStageReward = [&](std::int32_t received) {
            VxStageRankRewardInfo reward;
            reward.m_rewardKind = static_cast<std::int32_t>(VxDungeonType::STAGE);
            reward.m_received = received;
            peer.Push(VxWireId(M::HS2C_DUNGEON_STAGE_REWARD_INFOS),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS(reward)));
        };
        switch (static_cast<M>(frame.id)) {
            case M::C2HS_RANK_GET: {
                VxPkt_C2HS_RANK_GET request;
                if (!VxReadRequest(frame, request)) return forward();
                {
                    // Logged before anything is sent, so a test that has seen the answer will also
                    // find the request in the log.
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    log->m_rankRequests.push_back(request.m_rankType);
                }
                // A rank kind missing from the options is no error: its push is left out and the
                // answer still reports 0. The own rank and the list are looked up separately, so
                // one can be sent without the other.
                if (auto mine = o.myRanks.find(request.m_rankType); mine != o.myRanks.end()) {
                    VxMyRankNetInfo own;
                    own.m_rankKey = request.m_rankType;
                    own.m_score = mine->second;
                    peer.Push(VxWireId(M::HS2C_RANKING_MY), VxBodyBytes(VxPkt_HS2C_RANKING_MY(own)));
                }
                if (auto list = o.rankLists.find(request.m_rankType); list != o.rankLists.end()) {
                    VxRankListInfo entries;
                    entries.m_rankKey = request.m_rankType;
                    entries.m_entries = list->second;
                    peer.Push(VxWireId(M::HS2C_RANKING_LIST), VxBodyBytes(VxPkt_HS2C_RANKING_LIST(entries)));
                }
                // Kinds 0, 12 and 23 pass, while 11 and 24 do not.
                const bool stageKind =
                    request.m_rankType == kStage ||
                    (request.m_rankType >= kStageFirstGrade && request.m_rankType <= kStageLastGrade);
                bool stageHeld = false;
                if (stageKind) {
                    // The flag is read under the lock but the push waits until after it, so the
                    // mutex isn't held while sending.
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    stageHeld = o.stageRewardHeld && !log->m_stageRewardTaken;
                }
                if (stageHeld) pushStageReward(0);
                peer.Answer(VxWireId(M::HS2C_RANK_GET), txn,
                            VxBodyBytes(VxPkt_HS2C_RANK_GET(std::uint16_t{0}, request.m_rankType)));
                return;
            }
            case M::C2HS_DUNGEON_KNOCK: {
                VxPkt_C2HS_DUNGEON_KNOCK request;
                bool held = false;
                // A knock for another dungeon kind, or one that can't be read, leaves held false
                // and is just forwarded.
                if (VxReadRequest(frame, request) &&
                    request.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::WORLD_BOSS)) {
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    held = o.worldBossRewardHeld && !log->m_rewardTaken;
                }
                // Pushed before forwarding, so the reward state goes out ahead of whatever next
                // sends for the knock.
                if (held) pushReward(0);
                return forward();
            }
            case M::C2HS_DUNGEON_LEAVE_WORLD_BOSS:
                // The body isn't read, so each such leave triggers the push when a change is
                // configured.
                if (o.worldBossChange) {
                    // Works on a copy because the captured options are const inside the script;
                    // only m_value1 is replaced, the other fields go out as the test set them.
                    VxRankChangeInfo change = *o.worldBossChange;
                    change.m_value1 = kWorldBossCurr;
                    peer.Push(VxWireId(M::HS2C_RANKING_CHANGE_INFO),
                              VxBodyBytes(VxPkt_HS2C_RANKING_CHANGE_INFO(change)));
                }
                return forward();
            case M::C2HS_DUNGEON_REWARD: {
                VxPkt_C2HS_DUNGEON_REWARD request;
                if (!VxReadRequest(frame, request)) return forward();
                const bool worldBoss =
                    request.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::WORLD_BOSS);
                const bool stage = request.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE);
                {
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    // Claims of every dungeon type are logged, but only the two known ones set a
                    // flag.
                    log->m_rewardClaims.push_back(request.m_dungeonType);
                    if (worldBoss) log->m_rewardTaken = true;
                    if (stage) log->m_stageRewardTaken = true;
                }
                // The new state goes out before the answer. It doesn't depend on a reward having
                // been held, and a repeated claim gets the same items again.
                if (worldBoss) pushReward(1);
                if (stage) pushStageReward(1);
                // Stays empty for any other dungeon type, which is still answered with result 0.
                std::vector<VxGainedItemInfo> items;
                if (worldBoss) items = o.worldBossRewardItems;
                if (stage) items = o.stageRewardItems;
                peer.Answer(VxWireId(M::HS2C_DUNGEON_REWARD), txn,
                            VxBodyBytes(VxPkt_HS2C_DUNGEON_REWARD(std::uint16_t{0}, request.m_dungeonType,
                                                                  request.m_dungeonId, items)));
                return;
            }
            case M::C2HS_DUNGEON_ARENA_RESULT_GET: {
                VxPkt_C2HS_DUNGEON_ARENA_RESULT_GET request;
                if (!VxReadRequest(frame, request)) return forward();
                {
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    log->m_recordRequests.push_back(request.m_dungeonType);
                }
                // The same configured records are sent whatever dungeon type was asked for; the
                // type only ends up in the log.
                peer.Push(VxWireId(M::HS2C_DUNGEON_ARENA_RESULT_INFOS),
                          VxBodyBytes(VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS(o.duelRecords)));
                peer.Answer(VxWireId(M::HS2C_DUNGEON_ARENA_RESULT_GET), txn,
                            VxBodyBytes(VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET(std::uint16_t{0}, 0)));
                return;
            }
            default:
                return forward();
        }
    };
}
