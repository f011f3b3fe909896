#pragma once
// The host server's skill requests for the tests, on VxTestPeer: it keeps the hunter's skill presets
// as the server holds them and pushes them once the hunter is selected; a skill mount puts the skill
// book into the asked slot of the asked preset, an unmount of a skill book held in a skill preset
// empties its slot (each pushes the changed preset ahead of the answer, as the server does); preset
// select and slot expansion are answered with their options' results; a skill book mix (research)
// spends one of each of five different held books and gives the options' result book. Every other
// frame, and an unmount of an item no skill preset holds, goes to the next script.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

// What the server did, for the tests to read (under the mutex).
struct VxSkillPeerRecord {
    std::mutex mutex;
    std::vector<std::uint16_t> mountResults;  // the result of every mount answer
    std::vector<std::uint64_t> unmounted;     // the unique ids taken out of a preset
    // Every research request: its item kind and its (unique id, amount) list, and the answer's result.
    struct Research {
        std::int32_t itemKind = 0;
        std::vector<std::pair<std::uint64_t, std::int64_t>> uses;
        std::uint16_t result = 0;
    };
    std::vector<Research> researches;
};

struct VxSkillScriptOptions {
    // The skill presets the server pushes after the selection (index in m_value2, ten slots each).
    std::vector<VxPresetNetInfo> presets;
    // The items the server holds (the host script's list): a mount writes the item's code beside its
    // unique id, and an item not held is refused as a full slot.
    std::vector<VxItemNetInfo> items;
    // The book a skill book mix gives (0: every mix is refused as short of materials) and the unique
    // id the server gives a book the hunter did not hold.
    std::uint32_t mixResultCode = 0;
    std::uint64_t nextUniqueId = 7000;
    std::uint16_t selectResult = 0;
    std::uint16_t expansionResult = 0;
    std::shared_ptr<VxSkillPeerRecord> record;
};

// A skill preset of that index with ten empty slots, or with the given (unique id, code) slots first.
VxPresetNetInfo VxTestSkillPreset(std::uint64_t hunterId, std::uint8_t index,
                                  std::vector<std::pair<std::uint64_t, std::uint32_t>> slots = {});

// Three empty skill presets, 1 to 3, and nothing else.
VxSkillScriptOptions VxTestSkillOptions();

VxTestPeer::Script VxSkillScript(VxSkillScriptOptions options, VxTestPeer::Script next = {});
