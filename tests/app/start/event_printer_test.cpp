// The event lines a person reads while the client plays: one per change of what the game holds, never
// one for a frame that changed nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/start/event_printer.h"

namespace {

using State = VxGameModeState;
using View = VxEventPrinter::View;

// Splits the printed text at its newlines. The newline that ends the last line adds no empty
// entry, so "a\nb\n" gives two strings and an empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// One frame of stage play by the same hunter: character 7001, Runner, level 3. The content fields
// keep their defaults. The fixed level matters in a sequence, because a view from here after one
// at level 4 counts as a level change back to 3.
View InStage(std::uint64_t stage, State state, bool boss = false) {
    View v;
    v.scene = "MASTER";
    v.characterId = 7001;
    v.nickname = "Runner";
    v.level = 3;
    v.stage = stage;
    v.stageState = state;
    v.boss = boss;
    return v;
}

// A reward entry with its code and amount set; the other fields stay as the type's constructor
// leaves them.
VxGainedItemInfo Item(std::int32_t code, std::int64_t amount) {
    VxGainedItemInfo item;
    item.m_itemCode = code;
    item.m_amount = amount;
    return item;
}

// Plays one run through a single printer, frame by frame. The steps depend on each other: what a
// view prints comes from its difference to the views before it, so moving or removing a step
// changes the lines expected of later ones.
TEST(EventPrinterTest, ARunFromTheTitleToABossAndAFailurePrintsOneLinePerChange) {
    struct Step {
        View view;
        std::vector<std::string> lines;  // written by this step
    };
    // The title view names no character. The hunter line is therefore first expected at the select
    // view, which fills in the id, nickname and level.
    View title;
    title.scene = "TITLE";
    View select = title;
    select.scene = "SELECT";
    select.characterId = 7001;
    select.nickname = "Runner";
    select.level = 3;
    // Rewards and drops are filled in on the view after CLEAR, so the "cleared" line and the two
    // lists come from different steps: CLEAR prints the first, TRANSITION_CLEAR the others.
    View cleared = InStage(5, State::TRANSITION_CLEAR);
    cleared.rewards = {Item(4, 250)};
    cleared.rewardExp = 40;
    cleared.drops = {{4, 80}, {22, 4}};
    View won = InStage(6, State::TRANSITION, true);
    won.rewards = {Item(4, 250), Item(910001, 500)};
    View levelUp = InStage(6, State::READY);
    levelUp.level = 4;
    View nothingWon = InStage(5, State::TRANSITION_CLEAR);  // a clear without rewards: no rewards line

    // A repeated view expects an empty list. The FAIL step expects "level 3" because levelUp had
    // raised the level to 4 and InStage builds its view with 3 again. A TRANSITION_CLEAR straight
    // after TRANSITION_FAIL expects no line, neither a clear nor rewards.
    const std::vector<Step> steps = {
        {View(), {}},  // before the first scene
        {title, {"event: scene TITLE"}},
        {title, {}},
        {select, {"event: scene SELECT", "event: hunter Runner level 3"}},
        {InStage(5, State::NONE), {"event: scene MASTER"}},
        {InStage(5, State::READY), {"event: stage 5 entered"}},
        {InStage(5, State::PLAY), {}},
        {InStage(5, State::CLEAR), {"event: stage 5 cleared"}},
        {InStage(5, State::CLEAR), {}},
        {cleared,
         {"event: stage 5 rewards: item 4 x250, 40 exp", "event: stage 5 drops: item 4 x80, item 22 x4"}},
        {InStage(5, State::NEXT), {}},
        {InStage(5, State::READY), {"event: stage 5 entered"}},
        // The boss call on stage 5 moves the character to stage 6, the stage the win leads to: the run's
        // lines still name stage 5, and its win is "boss beaten" alone.
        {InStage(6, State::PLAY, true), {"event: stage 5 boss appeared"}},
        {InStage(6, State::CLEAR, true), {}},
        {won, {"event: stage 5 boss beaten", "event: stage 5 rewards: item 4 x250, item 910001 x500"}},
        {levelUp, {"event: level 4", "event: stage 6 entered"}},
        {InStage(6, State::FAIL), {"event: level 3", "event: stage 6 failed"}},
        {InStage(5, State::TRANSITION_FAIL), {}},
        {nothingWon, {}},
        {InStage(5, State::READY), {"event: stage 5 entered"}},
        {InStage(5, State::GIVE_UP), {"event: stage 5 given up"}},
    };
    std::ostringstream out;
    VxEventPrinter printer(out);
    // Number of lines already checked. The stream keeps growing, so each step compares just the
    // part after this index.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        printer.Observe(steps[i].view);
        const std::vector<std::string> all = Lines(out.str());
        // Stops the test if lines have vanished, since begin() + seen would otherwise point past
        // the end in the comparison below.
        ASSERT_GE(all.size(), seen);
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()),
                  steps[i].lines);
        seen = all.size();
    }
    // The printer's own count has to agree with the lines in the stream, 18 over the whole table.
    EXPECT_EQ(printer.Count(), static_cast<int>(seen));
}

