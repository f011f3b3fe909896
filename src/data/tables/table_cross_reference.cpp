#include "data/tables/table_cross_reference.h"

#include <string>
#include <utility>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/all_tables.h"

namespace {

class Checker {
public:
    Checker(const VxDataManager& dm, const VxTableCrossReference::ResourceExists& exists)
        : m_dm(dm), m_exists(exists) {}

    std::vector<std::string> Run() {
        Goods();
        Hunters();
        Skills();
        Passives();
        Monsters();
        Stages();
        Dungeons();
        Rewards();
        Buffs();
        BattlePasses();
        Tutorials();
        Items();
        Options();
        Enchants();
        Recipes();
        Slots();
        Replacements();
        Awakening();
        Shops();
        Draws();
        EventsAndPackages();
        Achievements();
        LanguageTexts();
        return std::move(m_problems);
    }

private:
    void Problem(std::string_view table, const std::string& what) {
        m_problems.push_back(std::string(table) + ": " + what);
    }

    // A non-empty name must be an item.
    void Item(std::string_view table, const std::string& name, std::string_view where = "item") {
        if (!name.empty() && !m_dm.GetItemDataByString(name))
            Problem(table, std::string(where) + " '" + name + "' has no ITEM row");
    }

    // An entry of positive amount must name an item; a named entry must name one whatever its amount.
    template <class Entries>
    void Entries_(std::string_view table, const Entries& entries) {
        for (const auto& e : entries) {
            if (e.itemName.empty()) {
                if (e.amount > 0)
                    Problem(table, "an entry of amount " + std::to_string(e.amount) + " names no item");
                continue;
            }
            Item(table, e.itemName);
        }
    }

    // A cost kind is an item name, store money, CP or nothing.
    void CostKind(std::string_view table, const std::string& kind) {
        if (kind == VxMiscConstants::CASH_COST_KIND || kind == VxMiscConstants::CP_COST_KIND) return;
        Item(table, kind, "cost kind");
    }

    void Monster(std::string_view table, const std::string& name) {
        if (!m_dm.GetMonsterDataByName(name))
            Problem(table, "monster '" + name + "' has no UNIT_MONSTER row");
    }

    void Wave(std::string_view table, const std::string& name) {
        if (!m_exists) return;
        if (name.empty() || !m_exists("wave/" + name))
            Problem(table, "wave 'wave/" + name + "' does not exist");
    }

    void Option(std::string_view table, const std::string& name) {
        if (!name.empty() && !m_dm.GetOptionDataByName(name))
            Problem(table, "option '" + name + "' has no OPTION row");
    }

    // The goods the model code finds by name and by code.
    void Goods() {
        const struct {
            std::string name;
            std::int32_t code;
        } goods[] = {{"골드", VxGameConstants::GOLD_CODE},
                     {"다이아몬드", VxGameConstants::DIAMOND_CODE},
                     {VxGameConstants::EXP_GOODS_NAME, VxGameConstants::EXP_CODE}};
        for (const auto& g : goods) {
            const VxItemData* byName = m_dm.GetItemDataByString(g.name);
            if (!byName) {
                Problem("ITEM", "the goods row '" + g.name + "' is missing");
                continue;
            }
            if (byName->Code != g.code || m_dm.GetItemData(g.code) != byName)
                Problem("ITEM", "the goods row '" + g.name + "' is not the registered row of code " +
                                    std::to_string(g.code));
        }
    }

    void Hunters() {
        const VxHunterData* first = m_dm.GetHunterData(1);
        if (!first) {
            Problem("UNIT_HUNTER", "hunter 1 is missing");
        } else {
            const VxItemData* weapon = m_dm.GetItemDataByString(first->defaultWeapon);
            if (!weapon || weapon->ModelName.empty())
                Problem("UNIT_HUNTER",
                        "hunter 1's default weapon '" + first->defaultWeapon + "' has no model");
        }
        for (const auto& [id, hunter] : m_dm.HunterTables().m_hunterDataTable)
            for (const auto* name : {&hunter->defaultWeapon, &hunter->defaultItem2, &hunter->defaultItem3,
                                     &hunter->defaultItem4, &hunter->defaultItem5})
                Item("UNIT_HUNTER", *name, "default item");
        // The load adds level 0 after the table's rows only when the file has none.
        const auto& levels = m_dm.HunterTables().m_expTable;
        if (levels.empty() || levels.at(levels.size() - 1).first != 0 || m_dm.GetExpData(0)->requiredExp != 0)
            Problem("BALANCE_LEVEL_HUNTER", "the file holds a row of level 0, or the load did not end");
        for (std::int64_t level = 1; level <= static_cast<std::int64_t>(levels.size()) - 1; ++level)
            if (!levels.Contains(level))
                Problem("BALANCE_LEVEL_HUNTER", "level " + std::to_string(level) + " is missing");
    }

