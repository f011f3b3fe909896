/*
 * Plays the shop as a frame handler over one ShopState, which holds the player's items and the
 * purchase counts. Entering a page and buying read or change that state under its mutex, copy out
 * what they need, and send only after the lock is released. Pushes go ahead of the answer, so the
 * client has the new records when the answer arrives. The optional record notes what happened
 * under its own mutex, which is never taken while the state's is held.
 */
#include "shop_peer.h"

#include <map>

#include "item_peer.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// Zero means success in PlayBuy, so each refusal needs a non-zero value.
constexpr std::uint16_t kBuyFailCost = 2;
constexpr std::uint16_t kBuyFailCondition = 5;
constexpr std::uint16_t kBuyFailLimit = 6;
constexpr std::uint16_t kAdSuccess = 0;
constexpr std::uint16_t kAdSkip = 1;

struct ShopState : VxPeerItemHolding {
    std::mutex mutex;
    // The counts begin empty with each VxShopScript call and only grow from there.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> bought;  // today's count per product
};

// The result points into o.products, so it is valid only as long as those options; null means no
// such product.
const VxShopPeerProduct* Find(const VxShopScriptOptions& o, std::int32_t category, std::int32_t index) {
    for (const VxShopPeerProduct& p : o.products)
        if (p.category == category && p.index == index) return &p;
    return nullptr;
}

// The caller must hold state.mutex. The output follows the order of the products, and a product
// without an entry in bought is left out.
std::vector<VxBuyRecordAdInfo> Records(const VxShopScriptOptions& o, ShopState& state,
                                       std::int32_t category) {
    std::vector<VxBuyRecordAdInfo> out;
    for (const VxShopPeerProduct& p : o.products) {
        auto it = state.bought.find({p.category, p.index});
        if (p.category != category || it == state.bought.end()) continue;
        VxBuyRecordAdInfo record;
        record.m_shopId = p.index;
        record.m_value3 = it->second;
        out.push_back(record);
    }
    return out;
}

void PlayEnter(VxTestPeer& peer, const VxShopScriptOptions& o, ShopState& state,
               const VxPkt_C2HS_SHOP_ENTER& request, std::int32_t txn) {
    std::vector<std::uint32_t> selling;
    for (const VxShopPeerProduct& p : o.products)
        if (p.category == request.m_shopType) selling.push_back(static_cast<std::uint32_t>(p.index));
    std::vector<VxBuyRecordAdInfo> records;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        records = Records(o, state, request.m_shopType);
    }
    if (o.record) {
        std::lock_guard<std::mutex> lock(o.record->mutex);
        o.record->entered.push_back(request.m_shopType);
    }
    peer.Push(VxWireId(M::HS2C_SHOP_SELLING_ITEM_INFOS),
              VxBodyBytes(VxPkt_HS2C_SHOP_SELLING_ITEM_INFOS(selling)));
    peer.Push(VxWireId(M::HS2C_SHOP_RECORD_INFOS),
              VxBodyBytes(VxPkt_HS2C_SHOP_RECORD_INFOS(request.m_shopType, records)));
    peer.Answer(VxWireId(M::HS2C_SHOP_ENTER), txn, VxBodyBytes(VxPkt_HS2C_SHOP_ENTER(0, request.m_shopType)));
}

