#pragma once
// VxVisualFxManager: spawns effect objects cloned from "vfx/{name}", in the world or attached to an
// object, sets their scale and life, and remembers the world and attached ones so that a scene or a
// mode can clear them all at once. VxEffectModule carries an object from its start to a target point
// inside an effect and ends in a second effect; VxVisualFx marks effect templates.
//
// Life: every spawned effect carries a VxAutoDestroy (the template's, else one added). A life above
// 0 becomes its time and every VxParticleLifeTime's lifetime; any other life gives 2 s. The owner
// form alone takes -1 as "no life": the effect stays until it or its owner is destroyed.
// Scale s other than 1: VxParticleScaleControl components scale their systems (world form with a
// position only); else a particle system on the root scales the root; else two or more children are
// each scaled, those above the root also raised by s; else the single child is scaled.
//
// Decisions:
// - With life -1 nothing is added; a VxAutoDestroy the template itself carries keeps its own time.
// - An effect module with an arrival time of 0 or less arrives in its first frame (no division).
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxVisualFxManager : public VxMonoSingletonGeneratable<VxVisualFxManager> {
    ENGINE_COMPONENT(VxVisualFxManager, engine::MonoBehaviour)

public:
    static constexpr std::string_view VFX_FORMAT = "vfx/{0}";
    static constexpr const char* ATTACH_NAME = "Attach_VFx";
    static constexpr float DEFAULT_LIFE = 2.0f;
    // The owner form's life that adds no life at all.
    static constexpr float KEEP_LIFE = -1.0f;

    bool Init() { return true; }

    // At a world position and rotation; tracked.
    engine::GameObject* CreateVisualFx(std::string_view name, engine::Vector3 position,
                                       engine::Quaternion rotation, float life, float scale);
    // Attached under parent as "Attach_VFx", or placed where the parent is; 2 s; tracked.
    engine::GameObject* CreateVisualFx(std::string_view name, engine::GameObject* parent, bool attach);
    // The form of actions, actors, missiles and buffs: at the attach object when given, else at the
    // owner; offset along the owner's right, the world up and the owner's forward (height at least
    // 0) or, attached, as the local position; angles in degrees; tracked.
    engine::GameObject* CreateVisualFx(engine::GameObject* owner, std::string_view name,
                                       engine::GameObject* attachObject, engine::Vector3 offset,
                                       engine::Vector3 angles, bool attach, float life, float scale);
    // An interface effect attached under parent; not tracked.
    engine::GameObject* CreateVisualUIFx(engine::GameObject* parent, std::string_view name, float life,
                                         float scale);
    // One clone under target per mesh renderer in target's tree, emitting from that renderer;
    // appended to list; not tracked.
    void CreateVisualFxMeshFx(engine::GameObject* target, std::string_view name, float life,
                              std::vector<engine::Ref<engine::GameObject>>& list);
    // The same per skinned mesh renderer.
    void CreateVisualFxMeshEmission(engine::GameObject* target, std::string_view name, float life,
                                    std::vector<engine::Ref<engine::GameObject>>& list);
    // Destroys every tracked effect still alive and forgets them all.
    void ClearAllVFx();

    // Tracked effects, destroyed ones included until ClearAllVFx.
    std::size_t TrackedCount() const { return m_vfxList.size(); }

private:
    engine::GameObject* Clone(std::string_view name);
    static void ApplyLife(engine::GameObject* fx, float life);
    static void ApplyScale(engine::GameObject* fx, float scale, bool useScaleControl);
    // Renderer is the kind of mesh renderer the clones emit from.
    template <class Renderer>
    void CreateMeshEffects(engine::GameObject* target, std::string_view name, float life,
                           std::vector<engine::Ref<engine::GameObject>>& list);

    std::vector<engine::Ref<engine::GameObject>> m_vfxList;
};

// Marks effect templates; no behaviour.
class VxVisualFx : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxVisualFx, engine::MonoBehaviour)
};

// Moves m_goMissile (local position) from where it starts to m_targetPosition over m_arrivalTime
// seconds of game time, turning it towards the target; on arrival spawns m_destroyVFxName (2 s, scale
// 1) where this component is and destroys its own object.
class VxEffectModule : public VxBehaviour {
    ENGINE_COMPONENT(VxEffectModule, VxBehaviour)
    ENGINE_FIELDS(VxEffectModule, (m_goMissile)(m_destroyVFxName)(m_targetPosition)(m_arrivalTime))

public:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::GameObject> m_goMissile;
    std::string m_destroyVFxName;
    engine::Vector3 m_targetPosition{};
    engine::Vector3 m_originPosition{};
    float m_arrivalTime = 1.0f;
    float m_elapsed = 0.0f;
};
