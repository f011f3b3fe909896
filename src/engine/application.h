#pragma once
// Application, Screen and SystemInfo: static facades over the Engine's AppState.
//
// - Application::Quit(): from the call on no routine runs and routine starts are refused; the
//   frame's other phases finish; then preferences are saved, every object is destroyed with its
//   hooks, the subsystems shut down (the network worker stops) and Step returns false.
// - Screen::SetResolution applies at the next frame's begin; SetSize applies at once. The safe area
//   is the whole screen until one is set.
// - SystemInfo::deviceUniqueIdentifier: 32 lowercase hex digits from the system's secure random
//   source, kept in "device_id" in the user data folder (stable per folder); without a data folder it
//   lives in memory for the Engine's life. Decision: a "device_id" file that does not hold 32 hex
//   digits is replaced with a fresh identifier (logged).
// - Application::OpenURL records the address (OpenedUrls) and logs it; nothing is opened.
// - Application::LocalIPv4: the first IPv4 address of an up, non-loopback interface, or none.
// Without an Engine the getters give the defaults and the setters do nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"

namespace engine {

// clang-format off
#define ENGINE_RUNTIME_PLATFORMS(X)                                                           \
    X(OSXEditor, 0)                                                                           \
    X(OSXPlayer, 1) X(WindowsPlayer, 2) X(WindowsEditor, 7) X(IPhonePlayer, 8) X(Android, 11) \
        X(LinuxPlayer, 13) X(LinuxEditor, 16) X(WebGLPlayer, 17)
// clang-format on
ENGINE_ENUM(RuntimePlatform, int, ENGINE_RUNTIME_PLATFORMS)

// clang-format off
#define ENGINE_SYSTEM_LANGUAGES(X)                                                                       \
    X(Afrikaans)                                                                                         \
    X(Arabic) X(Basque) X(Belarusian) X(Bulgarian) X(Catalan) X(Chinese) X(Czech) X(Danish) X(Dutch)     \
        X(English) X(Estonian) X(Faroese) X(Finnish) X(French) X(German) X(Greek) X(Hebrew) X(Hungarian) \
            X(Icelandic) X(Indonesian) X(Italian) X(Japanese) X(Korean) X(Latvian) X(Lithuanian)         \
                X(Norwegian) X(Polish) X(Portuguese) X(Romanian) X(Russian) X(SerboCroatian) X(Slovak)   \
                    X(Slovenian) X(Spanish) X(Swedish) X(Thai) X(Turkish) X(Ukrainian) X(Vietnamese)     \
                        X(ChineseSimplified) X(ChineseTraditional) X(Hindi) X(Unknown)
// clang-format on
ENGINE_ENUM(SystemLanguage, int, ENGINE_SYSTEM_LANGUAGES)

// clang-format off
#define ENGINE_NETWORK_REACHABILITY(X) \
    X(NotReachable) X(ReachableViaCarrierDataNetwork) X(ReachableViaLocalAreaNetwork)
// clang-format on
ENGINE_ENUM(NetworkReachability, int, ENGINE_NETWORK_REACHABILITY)

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The state behind the facades; the Engine owns one, filled from its config.
struct AppState {
    int targetFrameRate = 60;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0";
    std::string identifier = "com.example.client";
    std::filesystem::path dataPath;  // empty: none (memory configuration)
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    std::optional<std::string> failure;  // the first Fail's message
    std::vector<std::string> openedUrls;

    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    struct Resolution {
        int width, height;
        bool fullScreen;
    };
    std::optional<Resolution> pendingResolution;
    float dpi = 420;

    std::string deviceModel = "Headless Device";
    std::string deviceName = "headless";
    std::string operatingSystem = "Android OS 11 / API-30";
    float batteryLevel = -1;
    std::optional<std::string> deviceId;

    // Phase 0: a resolution set last frame applies.
    void BeginFrame();
};

struct Application {
    static bool isPlaying() { return true; }
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static std::string version();
    static std::string identifier();
    static std::string persistentDataPath();
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static std::optional<std::string> LocalIPv4();
    static void OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();
    static void Quit();
    // Quit was called.
    static bool isQuitting();
    // Ends the run on an error the client cannot go on from (a required resource broken or missing):
    // keeps the first message and quits as Quit does, without logging; the runner reports the message
    // and ends with a non-zero exit code.
    static void Fail(std::string_view message);
    // The first Fail's message, if any.
    static std::optional<std::string> failure();
};

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

struct SystemInfo {
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);
    static std::string deviceName();
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string os);
    static float batteryLevel();
    static void SetBatteryLevel(float level);
    static NetworkReachability internetReachability() { return Application::internetReachability(); }
    static void SetInternetReachability(NetworkReachability r) { Application::SetInternetReachability(r); }
};

}  // namespace engine
