// Routines against a real Engine stepped with chosen frame times.
//
// Routines record "what@F" marks (F the frame count; an "e" suffix when recorded in the end-of-frame
// phase), so each test compares the exact frames and phases in which steps ran.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace {

using namespace engine;

// Ordered log shared by the routines, the tests and the callbacks they pass in. Because entries
// are compared as a whole vector, order within a frame matters as much as the frame numbers. SetUp
// empties it once per test, so table tests that run several cases in one test must clear it
// themselves.
std::vector<std::string> g_marks;
// Phase flag read by Mark. PhaseMarker raises it at the end of a frame, and both the next input
// phase and the fixture's Step lower it again. If it stayed raised after a step, first steps run
// between frames would be marked "@1e" instead of "@1".
bool g_endOfFrame = false;

// Appends the name, the current frame count and the phase suffix: "a" marked in frame 2 gives
// "a@2", or "a@2e" in the end-of-frame phase. Between frames the count is still that of the frame
// just run, so a routine started after frame 1 marks its first step "@1".
void Mark(const std::string& what) {
    g_marks.push_back(what + "@" + std::to_string(Time::frameCount()) + (g_endOfFrame ? "e" : ""));
}

// Counts live routine locals, so a test sees when frames are freed.
struct Alive {
    // Counts bodies that have reached their Alive local, not allocated frames. A Routine that was
    // never started adds nothing, and neither does one without the local, such as Middle or
    // Quitter, so expected counts must leave those out.
    static int count;
    Alive() { ++count; }
    ~Alive() { --count; }
    // A copy would be destroyed like any other object without having passed through the counting
    // constructor, and the count would drift below the true number.
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
};
int Alive::count = 0;

// Tells Mark which phase is running. An instance belongs to the engine it was added to, so a test
// that restarts the engine and expects "e" suffixes has to add a new one.
class PhaseMarker : public Subsystem {
public:
    void OnInput() override { g_endOfFrame = false; }
    void OnEndOfFrame() override { g_endOfFrame = true; }
};

class Actor;

// Runs fn when destroyed, so a test can act from inside a frame being freed.
struct OnUnwind {
    std::function<void()> fn;
    // Runs during frame destruction, when a stop or shutdown drops a suspended routine. The check
    // matters because calling an empty std::function throws, and an exception leaving a destructor
    // ends the process.
    ~OnUnwind() {
        if (fn) fn();
    }
};

Routine FreeWithPointer(Actor* a, std::string tag);
Routine FreeWithReference(const Actor& a) {
    (void)a;
    co_return;
}
Routine FreeWithNumber(int n) {
    (void)n;
    co_return;
}

// Both members own a resource, so an argument freed too early or twice across a suspension shows
// up as a wrong mark or a memory error. A struct of plain numbers could hide it.
struct Payload {
    std::shared_ptr<int> number;
    std::string text;
};

// Component whose member routines are the subjects of the tests. The Actor a routine is a member
// of is its owner, while the Actor whose StartRoutine receives it is its host; the two may differ,
// and several tests depend on that. Tests steer waiting routines from outside through the public
// fields.
class Actor : public MonoBehaviour {
public:
    // Filled in by the test from StartRoutine's result, so it is still empty while the routine's
    // first step runs. Routines that read it wait one frame first.
    RoutineHandle self;
    // A member and not a temporary, so that Repeat awaits the very same object three times.
    WaitSeconds repeatWait{0.25};
    // Exists from construction, so a test can complete it while AwaitOp is suspended on it.
    std::shared_ptr<AsyncOperation> op = std::make_shared<AsyncOperation>();
    int flag = 0;
    // Number of times the predicates of AwaitUntilTrue and UntilFlag were asked, which shows when
    // polling starts and that it ends.
    int polls = 0;
    // Not owned. WaitForLater and AwaitsOthersChild dereference it unchecked, so a test must set
    // it before they get that far.
    Actor* other = nullptr;

    // Marks every frame until stopped.
    Routine Forever(std::string tag) {
        // The loop has no exit, so this local goes away only when the suspended frame is
        // destroyed. That makes Forever the usual probe for whether a stop really freed something.
        Alive alive;
        for (;;) {
            Mark(tag);
            co_await NextFrame{};
        }
    }
    // Marks tag0..tag(n-1) on successive frames, then "tag end" in the frame after the last.
    Routine Ticks(std::string tag, int n) {
        // With n = 2 and a start after frame 1 the marks are t0@1, t1@2 and "t end@3": n
        // suspensions, so the end comes n frames after the start. With n = 0 only the end mark is
        // made, in the first step.
        Alive alive;
        for (int i = 0; i < n; ++i) {
            Mark(tag + std::to_string(i));
            co_await NextFrame{};
        }
        Mark(tag + " end");
    }
    // Has no suspension point, so it has already finished when StartRoutine returns or when an
    // awaiting parent carries on.
    Routine Instant(std::string tag) {
        Mark(tag);
        co_return;
    }
    Routine Throws(std::string message, int framesFirst) {
        Alive alive;
        // With framesFirst = 0 the loop is skipped and the exception leaves the very first step,
        // inside StartRoutine or inside the parent's co_await.
        for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
        throw std::runtime_error(message);
    }

    // ---- one await each, marked "in" before and "out" after ----
    Routine AwaitNextFrame() {
        Mark("in");
        co_await NextFrame{};
        Mark("out");
    }
    Routine AwaitSeconds(double s) {
        Mark("in");
        co_await WaitSeconds{s};
        Mark("out");
    }
    Routine AwaitRealtime(double s) {
        Mark("in");
        co_await WaitRealtime{s};
        Mark("out");
    }
    Routine AwaitEndOfFrame() {
        Mark("in");
        co_await WaitEndOfFrame{};
        Mark("out");
    }
    Routine AwaitUntilTrue() {
        Mark("in");
        // True from the start, yet the await still suspends: the predicate is first asked in the
        // next routine phase, so a start after frame 1 gives out@2.
        auto pred = [this] {
            ++polls;
            return true;
        };
        co_await WaitUntil{pred};
        Mark("out");
    }
    Routine AwaitDoneOp() {
        Mark("in");
        auto done = std::make_shared<AsyncOperation>();
        // Completed before the await, which still costs a frame like the other polled waits: in@1,
        // then out@2.
        done->Complete();
        co_await WaitAsync{done};
        Mark("out");
    }
    Routine AwaitInstantChild() {
        Mark("in");
        // The child runs within the parent's own step. Since it never suspends, the parent
        // continues without losing a frame: in@1, child@1, out@1.
        co_await Instant("child");
        Mark("out");
    }
    Routine AwaitEndedHandle() {
        Mark("in");
        // The started routine has ended by the time the handle is returned, so the await below has
        // nothing to wait for and goes straight on.
        RoutineHandle ended = StartRoutine(Instant("other"));
        co_await ended;
        Mark("out");
    }
    Routine AwaitEmptyHandle() {
        Mark("in");
        // An empty handle counts as already ended, so this does not suspend.
        co_await RoutineHandle{};
        Mark("out");
    }
    Routine AwaitRunningHandle() {
        Mark("in");
        // Ticks marks t0@1, t1@2 and "t end@3", and the waiter continues in that same frame 3, not
        // one frame later.
        RoutineHandle h = StartRoutine(Ticks("t", 2));
        co_await h;
        Mark("out");
    }

