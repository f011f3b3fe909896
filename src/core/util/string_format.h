#pragma once
// VxStringFormat: composite formatting ("{0}", "{1:n0}", "{0:00}:{1:00}") and concatenation for every
// label text, plus three substring helpers. Invariant number forms ("," groups, "." decimals); the
// specifiers in use are none, n0, #,0, n2, F0, F2, f2, F3, f4, 00, D2 and X2 (engine::text::Format).
// A malformed format or a missing argument throws engine::text::FormatError.
//
// Main thread only: every operation shares one text builder, cleared at its start.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/format.h"

using VxFormatArg = engine::text::FormatArg;

class VxStringFormat {
public:
    // The empty text for a null or empty format, without reading the arguments.
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::is_constructible_v<VxFormatArg, const Args&> && ...)) static std::string
        Format(std::string_view format, const Args&... args) {
        if (format.empty()) return {};
        const VxFormatArg list[] = {VxFormatArg(args)...};
        return FormatList(format, list);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::is_constructible_v<VxFormatArg, const Args&> && ...)) static std::string
        Format(const char* format, const Args&... args) {
        if (!format) return {};
        return Format(std::string_view(format), args...);
    }
    // The argument-array form.
    static std::string Format(std::string_view format, std::span<const VxFormatArg> args);
    static std::string Format(const char* format, std::span<const VxFormatArg> args) {
        return format ? Format(std::string_view(format), args) : std::string();
    }

    // Plain text forms joined in order; the empty text for an empty array.
    static std::string Concat(std::span<const VxFormatArg> args);
    static std::string Concat(const VxFormatArg& a, const VxFormatArg& b);
    static std::string Concat(const VxFormatArg& a, const VxFormatArg& b, const VxFormatArg& c);

    // The part after the first separator; the text unchanged when the separator is absent or starts
    // the text.
    static std::string TextAfter(std::string_view text, std::string_view separator);
    // The part before the first separator; the text unchanged when the separator is absent.
    static std::string TextBefore(std::string_view text, std::string_view separator);
    // From the first start marker (included) up to the first end marker at or after it (excluded).
    // Decision: the empty text when either marker is missing there.
    static std::string TextBetween(std::string_view text, std::string_view startMarker,
                                   std::string_view endMarker);

private:
    static std::string FormatList(std::string_view format, std::span<const VxFormatArg> args);

    static std::string m_builder;
};
