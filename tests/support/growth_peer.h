#pragma once
// The host server's growth requests for the tests, on VxTestPeer: passive level-ups and their reset,
// holy draws and the holy transcend, and ability awakening (open, attempt, reset). The script keeps
// the passive levels, the goods it charges, the transcend level and the awakening entries as the
// server holds them, pushes the changed records ahead of a successful answer as the server does, and
// hands every other frame to the next script.
#include <cstdint>
#include <map>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxGrowthScriptOptions {
    // The goods the server holds (give the host script the same records for its select push).
    std::vector<VxItemNetInfo> goods;

    // Passive level-ups: each level from the held one costs passiveCost of the goods of
    // passiveCostCode; a level above passiveMaxLevel is FAIL_MAX_GROW, too little money FAIL_COST (the
    // answer then carries the held level). passiveResult other than 0 refuses every request with it.
    std::uint32_t passiveCostCode = 4;  // gold
    std::int64_t passiveCost = 100;
    std::int64_t passiveMaxLevel = 2000;
    std::uint16_t passiveResult = 0;
    std::map<std::uint16_t, std::int64_t> passiveLevels;
    // The reset sets every level to 0 and answers this result.
    std::uint16_t resetResult = 0;

    // Holy draws (kinds 12, 16, 20): each draw gains one of holyCodes in turn, pushed as item records.
    std::vector<std::uint32_t> holyCodes;
    std::uint64_t nextUniqueId = 60001;
    // Holy transcend: the answer's result; on success the transcend level record goes up by one.
    std::uint16_t transcendResult = 0;

    // Awakening: the answers' result (0 opens, rolls and resets as asked). An attempt raises the
    // points, sets grade 1 and counts one attempt on the first entry of the slot; entryOfSlot maps
    // (group x 10 + slot) to that entry's unique index. A reset clears that entry.
    std::uint16_t awakeningResult = 0;
    std::map<std::int32_t, std::int32_t> entryOfSlot;
};

VxTestPeer::Script VxGrowthScript(VxGrowthScriptOptions options, VxTestPeer::Script next = {});
