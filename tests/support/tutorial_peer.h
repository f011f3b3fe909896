#pragma once
// The host server's tutorial for the tests, on VxTestPeer: it pushes the hunter's current tutorial
// quest and progress once the hunter is selected, adds progress when the client sends a request the
// current quest counts (a stage run reported, an item mounted), pushes the progress after the frame
// has been answered by the next script, answers the reward request of a finished quest with the
// quest's reward and moves on to the next quest of the chain. A reward asked for another quest than
// the current one, or before the target is reached, is refused as a duplicate and changes nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "data/kinds/tutorial_quest_type.h"
#include "test_peer.h"
#include "wire/messages/msg_ids.h"
#include "wire/messages/records.h"

// One quest of the server's chain, in chain order.
struct VxTutorialPeerQuest {
    std::int32_t questId = 0;
    VxTutorialQuestType type = VxTutorialQuestType::NONE;
    std::int64_t target = 1;
    std::vector<VxGainedItemInfo> rewards;
};

// A request that counts for quests of a type: each such frame adds amount to the progress.
struct VxTutorialPeerRule {
    VxTutorialQuestType type = VxTutorialQuestType::NONE;
    VxHostMsgId request = VxHostMsgId::C2HS_KEEP_ALIVE;
    std::int64_t amount = 1;
};

// What the server did, for the tests to read (under the mutex).
struct VxTutorialPeerRecord {
    std::mutex mutex;
    std::vector<std::int32_t> rewardRequests;  // the quest id of every reward request
    std::vector<std::int32_t> rewarded;        // the quests whose reward was granted
    std::vector<VxTutorialNetInfo> pushes;     // every quest push, in order
};

struct VxTutorialScriptOptions {
    std::vector<VxTutorialPeerQuest> chain;
    // The place the hunter holds at the selection: an index into the chain and its progress.
    std::size_t startIndex = 0;
    std::int64_t startProgress = 0;
    std::vector<VxTutorialPeerRule> rules;
    std::shared_ptr<VxTutorialPeerRecord> record;
};

VxTestPeer::Script VxTutorialScript(VxTutorialScriptOptions options, VxTestPeer::Script next = {});
