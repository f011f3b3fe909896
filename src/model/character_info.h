#pragma once
// VxCharacterInfo: the client's copy of one hunter character of the signed-in account: identity, level
// and experience, owned items and goods, passive levels and ability awakening, equipment and skill
// presets, dungeon progress and hunter records, and the server records of events, packages, battle
// passes and buffs with their countdowns. The host handlers fill it; the client changes owned amounts
// only through the working copies of the tracked amounts.
//
// Decisions:
// - Server records are copied in once and then shared (std::shared_ptr): a window that keeps a record
//   keeps it alive, and a record "updated in place" stays the same object.
// - Items, presets and passive trackers are shared the same way, so a window holding one never holds a
//   freed object when the server replaces or clears them.
// - Data that does not fit is handled without reading out of bounds: an option row with fewer than six
//   values (equipment) is skipped like an option without a row; a rune row's last odd value is ignored;
//   preset records with fewer slots than the preset has give empty slots (unique id 0, code 0), further
//   slots are ignored; an amount text that is not a number takes the key's own amount.
// - Items without an ITEM row are left out of every row-kind query.
// - GetExpRate is 0 when the level's row needs no experience (no division by 0).
// - A collection row's option is the OPTION row of its number column (Number9); its empty item-name
//   columns name no item, so a collection of fewer than five items can be completed.
// - GetEquippedCodes gives 0 for an entry whose item is not owned, so the codes keep their slot
//   positions.
// - Sorting by tier (highest first) keeps the arrival order among equal tiers, so a list shows the
//   same order on every refresh; the comparison is a plain function, no shared comparison object.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/battle_pass_kind.h"
#include "data/tables/buff_tables.h"
#include "data/tables/item_tables.h"
#include "model/element_dungeon_info.h"
#include "model/game_records.h"
#include "model/hunter_record_kind.h"
#include "model/item_info.h"
#include "model/slot_preset.h"
#include "model/tracked_amount.h"
#include "wire/messages/records.h"

struct VxExpData;
class VxOptionData;
class VxItemCollectionData;
class VxItemRecipeData;

// The kind of an assist buff: the BUFF row's kind.
using VxAssistBuffKind = VxBuffKind;

// One ability awakening entry: the unique index (its key) and three values, as the record holds them.
class VxAwakeningInfo {
public:
    std::int32_t m_uniqueIndex = 0;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    std::int32_t m_value3 = 0;
};

class VxCharacterInfo {
public:
    using ItemPtr = std::shared_ptr<VxItemInfo>;
    using ItemList = std::vector<ItemPtr>;

    static constexpr std::int32_t AVATAR_CURRENCY_CODE = 100003;
    static constexpr std::int32_t DEFAULT_SKILL_SLOT_LIMIT = 3;
    static constexpr std::uint64_t LAST_STAGE = 4000;

    VxCharacterInfo() = default;
    ~VxCharacterInfo();
    VxCharacterInfo(const VxCharacterInfo&) = delete;
    VxCharacterInfo& operator=(const VxCharacterInfo&) = delete;

    // ---- level and experience ----
    std::int32_t GetLevel() const { return m_level; }
    // Refreshes the experience rows when the level changes.
    void SetLevel(std::int32_t level);
    void RefreshExpData();
    // 0 and 0 without a row for the level.
    void GetExpValues(double& current, double& needed) const;
    float GetExpRate() const;

