#pragma once
// The item cell components that templates name, for the component registry.
namespace engine {
class Registry;
}

void VxRegisterCellComponents(engine::Registry& registry);
