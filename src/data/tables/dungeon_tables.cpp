/*
 * Loads the rows of six dungeon tables (element, treasure, gateway, guardian bridge, world boss
 * and arcade) and answers lookups on them. Each reader creates a record, fills it through its
 * type's Layout and files it by id; element and arcade rows are also grouped, and bridge rows also
 * go into a list. These extra holdings share the record with the id table instead of copying it.
 * Monster names are turned into ids in a separate step, ResolveMonsterIds, which has to run before
 * a random monster can be drawn. Queries return pointers to records that the tables keep owning.
 */
#include "data/tables/dungeon_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/stage_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_holdings.h"
#include "engine/random.h"

const VxLayout<VxDungeonElementData>& VxDungeonElementData::Layout() {
    using E = VxDungeonElementData;
    // Several columns feed one member: four name and amount pairs go to rewards and five monster
    // columns go to monsterNames, while the boss has a field of its own. The amounts use
    // PositiveEntryAmount, not the EntryAmount with which the battle pass layout keeps amounts of
    // 0. No column fills monsterIds or bossMonsterId; those belong to ResolveMonsterIds.
    static const VxLayout<E> layout{
        vxcol::I32<&E::uniqueIndex>("unique_index"),
        vxcol::Enum<&E::element>("element"),
        vxcol::I32<&E::stage>("stage"),
        vxcol::I64<&E::numberA>("number_a"),
        vxcol::I64<&E::numberB>("number_b"),
        vxcol::I32<&E::numberC>("number_c"),
        vxcol::I32<&E::numberD>("number_d"),
        vxcol::Flag<&E::flagA>("flag_a"),
        vxcol::I32<&E::numberH>("number_h"),
        vxcol::Str<&E::textA>("text_a"),
        vxcol::EntryName<&E::rewards>("reward_1"),
        vxcol::PositiveEntryAmount<&E::rewards>("reward_1_amount"),
        vxcol::EntryName<&E::rewards>("reward_2"),
        vxcol::PositiveEntryAmount<&E::rewards>("reward_2_amount"),
        vxcol::EntryName<&E::rewards>("reward_3"),
        vxcol::PositiveEntryAmount<&E::rewards>("reward_3_amount"),
        vxcol::EntryName<&E::rewards>("reward_4"),
        vxcol::PositiveEntryAmount<&E::rewards>("reward_4_amount"),
        vxcol::Str<&E::waveName>("wave_name"),
        vxcol::Str<&E::bossMonsterName>("boss_monster"),
        vxcol::NonEmptyTextItem<&E::monsterNames>("monster_1"),
        vxcol::NonEmptyTextItem<&E::monsterNames>("monster_2"),
        vxcol::NonEmptyTextItem<&E::monsterNames>("monster_3"),
        vxcol::NonEmptyTextItem<&E::monsterNames>("monster_4"),
        vxcol::NonEmptyTextItem<&E::monsterNames>("monster_5"),
    };
    return layout;
}

const VxLayout<VxDungeonTreasureData>& VxDungeonTreasureData::Layout() {
    using T = VxDungeonTreasureData;
    static const VxLayout<T> layout{
        vxcol::I32<&T::id>("id"),
        vxcol::I32<&T::stage>("stage"),
        vxcol::I32<&T::numberA>("number_a"),
        vxcol::I32<&T::numberB>("number_b"),
        vxcol::I32<&T::numberC>("number_c"),
        vxcol::I32<&T::numberD>("number_d"),
        vxcol::EntryName<&T::rewards>("reward_1"),
        vxcol::PositiveEntryAmount<&T::rewards>("reward_1_amount"),
        vxcol::EntryName<&T::rewards>("reward_2"),
        vxcol::PositiveEntryAmount<&T::rewards>("reward_2_amount"),
        vxcol::EntryName<&T::rewards>("reward_3"),
        vxcol::PositiveEntryAmount<&T::rewards>("reward_3_amount"),
        vxcol::EntryName<&T::rewards>("reward_4"),
        vxcol::PositiveEntryAmount<&T::rewards>("reward_4_amount"),
    };
    return layout;
}

