#pragma once
// VxTestButton: counts the repeats of a press-and-hold button while it is held. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"

class VxButtonEx;

class VxTestButton : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestButton, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestButton, (m_button))

public:
    void Start() override;
    // One more press; keeps the repeat going.
    bool OnPressRepeat();
    void OnPressEnd() {}
    std::int32_t PressCount() const { return m_pressCount; }

    engine::Ref<VxButtonEx> m_button;

private:
    std::int32_t m_pressCount = 0;
};
#endif
