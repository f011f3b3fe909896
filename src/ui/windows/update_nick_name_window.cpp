/*
 * Takes a new name from a filtered input and, if it differs from the preset and the diamonds
 * suffice, asks for confirmation before the rename request is sent.
 */
#include "ui/windows/update_nick_name_window.h"

#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/windows/create_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxUpdateNickNameWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_update_nickname"), &VxUpdateNickNameWindow::OnClickUpdateNickName);
    m_input = VxCreateWindow::BindFilteredInput(*this, m_initialText);
    return true;
}

void VxUpdateNickNameWindow::OnClickUpdateNickName() {
    VxCreateWindow::FilterInput(m_input.get());
    const std::string text = m_input ? m_input->value() : std::string();
    if (text == m_initialText) return;
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
    const double diamonds = character ? character->GetGoodsAmount(VxMy::GOODS_DIAMOND) : 0.0;
    // Exactly 3000 passes and 2999 does not; without a character the amount counts as 0 and is
    // refused.
    if (diamonds >= RENAME_PRICE) {
        // The name is captured by value because the window closes before OK can be pressed.
        VxShowTextBox(VxMessageBoxType::OK_CANCEL, TEXT_CONFIRM, [text](engine::Ref<engine::GameObject>) {
            if (VxNet* net = VxNet::Instance()) net->REQ_UPDATE_NICK_NAME(text);
        });
        Close();
        return;
    }
    VxShowTextBox(VxMessageBoxType::OK, TEXT_NOT_ENOUGH);
}
