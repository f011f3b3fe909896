#include "data/lang/local_label_line.h"

#include "core/base/setting_manager.h"
#include "engine/ui/label.h"

void VxLocalLabelLine::Awake() {
    VxBehaviour::Awake();
    m_label = GetComponent<engine::ui::Label>();
}

void VxLocalLabelLine::UpdateLang() {
    VxSettingManager* settings = VxSettingManager::Instance();
    const int index = settings ? settings->ReadLanguageIndex() : -1;
    if (!m_label) return;
    m_label->maxLineCount = index == JAPANESE_INDEX ? 1 : 2;
}
