#pragma once
// VxDataManager: the one owner of the game's data tables. It reads the table files "data/{0}" (the
// frame: optional marker EF BB BF, i32 row count, rows each behind a 2-byte prefix, and in marked
// files a trailer of i16 key length, key and HMAC-MD5 digest), fills its holdings in two load
// sequences (InitLoad: the twenty language tables; Load: the game-data tables, one table per frame)
// and answers the queries of every table. Holdings are filled once, in table order, and never emptied.
//
// Decisions:
// - Read errors (a read outside the file, also at a negative position; an enumeration text that names
//   no member; a key a holding refuses; a row that ends where it began) end the parse of that file:
//   the error is logged with the asset name and the row, the rows filed before it stay, the digest
//   step and the end callback do not run, and the sequence goes on with the next table, so Load
//   always reaches its end.
// - A row that does not move the read position forward, or whose prefix lies outside the file, is a
//   read error: it bounds the rows of any file by its length, so damaged input cannot hang start-up.
// - A digest that differs from the stored one is logged as an error naming the file; the rows stay.
//   The key ships inside the files, so the digest guards against damage, not against tampering.
// - A missing file is no error (a warning); a table whose row reader does not exist yet is fetched,
//   its row count logged, and its rows left unread.
// - Holdings keep records as shared pointers; queries hand out const pointers, null on a miss. The
//   records read from a file lie side by side in blocks sized from its row count (VxNewRecord,
//   data/tables/table_holdings.h) that the manager owns and destroys after its holdings: a record
//   stays at one address and lives as long as its manager, its shared pointer owning nothing. A record
//   filed with a shared pointer of its own (std::make_shared) keeps its own ownership.
// - Holdings are sized from the row count when a table's first row is filed; a damaged count sizes
//   them for no more rows than the rest of the file can hold.
// - A language whose texts are those of an earlier language (a table without a column of its own for
//   it carries the English text) reads that language's dictionary rather than a copy
//   (VxLangHolding, lang_tables.h); the queries answer the same texts either way.
// - A file's bytes are released when its parse ends; a language holding keeps them, as its texts view them.
// - GetUiLangIdxByKor answers 0 when the UI table has no Korean dictionary, as for a text it lacks.
// - The game-data holdings live in one object per table family (data/tables/<family>_tables.h: its
//   holdings, the filing of its rows and its queries); the manager owns one of each and its readers
//   and queries forward to them, so this header names the records without including their tables.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "data/reader/lang_tables.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/crypto/hash.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/routine.h"

// What one table's fetch and parse did (diagnostics, and the content check).
struct VxTableLoadReport {
    std::string asset;
    bool found = false;      // the file exists
    bool hasReader = false;  // a row reader is registered
    bool marked = false;
    std::int32_t rowCount = 0;  // as stored; 0 when the file is missing or too short
    int rowsRead = 0;           // rows the row reader completed
    bool parsed = false;        // the parse ran to its end
    bool digestChecked = false;
    bool digestMatched = false;
};

class VxDataManager : public VxMonoSingletonGeneratable<VxDataManager> {
    ENGINE_COMPONENT(VxDataManager, VxMonoSingletonGeneratable<VxDataManager>)
    friend struct VxRowReads;

public:
    using RowReader = std::function<void(int rowIndex, int rowCount)>;
    using EndCallback = std::function<void()>;
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::string_view DATA_PATH_FORMAT = "data/{0}";
    // The table marker: the UTF-8 byte-order mark.
    static constexpr std::array<std::uint8_t, 3> m_bombomShakeItShakeIt{0xEF, 0xBB, 0xBF};
    // Whether the interface language is Korean; the language manager sets it.
    static inline bool m_isKorean = true;

    VxDataManager();
    ~VxDataManager() override;

    // ---- position readers: read at pos, move pos past the value; a read outside the file throws
    // VxTableParseError ----
    std::uint8_t ByteAtOffset(int& pos) const;
    std::int16_t ShortAtOffset(int& pos) const;
    std::int32_t IntAtOffset(int& pos) const;
    std::int64_t Int64AtOffset(int& pos) const;
    float FloatAtOffset(int& pos) const;
    // An i16 count N, then N bytes of UTF-8 (malformed sequences become U+FFFD), trailing white space
    // removed. A negative count or one past the end gives the empty text; pos moves by 2 + N anyway.
    std::string StringAtOffset(int& pos) const;

    // ---- index readers: pos untouched ----
    std::int16_t ByteToInt16(int index) const;
    std::int32_t ByteToInt32(int index) const;
    std::int64_t ByteToInt64(int index) const;
    // Untrimmed; the empty text for a negative count or a range outside the file.
    std::string BytesToStr(int index, int count) const;

