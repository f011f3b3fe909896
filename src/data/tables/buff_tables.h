#pragma once
// Account buff rows: BUFF (the buffs) and BUFF_MANAGER (the buff products, each granting up to four
// buffs). A BUFF shop product names its buff product by the item name of its first goods entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

#define VX_BUFF_KINDS(X) X(UNKNOWN, -1) X(EXP, 0) X(GOLD) X(ATTACK) X(STONE_ENCHANT) X(MAX)
ENGINE_ENUM(VxBuffKind, std::int32_t, VX_BUFF_KINDS)

// One BUFF row, keyed by m_idx.
struct VxBuffData {
    std::int32_t m_idx = 0;
    VxBuffKind m_kind = VxBuffKind::UNKNOWN;
    std::string m_nameKey;  // key of the buff's name in the ETC language table
    std::string m_iconName;
    std::int32_t m_extraValue = 0;
    std::int32_t m_percent = 0;  // bonus in percent

    static const VxLayout<VxBuffData>& Layout();
};

// One BUFF_MANAGER row, keyed by m_itemName.
struct VxBuffProductData {
    std::int32_t m_idx = 0;
    std::string m_itemName;
    std::int32_t m_extraValue = 0;
    std::int32_t m_displayValue = 0;      // shown on the buff shop cell
    std::vector<std::int32_t> m_buffIds;  // the BUFF rows granted, ids above 0 only, in column order

    static const VxLayout<VxBuffProductData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (BuffTables()); its readers and queries of the same names forward here.
class VxBuffTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadBuffRow(VxDataManager& dm);
    void ReadBuffManagerRow(VxDataManager& dm);

    // Queries.
    const VxBuffData* GetAssistBuffData(int id) const;
    const VxBuffData* GetBuffDataByType(VxBuffKind kind) const;
    const VxBuffData* GetAssistBuffDataByType(VxBuffKind kind) const;
    const VxBuffData* GetBuffDataByOrder(int position) const;
    const VxBuffProductData* GetBuffProductData(std::string_view itemName) const;
    const VxBuffProductData* GetBuffProductDataByOrder(int position) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxBuffData>> m_assistBuffTable;
    std::vector<std::shared_ptr<VxBuffData>> m_buffDataTable;  // the first row of each kind
    VxOrderedMap<std::string, std::shared_ptr<VxBuffProductData>> m_buffProductTable;
    std::vector<std::shared_ptr<VxBuffProductData>> m_buffProducts;
};
