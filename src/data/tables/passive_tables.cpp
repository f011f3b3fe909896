/*
 * Reads passive rows into a map keyed by passive type, and fills a second map with seven hunter
 * passive groups from a list written in code. The two maps are independent of each other.
 * InitPassiveGroups has to run before a group is asked for, otherwise the group queries give null.
 */
#include "data/tables/passive_tables.h"

#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"

const VxLayout<VxPassiveData>& VxPassiveData::Layout() {
    using P = VxPassiveData;
    // The F32 columns land in double fields, so they carry single precision only.
    static const VxLayout<P> layout{
        vxcol::I32<&P::id>("id"),
        vxcol::Enum<&P::passiveType>("passive_type"),
        vxcol::Enum<&P::effectType>("effect_type"),
        vxcol::Str<&P::name>("name"),
        vxcol::Str<&P::textA>("text_a"),
        vxcol::Str<&P::textB>("text_b"),
        vxcol::I32<&P::intA>("int_a"),
        vxcol::Enum<&P::requiredPassive>("required_passive"),
        vxcol::Str<&P::costItem>("cost_item"),
        vxcol::I32<&P::intB>("int_b"),
        vxcol::F32<&P::valueA>("value_a"),
        vxcol::F32<&P::baseValue>("base_value"),
        vxcol::F32<&P::valuePerLevel>("value_per_level"),
        vxcol::I64<&P::maxLevel>("max_level"),
    };
    return layout;
}

void VxPassiveTables::ReadPassiveRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxPassiveData>(dm);
    VxPassiveData::Layout().Read(dm, *row);
    VxAddRow(m_passiveTable, row->passiveType, std::move(row), "passive type");
}

const VxPassiveData* VxPassiveTables::GetPassiveDataByType(VxPassiveType type) const {
    // Walks the rows in table order and compares the type stored in the row, not the map key. The
    // first match wins, and the cost grows with the table.
    for (const auto& [key, row] : m_passiveTable)
        if (row->passiveType == type) return row.get();
    return nullptr;
}

void VxPassiveTables::InitPassiveGroups() {
    struct Group {
        const char* name;
        const char* statName;
        VxPassiveGroupStatKind kind;
    };
    // The position in this list becomes the group id, from 0 for the attack group to 6 for
    // HP_REGEN. The ids now equal the numeric values of the kinds, for example 1 for
    // PHYSICAL_RESIST, but nothing ties them together: inserting or moving a line renumbers the
    // groups after it.
    static const Group groups[] = {
        {"공격", "무기공격력", VxPassiveGroupStatKind::ATTACK},
        {"방어", "물리방어력", VxPassiveGroupStatKind::PHYSICAL_RESIST},
        {"저항", "마법저항력", VxPassiveGroupStatKind::MAGIC_RESIST},
        {"회피", "회피", VxPassiveGroupStatKind::DODGE},
        {"치명", "치명", VxPassiveGroupStatKind::CRITICAL},
        {"체력", "체력", VxPassiveGroupStatKind::HP},
        {"회복", "회복", VxPassiveGroupStatKind::HP_REGEN},
    };
    int id = 0;
    for (const auto& g : groups) {
        auto data = std::make_shared<VxHunterPassiveGroupData>();
        data->id = id;
        data->name = g.name;
        data->stats.push_back({g.statName, g.kind});
        // TryAdd keeps an entry that is already there, so a second run leaves the existing groups
        // as they are.
        m_hunterPassiveGroupTable.TryAdd(id, std::move(data));
        ++id;
    }
}

const VxHunterPassiveGroupData* VxPassiveTables::GetHunterPassiveGroupData(int id) const {
    const auto* group = m_hunterPassiveGroupTable.Find(id);
    return group ? group->get() : nullptr;
}

const VxPassiveGroupLevel* VxPassiveTables::GetHunterPassiveData(int group, int level) const {
    const auto* data = GetHunterPassiveGroupData(group);
    // Null has two meanings that the caller cannot tell apart: there is no such group, or the
    // group has no entry for that level.
    return data ? data->GetLevelData(level) : nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadPassiveRow(int, int) {
    m_passiveTables->ReadPassiveRow(*this);
}

void VxDataManager::InitPassiveGroups() {
    // Reads no table data, so it does not depend on the manager's read position.
    m_passiveTables->InitPassiveGroups();
}

const VxHunterPassiveGroupData* VxDataManager::GetHunterPassiveGroupData(int id) const {
    return m_passiveTables->GetHunterPassiveGroupData(id);
}

const VxPassiveGroupLevel* VxDataManager::GetHunterPassiveData(int group, int level) const {
    return m_passiveTables->GetHunterPassiveData(group, level);
}

const VxPassiveData* VxDataManager::GetPassiveDataByType(VxPassiveType type) const {
    return m_passiveTables->GetPassiveDataByType(type);
}
