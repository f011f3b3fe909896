/*
 * Turns skill table rows into records and answers lookups on them. A layout binds typed columns to
 * fields; a row reader lets it fill a fresh record from the manager's read position, then files
 * the result in a holding. Lookups therefore see just the rows read so far. They hand out plain
 * pointers into the holdings, which keep ownership, so a result must not outlive the tables.
 */
#include "data/tables/skill_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_holdings.h"

const VxLayout<VxSkillData>& VxSkillData::HunterLayout() {
    using S = VxSkillData;
    // Built on the first call and shared by all later ones. The damage columns are read as F32
    // although their fields are double, so the field type and the column type are separate
    // choices.
    static const VxLayout<S> layout{
        vxcol::I32<&S::m_id>("id"),
        vxcol::Str<&S::m_stringIdx>("string_idx"),
        vxcol::Str<&S::m_name>("name"),
        vxcol::Enum<&S::m_element>("element"),
        vxcol::Str<&S::m_extraText>("extra_text"),
        vxcol::Str<&S::m_iconName>("icon_name"),
        vxcol::Str<&S::m_actionName>("action_name"),
        vxcol::F32<&S::m_coolTime>("cool_time"),
        vxcol::I32<&S::m_extraValue1>("extra_value_1"),
        vxcol::F32<&S::m_damagePercent>("damage_percent"),
        vxcol::F32<&S::m_damagePercentPerLevel>("damage_percent_per_level"),
        vxcol::I32<&S::m_extraValue2>("extra_value_2"),
        vxcol::F32<&S::m_bridgeCoolTime>("bridge_cool_time"),
        vxcol::F32<&S::m_bridgeDamagePercent>("bridge_damage_percent"),
        vxcol::F32<&S::m_bridgeDamagePercentPerLevel>("bridge_damage_percent_per_level"),
    };
    return layout;
}

const VxLayout<VxSkillData>& VxSkillData::MonsterLayout() {
    using S = VxSkillData;
    // Has no id, name, element or damage columns, so a monster record keeps m_id 0 and PHYSICAL.
    // The flag columns come in the opposite order to the fields in the class; the binding here is
    // what pairs column and field.
    static const VxLayout<S> layout{
        vxcol::Str<&S::m_stringIdx>("string_idx"),
        vxcol::Str<&S::m_actionName>("action_name"),
        vxcol::Str<&S::m_monsterActionName>("monster_action_name"),
        vxcol::F32<&S::m_monsterExtraValue>("extra_value"),
        vxcol::F32<&S::m_coolTime>("cool_time"),
        vxcol::F32<&S::m_range>("range"),
        vxcol::Flag16<&S::m_onlyHunterTarget>("only_hunter_target"),
        vxcol::Flag16<&S::m_noTrace>("no_trace"),
        vxcol::F32<&S::m_useChance>("use_chance"),
    };
    return layout;
}

const VxLayout<VxSkillArrangementRow>& VxSkillArrangementRow::Layout() {
    using A = VxSkillArrangementRow;
    // The id column is consumed without a target field, and the five text columns all append to
    // the same list, so names ends up in column order.
    static const VxLayout<A> layout{
        vxcol::Skip<A, VxTypeWord::I32>("id"), vxcol::TextItem<&A::names>("skill_1"),
        vxcol::TextItem<&A::names>("skill_2"), vxcol::TextItem<&A::names>("skill_3"),
        vxcol::TextItem<&A::names>("skill_4"), vxcol::TextItem<&A::names>("skill_5"),
    };
    return layout;
}

// Exposes the layout without its record type, so a table list can hold it beside layouts of other
// records.
const VxLayoutInfo& VxHunterSkillLayoutInfo() {
    return VxSkillData::HunterLayout();
}
const VxLayoutInfo& VxMonsterSkillLayoutInfo() {
    return VxSkillData::MonsterLayout();
}

