// Golden bytes for every wire record and every message body, built from the protocol's field tables
// by a byte builder of this file (never through Read or Write): every field gets a value of its own
// with its top bit set (f64 negative, texts numbered, lists of two), the bytes are read back through
// the generated Read, each field is checked in wire order by member, type and value, and Write must
// give the same bytes. Two fields of one type that trade places, a field that changes width or
// signedness, or a field that goes missing all fail here, which a round trip through Read and Write
// cannot show.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/messages/bodies.h"
#include "net/messages/records.h"
#include "wire_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of a table: a wire object's name and its field list as text. Both views point at string
// literals in the tables below, so they stay valid for the whole run and can be handed around
// without copying. The rows are checked against the real types in both directions by
// CheckCoverage, so a new record or body needs a row here, and a removed one must lose its row.
struct Layout {
    // For a record this is the type's own kName, such as "VxItemNetKey". For a body it is the
    // message id name without the "VxPkt_" prefix that the type's kName carries, which the body
    // test cuts off before it looks the row up.
    std::string_view name;
    // "type member, ..." in wire order. Types: u8 bool i16 u16 i32 u32 i64 u64 f64 str, a record's
    // name (inline) and list<T> (u16 count, then the elements); "base VxName" puts a base record's
    // fields first.
    std::string_view fields;
};

