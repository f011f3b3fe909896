#pragma once
// VxStageMode: the main hunt of the main scene. A run is opened by a ready request and closed by a
// leave request: READY sends the ready request and the answer starts PLAY, where the hunter walks
// through the stage while the spawn spot sends its monsters (or the boss of the next stage, called by
// the main window or at once with the automatic boss toggle); every monster dead and the spot clear is
// CLEAR, the hunter dead is FAIL. One second later the leave request goes out; its answer moves the
// mode to a transition (VICTORY, CLEAR, anything else), which fades the view out and sends the enter
// request for the next run, and the enter answer forces NEXT, which reloads the stage in place and
// returns to READY. The skills' remaining cool times are saved at CLEAR and when the scene leaves, and
// put back after a farming reload and when the scene enters.
//
// Decisions:
// - The hunter's skills are the slots of its stat block's skill list; save and load go by position in
//   that list.
// - The requests go through Requests() (the network facade unless a caller replaces them), the main
//   window, the auto-hunt window and the game view's fades through Links(); a link that is not
//   installed is logged once by name and skipped (a fade not installed ends at once).
// - A refused enter, ready or leave answer calls RecoverFromRefusal: the view fades in and READY is
//   forced for the current stage (the ready request goes out again), so the screen is never left
//   covered and the run is never stuck. A refused portal jump (from PLAY) only fades in: the run goes
//   on.
// - The stage's give-up request and the automatic boss switch-off are the mode's own (GiveUp), so the
//   main window's button has the one path of every mode.
// - Without a current character the enter routine loads nothing (a warning says so).
// - The full clean-up of a reload releases unreferenced resources and collects memory in the same
//   frames whether or not the pool and cache were cleared.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>
#include "data/kinds/menu_button_state.h"

#include "data/kinds/menu_button_state.h"
#include "engine/enum_names.h"
#include "engine/routine.h"
#include "model/character_info.h"
#include "modes/game_mode.h"
#include "wire/messages/battle_result.h"

class VxHunterActor;

// The host requests of a stage run.
struct VxStageRequests {
    std::function<void(std::uint64_t stage)> ready;
    std::function<void(VxBattleResult result, std::uint64_t stage)> leave;
    std::function<void(std::uint64_t stage)> enter;
};

// What the stage mode asks of the windows above it. Each installed call skips itself while its window
// does not exist.
struct VxStageModeLinks {
    // The main window.
    std::function<void(bool blocked)> setBlockSkillPreset;
    std::function<void(bool playing)> setPlaying;
    std::function<bool()> isAutoBoss;
    std::function<void(bool on)> setAutoBoss;
    std::function<void(VxMenuButtonState state)> setBossCallButtonState;
    // The four per-frame cool-down ticks of the skill cells.
    std::function<void()> tickSkillCooldowns;
    std::function<void()> updateMyHp;
    std::function<void()> updateStage;
    std::function<void()> playWarningFx;
    std::function<void()> updateWindow;
    std::function<void()> refresh;
    // The auto-hunt window, closed when open.
    std::function<void()> closeAutoHuntWindow;
    // The game view's cover.
    std::function<engine::Routine()> screenFadeOut;
    std::function<engine::Routine()> screenFadeIn;
};

class VxStageMode : public VxGameMode {
    ENGINE_COMPONENT(VxStageMode, VxGameMode)
    ENGINE_NAMED_OPS(VxStageMode, VxGameMode, engine::Routine(),
                     (CoPlay)(CoClear)(CoFail)(CoTransition)(CoTransitionClear)(CoTransitionFail)(CoNext))

public:
    static constexpr std::uint64_t LAST_STAGE = VxCharacterInfo::LAST_STAGE;
    static constexpr std::uint64_t FIRST_STAGE = 1;
    // A stage with id % STAGE_BLOCK == 1 starts a block and takes the full clean-up.
    static constexpr std::uint64_t STAGE_BLOCK = 20;
    static constexpr float FREEZE_ON_DEATH = 0.5f;
    static constexpr float LEAVE_DELAY = 1.0f;
    static constexpr float CAMERA_FRONT = 2.0f;
    // A kept-visible full bar (a rate above 1).
    static constexpr float FULL_HP_BAR = 100.0f;
    static constexpr float START_Z = -10.0f;
    static constexpr int HUNTER_TEAM = 1;
    static constexpr int ENEMY_TEAM = 2;
    // The routines stopped by StopStageRoutines, in that order.
    static constexpr std::string_view STAGE_ROUTINES[] = {
        "CoTransition", "CoTransitionFail", "CoTransitionClear", "CoNext", "OnEnter",
        "OnExit",       "CoPlay",           "CoClear",           "CoFail"};

