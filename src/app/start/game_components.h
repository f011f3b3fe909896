#pragma once
// The game's component list: every component class the templates, scenes and the registry may name,
// registered explicitly (static libraries would drop self-registering objects). The client and the
// game's tests call it next to the engine's own lists.
#include <string>

namespace engine {
class Registry;
namespace host {
struct Hooks;
}
}  // namespace engine

// The application core's components and the neighbours it created (presentation, actors, modes,
// guide, web library, model).
void VxRegisterAppComponents(engine::Registry& registry);
// The presentation's components: shader looks, particle helpers, scene behaviours, the HUD and UI
// model managers (and the face-blink animator state behaviour).
void VxRegisterPresentationComponents(engine::Registry& registry);
// Every game component list known so far; then the links between the layers (VxInstallGameLinks).
void VxRegisterGameComponents(engine::Registry& registry);

// The scene manager's current scene ("SELECT"); empty before the start-up has made the manager or
// entered a scene. The select and standby scenes share the title's map, so the engine's active scene
// cannot tell them apart.
std::string VxCurrentSceneName();
// The client's hooks for the headless main loop: the game's component lists, the scene the status
// line names, and the network facade's awaited answers for a --fast run.
void VxSetClientHooks(engine::host::Hooks& hooks);
