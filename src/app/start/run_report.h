#pragma once
// VxRunReport: how a headless run went, for a person reading the console and for the exit code. The
// client calls Poll after every frame; it reads the game's state and keeps what it saw.
//
// - A message box is printed once when it opens, with the buttons it waits for as the paths a click
//   of the input script takes (nobody can press it otherwise).
// - A short notice of the order popup's board (a refusal such as "Not enough entry tickets.") is
//   printed once as it comes, so a click that sends nothing says why.
// - When the connection is given up (after the drops, "The game will now close.") or the server
//   kicked the session, the box's only way on ends the game: Poll says so once (EndsRun), after its
//   line, and the client ends the run.
// - The exit status (ExitCodes below) is the run's verdict: 0 only when the player got past the title
//   (signed in, or offline into the game) and the connection neither was given up nor kicked.
//
// Decisions:
// - It reads the game's state rather than being called from inside it, as the event printer does, so
//   no lower layer knows it; a frame costs a few comparisons, and the box search runs only when the
//   window manager's box count moves.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "modes/game_mode.h"

namespace VxRunExit {
constexpr int kPlayed = 0;
constexpr int kNeverSignedIn = 3;
constexpr int kServerLost = 4;
constexpr int kKicked = 5;
}  // namespace VxRunExit

class VxRunReport {
public:
    // What the report reads of the game after a frame.
    struct View {
        std::string scene;
        std::uint64_t stage = 0;
        std::int32_t level = 0;
        VxGameModeState stageState = VxGameModeState::NONE;
        bool kicked = false;     // a connection of the session was kicked
        bool gaveUp = false;     // a connection gave up reconnecting
        std::string connection;  // "host 127.0.0.1:9001 STABLE", or what there is
        struct Box {
            std::string text;
            std::vector<std::string> buttons;  // click paths
        };
        std::vector<Box> newBoxes;            // boxes opened since the last reading
        std::vector<std::string> newNotices;  // the order popup's board, since the last reading
    };

    explicit VxRunReport(std::ostream& out) : m_out(out) {}

    // Observe(Read()); true once, when the run should end (the box's only way on ends the game).
    bool Poll();
    View Read();
    bool Observe(const View& view);

    int ExitStatus() const;
    // "stage 5, level 3, 4 clears, connection host 127.0.0.1:9001 STABLE"
    std::string Summary() const;

private:
    std::ostream& m_out;
    View m_last;
    bool m_signedIn = false;
    bool m_ended = false;
    int m_clears = 0;
    std::int32_t m_seenBoxCount = 0;
    int m_seenNoticeCount = 0;
    std::vector<engine::Ref<engine::GameObject>> m_printedBoxes;
};
