#pragma once
// VxEventPrinter: one short readable line per event a player would notice, for a person watching the
// headless client: the scene shown, a stage entered, the boss appearing, a run cleared, won or failed,
// the hunter's level and the rewards of a run. The client calls Poll after every frame; it compares
// what the game holds with what it saw last and writes a line per change.
//
// Decisions:
// - It reads the game's state rather than being called from inside it, so no lower layer knows it
//   and a frame costs a few comparisons.
// - A run's end is named by the leave answer's transition: VICTORY (a boss stage), CLEAR or anything
//   else (failed); the rewards line follows, from the run's reward list, when it holds anything.
// - Every line starts with "event: " so a reader can pick them out of the rest of the output.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "modes/game_mode.h"

class VxEventPrinter {
public:
    explicit VxEventPrinter(std::ostream& out) : m_out(out) {}

    void Poll();
    // Lines written so far.
    int Count() const { return m_count; }

private:
    void Line(const std::string& text);
    void PollStage();
    void PrintRewards(std::uint64_t stage);

    std::ostream& m_out;
    int m_count = 0;
    std::string m_scene;
    VxGameModeState m_stageState = VxGameModeState::NONE;
    bool m_boss = false;
    std::int32_t m_level = 0;
    std::uint64_t m_character = 0;
};