    // ---- sequences ----
    Routine EndOfFrameTwice() {
        co_await NextFrame{};
        Mark("a");
        co_await WaitEndOfFrame{};
        Mark("b");
        co_await WaitEndOfFrame{};
        Mark("c");
        co_await NextFrame{};
        Mark("d");
    }
    Routine Repeat() {
        for (int i = 0; i < 3; ++i) {
            // The time counts from the moment of each await, so the object must carry no state
            // over from the previous round.
            co_await repeatWait;
            Mark("r" + std::to_string(i));
        }
    }
    Routine Scaled(double s) {
        co_await WaitSeconds{s};
        Mark("scaled");
    }
    Routine Unscaled(double s) {
        co_await WaitRealtime{s};
        Mark("unscaled");
    }
    // Marks tag once s scaled (or unscaled) seconds have passed, or at the end of the frame.
    Routine After(std::string tag, double s) {
        Alive alive;
        // The due time is taken at this await, in the first step, from the scaled time of the
        // frame just run.
        co_await WaitSeconds{s};
        Mark(tag);
    }
    Routine RealAfter(std::string tag, double s) {
        Alive alive;
        co_await WaitRealtime{s};
        Mark(tag);
    }
    Routine AtEnd(std::string tag) {
        Alive alive;
        co_await WaitEndOfFrame{};
        Mark(tag);
    }
    // Enters the next-frame wait from the end-of-frame phase, which is later than routines that
    // began theirs in the routine phase of the same frame. The order test relies on this late
    // entry.
    Routine EndThenNext(std::string tag) {
        co_await WaitEndOfFrame{};
        co_await NextFrame{};
        Mark(tag);
    }
    Routine UntilFlag() {
        // Counts every time it is asked, also when the answer is false, so polls equals the number
        // of routine phases spent waiting.
        auto pred = [this] {
            ++polls;
            return flag != 0;
        };
        co_await WaitUntil{pred};
        Mark("flag");
    }
    Routine UntilThrows() {
        // The exception is raised while the scheduler polls, but it comes out of the co_await
        // expression, where the routine can catch it like one of its own.
        auto pred = []() -> bool { throw std::runtime_error("bad predicate"); };
        try {
            co_await WaitUntil{pred};
            Mark("not reached");
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
        // Placed after the try block because co_await is not allowed inside a catch handler. It
        // also proves that the routine can suspend and resume normally after the exception.
        co_await NextFrame{};
        Mark("goes on");
    }
    Routine AwaitOp() {
        co_await WaitAsync{op};
        Mark("op done");
    }

    // With frames = 0 both marks fall in one step, and the awaiting parent continues in the same
    // step.
    Routine Child(int frames) {
        Alive alive;
        Mark("c in");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Mark("c end");
    }
    // Holds no Alive, so a suspended Parent, Middle and Child chain counts as two.
    Routine Middle() {
        Mark("m in");
        co_await Child(1);
        Mark("m after");
        co_await NextFrame{};
        Mark("m end");
    }
    // Full trace for a start after frame 1: p, m and c enter at 1; Child ends and Middle continues
    // at 2; Middle ends, Parent continues and the instant child runs through at 3; the last mark
    // comes at 4. No frame is lost when control returns from a child.
    Routine Parent() {
        Alive alive;
        Mark("p in");
        co_await Middle();
        Mark("p after");
        co_await Child(0);
        Mark("p after instant");
        co_await NextFrame{};
        Mark("p next");
    }
    // The child throws in its second step, one frame after the start. The exception surfaces at
    // the co_await in the parent, in that same frame.
    Routine CatchChild() {
        try {
            co_await Throws("bad child", 1);
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
        co_await NextFrame{};
        Mark("parent goes on");
    }
    // Has no handler, so the child's exception passes through this level to whoever awaits it.
    Routine ThrowThrough() {
        co_await Throws("boom", 1);
        Mark("not reached");
    }
    Routine Outer() {
        // Shows that the exception unwinds the outermost frame too, since Throws and Outer both
        // count themselves.
        Alive alive;
        co_await ThrowThrough();
        Mark("not reached either");
    }

    Routine WaitFor(RoutineHandle h) {
        Mark("w in");
        co_await h;
        Mark("w out");
    }
    // The opening frame lets the test start the other routine and store its handle after this one
    // is already running. This keeps the waiter older than the routine it waits for.
    Routine WaitForLater() {
        co_await NextFrame{};
        Mark("w in");
        // The handle is read at this point, one frame after the start. Reading it in the first
        // step would find it empty, and the await would not wait at all.
        co_await other->self;
        Mark("w out");
    }
    Routine WaitSelf() {
        // The handle in self is assigned once StartRoutine has returned. Without this frame the
        // await below would see an empty handle and go straight on.
        co_await NextFrame{};
        try {
            // A routine waiting for its own end could never continue, so the await throws
            // std::logic_error instead of suspending.
            co_await self;
            Mark("not reached");
        } catch (const std::logic_error&) {
            Mark("self refused");
        }
    }

    Routine Spawner() {
        co_await NextFrame{};
        Mark("spawn");
        // The new routine takes its first step here, nested in this one's step, so s0 carries the
        // same frame as "spawn".
        StartRoutine(Ticks("s", 2));
        co_await NextFrame{};
        Mark("spawner next");
    }

    // Stops from inside its own step.
    Routine StopsItself() {
        Alive alive;
        co_await NextFrame{};
        Mark("before");
        // A running body can't be freed under its own feet. The stop is noted, the step goes on to
        // the next suspension, and the frame is freed there, so "after stop" is marked and "never"
        // is not.
        StopAllRoutines();
        Mark("after stop");
        co_await NextFrame{};
        Mark("never");
    }
    // Stops the whole chain, as parent and child run as one started routine. There is no
    // suspension after the stop, so the child runs to its end, and that is where the chain is
    // dropped instead of returning to the parent.
    Routine StopsInChild() {
        co_await NextFrame{};
        StopAllRoutines();
        Mark("child after stop");
    }
    Routine ParentOfStopper() {
        Alive alive;
        co_await StopsInChild();
        Mark("parent never");
    }
    Routine DestroysOwnObject() {
        co_await NextFrame{};
        // Asks for the destruction of the object whose routine is running. It takes effect after
        // this step, so the member access below still has an object to write to.
        DestroyImmediate(&gameObject());
        flag = 7;  // still writable in the frame of the mark
        Mark("after destroy");
        co_await NextFrame{};
        Mark("never");
    }
    Routine AwaitsOthersChild() {
        Alive alive;
        Mark("outer in");
        // The child's owner is the other Actor while the chain is hosted here. Destroying either
        // one has to end the whole chain.
        co_await other->Forever("inner");
        Mark("outer never");
    }
    // Takes its arguments by value, so they must stay intact in its own frame across the
    // suspensions. The mark joins three letters and the number, for example "xxx7".
    Routine Takes(Payload p, int frames) {
        Alive alive;
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Mark(p.text.substr(0, 3) + std::to_string(*p.number));
    }
    Routine TakesText(std::string text) {
        co_await NextFrame{};
        Mark(text.substr(0, 3));
    }
    // Temporaries with destructors in the co_await expression live across the suspension. An
    // aggregate is named first: g++ 12 frees a braced aggregate temporary there twice.
    Routine TemporaryArguments() {
        Payload payload{std::make_shared<int>(7), std::string(40, 'x')};
        co_await Takes(payload, 2);
        co_await TakesText(std::string(30, 'z') + "!");
        co_await StartRoutine(Ticks("t", 1));
        Mark("temporaries done");
    }
    Routine UntilStopsItself() {
        Alive alive;
        // Stops the routine and then answers true. The stop wins: the body is not resumed even
        // though its condition holds.
        auto pred = [this] {
            StopAllRoutines();
            return true;
        };
        co_await WaitUntil{pred};
        Mark("never");
    }
    Routine CallsOnUnwind(std::function<void()> fn) {
        // Lives in the coroutine frame, so fn is called in the middle of the scheduler freeing it.
        // The endless loop below makes a stop or a shutdown the way to get there.
        OnUnwind guard{std::move(fn)};
        for (;;) co_await NextFrame{};
    }
    Routine Quitter() {
        co_await NextFrame{};
        Mark("quit");
        // Asks for the quit in the middle of the routine phase, so the tests can see whether
        // routines later in the same phase still step.
        Application::Quit();
        co_await NextFrame{};
        Mark("never");
    }
    // Waits for h, then marks every frame.
    Routine WaitForThenForever(RoutineHandle h, std::string tag) {
        Alive alive;
        // Continues in the phase in which h ends. Its first next-frame wait is therefore entered
        // at the moment of waking, not at its own place in the start order.
        co_await h;
        for (;;) {
            Mark(tag);
            co_await NextFrame{};
        }
    }
    // Marks tag every frame; in frame `when` runs act right after the mark.
    Routine ActsIn(std::string tag, std::int64_t when, std::function<void()> act) {
        Alive alive;
        for (;;) {
            Mark(tag);
            // Runs act inside this routine's own step. Stops and destructions made by act thus
            // come from running code, and the next suspension decides whether this routine goes
            // on.
            if (Time::frameCount() == when) act();
            co_await NextFrame{};
        }
    }
};

// A free routine has no component of its own, so its first parameter becomes its owner. With a
// null pointer it has no owner.
Routine FreeWithPointer(Actor* a, std::string tag) {
    Alive alive;
    for (;;) {
        Mark(tag);
        co_await NextFrame{};
    }
    (void)a;
}

// Starts a routine from its Update in one chosen frame.
class Starter : public Actor {
public:
    std::int64_t frame = 2;
    // A plain function pointer, so it takes lambdas without captures. While it is null, Update
    // starts nothing.
    Routine (*make)(Actor&) = nullptr;
    void Update() override {
        // Tests for equality, so the start happens in that single frame and not again in later
        // ones.
        if (Time::frameCount() == frame && make) StartRoutine(make(*this));
    }
};

class RoutineTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // Comes first because the lines below need a running engine to add the subsystem to.
        EngineFixture::SetUp();
        g_marks.clear();
        g_endOfFrame = false;
        // Keeps a count left over from a failed test from spoiling the next one.
        Alive::count = 0;
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        // Keeps warnings alone, since the refusal tests look at those. The lambda captures the
        // fixture, so the sink must be removed before the fixture goes away.
        sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
            if (level != LogLevel::Warning) return;
            // Pairs with the lock in Warnings, so that a message can't be added while the list is
            // being copied.
            std::lock_guard<std::mutex> lock(mutex_);
            warnings_.emplace_back(message);
        });
    }
    void TearDown() override {
        // Removed before the engine is torn down, so messages logged during teardown no longer
        // reach warnings_.
        Log::RemoveSink(sink_);
        EngineFixture::TearDown();
    }

    // Frames of dt; test code between frames marks without the end-of-frame suffix.
    bool Step(int n = 1, float dt = kFrame) {
        // With n = 0 no frame is run and the result is true; one test steps zero frames to stop a
        // routine right after its start.
        bool more = true;
        for (int i = 0; i < n; ++i) {
            // The loop doesn't stop when a frame reports that the engine has quit, so a test may
            // ask for more frames than will run. The result is that of the last call.
            more = EngineFixture::Step(1, dt);
            g_endOfFrame = false;
        }
        return more;
    }

    // Creates an object with one Actor, under a parent if one is given. The returned pointer
    // doesn't own the component, and it dangles once the object is destroyed or the engine
    // restarted.
    Actor* Make(const std::string& name, Transform* parent = nullptr) {
        Ref<GameObject> go = GameObject::Create(name);
        if (parent) go->transform().SetParent(parent);
        return go->AddComponent<Actor>();
    }
    Scheduler& scheduler() { return engine().scheduler(); }

    // Returns a copy, so callers can read it without holding the lock. The list isn't emptied by
    // an engine restart and grows through a table test.
    std::vector<std::string> Warnings() {
        std::lock_guard<std::mutex> lock(mutex_);
        return warnings_;
    }

