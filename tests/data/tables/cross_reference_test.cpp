// The tables as a whole: a full load of the authored content fills every table-filled holding, and
// every name one table gives of another's row resolves; and the check itself finds each kind of
// broken reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/reader/content_build.h"
#include "data/tables/all_tables.h"
#include "data/tables/table_cross_reference.h"
#include "tables_test_util.h"

namespace fs = std::filesystem;

namespace {

using vxtest::Cells;

// A resource path of the content folder (any file of that path without its extension).
bool ContentResourceExists(const fs::path& content, std::string_view path) {
    // For the path "wave/WAVE_OK" the parent of base is the folder content/wave, which is listed
    // below, and its filename WAVE_OK is what each stem is compared with.
    const fs::path base = content / fs::path(std::string(path));
    std::error_code ec;
    // With an error code given, a folder that is not there makes this false instead of throwing,
    // so an unknown folder simply means that the resource does not exist.
    if (!fs::is_directory(base.parent_path(), ec)) return false;
    // stem() cuts only the last extension: WAVE_OK.json matches WAVE_OK, while WAVE_OK.json.bak
    // has the stem WAVE_OK.json and does not. Folders of the same name are passed over, as only
    // regular files count.
    for (const auto& entry : fs::directory_iterator(base.parent_path(), ec))
        if (entry.is_regular_file() && entry.path().stem() == base.filename()) return true;
    return false;
}

class TablesCrossReferenceTest : public vxtest::TablesFixture {
protected:
    // Runs the check on the tables as they stand at the call, so it belongs after the loads of a
    // test. The default argument is an empty function, which leaves out the resource checks.
    std::vector<std::string> Problems(const VxTableCrossReference::ResourceExists& exists = {}) {
        return VxTableCrossReference::Check(dm(), exists);
    }
};

TEST_F(TablesCrossReferenceTest, TheAuthoredContentLoadsWholeAndEveryNameResolves) {
    // Everything below reads what this load filled, including the sizes in the array, which are
    // copied at the moment the array is built. Moved below the array, the load would leave the
    // sizes of an empty manager in it.
    LoadAuthoredContent();
    const VxDataManager& d = dm();
    // The name stands beside each size because a size alone could not tell which holding is empty.
    // The list is kept by hand: a new holding filled from a table is covered only once it has an
    // entry here.
    const struct {
        const char* holding;
        std::size_t size;
    } holdings[] = {
        {"m_expTable", d.HunterTables().m_expTable.size()},
        {"m_hunterDataTable", d.HunterTables().m_hunterDataTable.size()},
        {"m_hunterHeadDataTable", d.HunterTables().m_hunterHeadDataTable.size()},
        {"m_itemTierTable", d.ItemTables().m_itemTierTable.size()},
        {"m_itemDataTable", d.ItemTables().m_itemDataTable.size()},
        {"m_holyItemDataTable", d.ItemTables().m_holyItemDataTable.size()},
        {"m_armorItemTable", d.ItemTables().m_armorItemTable.size()},
        {"m_itemDataNameTable", d.ItemTables().m_itemDataNameTable.size()},
        {"m_runeItemDataTable", d.ItemTables().m_runeItemDataTable.size()},
        {"m_materialItemTable", d.ItemTables().m_materialItemTable.size()},
        {"m_skillItemTable", d.ItemTables().m_skillItemTable.size()},
        {"m_itemRecipes", d.RecipeTables().m_itemRecipes.size()},
        {"m_itemRecipeTable", d.RecipeTables().m_itemRecipeTable.size()},
        {"m_itemEnchantTable", d.EnchantTables().m_itemEnchantTable.size()},
        {"m_itemTranscendHolyTable", d.EnchantTables().m_itemTranscendHolyTable.size()},
        {"m_itemTrancendTable", d.EnchantTables().m_itemTrancendTable.size()},
        {"m_itemTrancendGroupTable", d.EnchantTables().m_itemTrancendGroupTable.size()},
        {"m_runeEnchantGroupTable", d.EnchantTables().m_runeEnchantGroupTable.size()},
        {"m_itemOptionLinkTable", d.ItemTables().m_itemOptionLinkTable.size()},
        {"m_itemSetTable", d.ItemTables().m_itemSetTable.size()},
        {"m_itemDecompositionTable", d.RecipeTables().m_itemDecompositionTable.size()},
        {"m_recommendQuestTable", d.SlotTables().m_recommendQuestTable.size()},
        {"m_shopGambleListTable", d.GambleTables().m_shopGambleListTable.size()},
        {"m_shopGambleTable", d.GambleTables().m_shopGambleTable.size()},
        {"m_gambleDetailGroupTable", d.GambleTables().m_gambleDetailGroupTable.size()},
        {"m_awakeningDetailTable", d.AwakeningTables().m_awakeningDetailTable.size()},
        {"m_contentsSpecialCostTable", d.ForgeTables().m_contentsSpecialCostTable.size()},
        {"m_shopDataTable_New", d.ShopTables().m_shopDataTable_New.size()},
        {"m_slotExpansionList", d.SlotTables().m_slotExpansionList.size()},
        {"m_slotExpansionPresetList", d.SlotTables().m_slotExpansionPresetList.size()},
        {"m_priceByProductIdA", d.ShopTables().m_priceByProductIdA.size()},
        {"m_shopDataByProductIdA", d.ShopTables().m_shopDataByProductIdA.size()},
        {"m_shopForgeTable", d.ForgeTables().m_shopForgeTable.size()},
        {"m_shopRotationTable", d.ForgeTables().m_shopRotationTable.size()},
        {"m_optionDataTable", d.OptionTables().m_optionDataTable.size()},
        {"m_optionDataTypeTable", d.OptionTables().m_optionDataTypeTable.size()},
        {"m_optionDataNameTable", d.OptionTables().m_optionDataNameTable.size()},
        {"m_hunterSkillTable", d.SkillTables().m_hunterSkillTable.size()},
        {"m_hunterSkillNameTable", d.SkillTables().m_hunterSkillNameTable.size()},
        {"m_hunterSkillStringIdxTable", d.SkillTables().m_hunterSkillStringIdxTable.size()},
        {"m_monsterSkillTable", d.SkillTables().m_monsterSkillTable.size()},
        {"m_skillArrangement", d.SkillTables().m_skillArrangement.size()},
        {"m_hunterPassiveGroupTable", d.PassiveTables().m_hunterPassiveGroupTable.size()},
        {"m_challengeTowerRewardTable", d.RewardTables().m_challengeTowerRewardTable.size()},
        {"m_stageRankRewardTable", d.RewardTables().m_stageRankRewardTable.size()},
        {"m_worldBossRankRewardTable", d.RewardTables().m_worldBossRankRewardTable.size()},
        {"m_guardianBridgeRankRewardTable", d.RewardTables().m_guardianBridgeRankRewardTable.size()},
        {"m_flashRankRewardTable", d.RewardTables().m_flashRankRewardTable.size()},
        {"m_arenaRankRewardTable", d.RewardTables().m_arenaRankRewardTable.size()},
        {"m_tutorialQuestTable", d.TutorialTables().m_tutorialQuestTable.size()},
        {"m_gameModeTable", d.TutorialTables().m_gameModeTable.size()},
        {"m_monsterDataNameTable", d.MonsterTables().m_monsterDataNameTable.size()},
        {"m_monsterDataTable", d.MonsterTables().m_monsterDataTable.size()},
        {"m_minionDataTable", d.MonsterTables().m_minionDataTable.size()},
        {"m_stageDataList", d.StageTables().m_stageDataList.size()},
        {"m_dungeonArcadeGroupTable", d.DungeonTables().m_dungeonArcadeGroupTable.size()},
        {"m_dungeonArcadeTable", d.DungeonTables().m_dungeonArcadeTable.size()},
        {"m_dungeonArcadeIndexTable", d.DungeonTables().m_dungeonArcadeIndexTable.size()},
        {"m_dungeonWorldBossTable", d.DungeonTables().m_dungeonWorldBossTable.size()},
        {"m_dungeonElementGroupTable", d.DungeonTables().m_dungeonElementGroupTable.size()},
        {"m_dungeonElementTable", d.DungeonTables().m_dungeonElementTable.size()},
        {"m_dungeonTreasureTable", d.DungeonTables().m_dungeonTreasureTable.size()},
        {"m_dungeonGatewayTable", d.DungeonTables().m_dungeonGatewayTable.size()},
        {"m_dungeonGuardianBridgeTable", d.DungeonTables().m_dungeonGuardianBridgeTable.size()},
        {"m_dungeonGuardianBridgeListTable", d.DungeonTables().m_dungeonGuardianBridgeListTable.size()},
        {"m_eventSpecialDataTable", d.EventTables().m_eventSpecialDataTable.size()},
        {"m_eventSpecialShopDataTable", d.EventTables().m_eventSpecialShopDataTable.size()},
        {"m_evnetStarterDataTable", d.EventTables().m_evnetStarterDataTable.size()},
        {"m_evnetNewSeasonMemberDataTable", d.EventTables().m_evnetNewSeasonMemberDataTable.size()},
        {"m_evnetWeekDataTable", d.EventTables().m_evnetWeekDataTable.size()},
        {"m_packageDailyPresentDataTable", d.PackageTables().m_packageDailyPresentDataTable.size()},
        {"m_packageAchievementGroupTable", d.PackageTables().m_packageAchievementGroupTable.size()},
        {"m_assistBuffTable", d.BuffTables().m_assistBuffTable.size()},
        {"m_buffDataTable", d.BuffTables().m_buffDataTable.size()},
        {"m_buffProductTable", d.BuffTables().m_buffProductTable.size()},
        {"m_buffProducts", d.BuffTables().m_buffProducts.size()},
        {"m_achievementCategoryTable", d.AchievementTables().m_achievementCategoryTable.size()},
        {"m_achievementStepCategory", d.AchievementTables().m_achievementStepCategory.size()},
        {"m_achievementEventTable", d.AchievementTables().m_achievementEventTable.size()},
        {"m_battlePassGroupTable", d.BattlePassTables().m_battlePassGroupTable.size()},
        {"m_passiveTable", d.PassiveTables().m_passiveTable.size()},
        {"m_itemCollectionTable", d.SlotTables().m_itemCollectionTable.size()},
        {"m_itemCollectionGroupTable", d.SlotTables().m_itemCollectionGroupTable.size()},
        {"m_mountItemTable", d.SlotTables().m_mountItemTable.size()},
        {"m_itemReplacementGroupTable", d.ReplacementTables().m_itemReplacementGroupTable.size()},
        {"m_itemOptionGroupTable", d.OptionTables().m_itemOptionGroupTable.size()},
        {"m_itemReplacementSelectGroupTable", d.ReplacementTables().m_itemReplacementSelectGroupTable.size()},
        {"m_itemReplacementPackageGroupTable",
         d.ReplacementTables().m_itemReplacementPackageGroupTable.size()},
        {"m_guideMessageTable", d.TutorialTables().m_guideMessageTable.size()},
        {"m_slangTable", d.TutorialTables().m_slangTable.size()},
        {"m_abilityAwakeningGroupTable", d.AwakeningTables().m_abilityAwakeningGroupTable.size()},
        {"m_abilityAwakeningTable", d.AwakeningTables().m_abilityAwakeningTable.size()},
    };
    // EXPECT and not ASSERT, so one run names all the empty holdings at once. Only emptiness is
    // tested: a holding that got one row of many passes here.
    for (const auto& h : holdings) EXPECT_GT(h.size, 0u) << h.holding;

    // Each element has its list, and each season pass kind but ENTER_HOME has its steps.
    for (VxElementType e : {VxElementType::FIRE, VxElementType::WATER, VxElementType::THUNDER,
                            VxElementType::HOLY, VxElementType::DARK})
        EXPECT_NE(d.GetDungeonElementData(e, 1), nullptr) << ToString(e);
    // The kinds come from the enum itself, so a kind added later is expected to have steps without
    // any change here. The comparison works both ways: ENTER_HOME and the end marker MAX must have
    // no steps, and each other kind must have at least one.
    for (VxBattlePassKind kind : engine::EnumValues<VxBattlePassKind>()) {
        const bool expected =
            kind != VxBattlePassKind::BATTLE_PASS_ENTER_HOME && kind != VxBattlePassKind::MAX;
        EXPECT_EQ(d.GetBattlePassDataCount(kind) > 0, expected) << ToString(kind);
    }
    // A boss among the monsters, and every stage band's ids resolve.
    EXPECT_TRUE(std::any_of(d.MonsterTables().m_monsterDataTable.begin(),
                            d.MonsterTables().m_monsterDataTable.end(),
                            [](const auto& m) { return m.second->rarity == VxMonsterRarity::BOSS; }));
    // The manager is passed in because the monster names of a band can only be turned into ids
    // with the monster rows, which are loaded by now. A failure prints the start level, by which
    // the band can be found in the table.
    for (const auto& stage : d.StageTables().m_stageDataList)
        EXPECT_TRUE(stage->ResolveMonsterIds(d)) << stage->startLevel;

    const fs::path content = fs::path(VX_SOURCE_DIR) / "content";
    // With a real resource test the wave names are checked against the files on disk. The lambda
    // holds content by reference, which is fine as the check is over, and has returned plain
    // strings, before content goes out of scope.
    const auto problems =
        Problems([&](std::string_view path) { return ContentResourceExists(content, path); });
    // Each problem becomes a failure with its own text, so a broken content change shows every bad
    // name in one run rather than just a count.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Each kind of broken reference, in tables small enough to read.
TEST_F(TablesCrossReferenceTest, EveryKindOfBrokenReferenceIsListed) {
    // This monster is the one good reference target for the tables below: '슬라임' resolves wherever
    // it is named. Its only broken part is the base skill, as no SKILL_MON table is loaded in this
    // test.
    ASSERT_TRUE(Load("UNIT_MONSTER", {{{"id", "1"},
                                       {"name", "슬라임"},
                                       {"element", "PHYSICAL"},
                                       {"race", "BEAST"},
                                       {"rarity", "NORMAL"},
                                       {"base_skill", "MS_NONE"}}}));
    // The loads must succeed although names in them are wrong: a table does not look at other
    // tables while it is read, and such names come to light only in the check. The first band has
    // an unknown wave and an unknown boss. The second repeats start level 5 and has no monster_N
    // cell, while its wave and boss are good. As both start at 5, level 1 is left without a band.
    ASSERT_TRUE(Load("DUNGEON_STAGE", {{{"start_level", "5"},
                                        {"wave_name", "NO_WAVE"},
                                        {"boss_monster", "유령"},
                                        {"monster_1", "슬라임"},
                                        {"monster_attack", "1"},
                                        {"monster_hp", "1"},
                                        {"boss_attack", "1"},
                                        {"boss_hp", "1"}},
                                       {{"start_level", "5"},
                                        {"wave_name", "WAVE_OK"},
                                        {"boss_monster", "슬라임"},
                                        {"monster_attack", "1"},
                                        {"monster_hp", "1"},
                                        {"boss_attack", "1"},
                                        {"boss_hp", "1"}}}));
    // This row gives no wave_name, yet the expected list has a problem for wave/TREASURE_WAVE: the
    // wave of a treasure dungeon is checked even when the row does not name one.
    ASSERT_TRUE(
        Load("DUNGEON_TREASURE", {{{"id", "1"}, {"reward_1", "없는 보물"}, {"reward_1_amount", "3"}}}));
    // The amount 4 keeps this pair although its name is empty, and that is what the check lists.
    // The message quotes the amount because there is no name to quote.
    ASSERT_TRUE(Load("TUTORIAL",
                     {{{"id", "1"}, {"quest_type", "NONE"}, {"reward_2", ""}, {"reward_2_amount", "4"}}}));
    // One row with two problems: the product's own name needs an ITEM row, and buff id 9 needs a
    // BUFF row. Neither table is loaded here.
    ASSERT_TRUE(Load("BUFF_MANAGER", {{{"item_name", "없는 버프"}, {"buff_1", "9"}}}));
    // An unknown pass name does not fail the load, unlike an unknown kind in the BUFF table. It is
    // kept as text and reported by the check, under BATTLEPASS rather than under the name of this
    // asset.
    ASSERT_TRUE(Load("BATTLEPASS_TOPSTAGE_LV2", {{{"step", "1"}, {"pass_name", "이상한 패스"}}}));
    ASSERT_TRUE(Load("SKILL_ARRANGEMENT", {{{"skill_1", "없는 스킬"}}}));
    // CW_ATTACK is a known passive type, so the cell itself is read without error; what is missing
    // is a row of that type. The cost item is a second broken reference in the same row.
    ASSERT_TRUE(Load("PASSIVE", {{{"passive_type", "CW_HP"},
                                  {"effect_type", "HP"},
                                  {"required_passive", "CW_ATTACK"},
                                  {"cost_item", "없는 달걀"}}}));

    // Exactly one resource exists for this test, so the result does not depend on files on disk.
    // The table holds only WAVE_OK, and the check asks for it with the folder in front, as
    // wave/WAVE_OK.
    const auto problems = Problems([](std::string_view path) { return path == "wave/WAVE_OK"; });
    // The first five entries are not about the rows above. ITEM, UNIT_HUNTER and
    // BALANCE_LEVEL_HUNTER were not loaded, and the check needs certain rows from them in any
    // case. The entry on level 0 appears because single tables were loaded and the full load never
    // ran to its end.
    const char* expected[] = {
        "ITEM: the goods row '골드' is missing",
        "ITEM: the goods row '다이아몬드' is missing",
        "ITEM: the goods row '경험치' is missing",
        "UNIT_HUNTER: hunter 1 is missing",
        "BALANCE_LEVEL_HUNTER: the file holds a row of level 0, or the load did not end",
        "UNIT_MONSTER: monster skill 'MS_NONE' of '슬라임' has no SKILL_MON row",
        "DUNGEON_STAGE: start level 5 does not ascend",
        "DUNGEON_STAGE: monster '유령' has no UNIT_MONSTER row",
        "DUNGEON_STAGE: the band from 5 names no monster",
        "DUNGEON_STAGE: wave 'wave/NO_WAVE' does not exist",
        "DUNGEON_STAGE: no band covers level 1",
        "DUNGEON_TREASURE: wave 'wave/TREASURE_WAVE' does not exist",
        "DUNGEON_TREASURE: item '없는 보물' has no ITEM row",
        "TUTORIAL: an entry of amount 4 names no item",
        "BUFF_MANAGER: item '없는 버프' has no ITEM row",
        "BUFF_MANAGER: buff 9 of '없는 버프' has no BUFF row",
        "BATTLEPASS: a step names no known pass: '이상한 패스'",
        "SKILL_ARRANGEMENT: skill '없는 스킬' has no SKILL row",
        "PASSIVE: cost item '없는 달걀' has no ITEM row",
        "PASSIVE: required passive CW_ATTACK has no row",
    };
    // Each expected text must be among the problems, and the loop after this one asks the reverse.
    // Together they compare the two as sets: the order of the problems, and a problem listed
    // twice, make no difference here.
    for (const char* e : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), e), problems.end()) << e;
    // Nothing else: the references that do resolve are not listed.
    for (const auto& p : problems)
        EXPECT_NE(
            std::find_if(std::begin(expected), std::end(expected), [&](const char* e) { return p == e; }),
            std::end(expected))
            << p;
}

