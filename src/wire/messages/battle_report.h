#pragma once
// VxBattleReport: the rules for filling the dungeon-leave records that a field list cannot say: the
// battle log's attack figures and detail order, the kill lists, and the report's fixed fields. The
// network facade gathers the inputs (hunter stats, critical table, game state) and calls these.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

struct VxBattleReport {
    // Ids a kill update takes at most.
    static constexpr std::size_t kMaxKillUpdate = 200;

    // Attack figures A, B = A x c0 x 0.01, B x c1 x 0.01 (c0, c1: damage percents of critical tiers 0
    // and 1), then every detail entry in ascending order of source id.
    static VxBattleLog MakeBattleLog(double attack, double criticalPercent0, double criticalPercent1,
                                     std::vector<VxBattleDetailLog> details);

    // The kill update's list: ids popped from the front of the hunted-monster queue until it gives 0
    // (empty queue, or an id of 0, which is not sent) or kMaxKillUpdate were taken; counts are 0.
    template <class PopId>
    static std::vector<VxMonsterKillInfo> TakeKillUpdate(PopId&& popId) {
        std::vector<VxMonsterKillInfo> kills;
        while (kills.size() < kMaxKillUpdate) {
            const std::uint32_t id = popId();
            if (id == 0) break;
            VxMonsterKillInfo& kill = kills.emplace_back();
            kill.m_monsterId = id;
        }
        return kills;
    }

    // The treasure and chicken-world leave list: one entry per hunted id, in queue order, count 0.
    static std::vector<VxMonsterKillInfo> KillList(std::span<const std::uint32_t> huntedIds);

    // A leave report: kind, dungeon id and outcome, the extra value; every other field 0 and the
    // battle log empty.
    static VxDungeonResultInfo MakeResult(VxDungeonType kind, std::uint64_t dungeonId, VxBattleResult outcome,
                                          std::int32_t extraValue);
};
