/*
 * Reads the event tables and answers look-ups on them. Special event rows are filed by event id
 * when enabled, shop offers go into one list in reading order, and three reward tables share a
 * single row type and the helper ReadDay. An offer whose first cost is the cash kind is also
 * registered with the shop tables under its product ids, and the group query here leaves it out.
 * Returned pointers refer to records owned by these tables. The manager's functions at the end
 * forward here and pass the manager to the readers.
 */
#include "data/tables/event_tables.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"
#include "data/tables/shop_tables.h"

using W = VxTypeWord;

// ---- layouts ------------------------------------------------------------------------------------

const VxLayout<VxEventSpecialRow>& VxEventSpecialRow::Layout() {
    using R = VxEventSpecialRow;
    using D = VxEventSpecialData;
    // The enabled column lies between columns of the event itself but is needed only while
    // reading. The row type therefore wraps the event data, and only that inner part is kept
    // afterwards.
    static const VxLayout<VxEventSpecialRow> layout{
        vxrow::InNumber<W::I32, &R::data, &D::m_eventId>("event_id"),
        vxrow::In<&R::data, &D::m_eventName>("name"),
        vxcol::I32<&R::enabled>("enabled"),
        vxrow::In<&R::data, &D::m_extraText>("text"),
        vxrow::In<&R::data, &D::m_startTime>("start_time"),
        vxrow::In<&R::data, &D::m_endTime>("end_time"),
        vxrow::In<&R::data, &D::m_extraText2>("text_2"),
    };
    return layout;
}

// Expands to a name column and its amount column. NAME has to be a string literal, because the
// amount's column name comes from joining adjacent literals: "goods_1" gives "goods_1_amount".
#define VX_EVENT_ENTRY(LIST, NAME) \
    vxcol::EntryName<&R::LIST>(NAME), vxcol::EntryAmount<&R::LIST>(NAME "_amount")

const VxLayout<VxEventSpecialShopData>& VxEventSpecialShopData::Layout() {
    using R = VxEventSpecialShopData;
    // 24 columns: four of the offer's own, five goods pairs, four cost pairs and two product ids.
    // Entries are appended in column order, and the first cost kept decides whether the offer
    // counts as a cash offer, so the order of the cost columns matters.
    static const VxLayout<VxEventSpecialShopData> layout{
        vxcol::I32<&R::m_idx>("idx"),
        vxcol::Str<&R::m_name>("name"),
        vxcol::I32<&R::m_buyLimit>("buy_limit"),
        vxcol::I32<&R::m_adBuyLimit>("ad_buy_limit"),
        VX_EVENT_ENTRY(m_goods, "goods_1"),
        VX_EVENT_ENTRY(m_goods, "goods_2"),
        VX_EVENT_ENTRY(m_goods, "goods_3"),
        VX_EVENT_ENTRY(m_goods, "goods_4"),
        VX_EVENT_ENTRY(m_goods, "goods_5"),
        VX_EVENT_ENTRY(m_costs, "cost_1"),
        VX_EVENT_ENTRY(m_costs, "cost_2"),
        VX_EVENT_ENTRY(m_costs, "cost_3"),
        VX_EVENT_ENTRY(m_costs, "cost_4"),
        vxcol::Str<&R::m_productIdA>("product_id_a"),
        vxcol::Str<&R::m_productIdB>("product_id_b"),
    };
    return layout;
}

const VxLayout<VxEventDayRewardData>& VxEventDayRewardData::Layout() {
    using R = VxEventDayRewardData;
    // Nine columns: the day and four present pairs. The same layout serves all three day reward
    // tables.
    static const VxLayout<VxEventDayRewardData> layout{
        vxcol::I32<&R::m_day>("day"),
        VX_EVENT_ENTRY(m_presents, "present_1"),
        VX_EVENT_ENTRY(m_presents, "present_2"),
        VX_EVENT_ENTRY(m_presents, "present_3"),
        VX_EVENT_ENTRY(m_presents, "present_4"),
    };
    return layout;
}
#undef VX_EVENT_ENTRY

// ---- row readers --------------------------------------------------------------------------------

void VxEventTables::ReadEventSpecialRepeatRow(VxDataManager& dm) {
    VxEventSpecialRow row;
    VxEventSpecialRow::Layout().Read(dm, row);
    // Tested after the full row has been read, so a skipped row leaves none of its columns behind
    // for the next one. Any value other than 1 drops the event.
    if (row.enabled != 1) return;
    // Copied before the next call moves row.data away.
    const std::uint64_t id = row.data.m_eventId;
    vxrow::AddUnique(m_eventSpecialDataTable, id, VxNewRecord<VxEventSpecialData>(dm, std::move(row.data)),
                     "event id");
}

void VxEventTables::ReadEventSpecialRepeatShopRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxEventSpecialShopData>(dm);
    VxEventSpecialShopData::Layout().Read(dm, *row);
    // Every offer is filed, cash or not. The pointer is shared, not moved, because the row is
    // still used below.
    VxAppendRow(m_eventSpecialShopDataTable, row);
    // Only the first cost counts. An offer whose cash cost comes second is not registered, and
    // neither is one without costs; the empty test also has to precede front().
    if (row->m_costs.empty() || row->m_costs.front().itemName != VxMiscConstants::CASH_COST_KIND) return;
    // A cash offer answers product-id look-ups with a record that holds only its two ids.
    auto ids = VxNewRecord<VxShopData>(dm);
    ids->m_productIdA = row->m_productIdA;
    ids->m_productIdB = row->m_productIdB;
    // The price is passed as a pointer into the filed row's own cost entry, so that row's m_costs
    // must not be resized or replaced while the pointer is in use.
    dm.ShopTables().RegisterProductIds(ids, &row->m_costs.front().amount);
}

