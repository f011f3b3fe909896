#include "ui/framework/screen_fit.h"

#include "actors/unit_actor.h"
#include "core/base/build_config.h"
#include "engine/registry.h"
#include "engine/ui/sprite.h"
#include "ui/framework/gui.h"

void VxStretchFinder::Awake() {
    VxBehaviour::Awake();
    engine::ui::Stretch* stretch = GetComponent<engine::ui::Stretch>();
    if (!stretch) return;
    VxGui* gui = VxGui::IfExists();
    stretch->uiCamera = gui ? gui->GuiCamera() : nullptr;
}

void VxDebugHeadup::Update() {
    if constexpr (!kVxDevelopmentBuild) return;
    const VxUnitActor* actor = m_actor.get();
    engine::ui::Label* label = m_labDebug.get();
    if (!actor || !label) return;
    label->text = ToString(actor->m_currentState);
    label->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void VxRegisterScreenFitComponents(engine::Registry& registry) {
    registry.Register<VxStretchFinder>();
    if constexpr (kVxDevelopmentBuild) registry.Register<VxDebugHeadup>();
}
