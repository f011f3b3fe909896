#pragma once
// VxCellPickaxe: a pickaxe item and the owned count, white while some are owned and red at none.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxCellPickaxe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPickaxe, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_pickaxe";

    // A code without an ITEM row keeps the icon and colour empty (logged); the count still works.
    void Init(std::int32_t code);
    void UpdateCount();

private:
    std::int32_t m_code = 0;
};