namespace {
// Reads one day row without filing or filtering it; each caller chooses its list. The starter and
// new season member tables keep presents of any amount.
std::shared_ptr<VxEventDayRewardData> ReadDay(VxDataManager& dm) {
    auto row = VxNewRecord<VxEventDayRewardData>(dm);
    VxEventDayRewardData::Layout().Read(dm, *row);
    return row;
}
}  // namespace

void VxEventTables::ReadEventStarterRow(VxDataManager& dm) {
    VxAppendRow(m_evnetStarterDataTable, ReadDay(dm));
}

void VxEventTables::ReadEventNewSeasonMemberRow(VxDataManager& dm) {
    VxAppendRow(m_evnetNewSeasonMemberDataTable, ReadDay(dm));
}

void VxEventTables::ReadEventDay7PresentRow(VxDataManager& dm) {
    auto row = ReadDay(dm);
    auto& presents = row->m_presents;
    // Only this table drops presents with an amount of 0 or below. Amounts 2, 0, 1 leave 2, 1, and
    // a day left with no presents is still filed.
    presents.erase(std::remove_if(presents.begin(), presents.end(),
                                  [](const VxPresentItem& p) { return p.amount <= 0; }),
                   presents.end());
    VxAppendRow(m_evnetWeekDataTable, std::move(row));
}

// ---- queries ------------------------------------------------------------------------------------

const VxEventSpecialData* VxEventTables::GetEventSpecialData(std::uint64_t eventId) const {
    const auto* row = m_eventSpecialDataTable.Find(eventId);
    return row ? row->get() : nullptr;
}

std::vector<const VxEventSpecialShopData*> VxEventTables::GetEventSpecialGroup(std::uint64_t eventId) const {
    std::vector<const VxEventSpecialShopData*> out;
    for (const auto& row : m_eventSpecialShopDataTable) {
        if (row->m_eventId != eventId) continue;
        // Cash offers are left out by the same first-cost test that registers them while reading,
        // so both tests have to change together.
        if (!row->m_costs.empty() && row->m_costs.front().itemName == VxMiscConstants::CASH_COST_KIND)
            continue;
        // The returned vector is new on each call, but its pointers refer to records the table
        // keeps, so they outlive the vector.
        out.push_back(row.get());
    }
    return out;
}

const VxEventSpecialShopData* VxEventTables::GetEventSpecialShopData(std::uint64_t eventId,
                                                                     std::int32_t idx) const {
    // Searches the filtered list, so a cash offer answers null here even if its idx matches. If
    // several offers share an idx, the first in reading order wins.
    for (const auto* row : GetEventSpecialGroup(eventId))
        if (row->m_idx == idx) return row;
    return nullptr;
}

const VxEventDayRewardData* VxEventTables::GetEventWeekData(std::int32_t day) const {
    // Matches the day column and not the position in the list, so gaps or another row order do no
    // harm. A day without a row answers null.
    for (const auto& row : m_evnetWeekDataTable)
        if (row->m_day == day) return row.get();
    return nullptr;
}

std::string VxEventTables::GetEventDayOfWeekTitle(std::int32_t day) const {
    const auto* title = m_eventDayOfWeekTable.Find(day);
    // Returns a copy. A missing day gives an empty text, which a caller cannot tell from a title
    // stored empty.
    return title ? *title : std::string();
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadEventSpecialRepeatRow(int, int) {
    // The two int parameters required by the manager's reader signature are ignored here and in
    // the readers below.
    m_eventTables->ReadEventSpecialRepeatRow(*this);
}

void VxDataManager::ReadEventSpecialRepeatShopRow(int, int) {
    m_eventTables->ReadEventSpecialRepeatShopRow(*this);
}

void VxDataManager::ReadEventStarterRow(int, int) {
    m_eventTables->ReadEventStarterRow(*this);
}

void VxDataManager::ReadEventNewSeasonMemberRow(int, int) {
    m_eventTables->ReadEventNewSeasonMemberRow(*this);
}

void VxDataManager::ReadEventDay7PresentRow(int, int) {
    m_eventTables->ReadEventDay7PresentRow(*this);
}

const VxEventSpecialData* VxDataManager::GetEventSpecialData(std::uint64_t eventId) const {
    return m_eventTables->GetEventSpecialData(eventId);
}

std::vector<const VxEventSpecialShopData*> VxDataManager::GetEventSpecialGroup(std::uint64_t eventId) const {
    return m_eventTables->GetEventSpecialGroup(eventId);
}

const VxEventSpecialShopData* VxDataManager::GetEventSpecialShopData(std::uint64_t eventId,
                                                                     std::int32_t idx) const {
    return m_eventTables->GetEventSpecialShopData(eventId, idx);
}

const VxEventDayRewardData* VxDataManager::GetEventWeekData(std::int32_t day) const {
    return m_eventTables->GetEventWeekData(day);
}

std::string VxDataManager::GetEventDayOfWeekTitle(std::int32_t day) const {
    return m_eventTables->GetEventDayOfWeekTitle(day);
}
