#include "ui/main/dev_damage_print.h"

#if VX_DEVELOPMENT_TOOLS
#include "core/util/string_format.h"

void VxDevDamagePrint::Awake() {
    VxBehaviour::Awake();
    ClearDamageList();
}

void VxDevDamagePrint::AddDamage(double damage) {
    m_damages.push_back(damage);
    while (m_damages.size() > m_labLastDamages.size()) m_damages.pop_front();
    ClearDamageList();
    for (std::size_t i = 0; i < m_damages.size(); ++i)
        if (engine::ui::Label* label = m_labLastDamages[i].get())
            label->text = VxStringFormat::Format("{0:n0}", m_damages[i]);
}

void VxDevDamagePrint::AddText(std::string line) {
    m_texts.push_back(std::move(line));
    while (m_texts.size() > m_labLastDamages.size()) m_texts.pop_front();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if (engine::ui::Label* label = m_labLastDamages[i].get()) label->text = m_texts[i];
}

void VxDevDamagePrint::ClearDamageList() {
    for (auto& label : m_labLastDamages)
        if (label) label->text.clear();
}

void VxDevDamagePrint::ClearTextList() {
    m_texts.clear();
    ClearDamageList();
}
#endif
