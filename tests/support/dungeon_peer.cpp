/*
 * Plays the server's part of a dungeon run from the options: knock, enter, ready, the four leave
 * messages and the kill update, with other requests going to the next script. One state object
 * carries the top stage, the enter count, the experience and the level from request to request. An
 * optional record collects the runs, kills and problems for the test, without changing what is
 * answered. Pushes go out before the answer they belong to. The state and the record have separate
 * mutexes, which are never held together, and neither is held while sending.
 */
#include "dungeon_peer.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "data/reader/constants.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// One for each VxDungeonScript call, shared by all copies of that script.
struct DungeonState {
    std::mutex mutex;
    // Starts from the options and only rises, on stage victories.
    std::uint64_t topStage = 1;
    // Counts the stage enters that succeed, starting at 1; refused ones are left out.
    int stageEnters = 0;
    std::uint32_t monsterSerials = 0;  // the serials of the current list are 1 to this
    std::int64_t exp = 0;              // EXP_CODE rewards given
    // The last level announced, kept so that only a rise is pushed.
    std::int64_t level = 1;
};

// Takes the record's mutex itself, so a caller must have released it first. Without a record the
// text is dropped.
void Problem(const VxDungeonScriptOptions& o, std::string text) {
    if (!o.record) return;
    std::lock_guard lock(o.record->mutex);
    o.record->problems.push_back(std::move(text));
}

// Gives the monsters the serials 1 to count, which the kill checks rely on; a count of 0 gives an
// empty list.
std::vector<VxMonsterNetInfo> Monsters(int count, std::int32_t code,
                                       const std::vector<VxDropItemNetInfo>& drops, std::int32_t level = 1) {
    std::vector<VxMonsterNetInfo> out;
    for (int i = 1; i <= count; ++i) {
        VxMonsterNetInfo info;
        info.m_uniqueId = static_cast<std::uint32_t>(i);
        info.m_monsterCode = code;
        info.m_setUpValue = 1;
        info.m_level = level;
        info.m_drops = drops;
        // Each monster gets its own copy of the drops with ids of their own: the second drop of
        // monster 2 is 2 * 100 + 1 + 1 = 202. They stay unique up to 100 drops a monster, where
        // monster 1 ends at 200 and monster 2 starts at 201.
        for (std::size_t k = 0; k < info.m_drops.size(); ++k)
            info.m_drops[k].m_dropId = static_cast<std::uint64_t>(i) * 100 + k + 1;
        out.push_back(info);
    }
    return out;
}

// A monster list pushed as the server pushes a long one: in as many messages as it takes for each to
// fit a frame (the client adds them up after the list's clear), never one frame too large to read.
template <class Body>
void PushMonsterList(VxTestPeer& peer, std::uint16_t wireId, const std::vector<VxMonsterNetInfo>& monsters) {
    constexpr std::size_t kMaxBody = 3800;  // a frame holds 4096 bytes with its header and prefix
    std::vector<VxMonsterNetInfo> chunk;
    // Each monster is added first and the encoded body measured; if it has grown too large, the
    // monster is taken back, the rest sent, and a new chunk begun with it. At 1500 bytes a
    // monster, the third would make 4500, so they go out in twos.
    for (const VxMonsterNetInfo& monster : monsters) {
        chunk.push_back(monster);
        // A single monster is never split off, however large: taking it back would push an empty
        // chunk.
        if (chunk.size() > 1 && VxBodyBytes(Body(chunk)).size() > kMaxBody) {
            chunk.pop_back();
            peer.Push(wireId, VxBodyBytes(Body(chunk)));
            chunk = {monster};
        }
    }
    // Sends the last chunk; an empty list still goes out as one empty message.
    if (!chunk.empty() || monsters.empty()) peer.Push(wireId, VxBodyBytes(Body(chunk)));
}

