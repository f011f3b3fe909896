#include "ui/windows/mail_window.h"

#include <vector>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/ui/layout.h"
#include "managers/mail_manager.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/cell_mail.h"
#include "ui/windows/window_clicks.h"

bool VxMailWindow::Init() {
    VxWindow::Init();
    m_gridMail = FindChild("grid_mail");
    VxBindClick(this, FindChild("btn_read_all"), &VxMailWindow::OnClickReadAll);
    return true;
}

void VxMailWindow::UpdateWindow() {
    engine::GameObject* grid = m_gridMail.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (const VxMailManager* mails = VxMailManager::IfExists()) {
        for (const VxMailNetInfo& mail : mails->MailInfos()) {
            engine::GameObject* obj = VxResourceManager::Instance()->GetClone(CELL_TEMPLATE);
            if (!obj) break;
            VxUtil::AttachChild(grid, obj);
            VxCellMail* cell = VxUtil::GetOrAddComponent<VxCellMail>(obj);
            cell->Init();
            cell->SetMailInfo(mail);
        }
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxMailWindow::Close() {
    if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(this, true);
}

void VxMailWindow::OnClickReadAll() {
    const VxMailManager* mails = VxMailManager::IfExists();
    if (!mails) return;
    std::vector<std::uint64_t> ids;
    for (const VxMailNetInfo& mail : mails->MailInfos()) ids.push_back(mail.m_mailId);
    if (ids.empty()) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_READ_MAIL(std::move(ids));
}
