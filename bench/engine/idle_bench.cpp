// Idle cost: a world like the client's title screen (a UI root with an event camera, a window of
// buttons, a logo animator, an effect, music) beside many inactive objects (hidden windows with
// widgets, colliders, cameras, animators, particles, audio sources and timelines), all engine modules
// installed and the mouse resting on the screen.
//   EngineIdle60fps       one 60 fps frame of the headless loop (Step, then sleep to the deadline),
//                         CPU time; floor: the same loop without the Step
//   EngineIdleInactive    one frame with 1,000 and 10,000 inactive objects; floor: the same world
//                         without them, so the ratio shows what inactive objects cost per frame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/present/animator.h"
#include "engine/present/camera.h"
#include "engine/present/particles.h"
#include "engine/present/physics.h"
#include "engine/present/timeline.h"
#include "engine/registry.h"
#include "engine/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace {

constexpr float kFrame = 1.0f / 60;

std::string TitleTemplateText() {
    std::string t =
        "<template><object name=\"ui_root\" layer=\"5\">"
        "<component class=\"Root\" scalingStyle=\"Constrained\" manualWidth=\"720\" manualHeight=\"1280\" "
        "fitWidth=\"true\" fitHeight=\"true\"/>"
        "<component class=\"Panel\" depth=\"0\"/>"
        "<object name=\"gui_camera\" layer=\"5\">"
        "<component class=\"Camera\" orthographic=\"true\" orthographicSize=\"1\" depth=\"2\" "
        "cullingMask=\"32\" "
        "nearClipPlane=\"-10\" farClipPlane=\"10\"/>"
        "<component class=\"EventCamera\"/></object>"
        "<object name=\"title\" layer=\"5\"><component class=\"Panel\" depth=\"1\"/>"
        "<object name=\"logo\" layer=\"5\" position=\"0 400 0\">"
        "<component class=\"Widget\" depth=\"1\" width=\"600\" height=\"300\"/><component "
        "class=\"Animator\"/>"
        "</object>"
        "<object name=\"fx\" layer=\"5\"><component class=\"ParticleSystem\"/></object>"
        "<object name=\"bgm\"><component class=\"AudioSource\" loop=\"true\"/></object>";
    for (int i = 0; i < 24; ++i) {
        const int x = (i % 4) * 160 - 240;
        const int y = (i / 4) * 100 - 500;
        t += "<object name=\"btn_" + std::to_string(i) + "\" layer=\"5\" position=\"" + std::to_string(x) +
             " " + std::to_string(y) +
             " 0\"><component class=\"Widget\" depth=\"2\" width=\"150\" height=\"80\" "
             "autoResizeCollider=\"true\"/><component class=\"BoxCollider\"/><component class=\"Button\"/>"
             "</object>";
    }
    return t + "</object></object></template>";
}

// Hidden windows: n inactive objects under one inactive root; every tenth also has the components the
// engine's subsystems advance or query.
void AddInactive(engine::GameObject& parent, int n) {
    auto hidden = engine::GameObject::Create("hidden_windows");
    hidden->SetActive(false);
    hidden->transform().SetParent(&parent.transform(), engine::Attach::Reset);
    for (int i = 0; i < n; ++i) {
        auto obj = engine::GameObject::Create("hidden_" + std::to_string(i));
        obj->SetLayer(5);
        obj->transform().SetParent(&hidden->transform(), engine::Attach::Reset);
        obj->AddComponent<engine::ui::Widget>()->autoResizeCollider = true;
        obj->AddComponent<engine::BoxCollider>();
        obj->AddComponent<engine::ui::Button>();
        if (i % 10 != 0) continue;
        obj->AddComponent<engine::Camera>();
        obj->AddComponent<engine::ui::EventCamera>();
        obj->AddComponent<engine::Animator>();
        obj->AddComponent<engine::ParticleSystem>();
        obj->AddComponent<engine::audio::AudioSource>();
        obj->AddComponent<engine::TimelinePlayer>();
    }
}

struct IdleWorld {
    std::unique_ptr<engine::Engine> engine;
    std::string error;
};

IdleWorld MakeIdleWorld(int inactive) {
    engine::Log::SetDefaultSinkEnabled(false);
    static const bool registered = [] {
        engine::host::RegisterEngineComponents(engine::Registry::Default());
        return true;
    }();
    (void)registered;
    IdleWorld w;
    engine::EngineConfig config;
    config.resourceRoot = ".";
    config.bootScene.clear();
    config.loadLayers = false;
    config.seed = 1;
    w.engine = std::make_unique<engine::Engine>(config);
    engine::host::InstallEngineModules(*w.engine);
    std::vector<engine::TemplateNode> roots;
    if (!engine::ParseTemplate(TitleTemplateText(), "title.tmpl", engine::TemplateKind::Template, roots,
                               w.error))
        return w;
    engine::Template tmpl(std::move(roots), "title.tmpl");
    engine::GameObject* title = engine::Instantiate(tmpl);
    if (!title) {
        w.error = "the title did not instantiate";
        return w;
    }
    AddInactive(*title, inactive);
    // The mouse rests over the screen, as on a desktop run; no touches.
    w.engine->input().InjectMousePosition(engine::Vector2(300, 700));
    for (int i = 0; i < 3; ++i) w.engine->Step(kFrame);  // Awake, Start, settle
    return w;
}

void EngineIdleInactive(benchmark::State& state) {
    IdleWorld w = MakeIdleWorld(static_cast<int>(state.range(0)));
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    for (auto _ : state) w.engine->Step(kFrame);
}
BENCHMARK(EngineIdleInactive)
    ->Name("EngineIdleInactive/inactive")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void EngineIdleInactiveFloor(benchmark::State& state) {
    IdleWorld w = MakeIdleWorld(0);
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    for (auto _ : state) w.engine->Step(kFrame);
}
BENCHMARK(EngineIdleInactiveFloor)->Name("EngineIdleInactive/floor")->Unit(benchmark::kMicrosecond);

// The headless loop's pacing: sleep to the next 60 fps deadline.
class Pacer {
public:
    void Wait() {
        deadline_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const auto now = Clock::now();
        if (deadline_ < now) deadline_ = now;
        std::this_thread::sleep_until(deadline_);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline_ = Clock::now();
};

void EngineIdle60fps(benchmark::State& state) {
    IdleWorld w = MakeIdleWorld(10000);
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    Pacer pacer;
    for (auto _ : state) {
        w.engine->Step(kFrame);
        pacer.Wait();
    }
}
BENCHMARK(EngineIdle60fps)
    ->Name("EngineIdle60fps/title")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void EngineIdle60fpsFloor(benchmark::State& state) {
    Pacer pacer;
    for (auto _ : state) pacer.Wait();
}
BENCHMARK(EngineIdle60fpsFloor)
    ->Name("EngineIdle60fps/floor")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