private:
    int sink_ = 0;
    std::mutex mutex_;
    std::vector<std::string> warnings_;
};

using Marks = std::vector<std::string>;

// ---- starting -----------------------------------------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsInsideStartUpToTheFirstSuspension) {
    // Runs one frame before anything starts, so that first steps are marked "@1" and the first
    // resumption falls in frame 2. Most tests below begin this way.
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->Ticks("t", 2));
    EXPECT_EQ(g_marks, Marks({"t0@1"}));
    EXPECT_TRUE(h.running());
    EXPECT_EQ(scheduler().RunningCount(), 1u);
    Step(2);
    EXPECT_EQ(g_marks, Marks({"t0@1", "t1@2", "t end@3"}));
    EXPECT_TRUE(h.finished());
    EXPECT_FALSE(h.stopped());
    EXPECT_EQ(scheduler().RunningCount(), 0u);
    EXPECT_EQ(Alive::count, 0);

    RoutineHandle instant = a->StartRoutine(a->Instant("now"));
    EXPECT_TRUE(instant.finished());
    EXPECT_EQ(g_marks.back(), "now@3");
}

TEST_F(RoutineTest, DroppingAnUnstartedRoutineFreesItsFrame) {
    Actor* a = Make("a");
    {
        // Calling the coroutine creates a suspended Routine that already knows its owner. As
        // nothing starts it, the end of this block frees it.
        Routine r = a->Forever("x");
        EXPECT_TRUE(r.valid());
        EXPECT_EQ(r.owner(), a);
    }
    EXPECT_TRUE(g_marks.empty());
    EXPECT_EQ(Alive::count, 0);  // the body never started, so nothing to count; ASan checks the frame
}

TEST_F(RoutineTest, TheOwnerIsTheComponentOfAMemberOrTheFirstParameterOfAFreeRoutine) {
    Actor* a = Make("a");
    Starter* s = Ref<GameObject>(GameObject::Create("s"))->AddComponent<Starter>();
    EXPECT_EQ(a->Forever("x").owner(), a);
    EXPECT_EQ(s->Forever("x").owner(), s);  // a base class's member on a derived component
    EXPECT_EQ(FreeWithPointer(a, "x").owner(), a);
    EXPECT_EQ(FreeWithReference(*a).owner(), a);
    // A first parameter that isn't a component gives no owner.
    EXPECT_EQ(FreeWithNumber(3).owner(), nullptr);
    EXPECT_EQ(FreeWithPointer(nullptr, "x").owner(), nullptr);
    EXPECT_EQ(Routine{}.owner(), nullptr);
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, HandlesCompareAndReportTheirState) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h1 = a->StartRoutine(a->Forever("x"));
    RoutineHandle h2 = a->StartRoutine(a->Forever("y"));
    // A copied handle refers to the same routine. After h1 is stopped, the copy reports it too and
    // still compares equal.
    RoutineHandle copy = h1;
    EXPECT_EQ(copy, h1);
    EXPECT_FALSE(h1 == h2);
    EXPECT_EQ(RoutineHandle{}, RoutineHandle{});
    EXPECT_TRUE(RoutineHandle{}.empty());
    EXPECT_FALSE(static_cast<bool>(RoutineHandle{}));
    EXPECT_TRUE(static_cast<bool>(h1));
    a->StopRoutine(h1);
    EXPECT_TRUE(copy.finished());
    EXPECT_TRUE(copy.stopped());
    EXPECT_EQ(copy, h1);
    // Stopping again, or stopping an empty handle, is harmless.
    a->StopRoutine(h1);
    // Must leave the other routine alone, which the check on h2 confirms.
    a->StopRoutine(RoutineHandle{});
    EXPECT_TRUE(h2.running());
}

// One way to have StartRoutine refuse. The prepared host may still look usable, as with an
// inactive ancestor, where the host itself is untouched.
struct RefusedCase {
    const char* name;
    // Sets up the refusal and returns the host and routine to start.
    std::function<std::pair<Actor*, Routine>(Actor& host, Actor& other)> prepare;
    // Part of the expected message. The text must also contain the host object's name, which is
    // why the test names that object "host".
    const char* warning;
};

