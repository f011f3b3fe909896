#include "engine/net/net.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/time.h"

namespace engine::net {

std::string_view ToString(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::None:
            return "None";
        case ErrorKind::WouldBlock:
            return "WouldBlock";
        case ErrorKind::InProgress:
            return "InProgress";
        case ErrorKind::Aborted:
            return "Aborted";
        case ErrorKind::Refused:
            return "Refused";
        case ErrorKind::Reset:
            return "Reset";
        case ErrorKind::TimedOut:
            return "TimedOut";
        case ErrorKind::HostNotFound:
            return "HostNotFound";
        case ErrorKind::Unreachable:
            return "Unreachable";
        case ErrorKind::Other:
            return "Other";
    }
    return "Unknown";
}

std::string Error::ToString() const {
    std::string text(net::ToString(kind));
    if (kind != ErrorKind::None && code != 0) text += " (" + std::to_string(code) + ")";
    return text;
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0) return {};
    return name;
}

std::vector<InterfaceAddress> Interfaces() {
    std::vector<InterfaceAddress> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw =
            family == AF_INET
                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr)
                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(it->ifa_addr)->sin6_addr);
        if (inet_ntop(family, raw, text, sizeof(text)) == nullptr) continue;
        InterfaceAddress a;
        a.name = it->ifa_name ? it->ifa_name : "";
        a.address = text;
        a.ipv6 = family == AF_INET6;
        a.up = (it->ifa_flags & IFF_UP) != 0;
        a.loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
        out.push_back(std::move(a));
    }
    freeifaddrs(list);
    return out;
}

namespace {

std::mutex g_arrivalMutex;
std::condition_variable g_arrival;
std::atomic<std::uint64_t> g_arrivals{0};

}  // namespace

std::uint64_t Arrivals() {
    return g_arrivals.load(std::memory_order_acquire);
}

bool WaitForArrival(std::uint64_t seen, std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(g_arrivalMutex);
    return g_arrival.wait_until(lock, until, [seen] { return Arrivals() > seen; });
}

void NoteArrival() {
    {
        // Under the lock, so a waiter between its check and its sleep cannot miss the wake.
        std::lock_guard lock(g_arrivalMutex);
        g_arrivals.fetch_add(1, std::memory_order_release);
    }
    g_arrival.notify_all();
}

void AwaitAnswers(const std::function<std::optional<double>()>& step, std::optional<double>& exhausted,
                  const std::function<bool()>& stop) {
    using SteadyClock = std::chrono::steady_clock;
    // Work off the sockets (a background look-up) is only seen by polling.
    constexpr auto kPoll = std::chrono::milliseconds(2);
    SteadyClock::time_point until;
    std::optional<double> untilFor;
    while (!stop()) {
        const std::uint64_t seen = Arrivals();
        const std::optional<double> due = step();
        if (!due || due == exhausted) return;
        const auto now = SteadyClock::now();
        if (untilFor != due) {
            untilFor = due;
            const double ahead = std::max(0.0, *due - Time::unscaledTimeAsDouble());
            until =
                now + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(ahead));
        }
        if (now >= until) {
            exhausted = due;
            return;
        }
        WaitForArrival(seen, std::min(until, now + kPoll));
    }
}

namespace {

std::mutex g_ipv6Mutex;
std::optional<bool> g_ipv6Override;
std::optional<bool> g_ipv6Detected;

bool DetectIPv6() {
    const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

bool SupportsIPv6() {
    std::lock_guard lock(g_ipv6Mutex);
    if (g_ipv6Override) return *g_ipv6Override;
    if (!g_ipv6Detected) g_ipv6Detected = DetectIPv6();
    return *g_ipv6Detected;
}

void SetSupportsIPv6(std::optional<bool> value) {
    std::lock_guard lock(g_ipv6Mutex);
    g_ipv6Override = value;
    if (!value) g_ipv6Detected.reset();
}

}  // namespace engine::net
