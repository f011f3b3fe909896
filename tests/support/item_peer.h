#pragma once
// The host server's item requests for the tests, on VxTestPeer: item use, enchant, mix, option change
// and the item and option locks. The script keeps the account's items as the server holds them
// (unique id, code, amount, growth count, options), pushes the changed records ahead of a successful
// answer as the server does, and hands every other frame to the next script. A request that names an
// item it does not hold is refused with the answer's cost failure. Its options refuse an answer or
// leave it out.
#include <cstdint>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxItemScriptOptions {
    // The items the server holds at the start (give the host script the same list for its select push).
    std::vector<VxItemNetInfo> items;
    // The unique id of the next item the server makes (gains of a use, a mix).
    std::uint64_t nextUniqueId = 50001;

    // Item use: each use of n items gains every entry of useGains n times (code, amount; the unique id
    // is the server's), pushed as item records ahead of the answer; the used item goes down by n and
    // is removed at 0.
    std::uint16_t useResult = 0;
    std::vector<VxGainedItemInfo> useGains;
    bool answerUse = true;

    // Enchant: each of the n steps adds one growth count to the item and costs enchantCost of the
    // material of enchantMaterialCode; without enough of it the answer is FAIL_COST.
    std::uint16_t enchantResult = 0;
    std::uint32_t enchantMaterialCode = 0;
    std::int64_t enchantCost = 1;
    bool answerEnchant = true;

    // Mix: n new items of the recipe's code, one record, gained.
    std::uint16_t mixResult = 0;

    // Option change: each change rolls the item's first option anew, taking optionRolls in turn (the
    // last one repeats).
    std::uint16_t optionResult = 0;
    std::vector<std::uint16_t> optionRolls{50};

    // Item lock and option lock: 0 locks as asked.
    std::uint16_t lockResult = 0;
    std::uint16_t optionLockResult = 0;
};

// An owned-item record as the server sends it (every other field 0), and one gained entry.
VxItemNetInfo VxTestItem(std::uint64_t uid, std::uint32_t code, std::int64_t amount,
                         std::int32_t growthCount = 0);
VxGainedItemInfo VxTestGain(std::uint64_t uid, std::int32_t code, std::int64_t amount);

// The changed item records as one item push, the way the server sends them ahead of an answer; none
// sends nothing.
void VxPushItemRecords(VxTestPeer& peer, const std::vector<VxItemNetInfo>& changed);

VxTestPeer::Script VxItemScript(VxItemScriptOptions options, VxTestPeer::Script next = {});

// The items a peer script holds as the server keeps them: found by code; a gain adds to the item of
// the code held (or a new one with the next unique id) and names it.
struct VxPeerItemHolding {
    std::vector<VxItemNetInfo> items;
    std::uint64_t nextUniqueId = 0;

    VxItemNetInfo* FindCode(std::uint32_t code);
    // The changed record is appended to `changed`.
    VxGainedItemInfo Gain(std::uint32_t code, std::int64_t amount, std::vector<VxItemNetInfo>& changed);
};