const VxLayout<VxDungeonGatewayData>& VxDungeonGatewayData::Layout() {
    using G = VxDungeonGatewayData;
    // The two stat columns are read as 32-bit integers and stored as double, which holds each such
    // integer exactly.
    static const VxLayout<G> layout{
        vxcol::I32<&G::id>("id"),
        vxcol::Str<&G::textA>("text_a"),
        vxcol::I64<&G::numberA>("number_a"),
        vxcol::I64<&G::numberB>("number_b"),
        vxcol::I32AsDouble<&G::statValueA>("stat_value_a"),
        vxcol::I32AsDouble<&G::statValueB>("stat_value_b"),
        vxcol::I32<&G::numberC>("number_c"),
        vxcol::I32<&G::numberD>("number_d"),
        vxcol::I32<&G::numberI>("number_i"),
        vxcol::Str<&G::textB>("text_b"),
        vxcol::EntryName<&G::rewards>("reward_1"),
        vxcol::PositiveEntryAmount<&G::rewards>("reward_1_amount"),
        vxcol::EntryName<&G::rewards>("reward_2"),
        vxcol::PositiveEntryAmount<&G::rewards>("reward_2_amount"),
        vxcol::EntryName<&G::rewards>("reward_3"),
        vxcol::PositiveEntryAmount<&G::rewards>("reward_3_amount"),
        vxcol::EntryName<&G::rewards>("reward_4"),
        vxcol::PositiveEntryAmount<&G::rewards>("reward_4_amount"),
    };
    return layout;
}

const VxLayout<VxDungeonGuardianBridgeData>& VxDungeonGuardianBridgeData::Layout() {
    using B = VxDungeonGuardianBridgeData;
    // Unlike the other dungeon layouts, this one keeps two separate reward vectors with two pairs
    // each, so a pair has to name the right member as well as the right column. The eight values
    // value_a to value_h go through DecimalText, not the F32 used by the arcade layout.
    static const VxLayout<B> layout{
        vxcol::I32<&B::id>("id"),
        vxcol::I32<&B::stage>("stage"),
        vxcol::EntryName<&B::rewardsA>("reward_a_1"),
        vxcol::PositiveEntryAmount<&B::rewardsA>("reward_a_1_amount"),
        vxcol::EntryName<&B::rewardsA>("reward_a_2"),
        vxcol::PositiveEntryAmount<&B::rewardsA>("reward_a_2_amount"),
        vxcol::EntryName<&B::rewardsB>("reward_b_1"),
        vxcol::PositiveEntryAmount<&B::rewardsB>("reward_b_1_amount"),
        vxcol::EntryName<&B::rewardsB>("reward_b_2"),
        vxcol::PositiveEntryAmount<&B::rewardsB>("reward_b_2_amount"),
        vxcol::I32<&B::intA>("int_a"),
        vxcol::I32<&B::intB>("int_b"),
        vxcol::DecimalText<&B::valueA>("value_a"),
        vxcol::DecimalText<&B::valueB>("value_b"),
        vxcol::DecimalText<&B::valueC>("value_c"),
        vxcol::DecimalText<&B::valueD>("value_d"),
        vxcol::DecimalText<&B::valueE>("value_e"),
        vxcol::DecimalText<&B::valueF>("value_f"),
        vxcol::DecimalText<&B::valueG>("value_g"),
        vxcol::DecimalText<&B::valueH>("value_h"),
    };
    return layout;
}

const VxLayout<VxDungeonWorldBossData>& VxDungeonWorldBossData::Layout() {
    using W = VxDungeonWorldBossData;
    static const VxLayout<W> layout{
        vxcol::I32<&W::id>("id"),
        vxcol::Str<&W::textA>("text_a"),
        vxcol::Str<&W::textB>("text_b"),
        vxcol::I32<&W::intA>("int_a"),
        vxcol::I32<&W::intB>("int_b"),
        vxcol::EntryName<&W::rewards>("reward_1"),
        vxcol::PositiveEntryAmount<&W::rewards>("reward_1_amount"),
        vxcol::EntryName<&W::rewards>("reward_2"),
        vxcol::PositiveEntryAmount<&W::rewards>("reward_2_amount"),
        vxcol::EntryName<&W::rewards>("reward_3"),
        vxcol::PositiveEntryAmount<&W::rewards>("reward_3_amount"),
        vxcol::EntryName<&W::rewards>("reward_4"),
        vxcol::PositiveEntryAmount<&W::rewards>("reward_4_amount"),
    };
    return layout;
}

