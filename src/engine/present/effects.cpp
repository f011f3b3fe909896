#include "engine/present/effects.h"

#include <string>
#include <utility>

#include "engine/trace.h"
#include "engine/transform.h"

namespace engine {

void LightningBolt::Trigger() {
    ++triggers_;
    if (test::Trace::Enabled()) test::Trace::Record("effect.lightning " + name());
}

void LightningBolt::CreateBolts(std::vector<LightningBoltParameters> bolts) {
    if (test::Trace::Enabled())
        test::Trace::Record("effect.lightning " + name() + " bolts " + std::to_string(bolts.size()));
    lastBolts_ = std::move(bolts);
}

Vector3 LightningBolt::StartPoint() const {
    if (GameObject* o = startObject.get()) return o->transform().position();
    return startPosition;
}

Vector3 LightningBolt::EndPoint() const {
    if (GameObject* o = endObject.get()) return o->transform().position();
    return endPosition;
}

}  // namespace engine
