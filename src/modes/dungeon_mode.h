#pragma once
// VxDungeonMode: what the timed dungeon runs share on the game mode base: the count-down of the run's
// limit, the steps of entering, updating and leaving PLAY, the clear and fail set-ups, the camera
// following once the hunter crosses the start line, and the delayed leave request. The gateway,
// element, treasure (through VxWaveFightMode), chicken world and world boss modes derive from it, and
// the development test and tool-action modes use its helpers.
//
// Decisions:
// - The hunter's in-play mark is its stat block's tick switch (VxUnitStats::SetTickEnabled).
// - Every step that needs the own hunter is skipped while there is none; an entry without a current
//   character sets nothing up and says so.
// - Each play frame ticks the main window's play-panel cells along with its cool-down display (as the
//   stage does), so the play panel's cool-downs run in a dungeon too.
#include <cstdint>
#include <functional>

#include "engine/routine.h"
#include "modes/game_mode.h"
#include "wire/messages/dungeon_type.h"

class VxAgentSpot;
class VxCharacterInfo;
class VxHunterActor;

class VxDungeonMode : public VxGameMode {
    ENGINE_COMPONENT(VxDungeonMode, VxGameMode)

public:
    // The run's set-up when there is a current character (without one a warning names the mode and
    // nothing is set up: no scene enters a run without one), then one frame's wait.
    engine::Routine OnEnter() override;

    static constexpr float START_Z = -10.0f;
    static constexpr float CAMERA_FRONT = 2.0f;
    static constexpr float FAIL_FREEZE = 0.5f;
    static constexpr float WAVE_FAIL_LEAVE_DELAY = 3.0f;
    static constexpr float REPORTED_FAIL_LEAVE_DELAY = 2.0f;
    static constexpr int HUNTER_TEAM = 1;
    static constexpr int ENEMY_TEAM = 2;

    // The dungeon-ready answer's handler: PLAY, not forced.
    void StartBattle() { SetNextState(VxGameModeState::PLAY); }
    // When time is left: it goes down by the frame's scaled time and the limit bar shows the new
    // remaining over full time; at 0 or below nothing changes.
    void UpdateLimitTime();
    float LimitTime() const { return m_limitTime; }
    float MaxLimitTime() const { return m_maxLimitTime; }

protected:
    // The mode's entry set-up, in one frame.
    virtual void SetUpRun() {}

    static VxHunterActor* Hunter();
    void SetLimit(float seconds) { m_limitTime = m_maxLimitTime = seconds; }
    // The configured wait between a won fight and its leave request.
    static float ContentsClearTime();

    // Entry pieces: the map manager and the own hunter; the hunter's stats from the character, every
    // skill ready and full HP; the run's record count to the spots; the camera placed for the origin
    // with following off (the start spot).
    static VxHunterActor* CreateHunter();
    static void RecomputeHunter();
    void GiveSpotsTheRecordCount();
    static void StartSpotCamera();

    // PLAY ENTER after the mode's own first steps: the passives' stage-start hook, the play flag and
    // full bars, the camera on the hunter, team 1 to SPAWN, following (at once, or by CoPlay once the
    // hunter crosses z 0), HP recovery, touch input and the in-play mark.
    void EnterPlay(bool followAtOnce);
    void ExitPlay();
    static void TickSkillCells();
    // The own hunter's in-play mark.
    static void SetHunterInPlay(bool on);
    // The main window's boss bar full (the chests or chickens left).
    static void ShowBossBarFull();
    // The wave fight's PLAY update: count-down, the mode's generation step, the skill cells, then
    // CLEAR when team 2 is all dead and the spots hold nothing (the fail test is then skipped), else
    // creation on again; FAIL when the hunter is dead or the time is out.
    void UpdateWaveFight();
    virtual void GenerateStep() {}

    // CLEAR ENTER: HP recovery off, the hunter's HP bar full, following off.
    static void EnterClear();
    // FAIL ENTER: automatic control off, HP recovery off, the frame freeze, following off; the hunter
    // reserved to RETURN when asked.
    static void EnterFail(bool reserveReturn);
    static void ExitFail();

    // The gateway and element fights' ends: CLEAR sends VICTORY after the configured clear wait
    // (CoClear), FAIL sends DEFEAT after 3 s (CoFail), each with the index read when it is sent.
    using IndexFn = std::uint64_t (*)();
    void EnterWavePlay();
    void EnterWaveClear(VxDungeonType kind, IndexFn index);
    void EnterWaveFail(VxDungeonType kind, IndexFn index);

    // The treasure and chicken world ends, both reported as won: CLEAR sends at once, FAIL reserves
    // RETURN for the hunter and sends 2 s later (CoFail).
    using SendFn = void (*)();
    static void EnterReportedClear(SendFn send);
    void EnterReportedFail(SendFn send);

    // Sends after that many seconds of scaled time, as a routine of this mode under that name.
    void SendAfter(const char* name, float seconds, std::function<void()> send);
    engine::Routine CoPlay();

    float m_limitTime = 0;
    float m_maxLimitTime = 0;

private:
    engine::Routine CoSendAfter(float seconds, std::function<void()> send);
};
