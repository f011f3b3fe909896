// Development effects: they hold their parameters and count triggers; nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// One bolt of a lightning effect, as a caller builds it by hand (CreateBolts).
struct LightningBoltParameters {
    Vector3 start;
    Vector3 end;
    int generations = 6;
    float glowIntensity = 0.1f;
    float glowWidthMultiplier = 4.0f;
    float forkedness = 0.5f;
    float chaosFactor = 0.15f;
    float chaosFactorForks = 0.15f;
    float trunkWidth = 0.1f;
    float delay = 0.0f;
    float lifeTime = 0.05f;  // seconds
    float fadePercent = 0.15f;
    float growthMultiplier = 0.0f;
    std::uint64_t randomSeed = 0;  // the bolt's shape
};

// A lightning bolt between two points or objects.
class LightningBolt : public MonoBehaviour {
    ENGINE_COMPONENT(LightningBolt, MonoBehaviour)
    ENGINE_FIELDS(LightningBolt, (startObject)(endObject)(startPosition)(endPosition)(generations)(duration),
                  (chaosFactor)(glowIntensity)(glowWidthMultiplier)(rows)(columns)(manualMode)(color))

public:
    Ref<GameObject> startObject;
    Ref<GameObject> endObject;
    Vector3 startPosition;
    Vector3 endPosition;
    int generations = 6;
    float duration = 0.05f;
    float chaosFactor = 0.15f;
    float glowIntensity = 0.1f;
    float glowWidthMultiplier = 4.0f;
    int rows = 1;
    int columns = 1;
    bool manualMode = false;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Records "effect.lightning <object name>".
    void Trigger();
    // Records "effect.lightning <object name> bolts <n>" and keeps the list (nothing is drawn).
    void CreateBolts(std::vector<LightningBoltParameters> bolts);
    const std::vector<LightningBoltParameters>& lastBolts() const { return lastBolts_; }
    int triggerCount() const { return triggers_; }
    // The two ends in world space (an object's position when it is set and alive).
    Vector3 StartPoint() const;
    Vector3 EndPoint() const;

private:
    int triggers_ = 0;
    std::vector<LightningBoltParameters> lastBolts_;
};

}  // namespace engine
