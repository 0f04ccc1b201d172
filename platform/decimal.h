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
    // More digits never read back worse, so the least precision is found by halving: a store
    // writes thousands of numbers, and a try is a print and a read.
    auto shortest = [value](const char* form, int most) {
        char buffer[400];
        auto reads_back = [&](int precision) {
            std::snprintf(buffer, sizeof buffer, form, precision, value);
            return std::strtod(buffer, nullptr) == value;
        };
        if (!reads_back(most)) return std::string();
        int low = 0;  // the least precision that reads back lies in [low, most]
        while (low < most) {
            const int middle = (low + most) / 2;
            if (reads_back(middle))
                most = middle;
            else
                low = middle + 1;
        }
        reads_back(most);
        return std::string(buffer);
    };
    const std::string exponent = shortest("%.*e", 17);  // 17 significant digits always read back
    const std::string plain = shortest("%.*f", 40);
    return plain.empty() || exponent.size() < plain.size() ? exponent : plain;
}

}  // namespace ge
