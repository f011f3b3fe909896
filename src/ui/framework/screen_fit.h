#pragma once
// The two screen-fit helpers that need more than the presentation layer sees:
//   VxStretchFinder  at creation, gives its stretch component the window manager's GUI camera
//   VxDebugHeadup    a development label over a unit showing the unit's current state in red
// The other layout helpers are in presentation/layout_helpers.h.
//
// Decision: the debug head-up exists only in development builds: the component list registers it
// only there (so no template can make one), and its per-frame step is compiled out of release builds.
#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/label.h"

class VxUnitActor;

namespace engine {
class Registry;
}

class VxStretchFinder : public VxBehaviour {
    ENGINE_COMPONENT(VxStretchFinder, VxBehaviour)

public:
    void Awake() override;
};

class VxDebugHeadup : public VxBehaviour {
    ENGINE_COMPONENT(VxDebugHeadup, VxBehaviour)
    ENGINE_FIELDS(VxDebugHeadup, (m_actor)(m_labDebug))

public:
    void Update() override;

    engine::Ref<VxUnitActor> m_actor;
    engine::Ref<engine::ui::Label> m_labDebug;
};

// Registers the helpers above (the debug head-up in development builds only).
void VxRegisterScreenFitComponents(engine::Registry& registry);
