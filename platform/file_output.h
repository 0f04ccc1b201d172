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

// Removes the temporaries that replacing `path` left beside it in processes that are gone (a
// kill mid-write): "PATH.tmp-PID-N" of a PID no process has. How many went.
int remove_stale_temporaries(const std::filesystem::path& path);

}  // namespace ge

namespace ge {

// An output written as it goes (a recorded session, a debug log), so what was written before a
// crash is kept. Opened like the above: never through a link, only a regular file (made when
// missing, emptied when it exists), never waiting on a FIFO. Every write is checked; the first
// failure is kept in `error()`, naming the file, and later writes do nothing.
class StreamedOutput {
  public:
    explicit StreamedOutput(std::filesystem::path path);
    ~StreamedOutput();
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;

    bool write(std::string_view bytes);
    // Flushes to disk and closes; false with `error()` when that or any write failed.
    bool close();
    bool good() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace ge