    // ---- goods and currencies ----
    ItemPtr GetItemByName(std::string_view name) const;
    // Working amount of the first item of that row name; 0 when none.
    double GetGoodsAmount(std::string_view name) const;
    ItemPtr GetItemByCode(std::int32_t code) const;
    bool HasItemCode(std::int32_t code) const { return GetItemByCode(code) != nullptr; }
    // Sum of the confirmed amounts of every item of the code.
    double GetAmountByCode(std::int32_t code) const;
    double GetDiamond() const;
    double GetGold() const;
    double GetAvatarCurrency() const;
    bool HasAdSkip() const;
    bool HasArenaTicket() const;
    bool HasTrialKey() const;
    bool HasFlashTicket() const;
    bool HasStaminaPotion() const;
    // The sturdy pickaxe when its confirmed amount is above 0, else the ordinary one, else null.
    ItemPtr GetPickaxe() const;
    void SetCurrencyInfo(const VxCurrencyNetInfo& record);
    void SetGoodsInfo(const VxGoodsInfo& goods);
    std::shared_ptr<VxGoodsInfo> GetGoodsInfo(const std::string& name) const;

    // ---- passive levels ----
    // 0 for an id without a tracker; never creates one.
    std::int64_t GetPassiveLevel(std::int32_t passiveId) const;
    std::shared_ptr<VxTrackedLong> GetOrAddPassiveLevel(std::int32_t passiveId);
    void ClearPassiveLevels() { m_passiveLevels.clear(); }

    // ---- ability awakening ----
    void SetAwakeningInfos(std::span<const VxAwakeningNetInfo> records);
    const VxAwakeningInfo* GetAwakeningInfo(std::int32_t uniqueIndex) const;
    void SetAwakeningLevelInfo(const VxAwakeningLevelInfo& record);
    std::shared_ptr<VxAwakeningLevelInfo> GetAwakeningLevelInfo(std::int32_t id) const;
    bool HasAwakening(std::int32_t awakeningId) const;
    void AddOpenedAwakening(std::int32_t awakeningId);

    // ---- other small stores ----
    void SetIntValue(std::int32_t key, std::int32_t value) { m_intValues[key] = value; }
    void SetCodeList(std::span<const std::uint32_t> codes);
    bool ContainsUid(std::uint64_t uid) const;

    // ---- owned items ----
    void AddItemInfo(const VxItemNetInfo& record);
    void AddRuneInfo(const VxRuneNetInfo& record);
    // Amount-only goods and currencies; an amount of 0 or less takes the key's own amount.
    void SetItemAmount(const VxItemNetKey& key, double amount);
    void RemoveItem(std::uint64_t uniqueId);
    // Appends the item unchanged (local grants).
    void AddItem(ItemPtr item);

    ItemPtr GetItemByUid(std::uint64_t uniqueId) const;
    ItemList GetItemsByKind(VxItemKind kind) const;
    // Every owned item, in arrival order.
    const ItemList& Items() const { return m_items; }
    ItemList GetItemsBySubKind(VxItemSubKind subKind) const;
    ItemList GetItemsByEquipSlot(VxEquipSlot slot) const;
    // 0 when no item of the slot is owned.
    std::uint64_t GetFirstUidOfSlot(VxEquipSlot slot) const;
    ItemPtr GetRuneByName(std::string_view name, bool runeFlag) const;
    std::int32_t CountItemsOfKind(VxItemKind kind) const;
    std::int32_t SumGrowthLevelOfKind(VxItemKind kind) const;
    std::int32_t SumGrowthCountOfKind(VxItemKind kind) const;
    // 0 when the unique id is not owned.
    std::int32_t GetItemGrowthLevel(std::uint64_t uniqueId) const;
    // The best-scored item of the slot unless it is the equipped one; null when none scores above 0.
    ItemPtr GetBetterItemForSlot(VxEquipSlot slot) const;
    bool IsRecipeCraftable(const VxItemRecipeData* recipe) const;
    bool CanCraftFromKind(VxItemKind kind) const;
    // Equipment in no equipment preset, without mark 1, whose tier indexes a true entry.
    ItemList GetFreeEquipmentByTier(std::span<const bool> tiers) const;
    std::vector<std::uint64_t> GetFreeUidsOfKind(VxItemKind kind) const;
    bool HasCollectionItems(const VxItemCollectionData& collection) const;
    std::vector<const VxOptionData*> GetCompletedCollectionOptions() const;
    std::map<std::string, double> GetCollectionOptionSums(VxItemKind kind) const;
    std::int32_t CountMountedOfSlot(std::int32_t slotIndex) const;
    bool IsBagFull() const { return false; }
    // By row tier, highest first.
    static void SortByTierDesc(ItemList& items);

