#pragma once
// An engine on the game's own content (content/) with the game's component list, for the backdrop,
// beam and layout components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start/game_components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"

namespace vx_periphery_test {

class PeripheryFixture : public engine::test::EngineFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }

    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* obj = engine::GameObject::Create(name).get();
        if (parent) obj->transform().SetParent(&parent->transform(), engine::Attach::Reset);
        return obj;
    }
    // World positions of the live objects of that name, pending destruction excluded.
    static std::vector<engine::Vector3> PositionsNamed(const std::string& name) {
        std::vector<engine::Vector3> out;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name() == name && !t->gameObject().IsPendingDestroy())
                out.push_back(t->position());
        return out;
    }
    static int CountNamed(const std::string& name) { return static_cast<int>(PositionsNamed(name).size()); }
};

// Vectors equal within float rounding.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace vx_periphery_test
