#pragma once
// VxPortalWindow ("root_portal"): jumps the hunt to any stage from 1 up to the stage after the highest
// one reached, typed as a number.
//
// Decisions:
// - Without a stage mode (the window opened outside the stage) the jump is refused with text 270, as
//   outside the PLAY state.
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "ui/framework/input_field.h"
#include "ui/framework/window.h"

class VxPortalWindow : public VxWindow {
    ENGINE_COMPONENT(VxPortalWindow, VxWindow)

public:
    static constexpr int LIMIT_TEXT = 269;
    static constexpr int BOSS_TEXT = 225;
    static constexpr int NOT_PLAYING_TEXT = 270;
    static constexpr int OUT_OF_RANGE_TEXT = 271;

    bool Init() override;
    void OnSelectInput(bool selected);
    void OnSubmitStage();
    void OnClickJump();

    VxInputField* Input() const { return m_input.get(); }

private:
    void KeepDigits();

    engine::Ref<engine::ui::Label> m_labDesc;
    engine::Ref<VxInputField> m_input;
    engine::Ref<engine::ui::Label> m_labLimit;
    std::string m_initialText;
};