    // ---- dungeon progress and hunter records ----
    std::uint64_t GetTopStage() const { return m_dungeonInfo.m_topStage; }
    // Top stage + 1, at most the last stage.
    std::uint64_t GetNextStage() const;
    void AddStageClearCount() { ++m_dungeonInfo.m_stageClearCount; }
    void ResetStageClearCount() { m_dungeonInfo.m_stageClearCount = 0; }
    // The stored record, or a fresh (id, 1, 0, 0) that is not stored.
    std::shared_ptr<VxArcadeDungeonInfo> GetArcadeInfoOrDefault(std::int32_t arcadeId) const;
    void SetRecordInfo(const VxHunterRecordInfo& record);
    std::shared_ptr<VxHunterRecordInfo> GetRecordInfo(VxHunterRecordKind kind) const;
    std::int64_t GetRecordValue(VxHunterRecordKind kind) const;

    // ---- equipment and skill presets ----
    void SetEquipPresetInfo(const VxPresetNetInfo& record);
    void SetSkillPresetInfo(const VxPresetNetInfo& record);
    std::shared_ptr<VxSlotPreset> GetEquipPreset(std::uint8_t index) const;
    std::shared_ptr<VxSlotPreset> GetSkillPreset(std::uint8_t index) const;
    std::shared_ptr<VxSlotPreset> GetCurrentEquipPreset() const {
        return GetEquipPreset(m_selectedEquipPreset);
    }
    // Takes the selected skill slot from the settings first.
    std::shared_ptr<VxSlotPreset> GetSelectedSkillPreset();
    // The settings' selected skill preset index (the stored one without settings), not stored.
    std::uint8_t SelectedSkillPresetIndex() const;
    ItemPtr GetEquippedItem(VxEquipSlot slot) const;
    bool IsInAnyEquipPreset(std::uint64_t uid) const;
    bool IsInSelectedSkillPreset(std::uint64_t uid);
    bool IsSlotEquipped(VxEquipSlot slot) const;
    bool IsEquippedByName(std::string_view name) const;
    std::int32_t CountEquippedOptionLink(std::string_view setName) const;
    // Appends the owned item's code per entry of the current equipment preset, 0 for an empty one.
    void GetEquippedCodes(std::vector<std::int32_t>& codes) const;
    std::int32_t GetSkillSlotLimit() const;
    // Slot of the first empty entry of the selected skill preset when it is below the limit, else -1.
    std::int32_t GetFirstEmptySkillSlot();
    // The learned-skill dictionary names the skill (by its row's name string).
    bool HasSkill(std::string_view name) const { return m_skills.find(name) != m_skills.end(); }

    // ---- events ----
    void SetEventInfo(const VxEventNetInfo& record);
    std::shared_ptr<VxTimedEventInfo> GetEventInfo(std::uint64_t id) const;
    void RemoveEventInfo(std::uint64_t id);
    std::uint64_t GetLastEventId() const;
    void SetEventRecvInfo(const VxEventRecvInfo& record);
    std::shared_ptr<VxEventRecvInfo> GetEventRecvInfo(std::uint64_t id) const;
    void SetEventPresentInfo(const VxEventPresentInfo& record);
    std::shared_ptr<VxEventPresentInfo> GetEventPresentInfo(std::uint64_t id, std::int32_t day) const;
    void SetEventDayInfo(const VxEventDayInfo& record);
    std::shared_ptr<VxTimedEventDayInfo> GetEventDayInfo(std::uint64_t id) const;
    void RemoveEventDayInfo(std::uint64_t id);
    void SetEventDayRecvInfo(const VxEventDayRecvInfo& record);
    std::shared_ptr<VxEventDayRecvInfo> GetEventDayRecvInfo(std::uint64_t id) const;
    void SetEventSpecialInfo(const VxEventSpecialInfo& record);
    std::shared_ptr<VxTimedEventSpecialInfo> GetEventSpecialInfo(std::uint64_t id) const;
    bool HasEventSpecialInfo() const { return !m_eventSpecialInfos.empty(); }
    void RemoveEventSpecialInfo(std::uint64_t id);
    void SetBuyRecordEventInfos(std::span<const VxBuyRecordEventInfo> records);
    std::shared_ptr<VxBuyRecordEventInfo> GetBuyRecordEventInfo(std::uint64_t product,
                                                                std::int32_t number) const;
    std::int32_t GetBuyRecordEventCount(std::uint64_t product, std::int32_t number) const;

