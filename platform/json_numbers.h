#pragma once
// Range checks for numbers in JSON content files.

#include <nlohmann/json.hpp>

#include "platform/numbers.h"

namespace ge {

inline constexpr int kMaxBuildIndex = 100000;

// A JSON number that is a whole number in [low, high]; written to `out` only when it is.
inline bool whole_number_in(const nlohmann::json& j, long long low, long long high, int& out) {
    long long v = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return false;
        v = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        v = j.get<long long>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!whole_fits<long long>(d)) return false;
        v = static_cast<long long>(d);
    } else {
        return false;
    }
    if (v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

// A JSON number that T holds: for whole-number types a whole number in range, for
// floating-point types a value finite as a float.
template <class T>
bool json_number_fits(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned())
            return j.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                   (v < 0 || static_cast<std::uint64_t>(v) <=
                                 static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
        }
        return j.is_number_float() && whole_fits<T>(j.get<double>());
    } else {
        return j.is_number() && float_fits(j.get<double>());
    }
}

}  // namespace ge
