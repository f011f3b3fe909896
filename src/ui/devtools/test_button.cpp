#include "ui/devtools/test_button.h"
#if VX_DEVELOPMENT_TOOLS
#include "ui/framework/button_ex.h"

void VxTestButton::Start() {
    if (VxButtonEx* button = m_button.get())
        button->SetPressedAction([this] { return OnPressRepeat(); }, [this] { OnPressEnd(); });
}

bool VxTestButton::OnPressRepeat() {
    ++m_pressCount;
    return true;
}
#endif
