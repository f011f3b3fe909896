#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct SinkEntry {
    int id;
    Log::Sink fn;
};

struct LogState {
    std::recursive_mutex dispatch;  // held while sinks run; also guards the list
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    std::atomic<bool> stderrEnabled{true};
    std::atomic<bool> verbose{false};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may happen during exit
    return *state;
}

thread_local int t_depth = 0;

void WriteStderr(LogLevel level, std::string_view message) {
    std::string line;
    line.reserve(message.size() + 16);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
        case LogLevel::Verbose:
            return "Verbose";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (t_depth > 0) {
        // Logged from inside a sink: no recursion into the sinks.
        WriteStderr(level, message);
        return;
    }
    std::lock_guard lock(s.dispatch);
    ++t_depth;
    if (s.stderrEnabled.load(std::memory_order_relaxed) &&
        (level != LogLevel::Verbose || s.verbose.load(std::memory_order_relaxed)))
        WriteStderr(level, message);
    // Copy so that a sink may add or remove sinks while being called.
    std::vector<SinkEntry> sinks = s.sinks;
    for (const SinkEntry& e : sinks) {
        try {
            e.fn(level, message);
        } catch (const std::exception& ex) {
            WriteStderr(LogLevel::Exception, std::string("log sink threw: ") + ex.what());
        } catch (...) {
            WriteStderr(LogLevel::Exception, "log sink threw");
        }
    }
    --t_depth;
}

void Log::Verbose(std::string_view message) {
    Write(LogLevel::Verbose, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text;
    if (!context.empty()) {
        text += context;
        text += ": ";
    }
    text += e.what();
    Write(LogLevel::Exception, text);
}

int Log::AddSink(Sink sink) {
    if (!sink) return 0;
    LogState& s = State();
    std::lock_guard lock(s.dispatch);
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

bool Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.dispatch);
    for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
        if (it->id == id) {
            s.sinks.erase(it);
            return true;
        }
    }
    return false;
}

void Log::SetDefaultSinkEnabled(bool enabled) {
    State().stderrEnabled.store(enabled);
}
bool Log::DefaultSinkEnabled() {
    return State().stderrEnabled.load();
}
void Log::SetVerbose(bool verbose) {
    State().verbose.store(verbose);
}
bool Log::VerboseEnabled() {
    return State().verbose.load();
}

}  // namespace engine
