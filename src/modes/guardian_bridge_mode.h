#pragma once
// VxGuardianBridgeMode: the guarded-bridge lane battle. The player's champion and an enemy champion
// fight along one lane; each side has a nexus, three towers and minion waves, and the side whose nexus
// falls first loses. The battle lasts at most 300 s; time running out while both nexuses stand loses.
// The entry finds the lane's spots, reads the settings file, builds both champions, nexuses and towers;
// READY asks the server to start the run, whose answer (StartBattle) starts the waves and, 2 s plus the
// settings' champion wait later, PLAY; the end test requests CLEAR or FAIL, and 2 s after either the
// leave request reports the result.
//
// Unit set-up (also the lane's minion waves): lane units are monsters of fixed rows (nexus, tower,
// melee and ranged minion per side) whose attack and HP are percents of the stage row's values of the
// kind; each gets its damage reductions by attacker kind and the hit table entries of its own kind.
//
// Decisions:
// - The battle HUD lives above this layer and is reached through VxGuardianBridgeHudLinks (installed
//   with the game's links); a HUD that is not open, or a link not installed, skips every HUD step.
// - A refused settings file, a missing stage row, a missing spot or a missing unit row stops the entry
//   (or the wave round) with an error naming what is missing, before any further unit is made; a
//   battle whose entry failed never ends by itself, so it reports neither victory nor defeat.
// - A champion is "in play" through its stat block's tick mark, which gates its skill cool times and
//   timed modifiers.
// - The entered stage is read through EnteredStage (the dungeon state's guarded-bridge run id).
// - The own and the enemy waves are one routine, CoMinionWave(team), not two: both sides' waves run
//   under one name, so EndBattle stops every running wave of both and nothing else.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/unit_stats.h"
#include "data/tables/dungeon_tables.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "modes/game_mode.h"
#include "modes/guardian_bridge_settings.h"
#include "wire/messages/battle_result.h"

class VxBridgeHunterActor;
class VxGuardianBridgeMode;
class VxMonsterActor;
class VxUnitActor;
namespace engine {
class GameObject;
}

// What the mode asks of the battle HUD; each step does nothing while no HUD is open.
struct VxGuardianBridgeHudLinks {
    std::function<bool()> isOpen;
    // The current character on the HUD's player lists (team 1 flag false, team 2 flag true).
    std::function<void()> addPlayers;
    // The HUD's own set-up from this mode's units: skill slots, prints, toggles, the actions it follows.
    std::function<void(VxGuardianBridgeMode& mode)> setupHud;
    std::function<void(float seconds)> setLimitTime;
    std::function<void(std::int32_t team, float mark)> setPositionMark;
    std::function<void(bool visible)> setVisibleGiveUpButton;
    std::function<void()> tickSkillSlot;
    std::function<void(float rate)> setEnemyChampSkillCool;
    // Not the HUD's: the world-boss result window opened (with the main window's navigation bar
    // refreshed); installed with the game's links.
    std::function<void()> showWorldBossResult;
};

class VxGuardianBridgeMode : public VxGameMode {
    ENGINE_COMPONENT(VxGuardianBridgeMode, VxGameMode)

public:
    static constexpr float LIMIT_TIME = 300.0f;
    static constexpr float START_WAIT = 2.0f;   // server answer to the camera's follow speed
    static constexpr float RESULT_WAIT = 2.0f;  // CLEAR/FAIL to the leave request
    static constexpr float START_FOLLOW_SPEED = 5.0f;
    static constexpr float LANE_LENGTH = 200.0f;  // between the two champion spots along z
    static constexpr float HOLD_DISTANCE = 210.0f;
    static constexpr float MINION_MOVE_SPEED = 5.0f;
    static constexpr float ENEMY_CHAMP_MOVE_SPEED = 8.0f;
    static constexpr float ENEMY_CHAMP_EXTRA_SPEED = 4.0f;
    static constexpr const char* WAVE_ROUTINE = "CoMinionWave";
    static constexpr const char* SPOT_ROOT = "SPOT_INFO";
    // Unit rows.
    static constexpr std::int32_t MY_NEXUS_ROW = 10000001;
    static constexpr std::int32_t ENEMY_NEXUS_ROW = 11000001;
    static constexpr std::int32_t MY_TOWER_ROW = 20000001;
    static constexpr std::int32_t ENEMY_TOWER_ROW = 20000002;
    static constexpr std::int32_t MY_MELEE_ROW = 30000001;
    static constexpr std::int32_t MY_RANGE_ROW = 31000001;
    static constexpr std::int32_t ENEMY_MELEE_ROW = 40000001;
    static constexpr std::int32_t ENEMY_RANGE_ROW = 41000001;

