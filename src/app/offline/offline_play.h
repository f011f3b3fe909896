#pragma once
// VxOfflinePlay: vxclient's --offline switch of development builds. The client plays against the
// offline imitation instead of a server: no socket is opened, the title's agent and front log-in
// links answer on the client, and every request transaction the game registers is taken from the
// transaction queue and answered by a virtual packet of VxVirtualNetSystem, or, for the requests
// without one, by a success answer handed to the client's own answer handler. The imitation keeps
// the player in the single-game save of the preference store.
//
// Decisions:
// - The agent's redirect goes to the log-in method step, the front log-in to the waiting step with a
//   server list of one server (id 1, selected), as the servers' answers would.
// - The start button's host entry loads the save (STANDBY with one, CREATE without). A creation
//   builds the starting player and then loads again, so a new player goes on to STANDBY.
// - The stage knock, the stage entry and the ready request are answered with success through the
//   client's own answer handlers: the entry answer moves a running stage on in place, where the
//   imitation's entry packet would load the main scene again. A stage entry naming no stage (a new
//   player) enters stage 1. Before the entry's answer the stage entry pushes what the server pushes:
//   the stage with the highest stage reached, and the stage's monster list (STAGE_MONSTERS monsters
//   of level 1, each dropping gold and experience that grow with the stage), so an offline stage is
//   fought and its kills drop what the stage reward then grants.
// - The kill reports are taken as answered: their answer carries nothing the client reads.
// - A stage leave goes to the stage reward packet; a gateway or world-boss leave to the dungeon
//   result packet; an equipment mount and unmount to the equip packets, a skill item's unmount to
//   the skill clear; a growth to the item level packet; a shop purchase, a draw and the seven-day
//   present to their packets; a world-boss knock to its information packet; a gateway or
//   world-boss entry to the entry packet.
// - A starting player (vxclient --offline-player NAME) is created by the host entry of a start that
//   finds no save, with the creation window's values, so a run without a person to type a name plays
//   on from the start button; its name must have the length the creation window accepts.
// - A request with no offline answer is dropped with one warning naming it: the window that sent it
//   then waits, as it would for a server that never answers, and nothing is changed.
#include "core/base/build_config.h"

// What vxclient does with --offline: nothing to refuse in a development build (null); a release
// build refuses the option with this message and exit code 2.
template <bool Development = kVxDevelopmentBuild>
constexpr const char* VxOfflineOptionRefusal() {
    return Development ? nullptr : "vxclient: --offline exists only in development builds";
}

#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <memory>
#include <string>

class VxTransaction;

class VxOfflinePlay {
public:
    static constexpr const char* OPTION = "--offline";
    static constexpr const char* PLAYER_OPTION = "--offline-player";
    static constexpr int SERVER_ID = 1;
    static constexpr const char* SERVER_CAPTION = "OFFLINE";
    // A stage's monster list: this many monsters (the last one the stage's boss), each dropping
    // gold and experience of these amounts times the stage number.
    static constexpr int STAGE_MONSTERS = 5;
    static constexpr std::int64_t GOLD_PER_STAGE = 25;
    static constexpr std::int64_t EXP_PER_STAGE = 10;

    // After the game's component list (whose links it replaces): the offline title links, the
    // imitation's Tick in place of the network step, and the transaction queue's diversion.
    // startingPlayer: the nickname a start without a save creates at once; empty: the creation scene.
    static void Install(std::string startingPlayer = {});
    // Whether the creation window would take the name for its length.
    static bool IsValidStartingPlayer(const std::string& nickname);
    static bool IsInstalled();
    // Queues the offline answer of one registered transaction; false (and nothing queued) when the
    // request has none.
    static bool Answer(const std::shared_ptr<VxTransaction>& transaction);
};
#endif
