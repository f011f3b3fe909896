// Named state handlers: binding by name and the request/switch convention.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/vxtl.h"
#include "engine/enum_names.h"
#include "engine/named_ops.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list supplies both names and values. The names matter beyond printing: a handler is looked
// up as state name, underscore, phase, so READY with "ENTER" gives "READY_ENTER".
#define VX_TEST_STATES(X) X(NONE, -1) X(READY, 0) X(PLAY, 1) X(CLEAR, 2) X(SILENT, 3) X(MAX, 4)
ENGINE_ENUM(VxTestState, int, VX_TEST_STATES)

namespace {

// A state-machine owner as the game's owners write it: its own fields, the shared helpers.
class TestOwner : public engine::NamedOpsHost {
    // Lists the methods that can be found by name. The near misses ready_EXIT and SILENTish_ENTER
    // are listed too, so when they stay unbound the cause is exact matching and not their absence
    // from the list.
    ENGINE_NAMED_OPS(
        TestOwner, engine::NamedOpsHost, void(),
        (READY_ENTER)(READY_UPDATE)(READY_EXIT)(PLAY_ENTER)(PLAY_UPDATE)(PLAY_EXIT)(CLEAR_UPDATE)(ready_EXIT)(PLAY)(SILENTish_ENTER))

public:
    // Call order, each entry as handler@state, with the state being the current one at the moment
    // the handler ran.
    std::vector<std::string> log;
    // Requests made from inside a handler, keyed by the handler's name.
    std::string requestIn;
    VxTestState requestTo = VxTestState::NONE;

    VxTestState m_currentState = VxTestState::NONE;
    VxTestState m_nextState = VxTestState::NONE;
    // The three delegates start as no-ops, so Tick has something to call before any state has been
    // entered.
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();

    void SetNextState(VxTestState s) { Vxtl::SetNextState(m_currentState, m_nextState, s); }
    // Hands the owner's own fields to the shared helper, which switches the state and rebinds the
    // three delegates in place.
    void ChangeUpdate() {
        Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
    }
    // The switch comes before the update, so a new state gets its first update in the tick that
    // enters it. In the reverse order, the tick from READY to PLAY would still run READY_UPDATE.
    void Tick() {
        ChangeUpdate();
        DoFsmUpdate();
    }

protected:
    // Virtual so that DerivedOwner can replace it while the name stays listed only in the base.
    virtual void READY_ENTER() { Record("READY_ENTER"); }
    void READY_UPDATE() { Record("READY_UPDATE"); }
    void READY_EXIT() { Record("READY_EXIT"); }
    void PLAY_ENTER() { Record("PLAY_ENTER"); }
    void PLAY_UPDATE() { Record("PLAY_UPDATE"); }
    void PLAY_EXIT() { Record("PLAY_EXIT"); }
    void CLEAR_UPDATE() { Record("CLEAR_UPDATE"); }
    // Differ from real handler names only in case or spelling: never bound.
    void ready_EXIT() { Record("ready_EXIT"); }
    void SILENTish_ENTER() { Record("SILENTish_ENTER"); }
    // Bound only by the form without a phase.
    void PLAY() { Record("PLAY"); }

