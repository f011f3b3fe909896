#pragma once
// VxGameInfo: the running game's state that is not the player's own: what the servers deliver about
// the running game (server list, rankings, notices, buffs, shop and draw records, rewards), what the
// client gathers during a run (drops, battle logs, hunted monster ids), and a few switches (power
// saving, draw lock, account link type, get-all reward chains, automatic option change). It counts
// the game state's, the character's and several windows' timers down once per frame with the
// unscaled frame time.
//
// Decisions:
// - Neighbours are reached through VxGameInfoLinks, so a test can stand in for them; an unset link
//   does nothing and answers "none", except the sound, the achievement progress and event countdown
//   and the hunter's stat block, which without a link come from the sound manager, the achievement
//   manager and the actor manager's own hunter. The defaults (DefaultLinks, installed with the game's
//   component list) call the real classes: the network facade for the reward requests, the game mode
//   manager, the stored-value, tutorial and new-mark systems, the main window's option change, the
//   stamina, auto-hunt and power-saving windows, the drop panel and skill slots of the main window,
//   and the order popups' item-gain popup. A chain whose request link is unset sends nothing and does
//   not start.
// - The version resource is read once by Init; a missing or malformed resource is logged as a
//   warning and leaves version "" and code 0 (LoadVersionInfo answers false; Init still answers true).
// - The rewarded-advertisement cool-down is kept within 0..600 s whatever the stored time says (a
//   clock set back must not block advertisements for longer).
// - Lookups by position take any int; a negative position is "past the end".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "data/kinds/battle_pass_kind.h"
#include "data/kinds/game_mode_type.h"
#include "data/tables/achievement_tables.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/enum_names.h"
#include "engine/object.h"
#include "model/game_records.h"
#include "model/pending_growth.h"
#include "wire/messages/records.h"

#define VX_ACCOUNT_CONNECT_TYPES(X) X(GUEST, 0) X(GOOGLE_PLAY, 1) X(APPLE, 2) X(GOOGLE, 3) X(MAX, 4)
ENGINE_ENUM(VxAccountConnectType, int, VX_ACCOUNT_CONNECT_TYPES)

class VxOptionData;
class VxItemData;
class VxItemInfo;
class VxUnitStats;

// What the game state needs of its neighbours. Every member may be left empty.
struct VxGameInfoLinks {
    // Network requests of the reward chains and the automatic option change.
    std::function<void(VxAchievementKind)> requestAchieveReward;
    std::function<void(std::uint64_t eventId, VxAchievementKind)> requestAchieveEventReward;
    std::function<void(std::int32_t passId, std::uint64_t passUid, std::int32_t line)>
        requestBattlePassReward;
    // The main window's next option change request.
    std::function<void()> sendOptionChange;
    // The progress record of a kind (null when none; defaults to the achievement manager's).
    std::function<const VxAchieveNetInfo*(VxAchievementKind)> achieveProgress;
    // The game mode manager's current mode.
    std::function<VxGameModeType()> currentGameMode;
    // The event countdown, after the character's timers (defaults to the achievement manager's).
    std::function<void(float dt)> tickAchievementEvents;
    // Remaining-time labels of the open season pass, event shop and achievement windows.
    std::function<void()> refreshRemainTimeWindows;
    // The main window's drop panel and skill slots, the auto-hunt window's time.
    std::function<void()> refreshDropPanel;
    std::function<void()> refreshSkillSlots;
    std::function<void(double seconds)> setAutoHuntTime;
    // Stored advertisement watch time: seconds left of the 600 s cool-down, and saving "now".
    std::function<double()> storedAdRemainTime;
    std::function<void()> saveAdWatchTime;
    // The tutorial of a type is done (or absent).
    std::function<bool(int tutorialType)> isTutorialComplete;
    // Marks an owned item as new for the new-mark system.
    std::function<void(std::uint64_t uid)> markNewItem;
    // Queues an item-gain popup.
    std::function<void(std::int32_t code, std::int32_t amount)> showItemGain;
    // The hunter actor's stat block; null while there is no hunter (defaults to the actor manager's
    // own hunter).
    std::function<VxUnitStats*()> hunterStats;
    // Plays a sound effect by name (defaults to the sound manager).
    std::function<void(const std::string&)> playSoundFx;
    // The stamina-potion window.
    std::function<void()> createStaminaUseWindow;
    // Power saving in the environment and the window manager, and the power-saving window shown or
    // removed.
    std::function<void(bool on)> setPowerSavingView;
    std::function<void(bool on)> showPowerSavingWindow;
    // The automatic option change's stop window (a base window) is removed.
    std::function<void()> removeOptionAutoChangeStopWindow;
};

