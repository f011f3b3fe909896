#include "engine/test/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/application.h"
#include "engine/platform/platform_subsystem.h"
#include "engine/present/present.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"

namespace engine::test {

namespace fs = std::filesystem;

fs::path TestResourceRoot() {
    return fs::path(VX_SOURCE_DIR) / "tests" / "data" / "engine";
}

EngineFixture::EngineFixture() = default;
EngineFixture::~EngineFixture() = default;

void EngineFixture::SetUp() {
    defaultSinkWas_ = Log::DefaultSinkEnabled();
    Log::SetDefaultSinkEnabled(false);
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view message) { OnLog(level, message); });

    std::string pattern = (fs::temp_directory_path() / "vx-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
        dataFolder_ = made;
    } else {
        ADD_FAILURE() << "cannot create a temporary data folder";
    }

    ::engine::test::Trace::Clear();
    ::engine::test::Trace::Enable(true);

    config_ = EngineConfig{};
    config_.resourceRoot = TestResourceRoot();
    config_.dataFolder = dataFolder_;
    config_.prefs = EngineConfig::PrefsKind::Memory;
    config_.manualClock = true;
    config_.seed = kSeed;
    config_.screenWidth = 1080;
    config_.screenHeight = 1920;
    config_.bootScene.clear();
    Configure(config_);

    RegisterEngineComponents(Registry::Default());
    RegisterComponents(Registry::Default());
    StartEngine();
}

void EngineFixture::StartEngine() {
    try {
        engine_ = std::make_unique<Engine>(config_);
        InstallEngineModules(*engine_);
        ui_ = std::make_unique<UiDriver>(*engine_, kFrame);
    } catch (const std::exception& e) {
        FAIL() << "the engine did not start: " << e.what();
    }
}

void EngineFixture::RestartEngine() {
    ui_.reset();
    engine_.reset();
    StartEngine();
}

void EngineFixture::TearDown() {
    // A run ended by Application::Fail counts as a logged error: expected, or the test fails.
    if (engine_) {
        if (auto failure = Application::failure()) OnLog(LogLevel::Error, "Application.Fail: " + *failure);
    }
    ui_.reset();
    engine_.reset();
    ::engine::test::Trace::Enable(false);
    ::engine::test::Trace::Clear();
    Log::RemoveSink(sinkId_);
    Log::SetDefaultSinkEnabled(defaultSinkWas_);
    {
        std::lock_guard lock(logMutex_);
        for (auto& e : expectations_)
            if (e.matched == 0)
                ADD_FAILURE() << "expected an error containing \"" << e.substring << "\"; none was logged";
    }
    if (!dataFolder_.empty()) {
        std::error_code ec;
        fs::remove_all(dataFolder_, ec);
    }
}

void EngineFixture::OnLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error && level != LogLevel::Exception) {
        std::fprintf(stderr, "[%s] %.*s\n", std::string(ToString(level)).c_str(),
                     static_cast<int>(message.size()), message.data());
        return;
    }
    std::lock_guard lock(logMutex_);
    errors_.emplace_back(message);
    for (auto& e : expectations_) {
        if (message.find(e.substring) != std::string_view::npos) {
            ++e.matched;
            return;
        }
    }
    ADD_FAILURE() << "unexpected " << ToString(level) << " logged: " << message;
}

void EngineFixture::ExpectError(std::string substring) {
    std::lock_guard lock(logMutex_);
    expectations_.push_back({std::move(substring), 0});
}

std::vector<std::string> EngineFixture::LoggedErrors() const {
    std::lock_guard lock(logMutex_);
    return errors_;
}

bool EngineFixture::Step(int n, float dt) {
    bool running = true;
    for (int i = 0; i < n; ++i) running = engine_->Step(dt);
    return running;
}

int EngineFixture::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    if (pred()) return 0;
    for (int frame = 1; frame <= maxFrames; ++frame) {
        if (!engine_->Step(dt)) {
            ADD_FAILURE() << "RunUntil: the application quit after " << frame
                          << " frames before the condition held";
            return -1;
        }
        if (pred()) return frame;
    }
    ADD_FAILURE() << "RunUntil: the condition did not hold within " << maxFrames << " frames";
    return -1;
}

void EngineFixture::Key(KeyCode key) {
    engine_->input().InjectKey(key, true);
    engine_->input().InjectKey(key, false);
}

void EngineFixture::KeyDown(KeyCode key) {
    engine_->input().InjectKey(key, true);
}
void EngineFixture::KeyUp(KeyCode key) {
    engine_->input().InjectKey(key, false);
}

void EngineFixture::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    engine_->input().InjectTouch(fingerId, phase, position);
}

void EngineFixture::Tap(Vector2 position, int fingerId) {
    engine_->input().InjectTouch(fingerId, TouchPhase::Began, position);
    engine_->input().InjectTouch(fingerId, TouchPhase::Ended, position);
}

void EngineFixture::Mouse(int button, bool down, Vector2 position) {
    engine_->input().InjectMousePosition(position);
    engine_->input().InjectMouseButton(button, down);
}

void EngineFixture::MouseMove(Vector2 position) {
    engine_->input().InjectMousePosition(position);
}

void EngineFixture::TypeText(std::string text) {
    engine_->input().InjectText(std::move(text));
}

std::string EngineFixture::SceneDump() const {
    return DumpScene(engine_->world());
}

std::vector<std::string> EngineFixture::Trace() const {
    return ::engine::test::Trace::Lines();
}

void EngineFixture::ClearTrace() {
    ::engine::test::Trace::Clear();
}

}  // namespace engine::test