// Without a resource test the wave names are not checked; with every name resolving nothing is listed.
TEST_F(TablesCrossReferenceTest, ALoadWithoutReferencesListsOnlyTheMissingRequiredRows) {
    // The full load runs to its end here, which is why the entry on level 0 of
    // BALANCE_LEVEL_HUNTER, expected in the test above, is not in this result.
    RunToEnd(dm().Load());
    const auto problems = Problems();
    // The whole vector is compared, so the order counts as well as the texts. The empty stage
    // table brings no complaint about level 1: the band check has something to say only when there
    // are bands.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "ITEM: the goods row '골드' is missing", "ITEM: the goods row '다이아몬드' is missing",
                  "ITEM: the goods row '경험치' is missing", "UNIT_HUNTER: hunter 1 is missing"}));
}

// Every language key a table names must have a text in every language; a key with texts in some
// languages only names the first language without one.
TEST_F(TablesCrossReferenceTest, EveryLanguageKeyATableNamesNeedsItsTexts) {
    // The texts are put straight into the holdings instead of being loaded, which needs a
    // reference that is not const. GetOrAdd makes the inner table of a language the first time
    // that language is used.
    VxDataManager& d = dm();
    // The languages entered here are the ones in which texts are looked for. The tests above enter
    // none, and so get no text problems even for rows that have no texts at all.
    d.m_langTypeTable.GetOrAdd(0) = "한국어";
    d.m_langTypeTable.GetOrAdd(1) = "English";
    // Each key set in this loop has its text in both languages, so a row that uses it must not be
    // listed. Skills, passives and promotions go by number, the other tables by a string key. The
    // item description and the shop name belong to no row loaded in this test, which shows that a
    // text nobody refers to is no problem.
    for (int lang : {0, 1}) {
        d.m_langSkillTable.GetOrAdd(lang).GetOrAdd(1) = "회전 베기";
        d.m_langSkillDescTable.GetOrAdd(lang).GetOrAdd(1) = "베기";
        d.m_langPassiveTable.GetOrAdd(lang).GetOrAdd(1) = "공격 단련";
        d.m_langPassiveDescTable.GetOrAdd(lang).GetOrAdd(1) = "공격력";
        d.m_langPromotionTable.GetOrAdd(lang).GetOrAdd(1) = "견습 헌터";
        d.m_langTutoTable.GetOrAdd(lang).GetOrAdd("T_HUNTER_LEVEL") = "레벨";
        d.m_langEtcTable.GetOrAdd(lang).GetOrAdd("골드 획득량 증가") = "골드";
        d.m_langOptionTable.GetOrAdd(lang).GetOrAdd("공격력 +{0}%") = "공격력";
        d.m_langItemDescTable.GetOrAdd(lang).GetOrAdd("설명") = "설명";
        d.m_langShopTable.GetOrAdd(lang).GetOrAdd("gem_pack_1") = "보석";
    }
    // Korean only: English is missing.
    d.m_langSkillTable.GetOrAdd(0).GetOrAdd(2) = "돌진";
    d.m_langSkillDescTable.GetOrAdd(0).GetOrAdd(2) = "돌진";

    // The three skills are the three cases. Skill 1 has its texts in both languages and is not
    // listed. Skill 2 has them in language 0 only, so language 1 is named. Skill 3 has none, so
    // language 0 is named and language 1 is not listed on top. Name and description are looked up
    // separately, which gives two problems for each broken skill.
    ASSERT_TRUE(
        Load("SKILL", {{{"id", "1"}, {"string_idx", "SK_A"}, {"name", "회전 베기"}, {"element", "PHYSICAL"}},
                       {{"id", "2"}, {"string_idx", "SK_B"}, {"name", "돌진"}, {"element", "PHYSICAL"}},
                       {{"id", "3"}, {"string_idx", "SK_C"}, {"name", "화염"}, {"element", "FIRE"}}}));
    // The texts of a passive are found by its id, not by its type: id 1 has both from the loop
    // above, id 7 has neither the name nor the description.
    ASSERT_TRUE(Load("PASSIVE", {{{"id", "1"},
                                  {"passive_type", "GO_ATTACK"},
                                  {"effect_type", "ATTACK"},
                                  {"required_passive", "UNKNOWNUNKNOWN"}},
                                 {{"id", "7"},
                                  {"passive_type", "GO_HP"},
                                  {"effect_type", "HP"},
                                  {"required_passive", "UNKNOWNUNKNOWN"}}}));
    // Id 0 is a promotion like the others and needs a name: texts were set for promotion 1 only,
    // so 0 is listed. A check that took 0 for "no promotion" would fail here.
    ASSERT_TRUE(Load("DUNGEON_GATEWAY", {{{"id", "0"}}, {{"id", "1"}}}));
    // Here the key is the quest type and not the id. T_HUNTER_LEVEL has its text in both
    // languages, T_GAMBLE_WEAPON in none.
    ASSERT_TRUE(Load("TUTORIAL", {{{"id", "1"}, {"quest_type", "T_HUNTER_LEVEL"}},
                                  {{"id", "2"}, {"quest_type", "T_GAMBLE_WEAPON"}}}));
    // Buff 1 and buff 2 differ in whether their name_key has a text. The key is itself a readable
    // phrase, and having a phrase as key does not count as having a text.
    ASSERT_TRUE(Load("BUFF", {{{"id", "1"}, {"kind", "GOLD"}, {"name_key", "골드 획득량 증가"}},
                              {{"id", "2"}, {"kind", "EXP"}, {"name_key", "경험치 획득량 증가"}}}));
    // An option has two keys, checked one by one. Both rows share a text_key that has its text, so
    // only the sub_text_key of row 2 is listed. Row 1 leaves that cell out, and an empty key asks
    // for nothing.
    ASSERT_TRUE(Load(
        "OPTION", {{{"id", "1"}, {"name", "A"}, {"effect_kind", "ATK_POWER"}, {"text_key", "공격력 +{0}%"}},
                   {{"id", "2"},
                    {"name", "B"},
                    {"effect_kind", "ATK_POWER"},
                    {"text_key", "공격력 +{0}%"},
                    {"sub_text_key", "체력 +{0}"}}}));
    // The problem is reported under ACHIEVEMENT although the asset is ACHIEVEMENT_DAILY, and the
    // text is looked for in the same table as the names of the buffs, 17_LANG_ETC_V01.
    ASSERT_TRUE(Load("ACHIEVEMENT_DAILY",
                     {{{"idx", "1"}, {"kind", "DUNGEON_STAGE_VICTORY"}, {"desc_key", "없는 업적"}}}));

    const auto problems = Problems();
    // Each entry carries the row or key, the table in which the text is wanted and the first
    // language without it. Only the two entries for skill 2 name language 1, as it is the only row
    // with a text in language 0 but not in 1.
    const char* expected[] = {
        "SKILL: skill 2 has no text in 08_LANG_SKILL_V01 (language 1)",
        "SKILL: skill 2 has no text in 09_LANG_SKILL_DESC_V01 (language 1)",
        "SKILL: skill 3 has no text in 08_LANG_SKILL_V01 (language 0)",
        "SKILL: skill 3 has no text in 09_LANG_SKILL_DESC_V01 (language 0)",
        "PASSIVE: passive 7 has no text in 15_LANG_PASSIVE_V01 (language 0)",
        "PASSIVE: passive 7 has no text in 16_LANG_PASSIVE_DESC_V01 (language 0)",
        "DUNGEON_GATEWAY: promotion 0 has no text in 14_LANG_PROMOTION_V01 (language 0)",
        "TUTORIAL: 'T_GAMBLE_WEAPON' has no text in 13_LANG_TUTO_V01 (language 0)",
        "BUFF: '경험치 획득량 증가' has no text in 17_LANG_ETC_V01 (language 0)",
        "OPTION: '체력 +{0}' has no text in 06_LANG_OPTION_V01 (language 0)",
        "ACHIEVEMENT: '없는 업적' has no text in 17_LANG_ETC_V01 (language 0)",
    };
    // ITEM and UNIT_HUNTER are not loaded here, so the check also lists their required rows.
    // Keeping only the texts with this common phrase leaves those out; if the wording of the check
    // changes, the phrase has to change with it.
    std::vector<std::string> langProblems;
    for (const auto& p : problems)
        if (p.find("has no text in") != std::string::npos) langProblems.push_back(p);
    // Again both directions, here on the filtered list: this loop finds a problem the check failed
    // to list, the next one finds a problem too many.
    for (const char* e : expected)
        EXPECT_NE(std::find(langProblems.begin(), langProblems.end(), e), langProblems.end()) << e;
    // Keys with their texts (and empty keys) are not listed.
    for (const auto& p : langProblems)
        EXPECT_NE(
            std::find_if(std::begin(expected), std::end(expected), [&](const char* e) { return p == e; }),
            std::end(expected))
            << p;
}

