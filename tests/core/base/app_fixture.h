#pragma once
// Shared pieces of the application-core tests: a temporary resource folder written file by file, the
// project's content built once per test program, a recording fake of the window and network links,
// and an engine fixture with the game's components.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/start/game_components.h"
#include "core/base/app_control.h"
#include "core/base/app_links.h"
#include "data/reader/content_build.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/test/fixture.h"

namespace vxtest {

inline std::filesystem::path SourceDir() {
    return std::filesystem::path(VX_SOURCE_DIR);
}

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vx_app_" + tag + "_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    void Remove(const std::string& relative) const {
        std::error_code ec;
        std::filesystem::remove(path_ / relative, ec);
    }
    // Copies a file or folder of content/ to the same place here.
    void CopyContent(const std::string& relative) const {
        const auto from = SourceDir() / "content" / relative;
        const auto to = path_ / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy(
            from, to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path path_;
};

// The resource folder the content build makes of content/ (tables, templates, scenes), built once per
// test program.
inline const std::filesystem::path& BuiltContent() {
    static TempDir dir("content");
    static bool built = [] {
        VxContentBuildOptions options;
        options.contentDir = SourceDir() / "content";
        options.outDir = dir.path();
        std::string error;
        options.tableKey = VxReadTableKeyFile(SourceDir() / "content" / "table_key.txt", error);
        const VxContentBuildResult result = VxBuildContent(options);
        for (const auto& e : result.errors) ADD_FAILURE() << "content build: " << e;
        return result.ok();
    }();
    (void)built;
    return dir.path();
}

// The links as a recording fake: every call is appended to calls() as "Name" or "Name arg".
class FakeLinks : public VxAppLinks {
public:
    std::vector<std::string> calls;
    bool backKeyUsed = false;
    bool titleFxDone = true;  // CoTitleFx ends at once unless false (then it waits for true)

    std::vector<std::string> CallsNamed(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }

    void NetTick() override { ++netTicks; }
    bool NetInit() override { return Record("NetInit"), true; }
    void ConnectAgentServer() override { Record("ConnectAgentServer"); }
    void ConnectFrontServer() override { Record("ConnectFrontServer"); }
    void SetGuestLogin(bool guest) override {
        Record(std::string("SetGuestLogin ") + (guest ? "true" : "false"));
    }
    void SetPlayerLoginId(const std::string& id) override { Record("SetPlayerLoginId " + id); }
    bool GuiInit() override { return Record("GuiInit"), true; }
    void GuiTick() override { ++guiTicks; }
    bool ScreenCurtainInit() override { return Record("ScreenCurtainInit"), true; }
    void ClosePauseWindow() override { Record("ClosePauseWindow"); }
    void ShowMessageBox(bool withCancel, const std::string& caption, const std::string& message,
                        BoxCallback onOk, BoxCallback onCancel) override {
        Record(std::string("ShowMessageBox ") + (withCancel ? "OK_CANCEL " : "OK ") + caption + "|" +
               message);
        lastOk = std::move(onOk);
        lastCancel = std::move(onCancel);
    }
    engine::Routine CoCapture() override { return Immediate(); }
    engine::Routine CoScreenDissolveOut() override { return Immediate(); }
    std::vector<engine::Camera*> GuiCameras() override { return {}; }
    bool BackKeyUsed() override { return backKeyUsed; }
    void CreateTitleWindow() override { Record("CreateTitleWindow"); }
    void RemoveTitleWindow() override { Record("RemoveTitleWindow"); }
    engine::Routine CoTitleFx() override { return TitleFx(this); }
    void SetVisibleLoginMethod(bool v) override {
        Record(std::string("SetVisibleLoginMethod ") + (v ? "true" : "false"));
    }
    void SetVisibleStartButton(bool v) override {
        Record(std::string("SetVisibleStartButton ") + (v ? "true" : "false"));
    }
    void SetVisibleChangeGoogleAccountButton(bool v) override {
        Record(std::string("SetVisibleChangeGoogleAccountButton ") + (v ? "true" : "false"));
    }
    void CreateServerSelectWindow() override { Record("CreateServerSelectWindow"); }

    int netTicks = 0;
    int guiTicks = 0;
    BoxCallback lastOk;
    BoxCallback lastCancel;

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    static engine::Routine Immediate() { co_return; }
    static engine::Routine TitleFx(FakeLinks* self) {
        self->Record("CoTitleFx");
        while (!self->titleFxDone) co_await engine::NextFrame{};
    }
};

// An engine with the game's components, a chosen resource root and boot scene, and (optionally) the
// fake links installed for the test's life.
// Records the frame freezes asked of the application.
class FreezeRecorder : public VxAppControl {
public:
    std::uint64_t Tick() const override { return 0; }
    float PlaySpeed() const override { return 1.0f; }
    void Pause() override {}
    void Play() override {}
    void SetFrameFreeze(float duration) override { freezes.push_back(duration); }
    void AppUpdate() override {}
    void Quit() override {}

    std::vector<float> freezes;
};

class AppFixture : public engine::test::EngineFixture {
protected:
    // Set these in the derived constructor (before the engine starts).
    std::filesystem::path resourceRoot;
    std::string bootScene;
    std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();
    bool installLinks = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;

    void Configure(engine::EngineConfig& config) override {
        if (!resourceRoot.empty()) config.resourceRoot = resourceRoot;
        config.bootScene = bootScene;
        config.screenWidth = screenWidth;
        config.screenHeight = screenHeight;
        config.systemLanguage = systemLanguage;
    }
    // The recording links replace the game's, which the component list installs.
    void RegisterComponents(engine::Registry& registry) override {
        VxRegisterGameComponents(registry);
        if (installLinks) VxAppLinks::Install(links);
    }
    void TearDown() override {
        engine::test::EngineFixture::TearDown();
        VxAppLinks::Install(nullptr);
    }
};

// The "app ..." lines of the engine's call trace, without the prefix.
inline std::vector<std::string> AppTrace(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const auto& line : trace)
        if (line.rfind("app ", 0) == 0) out.push_back(line.substr(4));
    return out;
}

}  // namespace vxtest