    // ---- writers (little-endian; throw std::out_of_range outside the array) ----
    static void Int16ToByte(std::int16_t value, Bytes& bytes, int index);
    static void Int32ToByte(std::int32_t value, Bytes& bytes, int index);
    static void Int64ToByte(std::int64_t value, Bytes& bytes, int index);

    // ---- frame ----
    static bool HasTableMarker(std::span<const std::uint8_t> bytes);
    // False when either is empty or the lengths differ; else whether every byte is equal.
    static bool BytesEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

    // ---- load routines ----
    // Fetches "data/{fileName}" into the reader state, then waits one frame.
    engine::Routine LoadTextAsset(std::string fileName);
    // Fetches the file, then parses it through DoLoop (one call per row) and DoEnd. A positive
    // stopCount reads rows 0 to stopCount and skips the rest as though each were as long as the last.
    engine::Routine LoadTable(std::string assetName, RowReader DoLoop, EndCallback DoEnd, int stopCount);
    // The twenty language tables, one per frame.
    engine::Routine InitLoad();
    // The game-data tables, one per frame; ends at once once the manager is loaded.
    engine::Routine Load();

    // Entry points that read nothing.
    bool LoadTextAssetSync(std::string_view fileName);
    void LoadTableSync(std::string_view assetName, const RowReader& DoLoop, const EndCallback& DoEnd);
    void Init();
    void LoadSync();

    // The parse step on its own, over bytes given directly (tools, benchmarks, tests). Null bytes stand
    // for a missing file. Returns whether the parse ran to its end.
    bool ParseTable(std::string_view assetName, std::shared_ptr<const Bytes> bytes, const RowReader& DoLoop,
                    const EndCallback& DoEnd, int stopCount = 0);
    // Puts bytes in the reader state with the position at 0 (for the primitives).
    void SetBytes(std::shared_ptr<const Bytes> bytes);

    // ---- the tables ----
    static const std::vector<std::string_view>& LanguageAssets();  // InitLoad's order
    static const std::vector<std::string_view>& GameDataAssets();  // Load's order, steps 0 to 86
    // The row layout of a table asset; null for an unknown asset or a table without one yet.
    static const VxLayoutInfo* FindTableLayout(std::string_view assetName);
    // The row reader the load sequences use for an asset; empty when there is none (yet).
    RowReader MakeRowReader(std::string_view assetName);

    // ---- record storage ----
    // While rows are read: the rows still to come, this one included, but no more than the rest of
    // the file can hold (a row takes at least 3 bytes); 0 outside a parse.
    static std::size_t RowsLeftInParse();
    // A slot no record type has yet (VxNewRecord takes one per type).
    static std::size_t NewRecordPoolSlot();
    // A block of records of one type that the manager owns: room for capacity records, the first count
    // of them made. destroy, set once data is allocated, destroys those records and frees data.
    struct RecordBlock {
        void* data = nullptr;
        std::size_t capacity = 0;
        std::size_t count = 0;
        void (*destroy)(RecordBlock& block) noexcept = nullptr;
    };
    // The block VxNewRecord fills for the record type of a slot; null before its first. The pointer
    // holds until the next NewRecordBlock.
    RecordBlock* RecordPool(std::size_t slot);
    // A new empty block, from now on the one the slot's type fills; the manager destroys it with
    // itself, after its holdings.
    RecordBlock& NewRecordBlock(std::size_t slot);

    // ---- state ----
    bool IsLoaded() const { return m_isLoaded; }
    const std::string& CurrentFilename() const { return m_currentFilename; }
    int ReadPosition() const { return m_readPos; }
    int LastRowLength() const { return m_lastRowLength; }
    bool HasTableKey() const { return m_tableHmac != nullptr; }
    int KeyLength() const { return m_keyLength; }
    // One entry per table fetched, in order.
    const std::vector<VxTableLoadReport>& LoadReports() const { return m_loadReports; }
    // Number of languages: the entry count of m_langTypeTable.
    int LangCount() const { return static_cast<int>(m_langTypeTable.size()); }

    // ---- steps in code of the game-data load ----
    void AddZeroLevelExp();
    void InitPassiveGroups();

    // ---- queries of the language tables ----
    // The language name; null when the index has no entry.
    const std::string* GetLanguageType(int languageIndex) const;
    // The key of the first Korean UI text equal to text (ordinal); 0 when none matches or the UI table
    // has no Korean dictionary.
    int GetUiLangIdxByKor(std::string_view text) const;
    // True without "["; else the first "[" .. first "]" span must be 4, 7 or 9 characters apart, and
    // the rest after that "]" must pass the same test.
    static bool IsVerifyColorText(std::string_view text);
    // The same rule for "{" and "}" with spans of 2, 4 or 5.
    static bool IsVerifySquareBrackets(std::string_view text);

