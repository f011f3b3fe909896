#pragma once
// Shop products: SHOP_CP, SHOP_GEM, SHOP_DEV, SHOP_BATTLEPASS, SHOP_BUFF, SHOP_PACKAGE,
// SHOP_CONSUMABLE, SHOP_COSTUME and SHOP_MILEAGE, one VxShopData per row, listed by shop category.
//
// Store product ids: CP rows are always registered under their two ids, GEM, BATTLE_PASS and PACKAGE
// rows only when paid with store money ("현금", with their price); the rotation and event shop
// tables register their cash offers in the same holdings, so a registered id is unique across all of
// them and a repeated one fails its table.
//
// The tables share a record and differ in columns: four layouts, each named by its own tag type
// (S: consumable, costume, buff, mileage and dev; S + ids: CP and BATTLE_PASS; S + bonus + ids: GEM;
// K: PACKAGE).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/battle_pass_kind.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

// clang-format off
#define VX_SHOP_CATEGORIES(X)                                                                    \
    X(UNKNWON, 0)                                                                                \
    X(CP) X(GEM) X(PACKAGE) X(CONSUMABLE) X(AD) X(ARMOR) X(COSTUME) X(EVENT) X(ROTATION) X(BUFF) \
        X(BATTLE_PASS) X(MILEAGE) X(EVENT_REPEAT) X(DEV) X(MAX)
// clang-format on
ENGINE_ENUM(VxShopCategory, int, VX_SHOP_CATEGORIES)

#define VX_SHOP_DELIVERY_KINDS(X) X(UNKNWON, -1) X(MAIL, 0) X(INVENTORY) X(MAX)
ENGINE_ENUM(VxShopDeliveryKind, int, VX_SHOP_DELIVERY_KINDS)

// One goods entry of a product.
class VxShopPrice {
public:
    std::string m_itemName;  // empty where the column is empty
    std::string m_iconName;  // no table fills it
    std::int32_t m_amount = 0;
};

// One product row.
class VxShopData {
public:
    std::int32_t m_idx = 0;  // index within its category
    std::string m_name;      // key of the SHOP and SHOP_DESC texts; for PACKAGE rows the package item's name
    std::string m_title;
    std::string m_iconName;  // icon of every goods cell; empty: each cell shows its item's icon
    std::string m_extraText;
    std::string m_desc;
    std::int32_t m_onSale = 0;                            // non-zero: listed
    VxShopCategory m_category = VxShopCategory::UNKNWON;  // set by the reader from its table
    VxShopDeliveryKind m_deliveryKind{};
    std::int32_t m_extraValue = 0;
    std::string m_requiredPackage;  // PACKAGE rows: a package that must have been bought first
    std::vector<VxShopPrice> m_goods;
    VxShopPrice m_firstBuyBonus;    // GEM rows: bonus goods of the first purchase
    std::int32_t m_adBuyLimit = 0;  // purchases by watching an advertisement; below 1: no limit
    std::int32_t m_adCoolTime = 0;  // minutes between two advertisement purchases
    std::int32_t m_buyLimit = 0;    // PACKAGE rows: purchase limit
    std::string m_costKind;  // an item name, "CP", "현금" (store money) or "광고 티켓" (an advertisement)
    std::int32_t m_costAmount = 0;
    std::string m_productIdA;
    std::string m_productIdB;

    bool IsAdTicket() const;
    // BATTLE_PASS_DAILY and BATTLE_PASS_ACHIEVEMENT (compared as unsigned, so only 0 and 1).
    static bool IsDailyOrAchievementPass(VxBattlePassKind kind);
};

// The four layouts of the product tables.
struct VxShopLayoutS {
    static const VxLayout<VxShopData>& Layout();
};
struct VxShopLayoutSIds {
    static const VxLayout<VxShopData>& Layout();
};
struct VxShopLayoutSBonusIds {
    static const VxLayout<VxShopData>& Layout();
};
struct VxShopLayoutK {
    static const VxLayout<VxShopData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (ShopTables()); its readers and queries of the same names forward here.
class VxShopTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadShopCpRow(VxDataManager& dm);
    void ReadShopGemRow(VxDataManager& dm);
    void ReadShopDevRow(VxDataManager& dm);
    void ReadShopBattlePassRow(VxDataManager& dm);
    void ReadShopBuffRow(VxDataManager& dm);
    void ReadShopPackageRow(VxDataManager& dm);
    void ReadShopConsumableRow(VxDataManager& dm);
    void ReadShopCostumeRow(VxDataManager& dm);
    void ReadShopMileageRow(VxDataManager& dm);

    // Registers a cash product under its two store product ids (and its price, when given); an id
    // already registered fails the table being read.
    void RegisterProductIds(const std::shared_ptr<VxShopData>& row, const std::int32_t* price);

    // Queries.
    const std::vector<std::shared_ptr<VxShopData>>* GetShopDatas(VxShopCategory category) const;
    const VxShopData* GetShopData(VxShopCategory category, std::int32_t idx) const;
    const VxShopData* GetShopDataByName(VxShopCategory category, const std::string& name) const;
    const VxShopData* GetShopDataByItemName(VxShopCategory category, const std::string& itemName) const;
    const VxShopData* GetShopDataByProductID(const std::string& productId) const;
    std::int32_t GetPriceByProductID(const std::string& productId) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::string, std::int32_t> m_priceByProductIdA;
    VxOrderedMap<std::string, std::int32_t> m_priceByProductIdB;
    VxOrderedMap<VxShopCategory, std::vector<std::shared_ptr<VxShopData>>> m_shopDataTable_New;
    VxOrderedMap<std::string, std::shared_ptr<VxShopData>> m_shopDataByProductIdA;
    VxOrderedMap<std::string, std::shared_ptr<VxShopData>> m_shopDataByProductIdB;
};