void PlayEnter(VxTestPeer& peer, const VxDungeonScriptOptions& o, DungeonState& state,
               const VxPkt_C2HS_DUNGEON_ENTER& request, std::int32_t txn) {
    // A result set for the kind wins over the general one, also when it is 0 and the general one
    // refuses.
    const auto found = o.enterResultByKind.find(request.m_dungeonType);
    const std::uint16_t result = found != o.enterResultByKind.end() ? found->second : o.enterResult;
    if (result == 0) {
        if (request.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE)) {
            std::uint64_t top = 0;
            bool deadly = false;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                top = state.topStage;
                // Counted before the lookup, so the first enter is 1: with deadlyEnters {2}, the
                // second successful stage enter gets monsters of deadlyLevel and the others level
                // 1.
                const int enter = ++state.stageEnters;
                deadly =
                    std::find(o.deadlyEnters.begin(), o.deadlyEnters.end(), enter) != o.deadlyEnters.end();
                state.monsterSerials = static_cast<std::uint32_t>(o.stageMonsterCount);
            }
            if (o.record) {
                // The stage leave check looks at the last run in the record, so this entry is the
                // one the next leave fills in.
                std::lock_guard lock(o.record->mutex);
                VxDungeonPeerRecord::Run run;
                run.entered = request.m_dungeonId;
                o.record->runs.push_back(run);
            }
            peer.Push(VxWireId(M::HS2C_DUNGEON_STAGE_INFO),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_INFO(request.m_dungeonId, top)));
            // The clear has to precede the list, since the client adds list messages up and would
            // keep the old monsters. It is sent even when the lists are switched off.
            peer.Push(VxWireId(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(std::int32_t{0})));
            if (o.sendMonsterLists)
                PushMonsterList<VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS>(
                    peer, VxWireId(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS),
                    Monsters(o.stageMonsterCount, o.monsterCode, o.drops, deadly ? o.deadlyLevel : 1));
        } else if (request.m_dungeonType != static_cast<std::uint16_t>(VxDungeonType::SUPPLY_DEPOT)) {
            // The other kinds have their own clear and list messages, use level 1 and add no run
            // to the record. A supply depot enter gets neither message.
            peer.Push(VxWireId(M::HS2C_DUNGEON_MONSTER_INFOS_CLEAR),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR(std::int32_t{0})));
            if (o.sendMonsterLists)
                PushMonsterList<VxPkt_HS2C_DUNGEON_MONSTER_INFOS>(
                    peer, VxWireId(M::HS2C_DUNGEON_MONSTER_INFOS),
                    Monsters(o.dungeonMonsterCount, o.monsterCode, o.drops));
        }
    }
    // A refused enter comes straight here, with nothing pushed before it.
    peer.Answer(VxWireId(M::HS2C_DUNGEON_ENTER), txn,
                VxBodyBytes(VxPkt_HS2C_DUNGEON_ENTER(result, request.m_dungeonType, request.m_dungeonId,
                                                     std::int32_t{0})));
}

// A stage leave against the run entered last.
void CheckStageLeave(const VxDungeonScriptOptions& o, const VxDungeonResultInfo& info) {
    // The checks only feed the record, so without one there is nothing to do.
    if (!o.record) return;
    const auto result = static_cast<VxBattleResult>(info.m_key.m_battleResult);
    double damage = 0;
    for (const VxBattleDetailLog& detail : info.m_battleLog.m_details) damage += detail.m_totalDamage;
    std::string problem;
    {
        // Problems found under this lock are kept as text and reported after it is released,
        // because Problem locks the same mutex.
        std::lock_guard lock(o.record->mutex);
        // A run with a leave already written counts as over, so a second leave after one enter is
        // a problem.
        if (o.record->runs.empty() || o.record->runs.back().left != 0) {
            problem = "a leave of stage " + std::to_string(info.m_key.m_dungeonId) + " without a run entered";
        } else {
            // What the client sent is stored before it is judged, so the test can read a faulty
            // leave as well.
            VxDungeonPeerRecord::Run& run = o.record->runs.back();
            run.left = info.m_key.m_dungeonId;
            run.result = info.m_key.m_battleResult;
            run.attacks = info.m_battleLog.m_attacks.size();
            run.damage = damage;
            // A boss run leaves the boss stage the client moved to; a cleared run the stage entered.
            if (result == VxBattleResult::CLEAR && run.left != run.entered)
                problem = "left stage " + std::to_string(run.left) + " after entering " +
                          std::to_string(run.entered);
        }
    }
    // A victory needs at least one detail and a damage sum above 0; details that add up to 0 are a
    // problem too.
    if (problem.empty() && result == VxBattleResult::VICTORY &&
        (info.m_battleLog.m_details.empty() || damage <= 0))
        problem = "the VICTORY leave of stage " + std::to_string(info.m_key.m_dungeonId) +
                  " carries no battle report";
    // The opposite rule for every other result: the details must be empty. Only the first problem
    // of a leave is reported.
    if (problem.empty() && result != VxBattleResult::VICTORY && !info.m_battleLog.m_details.empty())
        problem = "a " + ToString(result) + " leave carries a battle report";
    if (!problem.empty()) Problem(o, problem);
}

