#pragma once
// VxCellOptionSelect: one line of the automatic option change list: a toggle, the option with its
// value range, and its chance in percent.
#include <string_view>

#include "engine/object.h"

class VxItemOptionGroupData;
class VxOptionData;

class VxCellOptionSelect : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellOptionSelect, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_option_select";

    void Init();
    // The OPTION row named by the group row (none when the table lacks it) and the chance.
    void SetData(const VxItemOptionGroupData* row, float chance);
    // The toggle's value; false without a toggle.
    bool IsSelect() const;
    const VxOptionData* GetOptionData() const { return m_option; }

private:
    const VxItemOptionGroupData* m_row = nullptr;
    const VxOptionData* m_option = nullptr;
};
