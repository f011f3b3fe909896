/*
 * Keeps one open content run in the shared log and judges each content leave against it. An enter
 * stores the kind and id; the leave messages, whatever their form, end in one check that either
 * closes the run and hands the request to the next script, or answers with a refusal and keeps the
 * run open. Pushes for a knock or a supply depot enter go out before the request is forwarded, so
 * they arrive ahead of the answer. Quick clears and refused readies are answered here and go no
 * further. The log's mutex guards what the script writes and the test reads.
 */
#include "dungeon_kinds_peer.h"

#include <utility>

#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;
using Kind = VxDungeonType;

// The result of the leaves and readies refused here; the scripts treat 0 as success.
constexpr std::uint16_t kRefused = 1;

// Decides which runs are followed. The enter and the plain leave both ask it, so they agree: a
// stage or supply depot run is neither opened here nor checked when it is left.
bool IsContent(std::uint16_t kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::GATEWAY:
        case Kind::ELEMENT:
        case Kind::TREASURE:
        case Kind::CHICKEN_WORLD:
        case Kind::WORLD_BOSS:
            return true;
        default:
            return false;
    }
}

// What a sound leave of that kind reports: the wave fights win or lose, the treasure and chicken
// world runs always report a win (their kills tell the rest), the world boss wins its time or loses.
bool ResultFits(std::uint16_t kind, VxBattleResult result) {
    // CLEAR, for one, fits no kind here. The default needs no guard against other kinds, because
    // the leave check has already matched the kind with the open run, which is a content kind.
    switch (static_cast<Kind>(kind)) {
        case Kind::TREASURE:
        case Kind::CHICKEN_WORLD:
            return result == VxBattleResult::VICTORY;
        default:
            return result == VxBattleResult::VICTORY || result == VxBattleResult::DEFEAT;
    }
}

}  // namespace

// A copy taken under the lock, so the caller can walk it while the script goes on adding.
std::vector<VxDungeonKindsLog::Leave> VxDungeonKindsLog::Leaves() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_leaves;
}

std::vector<std::string> VxDungeonKindsLog::Problems() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problems;
}

std::vector<VxDungeonKindsLog::QuickClear> VxDungeonKindsLog::QuickClears() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_quickClears;
}

int VxDungeonKindsLog::OpenKind() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openKind;
}

