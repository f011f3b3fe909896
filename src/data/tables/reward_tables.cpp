/*
 * Reads reward rows into lists and looks them up by group, id or floor. The four ranking tables
 * share one record, one layout and ReadRankRewardRow, and differ only in the list their reader
 * passes. Stage rows also carry a group, so they are read into a temporary row whose band then
 * moves to that group's list, while challenge tower rows go into one plain list. In the layouts
 * each reward name stands right before its amount, because the two columns fill one entry between
 * them.
 */
#include "data/tables/reward_tables.h"

#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"

// Four tables are read through this one layout, so a column moved or added here has to change in
// all four of them.
const VxLayout<VxRankRewardData>& VxRankRewardData::Layout() {
    using R = VxRankRewardData;
    static const VxLayout<R> layout{
        vxcol::I32<&R::id>("id"),
        vxcol::I32<&R::rankFrom>("rank_from"),
        vxcol::I32<&R::rankTo>("rank_to"),
        vxcol::EntryName<&R::rewards>("reward_1"),
        vxcol::EntryAmount<&R::rewards>("reward_1_amount"),
        vxcol::EntryName<&R::rewards>("reward_2"),
        vxcol::EntryAmount<&R::rewards>("reward_2_amount"),
        vxcol::EntryName<&R::rewards>("reward_3"),
        vxcol::EntryAmount<&R::rewards>("reward_3_amount"),
        vxcol::EntryName<&R::rewards>("reward_4"),
        vxcol::EntryAmount<&R::rewards>("reward_4_amount"),
    };
    return layout;
}

namespace {

// The columns of the stage reward row read into its band.
template <auto M>
void ReadBandI32(VxRowCursor& c, VxStageRankRewardRow& row) {
    (*row.reward).*M = VxRowReads::I32(c);
}

// Starts a new entry at the end of the band's rewards and fills in its name; the amount follows
// with the next column.
void ReadBandRewardName(VxRowCursor& c, VxStageRankRewardRow& row) {
    row.reward->rewards.emplace_back();
    VxRowReads::AssignStr(row.reward->rewards.back().itemName, c);
}

// Completes the entry that ReadBandRewardName added last. The list is not checked for being empty,
// so a name column must come first: at reward_3_amount it holds three entries and the number goes
// to rewards[2].
void ReadBandRewardAmount(VxRowCursor& c, VxStageRankRewardRow& row) {
    row.reward->rewards.back().amount = VxRowReads::I32(c);
}

}  // namespace

// The columns are those of VxRankRewardData with group inserted after id. The band's columns need
// custom readers because their fields lie behind the reward pointer, while group is a field of the
// row itself.
const VxLayout<VxStageRankRewardRow>& VxStageRankRewardRow::Layout() {
    using S = VxStageRankRewardRow;
    using T = VxTypeWord;
    static const VxLayout<S> layout{
        vxcol::Custom<S, &ReadBandI32<&VxRankRewardData::id>>("id", T::I32),
        vxcol::I32<&S::group>("group"),
        vxcol::Custom<S, &ReadBandI32<&VxRankRewardData::rankFrom>>("rank_from", T::I32),
        vxcol::Custom<S, &ReadBandI32<&VxRankRewardData::rankTo>>("rank_to", T::I32),
        vxcol::Custom<S, &ReadBandRewardName>("reward_1", T::STR),
        vxcol::Custom<S, &ReadBandRewardAmount>("reward_1_amount", T::I32),
        vxcol::Custom<S, &ReadBandRewardName>("reward_2", T::STR),
        vxcol::Custom<S, &ReadBandRewardAmount>("reward_2_amount", T::I32),
        vxcol::Custom<S, &ReadBandRewardName>("reward_3", T::STR),
        vxcol::Custom<S, &ReadBandRewardAmount>("reward_3_amount", T::I32),
        vxcol::Custom<S, &ReadBandRewardName>("reward_4", T::STR),
        vxcol::Custom<S, &ReadBandRewardAmount>("reward_4_amount", T::I32),
    };
    return layout;
}

