/*
 * Loads the experience, hunter and hunter head rows and looks them up by level or id. Each reader
 * fills a new record through its layout and files it. Experience rows pass through AddExpData,
 * which refuses a repeated level, and AddZeroLevelExp uses the same path to supply level 0. That
 * call has to follow the last experience row. Look-ups return null for an unknown key and leave
 * ownership with the tables.
 */
#include "data/tables/hunter_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"

const VxLayout<VxExpData>& VxExpData::Layout() {
    // The level column is read as a 32-bit number although the member and the table key have 64
    // bits.
    static const VxLayout<VxExpData> layout{
        vxcol::I32<&VxExpData::level>("level"),
        vxcol::I64<&VxExpData::requiredExp>("required_exp"),
    };
    return layout;
}

const VxLayout<VxHunterData>& VxHunterData::Layout() {
    using H = VxHunterData;
    static const VxLayout<H> layout{
        vxcol::I32<&H::id>("id"),
        vxcol::Str<&H::textA>("text_a"),
        vxcol::Str<&H::textB>("text_b"),
        vxcol::Str<&H::actionName>("action_name"),
        vxcol::F32<&H::valueA>("value_a"),
        vxcol::F32<&H::hpBarHeight>("hp_bar_height"),
        vxcol::F32<&H::valueC>("value_c"),
        vxcol::F32<&H::moveSpeed>("move_speed"),
        vxcol::F32<&H::attackSpeed>("attack_speed"),
        vxcol::F32<&H::valueF>("value_f"),
        vxcol::F32<&H::valueG>("value_g"),
        vxcol::Str<&H::defaultWeapon>("default_weapon"),
        vxcol::Str<&H::defaultItem2>("default_item_2"),
        vxcol::Str<&H::defaultItem3>("default_item_3"),
        vxcol::Str<&H::defaultItem4>("default_item_4"),
        vxcol::Str<&H::defaultItem5>("default_item_5"),
    };
    return layout;
}

const VxLayout<VxHunterHeadData>& VxHunterHeadData::Layout() {
    using H = VxHunterHeadData;
    static const VxLayout<H> layout{
        vxcol::I32<&H::id>("id"),          vxcol::Str<&H::kindText>("kind_text"),
        vxcol::Str<&H::textA>("text_a"),   vxcol::Str<&H::textB>("text_b"),
        vxcol::F32<&H::valueA>("value_a"),
    };
    return layout;
}

void VxHunterTables::AddExpData(std::shared_ptr<VxExpData> data) {
    // Read before data is moved into the table; the message below still needs it when the add
    // fails.
    const std::int64_t level = data->level;
    if (!m_expTable.TryAdd(level, std::move(data)))
        throw VxTableParseError("experience level " + std::to_string(level) + " repeats");
}

// Level 0 is added only when no row of level 0 exists, so a level-0 row in the table cannot stop the
// load from reaching its end.
void VxHunterTables::AddZeroLevelExp() {
    // Run too early, this would add level 0 itself, and a level-0 row read later would then be
    // refused as a repeat and throw.
    if (m_expTable.Contains(0)) return;
    // A default record serves as the row: level 0 with a required experience of 0.
    AddExpData(std::make_shared<VxExpData>());
}

void VxHunterTables::ReadExpRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxExpData>(dm);
    VxExpData::Layout().Read(dm, *row);
    // Makes room in the table only; the row is filed by AddExpData, where the check for repeats
    // is.
    VxReserveRows(m_expTable);
    AddExpData(std::move(row));
}

void VxHunterTables::ReadHunterRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxHunterData>(dm);
    VxHunterData::Layout().Read(dm, *row);
    // Copied out because row is moved in the same call that takes the key.
    const std::int32_t id = row->id;
    VxAddRow(m_hunterDataTable, id, std::move(row), "hunter id");
}

void VxHunterTables::ReadHunterHeadRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxHunterHeadData>(dm);
    VxHunterHeadData::Layout().Read(dm, *row);
    const std::int32_t id = row->id;
    VxAddRow(m_hunterHeadDataTable, id, std::move(row), "hunter head id");
}

const VxExpData* VxHunterTables::GetExpData(int level) const {
    // The int is widened to the table's 64-bit key type; a negative or too high level simply finds
    // nothing.
    const auto* row = m_expTable.Find(static_cast<std::int64_t>(level));
    return row ? row->get() : nullptr;
}

const VxHunterData* VxHunterTables::GetHunterData(int id) const {
    return VxFindRow(m_hunterDataTable, id);
}

const VxHunterHeadData* VxHunterTables::GetHunterHeadData(int id) const {
    return VxFindRow(m_hunterHeadDataTable, id);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadExpRow(int, int) {
    // Which row is read depends on the manager's read position, not on the two ints.
    m_hunterTables->ReadExpRow(*this);
}

void VxDataManager::ReadHunterRow(int, int) {
    m_hunterTables->ReadHunterRow(*this);
}

void VxDataManager::ReadHunterHeadRow(int, int) {
    m_hunterTables->ReadHunterHeadRow(*this);
}

void VxDataManager::AddZeroLevelExp() {
    m_hunterTables->AddZeroLevelExp();
}

const VxExpData* VxDataManager::GetExpData(int level) const {
    return m_hunterTables->GetExpData(level);
}

// Ownership passes to the table; a level already present ends in VxTableParseError.
void VxDataManager::AddExpData(std::shared_ptr<VxExpData> data) {
    m_hunterTables->AddExpData(std::move(data));
}

const VxHunterData* VxDataManager::GetHunterData(int id) const {
    return m_hunterTables->GetHunterData(id);
}

const VxHunterHeadData* VxDataManager::GetHunterHeadData(int id) const {
    return m_hunterTables->GetHunterHeadData(id);
}
