/*
 * Plays events, presents and coupons as a frame handler over one PresentState shared by every copy
 * of the handler. An event reward request is logged, then ClaimOf picks the rule for its reward
 * kind and returns a Claim holding the result, the items and the encoded pushes. The handler sends
 * those only after the state lock is released, pushes first and answer last. Other frames go to
 * the next script, and a hunter select is then followed by the event pushes, built from the
 * options and the current state. VxTestPresents builds a ready set of options for this script.
 */
#include "present_peer.h"

#include <algorithm>
#include <utility>

#include "wire/messages/bodies.h"
#include "wire/messages/event_reward_kind.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;
using K = VxEventRewardKind;
using R = VxPkt_HS2C_EVENT_REWARD::Result;

constexpr std::uint32_t kGold = 4;

// The part of the script that changes as claims come in; the options stay constant. The mutex
// guards all the other fields.
struct PresentState {
    std::mutex mutex;
    std::vector<VxEventRecvInfo> received;
    std::vector<VxEventDayRecvInfo> dayReceived;
    std::vector<VxDailyActiveInfo> dailyActive;
    bool seasonTaken = false;
    std::vector<std::string> usedCoupons;
};

// Entries map one to one and in order; two entries with the same item code stay separate.
std::vector<VxGainedItemInfo> Gained(const std::vector<VxItemCountInfo>& items) {
    std::vector<VxGainedItemInfo> out;
    for (const VxItemCountInfo& item : items) {
        VxGainedItemInfo gained;
        gained.m_itemCode = static_cast<std::int32_t>(item.m_itemCode);
        gained.m_amount = item.m_count;
        out.push_back(gained);
    }
    return out;
}

// The outcome of one claim: the result, the gained items and the pushes sent ahead of the answer.
struct Claim {
    // The default is a refusal, so a claim function that returns an untouched Claim, or {},
    // reports the present as already received.
    R result = R::FAIL_DUPULICATE_RECV_TODAY;
    std::vector<VxItemCountInfo> items;
    // Bodies are encoded while the state is locked, so each push shows the record as this claim
    // left it, even if another claim follows before it is sent.
    std::vector<std::pair<M, std::vector<std::uint8_t>>> pushes;
};

// Needs s.mutex held, as do the other claim functions. With m_value3 at 0 and m_value4 at 1, a
// claim of day 1 succeeds and leaves 1 and 0; a claim of day 2 is then refused because no
// claimable day remains.
Claim ClaimPresent(const VxPresentScriptOptions& o, PresentState& s, const VxEventRewardKey& key) {
    Claim claim;
    const bool held = std::any_of(o.events.begin(), o.events.end(),
                                  [&](const VxEventNetInfo& e) { return e.m_eventId == key.m_eventId; });
    // The event is checked first, so an unknown event id never gets a receive record.
    if (!held) return {R::FAIL_END_TIME, {}, {}};
    auto record = std::find_if(s.received.begin(), s.received.end(),
                               [&](const VxEventRecvInfo& r) { return r.m_eventId == key.m_eventId; });
    if (record == s.received.end()) {
        VxEventRecvInfo first;
        first.m_eventId = key.m_eventId;
        first.m_value4 = 1;  // a first day is always there
        // The insert may move the vector's storage, so record is taken from its return value; it
        // points at the new entry for the code below.
        record = s.received.insert(s.received.end(), first);
    }
    // m_value3: the last day received; m_value4: the days that can be claimed now.
    if (record->m_value4 < 1 || key.m_value != record->m_value3 + 1) return claim;
    // The present is looked up before the record changes, so a day with no present is refused
    // without using up a claimable day.
    const auto present = std::find_if(o.presents.begin(), o.presents.end(), [&](const VxEventPresentInfo& p) {
        return p.m_eventId == key.m_eventId && p.m_key2 == key.m_value;
    });
    if (present == o.presents.end()) return claim;
    record->m_value3 = key.m_value;
    record->m_value4 -= 1;
    claim.result = R::SUCCESS;
    claim.items = present->m_items;
    // Only the changed record is pushed, not the whole list, and it is built after both fields are
    // updated.
    claim.pushes.emplace_back(M::HS2C_EVENT_RECV_INFOS, VxBodyBytes(VxPkt_HS2C_EVENT_RECV_INFOS({*record})));
    return claim;
}

