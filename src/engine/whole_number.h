#pragma once
// A floating value as an integer type, only where it is exactly one of that type's values: a
// fraction, NaN, an infinity or a number past the type's range gives none (converting one of those
// has no defined result).
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

template <class T>
std::optional<T> WholeNumberAs(double value) {
    using Limits = std::numeric_limits<T>;
    const double lo = static_cast<double>(Limits::min());
    const double hiExclusive = 2.0 * static_cast<double>(Limits::max() / 2 + 1);  // 2^bits, exact
    if (std::isfinite(value) && value == std::trunc(value) && value >= lo && value < hiExclusive)
        return static_cast<T>(value);
    return std::nullopt;
}

}  // namespace engine
