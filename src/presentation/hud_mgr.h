#pragma once
// VxHUDMgr: makes the heads-up element that follows a unit and shows its health. Its map from unit
// serial to element is never filled, so GetHUD gives none and ClearHUD does nothing.
//
// Decision: CreateHUD takes the unit's model (the unit classes sit above the presentation); the
// element comes from the window manager through VxPresentationLinks::createHud.
#include <cstdint>
#include <unordered_map>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxModel;

class VxHUDMgr : public VxMonoSingletonGeneratable<VxHUDMgr> {
    ENGINE_COMPONENT(VxHUDMgr, engine::MonoBehaviour)

public:
    static constexpr float FULL_RATE = 100.0f;

    engine::GameObject* GetHUD(std::int64_t serial) const;
    void ClearHUD() {}
    // A follow-target element pointed at the model's "HUD" anchor (made at height 3 when missing),
    // seen by the game camera, its bar the model's HP slider, shown full.
    void CreateHUD(VxModel& model);

private:
    std::unordered_map<std::int64_t, engine::Ref<engine::GameObject>> m_huds;
};
