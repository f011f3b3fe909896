/*
 * Reads the growth tables of items and runes and answers look-ups on them. Each row reader creates
 * a record, fills it through the static layout of its type, drops cost entries by that table's own
 * rule and files the record under its key. Transcend rows that name an option group are filed a
 * second time, in a list per item that shares the same records. Record queries return pointers
 * into these holdings, or null when nothing matches, so they answer only for rows already read.
 * The manager's functions at the end forward here and pass the manager itself to the readers,
 * because a row is read through it.
 */
#include "data/tables/enchant_tables.h"

#include <algorithm>
#include <utility>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

// With base 10 and step 2, going from level 1 by 2 levels costs 12 for level 2 and 16 for level 3,
// so 28. Both integers become doubles before they are added, so the sum level + count cannot
// overflow 64 bits.
double VxEnchantStatValue::GetCost(std::int64_t level, std::int64_t count) const {
    const double from = static_cast<double>(level);
    return VxUtil::SumQuadraticSeries(BaseAmount, from, from + static_cast<double>(count), StepAmount);
}

// ---- layouts ------------------------------------------------------------------------------------

#define VX_ENCHANT_COST(N)                                                                         \
    vxrow::Append<&R::Costs, &VxEnchantStatValue::ItemName>("cost_" #N),                           \
        vxrow::LastNumber<W::I32, &R::Costs, &VxEnchantStatValue::BaseAmount>("cost_" #N "_base"), \
        vxrow::LastNumber<W::I32, &R::Costs, &VxEnchantStatValue::StepAmount>("cost_" #N "_step")

// One material takes two columns, the name first and then its amount. The macro needs a local
// alias R for the row type, and it must be expanded below ReadMaterialAmount, as the layouts here
// do.
#define VX_MATERIAL(N)                               \
    vxcol::EntryName<&R::Materials>("material_" #N), \
        vxcol::Custom<R, &ReadMaterialAmount<R>>("material_" #N "_amount", W::I32)

namespace {
// Material amounts are i32 columns kept as 64-bit amounts.
template <class R>
void ReadMaterialAmount(VxRowCursor& c, R& r) {
    const std::int32_t amount = VxRowReads::I32(c);
    // An amount belongs to the material appended last, so its name column has to be read before
    // it. With no material in the list there is nothing to attach it to, and back() on an empty
    // vector would be undefined.
    if (r.Materials.empty()) throw VxTableParseError("an entry amount without its item name");
    r.Materials.back().amount = amount;
}

// Drops the materials the predicate names, keeping the others in column order.
template <class Pred>
void DropMaterials(std::vector<VxMaterialCost>& list, Pred drop) {
    // remove_if only moves the kept entries forward; erase then cuts the leftover tail. Amounts 5,
    // 0, 3 tested with AmountIsZero become 5, 3.
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
}
// Matches exactly 0, so a negative amount stays in the list. Rune rows use a stricter test of
// their own.
bool AmountIsZero(const VxMaterialCost& m) {
    return m.amount == 0;
}
}  // namespace

const VxLayout<VxItemEnchantData>& VxItemEnchantData::Layout() {
    using R = VxItemEnchantData;
    // Built once, on the first call, and shared by every later row. Each cost takes three columns
    // (name, base, step), which makes 4 + 4 x 3 = 16 columns. Base and step act on the cost
    // appended last, so the name has to stay ahead of them.
    static const VxLayout<VxItemEnchantData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::ItemName>("item"),
        vxcol::I32<&R::Number3>("number_3"),
        vxcol::I32<&R::EnchantFactor>("enchant_factor"),
        VX_ENCHANT_COST(1),
        VX_ENCHANT_COST(2),
        VX_ENCHANT_COST(3),
        VX_ENCHANT_COST(4),
    };
    return layout;
}

const VxLayout<VxItemTrancendData>& VxItemTrancendData::Layout() {
    using R = VxItemTrancendData;
    // 13 columns: four of the row's own, four name and amount pairs, and the option group last.
    static const VxLayout<VxItemTrancendData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::ItemName>("item"),
        vxcol::I32<&R::Level>("level"),
        vxcol::I32<&R::Number4>("number_4"),
        VX_MATERIAL(1),
        VX_MATERIAL(2),
        VX_MATERIAL(3),
        VX_MATERIAL(4),
        vxcol::Str<&R::OptionGroupName>("option_group"),
    };
    return layout;
}

const VxLayout<VxItemTranscendHolyData>& VxItemTranscendHolyData::Layout() {
    using R = VxItemTranscendHolyData;
    // 11 columns. The sub kind is read as an enum and becomes the table key; the id is kept in the
    // record but does not file it.
    static const VxLayout<VxItemTranscendHolyData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Enum<&R::SubKind>("sub_kind"),
        vxcol::I32<&R::Level>("level"),
        VX_MATERIAL(1),
        VX_MATERIAL(2),
        VX_MATERIAL(3),
        VX_MATERIAL(4),
    };
    return layout;
}

const VxLayout<VxRuneEnchantData>& VxRuneEnchantData::Layout() {
    using R = VxRuneEnchantData;
    // 12 columns. The rune's name selects the group a row is filed in, and the id is the key
    // inside that group.
    static const VxLayout<VxRuneEnchantData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::ItemName>("rune"),
        vxcol::I32<&R::Level>("level"),
        vxcol::I32<&R::Percent>("percent"),
        VX_MATERIAL(1),
        VX_MATERIAL(2),
        VX_MATERIAL(3),
        VX_MATERIAL(4),
    };
    return layout;
}

#undef VX_ENCHANT_COST
#undef VX_MATERIAL

// ---- row readers --------------------------------------------------------------------------------

void VxEnchantTables::ReadItemEnchantRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemEnchantData>(dm);
    VxItemEnchantData::Layout().Read(dm, *row);
    auto& costs = row->Costs;
    // Only the base decides: a cost with base 0 goes even if its step is not 0. Comparing a double
    // with 0.0 is exact here, since the column holds a 32-bit integer.
    costs.erase(std::remove_if(costs.begin(), costs.end(),
                               [](const VxEnchantStatValue& c) { return c.BaseAmount == 0.0; }),
                costs.end());
    // The key is copied out first because the next call moves row, and the order in which its
    // arguments are evaluated is not fixed.
    const std::int32_t code = row->Code;
    vxrow::AddUnique(m_itemEnchantTable, code, std::move(row), "enchant row id");
}

