#pragma once
// The rest of the shop data: SHOP_FORGE (item exchange offers), SHOP_ROTATION (rotating offers with a
// purchase limit per period; cash offers register their store product ids with the product tables)
// and CONTENTS_SPECIAL_COST (named costs of single game actions), plus the costume-shop and
// limited-shop records, whose holdings no table fills.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/shop_tables.h"
#include "data/tables/table_forward.h"

// One SHOP_FORGE row.
class VxShopForgeData {
public:
    std::int32_t m_idx = 0;
    std::string m_itemName;  // what is received
    std::int32_t m_amount = 0;
    std::int32_t m_buyLimit = 0;
    std::string m_costKind;  // item name of what is paid
    std::int32_t m_costAmount = 0;

    static const VxLayout<VxShopForgeData>& Layout();
};

class VxRotationGoods {
public:
    std::string m_itemName;
    std::int32_t m_amount = 0;
};

// One SHOP_ROTATION row.
class VxShopRotationData {
public:
    std::int32_t m_idx = 0;
    std::string m_name;  // key of the SHOP and SHOP_DESC texts
    std::string m_label;
    std::int32_t m_limitPeriod = 0;  // 1, 2 or any other value: three limit captions
    std::int32_t m_extraValue2 = 0;
    std::int32_t m_buyLimit = 0;  // purchases per limit period
    std::string m_costKind;       // item name of what is paid, or "현금"
    std::int32_t m_costAmount = 0;
    std::vector<VxRotationGoods> m_goods;  // goods of positive amount, column order
    std::string m_productIdA;
    std::string m_productIdB;

    static const VxLayout<VxShopRotationData>& Layout();
};

// One CONTENTS_SPECIAL_COST row.
class VxContentsSpecialCostData {
public:
    std::string m_contentName;  // the key, such as "ABILITY_AWAKENING_RESET_COST"
    std::string m_costItemName;
    std::int32_t m_costAmount = 0;

    static const VxLayout<VxContentsSpecialCostData>& Layout();
};

// Value types of two holdings that no table fills.
class VxShopCostumeData {
public:
    std::int32_t m_idx = 0;
    std::string m_itemName;
    VxShopCategory m_category = VxShopCategory::UNKNWON;
    std::int32_t m_extraValue = 0;
    std::string m_costKind;
    std::int32_t m_costAmount = 0;
};

class VxShopLimitedData {
public:
    std::int32_t m_idx = 0;
    std::vector<VxShopPrice> m_goods;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (ForgeTables()); its readers and queries of the same names forward
// here.
class VxForgeTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadShopForgeRow(VxDataManager& dm);
    void ReadShopRotationRow(VxDataManager& dm);
    void ReadContentsSpecialCostRow(VxDataManager& dm);

    // Queries.
    const VxShopForgeData* GetShopForgeDataByIndex(std::int32_t idx) const;
    const VxShopRotationData* GetShopRotationData(std::int32_t idx) const;
    const VxContentsSpecialCostData* GetConstenstsSpecialCostData(const std::string& contentName) const;
    const VxShopCostumeData* GetShopCostumeData(const std::string& itemName) const;
    const VxShopCostumeData* GetShopCostumeDataByIdx(std::int32_t idx) const;
    const VxShopLimitedData* GetShopLimitedData(std::int32_t idx) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxShopForgeData>> m_shopForgeTable;
    VxOrderedMap<std::string, std::shared_ptr<VxShopCostumeData>> m_shopCostumeTable;  // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxShopRotationData>> m_shopRotationTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxShopLimitedData>> m_shopLimitedTable;  // no table
    VxOrderedMap<std::string, std::shared_ptr<VxContentsSpecialCostData>> m_contentsSpecialCostTable;
};
