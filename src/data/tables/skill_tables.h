#pragma once
// Skill rows: SKILL (hunter skills, filed by id, by name and by string key), SKILL_MON (monster
// skills, by string key) and SKILL_ARRANGEMENT (an ordered list of skill names, five per row, empty
// names kept). The record is the actors' VxSkillData; its two layouts are defined here.
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/tables/skill_data.h"
#include "data/tables/table_forward.h"

// The two layouts of VxSkillData for the table lists.
const VxLayoutInfo& VxHunterSkillLayoutInfo();
const VxLayoutInfo& VxMonsterSkillLayoutInfo();

// One SKILL_ARRANGEMENT row: a number read and not kept, then five skill names.
struct VxSkillArrangementRow {
    std::vector<std::string> names;

    static const VxLayout<VxSkillArrangementRow>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (SkillTables()); its readers and queries of the same names forward
// here.
class VxSkillTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadSkillRow(VxDataManager& dm);
    void ReadMonsterSkillRow(VxDataManager& dm);
    void ReadSkillArrangementRow(VxDataManager& dm);

    // Queries.
    const VxSkillData* GetHunterSkillData(int id) const;
    const VxSkillData* GetHunterSkillDataByName(std::string_view name) const;
    const VxSkillData* GetHunterSkillDataByStringIdx(std::string_view key) const;
    const VxSkillData* GetMonsterSkillData(std::string_view key) const;
    const VxSkillData* GetGuardianSkillData(int id) const;
    const std::string* GetSkillArrangement(int position) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    std::vector<std::string> m_skillArrangement;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxSkillData>> m_hunterSkillTable;
    VxOrderedMap<std::string, std::shared_ptr<VxSkillData>> m_hunterSkillNameTable;
    VxOrderedMap<std::string, std::shared_ptr<VxSkillData>> m_hunterSkillStringIdxTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxSkillData>> m_guardianSkillTable;  // no table
    VxOrderedMap<std::string, std::shared_ptr<VxSkillData>> m_monsterSkillTable;
};
