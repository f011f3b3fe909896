#pragma once
// The host server's achievements and season passes for the tests, on VxTestPeer, in front of the other
// scripts. Behind the hunter select answer it pushes the achievement progress, the season-pass records
// and the pass packages it holds. It answers the achievement knock with its banned categories, an
// achievement reward claim by the server's rules (a daily or event achievement once, a step achievement
// step by step, a repeatable one as often as its count holds the target, each time consuming what it
// pays) and a season-pass reward claim (a tier up to the reached step; ALL every tier at once, the pass
// tier only with a package). Before a successful answer it pushes the changed record, as the server
// does. Every other frame goes to the next script.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

// One achievement the peer counts: its progress record, its category (0 repeatable, 1 steps, 2 daily,
// 3 event), the target of each step (one entry for every category but steps) and what one claim pays.
struct VxPeerAchievement {
    VxAchieveNetInfo progress;
    std::int32_t category = 2;
    std::vector<std::int64_t> targets;
    std::vector<VxGainedItemInfo> rewards;
};

// One season pass: its record, the required quest count of each step (step n at index n - 1), whether
// a package opens its pass tier, and what one claim pays.
struct VxPeerBattlePass {
    VxBattlePassNetInfo record;
    std::vector<std::int32_t> requiredCounts;
    bool hasPackage = false;
    std::vector<VxGainedItemInfo> rewards;
};

struct VxEventScriptOptions {
    std::vector<VxPeerAchievement> achievements;
    std::vector<VxPeerBattlePass> passes;
    // The knock answer's banned categories.
    std::vector<std::int32_t> banTypes;
};

// What the client asked, in order.
class VxEventPeerLog {
public:
    int Knocks() const;
    // The kind of each achievement claim.
    std::vector<std::int32_t> AchievementClaims() const;
    // Each season-pass claim's key.
    std::vector<VxBattlePassRewardKey> PassClaims() const;

private:
    friend VxTestPeer::Script VxEventScript(VxEventScriptOptions, std::shared_ptr<VxEventPeerLog>,
                                            VxTestPeer::Script);
    mutable std::mutex m_mutex;
    int m_knocks = 0;
    std::vector<std::int32_t> m_achievementClaims;
    std::vector<VxBattlePassRewardKey> m_passClaims;
};

// A daily achievement of the stage victories (10 of 10, not rewarded, paying 10 gems) and the daily
// season pass 501 at quest count 2 of its steps 1, 2 and 3: what the peer program serves a person.
VxEventScriptOptions VxTestEvents();

VxTestPeer::Script VxEventScript(VxEventScriptOptions options, std::shared_ptr<VxEventPeerLog> log,
                                 VxTestPeer::Script next = {});
