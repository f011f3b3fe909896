/*
 * Fills the records of three shop tables and answers look-ups on them. A reader makes an empty
 * record, lets the static layout of its type read the columns into it and files it under its key.
 * Rotation rows take two more steps: goods without a positive amount are removed, and a cash offer
 * hands its product ids to the shop tables. Queries return a plain pointer into the holdings, or
 * null when the key is absent, so the holdings stay the owner. The manager's methods at the end
 * pass straight through to the same object.
 */
#include "data/tables/forge_tables.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"
#include "data/tables/shop_tables.h"

using W = VxTypeWord;

// ---- layouts ------------------------------------------------------------------------------------

const VxLayout<VxShopForgeData>& VxShopForgeData::Layout() {
    using R = VxShopForgeData;
    // A function-local static: the layout is built on the first call and shared by all later ones,
    // so reading a row does not rebuild the column list.
    static const VxLayout<VxShopForgeData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        vxcol::Str<&R::m_itemName>("item"),
        vxcol::I32<&R::m_amount>("amount"),
        vxcol::I32<&R::m_buyLimit>("buy_limit"),
        vxcol::Str<&R::m_costKind>("cost_item"),
        vxcol::I32<&R::m_costAmount>("cost_amount"),
    };
    return layout;
}

// Gives the two layout entries of goods pair N: the first appends an element and reads its name,
// the second writes the amount into the element appended last. They must stay together and in this
// order, or an amount lands on the wrong goods. VX_ROTATION_GOODS(3) covers goods_3 and
// goods_3_amount.
#define VX_ROTATION_GOODS(N)                                               \
    vxrow::Append<&R::m_goods, &VxRotationGoods::m_itemName>("goods_" #N), \
        vxrow::LastNumber<W::I32, &R::m_goods, &VxRotationGoods::m_amount>("goods_" #N "_amount")

const VxLayout<VxShopRotationData>& VxShopRotationData::Layout() {
    using R = VxShopRotationData;
    static const VxLayout<VxShopRotationData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        vxcol::Str<&R::m_name>("name"),
        vxcol::Str<&R::m_label>("label"),
        vxcol::I32<&R::m_limitPeriod>("limit_period"),
        vxcol::I32<&R::m_extraValue2>("extra_value"),
        vxcol::I32<&R::m_buyLimit>("buy_limit"),
        vxcol::Str<&R::m_costKind>("cost_kind"),
        vxcol::I32<&R::m_costAmount>("cost_amount"),
        VX_ROTATION_GOODS(1),
        VX_ROTATION_GOODS(2),
        VX_ROTATION_GOODS(3),
        VX_ROTATION_GOODS(4),
        VX_ROTATION_GOODS(5),
        VX_ROTATION_GOODS(6),
        vxcol::Str<&R::m_productIdA>("product_id_a"),
        vxcol::Str<&R::m_productIdB>("product_id_b"),
    };
    return layout;
}
#undef VX_ROTATION_GOODS

const VxLayout<VxContentsSpecialCostData>& VxContentsSpecialCostData::Layout() {
    using R = VxContentsSpecialCostData;
    // The id is not kept, yet it needs its entry so that the entries after it stay in step with
    // the columns of the row.
    static const VxLayout<VxContentsSpecialCostData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::Str<&R::m_contentName>("content"),
        vxcol::Str<&R::m_costItemName>("cost_item"),
        vxcol::I32<&R::m_costAmount>("cost_amount"),
    };
    return layout;
}

// ---- row readers --------------------------------------------------------------------------------

void VxForgeTables::ReadShopForgeRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxShopForgeData>(dm);
    VxShopForgeData::Layout().Read(dm, *row);
    // The key is copied first because the call below also moves row, and the order in which
    // arguments are evaluated is not fixed.
    const std::int32_t idx = row->m_idx;
    vxrow::AddUnique(m_shopForgeTable, idx, std::move(row), "forge offer index");
}

