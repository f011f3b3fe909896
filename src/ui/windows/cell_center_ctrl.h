#pragma once
// VxCellCenterCtrl: on a list cell, scrolls its list so that the cell is centred when the cell starts:
// through the list's centre-on-child component when there is one (a disabled one means no centring),
// else by springing the clipping panel to the cell.
#include "core/util/behaviour.h"

class VxCellCenterCtrl : public VxBehaviour {
    ENGINE_COMPONENT(VxCellCenterCtrl, VxBehaviour)

public:
    static constexpr float SPRING_STRENGTH = 6.0f;

    void Start() override;
};
