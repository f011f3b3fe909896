/*
 * Plays the item requests against one ItemState shared by all copies of the script. Each Play
 * function settles the result first, from the configured value and then from what is held, and
 * changes items only while that result is still 0. It collects copies of the changed records under
 * the lock and sends them after releasing it, ahead of the answer. VxPeerItemHolding::Gain is the
 * common way in for new goods, and VxPushItemRecords, which the growth script uses as well, is the
 * common way out.
 */
#include "item_peer.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// The answers' cost failures.
constexpr std::uint16_t kUseFailCost = 1;
// The cost failure is not the same number in every answer: it is 2 for an enchant but 1 for a use,
// a mix and an option change.
constexpr std::uint16_t kEnchantFailCost = 2;
constexpr std::uint16_t kMixFailCost = 1;
constexpr std::uint16_t kOptionFailCost = 1;
constexpr std::uint16_t kOptionFailEmpty = 2;

// Adds the lock and the roll position to the plain holding. Neither Find nor the inherited
// FindCode and Gain takes the mutex, so the Play functions hold it around them.
struct ItemState : VxPeerItemHolding {
    std::mutex mutex;
    // Counts the option changes rolled so far, over all items together.
    std::size_t rollIndex = 0;

    // The pointer leads into items, and a later Gain may append there and move the records, so it
    // must not be used after one.
    VxItemNetInfo* Find(std::uint64_t uid) {
        for (VxItemNetInfo& item : items)
            if (item.m_key.m_uniqueId == uid) return &item;
        return nullptr;
    }
};

void PlayUse(VxTestPeer& peer, const VxItemScriptOptions& o, ItemState& state,
             const VxPkt_C2HS_ITEM_USE& request, std::int32_t txn) {
    std::uint16_t result = o.useResult;
    std::vector<VxGainedItemInfo> gains;
    std::vector<VxItemNetInfo> changed;
    std::vector<std::uint64_t> removed;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        VxItemNetInfo* used = state.Find(request.m_uniqueId);
        // A missing item, a count below 1 and too small an amount all end in the same failure. The
        // count check also keeps a negative count from raising the amount.
        if (result == 0 && (!used || request.m_count < 1 || used->m_key.m_amount < request.m_count))
            result = kUseFailCost;
        if (result == 0) {
            // All work on the used record is done before the gains are added, because Gain may
            // append to items and leave this pointer dangling.
            used->m_key.m_amount -= request.m_count;
            if (used->m_key.m_amount == 0)
                removed.push_back(used->m_key.m_uniqueId);
            else
                changed.push_back(*used);
            // Amounts scale with the count: using 3 items with an entry of amount 10 gains 30 in
            // one entry. The unique id written in useGains is ignored, as Gain names the record
            // really held.
            for (const VxGainedItemInfo& entry : o.useGains)
                gains.push_back(state.Gain(static_cast<std::uint32_t>(entry.m_itemCode),
                                           entry.m_amount * request.m_count, changed));
            std::erase_if(state.items, [&](const VxItemNetInfo& item) {
                return std::find(removed.begin(), removed.end(), item.m_key.m_uniqueId) != removed.end();
            });
        }
    }
    VxPushItemRecords(peer, changed);
    // An item used up is reported by its unique id in this push and not as a record of amount 0.
    if (!removed.empty())
        peer.Push(VxWireId(M::HS2C_ITEM_REMOVE_INFOS), VxBodyBytes(VxPkt_HS2C_ITEM_REMOVE_INFOS(removed)));
    peer.Answer(VxWireId(M::HS2C_ITEM_USE), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_USE(result, request.m_uniqueId, request.m_count, gains)));
}

void PlayEnchant(VxTestPeer& peer, const VxItemScriptOptions& o, ItemState& state,
                 const VxPkt_C2HS_ITEM_ENCHANT& request, std::int32_t txn) {
    std::uint16_t result = o.enchantResult;
    std::vector<VxItemNetInfo> changed;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Neither lookup appends to items, so both pointers stay good together.
        VxItemNetInfo* item = state.Find(request.m_uniqueId);
        VxItemNetInfo* material = state.FindCode(o.enchantMaterialCode);
        // With an enchantCost of 5, a count of 3 takes 15 of the material and adds 3 to the growth
        // count.
        const std::int64_t cost = o.enchantCost * request.m_count;
        if (result == 0 && (!item || !material || request.m_count < 1 || material->m_key.m_amount < cost))
            result = kEnchantFailCost;
        if (result == 0) {
            item->m_key.m_growthCount += request.m_count;
            material->m_key.m_amount -= cost;
            // Copied after both changes, so a single push shows the grown item and the material
            // left.
            changed = {*item, *material};
        }
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_ENCHANT), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_ENCHANT(result, request.m_uniqueId, std::int32_t{0})));
}

void PlayMix(VxTestPeer& peer, const VxItemScriptOptions& o, ItemState& state,
             const VxPkt_C2HS_ITEM_COMBINATION& request, std::int32_t txn) {
    std::uint16_t result = o.mixResult;
    // A count below 1 is refused before Gain could lower an amount with it; this needs no lock
    // because it reads only the request.
    if (result == 0 && request.m_count < 1) result = kMixFailCost;
    std::vector<VxGainedItemInfo> gains;
    std::vector<VxItemNetInfo> changed;
    if (result == 0) {
        std::lock_guard<std::mutex> lock(state.mutex);
        // The requested code is the code of the item made. Holding 2 and mixing 3 pushes a record
        // of 5, while the gain entry says 3.
        gains.push_back(state.Gain(request.m_itemCode, request.m_count, changed));
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_COMBINATION), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_COMBINATION(result, request.m_itemCode, request.m_count, gains)));
}

