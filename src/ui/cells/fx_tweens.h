#pragma once
// VxFxTweens: the tweens of a reveal effect, collected once below an object (inactive ones included)
// and played again from their beginning each time the effect starts.
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

class VxFxTweens {
public:
    // Replaces the collection; none under none.
    void Collect(engine::GameObject* under);
    // Every collected tween still alive back to its beginning and enabled.
    void Restart();
    std::size_t size() const { return m_tweens.size(); }

private:
    std::vector<engine::Ref<engine::Component>> m_tweens;
};