    // ---- queries of the code-built holdings ----
    // Dictionary look-up with the level widened to 64 bits.
    const VxExpData* GetExpData(int level) const;
    const VxHunterPassiveGroupData* GetHunterPassiveGroupData(int id) const;
    const VxPassiveGroupLevel* GetHunterPassiveData(int group, int level) const;

    // The add the experience reader uses: refuses a level it holds (VxTableParseError).
    void AddExpData(std::shared_ptr<VxExpData> data);

    // ---- holdings of the language tables (read-only once loaded; every dictionary enumerates in row
    // order) ----
    VxLangTypeTable m_langTypeTable;
    VxLangIntTable m_langItemTable;
    VxLangTextTable m_langItemDescTable;
    VxLangIntTable m_langKickcodeTable;
    VxLangIntTable m_langMailTitleTable;
    VxLangIntTable m_langTable;
    VxLangTextTable m_langOptionTable;
    VxLangIntTable m_langServerMsgTable;
    VxLangIntTable m_langSkillTable;
    VxLangIntTable m_langSkillDescTable;
    VxLangIntTable m_langUiTable;
    VxLangTextTable m_langShopTable;
    VxLangTextTable m_langShopDescTable;
    VxLangTextTable m_langTutoTable;
    VxLangIntTable m_langPromotionTable;
    VxLangIntTable m_langPassiveTable;
    VxLangIntTable m_langPassiveDescTable;
    VxLangTextTable m_langEtcTable;
    VxLangIntTable m_langEventTable;
    VxLangListTable m_langFaqTable;

    // ---- the table families: the holdings of the game-data tables (data/tables/<family>_tables.h) ----
    VxAchievementTables& AchievementTables() { return *m_achievementTables; }
    const VxAchievementTables& AchievementTables() const { return *m_achievementTables; }
    VxAwakeningTables& AwakeningTables() { return *m_awakeningTables; }
    const VxAwakeningTables& AwakeningTables() const { return *m_awakeningTables; }
    VxBattlePassTables& BattlePassTables() { return *m_battlePassTables; }
    const VxBattlePassTables& BattlePassTables() const { return *m_battlePassTables; }
    VxBuffTables& BuffTables() { return *m_buffTables; }
    const VxBuffTables& BuffTables() const { return *m_buffTables; }
    VxDungeonTables& DungeonTables() { return *m_dungeonTables; }
    const VxDungeonTables& DungeonTables() const { return *m_dungeonTables; }
    VxEnchantTables& EnchantTables() { return *m_enchantTables; }
    const VxEnchantTables& EnchantTables() const { return *m_enchantTables; }
    VxEventTables& EventTables() { return *m_eventTables; }
    const VxEventTables& EventTables() const { return *m_eventTables; }
    VxForgeTables& ForgeTables() { return *m_forgeTables; }
    const VxForgeTables& ForgeTables() const { return *m_forgeTables; }
    VxGambleTables& GambleTables() { return *m_gambleTables; }
    const VxGambleTables& GambleTables() const { return *m_gambleTables; }
    VxHunterTables& HunterTables() { return *m_hunterTables; }
    const VxHunterTables& HunterTables() const { return *m_hunterTables; }
    VxItemTables& ItemTables() { return *m_itemTables; }
    const VxItemTables& ItemTables() const { return *m_itemTables; }
    VxMonsterTables& MonsterTables() { return *m_monsterTables; }
    const VxMonsterTables& MonsterTables() const { return *m_monsterTables; }
    VxOptionTables& OptionTables() { return *m_optionTables; }
    const VxOptionTables& OptionTables() const { return *m_optionTables; }
    VxPackageTables& PackageTables() { return *m_packageTables; }
    const VxPackageTables& PackageTables() const { return *m_packageTables; }
    VxPassiveTables& PassiveTables() { return *m_passiveTables; }
    const VxPassiveTables& PassiveTables() const { return *m_passiveTables; }
    VxRecipeTables& RecipeTables() { return *m_recipeTables; }
    const VxRecipeTables& RecipeTables() const { return *m_recipeTables; }
    VxReplacementTables& ReplacementTables() { return *m_replacementTables; }
    const VxReplacementTables& ReplacementTables() const { return *m_replacementTables; }
    VxRewardTables& RewardTables() { return *m_rewardTables; }
    const VxRewardTables& RewardTables() const { return *m_rewardTables; }
    VxShopTables& ShopTables() { return *m_shopTables; }
    const VxShopTables& ShopTables() const { return *m_shopTables; }
    VxSkillTables& SkillTables() { return *m_skillTables; }
    const VxSkillTables& SkillTables() const { return *m_skillTables; }
    VxSlotTables& SlotTables() { return *m_slotTables; }
    const VxSlotTables& SlotTables() const { return *m_slotTables; }
    VxStageTables& StageTables() { return *m_stageTables; }
    const VxStageTables& StageTables() const { return *m_stageTables; }
    VxStatTables& StatTables() { return *m_statTables; }
    const VxStatTables& StatTables() const { return *m_statTables; }
    VxTutorialTables& TutorialTables() { return *m_tutorialTables; }
    const VxTutorialTables& TutorialTables() const { return *m_tutorialTables; }
    VxVipTables& VipTables() { return *m_vipTables; }
    const VxVipTables& VipTables() const { return *m_vipTables; }

