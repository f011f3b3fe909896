// Frame, routine and instantiation costs of the engine core. A benchmark named "<group>/floor" is the
// floor of every benchmark named "<group>/<subject>": the runner prints their CPU-time ratio.
//   EngineFrame           1,000 behaviours with an Update and 1,000 waiting routines, one frame;
//                         floor: 1,000 virtual calls doing the same work as the Updates
//   EngineFrameResuming   the same with every routine resuming each frame; floor: 1,000 virtual calls
//                         and 1,000 bare coroutine resumes
//   EngineFrameTransform  1,000 behaviours whose Update reads and writes their transform's local
//                         position, one frame; floor: 1,000 virtual calls doing the same on a bare
//                         position each
//   RoutineResume         1,000 routines resuming each frame on hosts without frame hooks, per
//                         resume; floor: a bare C++20 coroutine resume
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/transform.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60;

// A behaviour with a little work per Update and serialised fields (the template benchmarks).
class BenchMover : public engine::MonoBehaviour {
    ENGINE_COMPONENT(BenchMover, engine::MonoBehaviour)
    ENGINE_FIELDS(BenchMover, (m_speed)(m_label)(m_target))
public:
    float m_speed = 1;
    std::string m_label;
    engine::Ref<engine::GameObject> m_target;
    int updates = 0;

    void Update() override {
        ++updates;
        auto p = transform().localPosition();
        p.x += m_speed * 0.001f;
        transform().SetLocalPosition(p);
    }
};

// Counted by every benchmark routine step, as the bare coroutines of the floors count theirs.
int g_resumes = 0;

// The frame benchmarks' behaviour: its Update does what the floor's virtual call does.
class BenchWorker : public engine::MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
    engine::Routine Wait() {
        while (true) co_await engine::WaitSeconds{3600};
    }
    engine::Routine EveryFrame() {
        while (true) {
            ++g_resumes;
            co_await engine::NextFrame{};
        }
    }
};

// Reads and moves its transform in every Update, as actors do.
class BenchWalker : public engine::MonoBehaviour {
public:
    void Update() override {
        engine::Vector3 p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
};

// A routine host with no frame hook of its own.
class BenchHost : public engine::MonoBehaviour {
public:
    engine::Routine EveryFrame() {
        while (true) {
            ++g_resumes;
            co_await engine::NextFrame{};
        }
    }
};

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Log::SetDefaultSinkEnabled(false);
    engine::Registry::Default().Register<BenchMover>();
    engine::EngineConfig config;
    config.resourceRoot = ".";
    config.bootScene.clear();
    config.loadLayers = false;
    config.seed = 1;
    return std::make_unique<engine::Engine>(config);
}

enum class Routines { Waiting, EveryFrame };

void PopulateWorkers(Routines routines) {
    for (int i = 0; i < kCount; ++i) {
        auto obj = engine::GameObject::Create("Worker " + std::to_string(i));
        auto* w = obj->AddComponent<BenchWorker>();
        w->StartRoutine(routines == Routines::EveryFrame ? w->EveryFrame() : w->Wait());
    }
}

// ---- the floors ---------------------------------------------------------------------------------

struct Ticking {
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
};
struct Ticker final : Ticking {
    int ticks = 0;
    [[gnu::noinline]] void Tick() override { ++ticks; }
};

struct BarePosition {
    float x = 0, y = 0, z = 0;
};
struct Walking {
    virtual ~Walking() = default;
    virtual void Walk() = 0;
};
struct Walker final : Walking {
    BarePosition* at = nullptr;
    [[gnu::noinline]] void Walk() override {
        BarePosition p = *at;
        p.x += 0.001f;
        if (p.x != at->x) *at = p;  // the transform writes only a changed value
    }
};

std::vector<std::unique_ptr<Ticking>> MakeTickers() {
    std::vector<std::unique_ptr<Ticking>> out;
    for (int i = 0; i < kCount; ++i) out.push_back(std::make_unique<Ticker>());
    return out;
}

// The plainest coroutine: suspends at every co_await, resumed by hand.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareLoop() {
    while (true) {
        ++g_resumes;
        co_await std::suspend_always{};
    }
}

class BareCoroutines {
public:
    BareCoroutines() {
        for (int i = 0; i < kCount; ++i) handles_.push_back(BareLoop().handle);
    }
    ~BareCoroutines() {
        for (auto h : handles_) h.destroy();
    }
    void ResumeAll() {
        for (auto h : handles_) h.resume();
    }

private:
    std::vector<std::coroutine_handle<BareCoroutine::promise_type>> handles_;
};

// ---- frames ---------------------------------------------------------------------------------------