TEST_F(RoutineTest, RefusedStartsRunNothingWarnAndGiveAnEmptyHandle) {
    const RefusedCase cases[] = {
        {"disabled host",
         [](Actor& h, Actor&) {
             h.SetEnabled(false);
             return std::pair{&h, h.Forever("x")};
         },
         "not active and enabled"},
        {"inactive object",
         [](Actor& h, Actor&) {
             h.gameObject().SetActive(false);
             return std::pair{&h, h.Forever("x")};
         },
         "not active and enabled"},
        {"inactive ancestor",
         [](Actor& h, Actor& o) {
             h.transform().SetParent(&o.transform());
             o.gameObject().SetActive(false);
             return std::pair{&h, h.Forever("x")};
         },
         "not active and enabled"},
        {"host pending destruction",
         [](Actor& h, Actor&) {
             Destroy(&h);
             return std::pair{&h, h.Forever("x")};
         },
         "pending destruction"},
        {"host object pending destruction",
         [](Actor& h, Actor&) {
             Destroy(&h.gameObject());
             return std::pair{&h, h.Forever("x")};
         },
         "pending destruction"},
        {"owner pending destruction",
         [](Actor& h, Actor& o) {
             Destroy(&o);
             return std::pair{&h, o.Forever("x")};
         },
         "pending destruction"},
        {"empty routine",
         [](Actor& h, Actor&) {
             return std::pair{&h, Routine{}};
         },
         "empty"},
        {"after quit",
         [](Actor& h, Actor&) {
             Application::Quit();
             return std::pair{&h, h.Forever("x")};
         },
         "quitting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases disable, destroy or quit things, so each one gets a new engine, and with it a new
        // PhaseMarker.
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        g_marks.clear();
        Step();
        Actor* host = Make("host");
        Actor* other = Make("other");
        // Warnings from earlier cases are still in the list. Comparing the size proves that this
        // start added one, and that back() isn't a leftover.
        const auto before = Warnings().size();
        auto [target, routine] = c.prepare(*host, *other);
        // Ownership moves into the call. The refused routine is dropped without having run, so
        // neither a mark nor an Alive remains.
        RoutineHandle h = target->StartRoutine(std::move(routine));
        EXPECT_TRUE(h.empty());
        EXPECT_TRUE(g_marks.empty());
        EXPECT_EQ(Alive::count, 0);
        EXPECT_EQ(scheduler().RunningCount(), 0u);
        const auto warnings = Warnings();
        ASSERT_GT(warnings.size(), before);
        EXPECT_NE(warnings.back().find(c.warning), std::string::npos) << warnings.back();
        EXPECT_NE(warnings.back().find("host"), std::string::npos) << warnings.back();
    }
}

// ---- await table --------------------------------------------------------------------------------

struct AwaitCase {
    const char* name;
    // Builds the routine without starting it, so the same table form serves starts between frames
    // and starts from Update.
    Routine (*make)(Actor&);
    const char* out;  // the "out" mark after starting between frames 1 and 2
};

TEST_F(RoutineTest, EveryAwaitResumesByItsRule) {
    // With frames of a sixtieth, time is 0.0167 after frame 1. A wait of 0.06 is due at 0.0767:
    // frame 4 (0.0667) is too early, frame 5 (0.0833) resumes it. For 0.04 the due time 0.0567 is
    // passed in frame 4. Zero and negative times still wait for the next routine phase.
    const AwaitCase cases[] = {
        {"next frame", [](Actor& a) { return a.AwaitNextFrame(); }, "out@2"},
        {"seconds", [](Actor& a) { return a.AwaitSeconds(0.06); }, "out@5"},
        {"seconds zero", [](Actor& a) { return a.AwaitSeconds(0); }, "out@2"},
        {"seconds negative", [](Actor& a) { return a.AwaitSeconds(-1); }, "out@2"},
        {"realtime", [](Actor& a) { return a.AwaitRealtime(0.04); }, "out@4"},
        {"realtime zero", [](Actor& a) { return a.AwaitRealtime(0); }, "out@2"},
        {"end of frame", [](Actor& a) { return a.AwaitEndOfFrame(); }, "out@2e"},
        {"until already true", [](Actor& a) { return a.AwaitUntilTrue(); }, "out@2"},
        {"async already done", [](Actor& a) { return a.AwaitDoneOp(); }, "out@2"},
        {"child ending in its first step", [](Actor& a) { return a.AwaitInstantChild(); }, "out@1"},
        {"ended handle", [](Actor& a) { return a.AwaitEndedHandle(); }, "out@1"},
        {"empty handle", [](Actor& a) { return a.AwaitEmptyHandle(); }, "out@1"},
        {"running handle", [](Actor& a) { return a.AwaitRunningHandle(); }, "out@3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        g_marks.clear();
        Step();
        Actor* a = Make("a");
        RoutineHandle h = a->StartRoutine(c.make(*a));
        // Runs to frame 7, past the latest expected mark in frame 5, so a second or late
        // resumption would be recorded too.
        Step(6);
        EXPECT_TRUE(h.finished());
        const std::string out = c.out;
        // Counting guards against a loop that passes because no "out" mark was found, and against
        // a routine resumed twice.
        int found = 0;
        for (const auto& m : g_marks)
            if (m.rfind("out@", 0) == 0) {
                EXPECT_EQ(m, out);
                ++found;
            }
        EXPECT_EQ(found, 1);
        EXPECT_EQ(g_marks.front(), "in@1");
    }
}

TEST_F(RoutineTest, RoutinesStartedFromUpdateFollowTheSameRules) {
    // Update of frame 2 does the starting. Next-frame, zero-time and polled waits begun there are
    // not resumed in the same frame's routine phase but in frame 3, while an end-of-frame wait
    // still catches the end of frame 2.
    const AwaitCase cases[] = {
        {"next frame", [](Actor& a) { return a.AwaitNextFrame(); }, "out@3"},
        {"seconds zero", [](Actor& a) { return a.AwaitSeconds(0); }, "out@3"},
        {"end of frame", [](Actor& a) { return a.AwaitEndOfFrame(); }, "out@2e"},
        {"until already true", [](Actor& a) { return a.AwaitUntilTrue(); }, "out@3"},
        {"running handle", [](Actor& a) { return a.AwaitRunningHandle(); }, "out@4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        g_marks.clear();
        Starter* s = Ref<GameObject>(GameObject::Create("s"))->AddComponent<Starter>();
        s->make = c.make;
        // Starts from frame 0, so the Starter's default frame 2 is the second of these five.
        Step(5);
        ASSERT_FALSE(g_marks.empty());
        EXPECT_EQ(g_marks.front(), "in@2");
        EXPECT_EQ(g_marks.back(), c.out);
    }
}

TEST_F(RoutineTest, TemporariesInAwaitExpressionsSurviveTheSuspensionAndAStopThere) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->TemporaryArguments());
    Step(6);
    EXPECT_EQ(g_marks, Marks({"xxx7@3", "zzz@4", "t0@4", "t end@5", "temporaries done@5"}));
    // Each round starts the routine anew and stops it one suspension later than the round before,
    // so arguments are freed while suspended in each of the three awaits. With frames = 3 the
    // Ticks routine it started on the same host is stopped as well.
    for (int frames = 0; frames <= 3; ++frames) {  // it ends in the fourth frame
        SCOPED_TRACE(frames);
        RoutineHandle h = a->StartRoutine(a->TemporaryArguments());
        Step(frames);
        a->StopAllRoutines();
        EXPECT_TRUE(h.stopped());
        EXPECT_EQ(Alive::count, 0);
    }
}

TEST_F(RoutineTest, EndOfFrameWaitsForThisFramesEndOrTheNextOnesFromThatPhase) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->EndOfFrameTwice());
    Step(4);
    EXPECT_EQ(g_marks, Marks({"a@2", "b@2e", "c@3e", "d@4"}));
}

