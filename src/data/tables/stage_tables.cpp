/*
 * Reads stage rows into a list, searches that list by level and turns monster names into ids. Name
 * resolution is a separate step after loading; until it runs, GetMonsterIdAt finds an empty id
 * list and answers 0. The manager's methods at the end forward to the table object, whose lists
 * keep ownership of the returned rows.
 */
#include "data/tables/stage_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/monster_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_holdings.h"
#include "engine/log.h"

// An unknown name does not stop the loop: its 0 keeps its place, so ids stays parallel to names.
// Names A, X, B with no row for X give, say, 7, 0, 9.
bool VxResolveMonsterIds(const VxDataManager& dm, const std::string& bossName,
                         const std::vector<std::string>& names, std::int32_t& bossId,
                         std::vector<std::int32_t>& ids) {
    bool all = true;
    auto idOf = [&](const std::string& name) {
        if (const VxMonsterData* monster = dm.GetMonsterDataByName(name)) return monster->id;
        engine::Log::Error("monster '" + name + "' has no UNIT_MONSTER row");
        all = false;
        return std::int32_t{0};
    };
    bossId = idOf(bossName);
    ids.clear();
    for (const auto& name : names) ids.push_back(idOf(name));
    return all;
}

const VxLayout<VxStageData>& VxStageData::Layout() {
    using S = VxStageData;
    // The five monster columns append to one list, so an empty cell moves later names forward: A,
    // empty, B puts B at position 1.
    static const VxLayout<S> layout{
        vxcol::I32<&S::startLevel>("start_level"),
        vxcol::I64<&S::numberA>("number_a"),
        vxcol::I64<&S::numberB>("number_b"),
        vxcol::I32<&S::numberC>("number_c"),
        vxcol::I64<&S::numberE>("number_e"),
        vxcol::I64<&S::numberF>("number_f"),
        vxcol::I64<&S::numberG>("number_g"),
        vxcol::Str<&S::waveName>("wave_name"),
        vxcol::Str<&S::bossMonsterName>("boss_monster"),
        vxcol::NonEmptyTextItem<&S::monsterNames>("monster_1"),
        vxcol::NonEmptyTextItem<&S::monsterNames>("monster_2"),
        vxcol::NonEmptyTextItem<&S::monsterNames>("monster_3"),
        vxcol::NonEmptyTextItem<&S::monsterNames>("monster_4"),
        vxcol::NonEmptyTextItem<&S::monsterNames>("monster_5"),
        vxcol::DecimalText<&S::monsterAttack>("monster_attack"),
        vxcol::DecimalText<&S::monsterHp>("monster_hp"),
        vxcol::DecimalText<&S::bossAttack>("boss_attack"),
        vxcol::DecimalText<&S::bossHp>("boss_hp"),
    };
    return layout;
}

bool VxStageData::ResolveMonsterIds() const {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return false;
    return ResolveMonsterIds(*dm);
}

bool VxStageData::ResolveMonsterIds(const VxDataManager& dm) const {
    return VxResolveMonsterIds(dm, bossMonsterName, monsterNames, bossMonsterId, monsterIds);
}

std::int32_t VxStageData::GetMonsterIdAt(int position) const {
    // Guards the modulo against a zero divisor and the cast against a negative position. With
    // three ids, position 4 gives index 1.
    if (monsterIds.empty() || position < 0) return 0;
    return monsterIds[static_cast<std::size_t>(position) % monsterIds.size()];
}

void VxStageTables::ReadStageRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxStageData>(dm);
    VxStageData::Layout().Read(dm, *row);
    // Filed only after the read, so a decimal text that fails to parse throws before a half-filled
    // row enters the list.
    m_stageDataList.push_back(std::move(row));
}

// Scanning backward finds the last row starting at or below level, which relies on ascending
// starts. With starts 1, 11 and 21, level 15 gets the row of 11; a level below them all gets null.
const VxStageData* VxStageTables::GetContentsStageData(std::uint64_t level) const {
    for (auto it = m_stageDataList.rbegin(); it != m_stageDataList.rend(); ++it)
        if ((*it)->startLevel <= level) return it->get();
    return nullptr;
}

// Relies on ascending ids. With 10, 20 and 30, id 25 stops at 30 and gives the entry of 20, while
// 35 reaches the end and gives null.
const VxStageListData* VxStageTables::GetStageData(int id) const {
    const auto& list = m_stageListTable;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == id) return list[i].get();
        if (i > 0 && list[i]->id > id) return list[i - 1].get();
    }
    return nullptr;
}

std::vector<const VxStageListData*> VxStageTables::GetStageDatasByChapter(int chapter) const {
    std::vector<const VxStageListData*> out;
    for (const auto& entry : m_stageListTable) {
        // The early stop relies on entries being ordered by chapter.
        if (entry->chapter > chapter) break;
        if (entry->chapter == chapter) out.push_back(entry.get());
    }
    return out;
}

int VxStageTables::GetStageCount() const {
    return static_cast<int>(m_stageListTable.size());
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadStageRow(int, int) {
    m_stageTables->ReadStageRow(*this);
}

const VxStageData* VxDataManager::GetContentsStageData(std::uint64_t level) const {
    return m_stageTables->GetContentsStageData(level);
}

const VxStageListData* VxDataManager::GetStageData(int id) const {
    return m_stageTables->GetStageData(id);
}

std::vector<const VxStageListData*> VxDataManager::GetStageDatasByChapter(int chapter) const {
    return m_stageTables->GetStageDatasByChapter(chapter);
}

int VxDataManager::GetStageCount() const {
    return m_stageTables->GetStageCount();
}
