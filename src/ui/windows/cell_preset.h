#pragma once
// VxCellPreset: a preset marker: its number, or a lock while the preset is not open, and a selection
// mark for the owner to switch.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"

class VxCellPreset : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPreset, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_preset";

    // Finds "lab_num", "lock" and "spr_select" below the cell.
    void Init();
    // Locked: the number hidden and the lock shown; open: the reverse.
    void SetLock(bool locked);

    engine::GameObject* SelectMark() const { return m_goSelect.get(); }

private:
    engine::Ref<engine::GameObject> m_goNum;
    engine::Ref<engine::GameObject> m_goLock;
    engine::Ref<engine::GameObject> m_goSelect;
};
