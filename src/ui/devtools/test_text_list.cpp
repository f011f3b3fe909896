#include "ui/devtools/test_text_list.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/ui/tween.h"

void VxTestTextList::Start() {
    if (engine::ui::TextList* list = m_textList.get()) list->Add(SAMPLE_NOTICE);
}
#endif
