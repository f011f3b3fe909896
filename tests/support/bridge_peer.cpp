/*
 * Follows one bridge run at a time through the requests a client sends and passes on whatever it
 * doesn't refuse to the next script. An enter stores the run's id in the shared log, a ready is
 * compared with that id, and a leave must match it before the run is closed. The script writes the
 * log and a test reads it through the getters, so both sides take the log's mutex. Requests of
 * other dungeon kinds, and frames that can't be read, go on without touching the log.
 */
#include "bridge_peer.h"

#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

constexpr std::uint16_t kBridge = static_cast<std::uint16_t>(VxDungeonType::GURDIAN_BRIDGE);
constexpr std::uint16_t kRefused = 1;

}  // namespace

// Hands out a copy made under the lock, so the caller can walk the list while the script goes on
// appending to its own.
std::vector<VxDungeonResultInfo> VxBridgePeerLog::Leaves() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_leaves;
}

std::vector<std::string> VxBridgePeerLog::Refusals() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refusals;
}

std::uint64_t VxBridgePeerLog::OpenRun() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openRun;
}

// The returned script holds the log by shared pointer, so the log lives as long as the script
// does, even if the test drops its own pointer. An empty next is allowed: accepted frames then get
// no answer from here.
VxTestPeer::Script VxBridgeScript(std::shared_ptr<VxBridgePeerLog> log, VxTestPeer::Script next) {
    return [log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto forward = [&] {
            if (next) next(peer, frame);
        };
        const std::int32_t txn = VxRequestTxn(frame);
        switch (static_cast<M>(frame.id)) {
            case M::C2HS_DUNGEON_ENTER: {
                VxPkt_C2HS_DUNGEON_ENTER request;
                if (VxReadRequest(frame, request) && request.m_dungeonType == kBridge) {
                    // The lock ends with this block, before forward runs, so next is never called
                    // with the mutex held.
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    // A second enter simply replaces the open run. After enters for 7 and then 9,
                    // run 9 is open and a leave of 7 is refused.
                    log->m_openRun = request.m_dungeonId;
                }
                return forward();
            }
            case M::C2HS_DUNGEON_READY: {
                VxPkt_C2HS_DUNGEON_READY request;
                if (VxReadRequest(frame, request) && request.m_dungeonType == kBridge) {
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    // With no run entered the stored id is 0, so a ready for run 5 is logged as "a
                    // ready for run 5 while run 0 is open".
                    if (request.m_dungeonId != log->m_openRun)
                        log->m_refusals.push_back("a ready for run " + std::to_string(request.m_dungeonId) +
                                                  " while run " + std::to_string(log->m_openRun) +
                                                  " is open");
                }
                return forward();
            }
            case M::C2HS_DUNGEON_LEAVE: {
                VxPkt_C2HS_DUNGEON_LEAVE request;
                if (!VxReadRequest(frame, request) || request.m_resultInfo.m_dungeonType != kBridge)
                    return forward();
                const VxDungeonResultInfo& info = request.m_resultInfo;
                const auto result = static_cast<VxBattleResult>(info.m_key.m_battleResult);
                std::string why;
                {
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    // Tested first because 0 means no run: otherwise a leave carrying id 0 would
                    // match the empty state and pass the id check.
                    if (log->m_openRun == 0)
                        why = "a leave without an entered run";
                    else if (info.m_key.m_dungeonId != log->m_openRun)
                        why = "a leave of run " + std::to_string(info.m_key.m_dungeonId) + " while run " +
                              std::to_string(log->m_openRun) + " is open";
                    else if (result != VxBattleResult::VICTORY && result != VxBattleResult::DEFEAT)
                        why = "a leave with result " + std::to_string(info.m_key.m_battleResult);
                    if (why.empty()) {
                        log->m_leaves.push_back(info);
                        // Closing the run here makes a repeat of the same leave fail as one
                        // without an entered run. A refused leave keeps the run open, so a correct
                        // one can still follow.
                        log->m_openRun = 0;
                    } else {
                        log->m_refusals.push_back(why);
                    }
                }
                if (why.empty()) return forward();
                // The refusal is answered here under the request's own transaction number, with
                // the sent result echoed and no items; next doesn't see this leave.
                peer.Answer(
                    VxWireId(M::HS2C_DUNGEON_LEAVE), txn,
                    VxBodyBytes(VxPkt_HS2C_DUNGEON_LEAVE(kRefused, info, std::vector<VxGainedItemInfo>{})));
                return;
            }
            default:
                return forward();
        }
    };
}
