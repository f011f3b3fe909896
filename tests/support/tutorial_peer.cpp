/*
 * Plays the server's tutorial quest chain on a test peer. Client requests that match a rule for
 * the current quest raise its progress, and a reward request moves the chain on once the target is
 * reached. One TutorialState, guarded by its mutex, holds the position; handlers copy what they
 * need under the lock and send after releasing it. Frames other than reward requests go to the
 * next script first, so its answer precedes the tutorial push.
 */
#include "tutorial_peer.h"

#include "wire/messages/bodies.h"

namespace {

using M = VxHostMsgId;

constexpr std::uint16_t kRewardSuccess = 0;
// Given for every refusal: wrong quest, target not reached, or chain finished.
constexpr std::uint16_t kRewardDuplicate = 1;

struct TutorialState {
    std::mutex mutex;
    std::size_t index = 0;  // past the chain's end: the tutorial is over (quest id 0)
    std::int64_t progress = 0;
    bool selected = false;  // nothing is pushed before a hunter is selected
};

// The pointer refers into the options' chain, so it stays valid when the index moves on.
const VxTutorialPeerQuest* Current(const VxTutorialScriptOptions& o, const TutorialState& state) {
    return state.index < o.chain.size() ? &o.chain[state.index] : nullptr;
}

// The record the server pushes: the current quest and its progress, or quest 0 after the last one.
VxTutorialNetInfo Info(const VxTutorialScriptOptions& o, const TutorialState& state) {
    // Reads the state without locking; callers hold its mutex.
    VxTutorialNetInfo info;
    const VxTutorialPeerQuest* quest = Current(o, state);
    info.m_questId = quest ? quest->questId : 0;
    info.m_progress = quest ? state.progress : 0;
    return info;
}

void PushInfo(VxTestPeer& peer, const VxTutorialScriptOptions& o, const VxTutorialNetInfo& info) {
    if (o.record) {
        std::lock_guard lock(o.record->mutex);
        o.record->pushes.push_back(info);
    }
    peer.Push(VxWireId(M::HS2C_HUNTER_TUTORIAL_INFO), VxBodyBytes(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(info)));
}

void PlayReward(VxTestPeer& peer, const VxTutorialScriptOptions& o, TutorialState& state,
                std::int32_t questId, std::int32_t txn) {
    std::uint16_t result = kRewardDuplicate;
    std::vector<VxGainedItemInfo> rewards;
    VxTutorialNetInfo next;
    {
        std::lock_guard lock(state.mutex);
        const VxTutorialPeerQuest* quest = Current(o, state);
        // With a target of 3, a claim at progress 2 is refused. Repeating a granted claim is
        // normally refused too, because the current quest is then the next one.
        if (quest && quest->questId == questId && state.progress >= quest->target) {
            result = kRewardSuccess;
            rewards = quest->rewards;
            // Must precede the snapshot below, which describes the quest that follows. After the
            // last quest it carries quest id 0.
            ++state.index;
            state.progress = 0;
            next = Info(o, state);
        }
    }
    if (o.record) {
        std::lock_guard lock(o.record->mutex);
        // Every readable request is noted here, granted or not; the second list takes only the
        // granted ones.
        o.record->rewardRequests.push_back(questId);
        if (result == kRewardSuccess) o.record->rewarded.push_back(questId);
    }
    peer.Answer(VxWireId(M::HS2C_HUNTER_TUTORIAL_REWARD), txn,
                VxBodyBytes(VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(result, questId, rewards)));
    // The next quest follows the granted reward.
    if (result == kRewardSuccess) PushInfo(peer, o, next);
}

}  // namespace

// A start index at or past the chain's end begins with the tutorial already over. The state
// outlives a connection, including the fact that a hunter was selected.
VxTestPeer::Script VxTutorialScript(VxTutorialScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<TutorialState>();
    state->index = o.startIndex;
    state->progress = o.startProgress;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        if (id == M::C2HS_HUNTER_TUTORIAL_REWARD) {
            VxPkt_C2HS_HUNTER_TUTORIAL_REWARD request;
            if (VxReadRequest(frame, request))
                PlayReward(peer, o, *state, request.m_questId,
                           static_cast<std::int32_t>(request.m_transactionId));
            return;
        }
        if (next) next(peer, frame);
        // Pushed behind the next script's answer, as the server pushes a change after the request.
        bool push = false;
        VxTutorialNetInfo info;
        {
            std::lock_guard lock(state->mutex);
            // Selecting always pushes the current record, even for a finished tutorial. It never
            // counts as progress, since the rules are only tried in the other branch.
            if (id == M::C2HS_HUNTER_SELECT) {
                state->selected = true;
                push = true;
            } else if (const VxTutorialPeerQuest* quest = Current(o, *state); quest && state->selected) {
                // All matching rules add up: amounts 1 and 2 for the same request raise progress
                // by 3 with a single push. The request counts whatever the next script answered.
                for (const VxTutorialPeerRule& rule : o.rules) {
                    if (rule.type != quest->type || rule.request != id) continue;
                    // Progress may pass the target; the quest still stays current until its reward
                    // is claimed.
                    state->progress += rule.amount;
                    push = true;
                }
            }
            info = Info(o, *state);
        }
        if (push) PushInfo(peer, o, info);
    };
}
