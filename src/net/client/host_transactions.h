#pragma once
// The host request transactions: one class per request the game makes of the host server, each with
// the 25-second time-out, its request built from the transaction id and the stored arguments in
// order (VxTxnHunterLoginRetry alone sends the arguments without the id), and three accepted answers:
// HS2C_SESSION_KICKED, HS2C_RESULT_ERROR and its own, each handed unchanged to the host
// connection's handler of the same name. Any other answer id is left unread (ER_Progress).
//
// Decisions:
// - Record and list arguments are kept as copies: a request is sent (and resent after a reconnect)
//   with the values it was created with, and no transaction refers to an object its creator may
//   already have released.
// - A member has no answer method of its own per accepted answer: OnResponse reads the body and hands
//   it straight to the host handler of the same name, which is all such a method would do.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "net/client/host_handler.h"
#include "net/client/host_send_packets.h"
#include "net/client/transaction.h"
#include "wire/transport/packet_reader.h"

class VxNetConnection;

// What every host transaction of this family shares: the connection and the answer routing.
class VxHostRequestTransaction : public VxTransaction {
public:
    VxHostRequestTransaction() : VxTransaction(kDefaultTimeoutMs) {}

protected:
    // The facade's host connection as a handler / as a connection; none without the facade.
    static VxHostHandler* HostHandler();
    static VxNetConnection* HostConnection();
    void SendToHost(const VxSendPacket& packet);
    // HS2C_SESSION_KICKED and HS2C_RESULT_ERROR (read and handed on): ER_Done; otherwise ER_Progress
    // and nothing read.
    static VxTransactionResult AcceptSessionAnswer(std::uint16_t messageId, VxPacketReader& reader);
};

// The member of one request: Send and RequestBody of the request, AnswerBody of its answer, Args the
// body fields behind the transaction id.
template <class Send, class RequestBody, class AnswerBody, bool WithId, class... Args>
class VxHostTxnOf : public VxHostRequestTransaction {
public:
    static constexpr std::uint16_t kAnswerId = static_cast<std::uint16_t>(AnswerBody::kId);

    explicit VxHostTxnOf(std::string_view name, Args... args) : m_args(std::move(args)...) {
        SetName(std::string(name));
    }

    void Start(std::int32_t token) override {
        if (!BeginStart(token)) return;
        SendToHost(Send(std::apply(
            [this](const Args&... a) {
                if constexpr (WithId)
                    return RequestBody(Id(), a...);
                else
                    return RequestBody(a...);
            },
            m_args)));
    }

    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override {
        if (messageId == kAnswerId) {
            const AnswerBody body(reader);
            if (VxHostHandler* handler = HostHandler()) VxCallHostHandler(*handler, body);
            return VxTransactionResult::ER_Done;
        }
        return AcceptSessionAnswer(messageId, reader);
    }

    // The request as the next Start sends it (tests, logs).
    RequestBody RequestFor(std::uint32_t id) const {
        return std::apply(
            [id](const Args&... a) {
                if constexpr (WithId)
                    return RequestBody(id, a...);
                else
                    return RequestBody(a...);
            },
            m_args);
    }

private:
    std::tuple<Args...> m_args;
};