// The float nearest 1/60 is slightly above it, so two frames sum to about 0.033333335 and pass
// 1/30, while 0.034 needs a third frame. Likewise three times 0.1f is slightly above 0.3. Sums or
// due times rounded differently could move a wait by a frame.
TEST_F(RoutineTest, WaitSecondsComparesDoubleSumsOfFloatFrameTimes) {
    struct Case {
        double seconds;
        float dt;
        int frames;
    };
    const Case cases[] = {
        {0.033333, 1.0f / 60.0f, 2},  // resumes on the second frame
        {1.0 / 30.0, 1.0f / 60.0f, 2},
        {0.034, 1.0f / 60.0f, 3},
        {0.1, 0.1f, 1},
        {0.3, 0.1f, 3},
        {1.0, 0.25f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        g_marks.clear();
        Step(1, c.dt);
        Actor* a = Make("a");
        a->StartRoutine(a->Scaled(c.seconds));
        a->StartRoutine(a->Unscaled(c.seconds));
        Step(c.frames + 2, c.dt);
        // The wait begins after frame 1, so a wait of two frames is marked "@3". Both clocks must
        // agree while the time scale is one.
        const std::string at = "@" + std::to_string(1 + c.frames);
        EXPECT_EQ(g_marks, Marks({"scaled" + at, "unscaled" + at}));
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndUnscaledOnesDoNot) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->Scaled(0.04));
    a->StartRoutine(a->Unscaled(0.04));
    // Both waits were begun at 0.0167 and are due at 0.0567. Unscaled time passes that in frame 4,
    // while scaled time stands still through frame 11.
    Time::SetTimeScale(0.0f);  // from frame 2 on
    Step(10);
    EXPECT_EQ(g_marks, Marks({"unscaled@4"}));
    Time::SetTimeScale(1.0f);  // from frame 12: scaled time 0.033, 0.05, then 0.067 >= 0.057
    Step(3);
    EXPECT_EQ(g_marks, Marks({"unscaled@4", "scaled@14"}));
}

TEST_F(RoutineTest, OneWaitObjectCanBeAwaitedAgainAndAgain) {
    Step(1, 0.1f);
    Actor* a = Make("a");
    // The first wait is due at 0.35 but resumes at 0.4, and the next one counts from 0.4. Counting
    // from the due time would give 0.6 and an r1 mark in frame 6 instead of 7.
    a->StartRoutine(a->Repeat());
    Step(10, 0.1f);
    // 0.25 s from each await: t = 0.1 -> 0.4, 0.4 -> 0.7, 0.7 -> 1.0.
    EXPECT_EQ(g_marks, Marks({"r0@4", "r1@7", "r2@10"}));
    EXPECT_DOUBLE_EQ(a->repeatWait.seconds(), 0.25);
}

TEST_F(RoutineTest, WaitUntilPollsEachRoutinePhaseFromTheNextFrame) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->UntilFlag());
    EXPECT_EQ(a->polls, 0);
    Step(2);
    // Asked once in frame 2 and once in frame 3, and not at the start itself, as the check before
    // the step shows.
    EXPECT_EQ(a->polls, 2);
    a->flag = 1;
    Step(2);
    EXPECT_EQ(g_marks, Marks({"flag@4"}));
    // The third poll, in frame 4, is the one that succeeds. Frame 5 adds none, so a satisfied wait
    // is no longer polled.
    EXPECT_EQ(a->polls, 3);
}

TEST_F(RoutineTest, AThrowingPredicateThrowsIntoTheRoutine) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->UntilThrows());
    Step(2);
    EXPECT_EQ(g_marks, Marks({"caught bad predicate@2", "goes on@3"}));
}

TEST_F(RoutineTest, WaitAsyncResumesInTheFirstRoutinePhaseAfterCompletion) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->AwaitOp());
    Step(2);
    EXPECT_TRUE(g_marks.empty());
    EXPECT_FALSE(a->op->isDone());
    a->op->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(a->op->progress(), 0.5f);
    // Completing between frames 3 and 4 doesn't resume the routine from within this call; it waits
    // for frame 4's routine phase. Progress jumps from 0.5 to 1 by itself.
    a->op->Complete();
    EXPECT_FLOAT_EQ(a->op->progress(), 1.0f);
    Step();
    EXPECT_EQ(g_marks, Marks({"op done@4"}));
}

TEST_F(RoutineTest, AsyncOperationRunsCompletionCallbacksOnce) {
    AsyncOperation op;
    std::vector<std::string> calls;
    op.OnCompleted([&](AsyncOperation& o) { calls.push_back(o.failed() ? "failed" : "done"); });
    // An empty callback is accepted and must not be called on completion.
    op.OnCompleted({});
    // Clamped to 1, and full progress alone doesn't make the operation done.
    op.SetProgress(2.0f);
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_FALSE(op.isDone());
    op.Fail();
    // The first outcome stands: after Fail this changes nothing and runs no callback a second
    // time.
    op.Complete();
    // Registered after the end, so it runs at once instead of being stored.
    op.OnCompleted([&](AsyncOperation&) { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"failed", "late"}));
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
}

// ---- nesting ------------------------------------------------------------------------------------