class VxGameInfo : public VxMonoSingletonGeneratable<VxGameInfo> {
    ENGINE_COMPONENT(VxGameInfo, engine::MonoBehaviour)

public:
    using ServerList = std::vector<VxHostInfo>;
    using RankList = std::vector<std::shared_ptr<VxRankEntryInfo>>;

    static constexpr float POWER_SAVING_IDLE_SECONDS = 600.0f;
    static constexpr float AD_COOL_DOWN_SECONDS = 600.0f;
    static constexpr double OFFLINE_REWARD_SECONDS = 600.0;
    static constexpr int TUTORIAL_BUY_AD_SHOP = 41;
    static constexpr const char* VERSION_RESOURCE = "info";

    VxGameInfo();
    ~VxGameInfo() override;

    // Language texts, then the version resource; answers true.
    bool Init();
    // Reads the "info/version" XML text into the version fields; false (fields unchanged) when the
    // text is not XML, the node is missing or the code is not a 32-bit integer.
    bool ParseVersionInfo(const std::string& xmlText);
    bool LoadVersionInfo();
    void Update() override;

    VxGameInfoLinks& Links() { return m_links; }
    // The links every new game state starts with; the game's component list installs them.
    static VxGameInfoLinks& DefaultLinks();

    // ---- texts and version ----
    void UpdateLanguage();
    const std::vector<std::string>& CongratsMents() const { return m_congratsMents; }
    // A uniformly random congratulation text; "" when there are none.
    std::string GetRandomCongratsMent() const;
    const std::string& Ver() const { return m_ver; }
    const std::string& VersionNumber() const { return m_versionNumber; }
    std::int32_t BundleVersionCode() const { return m_bundleVersionCode; }

    // ---- account link type ----
    VxAccountConnectType AccountConnectType() const { return m_accountConnectType; }
    void SetAccountConnectType(VxAccountConnectType type) { m_accountConnectType = type; }
    VxAccountConnectType PreviosConnectType() const { return m_previousConnectType; }
    bool IsConnectedAccountType(VxAccountConnectType type) const { return type == m_accountConnectType; }
    void SaveConnectAccountType() { m_previousConnectType = m_accountConnectType; }
    void ReturnConnectAccountType() { m_accountConnectType = m_previousConnectType; }

    // ---- server list (kept by reference, as the front server delivered it) ----
    void SetServerInfos(std::shared_ptr<ServerList> list) { m_serverInfos = std::move(list); }
    const std::shared_ptr<ServerList>& ServerInfos() const { return m_serverInfos; }
    bool IsOnlyOneServer() const { return m_serverInfos && m_serverInfos->size() == 1; }
    // Id of the first entry; 0 with an empty list.
    std::int32_t GetFirstSeverId() const;
    // The stored selected server id when the list holds it, else 0 (also with an empty list).
    std::int32_t GetSelectedServerID() const;

    // ---- season, level and run records ----
    void SetStageSeasonInfo(std::shared_ptr<VxStageSeasonInfo> info);
    const std::shared_ptr<VxStageSeasonInfo>& StageSeasonInfo() const { return m_stageSeasonInfo; }
    float StageSeasonRemainTime() const { return m_stageSeasonRemainTime; }
    void TickStageSeasonRemainTime(float dt);
    void SetStageRankRewardInfo(std::shared_ptr<VxStageRankRewardInfo> info) {
        m_stageRankRewardInfo = std::move(info);
    }
    const std::shared_ptr<VxStageRankRewardInfo>& GetStageRankRewardInfo() const {
        return m_stageRankRewardInfo;
    }
    void SetTimeStamp(std::shared_ptr<VxTimeStampInfo> stamps) { m_timeStampInfo = std::move(stamps); }
    const std::shared_ptr<VxTimeStampInfo>& TimeStampInfo() const { return m_timeStampInfo; }
    void SetLevelInfo(std::int32_t level, double exp) {
        m_prevLevel = level;
        m_prevExp = exp;
    }
    std::int32_t PrevLevel() const { return m_prevLevel; }
    double PrevExp() const { return m_prevExp; }

