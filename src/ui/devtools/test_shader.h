#pragma once
// VxTestShader: shows and hides a rim light on the toon materials below its object (F5, F6, F9 to F12)
// with a quarter-second fade, and switches their gloss. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Material;
}

class VxTestShader : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestShader, engine::MonoBehaviour)

public:
    void Start() override;
    void Update() override;
    void ShowRimLight(engine::Color color);
    void HideRimLight();
    void SetGloss(bool on);
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return m_materials; }

private:
    void StartFade(float from, float to);
    engine::Routine CoFade(float from, float to);

    std::vector<std::shared_ptr<engine::Material>> m_materials;
    engine::RoutineHandle m_fade;
};
#endif