    void Skills() {
        for (const auto& name : m_dm.SkillTables().m_skillArrangement)
            if (!name.empty() && !m_dm.GetHunterSkillDataByName(name))
                Problem("SKILL_ARRANGEMENT", "skill '" + name + "' has no SKILL row");
    }

    void Passives() {
        for (const auto& [type, passive] : m_dm.PassiveTables().m_passiveTable) {
            Item("PASSIVE", passive->costItem, "cost item");
            if (passive->requiredPassive != VxPassiveType::UNKNOWNUNKNOWN &&
                !m_dm.GetPassiveDataByType(passive->requiredPassive))
                Problem("PASSIVE", "required passive " + ToString(passive->requiredPassive) + " has no row");
        }
    }

    void Monsters() {
        for (const auto& [id, monster] : m_dm.MonsterTables().m_monsterDataTable) {
            std::vector<const std::string*> keys{&monster->baseSkill};
            for (const auto& s : monster->skills) keys.push_back(&s);
            for (const auto* key : keys)
                if (!key->empty() && !m_dm.GetMonsterSkillData(*key))
                    Problem("UNIT_MONSTER",
                            "monster skill '" + *key + "' of '" + monster->name + "' has no SKILL_MON row");
        }
    }

    void Stages() {
        const VxStageData* previous = nullptr;
        for (const auto& stage : m_dm.StageTables().m_stageDataList) {
            if (previous && stage->startLevel <= previous->startLevel)
                Problem("DUNGEON_STAGE",
                        "start level " + std::to_string(stage->startLevel) + " does not ascend");
            previous = stage.get();
            Monster("DUNGEON_STAGE", stage->bossMonsterName);
            if (stage->monsterNames.empty())
                Problem("DUNGEON_STAGE",
                        "the band from " + std::to_string(stage->startLevel) + " names no monster");
            for (const auto& name : stage->monsterNames) Monster("DUNGEON_STAGE", name);
            Wave("DUNGEON_STAGE", stage->waveName);
        }
        if (!m_dm.StageTables().m_stageDataList.empty() &&
            m_dm.StageTables().m_stageDataList.front()->startLevel > 1)
            Problem("DUNGEON_STAGE", "no band covers level 1");
    }

    void Dungeons() {
        for (const auto& [index, row] : m_dm.DungeonTables().m_dungeonElementTable) {
            const std::string table = "DUNGEON_ELEMENT (" + std::to_string(index) + ")";
            Monster(table, row->bossMonsterName);
            if (row->monsterNames.empty()) Problem(table, "the row names no monster");
            for (const auto& name : row->monsterNames) Monster(table, name);
            Wave(table, row->waveName);
            Entries_(table, row->rewards);
        }
        if (!m_dm.DungeonTables().m_dungeonTreasureTable.empty())
            Wave("DUNGEON_TREASURE", std::string(VxTableCrossReference::TREASURE_WAVE));
        if (!m_dm.DungeonTables().m_dungeonGatewayTable.empty())
            Wave("DUNGEON_GATEWAY", std::string(VxTableCrossReference::GATEWAY_WAVE));
        for (const auto& [id, row] : m_dm.DungeonTables().m_dungeonTreasureTable)
            Entries_("DUNGEON_TREASURE", row->rewards);
        for (const auto& [id, row] : m_dm.DungeonTables().m_dungeonGatewayTable)
            Entries_("DUNGEON_GATEWAY", row->rewards);
        for (const auto& row : m_dm.DungeonTables().m_dungeonGuardianBridgeListTable) {
            Entries_("DUNGEON_GUARDIANBRIDGE", row->rewardsA);
            Entries_("DUNGEON_GUARDIANBRIDGE", row->rewardsB);
        }
        for (const auto& [id, row] : m_dm.DungeonTables().m_dungeonWorldBossTable)
            Entries_("DUNGEON_WORLD_BOSS", row->rewards);
        for (const auto& [id, row] : m_dm.DungeonTables().m_dungeonArcadeIndexTable)
            Entries_("DUNGEON_ARCADE", row->rewards);
    }