    // ---- hunted monster queue ----
    void AddHuntingMonsterId(std::uint32_t id) { m_huntingMonsterIds.push_back(id); }
    // The first id, removed; 0 when empty.
    std::uint32_t PopHuntingMonsterId();
    int GetHuntingMonsterCount() const { return static_cast<int>(m_huntingMonsterIds.size()); }
    void ClearHuntingMonsterId() { m_huntingMonsterIds.clear(); }

    // ---- drop summary ----
    void AddDropInfo(const VxItemData* row, double amount);
    VxDropInfo* GetDropItemInfo(std::int32_t code);
    VxDropInfo* GetDropItemInfoByOrder(int position);
    void ClearDropInfo();
    int DropInfoCount() const { return static_cast<int>(m_dropInfos.size()); }

    // ---- battle logs ----
    void AddBattleLogSkillExcution(std::int32_t unitId);
    void AddBattleLogDamage(std::int32_t unitId, double damage);
    VxBattleDetailLog* GetBattleDetailLog(std::int32_t unitId);
    void ClearBattleDetailLog() { m_battleDetailLogs.clear(); }
    const std::map<std::int32_t, std::shared_ptr<VxBattleDetailLog>>& BattleDetailLogs() const {
        return m_battleDetailLogs;
    }

    // ---- buffs (personal, global, global weekly) ----
    void AddBuffInfo(std::shared_ptr<VxBuffNetInfo> record) { AddBuff(m_buffInfos, std::move(record)); }
    void RemoveBuffInfo(std::uint64_t uid) { RemoveBuff(m_buffInfos, uid); }
    VxBuffInfo* GetBuffInfo(std::uint64_t uid) { return FindBuff(m_buffInfos, uid); }
    float GetBuffRemainTime(std::uint64_t uid) { return BuffRemain(m_buffInfos, uid); }
    void AddGlobalBuffInfo(std::shared_ptr<VxBuffNetInfo> record) {
        AddBuff(m_globalBuffInfos, std::move(record));
    }
    void RemoveGlobalBuffInfo(std::uint64_t uid) { RemoveBuff(m_globalBuffInfos, uid); }
    VxBuffInfo* GetGlobalBuffInfo(std::uint64_t uid) { return FindBuff(m_globalBuffInfos, uid); }
    float GetGlobalBuffRemainTime(std::uint64_t uid) { return BuffRemain(m_globalBuffInfos, uid); }
    void AddGlobalWeekBuffInfo(std::shared_ptr<VxBuffNetInfo> record) {
        AddBuff(m_globalWeekBuffInfos, std::move(record));
    }
    void RemoveGlobalWeekBuffInfo(std::uint64_t uid) { RemoveBuff(m_globalWeekBuffInfos, uid); }
    VxBuffInfo* GetGlobalWeekBuffInfo(std::uint64_t uid) { return FindBuff(m_globalWeekBuffInfos, uid); }
    float GetGlobalWeekBuffRemainTime(std::uint64_t uid) { return BuffRemain(m_globalWeekBuffInfos, uid); }
    VxBuffInfo* GetBuffInfoByOrder(int position);
    VxBuffInfo* GetBuffInfoByIndex(std::int32_t buffRowId);
    bool IsActiveGlobalBuff() const;
    // Sorts the weekly and the plain global buff lists in place, each by buff row id, and gives their
    // entries, the weekly ones first.
    std::vector<VxBuffInfo*> SortGlobalBuffInfos();
    // The remaining seconds of a weekly or plain global buff; 0 when neither list holds it.
    float GetAnyGlobalBuffRemainTime(std::uint64_t uid);