void VxEnchantTables::ReadItemTrancendRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemTrancendData>(dm);
    VxItemTrancendData::Layout().Read(dm, *row);
    DropMaterials(row->Materials, AmountIsZero);
    // The shared pointer is passed without a move, since the next line still reads the row and
    // files it again.
    vxrow::AddUnique(m_itemTrancendTable, row->Code, row, "transcend row id");
    // Only levels that name an option group enter the item's list, in reading order. A level
    // without one can still be found through GetItemTrancendData.
    if (!row->OptionGroupName.empty()) m_itemTrancendGroupTable.GetOrAdd(row->ItemName).push_back(row);
}

void VxEnchantTables::ReadItemTrancendHolyRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemTranscendHolyData>(dm);
    VxItemTranscendHolyData::Layout().Read(dm, *row);
    DropMaterials(row->Materials, AmountIsZero);
    const VxItemSubKind subKind = row->SubKind;
    vxrow::AddUnique(m_itemTranscendHolyTable, subKind, std::move(row), "holy transcend sub kind");
}

void VxEnchantTables::ReadItemEnchantRuneRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxRuneEnchantData>(dm);
    VxRuneEnchantData::Layout().Read(dm, *row);
    // Unlike the transcend tables, negative amounts are dropped too: 3, 0, -1 leaves 3. If nothing
    // is left, GetFirstMaterial answers null.
    DropMaterials(row->Materials, [](const VxMaterialCost& m) { return m.amount <= 0; });
    // The rune's group is created on its first row. Ids are filed per group, so two runes may use
    // the same row id.
    auto& group = m_runeEnchantGroupTable.GetOrAdd(row->ItemName);
    const std::int32_t code = row->Code;
    vxrow::AddUnique(group.Steps, code, std::move(row), "rune row id");
}

