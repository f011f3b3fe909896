#include "ui/devtools/test_lightning.h"
#if VX_DEVELOPMENT_TOOLS
#include <vector>

#include "engine/input.h"
#include "engine/present/effects.h"
#include "engine/random.h"
#include "engine/transform.h"

engine::LightningBoltParameters VxTestLightning::BoltParameters(engine::Vector3 start, engine::Vector3 end,
                                                                engine::Random& random) {
    engine::LightningBoltParameters bolt;
    bolt.start = start;
    bolt.end = end;
    bolt.generations = 6;
    bolt.glowIntensity = 1.103497f;
    bolt.glowWidthMultiplier = 4.158928f;
    bolt.forkedness = 0.5f;
    bolt.chaosFactor = 0.2f;
    bolt.chaosFactorForks = 0.2f;
    bolt.trunkWidth = 0.1f;
    bolt.delay = 0;
    bolt.lifeTime = (0.8f + static_cast<float>(random.NextDouble()) * 0.4f) * 0.25f;
    bolt.fadePercent = 0.15f;
    bolt.growthMultiplier = 0;
    bolt.randomSeed = random.NextUInt();
    return bolt;
}

void VxTestLightning::CreateBolt(std::uint64_t seed) {
    engine::LightningBolt* effect = GetComponent<engine::LightningBolt>();
    engine::Transform* from = m_tmStart.get();
    engine::Transform* to = m_tmEnd.get();
    if (!effect || !from || !to) return;
    engine::Random random(seed);
    effect->CreateBolts({BoltParameters(from->position(), to->position(), random)});
}

void VxTestLightning::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) CreateBolt(engine::Random::Shared().NextUInt());
}
#endif
