#include "data/lang/lang_label.h"

#include <string>

#include "data/lang/lang_mgr.h"
#include "engine/ui/label.h"

void VxLangLabel::Awake() {
    VxBehaviour::Awake();
    UpdateLang();
}

void VxLangLabel::UpdateLang() {
    if (m_langIdx == 0) return;
    VxLangMgr* lang = VxLangMgr::Instance();
    if (!lang) return;
    engine::ui::Label* label = GetComponent<engine::ui::Label>();
    const std::string text = lang->GetUiText(m_langIdx);
    if (!label || text.empty()) return;
    label->text = text;
    lang->AddLangLabel(this);
}
