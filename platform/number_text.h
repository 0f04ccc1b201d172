#pragma once
// A number in a log line or a message, as a stream prints it by default: at most six
// significant digits ("0.5", "120", "1e+06").

#include <cstdio>
#include <string>

namespace ge {

inline std::string number_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace ge