// One claim per event id for the life of the state. The options carry no received list for these
// events, so each one starts unclaimed.
Claim ClaimDayOfTheWeek(const VxPresentScriptOptions& o, PresentState& s, const VxEventRewardKey& key) {
    const auto day = std::find_if(o.dayEvents.begin(), o.dayEvents.end(),
                                  [&](const VxEventDayInfo& d) { return d.m_eventId == key.m_eventId; });
    if (day == o.dayEvents.end()) return {R::FAIL_END_TIME, {}, {}};
    const bool taken = std::any_of(s.dayReceived.begin(), s.dayReceived.end(),
                                   [&](const VxEventDayRecvInfo& r) { return r.m_eventId == key.m_eventId; });
    if (taken) return {};
    VxEventDayRecvInfo got;
    got.m_eventId = key.m_eventId;
    s.dayReceived.push_back(got);
    Claim claim{R::SUCCESS, day->m_items, {}};
    claim.pushes.emplace_back(M::HS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS,
                              VxBodyBytes(VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS({got})));
    return claim;
}

// The record is found by reward kind alone; the event id in the key plays no part. A record with
// m_value 2 and m_activeValue2 1 accepts only a claim of day 3, and then holds 3 and 0. A kind
// without a record is refused as already received, not as ended.
Claim ClaimDaily(const VxPresentScriptOptions& o, PresentState& s, const VxEventRewardKey& key) {
    const auto record =
        std::find_if(s.dailyActive.begin(), s.dailyActive.end(),
                     [&](const VxDailyActiveInfo& d) { return d.m_rewardKind == key.m_rewardKind; });
    // m_value: the days received; m_activeValue2: the days that can be claimed now.
    if (record == s.dailyActive.end() || record->m_activeValue2 < 1 || key.m_value != record->m_value + 1)
        return {};
    record->m_value = key.m_value;
    record->m_activeValue2 -= 1;
    Claim claim{R::SUCCESS, o.dayPresent, {}};
    claim.pushes.emplace_back(M::HS2C_EVENT_DAILY_ACTIVE_INFOS,
                              VxBodyBytes(VxPkt_HS2C_EVENT_DAILY_ACTIVE_INFOS({*record})));
    return claim;
}

// Only the first season record counts, so a single flag is enough to remember the claim. The items
// of all its groups are joined in group order, and no push goes ahead of the answer.
Claim ClaimSeason(const VxPresentScriptOptions& o, PresentState& s, const VxEventRewardKey& key) {
    if (o.seasonReward.empty() || o.seasonReward.front().m_eventId != key.m_eventId)
        return {R::FAIL_END_TIME, {}, {}};
    if (s.seasonTaken) return {};
    s.seasonTaken = true;
    Claim claim{R::SUCCESS, {}, {}};
    for (const VxSeasonRewardGroup& group : o.seasonReward.front().m_groups)
        claim.items.insert(claim.items.end(), group.m_items.begin(), group.m_items.end());
    return claim;
}

// Takes the state lock once for the whole check and update, so two equal claims cannot both
// succeed. The claim functions must not lock again, since std::mutex is not recursive. The kind is
// a raw number from the client, and values without a case end in the default branch.
Claim ClaimOf(const VxPresentScriptOptions& o, PresentState& s, const VxEventRewardKey& key) {
    std::lock_guard lock(s.mutex);
    switch (static_cast<K>(key.m_rewardKind)) {
        case K::PRESENT:
            return ClaimPresent(o, s, key);
        case K::DAY_OF_THE_WEEK:
            return ClaimDayOfTheWeek(o, s, key);
        case K::PRESENT_DAY7:
        case K::PRESENT_STARTER:
        case K::NEW_SEASON_MEMBER:
            return ClaimDaily(o, s, key);
        case K::SEASON_REWARD:
            return ClaimSeason(o, s, key);
        default:
            return {R::FAIL_END_TIME, {}, {}};
    }
}

}  // namespace

