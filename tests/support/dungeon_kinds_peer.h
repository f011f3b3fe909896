#pragma once
// The host server's side of the content runs (gateway, element, treasure, chicken world, world boss)
// for the tests, on VxTestPeer, in front of the dungeon script (which answers the knock, enter, ready
// and leave and pushes each content's monster list ahead of its enter answer). It pushes the world
// boss season ahead of the world boss knock answer, follows each run from its enter to its leave and
// checks the leave against it: the kind and the id of the run entered, a result the kind can report,
// kills that name only monsters of the list sent, each once, and a world boss damage sum. A leave that
// fails a check is logged and refused (the leave answer's result 1); so is every leave of a kind the
// options refuse, and every ready of a kind they refuse. A good leave closes the run and goes on to the
// dungeon script. It also answers the quick clears (each one logged: kind and step) with the options' result
// and gains, and pushes the supply depot's gathering (time, items) ahead of a supply-depot enter.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxDungeonKindsOptions {
    // The world boss season pushed ahead of the world boss knock answer: the run's id and its row.
    std::uint64_t worldBossRun = 1;
    std::int32_t worldBossRow = 1;
    // The season's minutes left in that push.
    std::int64_t worldBossRemainMinutes = 60;
    // The monsters each content list holds (the dungeon script's dungeonMonsterCount).
    std::uint32_t listedMonsters = 3;
    // Kinds (VxDungeonType) whose leaves are refused although they are sound.
    std::set<std::uint16_t> refuseLeaves;
    // Kinds whose ready requests are refused (the ready answer's result 1).
    std::set<std::uint16_t> refuseReadies;
    // The quick-clear answer: its result and the gains of a successful one.
    std::uint16_t quickClearResult = 0;
    std::vector<VxGainedItemInfo> quickClearGains;
    // Pushed ahead of a supply-depot enter answer: the hunting time (seconds) and the gathered items.
    std::int64_t supplyDepotSeconds = 0;
    std::vector<VxAutoHuntItemInfo> supplyDepotItems;
};

class VxDungeonKindsLog {
public:
    struct Leave {
        std::uint16_t kind = 0;
        std::uint64_t id = 0;
        std::uint16_t result = 0;
        std::vector<std::uint32_t> killIds;  // treasure and chicken world
        double totalDamage = 0;              // world boss
        bool refused = false;
    };
    // Every leave that came, in order, the refused ones marked.
    std::vector<Leave> Leaves() const;
    // Why each refused leave was refused (a sound leave of a refused kind says so too).
    std::vector<std::string> Problems() const;
    // The kind of the run entered and not yet left; -1 for none.
    int OpenKind() const;
    struct QuickClear {
        std::uint16_t kind = 0;
        std::int32_t step = 0;
    };
    // Every quick clear that came, in order.
    std::vector<QuickClear> QuickClears() const;

private:
    friend VxTestPeer::Script VxDungeonKindsScript(VxDungeonKindsOptions, std::shared_ptr<VxDungeonKindsLog>,
                                                   VxTestPeer::Script);
    mutable std::mutex m_mutex;
    int m_openKind = -1;
    std::uint64_t m_openId = 0;
    std::vector<Leave> m_leaves;
    std::vector<std::string> m_problems;
    std::vector<QuickClear> m_quickClears;
};

VxTestPeer::Script VxDungeonKindsScript(VxDungeonKindsOptions options, std::shared_ptr<VxDungeonKindsLog> log,
                                        VxTestPeer::Script next);
