#pragma once
// Reading outside files safely: only a regular file of bounded size, and JSON of bounded
// nesting, so a directory, a device or a deep file is an error message, never a crash.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/content_limits.h"

namespace ge {

// What is wrong with a file, and where in it: {"(file)", "is a directory, not a file"},
// {"(file)", "cannot be read (no such file)"},
// {"byte 14", "not valid JSON"}, {"(top)", "nests deeper than 100 levels"}.
struct FileError {
    std::string where;
    std::string message;
    std::string text() const { return where + ": " + message; }
};

// The whole file as bytes, at most `limit` of them; false with what is wrong. A FIFO or a
// device is refused without waiting on it.
bool read_text_file(const std::filesystem::path& file, std::string& text, FileError& error,
                    const ContentLimit& limit = kLimits.content_file);

// `relative` (a scene, include, sprite or clip path as a file gives it) within `folder`,
// refused unless it stays inside `root`: no absolute path, no "..", no link leading out.
// True with the joined path in `out`; false with what is wrong in `error`.
bool path_inside(const std::filesystem::path& root, const std::filesystem::path& folder,
                 const std::string& relative, std::filesystem::path& out, std::string& error);

// Parses JSON; false with what is wrong and where.
bool parse_json(std::string_view text, nlohmann::json& doc, FileError& error);

// Both of the above.
bool read_json_file(const std::filesystem::path& file, nlohmann::json& doc, FileError& error);

}  // namespace ge
