#pragma once
// VxCellAwakening: one option row of an awakening slot ("gui/cell_awakening"): the option, its points
// against the maximum, the point marks and the three grade options.
#include <string_view>

#include "engine/object.h"

class VxAbilityAwakeningData;

class VxCellAwakening : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellAwakening, engine::MonoBehaviour)

public:
    static constexpr int MAX_POINTS = 15;

    void Init() {}
    void SetAwakeningData(const VxAbilityAwakeningData* row);
    void UpdateInfo();
    const VxAbilityAwakeningData* Row() const { return m_row; }

private:
    const VxAbilityAwakeningData* m_row = nullptr;
};
