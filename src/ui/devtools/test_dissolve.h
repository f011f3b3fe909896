#pragma once
// VxTestDissolve: dissolves its texture widget in (F5) or out (F6) through the material it is drawn
// with; a new key press restarts from the start value. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine::ui {
class Texture;
}
namespace engine {
class Material;
}

class VxTestDissolve : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestDissolve, engine::MonoBehaviour)

public:
    static constexpr float IN_END = 1.1f;

    void Start() override;
    void Update() override;
    engine::Routine CoDissolveIn();
    engine::Routine CoDissolveOut();

private:
    engine::Material* DrawnMaterial() const;

    engine::Ref<engine::ui::Texture> m_texture;
};
#endif
