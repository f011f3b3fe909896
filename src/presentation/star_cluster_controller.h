#pragma once
// VxStarClusterController: the glowing star cluster that announces a draw's tier. It tints the mesh's
// materials and pulses their brightness in a sequence of the tier: tier 1 three rising pulses and a
// turn to gold, tier 2 two flickers in green, two in gold, then white.
//
// Decision: the development keys (Space, F5 to F7) exist in development builds only.
#include <array>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Renderer;
}

class VxStarClusterController : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxStarClusterController, engine::MonoBehaviour)
    ENGINE_FIELDS(VxStarClusterController, (m_renderer))

public:
    static constexpr const char* MULTIPLIER = "_Color_Multiplier";
    static constexpr const char* TINT = "_Color_Tint";

    void Start() override;
    void Update() override;
    void SetSummonTier(int tier);
    void SetTint(engine::Color c);
    void SetMultiplier(float m);
    void ChangeColor(int i);
    engine::Routine CoFlicker();

    engine::Ref<engine::Renderer> m_renderer;
    std::array<engine::Color, 3> m_colors{};

private:
    engine::Routine CoTier1();
    engine::Routine CoTier2();
    engine::Routine CoChangeColor(engine::Color col);
    engine::Routine CoRamp(float from, float to, float rate);

    engine::RoutineHandle m_colorRoutine;
    engine::RoutineHandle m_flicker;
};