const VxLayout<VxDungeonArcadeData>& VxDungeonArcadeData::Layout() {
    using A = VxDungeonArcadeData;
    // The columns group and stage together are what GetDungeonArcadeData searches by, while id
    // alone is the key of the index table.
    static const VxLayout<A> layout{
        vxcol::I32<&A::id>("id"),
        vxcol::Str<&A::textA>("text_a"),
        vxcol::I32<&A::group>("group"),
        vxcol::I32<&A::stage>("stage"),
        vxcol::I32<&A::intA>("int_a"),
        vxcol::Flag<&A::flagA>("flag_a"),
        vxcol::I32<&A::numberH>("number_h"),
        vxcol::Str<&A::textB>("text_b"),
        vxcol::Str<&A::textC>("text_c"),
        vxcol::I32<&A::intB>("int_b"),
        vxcol::I32<&A::intC>("int_c"),
        vxcol::F32<&A::valueA>("value_a"),
        vxcol::EntryName<&A::rewards>("reward_1"),
        vxcol::PositiveEntryAmount<&A::rewards>("reward_1_amount"),
        vxcol::EntryName<&A::rewards>("reward_2"),
        vxcol::PositiveEntryAmount<&A::rewards>("reward_2_amount"),
        vxcol::EntryName<&A::rewards>("reward_3"),
        vxcol::PositiveEntryAmount<&A::rewards>("reward_3_amount"),
        vxcol::EntryName<&A::rewards>("reward_4"),
        vxcol::PositiveEntryAmount<&A::rewards>("reward_4_amount"),
    };
    return layout;
}

// For callers that have no manager at hand. It uses the global instance and returns false, leaving
// the ids as they were, when there is none.
bool VxDungeonElementData::ResolveMonsterIds() const {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return false;
    return ResolveMonsterIds(*dm);
}

bool VxDungeonElementData::ResolveMonsterIds(const VxDataManager& dm) const {
    // Passes the names as input and the two id members as the place for the results. The method is
    // const, so it can be called through the const pointers that the queries return.
    return VxResolveMonsterIds(dm, bossMonsterName, monsterNames, bossMonsterId, monsterIds);
}

// Draws one of the resolved ids. The result is 0 while monsterIds is empty, which is the case for
// a freshly read row until ResolveMonsterIds has filled it.
std::int32_t VxDungeonElementData::GetRandomMonsterId() const {
    if (monsterIds.empty()) return 0;
    // The bounds are 0 and the size, and the result indexes the vector without a further check, so
    // this relies on Range leaving out its upper bound. With 5 ids the valid indexes are 0 to 4.
    const int i = engine::Random::Shared().Range(0, static_cast<int>(monsterIds.size()));
    return monsterIds[static_cast<std::size_t>(i)];
}

// Maps an element to the one that counters it. FIRE, WATER and THUNDER form a cycle: WATER
// counters FIRE, THUNDER counters WATER and FIRE counters THUNDER. HOLY and DARK counter each
// other, so applying the method twice returns to the start for these two but not for the other
// three.
VxElementType VxDungeonElementData::GetCounterElement(VxElementType element) {
    switch (element) {
        case VxElementType::FIRE:
            return VxElementType::WATER;
        case VxElementType::WATER:
            return VxElementType::THUNDER;
        case VxElementType::THUNDER:
            return VxElementType::FIRE;
        case VxElementType::HOLY:
            return VxElementType::DARK;
        case VxElementType::DARK:
            return VxElementType::HOLY;
        default:
            // Any other value also gets a usable element, so callers need not handle a "no
            // counter" result.
            return VxElementType::FIRE;
    }
}

// ---- readers -------------------------------------------------------------------------------------

void VxDungeonTables::ReadDungeonElementRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonElementData>(dm);
    VxDungeonElementData::Layout().Read(dm, *row);
    // Filing by index comes first, so a repeated index fails the row before it can enter the
    // element's group. The pointer is passed without a move because the next line still needs the
    // record.
    VxAddRow(m_dungeonElementTable, row->uniqueIndex, row, "element dungeon index");
    // The group appears with the element's first row. Rows stay in table order, and their number
    // is what GetDungeonElementData uses as its upper limit for stages.
    m_dungeonElementGroupTable.GetOrAdd(row->element).rows.push_back(std::move(row));
}

void VxDungeonTables::ReadDungeonTreasureRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonTreasureData>(dm);
    VxDungeonTreasureData::Layout().Read(dm, *row);
    VxAddRow(m_dungeonTreasureTable, row->id, std::move(row), "treasure id");
}

void VxDungeonTables::ReadDungeonGatewayRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonGatewayData>(dm);
    VxDungeonGatewayData::Layout().Read(dm, *row);
    VxAddRow(m_dungeonGatewayTable, row->id, std::move(row), "gateway step");
}

void VxDungeonTables::ReadDungeonGuardianBridgeRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonGuardianBridgeData>(dm);
    VxDungeonGuardianBridgeData::Layout().Read(dm, *row);
    // The same record goes into the id table and the list: the first serves lookups by id, the
    // second supplies the row count for GetMaxGuardianBridgeStage.
    VxAddRow(m_dungeonGuardianBridgeTable, row->id, row, "bridge stage");
    VxAppendRow(m_dungeonGuardianBridgeListTable, std::move(row));
}