// The shop's product names and the season pass descriptions, item names and item descriptions.
TEST_F(TablesCrossReferenceTest, ShopNamesAndItemDescriptionsNeedTheirTexts) {
    VxDataManager& d = dm();
    // A single language is enough for this test, so every text that is not found is reported for
    // language 0.
    d.m_langTypeTable.GetOrAdd(0) = "한국어";
    d.m_langShopTable.GetOrAdd(0).GetOrAdd("gem_pack_1") = "보석";
    // The pass gets a text in the shop table but none in the shop description table, so that only
    // the second of its two lookups fails.
    d.m_langShopTable.GetOrAdd(0).GetOrAdd("패스") = "패스";
    d.m_langItemDescTable.GetOrAdd(0).GetOrAdd("있는 설명") = "있는 설명";
    // Item names go by the item code. Codes 10 and 11 get one, and 12 is left without for the
    // third item row below.
    d.m_langItemTable.GetOrAdd(0).GetOrAdd(10) = "돌";
    d.m_langItemTable.GetOrAdd(0).GetOrAdd(11) = "바위";
    // gem_pack_1 has its name and gem_pack_9 does not. Neither has an entry in the shop
    // description table, and still only the name of the second is listed: a gem product needs no
    // description text.
    ASSERT_TRUE(Load("SHOP_GEM", {{{"idx", "1"},
                                   {"name", "gem_pack_1"},
                                   {"delivery", "INVENTORY"},
                                   {"cost_kind", "현금"},
                                   {"product_id_a", "a"},
                                   {"product_id_b", "a2"}},
                                  {{"idx", "2"},
                                   {"name", "gem_pack_9"},
                                   {"delivery", "INVENTORY"},
                                   {"cost_kind", "현금"},
                                   {"product_id_a", "b"},
                                   {"product_id_b", "b2"}}}));
    // For a season pass the same name cell is the key in two tables, 11_LANG_SHOP_V01 for the name
    // and 12_LANG_SHOP_DESC_V01 for the description. The problem is reported under
    // SHOP_BATTLE_PASS, which is not spelled like the asset.
    ASSERT_TRUE(Load("SHOP_BATTLEPASS", {{{"idx", "1"},
                                          {"name", "패스"},
                                          {"delivery", "INVENTORY"},
                                          {"cost_kind", "현금"},
                                          {"product_id_a", "c"},
                                          {"product_id_b", "c2"}}}));
    // Item 10 has both texts. Item 11 has a name, but its desc_key leads nowhere. Item 12 has no
    // desc_key, which is allowed, but also no name under its code. The description problem thus
    // quotes the key, and the name problem quotes the code.
    ASSERT_TRUE(Load("ITEM", {{{"code", "10"},
                               {"name", "돌"},
                               {"kind", "CONSUMABLE"},
                               {"sub_kind", "NONE"},
                               {"use_kind", "NONE"},
                               {"equip_slot", "NOTUSE"},
                               {"desc_key", "있는 설명"}},
                              {{"code", "11"},
                               {"name", "바위"},
                               {"kind", "CONSUMABLE"},
                               {"sub_kind", "NONE"},
                               {"use_kind", "NONE"},
                               {"equip_slot", "NOTUSE"},
                               {"desc_key", "없는 설명"}},
                              {{"code", "12"},
                               {"name", "모래"},
                               {"kind", "CONSUMABLE"},
                               {"sub_kind", "NONE"},
                               {"use_kind", "NONE"},
                               {"equip_slot", "NOTUSE"}}}));
    std::vector<std::string> langProblems;
    // The loop runs over the returned vector directly, which lives until the loop ends, so the
    // texts can be copied out of it without a variable of its own.
    for (const auto& p : Problems())
        if (p.find("has no text in") != std::string::npos) langProblems.push_back(p);
    // Unlike the test above this compares the whole list with its order: the item descriptions
    // come before the item names, and the shops after the items. A change in the order of the
    // checks shows up here.
    EXPECT_EQ(langProblems, (std::vector<std::string>{
                                "ITEM: '없는 설명' has no text in 02_LANG_ITEM_DESC_V01 (language 0)",
                                "ITEM: item 12 has no text in 01_LANG_ITEM_V01 (language 0)",
                                "SHOP_GEM: 'gem_pack_9' has no text in 11_LANG_SHOP_V01 (language 0)",
                                "SHOP_BATTLE_PASS: '패스' has no text in 12_LANG_SHOP_DESC_V01 (language 0)",
                            }));
}

// The network's give-up box (caption 6; text 376 after repeated closes, else 377) finds its texts in
// every language of the authored content.
TEST_F(TablesCrossReferenceTest, TheGiveUpBoxHasItsTextsInEveryLanguage) {
    LoadAuthoredContent();
    const VxDataManager& d = dm();
    // Without this a content with no languages would skip the loop below and pass without a single
    // text having been looked at.
    ASSERT_GT(d.LangCount(), 0);
    for (int lang = 0; lang < d.LangCount(); ++lang)
        for (std::int32_t key : {6, 376, 377}) {
            // Two lookups, each of which can give null: first the language, then the key in it.
            // Both are tested before the text is read, so a language with no texts at all is a
            // plain failure with its number and not a crash. An empty text counts as none.
            const auto* dict = d.m_langTable.Find(lang);
            const VxLangText* text = dict ? dict->Find(key) : nullptr;
            EXPECT_TRUE(text && !text->empty()) << "text " << key << " in language " << lang;
        }
}

}  // namespace
