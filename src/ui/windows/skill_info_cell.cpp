#include "ui/windows/skill_info_cell.h"

#include "data/tables/skill_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

bool HasLearned(const VxSkillData& row) {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && character->HasSkill(row.m_name);
}

}  // namespace

void VxSkillInfoCell::Awake() {
    RecycleCell::Awake();
    VxBindClick(this, m_goEnchantButton.get(), &VxSkillInfoCell::OnClickEnchant);
    if (engine::GameObject* learn = m_goLearnButton.get()) learn->SetActive(false);
    if (engine::GameObject* enchant = m_goEnchantButton.get()) enchant->SetActive(false);
}

void VxSkillInfoCell::UpdateData(engine::ui::RowData& row) {
    auto* data = dynamic_cast<VxSkillInfoCellData*>(&row);
    if (!data) return;
    m_data = *data;
    m_hasData = true;
    const VxSkillData* skill = data->m_skillData;
    if (engine::ui::Sprite* icon = m_sprIcon.get())
        icon->spriteName = skill ? skill->m_iconName : std::string();
    if (engine::ui::Label* name = m_labSkillName.get()) name->text = skill ? skill->m_name : std::string();
    if (engine::ui::Label* desc = m_labSkillDesc.get())
        desc->text = skill ? skill->GetDescText() : std::string();
    if (engine::ui::Label* level = m_labRequireLevel.get()) {
        level->text = VxWindowText(TEXT_REQUIRE_LEVEL, data->m_requireLevel);
        level->gameObject().SetActive(skill && !HasLearned(*skill));
    }
}

void VxSkillInfoCell::OnClickEnchant() {}
