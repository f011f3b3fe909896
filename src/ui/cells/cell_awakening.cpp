#include "ui/cells/cell_awakening.h"

#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/controls.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/slider_widgets.h"
#include "ui/windows/window_texts.h"

namespace {

const VxOptionData* OptionRow(const std::string& name) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return dm && !name.empty() ? dm->GetOptionDataByName(name) : nullptr;
}

}  // namespace

void VxCellAwakening::SetAwakeningData(const VxAbilityAwakeningData* row) {
    m_row = row;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    const VxOptionData* option = OptionRow(row->OptionName);
    VxRowWidgets::SetText(self, "lab_option_name", option ? option->GetPlainName() : std::string());
    VxRowWidgets::SetText(self, "lab_option_value",
                          VxFormatOrAsIs("[C8BBA7]{0} / {1}", 0,
                                         option ? option->GetScaledValueText(MAX_POINTS) : std::string()));
    for (std::size_t i = 0; i < 3; ++i) {
        const VxOptionData* grade = i < row->Options.size() ? OptionRow(row->Options[i].OptionName) : nullptr;
        VxRowWidgets::SetText(self, "lab_option_" + std::to_string(i + 1),
                              grade ? grade->GetValueText(0) : std::string());
    }
}

void VxCellAwakening::UpdateInfo() {
    if (!m_row) return;
    engine::GameObject* self = &gameObject();
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const VxAwakeningInfo* entry = character ? character->GetAwakeningInfo(m_row->UniqueIndex) : nullptr;
    const VxOptionData* option = OptionRow(m_row->OptionName);
    const std::string max = option ? option->GetScaledValueText(MAX_POINTS) : std::string();
    const int points = entry ? entry->m_value1 : 0;
    const int grade = entry ? entry->m_value2 : 0;
    if (entry && option)
        VxRowWidgets::SetText(
            self, "lab_option_value",
            VxFormatOrAsIs("[C8BBA7]{0} / {1}", option->GetScaledValueText(static_cast<float>(points)), max));
    else
        VxRowWidgets::SetText(self, "lab_option_value", VxFormatOrAsIs("[C8BBA7]{0} / {1}", 0, max));
    if (engine::GameObject* marks = VxRowWidgets::Find(self, "pos_awake_point"))
        if (auto* mark = marks->GetComponent<VxSliderMark>()) mark->SetActiveCount(points);
    for (int n = 1; n <= 3; ++n) {
        engine::GameObject* toggle = VxRowWidgets::Find(self, "tgl_option_" + std::to_string(n));
        if (auto* t = toggle ? toggle->GetComponent<engine::ui::Toggle>() : nullptr) t->SetValue(grade == n);
    }
}
