#include "ui/windows/help_page_window.h"

#include <algorithm>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "ui/windows/window_clicks.h"

bool VxHelpPageWindow::Init() {
    const std::span<const std::string_view> texts = PageTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) m_pages[static_cast<int>(i) + 1] = std::string(texts[i]);
    VxWindow::Init();
    m_texImg = FindChildComponent<engine::ui::Texture>("tex_img");
    m_labHelp = FindChildComponent<engine::ui::Label>("lab_help");
    m_btnLeft = FindChild("btn_left");
    m_btnRight = FindChild("btn_right");
    VxBindClick(this, m_btnLeft.get(), &VxHelpPageWindow::OnClickPrev);
    VxBindClick(this, m_btnRight.get(), &VxHelpPageWindow::OnClickNext);
    ShowPage();
    return true;
}

void VxHelpPageWindow::OnClickPrev() {
    m_page = std::max(m_page - 1, 1);
    ShowPage();
}

void VxHelpPageWindow::OnClickNext() {
    m_page = std::max(std::min(m_page + 1, LastPage()), 1);
    ShowPage();
}

void VxHelpPageWindow::ShowPage() {
    if (engine::ui::Texture* image = m_texImg.get()) {
        VxResourceManager* resources = VxResourceManager::Instance();
        const std::string path = VxStringFormat::Format(ImagePath(), m_page);
        if (resources && !path.empty()) image->mainTexture = resources->LoadTexture(path);
    }
    if (engine::ui::Label* label = m_labHelp.get()) {
        const auto it = m_pages.find(m_page);
        label->text = it == m_pages.end() ? std::string() : it->second;
    }
    if (engine::GameObject* left = m_btnLeft.get()) left->SetActive(m_page != 1);
    if (engine::GameObject* right = m_btnRight.get()) right->SetActive(m_page < LastPage());
}