// The log is used without a null check, so it must be set; an empty next script is allowed, and
// then a forwarded request gets no answer from here.
VxTestPeer::Script VxDungeonKindsScript(VxDungeonKindsOptions o, std::shared_ptr<VxDungeonKindsLog> log,
                                        VxTestPeer::Script next) {
    return [o, log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto forward = [&] {
            if (next) next(peer, frame);
        };
        const std::int32_t txn = VxRequestTxn(frame);
        // The checks of one leave; refused (and not forwarded) when one fails or the kind is refused.
        const auto leave = [&](VxDungeonKindsLog::Leave got, const VxDungeonResultInfo& info) {
            const auto result = static_cast<VxBattleResult>(got.result);
            // Empty as long as the leave is sound; the first check that fails fills it and the
            // later ones are skipped.
            std::string why;
            {
                // Held for the checks and the log entries only, and released before the next
                // script runs or the refusal is sent.
                std::lock_guard<std::mutex> lock(log->m_mutex);
                std::set<std::uint32_t> seen;
                // This has to come first: with no run open, the comparisons below would measure
                // the leave against kind -1 and id 0. The last check is written as a negated
                // comparison so that a NaN damage sum fails too.
                if (log->m_openKind < 0)
                    why = "a leave of kind " + std::to_string(got.kind) + " without an entered run";
                else if (got.kind != log->m_openKind)
                    why = "a leave of kind " + std::to_string(got.kind) + " while kind " +
                          std::to_string(log->m_openKind) + " is open";
                else if (got.id != log->m_openId)
                    why = "a leave of run " + std::to_string(got.id) + " while run " +
                          std::to_string(log->m_openId) + " is open";
                else if (!ResultFits(got.kind, result))
                    why = "a leave of kind " + std::to_string(got.kind) + " with result " +
                          std::to_string(got.result);
                else if (got.kind == static_cast<std::uint16_t>(Kind::WORLD_BOSS) &&
                         result == VxBattleResult::VICTORY && !(got.totalDamage > 0))
                    why = "a world boss victory without damage";
                // The dungeon script numbers a list from 1, so with three monsters listed the
                // kills 1, 2, 2 stop at "monster 2 killed twice", and a kill of 0 or 4 was never
                // sent. No kills at all is fine.
                for (std::uint32_t id : got.killIds) {
                    if (!why.empty()) break;
                    if (id == 0 || id > o.listedMonsters)
                        why = "a kill of monster " + std::to_string(id) + " that was never sent";
                    else if (!seen.insert(id).second)
                        why = "monster " + std::to_string(id) + " killed twice";
                }
                // Asked last, so an unsound leave of a refused kind still reports its own fault.
                if (why.empty() && o.refuseLeaves.count(got.kind) != 0)
                    why = "the leaves of kind " + std::to_string(got.kind) + " are refused";
                got.refused = !why.empty();
                log->m_leaves.push_back(got);
                // Closing the run makes a second leave fail as one without an entered run. A
                // refused leave changes nothing here, so a corrected one can still follow.
                if (why.empty()) {
                    log->m_openKind = -1;
                    log->m_openId = 0;
                } else {
                    // One reason for each refused leave, added under the same lock, so the reasons
                    // stand in the order of the refused entries.
                    log->m_problems.push_back(why);
                }
            }
            if (why.empty()) return forward();
            // The refusal echoes the client's own result info and gives no gains.
            peer.Answer(
                VxWireId(M::HS2C_DUNGEON_LEAVE), txn,
                VxBodyBytes(VxPkt_HS2C_DUNGEON_LEAVE(kRefused, info, std::vector<VxGainedItemInfo>{})));
        };
        const auto head = [](const VxDungeonResultInfo& info) {
            // Only what all leave messages share; the kills or the damage are added by the caller.
            VxDungeonKindsLog::Leave got;
            got.kind = info.m_dungeonType;
            got.id = info.m_key.m_dungeonId;
            got.result = info.m_key.m_battleResult;
            return got;
        };
        // The treasure and chicken world leaves: the result and the kills.
        const auto killLeave = [&](auto request) {
            // The argument only picks the message type and is filled from the frame here. A frame
            // that cannot be read goes on unchecked.
            if (!VxReadRequest(frame, request)) return forward();
            VxDungeonKindsLog::Leave got = head(request.m_resultInfo);
            for (const VxMonsterKillInfo& kill : request.m_killInfos) got.killIds.push_back(kill.m_monsterId);
            leave(std::move(got), request.m_resultInfo);
        };
        switch (static_cast<M>(frame.id)) {
            case M::C2HS_DUNGEON_KNOCK: {
                VxPkt_C2HS_DUNGEON_KNOCK request;
                if (VxReadRequest(frame, request) &&
                    request.m_dungeonType == static_cast<std::uint16_t>(Kind::WORLD_BOSS)) {
                    VxWorldBossSeasonInfo season;
                    season.m_baseValue1 = o.worldBossRun;
                    season.m_baseValue2 = o.worldBossRow;
                    season.m_seasonValue1 = o.worldBossRow;  // the map reads the row from here
                    season.m_remainMinutes = o.worldBossRemainMinutes;
                    peer.Push(VxWireId(M::HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS),
                              VxBodyBytes(VxPkt_HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS(season)));
                }
                return forward();
            }
            case M::C2HS_DUNGEON_ENTER: {
                VxPkt_C2HS_DUNGEON_ENTER request;
                if (VxReadRequest(frame, request) && IsContent(request.m_dungeonType)) {
                    // Released at the end of this block, before the forward. An enter while
                    // another run is open replaces that run without a logged problem.
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    log->m_openKind = request.m_dungeonType;
                    log->m_openId = request.m_dungeonId;
                } else if (request.m_dungeonType == static_cast<std::uint16_t>(Kind::SUPPLY_DEPOT)) {
                    peer.Push(VxWireId(M::HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME),
                              VxBodyBytes(VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(o.supplyDepotSeconds)));
                    peer.Push(VxWireId(M::HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS),
                              VxBodyBytes(VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS(o.supplyDepotItems)));
                }
                return forward();
            }
            case M::C2HS_DUNGEON_QUICK_CLEAR: {
                VxPkt_C2HS_DUNGEON_QUICK_CLEAR request;
                if (!VxReadRequest(frame, request)) return forward();
                {
                    // Logged whatever result the options then answer with.
                    std::lock_guard<std::mutex> lock(log->m_mutex);
                    log->m_quickClears.push_back({request.m_dungeonType, request.m_step});
                }
                VxDungeonResultInfo info;
                // The answer's result info is built from the request: the step takes the place of
                // the dungeon id, and the battle result is VICTORY even when the answer's own
                // result is not 0.
                info.m_dungeonType = request.m_dungeonType;
                info.m_key.m_dungeonId = static_cast<std::uint64_t>(request.m_step);
                info.m_key.m_battleResult = static_cast<std::uint16_t>(VxBattleResult::VICTORY);
                const std::vector<VxGainedItemInfo> gains =
                    o.quickClearResult == 0 ? o.quickClearGains : std::vector<VxGainedItemInfo>{};
                peer.Answer(VxWireId(M::HS2C_DUNGEON_QUICK_CLEAR), txn,
                            VxBodyBytes(VxPkt_HS2C_DUNGEON_QUICK_CLEAR(o.quickClearResult, info, gains)));
                return;
            }
            case M::C2HS_DUNGEON_READY: {
                VxPkt_C2HS_DUNGEON_READY request;
                // Unlike a refused leave, a refused ready is not logged, and the run stays open.
                if (!VxReadRequest(frame, request) || o.refuseReadies.count(request.m_dungeonType) == 0)
                    return forward();
                peer.Answer(VxWireId(M::HS2C_DUNGEON_READY), txn,
                            VxBodyBytes(VxPkt_HS2C_DUNGEON_READY(kRefused, request.m_dungeonType)));
                return;
            }
            case M::C2HS_DUNGEON_LEAVE: {
                VxPkt_C2HS_DUNGEON_LEAVE request;
                if (!VxReadRequest(frame, request) || !IsContent(request.m_resultInfo.m_dungeonType))
                    return forward();
                // The plain leave carries no damage sum into the check, so a world boss victory
                // sent this way is refused as one without damage.
                return leave(head(request.m_resultInfo), request.m_resultInfo);
            }
            case M::C2HS_DUNGEON_LEAVE_TREASURE:
                return killLeave(VxPkt_C2HS_DUNGEON_LEAVE_TREASURE());
            case M::C2HS_DUNGEON_LEAVE_CHICKEN_WORLD:
                return killLeave(VxPkt_C2HS_DUNGEON_LEAVE_CHICKEN_WORLD());
            case M::C2HS_DUNGEON_LEAVE_WORLD_BOSS: {
                VxPkt_C2HS_DUNGEON_LEAVE_WORLD_BOSS request;
                if (!VxReadRequest(frame, request)) return forward();
                VxDungeonKindsLog::Leave got = head(request.m_resultInfo);
                // The victory check needs this sum; it would otherwise stay 0.
                got.totalDamage = request.m_resultInfo.m_totalDamage;
                return leave(std::move(got), request.m_resultInfo);
            }
            default:
                return forward();
        }
    };
}