// Returns a copy made under the lock, so a test can walk through it while the script goes on
// logging.
std::vector<VxEventRewardKey> VxPresentPeerLog::Claims() const {
    std::lock_guard lock(m_mutex);
    return m_claims;
}

std::vector<std::string> VxPresentPeerLog::Coupons() const {
    std::lock_guard lock(m_mutex);
    return m_coupons;
}

// Each day's present holds one gold entry: with days at 7 the amounts run from 100 to 700. The
// daily record offers its day 1, and dayPresent is a flat 500 gold.
VxPresentScriptOptions VxTestPresents(std::uint64_t eventId, std::int32_t days, std::int32_t lastDay,
                                      std::int32_t claimable) {
    VxPresentScriptOptions o;
    VxEventNetInfo event;
    event.m_eventId = eventId;
    event.m_text1 = "Login event";
    event.m_text2 = "2026-12-01 00:00:00";
    event.m_text3 = "2027-01-31 23:59:00";
    // Three days in minutes, 4320; it is a fixed number and is not derived from the date texts
    // above.
    event.m_remainMinutes = 3 * 24 * 60;
    o.events = {event};
    for (std::int32_t day = 1; day <= days; ++day) {
        VxEventPresentInfo present;
        present.m_eventId = eventId;
        present.m_key2 = day;
        VxItemCountInfo gold;
        gold.m_itemCode = kGold;
        gold.m_count = 100 * day;
        present.m_items = {gold};
        o.presents.push_back(present);
    }
    // With lastDay 0 and claimable 1 no record is needed, because ClaimPresent creates the same
    // one on the first claim; the select then pushes no receive records. With lastDay 2 and
    // claimable 1 the record is seeded, and day 3 is the next to be accepted.
    if (lastDay > 0 || claimable != 1) {
        VxEventRecvInfo record;
        record.m_eventId = eventId;
        record.m_value3 = lastDay;
        record.m_value4 = claimable;
        o.received = {record};
    }
    VxDailyActiveInfo week;
    week.m_rewardKind = static_cast<std::int32_t>(K::PRESENT_DAY7);
    week.m_value = 0;
    week.m_activeValue2 = 1;
    o.dailyActive = {week};
    VxItemCountInfo gold;
    gold.m_itemCode = kGold;
    gold.m_count = 500;
    o.dayPresent = {gold};
    return o;
}