// Builds on a stage view whose state is NONE, then sets the mode and its state in the separate
// content fields. The stage number 5 is still there, and the run must print no stage line for it.
View InContent(VxGameModeType mode, State state) {
    View v = InStage(5, State::NONE);
    v.scene = "CONTENT";
    v.content = mode;
    v.contentState = state;
    return v;
}

// Each content run is named by its mode from the frame its mode is current: entered once, then its
// result as its state reaches it; the stage between two runs prints nothing of them.
TEST(EventPrinterTest, ContentRunsPrintTheirEntryAndTheirResult) {
    using Mode = VxGameModeType;
    View treasureCleared = InContent(Mode::TREASURE, State::CLEAR);
    treasureCleared.drops = {{7, 6}};
    // The fraction shows how the damage is printed: 1234.6 is expected as 1234, cut off and not
    // rounded to 1235.
    View bossFailed = InContent(Mode::WOLRD_BOSS, State::FAIL);
    bossFailed.worldBossDamage = 1234.6;
    // Runs are first seen at different states. Chicken world appears at CLEAR straight away and
    // still has to print "entered" before "cleared". Guardian bridge follows the world boss with
    // no stage between them, so a new mode alone starts a new run, without another scene line.
    const std::vector<View> views = {
        InStage(5, State::PLAY),
        InContent(Mode::TREASURE, State::NONE),
        InContent(Mode::TREASURE, State::READY),
        InContent(Mode::TREASURE, State::PLAY),
        treasureCleared,
        treasureCleared,
        InStage(5, State::PLAY),
        InContent(Mode::WOLRD_BOSS, State::PLAY),
        bossFailed,
        InContent(Mode::GUARDIAN_BRIDGE, State::READY),
        InContent(Mode::GUARDIAN_BRIDGE, State::GIVE_UP),
        InContent(Mode::CHICKEN_WORLD, State::CLEAR),
        InContent(Mode::GATEWAY, State::PLAY),
        InContent(Mode::ELEMENT, State::PLAY),
    };
    std::ostringstream out;
    VxEventPrinter printer(out);
    for (const View& v : views) printer.Observe(v);
    const std::vector<std::string> lines = Lines(out.str());
    // Skips the two lines of the opening stage view, its scene and its hunter, which are not about
    // content.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.end()),
        (std::vector<std::string>{
            "event: scene CONTENT", "event: treasure entered", "event: treasure cleared",
            "event: treasure drops: item 7 x6", "event: scene MASTER", "event: scene CONTENT",
            "event: world boss entered", "event: world boss failed, damage 1234",
            "event: guarded bridge entered", "event: guarded bridge given up", "event: chicken world entered",
            "event: chicken world cleared", "event: gateway entered", "event: element entered"}));
    EXPECT_EQ(VxEventPrinter::ContentName(Mode::STAGE), "");
}

TEST(EventPrinterTest, AnotherHunterIsNamedAndAFrameWithoutASceneKeepsTheLastOne) {
    std::ostringstream out;
    VxEventPrinter printer(out);
    View a = InStage(5, State::PLAY);
    printer.Observe(a);
    View blank = a;
    // An empty scene name prints nothing and is not remembered: when MASTER comes back in the next
    // view, no second "scene MASTER" line is expected.
    blank.scene.clear();  // between scenes
    printer.Observe(blank);
    printer.Observe(a);
    View b = a;
    // A new character id prints a full hunter line. The level goes from 3 to 9 in the same view,
    // yet no separate level line is expected, because the hunter line already carries it.
    b.characterId = 7002;
    b.nickname = "Other";
    b.level = 9;
    printer.Observe(b);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{"event: scene MASTER", "event: hunter Runner level 3",
                                        "event: hunter Other level 9"}));
}

}  // namespace
