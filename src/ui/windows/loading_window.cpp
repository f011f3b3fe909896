#include "ui/windows/loading_window.h"

#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "engine/random.h"
#include "engine/ui/label.h"

bool VxLoadingWindow::Init() {
    VxWindow::Init();
    VxLangMgr* lang = VxLangMgr::Instance();
    for (int id = kFirstTipText; id <= kLastTipText; ++id)
        m_tipTexts.push_back(lang ? lang->GetText(id) : std::string());
    m_labLoadingMsg = FindChildComponent<engine::ui::Label>("lab_loading_msg");
    const int count = static_cast<int>(m_tipTexts.size());
    const int index = engine::Random::Shared().Range(0, count);
    if (engine::ui::Label* label = m_labLoadingMsg.get())
        label->text = m_tipTexts[static_cast<std::size_t>(index)];
    m_percent = 0.0f;
    return true;
}

void VxLoadingWindow::Update() {
    if (m_state == VxLoadingState::COMPLETE || !(m_percent < m_targetPercent)) return;
    m_percent += VxTime::deltaTime() * 100.0f;
    if (m_percent >= 100.0f) {
        m_state = VxLoadingState::COMPLETE;
        m_percent = 100.0f;
    } else if (m_percent >= m_targetPercent) {
        m_percent = m_targetPercent;
    }
}

engine::Routine VxLoadingWindow::CoIsComplete() {
    while (m_state != VxLoadingState::COMPLETE) co_await engine::NextFrame{};
}
