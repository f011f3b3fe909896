#pragma once
// VxUiNavigationShake: the UI shake that points the player at an object (the tutorial focus). It is
// VxUiShake around the local position the object had when the component started instead of the local
// origin.
#include "engine/math.h"
#include "presentation/scene_behaviours.h"

class VxUiNavigationShake : public VxUiShake {
    ENGINE_COMPONENT(VxUiNavigationShake, VxUiShake)

public:
    void Start() override;

protected:
    engine::Vector3 BasePosition() const override { return m_restPosition; }

private:
    engine::Vector3 m_restPosition{};
};