VxTestPeer::Script VxPresentScript(VxPresentScriptOptions o, std::shared_ptr<VxPresentPeerLog> log,
                                   VxTestPeer::Script next) {
    // Held by shared pointer because the returned handler may be copied; all copies must see the
    // same claims.
    auto state = std::make_shared<PresentState>();
    // Only the lists that claims modify are copied into the state; the rest is read from the
    // captured options.
    state->received = o.received;
    state->dailyActive = o.dailyActive;
    if (!log) log = std::make_shared<VxPresentPeerLog>();
    return [o, state, log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        if (id == M::C2HS_EVENT_REWARD) {
            VxPkt_C2HS_EVENT_REWARD request;
            // A request that cannot be read gets no answer and is not passed on to the next
            // script.
            if (!VxReadRequest(frame, request)) return;
            {
                std::lock_guard lock(log->m_mutex);
                // Logged before the decision, so refused claims appear in the log too.
                log->m_claims.push_back(request.m_rewardKey);
            }
            const Claim claim = ClaimOf(o, *state, request.m_rewardKey);
            for (const auto& [pushId, body] : claim.pushes) peer.Push(VxWireId(pushId), body);
            // The answer repeats the request's key whatever the result; a refused claim carries no
            // items.
            peer.Answer(VxWireId(M::HS2C_EVENT_REWARD), txn,
                        VxBodyBytes(VxPkt_HS2C_EVENT_REWARD(static_cast<std::uint16_t>(claim.result),
                                                            request.m_rewardKey, Gained(claim.items))));
            return;
        }
        if (id == M::C2HS_CUPON_REWARD) {
            VxPkt_C2HS_CUPON_REWARD request;
            if (!VxReadRequest(frame, request)) return;
            using C = VxPkt_HS2C_CUPON_REWARD::Result;
            // Stays as it is when the code is not among the options, and such a code is not
            // remembered as used.
            C result = C::FAIL_UNKNOWN;
            std::vector<VxItemCountInfo> items;
            {
                std::lock_guard lock(log->m_mutex);
                log->m_coupons.push_back(request.m_couponCode);
            }
            {
                // The lookup and the marking share one lock, so a code cannot pay out twice.
                std::lock_guard lock(state->mutex);
                const auto known = o.coupons.find(request.m_couponCode);
                const bool used = std::find(state->usedCoupons.begin(), state->usedCoupons.end(),
                                            request.m_couponCode) != state->usedCoupons.end();
                if (known != o.coupons.end() && used) result = C::FAIL_DUPULICATE_USED;
                if (known != o.coupons.end() && !used) {
                    result = C::SUCCESS;
                    items = known->second;
                    state->usedCoupons.push_back(request.m_couponCode);
                }
            }
            peer.Answer(
                VxWireId(M::HS2C_CUPON_REWARD), txn,
                VxBodyBytes(VxPkt_HS2C_CUPON_REWARD(static_cast<std::uint16_t>(result), Gained(items))));
            return;
        }
        // The next script runs first so that its answer to the select goes out ahead of the event
        // pushes. Without a next script the pushes are still sent.
        if (next) next(peer, frame);
        if (id != M::C2HS_HUNTER_SELECT) return;
        // Pushed behind the select answer, as the server sends the running events on entry.
        std::vector<VxEventRecvInfo> received;
        // Copied under the lock and sent outside it. The copies come from the state, not the
        // options, so a later select shows the claims made since the start.
        std::vector<VxDailyActiveInfo> daily;
        {
            std::lock_guard lock(state->mutex);
            received = state->received;
            daily = state->dailyActive;
        }
        // An empty list sends no push at all, here and for each kind below.
        if (!o.events.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_INFOS), VxBodyBytes(VxPkt_HS2C_EVENT_INFOS(o.events)));
        if (!o.presents.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_PRESENT_INFOS),
                      VxBodyBytes(VxPkt_HS2C_EVENT_PRESENT_INFOS(o.presents)));
        if (!received.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_RECV_INFOS), VxBodyBytes(VxPkt_HS2C_EVENT_RECV_INFOS(received)));
        if (!o.dayEvents.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_DAY_OF_THE_WEEK_INFOS),
                      VxBodyBytes(VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_INFOS(o.dayEvents)));
        if (!o.specialEvents.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_SPECIAL_INFOS),
                      VxBodyBytes(VxPkt_HS2C_EVENT_SPECIAL_INFOS(o.specialEvents)));
        if (!daily.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_DAILY_ACTIVE_INFOS),
                      VxBodyBytes(VxPkt_HS2C_EVENT_DAILY_ACTIVE_INFOS(daily)));
        // Pushed on each select, even after the season reward has been claimed.
        if (!o.seasonReward.empty())
            peer.Push(VxWireId(M::HS2C_EVENT_SEASON_REWARD_INFOS),
                      VxBodyBytes(VxPkt_HS2C_EVENT_SEASON_REWARD_INFOS(o.seasonReward.front())));
    };
}
