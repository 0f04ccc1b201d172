#pragma once
// Range checks for numbers read from outside (scene files, settings, play scripts): a value
// that does not fit is an error, never a conversion with undefined behaviour.

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace ge {

// A double that converts to T exactly: finite, whole and inside T's range.
template <std::integral T>
bool whole_fits(double v) {
    if (!std::isfinite(v) || v != std::trunc(v)) return false;
    // Both bounds are powers of two (or zero), so they are exact as doubles.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double high_exclusive =
        static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
    return v >= low && v < high_exclusive;
}

// A double that stays finite as a float.
inline bool float_fits(double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(FLT_MAX);
}

}  // namespace ge
