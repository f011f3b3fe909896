#include "ui/windows/server_check_window.h"

#include <algorithm>
#include <cmath>

#include "app/core/app_control.h"
#include "data/lang/lang_mgr.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "engine/application.h"
#include "engine/time.h"
#include "engine/ui/label.h"

namespace {

constexpr int kCaptionText = 6;
constexpr int kMaintenanceText = 317;
constexpr const char* kMessageFormat = "[88745F]{0}";

}  // namespace

bool VxServerCheckWindow::Init() {
    VxWindow::Init();
    m_labMsg = FindChildComponent<engine::ui::Label>("lab_msg");
    if (auto* caption = FindChildComponent<engine::ui::Label>("lab_caption")) {
        VxLangMgr* lang = VxLangMgr::Instance();
        caption->text = lang ? lang->GetText(kCaptionText) : std::string();
    }
    return true;
}

void VxServerCheckWindow::SetRemainTime(double minutes) {
    const double seconds = minutes * 60.0;
    m_remainTime = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

void VxServerCheckWindow::Close() {
    if (VxAppControl* app = VxAppControl::Current())
        app->Quit();
    else
        engine::Application::Quit();
}

void VxServerCheckWindow::Update() {
    if (engine::ui::Label* label = m_labMsg.get()) {
        VxLangMgr* lang = VxLangMgr::Instance();
        const std::string text = lang ? lang->GetText(kMaintenanceText) : std::string();
        std::string message;
        try {
            message = VxStringFormat::Format(text, VxUtil::GetRemainTimeText(m_remainTime));
        } catch (const engine::text::FormatError&) {
            message = text;  // a broken language text is shown as it stands
        }
        label->text = VxStringFormat::Format(kMessageFormat, message);
    }
    if (m_remainTime > 0) m_remainTime = std::max(0.0, m_remainTime - engine::Time::unscaledDeltaTime());
}
