/*
 * Turns a ranking entry into prepared texts and draws them on the named child widgets of a row
 * object. From builds the row once, and UpdateData can then redraw it whenever the object is
 * reused, going back to the entry only for the rank number and the user icon.
 */
#include "ui/cells/rank_cell.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "engine/ui/markup.h"
#include "ui/framework/rank_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/user_icon.h"

std::string VxRankCellData::PromotionText(const VxRankEntryInfo& entry) {
    // Zero is not negative, so it takes the PromotionTitle path. Without a language manager the
    // negative case gives an empty text.
    if (entry.m_profile.m_promotionLevel < 0) {
        VxLangMgr* lang = VxLangMgr::Instance();
        return lang ? lang->GetPromotionText(VxRankElement::UNKNOWN_PROMOTION_TEXT) : std::string();
    }
    return VxRankElement::PromotionTitle(entry);
}

VxRankCellData VxRankCellData::From(int index, const VxRankEntryInfo& entry) {
    VxRankCellData row;
    row.index = index;
    row.rankText = VxStringFormat::Format("{0}", entry.m_score.m_rank);
    row.name = entry.m_profile.m_name;
    row.pointText = VxStringFormat::Format("STAGE {0:n0}", VxWholeNumber(entry.m_score.m_score));
    row.promotionText = PromotionText(entry);
    // A borrowed pointer: the entry has to stay alive as long as the row is used.
    row.entry = &entry;
    return row;
}

std::string VxRankCell::FrameSprite(int rank) {
    if (rank >= 1 && rank <= 3) return VxStringFormat::Format("frame_rank_{0}", rank);
    return std::string();
}

void VxRankCell::UpdateData(const VxRankCellData& row) {
    engine::GameObject* self = &gameObject();
    // A row without an entry counts as rank 0, which has no frame.
    const int rank = row.entry ? row.entry->m_score.m_rank : 0;
    const std::string frame = FrameSprite(rank);
    // Set on each update, so an object that showed rank 2 loses its frame when reused for rank 7.
    VxRowWidgets::SetActive(self, "spr_rank", !frame.empty());
    if (!frame.empty()) VxRowWidgets::SetSprite(self, "spr_rank", frame);
    VxRowWidgets::SetText(self, "lab_rank", row.rankText);
    VxRowWidgets::SetText(
        self, "lab_nickname",
        VxStringFormat::Format("[{0}] {1}", row.promotionText, engine::ui::EscapeMarkup(row.name)));
    VxRowWidgets::SetText(self, "lab_point", row.pointText);
    if (row.entry)
        if (auto* icon = self->GetComponentInChildren<VxUserSpriteIcon>(true))
            icon->SetUserData(row.entry->m_values);
}
