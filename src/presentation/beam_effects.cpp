/*
 * Moves, draws and ends effect objects, mostly from per-frame updates that each component runs on
 * its own. The line outlines share SetUpLine, which creates a renderer once and then reuses it,
 * and clones that need a limited life go through CloneTimed. VxBeam differs in running as a
 * routine that redraws until its life is spent and then hides its parts. The one-shot effects keep
 * a flag or a count so that they do not fire again.
 */
#include "presentation/beam_effects.h"

#include <cmath>
#include <numbers>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/instantiate.h"
#include "engine/present/material.h"
#include "engine/random.h"
#include "engine/time.h"
#include "presentation/auto_destroy.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

constexpr float LINE_WIDTH = 0.05f;

float FrameTime() {
    return engine::Time::deltaTime();
}

void SetActiveAtOrigin(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* obj = ref.get();
    if (!obj) return;
    obj->SetActive(true);
    obj->transform().SetPositionAndRotation(engine::Vector3(0, 0, 0), engine::Quaternion::identity);
}

// The outline's line: added once with a new material on the additive line shader.
engine::LineRenderer* SetUpLine(engine::GameObject& obj, engine::Ref<engine::LineRenderer>& line,
                                engine::Color color, int points) {
    // An existing line comes back untouched, so a colour or point count passed later has no effect
    // on it.
    if (engine::LineRenderer* existing = line.get()) return existing;
    engine::LineRenderer* made = obj.AddComponent<engine::LineRenderer>();
    made->SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find(VxEffectSpawn::LINE_SHADER)));
    made->startColor = color;
    made->endColor = color;
    made->startWidth = LINE_WIDTH;
    made->endWidth = LINE_WIDTH;
    made->SetPositionCount(points > 0 ? points : 0);
    line = made;
    return made;
}

}  // namespace

// ---- VxEffectSpawn ----

engine::GameObject* VxEffectSpawn::CloneTimed(const std::shared_ptr<engine::Template>& tmpl,
                                              engine::Vector3 position, engine::Quaternion rotation) {
    if (!tmpl) return nullptr;
    engine::GameObject* clone = engine::Instantiate(tmpl, position, rotation);
    // The life is written even when the template brings its own VxAutoDestroy, so the clone's own
    // setting is replaced.
    if (clone) VxUtil::GetOrAddComponent<VxAutoDestroy>(clone)->m_destroyTime = CLONE_LIFE;
    return clone;
}

engine::GameObject* VxEffectSpawn::SpawnEffect(std::string_view name, engine::Vector3 position) {
    VxVisualFxManager* effects = VxVisualFxManager::Instance();
    if (!effects) return nullptr;
    return effects->CreateVisualFx(name, position, engine::Quaternion::identity,
                                   VxVisualFxManager::DEFAULT_LIFE, 1.0f);
}

// ---- VxBeam ----

void VxBeam::Start() {
    StartBeam();
}

// lifeTime is counted down in place and not refilled here, so set it again before restarting a
// beam that has run out, or it is hidden without being shot.
void VxBeam::StartBeam() {
    SetActiveAtOrigin(beamStart);
    SetActiveAtOrigin(beamEnd);
    SetActiveAtOrigin(beam);
    StartRoutine(CoBeam(), "CoBeam");
}

void VxBeam::HideBeam() {
    VxUtil::SetActive(beamStart, false);
    VxUtil::SetActive(beamEnd, false);
    VxUtil::SetActive(beam, false);
}

engine::Routine VxBeam::CoBeam() {
    while (lifeTime > 0) {
        lifeTime -= FrameTime();
        ShootBeam(transform().position(), engine::Vector3(0, 0, 1));
        co_await engine::NextFrame{};
    }
    HideBeam();
}

