/*
 * Wraps the engine's number parsing twice: the throwing forms end in a shared helper that does not
 * return, the Try forms pass the empty optional on.
 */
#include "core/util/parse.h"

#include <stdexcept>
#include <string>

#include "engine/text/parse.h"

namespace {
[[noreturn]] void NotANumber(std::string_view text) {
    // At most 64 bytes are quoted, so one huge text cannot flood the message.
    constexpr std::size_t kShown = 64;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    throw std::invalid_argument("not a number: \"" + shown + "\"");
}
}  // namespace

double VxParse::DoubleParse(std::string_view text) {
    if (auto v = engine::text::ParseDouble(text)) return *v;
    NotANumber(text);
}

float VxParse::FloatParse(std::string_view text) {
    if (auto v = engine::text::ParseFloat(text)) return *v;
    NotANumber(text);
}

std::optional<double> VxParse::TryDoubleParse(std::string_view text) {
    return engine::text::ParseDouble(text);
}

std::optional<float> VxParse::TryFloatParse(std::string_view text) {
    return engine::text::ParseFloat(text);
}
