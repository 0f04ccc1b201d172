#pragma once
// Numbers as the log and the player's store write them: the shortest decimal that reads back as
// the same number ("10", "2.5", "0.016666666666666666", "1e-05"). Plain or with an exponent,
// whichever is shorter (plain on a tie). The web build's library has no floating-point to_chars.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ge {

inline std::string decimal(double value) {
    // The shortest text of this printf form that reads back as the value; "" when none does.
    auto shortest = [value](const char* form, int most) {
        char buffer[400];
        for (int precision = 0; precision <= most; ++precision) {
            std::snprintf(buffer, sizeof buffer, form, precision, value);
            if (std::strtod(buffer, nullptr) == value) return std::string(buffer);
        }
        return std::string();
    };
    const std::string exponent = shortest("%.*e", 17);  // 17 significant digits always read back
    const std::string plain = shortest("%.*f", 40);
    return plain.empty() || exponent.size() < plain.size() ? exponent : plain;
}

}  // namespace ge
