#pragma once
// VxSkillData: one row of the skill tables. Hunter skills (SKILL) and monster skills (SKILL_MON) share
// the record; each table fills its own fields and the others keep their constructed values. The row
// layouts and readers are in data/tables/skill_tables.cpp. Rows are created once at table load and
// shared by every holder, never changed.
#include <cstdint>
#include <string>

#include "data/kinds/element_type.h"
#include "data/reader/table_types.h"

class VxSkillData {
public:
    std::int32_t m_id = 0;    // SKILL: id; key of the skill's name and description texts
    std::string m_stringIdx;  // SKILL, SKILL_MON: the key string skill items and monsters name
    std::string m_name;       // SKILL: the name the learned-skill list uses
    VxElementType m_element = VxElementType::PHYSICAL;
    std::string m_extraText;   // SKILL: kept with the row
    std::string m_iconName;    // SKILL: "texture/skill/{0}"
    std::string m_actionName;  // SKILL: action file of the cast; SKILL_MON: action folder
    float m_coolTime = 0;      // seconds
    std::int32_t m_extraValue1 = 0;
    double m_damagePercent = 0;  // at item level 0
    double m_damagePercentPerLevel = 0;
    std::int32_t m_extraValue2 = 0;
    bool m_actionFlag = true;    // never loaded
    float m_bridgeCoolTime = 0;  // guarded-bridge mode
    double m_bridgeDamagePercent = 0;
    double m_bridgeDamagePercentPerLevel = 0;
    std::string m_monsterActionName;  // SKILL_MON
    float m_monsterExtraValue = 0;
    float m_range = 0;                // above 0: used instead of the monster's own attack range
    bool m_noTrace = false;           // the monster waits in place before this skill
    bool m_onlyHunterTarget = false;  // the skill targets hunters only
    float m_useChance = 0;            // percent

    // The description text of m_id in the current language; empty when there is none.
    std::string GetDescText() const;

    // SKILL and SKILL_MON rows.
    static const VxLayout<VxSkillData>& HunterLayout();
    static const VxLayout<VxSkillData>& MonsterLayout();
};
