#pragma once
// The score of a ranking entry as the whole number the ranking lines show: cut towards 0 and kept
// within the 64-bit range, NaN giving 0, so a score the server sends beyond that range shows the
// nearest end of it instead of overflowing the conversion.
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int64_t VxWholeRankScore(double score) {
    if (std::isnan(score)) return 0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact as a double
    if (score >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (score <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(score));
}
