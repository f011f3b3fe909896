#include "engine/application.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/file.h"
#include "engine/hot_path.h"
#include "engine/log.h"

namespace engine {

ENGINE_HOT_PATH void AppState::BeginFrame() {
    if (!pendingResolution) return;
    width = pendingResolution->width;
    height = pendingResolution->height;
    fullScreen = pendingResolution->fullScreen;
    pendingResolution.reset();
}

namespace {
AppState* State() {
    Engine* e = Engine::Instance();
    return e ? &e->app() : nullptr;
}
const AppState& Defaults() {
    static const auto* d = new AppState();  // never destroyed: read when no engine runs, exit included
    return *d;
}
const AppState& Read() {
    AppState* s = State();
    return s ? *s : Defaults();
}

bool IsDeviceId(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool SecureRandom(unsigned char* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(r);
    }
    return true;
}

std::string NewDeviceId() {
    unsigned char bytes[16] = {};
    if (!SecureRandom(bytes, sizeof bytes)) {
        Log::Error("deviceUniqueIdentifier: the system's secure random source failed");
        return std::string(32, '0');
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}
}  // namespace

// ---- Application --------------------------------------------------------------------------------

int Application::targetFrameRate() {
    return Read().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    if (AppState* s = State()) s->targetFrameRate = fps;
}
RuntimePlatform Application::platform() {
    return Read().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    if (AppState* s = State()) s->platform = platform;
}
std::string Application::version() {
    return Read().version;
}
std::string Application::identifier() {
    return Read().identifier;
}
std::string Application::persistentDataPath() {
    return Read().dataPath.string();
}
SystemLanguage Application::systemLanguage() {
    return Read().systemLanguage;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    if (AppState* s = State()) s->systemLanguage = language;
}
NetworkReachability Application::internetReachability() {
    return Read().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    if (AppState* s = State()) s->reachability = reachability;
}

std::optional<std::string> Application::LocalIPv4() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    std::optional<std::string> found;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        char buf[INET_ADDRSTRLEN] = {};
        auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf)) found = std::string(buf);
    }
    freeifaddrs(list);
    return found;
}

void Application::OpenURL(std::string_view url) {
    Log::Info("Application.OpenURL: " + std::string(url));
    if (AppState* s = State()) s->openedUrls.emplace_back(url);
}

std::vector<std::string> Application::OpenedUrls() {
    return Read().openedUrls;
}

void Application::Quit() {
    if (AppState* s = State()) {
        if (!s->quitRequested) Log::Info("Application.Quit");
        s->quitRequested = true;
    }
}

bool Application::isQuitting() {
    return Read().quitRequested;
}

void Application::Fail(std::string_view message) {
    AppState* s = State();
    if (!s) {
        // No run to end: at least it is not lost.
        Log::Error(message);
        return;
    }
    if (!s->failure) s->failure = std::string(message);
    s->quitRequested = true;
}

std::optional<std::string> Application::failure() {
    return Read().failure;
}

// ---- Screen ---------------------------------------------------------------------------------------

ENGINE_HOT_PATH int Screen::width() {
    return Read().width;
}
ENGINE_HOT_PATH int Screen::height() {
    return Read().height;
}
void Screen::SetSize(int width, int height) {
    if (AppState* s = State()) {
        s->width = width;
        s->height = height;
    }
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen.SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                     " is not a size; ignored");
        return;
    }
    if (AppState* s = State()) s->pendingResolution = AppState::Resolution{width, height, fullScreen};
}
bool Screen::fullScreen() {
    return Read().fullScreen;
}
Rect Screen::safeArea() {
    const AppState& s = Read();
    return s.safeArea ? *s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSafeArea(Rect area) {
    if (AppState* s = State()) s->safeArea = area;
}
float Screen::dpi() {
    return Read().dpi;
}
int Screen::sleepTimeout() {
    return Read().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    if (AppState* s = State()) s->sleepTimeout = timeout;
}

// ---- SystemInfo -----------------------------------------------------------------------------------

std::string SystemInfo::deviceUniqueIdentifier() {
    AppState* s = State();
    if (!s) return std::string(32, '0');
    if (s->deviceId) return *s->deviceId;
    if (s->dataPath.empty()) {
        s->deviceId = NewDeviceId();
        return *s->deviceId;
    }
    const std::filesystem::path file = s->dataPath / "device_id";
    if (auto text = File::ReadAll(file)) {
        std::string id = *text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (IsDeviceId(id)) {
            s->deviceId = id;
            return id;
        }
        Log::Warning("deviceUniqueIdentifier: '" + file.string() + "' does not hold an identifier; replaced");
    }
    std::string id = NewDeviceId();
    std::error_code ec;
    std::filesystem::create_directories(s->dataPath, ec);
    std::string error;
    if (!File::WriteAll(file, id, &error))
        Log::Error("deviceUniqueIdentifier: cannot write '" + file.string() + "': " + error);
    s->deviceId = id;
    return id;
}

std::string SystemInfo::deviceModel() {
    return Read().deviceModel;
}
void SystemInfo::SetDeviceModel(std::string model) {
    if (AppState* s = State()) s->deviceModel = std::move(model);
}
std::string SystemInfo::deviceName() {
    return Read().deviceName;
}
std::string SystemInfo::operatingSystem() {
    return Read().operatingSystem;
}
void SystemInfo::SetOperatingSystem(std::string os) {
    if (AppState* s = State()) s->operatingSystem = std::move(os);
}
float SystemInfo::batteryLevel() {
    return Read().batteryLevel;
}
void SystemInfo::SetBatteryLevel(float level) {
    if (AppState* s = State()) s->batteryLevel = level;
}

}  // namespace engine
