#include "ui/windows/lucky_box_window.h"

#include "engine/ui/events.h"
#include "model/my.h"

bool VxLuckyBoxWindow::Init() {
    VxWindow::Init();
    m_adButton = FindChild("btn_ad");
    m_skipButton = FindChild("btn_ad_skip");
    for (engine::GameObject* button : {m_adButton.get(), m_skipButton.get()})
        if (button)
            engine::ui::EventListener::Get(*button)->onClick.Add([](engine::Ref<engine::GameObject>) {});
    VxMy* my = VxMy::Instance();
    const bool skip = my && my->IsAdSkip();
    VxUtil::SetActive(m_adButton, !skip);
    VxUtil::SetActive(m_skipButton, skip);
    return true;
}
