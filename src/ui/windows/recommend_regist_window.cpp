/*
 * Cleans the typed nickname and sends it when the register button is pressed. Submitting the input
 * cleans the field too but sends nothing.
 */
#include "ui/windows/recommend_regist_window.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/ui/controls.h"
#include "engine/ui/markup.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

bool VxRecommendRegistWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, TryFindChild("btn_register"), &VxRecommendRegistWindow::OnClickRegister);
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    VxRowWidgets::SetText(
        &gameObject(), "lab_desc",
        VxStringFormat::Format(DESC_FORMAT,
                               engine::ui::EscapeMarkup(character ? character->m_nickname : std::string())));
    if (auto* input = TryFindChildComponent<engine::ui::TextInput>("input")) {
        // The listener holds a reference and checks it on each submit, so it does nothing once the
        // window is gone.
        engine::Ref<VxRecommendRegistWindow> self(this);
        input->onSubmit.Add([self] {
            if (VxRecommendRegistWindow* window = self.get()) window->OnSubmit();
        });
        // OnClickRegister compares this with a value put through the same filter; the field itself
        // is not rewritten here.
        m_presetText = VxUtil::KeepLettersAndDigits(input->value());
    }
    return true;
}

void VxRecommendRegistWindow::OnSubmit() {
    auto* input = TryFindChildComponent<engine::ui::TextInput>("input");
    if (input && !input->value().empty()) input->SetValue(VxUtil::KeepLettersAndDigits(input->value()));
}

void VxRecommendRegistWindow::OnClickRegister() {
    auto* input = TryFindChildComponent<engine::ui::TextInput>("input");
    if (!input) return;
    // A click can come without a submit, so the field is cleaned first; what is compared and sent
    // is then exactly what the player sees.
    OnSubmit();
    if (input->value() == m_presetText) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_REGISTER(input->value());
}