    // ---- notices ----
    void AddNotiInfo(std::shared_ptr<VxNoticeNetInfo> notice);
    VxNoticeNetInfo* GetNotiInfo(std::uint64_t id);
    const std::vector<std::shared_ptr<VxNoticeNetInfo>>* GetNotiInfosByLangCode(std::int32_t code) const;

    // ---- rankings ----
    void SetMyRankInfo(std::uint8_t kind, std::shared_ptr<VxRankScore> score) {
        m_myRankInfo[kind] = std::move(score);
    }
    VxRankScore* GetMyRankInfo(std::uint8_t kind);
    void AddRankInfoGroup(std::uint8_t kind, std::shared_ptr<VxRankEntryInfo> entry);
    // The list of the kind sorted by rank number, or null.
    RankList* GetRankInfoGroup(std::uint8_t kind);
    void SetRankInfoGroup(std::uint8_t kind, RankList list) {
        m_rankInfoGroup[kind] = std::make_shared<RankList>(std::move(list));
    }
    void ExtractRankInfoGroup(std::uint8_t kind);
    VxRankEntryInfo* GetRankInfoByOrder(int position);
    int CurrentRankCount() const {
        return m_currentRankGroup ? static_cast<int>(m_currentRankGroup->size()) : 0;
    }
    void ClearRankAll();

    // ---- shop and draw records ----
    void AddBuyRecordAD(VxShopCategory kind, const VxBuyRecordAdInfo& record);
    void SetBuyRecoredAdStamp(std::shared_ptr<VxTimeStampInfo> stamps);
    void UpdateBuyRecordAD();
    const std::vector<std::shared_ptr<VxBuyRecordAd>>* GetBuyRecordGroupByType(VxShopCategory kind) const;
    VxBuyRecordAd* GetBuyRecordAD(VxShopCategory kind, std::int32_t productId);
    double GetAdRemainTime(VxShopCategory kind, std::int32_t productId);
    void AddGambleRecordAD(const VxGambleRecordAdInfo& record);
    VxGambleRecordAd* GetGambleRecordAD(VxGambleKind kind);
    double GetGambleAdRemainTime(VxGambleKind kind);
    VxBuyRecordRotationInfo* GetBuyRecordRotation(std::int32_t productId);
    void SetBuyRecordRotation(std::vector<std::shared_ptr<VxBuyRecordRotationInfo>> list) {
        m_buyReocordRoation = std::move(list);
    }
    void AddBuyRecordRotation(std::shared_ptr<VxBuyRecordRotationInfo> record);
    void ClearBuyRrecordRotation() { m_buyReocordRoation.clear(); }
    void SetBuyRecoredRotationStamp(const VxTimeStampInfo& stamps);
    void AddFistBonusRecvInfo(const std::vector<std::shared_ptr<VxFirstBonusInfo>>& list);
    bool IsFirstPurchase(std::int32_t productId) const;

    // ---- draw results ----
    void SetPossibleGamble(bool possible) { m_isPossibleGamble = possible; }
    bool IsPossibleGamble() const { return m_isPossibleGamble; }
    void LockGamble() { m_isLockGamble = true; }
    void UnLockGamble() { m_isLockGamble = false; }
    bool IsLockGamble() const { return m_isLockGamble; }
    void AddGambleGetItem(const VxGainedItemInfo& item);
    void ClearGambleGetItem() { m_gambleGetItems.clear(); }
    const std::vector<VxGainedItemInfo>& GambleGetItems() const { return m_gambleGetItems; }
    void PlayTierSound();
    void PlayGambleTierSound(int tier);
    static std::string GambleTierSoundName(int tier);

