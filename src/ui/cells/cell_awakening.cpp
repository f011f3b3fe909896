/*
 * Fills an awakening row in two steps after Init has cached the widgets. SetAwakeningData stores
 * the table row and writes the texts that do not depend on the character; UpdateInfo then reads
 * the character's entry for that row and writes the points, the marks and the chosen grade.
 * UpdateInfo may be repeated whenever the entry changes, without setting the row again.
 */
#include "ui/cells/cell_awakening.h"

#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/option_tables.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/slider_widgets.h"
#include "ui/windows/window_texts.h"

namespace {

// Gives null for an empty name or while no data manager exists; callers then write an empty text.
const VxOptionData* OptionRow(const std::string& name) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return dm && !name.empty() ? dm->GetOptionDataByName(name) : nullptr;
}

// Markup is switched on before the text is set because the value format starts with a colour code
// in square brackets, which would otherwise be shown as text. An absent label is skipped.
void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) {
        l->supportEncoding = true;
        l->text = std::move(text);
    }
}

}  // namespace

void VxCellAwakening::Init() {
    engine::GameObject* self = &gameObject();
    m_labName = VxRowWidgets::Label(self, "lab_option_name");
    m_labValue = VxRowWidgets::Label(self, "lab_option_value");
    engine::GameObject* marks = VxRowWidgets::Find(self, "pos_awake_point");
    m_points = marks ? marks->GetComponent<VxSliderMark>() : nullptr;
    for (int n = 1; n <= GRADES; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        engine::GameObject* toggle = VxRowWidgets::Find(self, "tgl_option_" + std::to_string(n));
        m_toggles[i] = toggle ? toggle->GetComponent<engine::ui::Toggle>() : nullptr;
        m_gradeLabels[i] = VxRowWidgets::Label(self, "lab_option_" + std::to_string(n));
    }
    // Set even when some widgets were not found: each later write checks its own widget, so one
    // absent child does not blank the whole row.
    m_isInit = true;
}

engine::ui::Label* VxCellAwakening::OptionName() const {
    return m_labName.get();
}

engine::ui::Label* VxCellAwakening::OptionValue() const {
    return m_labValue.get();
}

VxSliderMark* VxCellAwakening::PointMarks() const {
    return m_points.get();
}

engine::ui::Toggle* VxCellAwakening::GradeToggle(int n) const {
    // Grades count from 1 and slots from 0: grade 3 reads slot 2, while grades 0 and 4 return null
    // instead of reaching past the array.
    return n >= 1 && n <= GRADES ? m_toggles[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

engine::ui::Label* VxCellAwakening::GradeLabel(int n) const {
    return n >= 1 && n <= GRADES ? m_gradeLabels[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

bool VxCellAwakening::IsReady(std::string_view operation) const {
    if (m_isInit) return true;
    engine::Log::Error("VxCellAwakening: " + std::string(operation) + " before Init");
    return false;
}

void VxCellAwakening::SetAwakeningData(const VxAbilityAwakeningData* row) {
    // Stored before the Init check, so Row() returns it even after a call that came too early. A
    // null row also replaces the old one, which turns UpdateInfo into a no-op.
    m_row = row;
    if (!row || !IsReady("SetAwakeningData")) return;
    const VxOptionData* option = OptionRow(row->OptionName);
    SetText(m_labName, option ? option->GetPlainName() : std::string());
    // The left side starts at 0 until UpdateInfo puts the character's value there; the right side
    // is the option's value at 15 points.
    SetText(m_labValue, VxFormatOrAsIs("[C8BBA7]{0} / {1}", 0,
                                       option ? option->GetScaledValueText(MAX_POINTS) : std::string()));
    for (std::size_t i = 0; i < GRADES; ++i) {
        // A table row with fewer than three options empties the remaining labels: with two
        // options, index 2 gets an empty text.
        const VxOptionData* grade = i < row->Options.size() ? OptionRow(row->Options[i].OptionName) : nullptr;
        SetText(m_gradeLabels[i], grade ? grade->GetValueText(0) : std::string());
    }
}

void VxCellAwakening::UpdateInfo() {
    if (!m_row || !IsReady("UpdateInfo")) return;
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const VxAwakeningInfo* entry = character ? character->GetAwakeningInfo(m_row->UniqueIndex) : nullptr;
    const VxOptionData* option = OptionRow(m_row->OptionName);
    const std::string max = option ? option->GetScaledValueText(MAX_POINTS) : std::string();
    // m_value1 holds the points and m_value2 the chosen grade. Without an entry both are 0.
    const int points = entry ? entry->m_value1 : 0;
    const int grade = entry ? entry->m_value2 : 0;
    if (entry && option)
        SetText(m_labValue, VxFormatOrAsIs("[C8BBA7]{0} / {1}",
                                           option->GetScaledValueText(static_cast<float>(points)), max));
    else
        SetText(m_labValue, VxFormatOrAsIs("[C8BBA7]{0} / {1}", 0, max));
    if (VxSliderMark* marks = m_points.get()) marks->SetActiveCount(points);
    // Exactly one toggle can match: grade 2 turns toggle 2 on and toggles 1 and 3 off, while grade
    // 0 turns all three off.
    for (int n = 1; n <= GRADES; ++n)
        if (engine::ui::Toggle* toggle = GradeToggle(n)) toggle->SetValue(grade == n);
}
