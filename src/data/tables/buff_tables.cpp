/*
 * Loads buff rows and buff product rows and looks them up by id, kind, item name or position. Each
 * reader parses one row and files the same shared record in a keyed table and, for products and
 * for the first buff of a kind, in a list that serves access by position. The queries hand out
 * plain pointers to records the tables still own, or null where a kind is not found.
 */
#include "data/tables/buff_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_holdings.h"

const VxLayout<VxBuffData>& VxBuffData::Layout() {
    static const VxLayout<VxBuffData> layout{
        vxcol::I32<&VxBuffData::m_idx>("id"),
        vxcol::Enum<&VxBuffData::m_kind>("kind"),
        vxcol::Str<&VxBuffData::m_nameKey>("name_key"),
        vxcol::Str<&VxBuffData::m_iconName>("icon_name"),
        vxcol::I32<&VxBuffData::m_extraValue>("extra_value"),
        vxcol::I32<&VxBuffData::m_percent>("percent"),
    };
    return layout;
}

const VxLayout<VxBuffProductData>& VxBuffProductData::Layout() {
    using P = VxBuffProductData;
    // The four buff columns feed one vector and ids of 0 or below are dropped, so 3, 0, 5, 0 gives
    // {3, 5}. An index into m_buffIds therefore does not tell which column the id came from.
    static const VxLayout<P> layout{
        vxcol::I32<&P::m_idx>("id"),
        vxcol::Str<&P::m_itemName>("item_name"),
        vxcol::I32<&P::m_extraValue>("extra_value"),
        vxcol::I32<&P::m_displayValue>("display_value"),
        vxcol::PositiveI32Item<&P::m_buffIds>("buff_1"),
        vxcol::PositiveI32Item<&P::m_buffIds>("buff_2"),
        vxcol::PositiveI32Item<&P::m_buffIds>("buff_3"),
        vxcol::PositiveI32Item<&P::m_buffIds>("buff_4"),
    };
    return layout;
}

void VxBuffTables::ReadBuffRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxBuffData>(dm);
    VxBuffData::Layout().Read(dm, *row);
    // GetBuffDataByType searches only m_buffDataTable, so this asks whether the kind has been
    // listed yet. For rows 1 EXP, 2 GOLD and 3 EXP, the id table gets all three while the list
    // gets only 1 and 2.
    const bool firstOfKind = GetBuffDataByType(row->m_kind) == nullptr;
    VxAddRow(m_assistBuffTable, row->m_idx, row, "buff id");
    // The list comes after the id table, so a row refused for its id does not become the
    // representative of its kind. The pointer is moved only here, at its last use.
    if (firstOfKind) m_buffDataTable.push_back(std::move(row));
}

void VxBuffTables::ReadBuffManagerRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxBuffProductData>(dm);
    VxBuffProductData::Layout().Read(dm, *row);
    // The table shares the record with the list below, so row must still be held after this call
    // and is moved only in the next one.
    VxAddRow(m_buffProductTable, row->m_itemName, row, "buff product");
    VxAppendRow(m_buffProducts, std::move(row));
}

const VxBuffData* VxBuffTables::GetAssistBuffData(int id) const {
    return VxFindRow(m_assistBuffTable, id);
}

const VxBuffData* VxBuffTables::GetBuffDataByType(VxBuffKind kind) const {
    for (const auto& row : m_buffDataTable)
        if (row->m_kind == kind) return row.get();
    return nullptr;
}

const VxBuffData* VxBuffTables::GetAssistBuffDataByType(VxBuffKind kind) const {
    // The id table enumerates in row order, so this yields the first row of the kind, the same
    // record that GetBuffDataByType returns.
    for (const auto& [id, row] : m_assistBuffTable)
        if (row->m_kind == kind) return row.get();
    return nullptr;
}

const VxBuffData* VxBuffTables::GetBuffDataByOrder(int position) const {
    return VxRowAt(m_buffDataTable, position);
}

const VxBuffProductData* VxBuffTables::GetBuffProductData(std::string_view itemName) const {
    // The table is keyed by std::string, so the view is copied into a temporary key for the
    // lookup.
    return VxFindRow(m_buffProductTable, std::string(itemName));
}

const VxBuffProductData* VxBuffTables::GetBuffProductDataByOrder(int position) const {
    return VxRowAt(m_buffProducts, position);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadBuffRow(int, int) {
    // The reader works from the manager's read position, so the two integer arguments go unused.
    m_buffTables->ReadBuffRow(*this);
}

void VxDataManager::ReadBuffManagerRow(int, int) {
    m_buffTables->ReadBuffManagerRow(*this);
}

const VxBuffData* VxDataManager::GetAssistBuffData(int id) const {
    return m_buffTables->GetAssistBuffData(id);
}

const VxBuffData* VxDataManager::GetBuffDataByType(VxBuffKind kind) const {
    return m_buffTables->GetBuffDataByType(kind);
}

const VxBuffData* VxDataManager::GetAssistBuffDataByType(VxBuffKind kind) const {
    return m_buffTables->GetAssistBuffDataByType(kind);
}

const VxBuffData* VxDataManager::GetBuffDataByOrder(int position) const {
    return m_buffTables->GetBuffDataByOrder(position);
}

const VxBuffProductData* VxDataManager::GetBuffProductData(std::string_view itemName) const {
    return m_buffTables->GetBuffProductData(itemName);
}

const VxBuffProductData* VxDataManager::GetBuffProductDataByOrder(int position) const {
    return m_buffTables->GetBuffProductDataByOrder(position);
}
