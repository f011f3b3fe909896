#pragma once
// VxCellEnchantViewRecipe: the component an enchant view recipe template may carry; its start and
// frame steps do nothing.
#include "engine/object.h"

class VxCellEnchantViewRecipe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEnchantViewRecipe, engine::MonoBehaviour)
};
