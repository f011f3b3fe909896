#include "engine/engine.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/clock.h"
#include "engine/hot_path.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace engine {

namespace {
std::atomic<Engine*> g_engine{nullptr};
}

namespace detail {
void AssertMainThread() {
    Engine* e = g_engine.load(std::memory_order_acquire);
    if (e && !e->IsMainThread()) {
        std::fprintf(stderr, "engine objects were used off the main thread\n");
        std::abort();
    }
}
}  // namespace detail

Engine* Engine::Instance() {
    return g_engine.load(std::memory_order_acquire);
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), mainThread_(std::this_thread::get_id()) {
    Engine* expected = nullptr;
    if (!g_engine.compare_exchange_strong(expected, this))
        throw std::logic_error("an Engine already exists; only one runs at a time");
    try {
        if (config_.manualClock)
            Clock::UseManual(config_.clockStartMs);
        else
            Clock::UseReal();
        Random::Shared().InitState(config_.seed ? *config_.seed
                                                : static_cast<std::uint64_t>(Clock::UtcNowMs()));

        app_.platform = config_.platform;
        app_.version = config_.version;
        app_.identifier = config_.applicationId;
        app_.dataPath = config_.dataFolder;
        app_.systemLanguage = config_.systemLanguage;
        app_.width = config_.screenWidth;
        app_.height = config_.screenHeight;
        app_.safeArea = config_.safeArea;

        if (config_.prefs == EngineConfig::PrefsKind::File && !config_.dataFolder.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(config_.dataFolder, ec);
            prefs_ = PrefsStore::OpenFile(config_.dataFolder / "prefs.json");
        } else {
            if (config_.prefs == EngineConfig::PrefsKind::File)
                Log::Warning("Engine: a preferences file needs a data folder; using the memory store");
            prefs_ = PrefsStore::Memory();
        }
        PrefsStore::SetCurrent(prefs_.get());

        scheduler_ = std::make_unique<Scheduler>();
        world_ = std::make_unique<World>();
        world_->SetScheduler(scheduler_.get());
        scheduler_->Bind(&time_, &app_);
        resources_ = std::make_unique<ResourceStore>(config_.resourceRoot);
        scenes_ = std::make_unique<SceneSystem>(*world_, *resources_);

        layers::Reset();
        if (config_.loadLayers) LoadLayers();
    } catch (...) {
        scenes_.reset();
        resources_.reset();
        world_.reset();
        scheduler_.reset();
        if (PrefsStore::Current() == prefs_.get()) PrefsStore::SetCurrent(nullptr);
        prefs_.reset();
        g_engine.store(nullptr);
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
    subsystems_.clear();
    scenes_.reset();
    world_.reset();
    scheduler_.reset();
    resources_.reset();
    if (PrefsStore::Current() == prefs_.get()) PrefsStore::SetCurrent(nullptr);
    prefs_.reset();
    g_engine.store(nullptr);
}

void Engine::LoadLayers() {
    auto text = resources_->Load<TextAsset>("engine/layers");
    if (!text) return;  // the defaults stand
    layers::Load(text->text());
}

void Engine::PostToMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
    postedAny_.store(true, std::memory_order_release);
}

template <class Fn>
ENGINE_HOT_PATH void Engine::ForEachSubsystem(const char* what, Fn&& fn) {
    for (std::size_t i = 0; i < subsystems_.size(); ++i) {
        Subsystem& s = *subsystems_[i];
        try {
            fn(s);
        } catch (const std::exception& e) {
            Log::Exception(e, std::string(what) + " of " + s.name());
        } catch (...) {
            Log::Error(std::string(what) + " of " + s.name() + ": unknown exception");
        }
    }
}

ENGINE_HOT_PATH void Engine::RunPhase1() {
    if (postedAny_.load(std::memory_order_acquire)) {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(postedMutex_);
            tasks.swap(posted_);
            postedAny_.store(false, std::memory_order_relaxed);
        }
        for (auto& t : tasks) world_->Invoke(nullptr, "posted task", t);
    }
    input_.ApplyPending(time_.unscaledDeltaTime);
    ForEachSubsystem("OnInput", [](Subsystem& s) { s.OnInput(); });
}

ENGINE_HOT_PATH bool Engine::Step(float unscaledDt) {
    if (quitDone_ || shutDown_) return false;
    ENGINE_ASSERT_MAIN_THREAD();
    try {
        if (!std::isfinite(unscaledDt) || unscaledDt < 0) {
            Log::Warning("Engine::Step: frame time " + std::to_string(unscaledDt) +
                         " is not a duration; using 0");
            unscaledDt = 0;
        }
        // 0. Begin.
        time_.BeginFrame(unscaledDt);
        if (Clock::IsManual()) Clock::Advance(static_cast<double>(unscaledDt));
        app_.BeginFrame();
        if (!booted_) {
            booted_ = true;
            if (!config_.bootScene.empty() && scenes_) scenes_->LoadBoot(config_.bootScene);
        }
        // 1. Input and events.
        RunPhase1();
        // 2. Start, 3. Update.
        world_->RunStartPhase();
        world_->RunUpdatePhase();
        // 4. Routines; 4a. animation and the like.
        if (!app_.quitRequested) scheduler_->RunRoutinePhase();
        ForEachSubsystem("OnAdvance",
                         [&](Subsystem& s) { s.OnAdvance(time_.deltaTime, time_.unscaledDeltaTime); });
        // 5. LateUpdate.
        world_->RunLateUpdatePhase();
        // 6. End of frame.
        ForEachSubsystem("OnEndOfFrame", [](Subsystem& s) { s.OnEndOfFrame(); });
        if (overlay_) world_->RunOverlayPhase(*overlay_);
        if (!app_.quitRequested) scheduler_->RunEndOfFramePhase();
        // 7. Cleanup.
        world_->RunCleanupPhase();
        if (scenes_) scenes_->ProcessPendingLoad();
        if (app_.quitRequested) RunQuit();
        world_->ReleaseDestroyed();
    } catch (const std::exception& e) {
        Log::Exception(e, "Engine::Step");
    } catch (...) {
        Log::Error("Engine::Step: unknown exception");
    }
    return !quitDone_;
}

void Engine::RunQuit() {
    Shutdown();
    quitDone_ = true;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    try {
        if (prefs_) prefs_->Save();
    } catch (const std::exception& e) {
        Log::Exception(e, "saving preferences");
    }
    try {
        world_->DestroyAll();
    } catch (const std::exception& e) {
        Log::Exception(e, "destroying the objects");
    }
    ForEachSubsystem("OnShutdown", [](Subsystem& s) { s.OnShutdown(); });
    try {
        scheduler_->Shutdown();
    } catch (const std::exception& e) {
        Log::Exception(e, "stopping the routines");
    }
    world_->ReleaseDestroyed();
}

}  // namespace engine