void VxDungeonTables::ReadDungeonWorldBossRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonWorldBossData>(dm);
    VxDungeonWorldBossData::Layout().Read(dm, *row);
    VxAddRow(m_dungeonWorldBossTable, row->id, std::move(row), "world boss id");
}

// The index table is filed first, so a repeated id fails the row before it makes a group whose only
// row it would be.
void VxDungeonTables::ReadDungeonArcadeRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxDungeonArcadeData>(dm);
    VxDungeonArcadeData::Layout().Read(dm, *row);
    // The record is shared with up to two more holdings below, so it is not moved until the final
    // push_back.
    VxAddRow(m_dungeonArcadeIndexTable, row->id, row, "arcade id");
    // Only the first row of a group enters this block. With ids 1 and 2 both in group 7, row 1
    // creates the group and row 2 is merely appended. After the block the group is sure to exist,
    // which is why the Find below is dereferenced without a check.
    if (!m_dungeonArcadeGroupTable.Contains(row->group)) {
        m_dungeonArcadeGroupTable.TryAdd(row->group, VxNewRecord<VxDungeonArcadeGroup>(dm));
        // This table keeps one row per group, the first one read, as the same shared record that
        // the index table holds.
        m_dungeonArcadeTable.TryAdd(row->group, row);
    }
    (*m_dungeonArcadeGroupTable.Find(row->group))->rows.push_back(std::move(row));
}

// ---- queries -------------------------------------------------------------------------------------

const VxDungeonElementData* VxDungeonTables::GetDungeonElementDataByIdx(std::uint32_t uniqueIndex) const {
    return VxFindRow(m_dungeonElementTable, uniqueIndex);
}

// A stage above the element's row count is clamped to the count (not to count - 1), so with stages
// 1..n numbered in file order the last row answers for every higher stage.
const VxDungeonElementData* VxDungeonTables::GetDungeonElementData(VxElementType element, int stage) const {
    // Null here means that the element has no rows at all; the clamping below applies only to
    // elements that have some.
    const auto* list = m_dungeonElementGroupTable.Find(element);
    if (!list) return nullptr;
    // The count is made a signed 64-bit number so that a negative stage compares correctly;
    // against an unsigned size it would turn into a huge value and be clamped to the count.
    const auto count = static_cast<long long>(list->rows.size());
    // With 10 rows, stage 15 becomes 10 and stage 4 stays 4.
    const long long wanted = stage > count ? count : stage;
    if (wanted < 0) return nullptr;
    // The clamped number is compared with each row's stage field, not used as a position, so a gap
    // in the numbering gives null. Stage 0 matches only a row that really carries stage 0.
    for (const auto& row : list->rows)
        if (static_cast<long long>(row->stage) == wanted) return row.get();
    return nullptr;
}

const VxDungeonTreasureData* VxDungeonTables::GetDungeonTreasureData(std::uint32_t id) const {
    return VxFindRow(m_dungeonTreasureTable, id);
}

const VxDungeonGatewayData* VxDungeonTables::GetDungeonGatewayData(std::uint32_t id) const {
    return VxFindRow(m_dungeonGatewayTable, id);
}

// Gives the promotion text of a gateway step. The text is asked for only if the step has a row; an
// unknown step, or a missing language manager, gives an empty string.
std::string VxDungeonTables::GetPromotionName(int step) const {
    for (const auto& [id, row] : m_dungeonGatewayTable) {
        // Comparing in 64 bits keeps a negative step negative instead of converting it to a large
        // unsigned number that might equal an id.
        if (static_cast<long long>(id) != step) continue;
        const VxLangMgr* lang = VxLangMgr::Instance();
        return lang ? lang->GetPromotionText(static_cast<int>(id)) : std::string();
    }
    return {};
}

int VxDungeonTables::GetPromotionMaxLevel() const {
    // One less than the number of gateway rows, so steps counted from 0 end at this value: 5 rows
    // give 4. An empty table gives -1.
    return static_cast<int>(m_dungeonGatewayTable.size()) - 1;
}

const VxDungeonGuardianBridgeData* VxDungeonTables::GetDungeonGuardianBridgeData(std::uint32_t id) const {
    return VxFindRow(m_dungeonGuardianBridgeTable, id);
}

int VxDungeonTables::GetMaxGuardianBridgeStage() const {
    // This is the number of bridge rows, not a maximum taken over their stage fields; the two
    // agree when the stages run from 1 to n without gaps.
    return static_cast<int>(m_dungeonGuardianBridgeListTable.size());
}