// No rank columns here: a text follows the id, then the same four reward pairs as in the rank
// bands.
const VxLayout<VxChallengeTowerRewardData>& VxChallengeTowerRewardData::Layout() {
    using C = VxChallengeTowerRewardData;
    static const VxLayout<C> layout{
        vxcol::I32<&C::id>("id"),
        vxcol::Str<&C::textA>("text_a"),
        vxcol::EntryName<&C::rewards>("reward_1"),
        vxcol::EntryAmount<&C::rewards>("reward_1_amount"),
        vxcol::EntryName<&C::rewards>("reward_2"),
        vxcol::EntryAmount<&C::rewards>("reward_2_amount"),
        vxcol::EntryName<&C::rewards>("reward_3"),
        vxcol::EntryAmount<&C::rewards>("reward_3_amount"),
        vxcol::EntryName<&C::rewards>("reward_4"),
        vxcol::EntryAmount<&C::rewards>("reward_4_amount"),
    };
    return layout;
}

void VxRewardTables::ReadChallengeTowerRewardRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxChallengeTowerRewardData>(dm);
    VxChallengeTowerRewardData::Layout().Read(dm, *row);
    VxAppendRow(m_challengeTowerRewardTable, std::move(row));
}

void VxRewardTables::ReadStageRewardRow(VxDataManager& dm) {
    // The group is not known before the row is read, so the band is filled inside a temporary row.
    // Creating that row also allocates the band, which the custom column readers write to without
    // a check.
    VxStageRankRewardRow row;
    VxStageRankRewardRow::Layout().Read(dm, row);
    // Only the band moves into the list; the group number lives on as the key. Rows of groups 1,
    // 2, 1 give group 1 two bands and group 2 one.
    m_stageRankRewardTable.GetOrAdd(row.group).push_back(std::move(row.reward));
}

// Appends the band without looking for repeated ids or overlapping ranks. The record does not say
// which contest it belongs to, so the list it lands in is the only sign of that.
void VxRewardTables::ReadRankRewardRow(VxDataManager& dm, VxRankRewardList& list) {
    auto row = VxNewRecord<VxRankRewardData>(dm);
    VxRankRewardData::Layout().Read(dm, *row);
    list.push_back(std::move(row));
}

// This reader and the next three must each name their own list: all the lists have the same type,
// so a mix-up would still compile.
void VxRewardTables::ReadWorldBossRewardRow(VxDataManager& dm) {
    ReadRankRewardRow(dm, m_worldBossRankRewardTable);
}
void VxRewardTables::ReadGuardianBridgeRewardRow(VxDataManager& dm) {
    ReadRankRewardRow(dm, m_guardianBridgeRankRewardTable);
}
void VxRewardTables::ReadFlashRewardRow(VxDataManager& dm) {
    ReadRankRewardRow(dm, m_flashRankRewardTable);
}
void VxRewardTables::ReadArenaRewardRow(VxDataManager& dm) {
    ReadRankRewardRow(dm, m_arenaRankRewardTable);
}

// Returns all bands of the group, not the one for a given rank; choosing by rankFrom and rankTo is
// left to the caller.
const VxRankRewardList* VxRewardTables::GetStageRewardData(int group) const {
    return m_stageRankRewardTable.Find(group);
}

const VxDungeonRewardData* VxRewardTables::GetDungeonRewardData(int id) const {
    return VxFindRow(m_dungeonRewardTable, id);
}

const VxDungeonRewardData* VxRewardTables::GetDungeonRewardDataByCheckFloor(int floor) const {
    return VxFindRow(m_dungeonRewardFloorTable, floor);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadChallengeTowerRewardRow(int, int) {
    // The two int arguments play no part in this and the following readers; the row is taken at
    // the manager's read position.
    m_rewardTables->ReadChallengeTowerRewardRow(*this);
}

void VxDataManager::ReadStageRewardRow(int, int) {
    m_rewardTables->ReadStageRewardRow(*this);
}

void VxDataManager::ReadWorldBossRewardRow(int, int) {
    m_rewardTables->ReadWorldBossRewardRow(*this);
}

void VxDataManager::ReadGuardianBridgeRewardRow(int, int) {
    m_rewardTables->ReadGuardianBridgeRewardRow(*this);
}

void VxDataManager::ReadFlashRewardRow(int, int) {
    m_rewardTables->ReadFlashRewardRow(*this);
}

void VxDataManager::ReadArenaRewardRow(int, int) {
    m_rewardTables->ReadArenaRewardRow(*this);
}

const VxRankRewardList* VxDataManager::GetStageRewardData(int group) const {
    return m_rewardTables->GetStageRewardData(group);
}

const VxDungeonRewardData* VxDataManager::GetDungeonRewardData(int id) const {
    return m_rewardTables->GetDungeonRewardData(id);
}

const VxDungeonRewardData* VxDataManager::GetDungeonRewardDataByCheckFloor(int floor) const {
    return m_rewardTables->GetDungeonRewardDataByCheckFloor(floor);
}