void EngineFrameWaiting(benchmark::State& state) {
    auto engine = MakeEngine();
    PopulateWorkers(Routines::Waiting);
    engine->Step(kFrame);  // the Starts
    for (auto _ : state) engine->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameWaiting)->Name("EngineFrame/engine")->Unit(benchmark::kMicrosecond);

void EngineFrameFloor(benchmark::State& state) {
    auto tickers = MakeTickers();
    for (auto _ : state) {
        for (auto& t : tickers) t->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameFloor)->Name("EngineFrame/floor")->Unit(benchmark::kMicrosecond);

void EngineFrameResuming(benchmark::State& state) {
    auto engine = MakeEngine();
    PopulateWorkers(Routines::EveryFrame);
    engine->Step(kFrame);
    for (auto _ : state) engine->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameResuming)->Name("EngineFrameResuming/engine")->Unit(benchmark::kMicrosecond);

void EngineFrameResumingFloor(benchmark::State& state) {
    auto tickers = MakeTickers();
    BareCoroutines bare;
    for (auto _ : state) {
        for (auto& t : tickers) t->Tick();
        bare.ResumeAll();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameResumingFloor)->Name("EngineFrameResuming/floor")->Unit(benchmark::kMicrosecond);

void EngineFrameTransform(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < kCount; ++i)
        engine::GameObject::Create("Walker " + std::to_string(i))->AddComponent<BenchWalker>();
    engine->Step(kFrame);
    for (auto _ : state) engine->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameTransform)->Name("EngineFrameTransform/engine")->Unit(benchmark::kMicrosecond);

void EngineFrameTransformFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<BarePosition>> positions;
    std::vector<std::unique_ptr<Walking>> walkers;
    for (int i = 0; i < kCount; ++i) {
        positions.push_back(std::make_unique<BarePosition>());
        auto w = std::make_unique<Walker>();
        w->at = positions.back().get();
        walkers.push_back(std::move(w));
    }
    for (auto _ : state) {
        for (auto& w : walkers) w->Walk();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(EngineFrameTransformFloor)->Name("EngineFrameTransform/floor")->Unit(benchmark::kMicrosecond);

// Per resume: a frame of 1,000 resuming routines whose hosts have no frame hooks, divided by 1,000.
void RoutineResume(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < kCount; ++i) {
        auto obj = engine::GameObject::Create("Host " + std::to_string(i));
        auto* h = obj->AddComponent<BenchHost>();
        h->StartRoutine(h->EveryFrame());
    }
    engine->Step(kFrame);
    for (auto _ : state) engine->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RoutineResume)->Name("RoutineResume/engine")->Unit(benchmark::kMicrosecond);

void RoutineResumeFloor(benchmark::State& state) {
    BareCoroutines bare;
    for (auto _ : state) {
        bare.ResumeAll();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RoutineResumeFloor)->Name("RoutineResume/floor")->Unit(benchmark::kMicrosecond);

// A 50-object template: a root, 7 branches of 7 leaves, every object with a component and fields.
std::string FiftyObjectTemplateText() {
    std::string t =
        "<template><object name=\"Root\" id=\"root\">"
        "<component class=\"BenchMover\" m_speed=\"2\" m_label=\"root\" m_target=\"@b0\"/>";
    for (int b = 0; b < 7; ++b) {
        t += "<object name=\"Branch\" id=\"b" + std::to_string(b) + "\" position=\"1 2 3\">";
        t += "<component class=\"BenchMover\" m_speed=\"1.5\" m_label=\"branch\" m_target=\"@root\"/>";
        for (int l = 0; l < 6; ++l)
            t += "<object name=\"Leaf\" scale=\"2 2 2\"><component class=\"BenchMover\" "
                 "m_label=\"leaf\"/></object>";
        t += "</object>";
    }
    return t + "</object></template>";
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    auto engine = MakeEngine();
    std::vector<engine::TemplateNode> roots;
    std::string error;
    if (!engine::ParseTemplate(FiftyObjectTemplateText(), "bench.tmpl", engine::TemplateKind::Template, roots,
                               error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Template tmpl(std::move(roots), "bench.tmpl");
    for (auto _ : state) {
        engine::GameObject* clone = engine::Instantiate(tmpl);
        benchmark::DoNotOptimize(clone);
        state.PauseTiming();
        engine::DestroyImmediate(clone);
        engine->world().ReleaseDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_ParseFiftyObjectTemplate(benchmark::State& state) {
    auto engine = MakeEngine();
    const std::string text = FiftyObjectTemplateText();
    std::vector<engine::TemplateNode> roots;
    std::string error;
    for (auto _ : state) {
        bool ok = engine::ParseTemplate(text, "bench.tmpl", engine::TemplateKind::Template, roots, error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ParseFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