// The record tables.
const Layout kRecords[] = {
    {"VxGainedItemInfo", "u64 m_uniqueId, i32 m_itemCode, i64 m_amount"},
    {"VxItemCountInfo", "u32 m_itemCode, i32 m_count"},
    {"VxItemNetKey",
     "u8 m_flag, u64 m_uniqueId, u32 m_itemCode, i64 m_amount, i32 m_value5, i32 m_growthCount, i32 m_level"},
    {"VxItemNetBase", "u8 m_baseFlag, VxItemNetKey m_key"},
    {"VxItemNetInfo",
     "base VxItemNetBase, i32 m_value1, i32 m_value2, list<VxItemOptionNetInfo> m_options, "
     "list<VxItemSlotNetInfo> m_slots"},
    {"VxItemOptionNetInfo", "u16 m_optionIndex, u32 m_optionId, u16 m_rollPercent, u16 m_fixed"},
    {"VxItemSlotNetInfo", "u16 m_value1, u16 m_value2"},
    {"VxRuneNetInfo", "base VxItemNetBase, i32 m_mark, u16 m_value, list<VxItemOptionNetInfo> m_options"},
    {"VxCurrencyNetInfo", "base VxItemNetBase, str m_amountText"},
    {"VxCurrencyGetInfo", "u64 m_uniqueId, i32 m_itemCode, str m_amountText"},
    {"VxItemUseAmount", "u64 m_uniqueId, i64 m_amount"},
    {"VxAutoHuntItemInfo", "base VxItemNetBase, u16 m_value, i64 m_amount"},
    {"VxAutoHuntCurrencyInfo", "VxCurrencyNetInfo m_currency, u16 m_value, str m_amountText"},
    {"VxUserKeyInfo", "u64 m_firstId, u64 m_hunterId, i32 m_value3, i32 m_value4, i32 m_value5"},
    {"VxUserProfileInfo",
     "VxUserKeyInfo m_key, str m_name, str m_text2, i32 m_value4, i32 m_value5, i32 m_value6, u32 m_value7, "
     "i64 m_level, i32 m_promotionLevel"},
    {"VxAccountNetInfo", "u64 m_accountId, i32 m_value2, i32 m_value3, i32 m_value4, i32 m_value5"},
    {"VxCharacterNetInfo",
     "VxUserProfileInfo m_profile, i64 m_value2, i64 m_value3, i64 m_value4, i32 m_value5, i32 m_value6, i32 "
     "m_value7, i32 m_value8, i32 m_value9"},
    {"VxHunterRecordInfo", "u64 m_firstId, i32 m_kind, i64 m_value"},
    {"VxHunterShareInfo", "u64 m_firstId, i32 m_value2, u64 m_selectedHunterId, i32 m_vipLevel, i32 m_cp"},
    {"VxPassiveLevelInfo", "u64 m_firstId, i32 m_passiveId, i64 m_level"},
    {"VxMasteryLevelInfo", "i32 m_value1, i32 m_masteryId"},
    {"VxTutorialNetInfo", "i32 m_questId, i64 m_progress"},
    {"VxAwakeningNetInfo", "u64 m_entryNumber, i32 m_awakeningId, i32 m_value3, i32 m_value4, i32 m_value5"},
    {"VxAwakeningLevelInfo",
     "u64 m_entryNumber, i32 m_awakeningId, i32 m_value3, i32 m_value4, i32 m_value5"},
    {"VxBuffNetBase", "u64 m_uniqueId, u32 m_buffId, bool m_value3"},
    {"VxBuffNetInfo",
     "base VxBuffNetBase, str m_text1, str m_text2, i64 m_value6, i64 m_remainSeconds, u64 m_value8"},
    {"VxClientVersionInfo", "str m_timeZone, str m_address, i32 m_utcOffset"},
    {"VxHostInfo",
     "i32 m_serverId, i32 m_value2, bool m_value3, str m_address, i32 m_port, i32 m_value6, i32 m_value7, "
     "i32 m_value8, str m_caption"},
    {"VxHostInfoV2", "base VxHostInfo, i32 m_value10"},
    {"VxServerStatusInfo", "u8 m_status, str m_text"},
    {"VxGotoServerInfo", "i32 m_isLive, str m_host, i32 m_port"},
    {"VxDungeonKey", "u64 m_dungeonId, u16 m_battleResult"},
    {"VxDungeonResultInfo",
     "u16 m_dungeonType, i32 m_value2, VxDungeonKey m_key, i64 m_value4, i64 m_value5, i32 m_value6, i32 "
     "m_extraValue, i32 m_value8, VxBattleLog m_battleLog"},
    {"VxWorldBossResultInfo", "base VxDungeonResultInfo, f64 m_totalDamage"},
    {"VxBattleLog", "list<f64> m_attacks, list<VxBattleDetailLog> m_details"},
    {"VxBattleDetailLog", "i32 m_sourceId, i32 m_executeCount, i32 m_damageCount, f64 m_totalDamage"},
    {"VxMonsterKillInfo", "u32 m_monsterId, i32 m_count"},
    {"VxMonsterNetInfo",
     "u32 m_uniqueId, i32 m_value2, i32 m_value3, i32 m_monsterCode, i64 m_setUpValue, i64 m_level, "
     "list<VxDropItemNetInfo> m_drops"},
    {"VxDropItemNetInfo", "u64 m_dropId, u32 m_itemCode, i64 m_amount, i32 m_value4"},
    {"VxArcadeDungeonInfo", "i32 m_arcadeId, i32 m_value2, i32 m_value3, i32 m_value4"},
    {"VxElementDungeonNetInfo", "i32 m_elementId, i32 m_value"},
    {"VxTreasureDungeonInfo", "i32 m_value"},
    {"VxGatewayDungeonInfo", "i32 m_value"},
    {"VxGuardianBridgeInfo", "i32 m_value"},
    {"VxFlashVictoryInfo", "bool m_isBestRecord, i64 m_score"},
    {"VxFlashMonsterInfo", "u32 m_firstId, u32 m_secondId, list<i32> m_values"},
    {"VxSeasonRewardInfo",
     "i32 m_rewardKind, u64 m_value2, i32 m_value3, i32 m_value4, f64 m_value5, i32 m_received"},
    {"VxStageRankRewardInfo",
     "i32 m_rewardKind, u64 m_value2, i32 m_value3, i32 m_value4, f64 m_value5, i32 m_received"},
    {"VxWorldBossAttackInfo", "i32 m_value1, i32 m_value2"},
    {"VxWorldBossPersonalInfo", "u64 m_firstId, u64 m_secondId, f64 m_value3, i32 m_value4"},
    {"VxGuardianBridgeNetInfo", "u64 m_firstId, u64 m_secondId, i32 m_value3, i32 m_value4"},
    {"VxSeasonNetBase", "u64 m_baseValue1, i32 m_baseValue2"},
    {"VxGuardianBridgeSeasonInfo",
     "base VxSeasonNetBase, i64 m_seasonValue1, i64 m_seasonValue2, i32 m_seasonValue3, str m_text, i64 "
     "m_remainMinutes"},
    {"VxWorldBossSeasonInfo",
     "base VxSeasonNetBase, i64 m_seasonValue1, i64 m_seasonValue2, i32 m_seasonValue3, str m_text, i64 "
     "m_remainMinutes"},
    {"VxStageSeasonInfo",
     "base VxSeasonNetBase, i64 m_seasonValue1, i64 m_seasonValue2, i32 m_seasonValue3, str m_text, i64 "
     "m_remainMinutes, i64 m_seasonValue6"},
    {"VxArenaHunterInfo",
     "VxUserProfileInfo m_profile, i32 m_value2, i32 m_value3, i32 m_score, i32 m_value5, i64 m_value6, u64 "
     "m_value7, list<u32> m_appearanceCodes"},
    {"VxArenaSideInfo",
     "u64 m_hunterId, str m_name, i32 m_scoreChange, i32 m_value4, list<u32> m_appearanceCodes"},
    {"VxArenaResultInfo",
     "u64 m_firstId, i32 m_value2, u64 m_winnerId, VxArenaSideInfo m_side1, VxArenaSideInfo m_side2, str "
     "m_text"},
    {"VxAchieveNetInfo", "i64 m_value1, i64 m_value2, i32 m_kind, i64 m_value4, i64 m_value5, i64 m_value6"},
    {"VxAchieveEventNetInfo",
     "u64 m_eventId, str m_text1, str m_text2, i64 m_value4, u64 m_value5, str m_text3, i64 m_remainMinutes, "
     "u64 m_value8"},
    {"VxBattlePassNetInfo",
     "u64 m_passId, u64 m_value2, i32 m_group, i32 m_value4, bool m_value5, i32 m_value6, i32 m_value7, i32 "
     "m_value8, i64 m_value9, i64 m_value10, str m_text, i64 m_remainMinutes"},
    {"VxBattlePassRewardKey", "u64 m_passId, i32 m_kind, i32 m_track"},
    {"VxEventRewardKey", "i32 m_rewardKind, u64 m_eventId, i32 m_value"},
    {"VxDailyActiveInfo", "base VxEventRewardKey, u64 m_activeValue1, i32 m_activeValue2"},
    {"VxEventNetInfo",
     "u64 m_eventId, i32 m_value2, str m_text1, str m_text2, str m_text3, i64 m_remainMinutes, u64 m_value7"},
    {"VxEventSpecialInfo",
     "u64 m_eventId, i32 m_value2, str m_text1, str m_text2, str m_text3, i64 m_value6, u64 m_value7, i64 "
     "m_value8, u64 m_value9"},
    {"VxEventPresentInfo", "u64 m_eventId, i32 m_key2, list<VxItemCountInfo> m_items"},
    {"VxEventRecvInfo", "u64 m_eventId, i64 m_value2, i32 m_value3, i32 m_value4"},
    {"VxSeasonRewardGroup", "i32 m_value1, list<VxItemCountInfo> m_items"},
    {"VxEventSeasonRewardInfo", "u64 m_eventId, i32 m_value2, list<VxSeasonRewardGroup> m_groups"},
    {"VxEventDayInfo",
     "u64 m_eventId, u64 m_value2, i64 m_value3, str m_text1, str m_text2, str m_text3, i64 m_value7, i64 "
     "m_value8, list<VxItemCountInfo> m_items"},
    {"VxEventDayRecvInfo", "u64 m_eventId, i64 m_value2"},
    {"VxGambleRecordAdInfo",
     "u64 m_firstId, i32 m_entryKey, i32 m_value3, str m_text, i64 m_value5, u64 m_value6"},
    {"VxChannelInfo", "u16 m_value1, u16 m_value2, i64 m_value3"},
    {"VxChatSenderPartInfo", "u8 m_value1, u16 m_value2"},
    {"VxChatSenderInfo",
     "VxUserKeyInfo m_key, i32 m_value2, u16 m_value3, str m_text, i32 m_value5, list<u32> m_values, "
     "list<VxChatSenderPartInfo> m_parts"},
    {"VxChatBodyInfo", "u8 m_value1, i32 m_value2, i32 m_value3, i32 m_value4, str m_message"},
    {"VxChatLogSender", "u64 m_firstId, VxChatSenderInfo m_sender"},
    {"VxChatLogEntry", "VxChatLogSender m_sender, VxChatBodyInfo m_body"},
    {"VxBlockUserInfo", "u64 m_userId, str m_name"},
    {"VxMailNetInfo",
     "u64 m_mailId, i32 m_value2, u64 m_value3, str m_text1, str m_text2, list<VxItemCountInfo> m_items"},
    {"VxNoticeNetInfo", "u64 m_noticeId, str m_text1, str m_text2, str m_text3, str m_text4, i32 m_langCode"},
    {"VxSimpleNoticeInfo", "u64 m_noticeId, str m_text1, str m_text2, str m_text3, i32 m_value5"},
    {"VxRankScore", "u64 m_firstId, i32 m_rank, f64 m_score"},
    {"VxRankChangeInfo", "i32 m_value1, VxRankScore m_before, VxRankScore m_after"},
    {"VxMyRankNetInfo", "i32 m_rankKey, VxRankScore m_score"},
    {"VxRankEntryInfo", "VxRankScore m_score, VxUserProfileInfo m_profile, list<u32> m_values"},
    {"VxRankListInfo", "i32 m_rankKey, list<VxRankEntryInfo> m_entries"},
    {"VxRecommendNetInfo", "u64 m_firstId, u64 m_key, str m_text, VxUserProfileInfo m_profile"},
    {"VxRecommendMasterInfo", "u64 m_firstId, i32 m_value2, str m_text"},
    {"VxRecommendSlotInfo", "u64 m_firstId, i32 m_value2, i32 m_value3, VxUserProfileInfo m_profile"},
    {"VxRecommendQuestInfo", "u64 m_firstId, list<i32> m_values"},
    {"VxBuyRecordAdInfo",
     "u64 m_firstId, i32 m_shopId, i32 m_value3, str m_text, i64 m_elapsedSeconds, u64 m_value6"},
    {"VxBuyRecordRotationInfo",
     "u64 m_firstId, i32 m_periodKind, i32 m_value3, i32 m_value4, i32 m_buyCount, i64 m_timeStamp"},
    {"VxBuyRecordEventInfo",
     "u64 m_firstId, u64 m_secondId, i32 m_value3, i32 m_value4, i32 m_value5, str m_text, i64 m_value7, u64 "
     "m_value8"},
    {"VxFirstBonusInfo",
     "u64 m_firstId, i32 m_value2, i32 m_value3, i32 m_value4, str m_text, i64 m_value6, u64 m_value7"},
    {"VxTimeStampInfo", "i64 m_periodStamp2, i64 m_periodStamp1, i64 m_periodStamp0, i64 m_stamp4"},
    {"VxPackagePresentInfo",
     "u64 m_id, i32 m_value2, i32 m_value3, i64 m_value4, i32 m_value5, i32 m_active"},
    {"VxPackageAchieveInfo", "u64 m_packageId, i32 m_value2, i32 m_value3, i64 m_value4, i32 m_value5"},
    {"VxBattlePassPackageInfo",
     "u64 m_firstId, i32 m_value2, u64 m_packageKey, i64 m_value4, str m_text, i32 m_remainMinutes"},
    {"VxPackageNetInfo",
     "u64 m_packageId, i32 m_value2, i32 m_value3, i64 m_value4, i32 m_value5, i32 m_value6"},
    {"VxPresetSlotInfo", "u64 m_firstId, u32 m_value2"},
    {"VxPresetNetInfo", "u64 m_firstId, u8 m_value2, list<VxPresetSlotInfo> m_slots"},
};

