/*
 * Writes an amount as its highest group of 10,000 plus the rounded group below it, and reads unit
 * texts back. The formatter picks its table by UseKoreanUnits, while the parser looks only at the
 * style, so the language setting does not change what can be parsed.
 */
#include "core/util/number_format.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/format.h"
#include "engine/text/parse.h"

namespace {

// A unit's position in the vector is its exponent, so the order of the pushes is the meaning of
// the table; "z" sits at 26 and "aa" at 27.
std::vector<std::string> MakeLetterUnits() {
    std::vector<std::string> units{""};
    for (char c = 'a'; c <= 'z'; ++c) units.emplace_back(1, c);
    for (char first : {'a', 'b', 'c'}) {
        const char last = first == 'c' ? 'x' : 'z';
        for (char c = 'a'; c <= last; ++c) units.push_back(std::string{first, c});
    }
    return units;
}

std::vector<std::string> MakeKoreanUnits() {
    std::vector<std::string> units{"",   "만", "억", "조", "경", "해", "자", "양", "구",
                                   "간", "정", "재", "극", "항", "아", "나", "불", "무"};
    for (char c = 'A'; c <= 'Z'; ++c) units.emplace_back(1, c);
    return units;
}

double PowerOf10000(int k) {
    return std::pow(10000.0, static_cast<double>(k));
}

}  // namespace

const std::string VxNumberFormat::ZeroText = "0";
const std::vector<std::string> VxNumberFormat::LetterUnits = MakeLetterUnits();
const std::vector<std::string> VxNumberFormat::KoreanUnits = MakeKoreanUnits();
const std::vector<std::string> VxNumberFormat::SiUnits;
bool VxNumberFormat::UseKoreanUnits = true;

std::string VxNumberFormat::ToUnitText(double value, VxNumberStyle style) {
    (void)style;
    // Covers every value that would lose all its digits, so -0.4 gives "0" without a sign.
    if (value > -1 && value < 1) return ZeroText;
    if (std::isinf(value)) return "Infinity";
    if (std::isnan(value)) return "NaN";
    const char* prefix = value < 0 ? "-" : "";
    const double m = std::fabs(value);

    // Finds the smallest b with m below 10,000^(b + 2), which keeps top under 10,000. For
    // 234,567,890, b is 1, top is 2 and rest is 3456.789, giving "2억3,457만". Infinity and NaN must
    // have returned before this, as the loop would never end for them.
    int b = 0;
    while (!(m < PowerOf10000(b + 2))) ++b;
    const double c = PowerOf10000(b + 1);
    const double p = PowerOf10000(b);
    double top = std::trunc(m / c);
    const double rest = std::fmod(m, c) / p;

    if (top == 0) return engine::text::Format("{0}{1:n0}", prefix, rest);

    const std::vector<std::string>& units = UseKoreanUnits ? KoreanUnits : LetterUnits;
    int k = b + 1;
    // k is at least 1, so the lower unit at k - 1 exists.
    const int last = static_cast<int>(units.size()) - 1;
    if (k > last) k = last;

    // "#,0" rounds half away from zero, as std::round does.
    const double shownRest = std::round(rest);
    if (shownRest >= 10000) {
        top += 1;
        // A carry can fill the top group too: 99,999,999.6 has top 9999 and rest 9999.6, so
        // 100,000,000 is formatted anew as "1억". Its rest is 0, so the recursion ends there.
        if (top >= 10000) {
            const double carried = top * c;
            return ToUnitText(value < 0 ? -carried : carried, style);
        }
    } else if (shownRest != 0) {
        return engine::text::Format("{0}{1:#,0}{2}{3:#,0}{4}", prefix, top,
                                    units[static_cast<std::size_t>(k)], shownRest,
                                    units[static_cast<std::size_t>(k - 1)]);
    }
    return engine::text::Format("{0}{1}{2}", prefix, top, units[static_cast<std::size_t>(k)]);
}

double VxNumberFormat::ParseUnitText(std::string_view text, VxNumberStyle style) {
    if (auto whole = engine::text::ParseDouble(text)) return *whole;
    // The number ends at the last digit and the remainder is the unit: "12.5b" splits into "12.5"
    // and "b", found at position 2, and is parsed as "12.5E+6", 12,500,000.
    std::size_t digit = text.size();
    while (digit > 0 && !(text[digit - 1] >= '0' && text[digit - 1] <= '9')) --digit;
    if (digit == 0) throw std::invalid_argument("Failed currency string");
    const std::string_view number = text.substr(0, digit);
    const std::string_view unit = text.substr(digit);
    const std::vector<std::string>& units = style == VxNumberStyle::SI ? SiUnits : LetterUnits;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] != unit) continue;
        const std::string scaled = engine::text::Format("{0}E+{1}", number, static_cast<int>(i) * 3);
        if (auto parsed = engine::text::ParseDouble(scaled)) return *parsed;
        break;
    }
    throw std::invalid_argument("Failed currency string");
}
