/*
 * Both ways a run ends on a finding, a failed check or a guarded log message, print to stderr and
 * abort.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace vxfuzz {

void Fail(std::string_view what, const char* file, int line) {
    // The precision bounds the print, since a string_view need not end in NUL.
    std::fprintf(stderr, "fuzz check failed: %.*s (%s:%d)\n", static_cast<int>(what.size()), what.data(),
                 file, line);
    std::abort();
}

void GuardLog(engine::LogLevel level, std::function<bool(std::string_view)> isFinding) {
    engine::Log::SetDefaultSinkEnabled(false);
    engine::Log::AddSink(
        [level, isFinding = std::move(isFinding)](engine::LogLevel l, std::string_view message) {
            // Exact match: a message of another level, even a graver one, passes.
            if (l != level) return;
            if (isFinding && !isFinding(message)) return;
            std::fprintf(stderr, "fuzz: unexpected failure logged: %.*s\n", static_cast<int>(message.size()),
                         message.data());
            std::abort();
        });
}

}  // namespace vxfuzz
