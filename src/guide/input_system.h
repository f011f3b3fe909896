#pragma once
// VxInputSystem: the touches on the input window's virtual joystick while a touch-steered dungeon mode
// plays: finger down, double tap (with the world position of the joystick's thumb), two fingers down,
// and the drag direction (ground plane, unit length or zero) and distance. SetActive switches the
// joystick's touch area; the reads are for modes and actors.
//
// Decisions:
// - The joystick sends its double-tap message to its own object, so the first SetActive adds a small
//   relay component there that hands "OnDoubleTab" on to this system.
// - The input window is reached through Links() (the window manager owns it).
#include <functional>

#include "core/base/singleton.h"
#include "engine/math.h"
#include "engine/named_ops.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class BoxCollider;
namespace ui {
class Joystick;
}
}  // namespace engine

struct VxInputLinks {
    // The window manager's input window, or nullptr when it has none.
    std::function<engine::GameObject*()> inputWindow;
};

class VxInputSystem : public VxMonoSingletonGeneratable<VxInputSystem> {
    ENGINE_COMPONENT(VxInputSystem, engine::MonoBehaviour)

public:
    static constexpr const char* DOUBLE_TAP_MESSAGE = "OnDoubleTab";

    static VxInputLinks& Links() {
        static VxInputLinks links;
        return links;
    }

    bool Init() { return true; }
    void Tick() {}

    // Nothing at all without an input window; else stores the flag, binds the joystick on first use,
    // and switches the touch area (true also rebinds the callbacks).
    void SetActive(bool active);

    bool IsDown() const { return m_down; }
    bool IsTwoDown() const { return m_twoDown; }
    float Offset() const { return m_offset; }
    // Read once: clears the flag.
    bool IsDoubleDown();
    bool IsDrag() const { return m_dragged && m_direction.sqrMagnitude() >= 1e-10f; }
    engine::Vector3 Direction() const { return m_direction; }
    engine::Vector3 ClickPosition() const { return m_clickPosition; }
    bool IsActive() const { return m_active; }

    // Joystick callbacks.
    void Down();
    void Up();
    void Drag();
    void TwoDown() { m_twoDown = true; }
    void OnDoubleTab();

private:
    engine::Ref<engine::ui::Joystick> m_joystick;
    engine::Ref<engine::BoxCollider> m_touchArea;
    engine::Vector3 m_direction = engine::Vector3::zero;
    engine::Vector3 m_clickPosition = engine::Vector3::zero;
    float m_offset = 0;
    bool m_active = false;
    bool m_down = false;
    bool m_doubleDown = false;
    bool m_twoDown = false;
    bool m_dragged = false;
};

// Sits on the joystick's object and hands its double-tap message to the input system.
class VxDoubleTapRelay : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxDoubleTapRelay, engine::MonoBehaviour)
    ENGINE_NAMED_OPS(VxDoubleTapRelay, engine::MonoBehaviour, void(), (OnDoubleTab))

public:
    void OnDoubleTab() {
        if (VxInputSystem* input = VxInputSystem::Instance()) input->OnDoubleTab();
    }
};
