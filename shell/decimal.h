#pragma once
// Numbers as the log writes them: the shortest decimal that reads back the same ("10", "2.5").
// Plain or with an exponent, whichever is shorter (plain on a tie).

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ge {

inline std::string decimal(double value) {
    // The shortest text of this printf form that reads back as the value.
    auto shortest = [value](const char* form) {
        char buffer[400];
        for (int precision = 0; precision <= 17; ++precision) {
            std::snprintf(buffer, sizeof buffer, form, precision, value);
            if (std::strtod(buffer, nullptr) == value) return std::string(buffer);
        }
        return std::string(buffer);
    };
    std::string plain = shortest("%.*f");
    std::string exponent = shortest("%.*e");
    return exponent.size() < plain.size() ? exponent : plain;
}

}  // namespace ge
