#pragma once
// Draw rows for the draw tests: SHOP_GAMBLE and SHOP_GAMBLE_GROUP rows filed into the data manager,
// hunter records and advertisement draw records of the current character and game state.
#include <memory>
#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "model/hunter_record_kind.h"

namespace vx_test {

inline VxShopGambleData* AddGambleRow(VxDataManager& dm, VxGambleKind kind, VxGambleListKind list,
                                      const std::string& cost, int unit, int bulk, int adLimit = 0,
                                      VxGambleGroupKind group = VxGambleGroupKind::GAMBLE_GROUP_WEAPON) {
    auto row = std::make_shared<VxShopGambleData>();
    row->m_gambleKind = kind;
    row->m_listKind = list;
    row->m_costKind = cost;
    row->m_unitCost = unit;
    row->m_bulkCost = bulk;
    row->m_buyLimit = adLimit;
    row->m_groupKind = group;
    dm.GambleTables().m_shopGambleTable.GetOrAdd(kind) = row;
    return row.get();
}

inline VxGambleDetailData* AddLevelRow(VxDataManager& dm, VxGambleGroupKind group, int level, int need,
                                       bool active, const std::string& reward = "", int amount = 0,
                                       const std::string& chances = "") {
    auto row = std::make_shared<VxGambleDetailData>();
    row->m_groupKind = group;
    row->m_level = level;
    row->m_needCount = need;
    row->m_isActive = active;
    row->m_rewardItemName = reward;
    row->m_rewardAmount = amount;
    row->m_levelText = chances;
    dm.GambleTables().m_gambleDetailGroupTable.GetOrAdd(group).m_levels.GetOrAdd(level) = row;
    return row.get();
}

inline void SetRecord(VxCharacterInfo& character, VxHunterRecordKind kind, std::int64_t value) {
    VxHunterRecordInfo record;
    record.m_kind = static_cast<std::int32_t>(kind);
    record.m_value = value;
    character.SetRecordInfo(record);
}

// The advertisement draw record of the kind: used today, and the cool-down left in seconds.
inline void SetAdRecord(VxGameInfo& game, VxGambleKind kind, int used, double remain) {
    VxGambleRecordAdInfo info;
    info.m_entryKey = static_cast<std::int32_t>(kind);
    info.m_value3 = used;
    game.AddGambleRecordAD(info);
    game.GetGambleRecordAD(kind)->m_remainTime = remain;
}

}  // namespace vx_test
