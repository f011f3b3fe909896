/*
 * Binds the input window's joystick to the singleton and turns its callbacks into state that can
 * be polled. SetActive must have found the joystick once before touches arrive; the later
 * callbacks overwrite the flags, direction and offset. IsDoubleDown uses up its flag, while the
 * other reads leave the state alone.
 */
#include "guide/input_system.h"

#include "engine/present/physics.h"
#include "engine/transform.h"
#include "engine/ui/joystick.h"

void VxInputSystem::SetActive(bool active) {
    engine::GameObject* window = Links().inputWindow ? Links().inputWindow() : nullptr;
    if (!window) return;
    m_active = active;
    // Until a joystick is found, each call searches again; afterwards the kept references are
    // used.
    if (!m_joystick) {
        engine::ui::Joystick* joystick = window->GetComponentInChildren<engine::ui::Joystick>(true);
        if (!joystick) return;
        joystick->normalize = true;
        m_joystick = joystick;
        m_touchArea = joystick->gameObject().GetComponent<engine::BoxCollider>();
        joystick->doubleTapMessage = DOUBLE_TAP_MESSAGE;
        if (!joystick->gameObject().GetComponent<VxDoubleTapRelay>())
            joystick->gameObject().AddComponent<VxDoubleTapRelay>();
    }
    engine::ui::Joystick* joystick = m_joystick.get();
    engine::BoxCollider* area = m_touchArea.get();
    if (!active) {
        // Switching off only disables the collider; the callbacks stay set until the next
        // activation replaces them.
        if (area) area->SetEnabled(false);
        return;
    }
    // The joystick may outlive this system: the bindings hold a weak reference.
    const engine::Ref<VxInputSystem> self(this);
    joystick->onDown.Set([self] {
        if (VxInputSystem* input = self.get()) input->Down();
    });
    joystick->onUp.Set([self] {
        if (VxInputSystem* input = self.get()) input->Up();
    });
    joystick->onDrag.Set([self] {
        if (VxInputSystem* input = self.get()) input->Drag();
    });
    joystick->onTwoFingerDown.Set([self] {
        if (VxInputSystem* input = self.get()) input->TwoDown();
    });
    if (area) area->SetEnabled(true);
}

bool VxInputSystem::IsDoubleDown() {
    const bool was = m_doubleDown;
    m_doubleDown = false;
    return was;
}

void VxInputSystem::Down() {
    m_down = true;
    m_direction = engine::Vector3::zero;
    m_offset = 0;
}

void VxInputSystem::Up() {
    m_twoDown = false;
    m_down = false;
    m_doubleDown = false;
    m_direction = engine::Vector3::zero;
    m_offset = 0;
}

void VxInputSystem::Drag() {
    const engine::ui::Joystick* joystick = m_joystick.get();
    if (!joystick) return;
    const engine::Vector2 position = joystick->position();
    m_offset = position.magnitude();
    // The joystick's y becomes the ground's z: position (0.3, 0.4) gives offset 0.5 and direction
    // (0.6, 0, 0.8).
    const engine::Vector3 ground(position.x, 0, position.y);
    const float length = ground.magnitude();
    m_direction = length <= 0.00001f ? engine::Vector3::zero : ground / length;
    m_dragged = true;
    // A drag cancels a double tap nobody has read yet.
    m_doubleDown = false;
}

void VxInputSystem::OnDoubleTab() {
    m_doubleDown = true;
    const engine::ui::Joystick* joystick = m_joystick.get();
    // Without a joystick or target the previous click position stays.
    if (const engine::Transform* target = joystick ? joystick->target.get() : nullptr)
        m_clickPosition = target->position();
}
