#include "ui/windows/noti_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxNotiWindow::Init() {
    VxWindow::Init();
    m_board.Find(*this, "sv_noti", "grid_noti");
    m_board.ShowList(true);
    VxBindClick(this, FindChild("btn_confirm"), &VxNotiWindow::OnClickBack);
    return true;
}

void VxNotiWindow::UpdateWindow() {
    m_cells.clear();
    m_board.Clear();
    VxGameInfo* info = VxGameInfo::Instance();
    VxSettingManager* settings = VxSettingManager::Instance();
    const auto* list =
        info && settings ? info->GetNotiInfosByLangCode(settings->GetNoticeLanguageCode()) : nullptr;
    if (list && !list->empty()) {
        std::vector<std::shared_ptr<VxNoticeNetInfo>> notices = *list;
        std::stable_sort(notices.begin(), notices.end(), [](const auto& a, const auto& b) {
            return (a ? a->m_noticeId : 0) < (b ? b->m_noticeId : 0);
        });
        for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
            const VxNoticeNetInfo* notice = it->get();
            if (!notice) continue;
            engine::GameObject* cell = m_board.AddCell(std::to_string(notice->m_noticeId), notice->m_text1);
            if (!cell) break;
            VxBindClick(this, cell, &VxNotiWindow::OnClickNotice);
            m_cells[notice->m_noticeId] = cell;
        }
    }
    m_board.Reposition();
    MarkNewNotices();
}

void VxNotiWindow::MarkNewNotices() {
    VxRequiredSystem* required = VxRequiredSystem::Instance();
    for (const auto& [id, cell] : m_cells) {
        engine::GameObject* obj = cell.get();
        if (!obj) continue;
        VxUtil::SetActive(VxUtil::FindChild(obj, "spr_new", true), required && required->IsNewNotice(id));
    }
}

void VxNotiWindow::OnClickNotice(engine::Ref<engine::GameObject> cell) {
    std::uint64_t id = 0;
    if (!VxParseName(cell.get(), id)) return;
    VxGameInfo* info = VxGameInfo::Instance();
    const VxNoticeNetInfo* notice = info ? info->GetNotiInfo(id) : nullptr;
    if (!notice) return;
    m_board.ShowDetail(notice->m_text1, VxFormatOrAsIs(BODY_FORMAT, notice->m_text2.str()));
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) {
        required->ReadNotice(id);
        required->ConfirmNoti();
    }
}

void VxNotiWindow::OnClickBack() {
    m_board.ShowList(true);
    MarkNewNotices();
}
