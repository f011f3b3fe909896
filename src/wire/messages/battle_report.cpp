/*
 * Builds the leave records from plain inputs and returns them by value, keeping no state between
 * calls.
 */
#include "wire/messages/battle_report.h"

VxBattleLog VxBattleReport::MakeBattleLog(double attack, double criticalPercent0, double criticalPercent1,
                                          std::vector<VxBattleDetailLog> details) {
    VxBattleLog log;
    // Each tier multiplies the one before: attack 1000 with percents 150 and 200 gives 1000, 1500,
    // 3000.
    const double first = attack * criticalPercent0 * 0.01;
    log.m_attacks = {attack, first, first * criticalPercent1 * 0.01};
    // Stable, so entries sharing a source id keep the order they came in.
    std::stable_sort(
        details.begin(), details.end(),
        [](const VxBattleDetailLog& a, const VxBattleDetailLog& b) { return a.m_sourceId < b.m_sourceId; });
    log.m_details = std::move(details);
    return log;
}

std::vector<VxMonsterKillInfo> VxBattleReport::KillList(std::span<const std::uint32_t> huntedIds) {
    std::vector<VxMonsterKillInfo> kills;
    kills.reserve(huntedIds.size());
    // Unlike TakeKillUpdate, an id of 0 does not end the list, and repeated ids stay separate
    // entries.
    for (std::uint32_t id : huntedIds) kills.emplace_back().m_monsterId = id;
    return kills;
}

VxDungeonResultInfo VxBattleReport::MakeResult(VxDungeonType kind, std::uint64_t dungeonId,
                                               VxBattleResult outcome, std::int32_t extraValue) {
    VxDungeonResultInfo result;
    result.m_dungeonType = static_cast<std::uint16_t>(kind);
    result.m_key.m_dungeonId = dungeonId;
    result.m_key.m_battleResult = static_cast<std::uint16_t>(outcome);
    result.m_extraValue = extraValue;
    return result;
}
