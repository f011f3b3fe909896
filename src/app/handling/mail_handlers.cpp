// The mail pushes and answers: the mail manager's held mails, the mail result window and the windows
// that show what the mails gave.
//
// Decisions:
// - A read answer opens the result window even when none of its ids is held (the server counted them
//   read); the window then shows what it already held.
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "managers/mail_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/lobby_resources.h"
#include "ui/windows/mail_result_window.h"
#include "ui/windows/mail_window.h"
#include "wire/messages/bodies.h"

void VxHostHandlers::OnHS2C_MAIL_INFOS(const VxPkt_HS2C_MAIL_INFOS& body) {
    VxMailManager* mails = VxMailManager::Instance();
    if (!mails) return;
    for (const VxMailNetInfo& mail : body.m_mailInfos) mails->AddMailInfo(mail);
}

void VxHostHandlers::OnHS2C_MAIL_READ(const VxPkt_HS2C_MAIL_READ& body) {
    if (body.m_result != 0) {
        vx_handlers::FailureBox(VX_MAIL_READ_FAILED_TEXT);
        return;
    }
    VxMailResultWindow* result = vx_handlers::OpenMailResultWindow();
    VxMailManager* mails = VxMailManager::Instance();
    for (std::uint64_t id : body.m_mailIds) {
        const VxMailNetInfo* mail = mails ? mails->GetMailInfo(id) : nullptr;
        if (!mail) continue;
        if (result) result->AddGetMailItem(mail->m_items);
        mails->RemoveMailInfo(id);
    }
    if (result) result->UpdateGetAllItem();
    VxGui* gui = VxGui::IfExists();
    if (VxMailWindow* box = gui ? gui->MailWindow() : nullptr) box->UpdateWindow();
    if (VxMasterWindow* master = vx_handlers::MasterWindow()) {
        master->UpdateNavi();
        master->UpdateWindow();
    }
    if (VxSoundManager::Exists())
        VxSoundManager::Instance()->PlaySoundFx(std::string(VX_MAIL_READ_SOUND), 0.0f, false);
}
