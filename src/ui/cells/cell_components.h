#pragma once
// The item cell components that templates name, for the component registry, and every resource the
// cells and the option chance window name (templates, materials, sound effects), in one list
// that a content test loads.
#include <array>
#include <string_view>

namespace engine {
class Registry;
}

void VxRegisterCellComponents(engine::Registry& registry);

struct VxCellResource {
    enum class Kind { TEMPLATE, MATERIAL, SOUND_FX };
    Kind kind;
    std::string_view name;  // a resource path; a sound effect by its name under "sound/fx/"
};

extern const std::array<VxCellResource, 34> VX_CELL_RESOURCES;
// The general texts the cells format, each with one "{0}".
extern const std::array<int, 4> VX_CELL_TEXTS;
