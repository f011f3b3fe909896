#pragma once
// The game's component list: every component class the templates, scenes and the registry may name,
// registered explicitly (static libraries would drop self-registering objects). The client and the
// game's tests call it next to the engine's own lists.
namespace engine {
class Registry;
}

// The application core's components and the neighbours it created (presentation, actors, modes,
// guide, web library, model).
void VxRegisterAppComponents(engine::Registry& registry);
// Every game component list known so far; then the links between the layers (VxInstallGameLinks).
void VxRegisterGameComponents(engine::Registry& registry);
