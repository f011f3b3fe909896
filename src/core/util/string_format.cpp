/*
 * Formats and joins label texts in one static string, and cuts substrings without touching it.
 * Results are returned by value, so a later call does not change an earlier result.
 */
#include "core/util/string_format.h"

std::string VxStringFormat::m_builder;

std::string VxStringFormat::FormatList(std::string_view format, std::span<const VxFormatArg> args) {
    m_builder.clear();
    m_builder += engine::text::FormatArgs(format, args);
    return m_builder;
}

std::string VxStringFormat::Format(std::string_view format, std::span<const VxFormatArg> args) {
    // Leaves before the shared builder is cleared or any argument is looked at.
    if (format.empty()) return {};
    return FormatList(format, args);
}

std::string VxStringFormat::Concat(std::span<const VxFormatArg> args) {
    m_builder.clear();
    for (const VxFormatArg& a : args) m_builder += engine::text::FormatValue(a);
    return m_builder;
}

std::string VxStringFormat::Concat(const VxFormatArg& a, const VxFormatArg& b) {
    const VxFormatArg list[] = {a, b};
    return Concat(list);
}

std::string VxStringFormat::Concat(const VxFormatArg& a, const VxFormatArg& b, const VxFormatArg& c) {
    const VxFormatArg list[] = {a, b, c};
    return Concat(list);
}

std::string VxStringFormat::TextAfter(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    // Only a separator past the start cuts: with "=", "a=5" gives "5" but "=5" stays whole. An
    // empty separator is found at 0 and changes nothing.
    if (at == std::string_view::npos || at == 0) return std::string(text);
    return std::string(text.substr(at + separator.size()));
}

std::string VxStringFormat::TextBefore(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    // Position 0 is not special here: a separator at the start gives the empty text.
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at));
}

std::string VxStringFormat::TextBetween(std::string_view text, std::string_view startMarker,
                                        std::string_view endMarker) {
    const std::size_t from = text.find(startMarker);
    if (from == std::string_view::npos) return {};
    // The search starts on the start marker itself: "a<b>c" with "<" and ">" gives "<b", and two
    // equal markers give the empty text.
    const std::size_t to = text.find(endMarker, from);
    if (to == std::string_view::npos) return {};
    return std::string(text.substr(from, to - from));
}
