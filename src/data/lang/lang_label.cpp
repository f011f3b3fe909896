#include "data/lang/lang_label.h"

#include <string>

#include "data/lang/lang_mgr.h"
#include "engine/ui/controls.h"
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
    if (auto* input = GetComponent<engine::ui::TextInput>()) {
        if (!m_presetSet || input->value() == m_preset) {
            input->SetValue(text);
            m_preset = input->value();
            m_presetSet = true;
        }
    }
    lang->AddLangLabel(this);
}
