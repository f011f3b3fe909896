#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vxfuzz {

void Fail(std::string_view what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %.*s (%s:%d)\n", static_cast<int>(what.size()), what.data(),
                 file, line);
    std::abort();
}

void GuardLog(engine::LogLevel level, std::string_view needle) {
    engine::Log::SetDefaultSinkEnabled(false);
    engine::Log::AddSink([level, needle = std::string(needle)](engine::LogLevel l, std::string_view message) {
        if (l != level) return;
        if (!needle.empty() && message.find(needle) == std::string_view::npos) return;
        std::fprintf(stderr, "fuzz: unexpected failure logged: %.*s\n", static_cast<int>(message.size()),
                     message.data());
        std::abort();
    });
}

}  // namespace vxfuzz