const VxDungeonWorldBossData* VxDungeonTables::GetDungeonWorldBossData(int id) const {
    return VxFindRow(m_dungeonWorldBossTable, id);
}

const VxDungeonArcadeGroup* VxDungeonTables::GetDungeonArcadeGroupData(int group) const {
    // Returns the whole group, with its rows in table order, or null if no row has named that
    // group.
    return VxFindRow(m_dungeonArcadeGroupTable, group);
}

const VxDungeonArcadeData* VxDungeonTables::GetDungeonArcadeDataByIndex(int id) const {
    return VxFindRow(m_dungeonArcadeIndexTable, id);
}

// Looks up the group first and then the stage inside it, since a stage number is meaningful only
// within its group. Unlike GetDungeonElementData it does not clamp: a stage beyond the last one
// gives null. If a group repeats a stage, the earlier row is returned.
const VxDungeonArcadeData* VxDungeonTables::GetDungeonArcadeData(int group, int stage) const {
    const VxDungeonArcadeGroup* rows = GetDungeonArcadeGroupData(group);
    if (!rows) return nullptr;
    for (const auto& row : rows->rows)
        if (row->stage == stage) return row.get();
    return nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadDungeonElementRow(int, int) {
    // As with the other row readers of the manager, the two integer arguments are ignored and the
    // manager itself is passed on as the source of the row.
    m_dungeonTables->ReadDungeonElementRow(*this);
}

void VxDataManager::ReadDungeonTreasureRow(int, int) {
    m_dungeonTables->ReadDungeonTreasureRow(*this);
}

void VxDataManager::ReadDungeonGatewayRow(int, int) {
    m_dungeonTables->ReadDungeonGatewayRow(*this);
}

void VxDataManager::ReadDungeonGuardianBridgeRow(int, int) {
    m_dungeonTables->ReadDungeonGuardianBridgeRow(*this);
}

void VxDataManager::ReadDungeonWorldBossRow(int, int) {
    m_dungeonTables->ReadDungeonWorldBossRow(*this);
}

void VxDataManager::ReadDungeonArcadeRow(int, int) {
    m_dungeonTables->ReadDungeonArcadeRow(*this);
}

const VxDungeonElementData* VxDataManager::GetDungeonElementDataByIdx(std::uint32_t uniqueIndex) const {
    // This and the following queries add no checks of their own, so the null results and limits
    // described at the VxDungeonTables methods apply unchanged. They also need m_dungeonTables to
    // be set before the first call.
    return m_dungeonTables->GetDungeonElementDataByIdx(uniqueIndex);
}

const VxDungeonElementData* VxDataManager::GetDungeonElementData(VxElementType element, int stage) const {
    return m_dungeonTables->GetDungeonElementData(element, stage);
}

const VxDungeonTreasureData* VxDataManager::GetDungeonTreasureData(std::uint32_t id) const {
    return m_dungeonTables->GetDungeonTreasureData(id);
}

const VxDungeonGatewayData* VxDataManager::GetDungeonGatewayData(std::uint32_t id) const {
    return m_dungeonTables->GetDungeonGatewayData(id);
}

std::string VxDataManager::GetPromotionName(int step) const {
    return m_dungeonTables->GetPromotionName(step);
}

int VxDataManager::GetPromotionMaxLevel() const {
    // The value follows the number of rows loaded so far, so it is final only after the gateway
    // table has been read in full.
    return m_dungeonTables->GetPromotionMaxLevel();
}

const VxDungeonGuardianBridgeData* VxDataManager::GetDungeonGuardianBridgeData(std::uint32_t id) const {
    return m_dungeonTables->GetDungeonGuardianBridgeData(id);
}

int VxDataManager::GetMaxGuardianBridgeStage() const {
    return m_dungeonTables->GetMaxGuardianBridgeStage();
}

const VxDungeonWorldBossData* VxDataManager::GetDungeonWorldBossData(int id) const {
    return m_dungeonTables->GetDungeonWorldBossData(id);
}

const VxDungeonArcadeGroup* VxDataManager::GetDungeonArcadeGroupData(int group) const {
    return m_dungeonTables->GetDungeonArcadeGroupData(group);
}

const VxDungeonArcadeData* VxDataManager::GetDungeonArcadeDataByIndex(int id) const {
    return m_dungeonTables->GetDungeonArcadeDataByIndex(id);
}

const VxDungeonArcadeData* VxDataManager::GetDungeonArcadeData(int group, int stage) const {
    // Takes a group and a stage, whereas GetDungeonArcadeDataByIndex takes the row's own id; both
    // reach the same shared record.
    return m_dungeonTables->GetDungeonArcadeData(group, stage);
}