void VxForgeTables::ReadShopRotationRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxShopRotationData>(dm);
    VxShopRotationData::Layout().Read(dm, *row);
    auto& goods = row->m_goods;
    // Only the amount decides, not the name. The remaining goods keep their order: amounts 5, 0,
    // 3, 0, 0, 0 leave two goods with 5 and 3, so a position in m_goods is not the column number.
    goods.erase(
        std::remove_if(goods.begin(), goods.end(), [](const VxRotationGoods& g) { return g.m_amount <= 0; }),
        goods.end());
    // The pointer is copied here, not moved, because the row is still read below.
    vxrow::AddUnique(m_shopRotationTable, row->m_idx, row, "rotation offer index");
    // An offer paid with an item is complete once filed; the rest concerns store purchases.
    if (row->m_costKind != VxMiscConstants::CASH_COST_KIND) return;
    // A cash offer answers product-id look-ups with a record that holds only its two ids.
    auto ids = VxNewRecord<VxShopData>(dm);
    ids->m_productIdA = row->m_productIdA;
    ids->m_productIdB = row->m_productIdB;
    // The address points into the rotation record itself, which the table shares, not into the new
    // ids record, whose own cost fields are left at their defaults.
    dm.ShopTables().RegisterProductIds(ids, &row->m_costAmount);
}

void VxForgeTables::ReadContentsSpecialCostRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxContentsSpecialCostData>(dm);
    VxContentsSpecialCostData::Layout().Read(dm, *row);
    const std::string name = row->m_contentName;
    vxrow::AddUnique(m_contentsSpecialCostTable, name, std::move(row), "special cost content");
}

// ---- queries ------------------------------------------------------------------------------------

const VxShopForgeData* VxForgeTables::GetShopForgeDataByIndex(std::int32_t idx) const {
    // Find yields a pointer to the stored shared pointer, hence the null test before get().
    const auto* row = m_shopForgeTable.Find(idx);
    return row ? row->get() : nullptr;
}

const VxShopRotationData* VxForgeTables::GetShopRotationData(std::int32_t idx) const {
    const auto* row = m_shopRotationTable.Find(idx);
    return row ? row->get() : nullptr;
}

const VxContentsSpecialCostData* VxForgeTables::GetConstenstsSpecialCostData(
    const std::string& contentName) const {
    const auto* row = m_contentsSpecialCostTable.Find(contentName);
    return row ? row->get() : nullptr;
}

const VxShopCostumeData* VxForgeTables::GetShopCostumeData(const std::string& itemName) const {
    const auto* row = m_shopCostumeTable.Find(itemName);
    return row ? row->get() : nullptr;
}

const VxShopCostumeData* VxForgeTables::GetShopCostumeDataByIdx(std::int32_t idx) const {
    // The table is keyed by item name, so an index needs a walk through it; if two rows had the
    // same index, the earlier one would be returned.
    for (const auto& [name, row] : m_shopCostumeTable)
        if (row->m_idx == idx) return row.get();
    return nullptr;
}

const VxShopLimitedData* VxForgeTables::GetShopLimitedData(std::int32_t idx) const {
    const auto* row = m_shopLimitedTable.Find(idx);
    return row ? row->get() : nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadShopForgeRow(int, int) {
    // The two ints are ignored: the row is taken from the manager's current read position.
    m_forgeTables->ReadShopForgeRow(*this);
}

void VxDataManager::ReadShopRotationRow(int, int) {
    m_forgeTables->ReadShopRotationRow(*this);
}

void VxDataManager::ReadContentsSpecialCostRow(int, int) {
    m_forgeTables->ReadContentsSpecialCostRow(*this);
}

const VxShopForgeData* VxDataManager::GetShopForgeDataByIndex(std::int32_t idx) const {
    return m_forgeTables->GetShopForgeDataByIndex(idx);
}

const VxShopRotationData* VxDataManager::GetShopRotationData(std::int32_t idx) const {
    return m_forgeTables->GetShopRotationData(idx);
}

const VxContentsSpecialCostData* VxDataManager::GetConstenstsSpecialCostData(
    const std::string& contentName) const {
    return m_forgeTables->GetConstenstsSpecialCostData(contentName);
}

const VxShopCostumeData* VxDataManager::GetShopCostumeData(const std::string& itemName) const {
    return m_forgeTables->GetShopCostumeData(itemName);
}

const VxShopCostumeData* VxDataManager::GetShopCostumeDataByIdx(std::int32_t idx) const {
    return m_forgeTables->GetShopCostumeDataByIdx(idx);
}

const VxShopLimitedData* VxDataManager::GetShopLimitedData(std::int32_t idx) const {
    return m_forgeTables->GetShopLimitedData(idx);
}
