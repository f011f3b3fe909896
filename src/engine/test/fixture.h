#pragma once
// EngineFixture: a GoogleTest fixture giving each test a fresh engine.
//
// The engine has the test resources (tests/data/engine), a temporary data folder removed afterwards,
// the memory preference store, a manual clock, a fixed seed, a 1080 x 1920 screen, no boot scene,
// tracing on, every engine library's component list, and the presentation, UI and platform modules
// installed (the platform stand-ins succeed after one frame). A logged error (or exception), and a run
// ended by Application::Fail (matched as "Application.Fail: <message>" at the end of the test), fails
// the test unless a declared ExpectError substring matches it; an expectation nothing matched fails the test
// too, so an error path that stopped happening is noticed.
//
// Derived fixtures adjust the configuration in Configure and add their own components in
// RegisterComponents, both before the engine starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/test/ui_driver.h"

namespace engine {
class Registry;
}

namespace engine::test {

// The resource root of the engine's tests.
std::filesystem::path TestResourceRoot();

// The client's own start-up steps, so tests build their engines the way the client does.
using host::InstallEngineModules;
using host::RegisterEngineComponents;

class EngineFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 20240601;

protected:
    EngineFixture();
    ~EngineFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Before the engine starts: change the configuration (boot scene, resource root, ...).
    virtual void Configure(EngineConfig& config) { (void)config; }
    // Before the engine starts: register the test's own components.
    virtual void RegisterComponents(Registry& registry) { (void)registry; }

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Destroys the engine and starts a new one with the same configuration (tests of restarts).
    void RestartEngine();

    // ---- frames ----
    // n frames of dt seconds each; false once the application has quit.
    bool Step(int n = 1, float dt = kFrame);
    // Steps until pred holds; returns the frames used (0 when it already holds). Fails the test and
    // returns -1 at the limit or when the application quits first. Never sleeps.
    int RunUntil(const std::function<bool()>& pred, int maxFrames, float dt = kFrame);

    // ---- input for the next Step ----
    // Pressed and released in the next frame (reads both down and up).
    void Key(KeyCode key);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Touch(int fingerId, TouchPhase phase, Vector2 position);
    // A touch beginning in the next frame and ending in the one after.
    void Tap(Vector2 position, int fingerId = 0);
    // Moves the mouse, then presses or releases the button there.
    void Mouse(int button, bool down, Vector2 position);
    void MouseMove(Vector2 position);
    void TypeText(std::string text);

    // ---- UI (through the toolkit's driver; these run their own frames) ----
    // A touch at the centre of the named active object; fails with the reason (not found, inactive,
    // collider off, covered, input off) when the hit test would miss, running nothing.
    UiResult Click(std::string_view name) { return ui_->Click(name); }
    UiResult Press(std::string_view name, bool down) { return ui_->Press(name, down); }
    UiResult Hold(std::string_view name, int frames) { return ui_->Hold(name, frames); }
    UiResult Drag(std::string_view name, Vector2 delta) { return ui_->Drag(name, delta); }
    // Press, release and click at once, skipping the hit test.
    UiResult SendClick(GameObject* obj) { return ui_->SendClick(obj); }
    // Text into the selected input, in one frame.
    UiResult TypeIntoInput(std::string_view text) { return ui_->TypeText(text); }
    std::string UiDump(UiDumpOptions options = {}) const { return ::engine::test::UiDump(options); }

    // ---- views ----
    std::string SceneDump() const;
    // Recorded calls since the test started (or the last ClearTrace).
    std::vector<std::string> Trace() const;
    void ClearTrace();

    // ---- logged errors ----
    // Declares that an error containing substring will be logged (matched from now on).
    void ExpectError(std::string substring);
    // Every error and exception logged during the test, expected or not.
    std::vector<std::string> LoggedErrors() const;

private:
    struct Expectation {
        std::string substring;
        int matched = 0;
    };
    void StartEngine();
    void OnLog(LogLevel level, std::string_view message);

    EngineConfig config_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UiDriver> ui_;
    std::filesystem::path dataFolder_;
    int sinkId_ = 0;
    bool defaultSinkWas_ = true;
    mutable std::mutex logMutex_;
    std::vector<Expectation> expectations_;
    std::vector<std::string> errors_;
};

}  // namespace engine::test