    // ---- packages ----
    void SetPackageAchieveInfo(const VxPackageAchieveInfo& record);
    std::shared_ptr<VxPackageAchieveInfo> GetPackageAchieveInfo(std::uint64_t id) const;
    // Stored only while its remaining count is not 0.
    void SetPackagePresentInfo(const VxPackagePresentInfo& record);
    std::shared_ptr<VxPackagePresentInfo> GetPackagePresentInfo(std::uint64_t id) const;
    std::shared_ptr<VxPackagePresentInfo> GetPackagePresentInfoById(std::int32_t packageId) const;

    // ---- battle passes ----
    void SetBattlePassInfo(const VxBattlePassNetInfo& record);
    std::shared_ptr<VxTimedBattlePassInfo> GetBattlePassInfo(VxBattlePassKind kind, std::uint64_t id) const;
    std::shared_ptr<VxTimedBattlePassInfo> GetLatestBattlePass(VxBattlePassKind kind) const;
    // Null when the kind has no list.
    const std::vector<std::shared_ptr<VxTimedBattlePassInfo>>* GetBattlePassList(VxBattlePassKind kind) const;
    bool HasBattlePass(VxBattlePassKind kind) const { return m_battlePassInfos.count(kind) != 0; }
    void RemoveBattlePass(VxBattlePassKind kind) { m_battlePassInfos.erase(kind); }
    // First entry whose reward mark of tier 0, 1 or 2 is 0; null for another tier or a kind without list.
    std::shared_ptr<VxTimedBattlePassInfo> GetUnreceivedBattlePass(VxBattlePassKind kind,
                                                                   std::int32_t tier) const;

    // ---- buffs ----
    void AddBuffInfo(const VxBuffNetInfo& record);
    void RemoveBuffInfo(std::uint64_t uid);
    std::shared_ptr<VxBuffNetInfo> GetBuffInfoByUid(std::uint64_t uid) const;
    std::shared_ptr<VxBuffNetInfo> GetBuffInfoByBuffId(std::uint64_t code) const;
    std::shared_ptr<VxBuffNetInfo> GetAssistBuffInfo(VxAssistBuffKind kind) const;
    float GetAssistBuffTotal(VxAssistBuffKind kind) const;
    // Adds the running EXP buffs to exp and the GOLD buffs to gold; the third output is not changed.
    void GetUtilAssistBuffValues(float& exp, float& gold, float& third) const;
    // An empty end time, or one later than the current local time; an end time that is not a date
    // does not run.
    static bool IsBuffRunning(const VxBuffNetInfo& buff);

    // ---- countdowns (once per frame, unscaled time) ----
    void TickEventSpecialTimes();
    void TickEventTimes();
    void TickEventDayTimes();
    void TickBattlePassTimes();
    void TickEventSpecialTimes(double delta);
    void TickEventTimes(double delta);
    void TickEventDayTimes(double delta);
    void TickBattlePassTimes(double delta);

