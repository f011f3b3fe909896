/*
 * Reads the rows of nine shop tables into one record type, lists them by category and finds them
 * by index, name, goods or store product id. Each reader picks a layout, a category and a
 * ProductIds rule and leaves the work to ReadShop, which files the row and, where the rule says
 * so, calls RegisterProductIds. The list and the product id holdings share the same row object.
 * Category queries scan a list, while product id queries use the id holdings, trying the first id
 * before the second.
 */
#include "data/tables/shop_tables.h"

#include <memory>
#include <utility>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

// Compares with the Korean text for "ad ticket" byte for byte, so this source must keep the
// encoding of the table text.
bool VxShopData::IsAdTicket() const {
    return m_costKind == "광고 티켓";
}

// The unsigned cast lets one comparison check both ends of the range: a kind of -1 turns into
// 4294967295 and fails, while values from 0 up to BATTLE_PASS_ACHIEVEMENT pass. The result depends
// on the numeric order of the enumeration, so inserting a kind there can change it.
bool VxShopData::IsDailyOrAchievementPass(VxBattlePassKind kind) {
    return static_cast<std::uint32_t>(kind) <=
           static_cast<std::uint32_t>(VxBattlePassKind::BATTLE_PASS_ACHIEVEMENT);
}

// ---- layouts ------------------------------------------------------------------------------------

#define VX_SHOP_HEAD                                                                                \
    vxcol::I32<&R::m_idx>("idx"), vxcol::Str<&R::m_name>("name"), vxcol::Str<&R::m_title>("title"), \
        vxcol::Str<&R::m_iconName>("icon"), vxcol::Str<&R::m_extraText>("extra_text"),              \
        vxcol::Str<&R::m_desc>("desc"), vxcol::I32<&R::m_onSale>("on_sale"),                        \
        vxcol::Enum<&R::m_deliveryKind>("delivery"), vxcol::I16<&R::m_adBuyLimit>("ad_buy_limit"),  \
        vxcol::I16<&R::m_adCoolTime>("ad_cool_time")

// Like the other column macros here, this expands to several list elements and relies on an alias
// R for the record type in the function that uses it.
#define VX_SHOP_COST vxcol::Str<&R::m_costKind>("cost_kind"), vxcol::I32<&R::m_costAmount>("cost_amount")

