#pragma once
// VxToolActionMode (development builds only): the hunter alone on the hunting map of the current
// stage, for the tool-action scene that shows unit actions. READY moves on to PLAY one frame later by
// itself; nothing is sent to a server.
#include "core/base/build_config.h"

#if VX_DEVELOPMENT_TOOLS

#include "modes/dungeon_mode.h"

class VxToolActionMode : public VxDungeonMode {
    ENGINE_COMPONENT(VxToolActionMode, VxDungeonMode)

public:
    engine::Routine OnEnter() override;
    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override;

private:
    engine::Routine CoReady();
};

#endif
