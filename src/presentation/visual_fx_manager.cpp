/*
 * Clones effect templates, places them, gives them scale and life, and records the scene effects
 * in m_vfxList so that ClearAllVFx can remove them together. The public creators share the same
 * helpers: Clone first, then placement, ApplyScale and ApplyLife as the form needs. A failed clone
 * ends a creator before anything is tracked. Interface and mesh effects stay out of the list, so
 * their lifetime rests on VxAutoDestroy or on whoever holds them. The effect module runs on its
 * own frame updates and comes back to the manager for its closing effect.
 */
#include "presentation/visual_fx_manager.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"
#include "presentation/auto_destroy.h"
#include "presentation/particle_helpers.h"

engine::GameObject* VxVisualFxManager::Clone(std::string_view name) {
    VxResourceManager* resources = VxResourceManager::Instance();
    return resources ? resources->GetClone(VxStringFormat::Format(VFX_FORMAT, std::string(name))) : nullptr;
}

// Reuses a VxAutoDestroy already on the root, so an effect never gets a second timer from here.
// Particle lifetimes are touched for a positive life alone; with the default, the systems keep the
// template's values.
void VxVisualFxManager::ApplyLife(engine::GameObject* fx, float life) {
    VxAutoDestroy* destroy = VxUtil::GetOrAddComponent<VxAutoDestroy>(fx);
    if (life > 0) {
        destroy->m_destroyTime = life;
        for (VxParticleLifeTime* lifeTime : fx->GetComponentsInChildren<VxParticleLifeTime>(true))
            lifeTime->SetLifeTime(life);
    } else {
        destroy->m_destroyTime = DEFAULT_LIFE;
    }
}

// The transform branches overwrite local scale instead of multiplying it, so a template's own
// scale is lost unless the early return for 1 applies.
void VxVisualFxManager::ApplyScale(engine::GameObject* fx, float scale, bool useScaleControl) {
    if (scale == 1.0f) return;
    const engine::Vector3 s(scale, scale, scale);
    if (useScaleControl) {
        const auto controls = fx->GetComponentsInChildren<VxParticleScaleControl>(true);
        for (VxParticleScaleControl* control : controls) control->SetScale(scale);
        // Scale controls replace transform scaling; going on would scale the effect twice. With
        // none found, the transform rules below take over.
        if (!controls.empty()) return;
    }
    engine::Transform& root = fx->transform();
    if (fx->GetComponent<engine::ParticleSystem>()) {
        root.SetLocalScale(s);
    } else if (root.childCount() >= 2) {
        for (engine::Transform* child : root.children()) {
            child->SetLocalScale(s);
            engine::Vector3 p = child->localPosition();
            // Raising keeps the parts' spacing in proportion: at scale 2 a child at height 1.5
            // moves to 3, while one at -1 stays where it is.
            if (p.y > 0) {
                p.y *= scale;
                child->SetLocalPosition(p);
            }
        }
    } else if (root.childCount() == 1) {
        root.GetChild(0)->SetLocalScale(s);
    }
}

engine::GameObject* VxVisualFxManager::CreateVisualFx(std::string_view name, engine::Vector3 position,
                                                      engine::Quaternion rotation, float life, float scale) {
    engine::GameObject* fx = Clone(name);
    if (!fx) return nullptr;
    fx->transform().SetPositionAndRotation(position, rotation);
    ApplyLife(fx, life);
    ApplyScale(fx, scale, true);
    m_vfxList.emplace_back(fx);
    return fx;
}

// With no parent the clone keeps the position it was created with. No scale is applied, and the
// life of 0 passed below selects DEFAULT_LIFE.
engine::GameObject* VxVisualFxManager::CreateVisualFx(std::string_view name, engine::GameObject* parent,
                                                      bool attach) {
    engine::GameObject* fx = Clone(name);
    if (!fx) return nullptr;
    if (parent) {
        if (attach) {
            fx->SetName(ATTACH_NAME);
            VxUtil::AttachChild(parent, fx);
        } else {
            fx->transform().SetPositionAndRotation(parent->transform().position(),
                                                   parent->transform().rotation());
        }
    }
    ApplyLife(fx, 0.0f);
    m_vfxList.emplace_back(fx);
    return fx;
}

engine::GameObject* VxVisualFxManager::CreateVisualFx(engine::GameObject* owner, std::string_view name,
                                                      engine::GameObject* attachObject,
                                                      engine::Vector3 offset, engine::Vector3 angles,
                                                      bool attach, float life, float scale) {
    // The attach object decides where the effect goes, but the unattached branch still takes its
    // axes and rotation from the owner.
    engine::GameObject* place = attachObject ? attachObject : owner;
    engine::GameObject* fx = Clone(name);
    if (!fx) return nullptr;
    const engine::Quaternion turn = engine::Quaternion::Euler(angles);
    if (attach) {
        fx->SetName(ATTACH_NAME);
        if (place) VxUtil::AttachChild(place, fx);
        // Set after attaching, so the offset and angles are relative to the new parent.
        fx->transform().SetLocalPosition(offset);
        // An unattached effect needs both a place and an owner; lacking the owner, it stays where
        // the clone was created.
        fx->transform().SetLocalRotation(turn);
    } else if (place && owner) {
        const engine::Transform& o = owner->transform();
        // The height uses the world's up axis, so a tilted owner does not tilt it. An offset of
        // (1, 2, 3) means 1 to the owner's right, 2 straight up and 3 forward.
        engine::Vector3 p = place->transform().position() + o.right() * offset.x +
                            engine::Vector3(0, offset.y, 0) + o.forward() * offset.z;
        // A place at height 0.5 with an offset of -2 gives -1.5, which is lifted to 0.
        if (p.y < 0) p.y = 0;
        fx->transform().SetPositionAndRotation(p, o.rotation() * turn);
    }
    // Passing false skips the scale controls, so the size goes to the transforms even when the
    // template has such controls.
    ApplyScale(fx, scale, false);
    // An exact comparison works because callers pass the constant itself. Another negative life,
    // such as -0.5, is not KEEP_LIFE and ends up as DEFAULT_LIFE.
    if (life != KEEP_LIFE) ApplyLife(fx, life);
    m_vfxList.emplace_back(fx);
    return fx;
}