// The checks run in a fixed order and the first failure decides the result: product and count,
// then daily limit, then price. With a limit of 3 and 2 already bought, a count of 2 makes 4 and
// is refused, while a count of 1 passes.
void PlayBuy(VxTestPeer& peer, const VxShopScriptOptions& o, ShopState& state,
             const VxPkt_C2HS_SHOP_BUY& request, std::int32_t txn) {
    const auto index = static_cast<std::int32_t>(request.m_shopIndex);
    const VxShopPeerProduct* product = Find(o, request.m_shopType, index);
    std::uint16_t result = 0;
    std::vector<VxGainedItemInfo> gains;
    std::vector<VxItemNetInfo> changed;
    std::vector<VxBuyRecordAdInfo> records;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        const std::int32_t count = request.m_count;
        // A product seen for the first time starts at 0. The reference stays valid through the
        // block because std::map does not move its entries.
        std::int32_t& bought = state.bought[{request.m_shopType, index}];
        // Null for an unknown or free product as well as for a currency the player lacks; the
        // price check below tells these apart.
        VxItemNetInfo* cost = product && product->priceCode ? state.FindCode(product->priceCode) : nullptr;
        // This test must come first, because the later branches read through product.
        if (!product || count < 1) {
            result = kBuyFailCondition;
        } else if (product->dailyLimit > 0 && bought + count > product->dailyLimit) {
            result = kBuyFailLimit;
        } else if (product->priceCode && (!cost || cost->m_key.m_amount < product->price * count)) {
            result = kBuyFailCost;
        }
        if (result == 0) {
            if (cost) {
                cost->m_key.m_amount -= product->price * count;
                // Copied after the charge, so the pushed item record shows the amount that is
                // left. The pointer is not used again once the gains begin.
                changed.push_back(*cost);
            }
            // The amounts scale with the count: goods of 100 bought 3 times give 300.
            for (const VxGainedItemInfo& entry : product->goods)
                gains.push_back(state.Gain(static_cast<std::uint32_t>(entry.m_itemCode),
                                           entry.m_amount * count, changed));
            // Counted before the records are built, so the pushed record already includes this
            // purchase.
            bought += count;
            records = Records(o, state, request.m_shopType);
        }
    }
    // A refused purchase is not recorded and pushes nothing; the client gets just the answer, with
    // an empty gains list.
    if (result == 0) {
        if (o.record) {
            std::lock_guard<std::mutex> lock(o.record->mutex);
            o.record->buys.push_back({request.m_shopType, index, request.m_count});
        }
        VxPushItemRecords(peer, changed);
        peer.Push(VxWireId(M::HS2C_SHOP_RECORD_INFOS),
                  VxBodyBytes(VxPkt_HS2C_SHOP_RECORD_INFOS(request.m_shopType, records)));
    }
    peer.Answer(VxWireId(M::HS2C_SHOP_BUY), txn,
                VxBodyBytes(VxPkt_HS2C_SHOP_BUY(result, request.m_shopType, request.m_shopIndex, gains)));
}

// Needs no ShopState: the reply depends on adSkip alone, and neither the product nor its limit is
// looked up. Goods and counts change only with the purchase that follows.
void PlayAd(VxTestPeer& peer, const VxShopScriptOptions& o, const VxPkt_C2HS_SHOP_REQUEST_AD& request,
            std::int32_t txn) {
    if (o.record) {
        std::lock_guard<std::mutex> lock(o.record->mutex);
        o.record->adRequests.push_back(static_cast<std::int32_t>(request.m_shopIndex));
    }
    peer.Answer(VxWireId(M::HS2C_SHOP_REQUEST_AD), txn,
                VxBodyBytes(VxPkt_HS2C_SHOP_REQUEST_AD(o.adSkip ? kAdSkip : kAdSuccess, request.m_shopType,
                                                       request.m_shopIndex)));
}

}  // namespace

VxTestPeer::Script VxShopScript(VxShopScriptOptions o, VxTestPeer::Script next) {
    // Shared by all copies of the returned handler, so purchases made through one copy count for
    // the others.
    auto state = std::make_shared<ShopState>();
    state->items = o.items;
    state->nextUniqueId = o.nextUniqueId;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_SHOP_ENTER: {
                VxPkt_C2HS_SHOP_ENTER request;
                // A request that cannot be read is dropped without an answer and does not reach
                // the next script; the same holds for the two cases below.
                if (VxReadRequest(frame, request)) PlayEnter(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_SHOP_BUY: {
                VxPkt_C2HS_SHOP_BUY request;
                if (VxReadRequest(frame, request)) PlayBuy(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_SHOP_REQUEST_AD: {
                VxPkt_C2HS_SHOP_REQUEST_AD request;
                if (VxReadRequest(frame, request)) PlayAd(peer, o, request, txn);
                return;
            }
            default:
                if (next) next(peer, frame);
        }
    };
}
