#pragma once
// VxAgentSpot: the spawn spot of the map. It reads the wave file of a run (the generation lines, the
// live-monster cap and the interval) and the map's spot file (start, goal and enemy spots), places the
// player's hunter, turns the mode manager's monster records into monsters in front of the hunter at a
// fixed interval with one generator per kind of run (stage, gateway, element, treasure, chicken world),
// creates the stage boss and counts the monsters still to come.
//
// Decisions:
// - A wave or spot file is taken whole or not at all: a refused file is logged as an error naming it
//   and every list and number keeps its value (see VxWaveFile, VxSpotFile).
// - A wave without lines, or a line without offsets, places with the zero offset; the walk then moves
//   on to the next line, so it never stops on an empty one.
// - GetStartSpotData / GetGoalSpotData give a record with id -1, kind NONE at the origin when fewer
//   gate spots were loaded.
// - A record whose monster id has no row makes no monster: the attempt goes on as one without a
//   record (the count is lowered, nothing is placed).
// - CreateMyHunter refreshes the main window's skill cells (play and main panels) in place of hiding
//   its skill buttons: the window carries no skill buttons, and its cells must show the slots of the
//   hunter just made or taken back.
// - Calls into the main window go through Links(); a link not installed is logged once by name and
//   skipped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/behaviour.h"
#include "core/util/spot_slot_info.h"
#include "engine/math.h"
#include "modes/wave_file.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

class VxMonsterActor;
class VxUnitActor;

// What the spot asks of the main window (the skill cells go through the mode manager's own link).
struct VxAgentSpotLinks {
    // The main window's development panel after a stage attempt.
    std::function<void()> updateDevBalance;
    // A boss made with the boss-HUD flag: the boss HP bars for its stat block, its damaged hook to the
    // enemy HP bar and its kill-time hook to the kill-time label.
    std::function<void(VxMonsterActor& boss)> connectBossHud;
};

class VxAgentSpot : public VxBehaviour {
    ENGINE_COMPONENT(VxAgentSpot, VxBehaviour)

public:
    static constexpr std::string_view TREASURE_WAVE = "TREASURE_WAVE";
    static constexpr std::string_view GATEWAY_WAVE = "GATEWAY_WAVE";
    static constexpr const char* WAVE_MISSING_LOG = "웨이브 파일이 존재하지 않습니다. path = [00ff00]{0}";
    // The spot file of a map scene: "map/spot/{scene}".
    static constexpr const char* SPOT_FORMAT = "map/spot/{0}";
    static constexpr int ENEMY_TEAM = 2;
    static constexpr int HUNTER_TEAM = 1;

    static VxAgentSpotLinks& Links() {
        static VxAgentSpotLinks links;
        return links;
    }

    // ---- wave and spot files ----
    // Fills the generation offset table; always true.
    bool Init();
    // Reads "wave/{name}"; a missing or refused file changes nothing.
    void LoadWaveFile(std::string_view name);
    // Takes a read wave: its lines and their count; the cap and interval when it has an "info" element
    // (without "spotTime", the configured spot time).
    void ApplyWave(VxWaveFile wave);
    void LoadStageMonsterWave();
    void LoadElementMonsterWave();
    void LoadTreasureMonsterWave() { LoadWaveFile(TREASURE_WAVE); }
    void LoadGatewayWave() { LoadWaveFile(GATEWAY_WAVE); }

    VxSpotSlotInfo& AddSpotData(VxSpotKind kind, engine::Vector3 position);
    // Empties the gate and enemy lists; the spot list stays.
    void Clear();
    VxSpotSlotInfo GetStartSpotData() const;
    VxSpotSlotInfo GetGoalSpotData() const;
    std::optional<VxSpotSlotInfo> PopSpotData();
    // Writes the spot list as a spot file at that file path.
    bool Save(std::string_view path) const;
    // Reads a spot file: the resource of that path while resources are loaded, else the file.
    bool Load(std::string_view path, bool flag);

    // ---- placement and counting ----
    VxUnitActor* CreateMyHunter();
    void SetMonsterCount(int count, VxDungeonType kind);
    bool IsClear() const { return m_monsterCount < 1; }
    bool IsLimitedCreateMonster() const;
    VxMonsterActor* CreateMonsterByInfo(const VxMonsterNetInfo& record, bool bossHud);
    void CreateBossMonster();
    engine::Vector3 GetRandomGen() const;

    // ---- generators ----
    void StartAdventureMonsterGenerate();
    void SetActiveCreateAdventureMonster(bool on);
    void UpdateAdventureMonsterGenerate();
    bool CreateAdventureMonsters();

    void StartElementMonsterGenerate();
    void SetActiveCreateElementMonster(bool on);
    void UpdateGatewayMonsterGenerate(bool flag);
    bool CreateGateWayMonsters(bool flag);
    void UpdateElementMonsterGenerate(bool flag);
    bool CreateElementMonsters(bool flag);
    void UpdateTreasureMonsterGenerate(bool flag);
    bool CreateTreasureMonsters(bool flag);

    void StartChickenWorldMonsterGenerate();
    void UpdateChickenWorldMonsterGenerator();
    bool CreateChickenWorldMonsters();

    // ---- index lists ----
    void AddMonsterIndex(int index) { m_monsterIndexs.push_back(index); }
    void AddBossMonsterIndex(int index) { m_bossMonsterIndexs.push_back(index); }
    int GetBossCount() const { return static_cast<int>(m_bossMonsterIndexs.size()); }
    // 0 when the list is empty.
    int GetRandomMonsterIndex() const;
    int GetMonsterIndex(int n) const;

    std::vector<VxSpotSlotInfo*> m_gateSpots, m_monsterSpots;
    std::vector<std::unique_ptr<VxSpotSlotInfo>> m_spotDatas;
    int m_monsterCount = 0;
    std::vector<int> m_monsterIndexs;
    std::vector<int> m_bossMonsterIndexs;
    int m_limitAdventureMonsterCount = 5;
    float m_spotTime = 3.0f;
    VxDungeonType m_dungeonType{};
    std::vector<VxWaveLine> m_waveLines;
    int m_waveLineIndex = 0;
    int m_waveLineCount = 4;
    std::vector<engine::Vector3> m_genOffsets;
    bool m_isCreateDungeonMonster = false;
    int m_waveSpotIndex = 0;
    std::vector<engine::Vector3> m_chickenPositions;
    float m_treasureSpawnZ = 20.0f;
    float m_spawnTimer = 0;
    bool m_isCreateAdventureMonster = false;

private:
    // The shared timing of every generator: the timer runs; with the switch on and the interval
    // passed, it restarts and one attempt is made.
    bool TimeForAttempt(bool switchOn);
    // The offset of the current line and spot (zero for an empty wave or line).
    engine::Vector3 CurrentOffset() const;
    void AdvanceWaveWalk();
    // The gateway and element attempts: the dungeon queue's front, 28 to 35 ahead plus the offset.
    bool CreateDungeonWaveMonster(bool element);
    float HunterZ() const;
    static void Place(VxUnitActor& unit, engine::Vector3 position, engine::Vector3 facing);
    int LiveEnemyCount() const;
};
