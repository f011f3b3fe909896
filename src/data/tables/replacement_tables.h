#pragma once
// What a used item turns into: ITEM_REPLACEMENT (weighted outcomes of a random replacement group),
// ITEM_REPLACEMENT_SELECT (the items a selection box offers) and ITEM_REPLACEMENT_PACKAGE (the items a
// package holds). Each is grouped by group name (the box, package or draw item's name, or for nested
// draws the name another row gives); a group's rows need not be contiguous and none is refused. The
// server decides the outcome: the client only shows the contents and their chances.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

// One ITEM_REPLACEMENT row.
class VxItemReplacementData {
public:
    std::string GroupName;
    std::string TargetName;   // the outcome; also looked up as a further replacement group
    std::string LabelText;    // its decimal digits label the outcome
    std::int32_t Weight = 0;  // relative chance within the group, as stored

    static const VxLayout<VxItemReplacementData>& Layout();
};

// One ITEM_REPLACEMENT_SELECT row.
class VxItemReplacementSelectData {
public:
    std::int32_t Code = 0;
    std::string GroupName;
    std::string ItemName;  // an item the box offers

    static const VxLayout<VxItemReplacementSelectData>& Layout();
};

// One ITEM_REPLACEMENT_PACKAGE row.
class VxItemReplacementPackageData {
public:
    std::string GroupName;
    std::string ItemName;  // an item the package holds

    static const VxLayout<VxItemReplacementPackageData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (ReplacementTables()); its readers and queries of the same names
// forward here.
class VxReplacementTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadItemReplacementRow(VxDataManager& dm);
    void ReadItemReplacementSelectRow(VxDataManager& dm);
    void ReadItemReplacementPackageRow(VxDataManager& dm);

    // Queries.
    const std::vector<std::shared_ptr<VxItemReplacementData>>* GetItemReplacementDataGroup(
        const std::string& groupName) const;
    const std::vector<std::shared_ptr<VxItemReplacementSelectData>>* GetItemReplacementSelectDataGroup(
        const std::string& groupName) const;
    const std::vector<std::shared_ptr<VxItemReplacementPackageData>>* GetItemReplacementPackageDataGroup(
        const std::string& groupName) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::string, std::vector<std::shared_ptr<VxItemReplacementData>>>
        m_itemReplacementGroupTable;
    VxOrderedMap<std::string, std::vector<std::shared_ptr<VxItemReplacementSelectData>>>
        m_itemReplacementSelectGroupTable;
    VxOrderedMap<std::string, std::vector<std::shared_ptr<VxItemReplacementPackageData>>>
        m_itemReplacementPackageGroupTable;
};
