#pragma once
// Monster rows for tests: a row on the orc's scripts with a body of its own, found by id and by name.
#include <memory>
#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"

namespace dungeon_test {

inline VxMonsterData& AddMonsterRow(int id, const std::string& name,
                                    VxMonsterRarity rarity = VxMonsterRarity::NORMAL) {
    auto row = std::make_shared<VxMonsterData>();
    row->id = id;
    row->name = name;
    row->rarity = rarity;
    row->modelName = "none_" + std::to_string(id);
    row->actionName = "monster_mon_orc";
    row->modelScale = 1;
    row->scaleFactor = 1;
    VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(id, row);
    VxDataManager::Instance()->MonsterTables().m_monsterDataNameTable.TryAdd(name, row);
    return *row;
}

}  // namespace dungeon_test
