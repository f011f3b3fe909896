#pragma once
// VxCellEquipment: an equipment slot of the growth screens: Init shows the soul button, hides the
// evolution button and empties the option grid; SetItem draws nothing yet.
#include <memory>

#include "engine/object.h"

class VxItemInfo;

class VxCellEquipment : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEquipment, engine::MonoBehaviour)

public:
    void Init();
    void SetItem(const std::shared_ptr<VxItemInfo>& item) { (void)item; }
};
