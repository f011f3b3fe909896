/*
 * Loads the ways of drawing and the draw levels, and answers look-ups on both. A draw row is filed
 * twice, in the list of its family and under its own kind, and both places share one record. Level
 * rows are filed in two steps, by group and then by level, and GetGambleDetailData follows the
 * same two steps back. Absent keys give null.
 */
#include "data/tables/gamble_tables.h"

#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

const VxLayout<VxShopGambleData>& VxShopGambleData::Layout() {
    using R = VxShopGambleData;
    // Each entry ties a column to a member, and the names can differ: ad_limit is read into
    // m_buyLimit.
    static const VxLayout<VxShopGambleData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::Enum<&R::m_listKind>("list_kind"),
        vxcol::Enum<&R::m_gambleKind>("gamble_kind"),
        vxcol::Str<&R::m_extraText>("text"),
        vxcol::Str<&R::m_costKind>("cost_item"),
        vxcol::I32<&R::m_unitCost>("unit_cost"),
        vxcol::I32<&R::m_bulkCost>("bulk_cost"),
        vxcol::I32<&R::m_buyLimit>("ad_limit"),
        vxcol::I32<&R::m_adCoolTime>("ad_cool_time"),
        vxcol::Enum<&R::m_groupKind>("group_kind"),
    };
    return layout;
}

const VxLayout<VxGambleDetailData>& VxGambleDetailData::Layout() {
    using R = VxGambleDetailData;
    static const VxLayout<VxGambleDetailData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::Enum<&R::m_groupKind>("group_kind"),
        vxcol::Str<&R::m_levelText>("text"),
        vxcol::I32<&R::m_needCount>("need_count"),
        vxcol::I32<&R::m_level>("level"),
        vxcol::Str<&R::m_rewardItemName>("reward"),
        vxcol::I32<&R::m_rewardAmount>("reward_amount"),
        vxcol::Flag<&R::m_isActive>("active"),
    };
    return layout;
}

void VxGambleTables::ReadShopGambleRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxShopGambleData>(dm);
    VxShopGambleData::Layout().Read(dm, *row);
    // The family's list is created by its first row. This copy of the pointer must be taken before
    // row is moved below.
    m_shopGambleListTable.GetOrAdd(row->m_listKind).m_rows.push_back(row);
    const VxGambleKind kind = row->m_gambleKind;
    vxrow::AddUnique(m_shopGambleTable, kind, std::move(row), "draw kind");
}

void VxGambleTables::ReadShopGambleGroupRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxGambleDetailData>(dm);
    VxGambleDetailData::Layout().Read(dm, *row);
    // A group comes into being with its first level row, so rows of different groups may be mixed
    // in the table.
    auto& group = m_gambleDetailGroupTable.GetOrAdd(row->m_groupKind);
    const std::int32_t level = row->m_level;
    // Levels need to be unique only within their group: level 1 may occur once in each.
    vxrow::AddUnique(group.m_levels, level, std::move(row), "draw level");
}

const VxShopGambleData* VxGambleTables::GetShopGambleData(VxGambleKind kind) const {
    const auto* row = m_shopGambleTable.Find(kind);
    return row ? row->get() : nullptr;
}

const VxGambleDetailGroup* VxGambleTables::GetGambleDetailGroup(VxGambleGroupKind groupKind) const {
    // Groups are stored by value, so what Find returns is already the answer, without the get()
    // that the row tables need.
    return m_gambleDetailGroupTable.Find(groupKind);
}

const VxGambleDetailData* VxGambleTables::GetGambleDetailData(VxGambleGroupKind groupKind,
                                                              std::int32_t level) const {
    // An unknown group must be caught before its levels are searched.
    const auto* group = GetGambleDetailGroup(groupKind);
    if (!group) return nullptr;
    const auto* row = group->m_levels.Find(level);
    return row ? row->get() : nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadShopGambleRow(int, int) {
    // The row comes from the manager's read position; the two ints are not used.
    m_gambleTables->ReadShopGambleRow(*this);
}

void VxDataManager::ReadShopGambleGroupRow(int, int) {
    m_gambleTables->ReadShopGambleGroupRow(*this);
}

const VxShopGambleData* VxDataManager::GetShopGambleData(VxGambleKind kind) const {
    return m_gambleTables->GetShopGambleData(kind);
}

const VxGambleDetailGroup* VxDataManager::GetGambleDetailGroup(VxGambleGroupKind groupKind) const {
    return m_gambleTables->GetGambleDetailGroup(groupKind);
}

const VxGambleDetailData* VxDataManager::GetGambleDetailData(VxGambleGroupKind groupKind,
                                                             std::int32_t level) const {
    return m_gambleTables->GetGambleDetailData(groupKind, level);
}
