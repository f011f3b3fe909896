#pragma once
// Skill rows: SKILL (hunter skills, filed by id, by name and by string key), SKILL_MON (monster
// skills, by string key) and SKILL_ARRANGEMENT (an ordered list of skill names, five per row, empty
// names kept). The record is the actors' VxSkillData; its two layouts are defined here.
#include <string>
#include <vector>

#include "data/tables/skill_data.h"

// The two layouts of VxSkillData for the table lists.
const VxLayoutInfo& VxHunterSkillLayoutInfo();
const VxLayoutInfo& VxMonsterSkillLayoutInfo();

// One SKILL_ARRANGEMENT row: a number read and not kept, then five skill names.
struct VxSkillArrangementRow {
    std::vector<std::string> names;

    static const VxLayout<VxSkillArrangementRow>& Layout();
};
