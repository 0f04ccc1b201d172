#pragma once
// Writing a program's output so that nobody ever sees half of it: the bytes go to a temporary
// file beside the destination, are flushed to disk, then renamed over the old file. A kill at
// any moment leaves the old file or the new one, whole.

#include <filesystem>
#include <string>
#include <string_view>

namespace ge {

// Replaces the file at `path` with `bytes`. Never follows a link and never replaces anything but
// a regular file (or nothing). Empty on success; otherwise what went wrong, naming the file:
// "out/a.png: cannot be written (No space left on device)". The old file is then untouched.
[[nodiscard]] std::string write_file_replacing(const std::filesystem::path& path,
                                               std::string_view bytes);

}  // namespace ge