    static VxStageModeLinks& Links() {
        static VxStageModeLinks links;
        return links;
    }
    // Through the network facade.
    static VxStageRequests NetRequests();
    static VxStageRequests& Requests() {
        static VxStageRequests requests = NetRequests();
        return requests;
    }

    engine::Routine OnEnter() override;
    engine::Routine OnExit() override;

    // The ready answer (result 0, kind STAGE): PLAY.
    void StartBattle() { SetNextState(VxGameModeState::PLAY); }
    // The spawn spot placed the stage boss.
    void ApearBossMonster();
    void SaveStats();
    void LoadStats();
    // The boss call: the next load cleans up fully.
    void ResetSaveStage();
    void StopStageRoutines();
    // After the failure box of a refused enter, ready or leave answer: the view fades in and READY is
    // forced for the current stage.
    void RecoverFromRefusal();
    // The give-up button for the stage: GIVE_UP, the automatic boss off, the DEFEAT leave request.
    // Refused (false) outside READY and PLAY.
    bool GiveUp() override;

    // The current stage and the highest reached (0 without a character).
    static std::uint64_t CurrentStage();
    // min(highest reached + 1, 4000).
    static std::uint64_t BossStage();
    // The stage a failed run enters again: the boss stage after a boss call, else one below, never
    // below 1.
    static std::uint64_t StageAfterFail(std::uint64_t current, bool bossRun);
    // Whether a reload of that stage takes the full clean-up.
    static bool IsFullCleanUp(std::uint64_t stage, bool usedPortal, bool stageReset);

    engine::Routine CoPlay();
    engine::Routine CoClear();
    engine::Routine CoFail();
    engine::Routine CoTransition();
    engine::Routine CoTransitionClear();
    engine::Routine CoTransitionFail();
    engine::Routine CoNext();

    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override;
    void CLEAR_ENTER() override;
    void FAIL_ENTER() override;
    void FAIL_EXIT() override;
    void TRANSITION_ENTER() override;
    void TRANSITION_CLEAR_ENTER() override;
    void TRANSITION_FAIL_ENTER() override;
    void NEXT_ENTER() override;

    bool IsCreatedBossMonster() const { return m_isCreatedBossMonster; }
    const std::vector<float>& SavedCoolTimes() const { return m_savedCoolTimes; }
    std::uint64_t LoadedStageId() const { return m_loadedStageId; }
    bool IsStageReset() const { return m_isStageReset; }
    bool IsUsedPortal() const { return m_isUsedPortal; }
    // The stage portal window sent the enter request.
    void SetUsedPortal(bool used) { m_isUsedPortal = used; }

protected:
    // The stage's monsters, map and camera for a run (shared by the enter and next routines).
    void LoadStageRun();
    static VxHunterActor* Hunter();
    engine::Routine FadeOut();
    engine::Routine FadeIn();
    void SendLeave(VxBattleResult result);
    void SendEnter(std::uint64_t stage);

    engine::WaitSeconds m_waitOneSecond{LEAVE_DELAY};
    bool m_isCreatedBossMonster = false;
    std::vector<float> m_savedCoolTimes;
    bool m_isUsedPortal = false;
    bool m_isStageReset = false;
    std::uint64_t m_loadedStageId = 0;
};
