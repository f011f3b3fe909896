#pragma once
// The host server's shop for the tests, on VxTestPeer: it sells the products it is given. Entering a
// shop page pushes the on-sale list and the advertisement purchase records of that page ahead of the
// answer; a purchase charges the product's price, grants its goods (pushed as item records ahead of
// the answer, and listed in the answer) and counts the purchase; an advertisement request is granted
// (or answered with the advertisement skip) and the purchase follows from the client. A purchase the
// player cannot pay is refused with FAIL_COST, one over the daily limit with FAIL_LIMITE_COUNT, and an
// unknown product with FAIL_CONDITION_ITEM. Every other frame goes to the next script.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxShopPeerProduct {
    std::int32_t category = 0;  // a VxShopCategory value
    std::int32_t index = 0;
    std::uint32_t priceCode = 0;  // 0: free (an advertisement product)
    std::int64_t price = 0;
    std::int32_t dailyLimit = 0;          // 0: no limit
    std::vector<VxGainedItemInfo> goods;  // code and amount of one purchase
};

// What the server did, for the tests to read (under the mutex).
struct VxShopPeerRecord {
    std::mutex mutex;
    std::vector<std::int32_t> entered;            // the category of every shop-enter request
    std::vector<std::int32_t> adRequests;         // the product index of every advertisement request
    std::vector<std::vector<std::int32_t>> buys;  // (category, index, count) of every granted purchase
};

struct VxShopScriptOptions {
    std::vector<VxShopPeerProduct> products;
    // The items the server holds at the start (give the host script the same list for its select push).
    std::vector<VxItemNetInfo> items;
    std::uint64_t nextUniqueId = 60001;
    bool adSkip = false;  // the player owns the advertisement skip
    std::shared_ptr<VxShopPeerRecord> record;
};

VxTestPeer::Script VxShopScript(VxShopScriptOptions options, VxTestPeer::Script next = {});
