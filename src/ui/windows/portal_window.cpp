/*
 * Takes a stage number from an input field, reduces it to digits and asks the server to enter that
 * stage. Init wires the field's submit and select callbacks and writes the limit hint. The click
 * handler repeats the digit filter itself, so it does not depend on a submit having come first.
 */
#include "ui/windows/portal_window.h"

#include <charconv>
#include <system_error>

#include "core/util/util.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// Without a character the limit is 1, which leaves stage 1 as the only valid target.
std::uint64_t NextStage() {
    const VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character ? character->GetNextStage() : 1;
}

}  // namespace

bool VxPortalWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_ok"), &VxPortalWindow::OnClickJump);
    m_input = FindChildComponent<VxInputField>("input");
    // The callbacks hold a Ref and check it, so one that arrives after the window is gone does
    // nothing.
    engine::Ref<VxPortalWindow> self(this);
    if (VxInputField* input = m_input.get()) {
        input->onSubmit.Add([self] {
            if (VxPortalWindow* w = self.get()) w->OnSubmitStage();
        });
        input->DoSelect = [self](bool selected) {
            if (VxPortalWindow* w = self.get()) w->OnSelectInput(selected);
        };
        m_initialText = input->value();
    }
    m_labDesc = FindChildComponent<engine::ui::Label>("lab_desc");
    m_labLimit = FindChildComponent<engine::ui::Label>("lab_limit");
    if (engine::ui::Label* limit = m_labLimit.get()) limit->text = VxWindowText(LIMIT_TEXT, NextStage());
    return true;
}

// The limit hint is visible only while the field is both unselected and empty, so it never
// overlaps typed text.
void VxPortalWindow::OnSelectInput(bool selected) {
    const VxInputField* input = m_input.get();
    VxUtil::SetActive(m_labLimit ? &m_labLimit->gameObject() : nullptr,
                      !selected && input && input->value().empty());
}

void VxPortalWindow::KeepDigits() {
    VxInputField* input = m_input.get();
    if (input && !input->value().empty()) input->SetValue(VxUtil::KeepDigits(input->value()));
}

void VxPortalWindow::OnSubmitStage() {
    KeepDigits();
}

void VxPortalWindow::OnClickJump() {
    VxInputField* input = m_input.get();
    if (!input) return;
    KeepDigits();
    const std::string text = input->value();
    if (text == m_initialText) return;
    VxGameModeManager* modes = VxGameModeManager::Exists() ? VxGameModeManager::Instance() : nullptr;
    VxStageMode* stage = modes ? modes->StageMode() : nullptr;
    // Tested before the PLAY state, so the boss text wins when both refusals apply.
    if (stage && stage->IsCreatedBossMonster()) return VxShowSimpleText(BOSS_TEXT);
    if (!stage || stage->CurrentState() != VxGameModeState::PLAY) return VxShowSimpleText(NOT_PLAYING_TEXT);
    if (text.empty()) return;
    std::uint64_t number = 0;
    // A number too large for 64 bits gives an error here and is refused like one out of range. The
    // limit is read anew: with a next stage of 37, 37 passes while 0 and 38 are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool read = error == std::errc() && end == text.data() + text.size();
    if (!read || number < 1 || number > NextStage()) return VxShowSimpleText(OUT_OF_RANGE_TEXT);
    stage->SetUsedPortal(true);
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::STAGE, number);
    Close();
}