void VxBeam::ShootBeam(engine::Vector3 start, engine::Vector3 direction) {
    // The end is measured from this object, not from the start argument, and direction has to be
    // of unit length for range to hold. From (1, 0, 0) along z with range 20 the beam ends at (1,
    // 0, 20).
    const engine::Vector3 end = transform().position() + range * direction;
    engine::LineRenderer* l = line.get();
    if (l) {
        l->SetPositionCount(2);
        l->SetPosition(0, start);
        l->SetPosition(1, end);
    }
    engine::GameObject* s = beamStart.get();
    engine::GameObject* e = beamEnd.get();
    if (s) s->transform().SetPosition(start);
    if (e) e->transform().SetPosition(end);
    // Both ends are already in place here, so each can turn to face the other.
    if (s && e) {
        s->transform().LookAt(e->transform());
        e->transform().LookAt(s->transform());
    }
    if (!l) return;
    std::shared_ptr<engine::Material> material = l->sharedMaterial();
    if (!material) return;
    // One texture repeat covers textureLengthScale units: a beam of length 20 at scale 3 shows
    // about 6.7 repeats.
    if (textureLengthScale > 0)
        material->SetMainTextureScale({engine::Vector3::Distance(start, end) / textureLengthScale, 1.0f});
    engine::Vector2 offset = material->mainTextureOffset();
    // Scaled by frame time so the scroll rate does not depend on the frame rate; speed 8 over 0.02
    // s shifts the offset by 0.16.
    offset.x -= FrameTime() * textureScrollSpeed;
    material->SetMainTextureOffset(offset);
}

// ---- VxFixedBeam ----

void VxFixedBeam::Update() {
    engine::LineRenderer* l = line.get();
    const engine::GameObject* s = beamStart.get();
    const engine::GameObject* e = beamEnd.get();
    if (!l || !s || !e) return;
    l->SetPositionCount(2);
    l->SetPosition(0, s->transform().position());
    l->SetPosition(1, e->transform().position());
}

// ---- VxBoundObbRenderer ----

void VxBoundObbRenderer::Init() {
    SetUpLine(gameObject(), m_line, m_color, 5);
}

void VxBoundObbRenderer::SetData(float length, float width) {
    engine::LineRenderer* l = SetUpLine(gameObject(), m_line, m_color, 5);
    const engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    const engine::Vector3 f = t.forward();
    const engine::Vector3 r = t.right();
    const float h = width / 2;
    // The fifth point repeats the first to close the outline. At the origin facing z, length 4 and
    // width 2 give corners at x -1 and 1, z 0 and 4.
    l->SetPositions({p - h * r, p + length * f - h * r, p + length * f + h * r, p + h * r, p - h * r});
}

// ---- VxBoundRenderer ----

void VxBoundRenderer::Start() {
    SetUpLine(gameObject(), m_line, m_color, m_segments + 1);
}

void VxBoundRenderer::Update() {
    engine::LineRenderer* l = m_line.get();
    if (!l || m_segments < 0) return;
    // Must come before the loop, which writes indices up to and including m_segments.
    if (l->positionCount() != m_segments + 1) l->SetPositionCount(m_segments + 1);
    const engine::Vector3 p = transform().position();
    // With 30 segments the step is 12 degrees and the 31st point lands back on the first, closing
    // the circle. Zero segments leave a single point and avoid a division by zero.
    const float step =
        m_segments > 0 ? 2.0f * std::numbers::pi_v<float> / static_cast<float>(m_segments) : 0.0f;
    float a = 0.0f;
    for (int i = 0; i <= m_segments; ++i) {
        l->SetPosition(i,
                       engine::Vector3(p.x + std::cos(a) * m_size, p.y + 0.01f, p.z + std::sin(a) * m_size));
        a += step;
    }
}

// The new size shows at the next Update, which redraws the circle from m_size.
void VxBoundRenderer::SetData(float size, engine::Color color) {
    m_size = size;
    m_color = color;
}

// ---- VxChainVFxDistance ----

