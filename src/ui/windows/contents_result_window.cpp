#include "ui/windows/contents_result_window.h"

#include <utility>

#include "app/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "engine/ui/label.h"
#include "net/client/net.h"

bool VxContentsResultWindow::Init() {
    VxWindow::Init();
    m_labAutoCloseMsg = FindChildComponent<engine::ui::Label>(LAB_AUTO_CLOSE);
    if (engine::ui::Label* label = m_labAutoCloseMsg.get()) label->gameObject().SetActive(false);
    // The back key closes like the close button, so a pending re-challenge never leaves the player in
    // a finished run with nothing requested.
    DoClose = [this](engine::Ref<engine::GameObject>) { DoAutoClose = nullptr; };
    return true;
}

void VxContentsResultWindow::SetAutoCloseTime(float seconds, std::function<void()> action) {
    DoAutoClose = std::move(action);
    if (engine::ui::Label* label = m_labAutoCloseMsg.get()) label->gameObject().SetActive(true);
    StopRoutine(m_countDown);
    m_countDown = StartRoutine(CoAutoClose(seconds), "CoAutoClose");
}

engine::Routine VxContentsResultWindow::CoAutoClose(float seconds) {
    float remaining = seconds;
    engine::WaitSeconds second{1.0f};
    while (remaining > 0) {
        if (engine::ui::Label* label = m_labAutoCloseMsg.get()) {
            const VxLangMgr* lang = VxLangMgr::Instance();
            label->text = VxStringFormat::Format(lang ? lang->GetUiText(TEXT_AUTO_CLOSE) : std::string("{0}"),
                                                 static_cast<double>(remaining));
        }
        co_await second;
        remaining -= 1.0f;
    }
    // The action stays stored through this close, so the close requests nothing of its own.
    if (DoAutoClose) {
        const std::function<void()> action = DoAutoClose;
        action();
    }
    Close();
}

void VxContentsResultWindow::OnClickClose(engine::Ref<engine::GameObject>) {
    DoAutoClose = nullptr;
    Close();
}

void VxContentsResultWindow::Close() {
    if (!m_isQuickClear && !DoAutoClose)
        if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_STAGE();
    VxWindow::Close();
}
