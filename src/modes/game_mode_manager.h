#pragma once
// VxGameModeManager: one instance of every game mode, the current mode, its enter and exit routines,
// its tick and state requests, and the host server's monster records of a run: a dungeon queue (filled
// through an incoming list that UpdateAllMonsterInfo takes over) and a stage queue, which the spawn
// spots pop front first, with the builders that give the records their monster ids per mode.
//
// Decisions:
// - The TOOL_ACTION and TEST entries stay empty after Init: entering them leaves no current mode.
//   A development build can fill them with InstallDevelopmentModes.
// - A bar rate whose divisor is 0 is 0 (an element run without monster HP, a treasure run without
//   chests).
// - The stage builder with an empty stage queue leaves no boss record (the boss call then does nothing);
//   a stage row without monster ids leaves the records' ids as they were.
// - Init adds each mode component only once, so running it again keeps the same modes.
// - The main window is reached through VxGameModeLinks (installed by the game's links); an unset link
//   is skipped, as a missing main window is.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/build_config.h"
#include "core/base/singleton.h"
#include "data/kinds/game_mode_type.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "modes/game_mode.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

class VxUnitActor;
class VxStageMode;
class VxGatewayMode;
class VxTreasureMode;
class VxElementMode;
class VxWorldBossMode;
class VxChickenWorldMode;
class VxGuardianBridgeMode;

// What the modes ask of the main window; each call is skipped while the window does not exist.
struct VxGameModeLinks {
    // The boss bar's fill, 0 to 1.
    std::function<void(float rate)> setBossBarRate;
    // The crash or hunt count label.
    std::function<void(std::int32_t count)> setHuntCount;
    // The skill cells of the play panel and the main panel.
    std::function<void()> refreshSkillSlots;
};

class VxGameModeManager : public VxMonoSingletonGeneratable<VxGameModeManager> {
    ENGINE_COMPONENT(VxGameModeManager, engine::MonoBehaviour)

public:
    static constexpr std::int32_t MODE_COUNT = static_cast<std::int32_t>(VxGameModeType::MAX);
    static constexpr std::int32_t TREASURE_MONSTER_ID = 1000009;
    // Chicken ids are drawn from [first, end).
    static constexpr std::int32_t CHICKEN_MONSTER_ID_FIRST = 1000011;
    static constexpr std::int32_t CHICKEN_MONSTER_ID_END = 1000013;
    static constexpr int ENEMY_TEAM = 2;

    static VxGameModeLinks& Links() {
        static VxGameModeLinks links;
        return links;
    }

    // Adds the mode components of the table (NONE to GUARDIAN_BRIDGE) to this object and makes the
    // empty mode current with type NONE; returns true. The monster lists are not touched.
    bool Init();
    // Ticks the current mode, if any.
    void Tick();

    VxGameMode* CurrentMode() const { return m_currentMode.get(); }
    VxGameModeType GetCurrentModeType() const { return m_currentModeType; }
    // The table entry of the type; null for an empty entry or a type outside the table.
    VxGameMode* GetGameMode(VxGameModeType type) const;
    VxStageMode* StageMode() const;
    VxGatewayMode* GatewayMode() const;
    VxTreasureMode* TreasureMode() const;
    VxElementMode* ElementMode() const;
    VxWorldBossMode* WorldBossMode() const;
    VxChickenWorldMode* ChickenWorldMode() const;
    VxGuardianBridgeMode* GuardianBridgeMode() const;
    // The dungeon kind of the current mode type; STAGE for the types that are no dungeon kind
    // (the guarded bridge included).
    VxDungeonType GetCurrentDungeonType() const;
    static VxDungeonType DungeonTypeOf(VxGameModeType type);

    // The scene's enter sequence: the type and its table entry become current (an empty entry leaves no
    // current mode) and the entry's enter routine runs as a routine of this manager. A type outside the
    // table is refused and leaves the current mode as it was.
    engine::Routine OnEnter(VxGameModeType type);
    // The scene's exit sequence: the current mode's routines are stopped, then its exit routine runs as
    // a routine of this manager; the current mode and type stay.
    engine::Routine OnExit();
    // The current mode's request; nothing without a current mode.
    void SetNextState(VxGameModeState state, bool force = false);
    // The current mode goes to NONE at once (its EXIT runs).
    void StopGameMode();

    // ---- the main window's give-up and boss call ----
    // The running mode accepts a give-up now (it is in READY or PLAY); false without a mode.
    bool CanGiveUpRunningMode() const;
    // The running mode's give-up (GiveUp): false when there is none or it refuses.
    bool GiveUpRunningMode();
    // The stage mode may call its boss now: it is the running mode, in PLAY, with no boss created yet
    // and the server's boss record held, and the spawn spot is not cleared with every enemy dead.
    bool CanCallStageBoss() const;
    // Resets the stage mode's saved stage and makes the spawn spot create the boss.
    void CallStageBoss();
    // The stage mode has created its boss.
    bool IsStageBossCreated() const;
    // true: the time scale is saved and becomes 0; false: the saved scale comes back unless it was 0.
    void Pause(bool pause);

