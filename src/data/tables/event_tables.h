#pragma once
// Events: EVENT_SPECIAL_REPEAT (repeating special events with their dates; only enabled rows are
// kept), EVENT_SPECIAL_REPEAT_SHOP (the event shop's goods; cash goods register their store product
// ids with the product tables) and three day-by-day present calendars, EVENT_STARTER,
// EVENT_NEWSEASON_MEMBER and EVENT_DAY7_PRESENT. Which events run and what a player received come
// from the server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

// One enabled EVENT_SPECIAL_REPEAT row.
class VxEventSpecialData {
public:
    std::uint64_t m_eventId = 0;  // the i32 column sign-extended
    std::string m_eventName;
    std::string m_extraText;
    std::string m_startTime;  // date text
    std::string m_endTime;    // date text
    std::string m_extraText2;
};

// The columns of an EVENT_SPECIAL_REPEAT row: the enabled flag decides whether the row is kept.
struct VxEventSpecialRow {
    VxEventSpecialData data;
    std::int32_t enabled = 0;

    static const VxLayout<VxEventSpecialRow>& Layout();
};

// One EVENT_SPECIAL_REPEAT_SHOP row.
class VxEventSpecialShopData {
public:
    std::int32_t m_idx = 0;
    std::string m_name;           // key of the SHOP texts
    std::uint64_t m_eventId = 0;  // the table has no such column: 0 for every loaded row
    std::int32_t m_buyLimit = 0;  // above 0 the shop shows purchases made / limit
    std::int32_t m_adBuyLimit = 0;
    std::vector<VxPresentItem> m_goods;  // five entries
    std::vector<VxPresentItem> m_costs;  // four entries; the first is the price ("현금": store money)
    std::string m_productIdA;
    std::string m_productIdB;

    static const VxLayout<VxEventSpecialShopData>& Layout();
};

// One row of a present calendar.
class VxEventDayRewardData {
public:
    std::int32_t m_day = 0;
    std::vector<VxPresentItem> m_presents;

    static const VxLayout<VxEventDayRewardData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (EventTables()); its readers and queries of the same names forward
// here.
class VxEventTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadEventSpecialRepeatRow(VxDataManager& dm);
    void ReadEventSpecialRepeatShopRow(VxDataManager& dm);
    void ReadEventStarterRow(VxDataManager& dm);
    void ReadEventNewSeasonMemberRow(VxDataManager& dm);
    void ReadEventDay7PresentRow(VxDataManager& dm);

    // Queries.
    const VxEventSpecialData* GetEventSpecialData(std::uint64_t eventId) const;
    std::vector<const VxEventSpecialShopData*> GetEventSpecialGroup(std::uint64_t eventId) const;
    const VxEventSpecialShopData* GetEventSpecialShopData(std::uint64_t eventId, std::int32_t idx) const;
    const VxEventDayRewardData* GetEventWeekData(std::int32_t day) const;
    std::string GetEventDayOfWeekTitle(std::int32_t day) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::string> m_eventDayOfWeekTable;
    VxOrderedMap<std::uint64_t, std::shared_ptr<VxEventSpecialData>> m_eventSpecialDataTable;
    std::vector<std::shared_ptr<VxEventSpecialShopData>> m_eventSpecialShopDataTable;
    std::vector<std::shared_ptr<VxEventDayRewardData>> m_evnetStarterDataTable;
    std::vector<std::shared_ptr<VxEventDayRewardData>> m_evnetNewSeasonMemberDataTable;
    std::vector<std::shared_ptr<VxEventDayRewardData>> m_evnetWeekDataTable;
};
