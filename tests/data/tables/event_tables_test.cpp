// Events: the enabled flag and the sign-extended event id of special events, the event shop and its
// cash offers, and the present calendars with their drop rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/shop_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

class EventTablesTest : public vxtest::TableRowsTest {};

TEST_F(EventTablesTest, OnlyRowsWhoseFlagIsOneAreKeptAndIdsAreSignExtended) {
    // The flags 0, 2 and -1 all count as off, so just the two rows with flag 1 survive.
    ASSERT_TRUE(Load("EVENT_SPECIAL_REPEAT",
                     {
                         {{"event_id", "1"},
                          {"name", "spring"},
                          {"enabled", "1"},
                          {"start_time", "2025-03-01"},
                          {"end_time", "2025-03-31"}},
                         {{"event_id", "2"}, {"name", "off"}, {"enabled", "0"}},
                         {{"event_id", "3"}, {"name", "two"}, {"enabled", "2"}},
                         // Dropped rows may share an id, with each other and with kept ones.
                         {{"event_id", "2"}, {"name", "off again"}, {"enabled", "-1"}},
                         {{"event_id", "1"}, {"name", "spring copy"}, {"enabled", "0"}},
                         {{"event_id", "-1"}, {"name", "negative"}, {"enabled", "1"}, {"text_2", "extra"}},
                     }));
    struct Case {
        std::uint64_t id;
        const char* name;  // null: no row
    };
    // Id -1 is widened with its sign to 0xFFFFFFFFFFFFFFFF. Asking for 0xFFFFFFFF must find
    // nothing, since a row there would mean that the id had been widened with zeros.
    for (const Case& c : {Case{1, "spring"}, Case{2, nullptr}, Case{3, nullptr},
                          Case{0xFFFFFFFFFFFFFFFFull, "negative"}, Case{0xFFFFFFFFull, nullptr}}) {
        const VxEventSpecialData* row = dm().GetEventSpecialData(c.id);
        if (!c.name) {
            EXPECT_EQ(row, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->m_eventName, c.name);
        EXPECT_EQ(row->m_eventId, c.id);
    }
    EXPECT_EQ(Found(dm().GetEventSpecialData(1)).m_startTime, "2025-03-01");
    EXPECT_EQ(Found(dm().GetEventSpecialData(1)).m_endTime, "2025-03-31");
    EXPECT_EQ(Found(dm().GetEventSpecialData(0xFFFFFFFFFFFFFFFFull)).m_extraText2, "extra");

    // The enabled flag is what makes this row count: the spring copy above had the same id with
    // flag 0 and passed.
    ExpectError("event id 1 repeats");
    EXPECT_FALSE(Load("EVENT_SPECIAL_REPEAT", {{{"event_id", "1"}, {"name", "again"}, {"enabled", "1"}}}));
}

TEST_F(EventTablesTest, TheEventShopLeavesCashOffersToTheStore) {
    // The row with cash as cost 1 goes to the store, while the row with coin as cost 1 and cash as
    // cost 2 stays in the event shop: the first cost decides.
    ASSERT_TRUE(Load("EVENT_SPECIAL_REPEAT_SHOP",
                     {{{"idx", "1"},
                       {"name", "stone"},
                       {"goods_1", "stone"},
                       {"goods_1_amount", "100"},
                       {"cost_1", "coin"},
                       {"cost_1_amount", "10"}},
                      {{"idx", "2"},
                       {"name", "cash"},
                       {"cost_1", "현금"},
                       {"cost_1_amount", "3300"},
                       {"product_id_a", "ev_a"},
                       {"product_id_b", "ev_b"}},
                      {{"idx", "3"}, {"name", "dice"}, {"cost_2", "현금"}, {"cost_1", "coin"}}}));
    // Loaded rows carry event id 0: id 0 gives every non-cash row, any other id nothing.
    std::vector<int> indices;
    // Group 0 lists its rows in file order, with idx 2 left out because it is paid in cash.
    for (const auto* row : dm().GetEventSpecialGroup(0)) indices.push_back(row->m_idx);
    EXPECT_EQ(indices, (std::vector<int>{1, 3}));
    EXPECT_TRUE(dm().GetEventSpecialGroup(1).empty());
    EXPECT_EQ(Found(dm().GetEventSpecialShopData(0, 3)).m_name, "dice");
    EXPECT_EQ(dm().GetEventSpecialShopData(0, 2), nullptr);  // a cash row is never returned
    EXPECT_EQ(dm().GetEventSpecialShopData(1, 1), nullptr);

    // The row fills one goods pair and one cost pair, yet all 5 and 4 entries are kept, so an
    // index in these lists is still the column position.
    const auto& stone = *dm().EventTables().m_eventSpecialShopDataTable.front();
    EXPECT_EQ(stone.m_goods.size(), 5u);
    EXPECT_EQ(stone.m_costs.size(), 4u);
    EXPECT_EQ(stone.m_eventId, 0u);

    // The cash row hidden above is reachable by product id. Either id of the pair is accepted,
    // here a for the ids and b for the price.
    const VxShopData* ids = dm().GetShopDataByProductID("ev_a");
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->m_productIdB, "ev_b");
    EXPECT_EQ(dm().GetPriceByProductID("ev_b"), 3300);
}

TEST_F(EventTablesTest, CalendarsKeepTheirRowsByPositionAndTheSevenDayOneDropsEmptyPresents) {
    // Row 1 has dice without an amount and row 2 an amount of -1, so the same rows separate the
    // calendars that keep everything from the one that drops.
    const std::vector<Cells> rows{
        {{"day", "1"},
         {"present_1", "gem"},
         {"present_1_amount", "50"},
         {"present_2", "gold"},
         {"present_2_amount", "100"},
         {"present_3", "stone"},
         {"present_3_amount", "5"},
         {"present_4", "dice"}},
        {{"day", "2"}, {"present_1", "gem"}, {"present_1_amount", "-1"}},
    };
    ASSERT_TRUE(Load("EVENT_STARTER", rows));
    ASSERT_TRUE(Load("EVENT_NEWSEASON_MEMBER", rows));
    ASSERT_TRUE(Load("EVENT_DAY7_PRESENT", rows));
    ASSERT_EQ(dm().EventTables().m_evnetStarterDataTable.size(), 2u);
    EXPECT_EQ(dm().EventTables().m_evnetStarterDataTable[0]->m_presents.size(), 4u);
    EXPECT_EQ(dm().EventTables().m_evnetNewSeasonMemberDataTable[1]->m_presents.size(), 4u);
    // Four presents shrink to three because dice has no positive amount. In the second row -1 is
    // dropped too, and the row stays with an empty list.
    EXPECT_EQ(dm().EventTables().m_evnetWeekDataTable[0]->m_presents.size(), 3u);
    EXPECT_TRUE(dm().EventTables().m_evnetWeekDataTable[1]->m_presents.empty());
    ASSERT_NE(dm().GetEventWeekData(1), nullptr);
    // stone keeps index 2, as nothing before it was dropped.
    EXPECT_EQ(Found(dm().GetEventWeekData(1)).m_presents[2].itemName, "stone");
    EXPECT_EQ(dm().GetEventWeekData(3), nullptr);
    EXPECT_EQ(dm().GetEventDayOfWeekTitle(1), "");
}

}  // namespace