TEST_F(RoutineTest, NestedWaitsResumeInTheFrameTheInnerRoutineEnds) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->Parent());
    EXPECT_EQ(g_marks, Marks({"p in@1", "m in@1", "c in@1"}));
    Step(4);
    EXPECT_EQ(g_marks, Marks({"p in@1", "m in@1", "c in@1", "c end@2", "m after@2", "m end@3", "p after@3",
                              "c in@3", "c end@3", "p after instant@3", "p next@4"}));
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, AChildsExceptionReachesTheAwaitingRoutineFirst) {
    Step();
    Actor* a = Make("a");
    // Throws suspends for one frame, so the catch happens in frame 2, and the parent then needs
    // one more frame to reach its end.
    RoutineHandle h = a->StartRoutine(a->CatchChild());
    Step(3);
    EXPECT_EQ(g_marks, Marks({"caught bad child@2", "parent goes on@3"}));
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(Alive::count, 0);
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(RoutineTest, AnUncaughtExceptionEndsTheChainAndIsLoggedWithHostNames) {
    Step();
    Actor* a = Make("thrower");
    Actor* b = Make("bystander");
    // The exception starts in Throws, passes ThrowThrough and leaves Outer. The name given here
    // must show up in the log entry, next to the object's name and the component's type.
    RoutineHandle h = a->StartRoutine(a->Outer(), "outer");
    b->StartRoutine(b->Forever("b"));
    ExpectError("boom");
    Step(3);
    EXPECT_TRUE(h.finished());
    // Ending by an exception counts as finished but not as stopped, which sets it apart from a
    // stop.
    EXPECT_FALSE(h.stopped());
    EXPECT_EQ(Alive::count, 1);  // the bystander's
    EXPECT_EQ(g_marks, Marks({"b@1", "b@2", "b@3", "b@4"}));
    const auto errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("thrower"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Actor"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("outer"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, AnExceptionInTheFirstStepIsLoggedAndStartReturnsAFinishedHandle) {
    Step();
    Actor* a = Make("a");
    ExpectError("at once");
    // The exception doesn't leave StartRoutine. The caller gets a handle that has finished and
    // isn't empty, unlike after a refused start.
    RoutineHandle h = a->StartRoutine(a->Throws("at once", 0));
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(scheduler().RunningCount(), 0u);
    EXPECT_EQ(Alive::count, 0);
}

// ---- order --------------------------------------------------------------------------------------

TEST_F(RoutineTest, RoutinesResumeOldestStartFirst) {
    Step();
    Actor* first = Make("first");
    Actor* second = Make("second");
    // The objects were created in the other order, and one host has routines on both sides of the
    // other's. Ordering by host or by creation would give a different log.
    second->StartRoutine(second->Forever("s"));
    first->StartRoutine(first->Forever("f"));
    second->StartRoutine(second->Forever("t"));
    Step();
    EXPECT_EQ(g_marks, Marks({"s@1", "f@1", "t@1", "s@2", "f@2", "t@2"}));
}

TEST_F(RoutineTest, ARoutineStartedDuringThePhaseIsNotResumedInIt) {
    Step();
    Actor* a = Make("a");
    // The spawned routine takes its first step at once but isn't resumed again in frame 2. From
    // frame 3 on it follows its older spawner.
    a->StartRoutine(a->Spawner());
    Step(3);
    EXPECT_EQ(g_marks, Marks({"spawn@2", "s0@2", "spawner next@3", "s1@3", "s end@4"}));
}

// ---- the wait lists ------------------------------------------------------------------------------

TEST_F(RoutineTest, TimedWaitsResumeWhenDueInStartOrderAndAStopTakesOneOutOfTheHeap) {
    Step(1, 0.25f);  // t = 0.25; every later frame time is exact
    Actor* a = Make("a");
    // Due at t: late 1.25, a 0.95, b 0.85, top 0.5, early 0.75, mid 1.0, same 0.75, real 0.75 unscaled.
    a->StartRoutine(a->After("late", 1.0));
    a->StartRoutine(a->After("a", 0.7));
    a->StartRoutine(a->After("b", 0.6));
    RoutineHandle top = a->StartRoutine(a->After("top", 0.25));
    a->StartRoutine(a->After("early", 0.5));
    RoutineHandle mid = a->StartRoutine(a->After("mid", 0.75));
    a->StartRoutine(a->After("same", 0.5));
    a->StartRoutine(a->RealAfter("real", 0.5));
    EXPECT_EQ(Alive::count, 8);
    // The stops empty one place at the front of the timed waits and one further back. The order of
    // the remaining ones must survive both.
    a->StopRoutine(top);  // the first one due
    a->StopRoutine(mid);  // one in the middle
    EXPECT_TRUE(top.stopped());
    EXPECT_TRUE(mid.stopped());
    EXPECT_EQ(Alive::count, 6) << "a stop frees the frames at once";
    Step(5, 0.25f);
    // Frame 4 (t = 1.0) resumes a before b, though b was due first: start order.
    EXPECT_EQ(g_marks, Marks({"early@3", "same@3", "real@3", "a@4", "b@4", "late@5"}));
    EXPECT_EQ(Alive::count, 0);
    EXPECT_EQ(scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStoppedInEveryKindOfWaitAreNeverResumed) {
    Step();
    Actor* a = Make("a");
    const RoutineHandle stopped[] = {
        a->StartRoutine(a->Forever("frame")),     a->StartRoutine(a->AtEnd("end")),
        a->StartRoutine(a->UntilFlag()),          a->StartRoutine(a->AwaitOp()),
        a->StartRoutine(a->After("timed", 0.01)),
    };
    a->StartRoutine(a->Ticks("kept", 3));
    for (const RoutineHandle& h : stopped) a->StopRoutine(h);
    g_marks.clear();
    // Fulfils the conditions the stopped routines were waiting for, so an entry left behind in a
    // wait list would show up as a mark.
    a->flag = 1;
    a->op->Complete();
    const int polls = a->polls;
    Step(3);
    EXPECT_EQ(g_marks, Marks({"kept1@2", "kept2@3", "kept end@4"}));
    EXPECT_EQ(a->polls, polls) << "a stopped routine's predicate is not asked again";
    EXPECT_EQ(Alive::count, 0);

    // The same kinds started again wait and resume as ever.
    g_marks.clear();
    a->StartRoutine(a->AtEnd("end"));
    a->StartRoutine(a->After("timed", 0.01));
    a->StartRoutine(a->UntilFlag());
    Step();
    // Time and predicate waits share frame 5's routine phase and follow start order. The
    // end-of-frame routine started first but comes last, because its phase is later.
    EXPECT_EQ(g_marks, Marks({"timed@5", "flag@5", "end@5e"}));
}

TEST_F(RoutineTest, NextFrameWaitsBegunAtTheEndOfFrameStillResumeOldestFirst) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->EndThenNext("old"));  // waits for the next frame from frame 2's end
    a->StartRoutine(a->Ticks("new", 3));     // waits for the next frame from frame 2's routine phase
    Step(3);
    EXPECT_EQ(g_marks, Marks({"new0@1", "new1@2", "old@3", "new2@3", "new end@4"}));
}

// ---- awaiting handles ---------------------------------------------------------------------------

TEST_F(RoutineTest, AWaiterContinuesRightAfterTheRoutineFinishes) {
    Step();
    Actor* a = Make("a");
    Actor* b = Make("b");
    // The inner StartRoutine is evaluated first, so t0 comes before "w in" and the waiter is the
    // younger of the two.
    b->StartRoutine(b->WaitFor(a->StartRoutine(a->Ticks("t", 2))));
    Step(3);
    EXPECT_EQ(g_marks, Marks({"t0@1", "w in@1", "t1@2", "t end@3", "w out@3"}));
}

TEST_F(RoutineTest, AnOlderWaiterAlsoContinuesRightAfterTheRoutineFinishes) {
    Step();
    Actor* w = Make("w");
    Actor* x = Make("x");
    w->other = x;
    w->StartRoutine(w->WaitForLater());           // older: passed over in frame 3 while waiting
    x->self = x->StartRoutine(x->Ticks("t", 2));  // ends in frame 3
    Step(3);
    EXPECT_EQ(g_marks, Marks({"t0@1", "w in@2", "t1@2", "t end@3", "w out@3"}));
}

TEST_F(RoutineTest, AWaiterOnAStoppedRoutineResumesInTheNextRoutinePhase) {
    Step();
    Actor* a = Make("a");
    Actor* b = Make("b");
    RoutineHandle x = a->StartRoutine(a->Forever("x"));
    // The waiter isn't stopped along with the routine it waits for. The stop happens between
    // frames 2 and 3 and resumes nothing by itself, so "w out" comes in frame 3.
    b->StartRoutine(b->WaitFor(x));
    Step();
    a->StopRoutine(x);
    EXPECT_EQ(g_marks, Marks({"x@1", "w in@1", "x@2"}));
    Step();
    EXPECT_EQ(g_marks, Marks({"x@1", "w in@1", "x@2", "w out@3"}));
}

TEST_F(RoutineTest, AWaiterThatSuspendedInThePhaseWaitsForTheNextOne) {
    Step();
    Actor* w = Make("w");
    Actor* x = Make("x");
    w->other = x;
    // Unlike the older waiter above, which had been waiting since an earlier frame, this one
    // begins to wait in the same phase in which x ends. It isn't stepped twice in one phase, so it
    // continues in frame 3.
    w->StartRoutine(w->WaitForLater());           // frame 2: awaits x, then x ends in the same phase
    x->self = x->StartRoutine(x->Ticks("t", 1));  // ends in frame 2
    Step(2);
    EXPECT_EQ(g_marks, Marks({"t0@1", "w in@2", "t end@2", "w out@3"}));
}

TEST_F(RoutineTest, WaitingOnItselfThrowsIntoTheRoutine) {
    Step();
    Actor* a = Make("a");
    a->self = a->StartRoutine(a->WaitSelf());
    Step(2);
    EXPECT_EQ(g_marks, Marks({"self refused@2"}));
    EXPECT_TRUE(a->self.finished());
}

// ---- stopping -----------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    // Starts routines on host (child of parent object p) and bystander, then stops; returns the
    // handles that must stop.
    std::function<std::vector<RoutineHandle>(Actor& host, Actor& bystander, GameObject& p)> run;
    // Includes the bystander's own routine, started before each case. A count of 1 thus means that
    // nothing of the case is left.
    int survivors;  // routines still running afterwards
};

