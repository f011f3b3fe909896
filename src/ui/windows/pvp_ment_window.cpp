/*
 * Init remembers the text the input opens with, and the OK click sends the current text only when
 * it differs from that and holds no blocked word.
 */
#include "ui/windows/pvp_ment_window.h"

#include "data/reader/data_manager.h"
#include "engine/ui/controls.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/windows/window_clicks.h"

bool VxPvpMentWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, TryFindChild("btn_ok"), &VxPvpMentWindow::OnClickOk);
    // Read once, before the player can type, so typing the opening text back in also counts as
    // unchanged.
    if (auto* input = TryFindChildComponent<engine::ui::TextInput>("input")) m_oldMent = input->value();
    return true;
}

void VxPvpMentWindow::OnClickOk() {
    auto* input = TryFindChildComponent<engine::ui::TextInput>("input");
    if (!input) return;
    const std::string text = input->value();
    if (text == m_oldMent) return;
    const VxDataManager* data = VxDataManager::Instance();
    if (data && data->IsSlang(text)) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_SLANG), {}, {});
        return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_CHANGE_ARENA_MENT(text);
}
