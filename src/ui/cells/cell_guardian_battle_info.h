#pragma once
// VxCellGuardianBattleInfo: a guardian's battle line: its HP bar and HP, five aggro slots and the skill
// button that flares while the guardian charges its skill. The guardian unit's heal, damage, charge
// and skill events drive it.
//
// Decision: the unit's events hold the cell weakly, so a cell destroyed before its unit leaves events
// that do nothing.
#include <array>
#include <string_view>

#include "actors/unit_actor.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/agro_slot_view.h"

class VxCellGuardianBattleInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellGuardianBattleInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_guardian_battle_info";
    static constexpr std::string_view CHARGE_FX = "gui_vfx_1";
    static constexpr std::string_view CHARGE_SOUND = "sfx_charge_skill_2";
    static constexpr float CHARGE_FX_LIFE = 1.0f;
    static constexpr int AGRO_SLOTS = 5;

    void Init();
    // Keeps the unit, binds its events and shows its HP.
    void SetGuaraianActor(VxUnitActor* unit);
    // The unit's HP rate on the bar and its HP in unit text.
    void UpdateHp();

    VxUnitActor* GuardianActor() const { return m_guardianActor.get(); }
    const std::array<VxAgroSlotView, AGRO_SLOTS>& AgroSlots() const { return m_agroSlots; }

private:
    void ShowCharge();
    void HideCharge();

    engine::Ref<VxUnitActor> m_guardianActor;
    std::array<VxAgroSlotView, AGRO_SLOTS> m_agroSlots;
};
