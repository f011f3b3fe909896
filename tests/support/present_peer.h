#pragma once
// The host server's events and presents for the tests, on VxTestPeer, in front of the other scripts.
// Behind the hunter select answer it pushes its events (standard events with their day presents and
// receive records, day-of-the-week events, special events), the account's daily-active records and the
// season reward record. It answers the event reward request as the server does: a standard event's next
// day while a day can be claimed (the receive record pushed first), a day-of-the-week present once, the
// 7-day, starter and new-member presents from the daily-active records (the record pushed first), the
// season reward once; every other claim is refused with FAIL_DUPULICATE_RECV_TODAY, a claim of an event
// it does not hold with FAIL_END_TIME. A coupon it knows gives its items once. Every other frame goes to
// the next script.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxPresentScriptOptions {
    std::vector<VxEventNetInfo> events;
    std::vector<VxEventPresentInfo> presents;
    std::vector<VxEventRecvInfo> received;
    std::vector<VxEventDayInfo> dayEvents;
    std::vector<VxEventSpecialInfo> specialEvents;
    std::vector<VxDailyActiveInfo> dailyActive;
    // The gained items of a 7-day, starter or new-member day (the same for every day).
    std::vector<VxItemCountInfo> dayPresent;
    // No record: no season reward push, and its claim ends in FAIL_END_TIME.
    std::vector<VxEventSeasonRewardInfo> seasonReward;
    // Coupon code to its items.
    std::map<std::string, std::vector<VxItemCountInfo>> coupons;
};

class VxPresentPeerLog {
public:
    // Every event reward key the client sent, in order.
    std::vector<VxEventRewardKey> Claims() const;
    std::vector<std::string> Coupons() const;

private:
    friend VxTestPeer::Script VxPresentScript(VxPresentScriptOptions, std::shared_ptr<VxPresentPeerLog>,
                                              VxTestPeer::Script);
    mutable std::mutex m_mutex;
    std::vector<VxEventRewardKey> m_claims;
    std::vector<std::string> m_coupons;
};

// A standard event with presents for days 1 .. days (gold, 100 per day number), its receive record at
// lastDay with claimable days, and a 7-day record: what the peer program serves a person.
VxPresentScriptOptions VxTestPresents(std::uint64_t eventId = 501, std::int32_t days = 7,
                                      std::int32_t lastDay = 0, std::int32_t claimable = 1);

VxTestPeer::Script VxPresentScript(VxPresentScriptOptions options, std::shared_ptr<VxPresentPeerLog> log,
                                   VxTestPeer::Script next = {});
