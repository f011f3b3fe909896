#include "dungeon_peer.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "net/messages/battle_result.h"
#include "net/messages/bodies.h"
#include "net/messages/dungeon_type.h"
#include "net/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

std::uint16_t Id(M id) {
    return static_cast<std::uint16_t>(id);
}

struct DungeonState {
    std::mutex mutex;
    std::uint64_t topStage = 1;
};

std::vector<VxMonsterNetInfo> Monsters(int count, std::int32_t code) {
    std::vector<VxMonsterNetInfo> out;
    for (int i = 1; i <= count; ++i) {
        VxMonsterNetInfo info;
        info.m_uniqueId = static_cast<std::uint32_t>(i);
        info.m_monsterCode = code;
        info.m_setUpValue = 1;
        info.m_level = 1;
        out.push_back(info);
    }
    return out;
}

void PlayEnter(VxTestPeer& peer, const VxDungeonScriptOptions& o, DungeonState& state,
               const VxPkt_C2HS_DUNGEON_ENTER& request, std::int32_t txn) {
    const auto found = o.enterResultByKind.find(request.m_dungeonType);
    const std::uint16_t result = found != o.enterResultByKind.end() ? found->second : o.enterResult;
    if (result == 0) {
        if (request.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE)) {
            std::uint64_t top = 0;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                top = state.topStage;
            }
            peer.Push(Id(M::HS2C_DUNGEON_STAGE_INFO),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_INFO(request.m_dungeonId, top)));
            peer.Push(Id(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(std::int32_t{0})));
            if (o.sendMonsterLists)
                peer.Push(Id(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS),
                          VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS(
                              Monsters(o.stageMonsterCount, o.monsterCode))));
        } else if (request.m_dungeonType != static_cast<std::uint16_t>(VxDungeonType::SUPPLY_DEPOT)) {
            peer.Push(Id(M::HS2C_DUNGEON_MONSTER_INFOS_CLEAR),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR(std::int32_t{0})));
            if (o.sendMonsterLists)
                peer.Push(Id(M::HS2C_DUNGEON_MONSTER_INFOS),
                          VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_INFOS(
                              Monsters(o.dungeonMonsterCount, o.monsterCode))));
        }
    }
    peer.Answer(Id(M::HS2C_DUNGEON_ENTER), txn,
                VxBodyBytes(VxPkt_HS2C_DUNGEON_ENTER(result, request.m_dungeonType, request.m_dungeonId,
                                                     std::int32_t{0})));
}

void PlayLeave(VxTestPeer& peer, const VxDungeonScriptOptions& o, DungeonState& state,
               const VxDungeonResultInfo& info, std::int32_t txn) {
    std::vector<VxGainedItemInfo> rewards;
    if (o.leaveResult == 0) {
        rewards = o.rewards;
        const bool stage = info.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::STAGE);
        const bool victory = info.m_key.m_battleResult == static_cast<std::uint16_t>(VxBattleResult::VICTORY);
        if (stage && victory) {
            rewards.insert(rewards.end(), o.bossRewards.begin(), o.bossRewards.end());
            std::uint64_t top = 0;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                state.topStage = std::max(state.topStage, info.m_key.m_dungeonId);
                top = state.topStage;
            }
            peer.Push(Id(M::HS2C_DUNGEON_STAGE_INFO),
                      VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_INFO(info.m_key.m_dungeonId, top)));
        }
    }
    peer.Answer(Id(M::HS2C_DUNGEON_LEAVE), txn, VxBodyBytes(VxPkt_HS2C_DUNGEON_LEAVE(o.leaveResult, info, rewards)));
}

}  // namespace

VxTestPeer::Script VxDungeonScript(VxDungeonScriptOptions o, VxTestPeer::Script next) {
    auto state = std::make_shared<DungeonState>();
    state->topStage = o.topStage;
    return [o, state, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn =
            frame.BodyBytes().size() >= 4 ? static_cast<std::int32_t>(frame.TransactionId()) : 0;
        switch (id) {
            case M::C2HS_DUNGEON_KNOCK: {
                VxPkt_C2HS_DUNGEON_KNOCK request;
                if (o.answerKnock && VxReadRequest(frame, request))
                    peer.Answer(Id(M::HS2C_DUNGEON_KNOCK), txn,
                                VxBodyBytes(VxPkt_HS2C_DUNGEON_KNOCK(o.knockResult, request.m_dungeonType)));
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
                    peer.Answer(Id(M::HS2C_DUNGEON_READY), txn,
                                VxBodyBytes(VxPkt_HS2C_DUNGEON_READY(o.readyResult, request.m_dungeonType)));
                return;
            }
            case M::C2HS_DUNGEON_LEAVE: {
                VxPkt_C2HS_DUNGEON_LEAVE request;
                if (o.answerLeave && VxReadRequest(frame, request)) PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_TREASURE: {
                VxPkt_C2HS_DUNGEON_LEAVE_TREASURE request;
                if (o.answerLeave && VxReadRequest(frame, request)) PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_CHICKEN_WORLD: {
                VxPkt_C2HS_DUNGEON_LEAVE_CHICKEN_WORLD request;
                if (o.answerLeave && VxReadRequest(frame, request)) PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            case M::C2HS_DUNGEON_LEAVE_WORLD_BOSS: {
                VxPkt_C2HS_DUNGEON_LEAVE_WORLD_BOSS request;
                if (o.answerLeave && VxReadRequest(frame, request)) PlayLeave(peer, o, *state, request.m_resultInfo, txn);
                return;
            }
            default:
                if (next) next(peer, frame);
                return;
        }
    };
}
