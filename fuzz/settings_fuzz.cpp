// The --settings file of the platform stand-ins (engine::platform::Settings::Parse), read onto a store
// that already holds settings, as the client reads it once at start.
//
// Input: the file. A refused file leaves the store exactly as it was and names a line of the file
// ("line N: ..."); a read one holds frame delays of 0 and up, and whether a file is read never depends
// on what the store held before.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/settings.h"
#include "fuzz_support.h"

namespace {

using engine::platform::Outcome;
using engine::platform::OutcomeKind;
using engine::platform::Settings;

bool Same(const Outcome& a, const Outcome& b) {
    return a.kind == b.kind && a.delayFrames == b.delayFrames && a.code == b.code && a.text == b.text &&
           a.values == b.values;
}

bool Same(const Settings& a, const Settings& b) {
    if (a.DefaultDelay() != b.DefaultDelay() || a.android() != b.android()) return false;
    for (std::string_view op : Settings::Operations())
        if (!Same(a.Get(op), b.Get(op))) return false;
    return true;
}

Settings Seeded() {
    Settings s;
    s.SetDefaultDelay(4);
    s.SetAndroid(false);
    s.Set("RewardedAd.Show", Outcome::Failure(7, "seeded", 2));
    return s;
}

std::size_t LineCount(std::string_view text) {
    std::size_t n = 1;
    for (char c : text) n += c == '\n';
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings settings = Seeded();
    std::string error;
    if (!settings.Parse(text, error)) {
        VX_FUZZ_CHECK(Same(settings, Seeded()));
        VX_FUZZ_CHECK(error.rfind("line ", 0) == 0);
        const std::size_t line = std::stoul(error.substr(5));
        VX_FUZZ_CHECK(line >= 1 && line <= LineCount(text));
        return 0;
    }
    VX_FUZZ_CHECK(error.empty());
    VX_FUZZ_CHECK(settings.DefaultDelay() >= 0);
    for (std::string_view op : Settings::Operations()) {
        const Outcome o = settings.Get(op);
        VX_FUZZ_CHECK(o.delayFrames >= 0);
        VX_FUZZ_CHECK(o.kind == OutcomeKind::Success || o.kind == OutcomeKind::Cancel ||
                      o.kind == OutcomeKind::Failure);
    }
    Settings fresh;
    VX_FUZZ_CHECK(fresh.Parse(text, error));
    return 0;
}