// The message tables: every body by message id name.
const Layout kBodies[] = {
    {"C2HS_KEEP_ALIVE", "u8 m_reserved"},
    {"HS2C_KEEP_ALIVE", ""},
    {"C2HS_CHECK_VERSION", "u8 m_reserved, VxClientVersionInfo m_versionInfo"},
    {"HS2C_CIPHER_KEY", "i16 m_keyIndex, list<u8> m_key"},
    {"HS2C_SESSION_KICKED", "u16 m_kickCode"},
    {"HS2C_RESULT_ERROR", "u16 m_errorCode"},
    {"HS2C_TASK_ERROR", ""},
    {"HS2C_TASK_PROCESSING", ""},
    {"C2HS_AUTH_CHANGE_TO_APPLE_GAME_CENTER",
     "u32 m_transactionId, u8 m_reserved, str m_identity, str m_playerId, str m_keyUrl, list<u8> "
     "m_signature, list<u8> m_salt, u64 m_timestamp, str m_deviceId"},
    {"C2HS_AUTH_CHANGE_TO_APPLE", "u32 m_transactionId, str m_token"},
    {"C2HS_AUTH_CHANGE_TO_GUEST", "u32 m_transactionId, str m_deviceId"},
    {"C2HS_AUTH_CHANGE_TO_FACEBOOK", "u32 m_transactionId, str m_token"},
    {"C2HS_AUTH_CHANGE_TO_GOOGLE_BEGIN", "u32 m_transactionId"},
    {"C2HS_AUTH_CHANGE_TO_GOOGLE_TOKEN", "u32 m_transactionId, str m_tokenChunk"},
    {"C2HS_AUTH_CHANGE_TO_GOOGLE_END", "u32 m_transactionId, u8 m_flag, str m_mail, str m_deviceId"},
    {"HS2C_AUTH_CHANGE_COMPLETE", "u16 m_result, i32 m_connectType"},
    {"C2HS_AUTH_CHANGE_TO_GUEST_CHECK", "u32 m_transactionId, str m_deviceId"},
    {"HS2C_AUTH_CHANGE_TO_GUEST_CHECK", "u16 m_result"},
    {"C2HS_EXCUTE_COMMAND", "u8 m_reserved"},
    {"HS2C_ACCOUNT_INFO", "VxAccountNetInfo m_accountInfo"},
    {"HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER", "VxUserProfileInfo m_profileInfo"},
    {"HS2C_HUNTER_INFOS", "list<VxCharacterNetInfo> m_hunterInfos"},
    {"HS2C_HUNTER_INFO", "VxCharacterNetInfo m_hunterInfo"},
    {"HS2C_HUNTER_SIMPLE_INFO", "VxUserProfileInfo m_profileInfo"},
    {"HS2C_HUNTER_SHARE_INFO", "VxHunterShareInfo m_shareInfo"},
    {"HS2C_HUNTER_PASSIVE_LEVEL", "list<VxPassiveLevelInfo> m_passiveLevelInfos"},
    {"HS2C_HUNTER_MASTERY_LEVEL", "list<VxMasteryLevelInfo> m_masteryLevelInfos"},
    {"HS2C_HUNTER_TUTORIAL_INFO", "VxTutorialNetInfo m_tutorialInfo"},
    {"HS2C_HUNTER_RECORD_INFOS", "list<VxHunterRecordInfo> m_recordInfos"},
    {"HS2C_HUNTER_PASSIVE_LEVEL_DUEL_PARTNER", "list<VxPassiveLevelInfo> m_passiveLevelInfos"},
    {"C2HS_HUNTER_LOGIN", "u32 m_transactionId, u64 m_accountId, i32 m_otpKey"},
    {"HS2C_HUNTER_LOGIN", "u16 m_result"},
    {"C2HS_HUNTER_LOGIN_RETRY", "u64 m_accountId, i32 m_otpKey"},
    {"HS2C_HUNTER_LOGIN_RETRY", "u16 m_result, i32 m_otpKey"},
    {"C2HS_HUNTER_CREATE", "u32 m_transactionId, u32 m_value1, u32 m_value2, str m_nickName"},
    {"HS2C_HUNTER_CREATE", "u16 m_result"},
    {"C2HS_HUNTER_SELECT", "u32 m_transactionId, u64 m_hunterId, i32 m_language"},
    {"HS2C_HUNTER_SELECT", "u64 m_hunterId"},
    {"C2HS_HUNTER_REPAIR", "u32 m_transactionId"},
    {"HS2C_HUNTER_REPAIR", "u16 m_result"},
    {"C2HS_HUNTER_SELECT_LANGUAGE", "u32 m_transactionId, i32 m_language"},
    {"HS2C_HUNTER_SELECT_LANGUAGE", "u16 m_result"},
    {"C2HS_HUNTER_NICK_NAME_UPDATE", "u32 m_transactionId, str m_nickName"},
    {"HS2C_HUNTER_NICK_NAME_UPDATE", "u16 m_result, str m_nickName"},
    {"C2HS_HUNTER_SKILL_NAME_UPDATE", "u32 m_transactionId, str m_arenaMent"},
    {"HS2C_HUNTER_SKILL_NAME_UPDATE", "u16 m_result, str m_arenaMent"},
    {"C2HS_HUNTER_PASSIVE_LEVEL_UPDATE", "u32 m_transactionId, u16 m_passiveId, i64 m_level"},
    {"HS2C_HUNTER_PASSIVE_LEVEL_UPDATE", "u16 m_result, u16 m_passiveId, i64 m_level"},
    {"C2HS_HUNTER_PASSIVE_LEVEL_RESET", "u32 m_transactionId"},
    {"HS2C_HUNTER_PASSIVE_LEVEL_RESET", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_HUNTER_MASTERY_LEVEL_UPDATE", "u32 m_transactionId, u16 m_masteryId, i32 m_level"},
    {"HS2C_HUNTER_MASTERY_LEVEL_UPDATE", "u16 m_result, u16 m_masteryId, i32 m_level"},
    {"C2HS_HUNTER_TUTORIAL_REWARD", "u32 m_transactionId, i32 m_questId"},
    {"HS2C_HUNTER_TUTORIAL_REWARD", "u16 m_result, i32 m_questId, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_HUNTER_REVIEW_FLAG_UPDATE", "u32 m_transactionId"},
    {"HS2C_HUNTER_REVIEW_FLAG_UPDATE", "u16 m_result"},
    {"C2HS_DUNGEON_KNOCK", "u32 m_transactionId, u16 m_dungeonType"},
    {"HS2C_DUNGEON_KNOCK", "u16 m_result, u16 m_dungeonType"},
    {"C2HS_DUNGEON_ENTER", "u32 m_transactionId, u16 m_dungeonType, u64 m_dungeonId"},
    {"HS2C_DUNGEON_ENTER", "u16 m_result, u16 m_dungeonType, u64 m_dungeonId, i32 m_value"},
    {"C2HS_DUNGEON_READY", "u32 m_transactionId, u16 m_dungeonType, u64 m_dungeonId"},
    {"HS2C_DUNGEON_READY", "u16 m_result, u16 m_dungeonType"},
    {"C2HS_DUNGEON_LEAVE", "u32 m_transactionId, VxDungeonResultInfo m_resultInfo"},
    {"C2HS_DUNGEON_LEAVE_WORLD_BOSS", "u32 m_transactionId, VxWorldBossResultInfo m_resultInfo"},
    {"C2HS_DUNGEON_LEAVE_TREASURE",
     "u32 m_transactionId, VxDungeonResultInfo m_resultInfo, list<VxMonsterKillInfo> m_killInfos"},
    {"C2HS_DUNGEON_LEAVE_CHICKEN_WORLD",
     "u32 m_transactionId, VxDungeonResultInfo m_resultInfo, list<VxMonsterKillInfo> m_killInfos"},
    {"HS2C_DUNGEON_LEAVE",
     "u16 m_result, VxDungeonResultInfo m_resultInfo, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_DUNGEON_OPEN", "u32 m_transactionId, u16 m_dungeonType"},
    {"HS2C_DUNGEON_OPEN", "u16 m_result, u16 m_dungeonType"},
    {"C2HS_DUNGEON_REWARD", "u32 m_transactionId, u16 m_dungeonType, u64 m_dungeonId"},
    {"HS2C_DUNGEON_REWARD",
     "u16 m_result, u16 m_dungeonType, u64 m_dungeonId, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_DUNGEON_QUICK_CLEAR", "u32 m_transactionId, u16 m_dungeonType, i32 m_step, i32 m_count"},
    {"HS2C_DUNGEON_QUICK_CLEAR",
     "u16 m_result, VxDungeonResultInfo m_resultInfo, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_DUNGEON_PAUSE_PLAY", "u32 m_transactionId, u16 m_dungeonType, bool m_isPause"},
    {"HS2C_DUNGEON_PAUSE_PLAY", "u16 m_result, u16 m_dungeonType, bool m_isPause, i32 m_playTime"},
    {"C2HS_DUNGEON_ARENA_RESULT_GET", "u32 m_transactionId, i32 m_dungeonType"},
    {"HS2C_DUNGEON_ARENA_RESULT_GET", "u16 m_result, i32 m_value"},
    {"C2HS_DUNGEON_MONSTER_KILL_UPDATE",
     "u32 m_transactionId, i32 m_dungeonType, list<VxMonsterKillInfo> m_killInfos"},
    {"HS2C_DUNGEON_MONSTER_KILL_UPDATE", "u16 m_result, i32 m_value"},
    {"HS2C_DUNGEON_STAGE_INFO", "u64 m_currentStage, u64 m_topStage"},
    {"HS2C_DUNGEON_MONSTER_INFOS_CLEAR", "i32 m_value"},
    {"HS2C_DUNGEON_MONSTER_INFOS", "list<VxMonsterNetInfo> m_monsterInfos"},
    {"HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR", "i32 m_value"},
    {"HS2C_DUNGEON_MONSTER_STAGE_INFOS", "list<VxMonsterNetInfo> m_monsterInfos"},
    {"HS2C_DUNGEON_FLASH_MONSTER_INFOS", "list<VxFlashMonsterInfo> m_monsterInfos"},
    {"HS2C_DUNGEON_FLASH_VICTORY_INFO", "VxFlashVictoryInfo m_victoryInfo"},
    {"HS2C_DUNGEON_FLASH_REWARD_INFO", "VxSeasonRewardInfo m_rewardInfo"},
    {"HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS", "list<VxWorldBossAttackInfo> m_attackInfos"},
    {"HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME", "i64 m_rewardTime"},
    {"HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS", "list<VxAutoHuntItemInfo> m_itemInfos"},
    {"HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY",
     "list<VxAutoHuntCurrencyInfo> m_currencyInfos"},
    {"HS2C_DUNGEON_ARCADE_INFOS", "list<VxArcadeDungeonInfo> m_arcadeInfos"},
    {"HS2C_DUNGEON_ELEMENT_INFOS", "list<VxElementDungeonNetInfo> m_elementInfos"},
    {"HS2C_DUNGEON_ELEMENT_OPEN_INFOS", "list<i32> m_openElements"},
    {"HS2C_DUNGEON_TREASURE_INFOS", "VxTreasureDungeonInfo m_treasureInfo"},
    {"HS2C_DUNGEON_GATEWAY_INFO", "VxGatewayDungeonInfo m_gatewayInfo"},
    {"HS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS", "VxWorldBossPersonalInfo m_personalInfo"},
    {"HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS", "VxWorldBossSeasonInfo m_seasonInfo"},
    {"HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS", "VxSeasonRewardInfo m_rewardInfo"},
    {"HS2C_DUNGEON_CHALLENGE_TOWER_VICTORY_INFO", "f64 m_value1, f64 m_value2, i32 m_value3"},
    {"HS2C_DUNGEON_ARENA_MY_INFO", "i32 m_slot, VxArenaHunterInfo m_hunterInfo"},
    {"HS2C_DUNGEON_ARENA_VICTORY_INFO",
     "i32 m_value1, f64 m_value2, f64 m_value3, i32 m_value4, i32 m_value5, i32 m_value6, i32 m_value7, "
     "list<VxGainedItemInfo> m_getItems"},
    {"HS2C_DUNGEON_ARENA_MATCHING_INFOS", "i32 m_listType, list<VxArenaHunterInfo> m_hunterInfos"},
    {"HS2C_DUNGEON_ARENA_REWARD_INFOS", "VxSeasonRewardInfo m_rewardInfo"},
    {"HS2C_DUNGEON_ARENA_RESULT_INFOS", "list<VxArenaResultInfo> m_resultInfos"},
    {"HS2C_DUNGEON_ARENA_SELECT_HUNTER", "i32 m_slot, VxArenaHunterInfo m_hunterInfo"},
    {"HS2C_DUNGEON_GUARDIAN_BRIDGE_INFO", "VxGuardianBridgeInfo m_bridgeInfo"},
    {"HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS", "VxSeasonRewardInfo m_rewardInfo"},
    {"HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS", "VxGuardianBridgeSeasonInfo m_seasonInfo"},
    {"HS2C_DUNGEON_GUARDIAN_BRIDGE_PERSONAL_INFOS", "VxGuardianBridgeNetInfo m_bridgeInfo"},
    {"HS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING", "list<VxGuardianBridgeNetInfo> m_bridgeInfos"},
    {"HS2C_DUNGEON_STAGE_SEASON_INFOS", "VxStageSeasonInfo m_seasonInfo"},
    {"HS2C_DUNGEON_STAGE_REWARD_INFOS", "VxStageRankRewardInfo m_rewardInfo"},
    {"HS2C_DUNGEON_NOTICE_OPEN", "u64 m_value"},
    {"HS2C_DUNGEON_NOTICE_CLOSE", "u64 m_value"},
    {"C2HS_ITEM_USE", "u32 m_transactionId, u64 m_uniqueId, i32 m_count"},
    {"C2HS_ITEM_USE_SELECT", "u32 m_transactionId, u64 m_uniqueId, u32 m_itemCode"},
    {"C2HS_ITEM_MOUNT", "u32 m_transactionId, u64 m_uniqueId, u16 m_presetIndex"},
    {"C2HS_ITEM_MOUNT_SKILL", "u32 m_transactionId, u64 m_uniqueId, u16 m_presetIndex, u16 m_slotIndex"},
    {"C2HS_ITEM_UNMOUNT", "u32 m_transactionId, u64 m_uniqueId, u16 m_presetIndex"},
    {"C2HS_ITEM_LOCK", "u32 m_transactionId, u8 m_lockValue, list<u64> m_uniqueIds"},
    {"C2HS_ITEM_COMBINATION", "u32 m_transactionId, u32 m_itemCode, i32 m_count"},
    {"C2HS_ITEM_COMBINATION_MULTI", "u32 m_transactionId, i32 m_itemKind"},
    {"C2HS_ITEM_COMBINATION_RESEARCH",
     "u32 m_transactionId, i32 m_itemKind, list<VxItemUseAmount> m_useAmounts"},
    {"C2HS_ITEM_TRANCEND", "u32 m_transactionId, u64 m_uniqueId"},
    {"C2HS_ITEM_TRANSCEND_HOLY", "u32 m_transactionId, i32 m_subKind"},
    {"C2HS_ITEM_ENCHANT", "u32 m_transactionId, u64 m_uniqueId, i32 m_count"},
    {"C2HS_ITEM_DECOMPOSITION", "u32 m_transactionId, u64 m_uniqueId, i32 m_count"},
    {"C2HS_ITEM_IDENTIFY", "u32 m_transactionId, u64 m_uniqueId"},
    {"C2HS_ITEM_DISCOVERY_REWARD", "u32 m_transactionId, u64 m_value"},
    {"C2HS_ITEM_EXCHANGE", "u32 m_transactionId, u64 m_uniqueId, i64 m_amount"},
    {"C2HS_ITEM_OPTION_ALLOC", "u32 m_transactionId, u64 m_uniqueId, i32 m_changeKind"},
    {"C2HS_ITEM_OPTION_LOCK", "u32 m_transactionId, u64 m_uniqueId, i32 m_optionIndex, i32 m_lockFlag"},
    {"HS2C_ITEM_USE", "u16 m_result, u64 m_uniqueId, i32 m_count, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_USE_SELECT",
     "u16 m_result, u64 m_uniqueId, u32 m_itemCode, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_MOUNT", "u16 m_result, u64 m_uniqueId, u16 m_presetIndex"},
    {"HS2C_ITEM_MOUNT_SKILL", "u16 m_result, u64 m_uniqueId, u16 m_presetIndex, u16 m_slotIndex"},
    {"HS2C_ITEM_UNMOUNT", "u16 m_result, i32 m_itemKind, u64 m_uniqueId, u16 m_presetIndex, i32 m_slotIndex"},
    {"HS2C_ITEM_LOCK", "u16 m_result"},
    {"HS2C_ITEM_COMBINATION", "u16 m_result, u32 m_itemCode, i32 m_count, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_COMBINATION_MULTI", "u16 m_result, i32 m_itemKind, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_COMBINATION_RESEARCH", "u16 m_result, i32 m_itemKind, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_TRANCEND", "u16 m_result, u64 m_uniqueId, i32 m_value"},
    {"HS2C_ITEM_TRANSCEND_HOLY", "u16 m_result"},
    {"HS2C_ITEM_ENCHANT", "u16 m_result, u64 m_uniqueId, i32 m_value"},
    {"HS2C_ITEM_DECOMPOSITION", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_IDENTIFY", "u16 m_result, u64 m_uniqueId, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_DISCOVERY_REWARD", "u16 m_result, u64 m_value, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_EXCHANGE", "u16 m_result, u64 m_uniqueId, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ITEM_OPTION_ALLOC", "u16 m_result, u64 m_uniqueId"},
    {"HS2C_ITEM_OPTION_LOCK", "u16 m_result, u64 m_uniqueId"},
    {"HS2C_ITEM_INFOS", "list<VxItemNetInfo> m_itemInfos"},
    {"HS2C_ITEM_INFOS_RUNE", "list<VxRuneNetInfo> m_runeInfos"},
    {"HS2C_ITEM_VIRTUAL_CURRENCY_INFOS", "list<VxCurrencyNetInfo> m_currencyInfos"},
    {"HS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS", "list<VxCurrencyGetInfo> m_currencyGetInfos"},
    {"HS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS", "list<VxCurrencyGetInfo> m_currencyGetInfos"},
    {"HS2C_ITEM_REMOVE_INFOS", "list<u64> m_uniqueIds"},
    {"HS2C_ITEM_INFOS_DUEL_PARTNER", "list<VxItemNetInfo> m_itemInfos"},
    {"C2HS_ACHIEVEMENT_COMPLETE", "u32 m_transactionId, i32 m_value"},
    {"HS2C_ACHIEVEMENT_COMPLETE", "u16 m_result, i32 m_value1, i32 m_value2"},
    {"C2HS_ACHIEVEMENT_REWARD", "u32 m_transactionId, u64 m_eventId, i32 m_achievementKind"},
    {"HS2C_ACHIEVEMENT_REWARD", "u16 m_result, i32 m_value, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_ACHIEVEMENT_KNOCK", "u32 m_transactionId"},
    {"HS2C_ACHIEVEMENT_KNOCK", "u16 m_result, list<i32> m_banTypes"},
    {"C2HS_ABILITY_AWAKENING_OPEN", "u32 m_transactionId, i32 m_group"},
    {"HS2C_ABILITY_AWAKENING_OPEN", "u16 m_result, i32 m_group"},
    {"C2HS_ABILITY_AWAKENING_EXCUTE", "u32 m_transactionId, i32 m_group, i32 m_type"},
    {"HS2C_ABILITY_AWAKENING_EXCUTE", "u16 m_result, i32 m_group, i32 m_type"},
    {"C2HS_ABILITY_AWAKENING_RESET", "u32 m_transactionId, i32 m_group, i32 m_type"},
    {"HS2C_ABILITY_AWAKENING_RESET", "u16 m_result, i32 m_group, i32 m_type"},
    {"C2HS_BATTLE_PASS_BUY", "u32 m_transactionId, u32 m_value"},
    {"HS2C_BATTLE_PASS_BUY", "u16 m_result, u32 m_value, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_BATTLE_PASS_REWARD", "u32 m_transactionId, VxBattlePassRewardKey m_rewardKey"},
    {"HS2C_BATTLE_PASS_REWARD", "u16 m_result, i32 m_battlePassKind, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_EVENT_REWARD", "u32 m_transactionId, VxEventRewardKey m_rewardKey"},
    {"HS2C_EVENT_REWARD", "u16 m_result, VxEventRewardKey m_rewardKey, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_GAMBLE_ITEM", "u32 m_transactionId, u32 m_gambleKind, i32 m_count"},
    {"HS2C_GAMBLE_ITEM", "u16 m_result, u32 m_gambleKind, i32 m_value, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_GAMBLE_REWARD", "u32 m_transactionId, u32 m_gambleKind"},
    {"HS2C_GAMBLE_REWARD", "u16 m_result, u32 m_gambleKind, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_ACHIEVEMENT_INFOS", "list<VxAchieveNetInfo> m_achieveInfos"},
    {"HS2C_ACHIEVEMENT_EVENT_INFOS", "list<VxAchieveEventNetInfo> m_achieveEventInfos"},
    {"HS2C_BATTLE_PASS_INFOS", "list<VxBattlePassNetInfo> m_battlePassInfos"},
    {"HS2C_BUFF_INFOS", "i32 m_buffScope, list<VxBuffNetInfo> m_buffInfos"},
    {"HS2C_BUFF_END", "i32 m_buffScope, u64 m_uniqueId"},
    {"HS2C_EVENT_INFOS", "list<VxEventNetInfo> m_eventInfos"},
    {"HS2C_EVENT_PRESENT_INFOS", "list<VxEventPresentInfo> m_presentInfos"},
    {"HS2C_EVENT_SPECIAL_INFOS", "list<VxEventSpecialInfo> m_specialInfos"},
    {"HS2C_EVENT_SPECIAL_REPEAT_INFOS", "list<VxEventSpecialInfo> m_specialInfos"},
    {"HS2C_EVENT_DAY_OF_THE_WEEK_INFOS", "list<VxEventDayInfo> m_dayInfos"},
    {"HS2C_EVENT_DAILY_ACTIVE_INFOS", "list<VxDailyActiveInfo> m_dailyActiveInfos"},
    {"HS2C_EVENT_SEASON_REWARD_INFOS", "VxEventSeasonRewardInfo m_seasonRewardInfo"},
    {"HS2C_EVENT_RECV_INFOS", "list<VxEventRecvInfo> m_recvInfos"},
    {"HS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS", "list<VxEventDayRecvInfo> m_dayRecvInfos"},
    {"HS2C_EVENT_END", "u64 m_eventId"},
    {"HS2C_EVENT_DAY_OF_THE_WEEK_END", "u64 m_eventId"},
    {"HS2C_EVENT_SPECIAL_END", "u64 m_eventId"},
    {"HS2C_ACHIEVEMENT_EVENT_END", "u64 m_eventId"},
    {"HS2C_GAMBLE_RECORD_AD_INFOS", "list<VxGambleRecordAdInfo> m_recordAdInfos"},
    {"HS2C_ABILITY_AWAKENING_INFOS", "list<VxAwakeningNetInfo> m_awakeningInfos"},
    {"HS2C_ABILITY_AWAKENING_LEVEL_INFOS", "list<VxAwakeningLevelInfo> m_awakeningLevelInfos"},
    {"HS2C_ABILITY_AWAKENING_INFOS_DUEL_PARTNER", "list<VxAwakeningNetInfo> m_awakeningInfos"},
    {"HS2C_COMMUNITY_ENTER", "u16 m_result, i32 m_userCount, VxChannelInfo m_channelInfo"},
    {"C2HS_COMMUNITY_SELECT", "u32 m_transactionId, VxChannelInfo m_channelInfo"},
    {"HS2C_COMMUNITY_SELECT", "u16 m_result, i32 m_userCount, VxChannelInfo m_channelInfo"},
    {"C2HS_COMMUNITY_BLOCK_LIST_GET", "u32 m_transactionId"},
    {"HS2C_COMMUNITY_BLOCK_LIST_GET", "u16 m_result"},
    {"C2HS_COMMUNITY_BLOCK_INSERT", "u32 m_transactionId, u64 m_userId"},
    {"HS2C_COMMUNITY_BLOCK_INSERT", "u16 m_result, u64 m_userId"},
    {"C2HS_COMMUNITY_BLOCK_REMOVE", "u32 m_transactionId, u64 m_userId"},
    {"HS2C_COMMUNITY_BLOCK_REMOVE", "u16 m_result, u64 m_userId"},
    {"C2HS_COMMUNITY_CHAT_MSG", "u16 m_chatKind, str m_message"},
    {"HS2C_COMMUNITY_CHAT_MSG", "VxChatSenderInfo m_senderInfo, u16 m_chatKind, VxChatBodyInfo m_bodyInfo"},
    {"C2HS_COMMUNITY_CHAT_MSG_ITEM", "u16 m_chatKind, str m_itemName, VxItemNetInfo m_itemInfo"},
    {"HS2C_COMMUNITY_CHAT_MSG_ITEM",
     "VxChatSenderInfo m_senderInfo, u16 m_chatKind, VxChatBodyInfo m_bodyInfo, VxItemNetInfo m_itemInfo"},
    {"C2HS_CUPON_REWARD", "u32 m_transactionId, str m_couponCode"},
    {"HS2C_CUPON_REWARD", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_CUPON_REWARD_TOLVA", "u32 m_transactionId, str m_couponCode"},
    {"C2HS_MAIL_READ", "u32 m_transactionId, list<u64> m_mailIds"},
    {"HS2C_MAIL_READ", "u16 m_result, list<u64> m_mailIds"},
    {"HS2C_COMMUNITY_BLOCK_INFOS", "list<VxBlockUserInfo> m_blockInfos"},
    {"HS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR", "i32 m_value"},
    {"HS2C_COMMUNITY_CHAT_MSG_LOG", "VxChannelInfo m_channelInfo, list<VxChatLogEntry> m_logEntries"},
    {"HS2C_CUMMUNITY_CURR_USER_COUNT", "u16 m_value1, i32 m_value2"},
    {"HS2C_NOTICE", "list<VxNoticeNetInfo> m_noticeInfos"},
    {"HS2C_NOTICE_SIMPLE", "list<VxSimpleNoticeInfo> m_simpleNoticeInfos"},
    {"HS2C_MAIL_INFOS", "list<VxMailNetInfo> m_mailInfos"},
    {"C2HS_PRESET_EXPANSION", "u32 m_transactionId, u16 m_presetKind, i32 m_value"},
    {"HS2C_PRESET_EXPANSION", "u16 m_result, u16 m_presetKind, i32 m_value"},
    {"C2HS_PRESET_EXPANSION_SLOT", "u32 m_transactionId, u16 m_presetKind, i32 m_step"},
    {"HS2C_PRESET_EXPANSION_SLOT", "u16 m_result, u16 m_presetKind, i32 m_step"},
    {"C2HS_PRESET_SELECT", "u32 m_transactionId, u16 m_presetKind, u16 m_presetIndex"},
    {"HS2C_PRESET_SELECT", "u16 m_result, u16 m_presetKind, u16 m_presetIndex"},
    {"C2HS_PACKAGE_REWARD", "u32 m_transactionId, u64 m_packageId, u32 m_rewardKey"},
    {"HS2C_PACKAGE_REWARD", "u16 m_result, u64 m_packageId, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_RECOMMAND_SLAVE_INSERT", "u32 m_transactionId, str m_nickName"},
    {"HS2C_RECOMMAND_SLAVE_INSERT", "u16 m_result, str m_nickName"},
    {"C2HS_RECOMMAND_SLAVE_CANCEL", "u32 m_transactionId"},
    {"HS2C_RECOMMAND_SLAVE_CANCEL", "u16 m_result"},
    {"C2HS_RECOMMAND_SLAVE_REWARD", "u32 m_transactionId"},
    {"HS2C_RECOMMAND_SLAVE_REWARD", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_RECOMMAND_SLAVE_RESET", "u32 m_transactionId"},
    {"HS2C_RECOMMAND_SLAVE_RESET", "u16 m_result"},
    {"C2HS_RECOMMAND_MASTER_ACCEPT", "u32 m_transactionId, u64 m_userId, i32 m_slotIndex"},
    {"HS2C_RECOMMAND_MASTER_ACCEPT", "u16 m_result, i32 m_slotIndex, u64 m_userId"},
    {"C2HS_RECOMMAND_MASTER_REJECT", "u32 m_transactionId, u64 m_userId"},
    {"HS2C_RECOMMAND_MASTER_REJECT", "u16 m_result, u64 m_userId"},
    {"C2HS_RECOMMAND_MASTER_REWARD", "u32 m_transactionId, i32 m_slotIndex"},
    {"HS2C_RECOMMAND_MASTER_REWARD", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_RECOMMAND_MASTER_DELETE", "u32 m_transactionId, i32 m_slotIndex"},
    {"HS2C_RECOMMAND_MASTER_DELETE", "u16 m_result, i32 m_slotIndex"},
    {"C2HS_RECOMMAND_MASTER_SLAVE_LIST", "u32 m_transactionId"},
    {"HS2C_RECOMMAND_MASTER_SLAVE_LIST", "u16 m_result"},
    {"C2HS_RANK_GET", "u32 m_transactionId, i32 m_rankType"},
    {"HS2C_RANK_GET", "u16 m_result, i32 m_rankType"},
    {"C2HS_SHOP_ENTER", "u32 m_transactionId, i32 m_shopType"},
    {"HS2C_SHOP_ENTER", "u16 m_result, i32 m_shopType"},
    {"C2HS_SHOP_BUY", "u32 m_transactionId, i32 m_shopType, u32 m_shopIndex, i32 m_count"},
    {"HS2C_SHOP_BUY", "u16 m_result, i32 m_shopType, u32 m_shopIndex, list<VxGainedItemInfo> m_getItems"},
    {"C2HS_SHOP_REQUEST_AD", "u32 m_transactionId, u32 m_shopType, u32 m_shopIndex"},
    {"HS2C_SHOP_REQUEST_AD", "u16 m_result, u32 m_shopType, u32 m_shopIndex"},
    {"C2HS_SHOP_BUY_AD_ALL", "u32 m_transactionId"},
    {"HS2C_SHOP_BUY_AD_ALL", "u16 m_result, list<VxGainedItemInfo> m_getItems"},
    {"HS2C_PRESET_INFOS", "list<VxPresetNetInfo> m_presetInfos"},
    {"HS2C_PRESET_SKILL_INFOS", "list<VxPresetNetInfo> m_presetInfos"},
    {"HS2C_PACKAGE_DAILY_PRESENT_INFOS", "list<VxPackagePresentInfo> m_presentInfos"},
    {"HS2C_PACKAGE_ACHIEVEMENT_INFOS", "list<VxPackageAchieveInfo> m_achieveInfos"},
    {"HS2C_PACKAGE_UNIQUE_INFOS", "list<VxPackageNetInfo> m_packageInfos"},
    {"HS2C_PACKAGE_BATTLE_PASS_INFOS", "list<VxBattlePassPackageInfo> m_battlePassPackageInfos"},
    {"HS2C_RECOMMAND_INFOS", "list<VxRecommendNetInfo> m_recommendInfos"},
    {"HS2C_RECOMMAND_MASTER_INFO", "VxRecommendMasterInfo m_masterInfo"},
    {"HS2C_RECOMMAND_MASTER_SLOT_INFO", "list<VxRecommendSlotInfo> m_slotInfos"},
    {"HS2C_RECOMMAND_QUEST_INFOS", "list<VxRecommendQuestInfo> m_questInfos"},
    {"HS2C_RANKING_MY", "VxMyRankNetInfo m_myRankInfo"},
    {"HS2C_RANKING_LIST", "VxRankListInfo m_rankListInfo"},
    {"HS2C_RANKING_CLEAR", "u8 m_value"},
    {"HS2C_RANKING_CHANGE_INFO", "VxRankChangeInfo m_rankChangeInfo"},
    {"HS2C_SHOP_SELLING_ITEM_INFOS", "list<u32> m_shopIndexes"},
    {"HS2C_SHOP_RECORD_INFOS", "i32 m_shopType, list<VxBuyRecordAdInfo> m_recordInfos"},
    {"HS2C_SHOP_RECORD_ROTATION_INFOS", "list<VxBuyRecordRotationInfo> m_recordInfos"},
    {"HS2C_SHOP_RECORD_EVENT_INFOS", "list<VxBuyRecordEventInfo> m_recordInfos"},
    {"HS2C_SHOP_RECORD_BONUS_MONTH_INFOS", "list<VxFirstBonusInfo> m_firstBonusInfos"},
};

// Finds the field list of a record by scanning kRecords. It serves the record test directly and
// GoldenBuilder for inline records, list elements and bases; bodies are not searched, so a layout
// can embed records only. No record may contain itself, directly or through another one, because
// the builder expands these lists recursively and would not stop.
std::string_view RecordWords(std::string_view name) {
    // The first row with the name wins. A second row of the same name would go unused here, and
    // CheckCoverage reports it as a duplicate.
    for (const Layout& l : kRecords)
        if (l.name == name) return l.fields;
    // This is a non-fatal failure: it marks the test as failed but lets it run on, so one missing
    // or misspelt row does not hide the results for the remaining types.
    ADD_FAILURE() << "no record table for " << name;
    // An empty list makes the builder add neither bytes nor lines for this record, so the
    // comparisons in CheckGolden usually fail as well. The message above names the cause.
    return {};
}

// Prints a double for the line comparison. Seventeen significant digits are enough to tell any two
// different finite doubles apart, so equal text means an equal value; a shorter format could hide
// a small difference. Both the expected and the read lines go through here, so they can differ
// only by value. -3.5 prints as "-3.5".
std::string Real(double v) {
    // The longest finite result needs a sign, 17 digits, a point and an exponent such as e-308,
    // which makes 24 characters and the terminator, so 40 leaves room.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Looks at the first letter only, so it is meaningful just for the integer words i16 to u64, and
// the word must not be empty. The one caller asks after IntegerWidth has returned a positive
// width, which ensures both.
bool IsSigned(std::string_view word) {
    return word[0] == 'i';
}

// Bytes of an integer wire type other than u8; 0 for every other type.
int IntegerWidth(std::string_view word) {
    // The u8 and bool words are left out because GoldenBuilder::Value gives them rules of their
    // own before it asks for a width.
    if (word == "i16" || word == "u16") return 2;
    if (word == "i32" || word == "u32") return 4;
    if (word == "i64" || word == "u64") return 8;
    // Zero means "not one of these integers" and lets the caller go on to its f64 and str
    // branches; it is not an error by itself.
    return 0;
}

// The bytes of a layout's fields, little-endian, and the lines the fields should read back as. Scalar
// number k of the object takes a value built from k with the type's top bit set.
class GoldenBuilder {
public:
    // Expands one field list, appending to the bytes and lines gathered so far. It calls itself
    // through Value for inline records and directly for bases, and all levels share the same
    // buffers and the same counter. For "u32 m_itemCode, i32 m_count" on a fresh builder the bytes
    // are 15 00 00 80 25 00 00 80, and the lines are "m_itemCode u32 2147483669" and "m_count i32
    // -2147483611".
    void Fields(std::string_view fields) {
        // The stream is local to the call, so a nested expansion has its own position and the
        // outer list continues where it left off.
        std::istringstream in{std::string(fields)};
        // Splitting at commas works because no type word contains one; list<T> takes a single
        // element type. For an empty list, as in HS2C_KEEP_ALIVE, getline extracts nothing and
        // fails at once, so the loop body does not run and the golden packet body has no bytes.
        for (std::string field; std::getline(in, field, ',');) {
            std::istringstream parts(field);
            std::string type, member;
            // Extraction skips leading blanks, which matters because each piece after the first
            // begins with the blank that followed the comma. For "base VxItemNetBase" the second
            // word is a record name and not a member.
            parts >> type >> member;
            // A base is written in place without the brace lines that an inline record gets. Its
            // fields then stand at the same level as the derived record's own, which is how
            // FieldLines must see them when ForEachField walks the object. Writing it as an inline
            // record would keep the bytes equal but break the line comparison.
            if (type == "base")
                Fields(RecordWords(member));
            else
                Value(type, member);
        }
    }

    // Complete only after Fields has returned. Both accessors return references to members, so the
    // builder has to outlive whatever uses them; CheckGolden keeps it as a local for the whole
    // check.
    const Bytes& bytes() const { return m_bytes; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    // One value of type w held by `member`; its lines begin with the member.
    void Value(const std::string& w, const std::string& member) {
        // The blank is added here because callers pass the bare member name. FieldLines::Value
        // differs: it expects a head that already ends in a blank. The finished lines of both
        // classes must match character for character.
        const std::string head = member + " ";
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. The list and record tests come before the counter is advanced: neither a count nor
        // a brace uses up a scalar number.
        if (w.rfind("list<", 0) == 0) {
            // Removes the five characters of "list<" and the closing ">": "list<u64>" has 9
            // characters, so substr(5, 3) gives "u64". The result goes back into Value, so an
            // element may be a scalar or a record, and that record may hold lists in turn.
            const std::string element = w.substr(5, w.size() - 6);
            // The count goes before the elements as a 2-byte number, 02 00. It is the number of
            // elements, not of bytes, unlike the length in front of a text.
            Little(2, 2);
            m_lines.push_back(head + "list 2");
            // Two elements rather than one, so that an element whose Read takes too few or too
            // many bytes spoils the one after it. Each call draws new scalar numbers, so the two
            // hold different values (bools aside) and a list read in the wrong order or with one
            // element repeated shows up.
            Value(element, "[]");
            Value(element, "[]");
            return;
        }
        // An inline record puts no bytes of its own on the wire, only those of its fields. The
        // brace lines exist for the comparison alone: they pin the record's type name and the
        // place where it ends, so a field that moves from the inner record to the outer one is
        // noticed even when the bytes stay the same.
        if (w.rfind("Vx", 0) == 0) {
            m_lines.push_back(head + "{" + w);
            Fields(RecordWords(w));
            m_lines.push_back("}");
            return;
        }
        // Each scalar uses one number, including a bool, whose value does not depend on it.
        // Expected values therefore depend on the field's position: inserting a scalar into a
        // layout changes the values of the numbered fields behind it.
        const std::uint64_t k = m_next++;
        // A bool can only read back as true or false, so it cannot carry a number. It gets 1 so
        // that a field left at false does not pass.
        if (w == "bool") {
            Little(1, 1);
            m_lines.push_back(head + "bool 1");
        } else if (w == "u8") {
            // Bit 7 is set and the low seven bits come from k: k = 3 gives 0x83, which is 131.
            // Values repeat after 128 numbers, so k = 1 and k = 129 both give 129. With the top
            // bit set, a byte read as a signed type would come out negative.
            const std::uint64_t v = 0x80 | (k & 0x7F);
            Little(v, 1);
            m_lines.push_back(head + "u8 " + std::to_string(v));
        } else if (const int width = IntegerWidth(w); width > 0) {
            // Top bit set, k above the low byte: reading it with the other signedness or another
            // field's k shows.
            const int bits = 8 * width;
            // The shift is done on a 64-bit one, because for the 8-byte types it goes up to 63,
            // which would overflow an int.
            const std::uint64_t top = std::uint64_t{1} << (bits - 1);
            // For a 2-byte type and k = 3 this is 0x8000 | 0x30 | 0x5 = 0x8035, stored as 35 80.
            // The mask keeps the shifted k below the top bit, so it can neither disturb that bit
            // nor spill past the width; for two bytes the values stay distinct up to k = 2047. The
            // constant 5 keeps the low byte from being zero, so that byte cannot be mistaken for
            // padding or for a high byte.
            const std::uint64_t v = top | ((k << 4) & (top - 1)) | 0x5;
            Little(v, width);
            // The expected text is the value as its own type would print it. For a signed type all
            // bits above the width are set first, which extends the sign: 0x8035 becomes
            // 0xFFFFFFFFFFFF8035, or -32715, while u16 prints 32821. For 8 bytes the mask covers
            // every bit, its complement is zero, and the cast alone gives the negative number.
            const std::string value = IsSigned(w)
                                          ? std::to_string(static_cast<std::int64_t>(v | ~(top | (top - 1))))
                                          : std::to_string(v);
            // The type word is part of the line, so a member whose C++ type differs from the table
            // fails even where the printed number would be the same.
            m_lines.push_back(head + w + " " + value);
        } else if (w == "f64") {
            // For k = 3 this is -3.5. Adding a half keeps the value exact in binary and makes it
            // no whole number, so a field handled as an integer on the way loses its fraction and
            // shows. The minus sign sets the top bit, as for the integers.
            const double v = -(static_cast<double>(k) + 0.5);
            // Takes the bit pattern and not a converted number: -3.5 is 0xC00C000000000000 and
            // goes out as six zero bytes, then 0C C0.
            Little(std::bit_cast<std::uint64_t>(v), 8);
            m_lines.push_back(head + "f64 " + Real(v));
        } else if (w == "str") {
            // ASCII digits, then U+AC00: a byte count of two per UTF-16 unit.
            const std::string digits = "s" + std::to_string(k);
            // The length is in bytes, not characters. For k = 12 the digits text is "s12"; with
            // the extra character that makes 4 units, so the prefix is 08 00 and 8 bytes follow.
            Little(2 * (digits.size() + 1), 2);
            // Each character becomes one UTF-16 unit, low byte first, so 's' is 73 00. The cast to
            // an unsigned byte comes first so that no sign bits could reach the upper half of the
            // unit.
            for (char c : digits) Little(static_cast<std::uint8_t>(c), 2);
            // Goes out as 00 AC. A character outside ASCII needs both bytes of its unit, so a
            // reader or writer that drops the high byte fails here, which plain digits would not
            // show.
            Little(0xAC00, 2);
            // The expected text is UTF-8, since it is compared with the std::string that Read
            // fills: the one unit AC00 has to come back as the three bytes EA B0 80.
            m_lines.push_back(head + "str " + digits + "\xEA\xB0\x80");
        } else {
            // Reached by a misspelt type word in a table. Nothing is written for the field, so
            // later comparisons for this object will probably fail too; this message is the one to
            // follow.
            ADD_FAILURE() << "unknown wire type " << w;
        }
    }

    // Appends the low n bytes of v, lowest first. It works by shifts and not by copying memory, so
    // the golden bytes are the same on a host of either byte order. Bits above n bytes are dropped
    // without notice, and n must not exceed 8, where the last shift is 56.
    void Little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    // The bytes and the lines grow together and describe the same fields; a branch of Value that
    // adds one without the other makes the check fail for a correct type.
    Bytes m_bytes;
    std::vector<std::string> m_lines;
    // The number of the next scalar, counted through bases, inline records and list elements alike
    // and not reset. In VxItemNetInfo the base and its key use 1 to 8, so m_value1 gets 9. A
    // builder is therefore good for one object: a second layout run through the same one would
    // continue both the count and the bytes.
    std::uint64_t m_next = 1;
};

// Maps a C++ integer type to its word in the tables. It is the independent half of the type check:
// the word comes from the member's declared type and is compared with the word the table gives.
template <class T>
constexpr std::string_view WordOf() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
    if constexpr (std::is_same_v<T, std::int16_t>) return "i16";
    if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
    if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
    if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
    if constexpr (std::is_same_v<T, std::int64_t>) return "i64";
    if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
    // Any other integer type, such as a signed 8-bit one, gets a word that no table uses, so its
    // line cannot match and the test fails instead of accepting the type. bool would land here
    // too, which is why FieldLines::Value handles it earlier.
    return "?";
}

// The fields of an object as lines: its own type word and value each, in wire order.
class FieldLines {
public:
    // Appends the lines of one object, in the order in which ForEachField visits the members. It
    // is also called for each inline record and list element, so nested lines land in the same
    // vector between the brace lines.
    template <wiretest::WireObject T>
    void Object(const T& object) {
        // The cast lets a const object go through ForEachField, and the callback only reads the
        // fields. Casting away const is well defined here because the object that CheckGolden
        // passes in is not itself const; keep the callback free of writes all the same.
        const_cast<T&>(object).ForEachField(
            [&](std::string_view member, auto& field) { Value(std::string(member) + " ", field); });
    }

    // Read directly by CheckGolden once Object has returned. Lines are only ever appended, so each
    // object to be compared needs a FieldLines of its own.
    std::vector<std::string> lines;

private:
    // Turns one field into lines in the exact format of GoldenBuilder::Value; a change of format
    // has to be made in both. The head comes with its trailing blank, either a member name or "[]
    // " for an element. The branch is chosen at compile time from the field's real type, never
    // from the table.
    template <class T>
    void Value(const std::string& head, const T& v) {
        // Has to come before the integral branch, because bool counts as an integral type there
        // and would be printed with the word "?".
        if constexpr (std::is_same_v<T, bool>) {
            lines.push_back(head + "bool " + (v ? "1" : "0"));
        } else if constexpr (std::is_integral_v<T>) {
            // to_string promotes a one-byte value to int, so a u8 of 0x81 prints as 129 and not as
            // a character.
            lines.push_back(head + std::string(WordOf<T>()) + " " + std::to_string(v));
        } else if constexpr (std::is_same_v<T, double>) {
            lines.push_back(head + "f64 " + Real(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            lines.push_back(head + "str " + v);
        } else if constexpr (VxIsWireList<T>::value) {
            // The size is printed as found. A list that read one element instead of two shows
            // first as "list 1" and then through the missing element lines.
            lines.push_back(head + "list " + std::to_string(v.size()));
            for (const auto& e : v) Value("[] ", e);
        } else {
            // Whatever is left must be a wire object with a kName and fields of its own. A member
            // of any other kind, an enum for instance, does not compile here and would need a new
            // branch in this function and a word in the tables.
            lines.push_back(head + "{" + std::string(T::kName));
            Object(v);
            lines.push_back("}");
        }
    }
};

// Makes one text of the lines, each ended by a newline. Comparing a single multi-line text lets
// the test framework print a difference by line, so a failure shows the wrong field next to its
// neighbours.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Reads the golden bytes of the fields into a T, checks every field and writes it back.
template <class T>
void CheckGolden(std::string_view name, std::string_view fields) {
    // Adds the object's name and its table row to every failure raised below, including those from
    // the builder. Without it a failure would not tell which of the many types was being checked.
    SCOPED_TRACE(std::string(name) + ": " + std::string(fields));
    GoldenBuilder golden;
    // Must run before bytes() and lines() are used, since it fills both.
    golden.Fields(fields);
    T object;
    VxPacketReader reader = wiretest::ReaderOf(golden.bytes());
    // A failed read is reported and ends the check of this type only. The object would be half
    // filled, so comparing it would add noise, and the plain return lets the test go on to the
    // next type.
    try {
        object.Read(reader);
    } catch (const VxPacketError& e) {
        ADD_FAILURE() << "read failed: " << e.what();
        return;
    }
    // Finds a Read that stops early, for example one without the last field of the table. This and
    // the checks below are EXPECT and not ASSERT, so one run shows all the mismatches of a type
    // together.
    EXPECT_EQ(reader.Remaining(), 0);
    FieldLines read;
    read.Object(object);
    // Compares member names, type words, values and nesting in one step. If two u64 members trade
    // places in the class, the byte count and a round trip would still agree, but the member names
    // would then stand beside each other's numbers.
    EXPECT_EQ(Joined(read.lines), Joined(golden.lines()));
    // The lines above prove only the reading side. Here the object is turned back into bytes,
    // which must equal the golden ones, so a writer with another order or width fails even though
    // the reader was right. Hex text keeps the failure message readable.
    EXPECT_EQ(wiretest::ToHex(wiretest::ToBytes(object)), wiretest::ToHex(golden.bytes()));
}

// Every type has a table entry and every entry names a type.
void CheckCoverage(std::span<const Layout> layouts, const std::set<std::string>& types) {
    // Collects the names while checking them for duplicates: insert reports false in second when
    // the name was already there. A duplicate has to be caught here, because both lookups use the
    // first row and would ignore the other.
    std::set<std::string> named;
    for (const Layout& l : layouts)
        EXPECT_TRUE(named.insert(std::string(l.name)).second) << l.name << " twice";
    // For bodies this is the only place that reports a type without a row, since the body test
    // passes over such a type. The types set must therefore hold all visited types, also those
    // that were not checked.
    for (const auto& t : types) EXPECT_EQ(named.count(t), 1u) << t << " has no table entry";
    // The opposite direction finds rows left over after a type was removed or renamed, which no
    // type would look up any more.
    for (const auto& n : named) EXPECT_EQ(types.count(n), 1u) << n << " names no type";
}

// Visits each record type with a templated lambda that takes its type as T and no arguments. A
// missing row is reported twice, by RecordWords and by the coverage check, since this test looks
// the name up without testing for it first.
TEST(GoldenFields, EveryRecordReadsItsTableBytesFieldByField) {
    std::set<std::string> types;
    VxForEachRecordType([&]<class T>() {
        const std::string name(T::kName);
        types.insert(name);
        CheckGolden<T>(name, RecordWords(name));
    });
    // Has to come after the visit, which fills the set of types.
    CheckCoverage(kRecords, types);
}

TEST(GoldenFields, EveryBodyReadsItsTableBytesFieldByField) {
    // Lookup by message id name. The keys are views of the literals in kBodies, so the map holds
    // no dangling text, and emplace keeps the first row when a name occurs twice.
    std::map<std::string_view, std::string_view> fields;
    for (const Layout& l : kBodies) fields.emplace(l.name, l.fields);
    std::set<std::string> types;
    VxForEachBodyType([&]<class T>() {
        // Drops the first six characters without comparing them: "VxPkt_HS2C_NOTICE" becomes
        // "HS2C_NOTICE", the form used in kBodies. A body type whose kName lacks the prefix would
        // lose part of its real name and be reported as having no row.
        const std::string name(T::kName.substr(std::string_view("VxPkt_").size()));
        // Recorded before the lookup, so that a body without a row still reaches the coverage
        // check.
        types.insert(name);
        // An iterator and not an empty text marks a missing row, because an empty field list is
        // valid: HS2C_TASK_ERROR has no fields and is still checked, for reading nothing and
        // writing nothing.
        const auto it = fields.find(name);
        if (it != fields.end()) CheckGolden<T>(name, it->second);
    });
    // Makes up for the silent skip above: a body type without a row fails here by name, as does a
    // row whose message no longer has a type.
    CheckCoverage(kBodies, types);
}

}  // namespace
