/*
 * Plays the host server's side of skill presets on a test peer. VxSkillScript returns a script
 * that dispatches each client frame by id: mounts, unmounts and book mixes change a SkillState
 * kept for the script's lifetime, while preset select and slot expansion just return configured
 * results. The handlers share one pattern: change the state under its mutex, copy out what
 * changed, release the lock, note the outcome in the optional record, then push and answer. Frames
 * it does not claim go to the next script, and a hunter selection is followed by the current
 * presets.
 */
#include "skill_peer.h"

#include <algorithm>

#include "item_peer.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// Slot indices run from 0 to 9; a mount naming slot 10 or above is refused.
constexpr std::size_t kSlots = 10;
constexpr std::int32_t kSkillKind = 10;  // VxItemKind SKILL on the unmount answer
constexpr std::uint16_t kMountSuccess = 0;
constexpr std::uint16_t kMountDuplicate = 1;
// Doubles as the refusal for an unknown preset, a slot out of range, a zero id and an item not
// held.
constexpr std::uint16_t kMountFullSlot = 2;
constexpr std::size_t kMixBooks = 5;
constexpr std::uint16_t kResearchSuccess = 0;
constexpr std::uint16_t kResearchFailCost = 1;

// One instance per VxSkillScript call, shared by every copy of the returned script and across
// connections, so a reconnecting client finds its earlier mounts still in place. The mutex guards
// both the presets and the holding.
struct SkillState {
    std::mutex mutex;
    std::vector<VxPresetNetInfo> presets;
    VxPeerItemHolding holding;  // what a mix spends and gives

    // Returns the first preset with that index, or null. The pointer refers into the vector, so
    // use it only under the mutex and while no preset is added or removed.
    VxPresetNetInfo* Find(std::uint16_t index) {
        for (VxPresetNetInfo& preset : presets)
            if (preset.m_value2 == index) return &preset;
        return nullptr;
    }
};

void PushPresets(VxTestPeer& peer, const std::vector<VxPresetNetInfo>& presets) {
    // A refused mount arrives here with an empty list and must send nothing but its answer.
    if (!presets.empty())
        peer.Push(VxWireId(M::HS2C_PRESET_SKILL_INFOS), VxBodyBytes(VxPkt_HS2C_PRESET_SKILL_INFOS(presets)));
}

// Puts the book into the asked slot or picks a refusal, then answers in either case. Only a
// successful mount fills the changed list and so pushes a preset.
void PlayMount(VxTestPeer& peer, const VxSkillScriptOptions& o, SkillState& state,
               const VxPkt_C2HS_ITEM_MOUNT_SKILL& request, std::int32_t txn) {
    std::uint16_t result = kMountSuccess;
    std::vector<VxPresetNetInfo> changed;
    {
        std::lock_guard lock(state.mutex);
        VxPresetNetInfo* preset = state.Find(request.m_presetIndex);
        const auto item = std::find_if(o.items.begin(), o.items.end(), [&](const VxItemNetInfo& held) {
            return held.m_key.m_uniqueId == request.m_uniqueId;
        });
        // Zero has to be refused here because it marks an empty slot: further down it would match
        // any free slot and be reported as a duplicate.
        if (!preset || request.m_slotIndex >= kSlots || request.m_uniqueId == 0 || item == o.items.end()) {
            result = kMountFullSlot;
        } else {
            // Makes the slot index safe to use for presets a test built with fewer slots. Three
            // slots grow to ten, while twelve stay twelve, so no slot is cut off. The slot
            // reference below must be taken after this, since a resize can move the elements.
            preset->m_slots.resize(std::max(preset->m_slots.size(), kSlots));
            const bool held =
                std::any_of(preset->m_slots.begin(), preset->m_slots.end(),
                            [&](const auto& slot) { return slot.m_firstId == request.m_uniqueId; });
            VxPresetSlotInfo& slot = preset->m_slots[request.m_slotIndex];
            // Duplicate wins over full: a book already in slot 2 and asked into an occupied slot 5
            // gets 1, not 2. Only this preset is searched, so the same book may sit in two
            // different presets.
            if (held)
                result = kMountDuplicate;
            else if (slot.m_firstId != 0)
                result = kMountFullSlot;
            if (result == kMountSuccess) {
                slot.m_firstId = request.m_uniqueId;
                slot.m_value2 = item->m_key.m_itemCode;
                // Copied under the lock and after the change, so the later push shows the filled
                // slot without holding the mutex.
                changed.push_back(*preset);
            }
        }
    }
    // Recorded before anything is sent, so a test that has seen the answer also finds the result
    // here. The record is optional.
    if (o.record) {
        std::lock_guard lock(o.record->mutex);
        o.record->mountResults.push_back(result);
    }
    PushPresets(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_MOUNT_SKILL), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_MOUNT_SKILL(result, request.m_uniqueId, request.m_presetIndex,
                                                        request.m_slotIndex)));
}

