#pragma once
// VxGameModeManager: one instance of every game mode, the current mode, its enter and exit routines
// and its tick. So far Init, the current mode type and the enter and exit routines exist; the mode
// table is filled when the mode classes are built, so every entry is empty for now and entering a
// mode only records its type. The manager also keeps the host server's monster records of a run: a
// dungeon queue (filled through an incoming list that UpdateAllMonsterInfo takes over) and a stage
// queue; the spawn spots pop them front first.
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "app/core/singleton.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "data/kinds/game_mode_type.h"
#include "net/messages/records.h"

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

private:
    static std::optional<VxMonsterNetInfo> PopFront(std::deque<VxMonsterNetInfo>& queue);

    VxGameModeType m_currentModeType = VxGameModeType::NONE;
    std::deque<VxMonsterNetInfo> m_incomingMonsterInfos;
    std::optional<VxMonsterNetInfo> m_bossMonsterInfo;
    std::deque<VxMonsterNetInfo> m_monsterInfos;
    std::optional<VxMonsterNetInfo> m_stageBossMonsterInfo;
    std::deque<VxMonsterNetInfo> m_stageMonsterInfos;
};
