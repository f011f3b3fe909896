#include "ui/framework/button_ex.h"

#include <utility>

#include "core/util/behaviour.h"

void VxButtonEx::SetPressedAction(PressedCallback pressed, std::function<void()> release) {
    m_pressedCallback = std::move(pressed);
    m_releaseAction = std::move(release);
}

void VxButtonEx::RunRelease() {
    // A copy: the action may replace the callbacks.
    if (std::function<void()> release = m_releaseAction) release();
}

void VxButtonEx::Step() {
    if (!m_pressedCallback) return;
    PressedCallback step = m_pressedCallback;
    if (step()) return;
    m_pressing = false;
    RunRelease();
}

void VxButtonEx::OnPress(bool isPressed) {
    engine::ui::Button::OnPress(isPressed);
    m_pressing = isPressed;
    m_elapsed = 0.0f;
    m_inFirstWait = m_isUseFirstWaiting;
    if (isPressed)
        Step();
    else
        RunRelease();
}

void VxButtonEx::Update() {
    if (!m_pressing) return;
    if (!IsPressed()) {
        m_pressing = false;
        return;
    }
    m_elapsed += VxTime::deltaTime();
    if (m_inFirstWait) {
        if (m_elapsed >= m_firstWaitTime) {
            m_inFirstWait = false;
            m_elapsed = 0.0f;
        }
        return;
    }
    if (m_elapsed >= m_updateWaitTime) {
        m_elapsed = 0.0f;
        Step();
    }
}