void VxChainVFxDistance::Update() {
    if (m_isSpawned) return;
    // Compared in local space, so the end point is relative to the parent and moves with it.
    if (engine::Vector3::Distance(transform().localPosition(), m_endLocalPosition) > FIRE_DISTANCE) return;
    if (m_isDestroyChild) VxUtil::DestroyChildren(&gameObject());
    VxEffectSpawn::CloneTimed(m_chainVFx, transform().position(), transform().rotation());
    // Set even when there is no chain template, so the children are cleared once only. The flag is
    // also a template field; set there, it keeps the chain from firing.
    m_isSpawned = true;
}

// ---- VxFxMoveToPosition ----

void VxFxMoveToPosition::Start() {
    m_startPosition = transform().position();
    // Without a target the mover stays at its start until the arrival time is up and bursts there.
    m_lastTargetPosition = m_startPosition;
}

void VxFxMoveToPosition::Update() {
    if (m_destructed) return;
    m_elapsed += FrameTime();
    if (const engine::Transform* target = m_tm.get()) m_lastTargetPosition = target->position();
    engine::Transform& t = transform();
    t.LookAt(m_lastTargetPosition);
    const float ratio = m_arrivalTime > 0 ? m_elapsed / m_arrivalTime : 1.0f;
    // Interpolated from the fixed start to the target's latest place, so a moving target is still
    // met on time. From 0 to 10 with arrival time 2, the mover is at 2.5 after 0.5 s.
    t.SetPosition(m_startPosition + (m_lastTargetPosition - m_startPosition) * engine::Mathf::Clamp01(ratio));
    if (ratio >= 1.0f) Destruct();
}

void VxFxMoveToPosition::Destruct() {
    if (m_destructed) return;
    // Set before anything is spawned, so a further call, or an Update before the object is gone,
    // does not burst again.
    m_destructed = true;
    if (!m_destructVFxName.empty()) VxEffectSpawn::SpawnEffect(m_destructVFxName, transform().position());
    if (!m_destructSFxName.empty())
        if (VxSoundManager* sound = VxSoundManager::Instance())
            sound->PlaySoundFx(m_destructSFxName, 0.0f, false);
    VxUtil::SafeDestroy(&gameObject());
}

// ---- VxCreateObject ----

void VxCreateObject::Update() {
    if (m_count < 1) return;
    m_timer += FrameTime();
    if (m_timer > m_interval) {
        // Subtracting keeps the remainder, so the pace does not drift: 1.02 with interval 1 leaves
        // 0.02. After a long frame the backlog is released one clone per frame.
        m_timer -= m_interval;
        CreateOne();
    }
}

// The random values are tilt angles, not offsets: every clone starts at this object's position,
// pointing down and leaning by up to m_radius degrees on each axis.
void VxCreateObject::CreateOne() {
    engine::Random& rng = engine::Random::Shared();
    const float x = rng.Range(-m_radius, m_radius + 0.00001f);
    const float y = rng.Range(-m_radius, m_radius + 0.00001f);
    const engine::Quaternion down = engine::Quaternion::LookRotation(engine::Vector3(0, -1, 0));
    if (m_template)
        engine::Instantiate(m_template, transform().position(), engine::Quaternion::Euler(x, y, 0.0f) * down);
    // Counted even without a template, so the component still comes to rest.
    m_count -= 1;
}

// ---- VxTraslateMove ----

void VxTraslateMove::Update() {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (m_speed * FrameTime()));
    engine::Vector3 p = t.position();
    // The ground is world height 0. The object is lifted back onto it before Explode, so a step
    // that ends at -0.05 still bursts at 0.
    if (p.y <= 0) {
        p.y = 0;
        t.SetPosition(p);
        Explode();
        VxUtil::SafeDestroy(&gameObject());
        return;
    }
    m_duration -= FrameTime();
    // Running out of time in the air removes the object without a burst.
    if (m_duration <= 0) VxUtil::SafeDestroy(&gameObject());
}

void VxTraslateMove::Explode() {
    for (const auto& tmpl : m_templates)
        VxEffectSpawn::CloneTimed(tmpl, transform().position(), engine::Quaternion::identity);
}
