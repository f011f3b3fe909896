#pragma once
// VxSkillBookMixWindow: a window opened from the template "root_skill_book_mix". The bare class for now: the
// window manager opens, stacks and closes it; its own contents are added with the window itself.
#include "ui/framework/window.h"

class VxSkillBookMixWindow : public VxWindow {
    ENGINE_COMPONENT(VxSkillBookMixWindow, VxWindow)

public:
    // Redraws the mix lists from the owned items (the lists come with the window's contents).
    virtual void Refresh() { UpdateWindow(); }
};
