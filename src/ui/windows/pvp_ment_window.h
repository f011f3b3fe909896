#pragma once
// VxPvpMentWindow: the duel comment entry ("root_pvp_ment"): an unchanged comment sends nothing, one
// with a blocked word is refused (text 104); the answer's handler closes the window.
#include <string>

#include "ui/framework/window.h"

class VxPvpMentWindow : public VxWindow {
    ENGINE_COMPONENT(VxPvpMentWindow, VxWindow)

public:
    static constexpr int TEXT_SLANG = 104;

    bool Init() override;
    void OnClickOk();

private:
    std::string m_oldMent;
};
