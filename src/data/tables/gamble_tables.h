#pragma once
// Draws: SHOP_GAMBLE (one row per way of drawing: family, payment, cost, bulk cost, advertisement
// limit) and SHOP_GAMBLE_GROUP (per draw level group, one row per level: draws needed and the level
// reward). The server decides every outcome; these rows only describe how draws are offered.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

#define VX_GAMBLE_LIST_KINDS(X) X(UNKNOWN, -1) X(WEAPON, 0) X(RING) X(HOLY) X(SKILL) X(MAX)
ENGINE_ENUM(VxGambleListKind, int, VX_GAMBLE_LIST_KINDS)

// clang-format off
#define VX_GAMBLE_GROUP_KINDS(X)                                                                 \
    X(UNKNOWN, -1)                                                                               \
    X(GAMBLE_GROUP_WEAPON, 0) X(GAMBLE_GROUP_RING) X(GAMBLE_GROUP_HOLY) X(GAMBLE_GROUP_HOLY_LV2) \
        X(GAMBLE_GROUP_HOLY_LV3) X(GAMBLE_GROUP_SKILL) X(MAX)
// clang-format on
ENGINE_ENUM(VxGambleGroupKind, int, VX_GAMBLE_GROUP_KINDS)

// clang-format off
#define VX_GAMBLE_KINDS(X)                                                                            \
    X(UNKNOWN, 0)                                                                                     \
    X(GAMBLE_TUTORIAL) X(GAMBLE_WEAPON_AD) X(GAMBLE_WEAPON_TICKET) X(GAMBLE_WEAPON_DIAMOND)           \
        X(GAMBLE_WEAPON_POINT) X(GAMBLE_RING_AD) X(GAMBLE_RING_TICKET) X(GAMBLE_RING_DIAMOND)         \
            X(GAMBLE_RING_POINT) X(GAMBLE_HOLY_AD) X(GAMBLE_HOLY_TICKET) X(GAMBLE_HOLY_DIAMOND)       \
                X(GAMBLE_HOLY_POINT) X(GAMBLE_HOLY_AD_LV2) X(GAMBLE_HOLY_TICKET_LV2)                  \
                    X(GAMBLE_HOLY_DIAMOND_LV2) X(GAMBLE_HOLY_POINT_LV2) X(GAMBLE_HOLY_AD_LV3)         \
                        X(GAMBLE_HOLY_TICKET_LV3) X(GAMBLE_HOLY_DIAMOND_LV3) X(GAMBLE_HOLY_POINT_LV3) \
                            X(GAMBLE_SKILL_AD) X(GAMBLE_SKILL_TICKET) X(GAMBLE_SKILL_DIAMOND)         \
                                X(GAMBLE_SKILL_POINT) X(MAX)
// clang-format on
ENGINE_ENUM(VxGambleKind, int, VX_GAMBLE_KINDS)

// One SHOP_GAMBLE row.
class VxShopGambleData {
public:
    VxGambleListKind m_listKind = VxGambleListKind::UNKNOWN;
    VxGambleKind m_gambleKind = VxGambleKind::UNKNOWN;  // the key
    std::string m_extraText;
    std::string m_costKind;         // item name of what one draw costs
    std::int32_t m_unitCost = 0;    // n draws cost n x this
    std::int32_t m_bulkCost = 0;    // what the bulk button shows instead
    std::int32_t m_buyLimit = 0;    // advertisement draws allowed; below 1: no limit shown
    std::int32_t m_adCoolTime = 0;  // minutes
    VxGambleGroupKind m_groupKind = VxGambleGroupKind::UNKNOWN;

    static const VxLayout<VxShopGambleData>& Layout();
};

// The draw kinds of one family, in table order.
class VxShopGambleList {
public:
    std::vector<std::shared_ptr<VxShopGambleData>> m_rows;
};

// One SHOP_GAMBLE_GROUP row: one draw level.
class VxGambleDetailData {
public:
    VxGambleGroupKind m_groupKind = VxGambleGroupKind::UNKNOWN;
    std::string m_levelText;
    std::int32_t m_needCount = 0;  // draws that fill the level
    std::int32_t m_level = 0;
    std::string m_rewardItemName;
    std::int32_t m_rewardAmount = 0;  // below 1: no reward
    bool m_isActive = false;          // false: the level's progress is hidden

    static const VxLayout<VxGambleDetailData>& Layout();
};

// The levels of one group, by level in table order.
class VxGambleDetailGroup {
public:
    VxOrderedMap<std::int32_t, std::shared_ptr<VxGambleDetailData>> m_levels;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (GambleTables()); its readers and queries of the same names forward
// here.
class VxGambleTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadShopGambleRow(VxDataManager& dm);
    void ReadShopGambleGroupRow(VxDataManager& dm);

    // Queries.
    const VxShopGambleData* GetShopGambleData(VxGambleKind kind) const;
    const VxGambleDetailGroup* GetGambleDetailGroup(VxGambleGroupKind groupKind) const;
    const VxGambleDetailData* GetGambleDetailData(VxGambleGroupKind groupKind, std::int32_t level) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<VxGambleListKind, VxShopGambleList> m_shopGambleListTable;
    VxOrderedMap<VxGambleKind, std::shared_ptr<VxShopGambleData>> m_shopGambleTable;
    VxOrderedMap<VxGambleGroupKind, VxGambleDetailGroup> m_gambleDetailGroupTable;
};