// The name column appends an entry and the amount column fills that same entry, so the two must
// stay together in this order. With N as 2 the columns are goods_2 and goods_2_amount. An entry
// whose amount is 0 stays in the list.
#define VX_SHOP_GOODS(N)                                               \
    vxrow::Append<&R::m_goods, &VxShopPrice::m_itemName>("goods_" #N), \
        vxrow::LastNumber<W::I32, &R::m_goods, &VxShopPrice::m_amount>("goods_" #N "_amount")

#define VX_SHOP_IDS vxcol::Str<&R::m_productIdA>("product_id_a"), vxcol::Str<&R::m_productIdB>("product_id_b")

// The shortest of the four layouts, without product id columns. It therefore goes with
// ProductIds::NONE in the readers below.
const VxLayout<VxShopData>& VxShopLayoutS::Layout() {
    using R = VxShopData;
    static const VxLayout<VxShopData> layout{
        VX_SHOP_HEAD,     vxcol::I32<&R::m_extraValue>("extra_value"),
        VX_SHOP_COST,     VX_SHOP_GOODS(1),
        VX_SHOP_GOODS(2), VX_SHOP_GOODS(3),
        VX_SHOP_GOODS(4),
    };
    return layout;
}

const VxLayout<VxShopData>& VxShopLayoutSIds::Layout() {
    using R = VxShopData;
    static const VxLayout<VxShopData> layout{
        VX_SHOP_HEAD,     vxcol::I32<&R::m_extraValue>("extra_value"),
        VX_SHOP_COST,     VX_SHOP_GOODS(1),
        VX_SHOP_GOODS(2), VX_SHOP_GOODS(3),
        VX_SHOP_GOODS(4), VX_SHOP_IDS,
    };
    return layout;
}

// The bonus is a single entry held in the row, not part of m_goods, so a search by goods does not
// see it. Its two columns stand between the goods and the product ids.
const VxLayout<VxShopData>& VxShopLayoutSBonusIds::Layout() {
    using R = VxShopData;
    static const VxLayout<VxShopData> layout{
        VX_SHOP_HEAD,
        vxcol::I32<&R::m_extraValue>("extra_value"),
        VX_SHOP_COST,
        VX_SHOP_GOODS(1),
        VX_SHOP_GOODS(2),
        VX_SHOP_GOODS(3),
        VX_SHOP_GOODS(4),
        vxrow::In<&R::m_firstBuyBonus, &VxShopPrice::m_itemName>("first_buy_bonus"),
        vxrow::InNumber<W::I32, &R::m_firstBuyBonus, &VxShopPrice::m_amount>("first_buy_bonus_amount"),
        VX_SHOP_IDS,
    };
    return layout;
}

// Has six goods pairs instead of four, with buy_limit before extra_value and required_package
// after it. Since the columns are read in this order, the shared macros cannot simply be
// regrouped.
const VxLayout<VxShopData>& VxShopLayoutK::Layout() {
    using R = VxShopData;
    static const VxLayout<VxShopData> layout{
        VX_SHOP_HEAD,
        vxcol::I32<&R::m_buyLimit>("buy_limit"),
        vxcol::I32<&R::m_extraValue>("extra_value"),
        vxcol::Str<&R::m_requiredPackage>("required_package"),
        VX_SHOP_COST,
        VX_SHOP_GOODS(1),
        VX_SHOP_GOODS(2),
        VX_SHOP_GOODS(3),
        VX_SHOP_GOODS(4),
        VX_SHOP_GOODS(5),
        VX_SHOP_GOODS(6),
        VX_SHOP_IDS,
    };
    return layout;
}

#undef VX_SHOP_HEAD
#undef VX_SHOP_COST
#undef VX_SHOP_GOODS
#undef VX_SHOP_IDS

// ---- row readers --------------------------------------------------------------------------------

namespace {
// Says which rows of a table enter the product id holdings: none, all of them without a price, or
// just those sold for cash, with their price.
enum class ProductIds { NONE, ALWAYS, CASH_ONLY };

// Common path of all nine shop readers. The layout has to match the table being read, and a rule
// other than NONE needs a layout that reads the product ids.
void ReadShop(VxDataManager& dm, VxShopTables& tables, const VxLayout<VxShopData>& layout,
              VxShopCategory category, ProductIds ids) {
    auto row = VxNewRecord<VxShopData>(dm);
    layout.Read(dm, *row);
    // No column holds the category; it comes from the reader that was called.
    row->m_category = category;
    // The pointer is copied, not moved, because the row is still needed for the registration
    // below.
    tables.m_shopDataTable_New.GetOrAdd(category).push_back(row);
    // A gem row with the cash cost kind and a cost_amount of 1100 is registered with price 1100
    // under both its ids. With another cost kind it is only listed in its category.
    if (ids == ProductIds::ALWAYS)
        tables.RegisterProductIds(row, nullptr);
    else if (ids == ProductIds::CASH_ONLY && row->m_costKind == VxMiscConstants::CASH_COST_KIND)
        tables.RegisterProductIds(row, &row->m_costAmount);
}
}  // namespace

// The holdings are shared by all categories, so an id used by a gem row cannot return in a package
// row; a repeat fails the parse. First and second ids are checked apart from each other. Empty ids
// are not skipped and count as a key like any other.
void VxShopTables::RegisterProductIds(const std::shared_ptr<VxShopData>& row, const std::int32_t* price) {
    vxrow::AddUnique(m_shopDataByProductIdA, row->m_productIdA, row, "first store product id");
    vxrow::AddUnique(m_shopDataByProductIdB, row->m_productIdB, row, "second store product id");
    // Without a price the row can be found by its ids, but adds nothing for GetPriceByProductID to
    // find. The price is stored by value, so the pointer is needed only during this call.
    if (!price) return;
    vxrow::AddUnique(m_priceByProductIdA, row->m_productIdA, *price, "first store product id");
    vxrow::AddUnique(m_priceByProductIdB, row->m_productIdB, *price, "second store product id");
}

// The one table whose rows are registered whatever their cost kind, and without a price.
void VxShopTables::ReadShopCpRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutSIds::Layout(), VxShopCategory::CP, ProductIds::ALWAYS);
}
// The one table with a first purchase bonus, hence a layout of its own.
void VxShopTables::ReadShopGemRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutSBonusIds::Layout(), VxShopCategory::GEM, ProductIds::CASH_ONLY);
}
void VxShopTables::ReadShopDevRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutS::Layout(), VxShopCategory::DEV, ProductIds::NONE);
}
void VxShopTables::ReadShopBattlePassRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutSIds::Layout(), VxShopCategory::BATTLE_PASS, ProductIds::CASH_ONLY);
}
void VxShopTables::ReadShopBuffRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutS::Layout(), VxShopCategory::BUFF, ProductIds::NONE);
}
void VxShopTables::ReadShopPackageRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutK::Layout(), VxShopCategory::PACKAGE, ProductIds::CASH_ONLY);
}
void VxShopTables::ReadShopConsumableRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutS::Layout(), VxShopCategory::CONSUMABLE, ProductIds::NONE);
}
void VxShopTables::ReadShopCostumeRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutS::Layout(), VxShopCategory::COSTUME, ProductIds::NONE);
}
void VxShopTables::ReadShopMileageRow(VxDataManager& dm) {
    ReadShop(dm, *this, VxShopLayoutS::Layout(), VxShopCategory::MILEAGE, ProductIds::NONE);
}

