/*
 * Each request runs the same way: the lambda from VxGrowthScript picks the Play function by frame
 * id, that function checks and changes the shared GrowthState under its mutex, then the changed
 * records are pushed and the answer sent. The push has to come first, so that a client acting on
 * the answer already holds the new records. A configured result other than 0 leaves the state
 * alone and goes out as it is. Frames that no case claims fall out of the switch to the next
 * script.
 */
#include "growth_peer.h"

#include <memory>
#include <mutex>

#include "item_peer.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// Results of the level-up answer; 0 means that the level was gained.
constexpr std::uint16_t kPassiveFailCost = 1;
constexpr std::uint16_t kPassiveFailMax = 3;
constexpr std::int32_t kTranscendRecordKind = 20;  // SHOP_GAMBLE_HOLY_TRANSCEND_LEVEL
// Gamble requests of these kinds are played here; a request of another kind goes on to the next
// script.
constexpr std::uint32_t kHolyDrawKinds[] = {12, 16, 20};

// One state per VxGrowthScript call, filled from copies of the options. The mutex guards every
// other member, and FindCode does not take it, so its caller must hold it.
struct GrowthState {
    std::mutex mutex;
    std::vector<VxItemNetInfo> goods;
    std::map<std::uint16_t, std::int64_t> levels;
    std::uint64_t nextUniqueId = 0;
    std::size_t holyIndex = 0;
    std::int64_t transcendLevel = 0;
    // Keyed by the entry index that entryOfSlot gives, not by group and slot.
    std::map<std::int32_t, VxAwakeningNetInfo> awakenings;

    // The pointer leads into goods: it is good only under the lock and until the next push_back,
    // which may move the records. Null when no record has the code.
    VxItemNetInfo* FindCode(std::uint32_t code) {
        for (VxItemNetInfo& item : goods)
            if (item.m_key.m_itemCode == code) return &item;
        return nullptr;
    }
};

void PlayPassive(VxTestPeer& peer, const VxGrowthScriptOptions& o, GrowthState& state,
                 const VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE& request, std::int32_t txn) {
    std::uint16_t result = o.passiveResult;
    std::vector<VxItemNetInfo> changed;
    std::int64_t level = 0;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // An id not seen before starts at level 0 here, even when the request is then refused, and
        // from then on it is part of every reset push.
        std::int64_t& held = state.levels[request.m_passiveId];
        // The request names the level wanted, not the number of steps. From level 3 to 5 at a
        // passiveCost of 100 this gives 2 steps and a cost of 200.
        const std::int64_t steps = request.m_level - held;
        VxItemNetInfo* money = state.FindCode(o.passiveCostCode);
        const std::int64_t cost = steps * o.passiveCost;
        // The limit is checked before the cost, so a request that breaks both is answered with the
        // limit failure. Asking for the held level or a lower one is refused here too, which keeps
        // a negative step count from paying money back below.
        if (result == 0 && (request.m_level > o.passiveMaxLevel || steps < 1)) result = kPassiveFailMax;
        // This also catches a missing money record, so the block below may use the pointer without
        // a check of its own.
        if (result == 0 && (!money || money->m_key.m_amount < cost)) result = kPassiveFailCost;
        if (result == 0) {
            money->m_key.m_amount -= cost;
            held = request.m_level;
            changed.push_back(*money);
        }
        // Read after the change: the new level on success, the untouched one on a refusal.
        level = held;
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_HUNTER_PASSIVE_LEVEL_UPDATE), txn,
                VxBodyBytes(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(result, request.m_passiveId, level)));
}