    // -- item family (TAB1): item, option, enchant, recipe, slot, shop, draw, event, package,
    // achievement, replacement and awakening tables --
    // Row readers (the game-data list names them); each hands the row to its family, which files it by
    // its table's rules. The queries below forward to the families too.
    void ReadOptionRow(int rowIndex, int rowCount);
    void ReadOptionSetRow(int rowIndex, int rowCount);
    void ReadItemTierInfoRow(int rowIndex, int rowCount);
    void ReadItemRow(int rowIndex, int rowCount);
    void ReadItemEnchantRow(int rowIndex, int rowCount);
    void ReadItemTrancendRow(int rowIndex, int rowCount);
    void ReadItemTrancendHolyRow(int rowIndex, int rowCount);
    void ReadItemEnchantRuneRow(int rowIndex, int rowCount);
    void ReadOptionGroupRow(int rowIndex, int rowCount);
    void ReadItemRecipeRow(int rowIndex, int rowCount);
    void ReadItemDecompositionRow(int rowIndex, int rowCount);
    void ReadRecommandQuestRow(int rowIndex, int rowCount);
    void ReadSlotExpansionRow(int rowIndex, int rowCount);
    void ReadSlotExpansionPresetRow(int rowIndex, int rowCount);
    void ReadItemCollectionRow(int rowIndex, int rowCount);
    void ReadItemMountItemRow(int rowIndex, int rowCount);
    void ReadItemReplacementRow(int rowIndex, int rowCount);
    void ReadItemReplacementSelectRow(int rowIndex, int rowCount);
    void ReadItemReplacementPackageRow(int rowIndex, int rowCount);
    void ReadAbilityAwakeningLevelRow(int rowIndex, int rowCount);
    void ReadAbilityAwakeningGroupRow(int rowIndex, int rowCount);
    void ReadAbilityAwakeningRow(int rowIndex, int rowCount);
    void ReadShopCpRow(int rowIndex, int rowCount);
    void ReadShopGemRow(int rowIndex, int rowCount);
    void ReadShopDevRow(int rowIndex, int rowCount);
    void ReadShopBattlePassRow(int rowIndex, int rowCount);
    void ReadShopBuffRow(int rowIndex, int rowCount);
    void ReadShopPackageRow(int rowIndex, int rowCount);
    void ReadShopConsumableRow(int rowIndex, int rowCount);
    void ReadShopCostumeRow(int rowIndex, int rowCount);
    void ReadShopMileageRow(int rowIndex, int rowCount);
    void ReadShopForgeRow(int rowIndex, int rowCount);
    void ReadShopRotationRow(int rowIndex, int rowCount);
    void ReadContentsSpecialCostRow(int rowIndex, int rowCount);
    void ReadShopGambleRow(int rowIndex, int rowCount);
    void ReadShopGambleGroupRow(int rowIndex, int rowCount);
    void ReadEventSpecialRepeatRow(int rowIndex, int rowCount);
    void ReadEventSpecialRepeatShopRow(int rowIndex, int rowCount);
    void ReadEventStarterRow(int rowIndex, int rowCount);
    void ReadEventNewSeasonMemberRow(int rowIndex, int rowCount);
    void ReadEventDay7PresentRow(int rowIndex, int rowCount);
    void ReadPackageDailyPresentRow(int rowIndex, int rowCount);
    void ReadPackageAchievementRow(int rowIndex, int rowCount);
    void ReadAchievementDailyRow(int rowIndex, int rowCount);
    void ReadAchievementInfinityRow(int rowIndex, int rowCount);
    void ReadAchievementStepRow(int rowIndex, int rowCount);
    void ReadAchievementEventRow(int rowIndex, int rowCount);