#define VX_HOST_TXN_CLASS_(Name, WithId, REQ, ANS, ...)                                          \
    class Name final : public VxHostTxnOf<VxSend_C2HS_##REQ, VxPkt_C2HS_##REQ, VxPkt_HS2C_##ANS, \
                                          WithId __VA_OPT__(, ) __VA_ARGS__> {                   \
    public:                                                                                      \
        using Base = VxHostTxnOf<VxSend_C2HS_##REQ, VxPkt_C2HS_##REQ, VxPkt_HS2C_##ANS,          \
                                 WithId __VA_OPT__(, ) __VA_ARGS__>;                             \
        template <class... A>                                                                    \
        explicit Name(A&&... a) : Base(#Name, std::forward<A>(a)...) {}                          \
    };
#define VX_HOST_TXN(Name, REQ, ANS, ...) VX_HOST_TXN_CLASS_(Name, true, REQ, ANS __VA_OPT__(, ) __VA_ARGS__)

// clang-format off
VX_HOST_TXN(VxTxnAchievementComplete, ACHIEVEMENT_COMPLETE, ACHIEVEMENT_COMPLETE, std::int32_t)
VX_HOST_TXN(VxTxnAchievementReward, ACHIEVEMENT_REWARD, ACHIEVEMENT_REWARD, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnAchievementKnock, ACHIEVEMENT_KNOCK, ACHIEVEMENT_KNOCK)
VX_HOST_TXN(VxTxnAbilityAwakeningOpen, ABILITY_AWAKENING_OPEN, ABILITY_AWAKENING_OPEN, std::int32_t)
VX_HOST_TXN(VxTxnAbilityAwakeningExcute, ABILITY_AWAKENING_EXCUTE, ABILITY_AWAKENING_EXCUTE, std::int32_t, std::int32_t)
VX_HOST_TXN(VxTxnAbilityAwakeningReset, ABILITY_AWAKENING_RESET, ABILITY_AWAKENING_RESET, std::int32_t, std::int32_t)
VX_HOST_TXN(VxTxnBattlePassBuy, BATTLE_PASS_BUY, BATTLE_PASS_BUY, std::uint32_t)
VX_HOST_TXN(VxTxnBattlePassReward, BATTLE_PASS_REWARD, BATTLE_PASS_REWARD, VxBattlePassRewardKey)
VX_HOST_TXN(VxTxnCommunitySelect, COMMUNITY_SELECT, COMMUNITY_SELECT, VxChannelInfo)
VX_HOST_TXN(VxTxnCommunityBlockInsert, COMMUNITY_BLOCK_INSERT, COMMUNITY_BLOCK_INSERT, std::uint64_t)
VX_HOST_TXN(VxTxnCommunityBlockRemove, COMMUNITY_BLOCK_REMOVE, COMMUNITY_BLOCK_REMOVE, std::uint64_t)
VX_HOST_TXN(VxTxnCuponReward, CUPON_REWARD, CUPON_REWARD, std::string)
VX_HOST_TXN(VxTxnCuponRewardTolva, CUPON_REWARD_TOLVA, CUPON_REWARD, std::string)
VX_HOST_TXN(VxTxnDungeonKnock, DUNGEON_KNOCK, DUNGEON_KNOCK, std::uint16_t)
VX_HOST_TXN(VxTxnDungeonEnter, DUNGEON_ENTER, DUNGEON_ENTER, std::uint16_t, std::uint64_t)
VX_HOST_TXN(VxTxnDungeonReady, DUNGEON_READY, DUNGEON_READY, std::uint16_t, std::uint64_t)
VX_HOST_TXN(VxTxnDungeonLeave, DUNGEON_LEAVE, DUNGEON_LEAVE, VxDungeonResultInfo)
VX_HOST_TXN(VxTxnDungeonLeaveWorldBoss, DUNGEON_LEAVE_WORLD_BOSS, DUNGEON_LEAVE, VxWorldBossResultInfo)
VX_HOST_TXN(VxTxnDungeonLeaveTreasure, DUNGEON_LEAVE_TREASURE, DUNGEON_LEAVE, VxDungeonResultInfo, std::vector<VxMonsterKillInfo>)
VX_HOST_TXN(VxTxnDungeonLeaveChickenWorld, DUNGEON_LEAVE_CHICKEN_WORLD, DUNGEON_LEAVE, VxDungeonResultInfo, std::vector<VxMonsterKillInfo>)
VX_HOST_TXN(VxTxnDungeonOpen, DUNGEON_OPEN, DUNGEON_OPEN, std::uint16_t)
VX_HOST_TXN(VxTxnDungeonReward, DUNGEON_REWARD, DUNGEON_REWARD, std::uint16_t, std::uint64_t)
VX_HOST_TXN(VxQuickClearTransaction, DUNGEON_QUICK_CLEAR, DUNGEON_QUICK_CLEAR, std::uint16_t, std::int32_t, std::int32_t)
VX_HOST_TXN(VxTxnDungeonPausePlay, DUNGEON_PAUSE_PLAY, DUNGEON_PAUSE_PLAY, std::uint16_t, bool)
VX_HOST_TXN(VxTxnDungeonArenaResultGet, DUNGEON_ARENA_RESULT_GET, DUNGEON_ARENA_RESULT_GET, std::int32_t)
VX_HOST_TXN(VxTxnDungeonMonsterKillUpdate, DUNGEON_MONSTER_KILL_UPDATE, DUNGEON_MONSTER_KILL_UPDATE, std::int32_t, std::vector<VxMonsterKillInfo>)
VX_HOST_TXN(VxTxnEventReward, EVENT_REWARD, EVENT_REWARD, VxEventRewardKey)
VX_HOST_TXN(VxTxnEventRewardAlt, EVENT_REWARD, EVENT_REWARD, VxEventRewardKey)
VX_HOST_TXN(VxTxnGambleItem, GAMBLE_ITEM, GAMBLE_ITEM, std::uint32_t, std::int32_t)
VX_HOST_TXN(VxTxnGambleReward, GAMBLE_REWARD, GAMBLE_REWARD, std::uint32_t)
VX_HOST_TXN(VxTxnHunterLogin, HUNTER_LOGIN, HUNTER_LOGIN, std::uint64_t, std::int32_t)
VX_HOST_TXN_CLASS_(VxTxnHunterLoginRetry, false, HUNTER_LOGIN_RETRY, HUNTER_LOGIN_RETRY, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnHunterCreate, HUNTER_CREATE, HUNTER_CREATE, std::uint32_t, std::uint32_t, std::string)
VX_HOST_TXN(VxTxnHunterSelect, HUNTER_SELECT, HUNTER_SELECT, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnHunterRepair, HUNTER_REPAIR, HUNTER_REPAIR)
VX_HOST_TXN(VxTxnHunterSelectLanguage, HUNTER_SELECT_LANGUAGE, HUNTER_SELECT_LANGUAGE, std::int32_t)
VX_HOST_TXN(VxTxnHunterNickNameUpdate, HUNTER_NICK_NAME_UPDATE, HUNTER_NICK_NAME_UPDATE, std::string)
VX_HOST_TXN(VxTxnHunterSkillNameUpdate, HUNTER_SKILL_NAME_UPDATE, HUNTER_SKILL_NAME_UPDATE, std::string)
VX_HOST_TXN(VxTxnHunterPassiveLevelUpdate, HUNTER_PASSIVE_LEVEL_UPDATE, HUNTER_PASSIVE_LEVEL_UPDATE, std::uint16_t, std::int64_t)
VX_HOST_TXN(VxTxnHunterPassiveLevelReset, HUNTER_PASSIVE_LEVEL_RESET, HUNTER_PASSIVE_LEVEL_RESET)
VX_HOST_TXN(VxTxnHunterMasteryLevelUpdate, HUNTER_MASTERY_LEVEL_UPDATE, HUNTER_MASTERY_LEVEL_UPDATE, std::uint16_t, std::int32_t)
VX_HOST_TXN(VxTxnHunterTutorialReward, HUNTER_TUTORIAL_REWARD, HUNTER_TUTORIAL_REWARD, std::int32_t)
VX_HOST_TXN(VxTxnHunterReviewFlagUpdate, HUNTER_REVIEW_FLAG_UPDATE, HUNTER_REVIEW_FLAG_UPDATE)
VX_HOST_TXN(VxTxnItemUse, ITEM_USE, ITEM_USE, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnItemUseSelect, ITEM_USE_SELECT, ITEM_USE_SELECT, std::uint64_t, std::uint32_t)
VX_HOST_TXN(VxTxnItemMount, ITEM_MOUNT, ITEM_MOUNT, std::uint64_t, std::uint16_t)
VX_HOST_TXN(VxTxnItemMountSkill, ITEM_MOUNT_SKILL, ITEM_MOUNT_SKILL, std::uint64_t, std::uint16_t, std::uint16_t)
VX_HOST_TXN(VxTxnItemUnmount, ITEM_UNMOUNT, ITEM_UNMOUNT, std::uint64_t, std::uint16_t)
VX_HOST_TXN(VxTxnItemLock, ITEM_LOCK, ITEM_LOCK, std::uint8_t, std::vector<std::uint64_t>)
VX_HOST_TXN(VxTxnItemCombination, ITEM_COMBINATION, ITEM_COMBINATION, std::uint32_t, std::int32_t)
VX_HOST_TXN(VxTxnItemCombinationMulti, ITEM_COMBINATION_MULTI, ITEM_COMBINATION_MULTI, std::int32_t)
VX_HOST_TXN(VxTxnItemCombinationResearch, ITEM_COMBINATION_RESEARCH, ITEM_COMBINATION_RESEARCH, std::int32_t, std::vector<VxItemUseAmount>)
VX_HOST_TXN(VxTxnItemTrancend, ITEM_TRANCEND, ITEM_TRANCEND, std::uint64_t)
VX_HOST_TXN(VxTxnItemTranscendHoly, ITEM_TRANSCEND_HOLY, ITEM_TRANSCEND_HOLY, std::int32_t)
VX_HOST_TXN(VxTxnItemEnchant, ITEM_ENCHANT, ITEM_ENCHANT, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnItemDecomposition, ITEM_DECOMPOSITION, ITEM_DECOMPOSITION, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnItemIdentify, ITEM_IDENTIFY, ITEM_IDENTIFY, std::uint64_t)
VX_HOST_TXN(VxTxnItemDiscoveryReward, ITEM_DISCOVERY_REWARD, ITEM_DISCOVERY_REWARD, std::uint64_t)
VX_HOST_TXN(VxTxnItemExchange, ITEM_EXCHANGE, ITEM_EXCHANGE, std::uint64_t, std::int64_t)
VX_HOST_TXN(VxTxnItemOptionAlloc, ITEM_OPTION_ALLOC, ITEM_OPTION_ALLOC, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnItemOptionLock, ITEM_OPTION_LOCK, ITEM_OPTION_LOCK, std::uint64_t, std::int32_t, std::int32_t)
VX_HOST_TXN(VxTxnMailRead, MAIL_READ, MAIL_READ, std::vector<std::uint64_t>)
VX_HOST_TXN(VxTxnPresetExpansion, PRESET_EXPANSION, PRESET_EXPANSION, std::uint16_t, std::int32_t)
VX_HOST_TXN(VxTxnPresetExpansionSlot, PRESET_EXPANSION_SLOT, PRESET_EXPANSION_SLOT, std::uint16_t, std::int32_t)
VX_HOST_TXN(VxTxnPresetSelect, PRESET_SELECT, PRESET_SELECT, std::uint16_t, std::uint16_t)
VX_HOST_TXN(VxTxnPackageReward, PACKAGE_REWARD, PACKAGE_REWARD, std::uint64_t, std::uint32_t)
VX_HOST_TXN(VxTxnRecommandSlaveInsert, RECOMMAND_SLAVE_INSERT, RECOMMAND_SLAVE_INSERT, std::string)
VX_HOST_TXN(VxTxnRecommandSlaveCancel, RECOMMAND_SLAVE_CANCEL, RECOMMAND_SLAVE_CANCEL)
VX_HOST_TXN(VxTxnRecommandSlaveReward, RECOMMAND_SLAVE_REWARD, RECOMMAND_SLAVE_REWARD)
VX_HOST_TXN(VxTxnRecommandSlaveReset, RECOMMAND_SLAVE_RESET, RECOMMAND_SLAVE_RESET)
VX_HOST_TXN(VxTxnRecommandMasterAccept, RECOMMAND_MASTER_ACCEPT, RECOMMAND_MASTER_ACCEPT, std::uint64_t, std::int32_t)
VX_HOST_TXN(VxTxnRecommandMasterReject, RECOMMAND_MASTER_REJECT, RECOMMAND_MASTER_REJECT, std::uint64_t)
VX_HOST_TXN(VxTxnRecommandMasterReward, RECOMMAND_MASTER_REWARD, RECOMMAND_MASTER_REWARD, std::int32_t)
VX_HOST_TXN(VxTxnRecommandMasterDelete, RECOMMAND_MASTER_DELETE, RECOMMAND_MASTER_DELETE, std::int32_t)
VX_HOST_TXN(VxTxnRecommandMasterSlaveList, RECOMMAND_MASTER_SLAVE_LIST, RECOMMAND_MASTER_SLAVE_LIST)
VX_HOST_TXN(VxTxnRankGet, RANK_GET, RANK_GET, std::int32_t)
VX_HOST_TXN(VxTxnShopEnter, SHOP_ENTER, SHOP_ENTER, std::int32_t)
VX_HOST_TXN(VxTxnShopBuy, SHOP_BUY, SHOP_BUY, std::int32_t, std::uint32_t, std::int32_t)
VX_HOST_TXN(VxTxnShopRequestAd, SHOP_REQUEST_AD, SHOP_REQUEST_AD, std::uint32_t, std::uint32_t)
// clang-format on

#undef VX_HOST_TXN
#undef VX_HOST_TXN_CLASS_
