#pragma once
// Numbers as the log writes them: the shortest decimal that reads back the same ("10", "2.5").

#include <charconv>
#include <string>

namespace ge {

inline std::string decimal(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace ge