// All leave messages end here. The order is check, rewards, stage push, level push and then the
// answer, so the client has the new top stage and level when the answer arrives.
void PlayLeave(VxTestPeer& peer, const VxDungeonScriptOptions& o, DungeonState& state,
               const VxDungeonResultInfo& info, std::int32_t txn) {
    // A problem found here is recorded but does not change the answer.
    if (info.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE)) CheckStageLeave(o, info);
    std::vector<VxGainedItemInfo> rewards;
    // With another result the rewards stay empty and the top stage is unchanged, though the leave
    // has been checked and recorded.
    if (o.leaveResult == 0) {
        rewards = o.rewards;
        const bool stage = info.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE);
        const bool victory = info.m_key.m_battleResult == static_cast<std::uint16_t>(VxBattleResult::VICTORY);
        if (stage && victory) {
            // Boss rewards come on top of those every successful leave gives.
            rewards.insert(rewards.end(), o.bossRewards.begin(), o.bossRewards.end());
            std::uint64_t top = 0;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                // Winning an older stage must not lower the top: from top 5, a victory on stage 3
                // keeps 5 and one on stage 6 makes it 6.
                state.topStage = std::max(state.topStage, info.m_key.m_dungeonId);
                top = state.topStage;
            }
            peer.Push(VxWireId(M::HS2C_DUNGEON_STAGE_INFO),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_INFO(info.m_key.m_dungeonId, top)));
        }
    }
    // An expPerLevel of 0 switches levelling off and keeps the division below from dividing by
    // zero.
    if (o.expPerLevel > 0) {
        std::int64_t risen = 0;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            for (const VxGainedItemInfo& gain : rewards)
                if (gain.m_itemCode == VxGameConstants::EXP_CODE)
                    state.exp += static_cast<std::int64_t>(gain.m_amount);
            // Worked out from the total experience: at 120 a level and 40 a leave, two leaves give
            // 80 and level 1, the third gives 120 and level 2.
            const std::int64_t level = 1 + state.exp / o.expPerLevel;
            // Remains 0 when the level has not risen, and nothing is pushed then. A leave that
            // gains several levels makes one push with the last.
            if (level > state.level) risen = state.level = level;
        }
        if (risen > 0) {
            VxUserProfileInfo profile;
            profile.m_level = risen;
            peer.Push(VxWireId(M::HS2C_HUNTER_SIMPLE_INFO),
                      VxBodyBytes(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile)));
        }
    }
    peer.Answer(VxWireId(M::HS2C_DUNGEON_LEAVE), txn,
                VxBodyBytes(VxPkt_HS2C_DUNGEON_LEAVE(o.leaveResult, info, rewards)));
}

}  // namespace

