#pragma once
// VxGuardianBridgeSettings: the lane battle's tuning, read from the XML text resource
// "test/test_guardian_bridge": battle-wide numbers from "test/stage", and per side ("test/my",
// "test/enemy") the four unit kinds (minion, tower, champ, nexus) and a champion skill table.
// VxGuardianBridgeSideSettings is one side, VxGuardianBridgeUnitSettings one unit kind of one side.
// The mode owns one record for its whole life and reads the file into it at every battle entry.
//
// Decisions:
// - A file is taken whole or not at all: a missing or unreadable resource, broken XML, a missing
//   attribute, a value that does not read in its form (integers, invariant reals, true/false in any
//   case) or a repeated skill "idx" refuses the file with an error naming the file, its line and the
//   attribute, and the record keeps every value it held before (a half-read file would start a battle
//   on a mixture of two files).
// - Reals that read as NaN or infinity are refused: no percent or time of the battle can be either.
// - Parts absent from a file keep their earlier values: no "stage" element keeps the battle-wide
//   numbers, no "my"/"enemy" element keeps that side; with several "stage" elements the last wins, and
//   each "champSkill" element empties its side's skill table before filling it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/kinds/element_type.h"

class VxGuardianBridgeUnitSettings {
public:
    double m_attack = 0;      // percent of the stage row's attack of the kind
    double m_hp = 0;          // percent of the stage row's HP of the kind
    float m_attackSpeed = 0;  // applied only when above 0
    bool m_invincible = false;
    bool m_noAttack = false;  // the battle HUD's behaviour toggles show and switch it
    // PHYSICAL is always 0; "wind" fills THUNDER.
    std::map<VxElementType, float> m_elementResists;
};

class VxGuardianBridgeSideSettings {
public:
    VxGuardianBridgeUnitSettings m_minionSettings;
    VxGuardianBridgeUnitSettings m_towerSettings;
    VxGuardianBridgeUnitSettings m_champSettings;
    VxGuardianBridgeUnitSettings m_nexusSettings;
    // Skill item id text -> enchant level.
    std::map<std::string, std::int32_t> m_champSkills;
};

class VxGuardianBridgeSettings {
public:
    static constexpr std::string_view PATH = "test/test_guardian_bridge";
    // Every resource this record's loader names.
    static constexpr std::string_view RESOURCES[] = {PATH};

    // Reads the text (named path in errors) into this record. False, with error set and the record
    // untouched, for a refused file.
    bool Parse(std::string_view text, std::string_view path, std::string& error);
    // Loads PATH through the resource manager and parses it.
    bool Load(std::string& error);

    std::int32_t m_level = 0;
    std::int32_t m_minionMeleeCount = 0;
    std::int32_t m_minionRangeCount = 0;
    float m_minionGroupRegenTime = 0;  // seconds between wave starts
    float m_minionRegenTime = 0;       // seconds after each round of a wave
    float m_minionSpeed = 0;           // extra move speed of every lane minion
    float m_champWaitTime = 0;         // seconds between the battle start and PLAY
    bool m_isCreateTower = false;
    bool m_isCreateMinion = false;
    bool m_isCreateEnemyChamp = false;
    // Damage-reduce percents by attacker kind.
    double m_minionToChampReduce = 0;
    double m_minionToTowerReduce = 0;
    double m_minionToMinionReduce = 0;
    double m_minionToNexusReduce = 0;
    double m_towerToMinionReduce = 0;
    double m_towerToChampReduce = 0;
    double m_champToChampReduce = 0;
    double m_champToNexusReduce = 0;
    float m_champRegenTime = 0;
    float m_enemyRegenIncreaseTime = 0;
    float m_champInvincibleCoolTime = 0;
    float m_champInvincibleTime = 0;
    float m_healPercent = 0;
    // Per-hit percents of the target's maximum HP.
    double m_champ2MinionPer = 0;
    double m_tower2MinionPer = 0;
    double m_minion2MinionPer = 0;
    double m_champ2TowerPer = 0;
    double m_minion2TowerPer = 0;
    double m_champ2NexusPer = 0;
    double m_minion2NexusPer = 0;
    double m_tower2ChampPer = 0;
    double m_minion2ChampPer = 0;
    VxGuardianBridgeSideSettings m_my;     // team index 1
    VxGuardianBridgeSideSettings m_enemy;  // team index 2
};
