#pragma once
// VxUpdateNickNameWindow: renames the hunter for diamonds. The typed name is kept to letters and
// digits; an unchanged preset does nothing; with at least 3000 diamonds an OK/cancel box (text 289)
// sends the rename on OK and the window closes as the box opens; with fewer a box with text 32 tells
// the player and the window stays. The host server checks the name itself.
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "ui/framework/window.h"

class VxUpdateNickNameWindow : public VxWindow {
    ENGINE_COMPONENT(VxUpdateNickNameWindow, VxWindow)

public:
    static constexpr double RENAME_PRICE = 3000;
    static constexpr int TEXT_CONFIRM = 289;
    static constexpr int TEXT_NOT_ENOUGH = 32;

    bool Init() override;
    void OnClickUpdateNickName();

    engine::ui::TextInput* Input() const { return m_input.get(); }

private:
    engine::Ref<engine::ui::TextInput> m_input;
    std::string m_initialText;
};
