#pragma once
// VxCellAwakening: one option row of an awakening slot ("gui/cell_awakening"): the option, its points
// against the maximum, the point marks and the three grade options.
//
// Decisions:
// - A row shown before Init is logged as an error and left blank: the widgets come from Init only.
#include <array>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"

class VxAbilityAwakeningData;
class VxSliderMark;
namespace engine::ui {
class Label;
class Toggle;
}  // namespace engine::ui

class VxCellAwakening : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellAwakening, engine::MonoBehaviour)

public:
    static constexpr int MAX_POINTS = 15;
    static constexpr int GRADES = 3;

    // Finds the option name and value labels, the point marks "pos_awake_point", and per grade n (1 to
    // 3) the toggle "tgl_option_{n}" and the label "lab_option_{n}".
    void Init();
    void SetAwakeningData(const VxAbilityAwakeningData* row);
    void UpdateInfo();
    const VxAbilityAwakeningData* Row() const { return m_row; }

    engine::ui::Label* OptionName() const;
    engine::ui::Label* OptionValue() const;
    VxSliderMark* PointMarks() const;
    // Grade n, 1 to 3; none outside.
    engine::ui::Toggle* GradeToggle(int n) const;
    engine::ui::Label* GradeLabel(int n) const;

private:
    bool IsReady(std::string_view operation) const;

    const VxAbilityAwakeningData* m_row = nullptr;
    bool m_isInit = false;
    engine::Ref<engine::ui::Label> m_labName, m_labValue;
    engine::Ref<VxSliderMark> m_points;
    std::array<engine::Ref<engine::ui::Toggle>, GRADES> m_toggles;
    std::array<engine::Ref<engine::ui::Label>, GRADES> m_gradeLabels;
};