    void Rewards() {
        for (const auto& row : m_dm.RewardTables().m_challengeTowerRewardTable)
            Entries_("DUNGEON_CHALLENGE_TOWER_REWARD", row->rewards);
        for (const auto& [group, list] : m_dm.RewardTables().m_stageRankRewardTable)
            for (const auto& row : list) Entries_("DUNGEON_STAGE_REWARD", row->rewards);
        const struct {
            std::string_view table;
            const VxRankRewardList& list;
        } lists[] = {{"DUNGEON_WORLD_BOSS_REWARD", m_dm.RewardTables().m_worldBossRankRewardTable},
                     {"DUNGEON_GUARDIANBRIDGE_REWARD", m_dm.RewardTables().m_guardianBridgeRankRewardTable},
                     {"DUNGEON_FLASH_REWARD", m_dm.RewardTables().m_flashRankRewardTable},
                     {"DUNGEON_ARENA_REWARD", m_dm.RewardTables().m_arenaRankRewardTable}};
        for (const auto& l : lists)
            for (const auto& row : l.list) Entries_(l.table, row->rewards);
    }

    void Buffs() {
        for (const auto& product : m_dm.BuffTables().m_buffProducts) {
            Item("BUFF_MANAGER", product->m_itemName);
            for (std::int32_t id : product->m_buffIds)
                if (!m_dm.GetAssistBuffData(id))
                    Problem("BUFF_MANAGER", "buff " + std::to_string(id) + " of '" + product->m_itemName +
                                                "' has no BUFF row");
        }
        // A BUFF shop product names its buff product by its first goods entry.
        if (const auto* buffShop = m_dm.GetShopDatas(VxShopCategory::BUFF))
            for (const auto& product : *buffShop) {
                const std::string name =
                    product->m_goods.empty() ? std::string() : product->m_goods.front().m_itemName;
                if (!m_dm.GetBuffProductData(name))
                    Problem("SHOP_BUFF", "buff product '" + name + "' has no BUFF_MANAGER row");
            }
    }

    void BattlePasses() {
        for (const auto& [kind, list] : m_dm.BattlePassTables().m_battlePassGroupTable) {
            if (kind == VxBattlePassKind::MAX)
                Problem("BATTLEPASS", "a step names no known pass: '" + list.front()->m_passName + "'");
            for (const auto& step : list) {
                Entries_("BATTLEPASS", step->m_baseRewards);
                Entries_("BATTLEPASS", step->m_adRewards);
                Entries_("BATTLEPASS", step->m_passRewards);
            }
        }
    }

    void Tutorials() {
        for (const auto& [id, quest] : m_dm.TutorialTables().m_tutorialQuestTable)
            Entries_("TUTORIAL", quest->rewards);
    }

    void Items() {
        for (const auto& [code, link] : m_dm.ItemTables().m_itemOptionLinkTable) {
            for (const auto& name : link->OptionNames) Option("ITEM", name);
            if (!link->SetName.empty() && !m_dm.GetItemSetData(link->SetName))
                Problem("ITEM", "set '" + link->SetName + "' has no OPTION_SET row");
        }
        for (const auto& [name, item] : m_dm.ItemTables().m_itemDataNameTable)
            if (!item->SkillKey.empty() && !m_dm.GetHunterSkillDataByStringIdx(item->SkillKey))
                Problem("ITEM", "skill '" + item->SkillKey + "' of '" + name + "' has no SKILL row");
        for (const auto& [name, set] : m_dm.ItemTables().m_itemSetTable)
            for (const auto& option : set->OptionNames) Option("OPTION_SET", option);
    }

    void Options() {
        for (const auto& [group, rows] : m_dm.OptionTables().m_itemOptionGroupTable)
            for (const auto& row : rows) Option("OPTION_GROUP", row->OptionName);
    }

