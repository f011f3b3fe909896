// The frame: phase order, time, quitting, posted tasks, subsystems, failure isolation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "world_probe.h"

using namespace engine;
using probe::Probe;
using ::testing::ElementsAre;

namespace {

// Records the phases it sees.
class Recorder : public Subsystem {
public:
    void OnInput() override { probe::Calls().push_back("sub.OnInput"); }
    void OnAdvance(float dt, float unscaledDt) override {
        probe::Calls().push_back("sub.OnAdvance");
        lastDt = dt;
        lastUnscaled = unscaledDt;
    }
    void OnEndOfFrame() override { probe::Calls().push_back("sub.OnEndOfFrame"); }
    void OnShutdown() override { probe::Calls().push_back("sub.OnShutdown"); }
    std::string name() const override { return "recorder"; }
    float lastDt = -1, lastUnscaled = -1;
};

class Ticker : public MonoBehaviour {
public:
    Routine Run() {
        while (true) {
            probe::Calls().push_back("routine");
            co_await NextFrame{};
        }
    }
    Routine AtEnd() {
        while (true) {
            co_await WaitEndOfFrame{};
            probe::Calls().push_back("endOfFrame");
        }
    }
};

class FrameTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe::Calls().clear();
    }
};

TEST_F(FrameTest, PhasesRunInOrder) {
    auto& rec = engine().AddSubsystem(std::make_unique<Recorder>());
    EXPECT_EQ(engine().GetSubsystem<Recorder>(), &rec);
    GameObject& go = *GameObject::Create("p");
    go.AddComponent<Probe>();
    auto* t = go.AddComponent<Ticker>();
    t->StartRoutine(t->AtEnd());
    probe::Take();
    engine().PostToMainThread([] { probe::Calls().push_back("posted"); });
    Step();
    t->StartRoutine(t->Run());
    probe::Take();
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("sub.OnInput", "p.Update", "routine", "sub.OnAdvance",
                                           "p.LateUpdate", "sub.OnEndOfFrame", "endOfFrame"));
}

TEST_F(FrameTest, FirstFrameStartsAfterInputAndPostedTasks) {
    engine().AddSubsystem(std::make_unique<Recorder>());
    GameObject::Create("p")->AddComponent<Probe>();
    probe::Take();
    engine().PostToMainThread([] { probe::Calls().push_back("posted"); });
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("posted", "sub.OnInput", "p.Start", "p.Update", "sub.OnAdvance",
                                           "p.LateUpdate", "sub.OnEndOfFrame"));
}

TEST_F(FrameTest, TimeAdvancesAndScaleAppliesFromTheNextFrame) {
    auto& rec = engine().AddSubsystem(std::make_unique<Recorder>());
    const std::int64_t clock0 = Clock::UtcNowMs();
    EXPECT_EQ(clock0, engine().config().clockStartMs);
    EXPECT_EQ(Time::frameCount(), 0);
    Step(1, 0.5f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.5);
    EXPECT_EQ(Clock::UtcNowMs() - clock0, 500);  // the manual clock follows the frames

    Time::SetTimeScale(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);  // this frame's stays
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(rec.lastDt, 0.5f);
    EXPECT_FLOAT_EQ(rec.lastUnscaled, 0.25f);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 0.75);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);

    probe::LogCapture log;
    Time::SetTimeScale(-3);
    EXPECT_EQ(log.Count("negative"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(FrameTest, QuitFinishesTheFrameThenDestroysEverythingAndStops) {
    engine().AddSubsystem(std::make_unique<Recorder>());
    Probe* first = GameObject::Create("first")->AddComponent<Probe>();
    GameObject::Create("second")->AddComponent<Probe>();
    auto* t = GameObject::Create("ticker")->AddComponent<Ticker>();
    Step();
    t->StartRoutine(t->Run());
    probe::Take();
    first->onUpdate = [](Probe&) { Application::Quit(); };
    EXPECT_FALSE(Step());
    // The frame's other phases finish; no routine runs after the call.
    EXPECT_THAT(probe::Take(),
                ElementsAre("sub.OnInput", "first.Update", "second.Update", "sub.OnAdvance",
                            "first.LateUpdate", "second.LateUpdate", "sub.OnEndOfFrame", "first.OnDisable",
                            "first.OnDestroy", "second.OnDisable", "second.OnDestroy", "sub.OnShutdown"));
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(world().AliveObjectCount(), 0u);
    EXPECT_EQ(engine().scheduler().RunningCount(), 0u);
    EXPECT_FALSE(Step());
    EXPECT_TRUE(probe::Take().empty());
}

TEST_F(FrameTest, PostedTasksFromOtherThreadsRunInPhaseOneInOrder) {
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) engine().PostToMainThread([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());  // nothing runs before the next frame
    Step();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

TEST_F(FrameTest, ATaskPostedWhileTasksRunWaitsForTheNextFrame) {
    std::vector<std::string> seen;
    engine().PostToMainThread([&] {
        seen.push_back("first");
        engine().PostToMainThread([&] { seen.push_back("second"); });
    });
    Step();
    EXPECT_THAT(seen, ElementsAre("first"));
    Step();
    EXPECT_THAT(seen, ElementsAre("first", "second"));
    Step();  // nothing left over: neither task runs twice
    EXPECT_THAT(seen, ElementsAre("first", "second"));
    engine().PostToMainThread([&] { seen.push_back("third"); });
    Step();
    EXPECT_THAT(seen, ElementsAre("first", "second", "third"));
}

TEST_F(FrameTest, FailuresInTasksAndSubsystemsAreIsolated) {
    struct Thrower : Subsystem {
        void OnAdvance(float, float) override { throw std::runtime_error("advance failed"); }
        std::string name() const override { return "thrower"; }
    };
    engine().AddSubsystem(std::make_unique<Thrower>());
    engine().AddSubsystem(std::make_unique<Recorder>());
    GameObject::Create("p")->AddComponent<Probe>();
    ExpectError("OnAdvance of thrower: advance failed");
    Step();
    probe::Take();
    ExpectError("posted task: task failed");
    engine().PostToMainThread([] { throw std::runtime_error("task failed"); });
    EXPECT_TRUE(Step());
    EXPECT_THAT(probe::Take(),
                ElementsAre("sub.OnInput", "p.Update", "sub.OnAdvance", "p.LateUpdate", "sub.OnEndOfFrame"));
}

TEST_F(FrameTest, BadFrameTimesBecomeZero) {
    probe::LogCapture log;
    Step(1, -1.0f);
    Step(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count("is not a duration"), 2);
    EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 0.0);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(EngineLifetime, OneAtATimeAndDestructionRunsTheHooks) {
    probe::Calls().clear();
    EngineConfig config;
    config.bootScene.clear();
    config.resourceRoot = test::TestResourceRoot();
    config.seed = 7;
    {
        Engine e(config);
        EXPECT_EQ(Engine::Instance(), &e);
        EXPECT_THROW(Engine second(config), std::logic_error);
        EXPECT_EQ(Engine::Instance(), &e);
        const int draw = Random::Shared().Range(0, 1000000);
        Random::Shared().InitState(7);
        EXPECT_EQ(Random::Shared().Range(0, 1000000), draw);  // seeded from the config
        GameObject::Create("a")->AddComponent<Probe>();
        e.Step(0.1f);
        probe::Take();
    }
    EXPECT_EQ(Engine::Instance(), nullptr);
    EXPECT_THAT(probe::Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_THROW(GameObject::Create("orphan"), std::logic_error);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
