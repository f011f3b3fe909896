#pragma once
// Forward declarations of the table families, of the records their queries hand out and of the
// enumerations those queries take, for headers that name them without using them (data_manager.h
// above all). A caller that reads a record or names a member of an enumeration includes the family's
// own header. An enumeration here repeats the underlying type of its ENGINE_ENUM definition; were the
// two to differ, every file that sees both fails to build.
#include <cstdint>
#include <memory>
#include <vector>

class VxDataManager;

// The families (data/tables/<family>_tables.h).
class VxAchievementTables;
class VxAwakeningTables;
class VxBattlePassTables;
class VxBuffTables;
class VxDungeonTables;
class VxEnchantTables;
class VxEventTables;
class VxForgeTables;
class VxGambleTables;
class VxHunterTables;
class VxItemTables;
class VxMonsterTables;
class VxOptionTables;
class VxPackageTables;
class VxPassiveTables;
class VxRecipeTables;
class VxReplacementTables;
class VxRewardTables;
class VxShopTables;
class VxSkillTables;
class VxSlotTables;
class VxStageTables;
class VxStatTables;
class VxTutorialTables;
class VxVipTables;

// Records.
class VxAbilityAwakeningData;
class VxAbilityAwakeningGroupData;
class VxAbilityAwakeningTypeData;
class VxAchievementData;
class VxAwakeningDetailData;
class VxAwakeningDetailGroup;
class VxBattlePassData;
struct VxBuffData;
struct VxBuffProductData;
class VxContentsSpecialCostData;
struct VxDungeonArcadeData;
struct VxDungeonArcadeGroup;
struct VxDungeonElementData;
struct VxDungeonGatewayData;
struct VxDungeonGuardianBridgeData;
struct VxDungeonGuardianData;
struct VxDungeonGuardianGroup;
struct VxDungeonRewardData;
struct VxDungeonTreasureData;
struct VxDungeonWorldBossData;
class VxEventDayRewardData;
class VxEventSpecialData;
class VxEventSpecialShopData;
struct VxExpData;
class VxGambleDetailData;
class VxGambleDetailGroup;
struct VxGameModeData;
struct VxGuardianData;
class VxGuardianEnchantData;
class VxGuardianEnchantGroup;
class VxGuardianItemData;
class VxGuardianItemLinkData;
struct VxUnitStatData;
using VxGuardianStatData = VxUnitStatData;
struct VxHunterData;
struct VxHunterEvoStatData;
struct VxHunterHeadData;
struct VxHunterMasteryData;
struct VxHunterPassiveGroupData;
struct VxHunterStatData;
class VxItemCollectionData;
class VxItemData;
class VxItemDecompositionData;
class VxItemEnchantData;
class VxItemExtractionData;
class VxItemFindRewardData;
class VxItemOptionGroupData;
class VxItemOptionLinkData;
class VxItemRecipeData;
class VxItemReplacementData;
class VxItemReplacementPackageData;
class VxItemReplacementSelectData;
class VxItemSetData;
struct VxItemStatData;
class VxItemTrancendData;
class VxItemTranscendHolyData;
class VxMaterialRecipeData;
struct VxMinionData;
struct VxMissionData;
struct VxMonsterData;
struct VxNormalStatData;
using VxMonsterStatData = VxNormalStatData;
class VxOptionData;
class VxPackageAchievementGroup;
class VxPackageDailyPresentData;
struct VxPassiveData;
struct VxPassiveGroupLevel;
struct VxRankRewardData;
class VxRecommendQuestData;
class VxRuneEnchantData;
class VxShopCostumeData;
class VxShopData;
class VxShopForgeData;
class VxShopGambleData;
class VxShopLimitedData;
class VxShopRotationData;
class VxSkillData;
class VxSlotExpansionData;
class VxSlotPriceData;
class VxSlotStepData;
struct VxStageData;
struct VxStageListData;
struct VxTutorialQuestData;
struct VxVipRewardData;

// Enumerations.
enum class VxAchievementCategory : int;
enum class VxAchievementKind : int;
enum class VxBattlePassKind : std::int32_t;
enum class VxBuffKind : std::int32_t;
enum class VxElementType : std::int32_t;
enum class VxGambleGroupKind : int;
enum class VxGambleKind : int;
enum class VxItemKind : int;
enum class VxItemSubKind : int;
enum class VxPassiveType : std::int32_t;
enum class VxShopCategory : int;
enum class VxSlotKind : int;
enum class VxTutorialQuestType : std::int32_t;

// Lists that queries hand out whole.
using VxBattlePassList = std::vector<std::shared_ptr<VxBattlePassData>>;
using VxRankRewardList = std::vector<std::shared_ptr<VxRankRewardData>>;
