#pragma once
// The host server's dungeon flow for the tests, on VxTestPeer: the knock, enter, ready and leave
// answers, with the monster lists pushed ahead of each enter answer, the stage information, and the
// rewards of a leave. It answers the dungeon requests itself and hands every other frame to the next
// script (the log-in host script, for example). Its options inject faults: a refused answer, an
// answer left out, a missing monster list.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "net/messages/records.h"
#include "test_peer.h"

struct VxDungeonScriptOptions {
    // Results by answer; a kind listed in the per-kind maps takes that result instead.
    std::uint16_t knockResult = 0;
    std::uint16_t enterResult = 0;
    std::uint16_t readyResult = 0;
    std::uint16_t leaveResult = 0;
    std::map<std::uint16_t, std::uint16_t> enterResultByKind;
    bool answerKnock = true;
    bool answerEnter = true;
    bool answerReady = true;
    bool answerLeave = true;

    // The highest stage reached; a STAGE VICTORY raises it to the stage left.
    std::uint64_t topStage = 1;
    // Pushed ahead of a STAGE enter answer: HS2C_DUNGEON_STAGE_INFO, the stage list's clear and the list
    // (as many records as stageMonsterCount, serials from 1; the last one is the stage boss).
    int stageMonsterCount = 5;
    // Pushed ahead of a content's enter answer: the dungeon list's clear and the list.
    int dungeonMonsterCount = 3;
    std::int32_t monsterCode = 5;
    // Fault: the list pushes are left out (the clears still go).
    bool sendMonsterLists = true;
    // The rewards of every successful leave; a STAGE VICTORY (a boss stage) adds bossRewards.
    std::vector<VxGainedItemInfo> rewards;
    std::vector<VxGainedItemInfo> bossRewards;
};

VxTestPeer::Script VxDungeonScript(VxDungeonScriptOptions options, VxTestPeer::Script next = {});