TEST_F(RoutineTest, EveryStopFormStopsExactlyItsRoutines) {
    const StopCase cases[] = {
        {"handle",
         [](Actor& h, Actor&, GameObject&) {
             RoutineHandle x = h.StartRoutine(h.Forever("x"));
             h.StartRoutine(h.Forever("kept"));
             h.StopRoutine(x);
             return std::vector{x};
         },
         2},
        {"name with several instances",
         [](Actor& h, Actor& b, GameObject&) {
             std::vector<RoutineHandle> named;
             for (int i = 0; i < 3; ++i) named.push_back(h.StartRoutine(h.Forever("x"), "fade"));
             h.StartRoutine(h.Forever("kept"), "other");
             h.StartRoutine(h.Forever("kept"));
             // Has the same name on another host and must go on. With the bystander's first
             // routine and the host's two others, four survive.
             b.StartRoutine(b.Forever("kept"), "fade");
             h.StopRoutines("fade");
             h.StopRoutines("");  // empty name: nothing
             return named;
         },
         4},
        {"all",
         [](Actor& h, Actor&, GameObject&) {
             auto a = h.StartRoutine(h.Forever("x"), "n");
             auto b = h.StartRoutine(h.Forever("x"));
             h.StopAllRoutines();
             return std::vector{a, b};
         },
         1},
        {"disable",
         [](Actor& h, Actor&, GameObject&) {
             auto x = h.StartRoutine(h.Forever("x"));
             h.SetEnabled(false);
             h.SetEnabled(true);  // does not restart it
             return std::vector{x};
         },
         1},
        {"deactivate an ancestor",
         [](Actor& h, Actor&, GameObject& p) {
             auto x = h.StartRoutine(h.Forever("x"));
             p.SetActive(false);
             p.SetActive(true);
             return std::vector{x};
         },
         1},
        {"destroy the host",
         [](Actor& h, Actor&, GameObject&) {
             auto x = h.StartRoutine(h.Forever("x"));
             // The component itself goes later, but its routine has to be stopped by the time this
             // call returns, as the checks run before the next frame.
             Destroy(&h);
             return std::vector{x};
         },
         1},
        {"destroy the host's ancestor",
         [](Actor& h, Actor&, GameObject& p) {
             auto x = h.StartRoutine(h.Forever("x"));
             Destroy(&p);
             return std::vector{x};
         },
         1},
        {"destroy the owner of a routine hosted elsewhere",
         [](Actor& h, Actor& b, GameObject&) {
             auto x = b.StartRoutine(h.Forever("x"));
             h.StopAllRoutines();  // the owner's own stops leave it running ...
             h.SetEnabled(false);
             EXPECT_TRUE(x.running());
             Destroy(&h);  // ... its destruction does not
             return std::vector{x};
         },
         1},
        {"stop the host of a routine owned elsewhere",
         [](Actor& h, Actor& b, GameObject&) {
             auto x = b.StartRoutine(h.Forever("x"));
             // Counts by host, so it takes the routine owned by h and also the bystander's first
             // one. That leaves none.
             b.StopAllRoutines();
             return std::vector{x};
         },
         0},
        {"destroy the component a free routine takes first",
         [](Actor& h, Actor& b, GameObject&) {
             auto x = b.StartRoutine(FreeWithPointer(&h, "x"));
             Destroy(&h);
             return std::vector{x};
         },
         1},
        {"destroy the owner of a nested child",
         [](Actor& h, Actor& b, GameObject&) {
             b.other = &h;
             auto x = b.StartRoutine(b.AwaitsOthersChild());
             Destroy(&h);
             return std::vector{x};
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        Step();
        Ref<GameObject> p = GameObject::Create("p");
        Actor* host = Make("host", &p->transform());
        Actor* bystander = Make("bystander");
        bystander->StartRoutine(bystander->Forever("kept"));
        g_marks.clear();
        const std::vector<RoutineHandle> stopped = c.run(*host, *bystander, *p);
        for (const auto& h : stopped) {
            EXPECT_TRUE(h.finished());
            EXPECT_TRUE(h.stopped());
        }
        EXPECT_EQ(static_cast<int>(scheduler().RunningCount()), c.survivors);
        EXPECT_EQ(Alive::count, c.survivors);  // the stopped frames are freed at once
        // Drops the first-step marks so that what follows comes from the two frames alone. Each
        // survivor marks once per frame, hence twice the number of survivors.
        g_marks.clear();
        Step(2);
        for (const auto& m : g_marks) {
            EXPECT_EQ(m.find("x@"), std::string::npos) << m;
            EXPECT_EQ(m.find("inner@"), std::string::npos) << m;
            EXPECT_EQ(m.find("outer never"), std::string::npos) << m;
        }
        EXPECT_EQ(static_cast<int>(g_marks.size()), 2 * c.survivors);
    }
}

TEST_F(RoutineTest, AStopFromInsideItsOwnStepTakesEffectAtItsNextSuspension) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->StopsItself());
    Step(3);
    EXPECT_EQ(g_marks, Marks({"before@2", "after stop@2"}));
    EXPECT_TRUE(h.stopped());
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, AStopInsideANestedChildEndsTheChainWhenTheChildEnds) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->ParentOfStopper());
    Step(3);
    EXPECT_EQ(g_marks, Marks({"child after stop@2"}));
    EXPECT_TRUE(h.stopped());
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, APredicateThatStopsItsRoutineEndsItWithoutResuming) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->UntilStopsItself());
    Step(2);
    EXPECT_TRUE(h.stopped());
    EXPECT_TRUE(g_marks.empty());
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, CodeRunWhileAFrameIsFreedMayStartAndStopRoutines) {
    Step();
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    RoutineHandle late;
    b->StartRoutine(b->Forever("b"));
    // The callback runs inside StopRoutine, while the scheduler is freeing this frame. It changes
    // the scheduler's lists by stopping one routine and starting another, and both must take hold.
    RoutineHandle h = a->StartRoutine(a->CallsOnUnwind([&] {
        b->StopAllRoutines();
        late = c->StartRoutine(c->Forever("late"));
    }));
    g_marks.clear();
    a->StopRoutine(h);
    EXPECT_TRUE(h.stopped());
    EXPECT_TRUE(late.running());
    Step();
    EXPECT_EQ(g_marks, Marks({"late@1", "late@2"}));
    EXPECT_EQ(scheduler().RunningCount(), 1u);

    // At shutdown the same code finds starts refused.
    RoutineHandle refused;
    a->StartRoutine(a->CallsOnUnwind([&] { refused = c->StartRoutine(c->Forever("refused")); }));
    // Frees the frame, which calls back into StartRoutine during the shutdown. An accepted start
    // would leave a routine behind, so it is refused.
    scheduler().Shutdown();
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(scheduler().RunningCount(), 0u);
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsObjectFinishesTheStepButNeverResumes) {
    Step();
    Actor* a = Make("a");
    RoutineHandle h = a->StartRoutine(a->DestroysOwnObject());
    // Taken before the step because the pointer a dangles afterwards. The reference turns false
    // once the object is gone.
    Ref<GameObject> go = &a->gameObject();
    Step(3);
    EXPECT_EQ(g_marks, Marks({"after destroy@2"}));
    EXPECT_TRUE(h.stopped());
    EXPECT_FALSE(go);
}

TEST_F(RoutineTest, QuitStopsRoutinesForTheRestOfThePhase) {
    Step();
    Actor* a = Make("a");
    Actor* b = Make("b");
    // Started first, so its quit in frame 2 comes before b's turn. Though b was due in that phase,
    // it isn't stepped.
    a->StartRoutine(a->Quitter());
    b->StartRoutine(b->Forever("b"));
    Step(3);
    EXPECT_EQ(g_marks, Marks({"b@1", "quit@2"}));
}

// ---- the next-frame walk ---------------------------------------------------------------------------

// Routines that only ever wait for the next frame, one acting on another in frame 2 of the walk.
struct WalkCase {
    const char* name;
    // Starts the routines on a, b and c (in that order of age unless the case says otherwise).
    std::function<void(Actor& a, Actor& b, Actor& c)> start;
    std::vector<std::string> marks;  // after three frames
    // Together with the marks this tells a routine that merely fell silent from one whose frame
    // was freed.
    int alive;                       // routine frames still alive after them
};