    // ---- fields ----
    std::vector<std::int32_t> m_openedAwakenings;
    std::map<std::int32_t, VxAwakeningInfo> m_awakeningInfos;
    std::vector<std::shared_ptr<VxAwakeningLevelInfo>> m_awakeningLevelInfos;
    std::uint64_t m_characterId = 0;
    std::uint64_t m_userId = 0;
    std::string m_nickname;
    std::uint8_t m_markByte = 0;
    bool m_stateFlag = false;
    std::string m_profileText;  // the arena (duel) comment, shown to duel opponents
    std::int32_t m_recordMark = 0;
    std::int32_t m_hunterDataId = 0;
    std::int32_t m_level = 0;
    double m_exp = 0.0;
    std::int32_t m_promotionLevel = 0;  // the highest cleared gateway step
    std::map<std::string, std::shared_ptr<VxGoodsInfo>> m_goodsInfos;
    std::map<std::int32_t, std::shared_ptr<VxTrackedLong>> m_passiveLevels;
    std::uint8_t m_selectedEquipPreset = 0;
    std::uint8_t m_recordPresetIndex = 0;
    std::uint8_t m_selectedSkillPreset = 0;
    std::vector<std::shared_ptr<VxSlotPreset>> m_equipPresets;
    std::vector<std::shared_ptr<VxSlotPreset>> m_skillPresets;
    std::map<std::string, const VxSkillData*, std::less<>> m_skills;  // learned skills by name
    bool m_jackpotMuted = false;
    bool m_isChatBan = false;  // the chat refuses to send; no message of the server sets it yet
    std::int32_t m_recordValue = 0;
    std::uint8_t m_stateByte = 0;
    VxElementDungeonInfo m_dungeonInfo;  // all dungeon progress
    std::map<std::int32_t, std::int32_t> m_intValues;
    std::int32_t m_spareIntA = 0;
    ItemList m_items;  // arrival order
    std::int32_t m_spareIntB = 0;
    std::int32_t m_spareIntC = 0;
    std::vector<std::uint32_t> m_codeList;
    std::vector<std::uint64_t> m_uidList;
    std::vector<std::shared_ptr<VxPackagePresentInfo>> m_packagePresentInfos;
    std::vector<std::shared_ptr<VxPackageAchieveInfo>> m_packageAchieveInfos;
    std::vector<std::shared_ptr<VxTimedEventSpecialInfo>> m_eventSpecialInfos;
    std::vector<std::shared_ptr<VxBuyRecordEventInfo>> m_buyRecordEventInfos;
    std::vector<std::shared_ptr<VxTimedEventInfo>> m_eventInfos;
    std::vector<std::shared_ptr<VxEventPresentInfo>> m_eventPresentInfos;
    std::vector<std::shared_ptr<VxEventRecvInfo>> m_eventRecvInfos;
    std::vector<std::shared_ptr<VxTimedEventDayInfo>> m_eventDayInfos;
    std::vector<std::shared_ptr<VxEventDayRecvInfo>> m_eventDayRecvInfos;
    std::map<VxBattlePassKind, std::vector<std::shared_ptr<VxTimedBattlePassInfo>>> m_battlePassInfos;
    std::vector<std::shared_ptr<VxBuffNetInfo>> m_buffInfos;
    const VxExpData* m_prevExpData = nullptr;
    const VxExpData* m_expData = nullptr;
    std::shared_ptr<VxEventSeasonRewardInfo> m_eventSeasonRewardInfo;
    std::map<VxHunterRecordKind, std::shared_ptr<VxHunterRecordInfo>> m_recordInfos;
    std::array<bool, 6> m_flags{};
    // 1 while the new-season-member presents show nothing new (no server message sets it yet).
    std::int32_t m_newSeasonMemberState = 0;

private:
    ItemPtr FindOrAddItem(std::uint64_t uniqueId);
    void ApplyPresetRecord(std::vector<std::shared_ptr<VxSlotPreset>>& presets, const VxPresetNetInfo& record,
                           int slotCount);
    const VxItemData* RowOfCode(std::int32_t code) const;
};