    void Enchants() {
        for (const auto& [code, row] : m_dm.EnchantTables().m_itemEnchantTable) {
            Item("ITEM_ENCHANT", row->ItemName);
            for (const auto& cost : row->Costs) Item("ITEM_ENCHANT", cost.ItemName, "material");
        }
        for (const auto& [code, row] : m_dm.EnchantTables().m_itemTrancendTable) {
            Item("ITEM_TRANCEND", row->ItemName);
            Entries_("ITEM_TRANCEND", row->Materials);
            if (!row->OptionGroupName.empty() && !m_dm.GetItemRandomOptionData(row->OptionGroupName))
                Problem("ITEM_TRANCEND",
                        "option group '" + row->OptionGroupName + "' has no OPTION_GROUP row");
        }
        for (const auto& [kind, row] : m_dm.EnchantTables().m_itemTranscendHolyTable)
            Entries_("ITEM_TRANCEND_HOLY", row->Materials);
        for (const auto& [name, group] : m_dm.EnchantTables().m_runeEnchantGroupTable) {
            Item("ITEM_ENCHANT_RUNE", name);
            for (const auto& [id, step] : group.Steps) Entries_("ITEM_ENCHANT_RUNE", step->Materials);
        }
    }

    void Recipes() {
        for (const auto& recipe : m_dm.RecipeTables().m_itemRecipes) {
            Item("ITEM_RECIPE", recipe->Name, "result");
            Entries_("ITEM_RECIPE", recipe->Materials);
        }
        for (const auto& [name, row] : m_dm.RecipeTables().m_itemDecompositionTable) {
            Item("ITEM_DECOMPOSITION", name);
            for (const auto& result : row->Results) Item("ITEM_DECOMPOSITION", result.ItemName, "result");
        }
    }

    void Slots() {
        for (const auto& [code, quest] : m_dm.SlotTables().m_recommendQuestTable)
            Entries_("RECOMMAND_QUEST", quest->Rewards);
        for (const auto* list :
             {&m_dm.SlotTables().m_slotExpansionList, &m_dm.SlotTables().m_slotExpansionPresetList})
            for (const auto& row : *list) Entries_("SLOT_EXPANSION", std::vector<VxCostItem>{row->Price});
        for (const auto& [id, collection] : m_dm.SlotTables().m_itemCollectionTable)
            for (const auto& name : collection->ItemNames) Item("ITEM_COLLECTION", name);
    }

    void Replacements() {
        for (const auto& [group, rows] : m_dm.ReplacementTables().m_itemReplacementGroupTable)
            for (const auto& row : rows)
                if (!m_dm.GetItemDataByString(row->TargetName) &&
                    !m_dm.GetItemReplacementDataGroup(row->TargetName))
                    Problem("ITEM_REPLACEMENT", "outcome '" + row->TargetName + "' of group '" + group +
                                                    "' is neither an item nor a replacement group");
        for (const auto& [group, rows] : m_dm.ReplacementTables().m_itemReplacementSelectGroupTable)
            for (const auto& row : rows) Item("ITEM_REPLACEMENT_SELECT", row->ItemName);
        for (const auto& [group, rows] : m_dm.ReplacementTables().m_itemReplacementPackageGroupTable)
            for (const auto& row : rows) Item("ITEM_REPLACEMENT_PACKAGE", row->ItemName);
    }

    void Awakening() {
        for (const auto& [id, group] : m_dm.AwakeningTables().m_abilityAwakeningGroupTable)
            Item("ABILITY_AWAKENING_GROUP", group->CostItemName, "cost item");
        for (const auto& [id, row] : m_dm.AwakeningTables().m_abilityAwakeningTable) {
            Option("ABILITY_AWAKENING", row->OptionName);
            for (const auto& option : row->Options) Option("ABILITY_AWAKENING", option.OptionName);
            if (!m_dm.AwakeningTables().m_abilityAwakeningGroupTable.Contains(row->GroupId))
                Problem("ABILITY_AWAKENING", "group " + std::to_string(row->GroupId) + " has no row");
        }
    }