// False when no skill preset of that index holds the item (the frame is someone else's).
bool PlayUnmount(VxTestPeer& peer, const VxSkillScriptOptions& o, SkillState& state,
                 const VxPkt_C2HS_ITEM_UNMOUNT& request, std::int32_t txn) {
    std::vector<VxPresetNetInfo> changed;
    // Stays -1 until a slot is emptied, which makes it both the answer's slot index and the sign
    // that nothing matched.
    std::int32_t slotIndex = -1;
    {
        std::lock_guard lock(state.mutex);
        VxPresetNetInfo* preset = state.Find(request.m_presetIndex);
        // A missing preset or a zero id skips the loop entirely. Without the zero check the first
        // empty slot would count as a match.
        for (std::size_t i = 0; preset && request.m_uniqueId != 0 && i < preset->m_slots.size(); ++i) {
            if (preset->m_slots[i].m_firstId != request.m_uniqueId) continue;
            preset->m_slots[i] = VxPresetSlotInfo{};
            slotIndex = static_cast<std::int32_t>(i);
            changed.push_back(*preset);
            break;
        }
    }
    // Leaves before recording or sending, because the caller then hands the frame to the next
    // script and the client must not get two answers.
    if (slotIndex < 0) return false;
    if (o.record) {
        std::lock_guard lock(o.record->mutex);
        o.record->unmounted.push_back(request.m_uniqueId);
    }
    PushPresets(peer, changed);
    peer.Answer(VxWireId(M::HS2C_ITEM_UNMOUNT), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_UNMOUNT(std::uint16_t{0}, kSkillKind, request.m_uniqueId,
                                                    request.m_presetIndex, slotIndex)));
    return true;
}

// Five different held items, one of each spent; anything else is refused as short of materials.
void PlayResearch(VxTestPeer& peer, const VxSkillScriptOptions& o, SkillState& state,
                  const VxPkt_C2HS_ITEM_COMBINATION_RESEARCH& request, std::int32_t txn) {
    // Works in two passes under one lock: the whole request is checked first and items are spent
    // only if every check passed, so a refused mix leaves the holding as it was.
    std::uint16_t result = kResearchSuccess;
    std::vector<VxGainedItemInfo> gains;
    std::vector<VxItemNetInfo> changed;
    std::vector<std::uint64_t> removed;
    {
        std::lock_guard lock(state.mutex);
        std::vector<std::uint64_t> seen;
        for (const VxItemUseAmount& use : request.m_useAmounts) {
            const auto held = std::find_if(
                state.holding.items.begin(), state.holding.items.end(),
                [&](const VxItemNetInfo& item) { return item.m_key.m_uniqueId == use.m_uniqueId; });
            // Each entry must ask for exactly one of an item that is held with at least one left
            // and was not named earlier in the list. Naming one stack of five books five times is
            // therefore refused.
            if (use.m_amount != 1 || held == state.holding.items.end() || held->m_key.m_amount < 1 ||
                std::find(seen.begin(), seen.end(), use.m_uniqueId) != seen.end())
                result = kResearchFailCost;
            seen.push_back(use.m_uniqueId);
        }
        // An empty list passes the loop above without a complaint and is caught here, as 0 is not
        // 5.
        if (o.mixResultCode == 0 || request.m_useAmounts.size() != kMixBooks) result = kResearchFailCost;
        if (result == kResearchSuccess) {
            for (const VxItemUseAmount& use : request.m_useAmounts)
                for (VxItemNetInfo& item : state.holding.items)
                    if (item.m_key.m_uniqueId == use.m_uniqueId) {
                        // A stack of 3 drops to 2 and is reported as changed; a stack of 1 drops
                        // to 0 and is reported by id as removed.
                        item.m_key.m_amount -= 1;
                        if (item.m_key.m_amount == 0)
                            removed.push_back(item.m_key.m_uniqueId);
                        else
                            changed.push_back(item);
                    }
            // Erasing waits until the loops over the list are done, since it would invalidate
            // their iterators. It comes before the gain, which then works on a holding without the
            // used-up items.
            std::erase_if(state.holding.items, [&](const VxItemNetInfo& item) {
                return std::find(removed.begin(), removed.end(), item.m_key.m_uniqueId) != removed.end();
            });
            gains.push_back(state.holding.Gain(o.mixResultCode, 1, changed));
        }
    }
    // Refused requests are recorded too, with the ids and amounts exactly as the client sent them.
    if (o.record) {
        std::lock_guard lock(o.record->mutex);
        VxSkillPeerRecord::Research research;
        research.itemKind = request.m_itemKind;
        for (const VxItemUseAmount& use : request.m_useAmounts)
            research.uses.emplace_back(use.m_uniqueId, use.m_amount);
        research.result = result;
        o.record->researches.push_back(std::move(research));
    }
    VxPushItemRecords(peer, changed);
    // Skipped when every spent stack still has items left, so no empty removal list is sent.
    if (!removed.empty())
        peer.Push(VxWireId(M::HS2C_ITEM_REMOVE_INFOS), VxBodyBytes(VxPkt_HS2C_ITEM_REMOVE_INFOS(removed)));
    peer.Answer(VxWireId(M::HS2C_ITEM_COMBINATION_RESEARCH), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_COMBINATION_RESEARCH(result, request.m_itemKind, gains)));
}

}  // namespace