    // Items (null, the empty text or an empty list on a miss).
    const VxItemData* GetItemData(std::int32_t code) const;                // registered rows only
    const VxItemData* GetItemDataByString(const std::string& name) const;  // every row
    std::vector<const VxItemData*> GetItemDatasByTypeAndTier(VxItemSubKind subKind, std::int32_t tier) const;
    int GetHolyItemMaxCount() const;
    const VxItemData* GetHolyItemData(int position) const;
    std::string GetTierName(std::int32_t tier) const;  // by m_isKorean
    const VxItemSetData* GetItemSetData(const std::string& setName) const;
    const VxItemOptionLinkData* GetItemOptionLinkData(std::int32_t code) const;
    bool IsItemFindReward(const std::string& name) const;
    const VxItemFindRewardData* GetItemFindRewardData(const std::string& name) const;
    const VxItemExtractionData* GetItemExtractionData(const std::string& name) const;
    // Options.
    const VxOptionData* GetOptionData(std::int32_t id) const;
    const VxOptionData* GetOptionDataByName(const std::string& name) const;
    const VxOptionData* GetOptionDataByType(const std::string& kindName) const;  // the kind's first row
    const std::vector<std::shared_ptr<VxItemOptionGroupData>>* GetItemRandomOptionData(
        const std::string& groupName) const;
    // Enchant, transcend and rune rows.
    const VxItemEnchantData* GetItemEnchantData(const std::string& itemName) const;  // the first row
    const std::vector<std::shared_ptr<VxItemTrancendData>>* GetItemTrancendGroupData(
        const std::string& itemName) const;
    std::int32_t GetTrancendMaxLevel(const std::string& itemName) const;
    const VxItemTrancendData* GetItemTrancendData(const std::string& itemName, std::int32_t level) const;
    const VxItemTranscendHolyData* GetItemTranscendHolyData(VxItemSubKind subKind) const;
    const VxRuneEnchantData* GetRuneEnchantData(const std::string& runeName, std::int32_t level) const;
    // Recipes and decompositions.
    const VxItemRecipeData* GetItemRecipeData(std::int32_t resultCode) const;
    const VxItemRecipeData* GetLastItemRecipeData() const;
    const VxItemRecipeData* GetItemRecipeDataByMaterial(const std::string& itemName) const;
    const VxMaterialRecipeData* GetMaterialItemRecipeData(std::int32_t code) const;
    const VxItemDecompositionData* GetItemDecompositionData(const std::string& itemName) const;
    // Slots, collections, mounts, referral quests and the guardian holdings.
    const VxSlotExpansionData* GetSlotExpansionData(std::int32_t slotLevel) const;
    const VxSlotExpansionData* GetSlotExpansionPresetData(std::int32_t slotLevel) const;
    std::int32_t GetSloptMaxCount(VxSlotKind kind) const;
    const VxSlotStepData* GetSlotData(VxSlotKind kind, std::int32_t index) const;
    const VxSlotPriceData* GetSlotPriceData(VxSlotKind kind, std::int32_t index) const;
    const VxItemCollectionData* GetItemCollectionData(const std::string& itemName) const;
    std::int32_t GetCollectionCountByType(VxItemKind kind) const;
    std::int32_t GetMountItemIndex(std::int32_t key, std::int32_t position) const;  // 0 on a miss
    std::int32_t GetMountItemMaxCount() const;
    const VxRecommendQuestData* GetRecommendQuestData(std::int32_t questId) const;
    const VxGuardianItemData* GetGuardianItemData(const std::string& name) const;
    const VxGuardianItemLinkData* GetGuardianItemLinkData(const std::string& name) const;
    const VxGuardianEnchantGroup* GetGuardianEnchantGroupData(const std::string& name) const;
    const VxGuardianEnchantData* GetGuardianEnchantData(const std::string& groupName, const std::string& name,
                                                        std::int32_t level) const;
    // Replacement groups (the groups' own lists; null for a group without rows).
    const std::vector<std::shared_ptr<VxItemReplacementData>>* GetItemReplacementDataGroup(
        const std::string& groupName) const;
    const std::vector<std::shared_ptr<VxItemReplacementSelectData>>* GetItemReplacementSelectDataGroup(
        const std::string& groupName) const;
    const std::vector<std::shared_ptr<VxItemReplacementPackageData>>* GetItemReplacementPackageDataGroup(
        const std::string& groupName) const;
    // Ability awakening.
    const VxAbilityAwakeningGroupData* GetAbilityAwakeningGroupData(std::int32_t groupId) const;
    const VxAbilityAwakeningData* GetAbilityAwakeningDataByUniqueIdx(std::int32_t uniqueIndex) const;
    const VxAbilityAwakeningTypeData* GetAbilityAwakeningTypeData(std::int32_t groupId,
                                                                  std::int32_t typeId) const;
    const VxAwakeningDetailGroup* GetAwakeningDetailGroup(std::int32_t groupId) const;
    const VxAwakeningDetailData* GetAwakeningDetailData(std::int32_t groupId, std::int32_t level) const;
    // Shop products.
    const std::vector<std::shared_ptr<VxShopData>>* GetShopDatas(VxShopCategory category) const;
    const VxShopData* GetShopData(VxShopCategory category, std::int32_t idx) const;
    const VxShopData* GetShopDataByName(VxShopCategory category, const std::string& name) const;
    const VxShopData* GetShopDataByItemName(VxShopCategory category, const std::string& itemName) const;
    const VxShopData* GetShopDataByProductID(const std::string& productId) const;
    std::int32_t GetPriceByProductID(const std::string& productId) const;  // 0 on a miss
    const VxShopForgeData* GetShopForgeDataByIndex(std::int32_t idx) const;
    const VxShopRotationData* GetShopRotationData(std::int32_t idx) const;
    const VxContentsSpecialCostData* GetConstenstsSpecialCostData(const std::string& contentName) const;
    const VxShopCostumeData* GetShopCostumeData(const std::string& itemName) const;
    const VxShopCostumeData* GetShopCostumeDataByIdx(std::int32_t idx) const;
    const VxShopLimitedData* GetShopLimitedData(std::int32_t idx) const;
    // Draws.
    const VxShopGambleData* GetShopGambleData(VxGambleKind kind) const;
    const VxGambleDetailGroup* GetGambleDetailGroup(VxGambleGroupKind groupKind) const;
    const VxGambleDetailData* GetGambleDetailData(VxGambleGroupKind groupKind, std::int32_t level) const;
    // Events.
    const VxEventSpecialData* GetEventSpecialData(std::uint64_t eventId) const;
    // A new list of the event shop rows of that event id that are not paid with store money.
    std::vector<const VxEventSpecialShopData*> GetEventSpecialGroup(std::uint64_t eventId) const;
    const VxEventSpecialShopData* GetEventSpecialShopData(std::uint64_t eventId, std::int32_t idx) const;
    const VxEventDayRewardData* GetEventWeekData(std::int32_t day) const;
    std::string GetEventDayOfWeekTitle(std::int32_t day) const;  // the empty text on a miss
    // Packages.
    const VxPackageDailyPresentData* GetPackageDailyPresentData(const std::string& name) const;
    const VxPackageAchievementGroup* GetPackageAchivementGroupData(std::int32_t packageId) const;
    // Achievements (daily, then repeatable, then step rows; event rows are not searched).
    const std::vector<std::shared_ptr<VxAchievementData>>* GetAchievementByCategory(
        VxAchievementCategory category) const;
    const VxAchievementData* GetAchievementByRewardIndex(VxAchievementKind kind,
                                                         std::int64_t rewardIndex) const;
    const VxAchievementData* GetAchievementByProgressCount(VxAchievementKind kind,
                                                           std::int64_t progressCount) const;

