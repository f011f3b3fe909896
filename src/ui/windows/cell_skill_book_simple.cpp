/*
 * Keeps a skill book item together with its table row and writes name, icon, tier mark and count
 * into the cell. The one-argument SetData works out the count and hands over to the other, which
 * does all the drawing.
 */
#include "ui/windows/cell_skill_book_simple.h"

#include <cmath>

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "model/item_info.h"
#include "ui/framework/row_widgets.h"

void VxCellSkillBookSimple::SetData(std::shared_ptr<VxItemInfo> item, std::int64_t count) {
    m_item = std::move(item);
    m_itemData = m_item ? m_item->m_data : nullptr;
    engine::GameObject* self = &gameObject();
    // Stays empty when the row, the skill or the language data is missing; it is written below in
    // any case, so an earlier name does not remain.
    std::string name;
    if (m_itemData) {
        const VxDataManager* dm = VxDataManager::IfExists();
        const VxLangMgr* lang = VxLangMgr::IfExists();
        const VxSkillData* skill = dm ? dm->GetHunterSkillDataByStringIdx(m_itemData->SkillKey) : nullptr;
        if (skill && lang) name = lang->GetSkillText(skill->m_id);
        VxRowWidgets::SetSprite(self, "tex_icon", m_itemData->IconName);
        VxRowWidgets::SetSprite(self, "spr_tier_text", VxItemData::GetTierGlowSprite(m_itemData->Tier));
    }
    VxRowWidgets::SetText(self, "lab_name", name);
    VxRowWidgets::SetText(self, "lab_have_cnt", VxStringFormat::Format("x {0:n0}", count));
}

void VxCellSkillBookSimple::SetData(std::shared_ptr<VxItemInfo> item) {
    // Read before the call: within one argument list the move could empty item before GetAmount is
    // reached.
    const std::int64_t count = item ? VxWholeNumber(item->GetAmount()) : 0;
    SetData(std::move(item), count);
}

std::int32_t VxCellSkillBookSimple::ItemIdx() const {
    return m_itemData ? m_itemData->Code : 0;
}
