/*
 * Plays item draws and draw rewards for the tests. PlayDraw charges the cost item, takes the next
 * codes from a scripted list and adds them to the held records, all under one lock; it then sends
 * the changed records ahead of the answer. GambleState lasts across requests, so the balance, the
 * amounts held and the place in the code list carry over from draw to draw. Other frames go to the
 * next script.
 */
#include "gamble_peer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "item_peer.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

constexpr std::uint16_t kDrawFailCost = 1;

struct GambleState {
    std::mutex mutex;
    VxItemNetInfo cost;
    std::vector<VxItemNetInfo> drawn;  // the records of the drawn items, one per code
    std::uint64_t nextUniqueId = 0;
    std::size_t codeIndex = 0;
};

void PlayDraw(VxTestPeer& peer, const VxGambleScriptOptions& o, GambleState& state,
              const VxPkt_C2HS_GAMBLE_ITEM& request, std::int32_t txn) {
    std::uint16_t result = o.drawResult;
    std::vector<VxGainedItemInfo> gains;
    std::vector<VxItemNetInfo> changed;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Exactly bundleCount draws cost the bundle price; any other count pays per unit.
        const std::int64_t price = request.m_count == o.bundleCount
                                       ? o.bundlePrice
                                       : o.unitPrice * static_cast<std::int64_t>(request.m_count);
        // A count below 1 is refused first: a negative one would give a negative price, pass the
        // balance check and add to the cost item. A refused draw changes no state.
        if (result == 0 && (request.m_count < 1 || state.cost.m_key.m_amount < price)) result = kDrawFailCost;
        if (result == 0 && !o.drawCodes.empty()) {
            state.cost.m_key.m_amount -= price;
            changed.push_back(state.cost);
            std::map<std::uint32_t, std::int64_t> counts;
            for (std::int32_t i = 0; i < request.m_count; ++i) {
                // Codes are used in order and the last one repeats. With codes 7 and 8, a draw of
                // three gives 7, 8, 8, counted as one 7 and two 8s.
                const std::size_t at = std::min(state.codeIndex++, o.drawCodes.size() - 1);
                ++counts[o.drawCodes[at]];
            }
            for (const auto& [code, n] : counts) {
                auto held =
                    std::find_if(state.drawn.begin(), state.drawn.end(),
                                 [code](const VxItemNetInfo& r) { return r.m_key.m_itemCode == code; });
                if (held == state.drawn.end()) {
                    VxItemNetInfo record;
                    record.m_key.m_uniqueId = state.nextUniqueId++;
                    record.m_key.m_itemCode = code;
                    state.drawn.push_back(record);
                    // push_back may have moved the records, so the iterator is taken again.
                    held = state.drawn.end() - 1;
                }
                // The pushed record carries the new total, while the gain below carries just this
                // draw's amount.
                held->m_key.m_amount += n;
                changed.push_back(*held);
                VxGainedItemInfo gain;
                gain.m_uniqueId = held->m_key.m_uniqueId;
                gain.m_itemCode = static_cast<std::int32_t>(code);
                gain.m_amount = n;
                gains.push_back(gain);
            }
        }
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_GAMBLE_ITEM), txn,
                VxBodyBytes(VxPkt_HS2C_GAMBLE_ITEM(result, request.m_gambleKind, request.m_count, gains)));
}

}  // namespace

VxTestPeer::Script VxGambleScript(VxGambleScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<GambleState>();
    state->cost = o.cost;
    state->nextUniqueId = o.nextUniqueId;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_GAMBLE_ITEM: {
                VxPkt_C2HS_GAMBLE_ITEM request;
                if (VxReadRequest(frame, request)) PlayDraw(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_GAMBLE_REWARD: {
                VxPkt_C2HS_GAMBLE_REWARD request;
                // The reward gains come straight from the options and are not added to the held
                // records; a refused reward carries none.
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_GAMBLE_REWARD), txn,
                                VxBodyBytes(VxPkt_HS2C_GAMBLE_REWARD(
                                    o.rewardResult, request.m_gambleKind,
                                    o.rewardResult == 0 ? o.rewardGains : std::vector<VxGainedItemInfo>{})));
                return;
            }
            default:
                if (next) next(peer, frame);
                return;
        }
    };
}
