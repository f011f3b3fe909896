#pragma once
// VxCellCraftItemMaterial: the component a craft material template may carry; it holds nothing and
// draws nothing (the craft cell fills its material cells by child name).
#include "engine/object.h"

class VxCellCraftItemMaterial : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellCraftItemMaterial, engine::MonoBehaviour)
};