TEST_F(RoutineTest, TheNextFrameWalkKeepsEveryRuleOfTheGeneralPath) {
    const WalkCase cases[] = {
        {"an older routine stops a younger one that waits in the same walk",
         [](Actor& a, Actor& b, Actor&) {
             // Reads the count right after the stop. "alive 1" means b's frame was freed inside
             // the walk, with a's own as the one left.
             a.StartRoutine(a.ActsIn("a", 2, [&b] {
                 b.StopAllRoutines();
                 Mark("alive " + std::to_string(Alive::count));
             }));
             b.StartRoutine(b.Forever("b"));
         },
         {"a@1", "b@1", "a@2", "alive 1@2", "a@3"},
         1},
        {"a younger routine stops an older one already resumed in the walk",
         [](Actor& a, Actor& b, Actor&) {
             a.StartRoutine(a.Forever("a"));
             b.StartRoutine(b.ActsIn("b", 2, [&a] { a.StopAllRoutines(); }));
         },
         {"a@1", "b@1", "a@2", "b@2", "b@3"},
         1},
        {"a routine stops itself and the one after it",
         [](Actor& a, Actor& b, Actor& c) {
             // Its own stop waits for its next suspension while b is freed at once. The walk must
             // then step over both and still reach c.
             a.StartRoutine(a.ActsIn("a", 2, [&a, &b] {
                 a.StopAllRoutines();
                 b.StopAllRoutines();
             }));
             b.StartRoutine(b.Forever("b"));
             c.StartRoutine(c.Forever("c"));
         },
         {"a@1", "b@1", "c@1", "a@2", "c@2", "c@3"},
         1},
        {"a routine disables the host of a younger one",
         [](Actor& a, Actor& b, Actor&) {
             a.StartRoutine(a.ActsIn("a", 2, [&b] { b.SetEnabled(false); }));
             b.StartRoutine(b.Forever("b"));
         },
         {"a@1", "b@1", "a@2", "a@3"},
         1},
        {"a routine disables its own host",
         [](Actor& a, Actor& b, Actor&) {
             a.StartRoutine(a.ActsIn("a", 2, [&a] { a.SetEnabled(false); }));
             b.StartRoutine(b.Forever("b"));
         },
         {"a@1", "b@1", "a@2", "b@2", "b@3"},
         1},
        // Only the routine whose step runs counts as running code: an object whose routine has
        // already stepped in this walk goes at once.
        {"a younger routine destroys the object of an older one at once",
         [](Actor& a, Actor& b, Actor&) {
             a.StartRoutine(a.Forever("a"));
             Ref<GameObject> target = &a.gameObject();
             // Captures a reference and not a raw pointer, so that after the destruction it can
             // tell whether the object is already gone.
             b.StartRoutine(b.ActsIn("b", 2, [target] {
                 Object::DestroyImmediate(target.get());
                 Mark(target ? "a deferred" : "a gone");
             }));
         },
         {"a@1", "b@1", "a@2", "b@2", "a gone@2", "b@3"},
         1},
        {"a routine started in the walk waits for the next frame and keeps start order after",
         [](Actor& a, Actor& b, Actor& c) {
             // The first step of "new" runs inside a's step, ahead of b. In frame 3 it comes last,
             // since it is the youngest.
             a.StartRoutine(a.ActsIn("a", 2, [&c] { c.StartRoutine(c.Forever("new")); }));
             b.StartRoutine(b.Forever("b"));
         },
         {"a@1", "b@1", "a@2", "new@2", "b@2", "a@3", "b@3", "new@3"},
         3},
        // The woken waiter's next-frame wait joins the list behind the younger routine the walk
        // kept: the next frame still resumes it first.
        {"a waiter woken in the walk resumes next frame before a younger routine",
         [](Actor& a, Actor& b, Actor& c) {
             // Being the oldest, it ends in frame 2 before the walk reaches b and wakes a on the
             // spot, which gives "t end", a, b in that order.
             RoutineHandle ends = c.StartRoutine(c.Ticks("t", 1));
             a.StartRoutine(a.WaitForThenForever(ends, "a"));
             b.StartRoutine(b.Forever("b"));
         },
         {"t0@1", "b@1", "t end@2", "a@2", "b@2", "a@3", "b@3"},
         2},
        {"a routine whose body belongs to another component stops when that one is destroyed",
         [](Actor& a, Actor& b, Actor& c) {
             // Hosted on b but owned by c, and older than the routine that destroys c. It has
             // therefore stepped in frame 2 already and must not appear in frame 3.
             b.StartRoutine(FreeWithPointer(&c, "owned"));
             a.StartRoutine(a.ActsIn("a", 2, [&c] { Object::Destroy(&c); }));
         },
         {"owned@1", "a@1", "owned@2", "a@2", "a@3"},
         1},
    };
    for (const WalkCase& wc : cases) {
        SCOPED_TRACE(wc.name);
        RestartEngine();
        engine().AddSubsystem(std::make_unique<PhaseMarker>());
        g_marks.clear();
        // Reset per case so that one failing case doesn't upset the counts of those after it.
        Alive::count = 0;
        Step();  // frame 1 begun: the routines start between frames 1 and 2
        Actor* a = Make("a");
        Actor* b = Make("b");
        Actor* c = Make("c");
        g_marks.clear();
        wc.start(*a, *b, *c);
        // Test code between frames marks with the frame just run; the routines' first steps ran
        // here, so they carry frame 1.
        Step(2);
        EXPECT_EQ(g_marks, wc.marks);
        EXPECT_EQ(Alive::count, wc.alive);
    }
}

TEST_F(RoutineTest, ManyRoutinesResumeInStartOrderWhileTheWalkGrowsTheNextList) {
    Step();
    Actor* a = Make("a");
    constexpr int kRoutines = 300;  // several times the list's first room
    // The dot keeps index and tick apart: routine 1's first mark is "r1.0", which can't be mixed
    // up with one of routine 10.
    for (int i = 0; i < kRoutines; ++i) a->StartRoutine(a->Ticks("r" + std::to_string(i) + ".", 2));
    Marks expected;
    for (int i = 0; i < kRoutines; ++i) expected.push_back("r" + std::to_string(i) + ".0@1");
    EXPECT_EQ(g_marks, expected);
    g_marks.clear();
    Step(2);
    expected.clear();
    for (int i = 0; i < kRoutines; ++i) expected.push_back("r" + std::to_string(i) + ".1@2");
    for (int i = 0; i < kRoutines; ++i) expected.push_back("r" + std::to_string(i) + ". end@3");
    EXPECT_EQ(g_marks, expected);
    EXPECT_EQ(Alive::count, 0);
    EXPECT_EQ(scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AQuitInTheMiddleOfTheWalkResumesNoLaterRoutineAndShutdownFreesThem) {
    Step();
    Actor* a = Make("a");
    Actor* q = Make("q");
    Actor* c = Make("c");
    a->StartRoutine(a->Forever("a"));
    q->StartRoutine(q->Quitter());
    c->StartRoutine(c->Forever("c"));
    // Three routines run but two are counted, because Quitter holds no Alive.
    EXPECT_EQ(Alive::count, 2);
    // The quit comes between a and c, so c keeps its wait without a step in frame 2. This same
    // call also frees what is left, with no separate shutdown by the test.
    EXPECT_FALSE(Step()) << "the frame that quits is the last";
    EXPECT_EQ(g_marks, Marks({"a@1", "c@1", "a@2", "quit@2"}));
    EXPECT_EQ(Alive::count, 0) << "shutdown frees the routines the walk left waiting";
}

TEST_F(RoutineTest, ShutdownFreesEveryFrameAndRefusesLaterStarts) {
    Step();
    Actor* a = Make("a");
    a->StartRoutine(a->Parent());
    a->StartRoutine(a->Forever("x"));
    EXPECT_EQ(Alive::count, 3);  // the parent, its nested child and the other routine
    scheduler().Shutdown();
    EXPECT_EQ(Alive::count, 0);
    EXPECT_EQ(scheduler().RunningCount(), 0u);
    // The host is still active and enabled, so the refusal comes from the scheduler having shut
    // down.
    EXPECT_TRUE(a->StartRoutine(a->Forever("late")).empty());
}

TEST_F(RoutineTest, DestroyingTheEngineFreesSuspendedChains) {
    Step();
    Actor* a = Make("a");
    Actor* b = Make("b");
    b->other = a;
    // This chain spans two components: hosted on b, with its inner routine owned by a. Teardown
    // must free both frames once, whichever component goes first.
    b->StartRoutine(b->AwaitsOthersChild());
    a->StartRoutine(a->Parent());
    Step();
    EXPECT_GT(Alive::count, 0);
    // Replaces the engine while the chains are suspended, without any explicit stop or shutdown
    // before it.
    RestartEngine();
    EXPECT_EQ(Alive::count, 0);
}

}  // namespace