VxTestPeer::Script VxDungeonScript(VxDungeonScriptOptions o, VxTestPeer::Script next) {
    // Held by pointer because the mutex makes the state uncopyable, while the script is passed
    // around by value.
    auto state = std::make_shared<DungeonState>();
    state->topStage = o.topStage;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_DUNGEON_KNOCK: {
                VxPkt_C2HS_DUNGEON_KNOCK request;
                // With the answer switched off the request is still consumed: it gets no reply and
                // does not reach the next script. The enter, ready and leave cases do the same.
                if (o.answerKnock && VxReadRequest(frame, request)) {
                    if (!o.passiveLevels.empty())
                        peer.Push(VxWireId(M::HS2C_HUNTER_PASSIVE_LEVEL),
                                  VxBodyBytes(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL(o.passiveLevels)));
                    peer.Answer(VxWireId(M::HS2C_DUNGEON_KNOCK), txn,
                                VxBodyBytes(VxPkt_HS2C_DUNGEON_KNOCK(o.knockResult, request.m_dungeonType)));
                }
                return;
            }
            case M::C2HS_DUNGEON_ENTER: {
                VxPkt_C2HS_DUNGEON_ENTER request;
                if (o.answerEnter && VxReadRequest(frame, request)) PlayEnter(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_DUNGEON_READY: {
                VxPkt_C2HS_DUNGEON_READY request;
                if (o.answerReady && VxReadRequest(frame, request))
                    peer.Answer(VxWireId(M::HS2C_DUNGEON_READY), txn,
                                VxBodyBytes(VxPkt_HS2C_DUNGEON_READY(o.readyResult, request.m_dungeonType)));
                return;
            }
            case M::C2HS_DUNGEON_LEAVE: {
                VxPkt_C2HS_DUNGEON_LEAVE request;
                if (o.answerLeave && VxReadRequest(frame, request))
                    PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_TREASURE: {
                VxPkt_C2HS_DUNGEON_LEAVE_TREASURE request;
                // Only the result info is used here; the kills in this message are not looked at.
                if (o.answerLeave && VxReadRequest(frame, request))
                    PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_CHICKEN_WORLD: {
                VxPkt_C2HS_DUNGEON_LEAVE_CHICKEN_WORLD request;
                if (o.answerLeave && VxReadRequest(frame, request))
                    PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_WORLD_BOSS: {
                VxPkt_C2HS_DUNGEON_LEAVE_WORLD_BOSS request;
                // The total damage is not checked here either; the leave is rewarded like the
                // others.
                if (o.answerLeave && VxReadRequest(frame, request))
                    PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_MONSTER_KILL_UPDATE: {
                VxPkt_C2HS_DUNGEON_MONSTER_KILL_UPDATE request;
                if (!VxReadRequest(frame, request)) return;
                std::uint32_t serials = 0;
                {
                    // Copied out so that the state's lock is free before the record's is taken
                    // below.
                    std::lock_guard<std::mutex> lock(state->mutex);
                    serials = state->monsterSerials;
                }
                // With five monsters sent, 1 to 5 are good while 0 and 6 are problems. A bad
                // serial is still added to the killed ids, and so is a repeated one, so the record
                // shows what came in.
                for (const VxMonsterKillInfo& kill : request.m_killInfos) {
                    if (kill.m_monsterId == 0 || kill.m_monsterId > serials)
                        Problem(o, "a kill of monster " + std::to_string(kill.m_monsterId) +
                                       " that was never sent");
                    if (o.record) {
                        std::lock_guard lock(o.record->mutex);
                        o.record->killedIds.push_back(kill.m_monsterId);
                    }
                }
                // The update is accepted even when a kill was a problem; the test learns of it
                // from the record alone.
                peer.Answer(
                    VxWireId(M::HS2C_DUNGEON_MONSTER_KILL_UPDATE), txn,
                    VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_KILL_UPDATE(std::uint16_t{0}, std::int32_t{0})));
                return;
            }
            default:
                if (next) next(peer, frame);
                return;
        }
    };
}

std::vector<VxPassiveLevelInfo> VxTestPassiveLevels() {
    // Keys are passive kinds: 0 attack training, 1 HP training.
    std::vector<VxPassiveLevelInfo> levels(2);
    levels[0].m_passiveId = 0;
    levels[0].m_level = 400;
    levels[1].m_passiveId = 1;
    levels[1].m_level = 1000;
    return levels;
}

std::vector<VxGainedItemInfo> VxTestStageRewards() {
    std::vector<VxGainedItemInfo> rewards(2);
    rewards[0].m_itemCode = VxGameConstants::GOLD_CODE;
    rewards[0].m_amount = 250;
    rewards[1].m_itemCode = VxGameConstants::EXP_CODE;
    rewards[1].m_amount = 40;
    return rewards;
}

std::vector<VxItemNetInfo> VxTestArmedItems(std::uint64_t hunterId) {
    std::vector<VxItemNetInfo> items = VxTestStarterItems(hunterId);
    VxItemNetInfo sword;
    // For hunter 7001 this is 700150. The default account numbers its further items from 700111,
    // so 39 of them fit before they would meet the sword.
    sword.m_key.m_uniqueId = hunterId * 100 + 50;
    sword.m_key.m_itemCode = 1001;
    sword.m_key.m_amount = 1;
    items.push_back(sword);
    return items;
}

std::vector<VxPresetNetInfo> VxTestArmedPresets(std::uint64_t hunterId) {
    std::vector<VxPresetNetInfo> presets = VxTestStarterPresets(hunterId);
    // Empties every slot of the first preset, so that the sword is all it holds; the other presets
    // stay as they were.
    for (VxPresetSlotInfo& slot : presets.front().m_slots) slot = VxPresetSlotInfo();
    // Must be the same id as the sword's in VxTestArmedItems, or the preset would name an item the
    // hunter does not hold.
    presets.front().m_slots.front().m_firstId = hunterId * 100 + 50;
    presets.front().m_slots.front().m_value2 = 1001;
    return presets;
}
