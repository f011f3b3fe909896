#pragma once
// VxTestBakeMesh: Space bakes the current pose of every skinned mesh below its object into one mesh,
// the last one winning. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

class VxTestBakeMesh : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestBakeMesh, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestBakeMesh, (m_bakeMesh))

public:
    void Start() override;
    void Update() override;

    std::shared_ptr<engine::Mesh> m_bakeMesh;

private:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_renderers;
};
#endif