void PlayOptionChange(VxTestPeer& peer, const VxItemScriptOptions& o, ItemState& state,
                      const VxPkt_C2HS_ITEM_OPTION_ALLOC& request, std::int32_t txn) {
    std::uint16_t result = o.optionResult;
    std::vector<VxItemNetInfo> changed;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        VxItemNetInfo* item = state.Find(request.m_uniqueId);
        // The item must be known to exist before the next check looks at its options.
        if (result == 0 && !item) result = kOptionFailCost;
        if (result == 0 && item->m_options.empty()) result = kOptionFailEmpty;
        // Without any rolls the change succeeds and pushes nothing; the check also keeps size() -
        // 1 below from wrapping round at 0.
        if (result == 0 && !o.optionRolls.empty()) {
            // Rolls of 50 and 70 give 50, 70, 70 and so on: the index grows without end and is
            // held at the last roll.
            const std::size_t i = std::min(state.rollIndex++, o.optionRolls.size() - 1);
            item->m_options.front().m_rollPercent = o.optionRolls[i];
            changed.push_back(*item);
        }
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_OPTION_ALLOC), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_OPTION_ALLOC(result, request.m_uniqueId)));
}

void PlayOptionLock(VxTestPeer& peer, const VxItemScriptOptions& o, ItemState& state,
                    const VxPkt_C2HS_ITEM_OPTION_LOCK& request, std::int32_t txn) {
    std::vector<VxItemNetInfo> changed;
    if (o.optionLockResult == 0) {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (VxItemNetInfo* item = state.Find(request.m_uniqueId)) {
            // A lock flag of 1 fixes the option and any other value frees it.
            for (VxItemOptionNetInfo& option : item->m_options)
                if (option.m_optionIndex == request.m_optionIndex)
                    option.m_fixed = static_cast<std::uint16_t>(request.m_lockFlag == 1 ? 1 : 0);
            changed.push_back(*item);
        }
    }
    VxPushItemRecords(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_OPTION_LOCK), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_OPTION_LOCK(o.optionLockResult, request.m_uniqueId)));
}

}  // namespace

// The item has no options, so an option change on it is refused as empty until the test adds one.
VxItemNetInfo VxTestItem(std::uint64_t uid, std::uint32_t code, std::int64_t amount,
                         std::int32_t growthCount) {
    VxItemNetInfo item;
    item.m_key.m_uniqueId = uid;
    item.m_key.m_itemCode = code;
    item.m_key.m_amount = amount;
    item.m_key.m_growthCount = growthCount;
    return item;
}

// The code is signed here but unsigned in an item record, hence the casts in Gain and PlayUse.
VxGainedItemInfo VxTestGain(std::uint64_t uid, std::int32_t code, std::int64_t amount) {
    VxGainedItemInfo gain;
    gain.m_uniqueId = uid;
    gain.m_itemCode = code;
    gain.m_amount = amount;
    return gain;
}

// When several records share a code the first one counts, for costs and gains alike.
VxItemNetInfo* VxPeerItemHolding::FindCode(std::uint32_t code) {
    for (VxItemNetInfo& item : items)
        if (item.m_key.m_itemCode == code) return &item;
    return nullptr;
}

VxGainedItemInfo VxPeerItemHolding::Gain(std::uint32_t code, std::int64_t amount,
                                         std::vector<VxItemNetInfo>& changed) {
    VxItemNetInfo* held = FindCode(code);
    if (!held) {
        // A new item starts at 0, so the addition below serves new and held items alike.
        items.push_back(VxTestItem(nextUniqueId++, code, 0));
        held = &items.back();
    }
    held->m_key.m_amount += amount;
    // The list gets the new total and the returned entry only the gain: 30 held and 10 gained make
    // a record of 40 and an entry of 10.
    changed.push_back(*held);
    return VxTestGain(held->m_key.m_uniqueId, static_cast<std::int32_t>(code), amount);
}

void VxPushItemRecords(VxTestPeer& peer, const std::vector<VxItemNetInfo>& changed) {
    if (!changed.empty())
        peer.Push(VxWireId(M::HS2C_ITEM_INFOS), VxBodyBytes(VxPkt_HS2C_ITEM_INFOS(changed)));
}

// Starts from copies of the options' items, so the caller's own list never changes.
VxTestPeer::Script VxItemScript(VxItemScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<ItemState>();
    state->items = o.items;
    state->nextUniqueId = o.nextUniqueId;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_ITEM_USE: {
                VxPkt_C2HS_ITEM_USE request;
                // With answerUse off the request is swallowed: the items stay as they are, nothing
                // is sent and the next script does not see it.
                if (o.answerUse && VxReadRequest(frame, request)) PlayUse(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_ENCHANT: {
                VxPkt_C2HS_ITEM_ENCHANT request;
                if (o.answerEnchant && VxReadRequest(frame, request))
                    PlayEnchant(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_COMBINATION: {
                VxPkt_C2HS_ITEM_COMBINATION request;
                if (VxReadRequest(frame, request)) PlayMix(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_OPTION_ALLOC: {
                VxPkt_C2HS_ITEM_OPTION_ALLOC request;
                if (VxReadRequest(frame, request)) PlayOptionChange(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_LOCK: {
                VxPkt_C2HS_ITEM_LOCK request;
                // An item lock is only answered; no held record notes it.
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_ITEM_LOCK), txn,
                                VxBodyBytes(VxPkt_HS2C_ITEM_LOCK(o.lockResult)));
                return;
            }
            case M::C2HS_ITEM_OPTION_LOCK: {
                VxPkt_C2HS_ITEM_OPTION_LOCK request;
                if (VxReadRequest(frame, request)) PlayOptionLock(peer, o, *state, request, txn);
                return;
            }
            default:
                if (next) next(peer, frame);
                return;
        }
    };
}
