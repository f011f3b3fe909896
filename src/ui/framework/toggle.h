#pragma once
// VxToggle: the client's toggle. On every change of its value it shows m_on while on and m_off while
// off (each only when present) and then runs DoClick. VxToggleNotify: the same two-object switch as a
// separate component on a toggle's object.
//
// Decision: the change handler (OnChangeAction) is added to the toggle's change callbacks when the
// component wakes, which is where a template binds it.
#include <cstdint>
#include <functional>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"

class VxToggle : public engine::ui::Toggle {
    ENGINE_COMPONENT(VxToggle, engine::ui::Toggle)
    ENGINE_FIELDS(VxToggle, (m_idx)(m_on)(m_off))

public:
    void Awake() override;
    void OnChangeAction();

    std::function<void()> DoClick;
    std::int32_t m_idx = 0;
    engine::Ref<engine::GameObject> m_on;
    engine::Ref<engine::GameObject> m_off;
};

class VxToggleNotify : public VxBehaviour {
    ENGINE_COMPONENT(VxToggleNotify, VxBehaviour)
    ENGINE_FIELDS(VxToggleNotify, (m_on)(m_off))

public:
    // Finds the toggle on its own object and follows its changes.
    void Start() override;
    // Nothing unless the toggle and both objects exist; then m_on shows exactly while the toggle is on
    // and m_off exactly while it is off.
    void OnChange();

    engine::Ref<engine::GameObject> m_on;
    engine::Ref<engine::GameObject> m_off;

private:
    engine::Ref<engine::ui::Toggle> m_toggle;
};
