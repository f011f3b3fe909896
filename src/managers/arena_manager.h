#pragma once
// VxArenaManager: what the host reports about the duel arena: the player's defence hunters, the
// opponents matching offers (one list per list type), the hunters of the duel being fought, the duel
// history, the season rewards by content kind and the last duel's outcome. The host handlers fill it;
// the duel windows read it.
//
// Decisions:
// - GetWinnerDPS is 0 when the larger figure is 0 (two duels without damage), instead of 0 / 0.
// - Records are held by value, copied from the handlers' messages; nothing changes a record after it
//   arrives, so a copy reads the same as the message's own object.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

class VxArenaManager : public VxMonoSingletonGeneratable<VxArenaManager> {
    ENGINE_COMPONENT(VxArenaManager, engine::MonoBehaviour)

public:
    // Drops the battle hunters, the defence hunters and every typed list.
    void ClearArenaInfoTable();
    void ClearArenaResultInfo() { m_arenaResultInfos.clear(); }
    void SetArenaResult(double myDps, double enemyDps, std::int32_t beforeRank, std::int32_t afterRank,
                        std::int32_t currentPoint, std::int32_t changePoint);
    void SetArenaGetItems(const std::vector<VxGainedItemInfo>& items) { m_getItems = items; }
    const std::optional<std::vector<VxGainedItemInfo>>& GetItems() const { return m_getItems; }

    void AddArenaResultInfo(const VxArenaResultInfo& info) { m_arenaResultInfos.push_back(info); }
    // The first held record with the same first id, or null.
    const VxArenaResultInfo* GetArenaResultInfo(const VxArenaResultInfo& like) const;
    const std::vector<VxArenaResultInfo>& ArenaResultInfos() const { return m_arenaResultInfos; }

    void SetBattleHunterInfo(std::int32_t slot, const VxArenaHunterInfo& info) {
        m_battleHunterInfos[slot] = info;
    }
    void SetArenaMyInfo(std::int32_t slot, const VxArenaHunterInfo& info) { m_myHunterInfos[slot] = info; }
    const VxArenaHunterInfo* GetBattleHunterInfo(std::int32_t slot) const;
    const VxArenaHunterInfo* GetMyArenaHunterInfo(std::int32_t slot) const;
    void AddArenaHunterInfo(std::int32_t type, const VxArenaHunterInfo& info) {
        m_hunterInfosByType[type].push_back(info);
    }
    // The list of that type, or null when none came.
    const std::vector<VxArenaHunterInfo>* GetHunterInfosByType(std::int32_t type) const;

    void AddArenaRewardInfo(std::int32_t kind, const VxSeasonRewardInfo& info) { m_rewardInfos[kind] = info; }
    const VxSeasonRewardInfo* GetArenaRewardInfo(std::int32_t kind) const;
    void ClearAllArenaRewardInfo() { m_rewardInfos.clear(); }
    // The kind's reward is held and not yet received.
    bool IsHaveArenaReward(VxDungeonType kind) const;

    // Equal figures count as my victory.
    bool IsVictory() const { return m_myDPS >= m_enemyDPS; }
    // 2 when the enemy did more, else 1.
    std::int32_t GetWinnerPlayer() const { return m_myDPS < m_enemyDPS ? 2 : 1; }
    // The winner's margin in percent: 100 - 100 x smaller / larger.
    float GetWinnerDPS() const;

    double MyDps() const { return m_myDPS; }
    double EnemyDps() const { return m_enemyDPS; }
    std::int32_t BeforeRank() const { return m_beforeRank; }
    std::int32_t AfterRank() const { return m_afterRank; }
    std::int32_t CurrentPoint() const { return m_currentPoint; }
    std::int32_t ChangePoint() const { return m_changePoint; }

private:
    double m_myDPS = 0;
    double m_enemyDPS = 0;
    std::int32_t m_beforeRank = 0;
    std::int32_t m_afterRank = 0;
    std::int32_t m_currentPoint = 0;
    std::int32_t m_changePoint = 0;
    std::map<std::int32_t, VxArenaHunterInfo> m_battleHunterInfos;
    std::map<std::int32_t, VxArenaHunterInfo> m_myHunterInfos;
    std::map<std::int32_t, std::vector<VxArenaHunterInfo>> m_hunterInfosByType;
    std::vector<VxArenaResultInfo> m_arenaResultInfos;
    std::map<std::int32_t, VxSeasonRewardInfo> m_rewardInfos;
    std::optional<std::vector<VxGainedItemInfo>> m_getItems;
};
