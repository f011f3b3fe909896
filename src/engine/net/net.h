// engine::net: error classes, the network worker's lifetime and host information. Thread-safe.
//
// All socket callbacks run on one worker thread owned by the network service. It starts on first use
// and is joined by Shutdown(); a later use starts it again.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

// Game code compares classes, never numbers. WouldBlock and InProgress count as success inside the
// client and never reach a callback; they exist so that code mapping system numbers has a name for them.
enum class ErrorKind {
    None,
    WouldBlock,
    InProgress,
    Aborted,  // closed locally: the owner ends silently
    Refused,
    Reset,
    TimedOut,
    HostNotFound,
    Unreachable,
    Other,
};

std::string_view ToString(ErrorKind kind);

struct Error {
    ErrorKind kind = ErrorKind::None;
    int code = 0;  // the system's number where there is one (always kept for Other)

    bool ok() const { return kind == ErrorKind::None; }
    // "Refused (111)", or "None".
    std::string ToString() const;

    friend bool operator==(const Error&, const Error&) = default;
};

// Closes every live client (their pending operations end with Aborted and those callbacks run), then
// stops and joins the worker. Waits at most a couple of seconds for stuck name look-ups, then abandons
// them. Called by the engine at quit; calling it from a network callback is refused with a warning.
void Shutdown();
// True while the worker thread runs.
bool IsRunning();

std::string HostName();

// Arrivals: every socket completion counts one after its callback ran, so a loop that waits for the
// network (a --fast run while the game awaits an answer) wakes when there is something to drain.
std::uint64_t Arrivals();
// True once Arrivals() is past seen; false when until came first.
bool WaitForArrival(std::uint64_t seen, std::chrono::steady_clock::time_point until);
// Counts one arrival and wakes the waiters (the TCP client calls it; tests may too).
void NoteArrival();

// Waits while step, which drains and steps the game's connections, names the unscaled time (seconds)
// by which it awaits an answer: step runs again at each arrival and every 2 ms (for work prepared off
// the sockets), until it names none, or stop() holds, or the deadline's distance from the unscaled
// time has passed in real time. A deadline waited out so is kept in exhausted and not waited for
// again, so the waiter's own time-out rules then act in game time.
void AwaitAnswers(const std::function<std::optional<double>()>& step, std::optional<double>& exhausted,
                  const std::function<bool()>& stop);

struct InterfaceAddress {
    std::string name;     // "eth0"
    std::string address;  // numeric text form, without scope
    bool ipv6 = false;
    bool up = false;
    bool loopback = false;
};

// Every address of every interface, in the system's order.
std::vector<InterfaceAddress> Interfaces();

// Detected once (an IPv6 socket can be opened) unless set; SetSupportsIPv6(std::nullopt) detects again.
bool SupportsIPv6();
void SetSupportsIPv6(std::optional<bool> value);

}  // namespace engine::net
