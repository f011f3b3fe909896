/*
 * Keeps a guardian's battle line in step with its unit through callbacks. Init finds the aggro
 * slots and hides the skill flare; SetGuaraianActor then hooks the unit, with heal and damage
 * leading to UpdateHp, charging to ShowCharge and skill use to HideCharge. UpdateHp reads the unit
 * through m_guardianActor, which is therefore set before anything else.
 */
#include "ui/cells/cell_guardian_battle_info.h"

#include <cmath>
#include <string>

#include "actors/unit_actor.h"
#include "combat/unit_stats.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "engine/ui/controls.h"
#include "presentation/visual_fx_manager.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"

void VxCellGuardianBattleInfo::Init() {
    engine::GameObject* self = &gameObject();
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_agro");
    for (int i = 0; i < AGRO_SLOTS; ++i)
        m_agroSlots[static_cast<std::size_t>(i)] =
            VxAgroSlotView::Find(grid, VxStringFormat::Format("agro_{0}", i + 1));
    VxRowWidgets::SetActive(self, "gui_fx_skill", false);
}

void VxCellGuardianBattleInfo::SetGuaraianActor(VxUnitActor* unit) {
    m_guardianActor = engine::Ref<VxUnitActor>(unit);
    if (!unit) return;
    engine::Ref<VxCellGuardianBattleInfo> self(this);
    const auto hp = [self] {
        if (VxCellGuardianBattleInfo* cell = self.get()) cell->UpdateHp();
    };
    unit->DoHeal = hp;
    unit->DoDamaged = hp;
    unit->DoChargeSkill = [self] {
        if (VxCellGuardianBattleInfo* cell = self.get()) cell->ShowCharge();
    };
    unit->DoUseSkill = [self] {
        if (VxCellGuardianBattleInfo* cell = self.get()) cell->HideCharge();
    };
    // The events report only later changes, so the current HP is drawn here once.
    UpdateHp();
}

void VxCellGuardianBattleInfo::UpdateHp() {
    const VxUnitActor* unit = m_guardianActor.get();
    const VxUnitStats* stats = unit ? unit->Stats() : nullptr;
    if (!stats) return;
    engine::GameObject* self = &gameObject();
    if (engine::GameObject* bar = VxRowWidgets::Find(self, "sld_hp"))
        if (auto* slider = bar->GetComponent<engine::ui::Slider>()) {
            const float rate = stats->GetHpRate();
            // A NaN or infinite rate, such as a float division by zero yields, is replaced by 0
            // before it reaches the slider.
            slider->SetValue(std::isfinite(rate) ? rate : 0.0f);
        }
    VxRowWidgets::SetText(self, "lab_hp", VxNumberFormat::ToUnitText(stats->GetHp()));
}

// The created effect is given a fixed life, while "gui_fx_skill" stays on until the unit uses its
// skill and HideCharge runs.
void VxCellGuardianBattleInfo::ShowCharge() {
    engine::GameObject* self = &gameObject();
    if (VxVisualFxManager* fx = VxVisualFxManager::Instance())
        fx->CreateVisualUIFx(VxRowWidgets::Find(self, "btn_skill"), CHARGE_FX, CHARGE_FX_LIFE, 1.0f);
    VxPlayUiSound(CHARGE_SOUND, 0.0f);
    VxRowWidgets::SetActive(self, "gui_fx_skill", true);
}

void VxCellGuardianBattleInfo::HideCharge() {
    VxRowWidgets::SetActive(&gameObject(), "gui_fx_skill", false);
}
