#include "ui/windows/faq_window.h"

#include <string>
#include <vector>

#include "data/lang/lang_mgr.h"
#include "ui/windows/window_clicks.h"

namespace {

const std::vector<std::string>& Entries() {
    static const std::vector<std::string> none;
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->FaqEntries() : none;
}

}  // namespace

bool VxFaqWindow::Init() {
    VxWindow::Init();
    m_board.Find(*this, "sv_faq", "grid_noti");
    m_board.ShowList(true);
    VxBindClick(this, FindChild("btn_confirm"), &VxFaqWindow::OnClickBack);
    return true;
}

void VxFaqWindow::UpdateWindow() {
    m_cells.clear();
    m_board.Clear();
    const std::vector<std::string>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        const auto number = static_cast<std::int32_t>(i + 1);
        engine::GameObject* cell = m_board.AddCell(std::to_string(number), entries[i]);
        if (!cell) break;
        VxBindClick(this, cell, &VxFaqWindow::OnClickFaqItem);
        m_cells[number] = cell;
    }
    m_board.Reposition();
}

void VxFaqWindow::OnClickFaqItem(engine::Ref<engine::GameObject> cell) {
    int n = 0;
    const std::vector<std::string>& entries = Entries();
    if (!VxParseName(cell.get(), n) || n < 1 || static_cast<std::size_t>(n) > entries.size()) return;
    const auto question = static_cast<std::size_t>(n - 1);
    const std::size_t answer = question + 1;
    m_board.ShowDetail(entries[question], answer < entries.size() ? entries[answer] : std::string());
}

void VxFaqWindow::OnClickBack() {
    m_board.ShowList(true);
}
