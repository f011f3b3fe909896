/*
 * Lets a developer launch the object with F5 to F8 and watch its flight time on screen. Update
 * starts CoAirborne with the key's duration, and the routine moves the object along the curve from
 * Height.
 */
#include "ui/devtools/test_airborne.h"
#if VX_DEVELOPMENT_TOOLS
#include "core/util/behaviour.h"
#include "core/util/string_format.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/transform.h"
#include "engine/ui/overlay.h"

void VxTestAirborne::Update() {
    using engine::KeyCode;
    const std::pair<KeyCode, float> keys[] = {
        {KeyCode::F5, 0.5f}, {KeyCode::F6, 1.0f}, {KeyCode::F7, 1.5f}, {KeyCode::F8, 2.0f}};
    for (const auto& [key, duration] : keys)
        if (engine::Input::GetKeyDown(key)) StartRoutine(CoAirborne(duration), "CoAirborne");
}

float VxTestAirborne::Height(float gravity, float duration, float t, bool custom) {
    // This launch speed brings the height back to 0 exactly at t = duration. Gravity 10 and
    // duration 2 give 10: height 5 at t = 1, and 0 at t = 2. The custom form divides by the
    // duration, so the peak becomes 2.5.
    const float force = gravity * duration * 0.5f;
    const float height = -0.5f * gravity * t * t + force * t;
    return custom && duration > 0 ? height / duration : height;
}

engine::Routine VxTestAirborne::CoAirborne(float duration) {
    m_airborneTime = 0;
    float t = 0;
    while (t < duration) {
        const float dt = VxTime::deltaTime();
        m_airborneTime += dt;
        t += dt;
        const float height = Height(m_gravity, duration, t, m_isCustom);
        engine::Vector3 p = transform().position();
        // At or below the ground, y is set to exactly 0, so a long last frame cannot leave the
        // object under it.
        if (height <= 0) {
            p.y = 0;
            transform().SetPosition(p);
            co_return;
        }
        p.y = height;
        transform().SetPosition(p);
        co_await engine::NextFrame{};
    }
}

void VxTestAirborne::OnOverlay(engine::ui::Overlay& overlay) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    overlay.Label(engine::Rect{2, 2, static_cast<float>(width), static_cast<float>(height * 2 / 100)},
                  VxStringFormat::Format("TIME : {0:F2}", m_airborneTime), engine::ui::Alignment::Left,
                  engine::Color::red, height * 3 / 100);
}
#endif