// The three holdings refuse a repeated key one after another; a row refused by a later one stays in
// the earlier ones, as the rows before a failing row stay.
void VxSkillTables::ReadSkillRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxSkillData>(dm);
    VxSkillData::HunterLayout().Read(dm, *row);
    // The three holdings share this one record instead of copies, so a skill found by id, name or
    // string key is the same object.
    VxAddRow(m_hunterSkillTable, row->m_id, row, "skill id");
    VxAddRow(m_hunterSkillNameTable, row->m_name, row, "skill name");
    VxAddRow(m_hunterSkillStringIdxTable, row->m_stringIdx, std::move(row), "skill key");
}

void VxSkillTables::ReadMonsterSkillRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxSkillData>(dm);
    VxSkillData::MonsterLayout().Read(dm, *row);
    // The string key is the sole key here, because the monster layout reads neither an id nor a
    // name.
    VxAddRow(m_monsterSkillTable, row->m_stringIdx, std::move(row), "monster skill key");
}

void VxSkillTables::ReadSkillArrangementRow(VxDataManager& dm) {
    VxSkillArrangementRow row;
    VxSkillArrangementRow::Layout().Read(dm, row);
    // Rows are flattened into one list. Blank names are pushed too, since dropping one would shift
    // the position of every name after it.
    for (auto& name : row.names) m_skillArrangement.push_back(std::move(name));
}

const VxSkillData* VxSkillTables::GetHunterSkillData(int id) const {
    return VxFindRow(m_hunterSkillTable, id);
}

const VxSkillData* VxSkillTables::GetHunterSkillDataByName(std::string_view name) const {
    // The holding is keyed by std::string, so the view is copied into a temporary key for the
    // search.
    return VxFindRow(m_hunterSkillNameTable, std::string(name));
}

const VxSkillData* VxSkillTables::GetHunterSkillDataByStringIdx(std::string_view key) const {
    // An empty key means "no skill" here, even if a row with an empty string_idx was filed.
    if (key.empty()) return nullptr;
    return VxFindRow(m_hunterSkillStringIdxTable, std::string(key));
}

const VxSkillData* VxSkillTables::GetMonsterSkillData(std::string_view key) const {
    return VxFindRow(m_monsterSkillTable, std::string(key));
}

const VxSkillData* VxSkillTables::GetGuardianSkillData(int id) const {
    return VxFindRow(m_guardianSkillTable, id);
}

const std::string* VxSkillTables::GetSkillArrangement(int position) const {
    // Position is zero-based across all rows: with five names per row, position 7 is the third
    // name of the second row. Null means out of range, while a blank cell gives a pointer to an
    // empty string. Testing for negatives first keeps the later cast to size_t valid.
    if (position < 0 || position >= static_cast<int>(m_skillArrangement.size())) return nullptr;
    return &m_skillArrangement[static_cast<std::size_t>(position)];
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadSkillRow(int, int) {
    // The two int arguments are ignored; the row comes from the read position of the manager
    // passed along.
    m_skillTables->ReadSkillRow(*this);
}

void VxDataManager::ReadMonsterSkillRow(int, int) {
    m_skillTables->ReadMonsterSkillRow(*this);
}

void VxDataManager::ReadSkillArrangementRow(int, int) {
    m_skillTables->ReadSkillArrangementRow(*this);
}

const VxSkillData* VxDataManager::GetHunterSkillData(int id) const {
    // m_skillTables is dereferenced unchecked, here and in the other forwarders, so it must exist
    // before the first read or query.
    return m_skillTables->GetHunterSkillData(id);
}

const VxSkillData* VxDataManager::GetHunterSkillDataByName(std::string_view name) const {
    return m_skillTables->GetHunterSkillDataByName(name);
}

const VxSkillData* VxDataManager::GetHunterSkillDataByStringIdx(std::string_view key) const {
    return m_skillTables->GetHunterSkillDataByStringIdx(key);
}

const VxSkillData* VxDataManager::GetMonsterSkillData(std::string_view key) const {
    return m_skillTables->GetMonsterSkillData(key);
}

const VxSkillData* VxDataManager::GetGuardianSkillData(int id) const {
    return m_skillTables->GetGuardianSkillData(id);
}

const std::string* VxDataManager::GetSkillArrangement(int position) const {
    return m_skillTables->GetSkillArrangement(position);
}
