// vxclient: the headless client. The loop, its options and exit codes live in engine_host; the game
// adds its component lists and its scene names, and the boot scene's application object starts
// everything else.
#include "app/start/game_components.h"
#include "engine/host/host.h"

int main(int argc, char** argv) {
    engine::host::Hooks hooks;
    VxSetClientHooks(hooks);
    return engine::host::Main(argc, argv, hooks);
}
