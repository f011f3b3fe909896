#include "ui/windows/notice_board.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/tween.h"

void VxNoticeBoard::Find(VxWindow& window, std::string_view scrollViewName, std::string_view gridName) {
    m_scrollView = window.FindChild(scrollViewName);
    m_grid = window.FindChild(gridName);
    m_goDetail = window.FindChild("pos_detail");
    m_labTitle = window.FindChildComponent<engine::ui::Label>(m_goDetail.get(), "lab_title");
    m_textList = window.FindChildComponent<engine::ui::TextList>(m_goDetail.get(), "spr_text_board");
}

void VxNoticeBoard::ShowList(bool list) {
    VxUtil::SetActive(m_scrollView, list);
    VxUtil::SetActive(m_goDetail, !list);
}

void VxNoticeBoard::Clear() {
    VxUtil::DestroyChildren(m_grid.get());
}

engine::GameObject* VxNoticeBoard::AddCell(const std::string& name, const std::string& title) {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return nullptr;
    engine::GameObject* cell = VxResourceManager::Instance()->GetClone(CELL_NOTI);
    if (!cell) return nullptr;
    VxUtil::AttachChild(grid, cell);
    cell->SetName(name);
    if (auto* label = cell->GetComponentInChildren<engine::ui::Label>(true)) label->text = title;
    return cell;
}

void VxNoticeBoard::Reposition() {
    if (engine::GameObject* grid = m_grid.get())
        if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxNoticeBoard::ShowDetail(const std::string& title, const std::string& text) {
    ShowList(false);
    if (engine::ui::Label* label = m_labTitle.get()) label->text = title;
    if (engine::ui::TextList* list = m_textList.get()) {
        list->Clear();
        list->Add(text);
    }
}
