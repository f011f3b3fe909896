/*
 * Drives one skill button: SetSkillData resets the widgets for a skill, and CheckReadySkill turns
 * the ready effect on or off. Init has to run first, because a widget that was not found is
 * silently skipped.
 */
#include "ui/windows/button_skill.h"

#include <string>

#include "actors/hunter_actor.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/skill_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

void VxButtonSkill::Init() {
    engine::GameObject* self = &gameObject();
    m_texIcon = VxUtil::FindChildComponent<engine::ui::Texture>(self, "tex_icon");
    m_sprBlock = VxUtil::FindChildComponent<engine::ui::Sprite>(self, "spr_block");
    m_labCooltime = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_cooltime");
    m_goFx = VxUtil::FindChild(self, "gui_fx_skill", true);
}

// A null row is accepted: it leaves the button without an icon, and CheckReadySkill then returns
// early.
void VxButtonSkill::SetSkillData(const VxSkillData* row) {
    m_skillData = row;
    if (engine::ui::Texture* icon = m_texIcon.get()) {
        // Cleared first, so a row without an icon name does not keep the previous skill's picture.
        icon->mainTexture.reset();
        VxResourceManager* resources = VxResourceManager::Instance();
        if (row && !row->m_iconName.empty() && resources)
            icon->mainTexture = resources->LoadTexture(VxStringFormat::Format(ICON_FORMAT, row->m_iconName));
    }
    if (engine::ui::Sprite* block = m_sprBlock.get()) block->SetFillAmount(0);
    if (engine::ui::Label* label = m_labCooltime.get()) label->text.clear();
}

void VxButtonSkill::SetSkill(VxHunterActor* hunter) {
    m_hunter = hunter;
}

VxHunterActor* VxButtonSkill::Hunter() const {
    return m_hunter.get();
}

void VxButtonSkill::CheckReadySkill(float time) {
    (void)time;
    if (!m_skillData) return;
    // Acts only when the two flags differ: ready and not shown calls ShowEffect, and the next
    // call, with both true, does nothing.
    if (m_isReady && !m_isShown)
        ShowEffect();
    else if (!m_isReady && m_isShown)
        HideEffect();
}

void VxButtonSkill::ShowEffect() {
    m_isShown = true;
    if (engine::GameObject* fx = m_goFx.get()) fx->SetActive(true);
}

void VxButtonSkill::HideEffect() {
    m_isShown = false;
    if (engine::GameObject* fx = m_goFx.get()) fx->SetActive(false);
}