VxPresetNetInfo VxTestSkillPreset(std::uint64_t hunterId, std::uint8_t index,
                                  std::vector<std::pair<std::uint64_t, std::uint32_t>> slots) {
    VxPresetNetInfo preset;
    preset.m_firstId = hunterId;
    preset.m_value2 = index;
    preset.m_slots.resize(kSlots);
    // Pairs beyond the tenth are ignored, and slots without a pair keep their default empty value.
    for (std::size_t i = 0; i < slots.size() && i < kSlots; ++i) {
        preset.m_slots[i].m_firstId = slots[i].first;
        preset.m_slots[i].m_value2 = slots[i].second;
    }
    return preset;
}

VxSkillScriptOptions VxTestSkillOptions() {
    VxSkillScriptOptions o;
    for (std::uint8_t index = 1; index <= 3; ++index) o.presets.push_back(VxTestSkillPreset(0, index));
    return o;
}

// The options are copied into the script, so changing them afterwards has no effect; the record
// alone stays shared with the test through its pointer. The presets and items given are starting
// values for the state.
VxTestPeer::Script VxSkillScript(VxSkillScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<SkillState>();
    state->presets = o.presets;
    state->holding.items = o.items;
    state->holding.nextUniqueId = o.nextUniqueId;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_ITEM_MOUNT_SKILL: {
                VxPkt_C2HS_ITEM_MOUNT_SKILL request;
                // A body that does not read gets no answer at all, and the frame is not passed on
                // either.
                if (VxReadRequest(frame, request)) PlayMount(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_UNMOUNT: {
                VxPkt_C2HS_ITEM_UNMOUNT request;
                // Both an unreadable unmount and one that no preset claims leave the switch and
                // reach the next script.
                if (VxReadRequest(frame, request) && PlayUnmount(peer, o, *state, request, txn)) return;
                break;
            }
            case M::C2HS_ITEM_COMBINATION_RESEARCH: {
                VxPkt_C2HS_ITEM_COMBINATION_RESEARCH request;
                if (VxReadRequest(frame, request)) PlayResearch(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_PRESET_SELECT: {
                VxPkt_C2HS_PRESET_SELECT request;
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_PRESET_SELECT), txn,
                                VxBodyBytes(VxPkt_HS2C_PRESET_SELECT(o.selectResult, request.m_presetKind,
                                                                     request.m_presetIndex)));
                return;
            }
            case M::C2HS_PRESET_EXPANSION_SLOT: {
                VxPkt_C2HS_PRESET_EXPANSION_SLOT request;
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_PRESET_EXPANSION_SLOT), txn,
                                VxBodyBytes(VxPkt_HS2C_PRESET_EXPANSION_SLOT(
                                    o.expansionResult, request.m_presetKind, request.m_step)));
                return;
            }
            default:
                break;
        }
        // A hunter selection comes through here as well, so the next script must be the one that
        // answers it.
        if (next) next(peer, frame);
        // The presets follow the selection's answer, once the hunter is current.
        if (id == M::C2HS_HUNTER_SELECT) {
            std::vector<VxPresetNetInfo> presets;
            {
                std::lock_guard lock(state->mutex);
                presets = state->presets;
            }
            PushPresets(peer, presets);
        }
    };
}