    // ---- run, supply depot and quick-clear rewards ----
    void AddAdventureRewardItem(const VxGainedItemInfo& item);
    const VxGainedItemInfo* GetAdventureRewardItem(std::uint64_t uid) const;
    void ClearAdventureRewardItem();
    const std::vector<VxGainedItemInfo>& AdventureRewardItems() const { return m_adventureRewardItems; }
    std::int64_t AdventureRewardExp() const { return m_adventureRewardExp; }
    void AddAutoHuntingRewardItem(const VxAutoHuntItemInfo& record);
    void AddAutoHuntingRewardVirtualCurrency(const VxAutoHuntCurrencyInfo& record);
    void SetAutoHuntingTime(double minutes);
    double AutoHuntingTime() const { return m_autoHuntingTime; }
    std::int64_t AutoHuntingRewardExp() const { return m_autoHuntingRewardExp; }
    bool IsHaveOfflineReward() const { return m_autoHuntingTime >= OFFLINE_REWARD_SECONDS; }
    VxAutoHuntItemInfo* GetAutoHuntingItem(std::uint32_t code);
    VxAutoHuntCurrencyInfo* GetAutoHuntingVirtualCurrency(std::uint64_t uid);
    void ClearAutoHuntingItem();
    const std::vector<std::shared_ptr<VxAutoHuntItemInfo>>& AutoHuntingRewardItems() const {
        return m_autoHuntingRewardItems;
    }
    const std::vector<std::shared_ptr<VxAutoHuntCurrencyInfo>>& AutoHuntingVirtualCurrencys() const {
        return m_autoHuntingVirtualCurrencys;
    }
    float GetSupplyTime() const { return m_currentSupplyTime; }
    bool isFullSupply() const { return m_fullSupplyTime <= m_currentSupplyTime; }
    VxQuickClearInfo& QuickClearInfo() { return *m_quickClearInfo; }
    void ClearQuickClearInfo();
    void SetQuickClearRewardIdx(std::int32_t index);
    void SetQuickClearInfo(std::int64_t exp, std::int32_t level, std::int32_t counter);
    void AddQuickClearRewardItem(const VxGainedItemInfo& item);
    void DisplayQuickClearRewardItem();

    // ---- switches ----
    void SetActivePowerSaving(bool on);
    bool IsPowerSaving() const { return m_isPowerSaving; }
    float IdleTime() const { return m_idleTime; }
    void TickPowerSaving(float dt);
    void InitAdRemainTime();
    void WatchAD();
    bool IsRequiredWatchAD() const { return m_remainAdTime <= 0; }
    float RemainAdTime() const { return m_remainAdTime; }
    bool IsRequiredEnterStage(std::int32_t stageId);
    void ChangeSkillPreset(int presetIndex);
    // The neighbours the links may stand in for: an achievement kind's progress record (null when
    // none), the event countdown by dt, the own hunter's stat block (null while there is no hunter).
    const VxAchieveNetInfo* AchieveProgress(VxAchievementKind kind) const;
    void TickAchievementEvents(float dt);
    VxUnitStats* HunterStats() const;
    bool m_canEnterDungeon = false;  // set by a stage enter answer and a stage (re)load, cleared on leave
    // The figures an enchant request changed before its answer (the item answers restore or forget them).
    VxPendingGrowth m_pendingEnchant;
    // The cost goods a passive request spent before its answer (a passive refusal restores them).
    VxPendingGrowth m_pendingPassive;
    // Profile received with an account link change (written by its handler; may be absent).
    std::shared_ptr<VxUserProfileInfo> m_authChangeUserInfo;

    // ---- get-all reward chains ----
    void ActionAchieveRewardGetAll(VxAchievementCategory category);
    void CheckAchieveReward();
    bool RequestNextAchieveReward(VxAchievementCategory category);
    bool IsAchieveGetAll() const { return m_isAchieveGetAll; }
    void ActionBattlePassRewardGetAll(VxBattlePassKind kind);
    void CheckBattlePassReward();
    bool RequestNextBattlePassReward(VxBattlePassKind kind);
    bool IsBattlePassGetAll() const { return m_isBattlePassGetAll; }

    // ---- automatic option change ----
    void SetOptionAutoChangeSelectedOptionDatas(std::shared_ptr<std::vector<const VxOptionData*>> wanted,
                                                std::uint64_t itemUid);
    void ClearOtpionAutoChange();
    void OptionAutoChange();
    bool IsWantedOptionRolled(std::int32_t optionId) const;
    bool IsOptionAutoChanging() const { return m_autoChangeOptionDatas != nullptr; }
    std::uint64_t AutoChangeItemUid() const { return m_autoChangeItemUid; }

private:
    using BuffList = std::vector<std::shared_ptr<VxBuffInfo>>;
    void AddBuff(BuffList& list, std::shared_ptr<VxBuffNetInfo> record);
    static void RemoveBuff(BuffList& list, std::uint64_t uid);
    static VxBuffInfo* FindBuff(const BuffList& list, std::uint64_t uid);
    static float BuffRemain(const BuffList& list, std::uint64_t uid);
    static void TickBuffs(BuffList& list, float dt);
    // The character's row code of an owned item; 0 when not held.
    static std::int32_t OwnedItemCode(std::uint64_t uid);
    void PlaySound(const std::string& name);

