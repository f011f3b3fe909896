#pragma once
// The local peer's default account: the servers vx_test_peer runs and the tour test starts, holding
// what a player in the middle of the game holds. The hunters carry the sword and gold, diamonds
// enough to draw with, entry tickets and keys for every dungeon, three learned skills (the guarded
// bridge's minimum), equipment and consumables in the bag, the mailbox and the event presents; after
// a selection the host pushes the running world boss and guarded-bridge seasons (with their minutes
// left) and the opened elements, and every monster it hands out carries drops (gold, enhancement
// stones and an item). The host answers the stage runs and the content runs (gateway, element,
// treasure, chicken world, world boss) from enter to leave, the guarded bridge, the items, skills,
// shop, mail, rankings, growth, draws, events and presents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon_kinds_peer.h"
#include "local_peers.h"
#include "wire/messages/records.h"

struct VxDefaultAccountOptions {
    std::vector<std::string> hunters;  // nicknames; with none the log-in asks for a new hunter
    std::int64_t stage = 1;            // the current stage of those hunters
    // Wraps each server's finished script (e.g. to print what comes in); may be empty.
    VxLocalPeers::Wrap wrap;
    // Filled when set.
    std::shared_ptr<VxDungeonPeerRecord> record;
    std::shared_ptr<VxDungeonKindsLog> kindsLog;
};

// The held items of the default account's hunter of that id (unique ids from hunterId * 100).
std::vector<VxItemNetInfo> VxDefaultAccountItems(std::uint64_t hunterId);
// What every monster of the default account drops.
std::vector<VxDropItemNetInfo> VxDefaultAccountDrops();
// Minutes left of the running seasons pushed after a selection.
inline constexpr std::int64_t kVxDefaultSeasonMinutes = 3 * 24 * 60 + 5 * 60 + 30;
// The first hunter's id; the others follow.
inline constexpr std::uint64_t kVxDefaultFirstHunter = 7001;

std::unique_ptr<VxLocalPeers> VxStartDefaultAccount(VxDefaultAccountOptions options);
