// Text formatting: composite format texts ("{0:n0} gold, {1,-6}") over one argument of every kind,
// and each argument formatted alone with the input as its format (the part after ':').
//
// Input: the format text. A bad item or format throws FormatError, the documented refusal.
// Check: a text without braces comes back unchanged.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/text/format.h"
#include "fuzz_support.h"

namespace {

using engine::text::FormatArg;
using engine::text::FormatError;

const std::string kText = "ab\xED\x95\x9C";  // two ASCII letters and one Hangul syllable

const FormatArg kArgs[] = {
    FormatArg(12345),
    FormatArg(-7),
    FormatArg(std::numeric_limits<std::int64_t>::min()),
    FormatArg(std::numeric_limits<std::uint64_t>::max()),
    FormatArg(std::uint32_t{4000000000u}),
    FormatArg(2.5f),
    FormatArg(-0.0),
    FormatArg(1.005),
    FormatArg(std::numeric_limits<double>::quiet_NaN()),
    FormatArg(-std::numeric_limits<double>::infinity()),
    FormatArg(std::numeric_limits<double>::denorm_min()),
    FormatArg(std::numeric_limits<float>::max()),
    FormatArg(std::string_view(kText)),
    FormatArg(true),
    FormatArg('c'),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    try {
        const std::string out = engine::text::FormatArgs(format, kArgs);
        if (format.find_first_of("{}") == std::string_view::npos) VX_FUZZ_CHECK(out == format);
    } catch (const FormatError&) {
        VX_FUZZ_CHECK(format.find_first_of("{}") != std::string_view::npos);
    }
    for (const FormatArg& arg : kArgs) {
        try {
            (void)engine::text::FormatValue(arg, format);
        } catch (const FormatError&) {
        }
    }
    return 0;
}