    void Shops() {
        for (const auto& [category, rows] : m_dm.ShopTables().m_shopDataTable_New)
            for (const auto& row : rows) {
                const std::string table = "SHOP_" + ToString(category);
                for (const auto& goods : row->m_goods) {
                    if (goods.m_itemName.empty() && goods.m_amount > 0)
                        Problem(table, "goods of amount " + std::to_string(goods.m_amount) + " name no item");
                    Item(table, goods.m_itemName);
                }
                Item(table, row->m_firstBuyBonus.m_itemName);
                CostKind(table, row->m_costKind);
                if (row->m_costKind == VxMiscConstants::CASH_COST_KIND && row->m_productIdA.empty())
                    Problem(table, "cash product '" + row->m_name + "' has no product id");
            }
        for (const auto& [id, row] : m_dm.ForgeTables().m_shopForgeTable) {
            Item("SHOP_FORGE", row->m_itemName);
            CostKind("SHOP_FORGE", row->m_costKind);
        }
        for (const auto& [id, row] : m_dm.ForgeTables().m_shopRotationTable) {
            for (const auto& goods : row->m_goods) Item("SHOP_ROTATION", goods.m_itemName);
            CostKind("SHOP_ROTATION", row->m_costKind);
            if (row->m_costKind == VxMiscConstants::CASH_COST_KIND && row->m_productIdA.empty())
                Problem("SHOP_ROTATION", "cash product '" + row->m_name + "' has no product id");
        }
        for (const auto& [name, row] : m_dm.ForgeTables().m_contentsSpecialCostTable)
            Item("CONTENTS_SPECIAL_COST", row->m_costItemName, "cost item");
    }

    void Draws() {
        for (const auto& [kind, row] : m_dm.GambleTables().m_shopGambleTable) {
            CostKind("SHOP_GAMBLE", row->m_costKind);
            if (row->m_groupKind != VxGambleGroupKind::UNKNOWN &&
                !m_dm.GambleTables().m_gambleDetailGroupTable.Contains(row->m_groupKind))
                Problem("SHOP_GAMBLE",
                        "draw group " + ToString(row->m_groupKind) + " has no SHOP_GAMBLE_GROUP row");
        }
        for (const auto& [kind, group] : m_dm.GambleTables().m_gambleDetailGroupTable)
            for (const auto& [level, row] : group.m_levels) Item("SHOP_GAMBLE_GROUP", row->m_rewardItemName);
    }

    void EventsAndPackages() {
        for (const auto& row : m_dm.EventTables().m_eventSpecialShopDataTable) {
            Entries_("EVENT_SPECIAL_REPEAT_SHOP", row->m_goods);
            if (!row->m_costs.empty()) CostKind("EVENT_SPECIAL_REPEAT_SHOP", row->m_costs.front().itemName);
            for (std::size_t i = 1; i < row->m_costs.size(); ++i)
                Item("EVENT_SPECIAL_REPEAT_SHOP", row->m_costs[i].itemName);
        }
        const struct {
            std::string_view table;
            const std::vector<std::shared_ptr<VxEventDayRewardData>>& list;
        } calendars[] = {{"EVENT_STARTER", m_dm.EventTables().m_evnetStarterDataTable},
                         {"EVENT_NEWSEASON_MEMBER", m_dm.EventTables().m_evnetNewSeasonMemberDataTable},
                         {"EVENT_DAY7_PRESENT", m_dm.EventTables().m_evnetWeekDataTable}};
        for (const auto& c : calendars)
            for (const auto& row : c.list) Entries_(c.table, row->m_presents);
        for (const auto& [name, row] : m_dm.PackageTables().m_packageDailyPresentDataTable) {
            Item("PACKAGE_DAILYPRESENT", name, "package");
            Entries_("PACKAGE_DAILYPRESENT", row->m_rewards);
        }
        for (const auto& [id, group] : m_dm.PackageTables().m_packageAchievementGroupTable) {
            if (!m_dm.GetItemData(id))
                Problem("PACKAGE_ACHIEVEMENT", "package code " + std::to_string(id) + " has no ITEM row");
            for (const auto& row : group.m_rows) Entries_("PACKAGE_ACHIEVEMENT", row->m_presents);
        }
    }

    void Achievements() {
        for (const auto& [category, rows] : m_dm.AchievementTables().m_achievementCategoryTable)
            for (const auto& row : rows) Entries_("ACHIEVEMENT", row->m_rewards);
        for (const auto& row : m_dm.AchievementTables().m_achievementEventTable)
            Entries_("ACHIEVEMENT_EVENT", row->m_rewards);
    }

    // The key has a text in every language of the kind table; one line per key, naming the first
    // language without one.
    template <class Holding, class Key>
    void LangText(std::string_view table, std::string_view langTable, const Holding& holding, const Key& key,
                  const std::string& shown) {
        for (int lang = 0; lang < m_dm.LangCount(); ++lang) {
            const auto* dict = holding.Find(lang);
            if (dict && dict->Contains(key)) continue;
            Problem(table, shown + " has no text in " + std::string(langTable) + " (language " +
                               std::to_string(lang) + ")");
            return;
        }
    }
    void LangText(std::string_view table, std::string_view langTable, const VxLangTextTable& holding,
                  const std::string& key) {
        if (!key.empty()) LangText(table, langTable, holding, key, "'" + key + "'");
    }