// ---- queries ------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<VxShopData>>* VxShopTables::GetShopDatas(VxShopCategory category) const {
    return m_shopDataTable_New.Find(category);
}

// Scans in row order and returns the first match. An index is looked up within its category only,
// so index 3 may exist in several categories. Null covers both an unknown category and an unknown
// index.
const VxShopData* VxShopTables::GetShopData(VxShopCategory category, std::int32_t idx) const {
    if (const auto* list = GetShopDatas(category))
        for (const auto& row : *list)
            if (row->m_idx == idx) return row.get();
    return nullptr;
}

// Names are not checked for repeats while loading; if two rows of a category share one, the
// earlier row is returned.
const VxShopData* VxShopTables::GetShopDataByName(VxShopCategory category, const std::string& name) const {
    if (const auto* list = GetShopDatas(category))
        for (const auto& row : *list)
            if (row->m_name == name) return row.get();
    return nullptr;
}

const VxShopData* VxShopTables::GetShopDataByItemName(VxShopCategory category,
                                                      const std::string& itemName) const {
    // The amount test passes over goods entries that are named but give nothing. A row with the
    // item at amount 0 is skipped in favour of a later row that has it at 1 or more.
    if (const auto* list = GetShopDatas(category))
        for (const auto& row : *list)
            for (const auto& goods : row->m_goods)
                if (goods.m_amount > 0 && goods.m_itemName == itemName) return row.get();
    return nullptr;
}

// If a text is the first id of one row and the second id of another, the row with the first id
// wins. Find yields the stored shared pointer, so get() is needed to reach the row.
const VxShopData* VxShopTables::GetShopDataByProductID(const std::string& productId) const {
    if (const auto* row = m_shopDataByProductIdA.Find(productId)) return row->get();
    if (const auto* row = m_shopDataByProductIdB.Find(productId)) return row->get();
    return nullptr;
}

// Returns 0 when no price is registered under the id, which a caller cannot tell from a stored
// price of 0. Use GetShopDataByProductID to learn whether the product exists.
std::int32_t VxShopTables::GetPriceByProductID(const std::string& productId) const {
    if (const auto* price = m_priceByProductIdA.Find(productId)) return *price;
    if (const auto* price = m_priceByProductIdB.Find(productId)) return *price;
    return 0;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadShopCpRow(int, int) {
    // The int arguments are unused in all these readers. The shop tables object is used without a
    // null check, so it must exist before the first row is read.
    m_shopTables->ReadShopCpRow(*this);
}

void VxDataManager::ReadShopGemRow(int, int) {
    m_shopTables->ReadShopGemRow(*this);
}

void VxDataManager::ReadShopDevRow(int, int) {
    m_shopTables->ReadShopDevRow(*this);
}

void VxDataManager::ReadShopBattlePassRow(int, int) {
    m_shopTables->ReadShopBattlePassRow(*this);
}

void VxDataManager::ReadShopBuffRow(int, int) {
    m_shopTables->ReadShopBuffRow(*this);
}

void VxDataManager::ReadShopPackageRow(int, int) {
    m_shopTables->ReadShopPackageRow(*this);
}

void VxDataManager::ReadShopConsumableRow(int, int) {
    m_shopTables->ReadShopConsumableRow(*this);
}

void VxDataManager::ReadShopCostumeRow(int, int) {
    m_shopTables->ReadShopCostumeRow(*this);
}

void VxDataManager::ReadShopMileageRow(int, int) {
    m_shopTables->ReadShopMileageRow(*this);
}

// This and the queries below return pointers to rows and lists that the shop tables keep owning.
const std::vector<std::shared_ptr<VxShopData>>* VxDataManager::GetShopDatas(VxShopCategory category) const {
    return m_shopTables->GetShopDatas(category);
}

const VxShopData* VxDataManager::GetShopData(VxShopCategory category, std::int32_t idx) const {
    return m_shopTables->GetShopData(category, idx);
}

const VxShopData* VxDataManager::GetShopDataByName(VxShopCategory category, const std::string& name) const {
    return m_shopTables->GetShopDataByName(category, name);
}

const VxShopData* VxDataManager::GetShopDataByItemName(VxShopCategory category,
                                                       const std::string& itemName) const {
    return m_shopTables->GetShopDataByItemName(category, itemName);
}

const VxShopData* VxDataManager::GetShopDataByProductID(const std::string& productId) const {
    return m_shopTables->GetShopDataByProductID(productId);
}

std::int32_t VxDataManager::GetPriceByProductID(const std::string& productId) const {
    return m_shopTables->GetPriceByProductID(productId);
}
