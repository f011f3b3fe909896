/*
 * Turns rows of the three replacement tables into lists by group and answers lookups by group
 * name. A reader of the manager passes the manager itself to the reader of the same name in
 * VxReplacementTables, which calls FileInGroup: a new record is filled through its type's layout
 * and then joins the list under its GroupName. Queries go through GroupOf and hand out the stored
 * list itself. A group can be found only after its rows have been read.
 */
#include "data/tables/replacement_tables.h"

#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

// The layout is a local static, built on the first call and shared by later reads. The id is
// skipped rather than left out, because columns are read in order and the group text comes after
// it.
const VxLayout<VxItemReplacementData>& VxItemReplacementData::Layout() {
    using R = VxItemReplacementData;
    static const VxLayout<VxItemReplacementData> layout{
        vxcol::Skip<R, W::I32>("id"),         vxcol::Str<&R::GroupName>("group"),
        vxcol::Str<&R::TargetName>("target"), vxcol::Str<&R::LabelText>("label"),
        vxcol::I32<&R::Weight>("weight"),
    };
    return layout;
}

// Here the id is kept, as Code, while the last text column has no field and is only stepped over.
const VxLayout<VxItemReplacementSelectData>& VxItemReplacementSelectData::Layout() {
    using R = VxItemReplacementSelectData;
    static const VxLayout<VxItemReplacementSelectData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::GroupName>("group"),
        vxcol::Str<&R::ItemName>("item"),
        vxcol::Skip<R, W::STR>("text"),
    };
    return layout;
}

const VxLayout<VxItemReplacementPackageData>& VxItemReplacementPackageData::Layout() {
    using R = VxItemReplacementPackageData;
    static const VxLayout<VxItemReplacementPackageData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::Str<&R::GroupName>("group"),
        vxcol::Str<&R::ItemName>("item"),
    };
    return layout;
}

namespace {
// Reads a row and appends it to its group's list, creating the list at the group's first row.
template <class T>
void FileInGroup(VxDataManager& dm, VxOrderedMap<std::string, std::vector<std::shared_ptr<T>>>& holding) {
    // T follows from the holding passed in, so the holding alone decides which record and layout
    // are used. Nothing is filed until the whole row has been read.
    auto row = VxNewRecord<T>(dm);
    T::Layout().Read(dm, *row);
    // The key is a copy of its own, as row is given away in the next statement. Rows of groups A,
    // B, A end as two rows under A and one under B, in reading order.
    const std::string group = row->GroupName;
    holding.GetOrAdd(group).push_back(std::move(row));
}

// Gives a pointer to the list inside the holding, or null when no row named the group.
template <class T>
const std::vector<std::shared_ptr<T>>* GroupOf(
    const VxOrderedMap<std::string, std::vector<std::shared_ptr<T>>>& holding, const std::string& group) {
    return holding.Find(group);
}
}  // namespace

void VxReplacementTables::ReadItemReplacementRow(VxDataManager& dm) {
    FileInGroup(dm, m_itemReplacementGroupTable);
}

void VxReplacementTables::ReadItemReplacementSelectRow(VxDataManager& dm) {
    FileInGroup(dm, m_itemReplacementSelectGroupTable);
}

void VxReplacementTables::ReadItemReplacementPackageRow(VxDataManager& dm) {
    FileInGroup(dm, m_itemReplacementPackageGroupTable);
}

const std::vector<std::shared_ptr<VxItemReplacementData>>* VxReplacementTables::GetItemReplacementDataGroup(
    const std::string& groupName) const {
    return GroupOf(m_itemReplacementGroupTable, groupName);
}

const std::vector<std::shared_ptr<VxItemReplacementSelectData>>*
VxReplacementTables::GetItemReplacementSelectDataGroup(const std::string& groupName) const {
    return GroupOf(m_itemReplacementSelectGroupTable, groupName);
}

const std::vector<std::shared_ptr<VxItemReplacementPackageData>>*
VxReplacementTables::GetItemReplacementPackageDataGroup(const std::string& groupName) const {
    return GroupOf(m_itemReplacementPackageGroupTable, groupName);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadItemReplacementRow(int, int) {
    // Both int arguments are ignored, since the row comes from the manager's own read position.
    m_replacementTables->ReadItemReplacementRow(*this);
}

void VxDataManager::ReadItemReplacementSelectRow(int, int) {
    m_replacementTables->ReadItemReplacementSelectRow(*this);
}

void VxDataManager::ReadItemReplacementPackageRow(int, int) {
    m_replacementTables->ReadItemReplacementPackageRow(*this);
}

// The list still belongs to the replacement tables, so a caller must not free it.
const std::vector<std::shared_ptr<VxItemReplacementData>>* VxDataManager::GetItemReplacementDataGroup(
    const std::string& groupName) const {
    return m_replacementTables->GetItemReplacementDataGroup(groupName);
}

const std::vector<std::shared_ptr<VxItemReplacementSelectData>>*
VxDataManager::GetItemReplacementSelectDataGroup(const std::string& groupName) const {
    return m_replacementTables->GetItemReplacementSelectDataGroup(groupName);
}

const std::vector<std::shared_ptr<VxItemReplacementPackageData>>*
VxDataManager::GetItemReplacementPackageDataGroup(const std::string& groupName) const {
    return m_replacementTables->GetItemReplacementPackageDataGroup(groupName);
}
