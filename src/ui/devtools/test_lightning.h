#pragma once
// VxTestLightning: Space draws one bolt from m_tmStart to m_tmEnd through the lightning effect of its
// own object. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class Random;
struct LightningBoltParameters;
}  // namespace engine

class VxTestLightning : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestLightning, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestLightning, (m_tmStart)(m_tmEnd))

public:
    void Update() override;
    // One bolt with its life drawn from a new random generator of that seed.
    void CreateBolt(std::uint64_t seed);
    static engine::LightningBoltParameters BoltParameters(engine::Vector3 start, engine::Vector3 end,
                                                          engine::Random& random);

    engine::Ref<engine::Transform> m_tmStart;
    engine::Ref<engine::Transform> m_tmEnd;
};
#endif
