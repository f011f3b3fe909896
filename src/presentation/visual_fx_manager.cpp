#include "presentation/visual_fx_manager.h"

#include <string>

#include "app/core/resource_manager.h"
#include "app/util/util.h"
#include "engine/transform.h"
#include "engine/math.h"

engine::GameObject* VxVisualFxManager::CreateVisualUIFx(engine::GameObject* parent, std::string_view name,
                                                        float lifeTime, float scale) {
    engine::GameObject* fx = VxResourceManager::Instance()->GetClone("vfx/" + std::string(name));
    if (!fx) return nullptr;
    if (parent) VxUtil::AttachChild(parent, fx);
    if (scale != 1.0f) fx->transform().SetLocalScale(fx->transform().localScale() * scale);
    engine::Destroy(fx, lifeTime > 0 ? lifeTime : DEFAULT_UI_FX_LIFE);
    return fx;
}

namespace {

constexpr float kDefaultFxLife = 2.0f;

// Scale s on an effect: every child of a root with two or more (those above the root raised by s),
// else its single child; a root without children keeps its scale.
void ScaleEffect(engine::GameObject* fx, float s) {
    if (s == 1.0f) return;
    engine::Transform& root = fx->transform();
    const std::size_t n = root.childCount();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform* child = root.GetChild(i);
        child->SetLocalScale(engine::Vector3{s, s, s});
        engine::Vector3 p = child->localPosition();
        if (n >= 2 && p.y > 0) child->SetLocalPosition(engine::Vector3{p.x, p.y * s, p.z});
    }
}

}  // namespace

engine::GameObject* VxVisualFxManager::CreateVisualFx(engine::GameObject* owner, std::string_view name,
                                                      engine::GameObject* attachObject, engine::Vector3 offset,
                                                      engine::Vector3 angles, bool attach, float life,
                                                      float scale) {
    engine::GameObject* fx = VxResourceManager::Instance()->GetClone("vfx/" + std::string(name));
    if (!fx) return nullptr;
    engine::GameObject* place = attachObject ? attachObject : owner;
    const engine::Quaternion turn = engine::Quaternion::Euler(angles.x, angles.y, angles.z);
    if (attach && place) {
        fx->SetName("Attach_VFx");
        VxUtil::AttachChild(place, fx);
        fx->transform().SetLocalPosition(offset);
        fx->transform().SetLocalRotation(turn);
    } else if (place) {
        const engine::Transform& o = owner ? owner->transform() : place->transform();
        engine::Vector3 at = place->transform().position() + o.right() * offset.x +
                             engine::Vector3{0, offset.y, 0} + o.forward() * offset.z;
        if (at.y < 0) at.y = 0;
        fx->transform().SetPositionAndRotation(at, o.rotation() * turn);
    }
    ScaleEffect(fx, scale);
    if (life != -1.0f) engine::Destroy(fx, life > 0 ? life : kDefaultFxLife);
    m_vfxList.emplace_back(fx);
    return fx;
}

void VxVisualFxManager::ClearAllVFx() {
    for (const auto& fx : m_vfxList) VxUtil::SafeDestroy(fx.get());
    m_vfxList.clear();
}
