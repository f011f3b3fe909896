#pragma once
// VxVisualFxManager: spawns visual effects. So far the UI form (an effect cloned under a UI object
// that destroys itself after its life time) and the owner form the actors and buffs use.
//
// Decision: an effect's life is the engine's timed destroy of its object.
#include <string_view>
#include <vector>

#include "app/core/singleton.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxVisualFxManager : public VxMonoSingletonGeneratable<VxVisualFxManager> {
    ENGINE_COMPONENT(VxVisualFxManager, engine::MonoBehaviour)

public:
    // Life time used when the given one is not above 0.
    static constexpr float DEFAULT_UI_FX_LIFE = 2.0f;

    // Clones "vfx/{name}" under parent (local position 0, scale 1), scales it when scale is not 1 and
    // destroys it after lifeTime seconds; none when the effect does not exist.
    engine::GameObject* CreateVisualUIFx(engine::GameObject* parent, std::string_view name, float lifeTime,
                                         float scale);
    // The owner form: "vfx/{name}" at place (the attach object, else the owner). Attached: named
    // "Attach_VFx" under place at the local offset and Euler angles (degrees). Else placed at place +
    // the owner's right, up and forward times the offset (height raised to 0 when below) with the
    // owner's rotation times the angles. Life above 0 destroys it then, -1 keeps it, anything else
    // gives 2 s. Tracked; none when the effect does not exist.
    engine::GameObject* CreateVisualFx(engine::GameObject* owner, std::string_view name,
                                       engine::GameObject* attachObject, engine::Vector3 offset,
                                       engine::Vector3 angles, bool attach, float life, float scale);
    // Destroys every tracked effect that still exists.
    void ClearAllVFx();
    std::size_t TrackedCount() const { return m_vfxList.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> m_vfxList;
};
