// How a headless run went: the boxes a person reads with the buttons they wait for, the run ending
// once at a box whose only way on ends the game, the exit status and the summary line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/start/run_report.h"

namespace {

using View = VxRunReport::View;
using State = VxGameModeState;

// A frame with a scene and everything else at its default: no boxes, no kick and no lost
// connection.
View At(const std::string& scene) {
    View v;
    v.scene = scene;
    return v;
}

// The status follows from the views seen so far: 3 when the run never got past the title, 0 when
// it did, 4 when the connection was given up and 5 when the server kicked the client.
TEST(RunReportTest, TheExitStatusSaysHowTheRunWent) {
    struct Case {
        const char* what;
        std::vector<View> views;
        int status;
    };
    View lost = At("MASTER");
    lost.gaveUp = true;
    View kicked = At("MASTER");
    kicked.kicked = true;
    // Without the kick this view would give 3, as the run is still at the title. The expected 5
    // shows that a kick counts for more than not having signed in.
    View kickedAtTitle = At("TITLE");
    kickedAtTitle.kicked = true;
    const Case cases[] = {
        {"nothing ran", {}, 3},
        {"it stayed at the title", {View(), At("TITLE"), At("TITLE")}, 3},
        {"it played", {At("TITLE"), At("SELECT"), At("MASTER")}, 0},
        {"offline into the creation scene", {At("TITLE"), At("CREATE")}, 0},
        {"it lost the server for good", {At("TITLE"), At("MASTER"), lost}, 4},
        {"it was kicked", {At("MASTER"), kicked}, 5},
        {"kicked before it signed in", {At("TITLE"), kickedAtTitle}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        // Each case needs its own report, because a report remembers the views of the run and a
        // kick in one case would carry over to the next.
        VxRunReport report(out);
        for (const View& v : c.views) report.Observe(v);
        EXPECT_EQ(report.ExitStatus(), c.status);
    }
}

TEST(RunReportTest, ABoxIsPrintedOnceWithTheButtonsItWaitsFor) {
    std::ostringstream out;
    VxRunReport report(out);
    View v = At("MASTER");
    // The second box has a line break and two buttons. It must still print as one line, with the
    // break turned into a space and the buttons joined by a bar.
    v.newBoxes = {{"Not enough entry tickets.", {"VxGui/ui_root/MSG/pos_ok/btn_ok"}},
                  {"Buy it?\nIt costs 50.",
                   {"VxGui/ui_root/MSG/pos_ok_cancel/btn_ok", "VxGui/ui_root/MSG/pos_ok_cancel/btn_cancel"}}};
    // False means the run goes on: a box that waits for a click does not end it.
    EXPECT_FALSE(report.Observe(v));
    // The same scene without new boxes adds no text, so the boxes appear once in the output below.
    EXPECT_FALSE(report.Observe(At("MASTER")));
    EXPECT_EQ(out.str(),
              "box: \"Not enough entry tickets.\" waits for: click VxGui/ui_root/MSG/pos_ok/btn_ok\n"
              "box: \"Buy it? It costs 50.\" waits for: click VxGui/ui_root/MSG/pos_ok_cancel/btn_ok | click "
              "VxGui/ui_root/MSG/pos_ok_cancel/btn_cancel\n");
}

// A refusal on the order popup's board (the element card without a ticket) is the only thing the
// click shows: the console names it once.
TEST(RunReportTest, ABoardNoticeIsPrintedOnceOnOneLine) {
    std::ostringstream out;
    VxRunReport report(out);
    View v = At("MASTER");
    // A notice has its line break turned into a space like a box, but lists no buttons, since
    // there is nothing to click.
    v.newNotices = {"Not enough\nentry tickets."};
    EXPECT_FALSE(report.Observe(v));
    EXPECT_FALSE(report.Observe(At("MASTER")));
    EXPECT_EQ(out.str(), "notice: \"Not enough entry tickets.\"\n");
}

TEST(RunReportTest, AGivenUpConnectionEndsTheRunOnceAfterItsBox) {
    std::ostringstream out;
    VxRunReport report(out);
    report.Observe(At("MASTER"));
    View lost = At("MASTER");
    lost.gaveUp = true;
    // The box has an OK button, yet the output names no click for it: once the connection is given
    // up, pressing it would end the game.
    lost.newBoxes = {{"The connection to the server keeps dropping.\nThe game will now close.",
                      {"VxGui/ui_root/MSG/pos_ok/btn_ok"}}};
    // True asks the caller to end the run. The box is printed before the closing line, so the
    // reader sees the reason first.
    EXPECT_TRUE(report.Observe(lost));
    // gaveUp stays set while the box is no longer new, as in the frames that follow. The second
    // call must return false and print nothing more.
    lost.newBoxes.clear();
    EXPECT_FALSE(report.Observe(lost)) << "the end is asked for once";
    EXPECT_EQ(
        out.str(),
        "box: \"The connection to the server keeps dropping. The game will now close.\" (its only way on "
        "ends the game)\n"
        "vxclient: the connection to the server was given up; the run ends\n");
    EXPECT_EQ(report.ExitStatus(), 4);

    std::ostringstream kickedOut;
    VxRunReport kickedReport(kickedOut);
    View kicked = At("MASTER");
    kicked.kicked = true;
    // A kick ends the run without a box, so its closing line is all that is printed.
    EXPECT_TRUE(kickedReport.Observe(kicked));
    EXPECT_EQ(kickedOut.str(), "vxclient: the server ended the session (kicked); the run ends\n");
}

TEST(RunReportTest, TheSummaryNamesStageLevelClearsAndConnection) {
    std::ostringstream out;
    VxRunReport report(out);
    // Before any view the summary has to work from defaults alone: zeros, no connection and the
    // note about signing in, which is gone once MASTER has been seen.
    EXPECT_EQ(report.Summary(), "stage 0, level 0, 0 clears, connection none, never signed in");
    View v = At("MASTER");
    v.stage = 5;
    v.level = 3;
    v.connection = "host 127.0.0.1:9001 STABLE";
    // Two runs cleared; a CLEAR seen over several frames is one clear.
    for (State s : {State::READY, State::PLAY, State::CLEAR, State::CLEAR, State::TRANSITION_CLEAR,
                    State::READY, State::PLAY, State::CLEAR, State::NEXT}) {
        // A clear is counted when the state changes to CLEAR. The third state makes it 1, the
        // repeat and TRANSITION_CLEAR add nothing, and the CLEAR after the second PLAY makes it 2.
        v.stageState = s;
        report.Observe(v);
    }
    EXPECT_EQ(report.Summary(), "stage 5, level 3, 2 clears, connection host 127.0.0.1:9001 STABLE");
}

}  // namespace
