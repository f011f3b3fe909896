#pragma once
// The host server's draw requests for the tests, on VxTestPeer: draws and draw level rewards. The
// script keeps the account's cost goods as the server holds them (one item record of the cost item),
// takes the price of each draw, makes the drawn items in turn from drawCodes and pushes the changed
// records ahead of the answer, as the server does. Every other frame goes to the next script.
#include <cstdint>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxGambleScriptOptions {
    // The cost item the server holds (give the host script the same record for its select push).
    VxItemNetInfo cost;
    // What one single draw costs, and what a draw of bundleCount costs in all.
    std::int64_t unitPrice = 50;
    std::int32_t bundleCount = 50;
    std::int64_t bundlePrice = 1500;
    // The items drawn, in turn (the last one repeats); each draw of n items makes n items, and the answer
    // names each made code once with the number drawn as its amount.
    std::vector<std::uint32_t> drawCodes{1001};
    std::uint64_t nextUniqueId = 60001;
    // 0 draws; any other result is answered without a draw.
    std::uint16_t drawResult = 0;
    // Level rewards: the gains of a SUCCESS (code, amount).
    std::uint16_t rewardResult = 0;
    std::vector<VxGainedItemInfo> rewardGains;
};

VxTestPeer::Script VxGambleScript(VxGambleScriptOptions options, VxTestPeer::Script next = {});
