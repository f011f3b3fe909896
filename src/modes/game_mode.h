#pragma once
// VxGameMode: base of every game mode. A mode is a component on the mode manager's object with a small
// state machine over VxGameModeState whose handlers are its own operations named "{STATE}_{PHASE}"
// (READY_ENTER ... GIVE_UP_EXIT), bound on its run-time class, so a derived mode's override is the one
// that runs; the manager runs its enter and exit routines and ticks it. The base does nothing in any
// state except GIVE_UP, whose ENTER sends the own hunter home (RETURN). VxEmptyMode is the mode that is
// current before any scene entered one.
//
// Decisions:
// - Handlers are virtual members listed once in the base's named-operation table; a derived mode only
//   overrides the ones it needs.
// - A request always records the wanted state (the last request before a tick wins, even one asking
//   for the current state); a forced request also marks the current state MAX so the next change runs
//   EXIT and ENTER again.
// - Give-up acts only in READY or PLAY (CanGiveUp): in CLEAR and FAIL the run's own leave request is
//   already on its way, and a second one would report the run twice.
// - RefreshHunterSkills skips a preset entry whose item's skill key finds no skill row, as it skips one
//   whose item row or owned item is missing.
#include <cstdint>

#include "core/base/vxtl.h"
#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/named_ops.h"
#include "engine/routine.h"

class VxAgentSpot;
class VxCharacterInfo;

// 12 is not a state: MAX, the forced re-entry marker, is 13.
// clang-format off
#define VX_GAME_MODE_STATES(X)                                                                          \
    X(NONE, 0)                                                                                          \
    X(READY, 1) X(PLAY, 2) X(WAIT, 3) X(TRANSITION, 4) X(TRANSITION_CLEAR, 5) X(TRANSITION_FAIL, 6)    \
        X(GIVE_UP, 7) X(NEXT, 8) X(RESULT, 9) X(CLEAR, 10) X(FAIL, 11) X(MAX, 13)
// clang-format on
ENGINE_ENUM(VxGameModeState, std::int32_t, VX_GAME_MODE_STATES)

class VxGameMode : public VxBehaviour {
    ENGINE_COMPONENT(VxGameMode, VxBehaviour)
    ENGINE_NAMED_OPS(VxGameMode, VxBehaviour, void(),
                     (READY_ENTER)(READY_UPDATE)(READY_EXIT)(PLAY_ENTER)(PLAY_UPDATE)(PLAY_EXIT),
                     (WAIT_ENTER)(WAIT_UPDATE)(WAIT_EXIT)(CLEAR_ENTER)(CLEAR_UPDATE)(CLEAR_EXIT),
                     (FAIL_ENTER)(FAIL_UPDATE)(FAIL_EXIT)(NEXT_ENTER)(NEXT_UPDATE)(NEXT_EXIT),
                     (RESULT_ENTER)(RESULT_UPDATE)(RESULT_EXIT)(TRANSITION_ENTER)(TRANSITION_UPDATE),
                     (TRANSITION_EXIT)(TRANSITION_CLEAR_ENTER)(TRANSITION_CLEAR_UPDATE),
                     (TRANSITION_CLEAR_EXIT)(TRANSITION_FAIL_ENTER)(TRANSITION_FAIL_UPDATE),
                     (TRANSITION_FAIL_EXIT)(GIVE_UP_ENTER)(GIVE_UP_UPDATE)(GIVE_UP_EXIT))

public:
    // Run by the mode manager as its own routines when a scene enters or leaves the mode; the base
    // waits one frame.
    virtual engine::Routine OnEnter();
    virtual engine::Routine OnExit();
    // Once per frame: a pending change, then the bound UPDATE handler.
    virtual void Tick();

    // MAX between a forced request and the next tick.
    VxGameModeState CurrentState() const { return m_currentState; }
    VxGameModeState NextState() const { return m_nextState; }
    bool IsReserveTown() const { return m_isReserveTown; }
    void ToggleReserveTown() { m_isReserveTown = !m_isReserveTown; }
    std::int32_t MonsterCount() const { return m_monsterCount; }

    // Records the request; force also marks the current state MAX. Nothing runs until ChangeUpdate.
    void SetNextState(VxGameModeState state, bool force = false);
    // Performs a pending change: the old state's bound EXIT (the state already reads as the new one),
    // then the new state's handlers are bound and its ENTER runs.
    void ChangeUpdate();
    void ChangeUpdateImmediate(VxGameModeState state);
    // The give-up button acts only now (READY or PLAY).
    virtual bool CanGiveUp() const;
    // The give-up button: GIVE_UP is requested; refused (false) when CanGiveUp is false.
    virtual bool GiveUp();
    // The current state becomes NONE; no handler runs, the request and the bound handlers stay.
    void InitState() { m_currentState = VxGameModeState::NONE; }
    // Stops every routine running on this mode (not the manager's routines that run its enter and exit).
    void Stop() { StopAllRoutines(); }
    // The own hunter's skills rebuilt from the selected skill preset, then the main window's skill
    // cells refreshed.
    void RefreshHunterSkills();
    // The selected character and the map's spawn spot; none while they do not exist.
    static VxCharacterInfo* Character();
    static VxAgentSpot* Spot();

    virtual void READY_ENTER() {}
    virtual void READY_UPDATE() {}
    virtual void READY_EXIT() {}
    virtual void PLAY_ENTER() {}
    virtual void PLAY_UPDATE() {}
    virtual void PLAY_EXIT() {}
    virtual void WAIT_ENTER() {}
    virtual void WAIT_UPDATE() {}
    virtual void WAIT_EXIT() {}
    virtual void CLEAR_ENTER() {}
    virtual void CLEAR_UPDATE() {}
    virtual void CLEAR_EXIT() {}
    virtual void FAIL_ENTER() {}
    virtual void FAIL_UPDATE() {}
    virtual void FAIL_EXIT() {}
    virtual void NEXT_ENTER() {}
    virtual void NEXT_UPDATE() {}
    virtual void NEXT_EXIT() {}
    virtual void RESULT_ENTER() {}
    virtual void RESULT_UPDATE() {}
    virtual void RESULT_EXIT() {}
    virtual void TRANSITION_ENTER() {}
    virtual void TRANSITION_UPDATE() {}
    virtual void TRANSITION_EXIT() {}
    virtual void TRANSITION_CLEAR_ENTER() {}
    virtual void TRANSITION_CLEAR_UPDATE() {}
    virtual void TRANSITION_CLEAR_EXIT() {}
    virtual void TRANSITION_FAIL_ENTER() {}
    virtual void TRANSITION_FAIL_UPDATE() {}
    virtual void TRANSITION_FAIL_EXIT() {}
    // The own hunter goes to RETURN; the requester of GIVE_UP sends the matching leave request itself.
    virtual void GIVE_UP_ENTER();
    virtual void GIVE_UP_UPDATE() {}
    virtual void GIVE_UP_EXIT() {}

protected:
    VxGameModeState m_currentState = VxGameModeState::NONE;
    VxGameModeState m_nextState = VxGameModeState::NONE;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();
    bool m_isReserveTown = false;
    // Set by a derived mode from the manager's queue count when it loads a run.
    std::int32_t m_monsterCount = 0;
};

// The mode current while no scene has entered one; its enter routine is the base's one-frame wait.
class VxEmptyMode : public VxGameMode {
    ENGINE_COMPONENT(VxEmptyMode, VxGameMode)

public:
    // Stops this mode's routines, then waits one frame.
    engine::Routine OnExit() override;
};
