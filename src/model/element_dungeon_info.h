#pragma once
// VxElementDungeonInfo: a character's progress in every dungeon kind (the name is historical): the
// stage reached, the id last entered per kind, the element dungeons, the arcade records, the world
// boss season and its countdown, and the stage clear counter. VxDungeonSlotSet: slot values of a
// dungeon kind.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

class VxElementDungeonInfo {
public:
    static constexpr std::int32_t WORLD_BOSS_ENTRIES = 5;  // entries per season

    void ClearOpenedElements() { m_openedElements.clear(); }
    void AddOpenedElement(std::int32_t elementId) { m_openedElements.push_back(elementId); }
    bool IsElementOpened(std::int32_t elementId) const;
    // A stored record of that element takes the new level (and stays the stored object); otherwise the
    // record is stored.
    void SetElementInfo(const VxElementDungeonNetInfo& record);
    std::shared_ptr<VxElementDungeonNetInfo> GetElementInfo(std::int32_t elementId) const;
    // 0 without a record.
    std::int32_t GetElementLevel(std::int32_t elementId) const;
    // A stored record of that arcade id takes the three values; otherwise the record is appended.
    void SetArcadeInfo(const VxArcadeDungeonInfo& record);
    std::shared_ptr<VxArcadeDungeonInfo> GetArcadeInfo(std::int32_t arcadeId) const;
    // m_worldBossRemain := remaining minutes x 60.
    void SetWorldBossSeasonInfo(const VxWorldBossSeasonInfo& record);
    // Counts down with the frame's unscaled time, not below 0.
    void TickWorldBossTime();
    void TickWorldBossTime(float unscaledDelta);
    void SetWorldBossPersonalInfo(const VxWorldBossPersonalInfo& record) { m_worldBossPersonal = record; }
    const VxWorldBossPersonalInfo& GetWorldBossPersonalInfo() const { return m_worldBossPersonal; }
    // 5 - entries used.
    std::int32_t GetWorldBossEntriesLeft() const;
    bool IsWorldBossOpen() const { return true; }
    std::uint64_t GetNextCursor() const { return m_stageCursor + 1; }

    std::map<std::int32_t, std::shared_ptr<VxElementDungeonNetInfo>> m_elementInfos;
    std::vector<std::int32_t> m_openedElements;
    std::uint64_t m_worldBossStage = 0;  // id entered last in WORLD_BOSS
    std::uint64_t m_dungeonLongA = 0;
    std::uint64_t m_stageCursor = 0;  // 1 once the character record is applied
    VxDungeonType m_currentDungeon{};
    std::uint64_t m_stage = 1;  // stage entered last in STAGE
    std::uint64_t m_stageClearCount = 0;
    std::int32_t m_dungeonIntA = 0;  // id entered last in TREASURE (low 32 bits)
    std::uint64_t m_topStage = 0;
    std::int32_t m_dungeonIntB = 0;  // id entered last in CHICKEN_WORLD (low 32 bits)
    std::uint64_t m_gatewayStage = 0;
    std::uint64_t m_elementStage = 0;
    std::int32_t m_treasureValue = 0;
    std::int32_t m_dungeonIntC = 0;  // id entered last in GURDIAN_BRIDGE (low 32 bits)
    std::int32_t m_dungeonIntD = 0;
    std::int32_t m_dungeonIntE = 0;
    std::int32_t m_guardianBridgeValue = 0;
    std::uint64_t m_dungeonLongB = 0;

    // Where the i32 run ids of the contents without a field of their own are kept: the enter answer
    // writes them, the modes read them.
    std::int32_t& TreasureId() { return m_dungeonIntA; }
    std::int32_t TreasureId() const { return m_dungeonIntA; }
    std::int32_t& ChickenWorldId() { return m_dungeonIntB; }
    std::int32_t ChickenWorldId() const { return m_dungeonIntB; }
    std::int32_t& GuardianBridgeId() { return m_dungeonIntC; }
    std::int32_t GuardianBridgeId() const { return m_dungeonIntC; }
    std::vector<std::shared_ptr<VxArcadeDungeonInfo>> m_arcadeInfos;
    std::shared_ptr<VxWorldBossSeasonInfo> m_worldBossSeason;
    float m_worldBossRemain = 0.0f;
    VxWorldBossPersonalInfo m_worldBossPersonal;
};

class VxDungeonSlotSet {
public:
    // 2 for MISSION, 1 for every other kind.
    static std::uint16_t GetSlotCount(VxDungeonType kind);
    bool HasAny() const;
    // Non-zero slot values reach GetSlotCount of the kind.
    bool IsFull(VxDungeonType kind) const;
    bool Contains(std::uint64_t value) const;

    std::uint16_t m_value = 0;
    std::vector<std::uint64_t> m_slots;
};