engine::GameObject* VxVisualFxManager::CreateVisualUIFx(engine::GameObject* parent, std::string_view name,
                                                        float life, float scale) {
    engine::GameObject* fx = Clone(name);
    if (!fx) return nullptr;
    if (parent) VxUtil::AttachChild(parent, fx);
    ApplyScale(fx, scale, false);
    ApplyLife(fx, life);
    return fx;
}

// The renderer type picks the matching emission shape at compile time, so the two public forms
// differ in nothing else.
template <class Renderer>
void VxVisualFxManager::CreateMeshEffects(engine::GameObject* target, std::string_view name, float life,
                                          std::vector<engine::Ref<engine::GameObject>>& list) {
    if (!target) return;
    constexpr engine::ParticleSystemShapeType shape =
        std::is_same_v<Renderer, engine::SkinnedMeshRenderer>
            ? engine::ParticleSystemShapeType::SkinnedMeshRenderer
            : engine::ParticleSystemShapeType::MeshRenderer;
    // Collected first: the clones attached below must not count.
    const std::vector<Renderer*> renderers = target->GetComponentsInChildren<Renderer>();
    for (Renderer* renderer : renderers) {
        engine::GameObject* fx = Clone(name);
        // A missing template would fail for each renderer alike, so the loop stops; clones already
        // appended stay in the list.
        if (!fx) return;
        VxUtil::AttachChild(target, fx);
        list.emplace_back(fx);
        for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Inactive child systems are included, so one that is switched on later also emits
            // from this renderer.
            ps->shape.shapeType = shape;
            ps->SetShapeRenderer(engine::Ref<engine::Renderer>(renderer));
        }
        ApplyLife(fx, life);
    }
}

void VxVisualFxManager::CreateVisualFxMeshFx(engine::GameObject* target, std::string_view name, float life,
                                             std::vector<engine::Ref<engine::GameObject>>& list) {
    CreateMeshEffects<engine::MeshRenderer>(target, name, life, list);
}

void VxVisualFxManager::CreateVisualFxMeshEmission(engine::GameObject* target, std::string_view name,
                                                   float life,
                                                   std::vector<engine::Ref<engine::GameObject>>& list) {
    CreateMeshEffects<engine::SkinnedMeshRenderer>(target, name, life, list);
}

// Effects whose timer has run out leave references that test false and are skipped. This is the
// one place where the list shrinks.
void VxVisualFxManager::ClearAllVFx() {
    for (const auto& fx : m_vfxList)
        if (fx) VxUtil::SafeDestroy(fx.get());
    m_vfxList.clear();
}

// ---- VxEffectModule ----

void VxEffectModule::Awake() {
    VxBehaviour::Awake();
    if (m_goMissile) m_originPosition = m_goMissile->transform().localPosition();
}

// The clock runs even without a missile, so the closing effect and the destruction still come on
// time.
void VxEffectModule::Update() {
    m_elapsed += VxTime::deltaTime();
    const float t = m_arrivalTime > 0 ? m_elapsed / m_arrivalTime : 1.0f;
    // t stays unclamped for the arrival test, while k keeps a long last frame from overshooting.
    // With an arrival time of 2, 0.5 s elapsed gives k = 0.25, a quarter of the way.
    const float k = engine::Mathf::Clamp01(t);
    if (engine::GameObject* moved = m_goMissile.get()) {
        engine::Transform& m = moved->transform();
        const engine::Quaternion look =
            engine::Quaternion::LookRotation(m_targetPosition - m.localPosition());
        // The turn starts from the current rotation, not the first one, so it builds up over
        // frames and is complete when k reaches 1.
        m.SetRotation(engine::Quaternion::Slerp(m.rotation(), look, k));
        m.SetLocalPosition(m_originPosition + (m_targetPosition - m_originPosition) * k);
    }
    if (t < 1) return;
    // Spawned before this object is destroyed, because its transform supplies the place. The new
    // effect is separate and outlives the module.
    if (!m_destroyVFxName.empty())
        if (VxVisualFxManager* vfx = VxVisualFxManager::Instance())
            vfx->CreateVisualFx(m_destroyVFxName, transform().position(), transform().rotation(), 0.0f, 1.0f);
    VxUtil::SafeDestroy(&gameObject());
}