void PlayReset(VxTestPeer& peer, const VxGrowthScriptOptions& o, GrowthState& state, std::int32_t txn) {
    std::vector<VxPassiveLevelInfo> levels;
    // A successful reset covers the ids given in the options and those asked for since. The goods
    // stay as they are, and the answer's gain list is empty.
    if (o.resetResult == 0) {
        std::lock_guard<std::mutex> lock(state.mutex);
        for (auto& [id, level] : state.levels) {
            level = 0;
            VxPassiveLevelInfo info;
            info.m_passiveId = id;
            info.m_level = 0;
            levels.push_back(info);
        }
        peer.Push(VxWireId(M::HS2C_HUNTER_PASSIVE_LEVEL),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL(levels)));
    }
    peer.Answer(
        VxWireId(M::HS2C_HUNTER_PASSIVE_LEVEL_RESET), txn,
        VxBodyBytes(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(o.resetResult, std::vector<VxGainedItemInfo>{})));
}

void PlayHolyDraw(VxTestPeer& peer, const VxGrowthScriptOptions& o, GrowthState& state,
                  const VxPkt_C2HS_GAMBLE_ITEM& request, std::int32_t txn) {
    std::vector<VxItemNetInfo> changed;
    std::vector<VxGainedItemInfo> gains;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // With no holyCodes the loop must not run, since the index below is taken modulo their
        // number; the answer then has no gains.
        for (std::int32_t i = 0; i < request.m_count && !o.holyCodes.empty(); ++i) {
            // The position carries over between requests and wraps round. With three codes, a
            // holyIndex of 4 picks the second code and leaves 5 for the next draw.
            const std::uint32_t code = o.holyCodes[state.holyIndex++ % o.holyCodes.size()];
            VxItemNetInfo* held = state.FindCode(code);
            if (!held) {
                VxItemNetInfo item;
                item.m_key.m_uniqueId = state.nextUniqueId++;
                item.m_key.m_itemCode = code;
                state.goods.push_back(item);
                // Taken only after the push_back, which may have moved the vector's records.
                held = &state.goods.back();
            }
            held->m_key.m_amount += 1;
            // A code drawn twice in one request is listed twice, with amounts such as 1 and then
            // 2, so the later record is the current one. The gains likewise have one entry of
            // amount 1 per draw.
            changed.push_back(*held);
            VxGainedItemInfo gain;
            gain.m_uniqueId = held->m_key.m_uniqueId;
            gain.m_itemCode = static_cast<std::int32_t>(code);
            gain.m_amount = 1;
            gains.push_back(gain);
        }
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(
        VxWireId(M::HS2C_GAMBLE_ITEM), txn,
        VxBodyBytes(VxPkt_HS2C_GAMBLE_ITEM(std::uint16_t{0}, request.m_gambleKind, std::int32_t{0}, gains)));
}

void PlayTranscend(VxTestPeer& peer, const VxGrowthScriptOptions& o, GrowthState& state, std::int32_t txn) {
    if (o.transcendResult == 0) {
        VxHunterRecordInfo record;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            record.m_kind = kTranscendRecordKind;
            // The record carries the total reached, not the step: 1 after the first success, 2
            // after the second.
            record.m_value = ++state.transcendLevel;
        }
        peer.Push(VxWireId(M::HS2C_HUNTER_RECORD_INFOS),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_RECORD_INFOS(std::vector<VxHunterRecordInfo>{record})));
    }
    peer.Answer(VxWireId(M::HS2C_ITEM_TRANSCEND_HOLY), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_TRANSCEND_HOLY(o.transcendResult)));
}