// ---- queries ------------------------------------------------------------------------------------

const VxItemEnchantData* VxEnchantTables::GetItemEnchantData(const std::string& itemName) const {
    // The table is keyed by row id, so a look-up by name walks it and returns the first match in
    // row order.
    for (const auto& [code, row] : m_itemEnchantTable)
        if (row->ItemName == itemName) return row.get();
    return nullptr;
}

const std::vector<std::shared_ptr<VxItemTrancendData>>* VxEnchantTables::GetItemTrancendGroupData(
    const std::string& itemName) const {
    return m_itemTrancendGroupTable.Find(itemName);
}

// Answers the level of the item's last listed row instead of comparing levels, so it relies on an
// item's rows standing in ascending level order. Rows with levels 1, 2, 3 that all name an option
// group give 3; an item without a list gives 0.
std::int32_t VxEnchantTables::GetTrancendMaxLevel(const std::string& itemName) const {
    const auto* list = GetItemTrancendGroupData(itemName);
    return list && !list->empty() ? list->back()->Level : 0;
}

const VxItemTrancendData* VxEnchantTables::GetItemTrancendData(const std::string& itemName,
                                                               std::int32_t level) const {
    // Walks the full table and not the per-item list, so levels that name no option group are
    // found as well.
    for (const auto& [code, row] : m_itemTrancendTable)
        if (row->ItemName == itemName && row->Level == level) return row.get();
    return nullptr;
}

const VxItemTranscendHolyData* VxEnchantTables::GetItemTranscendHolyData(VxItemSubKind subKind) const {
    const auto* row = m_itemTranscendHolyTable.Find(subKind);
    return row ? row->get() : nullptr;
}

const VxRuneEnchantData* VxEnchantTables::GetRuneEnchantData(const std::string& runeName,
                                                             std::int32_t level) const {
    const auto* group = m_runeEnchantGroupTable.Find(runeName);
    if (!group) return nullptr;
    // Steps are keyed by row id, not by level, hence the walk. An unknown rune and an unknown
    // level both answer null.
    for (const auto& [code, step] : group->Steps)
        if (step->Level == level) return step.get();
    return nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadItemEnchantRow(int, int) {
    m_enchantTables->ReadItemEnchantRow(*this);
}

void VxDataManager::ReadItemTrancendRow(int, int) {
    m_enchantTables->ReadItemTrancendRow(*this);
}

void VxDataManager::ReadItemTrancendHolyRow(int, int) {
    m_enchantTables->ReadItemTrancendHolyRow(*this);
}

void VxDataManager::ReadItemEnchantRuneRow(int, int) {
    m_enchantTables->ReadItemEnchantRuneRow(*this);
}

const VxItemEnchantData* VxDataManager::GetItemEnchantData(const std::string& itemName) const {
    return m_enchantTables->GetItemEnchantData(itemName);
}

const std::vector<std::shared_ptr<VxItemTrancendData>>* VxDataManager::GetItemTrancendGroupData(
    const std::string& itemName) const {
    return m_enchantTables->GetItemTrancendGroupData(itemName);
}

std::int32_t VxDataManager::GetTrancendMaxLevel(const std::string& itemName) const {
    return m_enchantTables->GetTrancendMaxLevel(itemName);
}

const VxItemTrancendData* VxDataManager::GetItemTrancendData(const std::string& itemName,
                                                             std::int32_t level) const {
    return m_enchantTables->GetItemTrancendData(itemName, level);
}

const VxItemTranscendHolyData* VxDataManager::GetItemTranscendHolyData(VxItemSubKind subKind) const {
    return m_enchantTables->GetItemTranscendHolyData(subKind);
}

const VxRuneEnchantData* VxDataManager::GetRuneEnchantData(const std::string& runeName,
                                                           std::int32_t level) const {
    return m_enchantTables->GetRuneEnchantData(runeName, level);
}
