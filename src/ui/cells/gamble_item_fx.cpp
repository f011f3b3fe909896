/*
 * Shows one drawn item and plays its reveal. SetItemData fills the widgets and stores the impact
 * level, ReadyFx hides the item part and both impacts, and StartFx restarts the tweens and runs
 * CoReveal. CoReveal reads the stored item and level after its first wait, so it uses whatever
 * they are at that moment.
 */
#include "ui/cells/gamble_item_fx.h"

#include <string>

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/window_shake.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/get_item_window.h"

// Tier 4 gives 1, tier 5 gives 2, tiers 6 and 7 give 3, and other tiers 0. CoReveal treats 2 and 3
// alike, as the big impact.
int VxGambleItemFx::ImpactLevelOf(int tier) {
    if (tier == 4) return 1;
    if (tier == 5) return 2;
    if (tier == 6 || tier == 7) return 3;
    return 0;
}

void VxGambleItemFx::Awake() {
    m_tweens.Collect(VxRowWidgets::Find(&gameObject(), "item_info"));
}

void VxGambleItemFx::SetItemData(const VxItemData* row, double amount) {
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    // Reset before the null test, so a reused cell does not keep the impact of its former item.
    m_impactLevel = 0;
    if (!row) {
        VxRowWidgets::SetActive(self, "item_info", false);
        return;
    }
    const int tier = row->Tier;
    const bool drawn = VxItemData::IsGambleSubKind(row->SubKind);
    VxRowWidgets::SetActive(self, "spr_tier_color", drawn);
    // The tier colour and tier name are written just for the gamble sub kinds; the background,
    // tier text and icon follow for every item.
    if (drawn) VxCellLook::SetTierInfo(self, *row, "spr_tier_color", "lab_tier_name", "");
    VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "spr_tier_text", "tex_icon");
    VxLangMgr* lang = VxLangMgr::Instance();
    std::string name;
    // An item with a skill key is named after that skill, any other by its own code. A key that
    // matches no skill gives an empty name.
    if (row->SkillKey.empty()) {
        name = lang ? lang->GetItemText(row->Code) : std::string();
    } else {
        VxDataManager* data = VxDataManager::Instance();
        const VxSkillData* skill = data ? data->GetHunterSkillDataByStringIdx(row->SkillKey) : nullptr;
        name = skill && lang ? lang->GetSkillText(skill->m_id) : std::string();
    }
    VxRowWidgets::SetText(self, "lab_item_name", name);
    // An amount of 0 or less hides the count.
    VxRowWidgets::SetActive(self, "lab_item_count", amount > 0);
    if (amount > 0)
        VxRowWidgets::SetText(self, "lab_item_count",
                              VxStringFormat::Format("x {0}", VxNumberFormat::ToUnitText(amount)));
    m_impactLevel = ImpactLevelOf(tier);
}

void VxGambleItemFx::ReadyFx() {
    engine::GameObject* self = &gameObject();
    // The impacts must be switched off here, because CoReveal only ever switches them on.
    for (const char* name : {"fx_small_impact", "fx_big_impact", "item_info"})
        VxRowWidgets::SetActive(self, name, false);
}

void VxGambleItemFx::StartFx() {
    VxRowWidgets::SetActive(&gameObject(), "item_info", m_itemData != nullptr);
    m_tweens.Restart();
    // A reveal still running is stopped first; otherwise its impact, sound and shake would come on
    // top of the new ones.
    if (m_reveal) StopRoutine(m_reveal);
    m_reveal = StartRoutine(CoReveal());
}

engine::Routine VxGambleItemFx::CoReveal() {
    co_await engine::WaitSeconds{REVEAL_DELAY};
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "item_info", m_itemData != nullptr);
    // Level 0 ends with the item shown, without impact or sound.
    if (m_impactLevel == 0) co_return;
    VxSoundManager* sound = VxSoundManager::Instance();
    if (m_impactLevel == 1) {
        VxRowWidgets::SetActive(self, "fx_small_impact", true);
        if (sound) sound->PlaySoundFx(std::string(SMALL_IMPACT_SOUND), 0.0f, true);
        co_return;
    }
    VxRowWidgets::SetActive(self, "fx_big_impact", true);
    if (sound) sound->PlaySoundFx(std::string(BIG_IMPACT_SOUND), 0.0f, true);
    co_await engine::WaitSeconds{SHAKE_DELAY};
    if (VxGui* gui = VxGui::Instance()) {
        // Both windows are asked to shake whenever the gui returns them, whichever of them holds
        // this cell.
        if (VxGambleFiftyResultWindow* draw = gui->GambleFiftyResultWindow()) draw->Shake();
        if (VxGetItemWindow* got = gui->GetItemWindow()) got->Shake();
    }
}