    // -- end item family --

    // -- hunter family (TAB2): experience, hunter, skill, passive, monster, stage, dungeon, reward,
    // buff, season pass, VIP, tutorial, contents, guide, slang and stat tables --
    // Row readers (the game-data list names them); each hands the row to its family, which files it by
    // its table's rules. The queries below forward to the families too.
    void ReadExpRow(int rowIndex, int rowCount);
    void ReadHunterRow(int rowIndex, int rowCount);
    void ReadHunterHeadRow(int rowIndex, int rowCount);
    void ReadSkillRow(int rowIndex, int rowCount);
    void ReadMonsterSkillRow(int rowIndex, int rowCount);
    void ReadSkillArrangementRow(int rowIndex, int rowCount);
    void ReadPassiveRow(int rowIndex, int rowCount);
    void ReadMonsterRow(int rowIndex, int rowCount);
    void ReadMinionRow(int rowIndex, int rowCount);
    void ReadStageRow(int rowIndex, int rowCount);
    void ReadDungeonElementRow(int rowIndex, int rowCount);  // the five element tables
    void ReadDungeonTreasureRow(int rowIndex, int rowCount);
    void ReadDungeonGatewayRow(int rowIndex, int rowCount);
    void ReadDungeonGuardianBridgeRow(int rowIndex, int rowCount);
    void ReadChallengeTowerRewardRow(int rowIndex, int rowCount);
    void ReadStageRewardRow(int rowIndex, int rowCount);
    void ReadWorldBossRewardRow(int rowIndex, int rowCount);
    void ReadGuardianBridgeRewardRow(int rowIndex, int rowCount);
    void ReadFlashRewardRow(int rowIndex, int rowCount);
    void ReadArenaRewardRow(int rowIndex, int rowCount);
    void ReadTutorialRow(int rowIndex, int rowCount);
    void ReadContentsRow(int rowIndex, int rowCount);
    void ReadDungeonWorldBossRow(int rowIndex, int rowCount);
    void ReadDungeonArcadeRow(int rowIndex, int rowCount);
    void ReadBuffRow(int rowIndex, int rowCount);
    void ReadBuffManagerRow(int rowIndex, int rowCount);
    void ReadBattlePassMissionRow(int rowIndex, int rowCount);
    void ReadBattlePassAchievementRow(int rowIndex, int rowCount);
    void ReadBattlePassDailyRow(int rowIndex, int rowCount);
    void ReadBattlePassTopStageRow(int rowIndex, int rowCount);  // the five top-stage tables
    void ReadGuideRow(int rowIndex, int rowCount);
    void ReadSlangRow(int rowIndex, int rowCount);

