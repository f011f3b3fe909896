// vx_test_peer: the test peer's agent, front and host servers on 127.0.0.1, for a person to run the
// client against, holding the default account (default_account.h): the log-in, the stage and content
// runs, the guarded bridge and the account's items, skills, mail, seasons and events.
// It prints the three ports, then one line per client message, and stops on SIGINT or SIGTERM.
//
// The cipher key strings come from the client's configuration template (--config), so the client
// and the peer share one table without a second copy of it.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "default_account.h"
#include "net/client/agent_protocol.h"
#include "net/client/front_protocol.h"
#include "peer_keys.h"
#include "wire/messages/msg_ids.h"

namespace {

struct Args {
    std::string config = VX_SOURCE_DIR "/content/config.tmpl";
    std::vector<std::string> hunters;  // nicknames the account already holds
    std::int64_t stage = 1;            // the current stage of those hunters
    bool quiet = false;
};

void Usage() {
    std::cout << "usage: vx_test_peer [--config FILE] [--hunter NICKNAME]... [--stage N] [--quiet]\n"
                 "  --config FILE      configuration template holding the cipher key strings\n"
                 "                     (default: the project's content/config.tmpl)\n"
                 "  --hunter NICKNAME  a hunter the account already holds (repeatable); with none the\n"
                 "                     log-in asks for a new hunter\n"
                 "  --stage N          the current stage of those hunters (1 to 4000, default 1)\n"
                 "  --quiet            print the ports only\n"
                 "Prints \"agent|front|host 127.0.0.1 PORT\" lines, then \"ready\".\n";
}

bool ParseArgs(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--config" || arg == "--hunter") && i + 1 < argc) {
            (arg == "--config" ? args.config : args.hunters.emplace_back()) = argv[++i];
        } else if (arg == "--stage" && i + 1 < argc) {
            const std::string value = argv[++i];
            std::size_t used = 0;
            long long stage = 0;
            try {
                stage = std::stoll(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != value.size() || stage < 1 || stage > 4000) {
                std::cerr << "vx_test_peer: --stage wants a stage from 1 to 4000, not '" << value << "'\n";
                return false;
            }
            args.stage = stage;
        } else if (arg == "--quiet") {
            args.quiet = true;
        } else {
            if (arg != "--help" && arg != "-h") std::cerr << "vx_test_peer: unknown option '" << arg << "'\n";
            Usage();
            return false;
        }
    }
    return true;
}

std::mutex g_printMutex;

template <class Id>
VxTestPeer::Script Logged(std::string server, VxTestPeer::Script inner, bool quiet) {
    return [server = std::move(server), inner = std::move(inner), quiet](VxTestPeer& peer,
                                                                         const VxPeerFrame& f) {
        if (!quiet) {
            std::string name;
            if constexpr (std::is_same_v<Id, VxHostMsgId>) {
                const auto id = VxHostMsgIds::FromWire(f.id);
                name = id ? std::string(VxHostMsgIds::Name(*id)) : std::string();
            } else {
                name = ToString(static_cast<Id>(f.id));
            }
            std::lock_guard lock(g_printMutex);
            std::cout << server << " <- " << (name.empty() ? "?" : name) << " (" << f.id << ", " << f.length
                      << " bytes)" << std::endl;
        }
        inner(peer, f);
    };
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!ParseArgs(argc, argv, args)) return 2;
    std::string why;
    if (!VxLoadPeerCipherKeys(args.config, why)) {
        std::cerr << "vx_test_peer: cipher keys: " << why << "\n";
        return 1;
    }

    // Signals are taken by sigwait below; block them before the servers' threads start.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    VxDefaultAccountOptions account;
    account.hunters = args.hunters;
    account.stage = args.stage;
    account.wrap = [&args](const std::string& server, VxTestPeer::Script script) {
        if (server == "host") return Logged<VxHostMsgId>(server, std::move(script), args.quiet);
        if (server == "front") return Logged<VxFrontMsgId>(server, std::move(script), args.quiet);
        return Logged<VxAgentMsgId>(server, std::move(script), args.quiet);
    };
    const std::unique_ptr<VxLocalPeers> started = VxStartDefaultAccount(std::move(account));
    VxLocalPeers& peers = *started;
    if (!peers.Ok()) {
        std::cerr << "vx_test_peer: cannot listen on 127.0.0.1\n";
        return 1;
    }
    VxTestPeer& host = peers.Host();
    VxTestPeer& front = peers.Front();
    VxTestPeer& agent = peers.Agent();
    {
        std::lock_guard lock(g_printMutex);
        std::cout << "agent " << agent.Host() << " " << agent.Port() << "\n"
                  << "front " << front.Host() << " " << front.Port() << "\n"
                  << "host " << host.Host() << " " << host.Port() << "\n"
                  << "ready" << std::endl;
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    {
        std::lock_guard lock(g_printMutex);
        std::cout << "stopped" << std::endl;
    }
    return 0;
}
