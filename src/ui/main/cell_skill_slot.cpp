#include "ui/main/cell_skill_slot.h"

#include "actors/skill_slot.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"

void VxCellSkillSlot::OpenSlot() {
    VxUtil::SetActive(m_goOpenSlot.get(), true);
    VxUtil::SetActive(m_goLockSlot.get(), false);
    if (m_texIcon) VxUtil::SetActive(&m_texIcon->gameObject(), false);
    ResetCoolDown();
}

void VxCellSkillSlot::LockSlot() {
    VxUtil::SetActive(m_goOpenSlot.get(), false);
    VxUtil::SetActive(m_goLockSlot.get(), true);
    if (m_texIcon) VxUtil::SetActive(&m_texIcon->gameObject(), false);
    ResetCoolDown();
}

void VxCellSkillSlot::EquipSlot(const VxItemData* item) {
    VxUtil::SetActive(m_goOpenSlot.get(), false);
    VxUtil::SetActive(m_goLockSlot.get(), false);
    if (item) {
        m_itemData = item;
        if (engine::ui::Sprite* icon = m_texIcon.get()) {
            VxUtil::SetActive(&icon->gameObject(), true);
            icon->spriteName = item->IconName;
        }
        const VxDataManager* dm = VxDataManager::IfExists();
        const VxSkillData* skill = dm ? dm->GetHunterSkillDataByStringIdx(item->SkillKey) : nullptr;
        VxLangMgr* lang = VxLangMgr::Instance();
        if (engine::ui::Label* name = m_labSkillName.get())
            name->text = skill && lang ? lang->GetSkillText(skill->m_id) : std::string();
    } else if (m_texIcon) {
        VxUtil::SetActive(&m_texIcon->gameObject(), false);
    }
    ResetCoolDown();
}

void VxCellSkillSlot::SetVisibleUnequipDescription(bool visible) {
    VxUtil::SetActive(m_goUnequipDesc.get(), m_skill != nullptr && visible);
}

void VxCellSkillSlot::Tick() {
    const VxSkillSlot* skill = m_skill.get();
    if (!skill) return;
    if (skill->IsReady()) {
        if (IsOverlayShown()) SetOverlayShown(false);
        return;
    }
    ShowCoolDown(skill->GetCoolTimeRate(), skill->m_remainCoolTime);
}

void VxCellSkillSlot::TickEx(float total, float remaining) {
    if (remaining <= 0.0f) {
        if (IsOverlayShown()) SetOverlayShown(false);
        return;
    }
    ShowCoolDown(total > 0.0f ? remaining / total : 0.0f, remaining);
}

void VxCellSkillSlot::ResetCoolDown() {
    if (engine::ui::Sprite* block = m_sprBlock.get()) block->SetFillAmount(0.0f);
    if (engine::ui::Label* label = m_labCooltime.get()) label->text.clear();
}

bool VxCellSkillSlot::IsOverlayShown() const {
    const engine::ui::Sprite* block = m_sprBlock.get();
    return block && block->gameObject().activeSelf();
}

void VxCellSkillSlot::SetOverlayShown(bool shown) {
    if (m_sprBlock) VxUtil::SetActive(&m_sprBlock->gameObject(), shown);
    if (m_labCooltime) VxUtil::SetActive(&m_labCooltime->gameObject(), shown);
}

void VxCellSkillSlot::ShowCoolDown(float rate, float remaining) {
    if (!IsOverlayShown()) SetOverlayShown(true);
    if (engine::ui::Sprite* block = m_sprBlock.get()) block->SetFillAmount(rate);
    if (engine::ui::Label* label = m_labCooltime.get())
        label->text = VxStringFormat::Format("{0:F0}", remaining);
}
