#pragma once
// The host server's equipment requests for the tests, on VxTestPeer: equipping (the preset slot of the
// item takes it, the changed preset is pushed ahead of the answer as the server does), the batch mix
// and the rune identification. An equip request for an item the script does not know is refused
// (result 1). Every other frame goes to the next script.
#include <cstdint>
#include <map>

#include "test_peer.h"

struct VxEquipmentScriptOptions {
    struct Item {
        std::uint32_t code = 0;
        int slot = 0;  // the equipment preset position (VxEquipSlot)
    };
    // The items the server lets the hunter equip, by unique id (items a mix makes included).
    std::map<std::uint64_t, Item> items;
    std::uint64_t hunterId = 0;
    std::uint16_t batchMixResult = 0;
    std::uint16_t identifyResult = 0;
};

VxTestPeer::Script VxEquipmentScript(VxEquipmentScriptOptions options, VxTestPeer::Script next = {});
