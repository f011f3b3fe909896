/*
 * Fills one ranking row with rank, name and score. Awake looks up the labels that SetRankInfo
 * writes to, so it has to run first; a label that wasn't found is skipped and the others are still
 * filled.
 */
#include "ui/cells/cell_rank.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "wire/messages/records.h"

void VxCellRank::Awake() {
    engine::GameObject* self = &gameObject();
    m_labRank = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_rank");
    m_labName = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_name");
    m_labValue = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_value");
    m_sprLeague = VxUtil::FindChildComponent<engine::ui::Sprite>(self, "spr_league");
    // Player names are drawn literally: a name containing a code such as [F5C467] shows those
    // characters instead of changing colour.
    if (engine::ui::Label* name = m_labName.get()) name->supportEncoding = false;
}

std::string VxCellRank::ValueText(std::int64_t score) const {
    return VxStringFormat::Format("{0:n0}", score);
}

std::string VxCellLevelRank::ValueText(std::int64_t score) const {
    // Levels have no digit groups: 1234 gives "1234 Lv", where the plain score gives "1,234".
    return VxStringFormat::Format("{0} Lv", score);
}

void VxCellRank::SetRankInfo(const VxRankEntryInfo& entry) {
    if (engine::ui::Label* rank = m_labRank.get()) {
        const VxLangMgr* lang = VxLangMgr::Instance();
        rank->text =
            VxStringFormat::Format(lang ? lang->GetText(TEXT_RANK) : std::string(), entry.m_score.m_rank);
    }
    if (engine::ui::Label* name = m_labName.get()) name->text = entry.m_profile.m_name.str();
    if (engine::ui::Label* value = m_labValue.get())
        value->text = ValueText(VxWholeNumber(entry.m_score.m_score));
}
