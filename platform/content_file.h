#pragma once
// Reading outside files safely: only a regular file of bounded size, and JSON of bounded
// nesting, so a directory, a device or a deep file is an error message, never a crash.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace ge {

inline constexpr std::uintmax_t kMaxContentFileBytes = 64u << 20;
inline constexpr int kMaxJsonDepth = 100;

// What is wrong with a file, and where in it: {"(file)", "is a directory, not a file"},
// {"(file)", "cannot be read (no such file)"},
// {"byte 14", "not valid JSON"}, {"(top)", "nests deeper than 100 levels"}.
struct FileError {
    std::string where;
    std::string message;
    std::string text() const { return where + ": " + message; }
};

// The whole file as bytes; false with what is wrong.
bool read_text_file(const std::filesystem::path& file, std::string& text, FileError& error);

// Parses JSON; false with what is wrong and where.
bool parse_json(std::string_view text, nlohmann::json& doc, FileError& error);

// Both of the above.
bool read_json_file(const std::filesystem::path& file, nlohmann::json& doc, FileError& error);

}  // namespace ge
