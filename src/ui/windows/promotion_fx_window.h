#pragma once
// VxPromotionFxWindow ("root_promotion_fx"): opened over the result window when a gateway step is won.
// It stops the music, plays the promotion effect for the character's step and closes itself.
//
// Decisions:
// - The music stays stopped after the window closes; nothing here starts it again.
// - Every UpdateWindow starts a further routine (the opener refreshes right after opening, so two
//   run); the first to end closes the window, which also ends the other.
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/cells/promotion_fx.h"
#include "ui/framework/window.h"

class VxPromotionFxWindow : public VxWindow {
    ENGINE_COMPONENT(VxPromotionFxWindow, VxWindow)

public:
    static constexpr std::string_view TEMPLATE = "root_promotion_fx";
    static constexpr std::string_view FX_CHILD = "cell_tier_fx";
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SHOW_TIME = 6.0f;

    bool Init() override;
    void UpdateWindow() override;

    VxPromotionFx* Fx() const { return m_fx.get(); }

private:
    engine::Routine CoPromotion();

    engine::Ref<VxPromotionFx> m_fx;
};
