/*
 * Shows one running skill: SetSkill stores the slot and loads its icon, then Tick reads the slot's
 * cool-down into the overlay and the label.
 */
#include "ui/windows/cell_active_skill.h"

#include "actors/skill_slot.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/tables/skill_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

void vxCellActiveSkill::SetSkill(VxSkillSlot* skill) {
    m_skill = skill;
    engine::ui::Texture* icon = m_texIcon.get();
    if (!icon) return;
    // Clearing first leaves the icon empty when there is no skill, no row, no icon name or no
    // resource manager.
    icon->mainTexture.reset();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (skill && skill->m_skillData && !skill->m_skillData->m_iconName.empty() && resources)
        icon->mainTexture = resources->LoadIcon(skill->m_skillData->m_iconName);
}

void vxCellActiveSkill::Tick() {
    if (!m_skill) return;
    const bool cooling = !m_skill->IsReady();
    if (engine::ui::Sprite* block = m_sprBlock.get()) {
        block->gameObject().SetActive(cooling);
        block->SetFillAmount(m_skill->GetCoolTimeRate());
    }
    if (engine::ui::Label* label = m_labCooltime.get()) {
        label->gameObject().SetActive(cooling);
        // No decimals are shown: 3.2 seconds left reads 3.
        label->text = VxStringFormat::Format("{0:F0}", m_skill->m_remainCoolTime);
    }
}
