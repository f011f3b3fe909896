#pragma once
// Components of effect templates that draw or move things in the world:
//   VxBeam              a line-renderer beam shot along world z for its life time, its texture
//                       stretched to the length and scrolled (on the shared material: every beam on it
//                       scrolls together)
//   VxFixedBeam         a line between two objects
//   VxBoundObbRenderer  a closed rectangle outline reaching forward from the object
//   VxBoundRenderer     a horizontal circle outline just above the object
//   VxChainVFxDistance  fires a chain effect once its object reaches its end point
//   VxFxMoveToPosition  flies to a target over its arrival time and bursts there
//   VxCreateObject      drops clones from its point, one each interval, up to a count
//   VxTraslateMove      flies forward and bursts into its templates when it reaches the ground
// Times are the engine's scaled frame time, distances world units.
//
// Decisions:
// - An outline's SetData sets the line up first when Init has not run, instead of drawing nothing.
// - The circle outline keeps its line at segments + 1 points when the segment count changes after
//   set-up, so no point falls outside the line.
// - An arrival time at or below 0 arrives at once (no division by zero); a target destroyed on the way
//   leaves the mover flying to where the target was last seen.
// - A texture length scale at or below 0 leaves the beam's texture scale as it is.
// - Spawned clones end after 2 s (the effects' default life) through a timed destroy; the burst
//   effect is cloned from "vfx/{name}" at the mover's position.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/renderer.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/transform.h"

// The shared pieces of the effects above.
struct VxEffectSpawn {
    // Shader of the outline lines, looked up by name.
    static constexpr std::string_view LINE_SHADER = "Particles/Additive";
    // Life of a spawned clone, in seconds.
    static constexpr float CLONE_LIFE = 2.0f;

    // A clone of the template at a world position and rotation with a VxAutoDestroy of CLONE_LIFE; none
    // without a template.
    static engine::GameObject* CloneTimed(const std::shared_ptr<engine::Template>& tmpl,
                                          engine::Vector3 position, engine::Quaternion rotation);
    // The effect manager's effect "vfx/{name}" at a world position, no rotation, default life; none when
    // the effect does not exist.
    static engine::GameObject* SpawnEffect(std::string_view name, engine::Vector3 position);
};

class VxBeam : public VxBehaviour {
    ENGINE_COMPONENT(VxBeam, VxBehaviour)
    ENGINE_FIELDS(VxBeam,
                  (beamStart)(beamEnd)(beam)(line)(range)(lifeTime)(beamEndOffset)(textureScrollSpeed),
                  (textureLengthScale))

public:
    void Start() override;
    void StartBeam();
    void HideBeam();
    void ShootBeam(engine::Vector3 start, engine::Vector3 direction);

    engine::Ref<engine::GameObject> beamStart;
    engine::Ref<engine::GameObject> beamEnd;
    engine::Ref<engine::GameObject> beam;
    engine::Ref<engine::LineRenderer> line;
    float range = 20.0f;
    float lifeTime = 5.0f;
    float beamEndOffset = 1.0f;  // not read
    float textureScrollSpeed = 8.0f;
    float textureLengthScale = 3.0f;

private:
    engine::Routine CoBeam();
};

class VxFixedBeam : public VxBehaviour {
    ENGINE_COMPONENT(VxFixedBeam, VxBehaviour)
    ENGINE_FIELDS(VxFixedBeam, (beamStart)(beamEnd)(beam)(line)(beamEndOffset)(textureScrollSpeed),
                  (textureLengthScale))

public:
    void Update() override;

    engine::Ref<engine::GameObject> beamStart;
    engine::Ref<engine::GameObject> beamEnd;
    engine::Ref<engine::GameObject> beam;
    engine::Ref<engine::LineRenderer> line;
    float beamEndOffset = 1.0f;       // not read
    float textureScrollSpeed = 8.0f;  // not read
    float textureLengthScale = 3.0f;  // not read
};

class VxBoundObbRenderer : public VxBehaviour {
    ENGINE_COMPONENT(VxBoundObbRenderer, VxBehaviour)
    ENGINE_FIELDS(VxBoundObbRenderer, (m_color))

public:
    void Init();
    void SetData(float length, float width);

    engine::Ref<engine::LineRenderer> m_line;
    engine::Color m_color{1.0f, 0.0f, 0.0f, 1.0f};
};

class VxBoundRenderer : public VxBehaviour {
    ENGINE_COMPONENT(VxBoundRenderer, VxBehaviour)
    ENGINE_FIELDS(VxBoundRenderer, (m_segments)(m_size)(m_color))

public:
    void Start() override;
    void Update() override;
    // The colour shows only at a later set-up.
    void SetData(float size, engine::Color color);

    engine::Ref<engine::LineRenderer> m_line;
    int m_segments = 30;
    float m_size = 0.0f;
    engine::Color m_color{1.0f, 0.0f, 0.0f, 1.0f};
};

class VxChainVFxDistance : public VxBehaviour {
    ENGINE_COMPONENT(VxChainVFxDistance, VxBehaviour)
    ENGINE_FIELDS(VxChainVFxDistance, (m_chainVFx)(m_isDestroyChild)(m_isSpawned)(m_endLocalPosition))

public:
    // Within this distance of the end point the chain fires.
    static constexpr float FIRE_DISTANCE = 0.5f;

    void Update() override;

    std::shared_ptr<engine::Template> m_chainVFx;
    bool m_isDestroyChild = true;
    bool m_isSpawned = false;
    engine::Vector3 m_endLocalPosition{};
};

class VxFxMoveToPosition : public VxBehaviour {
    ENGINE_COMPONENT(VxFxMoveToPosition, VxBehaviour)
    ENGINE_FIELDS(VxFxMoveToPosition, (m_tm)(m_arrivalTime)(m_destructVFxName)(m_destructSFxName))

public:
    void Start() override;
    void Update() override;
    // Bursts where the object stands and removes it.
    void Destruct();

    engine::Ref<engine::Transform> m_tm;
    float m_arrivalTime = 0.0f;
    std::string m_destructVFxName;
    std::string m_destructSFxName;
    float m_elapsed = 0.0f;
    engine::Vector3 m_startPosition{};

private:
    engine::Vector3 m_lastTargetPosition{};
    bool m_destructed = false;
};

class VxCreateObject : public VxBehaviour {
    ENGINE_COMPONENT(VxCreateObject, VxBehaviour)
    ENGINE_FIELDS(VxCreateObject, (m_template)(m_radius)(m_interval)(m_count))

public:
    void Update() override;
    void CreateOne();

    std::shared_ptr<engine::Template> m_template;
    float m_radius = 10.0f;  // degrees
    float m_interval = 1.0f;
    int m_count = 20;
    float m_timer = 0.0f;
};

class VxTraslateMove : public VxBehaviour {
    ENGINE_COMPONENT(VxTraslateMove, VxBehaviour)
    ENGINE_FIELDS(VxTraslateMove, (m_speed)(m_duration)(m_templates))

public:
    void Update() override;
    void Explode();

    float m_speed = 5.0f;
    float m_duration = 3.0f;
    std::vector<std::shared_ptr<engine::Template>> m_templates;
};
