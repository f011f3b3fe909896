/*
 * Fetches a skill's description by id, or empty text without a language manager.
 */
#include "data/tables/skill_data.h"

#include "data/lang/lang_mgr.h"

std::string VxSkillData::GetDescText() const {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetSkillDescText(m_id) : std::string();
}