    // Hunters (null on a miss).
    const VxHunterData* GetHunterData(int id) const;
    const VxHunterHeadData* GetHunterHeadData(int id) const;
    // Skills; the by-key query answers null at once for an empty key; arrangement names by position.
    const VxSkillData* GetHunterSkillData(int id) const;
    const VxSkillData* GetHunterSkillDataByName(std::string_view name) const;
    const VxSkillData* GetHunterSkillDataByStringIdx(std::string_view key) const;
    const VxSkillData* GetMonsterSkillData(std::string_view key) const;
    const VxSkillData* GetGuardianSkillData(int id) const;  // no table
    const std::string* GetSkillArrangement(int position) const;
    // Passives: the first row of the type.
    const VxPassiveData* GetPassiveDataByType(VxPassiveType type) const;
    // Monsters and minions.
    const VxMonsterData* GetMonsterData(int id) const;
    const VxMonsterData* GetMonsterDataByName(std::string_view name) const;
    const VxMinionData* GetMinionData(int id) const;
    // Stages: the band covering a level (the last row whose start is not above it); the ordered stage
    // list has no table (null, an empty list, 0).
    const VxStageData* GetContentsStageData(std::uint64_t level) const;
    const VxStageListData* GetStageData(int id) const;
    std::vector<const VxStageListData*> GetStageDatasByChapter(int chapter) const;
    int GetStageCount() const;
    // Dungeons.
    const VxDungeonElementData* GetDungeonElementDataByIdx(std::uint32_t uniqueIndex) const;
    const VxDungeonElementData* GetDungeonElementData(VxElementType element, int stage) const;
    const VxDungeonTreasureData* GetDungeonTreasureData(std::uint32_t id) const;
    const VxDungeonGatewayData* GetDungeonGatewayData(std::uint32_t id) const;
    std::string GetPromotionName(int step) const;  // "" without a gateway row of that step
    int GetPromotionMaxLevel() const;              // gateway rows - 1
    const VxDungeonGuardianBridgeData* GetDungeonGuardianBridgeData(std::uint32_t id) const;
    int GetMaxGuardianBridgeStage() const;
    const VxDungeonWorldBossData* GetDungeonWorldBossData(int id) const;
    const VxDungeonArcadeGroup* GetDungeonArcadeGroupData(int group) const;
    const VxDungeonArcadeData* GetDungeonArcadeDataByIndex(int id) const;
    const VxDungeonArcadeData* GetDungeonArcadeData(int group, int stage) const;
    // Rewards: a stage reward group's shared list; the rewards by floor have no table.
    const VxRankRewardList* GetStageRewardData(int group) const;
    const VxDungeonRewardData* GetDungeonRewardData(int id) const;
    const VxDungeonRewardData* GetDungeonRewardDataByCheckFloor(int floor) const;
    // Buffs: by id, the first of a kind, the first of the position-th kind, products by name or position.
    const VxBuffData* GetAssistBuffData(int id) const;
    const VxBuffData* GetBuffDataByType(VxBuffKind kind) const;
    const VxBuffData* GetAssistBuffDataByType(VxBuffKind kind) const;
    const VxBuffData* GetBuffDataByOrder(int position) const;
    const VxBuffProductData* GetBuffProductData(std::string_view itemName) const;
    const VxBuffProductData* GetBuffProductDataByOrder(int position) const;
    // Season passes (data/tables/battle_pass_tables.h).
    int GetBattlePassDataCount(VxBattlePassKind kind) const;
    const VxBattlePassList* GetBattlePassGroup(VxBattlePassKind kind) const;
    const VxBattlePassData* GetLastCompleteBattlePassData(VxBattlePassKind kind) const;
    const VxBattlePassData* GetCompleteBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                  int questCount) const;
    const VxBattlePassData* GetBattlePassDataByQuestCount(VxBattlePassKind kind, int questCount) const;
    const VxBattlePassData* GetBattlePassData(VxBattlePassKind kind, int step) const;
    // VIP levels (no table: null, 0).
    const VxVipRewardData* GetVipRewardData(int level) const;
    int GetVipRewardCount() const;
    int GetVipLevelByPoint(std::int64_t point) const;
    // Tutorial, contents, guide and slang.
    const VxTutorialQuestData* GetTutorialQuestData(int id) const;
    const VxTutorialQuestData* GetFirstTutorialQuestDataByType(VxTutorialQuestType type) const;
    const VxGameModeData* GetGameModeData(int id) const;
    const std::string* GetGuideMassage(int id) const;
    bool IsSlang(std::string_view text) const;  // an upper-cased slang word inside the upper-cased text
    // Stat, mastery, guardian, mission and dungeon-guardian holdings (no table: null).
    const VxHunterStatData* GetHunterStatData(int level) const;
    const VxItemStatData* GetItemStatData(int id) const;
    const VxHunterEvoStatData* GetHunterEvoStatData(int level) const;
    const VxGuardianStatData* GetGuardianStatData(int level) const;
    const VxMonsterStatData* GetMonsterStatData(int level) const;
    const VxHunterMasteryData* GetHunterMasteryData(int id) const;
    const VxGuardianData* GetGuardianData(int id) const;
    const VxMissionData* GetMissionData(int id) const;
    const VxDungeonGuardianData* GetDungeonGuardianData(int id) const;
    const VxDungeonGuardianGroup* GetDungeonGuardianGroupData(int group) const;

    // -- end hunter family --

    // The lines of the two table lists (table_lines.h).
    struct LangTableLine;
    struct GameTableLine;

