#pragma once
// The host server's dungeon flow for the tests, on VxTestPeer: the knock, enter, ready and leave
// answers, with the monster lists pushed ahead of each enter answer, the stage information, and the
// rewards of a leave. It answers the dungeon requests itself and hands every other frame to the next
// script (the log-in host script, for example). Its options inject faults: a refused answer, an
// answer left out, a missing monster list; and they script a run: the hunter's passive levels, a run
// whose monsters the hunter cannot beat.
//
// It checks every stage leave against what it sent (the record below): the stage left is the one
// entered, a VICTORY carries the run's battle report, and a kill update names only monsters of the
// current list.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "login_peers.h"
#include "test_peer.h"
#include "wire/messages/records.h"

// What the script saw of the stage runs; shared with the test that reads it.
struct VxDungeonPeerRecord {
    struct Run {
        std::uint64_t entered = 0;  // the stage of the enter answer
        std::uint64_t left = 0;     // the stage of the leave request (0 before it came)
        std::uint16_t result = 0;   // VxBattleResult of the leave
        std::size_t attacks = 0;    // entries of the battle report
        double damage = 0;          // total damage of the report's details
    };
    std::mutex mutex;
    std::vector<Run> runs;
    std::vector<std::uint32_t> killedIds;  // kill updates, in order
    std::vector<std::string> problems;     // a request that does not match what was sent

    std::vector<Run> Runs() {
        std::lock_guard lock(mutex);
        return runs;
    }
    std::vector<std::string> Problems() {
        std::lock_guard lock(mutex);
        return problems;
    }
};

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
    // What every monster of those lists drops (each drop's id made unique within the list).
    std::vector<VxDropItemNetInfo> drops;
    // Fault: the list pushes are left out (the clears still go).
    bool sendMonsterLists = true;
    // The rewards of every successful leave; a STAGE VICTORY (a boss stage) adds bossRewards.
    std::vector<VxGainedItemInfo> rewards;
    std::vector<VxGainedItemInfo> bossRewards;

    // Pushed (HS2C_HUNTER_PASSIVE_LEVEL) ahead of every knock answer when not empty: the hunter's
    // trained strength, without which its attack and HP are 0.
    std::vector<VxPassiveLevelInfo> passiveLevels;
    // The stage enters (1 = the first) whose monsters are of deadlyLevel: the hunter fails that run.
    std::vector<int> deadlyEnters;
    std::int32_t deadlyLevel = 3000;
    // When above 0: the hunter, at level 1 to begin with, rises a level per expPerLevel of the EXP_CODE
    // rewards the successful leaves gave, each rise pushed (HS2C_HUNTER_SIMPLE_INFO) ahead of the
    // leave answer. 0: the level never changes.
    std::int64_t expPerLevel = 0;
    // Filled when set.
    std::shared_ptr<VxDungeonPeerRecord> record;
};

// Attack and HP training that beats the usual stage monsters in a few seconds and survives them.
std::vector<VxPassiveLevelInfo> VxTestPassiveLevels();
// The starter items with a sword (code 1001, unique id hunterId * 100 + 50) and an equipment preset
// that holds it in the weapon slot: a hunter attacks with the range and strength of its weapon.
std::vector<VxItemNetInfo> VxTestArmedItems(std::uint64_t hunterId);
std::vector<VxPresetNetInfo> VxTestArmedPresets(std::uint64_t hunterId);
// Gold and experience for every cleared run.
std::vector<VxGainedItemInfo> VxTestStageRewards();

VxTestPeer::Script VxDungeonScript(VxDungeonScriptOptions options, VxTestPeer::Script next = {});