// The entry of the slot after the attempt (points up by 1, grade 1, one more attempt) or the reset.
void PlayAwakening(VxTestPeer& peer, const VxGrowthScriptOptions& o, GrowthState& state, M answer,
                   std::int32_t group, std::int32_t slot, bool reset, std::int32_t txn) {
    // A slot without an entry in entryOfSlot gets no push, but the answer below still goes out
    // with the configured result.
    if (o.awakeningResult == 0) {
        // Group 2 and slot 3 look up key 23. Keys stay distinct only while slots run from 0 to 9.
        auto it = o.entryOfSlot.find(group * 10 + slot);
        if (it != o.entryOfSlot.end()) {
            VxAwakeningNetInfo entry;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                VxAwakeningNetInfo& held = state.awakenings[it->second];
                held.m_awakeningId = it->second;
                // Two attempts leave 2, 1 and 2 in these three fields. A reset zeroes them but
                // keeps the entry and its id, so the client is sent a cleared entry rather than
                // none.
                if (reset) {
                    held.m_value3 = held.m_value4 = held.m_value5 = 0;
                } else {
                    held.m_value3 += 1;
                    held.m_value4 = 1;
                    held.m_value5 += 1;
                }
                entry = held;
            }
            peer.Push(
                VxWireId(M::HS2C_ABILITY_AWAKENING_INFOS),
                VxBodyBytes(VxPkt_HS2C_ABILITY_AWAKENING_INFOS(std::vector<VxAwakeningNetInfo>{entry})));
        }
    }
    if (answer == M::HS2C_ABILITY_AWAKENING_EXCUTE)
        peer.Answer(VxWireId(answer), txn,
                    VxBodyBytes(VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE(o.awakeningResult, group, slot)));
    else
        peer.Answer(VxWireId(answer), txn,
                    VxBodyBytes(VxPkt_HS2C_ABILITY_AWAKENING_RESET(o.awakeningResult, group, slot)));
}

}  // namespace

// The state sits behind a shared_ptr because it holds a mutex and cannot be copied, and because
// every copy of the returned script must work on the same levels and goods.
VxTestPeer::Script VxGrowthScript(VxGrowthScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<GrowthState>();
    state->goods = o.goods;
    state->levels = o.passiveLevels;
    state->nextUniqueId = o.nextUniqueId;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_HUNTER_PASSIVE_LEVEL_UPDATE: {
                VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE request;
                // A body that cannot be read is dropped: no answer, and no hand-over to the next
                // script.
                if (VxReadRequest(frame, request)) PlayPassive(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_HUNTER_PASSIVE_LEVEL_RESET:
                PlayReset(peer, o, *state, txn);
                return;
            case M::C2HS_GAMBLE_ITEM: {
                VxPkt_C2HS_GAMBLE_ITEM request;
                if (!VxReadRequest(frame, request)) return;
                for (std::uint32_t kind : kHolyDrawKinds)
                    if (request.m_gambleKind == kind) return PlayHolyDraw(peer, o, *state, request, txn);
                break;
            }
            case M::C2HS_ITEM_TRANSCEND_HOLY:
                PlayTranscend(peer, o, *state, txn);
                return;
            case M::C2HS_ABILITY_AWAKENING_OPEN: {
                VxPkt_C2HS_ABILITY_AWAKENING_OPEN request;
                // Opening keeps no state; only the result and the group go back.
                if (VxReadRequest(frame, request))
                    peer.Answer(
                        VxWireId(M::HS2C_ABILITY_AWAKENING_OPEN), txn,
                        VxBodyBytes(VxPkt_HS2C_ABILITY_AWAKENING_OPEN(o.awakeningResult, request.m_group)));
                return;
            }
            case M::C2HS_ABILITY_AWAKENING_EXCUTE: {
                VxPkt_C2HS_ABILITY_AWAKENING_EXCUTE request;
                if (VxReadRequest(frame, request))
                    PlayAwakening(peer, o, *state, M::HS2C_ABILITY_AWAKENING_EXCUTE, request.m_group,
                                  request.m_type, false, txn);
                return;
            }
            case M::C2HS_ABILITY_AWAKENING_RESET: {
                VxPkt_C2HS_ABILITY_AWAKENING_RESET request;
                if (VxReadRequest(frame, request))
                    PlayAwakening(peer, o, *state, M::HS2C_ABILITY_AWAKENING_RESET, request.m_group,
                                  request.m_type, true, txn);
                return;
            }
            default:
                break;
        }
        if (next) next(peer, frame);
    };
}