    // Logs first and requests afterwards, so the entry shows the state the handler was called in.
    // The request is repeated on every run of the handler named in requestIn.
    void Record(const std::string& what) {
        log.push_back(what + "@" + ToString(m_currentState));
        if (what == requestIn) SetNextState(requestTo);
    }
};

// The derived override of a handler listed by the base is the one that runs.
class DerivedOwner : public TestOwner {
protected:
    // Logs a different text and does not call the base version, so the log tells which of the two
    // ran.
    void READY_ENTER() override { Record("Derived.READY_ENTER"); }
};

TEST(VxtlBinding, NamesMatchExactlyAndMissingOnesGiveTheDefault) {
    TestOwner owner;
    // Covers the ways a lookup can miss: "READY_enter" differs in case, "SILENT_ENTER" resembles
    // only SILENTish_ENTER, and "CLEAR_ENTER" and "MAX_ENTER" have no counterpart.
    struct Row {
        const char* phase;  // nullptr: the form without a phase
        VxTestState state;
        const char* expectedCall;  // nullptr: the default handler
    } rows[] = {
        {"ENTER", VxTestState::READY, "READY_ENTER"},
        {"EXIT", VxTestState::READY, "READY_EXIT"},
        {"UPDATE", VxTestState::CLEAR, "CLEAR_UPDATE"},
        {"ENTER", VxTestState::CLEAR, nullptr},
        {"enter", VxTestState::READY, nullptr},
        {"ENTER", VxTestState::SILENT, nullptr},
        {"ENTER", VxTestState::MAX, nullptr},
        {nullptr, VxTestState::PLAY, "PLAY"},
        {nullptr, VxTestState::READY, nullptr},
        // 7 has no member name: it binds as "7_ENTER", which the owner lacks.
        {"ENTER", static_cast<VxTestState>(7), nullptr},
    };
    for (const Row& r : rows) {
        owner.log.clear();
        bool defaultRan = false;
        // Captures a local by reference, which holds because the handler is called within the same
        // iteration.
        Vxtl::Handler fallback = [&defaultRan] { defaultRan = true; };
        Vxtl::Handler h = r.phase ? Vxtl::ConfigureDelegate(r.phase, &owner, fallback, r.state)
                                  : Vxtl::ConfigureDelegate(&owner, fallback, r.state);
        h();
        const std::string label = std::string(r.phase ? r.phase : "(none)") + " " + ToString(r.state);
        if (r.expectedCall) {
            EXPECT_FALSE(defaultRan) << label;
            // The suffix is NONE in every row: binding and calling a handler directly does not
            // move the owner to that state.
            EXPECT_THAT(owner.log, ElementsAre(std::string(r.expectedCall) + "@NONE")) << label;
        } else {
            EXPECT_TRUE(defaultRan) << label;
            EXPECT_THAT(owner.log, IsEmpty()) << label;
        }
    }
    // A value without a name is rendered as its number, which is where the "7" in "7_ENTER" comes
    // from.
    EXPECT_EQ(Vxtl::StateName(static_cast<VxTestState>(7)), "7");
    EXPECT_EQ(Vxtl::StateName(VxTestState::NONE), "NONE");
}

TEST(VxtlBinding, FindsTheOverrideOfTheRuntimeClass) {
    DerivedOwner owner;
    TestOwner& asBase = owner;
    // The pointer has the base type and DerivedOwner lists no handlers itself, so the entry found
    // in the base's list must still dispatch virtually.
    Vxtl::ConfigureDelegate("ENTER", &asBase, Vxtl::NoOp(), VxTestState::READY)();
    EXPECT_THAT(owner.log, ElementsAre("Derived.READY_ENTER@NONE"));
}

TEST(VxtlBinding, TableBindsEveryMemberOnce) {
    TestOwner owner;
    auto updates = Vxtl::BindTable<TestOwner, VxTestState>("UPDATE", &owner);
    EXPECT_EQ(updates.size(), engine::EnumValues<VxTestState>().size());
    // Calls every entry, so states without an UPDATE handler must hold a callable no-op. The
    // expected log also fixes the iteration order: READY, PLAY, CLEAR.
    for (auto& [state, handler] : updates) handler();
    EXPECT_THAT(owner.log, ElementsAre("READY_UPDATE@NONE", "PLAY_UPDATE@NONE", "CLEAR_UPDATE@NONE"));
}

TEST(VxtlSwitch, ExitRunsWhileTheNewStateReadsAsCurrentThenEnterAndUpdateInTheSameTick) {
    TestOwner owner;
    owner.SetNextState(VxTestState::READY);
    // Leaves NONE, which has no EXIT handler, so the log starts with READY_ENTER.
    owner.Tick();
    EXPECT_THAT(owner.log, ElementsAre("READY_ENTER@READY", "READY_UPDATE@READY"));
    owner.log.clear();

    owner.Tick();
    EXPECT_THAT(owner.log, ElementsAre("READY_UPDATE@READY"));
    owner.log.clear();

    owner.SetNextState(VxTestState::PLAY);
    EXPECT_EQ(owner.m_currentState, VxTestState::READY) << "a request takes effect at the next tick";
    owner.Tick();
    // The state changes before EXIT runs, hence READY_EXIT@PLAY; an exit handler cannot learn from
    // m_currentState which state it is leaving.
    EXPECT_THAT(owner.log, ElementsAre("READY_EXIT@PLAY", "PLAY_ENTER@PLAY", "PLAY_UPDATE@PLAY"));
}

TEST(VxtlSwitch, MissingHandlersAreNoOps) {
    TestOwner owner;
    owner.SetNextState(VxTestState::CLEAR);  // only an UPDATE handler
    owner.Tick();
    owner.SetNextState(VxTestState::SILENT);  // no handler at all
    owner.Tick();
    // Two ticks in SILENT add nothing to the log, which shows that the switch replaced the old
    // update delegate. Had it been left bound, CLEAR_UPDATE would appear again.
    owner.Tick();
    owner.SetNextState(VxTestState::READY);
    owner.Tick();
    EXPECT_THAT(owner.log, ElementsAre("CLEAR_UPDATE@CLEAR", "READY_ENTER@READY", "READY_UPDATE@READY"));
    EXPECT_EQ(owner.m_currentState, VxTestState::READY);
}

TEST(VxtlSwitch, RequestRules) {
    struct Row {
        const char* name;
        std::vector<VxTestState> requests;  // made in one frame, from state READY
        VxTestState entered;
    } rows[] = {
        {"the last request wins", {VxTestState::PLAY, VxTestState::CLEAR}, VxTestState::CLEAR},
        {"asking for the current state keeps an earlier request",
         {VxTestState::PLAY, VxTestState::READY},
         VxTestState::PLAY},
        {"asking for the current state alone changes nothing", {VxTestState::READY}, VxTestState::READY},
    };
    for (const Row& r : rows) {
        TestOwner owner;
        owner.SetNextState(VxTestState::READY);
        owner.Tick();
        owner.log.clear();
        // Second row traced: PLAY is stored as the next state, then READY equals the current state
        // and is ignored, so PLAY remains and is entered.
        for (VxTestState s : r.requests) owner.SetNextState(s);
        owner.Tick();
        EXPECT_EQ(owner.m_currentState, r.entered) << r.name;
        // Checking the final state would not reveal a brief visit to PLAY. In the first row PLAY
        // is requested and then replaced by CLEAR, so its enter count must be 0.
        const auto playEnters = std::count(owner.log.begin(), owner.log.end(), "PLAY_ENTER@PLAY");
        EXPECT_EQ(playEnters, r.entered == VxTestState::PLAY ? 1 : 0)
            << r.name << ": the intermediate state is never entered";
    }
}

TEST(VxtlSwitch, RequestFromEnterOrExitAppliesAtTheNextTick) {
    struct Row {
        const char* handler;
        std::vector<std::string> firstTick;
    } rows[] = {
        {"PLAY_ENTER", {"READY_EXIT@PLAY", "PLAY_ENTER@PLAY", "PLAY_UPDATE@PLAY"}},
        {"READY_EXIT", {"READY_EXIT@PLAY", "PLAY_ENTER@PLAY", "PLAY_UPDATE@PLAY"}},
    };
    for (const Row& r : rows) {
        TestOwner owner;
        owner.SetNextState(VxTestState::READY);
        owner.Tick();
        owner.log.clear();
        // Set only once READY has been entered, so the request comes from the switch to PLAY and
        // not from the setup.
        owner.requestIn = r.handler;
        owner.requestTo = VxTestState::CLEAR;

        owner.SetNextState(VxTestState::PLAY);
        owner.Tick();
        EXPECT_EQ(owner.log, r.firstTick) << r.handler;
        EXPECT_EQ(owner.m_currentState, VxTestState::PLAY) << r.handler;
        // The request made inside the handler is still pending after the tick. Resetting
        // m_nextState after the handlers had run would lose it, so the old request has to be
        // consumed before them.
        EXPECT_EQ(owner.m_nextState, VxTestState::CLEAR) << r.handler;

        owner.log.clear();
        owner.Tick();
        // CLEAR has no ENTER handler, so only the exit from PLAY and the first CLEAR update are
        // logged.
        EXPECT_THAT(owner.log, ElementsAre("PLAY_EXIT@CLEAR", "CLEAR_UPDATE@CLEAR")) << r.handler;
    }
}

TEST(VxtlSwitch, RequestForTheStateBeingLeftFromItsExitIsKept) {
    TestOwner owner;
    owner.SetNextState(VxTestState::READY);
    owner.Tick();
    owner.requestIn = "READY_EXIT";
    owner.requestTo = VxTestState::READY;  // differs from the current state (PLAY) while EXIT runs
    owner.SetNextState(VxTestState::PLAY);
    owner.Tick();
    // Kept because requests are compared with the current state, already PLAY during READY_EXIT.
    // Changing the state only after EXIT would make READY equal to it, and the request would be
    // ignored.
    EXPECT_EQ(owner.m_nextState, VxTestState::READY);
    owner.log.clear();
    owner.requestIn.clear();
    owner.Tick();
    EXPECT_THAT(owner.log, ElementsAre("PLAY_EXIT@READY", "READY_ENTER@READY", "READY_UPDATE@READY"));
}

}  // namespace