private:
    static const std::vector<LangTableLine>& LangTableLines();
    static const std::vector<GameTableLine>& GameTableLines();
    static const LangTableLine* FindLangTable(std::string_view assetName);
    static const GameTableLine* FindGameTable(std::string_view assetName);
    // An asset's line in either list (table_catalogue.cpp), null for a name in neither.
    struct TableLines;
    static const TableLines* FindLines(std::string_view assetName);

    // Throws VxTableParseError unless [pos, pos + count) lies inside the file.
    void Need(std::int64_t pos, std::int64_t count) const;
    // The parse of the bytes in the reader state (LoadTable's second step); false when it failed.
    bool ParseLoaded(const RowReader& DoLoop, const EndCallback& DoEnd, int stopCount);
    void ParseFrame(const RowReader& DoLoop, const EndCallback& DoEnd, int stopCount,
                    VxTableLoadReport& report);
    void ReadTrailer(VxTableLoadReport& report);

    void ReadLangRow(const LangTableLine& table, int rowIndex, int rowCount);

    // Reader state.
    std::unique_ptr<engine::crypto::HmacMd5> m_tableHmac;
    std::int32_t m_keyLength = 0;
    std::int32_t m_lastRowLength = 0;
    std::int32_t m_readPos = 0;
    std::shared_ptr<const Bytes> m_bytes;
    std::string m_currentFilename;
    bool m_isLoaded = false;

    int m_parseRow = -1;  // row being read, for error messages

    // The record blocks the manager owns, destroyed last made first. Declared before the table
    // families, so it goes after their holdings.
    class RecordBlocks {
    public:
        RecordBlocks() = default;
        RecordBlocks(const RecordBlocks&) = delete;
        RecordBlocks& operator=(const RecordBlocks&) = delete;
        ~RecordBlocks();
        RecordBlock* Current(std::size_t slot);
        RecordBlock& Add(std::size_t slot);

    private:
        std::vector<RecordBlock> m_blocks;
        std::vector<std::size_t> m_current;  // per slot: 1 + the index of the block it fills, 0 for none
    };
    RecordBlocks m_recordBlocks;
    std::vector<VxTableLoadReport> m_loadReports;

    // The table families; made with the manager, never null.
    std::unique_ptr<VxAchievementTables> m_achievementTables;
    std::unique_ptr<VxAwakeningTables> m_awakeningTables;
    std::unique_ptr<VxBattlePassTables> m_battlePassTables;
    std::unique_ptr<VxBuffTables> m_buffTables;
    std::unique_ptr<VxDungeonTables> m_dungeonTables;
    std::unique_ptr<VxEnchantTables> m_enchantTables;
    std::unique_ptr<VxEventTables> m_eventTables;
    std::unique_ptr<VxForgeTables> m_forgeTables;
    std::unique_ptr<VxGambleTables> m_gambleTables;
    std::unique_ptr<VxHunterTables> m_hunterTables;
    std::unique_ptr<VxItemTables> m_itemTables;
    std::unique_ptr<VxMonsterTables> m_monsterTables;
    std::unique_ptr<VxOptionTables> m_optionTables;
    std::unique_ptr<VxPackageTables> m_packageTables;
    std::unique_ptr<VxPassiveTables> m_passiveTables;
    std::unique_ptr<VxRecipeTables> m_recipeTables;
    std::unique_ptr<VxReplacementTables> m_replacementTables;
    std::unique_ptr<VxRewardTables> m_rewardTables;
    std::unique_ptr<VxShopTables> m_shopTables;
    std::unique_ptr<VxSkillTables> m_skillTables;
    std::unique_ptr<VxSlotTables> m_slotTables;
    std::unique_ptr<VxStageTables> m_stageTables;
    std::unique_ptr<VxStatTables> m_statTables;
    std::unique_ptr<VxTutorialTables> m_tutorialTables;
    std::unique_ptr<VxVipTables> m_vipTables;
};