    // Without the language tables loaded there is nothing to look the keys up in.
    void LanguageTexts() {
        if (m_dm.LangCount() == 0) return;
        for (const auto& [id, skill] : m_dm.SkillTables().m_hunterSkillTable) {
            const std::string shown = "skill " + std::to_string(id);
            LangText("SKILL", "08_LANG_SKILL_V01", m_dm.m_langSkillTable, id, shown);
            LangText("SKILL", "09_LANG_SKILL_DESC_V01", m_dm.m_langSkillDescTable, id, shown);
        }
        for (const auto& [type, passive] : m_dm.PassiveTables().m_passiveTable) {
            const std::string shown = "passive " + std::to_string(passive->id);
            LangText("PASSIVE", "15_LANG_PASSIVE_V01", m_dm.m_langPassiveTable, passive->id, shown);
            LangText("PASSIVE", "16_LANG_PASSIVE_DESC_V01", m_dm.m_langPassiveDescTable, passive->id, shown);
        }
        for (const auto& [id, row] : m_dm.DungeonTables().m_dungeonGatewayTable)
            LangText("DUNGEON_GATEWAY", "14_LANG_PROMOTION_V01", m_dm.m_langPromotionTable,
                     static_cast<std::int32_t>(id), "promotion " + std::to_string(id));
        for (const auto& [id, quest] : m_dm.TutorialTables().m_tutorialQuestTable)
            LangText("TUTORIAL", "13_LANG_TUTO_V01", m_dm.m_langTutoTable, ToString(quest->questType));
        for (const auto& [id, buff] : m_dm.BuffTables().m_assistBuffTable)
            LangText("BUFF", "17_LANG_ETC_V01", m_dm.m_langEtcTable, buff->m_nameKey);
        for (const auto& [id, option] : m_dm.OptionTables().m_optionDataTable) {
            LangText("OPTION", "06_LANG_OPTION_V01", m_dm.m_langOptionTable, option->TextKey);
            LangText("OPTION", "06_LANG_OPTION_V01", m_dm.m_langOptionTable, option->SubTextKey);
        }
        for (const auto& [name, item] : m_dm.ItemTables().m_itemDataNameTable) {
            // Windows show an item's name by its code.
            LangText("ITEM", "01_LANG_ITEM_V01", m_dm.m_langItemTable, item->Code,
                     "item " + std::to_string(item->Code));
            LangText("ITEM", "02_LANG_ITEM_DESC_V01", m_dm.m_langItemDescTable, item->DescKey);
        }
        for (const auto& [category, rows] : m_dm.ShopTables().m_shopDataTable_New)
            for (const auto& row : rows) {
                const std::string table = "SHOP_" + ToString(category);
                LangText(table, "11_LANG_SHOP_V01", m_dm.m_langShopTable, row->m_name);
                // The season pass window names a pass's quest by the pass's description text.
                if (category == VxShopCategory::BATTLE_PASS)
                    LangText(table, "12_LANG_SHOP_DESC_V01", m_dm.m_langShopDescTable, row->m_name);
            }
        for (const auto& [id, row] : m_dm.ForgeTables().m_shopRotationTable)
            LangText("SHOP_ROTATION", "11_LANG_SHOP_V01", m_dm.m_langShopTable, row->m_name);
        for (const auto& [category, rows] : m_dm.AchievementTables().m_achievementCategoryTable)
            for (const auto& row : rows)
                LangText("ACHIEVEMENT", "17_LANG_ETC_V01", m_dm.m_langEtcTable, row->m_descKey);
        for (const auto& row : m_dm.AchievementTables().m_achievementEventTable)
            LangText("ACHIEVEMENT_EVENT", "17_LANG_ETC_V01", m_dm.m_langEtcTable, row->m_descKey);
    }

    const VxDataManager& m_dm;
    const VxTableCrossReference::ResourceExists& m_exists;
    std::vector<std::string> m_problems;
};

}  // namespace

std::vector<std::string> VxTableCrossReference::Check(const VxDataManager& dm,
                                                      const ResourceExists& resourceExists) {
    return Checker(dm, resourceExists).Run();
}
