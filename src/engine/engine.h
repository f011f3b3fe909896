#pragma once
// Engine: owns the world, scheduler, time, input, application state, resources, scenes and
// preferences; one exists at a time (Engine::Instance()), reached by the static facades.
//
// bool Step(float unscaledDt) runs one frame and returns false once the application has quit:
//   0 Begin     frameCount + 1; times advance; a manual clock advances by unscaledDt; a resolution
//               set last frame applies. (The first Step loads the boot scene here, before phase 1.)
//   1 Input     posted tasks run; injected input applies; subsystems' OnInput (the UI event system)
//   2 Start     behaviours that have not started, in creation order (also those created by Starts)
//   3 Update    creation order; those created during the phase first update next frame
//   4 Routines  the scheduler's routine phase; 4a: subsystems' OnAdvance (animation, audio, ...)
//   5 LateUpdate
//   6 End       subsystems' OnEndOfFrame; OnOverlay hooks (when an overlay is set); end-of-frame
//               routines
//   7 Cleanup   delayed destroys that are due are marked; deferred destruction; a requested scene
//               load; quit (save preferences, destroy everything with hooks, subsystems' OnShutdown)
// Memory of objects destroyed in the frame is freed after phase 7.
// Every call into game code is wrapped: an escaping exception is logged with object, component and
// hook names and the frame goes on. Step never throws.
//
// Decisions: asynchronous operations complete through their owners' own phase-1 work (scene loads
// and asset unloads), as no other kind exists in the core; a second Engine while one lives throws
// std::logic_error; destroying the Engine destroys every object with hooks and saves preferences.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

class PrefsStore;
class ResourceStore;
class SceneSystem;
class Scheduler;
namespace ui {
class Overlay;
}

struct EngineConfig {
    // Resource root; relative paths are taken from the working directory.
    std::filesystem::path resourceRoot = "resources";
    // User data folder (preferences file, device id); empty: none.
    std::filesystem::path dataFolder;
    enum class PrefsKind { File, Memory };
    // File needs a data folder (without one the memory store is used, with a warning).
    PrefsKind prefs = PrefsKind::Memory;
    // Manual clock starting at clockStartMs (UTC milliseconds), advanced by each Step; else real.
    bool manualClock = true;
    std::int64_t clockStartMs = 1'700'000'000'000;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<Rect> safeArea;
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string applicationId = "com.example.client";
    std::string version = "1.0";
    // Random::Shared()'s seed; none: from the clock.
    std::optional<std::uint64_t> seed;
    // Loaded inside the first Step; empty: none.
    std::string bootScene = "boot";
    // Stand-in settings file for the platform services (read by their module); empty: defaults.
    std::filesystem::path standInSettings;
    // Load "engine/layers" from the resources at start.
    bool loadLayers = true;
};

// Extension point for modules the core does not depend on (presentation, UI, platform, network).
// Calls are wrapped like game code.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnInput() {}                             // phase 1, after input applies
    virtual void OnAdvance(float dt, float unscaledDt) {  // phase 4a
        (void)dt, (void)unscaledDt;
    }
    virtual void OnEndOfFrame() {}  // phase 6, before the overlay hooks
    virtual void OnShutdown() {}    // at quit or Engine destruction, after every object is destroyed
    // For log lines.
    virtual std::string name() const { return "subsystem"; }
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live Engine, or nullptr.
    static Engine* Instance();

    // One frame; false once the application has quit (and for every later call).
    bool Step(float unscaledDt);
    bool quit() const { return quitDone_; }

    // Thread-safe; fn runs on the main thread in the next phase 1 (in posting order).
    void PostToMainThread(std::function<void()> fn);

    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    TimeState& time() { return time_; }
    InputSystem& input() { return input_; }
    AppState& app() { return app_; }
    // Null until the resources module provides them.
    ResourceStore* resources() { return resources_.get(); }
    SceneSystem* scenes() { return scenes_.get(); }
    PrefsStore* prefs() { return prefs_.get(); }
    const EngineConfig& config() const { return config_; }

    template <class T>
    T& AddSubsystem(std::unique_ptr<T> subsystem) {
        static_assert(std::is_base_of_v<Subsystem, T>);
        T& ref = *subsystem;
        subsystems_.push_back(std::move(subsystem));
        return ref;
    }
    template <class T>
    T* GetSubsystem() const {
        for (auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Target of the OnOverlay hooks (set by the UI module); none: the hooks do not run.
    void SetOverlay(ui::Overlay* overlay) { overlay_ = overlay; }
    ui::Overlay* overlay() const { return overlay_; }

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    void RunPhase1();
    void RunQuit();
    void Shutdown();
    template <class Fn>
    void ForEachSubsystem(const char* what, Fn&& fn);
    void LoadLayers();

    EngineConfig config_;
    std::thread::id mainThread_;
    TimeState time_;
    InputSystem input_;
    AppState app_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<SceneSystem> scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    ui::Overlay* overlay_ = nullptr;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Set with posted_ under the mutex: a frame with nothing posted takes no lock.
    std::atomic<bool> postedAny_{false};

    bool booted_ = false;
    bool quitDone_ = false;
    bool shutDown_ = false;
};

// Debug builds check that engine objects are touched on the main thread only.
#ifndef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD() ::engine::detail::AssertMainThread()
#else
#define ENGINE_ASSERT_MAIN_THREAD() ((void)0)
#endif
namespace detail {
void AssertMainThread();
}

}  // namespace engine
