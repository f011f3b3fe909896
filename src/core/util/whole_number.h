#pragma once
// A server's floating amount or score as the whole number the screens show and requests carry: cut
// towards 0 and kept within the 64-bit range, NaN giving 0, so a value beyond that range shows the
// nearest end of it instead of overflowing the conversion.
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int64_t VxWholeNumber(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact as a double
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}
