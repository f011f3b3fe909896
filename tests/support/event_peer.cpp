/*
 * Plays achievement and season-pass claims against counters held in memory. VxEventScript copies
 * the achievements and passes of its options into a shared EventState; ClaimAchievement and
 * ClaimPass check a claim against it and move the record on, so a repeated claim sees the effect
 * of the earlier one. A claim is logged, then decided under the state lock, and on success the
 * changed record is pushed ahead of the answer. Hunter select is handled twice: the next script
 * runs first, then the held records are pushed.
 */
#include "event_peer.h"

#include <algorithm>
#include <utility>

#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

constexpr std::int32_t kRepeatable = 0;
constexpr std::int32_t kSteps = 1;
constexpr std::uint16_t kAchieveFailCount = 2;
constexpr std::uint16_t kAchieveDuplicate = 1;
constexpr std::uint16_t kPassFailCondition = 2;
constexpr std::int32_t kTierFree = 0;
constexpr std::int32_t kTierAd = 1;
constexpr std::int32_t kTierPass = 2;
constexpr std::int32_t kTierAll = 3;

// Working copies that the claims change; the script's options keep the starting values.
// ClaimAchievement and ClaimPass take no lock themselves, so the caller must hold this mutex.
struct EventState {
    std::mutex mutex;
    std::vector<VxPeerAchievement> achievements;
    std::vector<VxPeerBattlePass> passes;
};

// The claim's result; on success the record is moved on and the rewards to pay are set.
std::uint16_t ClaimAchievement(VxPeerAchievement& a, std::vector<VxGainedItemInfo>& paid) {
    VxAchieveNetInfo& p = a.progress;
    if (a.category == kSteps) {
        // For steps, m_value5 counts the steps already paid and so is the index of the next
        // target. With targets 10 and 20 and a count of 15, the first claim moves it to 1, the
        // second is refused because 15 is below 20, and once it reaches 2 every further claim is a
        // duplicate. One claim pays one step.
        if (p.m_value5 < 0 || static_cast<std::size_t>(p.m_value5) >= a.targets.size())
            return kAchieveDuplicate;
        if (p.m_value4 < a.targets[static_cast<std::size_t>(p.m_value5)]) return kAchieveFailCount;
        ++p.m_value5;
        paid = a.rewards;
        return 0;
    }
    // Keeps a zero target away from the division below; an achievement without a positive target
    // cannot be claimed.
    if (a.targets.empty() || a.targets.front() <= 0) return kAchieveFailCount;
    const std::int64_t target = a.targets.front();
    if (a.category == kRepeatable) {
        // m_value6 is the part of the count already paid for. With a count of 25, none of it used,
        // and a target of 10, one claim pays the rewards twice and sets m_value6 to 20; the
        // remaining 5 stay for later, and the next claim is refused until the count reaches 30.
        const std::int64_t times = (p.m_value4 - p.m_value6) / target;
        if (times < 1) return kAchieveFailCount;
        p.m_value6 += times * target;
        paid = a.rewards;
        for (VxGainedItemInfo& item : paid) item.m_amount *= times;
        return 0;
    }
    // For the other categories m_value5 is a paid flag. It is tested before the count, so a paid
    // achievement reports a duplicate whatever its count is.
    if (p.m_value5 > 0) return kAchieveDuplicate;
    if (p.m_value4 < target) return kAchieveFailCount;
    p.m_value5 = 1;
    paid = a.rewards;
    return 0;
}

