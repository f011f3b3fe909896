// The two table lists and the load sequences that walk them. The order of both lists is binding:
// every language reader takes its number of languages from 00_LANG_KIND_V01, and some game-data
// readers look up rows of tables read before them.
//
// A game-data table whose line has no reader yet is still fetched in its turn (one frame), and its
// row count is logged; its line gets `.reader = &VxDataManager::ReadFooRow, .layout =
// &VxLayoutOf<VxFooData>` when its record class arrives (see table_layout.h).
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/reader/table_lines.h"
#include "data/tables/all_tables.h"

// Built on the first call and never changed afterwards, so each line keeps its address until the
// program ends. That matters because FindLines stores pointers to these lines and the readers made
// by MakeRowReader capture them; the vector has to stay static and const for those pointers to
// hold. InitLoad walks it from front to back, so a line's place here is its table's turn in the
// load.
const std::vector<VxDataManager::LangTableLine>& VxDataManager::LangTableLines() {
    using S = VxLangShape;
    // The shape decides which holding a line names: INT_KEY goes with intHolding, TEXT_KEY and
    // FIRST_TEXT_KEY with textHolding, LIST with listHolding, and KIND with none. The row type
    // follows the shape as well: FIRST_TEXT_KEY and LIST lay out VxLangNumberedRow, TEXT_KEY lays
    // out VxLangTextRow. A new line has to keep these pairs in step. Designated initializers must
    // follow the declaration order of the fields, and a field left out takes the default from
    // LangTableLine, as convertNewlines does on most lines.
    static const std::vector<LangTableLine> lines{
        {.asset = "00_LANG_KIND_V01",
         .shape = S::KIND,
         .convertNewlines = false,
         .layout = &VxLayoutOf<VxLangKindRow>},
        {.asset = "01_LANG_ITEM_V01",
         .shape = S::INT_KEY,
         .convertNewlines = false,
         .intHolding = &VxDataManager::m_langItemTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "02_LANG_ITEM_DESC_V01",
         .shape = S::FIRST_TEXT_KEY,
         .textHolding = &VxDataManager::m_langItemDescTable,
         .layout = &VxLayoutOf<VxLangNumberedRow>},
        {.asset = "03_LANG_KICKCODE_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langKickcodeTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "04_LANG_MAIL_TITLE_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langMailTitleTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "05_LANG_NOTICE_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "06_LANG_OPTION_V01",
         .shape = S::FIRST_TEXT_KEY,
         .textHolding = &VxDataManager::m_langOptionTable,
         .layout = &VxLayoutOf<VxLangNumberedRow>},
        {.asset = "07_LANG_SERVER_MSG_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langServerMsgTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "08_LANG_SKILL_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langSkillTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "09_LANG_SKILL_DESC_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langSkillDescTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "10_LANG_UI_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langUiTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "11_LANG_SHOP_V01",
         .shape = S::TEXT_KEY,
         .textHolding = &VxDataManager::m_langShopTable,
         .layout = &VxLayoutOf<VxLangTextRow>},
        {.asset = "12_LANG_SHOP_DESC_V01",
         .shape = S::TEXT_KEY,
         .textHolding = &VxDataManager::m_langShopDescTable,
         .layout = &VxLayoutOf<VxLangTextRow>},
        {.asset = "13_LANG_TUTO_V01",
         .shape = S::TEXT_KEY,
         .textHolding = &VxDataManager::m_langTutoTable,
         .layout = &VxLayoutOf<VxLangTextRow>},
        {.asset = "14_LANG_PROMOTION_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langPromotionTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "15_LANG_PASSIVE_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langPassiveTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "16_LANG_PASSIVE_DESC_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langPassiveDescTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        // Its texts are trimmed once more before filing: the cell read has trimmed them already, and
        // a second trim changes nothing, so it is not repeated.
        {.asset = "17_LANG_ETC_V01",
         .shape = S::FIRST_TEXT_KEY,
         .textHolding = &VxDataManager::m_langEtcTable,
         .layout = &VxLayoutOf<VxLangNumberedRow>},
        {.asset = "18_LANG_EVENT_V01",
         .shape = S::INT_KEY,
         .intHolding = &VxDataManager::m_langEventTable,
         .layout = &VxLayoutOf<VxLangIntRow>},
        {.asset = "19_LANG_FAQ_V01",
         .shape = S::LIST,
         .listHolding = &VxDataManager::m_langFaqTable,
         .layout = &VxLayoutOf<VxLangNumberedRow>},
    };
    return lines;
}

// Lines keep their addresses until the program ends, as FindLines and the captured readers need.
// The readers are pointers to member functions, bound to no object, so one list serves any
// VxDataManager; MakeRowReader supplies the object. Load fetches in this order, so a table whose
// reader looks up rows of another must stand below it.
const std::vector<VxDataManager::GameTableLine>& VxDataManager::GameTableLines() {
    // Reader and layout are chosen separately: the four tables laid out as VxRankRewardData each
    // have a reader of their own, while the five element tables share both. SKILL and SKILL_MON
    // name dedicated layout functions in place of VxLayoutOf. A layout is stored as a function and
    // called only when FindTableLayout asks, so building the list calls none of them. LANG_GUIDE
    // belongs here in spite of its prefix: its rows go to a game-data reader, and Load fetches it,
    // not InitLoad.
    static const std::vector<GameTableLine> lines{
        {.asset = "BALANCE_LEVEL_HUNTER",  // TAB2
         .reader = &VxDataManager::ReadExpRow,
         .layout = &VxLayoutOf<VxExpData>},
        {.asset = "OPTION",  // TAB1
         .reader = &VxDataManager::ReadOptionRow,
         .layout = &VxLayoutOf<VxOptionData>},
        {.asset = "OPTION_SET",  // TAB1
         .reader = &VxDataManager::ReadOptionSetRow,
         .layout = &VxLayoutOf<VxItemSetData>},
        {.asset = "ITEM_TIER_INFO",  // TAB1
         .reader = &VxDataManager::ReadItemTierInfoRow,
         .layout = &VxLayoutOf<VxItemTierData>},
        {.asset = "ITEM",  // TAB1
         .reader = &VxDataManager::ReadItemRow,
         .layout = &VxLayoutOf<VxItemRow>},
        {.asset = "ITEM_RECIPE",  // TAB1
         .reader = &VxDataManager::ReadItemRecipeRow,
         .layout = &VxLayoutOf<VxItemRecipeRow>},
        {.asset = "ITEM_DECOMPOSITION",  // TAB1
         .reader = &VxDataManager::ReadItemDecompositionRow,
         .layout = &VxLayoutOf<VxItemDecompositionData>},
        {.asset = "ITEM_ENCHANT",  // TAB1
         .reader = &VxDataManager::ReadItemEnchantRow,
         .layout = &VxLayoutOf<VxItemEnchantData>},
        {.asset = "ITEM_TRANCEND",  // TAB1
         .reader = &VxDataManager::ReadItemTrancendRow,
         .layout = &VxLayoutOf<VxItemTrancendData>},
        {.asset = "ITEM_TRANCEND_HOLY",  // TAB1
         .reader = &VxDataManager::ReadItemTrancendHolyRow,
         .layout = &VxLayoutOf<VxItemTranscendHolyData>},
        {.asset = "ITEM_ENCHANT_RUNE",  // TAB1
         .reader = &VxDataManager::ReadItemEnchantRuneRow,
         .layout = &VxLayoutOf<VxRuneEnchantData>},
        {.asset = "RECOMMAND_QUEST",  // TAB1
         .reader = &VxDataManager::ReadRecommandQuestRow,
         .layout = &VxLayoutOf<VxRecommendQuestData>},
        {.asset = "SLOT_EXPANSION",  // TAB1
         .reader = &VxDataManager::ReadSlotExpansionRow,
         .layout = &VxLayoutOf<VxSlotExpansionData>},
        {.asset = "SLOT_EXPANSION_PRESET",  // TAB1
         .reader = &VxDataManager::ReadSlotExpansionPresetRow,
         .layout = &VxLayoutOf<VxSlotExpansionData>},
        {.asset = "SHOP_CP",  // TAB1
         .reader = &VxDataManager::ReadShopCpRow,
         .layout = &VxLayoutOf<VxShopLayoutSIds>},
        {.asset = "SHOP_GEM",  // TAB1
         .reader = &VxDataManager::ReadShopGemRow,
         .layout = &VxLayoutOf<VxShopLayoutSBonusIds>},
        {.asset = "SHOP_DEV",  // TAB1
         .reader = &VxDataManager::ReadShopDevRow,
         .layout = &VxLayoutOf<VxShopLayoutS>},
        {.asset = "SHOP_BATTLEPASS",  // TAB1
         .reader = &VxDataManager::ReadShopBattlePassRow,
         .layout = &VxLayoutOf<VxShopLayoutSIds>},
        {.asset = "SHOP_BUFF",  // TAB1
         .reader = &VxDataManager::ReadShopBuffRow,
         .layout = &VxLayoutOf<VxShopLayoutS>},
        {.asset = "SHOP_PACKAGE",  // TAB1
         .reader = &VxDataManager::ReadShopPackageRow,
         .layout = &VxLayoutOf<VxShopLayoutK>},
        {.asset = "SHOP_CONSUMABLE",  // TAB1
         .reader = &VxDataManager::ReadShopConsumableRow,
         .layout = &VxLayoutOf<VxShopLayoutS>},
        {.asset = "SHOP_FORGE",  // TAB1
         .reader = &VxDataManager::ReadShopForgeRow,
         .layout = &VxLayoutOf<VxShopForgeData>},
        {.asset = "SHOP_COSTUME",  // TAB1
         .reader = &VxDataManager::ReadShopCostumeRow,
         .layout = &VxLayoutOf<VxShopLayoutS>},
        {.asset = "SHOP_ROTATION",  // TAB1
         .reader = &VxDataManager::ReadShopRotationRow,
         .layout = &VxLayoutOf<VxShopRotationData>},
        {.asset = "SHOP_MILEAGE",  // TAB1
         .reader = &VxDataManager::ReadShopMileageRow,
         .layout = &VxLayoutOf<VxShopLayoutS>},
        {.asset = "SHOP_GAMBLE",  // TAB1
         .reader = &VxDataManager::ReadShopGambleRow,
         .layout = &VxLayoutOf<VxShopGambleData>},
        {.asset = "SHOP_GAMBLE_GROUP",  // TAB1
         .reader = &VxDataManager::ReadShopGambleGroupRow,
         .layout = &VxLayoutOf<VxGambleDetailData>},
        {.asset = "ABILITY_AWAKENING_LEVEL",  // TAB1
         .reader = &VxDataManager::ReadAbilityAwakeningLevelRow,
         .layout = &VxLayoutOf<VxAwakeningDetailData>},
        {.asset = "CONTENTS_SPECIAL_COST",  // TAB1
         .reader = &VxDataManager::ReadContentsSpecialCostRow,
         .layout = &VxLayoutOf<VxContentsSpecialCostData>},
        {.asset = "SKILL",  // TAB2
         .reader = &VxDataManager::ReadSkillRow,
         .layout = &VxHunterSkillLayoutInfo},
        {.asset = "SKILL_MON",  // TAB2
         .reader = &VxDataManager::ReadMonsterSkillRow,
         .layout = &VxMonsterSkillLayoutInfo},
        {.asset = "UNIT_HUNTER",  // TAB2
         .reader = &VxDataManager::ReadHunterRow,
         .layout = &VxLayoutOf<VxHunterData>},
        {.asset = "UNIT_HUNTER_HEAD",  // TAB2
         .reader = &VxDataManager::ReadHunterHeadRow,
         .layout = &VxLayoutOf<VxHunterHeadData>},
        {.asset = "SKILL_ARRANGEMENT",  // TAB2
         .reader = &VxDataManager::ReadSkillArrangementRow,
         .layout = &VxLayoutOf<VxSkillArrangementRow>},
        {.asset = "PASSIVE",  // TAB2
         .reader = &VxDataManager::ReadPassiveRow,
         .layout = &VxLayoutOf<VxPassiveData>},
        {.asset = "ITEM_COLLECTION",  // TAB1
         .reader = &VxDataManager::ReadItemCollectionRow,
         .layout = &VxLayoutOf<VxItemCollectionRow>},
        {.asset = "ITEM_MOUNT_ITEM",  // TAB1
         .reader = &VxDataManager::ReadItemMountItemRow,
         .layout = &VxLayoutOf<VxMountItemRow>},
        {.asset = "UNIT_MONSTER",  // TAB2
         .reader = &VxDataManager::ReadMonsterRow,
         .layout = &VxLayoutOf<VxMonsterData>},
        {.asset = "UNIT_MINION",  // TAB2
         .reader = &VxDataManager::ReadMinionRow,
         .layout = &VxLayoutOf<VxMinionData>},
        {.asset = "DUNGEON_STAGE",  // TAB2
         .reader = &VxDataManager::ReadStageRow,
         .layout = &VxLayoutOf<VxStageData>},
        {.asset = "DUNGEON_ELEMENT_FIRE",  // TAB2; one reader serves the five element tables
         .reader = &VxDataManager::ReadDungeonElementRow,
         .layout = &VxLayoutOf<VxDungeonElementData>},
        {.asset = "DUNGEON_ELEMENT_WATER",  // TAB2
         .reader = &VxDataManager::ReadDungeonElementRow,
         .layout = &VxLayoutOf<VxDungeonElementData>},
        {.asset = "DUNGEON_ELEMENT_WIND",  // TAB2
         .reader = &VxDataManager::ReadDungeonElementRow,
         .layout = &VxLayoutOf<VxDungeonElementData>},
        {.asset = "DUNGEON_ELEMENT_HOLY",  // TAB2
         .reader = &VxDataManager::ReadDungeonElementRow,
         .layout = &VxLayoutOf<VxDungeonElementData>},
        {.asset = "DUNGEON_ELEMENT_DARK",  // TAB2
         .reader = &VxDataManager::ReadDungeonElementRow,
         .layout = &VxLayoutOf<VxDungeonElementData>},
        {.asset = "DUNGEON_TREASURE",  // TAB2
         .reader = &VxDataManager::ReadDungeonTreasureRow,
         .layout = &VxLayoutOf<VxDungeonTreasureData>},
        {.asset = "DUNGEON_GATEWAY",  // TAB2
         .reader = &VxDataManager::ReadDungeonGatewayRow,
         .layout = &VxLayoutOf<VxDungeonGatewayData>},
        {.asset = "DUNGEON_GUARDIANBRIDGE",  // TAB2
         .reader = &VxDataManager::ReadDungeonGuardianBridgeRow,
         .layout = &VxLayoutOf<VxDungeonGuardianBridgeData>},
        {.asset = "DUNGEON_CHALLENGE_TOWER_REWARD",  // TAB2
         .reader = &VxDataManager::ReadChallengeTowerRewardRow,
         .layout = &VxLayoutOf<VxChallengeTowerRewardData>},
        {.asset = "DUNGEON_STAGE_REWARD",  // TAB2
         .reader = &VxDataManager::ReadStageRewardRow,
         .layout = &VxLayoutOf<VxStageRankRewardRow>},
        {.asset = "DUNGEON_WORLD_BOSS_REWARD",  // TAB2
         .reader = &VxDataManager::ReadWorldBossRewardRow,
         .layout = &VxLayoutOf<VxRankRewardData>},
        {.asset = "DUNGEON_GUARDIANBRIDGE_REWARD",  // TAB2
         .reader = &VxDataManager::ReadGuardianBridgeRewardRow,
         .layout = &VxLayoutOf<VxRankRewardData>},
        {.asset = "DUNGEON_FLASH_REWARD",  // TAB2
         .reader = &VxDataManager::ReadFlashRewardRow,
         .layout = &VxLayoutOf<VxRankRewardData>},
        {.asset = "DUNGEON_ARENA_REWARD",  // TAB2
         .reader = &VxDataManager::ReadArenaRewardRow,
         .layout = &VxLayoutOf<VxRankRewardData>},
        {.asset = "TUTORIAL",  // TAB2
         .reader = &VxDataManager::ReadTutorialRow,
         .layout = &VxLayoutOf<VxTutorialQuestData>},
        {.asset = "CONTENTS",  // TAB2
         .reader = &VxDataManager::ReadContentsRow,
         .layout = &VxLayoutOf<VxGameModeData>},
        {.asset = "DUNGEON_WORLD_BOSS",  // TAB2
         .reader = &VxDataManager::ReadDungeonWorldBossRow,
         .layout = &VxLayoutOf<VxDungeonWorldBossData>},
        {.asset = "DUNGEON_ARCADE",  // TAB2
         .reader = &VxDataManager::ReadDungeonArcadeRow,
         .layout = &VxLayoutOf<VxDungeonArcadeData>},
        {.asset = "EVENT_SPECIAL_REPEAT",  // TAB1
         .reader = &VxDataManager::ReadEventSpecialRepeatRow,
         .layout = &VxLayoutOf<VxEventSpecialRow>},
        {.asset = "EVENT_SPECIAL_REPEAT_SHOP",  // TAB1
         .reader = &VxDataManager::ReadEventSpecialRepeatShopRow,
         .layout = &VxLayoutOf<VxEventSpecialShopData>},
        {.asset = "EVENT_STARTER",  // TAB1
         .reader = &VxDataManager::ReadEventStarterRow,
         .layout = &VxLayoutOf<VxEventDayRewardData>},
        {.asset = "EVENT_NEWSEASON_MEMBER",  // TAB1
         .reader = &VxDataManager::ReadEventNewSeasonMemberRow,
         .layout = &VxLayoutOf<VxEventDayRewardData>},
        {.asset = "EVENT_DAY7_PRESENT",  // TAB1
         .reader = &VxDataManager::ReadEventDay7PresentRow,
         .layout = &VxLayoutOf<VxEventDayRewardData>},
        {.asset = "PACKAGE_DAILYPRESENT",  // TAB1
         .reader = &VxDataManager::ReadPackageDailyPresentRow,
         .layout = &VxLayoutOf<VxPackageDailyPresentData>},
        {.asset = "PACKAGE_ACHIEVEMENT",  // TAB1
         .reader = &VxDataManager::ReadPackageAchievementRow,
         .layout = &VxLayoutOf<VxPackageAchievementData>},
        {.asset = "BUFF",  // TAB2
         .reader = &VxDataManager::ReadBuffRow,
         .layout = &VxLayoutOf<VxBuffData>},
        {.asset = "BUFF_MANAGER",  // TAB2
         .reader = &VxDataManager::ReadBuffManagerRow,
         .layout = &VxLayoutOf<VxBuffProductData>},
        {.asset = "ACHIEVEMENT_DAILY",  // TAB1
         .reader = &VxDataManager::ReadAchievementDailyRow,
         .layout = &VxLayoutOf<VxAchievementData>},
        {.asset = "ACHIEVEMENT_INFINITY",  // TAB1
         .reader = &VxDataManager::ReadAchievementInfinityRow,
         .layout = &VxLayoutOf<VxAchievementData>},
        {.asset = "ACHIEVEMENT_STEP",  // TAB1
         .reader = &VxDataManager::ReadAchievementStepRow,
         .layout = &VxLayoutOf<VxAchievementData>},
        {.asset = "ACHIEVEMENT_EVENT",  // TAB1
         .reader = &VxDataManager::ReadAchievementEventRow,
         .layout = &VxLayoutOf<VxAchievementEventLayout>},
        {.asset = "BATTLEPASS_MISSION",  // TAB2
         .reader = &VxDataManager::ReadBattlePassMissionRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_ACHIEVEMENT",  // TAB2
         .reader = &VxDataManager::ReadBattlePassAchievementRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_DAILY",  // TAB2
         .reader = &VxDataManager::ReadBattlePassDailyRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_TOPSTAGE_LV1",  // TAB2; one reader serves the five top-stage tables
         .reader = &VxDataManager::ReadBattlePassTopStageRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_TOPSTAGE_LV2",  // TAB2
         .reader = &VxDataManager::ReadBattlePassTopStageRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_TOPSTAGE_LV3",  // TAB2
         .reader = &VxDataManager::ReadBattlePassTopStageRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_TOPSTAGE_LV4",  // TAB2
         .reader = &VxDataManager::ReadBattlePassTopStageRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "BATTLEPASS_TOPSTAGE_LV5",  // TAB2
         .reader = &VxDataManager::ReadBattlePassTopStageRow,
         .layout = &VxLayoutOf<VxBattlePassData>},
        {.asset = "ITEM_REPLACEMENT",  // TAB1
         .reader = &VxDataManager::ReadItemReplacementRow,
         .layout = &VxLayoutOf<VxItemReplacementData>},
        {.asset = "OPTION_GROUP",  // TAB1
         .reader = &VxDataManager::ReadOptionGroupRow,
         .layout = &VxLayoutOf<VxItemOptionGroupData>},
        {.asset = "ITEM_REPLACEMENT_SELECT",  // TAB1
         .reader = &VxDataManager::ReadItemReplacementSelectRow,
         .layout = &VxLayoutOf<VxItemReplacementSelectData>},
        {.asset = "ITEM_REPLACEMENT_PACKAGE",  // TAB1
         .reader = &VxDataManager::ReadItemReplacementPackageRow,
         .layout = &VxLayoutOf<VxItemReplacementPackageData>},
        {.asset = "ABILITY_AWAKENING_GROUP",  // TAB1
         .reader = &VxDataManager::ReadAbilityAwakeningGroupRow,
         .layout = &VxLayoutOf<VxAbilityAwakeningGroupData>},
        {.asset = "ABILITY_AWAKENING",  // TAB1
         .reader = &VxDataManager::ReadAbilityAwakeningRow,
         .layout = &VxLayoutOf<VxAbilityAwakeningRow>},
        {.asset = "LANG_GUIDE",  // TAB2
         .reader = &VxDataManager::ReadGuideRow,
         .layout = &VxLayoutOf<VxGuideMessageRow>},
        {.asset = "SLANG_ID",  // TAB2
         .reader = &VxDataManager::ReadSlangRow,
         .layout = &VxLayoutOf<VxSlangRow>},
    };
    return lines;
}

// The names of the language tables in load order, collected once from LangTableLines, so a table
// added to that list appears here without a second edit. The elements are views: the characters
// stay where the list's lines keep them.
const std::vector<std::string_view>& VxDataManager::LanguageAssets() {
    // Calling LangTableLines inside the initializer completes that static first. Function statics
    // are destroyed in the reverse order of their completion, so the lines outlive these views of
    // their names.
    static const std::vector<std::string_view> assets = [] {
        std::vector<std::string_view> out;
        for (const auto& s : LangTableLines()) out.push_back(s.asset);
        return out;
    }();
    return assets;
}

// One name for each line of GameTableLines, in the same order. Nothing is filtered: a line without
// a reader is listed too, because Load fetches its table all the same.
const std::vector<std::string_view>& VxDataManager::GameDataAssets() {
    static const std::vector<std::string_view> assets = [] {
        std::vector<std::string_view> out;
        for (const auto& s : GameTableLines()) out.push_back(s.asset);
        return out;
    }();
    return assets;
}

// An asset's line in each list (null where it has none).
struct VxDataManager::TableLines {
    // Points into the static list and owns nothing. Both fields must start null: GetOrAdd adds a
    // default-constructed value, and the loops in FindLines take null to mean that no line has
    // been recorded yet.
    const LangTableLine* lang = nullptr;
    // Kept beside lang, not in place of it: a name present in both lists has one entry with both
    // pointers set. FindTableLayout and MakeRowReader then take the language line first.
    const GameTableLine* game = nullptr;
};

// Asset name -> its lines, built once over both lists: every table fetched looks its line up, once.
// Within a list the first line of a name wins.
const VxDataManager::TableLines* VxDataManager::FindLines(std::string_view assetName) {
    // The initializer runs on the first lookup, whichever function makes it, and a thread arriving
    // meanwhile waits until it is done. The keys are views, so the index copies no names; it
    // relies on the lists, completed inside this initializer, living longer than it does.
    static const VxOrderedMap<std::string_view, TableLines> index = [] {
        const auto& lang = LangTableLines();
        const auto& game = GameTableLines();
        VxOrderedMap<std::string_view, TableLines> out;
        // Reserving the sum lets the map make its slots and entries in one allocation and never
        // grow. With 20 language and 87 game lines that is room for 107 entries, and the slot
        // count doubles from 16 until it reaches at least 214, which gives 256. Names shared by
        // the lists would only leave some of that room unused.
        out.Reserve(lang.size() + game.size());
        for (const auto& line : lang) {
            // A new name gets an entry with two null pointers; a known one returns the entry it
            // has. Holding the reference is fine, as entries do not move when others are added.
            TableLines& found = out.GetOrAdd(line.asset);
            // A repeated name keeps its first line here, yet the load loop still visits the
            // repeat. It would fetch that table again and read it with the first line's reader,
            // because the loops pass MakeRowReader the name and not the line.
            if (!found.lang) found.lang = &line;
        }
        for (const auto& line : game) {
            // A name the language loop has added already gets its game line in that same entry.
            // Each loop writes only its own field, so swapping the two loops would change the
            // enumeration order of the map and no lookup result.
            TableLines& found = out.GetOrAdd(line.asset);
            if (!found.game) found.game = &line;
        }
        // Even when this return moves the map instead of building it in place, the move only swaps
        // pointers and counts. The entries stay where they are and no line is copied.
        return out;
    }();
    // Find never inserts, so an unknown name yields null and leaves the index as it was built. The
    // match is exact, case included: ITEM is found, Item is not. The argument is only compared
    // during the call, so a view of a short-lived string will do, while the pointer returned stays
    // valid as long as the index.
    return index.Find(assetName);
}

// Null in two cases: the name is in neither list, or it is only in the game-data list. OPTION, for
// example, has an entry, but its lang pointer is null.
const VxDataManager::LangTableLine* VxDataManager::FindLangTable(std::string_view assetName) {
    const TableLines* lines = FindLines(assetName);
    return lines ? lines->lang : nullptr;
}

// The mirror of FindLangTable: 10_LANG_UI_V01 has an entry but gives null here. A line returned
// may still have no reader, so a caller has to test that field before using it.
const VxDataManager::GameTableLine* VxDataManager::FindGameTable(std::string_view assetName) {
    const TableLines* lines = FindLines(assetName);
    return lines ? lines->game : nullptr;
}

// Finds how a table's rows are laid out by calling the layout function its line names. The result
// is the address of what that function returns by reference, so the caller does not own it. Null
// means either an unknown name or a game-data line that names no layout.
const VxLayoutInfo* VxDataManager::FindTableLayout(std::string_view assetName) {
    const TableLines* lines = FindLines(assetName);
    if (!lines) return nullptr;
    // The layout is called without a null test, so every language line has to name one. Language
    // comes before game data here, as in MakeRowReader, so that a name in both lists gets a layout
    // and a reader from the same line.
    if (lines->lang) return &lines->lang->layout();
    // A game-data line may lack a layout until its record class exists, and calling a null
    // function pointer would be undefined behaviour, hence the test.
    if (lines->game) return lines->game->layout ? &lines->game->layout() : nullptr;
    // FindLines sets at least one pointer in each entry it adds, so its entries are all dealt with
    // above; this return closes the function for an entry with neither.
    return nullptr;
}

// Turns a table name into the function called for its rows. The result captures this manager and a
// pointer to the line: the line lasts as long as the program, but the manager must outlive every
// copy of the reader. The reader is given the row index and row count and no table name, so
// ReadDungeonElementRow gets the same arguments for DUNGEON_ELEMENT_FIRE as for
// DUNGEON_ELEMENT_WIND.
VxDataManager::RowReader VxDataManager::MakeRowReader(std::string_view assetName) {
    const TableLines* lines = FindLines(assetName);
    // An unknown name gives an empty reader, the same result as a game-data line without one.
    // Callers that must tell the two apart can ask FindGameTable.
    if (!lines) return {};
    // All language tables go through ReadLangRow, which is handed the line and so has its shape
    // and holding at hand; a game-data line brings its own member function instead.
    if (const auto* lang = lines->lang)
        return [this, lang](int rowIndex, int rowCount) { ReadLangRow(*lang, rowIndex, rowCount); };
    // Two pointers captured: the reader fits inside the std::function, which then allocates nothing.
    if (const auto* game = lines->game; game && game->reader)
        return [this, game](int rowIndex, int rowCount) { (this->*(game->reader))(rowIndex, rowCount); };
    // Reached when the name has only a game-data line and that line names no reader. Calling an
    // empty std::function throws, so whoever receives this must test it first.
    return {};
}

// Loads the language tables one after another. Each LoadTable is awaited before the next begins,
// which is what makes the list's order binding: the rows of 00_LANG_KIND_V01 come before those of
// any other language table. It keeps no flag of its own, so a second run walks the whole list
// again.
engine::Routine VxDataManager::InitLoad() {
    EndCallback none;
    for (const auto& table : LangTableLines()) {
        // The reader is a named local of the coroutine, so it lives in the coroutine's frame and
        // survives the suspension below; it is replaced for each table.
        RowReader reader = MakeRowReader(table.asset);
        // LoadTable gets a std::string made from the view. That temporary lives until the whole
        // co_await expression is finished, so it is still there after a suspension.
        co_await LoadTable(std::string(table.asset), reader, none, 0);
    }
}

// Loads the game-data tables in list order, with one step before them and one after. It does not
// run InitLoad: the language tables are a separate sequence.
engine::Routine VxDataManager::Load() {
    // A finished load makes a further call end here, before the setup, the fetches and the closing
    // wait, so rows are not read into holdings that are already filled.
    if (m_isLoaded) co_return;
    // Runs before the first fetch, so whatever it prepares is in place when the first row reader
    // is called. It sits behind the check above and is not repeated once the load is done.
    InitPassiveGroups();
    EndCallback none;
    for (const auto& table : GameTableLines()) {
        RowReader reader = MakeRowReader(table.asset);
        // Awaiting inside the loop keeps the tables strictly in sequence. Starting several at once
        // would break the readers that look up rows of a table higher in the list.
        co_await LoadTable(std::string(table.asset), reader, none, 0);
    }
    // Runs after the loop, when every table has had its turn, and before the flag is set, so code
    // that waits for m_isLoaded also finds this step done.
    AddZeroLevelExp();
    // Set last, after all the tables and the step above, so that true stands for the whole
    // sequence and not for part of it.
    m_isLoaded = true;
    // This wait follows the flag, so code that polls m_isLoaded can see true before a caller
    // awaiting Load resumes.
    co_await engine::NextFrame{};
}
