// Log: the engine's single message channel. Thread-safe.
//
// Messages go to every registered sink, in registration order. A default sink writes
// "[Level] message" to stderr; it can be switched off (tests that expect errors keep the output quiet).
// Verbose messages (internal state names, for a developer) reach every sink but the default one,
// which writes them only after SetVerbose(true).
// Sinks run one message at a time under a dispatch lock, so once RemoveSink returns the removed sink
// is never called again. A sink that logs from inside its own call does not recurse: the nested
// message goes to stderr only.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception, Verbose };

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Verbose(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logged as "context: what()" (just "what()" when the context is empty).
    static void Exception(const std::exception& e, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message);

    // Returns an id (> 0) for RemoveSink. An empty function is refused and gives 0.
    static int AddSink(Sink sink);
    // Unknown or already removed ids are ignored. Returns whether a sink was removed.
    static bool RemoveSink(int id);

    static void SetDefaultSinkEnabled(bool enabled);
    static bool DefaultSinkEnabled();
    // Whether the default sink writes Verbose messages (off by default).
    static void SetVerbose(bool verbose);
    static bool VerboseEnabled();
};

}  // namespace engine
