#pragma once
// VxGambleItemFx: one cell of a draw result or gained-items list ("gui/cell_gamble_item_small"):
// tier frame, icon, name and count, revealed with an impact, a sound and a window shake that grow with
// the item's tier (tier 4 small, tiers 5 to 7 big with a shake).
//
// Decisions:
// - The shake of the draw result and gained items windows is a short jitter of the window's object
//   (VxWindowShake) that ends where it began.
// - A null row hides the item part and reveals with no impact.
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/cells/fx_tweens.h"

class VxItemData;

class VxGambleItemFx : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxGambleItemFx, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_gamble_item_small";
    static constexpr std::string_view SMALL_IMPACT_SOUND = "sfx_behit_blade_04";
    static constexpr std::string_view BIG_IMPACT_SOUND = "nsfx_Thunder_Storm_1";
    static constexpr float REVEAL_DELAY = 0.1f;
    static constexpr float SHAKE_DELAY = 0.1f;

    // Collects the tweens under the item part.
    void Awake() override;
    void SetItemData(const VxItemData* row, double amount);
    void ReadyFx();
    // Restarts the reveal when it runs.
    void StartFx();

    int ImpactLevel() const { return m_impactLevel; }
    static int ImpactLevelOf(int tier);

private:
    engine::Routine CoReveal();

    VxFxTweens m_tweens;
    const VxItemData* m_itemData = nullptr;
    int m_impactLevel = 0;
    engine::RoutineHandle m_reveal;
};