    VxGameInfoLinks m_links;

    std::map<std::int32_t, std::shared_ptr<VxBattleDetailLog>> m_battleDetailLogs;
    std::vector<std::string> m_congratsMents;
    VxAccountConnectType m_previousConnectType = VxAccountConnectType::GUEST;
    VxAccountConnectType m_accountConnectType = VxAccountConnectType::GUEST;
    std::shared_ptr<VxStageSeasonInfo> m_stageSeasonInfo;
    float m_stageSeasonRemainTime = 0;
    std::vector<std::uint32_t> m_huntingMonsterIds;
    std::vector<std::shared_ptr<VxDropInfo>> m_dropInfos;
    std::shared_ptr<ServerList> m_serverInfos;
    std::map<std::uint8_t, std::shared_ptr<VxRankScore>> m_myRankInfo;
    std::map<std::uint8_t, std::shared_ptr<RankList>> m_rankInfoGroup;
    std::vector<std::shared_ptr<VxFirstBonusInfo>> m_fistBonusInfos;
    std::map<VxShopCategory, std::vector<std::shared_ptr<VxBuyRecordAd>>> m_buyRecordADs;
    std::vector<std::shared_ptr<VxBuyRecordRotationInfo>> m_buyReocordRoation;
    std::vector<std::shared_ptr<VxGambleRecordAd>> m_gambleRecordADs;
    std::vector<VxGainedItemInfo> m_adventureRewardItems;
    std::int64_t m_adventureRewardExp = 0;
    std::int32_t m_prevLevel = 0;
    double m_prevExp = 0;
    std::shared_ptr<VxStageRankRewardInfo> m_stageRankRewardInfo;
    std::vector<std::shared_ptr<VxAutoHuntItemInfo>> m_autoHuntingRewardItems;
    std::vector<std::shared_ptr<VxAutoHuntCurrencyInfo>> m_autoHuntingVirtualCurrencys;
    std::int64_t m_autoHuntingRewardExp = 0;
    double m_autoHuntingTime = 0;
    double m_supplyTime = 0;
    std::vector<VxGainedItemInfo> m_gambleGetItems;
    std::map<std::int32_t, std::vector<std::shared_ptr<VxNoticeNetInfo>>> m_notiInfos;
    float m_remainAdTime = 0;
    BuffList m_buffInfos;
    BuffList m_globalBuffInfos;
    BuffList m_globalWeekBuffInfos;
    bool m_isPossibleGamble = false;
    bool m_isLockGamble = false;
    std::unique_ptr<VxQuickClearInfo> m_quickClearInfo;
    std::string m_versionNumber;
    std::int32_t m_bundleVersionCode = 0;
    std::string m_ver;
    float m_idleTime = 0;
    std::shared_ptr<VxTimeStampInfo> m_timeStampInfo;
    bool m_isPowerSaving = false;
    float m_fullSupplyTime = 0;
    float m_currentSupplyTime = 0;
    std::shared_ptr<VxTimeStampInfo> m_adStampInfo;
    bool m_isBuyRecordAdUpdated = false;
    std::shared_ptr<RankList> m_currentRankGroup;
    bool m_isAchieveGetAll = false;
    VxAchievementCategory m_achieveGetAllCategory = VxAchievementCategory::AC_INFINITY;
    bool m_isBattlePassGetAll = false;
    VxBattlePassKind m_battlePassGetAllKind = VxBattlePassKind::BATTLE_PASS_DAILY;
    std::shared_ptr<std::vector<const VxOptionData*>> m_autoChangeOptionDatas;
    std::uint64_t m_autoChangeItemUid = 0;
    std::shared_ptr<VxItemInfo> m_autoChangeItem;
};
