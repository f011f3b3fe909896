#pragma once
// VxTestAlpha: gives every renderer below its object the alpha m_alpha, keeping their colours.
// Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class Renderer;
}

class VxTestAlpha : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestAlpha, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestAlpha, (m_alpha))

public:
    void Start() override;
    void Update() override;

    float m_alpha = 1;

private:
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
};
#endif
