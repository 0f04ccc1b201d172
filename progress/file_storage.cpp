/*
 * Keeps one text in a file that each save replaces whole. A save is written at once by the caller,
 * or left in a single waiting slot that a writer thread empties; both ways end in write(), which
 * locks the folder, merges with another game's text where needed, and replaces the file. The mutex
 * guards the slot, the two state flags and the last error. The held descriptor and the merging
 * flag are used outside it, so load() belongs before the first save.
 */
#include "progress/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/content_file.h"
#include "platform/file_output.h"

namespace ge {

namespace fs = std::filesystem;

namespace {

// The folder locked against the other games' writes while this one reads and replaces the file.
// Nothing is left behind: the lock is on the folder itself and goes with the process.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
#ifndef __EMSCRIPTEN__
        // An interrupted wait is taken up again; another failure ends the loop and the write goes
        // on without the lock.
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
#endif
    }
    ~FolderLock() {
        // Closing the descriptor is what releases the lock, so the object has to live until the
        // file has been replaced.
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

}  // namespace

FileStorage::FileStorage(fs::path folder, bool background)
    : folder_(std::move(folder)), file_(folder_ / kFileName), background_(background) {
#ifdef __EMSCRIPTEN__
    background_ = false;  // no threads in the page; it stores through its own service
#endif
    if (background_) writer_ = std::thread([this] { run_writer(); });
}

FileStorage::~FileStorage() {
    // What waits is written before the thread is told to stop. The flag is set under the mutex so
    // that the writer cannot miss the wake-up between testing its condition and sleeping.
    flush();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    if (held_ >= 0) ::close(held_);
}

void FileStorage::hold_file() {
    // A link is not followed, and a pipe in the file's place does not block the open. A failed
    // open leaves -1, which written_by_another() takes as another game's file if one is there.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (held_ >= 0) ::close(held_);
    held_ = fd;
}

bool FileStorage::written_by_another() const {
    struct stat now {
    }, held{};
    if (::lstat(file_.c_str(), &now) != 0) return false;  // none there: nothing to merge
    return held_ < 0 || ::fstat(held_, &held) != 0 || now.st_dev != held.st_dev ||
           now.st_ino != held.st_ino;
}

bool FileStorage::load(std::string& text, std::string& error) {
    text.clear();
    remove_stale_temporaries(file_);
    std::error_code ec;
    // The link itself is looked at, so a dangling one counts as present and goes on to the read.
    const fs::file_status status = fs::symlink_status(file_, ec);
    if (ec && status.type() != fs::file_type::not_found) {  // the folder cannot be searched
        error = file_.string() + ": cannot be read (" + ec.message() + ")";
        return false;
    }
    if (!fs::exists(status)) return true;  // nothing stored yet
    // Held before it is read: if another game replaces the file in between, the next save sees a
    // different inode and merges. The other order would take the newer file for the one read.
    hold_file();
    FileError file_error;
    if (read_text_file(file_, text, file_error)) {
        // An empty text with true means that nothing is stored yet, so an empty file has to be an
        // error.
        if (!text.empty()) return true;
        file_error.message = "is empty";
    }
    error = file_.string() + ": " + file_error.message;
    return false;
}

std::string FileStorage::problem() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return folder_.string() + ": cannot be made (" + ec.message() + ")";
    if (::access(folder_.c_str(), W_OK | X_OK) != 0)
        return folder_.string() + ": cannot be written (" + std::strerror(errno) + ")";
    return {};
}

std::string FileStorage::set_aside() {
    std::error_code ec;
    fs::path bad;
    for (int n = 1; n <= 1000; ++n) {
        bad = file_;
        bad += n == 1 ? std::string(".bad") : ".bad-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(bad, ec))) break;
    }
    // Asked again because the loop also ends with every name taken, and the rename would replace a
    // file of that name.
    if (fs::exists(fs::symlink_status(bad, ec)))
        return "it could not be set aside: " + bad.string() + " and every name before it are taken";
    fs::rename(file_, bad, ec);
    if (ec) return "it could not be set aside as " + bad.string() + " (" + ec.message() + ")";
    return "it is kept as " + bad.string();
}

void FileStorage::write(std::string text, const Merge& merge) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    FolderLock lock(folder_);
    // Once this game has merged, the file holds what the game's own text lacks: every later
    // save merges too.
    merging_ = merging_ || written_by_another();
    if (merge && merging_) {
        std::string theirs;
        FileError ignored;
        if (read_text_file(file_, theirs, ignored)) text = merge(text, theirs);
    }
    std::string error = write_file_replacing(file_, text);
    // After a failed write the earlier file stays held, so the next save still compares with what
    // this game last read or wrote.
    if (error.empty()) hold_file();
    std::lock_guard guard(mutex_);
    last_error_ = error;
}

void FileStorage::save(std::string text, Merge merge) {
    if (!background_) {
        write(std::move(text), merge);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The newer text replaces one not yet written, but the earlier merge is passed on, so what
        // that save had to keep over another game's is not lost with its text.
        Merge earlier = waiting_ ? std::move(waiting_->merge) : Merge();
        waiting_ = Waiting{std::move(text), merge_both(std::move(earlier), std::move(merge))};
    }
    wake_.notify_one();
}

void FileStorage::run_writer() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        // Stopping alone does not end the loop while something waits: that is written first.
        if (!waiting_) return;
        Waiting next = std::move(*waiting_);
        waiting_.reset();
        // Set before the mutex is let go, so flush() cannot take the emptied slot for a finished
        // write. The mutex is free during the write because write() takes it at its end and save()
        // must not wait for the disk.
        writing_ = true;
        lock.unlock();
        write(std::move(next.text), next.merge);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

std::string FileStorage::flush() {
    std::unique_lock lock(mutex_);
    if (background_) idle_.wait(lock, [this] { return !waiting_ && !writing_; });
    return last_error_;
}

}  // namespace ge