// The claim's result; on success the tier counters are moved up to the reached step.
std::uint16_t ClaimPass(VxPeerBattlePass& pass, std::int32_t tier) {
    VxBattlePassNetInfo& r = pass.record;
    std::int32_t reached = 0;
    // Finds the last step whose required count is met, numbered from 1; 0 means none. Required
    // counts 1, 2 and 3 with m_value4 at 2 give step 2.
    for (std::size_t i = 0; i < pass.requiredCounts.size(); ++i)
        if (pass.requiredCounts[i] <= r.m_value4) reached = static_cast<std::int32_t>(i) + 1;
    bool changed = false;
    const auto raise = [&](std::int32_t& counter) {
        // A counter only moves up, and jumps straight to the reached step, so one claim can cover
        // several steps.
        if (counter >= reached) return;
        counter = reached;
        changed = true;
    };
    if (tier == kTierFree || tier == kTierAll) raise(r.m_value6);
    if (tier == kTierAd || tier == kTierAll) raise(r.m_value7);
    // Without a package this tier is skipped, not refused: a claim for all tiers still succeeds if
    // the free or ad counter moved, while a claim for this tier alone fails.
    if ((tier == kTierPass || tier == kTierAll) && pass.hasPackage) raise(r.m_value8);
    return changed ? 0 : kPassFailCondition;
}

}  // namespace

int VxEventPeerLog::Knocks() const {
    std::lock_guard lock(m_mutex);
    return m_knocks;
}

std::vector<std::int32_t> VxEventPeerLog::AchievementClaims() const {
    std::lock_guard lock(m_mutex);
    return m_achievementClaims;
}

std::vector<VxBattlePassRewardKey> VxEventPeerLog::PassClaims() const {
    std::lock_guard lock(m_mutex);
    return m_passClaims;
}

VxEventScriptOptions VxTestEvents() {
    VxEventScriptOptions o;
    VxPeerAchievement victories;
    victories.progress.m_kind = 10;  // DUNGEON_STAGE_VICTORY
    victories.progress.m_value4 = 10;
    victories.category = 2;
    // Equal to the count above, so the first claim succeeds and a second is a duplicate.
    victories.targets = {10};
    VxGainedItemInfo gems;
    gems.m_itemCode = 3;
    gems.m_amount = 10;
    victories.rewards = {gems};
    o.achievements = {victories};
    VxPeerBattlePass daily;
    daily.record.m_passId = 501;
    daily.record.m_group = 0;  // BATTLE_PASS_DAILY
    daily.record.m_value4 = 2;
    daily.record.m_remainMinutes = 600;
    // At count 2 a free or ad claim reaches step 2. Repeating it is refused, as no claim raises
    // m_value4. hasPackage stays false, so the pass tier cannot be claimed alone.
    daily.requiredCounts = {1, 2, 3};
    VxGainedItemInfo passGems;
    passGems.m_itemCode = 3;
    passGems.m_amount = 5;
    daily.rewards = {passGems};
    o.passes = {daily};
    return o;
}

