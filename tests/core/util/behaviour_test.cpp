// The game clock, the base behaviour of the client's own components and the debug-log stubs.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "core/util/behaviour.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/test/fixture.h"
#include "engine/time.h"

namespace {

class CountingBehaviour : public VxBehaviour {
public:
    int ticks = 0;
    engine::Transform* cachedAtAwake = nullptr;
    // Starts as a non-null marker that is never dereferenced, so a null found later must have been
    // copied by the constructor.
    engine::Transform* cachedBeforeAwake = reinterpret_cast<engine::Transform*>(1);

    CountingBehaviour() { cachedBeforeAwake = m_cachedTransform; }
    void Awake() override {
        // The base hook fills m_cachedTransform, so it has to run before the field is read.
        VxBehaviour::Awake();
        cachedAtAwake = m_cachedTransform;
    }
    // Counts once before its first suspension and then once a frame; it has no end of its own and
    // runs until stopped from outside.
    engine::Routine Count() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

class BehaviourTest : public engine::test::EngineFixture {};

TEST_F(BehaviourTest, GameDeltaTimeStopsWithTheTimeScaleAndUnscaledTimeRunsOn) {
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(VxTime::deltaTime(), 0.02f);
    engine::Time::SetTimeScale(0);
    // Both clocks are read after the scale is set to 0, so the differences cover only the three
    // steps: 3 x 0.02 = 0.06 unscaled and 0 scaled.
    const double before = engine::Time::timeAsDouble();
    const double unscaledBefore = engine::Time::unscaledTimeAsDouble();
    Step(3, 0.02f);
    EXPECT_EQ(VxTime::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::timeAsDouble(), before) << "a timer on game time stands still";
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - unscaledBefore, 0.06, 1e-6);
    engine::Time::SetTimeScale(0.5f);
    Step(1, 0.02f);
    // Half speed: 0.02 x 0.5 = 0.01.
    EXPECT_FLOAT_EQ(VxTime::deltaTime(), 0.01f);
}

TEST_F(BehaviourTest, CachesItsTransformAtCreation) {
    engine::GameObject* go = engine::GameObject::Create("unit").get();
    CountingBehaviour* b = go->AddComponent<CountingBehaviour>();
    EXPECT_EQ(b->cachedBeforeAwake, nullptr) << "empty until the creation hook";
    EXPECT_EQ(b->cachedAtAwake, &go->transform());
}

TEST_F(BehaviourTest, DisablingStopsRoutinesAndEnablingDoesNotRestartThem) {
    struct Row {
        const char* how;
        void (*off)(CountingBehaviour&);
        void (*on)(CountingBehaviour&);
    } rows[] = {
        {"component", [](CountingBehaviour& b) { b.SetEnabled(false); },
         [](CountingBehaviour& b) { b.SetEnabled(true); }},
        {"object", [](CountingBehaviour& b) { b.gameObject().SetActive(false); },
         [](CountingBehaviour& b) { b.gameObject().SetActive(true); }},
    };
    for (const Row& r : rows) {
        CountingBehaviour* b = engine::GameObject::Create("unit")->AddComponent<CountingBehaviour>();
        engine::RoutineHandle h = b->StartRoutine(b->Count());
        Step(2);
        // One count on starting plus one for each of the two steps gives 3.
        EXPECT_EQ(b->ticks, 3) << r.how;
        r.off(*b);
        // Checked without a Step in between: switching off must stop the routine at once.
        EXPECT_FALSE(h.running()) << r.how;
        r.on(*b);
        Step(3);
        EXPECT_EQ(b->ticks, 3) << r.how << ": not restarted";
    }
}

TEST_F(BehaviourTest, DestroyingStopsRoutines) {
    CountingBehaviour* b = engine::GameObject::Create("unit")->AddComponent<CountingBehaviour>();
    engine::RoutineHandle h = b->StartRoutine(b->Count());
    engine::Destroy(&b->gameObject());
    // The routine stops on the Destroy call itself, before the next step, and the handle can still
    // be queried afterwards.
    EXPECT_FALSE(h.running());
    Step(2);
    EXPECT_TRUE(h.finished());
}

TEST(LogStub, DoesNothingButTheConsoleSwitch) {
    std::atomic<int> messages{0};
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view) { ++messages; });
    VxLogStub::Log("a");
    VxLogStub::LogWarning("b");
    VxLogStub::LogError("c");
    VxLogStub::LogException(std::runtime_error("d"));
    VxLogStub::LogFormat("{0} {1}", 1, "two");
    VxLogStub::DrawLine({0, 0, 0}, {1, 1, 1});
    VxLogStub::Break();
    // The sink holds a reference to the local counter, so it must be removed before the test
    // returns.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(messages.load(), 0);

    EXPECT_FALSE(VxLogStub::developerConsoleVisible());
    VxLogStub::SetDeveloperConsoleVisible(true);
    EXPECT_TRUE(VxLogStub::developerConsoleVisible());
    // The switch is static state that outlives the test, so it is put back to false.
    VxLogStub::SetDeveloperConsoleVisible(false);
}

}  // namespace
