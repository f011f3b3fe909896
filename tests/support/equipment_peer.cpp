/*
 * Answers equip, batch mix and rune identification requests, and passes every other frame to the
 * next script. Equipping is the one request that keeps state: PlayMount builds each preset up in
 * the shared EquipmentState, pushes the changed preset and then answers. The mix and
 * identification answers carry the result set in the options with an empty gain list, and change
 * nothing. A request that cannot be read is neither answered here nor handed on.
 */
#include "equipment_peer.h"

#include <memory>
#include <mutex>
#include <vector>

#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

constexpr std::uint16_t kMountRefused = 1;
constexpr std::size_t kPresetSlots = 6;

// Shared by all copies of the script. The map starts empty, so the first equip into a preset gives
// one that holds just that item.
struct EquipmentState {
    std::mutex mutex;
    // Equipment presets by index: the unique id and code of each slot.
    std::map<std::uint16_t, std::vector<VxPresetSlotInfo>> presets;
};

void PlayMount(VxTestPeer& peer, const VxEquipmentScriptOptions& o, EquipmentState& state,
               const VxPkt_C2HS_ITEM_MOUNT& request, std::int32_t txn) {
    const auto item = o.items.find(request.m_uniqueId);
    std::uint16_t result = kMountRefused;
    VxPresetNetInfo preset;
    // The slot is checked before it serves as an index. An unknown item, or one with slot -1 or 6,
    // keeps the refusal, and no preset entry is created for it.
    if (item != o.items.end() && item->second.slot >= 0 &&
        static_cast<std::size_t>(item->second.slot) < kPresetSlots) {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto& slots = state.presets[request.m_presetIndex];
        // A preset index used for the first time gets six default slots; later calls leave the
        // size as it is, so items equipped earlier stay.
        slots.resize(kPresetSlots);
        VxPresetSlotInfo& slot = slots[static_cast<std::size_t>(item->second.slot)];
        slot.m_firstId = request.m_uniqueId;
        slot.m_value2 = item->second.code;
        preset.m_firstId = o.hunterId;
        preset.m_value2 = static_cast<std::uint8_t>(request.m_presetIndex);
        preset.m_slots = slots;
        result = 0;
    }
    // Sent from the copy, after the lock is released.
    if (result == 0)
        peer.Push(VxWireId(M::HS2C_PRESET_INFOS),
                  VxBodyBytes(VxPkt_HS2C_PRESET_INFOS(std::vector<VxPresetNetInfo>{preset})));
    peer.Answer(VxWireId(M::HS2C_ITEM_MOUNT), txn,
                VxBodyBytes(VxPkt_HS2C_ITEM_MOUNT(result, request.m_uniqueId, request.m_presetIndex)));
}

}  // namespace

VxTestPeer::Script VxEquipmentScript(VxEquipmentScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<EquipmentState>();
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_ITEM_MOUNT: {
                VxPkt_C2HS_ITEM_MOUNT request;
                if (VxReadRequest(frame, request)) PlayMount(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_ITEM_COMBINATION_MULTI: {
                VxPkt_C2HS_ITEM_COMBINATION_MULTI request;
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_ITEM_COMBINATION_MULTI), txn,
                                VxBodyBytes(VxPkt_HS2C_ITEM_COMBINATION_MULTI(
                                    o.batchMixResult, request.m_itemKind, std::vector<VxGainedItemInfo>{})));
                return;
            }
            case M::C2HS_ITEM_IDENTIFY: {
                VxPkt_C2HS_ITEM_IDENTIFY request;
                if (VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_ITEM_IDENTIFY), txn,
                                VxBodyBytes(VxPkt_HS2C_ITEM_IDENTIFY(o.identifyResult, request.m_uniqueId,
                                                                     std::vector<VxGainedItemInfo>{})));
                return;
            }
            default:
                if (next) next(peer, frame);
                return;
        }
    };
}