    // Dungeon records: received or built records gather in the incoming list until
    // UpdateAllMonsterInfo makes them the active queue (and clears the boss record).
    void AddMonsterInfo(const VxMonsterNetInfo& info) { m_incomingMonsterInfos.push_back(info); }
    virtual void ClearMonsterInfo() { m_incomingMonsterInfos.clear(); }
    void UpdateAllMonsterInfo();
    // The front of the active dungeon queue, removed; none when it is empty.
    virtual std::optional<VxMonsterNetInfo> PopMonsterInfo() { return PopFront(m_monsterInfos); }
    std::int32_t GetCountMonsterInfo() const { return static_cast<std::int32_t>(m_monsterInfos.size()); }
    void SetBossMonsterInfo(std::optional<VxMonsterNetInfo> info) { m_bossMonsterInfo = std::move(info); }
    const std::optional<VxMonsterNetInfo>& GetBossMonsterInfo() const { return m_bossMonsterInfo; }
    // The active dungeon queue, front first (read by the builders' callers and tests).
    const std::deque<VxMonsterNetInfo>& MonsterInfos() const { return m_monsterInfos; }

    // Stage records: appended by the host's pushes, popped front first.
    void AddStageMonsterInfo(const VxMonsterNetInfo& info) { m_stageMonsterInfos.push_back(info); }
    void ClearStageMonsterInfo() { m_stageMonsterInfos.clear(); }
    virtual std::optional<VxMonsterNetInfo> PopStageMonsterInfo() { return PopFront(m_stageMonsterInfos); }
    std::int32_t GetCountStageMonsterInfo() const {
        return static_cast<std::int32_t>(m_stageMonsterInfos.size());
    }
    void SetStageBossMonsterInfo(std::optional<VxMonsterNetInfo> info) {
        m_stageBossMonsterInfo = std::move(info);
    }
    const std::optional<VxMonsterNetInfo>& GetStageBossMonsterInfo() const { return m_stageBossMonsterInfo; }
    const std::deque<VxMonsterNetInfo>& StageMonsterInfos() const { return m_stageMonsterInfos; }

    // Builders of a run's records. Stage: the last stage record becomes the boss (with the boss row of
    // the highest reached stage + 1), the others take the current stage row's ids in turn.
    void CreateStageMonsterIndex();
    // Gateway: the step's monster count of records of its monster and level, taken over.
    void CreateGatewayMonsterIdx();
    // Element: the row's monster count of drawn monsters, then the boss last, taken over.
    void CreateElementMonsterIndex();
    // The element run's total HP from the active records; the boss bar full.
    void InitElementMonsterHp();
    // The boss bar from the living HP of team 2 over the total.
    void UpdateElementMonsterHp();
    // Treasure: every active record a chest; the count restarts.
    void CreateTreasureMonsterIndex();
    // Chicken world: every active record a drawn chicken; the count restarts.
    void CreateChickenWorldMonsterIndex();
    // A chest or a chicken of the run fell.
    void CrashChest();
    void HuntChicken();
    double TotalMonsterHp() const { return m_totalMonsterHp; }
    std::int32_t TreasureMonsterCount() const { return m_treasureMonsterCount; }
    std::int32_t HuntCount() const { return m_huntCount; }

    // The map cycle of a stage number: 1-10 101, 11-20 201, ... 41-50 501, 51-60 101 again; 0 501.
    static std::int32_t GetStageCycleIndex(std::uint64_t stage);

private:
    static std::optional<VxMonsterNetInfo> PopFront(std::deque<VxMonsterNetInfo>& queue);
    template <class T>
    T* ModeAs(VxGameModeType type) const;
    template <class T>
    void AddMode(VxGameModeType type);
    static VxMonsterNetInfo NewRecord(std::int32_t monsterId, std::int64_t level);
    void ShowHuntCount() const;

    std::array<engine::Ref<VxGameMode>, MODE_COUNT> m_modes;
    engine::Ref<VxGameMode> m_currentMode;
    VxGameModeType m_currentModeType = VxGameModeType::NONE;
    std::deque<VxMonsterNetInfo> m_incomingMonsterInfos;
    std::optional<VxMonsterNetInfo> m_bossMonsterInfo;
    std::deque<VxMonsterNetInfo> m_monsterInfos;
    std::optional<VxMonsterNetInfo> m_stageBossMonsterInfo;
    std::deque<VxMonsterNetInfo> m_stageMonsterInfos;
    double m_totalMonsterHp = 0;
    std::vector<engine::Ref<VxUnitActor>> m_elementUnits;
    std::int32_t m_treasureMonsterCount = 0;
    std::int32_t m_huntCount = 0;
    float m_savedTimeScale = 0.0f;  // so an unpause without a pause leaves the scale alone

    // ---- development modes ----
public:
#if VX_DEVELOPMENT_TOOLS
    // Puts the tool-action and test modes in their entries, which Init leaves empty; the development
    // tools call it before a scene enters those types. Running it again keeps the same modes.
    void InstallDevelopmentModes();
#endif
};
