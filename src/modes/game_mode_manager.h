#pragma once
// VxGameModeManager: one instance of every game mode, the current mode, its enter and exit routines
// and its tick. So far Init, the current mode type and the enter and exit routines exist; the mode
// table is filled when the mode classes are built, so every entry is empty for now and entering a
// mode only records its type.
#include "app/core/singleton.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "data/kinds/game_mode_type.h"

class VxGameModeManager : public VxMonoSingletonGeneratable<VxGameModeManager> {
    ENGINE_COMPONENT(VxGameModeManager, engine::MonoBehaviour)

public:
    // Makes the (empty) NONE mode current; returns true. The eight mode components are added once
    // their classes exist.
    bool Init();
    // Ticks the current mode; there is none yet.
    void Tick() {}

    VxGameModeType GetCurrentModeType() const { return m_currentModeType; }
    // The scene's enter sequence: the type becomes current (even with an empty table entry) and the
    // entry's own enter routine runs; with an empty entry the routine ends at once. A type outside
    // the table is refused and leaves the current type as it was.
    engine::Routine OnEnter(VxGameModeType type);
    // The scene's exit sequence: the current mode's exit routine; the current type stays.
    engine::Routine OnExit();

private:
    VxGameModeType m_currentModeType = VxGameModeType::NONE;
};
