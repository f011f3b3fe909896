#pragma once
// VxPromotionFx: the rank-up presentation under the promotion window ("cell_tier_fx"): a message, the
// previous step icon giving way to the new one, an appearing effect, the promotion effects, UI shakes
// and a sound.
//
// Decisions:
// - A missing template field (label, icon, effect or shake) is skipped, so a thinner template still
//   runs the timing; the content test holds the shipped template to every field.
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/cells/fx_tweens.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class VxUiShake;

class VxPromotionFx : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxPromotionFx, engine::MonoBehaviour)
    ENGINE_FIELDS(
        VxPromotionFx,
        (m_promotionMsg)(m_prevPromotionIcon)(m_currPromotionIcon)(m_appearFx)(m_promotionFxs)(m_shake))

public:
    // The effect lives in the promotion window's template, as "cell_tier_fx".
    static constexpr std::string_view TEMPLATE = "gui/root_promotion_fx";
    static constexpr std::string_view SOUND = "nsfx_Hell_Sword_Strike_FULL";
    static constexpr float APPEAR_WAIT = 2.3f;
    static constexpr float EFFECTS_WAIT = 0.2f;

    // Collects every tween under the object.
    void Awake() override;
    // The previous icon is named after level - 1, the current one after the level.
    void SetPromotionLevel(int level);
    int PromotionLevel() const { return m_promotionLevel; }
    void ReadyFx();
    // Restarts the presentation when it runs.
    void StartFx();

    engine::Ref<engine::ui::Label> m_promotionMsg;
    engine::Ref<engine::ui::Sprite> m_prevPromotionIcon;
    engine::Ref<engine::ui::Sprite> m_currPromotionIcon;
    engine::Ref<engine::GameObject> m_appearFx;
    std::vector<engine::Ref<engine::GameObject>> m_promotionFxs;  // empty entries allowed
    engine::Ref<VxUiShake> m_shake;

private:
    engine::Routine CoPresent();
    void Shake();

    VxFxTweens m_tweens;
    int m_promotionLevel = 0;
    engine::RoutineHandle m_present;
};
