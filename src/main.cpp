// vxclient: the headless client. The loop, its options and exit codes live in engine_host; the game
// adds its component lists and its scene names, and the boot scene's application object starts
// everything else.
//
// The game's own options are taken out before the loop sees the rest:
//   --server HOST:PORT  the agent server to connect to, in place of the build's endpoint
//   --events            an event line per scene, stage entered, boss, clear or fail, level, rewards
//                       (scripts/run.sh asks for them; the loop's own output stays as it is without)
//   --offline           development builds only: plays against the offline imitation, no server
//   --offline-player NAME  the same, and a start without a save creates the player NAME at once
//
// Decisions:
// - The endpoint replaces the configured one of the service target (and of the build's target) as soon as the
//   configuration has loaded, before the title connects; the configuration file is left as it is.
// - A port outside 1 to 65535 or a missing host is a bad argument (exit code 2), like the loop's own.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/offline/offline_play.h"
#include "app/start/app.h"
#include "app/start/event_printer.h"
#include "app/start/game_components.h"
#include "app/start/run_report.h"
#include "core/base/config.h"
#include "engine/host/host.h"

namespace {

struct Endpoint {
    std::string host;
    int port = 0;
};

std::optional<Endpoint> ParseEndpoint(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Endpoint e;
    e.host = text.substr(0, colon);
    const std::string port = text.substr(colon + 1);
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), e.port);
    if (ec != std::errc() || end != port.data() + port.size() || e.port < 1 || e.port > 65535)
        return std::nullopt;
    return e;
}

constexpr const char* kGameUsage =
    "game options:\n"
    "  --server HOST:PORT   the agent server to connect to (default: the build's configuration)\n"
    "  --events             an event line per scene, stage, boss, clear or fail, level and rewards\n"
    "                       (\"event: stage 12 cleared\")\n"
#if VX_DEVELOPMENT_TOOLS
    "  --offline            plays against the offline imitation (no server; the player is kept in the\n"
    "                       preferences of --data-dir)\n"
    "  --offline-player NAME  the same; a start without a save creates the player NAME (2 to 12\n"
    "                       characters) instead of waiting in the creation scene for a typed name\n"
#endif
    "exit codes:\n"
    "  0    the run ended as asked (the limit, a quit) with the player past the title\n"
    "  1    a fatal error (the resources do not load, a scene cannot load)\n"
    "  2    bad arguments\n"
    "  3    the run never signed in (it ended at the title)\n"
    "  4    the server was lost for good (the client gave up reconnecting)\n"
    "  5    the server kicked the session\n"
    "  130  interrupted (Ctrl-C); 143 terminated\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    std::optional<Endpoint> server;
    bool events = false;
    bool help = false;
    bool offline = false;
    std::string offlinePlayer;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--server") {
            if (i + 1 < argc) server = ParseEndpoint(argv[++i]);
            if (!server) {
                std::cerr << "vxclient: --server wants HOST:PORT with a port from 1 to 65535\n" << kGameUsage;
                return 2;
            }
        } else if (arg == "--events") {
            events = true;
        } else if (arg == "--offline" || arg == "--offline-player") {
            if (const char* refusal = VxOfflineOptionRefusal()) {
                std::cerr << refusal << "\n" << kGameUsage;
                return 2;
            }
            offline = true;
#if VX_DEVELOPMENT_TOOLS
            if (arg == "--offline-player") {
                if (i + 1 < argc) offlinePlayer = argv[++i];
                if (!VxOfflinePlay::IsValidStartingPlayer(offlinePlayer)) {
                    std::cerr << "vxclient: --offline-player wants a NAME of 2 to 12 characters\n"
                              << kGameUsage;
                    return 2;
                }
            }
#endif
        } else {
            if (arg == "--help" || arg == "-h") help = true;
            rest.push_back(argv[i]);
        }
    }

    if (offline && server) {
        std::cerr << "vxclient: --offline plays without a server; it does not go with --server\n"
                  << kGameUsage;
        return 2;
    }

    engine::host::Hooks hooks;
    VxSetClientHooks(hooks);
#if VX_DEVELOPMENT_TOOLS
    if (offline) {
        // The offline links replace the game's, which its component list installs.
        hooks.registerComponents = [registerGame = hooks.registerComponents,
                                    offlinePlayer](engine::Registry& registry) {
            registerGame(registry);
            VxOfflinePlay::Install(offlinePlayer);
        };
    }
#endif
    VxEventPrinter printer(std::cout);
    VxRunReport report(std::cout);
    hooks.exitStatus = [&report] { return report.ExitStatus(); };
    hooks.summary = [&report] { return report.Summary(); };
    bool serverSet = !server || offline;  // offline, no endpoint is used
    hooks.afterFrame = [&](engine::Engine&, std::int64_t) {
        if (!serverSet) {
            VxConfig* config = VxConfig::IfExists();
            const VxApp* app = VxApp::Exists() ? VxApp::Instance() : nullptr;
            if (config && (!config->CurrentAgentServerHost().empty() || (app && app->IsStarted()))) {
                // The agent connection picks the service target; the configured one is set too.
                config->SetAgentEndpoint(VxServerTarget::SERVICE, server->host, server->port);
                config->SetAgentEndpoint(config->m_targetServer, server->host, server->port);
                serverSet = true;
            }
        }
        if (events) printer.Poll();
        // A box whose only way on ends the game: nobody can press it, so the run ends here.
        if (report.Poll()) engine::host::RequestStop();
    };
    const int code = engine::host::Main(static_cast<int>(rest.size()), rest.data(), hooks);
    if (help) std::cout << kGameUsage;
    return code;
}
