#pragma once
// VxEventPrinter: one short readable line per event a player would notice, for a person watching the
// headless client: the scene shown, a stage entered, the boss appearing, a run cleared, won or failed,
// the hunter's level and the rewards of a run. The client calls Poll after every frame; it compares
// what the game holds with what it saw last and writes a line per change.
//
// Decisions:
// - It reads the game's state rather than being called from inside it, so no lower layer knows it
//   and a frame costs a few comparisons. Observe takes that reading, so the lines can be checked
//   without a game running.
// - A run's end is named by the leave answer's transition: VICTORY (a boss stage) prints "boss
//   beaten" (and no "cleared"); the rewards line follows the VICTORY and CLEAR transitions, from the
//   run's reward list, when it holds anything.
// - A run's lines carry the stage it entered (READY): the boss call moves the character's stage to
//   the one the win leads to while the run is still on the stage it entered.
// - Every line starts with "event: " so a reader can pick them out of the rest of the output.
// - A content run (gateway, element, treasure, chicken world, world boss, guarded bridge) is named by
//   its mode: "entered" when its mode becomes the current one, then "cleared", "failed" or "given
//   up" as its state reaches CLEAR, FAIL or GIVE_UP. The world boss's result carries its score
//   ("world boss cleared, damage 1200"): its run ends on time, whatever it dealt.
// - A run's drops (what its monsters dropped, summed by item) print after its rewards.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "data/kinds/game_mode_type.h"
#include "modes/game_mode.h"
#include "wire/messages/records.h"

class VxEventPrinter {
public:
    // What the printer reads of the game after a frame.
    struct View {
        std::string scene;              // empty before the first scene
        std::uint64_t characterId = 0;  // 0 without a current character
        std::string nickname;
        std::int32_t level = 0;
        // The stage mode's state while it is the current mode, else NONE.
        VxGameModeState stageState = VxGameModeState::NONE;
        bool boss = false;
        std::uint64_t stage = 0;
        std::vector<VxGainedItemInfo> rewards;
        std::int64_t rewardExp = 0;
        // The run's drops: item code and amount, in the order they first dropped.
        std::vector<std::pair<std::int32_t, double>> drops;
        // The current mode when it is a content mode (not the stage), with its state.
        VxGameModeType content = VxGameModeType::NONE;
        VxGameModeState contentState = VxGameModeState::NONE;
        double worldBossDamage = 0;  // the world boss run's score so far
    };
    // The name a content mode's lines carry ("treasure", "world boss"); empty for the others.
    static std::string ContentName(VxGameModeType type);

    explicit VxEventPrinter(std::ostream& out) : m_out(out) {}

    // Observe(Read()).
    void Poll();
    static View Read();
    void Observe(const View& view);
    // Lines written so far.
    int Count() const { return m_count; }

private:
    void Line(const std::string& text);
    void PrintRewards(const View& view);
    void PrintDrops(const std::string& run, const View& view);
    void ObserveContent(const View& view);

    std::ostream& m_out;
    int m_count = 0;
    View m_last;
    std::uint64_t m_runStage = 0;  // the stage the run in play entered
};