VxTestPeer::Script VxEventScript(VxEventScriptOptions o, std::shared_ptr<VxEventPeerLog> log,
                                 VxTestPeer::Script next) {
    auto state = std::make_shared<EventState>();
    state->achievements = o.achievements;
    state->passes = o.passes;
    // The handlers use the log without a null check, so a caller that passes none gets a private
    // one.
    if (!log) log = std::make_shared<VxEventPeerLog>();
    return [o, state, log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_ACHIEVEMENT_KNOCK: {
                {
                    std::lock_guard lock(log->m_mutex);
                    ++log->m_knocks;
                }
                peer.Answer(VxWireId(M::HS2C_ACHIEVEMENT_KNOCK), txn,
                            VxBodyBytes(VxPkt_HS2C_ACHIEVEMENT_KNOCK(std::uint16_t{0}, o.banTypes)));
                return;
            }
            case M::C2HS_ACHIEVEMENT_REWARD: {
                VxPkt_C2HS_ACHIEVEMENT_REWARD request;
                if (!VxReadRequest(frame, request)) return;
                {
                    std::lock_guard lock(log->m_mutex);
                    // Logged before the claim is decided, so refused claims are in the log too.
                    log->m_achievementClaims.push_back(request.m_achievementKind);
                }
                // Stays the answer when no held achievement has the requested kind.
                std::uint16_t result = kAchieveFailCount;
                std::vector<VxGainedItemInfo> paid;
                VxAchieveNetInfo changed;
                {
                    std::lock_guard lock(state->mutex);
                    for (VxPeerAchievement& a : state->achievements) {
                        if (a.progress.m_kind != request.m_achievementKind) continue;
                        result = ClaimAchievement(a, paid);
                        // Copied under the lock so that the push below can run after it is
                        // released.
                        changed = a.progress;
                        break;
                    }
                }
                if (result == 0)
                    peer.Push(VxWireId(M::HS2C_ACHIEVEMENT_INFOS),
                              VxBodyBytes(VxPkt_HS2C_ACHIEVEMENT_INFOS({changed})));
                peer.Answer(VxWireId(M::HS2C_ACHIEVEMENT_REWARD), txn,
                            VxBodyBytes(VxPkt_HS2C_ACHIEVEMENT_REWARD(result, 0, paid)));
                return;
            }
            case M::C2HS_BATTLE_PASS_REWARD: {
                VxPkt_C2HS_BATTLE_PASS_REWARD request;
                if (!VxReadRequest(frame, request)) return;
                const VxBattlePassRewardKey key = request.m_rewardKey;
                {
                    std::lock_guard lock(log->m_mutex);
                    log->m_passClaims.push_back(key);
                }
                std::uint16_t result = kPassFailCondition;
                std::vector<VxGainedItemInfo> paid;
                VxBattlePassNetInfo changed;
                {
                    std::lock_guard lock(state->mutex);
                    for (VxPeerBattlePass& pass : state->passes) {
                        // A pass is found by id and group together; a key that matches in one of
                        // them only is refused.
                        if (pass.record.m_passId != key.m_passId || pass.record.m_group != key.m_kind)
                            continue;
                        result = ClaimPass(pass, key.m_track);
                        // The list is paid once per successful claim, however many steps or tiers
                        // it moved.
                        if (result == 0) paid = pass.rewards;
                        changed = pass.record;
                        break;
                    }
                }
                if (result == 0)
                    peer.Push(VxWireId(M::HS2C_BATTLE_PASS_INFOS),
                              VxBodyBytes(VxPkt_HS2C_BATTLE_PASS_INFOS({changed})));
                peer.Answer(VxWireId(M::HS2C_BATTLE_PASS_REWARD), txn,
                            VxBodyBytes(VxPkt_HS2C_BATTLE_PASS_REWARD(result, key.m_kind, paid)));
                return;
            }
            default:
                break;
        }
        // The next script must run first, so that its select answer goes out before the pushes
        // below. The claim and knock cases have already returned and do not get here.
        if (next) next(peer, frame);
        if (id != M::C2HS_HUNTER_SELECT) return;
        // Pushed behind the select answer, as the server sends the counters on entry.
        std::vector<VxAchieveNetInfo> progress;
        std::vector<VxBattlePassNetInfo> passes;
        std::vector<VxBattlePassPackageInfo> packages;
        {
            // Reads the current state, not the options: a second select sends the counters as
            // earlier claims left them.
            std::lock_guard lock(state->mutex);
            for (const VxPeerAchievement& a : state->achievements) progress.push_back(a.progress);
            for (const VxPeerBattlePass& pass : state->passes) {
                passes.push_back(pass.record);
                // Only passes with a package get a package record, keyed by the pass id.
                if (!pass.hasPackage) continue;
                VxBattlePassPackageInfo package;
                package.m_packageKey = pass.record.m_passId;
                package.m_remainMinutes = 60 * 24 * 3;
                packages.push_back(package);
            }
        }
        if (!progress.empty())
            peer.Push(VxWireId(M::HS2C_ACHIEVEMENT_INFOS),
                      VxBodyBytes(VxPkt_HS2C_ACHIEVEMENT_INFOS(progress)));
        if (!passes.empty())
            peer.Push(VxWireId(M::HS2C_BATTLE_PASS_INFOS), VxBodyBytes(VxPkt_HS2C_BATTLE_PASS_INFOS(passes)));
        if (!packages.empty())
            peer.Push(VxWireId(M::HS2C_PACKAGE_BATTLE_PASS_INFOS),
                      VxBodyBytes(VxPkt_HS2C_PACKAGE_BATTLE_PASS_INFOS(packages)));
    };
}
