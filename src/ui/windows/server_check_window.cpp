/*
 * Counts a maintenance time down and rewrites the message with it on each Update; closing the
 * window quits the application. SetRemainTime takes minutes, while m_remainTime holds seconds.
 */
#include "ui/windows/server_check_window.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_control.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr int kMaintenanceText = 317;
constexpr const char* kMessageFormat = "[88745F]{0}";

}  // namespace

bool VxServerCheckWindow::Init() {
    VxWindow::Init();
    m_labMsg = FindChildComponent<engine::ui::Label>("lab_msg");
    if (auto* caption = FindChildComponent<engine::ui::Label>("lab_caption"))
        caption->text = VxWindowText(kVxBoxCaptionText);
    return true;
}

void VxServerCheckWindow::SetRemainTime(double minutes) {
    const double seconds = minutes * 60.0;
    // 1.5 minutes become 90 seconds; a negative, infinite or NaN time counts as 0.
    m_remainTime = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

void VxServerCheckWindow::Close() {
    VxAppControl::QuitApplication();
}

void VxServerCheckWindow::Update() {
    if (engine::ui::Label* label = m_labMsg.get()) {
        const std::string message = VxWindowText(kMaintenanceText, VxUtil::GetRemainTimeText(m_remainTime));
        label->text = VxStringFormat::Format(kMessageFormat, message);
    }
    // Unscaled time keeps the countdown running when the game's clock is slowed or paused, and the
    // floor of 0 stops it from going negative.
    if (m_remainTime > 0) m_remainTime = std::max(0.0, m_remainTime - engine::Time::unscaledDeltaTime());
}
