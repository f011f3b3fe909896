/*
 * Loads season pass step rows into one list per pass kind and answers queries about a player's
 * progress through them. The four row readers differ only in how the kind is chosen and share
 * ReadBattlePassRow, which parses a row and appends it. The quest count queries depend on the
 * order of the rows in the list, as nothing here sorts them. Returned pointers refer to records
 * and lists that the group table still owns, and the manager's methods at the end only forward to
 * this object.
 */
#include "data/tables/battle_pass_tables.h"

#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"

// Every reward pair is kept, an empty name or an amount of 0 too: a row always has one free, one
// advertisement and two pass rewards.
const VxLayout<VxBattlePassData>& VxBattlePassData::Layout() {
    using B = VxBattlePassData;
    // Built on the first call and shared by later ones, so the column list is set up once rather
    // than per row. Both pass_reward pairs target the same vector, which is how one row comes to
    // hold two pass rewards.
    static const VxLayout<B> layout{
        vxcol::I32<&B::m_step>("step"),
        vxcol::Str<&B::m_passName>("pass_name"),
        vxcol::I32<&B::m_questCount>("quest_count"),
        vxcol::EntryName<&B::m_baseRewards>("base_reward"),
        vxcol::EntryAmount<&B::m_baseRewards>("base_reward_amount"),
        vxcol::EntryName<&B::m_adRewards>("ad_reward"),
        vxcol::EntryAmount<&B::m_adRewards>("ad_reward_amount"),
        vxcol::EntryName<&B::m_passRewards>("pass_reward_1"),
        vxcol::EntryAmount<&B::m_passRewards>("pass_reward_1_amount"),
        vxcol::EntryName<&B::m_passRewards>("pass_reward_2"),
        vxcol::EntryAmount<&B::m_passRewards>("pass_reward_2_amount"),
    };
    return layout;
}

void VxBattlePassTables::ReadBattlePassRow(VxDataManager& dm, VxBattlePassKind kind, bool kindFromName) {
    auto row = VxNewRecord<VxBattlePassData>(dm);
    VxBattlePassData::Layout().Read(dm, *row);
    // This must follow Read, because the name that decides the kind comes from the row itself. The
    // kind passed in by the caller is then overwritten.
    if (kindFromName) kind = VxBattlePassData::GetPassKindByName(row->m_passName);
    // GetOrAdd creates the list on the kind's first row, and appending keeps table order, which
    // the quest count queries rely on.
    m_battlePassGroupTable.GetOrAdd(kind).push_back(std::move(row));
}

void VxBattlePassTables::ReadBattlePassMissionRow(VxDataManager& dm) {
    ReadBattlePassRow(dm, VxBattlePassKind::BATTLE_PASS_MISSION, false);
}
void VxBattlePassTables::ReadBattlePassAchievementRow(VxDataManager& dm) {
    ReadBattlePassRow(dm, VxBattlePassKind::BATTLE_PASS_ACHIEVEMENT, false);
}
void VxBattlePassTables::ReadBattlePassDailyRow(VxDataManager& dm) {
    ReadBattlePassRow(dm, VxBattlePassKind::BATTLE_PASS_DAILY, false);
}
void VxBattlePassTables::ReadBattlePassTopStageRow(VxDataManager& dm) {
    // MAX is only a placeholder here: with the flag set, the kind looked up from the pass name
    // replaces it.
    ReadBattlePassRow(dm, VxBattlePassKind::MAX, true);
}

int VxBattlePassTables::GetBattlePassDataCount(VxBattlePassKind kind) const {
    const auto* list = m_battlePassGroupTable.Find(kind);
    return list ? static_cast<int>(list->size()) : 0;
}

const VxBattlePassList* VxBattlePassTables::GetBattlePassGroup(VxBattlePassKind kind) const {
    return m_battlePassGroupTable.Find(kind);
}

const VxBattlePassData* VxBattlePassTables::GetLastCompleteBattlePassData(VxBattlePassKind kind) const {
    const auto* list = m_battlePassGroupTable.Find(kind);
    // The last row in table order, which is the final step only as long as the table lists its
    // steps in ascending order.
    return list && !list->empty() ? list->back().get() : nullptr;
}

// Finds the furthest step already reached. With steps needing 10, 20 and 30 quests, a count of 25
// skips 30 and returns the row for 20, a count of 20 returns that same row, and a count of 5
// returns null.
const VxBattlePassData* VxBattlePassTables::GetCompleteBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                                  int questCount) const {
    const auto* list = m_battlePassGroupTable.Find(kind);
    if (!list) return nullptr;
    // Walking backwards makes the first hit the highest reached step, given ascending quest
    // counts; a forward walk would stop at the lowest one.
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->m_questCount <= questCount) return it->get();
    return nullptr;
}

// Finds the step being worked towards. With steps needing 10, 20 and 30 quests, a count of 20
// returns the row for 30, since the comparison is strict.
const VxBattlePassData* VxBattlePassTables::GetBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                          int questCount) const {
    const auto* list = m_battlePassGroupTable.Find(kind);
    if (!list || list->empty()) return nullptr;
    for (const auto& row : *list)
        if (row->m_questCount > questCount) return row.get();
    // Once the count meets the last requirement no row lies ahead, so the last row is returned
    // instead of null: 30 or more gives the row for 30.
    return list->back().get();
}

const VxBattlePassData* VxBattlePassTables::GetBattlePassData(VxBattlePassKind kind, int step) const {
    const auto* list = m_battlePassGroupTable.Find(kind);
    if (!list) return nullptr;
    // Matches the stored step number, not the position in the list; if a step number occurs twice,
    // the earlier row wins.
    for (const auto& row : *list)
        if (row->m_step == step) return row.get();
    return nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadBattlePassMissionRow(int, int) {
    // The two integer arguments are ignored, as the row is taken from the manager's own read
    // position.
    m_battlePassTables->ReadBattlePassMissionRow(*this);
}

void VxDataManager::ReadBattlePassAchievementRow(int, int) {
    m_battlePassTables->ReadBattlePassAchievementRow(*this);
}

void VxDataManager::ReadBattlePassDailyRow(int, int) {
    m_battlePassTables->ReadBattlePassDailyRow(*this);
}

void VxDataManager::ReadBattlePassTopStageRow(int, int) {
    m_battlePassTables->ReadBattlePassTopStageRow(*this);
}

int VxDataManager::GetBattlePassDataCount(VxBattlePassKind kind) const {
    return m_battlePassTables->GetBattlePassDataCount(kind);
}

const VxBattlePassList* VxDataManager::GetBattlePassGroup(VxBattlePassKind kind) const {
    return m_battlePassTables->GetBattlePassGroup(kind);
}

const VxBattlePassData* VxDataManager::GetLastCompleteBattlePassData(VxBattlePassKind kind) const {
    return m_battlePassTables->GetLastCompleteBattlePassData(kind);
}

const VxBattlePassData* VxDataManager::GetCompleteBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                             int questCount) const {
    return m_battlePassTables->GetCompleteBattlePassDataByQuestCount(kind, questCount);
}

const VxBattlePassData* VxDataManager::GetBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                     int questCount) const {
    return m_battlePassTables->GetBattlePassDataByQuestCount(kind, questCount);
}

const VxBattlePassData* VxDataManager::GetBattlePassData(VxBattlePassKind kind, int step) const {
    return m_battlePassTables->GetBattlePassData(kind, step);
}