    static VxGuardianBridgeHudLinks& HudLinks() {
        static VxGuardianBridgeHudLinks links;
        return links;
    }

    engine::Routine OnEnter() override;
    engine::Routine OnExit() override;
    // The base tick, then the HUD's two position marks.
    void Tick() override;

    // The server accepted the run.
    void StartBattle();
    // The HUD's player lists, then its set-up.
    void UpdatePlayer();
    void SetupHud();
    // Rebuilds the whole battle in place, with the stage of the settings' level.
    void ResetGuardianBridge();
    // 2 s later, the world-boss result window.
    void ShowWorldBossResult();

    void READY_ENTER() override;
    void READY_UPDATE() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override;
    void CLEAR_ENTER() override;
    void FAIL_ENTER() override;

    // What the camera follows in PLAY: the own champion while it lives; else the enemy champion while
    // it lives; else the first living own lane minion; else the own champion.
    VxUnitActor* CameraTarget() const;

    // The mark of a z on the lane measured from the champion spot it walks towards: 0 at the other
    // spot, 1 at that one.
    static float PositionMark(float z, float targetSpotZ);

    VxGuardianBridgeSettings m_settingInfo;
    float m_limitTime = 0;
    engine::Ref<engine::GameObject> m_spotRoot;
    engine::Ref<engine::GameObject> m_myNexusSpot, m_enemyNexusSpot;
    std::vector<engine::Ref<engine::GameObject>> m_myTowerSpots, m_enemyTowerSpots;
    engine::Ref<engine::GameObject> m_myChampSpot, m_enemyChampSpot;
    std::vector<engine::Ref<engine::GameObject>> m_myMinionSpots, m_enemyMinionSpots;
    VxDungeonGuardianBridgeData m_stageData;
    float m_waveTimer = 0;
    engine::Ref<VxUnitActor> m_firstEnemyTower;
    engine::Ref<VxBridgeHunterActor> m_myChamp;
    engine::Ref<VxBridgeHunterActor> m_enemyChamp;
    engine::Ref<VxUnitActor> m_myNexus;
    engine::Ref<VxUnitActor> m_enemyNexus;
    bool m_isStarted = false;

protected:
    // The run id the enter answer stored.
    virtual std::uint64_t EnteredStage() const;
    // Reads the settings file into m_settingInfo; false (logged) for a missing or refused file.
    virtual bool LoadSettings();
    // The settings text into m_settingInfo, taken whole or refused (logged).
    bool ParseSettings(std::string_view text);
    // The server requests: the run's ready request and the leave request with the result.
    virtual void SendReadyRequest(std::uint64_t stage);
    virtual void SendLeaveRequest(VxBattleResult result, std::uint64_t stage);

private:
    // The stage row and the round wait; false (logged) without the row.
    bool LoadStage(std::uint64_t stage);
    bool FindSpots();
    // Made through the actor manager on its spot, in READY, with the player's skill items.
    VxBridgeHunterActor* CreateChampion(bool own);
    void SetUpChampion(VxBridgeHunterActor& champ, const VxGuardianBridgeUnitSettings& side,
                       float reviveAddTime);
    bool CreateOwnChampion();
    bool CreateEnemyChampion();
    bool CreateNexusAndTowers();
    // Null (logged) when the row, the spot or the unit cannot be made.
    VxMonsterActor* CreateLaneUnit(std::int32_t team, std::int32_t rowId, engine::GameObject* spot,
                                   const VxGuardianBridgeUnitSettings& settings, bool scatter);
    bool BuildUnits();
    void ForgetUnits();
    void UpdateWaveTimer();
    void UpdateLimitTime();
    void UpdateCamera();
    void EndBattle();
    engine::Routine CoMinionWave(std::int32_t team);
    engine::Routine CoBattleStart();
    engine::Routine CoLeave(VxBattleResult result);
    engine::Routine CoShowWorldBossResult();

    float m_minionRoundWait = 0;
    bool m_isBuilt = false;  // every champion, nexus and tower of this entry was made
};
