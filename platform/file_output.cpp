/*
 * Writes files to disk in two ways, both refusing a destination that exists and is not a regular
 * file. A whole-content write fills a temporary file in the same folder, flushes it and renames it
 * over the destination, so the old contents stay in place until the new ones are complete. A
 * streamed write empties the destination and appends to it directly, so an interrupted run can
 * leave a partial file. A separate sweep removes temporaries whose writing process has gone.
 * Failures are reported as text made from the path, the step and the system's reason.
 */
#include "platform/file_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace ge {

namespace {

// An error of 0 means the system gave no reason, and the bracketed part is left out.
std::string failure(const std::filesystem::path& path, std::string_view what, int error) {
    std::string text = path.string() + ": " + std::string(what);
    if (error != 0) text += " (" + std::string(std::strerror(error)) + ")";
    return text;
}

// Refuses a destination that exists and is not a plain file: a link, a folder, a FIFO, a device.
std::string check_destination(const std::filesystem::path& path) {
    // lstat looks at the link itself, where stat would report on its target and let a link to a
    // plain file through. A missing destination is accepted.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : failure(path, "cannot be examined", errno);
    if (S_ISLNK(info.st_mode))
        return failure(path, "is a link, not a regular file; not replaced", 0);
    if (S_ISDIR(info.st_mode)) return failure(path, "is a directory, not a file; not replaced", 0);
    if (!S_ISREG(info.st_mode)) return failure(path, "is not a regular file; not replaced", 0);
    return {};
}

// A fresh name beside the destination, created here and nowhere else (O_EXCL, no link followed).
int create_temporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static std::atomic<unsigned> serial{0};
    // The process id separates processes and the atomic serial separates calls within one, giving
    // names like save.json.tmp-412-0. Only a name already taken is retried; any other error goes
    // back at once with errno intact.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// write may take fewer bytes than offered: if 4 of 10 go out, the loop offers the remaining 6. On
// false, errno holds the reason for the caller's message.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (wrote == 0) {
            // A zero return sets no errno and would repeat forever, so it is turned into an error
            // here.
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// The rename itself is on disk once the folder is flushed; a folder that cannot be opened or
// flushed (some file systems) still holds the renamed file.
void flush_folder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int remove_stale_temporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    int removed = 0;
    // With an error code passed in, a folder that cannot be opened yields an empty range, and the
    // result is 0.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(
             path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        // The rest must look like the names create_temporary makes: "412-0" has its dash at 3 and
        // gives process 412, while "-0", "412" and "4x-0" are passed over. At most nine digits are
        // accepted, so the number fits a 32-bit process id.
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos ||
            rest.find_first_not_of("0123456789-") != std::string::npos || dash > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        struct stat info {};
        // This process's own temporaries are kept, since another thread may be writing one.
        if (pid == ::getpid() || ::lstat(entry.path().c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
#ifndef __EMSCRIPTEN__
        // Signal 0 delivers nothing and only tests whether the process exists. A refusal for lack
        // of permission also means it exists, so only ESRCH lets the file go.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at it
#endif
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Returns an empty string on success, otherwise the message. The flush comes before the rename, so
// that after a crash the final name does not point to contents that never reached the disk.
std::string write_file_replacing(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) return failure(path, "is not a file name", 0);
    if (std::string refused = check_destination(path); !refused.empty()) return refused;

    std::filesystem::path temporary;
    const int fd = create_temporary(path, temporary);
    if (fd < 0) return failure(path, "cannot be written: no temporary file beside it", errno);

    const char* step = nullptr;
    if (!write_all(fd, bytes))
        step = "cannot be written";
    else if (::fsync(fd) != 0)
        step = "cannot be flushed to disk";
    // Saved at once, because the close and unlink below may overwrite errno.
    int error = step ? errno : 0;
    // A late write error can surface at close; it is reported only if no earlier step failed.
    if (::close(fd) != 0 && !step) {
        step = "cannot be written";
        error = errno;
    }
    if (!step) {
        // Checked again at the last moment: the destination may have changed meanwhile.
        if (std::string refused = check_destination(path); !refused.empty()) {
            ::unlink(temporary.c_str());
            return refused;
        }
        // Both names are in one folder, so the rename swaps the file in a single step; a reader
        // with the old file open keeps the old contents.
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            step = "cannot be replaced";
            error = errno;
        }
    }
    if (step) {
        ::unlink(temporary.c_str());
        return failure(path, step, error);
    }
    flush_folder(path);
    return {};
}

}  // namespace ge

namespace ge {

StreamedOutput::StreamedOutput(std::filesystem::path path) : path_(std::move(path)) {
    if (path_.empty() || !path_.has_filename()) {
        error_ = failure(path_, "is not a file name", 0);
        return;
    }
    if (std::string refused = check_destination(path_); !refused.empty()) {
        error_ = refused;
        return;
    }
    // Non-blocking, so a FIFO put in its place meanwhile fails at once instead of waiting.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // A link (ELOOP) or a FIFO without a reader (ENXIO) in its place meanwhile.
        error_ = errno == ELOOP || errno == ENXIO
                     ? failure(path_, "is not a regular file; not written", 0)
                     : failure(path_, "cannot be written", errno);
        return;
    }
    // The check is made on the open descriptor, which can no longer be swapped for something else.
    // Emptying the file waits for it, which is why O_TRUNC is not among the open flags.
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = failure(path_, "is not a regular file; not written", 0);
    } else if (::ftruncate(fd_, 0) != 0) {
        error_ = failure(path_, "cannot be written", errno);
    } else {
        const int flags = ::fcntl(fd_, F_GETFL);
        // Non-blocking mode matters only for the open; later writes should wait normally.
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

StreamedOutput::~StreamedOutput() {
    // Closes without flushing or reporting; a caller who needs the outcome calls close() first.
    if (fd_ >= 0) ::close(fd_);
}

bool StreamedOutput::write(std::string_view bytes) {
    if (!good() || fd_ < 0) return false;
    if (!write_all(fd_, bytes)) error_ = failure(path_, "cannot be written", errno);
    return good();
}

bool StreamedOutput::close() {
    if (fd_ < 0) return good();
    // EINVAL means the file does not support syncing, which does not count as a failure.
    if (good() && ::fsync(fd_) != 0 && errno != EINVAL)
        error_ = failure(path_, "cannot be flushed to disk", errno);
    if (::close(fd_) != 0 && good()) error_ = failure(path_, "cannot be written", errno);
    // Marks the descriptor as gone, so a second close() or the destructor does not close it again.
    fd_ = -1;
    return good();
}

}  // namespace ge
